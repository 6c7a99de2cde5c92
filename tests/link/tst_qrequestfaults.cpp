// Faults of the line and the device, one table: every failure ends with its
// code and attempts, nothing hangs, and a failed read leaves the record as it
// was.

#include "linkharness.h"
#include "testshare.h"

#include "link/linkerrors.h"
#include "link/modbusrtu.h"

#include "simfault.h"

#include <QtTest>

class TstQRequestFaults : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetGlobals(); }
    void faultMatrix_data();
    void faultMatrix();
};

enum TOperation { opIdentify, opRead, opWrite };
Q_DECLARE_METATYPE(TOperation)

namespace {

/// The status text of the requests to `reg` in an operation on a 742 New Rules.
QString stepTextOf(TOperation op, int reg)
{
    if (op == opIdentify) {
        switch (reg) {
        case 1800:
            return QStringLiteral("Does device support new rules?");
        case 1801:
            return QStringLiteral("Interface version reading");
        case 263:
            return QStringLiteral("CRC calibr const reading");
        default:
            return QStringLiteral("Calibr const reading");
        }
    }
    for (const TBlockStep &s : op == opRead ? readPlan(typeDev742New) : writePlan(typeDev742New, true))
        if (s.iRegister == reg)
            return s.sStepText;
    return QString();
}

} // namespace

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
    // Busy (exception 6) refuses nothing: the block is asked for again.
    QTest::newRow("read: busy once") << opRead << "reg=513,kind=exception,code=6,attempts=1" << 0 << 513 << 2 << 0;
    QTest::newRow("read: busy on every attempt")
        << opRead << "reg=513,kind=exception,code=6" << -16 << 513 << 10 << 10;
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
    // Asked again after a refusal, the block is taken: the write was not
    // refused. The last block, so that no request after it says so instead.
    const int iLastBlock = writePlan(typeDev742New, true).last().iRegister;
    QTest::newRow("write: last block refused once, then taken")
        << opWrite << QString("reg=%1,kind=exception,code=2,attempts=1").arg(iLastBlock) << 0 << iLastBlock
        << 2 << 0;
    QTest::newRow("write: echoing line") << opWrite << "kind=echo" << 0 << 1538 << 1 << 0;
    QTest::newRow("write: fragments") << opWrite << "kind=fragment,size=1,gap=1" << 0 << 1538 << 1 << 0;
}

void TstQRequestFaults::faultMatrix()
{
    VELOR_TEST_SHARE();
    QFETCH(TOperation, op);
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(int, reg);
    QFETCH(int, attempts);
    QFETCH(int, errSignals);

    SimFault f;
    QVERIFY2(SimFault::parse(fault, &f), qPrintable(fault));
    TLinkHarness h(SimModel::M742New);
    // Rows whose attempts get no answer to the request (none, part of one,
    // another frame) wait out every time-out: a short one.
    // Every other row has a time-out no loaded machine comes near.
    const bool bWaitsOut = f.kind == SimFaultKind::Silence || f.kind == SimFaultKind::Truncate ||
                           f.kind == SimFaultKind::ShortData || f.kind == SimFaultKind::Dead ||
                           f.kind == SimFaultKind::Hangup || f.kind == SimFaultKind::WrongAddress ||
                           f.kind == SimFaultKind::WrongFunction || f.kind == SimFaultKind::WrongByteCount;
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
    if (bWaitsOut)
        r.setTiming(fastTiming(kShortTimeoutMs));

    const QByteArray before = recordBytes(typeDev742New);
    TRequestFlag &flag = op == opIdentify ? r.bIdentify : op == opRead ? r.bReadCfg : r.bWriteCfg;
    QVERIFY2(h.run(flag, 30000), "the request never ended");
    if (qEnvironmentVariableIsSet("LINKDEBUG")) {
        qDebug() << h.sig.errors << h.sig.infos.mid(h.sig.infos.size() - 5);
        for (auto &q : h.sim.requestLog())
            qDebug() << q.function << q.reg << q.quantity << q.faulted;
    }
    QCOMPARE(int(r.iLastError), code);
    // The simulator counts a request when its thread has read it off the
    // line, which on a loaded machine may be after the link gave up on it.
    QTRY_COMPARE_WITH_TIMEOUT(h.sim.requestCount(quint16(reg)), attempts, 10000);
    QCOMPARE(h.sig.errorsFrom(stepTextOf(op, reg), code), code ? errSignals : 0);
    QCOMPARE(h.sig.blocks, QList<bool>({true, false}));
    // Refused is how the last request ended: by the device's own exception.
    QCOMPARE(r.lastRequestRefused(),
             f.kind == SimFaultKind::Exception && f.code != modbus::kExcBusy && code != 0);
    // A refused block ends the read with what came before it (checked with
    // the read command); any other failure leaves the record as it was. A
    // device still busy after every attempt has refused nothing.
    const bool bRefusal = op == opRead && code == errExchange && f.code != modbus::kExcBusy;
    QCOMPARE(r.refusedBlock().isEmpty(), !bRefusal);
    if (op == opRead && code != 0 && !bRefusal)
        QCOMPARE(recordBytes(typeDev742New), before);
    if (op == opWrite)
        QCOMPARE(h.sig.progress.last(), 100);
    if (op == opIdentify && code == 0)
        QCOMPARE(g_iDevType, int(typeDev742New));

    // The link is still usable afterwards (a hung-up line excepted).
    r.setTiming(fastTiming());
    h.sim.clearFaults();
    if (!h.server.lineClosed())
        QVERIFY(h.identify());
}

QTEST_MAIN(TstQRequestFaults)
#include "tst_qrequestfaults.moc"
