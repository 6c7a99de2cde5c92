#pragma once

#include <QByteArray>
#include <QtGlobal>

/// Small Modbus RTU helpers shared by the simulated calculator and its CLI.
namespace simmodbus {

constexpr quint8 kReadHolding = 0x03;
constexpr quint8 kWriteMultiple = 0x10;

constexpr quint8 kExcIllegalFunction = 1;
constexpr quint8 kExcIllegalAddress = 2;
constexpr quint8 kExcIllegalValue = 3;

/// CRC-16/MODBUS (reflected 0xA001, initial 0xFFFF) of \a data.
quint16 crc16(const QByteArray &data);
/// \a frame followed by its CRC, low byte first.
QByteArray withCrc(QByteArray frame);
/// True when the last two bytes of \a frame are the CRC of the bytes before them.
bool crcOk(const QByteArray &frame);

quint16 be16(const QByteArray &data, int pos);
void appendBe16(QByteArray &data, quint16 value);

/// The five-byte exception answer to \a function with \a code.
QByteArray exceptionFrame(quint8 address, quint8 function, quint8 code);

/// Milliseconds \a bytes take on an 8N1 line (ten bits a byte) at \a baud.
double wireMs(int bytes, int baud);
/// The silent interval that closes an RTU frame: 3.5 character times, and a
/// fixed 1.75 ms above 19200 baud as the RTU rules allow.
double interFrameGapMs(int baud);

/// Lowercase hex with a blank between bytes ("01 03 00").
QByteArray hex(const QByteArray &data);

} // namespace simmodbus
