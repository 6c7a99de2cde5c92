// The book of answers a device still owes, fed with scripted times: which
// attempt an answer pays, what lateness is learnt from it, and how long the
// answers still owed are waited for. A device answers in order, so an
// answer always pays the oldest attempt owed; paired with a newer one, the
// lateness learnt is short by the time between the attempts, and the
// answers behind it are given up on before they come.

#include "link/modbusrtu.h"
#include "link/owedanswers.h"

#include <QtTest>

namespace {

constexpr qint64 kMs = 1000000;

const QByteArray kRequest = modbus::readRequest(1, 258, 6);

QByteArray readAnswer(quint8 iFill)
{
    QByteArray a("\x01\x03\x0c", 3);
    a += QByteArray(12, char(iFill));
    return modbus::withCrc(a);
}

TOwedAnswers openBook(qint64 iTimeoutNs)
{
    TOwedAnswers book;
    book.begin(kRequest, {12}, iTimeoutNs, modbus::TExceptions::All);
    return book;
}

} // namespace

class TstOwedAnswers : public QObject
{
    Q_OBJECT

private slots:
    void answerPaysTheOldestAttempt();
    void steadyLatencyIsWaitedFor_data();
    void steadyLatencyIsWaitedFor();
    void lateBytesPayInOrder();
    void nothingLearntWaitsATimeout();
};

void TstOwedAnswers::answerPaysTheOldestAttempt()
{
    // Attempts at 0 and 50 ms; an answer at 98 ms answers the first.
    TOwedAnswers book = openBook(40 * kMs);
    book.attemptSent(0);
    book.attemptSent(50 * kMs);
    book.answerArrived(98 * kMs);
    QCOMPARE(book.owedCount(), 1);
    QCOMPARE(book.delayNs(), 98 * kMs);
    // The second attempt's answer is waited for as late as the first came,
    // and a time-out (or the margin) more.
    QCOMPARE(book.giveUpAtNs(0), (50 + 98 + 40) * kMs);
    QCOMPARE(book.giveUpAtNs(70 * kMs), (50 + 98 + 70) * kMs);
    // The longest delay is kept: a prompter answer teaches nothing shorter.
    book.answerArrived(60 * kMs);
    QCOMPARE(book.delayNs(), 98 * kMs);
    QVERIFY(!book.isOwed());
}

void TstOwedAnswers::steadyLatencyIsWaitedFor_data()
{
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("betweenAttemptsMs");
    QTest::addColumn<int>("latencyMs");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("marginMs");
    // A device that answers every attempt the same time late, with the
    // attempts a time-out and a pause apart: every answer owed comes, and
    // must come before the book gives it up.
    QTest::newRow("1.2 time-outs, two attempts") << 40 << 45 << 48 << 2 << 70;
    QTest::newRow("1.9 time-outs, two attempts") << 40 << 45 << 76 << 2 << 70;
    QTest::newRow("1.9 time-outs, no margin") << 40 << 45 << 76 << 2 << 0;
    QTest::newRow("2.5 time-outs, three attempts") << 40 << 45 << 100 << 3 << 0;
    QTest::newRow("4.5 time-outs, five attempts") << 40 << 41 << 180 << 5 << 0;
    QTest::newRow("a write, no pause between attempts") << 700 << 701 << 1300 << 2 << 100;
}

void TstOwedAnswers::steadyLatencyIsWaitedFor()
{
    QFETCH(int, timeoutMs);
    QFETCH(int, betweenAttemptsMs);
    QFETCH(int, latencyMs);
    QFETCH(int, attempts);
    QFETCH(int, marginMs);
    TOwedAnswers book = openBook(timeoutMs * kMs);
    for (int k = 0; k < attempts; ++k)
        book.attemptSent(k * betweenAttemptsMs * kMs);
    for (int k = 0; k < attempts; ++k) {
        const qint64 iArrives = (k * betweenAttemptsMs + latencyMs) * kMs;
        if (k > 0)
            QVERIFY2(iArrives <= book.giveUpAtNs(marginMs * kMs),
                     qPrintable(QStringLiteral("answer %1 of %2 given up on at %3 ms, comes at %4 ms")
                                    .arg(k + 1)
                                    .arg(attempts)
                                    .arg(book.giveUpAtNs(marginMs * kMs) / kMs)
                                    .arg(iArrives / kMs)));
        book.answerArrived(iArrives);
        QCOMPARE(book.delayNs(), latencyMs * kMs);
    }
    QVERIFY(!book.isOwed());
}

void TstOwedAnswers::lateBytesPayInOrder()
{
    // Bytes that came between two waits: an echo of the request, two
    // answers and the start of a third. Each whole answer pays one attempt,
    // the first is the one taken.
    TOwedAnswers book = openBook(40 * kMs);
    book.attemptSent(0);
    book.attemptSent(50 * kMs);
    book.attemptSent(100 * kMs);
    const QByteArray first = readAnswer(0x11);
    const QByteArray second = readAnswer(0x22);
    book.addLate(kRequest + first + second + readAnswer(0x33).left(4));
    QByteArray taken;
    QVERIFY(book.takeLateAnswer(130 * kMs, &taken));
    QCOMPARE(taken, first);
    QCOMPARE(book.owedCount(), 1);
    QCOMPARE(book.delayNs(), 130 * kMs);
    // The rest of the third comes; nothing is taken without a place for it.
    book.addLate(readAnswer(0x33).mid(4));
    QVERIFY(!book.takeLateAnswer(150 * kMs, nullptr));
    QVERIFY(!book.isOwed());
    // Bytes that come once nothing is owed are nobody's answer.
    book.addLate(readAnswer(0x44));
    book.attemptSent(200 * kMs);
    QVERIFY(!book.takeLateAnswer(210 * kMs, &taken));
    QCOMPARE(book.owedCount(), 1);
}

void TstOwedAnswers::nothingLearntWaitsATimeout()
{
    // No answer came yet: the answer owed is waited for a time-out after
    // its attempt's own time-out, or the margin when that is longer.
    TOwedAnswers book = openBook(40 * kMs);
    book.attemptSent(10 * kMs);
    book.attemptSent(60 * kMs);
    QCOMPARE(book.delayNs(), qint64(-1));
    QCOMPARE(book.giveUpAtNs(0), (10 + 40 + 40) * kMs);
    QCOMPARE(book.giveUpAtNs(100 * kMs), (10 + 40 + 100) * kMs);
    // A new request starts a new book.
    book.begin(kRequest, {12}, 40 * kMs, modbus::TExceptions::All);
    QVERIFY(!book.isOwed());
    QCOMPARE(book.delayNs(), qint64(-1));
    QVERIFY(book.isOpen());
}

QTEST_MAIN(TstOwedAnswers)
#include "tst_owedanswers.moc"
