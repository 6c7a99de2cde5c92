// The row builder's index of the per-row combos: what it finds after
// placing, removing, retiring and renumbering is what a search of the window
// by object name finds, and a combo the table deletes is never given out.
#include "widgets/rowwidgets.h"

#include <QComboBox>
#include <QTableWidget>
#include <QtTest>

namespace {

/// A window with the five parameter tables, each of `iRows` rows and ten
/// columns, and the builder's index of their combos.
struct TWindow {
    QWidget owner;
    std::array<QTableWidget *, 5> tables{};
    rowwidgets::TRowCombos combos;

    explicit TWindow(int iRows)
    {
        for (int t = 0; t < 5; ++t)
            tables[size_t(t)] = new QTableWidget(iRows, 12, &owner);
    }
    QTableWidget *table(QTypeTable t) const { return tables[size_t(t)]; }
    /// Places a type, an emergency and, where the table has one, a source
    /// combo into row `iRow`.
    void fillRow(QTypeTable t, int iRow)
    {
        for (TRowWidget kind : {rowType, rowEmergency, rowSource})
            if (rowwidgets::column(kind, t) >= 0)
                combos.place(table(t), new QComboBox(table(t)), kind, t, iRow, kind != rowSource);
    }
    /// What a search by object name finds.
    QComboBox *byName(TRowWidget kind, QTypeTable t, int iRow) const
    {
        return owner.findChild<QComboBox *>(rowwidgets::objectName(kind, t, iRow));
    }
    /// The index and the search by name agree on every kind and row of `t`.
    bool agrees(QTypeTable t) const
    {
        for (int k = 0; k < kRowWidgetKinds; ++k)
            for (int r = 0; r < 17; ++r)
                if (combos.find(TRowWidget(k), t, r) != byName(TRowWidget(k), t, r))
                    return false;
        return true;
    }
};

} // namespace

class TestRowWidgets : public QObject
{
    Q_OBJECT

private slots:
    void placedCombosAreFound();
    void removedCombosAreGone();
    void removingRowsRenumbers_data();
    void removingRowsRenumbers();
    void combosTheTableDeletesAreGone();
};

void TestRowWidgets::placedCombosAreFound()
{
    TWindow w(3);
    w.fillRow(typeTableTemp, 1);
    QComboBox *type = w.combos.find(rowType, typeTableTemp, 1);
    QVERIFY(type);
    QCOMPARE(type->objectName(), QString("cbTypeOfSourceTemp1"));
    QCOMPARE(type->whatsThis(), QString("1"));
    QCOMPARE(w.table(typeTableTemp)->cellWidget(1, 1), type);
    QCOMPARE(w.combos.find(rowSource, typeTableTemp, 1)->objectName(), QString("cbSourceTemp1"));
    QCOMPARE(w.combos.find(rowSource, typeTableTemp, 1)->whatsThis(), QString());
    // A model may place a combo in another column.
    auto *averaging = new QComboBox(w.table(typeTableVol));
    w.combos.place(w.table(typeTableVol), averaging, rowAveraging, typeTableVol, 0, false, 11);
    QCOMPARE(w.table(typeTableVol)->cellWidget(0, 11), averaging);
    QCOMPARE(w.combos.find(rowAveraging, typeTableVol, 0), averaging);
    // Nothing for other rows, kinds or tables.
    QVERIFY(!w.combos.find(rowType, typeTableTemp, 0));
    QVERIFY(!w.combos.find(rowType, typeTableTemp, 2));
    QVERIFY(!w.combos.find(rowType, typeTableTemp, -1));
    QVERIFY(!w.combos.find(rowType, typeTableTemp, 16));
    QVERIFY(!w.combos.find(rowMassControl, typeTableTemp, 1));
    QVERIFY(!w.combos.find(rowType, typeTableVol, 1));
    QVERIFY(!w.combos.find(rowType, typeTableFlowmeters, 1));
    QVERIFY(w.agrees(typeTableTemp));
    QVERIFY(w.agrees(typeTableVol));
}

void TestRowWidgets::removedCombosAreGone()
{
    TWindow w(2);
    w.fillRow(typeTablePress, 0);
    QPointer<QComboBox> source = w.combos.find(rowSource, typeTablePress, 0);
    w.combos.remove(&w.owner, w.table(typeTablePress), rowSource, typeTablePress, 0);
    QVERIFY(!w.combos.find(rowSource, typeTablePress, 0));
    QVERIFY(!w.table(typeTablePress)->cellWidget(0, 2));
    QVERIFY(w.agrees(typeTablePress));
    QTRY_VERIFY(source.isNull());
    // Removing what is not there changes nothing; a new combo takes the place.
    w.combos.remove(&w.owner, w.table(typeTablePress), rowSource, typeTablePress, 0);
    auto *again = new QComboBox(w.table(typeTablePress));
    w.combos.place(w.table(typeTablePress), again, rowSource, typeTablePress, 0, false);
    QCOMPARE(w.combos.find(rowSource, typeTablePress, 0), again);
    QVERIFY(w.combos.find(rowType, typeTablePress, 0));
    QVERIFY(w.agrees(typeTablePress));
}

void TestRowWidgets::removingRowsRenumbers_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("removed");
    QTest::newRow("volumes, first of 16") << int(typeTableVol) << 16 << 0;
    QTest::newRow("temperatures, middle") << int(typeTableTemp) << 5 << 2;
    QTest::newRow("masses, last") << int(typeTableMass) << 4 << 3;
    QTest::newRow("energies, the only row") << int(typeTableEnergy) << 1 << 0;
}

void TestRowWidgets::removingRowsRenumbers()
{
    QFETCH(int, table);
    QFETCH(int, rows);
    QFETCH(int, removed);
    const auto t = QTypeTable(table);
    TWindow w(rows);
    for (int r = 0; r < rows; ++r)
        w.fillRow(t, r);
    QList<QComboBox *> types;
    for (int r = 0; r < rows; ++r)
        types << w.combos.find(rowType, t, r);
    // As an editor removes a row: retired, the rows below renumbered, then taken out.
    w.combos.retireRow(w.table(t), t, removed);
    for (int p = removed + 1; p < rows; ++p)
        w.combos.renumber(t, p, p - 1);
    w.table(t)->removeRow(removed);
    types.removeAt(removed);
    for (int r = 0; r < rows - 1; ++r) {
        QComboBox *type = w.combos.find(rowType, t, r);
        QCOMPARE(type, types.at(r));
        QCOMPARE(type->objectName(), rowwidgets::objectName(rowType, t, r));
        QCOMPARE(type->whatsThis(), QString::number(r));
        QCOMPARE(w.table(t)->cellWidget(r, 1), type);
    }
    QVERIFY(!w.combos.find(rowType, t, rows - 1));
    QVERIFY(!w.combos.find(rowEmergency, t, rows - 1));
    QVERIFY(w.agrees(t));
}

void TestRowWidgets::combosTheTableDeletesAreGone()
{
    TWindow w(3);
    for (int r = 0; r < 3; ++r)
        w.fillRow(typeTableVol, r);
    // A combo placed over another in its cell replaces it; the table deletes the old one.
    QPointer<QComboBox> old = w.combos.find(rowEmergency, typeTableVol, 1);
    auto *replacement = new QComboBox(w.table(typeTableVol));
    w.combos.place(w.table(typeTableVol), replacement, rowEmergency, typeTableVol, 1, false);
    QCOMPARE(w.combos.find(rowEmergency, typeTableVol, 1), replacement);
    QTRY_VERIFY(old.isNull());
    // Rows the table drops take their combos with them.
    w.table(typeTableVol)->setRowCount(1);
    QTRY_VERIFY(!w.combos.find(rowType, typeTableVol, 2));
    QVERIFY(!w.combos.find(rowEmergency, typeTableVol, 1));
    QVERIFY(w.combos.find(rowType, typeTableVol, 0));
    QVERIFY(w.agrees(typeTableVol));
}

QTEST_MAIN(TestRowWidgets)
#include "tst_rowwidgets.moc"
