// A device late by one attempt: it answers each request's first attempt
// only as the link repeats it, and the repeat at once. The late answer
// lands exactly as the repeat goes out (before the link counts the repeat
// as sent), or right behind it; the repeat's own answer follows. The link
// takes the late answer as the request's and counts the one behind it as
// the repeat's, so the line stays in step: a read or write of every model
// sends its plan alone, each request twice, and ends with the device's
// bytes. An answer behind the repeat that went uncounted would stay owed,
// be given up on, and bring a read of the line's place before the next
// request. The line is scripted (support/scriptedline.h): where each
// answer lands does not hang on the machine's speed.
//
// An attempt the device never heard is answered by none: counted as owed,
// the answer to the next attempt pays it, and the answer that one is owed
// never comes. It is given up on, and the line's place is read again
// before the next request; that read is asked again as long as answers
// come, damaged or busy, and fails the request only when its attempts have
// waited two whole waits together: each that waited half its wait or more
// (nothing came, an answer cut short, or noise behind a damaged one that
// stopped past the deadline or short of it) as a whole one, each shorter
// one for its share. Those charged whole are counted, not timed.

#include "linkharness.h"
#include "testshare.h"

#include "link/linkerrors.h"
#include "link/modbusrtu.h"
#include "link/qrequestwaits.h"

#include "simfault.h"

#include <QMap>
#include <QSet>
#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(SimModel)
Q_DECLARE_METATYPE(TScriptedLine::TWhen)

namespace {

constexpr int kTimeoutMs = 2;

/// Short waits: every first attempt waits out its time-out, and what comes
/// back does not hang on how long the waits are.
TLinkTiming repeatTiming(int iTimeoutMs = kTimeoutMs)
{
    TLinkTiming t = fastTiming(iTimeoutMs);
    t.iUnansweredPauseMs = 0;
    t.iOwedMarginMs = 0;
    return t;
}

/// The resync rows' time-out: their waits are charged as shares of the
/// resync's wait, so that wait is long beside what a loaded machine may add
/// to a quick answer's wait, or to noise that stops at a share of it.
constexpr int kResyncTimeoutMs = 50;

/// Noise behind the resync's answers: none, until the next frame, or else
/// ending this many milliseconds past the deadline of the wait it follows
/// (before it when negative).
constexpr int kNoNoise = std::numeric_limits<int>::min();
constexpr int kNoiseToNextFrame = std::numeric_limits<int>::max();
/// The look that finds the noise over, its last byte and the silence behind
/// it that ends the wait (1.75 ms at 115200 baud) take this long at most on
/// a quiet machine: noise that stops so long before the deadline lets the
/// wait end before it.
constexpr int kNoiseEndingMs = 4;

/// How long the wait for a resync's answer lasts at the least: the read's
/// time-out, shared out over a request's attempts, and both frames' time on
/// the wire (at 115200 baud).
int resyncDeadlineMs()
{
    using namespace linkwaits;
    return qMax(kResyncTimeoutMs, kResyncTimeoutMs * 10 / kResyncAttempts) +
           ceilMs(wireNs(modbus::readRequest(1, 258, 6).size() + modbus::readAnswerLength(6), 115200));
}

/// The requests the device took, in order.
QVector<TPlanned> requestsOf(const QVector<SimRequestRecord> &log)
{
    QVector<TPlanned> sent;
    for (const SimRequestRecord &rec : log)
        sent << TPlanned{rec.function, rec.reg, rec.function == modbus::kFnRead ? rec.quantity : quint16(0)};
    return sent;
}

QString describe(const TPlanned &p)
{
    return QStringLiteral("function %1, register %2 (%3 registers)")
        .arg(std::get<0>(p))
        .arg(std::get<1>(p))
        .arg(std::get<2>(p));
}

} // namespace

class TstQRequestRepeat : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetGlobals(); }
    void answerCrossingTheRepeat_data();
    void answerCrossingTheRepeat();
    void resyncAfterALostAttempt_data();
    void resyncAfterALostAttempt();
    void resyncCharges_data();
    void resyncCharges();
};

void TstQRequestRepeat::answerCrossingTheRepeat_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<bool>("write");
    QTest::addColumn<TScriptedLine::TWhen>("lateLands");
    QTest::addColumn<bool>("echo");
    const struct {
        const char *name;
        TScriptedLine::TWhen when;
        bool bEcho;
    } lines[] = {
        {"lands as the repeat goes out", TScriptedLine::TWhen::WithNext, false},
        {"lands as the repeat goes out, echoing line", TScriptedLine::TWhen::WithNext, true},
        {"comes right behind the repeat", TScriptedLine::TWhen::BehindNext, false},
    };
    for (const auto &m : namedSimModels())
        for (bool bWrite : {false, true})
            for (const auto &l : lines)
                QTest::addRow("%s: %s, late answer %s", m.first, bWrite ? "write" : "read", l.name)
                    << m.second << bWrite << l.when << l.bEcho;
}

void TstQRequestRepeat::answerCrossingTheRepeat()
{
    VELOR_TEST_SHARE();
    QFETCH(SimModel, model);
    QFETCH(bool, write);
    QFETCH(TScriptedLine::TWhen, lateLands);
    QFETCH(bool, echo);
    const int iDevType = devTypeOf(model);
    TLinkHarness h(model);
    TScriptedLine line(h.sim);
    line.setEcho(echo);
    QVERIFY(h.startScripted(line, repeatTiming()));
    QRequest &r = *h.request;
    r.setClock([] { return testClock(); });
    QVERIFY(h.identify());
    if (write) {
        const QByteArray mine = otherImage(h.sim.image());
        QByteArray record = recordBytes(iDevType);
        record.replace(4, mine.size() - 4, mine.mid(4));
        setRecordBytes(iDevType, record);
    }
    line.setScript([lateLands](const QByteArray &, int iAttempt) {
        return iAttempt == 1 ? lateLands : TScriptedLine::TWhen::Behind;
    });
    h.sim.clearRecords();
    const QByteArray before = recordBytes(iDevType);
    const QByteArray deviceBefore = h.sim.image();

    r.iLastError = 0;
    QVERIFY(h.run(write ? r.bWriteCfg : r.bReadCfg));
    QCOMPARE(g_bEcho.load(), echo);

    // The plan alone, every request twice: no read of the line's place.
    const QVector<TPlanned> sent = requestsOf(h.sim.requestLog());
    const QVector<TPlanned> planned = plannedRequests(iDevType, write);
    for (int i = 0; i < qMin(sent.size(), 2 * planned.size()); ++i)
        QVERIFY2(sent.at(i) == planned.at(i / 2),
                 qPrintable(QStringLiteral("frame %1 of %2: %3 in place of %4")
                                .arg(i + 1)
                                .arg(sent.size())
                                .arg(describe(sent.at(i)), describe(planned.at(i / 2)))));
    QCOMPARE(sent.size(), 2 * planned.size());
    QCOMPARE(int(r.iLastError), 0);
    QCOMPARE(line.heldAnswers(), 0);

    if (!write) {
        QCOMPARE(recordBytes(iDevType), expectedAfterRead(iDevType, before, deviceBefore));
        return;
    }
    QCOMPARE(recordBytes(iDevType), before);
    QByteArray expected = deviceBefore;
    for (const TBlockStep &s : writePlan(iDevType, g_bNewRules))
        if (s.kind == TBlockKind::Write)
            expected.replace(s.iOffset, s.iLength, before.mid(s.iOffset, s.iLength));
    QCOMPARE(h.sim.image(), expected);
}

void TstQRequestRepeat::resyncAfterALostAttempt_data()
{
    // How the request given up on lost its answer: unheard by the device, or
    // refused with an answer that comes only as the resync's read goes out
    // (or right behind it), where it must not be taken for the resync's.
    QTest::addColumn<QString>("lost");
    QTest::addColumn<QStringList>("resyncFaults");
    // Behind the resync's answers: kNoNoise, kNoiseToNextFrame, or the ms
    // past the deadline the noise ends (before it when negative).
    QTest::addColumn<int>("noise");
    QTest::addColumn<QList<int>>("resyncReads"); // first registers of the resync's reads, in order
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("fullWaits"); // resync attempts charged a whole wait
    const int iDeadlineMs = resyncDeadlineMs();
    auto times = [](int n) { return QList<int>() << QVector<int>(n, 258).toList(); };
    const QString sUnheard = QStringLiteral("unheard");
    // The resync's answers in turn damaged and cut short, for as long as it asks.
    QStringList inTurn;
    for (int i = 1; i <= 20; i += 2)
        inTurn << QStringLiteral("reg=258,kind=crc,attempts=%1").arg(i)
               << QStringLiteral("reg=258,kind=truncate,size=10,attempts=%1").arg(i + 1);
    QTest::newRow("damaged twice, then whole")
        << sUnheard << QStringList{"reg=258,kind=crc,attempts=1-2"} << kNoNoise << times(3) << 0 << 0;
    QTest::newRow("damaged nine times, then whole")
        << sUnheard << QStringList{"reg=258,kind=crc,attempts=1-9"} << kNoNoise << times(10) << 0 << 0;
    QTest::newRow("cut short once, then whole")
        << sUnheard << QStringList{"reg=258,kind=truncate,size=10,attempts=1"} << kNoNoise << times(2) << 0
        << 1;
    QTest::newRow("cut short every time")
        << sUnheard << QStringList{"reg=258,kind=truncate,size=10,attempts=all"} << kNoNoise << times(2)
        << int(errCrc) << 2;
    QTest::newRow("cut to the device's address every time")
        << sUnheard << QStringList{"reg=258,kind=truncate,size=1,attempts=all"} << kNoNoise << times(2)
        << int(errCrc) << 2;
    // Answered every time: said as damaged, as a request of the plan says it.
    QTest::newRow("damaged every time") << sUnheard << QStringList{"reg=258,kind=crc,attempts=all"}
                                        << kNoNoise << times(10) << int(errCrc) << 0;
    // Damaged, but the line goes on with noise past the deadline: each
    // attempt waited all the way, as one cut short does.
    QTest::newRow("damaged every time, noise behind past the deadline")
        << sUnheard << QStringList{"reg=258,kind=crc,attempts=all"} << kNoiseToNextFrame << times(2)
        << int(errCrc) << 2;
    // Noise that stops just past the deadline, before the frame it might
    // be is given up on: the wait ends at silence, but it ran its whole
    // length all the same.
    for (int iPastMs : {1, 15, 30})
        QTest::addRow("damaged every time, noise behind ending %d ms past the deadline", iPastMs)
            << sUnheard << QStringList{"reg=258,kind=crc,attempts=all"} << iPastMs << times(2) << int(errCrc)
            << 2;
    QTest::newRow("damaged once, noise behind ending past the deadline, then whole")
        << sUnheard << QStringList{"reg=258,kind=crc,attempts=1"} << 15 << times(2) << 0 << 1;
    // Noise that stops short of the deadline, and the silence behind it
    // too: the wait ends before its deadline, having cost most of it, and
    // is charged a whole one. The most a resync waits on such a line is
    // then two whole waits, not ten: the last row, noise that stops as late
    // as lets the wait end before the deadline, every time.
    const struct {
        const char *name;
        int iBeforeMs;
    } shortOf[] = {{"the wait's 40%", iDeadlineMs * 4 / 10},
                   {"the wait's 10%", iDeadlineMs / 10},
                   {"15 ms", 15},
                   {"as late as ends the wait", kNoiseEndingMs + 1}};
    for (const auto &b : shortOf)
        QTest::addRow("damaged every time, noise behind stopping %s before the deadline", b.name)
            << sUnheard << QStringList{"reg=258,kind=crc,attempts=all"} << -b.iBeforeMs << times(2)
            << int(errCrc) << 2;
    QTest::newRow("damaged once, noise behind stopping just before the deadline, then whole")
        << sUnheard << QStringList{"reg=258,kind=crc,attempts=1"} << -(kNoiseEndingMs + 1) << times(2) << 0
        << 1;
    QTest::newRow("unanswered twice") << sUnheard << QStringList{"reg=258,kind=silence,attempts=1-2"}
                                      << kNoNoise << times(2) << int(errTimeout) << 2;
    QTest::newRow("damaged and cut short in turn, every time")
        << sUnheard << inTurn << kNoNoise << times(4) << int(errCrc) << 2;
    // Asked again, as a request of the plan is; a busy answer could be the
    // read given up on, so another block confirms the line's place.
    QTest::newRow("busy three times, then whole")
        << sUnheard << QStringList{"reg=258,kind=exception,code=6,attempts=1-3"} << kNoNoise
        << times(4) + QList<int>{262} << 0 << 0;
    // Busy in a round is kept across the round's attempts.
    QTest::newRow("busy, then damaged, then whole")
        << sUnheard << QStringList{"reg=258,kind=exception,code=6,attempts=1", "reg=258,kind=crc,attempts=2"}
        << kNoNoise << times(3) + QList<int>{262} << 0 << 0;
    // Busy only with its checksum right: one damaged on the way is a damaged
    // answer, and the whole answer after it finds the line's place.
    QTest::newRow("busy, damaged on the way, then whole")
        << sUnheard << QStringList{"reg=258,kind=exception,code=6,attempts=1", "reg=258,kind=crc,attempts=1"}
        << kNoNoise << times(2) << 0 << 0;
    // Every round leaves the line's place unknown: as good as no answer.
    const QStringList busyEveryRound{
        "reg=258,kind=exception,code=6,attempts=1", "reg=258,kind=exception,code=6,attempts=3",
        "reg=262,kind=exception,code=6,attempts=1", "reg=262,kind=exception,code=6,attempts=3"};
    QTest::newRow("busy in every round")
        << sUnheard << busyEveryRound << kNoNoise << QList<int>{258, 258, 262, 262, 258, 258, 262, 262}
        << int(errTimeout) << 0;
    // A read whose answer may have any length can be taken for every
    // block's: the first round is ambiguous whatever comes, the others busy.
    QTest::newRow("a read of any length given up on, then busy in every round")
        << QStringLiteral("float order unheard")
        << QStringList{"reg=262,kind=exception,code=6,attempts=1", "reg=258,kind=exception,code=6,attempts=2",
                       "reg=262,kind=exception,code=6,attempts=3"}
        << kNoNoise << QList<int>{258, 262, 262, 258, 258, 262, 262} << int(errTimeout) << 0;
    // The waits are the whole resync's, whichever of its reads they fall to.
    QTest::newRow("a wait in each of two reads")
        << sUnheard
        << QStringList{"reg=258,kind=truncate,size=10,attempts=1", "reg=258,kind=exception,code=6,attempts=2",
                       "reg=262,kind=silence,attempts=all"}
        << kNoNoise << times(3) + QList<int>{262} << int(errTimeout) << 2;
    // The refusal of the request given up on is no answer to the resync's
    // read, whether it comes among the answers owed to the resync's first
    // attempt (as the second goes out) or ahead of an answer: the resync's
    // own answer is. Its second attempt's answer, taken for the first's,
    // is owed in turn: another block confirms the line's place.
    QTest::newRow("an earlier request's refusal lands as the resync's repeat goes out")
        << QStringLiteral("refused, lands with the resync's repeat")
        << QStringList{"reg=258,kind=silence,attempts=1"} << kNoNoise << times(2) + QList<int>{262} << 0 << 1;
    QTest::newRow("an earlier request's refusal lands right behind the resync's read")
        << QStringLiteral("refused, lands behind the resync's read") << QStringList() << kNoNoise << times(1)
        << 0 << 0;
}

void TstQRequestRepeat::resyncAfterALostAttempt()
{
    VELOR_TEST_SHARE();
    QFETCH(QString, lost);
    QFETCH(QStringList, resyncFaults);
    QFETCH(int, noise);
    QFETCH(QList<int>, resyncReads);
    QFETCH(int, code);
    QFETCH(int, fullWaits);
    const int iDevType = typeDev742New;
    TLinkHarness h(SimModel::M742New);
    TScriptedLine line(h.sim);
    QVERIFY(h.startScripted(line, repeatTiming(kResyncTimeoutMs)));
    QRequest &r = *h.request;
    QVERIFY(h.identify());
    h.sim.clearRecords();
    const QVector<TPlanned> planned = plannedRequests(iDevType, false);
    const quint16 iFirst = std::get<1>(planned.at(0));
    auto addFault = [&h](const QString &sFault) {
        SimFault f;
        QVERIFY2(SimFault::parse(sFault, &f), qPrintable(sFault));
        h.sim.addFault(f);
    };
    QVector<TPlanned> expected;
    if (lost == QLatin1String("float order unheard")) {
        // A float-order read before the configuration read loses its first
        // attempt; the read's first block is preceded by the resync.
        addFault(QStringLiteral("reg=1544,fc=3,kind=silence,attempts=1"));
        QVERIFY(h.run(r.bReadFloatOrder));
        QCOMPARE(int(r.iFloatOrder), int(h.sim.floatOrder()));
        expected << TPlanned{quint8(3), quint16(1544), quint16(0)}
                 << TPlanned{quint8(3), quint16(1544), quint16(0)};
    } else if (lost == QLatin1String("unheard")) {
        // The device does not hear the first attempt of the read's first block.
        addFault(QStringLiteral("reg=%1,fc=3,kind=silence,attempts=1").arg(iFirst));
        expected << planned.at(0) << planned.at(0);
    } else {
        // The device refuses the first attempt of the read's first block, and
        // its refusal comes only as the next request goes out.
        addFault(QStringLiteral("reg=%1,fc=3,kind=exception,code=2,attempts=1").arg(iFirst));
        const bool bBehind = lost.endsWith(QLatin1String("behind the resync's read"));
        const TScriptedLine::TWhen when =
            bBehind ? TScriptedLine::TWhen::BehindLater : TScriptedLine::TWhen::WithLater;
        const QByteArray firstFrame = modbus::readRequest(1, iFirst, std::get<2>(planned.at(0)));
        line.setScript([when, firstFrame](const QByteArray &frame, int iAttempt) {
            return frame == firstFrame && iAttempt == 1 ? when : TScriptedLine::TWhen::Behind;
        });
        if (!bBehind)
            line.setRelease([](const QByteArray &frame, int iAttempt) {
                return frame == modbus::readRequest(1, 258, 6) && iAttempt == 2;
            });
        expected << planned.at(0) << planned.at(0);
    }
    for (const QString &sFault : resyncFaults)
        addFault(sFault);
    if (noise != kNoNoise)
        line.setNoise([](const QByteArray &frame, int) { return frame == modbus::readRequest(1, 258, 6); },
                      noise == kNoiseToNextFrame ? -1 : resyncDeadlineMs() + noise);
    const QByteArray before = recordBytes(iDevType);
    const QByteArray deviceBefore = h.sim.image();
    const int iWaitsBefore = r.resyncFullWaits();

    r.iLastError = 0;
    h.sig.clear();
    QVERIFY(h.run(r.bReadCfg));
    QCOMPARE(int(r.iLastError), code);
    if (code != 0)
        QCOMPARE(h.sig.errors.last(), code);

    // The resync's reads (every block of them answers with a byte count of
    // its own), then the rest of the plan when the line was found again:
    // each request of it took its own answer.
    const QMap<int, quint16> registersOf{{258, 6}, {262, 28}};
    for (int iRegister : resyncReads)
        expected << TPlanned{quint8(3), quint16(iRegister), registersOf.value(iRegister)};
    if (code == 0)
        expected << planned.mid(lost == QLatin1String("float order unheard") ? 0 : 1);
    QCOMPARE(requestsOf(h.sim.requestLog()), expected);
    QCOMPARE(r.resyncFullWaits() - iWaitsBefore, fullWaits);
    QCOMPARE(recordBytes(iDevType), code == 0 ? expectedAfterRead(iDevType, before, deviceBefore) : before);
    QCOMPARE(line.heldAnswers(), 0);
}

void TstQRequestRepeat::resyncCharges_data()
{
    // What each resync attempt waited, as a share of its wait, where the
    // line let it end; the charges decide when the resync gives up. Pinned
    // here on scripted shares: on a line, a share is as long as the machine
    // lets it be.
    QTest::addColumn<QList<double>>("shares");
    QTest::addColumn<int>("attempts"); // made before the resync gives up; 0: not within these
    QTest::newRow("quick answers, damaged or busy")
        << QList<double>{0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02} << 0;
    QTest::newRow("silence twice") << QList<double>{1.0, 1.0} << 2;
    QTest::newRow("noise past the deadline, once short of it") << QList<double>{1.2, 0.02, 0.97} << 3;
    QTest::newRow("half a wait is a whole one") << QList<double>{0.5, 0.5} << 2;
    QTest::newRow("shorter waits add up: five at a third, then silence")
        << QList<double>{1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0} << 6;
    // The most a resync waits: charges just short of two whole waits, each
    // wait just short of half, then one whole wait more.
    QTest::newRow("worst case to the deadlines") << QList<double>{0.499, 0.499, 0.499, 0.499, 1.0} << 5;
    // A whole wait runs past its deadline by up to a frame's finishing
    // time (here about 0.42 of the wait, as at 2400 baud): noise stopping
    // just short of half the wait and noise past the deadline, by turns.
    QTest::newRow("worst case past the deadlines") << QList<double>{0.499, 1.417, 0.499, 1.417} << 4;
}

void TstQRequestRepeat::resyncCharges()
{
    QFETCH(QList<double>, shares);
    QFETCH(int, attempts);
    double dCharged = 0;
    double dWaited = 0;
    double dPast = 0; // the most a wait here ran past its deadline
    int iMade = 0;
    for (const double dShare : shares) {
        ++iMade;
        dWaited += dShare;
        dPast = qMax(dPast, dShare - 1.0);
        dCharged += linkwaits::resyncCharge(dShare, true);
        if (dCharged >= linkwaits::kResyncAttempts)
            break;
    }
    QCOMPARE(dCharged >= linkwaits::kResyncAttempts ? iMade : 0, attempts);
    // Whatever the waits, the resync waits less than one whole wait more
    // than the whole waits it may spend, and two runs past a deadline.
    QVERIFY2(dWaited < linkwaits::kResyncAttempts + 1 + 2 * dPast, qPrintable(QString::number(dWaited)));
    // An attempt with nothing to show, having had no port to wait on, is a
    // whole wait whatever its share.
    QCOMPARE(linkwaits::resyncCharge(0, false), 1.0);
}

QTEST_MAIN(TstQRequestRepeat)
#include "tst_qrequestrepeat.moc"
