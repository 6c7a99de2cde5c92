// Faults of the line and the device, one table, answers that come after their
// time-out and the echo test at low and high rates: every failure ends with
// its code and attempts, nothing hangs, a failed read leaves the record as it
// was, and a late answer is never taken for another request's.

#include "linkharness.h"

#include "link/linkerrors.h"

#include "simfault.h"

#include <QSet>

#include <QtTest>

class TstQRequestFaults : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetGlobals(); }
    void faultMatrix_data();
    void faultMatrix();
    void lateAnswer_data();
    void lateAnswer();
    void echoAtEveryRate_data();
    void echoAtEveryRate();
};

enum TOperation { opIdentify, opRead, opWrite };
Q_DECLARE_METATYPE(TOperation)
Q_DECLARE_METATYPE(SimModel)

void TstQRequestFaults::faultMatrix_data()
{
    QTest::addColumn<TOperation>("op");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");       // iLastError afterwards
    QTest::addColumn<int>("reg");        // register whose requests are counted
    QTest::addColumn<int>("attempts");   // requests of that register
    QTest::addColumn<int>("errSignals"); // sigErr emissions of `code` (0 for success)

    QTest::newRow("read: silent block") << opRead << "reg=513,kind=silence" << -12 << 513 << 10 << 10;
    QTest::newRow("read: bad CRC") << opRead << "reg=513,kind=crc" << -15 << 513 << 10 << 10;
    QTest::newRow("read: exception stops at once")
        << opRead << "reg=513,kind=exception,code=2" << -16 << 513 << 1 << 1;
    QTest::newRow("read: two silent attempts")
        << opRead << "reg=513,kind=silence,attempts=1-2" << 0 << 513 << 3 << 0;
    QTest::newRow("read: truncated answer")
        << opRead << "reg=1025,kind=truncate,size=10" << -15 << 1025 << 10 << 10;
    // A byte count the block never gives is no answer to it.
    QTest::newRow("read: well-formed answer short of its block")
        << opRead << "reg=513,kind=short,size=20" << -15 << 513 << 10 << 10;
    QTest::newRow("read: other slave answers") << opRead << "reg=769,kind=address" << -15 << 769 << 10 << 10;
    QTest::newRow("read: other function") << opRead << "reg=769,kind=function" << -15 << 769 << 10 << 10;
    QTest::newRow("read: byte count off") << opRead << "reg=262,kind=bytecount" << -15 << 262 << 10 << 10;
    QTest::newRow("read: late within time-out") << opRead << "reg=513,kind=delay,ms=40" << 0 << 513 << 1 << 0;
    QTest::newRow("read: silent passports") << opRead << "reg=786,kind=silence" << -12 << 786 << 10 << 10;
    QTest::newRow("read: device dies") << opRead << "reg=545,kind=dead,size=3" << -12 << 545 << 1 << 9;
    QTest::newRow("read: line hangs up") << opRead << "reg=545,kind=hangup,size=0" << -12 << 545 << 1 << 10;
    QTest::newRow("read: fragments") << opRead << "kind=fragment,size=5,gap=1" << 0 << 257 << 1 << 0;
    QTest::newRow("read: echoing line") << opRead << "kind=echo" << 0 << 257 << 1 << 0;

    QTest::newRow("identify: model silent")
        << opIdentify << "reg=1800,kind=silence" << -12 << 1800 << 10 << 11;
    QTest::newRow("identify: model damaged") << opIdentify << "reg=1800,kind=crc" << -15 << 1800 << 10 << 10;
    QTest::newRow("identify: unknown model") << opIdentify << "kind=model,value=999" << -24 << 1800 << 1 << 1;
    QTest::newRow("identify: model bytes swapped")
        << opIdentify << "kind=model,value=59138" << -24 << 1800 << 1 << 1;
    QTest::newRow("identify: no version register")
        << opIdentify << "reg=1801,kind=exception,code=2" << 0 << 1801 << 1 << 0;
    QTest::newRow("identify: version silent")
        << opIdentify << "reg=1801,kind=silence" << -12 << 1801 << 10 << 10;
    QTest::newRow("identify: checksum silent")
        << opIdentify << "reg=263,kind=silence" << -12 << 263 << 10 << 10;
    QTest::newRow("identify: calibration silent")
        << opIdentify << "reg=257,kind=silence" << -12 << 257 << 10 << 10;
    QTest::newRow("identify: echoing line") << opIdentify << "kind=echo" << 0 << 1800 << 1 << 0;

    QTest::newRow("write: silent block") << opWrite << "reg=262,kind=silence" << -12 << 262 << 10 << 10;
    QTest::newRow("write: bad CRC") << opWrite << "reg=262,kind=crc" << -15 << 262 << 10 << 10;
    for (int code = 1; code <= 7; ++code)
        QTest::addRow("write: exception %d", code)
            << opWrite << QString("reg=1538,kind=exception,code=%1").arg(code) << -16 - code << 1538 << 10
            << 10;
    QTest::newRow("write: exception 9")
        << opWrite << "reg=1538,kind=exception,code=9" << -11 << 1538 << 10 << 10;
    QTest::newRow("write: echoing line") << opWrite << "kind=echo" << 0 << 1538 << 1 << 0;
    QTest::newRow("write: fragments") << opWrite << "kind=fragment,size=1,gap=1" << 0 << 1538 << 1 << 0;
}

void TstQRequestFaults::faultMatrix()
{
    QFETCH(TOperation, op);
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(int, reg);
    QFETCH(int, attempts);
    QFETCH(int, errSignals);

    SimFault f;
    QVERIFY2(SimFault::parse(fault, &f), qPrintable(fault));
    TLinkHarness h(SimModel::M742New);
    // An echoing line is tried at a rate where the echo test listens long
    // after the probe; at 115200 baud the probe is gone in under a millisecond.
    QVERIFY(h.start(fastTiming(), f.kind == SimFaultKind::Echo ? 4 : 7));
    QRequest &r = *h.request;
    // Faults of the line itself (echo, fragments) are there for the
    // identification too, as they would be on a real line.
    if (op != opIdentify && f.reg >= 0)
        QVERIFY(h.identify());
    h.sim.addFault(f);
    if (op != opIdentify && f.reg < 0)
        QVERIFY(h.identify());
    h.sim.clearRecords();
    h.sig.clear();
    r.iLastError = 0;

    const QByteArray before = recordBytes(typeDev742New);
    TRequestFlag &flag = op == opIdentify ? r.bIdentify : op == opRead ? r.bReadCfg : r.bWriteCfg;
    QVERIFY2(h.run(flag, 30000), "the request never ended");
    if (qEnvironmentVariableIsSet("LINKDEBUG")) {
        qDebug() << h.sig.errors << h.sig.infos.mid(h.sig.infos.size() - 5);
        for (auto &q : h.sim.requestLog())
            qDebug() << q.function << q.reg << q.quantity << q.faulted;
    }
    QCOMPARE(int(r.iLastError), code);
    QCOMPARE(h.sim.requestCount(quint16(reg)), attempts);
    QCOMPARE(int(h.sig.errors.count(code)), code ? errSignals : 0);
    QCOMPARE(h.sig.blocks, QList<bool>({true, false}));
    if (op == opRead && code != 0)
        QCOMPARE(recordBytes(typeDev742New), before);
    if (op == opWrite)
        QCOMPARE(h.sig.progress.last(), 100);
    if (op == opIdentify && code == 0)
        QCOMPARE(g_iDevType, int(typeDev742New));

    // The link is still usable afterwards (a hung-up line excepted).
    h.sim.clearFaults();
    if (!h.server.lineClosed())
        QVERIFY(h.identify());
}

void TstQRequestFaults::lateAnswer_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<TOperation>("op");
    QTest::addColumn<int>("reg");
    const QList<QPair<const char *, SimModel>> models = {{"741", SimModel::M741},
                                                         {"742 Old rules", SimModel::M742Old},
                                                         {"742 New Rules", SimModel::M742New},
                                                         {"743", SimModel::M743}};
    for (const auto &m : models) {
        // 514 is followed by a block of the same length, so the late answer
        // would fit it; 260 is the changed-days table, late into the scheme
        // code or the calculation banks.
        QTest::addRow("%s: read, late 514", m.first) << m.second << opRead << 514;
        QTest::addRow("%s: read, late 260", m.first) << m.second << opRead << 260;
        QTest::addRow("%s: write, late 514", m.first) << m.second << opWrite << 514;
    }
}

void TstQRequestFaults::lateAnswer()
{
    QFETCH(SimModel, model);
    QFETCH(TOperation, op);
    QFETCH(int, reg);
    const int iDevType = devTypeOf(model);
    TLinkHarness h(model);
    h.sim.setWireTiming(true, 115200);
    QVERIFY(h.start());
    QRequest &r = *h.request;
    QVERIFY(h.identify());
    if (op == opWrite) {
        const QByteArray mine = otherImage(h.sim.image());
        QByteArray record = recordBytes(iDevType);
        record.replace(4, mine.size() - 4, mine.mid(4));
        setRecordBytes(iDevType, record);
    }
    // The answer to the first request of the block comes long after its
    // time-out, while the link is busy with the attempts that follow.
    SimFault f;
    QVERIFY(SimFault::parse(QString("reg=%1,kind=delay,ms=300,attempts=1").arg(reg), &f));
    h.sim.addFault(f);
    h.sim.clearRecords();
    r.iLastError = 0;

    const QByteArray before = recordBytes(iDevType);
    const QByteArray deviceBefore = h.sim.image();
    QVERIFY(h.run(op == opRead ? r.bReadCfg : r.bWriteCfg));
    const int iCode = r.iLastError;
    QVERIFY2(iCode == 0 || iCode == errTimeout || iCode == errCrc, qPrintable(QString::number(iCode)));
    QVERIFY(h.sim.requestCount(quint16(reg)) >= 2);

    if (op == opRead) {
        // Every block holds the device's bytes, or the read failed and
        // changed nothing.
        QCOMPARE(recordBytes(iDevType), iCode == 0 ? expectedAfterRead(iDevType, before, h.sim.image()) : before);
        return;
    }
    // Each block the device took holds the record's bytes, and a write
    // reported whole reached every block.
    QByteArray expected = deviceBefore;
    QSet<quint16> written;
    for (const SimWriteRecord &w : h.sim.writeLog())
        written << w.reg;
    for (const TBlockStep &s : writePlan(iDevType, g_bNewRules)) {
        if (s.kind != TBlockKind::Write)
            continue;
        QVERIFY(iCode != 0 || written.contains(s.iRegister));
        if (written.contains(s.iRegister))
            expected.replace(s.iOffset, s.iLength, before.mid(s.iOffset, s.iLength));
    }
    QCOMPARE(h.sim.image(), expected);
}

void TstQRequestFaults::echoAtEveryRate_data()
{
    QTest::addColumn<int>("baudIndex");
    QTest::addColumn<int>("echoDelayMs");
    // The echo comes back as the probe leaves the wire (67 ms at 1200 baud),
    // and a few milliseconds later through a slow adapter.
    for (int index : {0, 4, 7})
        for (int delay : {0, 5})
            QTest::addRow("%d baud, echo %d ms late", int(QRequest::baudRateOfIndex(index)), delay)
                << index << delay;
}

void TstQRequestFaults::echoAtEveryRate()
{
    QFETCH(int, baudIndex);
    QFETCH(int, echoDelayMs);
    TLinkHarness h(SimModel::M742New);
    h.sim.setWireTiming(true, QRequest::baudRateOfIndex(baudIndex));
    SimFault f;
    QVERIFY(SimFault::parse(QString("kind=echo,ms=%1").arg(echoDelayMs), &f));
    h.sim.addFault(f);
    QVERIFY(h.start(fastTiming(), baudIndex));
    QVERIFY(h.identify());
    QVERIFY(g_bEcho);
    QCOMPARE(g_iDevType, int(typeDev742New));
    QVERIFY(h.sig.errors.isEmpty());
    QCOMPARE(h.sim.requestLog().size(), 4);
}

QTEST_MAIN(TstQRequestFaults)
#include "tst_qrequestfaults.moc"
