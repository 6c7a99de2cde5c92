<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read device and configure it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new configuration (empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add by copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove current device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save card programming of selected device to pdf-file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save passport appendix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change organization onfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Считать коэффициенты с прибора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save / Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current configuration to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load configuration from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write selected configuration to device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear configuration of connected device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update user interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all messages from log history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write new messages of log to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging channel exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press for set new comminication parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velor Configurator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data base file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> does not exist.
 File will be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error open data base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device
type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date configuring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select any device first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to remove device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration has not been removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one of any rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration has not been copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file for configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data files(*.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> loaded successfull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Info: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A device is not answered. Check connections settings (left bottom corner),physical line connection of a device and device connection settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection parameters have not been saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait until data exchange will has been finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program could not be restarted. Start it again to use the new connection parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an non-existing device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an already opened device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an already opened device in this object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity error detected by the hardware while reading data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framing error detected by the hardware while reading data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break condition detected by the hardware on the input line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource becomes unavailable, e.g. the device removed from the system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation is not supported or prohibited by the running operating system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unidentified error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A timeout error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation is executed that can only be successfully performed if the device is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thread request is finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error CRC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error exchange in thread.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid function code in write function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid start register in write function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid count registers in write function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try configure device in work mode. Check that device in TEST mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to change calibration constants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array transmited too small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to write in extern flash memory in work mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A device is not identified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block firmware writing error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid boot string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many parameters in subsystems. Subsystems parameters has not been written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Number Organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Organization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Catalogue %1 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue %1 is malformed (line %2, column %3: %4); its list is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue %1: pressure meter %2 has the range index &quot;%3&quot;, 0 (4-20 mA) is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 is corrupted.
Load aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 holds no configuration of a known device.
Load aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 loaded successfull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 cannot be written (%2).
Configuration has not been saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 cannot be read (%2).
Load aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration has not been saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration has not been loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration №%1 of device №%2 saved into %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration has %1 measuring subsystems, a configuration under New Rules holds at most %2.
Conversion aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archived parameters of the measuring subsystems need %1 bytes under New Rules, only %2 are available.
Conversion aborted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrganizationInfo</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept current info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline current info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organization info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The organization info has not been saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cfgdb</name>
    <message>
        <source>Unknown database error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data base is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velor741</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velor742</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velor743</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User data has been saved into device table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device configuration data has been saved into coef table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data has been saved into device table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data has been saved into coef table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown device type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration %1 has no stored image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored image of configuration %1 is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration %1 is of an unknown device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored image of configuration %1 has a wrong length (%2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
