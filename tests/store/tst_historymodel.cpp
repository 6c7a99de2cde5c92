// The history's model: the dates in the order of the moments they name,
// with or without the index over that order; and over many stored
// configurations, the pages and the newest row read over the sort column's
// index, not by a walk over the table; the walk gives the same rows, so only
// what SQLite does tells them apart (its steps, counted, not timed).
#include "sqliteprobe.h"
#include "store/cfgdatabase.h"
#include "store/historymodel.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <iterator>

namespace {

/// More rows than a look-up over an index takes steps.
constexpr int kRows = 20000;

/// The dates of the fixture, stored in this order (ids 1, 2, …).
const QVariant kDates[] = {
    QStringLiteral("13.02.2020 08:00:00"),  //  1
    QStringLiteral("31.01.2020 23:59:30"),  //  2: above 13.02.2020 in the order of the texts
    QStringLiteral(""),                     //  3: empty
    QStringLiteral("01.01.2021 00:00:00"),  //  4
    QStringLiteral("31.12.2020 23:59:59"),  //  5
    QStringLiteral("13.02.2020 08:00:00"),  //  6: the same moment as 1
    QStringLiteral("2020-02-13 08:00:00"),  //  7: another form
    QVariant(),                             //  8: none (NULL)
    QStringLiteral("13.02.2020 08:00:01"),  //  9
    QStringLiteral("13.02.2020 8:00:00"),   // 10: a digit short
    QStringLiteral("01.02.2020 00:00:00"),  // 11
    QStringLiteral("13.02.2020 08:00:00 "), // 12: a blank after it
    QStringLiteral("12.02.2020 23:59:59"),  // 13
    QStringLiteral("31.01.2019 23:59:30"),  // 14
    QStringLiteral("1a.02.2020 08:00:00"),  // 15: a letter for a digit
    QStringLiteral("13.02.2020 08:00:00"),  // 16: the same moment as 1
    QStringLiteral("13.02.2020 18:00:00"),  // 17
    QStringLiteral("09.11.1999 10:00:00"),  // 18
    QStringLiteral("30.02.2020 12:00:00"),  // 19: no such day, sorted by its digits
    QStringLiteral("01.03.2020 00:00:00"),  // 20
    QStringLiteral("13/02/2020 08:00:00"),  // 21: other separators
};
/// Their ids in ascending order: the values not of the form first, by id;
/// then by year, month, day and time, the same moments by id.
const QList<int> kAscending = {3, 7, 8, 10, 12, 15, 21, 18, 14, 2, 11, 13, 1, 6, 16, 9, 17, 19, 20, 5, 4};

enum class TIndex {
    Made,     ///< made by the check of a sound file
    ReadOnly, ///< a file that cannot be written gains none
    Refused,  ///< the file holds a table of the index's name
};

} // namespace

class TestHistoryModel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void dateOrder_data();
    void dateOrder();
    void newestRowByIndex_data();
    void newestRowByIndex();

private:
    QTemporaryDir m_dir;
};

void TestHistoryModel::cleanup()
{
    cfgdb::close();
    cfgdb::setForceReadOnly(false);
}

void TestHistoryModel::dateOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("order");
    const struct {
        const char *sName;
        TIndex index;
    } indexes[] = {{"index made", TIndex::Made},
                   {"read-only, no index", TIndex::ReadOnly},
                   {"index refused", TIndex::Refused}};
    for (const auto &i : indexes) {
        QTest::addRow("%s, ascending", i.sName) << int(i.index) << int(Qt::AscendingOrder);
        QTest::addRow("%s, descending", i.sName) << int(i.index) << int(Qt::DescendingOrder);
    }
}

void TestHistoryModel::dateOrder()
{
    QFETCH(int, index);
    QFETCH(int, order);
    // The file as an earlier version left it: the two tables, the indexes
    // it made (one of them over the date's text), the rows.
    const QString sPath = m_dir.filePath(QStringLiteral("dates-%1.sl3").arg(QTest::currentDataTag()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(sPath);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const char *sSql :
             {cfgdb::kCreateDevices, cfgdb::kCreateCoef, "CREATE INDEX devices_number ON devices (number)",
              "CREATE INDEX devices_devType ON devices (devType)",
              "CREATE INDEX devices_date ON devices (date)",
              "CREATE INDEX devices_comment ON devices (comment)"})
            QVERIFY2(q.exec(QLatin1String(sSql)), qPrintable(q.lastError().text()));
        if (TIndex(index) == TIndex::Refused)
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE devices_date_order (x)")));
        QVERIFY(q.prepare(QStringLiteral(
            "INSERT INTO devices (number, devType, date, comment) VALUES ('1', 'Velor741', ?, 'c')")));
        for (const QVariant &date : kDates) {
            q.addBindValue(date);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    cfgdb::setForceReadOnly(TIndex(index) == TIndex::ReadOnly);
    const cfgdb::TOpenResult opened = cfgdb::open(sPath);
    QVERIFY2(opened.bOk, qPrintable(opened.sError));
    QVERIFY(!cfgdb::finishIntegrityCheck().bDamaged);

    // Every count of the rows reads a whole index: the connection's page
    // cache is to hold the history's indexes, on a file of any kind.
    QSqlQuery cacheSize(QStringLiteral("PRAGMA cache_size"));
    QVERIFY(cacheSize.next());
    QCOMPARE(cacheSize.value(0).toInt(), -cfgdb::kPageCacheKiB);

    QHistoryModel model;
    model.sort(3, Qt::SortOrder(order));
    QList<int> expected = kAscending;
    if (order == Qt::DescendingOrder)
        std::reverse(expected.begin(), expected.end());
    QList<int> ids;
    for (int r = 0; r < model.rowCount(); ++r)
        ids << model.idAt(r);
    QCOMPARE(ids, expected);
    // Each row is found where it shows: the newest after an accept, any
    // other when the history reselects it.
    for (int r = 0; r < expected.size(); ++r)
        QCOMPARE(model.rowOfId(expected[r]), r);
    QCOMPARE(model.rowOfId(model.newestId()), expected.indexOf(int(std::size(kDates))));
    QVERIFY(!model.lastError().isValid());

    // An older file gains the index when it may be written; one that could
    // not be made is no fault of the file: nothing is refused.
    QSqlQuery made(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = "
                                  "'devices_date_order'"));
    QVERIFY(made.next());
    QCOMPARE(made.value(0).toInt(), TIndex(index) == TIndex::Made ? 1 : 0);
    QCOMPARE(cfgdb::writeRefusal().isEmpty(), TIndex(index) != TIndex::ReadOnly);
}

void TestHistoryModel::newestRowByIndex_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    for (int c = 0; c < QHistoryModel::kColumns; ++c) {
        QTest::addRow("column %d ascending", c) << c << int(Qt::AscendingOrder);
        QTest::addRow("column %d descending", c) << c << int(Qt::DescendingOrder);
    }
}

void TestHistoryModel::newestRowByIndex()
{
    QFETCH(int, column);
    QFETCH(int, order);
    const QString sPath = m_dir.filePath(QStringLiteral("many.sl3"));
    const bool bFill = !QFileInfo::exists(sPath);
    const cfgdb::TOpenResult res = cfgdb::open(sPath);
    QVERIFY2(res.bOk, qPrintable(res.sError));
    if (bFill) {
        // Every column grows with the id (the label is the same throughout),
        // so the newest row is the last in any ascending order.
        QSqlQuery q;
        QVERIFY(q.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                                      "i < %1) INSERT INTO devices (number, devType, date, comment) SELECT "
                                      "printf('%08d', i), 'Velor741', printf('01.01.2024 %02d:%02d:%02d', "
                                      "i / 3600, i / 60 % 60, i % 60), printf('c%06d', i) FROM n")
                           .arg(kRows)));
    }
    // The indexes the check of a sound file makes.
    QVERIFY(!cfgdb::finishIntegrityCheck().bDamaged);
    QHistoryModel model;
    model.sort(column, Qt::SortOrder(order));
    QCOMPARE(model.rowCount(), kRows);
    const bool bAscending = order == Qt::AscendingOrder;

    // A page or two of rows read beside it is the most either may cost; a
    // walk, or a sort of the whole table, takes steps for every row stored.
    TSqliteSteps pages;
    QVERIFY(pages.isValid());
    QCOMPARE(model.idAt(0), bAscending ? 1 : kRows);
    QCOMPARE(model.idAt(kRows - 1), bAscending ? kRows : 1);
    QVERIFY2(pages.count() < 40 * QHistoryModel::kPageRows, qPrintable(QString::number(pages.count())));

    TSqliteSteps steps;
    const int iRow = model.rowOfId(model.newestId());
    QCOMPARE(iRow, bAscending ? kRows - 1 : 0);
    QCOMPARE(model.idAt(iRow), kRows);
    QVERIFY2(steps.count() < 20 * QHistoryModel::kPageRows, qPrintable(QString::number(steps.count())));
}

QTEST_GUILESS_MAIN(TestHistoryModel)
#include "tst_historymodel.moc"
