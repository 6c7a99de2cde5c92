// A long run of answers that reach the link in random fragments: every read
// completes at its first attempt, and no byte is lost or doubled.

#include "linkharness.h"
#include "testshare.h"

#include "simfault.h"

#include <QtTest>

namespace {
/// Cycles of identification and read, in runs of kCyclesPerRun.
constexpr int kCycles = 200;
constexpr int kCyclesPerRun = 25;
} // namespace

class TstQRequestFragments : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetGlobals(); }
    void fragmentedStress_data();
    void fragmentedStress();
};

void TstQRequestFragments::fragmentedStress_data()
{
    QTest::addColumn<int>("firstCycle");
    for (int first = 0; first < kCycles; first += kCyclesPerRun)
        QTest::addRow("cycles %d to %d", first + 1, first + kCyclesPerRun) << first;
}

void TstQRequestFragments::fragmentedStress()
{
    VELOR_TEST_SHARE();
    QFETCH(int, firstCycle);
    TLinkHarness h(SimModel::M742New);
    QVERIFY(h.start());
    SimFault f;
    QVERIFY(SimFault::parse(QString("kind=fragment,size=16,gap=0,seed=%1").arg(4711 + firstCycle), &f));
    h.sim.addFault(f);
    // A different device image every cycle, so a byte lost or doubled anywhere shows.
    QByteArray img = h.sim.image();
    for (int i = 4; i < img.size(); ++i)
        img[i] = char(quint8(img.at(i)) + firstCycle);
    int iRequests = 0;
    for (int cycle = firstCycle; cycle < firstCycle + kCyclesPerRun; ++cycle) {
        for (int i = 4; i < img.size(); ++i)
            img[i] = char(quint8(img.at(i)) + 1);
        QVERIFY(h.sim.setImage(img));
        clearVelorConfig();
        h.sim.clearRecords();
        QVERIFY(h.identify());
        const QByteArray before = recordBytes(typeDev742New);
        QVERIFY(h.run(h.request->bReadCfg));
        QCOMPARE(int(h.request->iLastError), 0);
        QCOMPARE(recordBytes(typeDev742New), expectedAfterRead(typeDev742New, before, img));
        // No request needed a second attempt.
        QCOMPARE(h.sim.requestLog().size(), 104);
        iRequests += h.sim.requestLog().size();
    }
    QCOMPARE(iRequests, kCyclesPerRun * 104);
    QVERIFY(h.sig.errors.isEmpty());
}

QTEST_MAIN(TstQRequestFragments)
#include "tst_qrequestfragments.moc"
