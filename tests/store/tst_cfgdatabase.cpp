// The configuration store: schema of a fresh database, store/load round
// trips per model, copies, removal, quoting, damaged rows and failures.
#include "damageddb.h"
#include "imagefixtures.h"
#include "images/derived.h"
#include "images/globals.h"
#include "store/cfgdatabase.h"
#include "store/historymodel.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace fixtures;

namespace {

// Runs one statement on the default connection, binding values by position, and returns the first
// column of the first row; a failed statement and an empty result both give an invalid QVariant,
// which removal uses to show a row is gone.
QVariant scalar(const QString &sSql, const QVariantList &values = {})
{
    QSqlQuery q;
    q.prepare(sSql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    return q.exec() && q.next() ? q.value(0) : QVariant();
}

// A table name cannot be a bound value, so it is appended to the text; only fixed names are
// passed.
int rowCount(const char *sTable)
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sTable).toInt();
}

// A fixed moment for storeCfg and copyCfg, so the date text in a devices row can be compared
// exactly; roundTrip expects it in the form dd.MM.yyyy hh:mm:ss.
const QDateTime kWhen(QDate(2024, 3, 5), QTime(14, 2, 7));

} // namespace

// init runs before each case and cleanup after it, so every case starts on a newly created
// database file, with the records cleared and g_iDevType at 0.
class TestCfgDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshSchema();
    void roundTrip_data();
    void roundTrip();
    void typeWordZeroIsOldRules();
    void widens743Legacy();
    void updateKeepsLabelAndQuotes();
    void copiesInOneSecondKeepTheirImages();
    void copyWithoutImageWritesNothing();
    void removal();
    void damagedRowLeavesRecords_data();
    void damagedRowLeavesRecords();
    void failedStatementRollsBack();
    void notADatabase();
    void damagedPagesAreFoundAndRefused();
    void damageFoundWhileRunningIsKept_data();
    void damageFoundWhileRunningIsKept();
    void readOnlyFileIsSaidAndRefused();
    void lockedByAnotherCopy();
    void problemWords_data();
    void problemWords();
    void historyIndexes();

private:
    QTemporaryDir m_dir;
    // One path serves every case; init deletes the file there before opening.
    QString dbPath() const { return m_dir.filePath(QStringLiteral("db.sl3")); }
};

void TestCfgDatabase::init()
{
    // Removing the file first makes open create it anew, which bCreated must confirm.
    QFile::remove(dbPath());
    const cfgdb::TOpenResult res = cfgdb::open(dbPath());
    QVERIFY2(res.bOk, qPrintable(res.sError));
    QVERIFY(res.bCreated);
    clearVelorConfig();
    // The value damagedRowLeavesRecords expects a failed load to leave in g_iDevType.
    g_iDevType = 0;
}

void TestCfgDatabase::cleanup()
{
    cfgdb::close();
}

void TestCfgDatabase::freshSchema()
{
    // Only user tables, in the order they were made: names starting with sqlite_ are SQLite's own.
    // The statements must equal kCreateDevices and kCreateCoef character for character.
    QSqlQuery q(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='table' AND name NOT LIKE "
                               "'sqlite_%' ORDER BY rowid"));
    QStringList sqls;
    while (q.next())
        sqls << q.value(1).toString();
    QCOMPARE(sqls, (QStringList{QLatin1String(cfgdb::kCreateDevices), QLatin1String(cfgdb::kCreateCoef)}));
    QCOMPARE(rowCount("devices"), 0);
    // Opening an existing database creates nothing.
    cfgdb::close();
    const cfgdb::TOpenResult again = cfgdb::open(dbPath());
    QVERIFY(again.bOk);
    QVERIFY(!again.bCreated);
}

void TestCfgDatabase::roundTrip_data()
{
    // Types 742 and 7421 share the label Velor742, so the label alone cannot tell old rules from
    // new; the load must still give back the exact type, and typeWordZeroIsOldRules shows the
    // image's first two bytes take part in that.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::newRow("741") << 741 << "Velor741";
    QTest::newRow("742 Old rules") << 742 << "Velor742";
    QTest::newRow("742 New Rules") << 7421 << "Velor742";
    QTest::newRow("743") << 743 << "Velor743";
}

void TestCfgDatabase::roundTrip()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    fillImage(type, 7);
    *cfgComment(type) = QStringLiteral("Котельная №2");
    // The bytes before storing; the coef row must hold exactly these as hex text.
    const QByteArray stored = imageOf(type);

    // The id "-1" asks for a new row, so bInserted is true and res.iId names it.
    const cfgdb::TStoreResult res = cfgdb::storeCfg(type, QStringLiteral("-1"), kWhen);
    QVERIFY2(res.bOk, qPrintable(res.sError));
    QVERIFY(res.bInserted);
    QCOMPARE(scalar("SELECT devType FROM devices WHERE id=?", {res.iId}).toString(), label);
    QCOMPARE(scalar("SELECT date FROM devices WHERE id=?", {res.iId}).toString(),
             QStringLiteral("05.03.2024 14:02:07"));
    const QByteArray hex = scalar("SELECT config FROM coef WHERE id=?", {res.iId}).toByteArray();
    QCOMPARE(hex, stored.toHex());

    // What a load must give: the stored bytes with the derived bytes recomputed.
    g_iDevType = type;
    // Run with g_iDevType set to the model, as a load leaves it, so the derived bytes are
    // recomputed for the right record.
    recalcCfgCounters();
    const QByteArray expected = imageOf(type);

    // Clearing first means every value compared below can only have come from the database.
    clearVelorConfig();
    const cfgdb::TLoadResult loaded = cfgdb::loadCfg(res.iId);
    QVERIFY2(loaded.bOk, qPrintable(loaded.sMessage));
    QCOMPARE(g_iDevType, type);
    QCOMPARE(imageOf(type), expected);
    QCOMPARE(*cfgComment(type), QStringLiteral("Котельная №2"));
    // Only the date part of the stored date text reaches g_sDateCfg.
    QCOMPARE(g_sDateCfg, QStringLiteral("05.03.2024"));
}

// storeImage stores a given image under a given label; here the first two bytes are zeroed, and
// the load still takes the row as 742 under the old rules while the record keeps the word 0.
void TestCfgDatabase::typeWordZeroIsOldRules()
{
    QByteArray image = imageOf(742);
    image[0] = image[1] = 0;
    const cfgdb::TStoreResult res =
        cfgdb::storeImage(image, "1", cfgdb::deviceLabel(742), QString(), QStringLiteral("-1"));
    QVERIFY(res.bOk);
    QVERIFY(cfgdb::loadCfg(res.iId).bOk);
    QCOMPARE(g_iDevType, 742);
    QCOMPARE(g_cfg742Old.iTypeDev, quint16(0)); // the image keeps its stored word
}

// Builds a legacy 743 image from a wide one and checks that the load widens it back: the legacy
// layout lacks one byte in each of six 42-byte flowmeter records starting at offset 1049.
void TestCfgDatabase::widens743Legacy()
{
    // Channels that pass nothing to the passports, so the flowmeter bytes stay as stored.
    for (int l = 0; l < kChannelsPerTable; ++l) {
        g_cfg743.volParams[l].iType = 7;
        g_cfg743.tempParams[l].iType = 0xFF;
        g_cfg743.pressParams[l].iType = 0xFF;
    }
    quint8 *pFlow = reinterpret_cast<quint8 *>(g_cfg743.flowmeters);
    for (int i = 0; i < int(sizeof(g_cfg743.flowmeters)); ++i)
        pFlow[i] = quint8(1 + i % 250);
    const QByteArray wide = imageOf(743);
    QByteArray legacy = wide;
    // Byte 25 of record k sits at 1049 + 42·k + 25: 1074 for k = 0 up to 1284 for k = 5. Removing
    // from the last record back keeps the earlier offsets valid.
    for (int k = 5; k >= 0; --k)
        legacy.remove(1049 + 42 * k + 25, 1);
    // Six bytes shorter than the wide image.
    QCOMPARE(legacy.size(), kImage743LegacySize);

    const cfgdb::TStoreResult res =
        cfgdb::storeImage(legacy, "1", cfgdb::deviceLabel(743), QString(), QStringLiteral("-1"));
    QVERIFY(res.bOk);
    clearVelorConfig();
    QVERIFY(cfgdb::loadCfg(res.iId).bOk);
    const QByteArray loaded = imageOf(743);
    // Everything before the first missing byte is unchanged.
    QCOMPARE(loaded.left(1074), wide.left(1074));
    QByteArray expected = wide;
    // These six offsets come back as 0 in the wide layout, so the expected image takes the same
    // zeros.
    for (int off : {1074, 1116, 1158, 1200, 1242, 1284}) {
        QCOMPARE(int(quint8(loaded[off])), 0);
        expected[off] = 0;
    }
    // Past the flowmeter records nothing moved but the recomputed counts.
    QCOMPARE(loaded.mid(1300, 0x10dd - 1300), expected.mid(1300, 0x10dd - 1300));
    QCOMPARE(loaded.left(1300), expected.left(1300));
}

// A comment with a quote goes in and comes back unchanged; a second store over the same id then
// keeps one row and the label already in it.
void TestCfgDatabase::updateKeepsLabelAndQuotes()
{
    g_cfg741.sComment = QStringLiteral("O'Brien");
    const cfgdb::TStoreResult first = cfgdb::storeCfg(741, QStringLiteral("-1"));
    QVERIFY2(first.bOk, qPrintable(first.sError));
    QCOMPARE(scalar("SELECT comment FROM devices WHERE id=?", {first.iId}).toString(),
             QStringLiteral("O'Brien"));

    // Stored over the same row: a label in the row other than the model's stays.
    QSqlQuery().exec(QStringLiteral("UPDATE devices SET devType='custom'"));
    fillImage(741, 3);
    // Text that would close a quoted SQL string and drop coef; it reads back verbatim and coef can
    // still be read below, so it was stored as a value.
    g_cfg741.sComment = QStringLiteral("O'Brien's '; DROP TABLE coef; --");
    // Passing the existing id as text stores over that row: bInserted is false and iId stays the
    // same.
    const cfgdb::TStoreResult second = cfgdb::storeCfg(741, QString::number(first.iId), kWhen);
    QVERIFY2(second.bOk, qPrintable(second.sError));
    QVERIFY(!second.bInserted);
    QCOMPARE(second.iId, first.iId);
    QCOMPARE(rowCount("devices"), 1);
    QCOMPARE(scalar("SELECT comment FROM devices WHERE id=?", {first.iId}).toString(), g_cfg741.sComment);
    QCOMPARE(scalar("SELECT devType FROM devices WHERE id=?", {first.iId}).toString(),
             QStringLiteral("custom"));
    QCOMPARE(scalar("SELECT config FROM coef WHERE id=?", {first.iId}).toByteArray(), imageOf(741).toHex());
}

// Rows of two models are each copied with one and the same timestamp; each copy must get its own
// id and hold its own source's image and label.
void TestCfgDatabase::copiesInOneSecondKeepTheirImages()
{
    fillImage(741, 1);
    const int idA = cfgdb::storeCfg(741, "-1", kWhen).iId;
    fillImage(7421, 2);
    const int idB = cfgdb::storeCfg(7421, "-1", kWhen).iId;
    const QDateTime same = kWhen.addSecs(60);
    const cfgdb::TStoreResult copyA = cfgdb::copyCfg(idA, same);
    const cfgdb::TStoreResult copyB = cfgdb::copyCfg(idB, same);
    QVERIFY(copyA.bOk && copyB.bOk);
    QVERIFY(copyA.iId != copyB.iId);
    for (const auto &pair : {qMakePair(idA, copyA.iId), qMakePair(idB, copyB.iId)}) {
        QCOMPARE(scalar("SELECT config FROM coef WHERE id=?", {pair.second}),
                 scalar("SELECT config FROM coef WHERE id=?", {pair.first}));
        QCOMPARE(scalar("SELECT devType FROM devices WHERE id=?", {pair.second}),
                 scalar("SELECT devType FROM devices WHERE id=?", {pair.first}));
    }
    // Two originals and two copies, in both tables.
    QCOMPARE(rowCount("devices"), 4);
    QCOMPARE(rowCount("coef"), 4);
}

// With its image row deleted a configuration cannot be copied: the copy fails with a message and
// adds no devices row, and an id with no row fails as well.
void TestCfgDatabase::copyWithoutImageWritesNothing()
{
    const int id = cfgdb::storeCfg(743, "-1").iId;
    QSqlQuery().exec(QStringLiteral("DELETE FROM coef"));
    const cfgdb::TStoreResult res = cfgdb::copyCfg(id);
    QVERIFY(!res.bOk);
    QVERIFY(!res.sError.isEmpty());
    QCOMPARE(rowCount("devices"), 1);
    QVERIFY(!cfgdb::copyCfg(id + 100).bOk);
}

void TestCfgDatabase::removal()
{
    QList<int> ids;
    for (int i = 0; i < 3; ++i)
        ids << cfgdb::storeCfg(741, "-1").iId;
    // Removing the middle of three configurations deletes its rows in both tables and leaves the
    // third loadable.
    QVERIFY(cfgdb::removeCfg(ids[1]).bOk);
    QCOMPARE(rowCount("devices"), 2);
    QCOMPARE(rowCount("coef"), 2);
    QVERIFY(!scalar("SELECT id FROM coef WHERE id=?", {ids[1]}).isValid());
    QVERIFY(cfgdb::loadCfg(ids[2]).bOk);
}

void TestCfgDatabase::damagedRowLeavesRecords_data()
{
    // Each statement spoils the stored image row in its own way: substr(config, 2) drops the first
    // hex digit for an odd length, substr(config, 1, 200) keeps 200 digits, that is 100 bytes, and
    // 'zz' puts non-hex digits first.
    QTest::addColumn<QString>("sql");
    QTest::newRow("no image row") << "DELETE FROM coef";
    QTest::newRow("empty image") << "UPDATE coef SET config=''";
    QTest::newRow("not hex") << "UPDATE coef SET config='zz' || substr(config, 3)";
    QTest::newRow("odd length") << "UPDATE coef SET config=substr(config, 2)";
    QTest::newRow("short image") << "UPDATE coef SET config=substr(config, 1, 200)";
    QTest::newRow("unknown type") << "UPDATE coef SET config='0100' || substr(config, 5)";
    QTest::newRow("743 of odd length") << "UPDATE coef SET config='e702' || substr(config, 5, 8000)";
}

void TestCfgDatabase::damagedRowLeavesRecords()
{
    QFETCH(QString, sql);
    fillImage(7421, 5);
    const int id = cfgdb::storeCfg(7421, "-1").iId;
    QVERIFY(QSqlQuery().exec(sql));
    fillImage(741, 9);
    fillImage(7421, 11);
    g_iDevType = 741;
    // Both records are refilled after the row is spoiled and snapshotted; the failed load must
    // change neither.
    const QByteArray before = snapshot();
    const cfgdb::TLoadResult res = cfgdb::loadCfg(id);
    QVERIFY(!res.bOk);
    QVERIFY(!res.sMessage.isEmpty());
    QCOMPARE(g_iDevType, 0); // no later command acts on a record that is not this row
    // Set back to the value it had when the first snapshot was taken, so both snapshots are taken
    // alike.
    g_iDevType = 741;
    QCOMPARE(snapshot(), before);
}

void TestCfgDatabase::failedStatementRollsBack()
{
    cfgdb::storeCfg(741, "-1");
    // With coef dropped the image insert fails; the devices row written by the same store must be
    // undone with it, and the result carries both texts.
    QVERIFY(QSqlQuery().exec(QStringLiteral("DROP TABLE coef")));
    const cfgdb::TStoreResult res = cfgdb::storeCfg(741, "-1");
    QVERIFY(!res.bOk);
    QVERIFY(!res.sError.isEmpty());
    // The user's words last (the status line keeps them); SQLite's own text before, for the log.
    QCOMPARE(res.lsInfo.last(), res.sError);
    QVERIFY(res.sDetail.contains(QStringLiteral("no such table")));
    QVERIFY(res.lsInfo.first().contains(res.sDetail));
    QCOMPARE(rowCount("devices"), 1); // the descriptive row went back with the failed image row

    // Without an open connection store and load fail; reopening ends the case as it began, with
    // the database open.
    cfgdb::close();
    QVERIFY(!cfgdb::storeCfg(741, "-1").bOk); // no connection at all
    QVERIFY(!cfgdb::loadCfg(1).bOk);
    cfgdb::open(dbPath());
}

void TestCfgDatabase::notADatabase()
{
    cfgdb::close();
    QFile f(dbPath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 4096 'x' bytes hold no SQLite header, so open fails; bCreated stays false, as no new
    // database was made in its place, and nothing can be stored.
    f.write(QByteArray(4096, 'x'));
    f.close();
    const cfgdb::TOpenResult res = cfgdb::open(dbPath());
    QVERIFY(!res.bOk);
    QVERIFY(!res.bCreated);
    QVERIFY(!res.sError.isEmpty());
    QVERIFY(!cfgdb::storeCfg(741, "-1").bOk);
}

void TestCfgDatabase::damagedPagesAreFoundAndRefused()
{
    QList<int> ids;
    // 200 configurations spread the file over many pages before damagePages spoils some of them;
    // 741 + i % 2 gives 741 for even i and 742 for odd.
    for (int i = 0; i < 200; ++i) {
        fillImage(741 + i % 2, i);
        ids << cfgdb::storeCfg(741 + i % 2, "-1").iId;
    }
    cfgdb::close();
    QVERIFY(damagePages(dbPath()));
    // Kept to show below that every refused write leaves the file untouched.
    const QByteArray damaged = fileBytes(dbPath());

    const cfgdb::TOpenResult opened = cfgdb::open(dbPath());
    // The first page (the schema) reads; the check of the whole file finds the rest.
    if (opened.bOk) {
        // finishIntegrityCheck gives the outcome of the check startIntegrityCheck began; bNews is
        // true only the first time the damage is reported.
        QVERIFY(cfgdb::startIntegrityCheck());
        const cfgdb::TCheckOutcome checked = cfgdb::finishIntegrityCheck();
        QVERIFY(checked.bDamaged);
        QVERIFY(checked.bNews);
        QVERIFY(!cfgdb::finishIntegrityCheck().bNews); // told once
        QVERIFY(checked.sError.contains(QStringLiteral("damaged")));
        QVERIFY(checked.sError.contains(QDir::toNativeSeparators(dbPath())));
        QVERIFY(!checked.sDetail.isEmpty());
    } else {
        // If even opening fails, the problem is classed as Damaged.
        QCOMPARE(opened.problem, cfgdb::TDbProblem::Damaged);
    }
    // Nothing is stored into it, however asked.
    g_cfg741.sComment = QStringLiteral("new");
    for (const cfgdb::TStoreResult &res :
         {cfgdb::storeCfg(741, "-1"), cfgdb::storeCfg(741, QString::number(ids[3])), cfgdb::copyCfg(ids[0]),
          cfgdb::removeCfg(ids[1])}) {
        QVERIFY(!res.bOk);
        QVERIFY2(res.sError.contains(QStringLiteral("damaged")), qPrintable(res.sError));
        QCOMPARE(res.lsInfo.last(), res.sError);
    }
    cfgdb::close();
    QCOMPARE(fileBytes(dbPath()), damaged);
    // SQLite's side files share the database name with a suffix, such as db.sl3-journal; none may
    // remain.
    QVERIFY(QDir(m_dir.path()).entryList({"db.sl3-*"}).isEmpty()); // no journal left either
}

void TestCfgDatabase::damageFoundWhileRunningIsKept_data()
{
    // What first meets the damaged page, after the check of the whole file
    // found the file sound.
    QTest::addColumn<QString>("first");
    // Each row names the operation that first meets the damaged page.
    for (const char *sFirst : {"store over it", "copy", "removal", "load", "history edit"})
        QTest::newRow(sFirst) << sFirst;
}

void TestCfgDatabase::damageFoundWhileRunningIsKept()
{
    // The first operation to meet the damage refuses, and from then on every write is refused with
    // the same text, even on rows far from the damaged page.
    QFETCH(QString, first);
    // Rows enough for many pages: the damaged one lies among them, and what
    // is stored, copied, removed or edited at either end of the history
    // afterwards never reads it.
    fillImage(741, 3);
    QSqlQuery fill;
    // The recursive CTE yields i = 1 … 600; printf('row %04d', i) gives comments "row 0001" to
    // "row 0600", so "row 0300" lies in the middle.
    QVERIFY(
        fill.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                                 "i < 600) INSERT INTO devices (number, devType, date, comment) SELECT "
                                 "'1', 'Velor741', '05.03.2024 14:02:07', printf('row %04d', i) FROM n")));
    // One image row per devices row, with the same id, all holding the same 741 image.
    fill.prepare(QStringLiteral("INSERT INTO coef (id, config) SELECT id, ? FROM devices"));
    fill.addBindValue(imageOf(741).toHex());
    QVERIFY(fill.exec());
    const int idFirst = scalar("SELECT MIN(id) FROM devices").toInt();
    const int idLast = scalar("SELECT MAX(id) FROM devices").toInt();
    const int idDamaged = scalar("SELECT id FROM devices WHERE comment='row 0300'").toInt();
    // Before any damage the check reports the file sound.
    QVERIFY(!cfgdb::finishIntegrityCheck().bDamaged);
    QHistoryModel history;
    // The history is read before the damage, so the damaged row still has a place in the view.
    QVERIFY(history.select());
    int iDamagedRow = -1;
    for (int r = 0; r < history.rowCount(); ++r)
        if (history.idAt(r) == idDamaged)
            iDamagedRow = r;

    QVERIFY(damageTablePageHolding(dbPath(), "row 0300"));
    const QByteArray damaged = fileBytes(dbPath());
    // The expected text: problemText for Damaged with the path in native separators; each refusal
    // below must be exactly it.
    const QString sDamaged =
        cfgdb::problemText(cfgdb::TDbProblem::Damaged, QDir::toNativeSeparators(dbPath()));
    if (first == "load") {
        const cfgdb::TLoadResult loaded = cfgdb::loadCfg(idDamaged);
        QVERIFY(!loaded.bOk);
        QVERIFY2(loaded.sMessage.contains(sDamaged), qPrintable(loaded.sMessage));
    } else if (first == "history edit") {
        // The comment of the damaged row edited in the history view, which
        // showed the row before its page was damaged.
        QVERIFY(iDamagedRow >= 0);
        QVERIFY(!history.setData(history.index(iDamagedRow, 4), QStringLiteral("edited")));
        QCOMPARE(history.takeRefusedEdit(), sDamaged);
    } else {
        cfgdb::TStoreResult res;
        if (first == "copy")
            res = cfgdb::copyCfg(idDamaged);
        else if (first == "removal")
            res = cfgdb::removeCfg(idDamaged);
        else
            res = cfgdb::storeCfg(741, QString::number(idDamaged));
        QVERIFY(!res.bOk);
        QCOMPARE(res.sError, sDamaged);
    }

    // From then on nothing is written into the file, however asked.
    for (const cfgdb::TStoreResult &res :
         {cfgdb::storeCfg(741, "-1"), cfgdb::storeCfg(741, QString::number(idLast)), cfgdb::copyCfg(idLast),
          cfgdb::removeCfg(idFirst)}) {
        QVERIFY(!res.bOk);
        QCOMPARE(res.sError, sDamaged);
    }
    // An edit at the end of the history, away from the damaged page, is refused as well and kept
    // for takeRefusedEdit.
    QVERIFY(!history.setData(history.index(history.rowCount() - 1, 4), QStringLiteral("edited")));
    QCOMPARE(history.takeRefusedEdit(), sDamaged);
    // No write reached the file: its bytes equal those right after the damage.
    QCOMPARE(fileBytes(dbPath()), damaged);
}

void TestCfgDatabase::readOnlyFileIsSaidAndRefused()
{
    g_cfg741.sComment = QStringLiteral("kept");
    const int id = cfgdb::storeCfg(741, "-1").iId;
    cfgdb::close();
    const QByteArray before = fileBytes(dbPath());
    QVERIFY(QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Run as root, file modes stop no write: the program is then told to
    // open read-only, as it does with such a file.
    const bool bSeam = QFileInfo(dbPath()).isWritable();
    // setForceReadOnly is set back to false below, so later cases open normally.
    cfgdb::setForceReadOnly(bSeam);

    const cfgdb::TOpenResult opened = cfgdb::open(dbPath());
    QVERIFY(opened.bOk); // the history can be read
    QVERIFY(!opened.bWritable);
    QCOMPARE(opened.problem, cfgdb::TDbProblem::ReadOnly);
    QVERIFY(opened.sError.contains(QStringLiteral("read-only")));
    QVERIFY(opened.sError.contains(QDir::toNativeSeparators(dbPath())));
    // The check still runs on a read-only file and finds it sound.
    QVERIFY(cfgdb::startIntegrityCheck());
    QVERIFY(!cfgdb::finishIntegrityCheck().bDamaged);
    const cfgdb::TStoreResult res = cfgdb::storeCfg(741, "-1");
    QVERIFY(!res.bOk);
    QCOMPARE(res.sError, opened.sError);
    // Loading needs no write, so it still works; the comment stays as stored.
    QVERIFY(cfgdb::loadCfg(id).bOk);
    QCOMPARE(g_cfg741.sComment, QStringLiteral("kept"));
    cfgdb::close();
    cfgdb::setForceReadOnly(false);
    // Write permission is restored before the last checks so the file can be reopened writable and
    // deleted by the next init.
    QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(fileBytes(dbPath()), before); // no index made either
    QVERIFY(cfgdb::open(dbPath()).bWritable);
}

void TestCfgDatabase::lockedByAnotherCopy()
{
    // A second connection to the same file holds an exclusive lock, as another running copy would;
    // the copy fails with wording that names that case, and SQLite's "locked" text goes to the
    // detail.
    const int id = cfgdb::storeCfg(741, "-1").iId;
    {
        // A named connection, so the default one the store works through stays untouched.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(dbPath());
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        const cfgdb::TStoreResult res = cfgdb::copyCfg(id);
        QVERIFY(!res.bOk);
        QVERIFY2(res.sError.contains(QStringLiteral("Another copy of the program")), qPrintable(res.sError));
        QVERIFY(res.sDetail.contains(QStringLiteral("locked")));
        QCOMPARE(res.lsInfo.size(), 2); // SQLite's text for the log, then the user's words
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        other.close();
    }
    // Called after the block, once no QSqlDatabase or QSqlQuery on "other" remains, as Qt requires
    // before a connection is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    // Nothing was lost, and the store works again.
    QCOMPARE(rowCount("devices"), 1);
    QVERIFY(cfgdb::copyCfg(id).bOk);
    QCOMPARE(rowCount("coef"), 2);
}

void TestCfgDatabase::problemWords_data()
{
    // code is SQLite's result code as text and databaseText SQLite's message; problem is the class
    // problemOf must give, words a phrase the user's text must hold.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("databaseText"); // SQLite's own text
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("words");
    QTest::newRow("busy") << "5" << QString() << int(cfgdb::TDbProblem::Locked)
                          << "Another copy of the program";
    QTest::newRow("locked") << "6" << QString() << int(cfgdb::TDbProblem::Locked)
                            << "Another copy of the program";
    QTest::newRow("read-only") << "8" << QString() << int(cfgdb::TDbProblem::ReadOnly) << "read-only";
    QTest::newRow("disk full") << "13" << QString() << int(cfgdb::TDbProblem::DiskFull) << "is full";
    QTest::newRow("corrupt") << "11" << QString() << int(cfgdb::TDbProblem::Damaged) << "damaged";
    QTest::newRow("no database") << "26" << QString() << int(cfgdb::TDbProblem::Damaged) << "damaged";
    // 266 is an extended code whose low byte, 266 − 256 = 10, is SQLite's I/O error; the row
    // expects the I/O class.
    QTest::newRow("extended i/o error")
        << "266" << QString() << int(cfgdb::TDbProblem::IoError) << "input/output error";
    QTest::newRow("cannot open") << "14" << QString() << int(cfgdb::TDbProblem::Unreachable)
                                 << "cannot be opened";
    // SQLite's own text, in English, is for the log only.
    QTest::newRow("constraint") << "19" << QString() << int(cfgdb::TDbProblem::Other)
                                << "the log holds its own words";
    // With the generic code 1 the text decides: a syntax error stays Other, while a missing table
    // or column marks another program's file as Foreign.
    QTest::newRow("generic error") << "1"
                                   << "near \"x\": syntax error" << int(cfgdb::TDbProblem::Other)
                                   << "the log holds its own words";
    // Another program's file: a table or column the history needs is not there.
    QTest::newRow("no such column") << "1"
                                    << "no such column: number" << int(cfgdb::TDbProblem::Foreign)
                                    << "does not hold the tables of this program's history";
    QTest::newRow("no such table") << "1"
                                   << "no such table: coef" << int(cfgdb::TDbProblem::Foreign)
                                   << "does not hold the tables of this program's history";
    QTest::newRow("no column named") << "1"
                                     << "table devices has no column named comment"
                                     << int(cfgdb::TDbProblem::Foreign)
                                     << "does not hold the tables of this program's history";
    // A failed COMMIT or BEGIN reaches us with SQLite's text and no code.
    QTest::newRow("commit, i/o error")
        << QString() << "disk I/O error" << int(cfgdb::TDbProblem::IoError) << "input/output error";
    QTest::newRow("commit, busy") << QString() << "database is locked" << int(cfgdb::TDbProblem::Locked)
                                  << "Another copy of the program";
    QTest::newRow("commit, read-only") << QString() << "attempt to write a readonly database"
                                       << int(cfgdb::TDbProblem::ReadOnly) << "read-only";
    QTest::newRow("commit, full") << QString() << "database or disk is full"
                                  << int(cfgdb::TDbProblem::DiskFull) << "is full";
    QTest::newRow("commit, malformed")
        << QString() << "database disk image is malformed" << int(cfgdb::TDbProblem::Damaged) << "damaged";
    QTest::newRow("no code, other text")
        << QString() << "something else" << int(cfgdb::TDbProblem::Other) << "the log holds its own words";
}

void TestCfgDatabase::problemWords()
{
    QFETCH(QString, code);
    QFETCH(QString, databaseText);
    QFETCH(int, problem);
    QFETCH(QString, words);
    // Built as a failed statement reports it: driver text, SQLite's text, the error type and the
    // code.
    const QSqlError error(QStringLiteral("SQLite text"), databaseText, QSqlError::StatementError, code);
    QCOMPARE(int(cfgdb::problemOf(error)), problem);
    // problemText gets the class, a Windows-style path and SQLite's original text; the result must
    // name the path and hold the phrase, but neither the driver's text nor SQLite's.
    const QString sText =
        cfgdb::problemText(cfgdb::problemOf(error), QStringLiteral("D:\\db.sl3"), cfgdb::originalText(error));
    QVERIFY2(sText.contains(words), qPrintable(sText));
    QVERIFY(sText.contains(QStringLiteral("D:\\db.sl3")));
    QVERIFY(!sText.contains(QStringLiteral("SQLite text")));
    if (!databaseText.isEmpty())
        QVERIFY(!sText.contains(databaseText));
}

void TestCfgDatabase::historyIndexes()
{
    // A file of an earlier version gains the indexes once it is found sound;
    // its tables stay as they were.
    QThread *check = cfgdb::startIntegrityCheck();
    QVERIFY(check);
    QVERIFY(!cfgdb::startIntegrityCheck()); // one per opening
    QVERIFY(!cfgdb::finishIntegrityCheck().bDamaged);
    // freshSchema shows a new file holds only its two tables, so these four devices_ indexes come
    // from the finished check.
    QCOMPARE(
        scalar("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name LIKE 'devices_%'").toInt(), 4);
    // The dates are sorted by the moments they name, over their own index.
    QSqlQuery plan;
    // The ORDER BY repeats the expression kDateOrderKey; SQLite uses an index on an expression
    // only when the query names that same expression.
    QVERIFY(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT id FROM devices ORDER BY %1 DESC, id DESC")
                          .arg(QLatin1String(cfgdb::kDateOrderKey))));
    QVERIFY(plan.next());
    // Column 3 of an EXPLAIN QUERY PLAN row is its detail text, which names the index in use.
    QVERIFY2(plan.value(3).toString().contains(QStringLiteral("devices_date_order")),
             qPrintable(plan.value(3).toString()));
}

// Runs the cases in a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestCfgDatabase)
#include "tst_cfgdatabase.moc"
