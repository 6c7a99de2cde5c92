// velor_sharerunner, which runs a suite's shares side by side as one CTest
// entry: every row runs exactly once across the processes, and the entry
// fails when any one process fails or crashes, whatever the others did.
// The test runs the runner on itself: as a child it is a suite of rows that
// note themselves in a file and fail or crash where told.

#include "testshare.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace {

constexpr int kRows = 7;
const char *const kChildVar = "SHARERUNNER_TEST_DIR";

} // namespace

class TstShareRunner : public QObject
{
    Q_OBJECT

private slots:
    void childRow_data();
    void childRow();
    void entryOutcome_data();
    void entryOutcome();
};

void TstShareRunner::childRow_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < kRows; ++i)
        QTest::addRow("row %d", i) << i;
}

void TstShareRunner::childRow()
{
    if (!qEnvironmentVariableIsSet(kChildVar))
        QSKIP("a row of the suite the runner runs");
    VELOR_TEST_SHARE();
    QFETCH(int, row);
    QFile note(QDir(qEnvironmentVariable(kChildVar)).filePath(QStringLiteral("row%1").arg(row)));
    QVERIFY(note.open(QIODevice::Append));
    note.write(qgetenv("VELOR_TEST_SHARE") + '\n');
    note.close();
    const int iFail = qEnvironmentVariableIntValue("SHARERUNNER_TEST_FAIL");
    QVERIFY2(row != iFail - 1, "the row told to fail");
    if (row == qEnvironmentVariableIntValue("SHARERUNNER_TEST_CRASH") - 1)
        std::abort();
}

void TstShareRunner::entryOutcome_data()
{
    QTest::addColumn<QString>("share");   // the entry's own VELOR_TEST_SHARE
    QTest::addColumn<int>("processes");
    QTest::addColumn<int>("failRow");     // 1-based; 0 none
    QTest::addColumn<int>("crashRow");
    QTest::addColumn<QList<int>>("rows"); // the rows the entry runs
    QTest::addColumn<int>("exitCode");
    const QList<int> all = {0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("all pass") << QString() << 3 << 0 << 0 << all << 0;
    QTest::newRow("one row fails") << QString() << 3 << 5 << 0 << all << 1;
    QTest::newRow("the last process's row fails") << QString() << 3 << 3 << 0 << all << 1;
    QTest::newRow("one process crashes") << QString() << 3 << 0 << 2 << QList<int>{0, 1, 2, 3, 5, 6} << 1;
    QTest::newRow("more processes than rows") << QString() << 9 << 0 << 0 << all << 0;
    // The second of two entries, each of two processes: shares 3 and 4 of 4.
    QTest::newRow("the second of two entries") << QStringLiteral("2/2") << 2 << 0 << 0 << QList<int>{2, 3, 6} << 0;
}

void TstShareRunner::entryOutcome()
{
    if (qEnvironmentVariableIsSet(kChildVar))
        QSKIP("the runner's own test");
    QFETCH(QString, share);
    QFETCH(int, processes);
    QFETCH(int, failRow);
    QFETCH(int, crashRow);
    QFETCH(QList<int>, rows);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVar), dir.path());
    env.insert(QStringLiteral("SHARERUNNER_TEST_FAIL"), QString::number(failRow));
    env.insert(QStringLiteral("SHARERUNNER_TEST_CRASH"), QString::number(crashRow));
    env.remove(QStringLiteral("VELOR_TEST_SHARE"));
    if (!share.isEmpty())
        env.insert(QStringLiteral("VELOR_TEST_SHARE"), share);
    QProcess runner;
    runner.setProcessEnvironment(env);
    runner.setProcessChannelMode(QProcess::MergedChannels);
    runner.start(QStringLiteral(VELOR_SHARERUNNER), {QString::number(processes), QCoreApplication::applicationFilePath(),
                                QStringLiteral("childRow")});
    QVERIFY2(runner.waitForFinished(120000), qPrintable(runner.errorString()));
    const QString output = QString::fromLocal8Bit(runner.readAll());
    QCOMPARE(runner.exitStatus(), QProcess::NormalExit);
    QVERIFY2(runner.exitCode() == exitCode, qPrintable(output));
    // Every process's output is there, and every row ran once, in one share.
    QCOMPARE(output.count(QStringLiteral("Start testing of TstShareRunner")), processes);
    for (int i = 0; i < kRows; ++i) {
        QFile note(QDir(dir.path()).filePath(QStringLiteral("row%1").arg(i)));
        const int iRuns = note.open(QIODevice::ReadOnly) ? note.readAll().count('\n') : 0;
        QVERIFY2(iRuns == (rows.contains(i) ? 1 : 0), qPrintable(QStringLiteral("row %1: %2 runs").arg(i).arg(iRuns)));
    }
}

QTEST_GUILESS_MAIN(TstShareRunner)
#include "tst_sharerunner.moc"
