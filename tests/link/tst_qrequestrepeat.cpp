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
// come, damaged or not, and fails the request only when it goes unanswered
// twice.

#include "linkharness.h"
#include "testshare.h"

#include "link/linkerrors.h"

#include <QSet>
#include <QtTest>

Q_DECLARE_METATYPE(SimModel)
Q_DECLARE_METATYPE(TScriptedLine::TWhen)

namespace {

/// Short waits: every first attempt waits out its time-out, and what comes
/// back does not hang on how long the waits are.
TLinkTiming repeatTiming()
{
    TLinkTiming t = fastTiming(2);
    t.iUnansweredPauseMs = 0;
    t.iOwedMarginMs = 0;
    return t;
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
    QTest::addColumn<QString>("resyncFault");
    QTest::addColumn<int>("resyncReads");
    QTest::addColumn<int>("code");
    QTest::newRow("its answers damaged twice") << "reg=258,kind=crc,attempts=1-2" << 3 << 0;
    QTest::newRow("its answers damaged nine times") << "reg=258,kind=crc,attempts=1-9" << 10 << 0;
    QTest::newRow("unanswered twice") << "reg=258,kind=silence,attempts=1-2" << 2 << int(errTimeout);
}

void TstQRequestRepeat::resyncAfterALostAttempt()
{
    QFETCH(QString, resyncFault);
    QFETCH(int, resyncReads);
    QFETCH(int, code);
    const int iDevType = typeDev742New;
    TLinkHarness h(SimModel::M742New);
    TScriptedLine line(h.sim);
    QVERIFY(h.startScripted(line, repeatTiming()));
    QRequest &r = *h.request;
    QVERIFY(h.identify());
    h.sim.clearRecords();
    const QVector<TPlanned> planned = plannedRequests(iDevType, false);
    // The device does not hear the first attempt of the read's first block.
    SimFault lost;
    QVERIFY(SimFault::parse(
        QStringLiteral("reg=%1,fc=3,kind=silence,attempts=1").arg(std::get<1>(planned.at(0))), &lost));
    h.sim.addFault(lost);
    SimFault resync;
    QVERIFY(SimFault::parse(resyncFault, &resync));
    h.sim.addFault(resync);
    const QByteArray before = recordBytes(iDevType);
    const QByteArray deviceBefore = h.sim.image();

    r.iLastError = 0;
    QVERIFY(h.run(r.bReadCfg));
    QCOMPARE(int(r.iLastError), code);

    QVector<TPlanned> expected{planned.at(0), planned.at(0)};
    expected << QVector<TPlanned>(resyncReads, TPlanned{quint8(3), quint16(258), quint16(6)});
    if (code == 0)
        expected << planned.mid(1);
    QCOMPARE(requestsOf(h.sim.requestLog()), expected);
    QCOMPARE(recordBytes(iDevType), code == 0 ? expectedAfterRead(iDevType, before, deviceBefore) : before);
}

QTEST_MAIN(TstQRequestRepeat)
#include "tst_qrequestrepeat.moc"
