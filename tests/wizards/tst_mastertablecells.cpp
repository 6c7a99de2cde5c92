// The table wizard's cells as the user edits them, and the pressure unit:
// every cell converted once from the unit it holds.
#include "mastertablefixture.h"

#include <QComboBox>
#include <QtTest>

using fixture::cell;
using fixture::table;

namespace {

/// A 741 wizard on a stored image in kgf/sm2: P1 measured (marks 1 and 16,
/// currents 0 and 16, Replace by 2), P2 a constant -1.
std::unique_ptr<QMasterTableBase> storedPressures()
{
    // The wizard exists before the image is edited, and the rows are added only afterwards, so
    // addPressTable reads the values set here; the default options "QM TD MD" apply.
    auto w = fixture::tableWizard(741);
    TImage741 &img = g_cfg741.image();
    // P1 in kgf/cm2: marks 1 and 16, maximum current 16, replaced by 2 on emergency; these give "1
    // | 16 | 0 | 16 | 2" in the stored case.
    img.pressParams[0].fStartMarkES = 1;
    img.pressParams[0].fEndMarkES = 16;
    img.pressParams[0].fAtMaxCurrent = 16;
    img.pressParams[0].iEmergency = emergReplace;
    img.pressParams[0].fConst = 2;
    // P2 is a constant of -1; its name cell reads "Конст -1", or "Конст -0.0980665" once shown in
    // MPa.
    img.pressParams[1].iType = pressConst;
    img.pressParams[1].fConst = -1;
    // invokeMethod reaches only slots or invokables; the two calls make rows 0 and 1, which
    // pressureCells reads.
    for (int i = 0; i < 2; ++i)
        QMetaObject::invokeMethod(w.get(), "addPressTable", Q_ARG(QString, "Heating1"), Q_ARG(bool, false));
    return w;
}

/// Row 0's marks and currents, its replacement value and row 1's name cell.
QString pressureCells(const QMasterTableBase *w)
{
    const QTableWidget *tbl = table(w, "tablePressures");
    // The replacement value is the second line of this combo's current text, so it follows the
    // unit as the cells do, e.g. 2 kgf/cm2 shows as 0.196133.
    const auto *combo = w->findChild<QComboBox *>("cbEmergencyPress0");
    return QStringList{cell(tbl, 0, 3),
                       cell(tbl, 0, 4),
                       cell(tbl, 0, 5),
                       cell(tbl, 0, 6),
                       combo->currentText().section('\n', 1),
                       cell(tbl, 1, 0)}
        .join(QLatin1String(" | "));
}

} // namespace

class TestMasterTableCells : public QObject
{
    Q_OBJECT

private slots:
    // tableWizard clears too, but clearing here stops one data row's image from reaching the next
    // test function.
    void cleanup() { clearVelorConfig(); }
    void edits_data();
    void edits();
    void pressureUnit_data();
    void pressureUnit();
};

void TestMasterTableCells::edits_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The tables of ["H1"]; pressures are in MPa after generation.
    QTest::newRow("DU of five digits") << "tableVolumes" << 0 << 1 << "12345"
                                       << "123";
    // The diameter is clamped to one byte: 256 becomes 255.
    QTest::newRow("DU above one byte") << "tableVolumes" << 1 << 1 << "256"
                                       << "255";
    QTest::newRow("pulse weight 1,5") << "tableVolumes" << 0 << 7 << "1,5"
                                      << "1.5";
    // A text that is not a number is stored as 0 rather than NaN.
    QTest::newRow("Fmax nan") << "tableVolumes" << 0 << 4 << "nan"
                              << "0";
    // Serial numbers keep 15 characters: the sixteenth is dropped.
    QTest::newRow("volume serial of 16") << "tableVolumes" << 0 << 9 << "1234567890123456"
                                         << "123456789012345";
    QTest::newRow("Ldip 300") << "tableTemperatures" << 1 << 7 << "300"
                              << "200";
    QTest::newRow("class AB") << "tableTemperatures" << 0 << 6 << "AB"
                              << "A";
    QTest::newRow("thermometer name of 20") << "tableTemperatures" << 0 << 0 << "ABCDEFGHIJKLMNOPQRST"
                                            << "ABCDEFGHIJKLMNO";
    // The shown upper mark after generation is 1.56906 MPa, i.e. 16 × 0.0980665, so an unreadable
    // edit reverts to it.
    QTest::newRow("upper mark abc, in MPa") << "tablePressures" << 0 << 4 << "abc"
                                            << "1.56906";
    QTest::newRow("lower mark abc") << "tablePressures" << 1 << 3 << "abc"
                                    << "0";
    QTest::newRow("pressure serial of 16") << "tablePressures" << 1 << 7 << "1234567890123456"
                                           << "123456789012345";
    // Column 9, the subsystem, is passed through unchecked.
    QTest::newRow("subsystem left alone") << "tablePressures" << 1 << 9 << "abc"
                                          << "abc";
}

void TestMasterTableCells::edits()
{
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    auto w = fixture::tableWizard(7421);
    QVERIFY(w->fillFromMaster({"H1"}));
    QTableWidget *tbl = fixture::table(w.get(), table.toLatin1().constData());
    // setText alone must trigger the correction: no editor is opened or closed before the
    // comparison.
    tbl->item(row, column)->setText(typed);
    QCOMPARE(cell(tbl, row, column), kept);
}

void TestMasterTableCells::pressureUnit_data()
{
    // A -1 step calls the slot again with the index already shown, so a unit that is not changed
    // must not convert the cells a second time.
    QTest::addColumn<QList<int>>(
        "steps"); // unit indices chosen in the combo; -1 raises the shown one by hand
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("header");
    const QString kgf = QString::fromUtf8("1 | 16 | 0 | 16 | 2 | Конст -1");
    // Each kgf/cm2 value times 0.0980665: 16 gives 1.56906, 2 gives 0.196133, the current 0 stays
    // 0.
    const QString mpa = QString::fromUtf8("0.0980665 | 1.56906 | 0 | 1.56906 | 0.196133 | Конст -0.0980665");
    QTest::newRow("stored") << QList<int>{} << kgf << "Start mark\nof ES, kgf/cm2";
    QTest::newRow("to MPa") << QList<int>{1} << mpa << "Start mark\nof ES, MPa";
    QTest::newRow("to MPa and back") << QList<int>{1, 0} << kgf << "Start mark\nof ES, kgf/sm2";
    QTest::newRow("MPa chosen again") << QList<int>{1, 1} << mpa << "Start mark\nof ES, MPa";
    // After MPa is chosen, raising the slot twice must leave 1.56906, not 16 × 0.0980665².
    QTest::newRow("shown unit raised by hand") << QList<int>{1, -1, -1} << mpa << "Start mark\nof ES, MPa";
    // Raising kgf/sm2 on the stored image must leave the stored values as they are.
    QTest::newRow("kgf/sm2 raised by hand") << QList<int>{-1} << kgf << "Start mark\nof ES, kgf/sm2";
}

void TestMasterTableCells::pressureUnit()
{
    QFETCH(QList<int>, steps);
    QFETCH(QString, cells);
    QFETCH(QString, header);
    auto w = storedPressures();
    auto *units = w->findChild<QComboBox *>("cbUnitsPress");
    for (int step : steps) {
        if (step >= 0)
            units->setCurrentIndex(step);
        else
            QMetaObject::invokeMethod(w.get(), "on_cbUnitsPress_currentIndexChanged",
                                      Q_ARG(int, units->currentIndex()));
    }
    // Cells, header and emergency choice are checked only after every step, so an intermediate
    // double conversion shows up in the final numbers.
    QCOMPARE(pressureCells(w.get()), cells);
    QCOMPARE(table(w.get(), "tablePressures")->horizontalHeaderItem(3)->text(), header);
    // Rebuilding the cells for a unit keeps the emergency combo at Replace.
    QCOMPARE(w->findChild<QComboBox *>("cbEmergencyPress0")->currentIndex(), int(emergReplace));
}

// QTEST_MAIN creates the application and runs each private slot in turn, with cleanup after each
// data row.
QTEST_MAIN(TestMasterTableCells)
#include "tst_mastertablecells.moc"
