#pragma once
// A QRequest against a simulated calculator on a pseudo-terminal, driven the
// way the main window drives it: set a request flag, pump events until the
// thread clears it, read iLastError.

#include "images/derived.h"
#include "images/globals.h"
#include "link/qrequest.h"
#include "link/readderived.h"
#include "link/registermap.h"

#include "simcalculator.h"
#include "simptyserver.h"
#include "support/scriptedline.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <tuple>

/// What the exchange thread signalled, received queued in the test's thread.
struct TLinkSignals {
    QList<int> errors;
    QStringList infos;
    QList<int> progress;
    QList<bool> blocks;
    /// Step texts and error codes in the order they came.
    QList<QPair<QString, int>> trail;
    void clear()
    {
        errors.clear();
        infos.clear();
        progress.clear();
        blocks.clear();
        trail.clear();
    }
    /// Errors `code` signalled from the first attempt at the step `sStep`
    /// on: a retry that an earlier block needed does not count.
    int errorsFrom(const QString &sStep, int code) const
    {
        int n = 0;
        bool bFrom = false;
        for (const auto &e : trail) {
            bFrom = bFrom || e.first == sStep;
            n += bFrom && e.first.isNull() && e.second == code ? 1 : 0;
        }
        return n;
    }
};

/// An answer time-out with room for a loaded machine: a device that answers
/// is never taken for a silent one.
constexpr int kRoomyTimeoutMs = 3000;
/// The time-out of tests that wait out unanswered attempts: short, as it is
/// spent on every attempt, yet long enough that a loaded machine does not
/// make an answer late.
constexpr int kShortTimeoutMs = 400;

/// Waits shortened for tests that are not about them.
inline TLinkTiming fastTiming(int iTimeoutMs = kRoomyTimeoutMs)
{
    TLinkTiming t;
    t.iSettleMs = 0;
    t.iDefaultTimeoutMs = iTimeoutMs;
    t.iReadTimeoutMs = iTimeoutMs;
    t.iWriteTimeoutMs = iTimeoutMs;
    t.iUnansweredPauseMs = 5;
    return t;
}

/// Waits shortened for the firmware update too, but for the pause after the
/// end sequence (the boot loader tells the end from a record by the quiet
/// line after it) and those a loaded machine could make too short: a boot
/// loader's answer is waited for as long as any answer of a device that
/// answers, and the device's restart and an Old-rules migration as long
/// again, for the simulator to have taken the end sequence, alone, and left
/// its boot loader before the next frame comes. `iTimeoutMs` is the answer
/// time-out of the other operations; during an update every request waits
/// the firmware's, the writes after the image too.
inline TLinkTiming firmwareTiming(int iTimeoutMs = kRoomyTimeoutMs)
{
    TLinkTiming t = fastTiming(iTimeoutMs);
    t.iFirmwareTimeoutMs = kRoomyTimeoutMs;
    t.iBootEntryPauseMs = 10;
    t.iBootEntrySettleMs = 10;
    t.iBlankRestartMs = kRoomyTimeoutMs;
    t.iMigrationWaitMs = kRoomyTimeoutMs;
    return t;
}

class TLinkHarness
{
public:
    explicit TLinkHarness(SimModel model) : sim(model), server(sim) {}
    ~TLinkHarness() { stop(); }

    /// Starts the pty and the exchange thread (115200 baud unless told).
    bool start(const TLinkTiming &timing = fastTiming(), int iIndexBaudrate = 7)
    {
        if (!server.start())
            return false;
        QConnParam par;
        par.sPort = server.slavePath();
        par.iIndexBaudrate = iIndexBaudrate;
        par.iAddr = 1;
        par.sBaudRate = QString::number(QRequest::baudRateOfIndex(iIndexBaudrate));
        return startRequest(par, timing);
    }

    /// Starts the exchange thread on `line` in place of the pty: the
    /// simulator answers through it as the line's script says.
    bool startScripted(TScriptedLine &line, const TLinkTiming &timing = fastTiming())
    {
        QConnParam par;
        par.sPort = QStringLiteral("scripted");
        par.iIndexBaudrate = 7;
        par.iAddr = 1;
        par.sBaudRate = QString::number(QRequest::baudRateOfIndex(7));
        return startRequest(par, timing, [&line] { return line.makePort(); });
    }

    bool startRequest(const QConnParam &par, const TLinkTiming &timing,
                      std::function<std::unique_ptr<TLinePort>()> makePort = {})
    {
        request.reset(new QRequest(par));
        request->setTiming(timing);
        request->setPortFactory(std::move(makePort));
        QObject::connect(request.get(), &QRequest::sigErr, &context, [this](int c) {
            sig.errors << c;
            sig.trail << qMakePair(QString(), c);
        });
        QObject::connect(request.get(), &QRequest::sigInfo, &context, [this](const QString &s) {
            sig.infos << s;
            sig.trail << qMakePair(s, 0);
        });
        QObject::connect(request.get(), &QRequest::setProgress, &context,
                         [this](quint8 p) { sig.progress << p; });
        QObject::connect(request.get(), &QRequest::sigBlockUI, &context, [this](bool b) { sig.blocks << b; });
        request->start(QThread::LowPriority);
        return waitFor([this] { return request->bRunning.load(); }, 5000);
    }

    /// Sets `flag` and pumps events until the thread clears it; false on a hang.
    bool run(TRequestFlag &flag, int iLimitMs = 60000)
    {
        flag = 1;
        const bool done = waitFor([&flag] { return !flag; }, iLimitMs);
        // The thread clears the flag before its last queued signal arrives.
        waitFor([this] { return !sig.blocks.isEmpty() && !sig.blocks.last(); }, 1000);
        return done;
    }

    /// Identification as the main window starts its commands: a clean code first.
    bool identify()
    {
        request->iLastError = 0;
        return run(request->bIdentify) && request->iLastError == 0;
    }

    /// Pumps events until `pred()` holds; false after `iLimitMs`. It sleeps
    /// in the event loop: the thread's queued signals wake it at once, and a
    /// tick looks at what changes without a signal (the thread's flags, the
    /// simulator's records). Polling with short sleeps would keep a core
    /// busy for every suite that waits on a line. The tick is no shorter than
    /// the link's own poll step: dozens of suites wait side by side, and a
    /// tick of a few milliseconds in each wakes the machine so often that
    /// the kernel's own work for the lines (the pseudo-terminals' buffers)
    /// is held up and answers come hundreds of milliseconds late.
    template <typename Pred> static bool waitFor(Pred pred, int iLimitMs)
    {
        QElapsedTimer t;
        t.start();
        QTimer tick;
        tick.start(kTickMs);
        while (!pred()) {
            if (t.elapsed() > iLimitMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }
    static constexpr int kTickMs = 20;

    /// Stops the thread as the main window's destructor does.
    bool stop()
    {
        const bool ok = stopExchange();
        request.reset();
        server.stop();
        return ok;
    }

    /// The device as it is once its line has stopped: the exchange thread
    /// has ended (its port closed), the simulator has taken every frame the
    /// line still held, and its thread is joined, so nothing changes the
    /// device after it is judged. An operation that gave up on a block may
    /// leave frames on the line that the simulator's thread, held back on a
    /// loaded machine, has not taken yet: read while it runs, the image and
    /// the records could each come from either side of them. The request
    /// stays, to read what it left; no exchange runs after this.
    SimState settledDevice()
    {
        stopExchange();
        server.drainAndStop();
        return sim.state();
    }

    /// Ends the exchange thread and waits for it, as the main window's
    /// destructor does; false when it hung. The request stays.
    bool stopExchange() { return !request || stopExchangeThread(*request); }

    /// Ends `r`'s thread and waits for it, as the main window's destructor
    /// does; false when it hung.
    static bool stopExchangeThread(QRequest &r)
    {
        if (r.isFinished())
            return true;
        r.stopThread();
        const bool ok = waitFor([&r] { return !r.bAbort; }, 5000);
        r.wait(5000);
        QCoreApplication::processEvents();
        return ok;
    }

    SimCalculator sim;
    SimPtyServer server;
    std::unique_ptr<QRequest> request;
    QObject context;
    TLinkSignals sig;
};

/// Every simulated model with the name its test rows carry.
inline QList<QPair<const char *, SimModel>> namedSimModels()
{
    return {{"741", SimModel::M741},
            {"742 Old rules", SimModel::M742Old},
            {"742 New Rules", SimModel::M742New},
            {"743", SimModel::M743}};
}

/// The device type code of a simulated model.
inline int devTypeOf(SimModel model)
{
    return simTypeCode(model);
}

/// The bytes of the global record a device type selects.
inline QByteArray recordBytes(int iDevType)
{
    const TImageBytes b = imageBytes(iDevType);
    return QByteArray(reinterpret_cast<const char *>(b.pData), b.iSize);
}

inline void setRecordBytes(int iDevType, const QByteArray &bytes)
{
    const TImageBytes b = imageBytes(iDevType);
    memcpy(b.pData, bytes.constData(), size_t(qMin(b.iSize, bytes.size())));
}

/// The injected clock of the tests: Thursday, 5 March 2026, 14:07:09.
inline QDateTime testClock()
{
    return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
}

/// Starts every test from the program's initial state.
inline void resetGlobals()
{
    clearVelorConfig();
    g_iDevType = 0;
    g_bNewRules = true;
    g_bEcho = false;
}

/// The record after a successful read: the device's bytes in every block the
/// read takes, zeros for the blocks it skips, the rest as before, then the
/// derived bytes recomputed.
inline QByteArray expectedAfterRead(int iDevType, QByteArray before, const QByteArray &device)
{
    for (const TBlockStep &s : readPlan(iDevType)) {
        QByteArray bytes =
            s.kind == TBlockKind::Zeros ? QByteArray(s.iLength, '\0') : device.mid(s.iOffset, s.iLength);
        if (s.iRegister == 535 || s.iRegister == 536)
            bytes[1] = 0; // only the low byte of a unit word is taken
        before.replace(s.iOffset, s.iLength, bytes);
    }
    auto derive = [&before](auto &img) {
        memcpy(&img, before.constData(), sizeof(img));
        recalcCfgCounters(img);
        deriveAfterRead(img);
        return QByteArray(reinterpret_cast<const char *>(&img), int(sizeof(img)));
    };
    switch (iDevType) {
    case typeDev741: {
        TImage741 i;
        return derive(i);
    }
    case typeDev742Old: {
        TImage742Old i;
        return derive(i);
    }
    case typeDev742New: {
        TImage742New i;
        return derive(i);
    }
    default: {
        TImage743 i;
        return derive(i);
    }
    }
}

/// An image unlike the simulator's in every byte a write sends.
inline QByteArray otherImage(const QByteArray &device)
{
    QByteArray img = device;
    for (int i = 4; i < img.size(); ++i)
        img[i] = char(quint8(img.at(i)) ^ quint8(0xA5 + i % 7));
    return img;
}

inline QList<quint16> registersOf(const QVector<SimRequestRecord> &log, quint8 function)
{
    QList<quint16> regs;
    for (const SimRequestRecord &r : log)
        if (r.function == function)
            regs << r.reg;
    return regs;
}

/// `regs` with each run of one register taken once: the link repeats a
/// request whose answer came later than its time-out, which a loaded
/// machine may make of any answer, and the repeat is the same step of the
/// plan.
inline QList<quint16> withoutRepeats(const QList<quint16> &regs)
{
    QList<quint16> once;
    for (quint16 r : regs)
        if (once.isEmpty() || once.last() != r)
            once << r;
    return once;
}

inline QByteArray calibrationOf(const QRequest &r, int iDevType)
{
    switch (iDevType) {
    case typeDev741:
        return QByteArray(reinterpret_cast<const char *>(&r.calibr741), sizeof(r.calibr741));
    case typeDev743:
        return QByteArray(reinterpret_cast<const char *>(&r.calibr743), sizeof(r.calibr743));
    default:
        return QByteArray(reinterpret_cast<const char *>(&r.calibr742), sizeof(r.calibr742));
    }
}

inline QByteArray le16(quint16 v)
{
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8));
}

/// One request as the device takes it: function, first register and, for a
/// read, the register count.
using TPlanned = std::tuple<quint8, quint16, quint16>;

/// The requests of a configuration read (`bWrite` false) or write of
/// `iDevType`, in order.
inline QVector<TPlanned> plannedRequests(int iDevType, bool bWrite)
{
    QVector<TPlanned> planned;
    if (!bWrite) {
        for (const TBlockStep &s : readPlan(iDevType))
            if (s.kind == TBlockKind::Read)
                planned << TPlanned{quint8(3), s.iRegister, quint16(s.iRegisters)};
    } else {
        for (const TBlockStep &s : writePlan(iDevType, g_bNewRules))
            planned << TPlanned{quint8(16), s.iRegister, quint16(0)};
    }
    return planned;
}

/// The outcome of a configuration write of `record` (type `iDevType`) that
/// ended with `iCode`, on the device settled after it: each block the
/// device took holds the record's bytes and every other byte is as it was
/// (`deviceBefore`), and a write reported whole reached every block. A
/// write that failed may have left any of its blocks taken.
inline void checkWritten(const SimState &device, const QByteArray &deviceBefore, const QByteArray &record,
                         int iDevType, int iCode)
{
    QSet<quint16> written;
    for (const SimWriteRecord &w : device.writes)
        written << w.reg;
    QByteArray expected = deviceBefore;
    for (const TBlockStep &s : writePlan(iDevType, g_bNewRules)) {
        if (s.kind != TBlockKind::Write)
            continue;
        QVERIFY2(iCode != 0 || written.contains(s.iRegister), qPrintable(QString::number(s.iRegister)));
        if (written.contains(s.iRegister))
            expected.replace(s.iOffset, s.iLength, record.mid(s.iOffset, s.iLength));
    }
    QCOMPARE(device.image, expected);
}
