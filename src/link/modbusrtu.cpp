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

TAnswerScan findAnswer(const QByteArray &received, const QByteArray &request, const QVector<int> &answerBytes)
{
    TAnswerScan scan;
    if (request.size() < 4)
        return scan;
    const quint8 iAddress = byteAt(request, 0);
    const quint8 iFunction = byteAt(request, 1);
    const int n = received.size();
    int iPartial = -1;
    int iDamaged = -1;
    int iDamagedLen = 0;
    for (int i = 0; i < n; ++i) {
        if (byteAt(received, i) != iAddress)
            continue;
        if (i + 1 >= n) {
            if (iPartial < 0)
                iPartial = i;
            break;
        }
        const quint8 fn = byteAt(received, i + 1);
        int iLen = 0;
        if (fn == (iFunction | 0x80)) {
            iLen = kExceptionLen;
        } else if (fn != iFunction) {
            continue;
        } else if (iFunction == kFnRead) {
            if (i + 2 >= n) {
                if (iPartial < 0)
                    iPartial = i;
                continue;
            }
            const int iCount = byteAt(received, i + 2);
            if (!answerBytes.contains(iCount))
                continue;
            iLen = 3 + iCount + 2;
        } else {
            // A write answer names the register written: the answer to
            // another block's write is not this one's.
            const int iHave = qMin(n - i, 4);
            if (received.mid(i + 2, iHave - 2) != request.mid(2, iHave - 2))
                continue;
            iLen = kWriteAnswerLen;
        }
        if (n - i < iLen) {
            if (iPartial < 0)
                iPartial = i;
            continue;
        }
        if (calcCrc(received.mid(i, iLen)) == 0) {
            scan.state = TAnswerScan::Whole;
            scan.iStart = i;
            scan.iLength = iLen;
            return scan;
        }
        if (iDamaged < 0) {
            iDamaged = i;
            iDamagedLen = iLen;
        }
    }
    if (iPartial >= 0) {
        scan.state = TAnswerScan::Partial;
        scan.iStart = iPartial;
    } else if (iDamaged >= 0) {
        scan.state = TAnswerScan::Damaged;
        scan.iStart = iDamaged;
        scan.iLength = iDamagedLen;
    }
    return scan;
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
