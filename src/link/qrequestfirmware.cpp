// The interface firmware update of the exchange thread: the boot loader, the
// record-by-record transfer of the image, and the writes that follow it for a
// 742 leaving the Old rules and for a blank device. It runs in the exchange
// thread; the main window does not wait for it, so the update works from the
// copy of the records taken when it was asked for (prepareFirmwareUpdate),
// never from the shared records, and leaves its outcome for the window.

#include "qrequest.h"

#include "firmware.h"
#include "images/conversion.h"
#include "images/globals.h"
#include "linkerrors.h"
#include "modbusrtu.h"
#include "qrequestwaits.h"
#include "registermap.h"

#include <utility>

using linkwaits::kNsPerMs;

namespace {
/// The greeting is taken as whole once the line has been quiet this long
/// after its last byte, so a longer text than expected is seen as such.
constexpr int kGreetingQuietMs = 50;
constexpr int kSystDescriptionBlockLen = 1 + kSystDescriptionLen; ///< bSystChanged and the stream
} // namespace

void QRequest::setFirmwareDirectory(const QString &sDir)
{
    QMutexLocker lock(&m_timingMutex);
    m_sFirmwareDir = sDir;
}

QString QRequest::firmwareDirectory() const
{
    QMutexLocker lock(&m_timingMutex);
    return m_sFirmwareDir.isEmpty() ? firmware::defaultDirectory() : m_sFirmwareDir;
}

bool QRequest::waitRaw(int iExpected, bool bUntilQuiet, QByteArray *pReceived)
{
    pReceived->clear();
    const qint64 iSilenceNs = bUntilQuiet ? kGreetingQuietMs * kNsPerMs
                                          : interFrameGapNs(baudRateOfIndex(connParam.iIndexBaudrate));
    return waitReceived(iSilenceNs, [&](const QByteArray &received, int) {
        *pReceived = received;
        if (received.size() < iExpected)
            return TArrival::Waiting;
        return bUntilQuiet ? TArrival::CompleteAtSilence : TArrival::Complete;
    });
}

int QRequest::sendBootBlock(QByteArray *block)
{
    requestData = block ? *block : QByteArray();
    iExpectedLen = firmware::kAckLen;
    sendFrame(requestData);
    QByteArray ack;
    if (!waitRaw(firmware::kAckLen, false, &ack)) {
        iLastError = errCancelled;
        return errCancelled;
    }
    // Unanswered, the record may still be acknowledged within the time-out
    // it had: the next frame waits for the line to stay silent that long,
    // so that late acknowledgement is never taken for the next one's.
    m_iStragglersQuietNs = ack.isEmpty() ? qint64(iAnswerTimeout) * kNsPerMs : 0;
    if (ack.isEmpty())
        return errTimeout;
    if (ack.size() >= firmware::kAckLen && ack.at(0) == 0 && ack.at(1) == 0)
        return errOk;
    return errBlockFirmware;
}

void QRequest::prepareFirmwareUpdate(bool bOldRules)
{
    TFirmwareJob job;
    job.bValid = true;
    job.iDevType = g_iDevType;
    job.bOldRules = bOldRules;
    job.bNewRules = g_bNewRules;
    job.image742New = g_cfg742New.image();
    {
        QMutexLocker lock(&m_firmwareMutex);
        m_firmwareJob = job;
    }
    bFirmwareOldRules = bOldRules;
}

TFirmwareOutcome QRequest::firmwareOutcome() const
{
    QMutexLocker lock(&m_firmwareMutex);
    return m_firmwareOutcome;
}

void QRequest::updateInterfaceFirmware()
{
    // One request, one copy: a later request without its own copy finds none.
    TFirmwareJob job;
    {
        QMutexLocker lock(&m_firmwareMutex);
        std::swap(job, m_firmwareJob);
    }
    const TFirmwareOutcome outcome = runFirmwareUpdate(job);
    QMutexLocker lock(&m_firmwareMutex);
    m_firmwareOutcome = outcome;
}

namespace {
TFirmwareOutcome failure(int iError, const QString &sStep, const QString &sText = QString())
{
    TFirmwareOutcome o;
    o.iError = iError;
    o.sStep = sStep;
    o.sText = sText;
    return o;
}
} // namespace

TFirmwareOutcome QRequest::runFirmwareUpdate(const TFirmwareJob &job)
{
    const int iDevType = job.iDevType;
    const TLinkTiming t = timing();

    // Everything the transfer needs is checked before the device is touched:
    // a device left in its boot loader without an image has no interface.
    const QString sName =
        job.bValid ? firmware::imageName(iDevType, job.bOldRules, job.image742New.iVerInterface) : QString();
    if (sName.isEmpty())
        return failure(errNotIdentified, QString(), QStringLiteral("A current device is unknown"));
    QVector<QByteArray> records;
    switch (firmware::loadImage(firmwareDirectory() + QLatin1Char('/') + sName, &records)) {
    case firmware::TImageStatus::Missing:
        return failure(errOk, QString(),
                       tr("The firmware image %1 is missing. Nothing has been sent to the device").arg(sName));
    case firmware::TImageStatus::Damaged:
        return failure(errOk, QString(),
                       tr("The firmware image %1 is damaged. Nothing has been sent to the device").arg(sName));
    case firmware::TImageStatus::Ok:
        break;
    }

    if (doOpenPort(connParam) != 0)
        return failure(iLastError, lastStep());
    if (iDevType == typeDev741) {
        // A 741 starts its boot loader on a register command, to address 1.
        requestData = firmware::bootEntryFrameA();
        sendFrame(requestData);
        pause(t.iBootEntryPauseMs);
        requestData = firmware::bootEntryFrameB();
        sendFrame(requestData);
        pause(t.iBootEntrySettleMs);
    }
    if (bAbort) {
        iLastError = errCancelled;
        return failure(errCancelled, QString());
    }

    emit sigInfo(tr("Start updating user interface"));
    const QString sGreetingStep = tr("Boot string");
    setLastStep(sGreetingStep);
    requestData = QByteArray(1, firmware::kBootCommand);
    iExpectedLen = firmware::kBootStringLen;
    sendFrame(requestData);
    QByteArray greeting;
    if (!waitRaw(firmware::kBootStringLen, true, &greeting)) {
        iLastError = errCancelled;
        return failure(errCancelled, sGreetingStep);
    }
    if (greeting.isEmpty()) {
        emit sigErr(errTimeout);
        iLastError = errTimeout;
        return failure(errTimeout, sGreetingStep);
    }
    const int iNul = greeting.indexOf('\0');
    if (iNul >= 0)
        greeting.truncate(iNul);
    emit sigInfo(sGreetingStep + QStringLiteral(" - ") + QString::fromLatin1(greeting));
    if (greeting != firmware::expectedBootString(iDevType)) {
        emit sigErr(errBootString);
        return failure(errBootString, sGreetingStep);
    }

    emit sigInfo(tr("Start writing user interface"));
    // The code a record ended with is the reason; the transfer leaves
    // iLastError alone unless it was cancelled.
    if (const int iResult = transferImage(records); iResult != errOk) {
        TFirmwareOutcome partial = failure(iResult, lastStep());
        partial.bImageStarted = true;
        return partial;
    }
    requestData = firmware::endSequence();
    sendFrame(requestData);
    pause(t.iEndPauseMs);

    const QString sUpdated = tr("Updating user interface successfull");
    const QString sUpdateFailed = tr("Updating user interface is finished whith ERRORS");
    TFirmwareOutcome done;
    done.bOk = true;
    if (iDevType == typeDev742Tu2010 || iDevType == typeDev742Tu2015) {
        if (!writeBlankConfiguration(job)) {
            TFirmwareOutcome blank = failure(iLastError, lastStep(), sUpdateFailed);
            blank.bImageWritten = true;
            blank.blankWrite = lastWrite();
            return blank;
        }
        emit sigInfo(sUpdated);
        return done;
    }
    emit setProgress(100);
    // The Old-rules image is sent: the next update wants its own again.
    if (job.bOldRules)
        bFirmwareOldRules = false;
    // Only a code pending from before the update can be left here.
    if (iLastError != errOk)
        return failure(iLastError, QString(), tr("User interface writing is finished whith ERRORS"));
    emit sigInfo(tr("User interface writing successfull"));
    if (job.bOldRules) {
        emit sigInfo(sUpdated);
    } else if (iDevType == typeDev742Old) {
        // The device ran under the Old rules and now has New-Rules firmware.
        TFirmwareOutcome migration;
        if (!migrateFromOldRules(job, &migration)) {
            migration.sText = sUpdateFailed;
            migration.bImageWritten = true;
            return migration;
        }
        emit sigInfo(sUpdated);
    }
    return done;
}

int QRequest::transferImage(const QVector<QByteArray> &records)
{
    qint64 iSize = 0;
    for (const QByteArray &r : records)
        iSize += r.size();
    qint64 iRemaining = iSize;
    for (int i = 0; i < records.size(); ++i) {
        QByteArray record = records.at(i);
        setLastStep(tr("Firmware record %1 of %2").arg(i + 1).arg(records.size()));
        emit setProgress(quint8((iSize - iRemaining) * 100 / iSize));
        int iResult = errTimeout;
        for (int attempt = 0; attempt < firmware::kMaxAttempts; ++attempt) {
            iResult = sendBootBlock(&record);
            if (iResult == errOk || iResult == errCancelled)
                break;
        }
        if (iResult == errCancelled)
            return errCancelled;
        if (iResult != errOk) {
            emit sigErr(errBlockFirmware);
            emit sigErr(iResult);
            return iResult;
        }
        iRemaining -= record.size();
    }
    return errOk;
}

bool QRequest::writeBlankConfiguration(const TFirmwareJob &job)
{
    // Nothing of the configuration has gone out until its write starts.
    m_iWriteAccepted = 0;
    m_bWriteUnknown = false;
    pause(timing().iBlankRestartMs);
    if (bAbort)
        iLastError = errCancelled;
    if (iLastError != errOk)
        return false;
    // The device answers again, with the firmware just written: then it
    // receives the default configuration the main window had prepared when
    // it asked for the update.
    readRegisters(quint8(connParam.iAddr), 257, 27, tr("Serial number reading"));
    if (iLastError != errOk)
        return false;
    writeImage(typeDev742New, job.bNewRules,
               QByteArray(reinterpret_cast<const char *>(&job.image742New), int(sizeof(job.image742New))));
    return iLastError == errOk;
}

bool QRequest::migrateFromOldRules(const TFirmwareJob &job, TFirmwareOutcome *pFailure)
{
    const int iWaitMs = timing().iMigrationWaitMs;
    emit sigInfo(tr("Waiting ") + QString::number((iWaitMs + 999) / 1000) + tr("sec"));
    pause(iWaitMs);
    iReqCounter = 0;

    // Every step is made whatever became of the ones before; the outcome
    // counts them all.
    bool bOk = true;
    auto failed = [&](int iError, const QString &sStep) {
        if (bOk)
            *pFailure = failure(iError, sStep);
        bOk = false;
    };
    const quint8 iAddr = quint8(connParam.iAddr);
    auto write = [&](quint16 iRegister, const QByteArray &data, const QString &sStep) {
        writeRegisters(iAddr, iRegister, data.constData(), data.size(), sStep);
        if (iLastError != errOk)
            failed(iLastError, sStep);
    };
    const TLinkLayout &L = *linkLayout(typeDev742New);
    const QByteArray image(reinterpret_cast<const char *>(&job.image742New), int(sizeof(job.image742New)));
    const struct {
        quint16 iRegister;
        int iOffset;
        int iLength;
        const char *sStep;
    } blocks[] = {
        {785, L.iFlowmeters, L.iFlowmetersLen, QT_TR_NOOP("Structure of flowmeters describe writing")},
        {786, L.iTermometers, L.iTermometersLen, QT_TR_NOOP("Structure of termometers describe writing")},
        {787, L.iPressuremeters, L.iPressuremetersLen,
         QT_TR_NOOP("Structure of pressuremeters describe writing")},
        {788, L.iNumScheme, 4, QT_TR_NOOP("Scheme number writing")},
        {535, L.iUnitsP, 2, QT_TR_NOOP("Units of P writing")},
        {536, L.iUnitsQ, 2, QT_TR_NOOP("Units of Q writing")},
    };
    for (const auto &b : blocks) {
        write(b.iRegister, image.mid(b.iOffset, b.iLength), tr(b.sStep));
        if (b.iRegister != 536)
            iReqCounter += 10;
    }

    // The subsystem description takes the New-Rules form of the groups the
    // device holds.
    readRegisters(iAddr, 262, 0, tr("Description systems reading"), {kSystDescriptionBlockLen});
    QByteArray description;
    if (iLastError == errOk) {
        description = modbus::answerData(lastAnswer()).left(kSystDescriptionBlockLen);
        if (description.size() < kSystDescriptionBlockLen) {
            // Without the whole block there is nothing to rebuild from.
            description.clear();
            iLastError = errCrc;
            emit sigErr(errCrc);
        }
    }
    if (description.isEmpty())
        failed(iLastError, tr("Description systems reading"));
    if (!description.isEmpty()) {
        QByteArray stream;
        rebuildSystDescription(description.mid(1), &stream);
        if (stream.size() > kSystDescriptionLen) {
            emit sigErr(errTooManyParams);
            failed(errTooManyParams, tr("Description systems writing"));
        } else {
            iReqCounter += 10;
            description.replace(1, stream.size(), stream);
            write(262, description, tr("Description systems writing"));
        }
    }
    iReqCounter += 10;
    write(400, firmware::hoursDescription(), tr("Hours description writing"));
    iReqCounter = 99;
    write(263, firmware::guardBlock(), tr("calibr2 writing"));
    return bOk;
}
