/*
 * Builds and checks Modbus RTU frames: CRC-16 appended low byte first, big-endian 16-bit fields,
 * exception answers, and line timing at ten bits a byte.
 */
#include "simmodbus.h"

namespace simmodbus {

quint16 crc16(const QByteArray &data)
{
    quint16 crc = 0xFFFF;
    for (char c : data) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

QByteArray withCrc(QByteArray frame)
{
    const quint16 crc = crc16(frame);
    frame.append(char(crc & 0xFF));
    frame.append(char(crc >> 8));
    return frame;
}

bool crcOk(const QByteArray &frame)
{
    // The CRC run over a frame ending in its own correct CRC gives 0, so no split is needed; three
    // bytes is the least that holds one byte plus its CRC.
    return frame.size() >= 3 && crc16(frame) == 0;
}

quint16 be16(const QByteArray &data, int pos)
{
    // pos + 1 must lie inside data; nothing here checks it.
    return quint16((quint8(data.at(pos)) << 8) | quint8(data.at(pos + 1)));
}

void appendBe16(QByteArray &data, quint16 value)
{
    data.append(char(value >> 8));
    data.append(char(value & 0xFF));
}

QByteArray exceptionFrame(quint8 address, quint8 function, quint8 code)
{
    QByteArray frame;
    frame.append(char(address));
    // The top bit marks an exception, so function 0x03 answers as 0x83.
    frame.append(char(function | 0x80));
    frame.append(char(code));
    return withCrc(frame);
}

double wireMs(int bytes, int baud)
{
    // 8 bytes at 9600 baud take 80000 / 9600, about 8.33 ms.
    return baud > 0 ? bytes * 10.0 * 1000.0 / baud : 0.0;
}

double interFrameGapMs(int baud)
{
    if (baud <= 0)
        return 0.0;
    // At 9600 baud the gap is 3.5 × 1.04, about 3.65 ms; at exactly 19200 it is still 3.5
    // character times, about 1.82 ms.
    return baud > 19200 ? 1.75 : 3.5 * wireMs(1, baud);
}

QByteArray hex(const QByteArray &data)
{
    return data.toHex(' ');
}

} // namespace simmodbus
