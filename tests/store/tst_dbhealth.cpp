// Writes into the database that the system refuses, said as what they are:
// a disk without a free inode (space left, no file can be made, so SQLite
// cannot make its journal and says only that it could not open a file) is
// a disk without room, tried again once room is made, no restart; an
// immutable file (SQLite says "disk I/O error") is refused access, as a
// read-only file. Every write of the store: a store, a copy, a removal, a
// comment edited in the history. The real thing where this machine lets a
// test make it (mounting a small filesystem, the immutable flag), and the
// same failures simulated everywhere (tests/support/sqlitefaults.h with the
// store's seam for the system's answer).
#include "fullfilesystem.h"
#include "images/globals.h"
#include "sqlitefaults.h"
#include "store/cfgdatabase.h"
#include "store/historymodel.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <memory>

namespace {

enum class TCause { NoFreeInode, Immutable };
enum class TWay { Store, Copy, Removal, Comment };

int rowCount(const char *sTable)
{
    QSqlQuery q;
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(sTable)) && q.next()
               ? q.value(0).toInt()
               : -1;
}

} // namespace

Q_DECLARE_METATYPE(TCause)
Q_DECLARE_METATYPE(TWay)

class TestDbHealth : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void systemRefusesTheWrite_data();
    void systemRefusesTheWrite();
    void openWithoutRoom_data();
    void openWithoutRoom();
    void systemAnswers_data();
    void systemAnswers();

private:
    /// What `way` gives on configuration `id`: the user's words of its
    /// failure (empty when it went through) and SQLite's own text.
    static QString attempt(TWay way, int id, QString *pDetail);
};

void TestDbHealth::cleanup()
{
    cfgdb::close();
    cfgdb::setSystemWriteAnswer(0);
}

QString TestDbHealth::attempt(TWay way, int id, QString *pDetail)
{
    cfgdb::TStoreResult r;
    switch (way) {
    case TWay::Store:
        r = cfgdb::storeCfg(typeDev741, QStringLiteral("-1"));
        break;
    case TWay::Copy:
        r = cfgdb::copyCfg(id);
        break;
    case TWay::Removal:
        r = cfgdb::removeCfg(id);
        break;
    case TWay::Comment: {
        QHistoryModel model;
        if (!model.select())
            return QStringLiteral("the history cannot be read");
        const int iRow = model.rowOfId(id);
        if (model.setData(model.index(iRow, 4), QStringLiteral("edited")))
            return QString();
        return model.takeRefusedEdit(pDetail);
    }
    }
    *pDetail = r.sDetail;
    return r.bOk ? QString() : r.sError;
}

void TestDbHealth::systemRefusesTheWrite_data()
{
    QTest::addColumn<bool>("real");
    QTest::addColumn<TCause>("cause");
    QTest::addColumn<TWay>("way");
    const struct {
        const char *sName;
        TWay way;
    } ways[] = {
        {"store", TWay::Store}, {"copy", TWay::Copy}, {"removal", TWay::Removal}, {"comment", TWay::Comment}};
    for (bool bReal : {true, false})
        for (TCause cause : {TCause::NoFreeInode, TCause::Immutable})
            for (const auto &w : ways)
                QTest::addRow("%s, %s, %s", bReal ? "real" : "simulated",
                              cause == TCause::NoFreeInode ? "no free inode" : "immutable file", w.sName)
                    << bReal << cause << w.way;
}

void TestDbHealth::systemRefusesTheWrite()
{
    QFETCH(bool, real);
    QFETCH(TCause, cause);
    QFETCH(TWay, way);
    QTemporaryDir dir;
    std::unique_ptr<TTinyFilesystem> fs;
    std::unique_ptr<TSqliteFaults> faults;
    QString sFolder = dir.path();
    if (real && cause == TCause::NoFreeInode) {
        fs.reset(new TTinyFilesystem(1024, 64));
        if (!fs->isMounted())
            QSKIP("no right to mount a filesystem here; the simulated rows test the same");
        sFolder = fs->path();
    } else if (!real) {
        faults.reset(new TSqliteFaults);
        QVERIFY(faults->isValid());
    }
    const QString sDb = sFolder + QStringLiteral("/db.sl3");
    QVERIFY(cfgdb::open(sDb).bOk);
    clearVelorConfig();
    const int id = cfgdb::storeCfg(typeDev741, QStringLiteral("-1")).iId;
    QVERIFY(cfgdb::storeCfg(typeDev741, QStringLiteral("-1")).bOk);
    QVERIFY(!cfgdb::finishIntegrityCheck().bDamaged);

    std::unique_ptr<TImmutableFile> immutable;
    if (real && cause == TCause::NoFreeInode) {
        QVERIFY(fs->useUpInodes() > 0);
    } else if (real) {
        immutable.reset(new TImmutableFile(sDb));
        if (!immutable->isSet())
            QSKIP("no right to make a file immutable here; the simulated rows test the same");
    } else {
        cfgdb::setSystemWriteAnswer(cause == TCause::NoFreeInode ? ENOSPC : EPERM);
        faults->setFault(cause == TCause::NoFreeInode ? TSqliteFaults::NoJournal
                                                      : TSqliteFaults::DatabaseWrites);
    }

    QString sDetail;
    const QString sError = attempt(way, id, &sDetail);
    // What it is and what to do, in the user's words; SQLite's own text is
    // kept for the log.
    if (cause == TCause::NoFreeInode) {
        QVERIFY2(sError.startsWith("The disk of the database " + QDir::toNativeSeparators(sDb) +
                                   " has no room for another file") &&
                     sError.contains("nothing was stored. Free some space on it and try again."),
                 qPrintable(sError));
        QVERIFY2(!sError.contains("start the program again"), qPrintable(sError));
    } else {
        QVERIFY2(sError.startsWith("The database " + QDir::toNativeSeparators(sDb) + " is read-only"),
                 qPrintable(sError));
    }
    QVERIFY2(!sError.contains("input/output") && !sError.contains("cannot be opened"), qPrintable(sError));
    QVERIFY(!sDetail.isEmpty());

    if (cause == TCause::NoFreeInode) {
        // Nothing was lost, and once there is room the same write goes
        // through: no restart.
        QCOMPARE(rowCount("devices"), 2);
        QCOMPARE(rowCount("coef"), 2);
        if (fs)
            QVERIFY(QFile::remove(fs->filePath(QStringLiteral("inode1"))));
        else
            faults->setFault(TSqliteFaults::None);
        QCOMPARE(attempt(way, id, &sDetail), QString());
    } else {
        // Refused access stays refused, with the same words, until the
        // program starts again; the history shows all that was stored.
        QCOMPARE(cfgdb::storeCfg(typeDev741, QStringLiteral("-1")).sError, sError);
        // A read puts back what the failed write left in the journal first,
        // and is refused too: said as the same refusal.
        {
            QHistoryModel model;
            if (model.select())
                model.data(model.index(0, 4));
            QVERIFY(model.lastError().isValid());
            QCOMPARE(int(cfgdb::noteFailure(model.lastError())), int(cfgdb::TDbProblem::ReadOnly));
        }
        immutable.reset();
        if (faults)
            faults->setFault(TSqliteFaults::None);
        QCOMPARE(rowCount("devices"), 2);
        QCOMPARE(rowCount("coef"), 2);
    }
}

void TestDbHealth::openWithoutRoom_data()
{
    QTest::addColumn<bool>("real");
    QTest::newRow("real: a new database") << true;
    QTest::newRow("simulated: the tables of an empty one") << false;
}

void TestDbHealth::openWithoutRoom()
{
    // Nothing of the history can be made: said as the disk without room,
    // and the start is what to try again.
    QFETCH(bool, real);
    QTemporaryDir dir;
    std::unique_ptr<TTinyFilesystem> fs;
    std::unique_ptr<TSqliteFaults> faults;
    QString sDb = dir.filePath(QStringLiteral("db.sl3"));
    if (real) {
        fs.reset(new TTinyFilesystem(1024, 64));
        if (!fs->isMounted())
            QSKIP("no right to mount a filesystem here; the simulated row tests the same");
        QVERIFY(fs->useUpInodes() > 0);
        sDb = fs->filePath(QStringLiteral("db.sl3"));
    } else {
        faults.reset(new TSqliteFaults);
        QVERIFY(faults->isValid());
        QVERIFY(QFile(sDb).open(QIODevice::WriteOnly));
        faults->setFault(TSqliteFaults::NoJournal);
        cfgdb::setSystemWriteAnswer(ENOSPC);
    }
    const cfgdb::TOpenResult res = cfgdb::open(sDb);
    QVERIFY(!res.bOk);
    QCOMPARE(int(res.problem), int(cfgdb::TDbProblem::NoRoomForJournal));
    QVERIFY2(res.sError.startsWith("The disk of the database " + QDir::toNativeSeparators(sDb) +
                                   " has no room for another file") &&
                 res.sError.endsWith("Free some space on it, then start the program again."),
             qPrintable(res.sError));
    QVERIFY(!res.sDetail.isEmpty());
    // Every store is refused with the same words.
    QCOMPARE(cfgdb::storeCfg(typeDev741, QStringLiteral("-1")).sError, res.sError);
}

void TestDbHealth::systemAnswers_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("problem");
    QTest::newRow("no space") << ENOSPC << int(cfgdb::TDbProblem::NoRoomForJournal);
    QTest::newRow("over the quota") << EDQUOT << int(cfgdb::TDbProblem::NoRoomForJournal);
    QTest::newRow("not permitted") << EPERM << int(cfgdb::TDbProblem::ReadOnly);
    QTest::newRow("access") << EACCES << int(cfgdb::TDbProblem::ReadOnly);
    QTest::newRow("read-only filesystem") << EROFS << int(cfgdb::TDbProblem::ReadOnly);
    // SQLite's own words stand.
    QTest::newRow("input/output") << EIO << int(cfgdb::TDbProblem::None);
    QTest::newRow("takes it") << 0 << int(cfgdb::TDbProblem::None);
}

void TestDbHealth::systemAnswers()
{
    QFETCH(int, error);
    QFETCH(int, problem);
    QTemporaryDir dir;
    const QString sDb = QDir::toNativeSeparators(dir.filePath(QStringLiteral("db.sl3")));
    QFile(sDb).open(QIODevice::WriteOnly);
    cfgdb::setSystemWriteAnswer(error);
    QCOMPARE(int(cfgdb::systemWriteProblem(sDb)), problem);
    cfgdb::setSystemWriteAnswer(0);
    // A writable file in a folder that takes a new file: nothing to say,
    // and nothing left beside it.
    QCOMPARE(int(cfgdb::systemWriteProblem(sDb)), int(cfgdb::TDbProblem::None));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"db.sl3"});
}

QTEST_GUILESS_MAIN(TestDbHealth)
#include "tst_dbhealth.moc"
