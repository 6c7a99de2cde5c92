#include "qrequest.h"

#include "images/globals.h"
#include "linkerrors.h"
#include "modbusrtu.h"
#include "registermap.h"
#include "store/filewrite.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>

#include <cmath>
#include <iterator>

std::atomic<bool> g_bEcho{false};

namespace {
constexpr int kIdlePollMs = 200; ///< the loop's idle sleep, cut short by any request
constexpr int kPollStepMs = 20;  ///< longest single wait inside an exchange
constexpr int kFrameOutMs = 100; ///< time a frame may take to leave the port
constexpr int kRawQuietMs = 85;  ///< raw collection ends this long after the last byte
/// What a USB or RS-485 adapter may add before an echo comes back.
constexpr int kEchoLatencyMs = 20;
constexpr int kEchoProbeLen = 8;
/// Longest Modbus RTU frame: a frame still arriving at the deadline is done
/// within its wire time.
constexpr int kMaxFrameLen = 256;
/// Attempts of a resync's read, sharing the time a request's attempts all
/// may take (resynchronise).
constexpr int kResyncAttempts = 2;
constexpr qint64 kNsPerMs = 1000000;
/// The end of the silence before a frame that is waited for by looking at
/// the clock rather than sleeping (waitLineQuiet).
constexpr qint64 kGapSpinNs = 200 * 1000;

/// Nanoseconds `iBytes` take on an 8N1 line (ten bits a byte).
qint64 wireNs(int iBytes, qint32 iBaud)
{
    return qint64(iBytes) * 10 * 1000000000LL / qMax<qint32>(iBaud, 1);
}

int ceilMs(qint64 iNs)
{
    return int((iNs + kNsPerMs - 1) / kNsPerMs);
}
const char *const kDirRequest = "request: ";
const char *const kDirAnswer = "answear: ";
} // namespace

QRequest::QRequest(QConnParam par, QObject *parent)
    : QThread(parent), connParam(par), m_clock([] { return QDateTime::currentDateTime(); })
{
    calibr741.iCrc = 0;
    calibr742.iCrc = 0;
    calibr743.iCrc = 0;
    m_sLogDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    resetAnswerTimeout();
    m_lineClock.start();
}

QRequest::~QRequest()
{
    if (isRunning()) {
        stopThread();
        wait();
    }
}

// ---- the loop ------------------------------------------------------------------

void QRequest::run()
{
    {
        QSerialPort port;
        port.setObjectName(QStringLiteral("SerialPort"));
        pPort = &port;
        connect(&port, &QSerialPort::readyRead, this, &QRequest::slotPortReadyRead, Qt::DirectConnection);

        // A stop asked for before the loop began is kept: bQuit and bAbort
        // are left as they are.
        bReadCfg = 0;
        bWriteCfg = 0;
        bIdentify = 0;
        bWriteFirmware = 0;
        bLogChann = false;
        iLastError = errOk;
        bRunning = true;

        while (!bQuit) {
            serveJob();
            serveRequests();
            serveJob();
            if (!bQuit)
                m_wake.sleep(kIdlePollMs);
        }
        emit sigInfo(QStringLiteral("Поток опроса завершён"));
        doClosePort();

        // A GUI call that arrives now finds no loop to run it.
        QMutexLocker lock(&m_jobMutex);
        pPort = nullptr;
        if (m_pJob) {
            m_pJob = nullptr;
            m_bJobDone = true;
            m_bJobRan = false;
            m_jobCond.wakeAll();
        }
    }
    bAbort = 0;
}

void QRequest::serveRequests()
{
    const TLinkTiming t = timing();
    if (bReadFloatOrder) {
        emit sigBlockUI(true);
        iFloatOrder = qint16(readFloatOrder());
        doClosePort();
        bReadFloatOrder = 0;
        emit sigBlockUI(false);
    }
    if (bWriteFirmware) {
        emit sigBlockUI(true);
        setAnswerTimeout(t.iFirmwareTimeoutMs);
        updateInterfaceFirmware();
        doClosePort();
        bWriteFirmware = 0;
        resetAnswerTimeout();
        emit sigBlockUI(false);
    }
    if (bWriteCfg) {
        emit sigBlockUI(true);
        setAnswerTimeout(t.iWriteTimeoutMs);
        switch (g_iDevType) {
        case typeDev741:
            writeConfiguration741();
            break;
        case typeDev742Old:
            writeConfiguration742Old();
            break;
        case typeDev743:
            writeConfiguration743();
            break;
        case typeDev742New:
        case typeDev742Tu2010:
        case typeDev742Tu2015:
            writeConfiguration742New();
            break;
        default:
            break;
        }
        resetAnswerTimeout();
        doClosePort();
        bWriteCfg = 0;
        emit sigBlockUI(false);
    }
    if (bReadCfg) {
        emit sigBlockUI(true);
        // The read's time-out stays in force afterwards, so an identification
        // that follows a read waits as briefly as the read did.
        setAnswerTimeout(t.iReadTimeoutMs);
        readConfiguration();
        doClosePort();
        emit sigBlockUI(false);
        bReadCfg = 0;
    }
    if (bIdentify) {
        emit sigBlockUI(true);
        identifyDevice();
        if (iLastError == errOk) {
            readRegisters(quint8(connParam.iAddr), 257, 27, tr("Calibr const reading"),
                          calibrationAnswerBytes(g_iDevType));
            if (iLastError == errOk)
                copyCalibration();
        }
        // The port stays open for the read or write that usually follows.
        bIdentify = 0;
        emit sigBlockUI(false);
    }
}

void QRequest::copyCalibration()
{
    const QByteArray data = modbus::answerData(lastAnswer());
    auto copy = [&data](void *pBlock, int iMax) {
        memcpy(pBlock, data.constData(), size_t(qMin(data.size(), iMax)));
    };
    switch (g_iDevType) {
    case typeDev741:
        copy(&calibr741, kCalibrData);
        break;
    case typeDev742Old:
    case typeDev742New:
        copy(&calibr742, kCalibrData);
        break;
    case typeDev743:
        copy(&calibr743, kCalibrData743);
        break;
    default:
        break;
    }
}

// ---- calls from the GUI ------------------------------------------------------------

bool QRequest::callInWorker(const std::function<void()> &job)
{
    if (QThread::currentThread() == this) {
        job();
        return true;
    }
    // A call made from inside another one's event pumping would queue behind
    // itself; it is refused instead.
    if (m_pCaller.load() == QThread::currentThread())
        return false;
    QMutexLocker call(&m_callMutex);
    m_pCaller = QThread::currentThread();
    struct TCallerReset {
        std::atomic<QThread *> &caller;
        ~TCallerReset() { caller = nullptr; }
    } callerReset{m_pCaller};
    {
        QMutexLocker lock(&m_jobMutex);
        if (!isRunning() || !bRunning || !pPort)
            return false;
        m_pJob = &job;
        m_bJobDone = false;
        m_bJobRan = false;
    }
    m_wake.wake();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QMutexLocker lock(&m_jobMutex);
        if (m_bJobDone)
            break;
        m_jobCond.wait(&m_jobMutex, 5);
    }
    // Deliver what the job signalled before the caller goes on, as if the
    // exchange had run in the caller's thread.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QMutexLocker lock(&m_jobMutex);
    return m_bJobRan;
}

void QRequest::serveJob()
{
    const std::function<void()> *pJob;
    {
        QMutexLocker lock(&m_jobMutex);
        pJob = m_pJob;
    }
    if (!pJob)
        return;
    (*pJob)();
    QMutexLocker lock(&m_jobMutex);
    m_pJob = nullptr;
    m_bJobDone = true;
    m_bJobRan = true;
    m_jobCond.wakeAll();
}

int QRequest::openPort(QConnParam par)
{
    int iResult = -1;
    if (!callInWorker([&] { iResult = doOpenPort(par); })) {
        iLastError = errNotOpen;
        emit sigErr(errNotOpen);
    }
    return iResult;
}

void QRequest::closePort()
{
    callInWorker([this] { doClosePort(); });
}

void QRequest::slotPortParamChanged(QConnParam par)
{
    openPort(par);
}

int QRequest::writeFloatOrder(int order)
{
    int iResult = -1;
    callInWorker([&] {
        const quint16 word = quint16(order);
        const char data[2] = {char(word & 0xFF), char(word >> 8)};
        writeRegisters(quint8(connParam.iAddr), 1544, data, 2, tr("float sequence writing"));
        iResult = iLastError == errOk ? 0 : -1;
        doClosePort();
    });
    return iResult;
}

QString QRequest::readSerialNumber()
{
    QString sResult;
    callInWorker([&] {
        // The model is not known here: either length of the block will do.
        readRegisters(quint8(connParam.iAddr), 257, 27, tr("Calibr const reading"),
                      calibrationAnswerBytes(0));
        if (iLastError != errOk)
            return;
        const QByteArray data = modbus::answerData(lastAnswer());
        if (data.size() > kHardwareNumberLen) {
            const QByteArray field = data.mid(1, kHardwareNumberLen);
            const int nul = field.indexOf('\0');
            sResult = QString::fromLatin1(nul < 0 ? field : field.left(nul));
        }
    });
    return sResult;
}

void QRequest::stopThread()
{
    bAbort = 1;
    bQuit = 1;
    // Without a running loop nobody else would clear the abort flag the
    // caller waits on.
    if (!isRunning())
        bAbort = 0;
}

void QRequest::setAnswerTimeout(int ms)
{
    iAnswerTimeout = ms;
}

void QRequest::resetAnswerTimeout()
{
    iAnswerTimeout = timing().iDefaultTimeoutMs;
}

void QRequest::setTiming(const TLinkTiming &timing)
{
    {
        QMutexLocker lock(&m_timingMutex);
        m_timing = timing;
    }
    resetAnswerTimeout();
}

TLinkTiming QRequest::timing() const
{
    QMutexLocker lock(&m_timingMutex);
    return m_timing;
}

void QRequest::setClock(std::function<QDateTime()> clock)
{
    m_clock = clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); };
}

void QRequest::setLogDirectory(const QString &sDir)
{
    QMutexLocker lock(&m_logMutex);
    m_sLogDir = sDir;
}

QString QRequest::logFileName() const
{
    QMutexLocker lock(&m_logMutex);
    return sLogFileName;
}

QString QRequest::lastStep() const
{
    QMutexLocker lock(&m_stepMutex);
    return m_sLastStep;
}

void QRequest::clearLastStep()
{
    setLastStep(QString());
}

void QRequest::setLastStep(const QString &sStep)
{
    QMutexLocker lock(&m_stepMutex);
    m_sLastStep = sStep;
}

QByteArray QRequest::lastAnswer() const
{
    QMutexLocker lock(&m_answerMutex);
    return answerData;
}

// ---- port ------------------------------------------------------------------------

qint32 QRequest::baudRateOfIndex(int iIndexBaudrate)
{
    static const qint32 rates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    if (iIndexBaudrate < 0 || iIndexBaudrate > 7)
        return 19200;
    return rates[iIndexBaudrate];
}

int QRequest::echoWaitMs(qint32 iBaud)
{
    int iMargin = 0;
    switch (iBaud) {
    case 2400:
        iMargin = 330;
        break;
    case 4800:
        iMargin = 250;
        break;
    case 9600:
    case 19200:
        iMargin = 150;
        break;
    default:
        break;
    }
    return int((15000 + qint64(iBaud) - 1) / qMax<qint32>(iBaud, 1)) + iMargin;
}

int QRequest::echoListenMs(qint32 iBaud)
{
    return qMax(echoWaitMs(iBaud), ceilMs(wireNs(kEchoProbeLen, iBaud)) + kEchoLatencyMs);
}

qint64 QRequest::interFrameGapNs(qint32 iBaud)
{
    // Above 19200 baud Modbus RTU fixes the gap at 1.75 ms: a shorter one
    // would ask too much of a device's timers.
    return iBaud > 19200 ? 1750 * 1000 : wireNs(35, iBaud) / 10;
}

int QRequest::doOpenPort(const QConnParam &par)
{
    connParam = par;
    if (!pPort)
        return -1;
    doClosePort();
    if (!par.sPort.contains(QLatin1String("COM")))
        emit sigInfo(QStringLiteral("ОШИБКА ИМЕНИ ПОРТА - ") + par.sPort);
    pPort->setPortName(par.sPort);
    if (!pPort->open(QIODevice::ReadWrite)) {
        setLastStep(tr("Opening the port %1").arg(par.sPort));
        const int iPortError = int(pPort->error());
        qDebug() << "port->error()=" << iPortError;
        const int iCode = portErrorCode(iPortError);
        emit sigErr(iCode);
        iLastError = iCode;
        return -1;
    }
    const qint32 iBaud = baudRateOfIndex(par.iIndexBaudrate);
    pPort->setBaudRate(iBaud);
    pPort->setDataBits(QSerialPort::Data8);
    pPort->setParity(QSerialPort::NoParity);
    pPort->setStopBits(QSerialPort::OneStop);
    pPort->setFlowControl(QSerialPort::NoFlowControl);
    // Lines without modem control (pseudo-terminals, some adapters) refuse
    // DTR; that is no reason to give up the port.
    pPort->setDataTerminalReady(true);
    pPort->clearError();
    pause(timing().iSettleMs);
    emit sigInfo(tr("New communication params: ") + par.sPort + QLatin1Char(':') +
                 QString::number(pPort->baudRate()) + QLatin1Char(':') + QString::number(par.iAddr));
    return 0;
}

void QRequest::doClosePort()
{
    // Answers still owed are let come first: a port reopened at once, or a
    // line that keeps what came while it was closed, would hand them to the
    // next operation.
    drainOwedAnswers();
    if (pPort && pPort->isOpen())
        pPort->close();
}

void QRequest::pause(int iMs)
{
    QElapsedTimer t;
    t.start();
    while (!bAbort) {
        const qint64 left = iMs - t.elapsed();
        if (left <= 0)
            break;
        QThread::msleep(ulong(qMin<qint64>(left, kPollStepMs)));
    }
}

void QRequest::pollPort(int iMs)
{
    if (iMs <= 0)
        return;
    if (!pPort || !pPort->isOpen()) {
        QThread::msleep(ulong(iMs));
        return;
    }
    QElapsedTimer t;
    t.start();
    const bool bReady =
        pPort->bytesToWrite() > 0 ? pPort->waitForBytesWritten(iMs) : pPort->waitForReadyRead(iMs);
    // readyRead normally delivered the bytes already; this picks up any that
    // arrived while the port was busy writing.
    if (pPort->bytesAvailable() > 0)
        slotPortReadyRead();
    // A port in error returns at once; do not spin on it.
    if (!bReady && t.elapsed() < iMs / 2)
        QThread::msleep(ulong(iMs - t.elapsed()));
}

void QRequest::slotPortReadyRead()
{
    if (!pPort || QThread::currentThread() != pPort->thread() || !pPort->isOpen())
        return;
    if (pPort->bytesAvailable() <= 0)
        return;
    m_iLastRxNs = m_lineClock.nsecsElapsed();
    if (bDiscardInput) {
        // Between two waits: kept while the device owes answers, so that
        // each one that comes is counted.
        const QByteArray dropped = pPort->readAll();
        if (!m_owed.sentNs.isEmpty())
            m_owed.late += dropped;
        return;
    }
    const int iExpected = iExpectedLen;
    QByteArray buf;
    QByteArray whole;
    if (iExpected != 0 && pPort->bytesAvailable() == iExpected) {
        buf = pPort->read(iExpected);
        QMutexLocker lock(&m_answerMutex);
        answerData += buf;
        whole = answerData;
    } else {
        buf = pPort->readAll();
        QMutexLocker lock(&m_answerMutex);
        answerData += buf;
        whole = buf;
    }
    if (!whole.isEmpty() && !m_bRawCollect)
        logChann(whole, QLatin1String(kDirAnswer));
}

// ---- frames ------------------------------------------------------------------------

uint QRequest::calcCrc(QByteArray data)
{
    return modbus::calcCrc(data);
}

void QRequest::sendFrame(QByteArray frame)
{
    bDiscardInput = true;
    if (!pPort || !pPort->isOpen()) {
        doOpenPort(connParam);
        if (!pPort || !pPort->isOpen())
            return;
    }
    if (bLogChann)
        logChann(frame, QLatin1String(kDirRequest));
    if (bAbort)
        return;
    waitLineQuiet();
    if (bAbort)
        return;
    // Only input is ever discarded: pending output is a frame of ours still
    // on its way (the echo probe at a low rate), and flushing it would
    // throw it away unsent.
    {
        QMutexLocker lock(&m_answerMutex);
        answerData.clear();
    }
    pPort->write(frame);
    m_iLineFreeNs =
        m_lineClock.nsecsElapsed() + wireNs(frame.size(), baudRateOfIndex(connParam.iIndexBaudrate));
    bDiscardInput = false;
    QElapsedTimer t;
    t.start();
    while (pPort->bytesToWrite() > 0 && t.elapsed() < kFrameOutMs && !bAbort)
        pollPort(int(qMin<qint64>(kPollStepMs, kFrameOutMs - t.elapsed())));
}

void QRequest::waitLineQuiet()
{
    // The answers the device still owes to the last request's attempts
    // come before anything that answers the frame about to go out.
    drainOwedAnswers();
    // A frame starts only after a silence of the inter-frame gap. Whatever
    // comes in before that is no answer to the frame about to go out: the
    // rest of an answer that came after its time-out, answers queued behind
    // it, noise. Taking it for the next answer would put the line out of
    // step for good, or one block's bytes into another's place.
    const qint64 iGap = interFrameGapNs(baudRateOfIndex(connParam.iIndexBaudrate));
    // After a firmware record that got no acknowledgement the device may
    // still acknowledge it, so the line must stay silent for a whole answer
    // time-out.
    const qint64 iQuiet = qMax(iGap, m_iStragglersQuietNs);
    m_iStragglersQuietNs = 0;
    // A line that never falls silent is not waited on for ever.
    const qint64 iLimitMs = 2 * qMax<qint64>(1000, iQuiet / kNsPerMs);
    QElapsedTimer t;
    t.start();
    while (!bAbort && pPort && pPort->isOpen()) {
        // Takes in what has come; bDiscardInput is set, so it is dropped
        // and only its time kept.
        pPort->waitForReadyRead(0);
        if (pPort->bytesAvailable() > 0)
            slotPortReadyRead();
        // Silent since our last frame left and since the last byte came.
        const qint64 now = m_lineClock.nsecsElapsed();
        const qint64 iWait = qMax(m_iLineFreeNs, m_iLastRxNs) + iQuiet - now;
        if (iWait <= 0 || t.elapsed() > iLimitMs)
            return;
        // A plain sleep keeps to the gap closer than a millisecond wait
        // would; bytes that come meanwhile are seen after it, and the
        // silence then counts from there. A sleep ends a little late (the
        // system's timer slack and wake-up, about 0.1 ms, as much as a
        // byte at 115200 baud), so the last of the gap is spent looking at
        // the port and the clock instead, and the frame leaves as the gap
        // ends. (Yielding instead could hand the processor to another
        // program for a whole time slice.)
        if (iWait > kGapSpinNs)
            QThread::usleep(ulong(qMin<qint64>(iWait - kGapSpinNs, qint64(kPollStepMs) * kNsPerMs) / 1000));
    }
}

int QRequest::echoToSkip(const QByteArray &received) const
{
    if (!requestData.isEmpty() && received.startsWith(requestData))
        return requestData.size();
    if (g_bEcho && requestData.startsWith(received))
        return -1;
    return 0;
}

bool QRequest::waitAnswer(modbus::TAnswerScan *pScan)
{
    using modbus::TAnswerScan;
    *pScan = TAnswerScan();
    const qint64 iGap = interFrameGapNs(baudRateOfIndex(connParam.iIndexBaudrate));
    return waitReceived(iGap, [&](const QByteArray &received, int iEcho) {
        TAnswerScan scan = modbus::findAnswer(received, requestData, m_answerBytes, m_owed.bExceptions);
        if (scan.iStart >= 0)
            scan.iStart += iEcho;
        *pScan = scan;
        if (scan.state == TAnswerScan::Whole)
            return TArrival::Complete;
        // A damaged answer is judged once the line has fallen silent. Bytes
        // without any start of an answer are not: the answer may still
        // follow them (a late echo of the probe, the rest of another frame),
        // so they wait for the time-out.
        return scan.state == TAnswerScan::Damaged ? TArrival::CompleteAtSilence : TArrival::Waiting;
    });
}

bool QRequest::waitReceived(qint64 iSilenceNs, const std::function<TArrival(const QByteArray &, int)> &judge)
{
    // The time-out bounds the device's silence, not the transfer: a long
    // frame at a low rate takes longer on the wire than the time-out itself
    // (246 bytes need 2 s at 1200 baud), so the frames' wire time is added.
    const qint32 iBaud = baudRateOfIndex(connParam.iIndexBaudrate);
    const qint64 iTimeout = iAnswerTimeout + ceilMs(wireNs(requestData.size() + iExpectedLen, iBaud));
    const qint64 iFinishMs = ceilMs(wireNs(kMaxFrameLen, iBaud)) + kPollStepMs;
    const qint64 iGap = interFrameGapNs(iBaud);
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (bAbort)
            return false;
        // Nothing was sent on a port that would not open: no answer can come.
        if (!pPort || !pPort->isOpen())
            return true;
        const qint64 iSilentNs =
            m_iLastRxNs < 0 ? qMax(iGap, iSilenceNs) : m_lineClock.nsecsElapsed() - m_iLastRxNs;
        TArrival arrival = TArrival::Waiting;
        {
            QMutexLocker lock(&m_answerMutex);
            const int iEcho = echoToSkip(answerData);
            if (iEcho >= 0)
                arrival = judge(answerData.mid(iEcho), iEcho);
        }
        if (arrival == TArrival::Complete)
            return true;
        const bool bAtSilence = arrival == TArrival::CompleteAtSilence;
        if (bAtSilence && iSilentNs >= iSilenceNs)
            return true;
        const qint64 left = iTimeout - t.elapsed();
        // Bytes still arriving at the deadline: the frame is let finish.
        if (left <= 0 && (iSilentNs >= iGap || -left > iFinishMs))
            return true;
        int iPollMs = int(qBound<qint64>(1, left, kPollStepMs));
        if (bAtSilence)
            iPollMs = qMin(iPollMs, qMax(1, ceilMs(iSilenceNs - iSilentNs)));
        if (left <= 0)
            iPollMs = qMin(iPollMs, qMax(1, ceilMs(iGap - iSilentNs)));
        pollPort(iPollMs);
    }
}

int QRequest::transact(TRequestKind kind, const QString &stepText)
{
    const bool bResync = kind == TRequestKind::Resync;
    // What the last request still owes comes first; from here on every
    // attempt of this one that goes unanswered is owed.
    drainOwedAnswers();
    // Answers given up on may come yet and would be taken for this one's:
    // the line is brought back in step first.
    if (!bResync && !m_stale.isEmpty() && !resynchronise()) {
        const int iCode = bAbort ? errCancelled : errTimeout;
        if (iCode != errCancelled)
            emit sigErr(iCode);
        iLastError = iCode;
        return iCode;
    }
    const int iAttempts = bResync ? kResyncAttempts : qMax<int>(1, iRetries);
    const qint32 iBaud = baudRateOfIndex(connParam.iIndexBaudrate);
    m_owed = TOwedAnswers();
    m_owed.request = requestData;
    m_owed.answerBytes = m_answerBytes;
    m_owed.iTimeoutNs = qint64(iAnswerTimeout) * kNsPerMs + wireNs(requestData.size() + iExpectedLen, iBaud);
    m_owed.bOpen = true;
    m_owed.bExceptions = !bResync;
    struct TClose {
        TOwedAnswers &owed;
        ~TClose() { owed.bOpen = false; }
    } close{m_owed};
    // A resync's outcome is its caller's to judge: it leaves the last error
    // as the operation's requests made it.
    auto ends = [&](int iEnd) {
        if (!bResync)
            iLastError = iEnd;
        return iEnd;
    };
    int iCode = errTimeout;
    for (int attempt = 0; attempt < iAttempts; ++attempt) {
        // An abort must never leave a clean code behind: the operation would
        // go on as if the request had succeeded.
        if (bAbort)
            return ends(errCancelled);
        modbus::TAnswerScan scan;
        QByteArray late;
        // The answer to an earlier attempt that came after its time-out, on
        // the way to this one or as it left, answers this request all the same.
        if (!takeLateAnswer(&late)) {
            sendFrame(requestData);
            if (pPort && pPort->isOpen())
                m_owed.sentNs << m_iLineFreeNs;
            if (!bResync)
                emit sigInfo(stepText);
            if (takeLateAnswer(&late)) {
                // It came as this attempt went out. What came behind it
                // since the frame left may answer an attempt still owed,
                // this one's among them: it is counted, as is all that
                // comes until the next frame.
                bDiscardInput = true;
                QMutexLocker lock(&m_answerMutex);
                const int iEcho = echoToSkip(answerData);
                if (iEcho >= 0)
                    m_owed.late += answerData.mid(iEcho);
            } else {
                bDiscardInput = false;
                if (!waitAnswer(&scan))
                    return ends(errCancelled);
                bDiscardInput = true;
            }
        }
        {
            QMutexLocker lock(&m_answerMutex);
            if (!late.isEmpty()) {
                answerData = late;
                scan.state = modbus::TAnswerScan::Whole;
                logChann(late, QLatin1String(kDirAnswer));
            } else if (scan.state == modbus::TAnswerScan::Whole) {
                // The answer alone stays for the caller, without what came
                // before or after it; what came after may answer the
                // attempts still owed.
                m_owed.late += answerData.mid(scan.iStart + scan.iLength);
                answerData = answerData.mid(scan.iStart, scan.iLength);
                payOwed(m_iLastRxNs);
            } else {
                // On an echoing line the request comes back first; a device
                // that did not answer leaves the echo alone.
                const int iEcho = echoToSkip(answerData);
                answerData.remove(0, iEcho < 0 ? answerData.size() : iEcho);
                // An answer damaged on the way, or cut short, was this
                // attempt's answer all the same; nothing at all, or bytes
                // of no answer to it, and the device still owes it.
                if (scan.state != modbus::TAnswerScan::None)
                    payOwed(m_iLastRxNs);
            }
            if (scan.state == modbus::TAnswerScan::Whole) {
                const quint8 iAddress = quint8(requestData.at(0));
                iCode = kind == TRequestKind::Write ? modbus::writeAnswerCode(answerData, iAddress)
                                                    : modbus::readAnswerCode(answerData, iAddress);
            } else {
                iCode = answerData.isEmpty() ? errTimeout : errCrc;
            }
        }
        if (iCode == errOk)
            return ends(errOk);
        if (bResync) {
            // Nothing of what came may stay for a caller to take as its answer.
            QMutexLocker lock(&m_answerMutex);
            answerData.clear();
        } else {
            emit sigErr(iCode);
            iLastError = iCode;
        }
        // A busy device asks to be asked again a little later. Any other
        // exception to a read is the device's refusal of the block, final.
        const bool bBusy = modbus::isBusyAnswer(lastAnswer());
        if (kind == TRequestKind::Read && iCode == errExchange && !bBusy)
            return iCode;
        if ((kind != TRequestKind::Write && iCode == errTimeout) || bBusy)
            listen(timing().iUnansweredPauseMs);
    }
    return iCode;
}

namespace {

/// Blocks every model has and answers with the same byte count, read to
/// find the line's place again; the first whose answer no request given up
/// on can have is taken.
struct TResyncRead {
    quint16 iRegister;
    quint16 iRegisters;
};
constexpr TResyncRead kResyncReads[] = {{258, 6}, {262, 28}, {260, 45}, {261, 18}};

} // namespace

bool QRequest::resynchronise()
{
    const QByteArray request = requestData;
    const int iExpected = iExpectedLen;
    const QVector<int> answerBytes = m_answerBytes;
    const quint8 iAddress = quint8(connParam.iAddr);
    // Every round ends with the line in step, unless the resync's own
    // answers are given up on in turn; each round takes another block.
    for (int round = 0; round < int(std::size(kResyncReads)) && !m_stale.isEmpty() && !bAbort; ++round) {
        // A read answer given up on could only be taken for the resync's
        // when it states the same byte count.
        auto admits = [this](int iBytes) {
            for (const TStaleRequest &s : m_stale)
                if (quint8(s.request.at(1)) == modbus::kFnRead && s.answerBytes.contains(iBytes))
                    return true;
            return false;
        };
        const TResyncRead *pRead = nullptr;
        for (const TResyncRead &r : kResyncReads)
            if (!pRead && !admits(2 * r.iRegisters))
                pRead = &r;
        // A read whose answer may be of any length (the float order's) can
        // look like every one of them. A device answers one request with
        // one length, though: taken for the resync's, it has the resync's
        // length, so the next round's block settles it.
        if (!pRead)
            pRead = &kResyncReads[round];
        const bool bAmbiguous = admits(2 * pRead->iRegisters);
        requestData = modbus::readRequest(iAddress, pRead->iRegister, pRead->iRegisters);
        iExpectedLen = modbus::readAnswerLength(pRead->iRegisters);
        m_answerBytes = {2 * pRead->iRegisters};
        // Its answer comes behind every answer still on the way, each as
        // late as the device makes it: its attempts share the time all the
        // attempts of a request may take, so that it is asked for again
        // only when it is long overdue (the resync itself leaves nothing
        // owed), and a device that has gone silent is given up on no later
        // than by a request of its own.
        const int iTimeout = iAnswerTimeout;
        iAnswerTimeout = qMax(iTimeout, iTimeout * int(iRetries) / kResyncAttempts);
        const int iCode = transact(TRequestKind::Resync, QString());
        iAnswerTimeout = iTimeout;
        if (iCode != errOk)
            break;
        if (bAmbiguous)
            m_stale = {TStaleRequest{requestData, m_answerBytes}};
        else
            m_stale.clear();
        // Its own attempts that went unanswered are owed like any.
        drainOwedAnswers();
    }
    requestData = request;
    iExpectedLen = iExpected;
    m_answerBytes = answerBytes;
    {
        QMutexLocker lock(&m_answerMutex);
        answerData.clear();
    }
    return m_stale.isEmpty() && !bAbort;
}

void QRequest::listen(int iMs)
{
    QElapsedTimer t;
    t.start();
    for (qint64 left = iMs; left > 0 && !bAbort; left = iMs - t.elapsed())
        pollPort(int(qMin<qint64>(left, kPollStepMs)));
}

bool QRequest::takeLateAnswer(QByteArray *pAnswer)
{
    QByteArray &late = m_owed.late;
    bool bFound = false;
    while (!m_owed.sentNs.isEmpty() && !late.isEmpty()) {
        // The echo of an attempt is no answer to it.
        if (late.startsWith(m_owed.request)) {
            late.remove(0, m_owed.request.size());
            continue;
        }
        const modbus::TAnswerScan scan =
            modbus::findAnswer(late, m_owed.request, m_owed.answerBytes, m_owed.bExceptions);
        if (scan.state != modbus::TAnswerScan::Whole)
            break;
        if (!bFound && pAnswer)
            *pAnswer = late.mid(scan.iStart, scan.iLength);
        bFound = true;
        late.remove(0, scan.iStart + scan.iLength);
        payOwed(m_iLastRxNs);
    }
    if (m_owed.sentNs.isEmpty())
        late.clear();
    return bFound && pAnswer;
}

void QRequest::payOwed(qint64 iArrivedNs)
{
    if (m_owed.sentNs.isEmpty())
        return;
    // Paired with the oldest attempt owed, the delay is the longest this
    // answer can have had.
    m_owed.iDelayNs = qMax(m_owed.iDelayNs, iArrivedNs - m_owed.sentNs.takeFirst());
}

void QRequest::drainOwedAnswers()
{
    if (m_owed.bOpen)
        return;
    // The device answers in order, each attempt once at most: the answers
    // owed come one after the other, each about as late after its attempt
    // as the answers that came. One that has not come a time-out (at least
    // the timing's margin) after that is waited for no longer, nor are the
    // ones behind it.
    const int iMarginMs = timing().iOwedMarginMs;
    while (!m_owed.sentNs.isEmpty() && !bAbort && pPort && pPort->isOpen()) {
        takeLateAnswer(nullptr);
        if (m_owed.sentNs.isEmpty())
            break;
        const qint64 iDelay = m_owed.iDelayNs >= 0 ? m_owed.iDelayNs : m_owed.iTimeoutNs;
        const qint64 iMargin = qMax(m_owed.iTimeoutNs, qint64(iMarginMs) * kNsPerMs);
        const qint64 iLeft = m_owed.sentNs.first() + iDelay + iMargin - m_lineClock.nsecsElapsed();
        if (iLeft <= 0)
            break;
        pollPort(int(qBound<qint64>(1, ceilMs(iLeft), kPollStepMs)));
    }
    // Lost on the way, or later than any answer before: no bound tells the
    // two apart, and one that comes yet would be the next request's answer
    // for all its bytes can tell. The line is put back in step before that.
    if (!m_owed.sentNs.isEmpty() && !m_owed.request.isEmpty())
        m_stale << TStaleRequest{m_owed.request, m_owed.answerBytes};
    m_owed = TOwedAnswers();
}

void QRequest::readRegisters(uchar address, ushort firstRegister, int count, QString stepText,
                             const QVector<int> &answerBytes)
{
    setLastStep(stepText);
    ++iReqCounter;
    iExpectedLen = modbus::readAnswerLength(count);
    m_answerBytes = answerBytes.isEmpty() ? QVector<int>{2 * count} : answerBytes;
    emit setProgress(iReqCounter);
    requestData = modbus::readRequest(address, firstRegister, quint16(count));
    iRequestCrc = modbus::calcCrc(requestData.left(requestData.size() - 2));
    transact(TRequestKind::Read, stepText);
    if (iLastError == errOk)
        readData += modbus::readPayload(firstRegister, lastAnswer());
}

void QRequest::writeRegisters(uchar address, ushort firstRegister, const char *data, int length,
                              QString stepText)
{
    setLastStep(stepText);
    ++iReqCounter;
    emit setProgress(iReqCounter);
    iExpectedLen = modbus::kWriteAnswerLen;
    requestData = modbus::writeRequest(address, firstRegister, QByteArray(data, length));
    iRequestCrc = modbus::calcCrc(requestData.left(requestData.size() - 2));
    transact(TRequestKind::Write, stepText);
}

void QRequest::receiveRaw(QByteArray *buffer, int expectedLength)
{
    if (bAbort)
        return;
    const int iQuiet0 = echoListenMs(baudRateOfIndex(connParam.iIndexBaudrate));
    iExpectedLen = expectedLength;
    m_bRawCollect = true;
    bDiscardInput = false;
    // Bytes are collected once, through the same path as every answer; the
    // caller's buffer receives a copy at the end.
    qint64 iLimitNs = qint64(iQuiet0) * kNsPerMs;
    int iSeen = 0;
    QElapsedTimer t;
    t.start();
    for (qint64 left = iLimitNs; left > 0 && !bAbort; left = iLimitNs - t.nsecsElapsed()) {
        // The port is waited on in whole milliseconds; the rest of the last
        // one is slept, so that listening ends when its time is up.
        if (left >= kNsPerMs)
            pollPort(int(qMin<qint64>(kPollStepMs, left / kNsPerMs)));
        else
            QThread::usleep(ulong(left / 1000));
        const int iNow = lastAnswer().size();
        if (iNow > iSeen) {
            iSeen = iNow;
            iLimitNs = qint64(kRawQuietMs) * kNsPerMs;
            t.restart();
        }
    }
    // What came while this thread was kept from running counts as well.
    if (!bAbort && pPort && pPort->isOpen())
        pPort->waitForReadyRead(0);
    m_bRawCollect = false;
    bDiscardInput = true;
    const QByteArray got = lastAnswer();
    if (buffer)
        *buffer = got;
    logChann(got, QLatin1String(kDirAnswer));
}

void QRequest::checkEcho()
{
    iEchoTry = 0;
    while (iEchoTry < iRetries && !bAbort) {
        requestData = QByteArray::fromHex("0102030405060708");
        sendFrame(requestData);
        qDebug() << "iLastError=" << int(iLastError);
        if (iLastError != errOk) {
            emit sigErr(iLastError);
            return;
        }
        emit sigInfo(tr("Echo checking..."));
        QByteArray got;
        receiveRaw(&got, 0);
        if (got.isEmpty()) {
            g_bEcho = false;
            iLastError = errOk;
        } else if (got == requestData) {
            g_bEcho = true;
        }
        return;
    }
}

// ---- frame log -----------------------------------------------------------------------

void QRequest::logChann(QByteArray buf, QString direction)
{
    if (!bLogChann)
        return;
    const QDateTime now = m_clock();
    QMutexLocker lock(&m_logMutex);
    const QString sDir = m_sLogDir + QStringLiteral("/log");
    QDir().mkpath(sDir);
    sLogFileName =
        sDir + QStringLiteral("/ch") + now.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral(".log");
    // Through the file writer, which refuses anything but a regular file:
    // a named pipe in the log's place would hold the exchange until some
    // reader came.
    const filewrite::TWriteResult written =
        filewrite::append(sLogFileName,
                          now.toString(QStringLiteral("hh:mm:ss.zzz: ")).toLatin1() + direction.toLatin1() +
                              modbus::frameLogText(buf) + '\n',
                          filewrite::TPlace::ProgramFile);
    if (written.bOk) {
        m_bFrameLogFailSent = false;
        return;
    }
    if (m_bFrameLogFailSent)
        return;
    m_bFrameLogFailSent = true;
    emit sigFrameLogFailed(sLogFileName, written.sError, written.sDetail);
}
