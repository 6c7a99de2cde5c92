// The history's model over many stored configurations: the newest row is
// found by its id and its place counted over the sort column's index, not by
// a walk over the table; the walk gives the same row, so only what SQLite
// does tells them apart (its steps, counted, not timed).
#include "sqliteprobe.h"
#include "store/cfgdatabase.h"
#include "store/historymodel.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
/// More rows than a look-up over an index takes steps.
constexpr int kRows = 20000;
} // namespace

class TestHistoryModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newestRowByIndex_data();
    void newestRowByIndex();

private:
    QTemporaryDir m_dir;
};

void TestHistoryModel::initTestCase()
{
    const cfgdb::TOpenResult res = cfgdb::open(m_dir.filePath(QStringLiteral("db.sl3")));
    QVERIFY2(res.bOk, qPrintable(res.sError));
    // Every column grows with the id (the label is the same throughout), so
    // the newest row is the last in any ascending order.
    QSqlQuery q;
    QVERIFY(q.exec(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO devices (number, devType, date, comment) SELECT printf('%08d', i), 'Velor741', "
            "printf('01.01.2024 %02d:%02d:%02d', i / 3600, i / 60 % 60, i % 60), printf('c%06d', i) FROM n")
            .arg(kRows)));
    // The indexes the check of a sound file makes.
    QVERIFY(!cfgdb::finishIntegrityCheck().bDamaged);
}

void TestHistoryModel::cleanupTestCase()
{
    cfgdb::close();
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
    QHistoryModel model;
    model.sort(column, Qt::SortOrder(order));
    QCOMPARE(model.rowCount(), kRows);

    TSqliteSteps steps;
    QVERIFY(steps.isValid());
    const int iRow = model.rowOfId(model.newestId());
    QCOMPARE(iRow, order == Qt::AscendingOrder ? kRows - 1 : 0);
    QCOMPARE(model.idAt(iRow), kRows);
    // About a page of rows read beside it is the most it may cost; a walk
    // takes steps for every row stored.
    QVERIFY2(steps.count() < 20 * QHistoryModel::kPageRows, qPrintable(QString::number(steps.count())));
}

QTEST_GUILESS_MAIN(TestHistoryModel)
#include "tst_historymodel.moc"
