// Two copies of the program on one database, each a process of its own: a
// store waits while the other copy is writing instead of being refused, and
// two copies started together on a new file make its tables once, as the
// two statements of a fresh database.
//
// The other copy is this executable started again with an argument; it says
// what it does line by line and waits for the test's word where the race
// must be held.
#include "sqliteprobe.h"
#include "store/cfgdatabase.h"
#include "store/historymodel.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstring>

namespace {

/// How long a copy may take to say its next line before the test gives up
/// on it: a watchdog, not a wait; every line comes as soon as it is said.
constexpr int kWatchdogMsec = 60000;

// ---- the other copy -------------------------------------------------------------

void say(const char *sLine)
{
    std::fputs(sLine, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

/// Waits for the test's word; false when the test closed the line instead.
bool hear(const char *sWord)
{
    char line[64];
    return std::fgets(line, sizeof line, stdin) && std::strncmp(line, sWord, std::strlen(sWord)) == 0;
}

/// A copy in the middle of a store: the write lock taken, a row written,
/// the commit held until the test says "release".
int holdWrite(const QString &sPath)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(sPath);
    QSqlQuery q(db);
    if (!db.open() || !q.exec(QStringLiteral("BEGIN IMMEDIATE")) ||
        !q.exec(QStringLiteral("INSERT INTO devices (number, devType, date, comment) "
                               "VALUES ('2', 'Velor741', '01.01.2024 00:00:00', 'other copy')")))
        return 2;
    say("holding");
    if (!hear("release"))
        return 3;
    if (!q.exec(QStringLiteral("COMMIT")))
        return 4;
    say("released");
    return 0;
}

void schemaRead()
{
    say("schema read");
    if (!hear("go"))
        std::exit(3);
}

/// A copy starting: it opens the database as the program does, held once
/// it has read which tables the file holds until the test says "go".
int openAsACopy(const QString &sPath)
{
    cfgdb::setSchemaReadHook(&schemaRead);
    const cfgdb::TOpenResult res = cfgdb::open(sPath);
    say(res.bOk ? "opened" : qPrintable(QStringLiteral("failed: %1 (%2)").arg(res.sError, res.sDetail)));
    cfgdb::close();
    return 0;
}

// ---- the test's side --------------------------------------------------------------

/// Another copy of the program, started with `args`.
class TOtherCopy
{
public:
    explicit TOtherCopy(const QStringList &args)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), args);
    }
    ~TOtherCopy()
    {
        if (m_process.state() != QProcess::NotRunning && !finished())
            m_process.kill();
        m_process.waitForFinished(kWatchdogMsec);
    }
    TOtherCopy(const TOtherCopy &) = delete;
    TOtherCopy &operator=(const TOtherCopy &) = delete;

    /// The next line it says; empty when it ended without one.
    QByteArray line()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(kWatchdogMsec))
                return m_process.readAll().trimmed();
        }
        return m_process.readLine().trimmed();
    }
    void tell(const char *sWord)
    {
        m_process.write(QByteArray(sWord) + '\n');
        m_process.waitForBytesWritten(kWatchdogMsec);
    }
    /// Closes its input and waits for it to end; true when it ended well.
    bool finished()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(kWatchdogMsec) && m_process.exitStatus() == QProcess::NormalExit &&
               m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
};

QVariant scalar(const QString &sSql)
{
    QSqlQuery q;
    return q.exec(sSql) && q.next() ? q.value(0) : QVariant();
}

} // namespace

class TestTwoCopies : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void storeWaitsForTheOtherCopy_data();
    void storeWaitsForTheOtherCopy();
    void twoCopiesMakeOneSchema();
};

void TestTwoCopies::cleanup()
{
    cfgdb::close();
}

void TestTwoCopies::storeWaitsForTheOtherCopy_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>(
        "rows"); // devices rows afterwards: two stored, one of the other copy, and this one's
    QTest::newRow("store new") << "store new" << 4;
    QTest::newRow("store over a stored one") << "store over" << 3;
    QTest::newRow("copy") << "copy" << 4;
    QTest::newRow("removal") << "removal" << 2;
    QTest::newRow("history cell edit") << "cell edit" << 3;
}

void TestTwoCopies::storeWaitsForTheOtherCopy()
{
    QFETCH(QString, what);
    QFETCH(int, rows);
    QTemporaryDir dir;
    const QString sPath = dir.filePath(QStringLiteral("db.sl3"));
    QVERIFY(cfgdb::open(sPath).bOk);
    const int id = cfgdb::storeCfg(741, QStringLiteral("-1")).iId;
    QVERIFY(cfgdb::storeCfg(741, QStringLiteral("-1")).bOk);
    QVERIFY(!cfgdb::finishIntegrityCheck().bDamaged); // its indexes made before the other copy writes
    QHistoryModel history;
    QVERIFY(history.select());

    TOtherCopy other({QStringLiteral("--hold-write"), sPath});
    QCOMPARE(other.line(), QByteArray("holding"));
    // SQLite asks the busy handler only where waiting is possible: the other
    // copy is let go the first time this one waits for it.
    bool bReleased = false;
    TSqliteBusyHandler busy([&](int iCalls) {
        if (!bReleased) {
            other.tell("release");
            bReleased = other.line() == "released";
            return bReleased;
        }
        return iCalls < 1000; // the lock is free: the next try takes it
    });
    QVERIFY(busy.isValid());

    cfgdb::TStoreResult res;
    if (what == "cell edit") {
        res.bOk = history.setData(history.index(0, 4), QStringLiteral("edited"));
        res.sError = history.takeRefusedEdit();
    } else {
        res = what == "store new"    ? cfgdb::storeCfg(741, QStringLiteral("-1"))
              : what == "store over" ? cfgdb::storeCfg(741, QString::number(id))
              : what == "copy"       ? cfgdb::copyCfg(id)
                                     : cfgdb::removeCfg(id);
    }
    QVERIFY2(res.bOk, qPrintable(res.sError));
    QVERIFY(bReleased); // it waited for the other copy
    QVERIFY(other.finished());
    // Both writes are kept.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM devices WHERE comment='other copy'")).toInt(), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM devices")).toInt(), rows);
}

void TestTwoCopies::twoCopiesMakeOneSchema()
{
    QTemporaryDir dir;
    const QString sPath = dir.filePath(QStringLiteral("db.sl3"));
    TOtherCopy first({QStringLiteral("--open"), sPath});
    TOtherCopy second({QStringLiteral("--open"), sPath});
    // Both have found the new file without tables before either makes them.
    QCOMPARE(first.line(), QByteArray("schema read"));
    QCOMPARE(second.line(), QByteArray("schema read"));
    first.tell("go");
    second.tell("go");
    QCOMPARE(first.line(), QByteArray("opened"));
    QCOMPARE(second.line(), QByteArray("opened"));
    QVERIFY(first.finished());
    QVERIFY(second.finished());

    const cfgdb::TOpenResult res = cfgdb::open(sPath);
    QVERIFY(res.bOk);
    QVERIFY(!res.bCreated);
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral(
        "SELECT sql FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid")));
    QStringList sqls;
    while (q.next())
        sqls << q.value(0).toString();
    QCOMPARE(sqls, (QStringList{QLatin1String(cfgdb::kCreateDevices), QLatin1String(cfgdb::kCreateCoef)}));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--hold-write"))
        return holdWrite(args.at(2));
    if (args.size() == 3 && args.at(1) == QLatin1String("--open"))
        return openAsACopy(args.at(2));
    TestTwoCopies test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_twocopies.moc"
