// Answers that come after their time-out and echoes that come late, at low
// and high rates: a late answer is never taken for another request's, and an
// echo is heard wherever the probe's wire time and an adapter put it.

#include "linkharness.h"
#include "testshare.h"

#include "link/linkerrors.h"

#include "simfault.h"

#include <QtTest>

enum TOperation { opRead, opWrite };
Q_DECLARE_METATYPE(TOperation)
Q_DECLARE_METATYPE(SimModel)

class TstQRequestLate : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetGlobals(); }
    void lateAnswer_data();
    void lateAnswer();
    void notBackInStep();
    void judgedOnceTheLineStopped();
    void echoAtEveryRate_data();
    void echoAtEveryRate();
};

void TstQRequestLate::lateAnswer_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<TOperation>("op");
    QTest::addColumn<int>("reg");
    const QList<QPair<const char *, SimModel>> models = namedSimModels();
    for (const auto &m : models) {
        // 514 is followed by a block of the same length, so the late answer
        // would fit it; 260 is the changed-days table, late into the scheme
        // code or the calculation banks.
        QTest::addRow("%s: read, late 514", m.first) << m.second << opRead << 514;
        QTest::addRow("%s: read, late 260", m.first) << m.second << opRead << 260;
        QTest::addRow("%s: write, late 514", m.first) << m.second << opWrite << 514;
    }
}

void TstQRequestLate::lateAnswer()
{
    VELOR_TEST_SHARE();
    QFETCH(SimModel, model);
    QFETCH(TOperation, op);
    QFETCH(int, reg);
    const int iDevType = devTypeOf(model);
    TLinkHarness h(model);
    h.sim.setWireTiming(true, 115200);
    QVERIFY(h.start());
    QRequest &r = *h.request;
    QVERIFY(h.identify());
    r.setTiming(fastTiming(kShortTimeoutMs));
    if (op == opWrite) {
        const QByteArray mine = otherImage(h.sim.image());
        QByteArray record = recordBytes(iDevType);
        record.replace(4, mine.size() - 4, mine.mid(4));
        setRecordBytes(iDevType, record);
    }
    // The answer to the first request of the block comes long after its
    // time-out, while the link is busy with the attempts that follow.
    SimFault f;
    QVERIFY(SimFault::parse(QString("reg=%1,kind=delay,ms=%2,attempts=1").arg(reg).arg(kShortTimeoutMs * 3 / 2), &f));
    h.sim.addFault(f);
    h.sim.clearRecords();
    r.iLastError = 0;

    const QByteArray before = recordBytes(iDevType);
    const QByteArray deviceBefore = h.sim.image();
    QVERIFY(h.run(op == opRead ? r.bReadCfg : r.bWriteCfg));
    const int iCode = r.iLastError;
    QVERIFY2(iCode == 0 || iCode == errTimeout || iCode == errCrc, qPrintable(QString::number(iCode)));

    if (op == opRead) {
        // Every block holds the device's bytes, or the read failed and
        // changed nothing.
        QCOMPARE(recordBytes(iDevType), iCode == 0 ? expectedAfterRead(iDevType, before, deviceBefore) : before);
        return;
    }
    checkWritten(h.settledDevice(), deviceBefore, before, iDevType, iCode);
}

void TstQRequestLate::notBackInStep()
{
    // The first answer to a block comes long after its time-out, and the
    // device falls silent at the second attempt: that attempt's answer is
    // owed and never comes, so it is given up on, and the line cannot be
    // brought back in step. The read fails with the time-out's code, sends
    // no further block and leaves the record as it was; once the device
    // answers again, so does the link.
    VELOR_TEST_SHARE();
    constexpr int kTimeoutMs = 100;
    TLinkHarness h(SimModel::M742New);
    h.sim.setWireTiming(true, 115200);
    QVERIFY(h.start());
    QRequest &r = *h.request;
    QVERIFY(h.identify());
    r.setTiming(fastTiming(kTimeoutMs));
    SimFault late, dies;
    QVERIFY(SimFault::parse(QString("reg=513,kind=delay,ms=%1,attempts=1").arg(kTimeoutMs * 5), &late));
    QVERIFY(SimFault::parse("reg=513,kind=dead,size=0,attempts=2", &dies));
    h.sim.addFault(late);
    h.sim.addFault(dies);
    h.sim.clearRecords();
    h.sig.clear();
    r.iLastError = 0;
    const QByteArray before = recordBytes(typeDev742New);
    QVERIFY(h.run(r.bReadCfg));
    QCOMPARE(int(r.iLastError), int(errTimeout));
    QCOMPARE(recordBytes(typeDev742New), before);
    QVERIFY(r.refusedBlock().isEmpty());
    QVERIFY(h.sig.infos.contains(QStringLiteral("Config of V1 reading")));
    QVERIFY(!h.sig.infos.contains(QStringLiteral("Config of V2 reading")));

    h.sim.clearFaults();
    QVERIFY(h.identify());
    QCOMPARE(g_iDevType, int(typeDev742New));
}

void TstQRequestLate::judgedOnceTheLineStopped()
{
    // The simulator's thread held back, as a loaded machine may hold it: the
    // frames of a write wait on the line unread, the first block goes
    // unanswered at every attempt, and the link gives up on it with its
    // frames still queued. Judged once its line has stopped, the device has
    // taken them, and nothing changes it afterwards: a device judged while
    // its line still ran would be changed behind the judgement by the
    // frames its thread took later.
    VELOR_TEST_SHARE();
    TLinkHarness h(SimModel::M741);
    QVERIFY(h.start());
    QRequest &r = *h.request;
    r.setClock([] { return testClock(); });
    QVERIFY(h.identify());
    const QByteArray deviceBefore = h.sim.image();
    const QByteArray mine = otherImage(deviceBefore);
    QByteArray record = recordBytes(typeDev741);
    record.replace(4, mine.size() - 4, mine.mid(4));
    setRecordBytes(typeDev741, record);
    // Nothing can answer while the reads are held: the waits can be short.
    r.setTiming(fastTiming(20));
    r.iRetries = 2;
    const quint16 iFirst = writePlan(typeDev741, g_bNewRules).first().iRegister;
    h.sim.clearRecords();
    h.server.holdReads(true);
    r.iLastError = 0;
    QVERIFY(h.run(r.bWriteCfg));
    QCOMPARE(int(r.iLastError), int(errTimeout));
    QCOMPARE(r.lastWrite().iAccepted, 0);
    QVERIFY(r.lastWrite().bUnknown);
    QVERIFY(h.sim.requestLog().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(h.server.unreadBytes() > 0, 10000);

    const SimState device = h.settledDevice();
    // The hold ends, as a held thread's does sooner or later: whatever the
    // line still held would now reach the device.
    h.server.holdReads(false);
    QVERIFY(TLinkHarness::waitFor(
        [&h, iFirst] { return !h.server.isRunning() || h.sim.requestCount(iFirst) > 0; }, 10000));
    const SimState after = h.sim.state();
    QCOMPARE(after.image, device.image);
    QCOMPARE(after.requests.size(), device.requests.size());
    QCOMPARE(device.requestCount(iFirst), r.iRetries);
    QCOMPARE(device.requests.size(), r.iRetries);
    checkWritten(device, deviceBefore, record, typeDev741, r.iLastError);
}

void TstQRequestLate::echoAtEveryRate_data()
{
    QTest::addColumn<int>("baudIndex");
    QTest::addColumn<int>("echoDelayMs");
    // The echo comes back as the probe leaves the wire (67 ms at 1200 baud),
    // and a few milliseconds later through a slow adapter.
    for (int index : {0, 4, 7})
        for (int delay : {0, 5})
            QTest::addRow("%d baud, echo %d ms late", int(QRequest::baudRateOfIndex(index)), delay)
                << index << delay;
    // Later than the echo test listens: the probe's echo comes in after the
    // first request went out, and is no answer to it.
    QTest::newRow("115200 baud, echo after the echo test") << 7 << 60;
}

void TstQRequestLate::echoAtEveryRate()
{
    VELOR_TEST_SHARE();
    QFETCH(int, baudIndex);
    QFETCH(int, echoDelayMs);
    TLinkHarness h(SimModel::M742New);
    h.sim.setWireTiming(true, QRequest::baudRateOfIndex(baudIndex));
    SimFault f;
    QVERIFY(SimFault::parse(QString("kind=echo,ms=%1").arg(echoDelayMs), &f));
    h.sim.addFault(f);
    QVERIFY(h.start(fastTiming(), baudIndex));
    // The probe leaves the port, its echo is heard, and every answer is
    // taken from behind the echoed request. (Whether the echo test heard the
    // echo depends on how soon a loaded machine lets it through; the link
    // takes an echoed request off an answer either way.)
    QVERIFY(h.identify());
    QCOMPARE(g_iDevType, int(typeDev742New));
    QVERIFY(h.sig.errors.isEmpty());
    QCOMPARE(h.sim.requestLog().size(), 4);
}

QTEST_MAIN(TstQRequestLate)
#include "tst_qrequestlate.moc"
