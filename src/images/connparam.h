#pragma once
/// \file connparam.h
/// Serial connection parameters shared by the main window, the connection
/// dialog and the exchange thread.

#include <QString>

struct QConnParam {
    int iIndexBaudrate = 0; ///< 0 1200, 1 2400, 2 4800, 3 9600, 4 19200 (5..7: 38400, 57600, 115200)
    int iAddr = 0;          ///< Modbus slave address 1..247
    QString sPort;          ///< port name as the system lists it
    QString sBaudRate;      ///< baud rate as text, informational
};
