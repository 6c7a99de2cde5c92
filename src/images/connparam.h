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

/// False for a port name that no device path can hold: one with a NUL
/// character. The serial port would name its lock file by the part before
/// the NUL and could not remove it again, and every later opening of the
/// name would stop on that file.
bool portNameUsable(const QString &sPort);

/// `sPort` as a message or a field shows it: each control character as an
/// escape ("\0", "\t", "\n", "\r", otherwise "\x" and two hexadecimal
/// digits), every other character as it is.
QString portNameShown(const QString &sPort);
