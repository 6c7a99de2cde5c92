#include "qrequest.h"

#include "images/globals.h"
#include "linkerrors.h"
#include "modbusrtu.h"
#include "qrequestwaits.h"
#include "registermap.h"
#include "store/filewrite.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>

#include <cmath>

std::atomic<bool> g_bEcho{false};

using namespace linkwaits;

namespace {
constexpr int kIdlePollMs = 200; ///< the loop's idle sleep, cut short by any request

QMutex g_defaultPortMutex;
std::function<std::unique_ptr<TLinePort>()> g_defaultPortFactory; ///< guarded by g_defaultPortMutex
} // namespace

void QRequest::setDefaultPortFactory(std::function<std::unique_ptr<TLinePort>()> makePort)
{
    QMutexLocker lock(&g_defaultPortMutex);
    g_defaultPortFactory = std::move(makePort);
}

QRequest::QRequest(QConnParam par, QObject *parent)
    : QThread(parent), connParam(par), m_clock([] { return QDateTime::currentDateTime(); })
{
    {
        QMutexLocker lock(&g_defaultPortMutex);
        m_makePort = g_defaultPortFactory;
    }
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
        std::unique_ptr<TLinePort> port =
            m_makePort ? m_makePort() : std::unique_ptr<TLinePort>(new TSerialLinePort);
        port->setReadyRead([this] { slotPortReadyRead(); });
        pPort = port.get();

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

void QRequest::setPortFactory(std::function<std::unique_ptr<TLinePort>()> makePort)
{
    m_makePort = std::move(makePort);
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
    const QString sShown = portNameShown(par.sPort);
    if (!par.sPort.contains(QLatin1String("COM")))
        emit sigInfo(QStringLiteral("ОШИБКА ИМЕНИ ПОРТА - ") + sShown);
    const qint32 iBaud = baudRateOfIndex(par.iIndexBaudrate);
    if (!pPort->open(par.sPort, iBaud)) {
        setLastStep(tr("Opening the port %1").arg(sShown));
        const int iPortError = int(pPort->error());
        qDebug() << "port->error()=" << iPortError;
        const int iCode = portErrorCode(iPortError);
        emit sigErr(iCode);
        iLastError = iCode;
        return -1;
    }
    pause(timing().iSettleMs);
    emit sigInfo(tr("New communication params: ") + sShown + QLatin1Char(':') +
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

bool QRequest::takeArrived()
{
    const qint64 iBefore = m_iLastRxNs;
    if (pPort && pPort->isOpen() && pPort->bytesToWrite() == 0) {
        pPort->waitForReadyRead(0);
        if (pPort->bytesAvailable() > 0)
            slotPortReadyRead();
    }
    return m_iLastRxNs != iBefore;
}

void QRequest::slotPortReadyRead()
{
    if (!pPort || QThread::currentThread() != this || !pPort->isOpen())
        return;
    if (pPort->bytesAvailable() <= 0)
        return;
    m_iLastRxNs = m_lineClock.nsecsElapsed();
    if (bDiscardInput) {
        // Between two waits: kept while the device owes answers, so that
        // each one that comes is counted.
        m_owed.addLate(pPort->readAll());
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
