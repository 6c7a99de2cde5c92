// The operations of the exchange thread: configuration read and write,
// identification and the float byte order. All of them run in the exchange
// thread while the GUI waits for their request flag.

#include "qrequest.h"

#include "deviceclock.h"
#include "images/derived.h"
#include "images/globals.h"
#include "linkerrors.h"
#include "modbusrtu.h"
#include "readderived.h"
#include "registermap.h"

#include <cstring>

namespace {

/// Lays the accumulator over a scratch copy of the record's image, derives
/// what the device does not deliver, and only then replaces the image.
template <typename Record> void commitRead(Record &record, const QByteArray &readData)
{
    typename Record::ImageType scratch = record.image();
    const int iRoom = int(sizeof(scratch)) - 4;
    memcpy(reinterpret_cast<char *>(&scratch) + 4, readData.constData(),
           size_t(qMin(readData.size(), iRoom)));
    recalcCfgCounters(scratch);
    deriveAfterRead(scratch);
    record.image() = scratch;
}

quint16 le16(const QByteArray &data, int pos)
{
    return quint16(quint8(data.at(pos)) | (quint8(data.at(pos + 1)) << 8));
}

} // namespace

int QRequest::maxDescribedSensors(int iTypeDev, int iKind)
{
    if (iKind < 0 || iKind > 2)
        return 0;
    switch (iTypeDev) {
    case typeDev741:
        return iKind == 0 ? 5 : 4;
    case typeDev742Old:
    case typeDev742New:
    case typeDev742Tu2010:
    case typeDev742Tu2015:
    case typeDev743:
        return 6;
    default:
        return 0;
    }
}

// ---- read ------------------------------------------------------------------------

void QRequest::alignReadData(int iSize)
{
    // Two blocks may be answered longer or shorter than the layout holds;
    // every block lands at its own place in the image whatever its length.
    if (readData.size() > iSize)
        readData.truncate(iSize);
    else if (readData.size() < iSize)
        readData.append(QByteArray(iSize - readData.size(), '\0'));
}

void QRequest::readConfiguration()
{
    iReqCounter = 3;
    readData.clear();
    m_sRefusedBlock.clear();
    checkEcho();
    const int iDevType = g_iDevType;
    const QVector<TBlockStep> plan = readPlan(iDevType);
    if (plan.isEmpty() && iLastError == errOk) {
        // Nothing to read for an unknown model: never report that as a read.
        iLastError = errNotIdentified;
        emit sigErr(errNotIdentified);
    }
    for (const TBlockStep &step : plan) {
        if (iLastError != errOk)
            break;
        alignReadData(step.iOffset - 4);
        if (step.kind == TBlockKind::Zeros) {
            alignReadData(step.iOffset - 4 + step.iLength);
            continue;
        }
        readRegisters(quint8(connParam.iAddr), step.iRegister, step.iRegisters, step.sStepText,
                      step.answerBytes);
        // Only the device's own exception to this block refuses it. A device
        // busy to the end, or a line that could not be brought back in step
        // before the block, refused nothing: that read fails like an
        // unanswered one.
        if (lastRequestRefused())
            m_sRefusedBlock = step.sStepText;
        if (iLastError != errOk)
            break;
        // The link took the answer only with a byte count the block is known
        // to give; one shorter than the layout (a 743 calibration block of
        // 54 bytes) leaves the fields it lacks zero.
        alignReadData(step.iOffset - 4 + step.iLength);
    }
    if (!m_sRefusedBlock.isEmpty()) {
        // A device without one of the blocks refuses it; what it gave before
        // is the configuration, laid over the record as it stands (the read
        // command has cleared it) with the counts derived from it.
        storeReadImage(iDevType);
        return;
    }
    if (iLastError != errOk)
        return;
    storeReadImage(iDevType);
    if (iReqCounter != 100) {
        iReqCounter = 100;
        emit setProgress(iReqCounter);
    }
}

QString QRequest::refusedBlock() const
{
    return m_sRefusedBlock;
}

void QRequest::storeReadImage(int iTypeDev)
{
    switch (iTypeDev) {
    case typeDev741:
        commitRead(g_cfg741, readData);
        break;
    case typeDev742Old:
        commitRead(g_cfg742Old, readData);
        break;
    case typeDev742New:
        commitRead(g_cfg742New, readData);
        break;
    case typeDev743:
        commitRead(g_cfg743, readData);
        break;
    default:
        break;
    }
}

// ---- write -------------------------------------------------------------------------

void QRequest::writeConfiguration741()
{
    writeConfiguration(typeDev741);
}
void QRequest::writeConfiguration742Old()
{
    writeConfiguration(typeDev742Old);
}
void QRequest::writeConfiguration742New()
{
    writeConfiguration(typeDev742New);
}
void QRequest::writeConfiguration743()
{
    writeConfiguration(typeDev743);
}

void QRequest::writeConfiguration(int iDevType)
{
    const TImageBytes image = imageBytes(iDevType);
    const QByteArray source =
        image.isValid() ? QByteArray(reinterpret_cast<const char *>(image.pData), image.iSize) : QByteArray();
    writeImage(iDevType, g_bNewRules, source);
}

void QRequest::writeImage(int iDevType, bool bNewRules, const QByteArray &source)
{
    iReqCounter = 1;
    m_iWriteAccepted = 0;
    m_bWriteUnknown = false;
    for (const TBlockStep &step : writePlan(iDevType, bNewRules)) {
        if (iLastError != errOk)
            break;
        QByteArray data;
        switch (step.kind) {
        case TBlockKind::DateOfConfiguring:
            data = dateOfConfiguringBlock(m_clock());
            break;
        case TBlockKind::CurrentDate:
            g_currentDate = currentDateOf(m_clock());
            data = QByteArray(reinterpret_cast<const char *>(&g_currentDate), int(sizeof(g_currentDate)));
            break;
        default:
            data = source.mid(step.iOffset, step.iLength);
            break;
        }
        writeRegisters(quint8(connParam.iAddr), step.iRegister, data.constData(), data.size(),
                       step.sStepText);
    }
    if (iReqCounter != 100) {
        iReqCounter = 100;
        emit setProgress(iReqCounter);
    }
}

// ---- identification -------------------------------------------------------------------

void QRequest::identifyDevice()
{
    checkEcho();
    if (iLastError != errOk)
        return;
    const quint8 address = quint8(connParam.iAddr);
    readRegisters(address, 1800, 1, tr("Does device support new rules?"));
    // A stop leaves nothing in the answer buffer; it is no silent device.
    if (iLastError == errCancelled)
        return;
    if (lastRequestRefused()) {
        // A device without the model register works under the Old rules. The
        // link has reported the exception; the identification itself succeeds.
        iLastError = errOk;
        g_iDevType = typeDev742Old;
        g_cfg742Old.iTypeDev = typeDev742Old;
        g_bNewRules = false;
        return;
    }
    const QByteArray modelAnswer = lastAnswer();
    if (modelAnswer.isEmpty() && (iLastError == errOk || iLastError == errTimeout)) {
        // A silent device: said once more, as the identification's own end.
        iLastError = errTimeout;
        emit sigErr(errTimeout);
        return;
    }
    // A damaged or unexpected answer, a device busy to the end or a line not
    // brought back in step identifies nothing; the link has said why.
    if (iLastError != errOk)
        return;
    const QByteArray modelData = modbus::answerData(modelAnswer);
    if (modelData.size() < 2) {
        iLastError = errNotIdentified;
        emit sigErr(errNotIdentified);
        return;
    }
    const quint16 iModel = le16(modelData, 0);

    readRegisters(address, 1801, 1, tr("Interface version reading"));
    quint16 iVersion = 0;
    if (iLastError == errOk) {
        const QByteArray v = modbus::answerData(lastAnswer());
        if (v.size() >= 2)
            iVersion = quint16(quint8(v.at(0)) * 256 + quint8(v.at(1)));
    } else if (lastRequestRefused()) {
        // Firmware without the version register: version 0, not a failure.
        iLastError = errOk;
    } else {
        // No answer, a damaged one, a busy device or a line not brought back
        // in step: the version is unknown, and a wrong version would mislead
        // the compatibility check and the firmware choice.
        return;
    }

    switch (iModel) {
    case 741:
        g_cfg741.iTypeDev = typeDev741;
        g_iDevType = typeDev741;
        g_cfg741.iVerInterface = iVersion;
        break;
    case 742:
        g_cfg742New.iTypeDev = typeDev742New;
        g_iDevType = typeDev742New;
        g_cfg742New.iVerInterface = iVersion;
        break;
    case 743:
        g_cfg743.iTypeDev = typeDev743;
        g_iDevType = typeDev743;
        g_cfg743.iVerInterface = iVersion;
        break;
    default:
        iLastError = errNotIdentified;
        emit sigErr(errNotIdentified);
        g_bNewRules = true;
        return;
    }
    g_bNewRules = true;

    readRegisters(address, 263, 4, tr("CRC calibr const reading"));
    if (iLastError != errOk)
        return;
    const QByteArray crcData = modbus::answerData(lastAnswer());
    if (crcData.size() < 4) {
        iLastError = errCrc;
        emit sigErr(errCrc);
        return;
    }
    const quint16 iCrc = le16(crcData, 2);
    switch (iModel) {
    case 741:
        calibr741.iCrc = iCrc;
        break;
    case 742:
        calibr742.iCrc = iCrc;
        break;
    default:
        calibr743.iCrc = iCrc;
        break;
    }
}

// ---- float byte order -------------------------------------------------------------------

int QRequest::readFloatOrder()
{
    // A read of no registers: how many data bytes the device answers with is
    // its own choice (the code's two, a register pair, none at all). Its
    // answer is the one frame of this operation, so any byte count is taken
    // and the code looked for in the first two data bytes.
    static const QVector<int> anyCount = [] {
        QVector<int> counts;
        for (int i = 0; i <= modbus::kMaxReadAnswerBytes; ++i)
            counts << i;
        return counts;
    }();
    readRegisters(quint8(connParam.iAddr), 1544, 0, tr("float sequence reading"), anyCount);
    if (iLastError == errExchange || iLastError == errTimeout)
        return -2;
    if (iLastError != errOk)
        return iLastError;
    const QByteArray data = modbus::answerData(lastAnswer());
    if (data.size() < 2)
        return -1;
    const qint16 iOrder = qint16(le16(data, 0));
    return iOrder < 0 || iOrder > 3 ? -1 : iOrder;
}
