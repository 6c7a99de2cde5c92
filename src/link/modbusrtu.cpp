#include "modbusrtu.h"

#include "linkerrors.h"

#include <array>

namespace modbus {

namespace {

std::array<quint16, 256> makeCrcTable()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint16 crc = quint16(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
        table[size_t(i)] = crc;
    }
    return table;
}

void appendBe16(QByteArray &frame, quint16 value)
{
    frame.append(char(value >> 8));
    frame.append(char(value & 0xFF));
}

quint8 byteAt(const QByteArray &data, int pos)
{
    return quint8(data.at(pos));
}

} // namespace

quint16 calcCrc(const QByteArray &data)
{
    static const std::array<quint16, 256> table = makeCrcTable();
    quint16 crc = 0xFFFF;
    for (char c : data)
        crc = quint16((crc >> 8) ^ table[(crc ^ quint8(c)) & 0xFF]);
    return crc;
}

QByteArray withCrc(QByteArray frame)
{
    const quint16 crc = calcCrc(frame);
    frame.append(char(crc & 0xFF));
    frame.append(char(crc >> 8));
    return frame;
}

QByteArray readRequest(quint8 iAddress, quint16 iFirstRegister, quint16 iCount)
{
    QByteArray frame;
    frame.append(char(iAddress));
    frame.append(char(kFnRead));
    appendBe16(frame, iFirstRegister);
    appendBe16(frame, iCount);
    return withCrc(frame);
}

QByteArray writeRequest(quint8 iAddress, quint16 iFirstRegister, const QByteArray &payload)
{
    QByteArray data = payload;
    if (data.size() % 2)
        data.append('\0');
    QByteArray frame;
    frame.append(char(iAddress));
    frame.append(char(kFnWrite));
    appendBe16(frame, iFirstRegister);
    appendBe16(frame, 0);
    frame.append(char(data.size() & 0xFF));
    frame.append(data);
    return withCrc(frame);
}

int readAnswerLength(int iCount)
{
    return 2 * iCount + 5;
}

bool answerComplete(const QByteArray &answer, int iExpectedLen)
{
    const int n = answer.size();
    if (n >= 2 && (byteAt(answer, 1) & 0x80))
        return n >= kExceptionLen;
    if (n >= 3 && byteAt(answer, 1) == kFnRead)
        return n >= 3 + byteAt(answer, 2) + 2;
    if (n >= 2 && byteAt(answer, 1) == kFnWrite)
        return n >= kWriteAnswerLen;
    return n >= iExpectedLen && n > 4;
}

int readAnswerCode(const QByteArray &answer, quint8 iAddress)
{
    if (answer.isEmpty())
        return errTimeout;
    if (answer.size() < kExceptionLen || calcCrc(answer) != 0 || byteAt(answer, 0) != iAddress)
        return errCrc;
    if (byteAt(answer, 1) == (kFnRead | 0x80))
        return errExchange;
    // A frame with another function, or whose byte count disagrees with its
    // length, is no answer to this request: taking it at its word would put
    // foreign bytes into the image or read past the data.
    if (byteAt(answer, 1) != kFnRead || answer.size() != 3 + byteAt(answer, 2) + 2)
        return errCrc;
    return errOk;
}

int writeAnswerCode(const QByteArray &answer, quint8 iAddress)
{
    if (answer.isEmpty())
        return errTimeout;
    if (answer.size() < kExceptionLen || calcCrc(answer) != 0 || byteAt(answer, 0) != iAddress)
        return errCrc;
    if (byteAt(answer, 1) == kFnWrite)
        return errOk;
    if (byteAt(answer, 1) == (kFnWrite | 0x80))
        return writeExceptionCode(byteAt(answer, 2));
    return errCrc;
}

QByteArray answerData(const QByteArray &answer)
{
    if (answer.size() < 3)
        return QByteArray();
    const int n = qMin<int>(byteAt(answer, 2), qMax(0, answer.size() - 5));
    return answer.mid(3, n);
}

QByteArray readPayload(quint16 iFirstRegister, const QByteArray &answer)
{
    const QByteArray data = answerData(answer);
    switch (iFirstRegister) {
    case 1800:
        return QByteArray();
    case 259:
    case 1540:
    case 1541:
        return data.left(1);
    case 535:
    case 536:
        // Only the low byte of a unit word is meaningful to the device.
        return data.isEmpty() ? QByteArray() : data.left(1) + QByteArray(1, '\0');
    default:
        return data;
    }
}

QByteArray frameLogText(const QByteArray &buf)
{
    QByteArray text;
    for (int i = 0; i < buf.size(); ++i) {
        text += QByteArray(1, buf.at(i)).toHex();
        text += ' ';
        if (i % 16 == 15)
            text += "\r\n\t\t   ";
    }
    return text;
}

} // namespace modbus
