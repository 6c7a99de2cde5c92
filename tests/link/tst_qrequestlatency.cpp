// A device that answers late, shorter or longer than the answer time-out:
// the answer to an attempt the link gave up on comes while it waits for the
// next attempt or the next request, and looks like that one's answer. The
// device answers every request the same time late, or each one a time of
// its own (drawn from a range, or short and long by turns), so that an owed
// answer may come later than any that came before it. Identification, read
// and write of every model must end with the device's bytes in every block,
// or fail with their code and leave the record as it was; never succeed
// with a block that holds another block's answer. These rows run in real
// time, so a loaded machine may make an answer later still than the device
// does: they check the outcome alone. How the link pairs a late answer with
// its attempt, and that a steadily late device gets its plan alone, is
// pinned without timing (tst_owedanswers, tst_qrequestrepeat).

#include "linkharness.h"
#include "support/peerchecks.h"
#include "testshare.h"

#include "link/linkerrors.h"

#include <QtTest>

#include <functional>

enum TOperation { opIdentify, opRead, opWrite };
Q_DECLARE_METATYPE(TOperation)
Q_DECLARE_METATYPE(SimModel)

namespace {

/// The answer time-out of the rows whose latency is constant: short, as
/// every request of the longer latencies waits it out at least once, yet
/// long enough that the margin it gives owed answers (constantTiming)
/// covers what a loaded machine adds to one.
constexpr int kTimeoutMs = 40;
/// The same for the rows whose latency varies: shorter still, as those
/// rows wait out many more time-outs.
constexpr int kVaryingTimeoutMs = 10;

/// The waits of the rows whose latency varies, in the proportions of the
/// program's own: owed answers are waited for one time-out longer than the
/// latest that came (the margin a loaded machine is given is shorter than
/// the program's time-outs), and the pause after an unanswered attempt is
/// short beside the time-out. An answer whose latency exceeds the one
/// before it by more than a time-out then comes after the link gave it up.
TLinkTiming varyingTiming()
{
    TLinkTiming t = fastTiming(kVaryingTimeoutMs);
    t.iOwedMarginMs = 0;
    t.iUnansweredPauseMs = 0;
    return t;
}

/// The waits of the rows whose latency is constant: an answer owed is
/// waited for 1.75 time-outs longer than the latest that came.
TLinkTiming constantTiming()
{
    TLinkTiming t = fastTiming(kTimeoutMs);
    t.iOwedMarginMs = kTimeoutMs * 7 / 4;
    return t;
}

/// What the device's interface version register reports: unlike any model
/// word, so a model word taken for the version shows.
constexpr quint8 kVersionMajor = 3;
constexpr quint8 kVersionMinor = 7;

/// The codes an operation may fail with when answers come too late.
bool isLateFailure(int iCode)
{
    return iCode == errTimeout || iCode == errCrc;
}

const QList<QPair<const char *, TOperation>> &namedOperations()
{
    static const QList<QPair<const char *, TOperation>> ops = {
        {"identify twice", opIdentify}, {"read", opRead}, {"write", opWrite}};
    return ops;
}

/// What a successful identification leaves.
struct TIdentity {
    int iDevType = 0;
    quint16 iVersion = 0; ///< under the New Rules
    QByteArray calibration;
    quint16 iCalibrationCrc = 0; ///< under the New Rules
};

/// Identifies twice: the port stays open after an identification, so the
/// second one meets whatever the first left owed. Each ends with `identity`
/// or fails with its code.
void checkIdentifyTwice(TLinkHarness &h, const TIdentity &identity)
{
    QRequest &r = *h.request;
    const bool bOldRules = identity.iDevType == typeDev742Old;
    for (int pass = 0; pass < 2; ++pass) {
        resetGlobals();
        r.calibr741 = r.calibr742 = TCalibrConst{};
        r.calibr743 = TCalibrConst743{};
        r.iLastError = 0;
        QVERIFY(h.run(r.bIdentify));
        const int iCode = r.iLastError;
        if (iCode != 0) {
            QVERIFY2(isLateFailure(iCode), qPrintable(QString::number(iCode)));
            continue;
        }
        QCOMPARE(g_iDevType, identity.iDevType);
        QCOMPARE(g_bNewRules, !bOldRules);
        const QByteArray header = recordBytes(identity.iDevType).left(4);
        QCOMPARE(header.left(2), le16(quint16(identity.iDevType)));
        if (!bOldRules)
            QCOMPARE(header.mid(2, 2), le16(identity.iVersion));
        const QByteArray calibr = calibrationOf(r, identity.iDevType);
        QCOMPARE(calibr.left(calibr.size() - 2), identity.calibration);
        QCOMPARE(calibr.right(2), bOldRules ? le16(0) : le16(identity.iCalibrationCrc));
    }
}

/// How the simulated device is made slow, once the model is known.
using TSlowDown = std::function<void(SimCalculator &)>;

/// Runs `op` against the simulator made slow by `slowDown` at the rate of
/// `iBaudIndex`, with `timing` once the model is known, and checks the
/// outcome.
void checkSimulator(SimModel model, TOperation op, int iBaudIndex, const TLinkTiming &timing,
                    const TSlowDown &slowDown)
{
    const int iDevType = devTypeOf(model);
    TLinkHarness h(model);
    h.sim.setWireTiming(true, QRequest::baudRateOfIndex(iBaudIndex));
    h.sim.setInterfaceVersion(kVersionMajor, kVersionMinor);
    QVERIFY(h.start(fastTiming(), iBaudIndex));
    QRequest &r = *h.request;
    r.setClock([] { return testClock(); });
    if (op != opIdentify) {
        // The model is known before the device turns slow.
        QVERIFY(h.identify());
        if (op == opWrite) {
            const QByteArray mine = otherImage(h.sim.image());
            QByteArray record = recordBytes(iDevType);
            record.replace(4, mine.size() - 4, mine.mid(4));
            setRecordBytes(iDevType, record);
        }
    }
    r.setTiming(timing);
    slowDown(h.sim);
    h.sim.clearRecords();

    if (op == opIdentify) {
        checkIdentifyTwice(h, {iDevType, quint16(kVersionMajor * 256 + kVersionMinor), h.sim.calibration(),
                               h.sim.calibrationCrc()});
        return;
    }

    const QByteArray before = recordBytes(iDevType);
    const QByteArray deviceBefore = h.sim.image();
    r.iLastError = 0;
    QVERIFY(h.run(op == opRead ? r.bReadCfg : r.bWriteCfg));
    const int iCode = r.iLastError;
    QVERIFY2(iCode == 0 || isLateFailure(iCode), qPrintable(QString::number(iCode)));
    if (op == opRead) {
        QVERIFY(r.refusedBlock().isEmpty());
        QCOMPARE(recordBytes(iDevType), iCode == 0 ? expectedAfterRead(iDevType, before, deviceBefore) : before);
        return;
    }
    QCOMPARE(recordBytes(iDevType), before);
    checkWritten(h.settledDevice(), deviceBefore, before, iDevType, iCode);
}

} // namespace

class TstQRequestLatency : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetGlobals(); }
    void constantLatency_data();
    void constantLatency();
    void varyingLatency_data();
    void varyingLatency();
    void varyingLatencyPeer_data();
    void varyingLatencyPeer();
};

void TstQRequestLatency::constantLatency_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<TOperation>("op");
    QTest::addColumn<int>("latencyMs");
    // Within the time-out; between one and two time-outs, where the answer
    // to the first attempt comes while the second waits; close to two.
    const QList<QPair<const char *, int>> latencies = {
        {"0.6", kTimeoutMs * 6 / 10}, {"1.2", kTimeoutMs * 12 / 10}, {"1.9", kTimeoutMs * 19 / 10}};
    for (const auto &m : namedSimModels())
        for (const auto &o : namedOperations())
            for (const auto &l : latencies)
                QTest::addRow("%s: %s, answers %s time-outs late", m.first, o.first, l.first)
                    << m.second << o.second << l.second;
}

void TstQRequestLatency::constantLatency()
{
    VELOR_TEST_SHARE();
    QFETCH(SimModel, model);
    QFETCH(TOperation, op);
    QFETCH(int, latencyMs);
    checkSimulator(model, op, 7, constantTiming(),
                   [latencyMs](SimCalculator &sim) { sim.setAnswerLatency(latencyMs); });
}

void TstQRequestLatency::varyingLatency_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<TOperation>("op");
    QTest::addColumn<int>("baudIndex");
    QTest::addColumn<bool>("alternating");
    QTest::addColumn<int>("seed");
    // Every answer between half a time-out and two and a half, drawn anew
    // for each request; or a little over one and five by turns, so that an
    // attempt's answer comes behind the next attempt, and the answer owed to
    // that one a good deal later still (more than a time-out and the
    // frames' wire time at 19200 baud).
    int seed = 0;
    for (const auto &m : namedSimModels())
        for (const auto &o : namedOperations())
            for (int baudIndex : {4, 7})
                for (bool alternating : {false, true})
                    QTest::addRow(
                        "%s: %s, %d baud, %s", m.first, o.first, int(QRequest::baudRateOfIndex(baudIndex)),
                        alternating ? "1.25 and 5 time-outs late by turns" : "0.5 to 2.5 time-outs late")
                        << m.second << o.second << baudIndex << alternating << ++seed;
}

void TstQRequestLatency::varyingLatency()
{
    VELOR_TEST_SHARE();
    QFETCH(SimModel, model);
    QFETCH(TOperation, op);
    QFETCH(int, baudIndex);
    QFETCH(bool, alternating);
    QFETCH(int, seed);
    checkSimulator(model, op, baudIndex, varyingTiming(), [alternating, seed](SimCalculator &sim) {
        if (alternating)
            sim.setAlternatingLatency(kVaryingTimeoutMs * 5 / 4, kVaryingTimeoutMs * 5);
        else
            sim.setAnswerLatencyRange(kVaryingTimeoutMs / 2, kVaryingTimeoutMs * 5 / 2, quint32(seed));
    });
}

void TstQRequestLatency::varyingLatencyPeer_data()
{
    QTest::addColumn<TPeerModel>("model");
    QTest::addColumn<TOperation>("op");
    for (const auto &m : namedPeerModels())
        for (const auto &o : namedOperations())
            QTest::addRow("%s: %s, 0.5 to 2.5 time-outs late", m.first, o.first) << m.second << o.second;
}

void TstQRequestLatency::varyingLatencyPeer()
{
    // The calculator written from the protocol alone, half-duplex: it does
    // not hear a request that comes while its answer is still due, so every
    // retry behind a late answer is lost and owed for ever.
    VELOR_TEST_SHARE();
    QFETCH(TPeerModel, model);
    QFETCH(TOperation, op);
    const int iType = TProtocolPeer::typeCode(model);
    const bool bOld = model == TPeerModel::M742Old;
    TPeerBehaviour b;
    b.iBaud = 115200;
    b.iAnswerDelayMs = kVaryingTimeoutMs / 2;
    b.iAnswerDelayMaxMs = kVaryingTimeoutMs * 5 / 2;
    TPeerRun run(model, b, 7);
    QVERIFY(run.bStarted);
    QRequest &r = run.r();
    if (op != opIdentify) {
        // Identified with the program's own time-out, which the device keeps.
        QVERIFY(run.run(r.bIdentify));
        QCOMPARE(int(r.iLastError), 0);
    }
    r.setTiming(varyingTiming());

    if (op == opIdentify) {
        checkIdentifyTwice(*run.harness, {iType, b.iVersion, run.peer.calibration(), b.iCalibrationCrc});
        return;
    }

    const QByteArray deviceBefore = run.peer.memory();
    if (op == opWrite) {
        QByteArray record = otherImage(deviceBefore);
        record.replace(0, 4, recordBytes(iType).left(4));
        setRecordBytes(iType, record);
    }
    const QByteArray before = recordBytes(iType);
    r.iLastError = 0;
    QVERIFY(run.run(op == opRead ? r.bReadCfg : r.bWriteCfg));
    const int iCode = r.iLastError;
    QVERIFY2(iCode == 0 || isLateFailure(iCode), qPrintable(QString::number(iCode)));
    if (op == opRead) {
        const QByteArray got = recordBytes(iType);
        const QByteArray expected = iCode == 0 ? expectedRead(model, before, deviceBefore) : before;
        QVERIFY2(got == expected, qPrintable(firstDifference(model, got, expected)));
        return;
    }
    QCOMPARE(recordBytes(iType), before);
    run.settle();
    const QByteArray device = run.peer.memory();
    for (const TProtocolPeer::TBlock &blk : TProtocolPeer::blocks(model)) {
        if (blk.iWriteBytes == 0 || (bOld && blk.iRegister >= 785 && blk.iRegister <= 787))
            continue;
        const bool bWritten = !run.peer.writes(blk.iRegister).isEmpty();
        QVERIFY2(iCode != 0 || bWritten, qPrintable(QString::number(blk.iRegister)));
        const QByteArray &source = bWritten ? before : deviceBefore;
        QVERIFY2(device.mid(blk.iOffset, blk.iWriteBytes) == source.mid(blk.iOffset, blk.iWriteBytes),
                 qPrintable(QStringLiteral("register %1").arg(blk.iRegister)));
    }
}

QTEST_MAIN(TstQRequestLatency)
#include "tst_qrequestlatency.moc"
