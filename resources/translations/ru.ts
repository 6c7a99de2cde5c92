<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Конфигуратор Velor</translation>
    </message>
    <message>
        <source>Configuring</source>
        <translation>Конфигурирование</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Read device and configure it</source>
        <translation>Считать прибор и настроить его</translation>
    </message>
    <message>
        <source>Read device</source>
        <translation>Считать прибор</translation>
    </message>
    <message>
        <source>Create new configuration (empty)</source>
        <translation>Создать новую (пустую) конфигурацию</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Devices list</source>
        <translation>Список приборов</translation>
    </message>
    <message>
        <source>Add by copy</source>
        <translation>Добавить копированием</translation>
    </message>
    <message>
        <source>Remove current device</source>
        <translation>Удалить текущий прибор</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Save card programming of selected device to pdf-file</source>
        <translation>Сохранить карту программирования выбранного прибора в pdf-файл</translation>
    </message>
    <message>
        <source>Save passport appendix</source>
        <translation>Сохранить приложение к паспорту</translation>
    </message>
    <message>
        <source>Change organization onfo</source>
        <translation>Изменить сведения об организации</translation>
    </message>
    <message>
        <source>Считать коэффициенты с прибора</source>
        <translation>Считать коэффициенты с прибора</translation>
    </message>
    <message>
        <source>Save / Load</source>
        <translation>Сохранить / Загрузить</translation>
    </message>
    <message>
        <source>Save current configuration to file</source>
        <translation>Сохранить текущую конфигурацию в файл</translation>
    </message>
    <message>
        <source>Load configuration from file</source>
        <translation>Загрузить конфигурацию из файла</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Write selected configuration to device</source>
        <translation>Записать выбранную конфигурацию в прибор</translation>
    </message>
    <message>
        <source>Clear configuration of connected device</source>
        <translation>Очистить конфигурацию подключённого прибора</translation>
    </message>
    <message>
        <source>Update user interface</source>
        <translation>Обновить интерфейс пользователя</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Delete all messages from log history</source>
        <translation>Удалить все сообщения журнала</translation>
    </message>
    <message>
        <source>Write new messages of log to file</source>
        <translation>Записывать новые сообщения журнала в файл</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Сохранять в файл</translation>
    </message>
    <message>
        <source>Logging channel exchange</source>
        <translation>Журнал обмена по каналу</translation>
    </message>
    <message>
        <source>Channel log</source>
        <translation>Журнал канала</translation>
    </message>
    <message>
        <source>Press for set new comminication parameters</source>
        <translation>Нажмите, чтобы задать новые параметры связи</translation>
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
        <translation>Английский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Velor Configurator</source>
        <translation>Конфигуратор Velor</translation>
    </message>
    <message>
        <source>The data base file </source>
        <translation>Файл базы данных </translation>
    </message>
    <message>
        <source> does not exist.
 File will be created</source>
        <translation> не существует.
 Файл будет создан</translation>
    </message>
    <message>
        <source>Error open data base</source>
        <translation>Ошибка открытия базы данных</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Device
type</source>
        <translation>Тип
прибора</translation>
    </message>
    <message>
        <source>Date configuring</source>
        <translation>Дата конфигурирования</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Select any device first</source>
        <translation>Сначала выберите прибор</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Are you sure to remove device</source>
        <translation>Вы уверены, что хотите удалить прибор</translation>
    </message>
    <message>
        <source>The configuration has not been removed</source>
        <translation>Конфигурация не удалена</translation>
    </message>
    <message>
        <source>Select one of any rows</source>
        <translation>Выберите одну из строк</translation>
    </message>
    <message>
        <source>The configuration has not been copied</source>
        <translation>Конфигурация не скопирована</translation>
    </message>
    <message>
        <source>The change has not been stored</source>
        <translation>Изменение не сохранено</translation>
    </message>
    <message>
        <source> Error: </source>
        <translation> Ошибка: </translation>
    </message>
    <message>
        <source>Select a file for configuration</source>
        <translation>Выберите файл для конфигурации</translation>
    </message>
    <message>
        <source>Data files(*.dat)</source>
        <translation>Файлы данных(*.dat)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>File </source>
        <translation>Файл </translation>
    </message>
    <message>
        <source> loaded successfull</source>
        <translation> успешно загружен</translation>
    </message>
    <message>
        <source> Info: </source>
        <translation> Инфо: </translation>
    </message>
    <message>
        <source>Log file %1 cannot be written: %2</source>
        <translation>Файл журнала %1 не может быть записан: %2</translation>
    </message>
    <message>
        <source>A device is not answered. Check connections settings (left bottom corner),physical line connection of a device and device connection settings</source>
        <translation>Прибор не отвечает. Проверьте параметры связи (левый нижний угол), физическое подключение линии связи к прибору и настройки связи в приборе</translation>
    </message>
    <message>
        <source>The connection parameters have not been saved</source>
        <translation>Параметры связи не сохранены</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Wait until data exchange will has been finished</source>
        <translation>Дождитесь окончания обмена данными</translation>
    </message>
    <message>
        <source>The program could not be restarted. Start it again to use the new connection parameters.</source>
        <translation>Программу не удалось перезапустить. Запустите её снова, чтобы применить новые параметры связи.</translation>
    </message>
    <message>
        <source>Open an non-existing device.</source>
        <translation>Попытка открыть несуществующий порт.</translation>
    </message>
    <message>
        <source>Open an already opened device</source>
        <translation>Нет доступа к порту: у пользователя нет прав на него (группа dialout) или порт занят другой программой.</translation>
    </message>
    <message>
        <source>Open an already opened device in this object.</source>
        <translation>Порт уже открыт этой программой.</translation>
    </message>
    <message>
        <source>Parity error detected by the hardware while reading data.</source>
        <translation>При чтении данных обнаружена ошибка чётности.</translation>
    </message>
    <message>
        <source>Framing error detected by the hardware while reading data.</source>
        <translation>При чтении данных обнаружена ошибка кадра.</translation>
    </message>
    <message>
        <source>Break condition detected by the hardware on the input line.</source>
        <translation>На входной линии обнаружен обрыв (состояние break).</translation>
    </message>
    <message>
        <source>Error writing the data.</source>
        <translation>Ошибка записи данных.</translation>
    </message>
    <message>
        <source>Error reading the data.</source>
        <translation>Ошибка чтения данных.</translation>
    </message>
    <message>
        <source>Resource becomes unavailable, e.g. the device removed from the system.</source>
        <translation>Порт стал недоступен, например, устройство отключено от компьютера.</translation>
    </message>
    <message>
        <source>The operation is not supported or prohibited by the running operating system.</source>
        <translation>Операция не поддерживается или запрещена операционной системой.</translation>
    </message>
    <message>
        <source>An unidentified error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <source>A timeout error occurred.</source>
        <translation>Истекло время ожидания ответа.</translation>
    </message>
    <message>
        <source>Operation is executed that can only be successfully performed if the device is open.</source>
        <translation>Операция выполнима только при открытом порте.</translation>
    </message>
    <message>
        <source>Thread request is finished.</source>
        <translation>Поток опроса завершён.</translation>
    </message>
    <message>
        <source>Error CRC.</source>
        <translation>Ответ прибора повреждён (ошибка CRC).</translation>
    </message>
    <message>
        <source>Error exchange in thread.</source>
        <translation>Прибор ответил исключением Modbus: отказал в запросе или был занят при каждой попытке.</translation>
    </message>
    <message>
        <source>Invalid function code in write function</source>
        <translation>Неверный код функции в запросе записи</translation>
    </message>
    <message>
        <source>Invalid start register in write function</source>
        <translation>Неверный начальный регистр в запросе записи</translation>
    </message>
    <message>
        <source>Invalid count registers in write function</source>
        <translation>Неверное число регистров в запросе записи</translation>
    </message>
    <message>
        <source>Try configure device in work mode. Check that device in TEST mode</source>
        <translation>Попытка настройки прибора в рабочем режиме. Проверьте, что прибор в режиме ТЕСТ</translation>
    </message>
    <message>
        <source>Try to change calibration constants</source>
        <translation>Попытка изменить калибровочные константы</translation>
    </message>
    <message>
        <source>Array transmited too small</source>
        <translation>Переданный массив слишком мал</translation>
    </message>
    <message>
        <source>Try to write in extern flash memory in work mode</source>
        <translation>Попытка записи во внешнюю flash-память в рабочем режиме</translation>
    </message>
    <message>
        <source>A device is not identified</source>
        <translation>Прибор не идентифицирован</translation>
    </message>
    <message>
        <source>Block firmware writing error</source>
        <translation>Ошибка записи блока прошивки</translation>
    </message>
    <message>
        <source>Invalid boot string</source>
        <translation>Неверная строка загрузчика</translation>
    </message>
    <message>
        <source>Too many parameters in subsystems. Subsystems parameters has not been written</source>
        <translation>Слишком много параметров в подсистемах. Параметры подсистем не записаны</translation>
    </message>
    <message>
        <source>Unknown database error</source>
        <translation>Неизвестная ошибка базы данных</translation>
    </message>
    <message>
        <source>The data base is not open</source>
        <translation>База данных не открыта</translation>
    </message>
    <message>
        <source>Velor741</source>
        <translation>Velor741</translation>
    </message>
    <message>
        <source>Velor742</source>
        <translation>Velor742</translation>
    </message>
    <message>
        <source>Velor743</source>
        <translation>Velor743</translation>
    </message>
    <message>
        <source>User data has been saved into device table</source>
        <translation>Данные пользователя сохранены в таблицу приборов</translation>
    </message>
    <message>
        <source>Device configuration data has been saved into coef table</source>
        <translation>Данные конфигурации прибора сохранены в таблицу конфигураций</translation>
    </message>
    <message>
        <source>Data has been saved into device table</source>
        <translation>Данные сохранены в таблицу приборов</translation>
    </message>
    <message>
        <source>Data has been saved into coef table</source>
        <translation>Данные сохранены в таблицу конфигураций</translation>
    </message>
    <message>
        <source>Unknown device type %1</source>
        <translation>Неизвестный тип прибора %1</translation>
    </message>
    <message>
        <source>Configuration %1 does not exist</source>
        <translation>Конфигурации %1 не существует</translation>
    </message>
    <message>
        <source>Configuration %1 has no stored image</source>
        <translation>У конфигурации %1 нет сохранённого образа</translation>
    </message>
    <message>
        <source>Configuration %1 cannot be read: %2</source>
        <translation>Конфигурацию %1 не удалось прочитать: %2</translation>
    </message>
    <message>
        <source>The stored image of configuration %1 is damaged</source>
        <translation>Сохранённый образ конфигурации %1 повреждён</translation>
    </message>
    <message>
        <source>Configuration %1 is of an unknown device type</source>
        <translation>Конфигурация %1 относится к неизвестному типу прибора</translation>
    </message>
    <message>
        <source>The stored image of configuration %1 has a wrong length (%2 bytes)</source>
        <translation>Сохранённый образ конфигурации %1 имеет неверную длину (%2 байт)</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>сек</translation>
    </message>
    <message>
        <source>msec</source>
        <translation>мсек</translation>
    </message>
    <message>
        <source> to device?</source>
        <translation> в прибор?</translation>
    </message>
    <message>
        <source>1. Change device work mode to TEST</source>
        <translation>1. Переведите прибор в режим ТЕСТ</translation>
    </message>
    <message>
        <source>2. Connect for a moment contacts RST on heatmeter board</source>
        <translation>2. Кратковременно замкните контакты RST на плате тепловычислителя</translation>
    </message>
    <message>
        <source>3. Press OK button</source>
        <translation>3. Нажмите кнопку OK</translation>
    </message>
    <message>
        <source>ATTENTION Device clock will be set same as system clock</source>
        <translation>ВНИМАНИЕ Часы прибора будут установлены по часам компьютера</translation>
    </message>
    <message>
        <source>Are you realy want to change order of sequence bytes in float?</source>
        <translation>Вы действительно хотите изменить порядок байтов в числах float?</translation>
    </message>
    <message>
        <source>Are you realy want to update user interface?</source>
        <translation>Вы действительно хотите обновить интерфейс пользователя?</translation>
    </message>
    <message>
        <source>Are you realy want to write user interface with blanc configurstion?</source>
        <translation>Вы действительно хотите записать интерфейс пользователя с пустой конфигурацией?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel is pressed. Writing parameter in device is stopped</source>
        <translation>Нажата отмена. Запись параметра в прибор не выполнена</translation>
    </message>
    <message>
        <source>Change rules type?</source>
        <translation>Сменить правила?</translation>
    </message>
    <message>
        <source>Choice...</source>
        <translation>Выбор...</translation>
    </message>
    <message>
        <source>Choose order of sequense bytes for float digits in modBus frame</source>
        <translation>Выберите порядок байтов чисел float в кадре Modbus</translation>
    </message>
    <message>
        <source>Choose whitch interface will writting in device</source>
        <translation>Выберите интерфейс для записи в прибор</translation>
    </message>
    <message>
        <source>Clear configuration of connected device?</source>
        <translation>Очистить конфигурацию подключённого прибора?</translation>
    </message>
    <message>
        <source>Configuration cleared successfull</source>
        <translation>Конфигурация успешно очищена</translation>
    </message>
    <message>
        <source>Configuration read successfull</source>
        <translation>Конфигурация успешно считана</translation>
    </message>
    <message>
        <source>Configuration writed successfull</source>
        <translation>Конфигурация успешно записана</translation>
    </message>
    <message>
        <source>Current configuration contain number</source>
        <translation>Текущая конфигурация содержит число</translation>
    </message>
    <message>
        <source>Current user interface not requied update.
 User interface updating stopped</source>
        <translation>Текущий интерфейс пользователя не требует обновления.
 Обновление интерфейса пользователя остановлено</translation>
    </message>
    <message>
        <source>Current user interface version is</source>
        <translation>Текущая версия интерфейса пользователя</translation>
    </message>
    <message>
        <source>Does device support new rules?</source>
        <translation>Поддерживает ли прибор новые правила?</translation>
    </message>
    <message>
        <source>ERROR writing parameter in device</source>
        <translation>ОШИБКА записи параметра в прибор</translation>
    </message>
    <message>
        <source>ERRORS occured.
 User interface updating stopped</source>
        <translation>Произошли ОШИБКИ.
 Обновление интерфейса пользователя остановлено</translation>
    </message>
    <message>
        <source>Read configuration from device?</source>
        <translation>Считать конфигурацию из прибора?</translation>
    </message>
    <message>
        <source>Reading number</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Selected device - </source>
        <translation>Выбранный прибор - </translation>
    </message>
    <message>
        <source>The device has refused &quot;%1&quot;: the configuration holds what was read before it</source>
        <translation>Прибор отказал в запросе «%1»: конфигурация содержит то, что было считано до него</translation>
    </message>
    <message>
        <source>The device not requied update interface</source>
        <translation>Прибор не требует обновления интерфейса</translation>
    </message>
    <message>
        <source>The device not support order of sequence bytes in float. Writing parameter in device is stopped</source>
        <translation>Прибор не поддерживает выбор порядка байтов в числах float. Запись параметра в прибор не выполнена</translation>
    </message>
    <message>
        <source>The firmware image %1 is damaged.
 User interface updating stopped</source>
        <translation>Образ прошивки %1 повреждён.
 Обновление интерфейса пользователя остановлено</translation>
    </message>
    <message>
        <source>The firmware image %1 is not part of this installation.
 User interface updating stopped</source>
        <translation>Образа прошивки %1 нет в этой установке.
 Обновление интерфейса пользователя остановлено</translation>
    </message>
    <message>
        <source>The user interface version must be more or equeal of</source>
        <translation>Версия интерфейса пользователя должна быть не ниже</translation>
    </message>
    <message>
        <source>Time reading</source>
        <translation>Время чтения</translation>
    </message>
    <message>
        <source>Time writing</source>
        <translation>Время записи</translation>
    </message>
    <message>
        <source>Type device checking</source>
        <translation>Проверка типа прибора</translation>
    </message>
    <message>
        <source>Velor-741</source>
        <translation>Velor-741</translation>
    </message>
    <message>
        <source>Velor-742 (New Rules)</source>
        <translation>Velor-742 (новые правила)</translation>
    </message>
    <message>
        <source>Velor-742 (Old rules)</source>
        <translation>Velor-742 (старые правила)</translation>
    </message>
    <message>
        <source>Velor-743</source>
        <translation>Velor-743</translation>
    </message>
    <message>
        <source>Which device is connected?</source>
        <translation>Какой прибор подключён?</translation>
    </message>
    <message>
        <source>Write configuration №</source>
        <translation>Записать конфигурацию №</translation>
    </message>
    <message>
        <source>Writing aborted</source>
        <translation>Запись прервана</translation>
    </message>
    <message>
        <source>Writing empty configuration</source>
        <translation>Запись пустой конфигурации</translation>
    </message>
    <message>
        <source>Writing number</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Writing parameter in device is SUCCESSFULL</source>
        <translation>Параметр УСПЕШНО записан в прибор</translation>
    </message>
    <message>
        <source>flowmeters</source>
        <translation>расходомеров</translation>
    </message>
    <message>
        <source>is allowed to connect in connected device</source>
        <translation>допустимого для подключения к прибору</translation>
    </message>
    <message>
        <source>more then</source>
        <translation>больше</translation>
    </message>
    <message>
        <source>not same as connected device - </source>
        <translation>не совпадает с подключённым прибором - </translation>
    </message>
    <message>
        <source>pressuremeters</source>
        <translation>датчиков давления</translation>
    </message>
    <message>
        <source>termometers</source>
        <translation>термометров</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Port </source>
        <translation>Порт </translation>
    </message>
    <message>
        <source> is not avaliable</source>
        <translation> недоступен</translation>
    </message>
    <message>
        <source>Select correct port in left bottom corner</source>
        <translation>Выберите правильный порт в левом нижнем углу</translation>
    </message>
    <message>
        <source>Form for new configuration opened</source>
        <translation>Открыта форма новой конфигурации</translation>
    </message>
    <message>
        <source>Table type</source>
        <translation>Вид таблиц</translation>
    </message>
    <message>
        <source>Choose a table type in which will opened configuration</source>
        <translation>Выберите вид таблиц, в котором откроется конфигурация</translation>
    </message>
    <message>
        <source>Manual configuration</source>
        <translation>Ручная настройка</translation>
    </message>
    <message>
        <source>There is no editor for configurations of this device type yet</source>
        <translation>Для конфигураций этого типа прибора редактора пока нет</translation>
    </message>
    <message>
        <source>Select a file for programming map</source>
        <translation>Выберите файл для карты программирования</translation>
    </message>
    <message>
        <source>Map of programming has not been saved</source>
        <translation>Карта программирования не сохранена</translation>
    </message>
    <message>
        <source>Map of programming saved into </source>
        <translation>Карта программирования сохранена в файл </translation>
    </message>
    <message>
        <source>Complex / heatmeter</source>
        <translation>Комплекс / теплосчётчик</translation>
    </message>
    <message>
        <source>Choose type of &quot;Appendix A&quot;</source>
        <translation>Выберите вид «Приложения А»</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Комплекс</translation>
    </message>
    <message>
        <source>Heatmeter</source>
        <translation>Теплосчётчик</translation>
    </message>
    <message>
        <source>Select a file for passport appendix</source>
        <translation>Выберите файл для приложения к паспорту</translation>
    </message>
    <message>
        <source>Passport appendix has not been saved</source>
        <translation>Приложение к паспорту не сохранено</translation>
    </message>
    <message>
        <source>Passport appendix saved into </source>
        <translation>Приложение к паспорту сохранено в файл </translation>
    </message>
    <message>
        <source> file</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Conffirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Open file </source>
        <translation>Открыть файл </translation>
    </message>
    <message>
        <source>has not been opened. Have not application associated with file type perhaps</source>
        <translation>не открыт. Возможно, с этим типом файлов не связано ни одно приложение</translation>
    </message>
    <message>
        <source> has not been opened. Have not application associated with file type perhaps</source>
        <translation> не открыт. Возможно, с этим типом файлов не связано ни одно приложение</translation>
    </message>
    <message>
        <source> opened successfull</source>
        <translation> успешно открыт</translation>
    </message>
    <message>
        <source>A device configuration is prepared according with marked resources.
Input primary devices parameters and save the configuration.</source>
        <translation>Конфигурация прибора подготовлена по отмеченным ресурсам.
Введите параметры первичных преобразователей и сохраните конфигурацию.</translation>
    </message>
    <message>
        <source>Updating the user interface cancelled</source>
        <translation>Обновление интерфейса пользователя отменено</translation>
    </message>
    <message>
        <source>The calibration constants have been copied to the clipboard</source>
        <translation>Калибровочные константы скопированы в буфер обмена</translation>
    </message>
    <message>
        <source>Reading the configuration failed</source>
        <translation>Чтение конфигурации не выполнено</translation>
    </message>
    <message>
        <source>Writing the configuration failed</source>
        <translation>Запись конфигурации не выполнена</translation>
    </message>
    <message>
        <source>Clearing the device failed</source>
        <translation>Очистка прибора не выполнена</translation>
    </message>
    <message>
        <source>Setting the float byte order failed</source>
        <translation>Установка порядка байт float не выполнена</translation>
    </message>
    <message>
        <source>Reading the calibration constants failed</source>
        <translation>Чтение калибровочных констант не выполнено</translation>
    </message>
    <message>
        <source>Updating the user interface failed</source>
        <translation>Обновление интерфейса пользователя не выполнено</translation>
    </message>
    <message>
        <source>%1 at step &quot;%2&quot;: %3</source>
        <translation>%1 на шаге «%2»: %3</translation>
    </message>
    <message>
        <source>The database is damaged</source>
        <translation>База данных повреждена</translation>
    </message>
    <message>
        <source>The history cannot be read</source>
        <translation>Не удаётся прочитать историю</translation>
    </message>
    <message>
        <source>The configuration has not been loaded</source>
        <translation>Конфигурация не загружена</translation>
    </message>
    <message>
        <source>The database said: %1</source>
        <translation>Сообщение базы данных: %1</translation>
    </message>
    <message>
        <source>Another copy of the program is using the database %1. Wait until it has finished storing, or close it, and try again.</source>
        <translation>Базу данных %1 использует другая копия программы. Дождитесь окончания сохранения в ней или закройте её и повторите попытку.</translation>
    </message>
    <message>
        <source>The database %1 is read-only: configurations cannot be stored. Allow writing to the file and its folder, then start the program again.</source>
        <translation>База данных %1 доступна только для чтения: конфигурации не могут быть сохранены. Разрешите запись в файл и его папку, затем запустите программу снова.</translation>
    </message>
    <message>
        <source>The disk of the database %1 is full: nothing was stored. Free some space on it and try again.</source>
        <translation>Диск базы данных %1 заполнен: ничего не сохранено. Освободите на нём место и повторите попытку.</translation>
    </message>
    <message>
        <source>The database %1 is damaged. It is left as it is and nothing is stored into it. Close the program, keep a copy of the file, then restore it from a backup or move it aside to start with an empty history.</source>
        <translation>База данных %1 повреждена. Файл оставлен без изменений, и в него ничего не сохраняется. Закройте программу, сохраните копию файла, затем восстановите его из резервной копии или переместите в другое место, чтобы начать с пустой историей.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened or read. Check that the file and its folder exist and may be read and written, then start the program again.</source>
        <translation>Не удаётся открыть или прочитать базу данных %1. Проверьте, что файл и его папка существуют и доступны для чтения и записи, затем запустите программу снова.</translation>
    </message>
    <message>
        <source>The system said: %1</source>
        <translation>Сообщение системы: %1</translation>
    </message>
    <message>
        <source>File %1 cannot be written: %2</source>
        <translation>Файл %1 не может быть записан: %2</translation>
    </message>
    <message>
        <source>The device may now hold a partial configuration: repeat the write before using it.</source>
        <translation>Теперь в приборе может быть записана только часть конфигурации: повторите запись, прежде чем пользоваться прибором.</translation>
    </message>
    <message>
        <source>The device may now hold a partial configuration: repeat the clearing before using it.</source>
        <translation>Теперь в приборе может быть записана только часть конфигурации: повторите очистку, прежде чем пользоваться прибором.</translation>
    </message>
    <message>
        <source>The device may now hold a partial configuration: write a configuration to it before using it.</source>
        <translation>Теперь в приборе может быть записана только часть конфигурации: запишите в него конфигурацию, прежде чем пользоваться им.</translation>
    </message>
    <message>
        <source>Another copy of the program holds the database %1, so the history cannot be shown and nothing can be stored. Close the other copy, then start the program again.</source>
        <translation>Базу данных %1 занимает другая копия программы, поэтому история не может быть показана и ничего не может быть сохранено. Закройте другую копию, затем запустите программу снова.</translation>
    </message>
    <message>
        <source>%1 is not a database file but a folder or a device. Move it aside or rename it, then start the program again.</source>
        <translation>%1 — не файл базы данных, а папка или устройство. Переместите или переименуйте его, затем запустите программу снова.</translation>
    </message>
    <message>
        <source>The disk of the database %1 reported an input/output error. Check the disk (or the removable or network drive holding the file, and its connection), then try again.</source>
        <translation>Диск базы данных %1 сообщил об ошибке ввода-вывода. Проверьте диск (или съёмный либо сетевой диск, на котором лежит файл, и его подключение), затем повторите попытку.</translation>
    </message>
    <message>
        <source>PDF files(*.pdf)</source>
        <translation>Файлы PDF(*.pdf)</translation>
    </message>
    <message>
        <source>The database %1 does not hold the tables of this program&apos;s history (it may be another program&apos;s file). It is left as it is and nothing is stored into it. Move it aside to start with an empty history, or restore this program&apos;s database from a backup, then start the program again.</source>
        <translation>База данных %1 не содержит таблиц истории этой программы (возможно, это файл другой программы). Она оставлена как есть, и в неё ничего не сохраняется. Переместите её, чтобы начать с пустой историей, или восстановите базу данных этой программы из резервной копии, затем запустите программу снова.</translation>
    </message>
    <message>
        <source>The database %1 could not do what was asked; the log holds its own words. Try again; if it fails again, close the program and keep a copy of the file.</source>
        <translation>База данных %1 не смогла выполнить запрос; её собственное сообщение записано в журнал. Повторите попытку; если ошибка повторится, закройте программу и сохраните копию файла.</translation>
    </message>
    <message>
        <source>The device&apos;s user interface may now be incomplete: repeat the update before using it.</source>
        <translation>Интерфейс пользователя теперь может быть записан в прибор не полностью: повторите обновление, прежде чем пользоваться прибором.</translation>
    </message>
    <message>
        <source>The disk of the database %1 has no room for another file, which the database needs to be made or prepared (the disk may still show free space), so nothing can be stored. Free some space on it, then start the program again.</source>
        <translation>На диске базы данных %1 нет места для ещё одного файла, который нужен, чтобы создать или подготовить базу данных (при этом диск может показывать свободное место), поэтому ничего не может быть сохранено. Освободите на нём место, затем запустите программу снова.</translation>
    </message>
    <message>
        <source>The disk of the database %1 has no room for another file, which storing needs for the database&apos;s journal (the disk may still show free space): nothing was stored. Free some space on it and try again.</source>
        <translation>На диске базы данных %1 нет места для ещё одного файла — журнала базы данных, который нужен при сохранении (при этом диск может показывать свободное место): ничего не сохранено. Освободите на нём место и повторите попытку.</translation>
    </message>
    <message>
        <source>The database %1 is a symbolic link that leads round in a loop of links, so the history cannot be shown and nothing can be stored. Remove the link or point it at the database file, then start the program again.</source>
        <translation>База данных %1 — символическая ссылка, замкнутая в кольцо ссылок, поэтому история не может быть показана и ничего не может быть сохранено. Удалите ссылку или направьте её на файл базы данных, затем запустите программу снова.</translation>
    </message>
</context>
<context>
    <name>QHistoryModel</name>
    <message>
        <source>The configuration is no longer in the database</source>
        <translation>Конфигурации больше нет в базе данных</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>File %1 is not a regular file.
Load aborted</source>
        <translation>Файл %1 не является обычным файлом.
Загрузка прервана</translation>
    </message>
    <message>
        <source>The device address %1 in %2 is not one of 1 to 247; address %3 is used</source>
        <translation>Адрес прибора %1 в %2 не входит в диапазон от 1 до 247; используется адрес %3</translation>
    </message>
    <message>
        <source>Catalogue %1 not found</source>
        <translation>Справочник %1 не найден</translation>
    </message>
    <message>
        <source>Catalogue %1 cannot be read: %2</source>
        <translation>Справочник %1 не удалось прочитать: %2</translation>
    </message>
    <message>
        <source>Catalogue %1 is malformed (line %2, column %3: %4); its list is empty</source>
        <translation>Справочник %1 повреждён (строка %2, столбец %3: %4); его список пуст</translation>
    </message>
    <message>
        <source>Catalogue %1: pressure meter %2 has the range index &quot;%3&quot;, 0 (4-20 mA) is used</source>
        <translation>Справочник %1: у датчика давления %2 индекс диапазона «%3», используется 0 (4-20 мА)</translation>
    </message>
    <message>
        <source>File %1 is corrupted.
Load aborted</source>
        <translation>Файл %1 повреждён.
Загрузка прервана</translation>
    </message>
    <message>
        <source>File %1 holds no configuration of a known device.
Load aborted</source>
        <translation>Файл %1 не содержит конфигурации известного прибора.
Загрузка прервана</translation>
    </message>
    <message>
        <source>File %1 loaded successfull</source>
        <translation>Файл %1 успешно загружен</translation>
    </message>
    <message>
        <source>File %1 cannot be written (%2).
Configuration has not been saved</source>
        <translation>Файл %1 не удалось записать (%2).
Конфигурация не сохранена</translation>
    </message>
    <message>
        <source>File %1 cannot be read (%2).
Load aborted</source>
        <translation>Файл %1 не удалось прочитать (%2).
Загрузка прервана</translation>
    </message>
    <message>
        <source>Configuration has not been saved</source>
        <translation>Конфигурация не сохранена</translation>
    </message>
    <message>
        <source>Configuration has not been loaded</source>
        <translation>Конфигурация не загружена</translation>
    </message>
    <message>
        <source>Configuration №%1 of device №%2 saved into %3</source>
        <translation>Конфигурация №%1 прибора №%2 сохранена в %3</translation>
    </message>
    <message>
        <source>The configuration has %1 measuring subsystems, a configuration under New Rules holds at most %2.
Conversion aborted</source>
        <translation>В конфигурации %1 измерительных подсистем, конфигурация по новым правилам вмещает не более %2.
Преобразование прервано</translation>
    </message>
    <message>
        <source>The archived parameters of the measuring subsystems need %1 bytes under New Rules, only %2 are available.
Conversion aborted</source>
        <translation>Архивируемым параметрам измерительных подсистем по новым правилам нужно %1 байт, доступно только %2.
Преобразование прервано</translation>
    </message>
    <message>
        <source>Catalogue %1 declares the unknown encoding &quot;%2&quot;; it is read as UTF-8 or, where it is not UTF-8, in the device codepage</source>
        <translation>Справочник %1 объявляет неизвестную кодировку &quot;%2&quot;; он прочитан как UTF-8, а если это не UTF-8, в кодовой странице прибора</translation>
    </message>
    <message>
        <source>Catalogue %1 is not in the encoding &quot;%2&quot; it declares; it is read in the device codepage</source>
        <translation>Справочник %1 записан не в объявленной кодировке &quot;%2&quot;; он прочитан в кодовой странице прибора</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>Catalogue %1 is too large (%2 bytes, a catalogue has at most %3); its list is empty</source>
        <translation>Справочник %1 слишком велик (%2 байт, справочник занимает не более %3); его список пуст</translation>
    </message>
    <message>
        <source>Catalogue %1 nests its elements deeper than %2 levels (line %3); its list is empty</source>
        <translation>В справочнике %1 элементы вложены глубже %2 уровней (строка %3); его список пуст</translation>
    </message>
    <message>
        <source>File %1 is too large for a configuration file: %2 bytes (a configuration file has a few kilobytes).
Load aborted</source>
        <translation>Файл %1 слишком велик для файла конфигурации: %2 байт (файл конфигурации занимает несколько килобайт).
Загрузка прервана</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>Settings file %1 cannot be read: %2; the defaults are used</source>
        <translation>Файл настроек %1 не удалось прочитать: %2; используются значения по умолчанию</translation>
    </message>
    <message>
        <source>The system said: %1</source>
        <translation>Сообщение системы: %1</translation>
    </message>
    <message>
        <source>no room is left for the file on the disk</source>
        <translation>на диске не осталось места для файла</translation>
    </message>
    <message>
        <source>free some space or choose another disk</source>
        <translation>освободите место или выберите другой диск</translation>
    </message>
    <message>
        <source>free some space on it</source>
        <translation>освободите на нём место</translation>
    </message>
    <message>
        <source>access was refused: the file or its folder is read-only or may not be used by this user</source>
        <translation>в доступе отказано: файл или его папка доступны только для чтения или недоступны этому пользователю</translation>
    </message>
    <message>
        <source>choose another place or ask for access to it</source>
        <translation>выберите другое место или получите к нему доступ</translation>
    </message>
    <message>
        <source>allow this user to read and write the file and its folder, or ask for access to them</source>
        <translation>разрешите этому пользователю чтение и запись файла и его папки или получите к ним доступ</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>диск сообщил об ошибке ввода-вывода</translation>
    </message>
    <message>
        <source>check the disk (or the removable or network drive and its connection)</source>
        <translation>проверьте диск (или съёмный либо сетевой диск и его подключение)</translation>
    </message>
    <message>
        <source>the file or its folder does not exist</source>
        <translation>файл или его папка не существует</translation>
    </message>
    <message>
        <source>check the path</source>
        <translation>проверьте путь</translation>
    </message>
    <message>
        <source>make sure that the folders on its path exist and are folders, not files</source>
        <translation>убедитесь, что папки на его пути существуют и являются папками, а не файлами</translation>
    </message>
    <message>
        <source>a folder, a named pipe or a device stands where the file should be</source>
        <translation>на месте файла находится папка, именованный канал или устройство</translation>
    </message>
    <message>
        <source>move it aside or choose another name</source>
        <translation>переместите его или выберите другое имя</translation>
    </message>
    <message>
        <source>move it aside</source>
        <translation>переместите его</translation>
    </message>
    <message>
        <source>the name is a symbolic link that leads round in a loop of links</source>
        <translation>это имя — символическая ссылка, замкнутая в кольцо ссылок</translation>
    </message>
    <message>
        <source>remove the link or point it at a file</source>
        <translation>удалите ссылку или направьте её на файл</translation>
    </message>
    <message>
        <source>the system refused the file (the log holds its own words)</source>
        <translation>система отказала в работе с файлом (её собственное сообщение записано в журнал)</translation>
    </message>
    <message>
        <source>check the file, its folder and the disk</source>
        <translation>проверьте файл, его папку и диск</translation>
    </message>
    <message>
        <source>then start the program again</source>
        <translation>затем запустите программу снова</translation>
    </message>
    <message>
        <source>then try again</source>
        <translation>затем повторите попытку</translation>
    </message>
    <message>
        <source>(the name is a symbolic link to a file in %1: the disk meant is the one that folder is on)</source>
        <translation>(это имя — символическая ссылка на файл в папке %1: имеется в виду диск, на котором находится эта папка)</translation>
    </message>
    <message>
        <source>the new settings would not read back as they were set, so the file was left as it was: move it aside (the program starts a new one), %1</source>
        <translation>новые настройки не читались бы так, как заданы, поэтому файл оставлен как был: переместите его (программа начнёт новый), %1</translation>
    </message>
    <message>
        <source>Settings file %1 cannot be read whole: the value of %2 is not in a form the program reads; its default is used</source>
        <translation>Файл настроек %1 не удалось прочитать целиком: значение %2 записано в виде, который программа не читает; используется значение по умолчанию</translation>
    </message>
    <message>
        <source>Settings file %1 cannot be read whole: the values of %2 are not in a form the program reads; their defaults are used</source>
        <translation>Файл настроек %1 не удалось прочитать целиком: значения %2 записаны в виде, который программа не читает; используются значения по умолчанию</translation>
    </message>
    <message>
        <source>the settings would be %1 bytes long, longer than the %2 bytes a settings file may hold, so the file was left as it was: move it aside (the program starts a new one), %3</source>
        <translation>длина настроек была бы %1 байт, больше %2 байт, допустимых для файла настроек, поэтому файл оставлен как был: переместите его (программа начнёт новый), %3</translation>
    </message>
    <message>
        <source>the file is %1 bytes long, longer than the %2 bytes a settings file may hold: move it aside, %3</source>
        <translation>длина файла %1 байт, больше %2 байт, допустимых для файла настроек: переместите его, %3</translation>
    </message>
</context>
<context>
    <name>QUiService</name>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to replace it?</source>
        <translation>Файл %1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>en_GB</source>
        <comment>Locale of the program&apos;s language: the month and day names of its calendars</comment>
        <translation>ru_RU</translation>
    </message>
</context>
<context>
    <name>windowkeys</name>
    <message>
        <source>The colour of the subsystems has not been saved to %1; the next start will use the one saved before</source>
        <translation>Цвет подсистем не сохранён в %1; при следующем запуске будет использован сохранённый ранее</translation>
    </message>
</context>
</TS>
