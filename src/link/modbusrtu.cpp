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

namespace {

/// Length of the answer to `request` that starts at `i` of `received`: 0
/// when no answer to it starts there, -1 when too few bytes have come to
/// tell.
int answerLengthAt(const QByteArray &received, int i, const QByteArray &request,
                   const QVector<int> &answerBytes, TExceptions exceptions)
{
    const int n = received.size();
    if (byteAt(received, i) != byteAt(request, 0))
        return 0;
    if (i + 1 >= n)
        return -1;
    const quint8 iFunction = byteAt(request, 1);
    const quint8 fn = byteAt(received, i + 1);
    if (fn == (iFunction | 0x80)) {
        if (exceptions == TExceptions::All)
            return kExceptionLen;
        if (i + 2 >= n)
            return -1;
        return byteAt(received, i + 2) == kExcBusy ? kExceptionLen : 0;
    }
    if (fn != iFunction)
        return 0;
    if (iFunction == kFnRead) {
        if (i + 2 >= n)
            return -1;
        const int iCount = byteAt(received, i + 2);
        return answerBytes.contains(iCount) ? 3 + iCount + 2 : 0;
    }
    // A write answer names the register written: the answer to another
    // block's write is not this one's.
    const int iHave = qMin(n - i, 4);
    return received.mid(i + 2, iHave - 2) == request.mid(2, iHave - 2) ? kWriteAnswerLen : 0;
}

/// Length of a whole frame with a good CRC at `i`, whoever it is for (another
/// slave, another function, a count this request does not take), or 0.
int foreignFrameAt(const QByteArray &received, int i)
{
    const int n = received.size() - i;
    if (n < kExceptionLen)
        return 0;
    const quint8 fn = byteAt(received, i + 1);
    int iLen = 0;
    if (fn & 0x80)
        iLen = kExceptionLen;
    else if (fn == 0x03 || fn == 0x04)
        iLen = 3 + byteAt(received, i + 2) + 2;
    else if (fn == 0x05 || fn == 0x06 || fn == 0x0F || fn == kFnWrite)
        iLen = kWriteAnswerLen;
    return iLen > 0 && iLen <= n && calcCrc(received.mid(i, iLen)) == 0 ? iLen : 0;
}

} // namespace

TAnswerScan findAnswer(const QByteArray &received, const QByteArray &request, const QVector<int> &answerBytes,
                       TExceptions exceptions)
{
    TAnswerScan scan;
    if (request.size() < 4)
        return scan;
    const int n = received.size();
    // The first whole answer anywhere wins.
    for (int i = 0; i < n; ++i) {
        const int iLen = answerLengthAt(received, i, request, answerBytes, exceptions);
        if (iLen > 0 && n - i >= iLen && calcCrc(received.mid(i, iLen)) == 0) {
            scan.state = TAnswerScan::Whole;
            scan.iStart = i;
            scan.iLength = iLen;
            return scan;
        }
    }
    // Else, frame by frame: an answer still arriving, or a damaged one. The
    // bytes of a frame (damaged, or whole but for someone else) start nothing.
    for (int i = 0; i < n;) {
        const int iLen = answerLengthAt(received, i, request, answerBytes, exceptions);
        if (iLen < 0 || (iLen > 0 && n - i < iLen)) {
            scan.state = TAnswerScan::Partial;
            scan.iStart = i;
            scan.iLength = 0;
            return scan;
        }
        if (iLen > 0) {
            if (scan.state == TAnswerScan::None) {
                scan.state = TAnswerScan::Damaged;
                scan.iStart = i;
                scan.iLength = iLen;
            }
            i += iLen;
            continue;
        }
        const int iForeign = foreignFrameAt(received, i);
        i += iForeign > 0 ? iForeign : 1;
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

bool isBusyAnswer(const QByteArray &answer)
{
    return answer.size() == kExceptionLen && (byteAt(answer, 1) & 0x80) && byteAt(answer, 2) == kExcBusy &&
           calcCrc(answer) == 0;
}

bool isRefusal(const QByteArray &answer)
{
    return answer.size() == kExceptionLen && (byteAt(answer, 1) & 0x80) && byteAt(answer, 2) != kExcBusy &&
           calcCrc(answer) == 0;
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
