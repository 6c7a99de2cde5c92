// Reopening a stored configuration in the table wizard: subsystems in digit
// order with their stored names, the options as stored, every common field,
// difference limits as stored, rows stored without a sensor of their own,
// the cold source's place as its record holds it, unit indices no list
// holds, schemes that do not fit, and leaving without OK.
#include "rules/scheme.h"
#include "mastertablefixture.h"
#include "scriptedui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <cstring>

using fixture::cell;
using fixture::table;

namespace {

/// A cleared 742 New-Rules record with scheme code `iScheme`, the options
/// of `sFlags` and subsystem names "S0", "S1", … blank-filled.
TImage742New &storedImage(quint32 iScheme, const char *sFlags = "QM TD MD")
{
    clearVelorConfig();
    g_iDevType = typeDev742New;
    TImage742New &img = g_cfg742New.image();
    img.iNumScheme = iScheme;
    scheme::descrsOfCode(iScheme, img.subsystDescrs);
    const TWizardFlags f = fixtures::wizardFlags(sFlags);
    img.bTempDiffContr = f.bTempDiffContr;
    img.bMassDiffContr = f.bMassDiffContr;
    img.bAddVMinMax = f.bAddVMinMax;
    img.bAddQMinMax = f.bAddQMinMax;
    img.iMaxFlowmeters = img.iMaxTermometers = img.iMaxPressuremeters = 6;
    for (int k = 0; k < 8; ++k)
        std::memcpy(img.systNames[k], qPrintable(QStringLiteral("S%1        ").arg(k)), 10);
    return img;
}

QString subsystems(const QWidget *w)
{
    const QTableWidget *tbl = table(w, "tableSubsyst");
    QStringList names;
    for (int r = 0; r < tbl->rowCount(); ++r)
        names << cell(tbl, r, 0);
    return names.join(' ');
}

/// Row labels with the subsystem named in each row: "V1:S0 V2:S0 …".
QString rows(const QWidget *w, const char *sTable)
{
    const QTableWidget *tbl = table(w, sTable);
    QStringList list;
    for (int r = 0; r < tbl->rowCount(); ++r)
        list << tbl->verticalHeaderItem(r)->text() + QLatin1Char(':') + cell(tbl, r, tbl->columnCount() - 1);
    return list.join(' ');
}

} // namespace

class TestMasterTableReopen : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_ui.reset(new QScriptedUi); }
    void cleanup()
    {
        m_ui.reset();
        clearVelorConfig();
    }

    void subsystemsInDigitOrder_data();
    void subsystemsInDigitOrder();
    void optionsAsStored();
    void commonFields();
    void differenceLimitsAsStored();
    void rowsWithoutASensorOfTheirOwn();
    void coldSourcePlaceAsStored();
    void unknownUnits();
    void schemeThatDoesNotFit();
    void leavingPutsTheRecordBack();

private:
    std::unique_ptr<QScriptedUi> m_ui;
};

void TestMasterTableReopen::subsystemsInDigitOrder_data()
{
    QTest::addColumn<quint32>("scheme");
    QTest::addColumn<QString>("subsystems");
    QTest::addColumn<QString>("volumes");
    QTest::addColumn<QString>("temperatures");
    QTest::addColumn<QString>("pressures");
    QTest::newRow("261") << quint32(0x261) << "S0 S1 S2"
                         << "V1:S0 V2:S0 V3:S1 V4:S2 V5:S2"
                         << "T1:S0 T2:S0 Td1:S0 T3:S2 T4:S2 Td2:S2"
                         << "P1:S0 P2:S0 P3:S2 P4:S2";
    // A zero digit takes no name.
    QTest::newRow("1021") << quint32(0x1021) << "S0 S1 S2"
                          << "V1:S0 V2:S0 V3:S1 V4:S1 V5:S2 V6:S2"
                          << "T1:S0 T2:S0 Td1:S0 T3:S1 T4:S1 Td2:S1 T5:S2 T6:S2 Td3:S2"
                          << "P1:S0 P2:S0 P3:S1 P4:S1 P5:S2 P6:S2";
    // Digits 5 and 8: the cold-source rows once, after the first that needs them.
    QTest::newRow("58") << quint32(0x58) << "S0 S1"
                        << "V1:S0 V2:S0 V3:S1"
                        << "T1:S0 T2:S0 Td1:S0 Tcs: T3:S1"
                        << "P1:S0 P2:S0 Pcs: P3:S1";
    // A digit without rows still takes its caption and name.
    QTest::newRow("C7") << quint32(0xC7) << "S0 S1"
                        << "V1:S1"
                        << ""
                        << "";
}

void TestMasterTableReopen::subsystemsInDigitOrder()
{
    QFETCH(quint32, scheme);
    QFETCH(QString, subsystems);
    QFETCH(QString, volumes);
    QFETCH(QString, temperatures);
    QFETCH(QString, pressures);
    storedImage(scheme);
    auto w = fixture::reopenedWizard(typeDev742New);
    QVERIFY(w);
    QCOMPARE(::subsystems(w.get()), subsystems);
    QCOMPARE(rows(w.get(), "tableVolumes"), volumes);
    QCOMPARE(rows(w.get(), "tableTemperatures"), temperatures);
    QCOMPARE(rows(w.get(), "tablePressures"), pressures);
    QCOMPARE(w->findChild<QLabel *>("labCodePattern")->text(), QString::number(scheme, 16).toUpper());
    QCOMPARE(w->findChild<QPushButton *>("pbElectEnergConfig")->isEnabled(), (scheme & 0xF) == 7);
    QCOMPARE(w->bFromMaster, false);
}

void TestMasterTableReopen::optionsAsStored()
{
    // A stored temperature-difference option of 2 is not 1: no difference
    // row; a Vmin/Vmax option of 2 is set.
    TImage742New &img = storedImage(0x3, "");
    img.bTempDiffContr = 2;
    img.bAddVMinMax = 2;
    img.iMaxFlowmeters = 4;
    auto w = fixture::reopenedWizard(typeDev742New);
    QVERIFY(w);
    QCOMPARE(w->bTempDiffContr, false);
    QCOMPARE(w->bAddVMinMax, true);
    QCOMPARE(fixture::rowLabels(table(w.get(), "tableVolumes")), QString("V1 V1min V1max"));
    QCOMPARE(fixture::rowLabels(table(w.get(), "tableTemperatures")), QString("T1 T2"));
    QCOMPARE(w->findChild<QLabel *>("labRendition")->text(), QString("4V 6T 6P"));
}

void TestMasterTableReopen::commonFields()
{
    TImage742New &img = storedImage(0x6);
    std::memcpy(img.sHardwareNumber,
                "1-2 3\0"
                "45",
                8);
    std::memcpy(img.systNames[0], "Cold w    ", 10);
    img.iHeatPeriodDay = 1;
    img.iHeatPeriodMonth = 10;
    img.iColdPeriodDay = 30;
    img.iColdPeriodMonth = 4;
    img.fTColdHeatPeriod = 7.5f;
    img.fTColdColdPeriod = 3.25f;
    img.iReportDay = 25;
    img.bTimeSeasonsDisabled = 0;
    img.iUnitsP = unitsKgfSm2;
    img.iUnitsQ = unitsMWh;
    g_cfg742New.sComment = QStringLiteral("stored");
    auto w = fixture::reopenedWizard(typeDev742New);
    QVERIFY(w);
    QCOMPARE(w->findChild<QLineEdit *>("leHardwareNumber")->text(), QString("12345"));
    QCOMPARE(w->findChild<QLineEdit *>("leComment")->text(), QString("stored"));
    QCOMPARE(subsystems(w.get()), QString("Cold w"));
    QCOMPARE(w->findChild<QDateEdit *>("dateHeatPeriod")->date(), QDate(2000, 10, 1));
    QCOMPARE(w->findChild<QDateEdit *>("dateColdPeriod")->date(), QDate(2000, 4, 30));
    QCOMPARE(w->findChild<QDoubleSpinBox *>("sbTColdHeatPeriod")->value(), 7.5);
    QCOMPARE(w->findChild<QDoubleSpinBox *>("sbTColdColdPeriod")->value(), 3.25);
    QCOMPARE(w->findChild<QSpinBox *>("datePeriodReport")->value(), 25);
    QVERIFY(w->findChild<QRadioButton *>("rbTimeSeasonsEnabled")->isChecked());
    QCOMPARE(w->findChild<QComboBox *>("cbUnitsPress")->currentIndex(), int(unitsKgfSm2));
    QCOMPARE(w->findChild<QComboBox *>("cbUnitsEnergy")->currentIndex(), int(unitsMWh));

    // A date that is none keeps the form's; eight zero bytes give no number.
    storedImage(0x6).iHeatPeriodMonth = 13;
    std::memset(g_cfg742New.image().sHardwareNumber, 0, 8);
    w = fixture::reopenedWizard(typeDev742New);
    QCOMPARE(w->findChild<QDateEdit *>("dateHeatPeriod")->date(), QDate(2000, 9, 15));
    QCOMPARE(w->findChild<QLineEdit *>("leHardwareNumber")->text(), QString());
}

void TestMasterTableReopen::differenceLimitsAsStored()
{
    TImage742New &img = storedImage(0x1, "TD");
    img.tempParams[2].fStartMarkES = -0.7f;
    img.tempParams[2].fEndMarkES = 149.9f;
    img.iUnitsP = unitsMPa;
    img.pressParams[0].fStartMarkES = 0.5f;
    auto w = fixture::reopenedWizard(typeDev742New);
    QVERIFY(w);
    QTableWidget *temp = table(w.get(), "tableTemperatures");
    QCOMPARE(fixture::rowLabels(temp), QString("T1 T2 Td1"));
    QCOMPARE(cell(temp, 2, 4), QString("-0.7"));
    QCOMPARE(cell(temp, 2, 5), QString("149.9"));
    // Pressures in the stored unit, shown as stored.
    QTableWidget *press = table(w.get(), "tablePressures");
    QVERIFY(fixture::columnLabels(press).at(3).endsWith("MPa"));
    QCOMPARE(cell(press, 0, 3), QString("0.5"));
}

void TestMasterTableReopen::rowsWithoutASensorOfTheirOwn()
{
    // "H5" whose T2 was given the catalogue's "no thermometer" entry, whose
    // P1 became the cold source and P2 a constant.
    fixture::smallCatalogues(false);
    TImage742New &img = storedImage(0x5);
    img.tempParams[3].iType = tempTcs; // the cold-source rows as the wizard stores them
    img.pressParams[2].iType = pressPcs;
    img.tempParams[1].iType = tempTcs;
    img.pressParams[0].iType = pressPcs;
    img.pressParams[1].iType = pressConst;
    img.pressParams[1].fConst = 1.5f;
    auto w = fixture::reopenedWizard(typeDev742New);
    QVERIFY(w);
    QTableWidget *temp = table(w.get(), "tableTemperatures");
    QTableWidget *press = table(w.get(), "tablePressures");
    QCOMPARE(fixture::rowLabels(temp), QString("T1 T2 Td1 Tcs"));
    QCOMPARE(cell(temp, 1, 0), QString::fromUtf8("Тхи"));
    QCOMPARE(temp->cellWidget(1, 1), nullptr);
    QCOMPARE(w->rowKind(typeTableTemp, 1), tablegen::rowColdSource);
    QCOMPARE(fixture::rowLabels(press), QString("P1 P2 Pcs"));
    QCOMPARE(cell(press, 0, 0), QString::fromUtf8("Рхи"));
    QCOMPARE(press->cellWidget(0, 1), nullptr);
    QCOMPARE(w->rowKind(typeTablePress, 0), tablegen::rowColdSource);
    QCOMPARE(cell(press, 1, 0), QString::fromUtf8("Конст 1.5"));
    QCOMPARE(int(w->iNumPcs), 2);
    g_listFlowmeters.clear();
    g_listTermometers.clear();
    g_listPressMeters.clear();
}

void TestMasterTableReopen::coldSourcePlaceAsStored()
{
    // "H5" whose P1 became the cold source and whose Pcs row then got a
    // pressure meter; its Tcs record holds a thermometer (an image from
    // elsewhere). Each place shows what its record holds, the cold source's
    // own place under its label and in no subsystem.
    fixture::smallCatalogues(false);
    TImage742New &img = storedImage(0x5);
    img.tempParams[3].iType = nsc500P;
    std::memcpy(img.termometers[2].sName, "TS-100", 6);
    img.pressParams[0].iType = pressPcs;
    img.pressParams[2].iType = range4_20;
    std::memcpy(img.pressuremeters[1].sName, "PS-16", 5);
    auto w = fixture::reopenedWizard(typeDev742New);
    QVERIFY(w);
    QTableWidget *temp = table(w.get(), "tableTemperatures");
    QTableWidget *press = table(w.get(), "tablePressures");
    QCOMPARE(rows(w.get(), "tableTemperatures"), QString("T1:S0 T2:S0 Td1:S0 Tcs:"));
    QCOMPARE(cell(temp, 3, 0), QString("TS-100"));
    QCOMPARE(qobject_cast<QComboBox *>(temp->cellWidget(3, 1))->currentIndex(), int(nsc500P));
    QCOMPARE(w->rowKind(typeTableTemp, 3), tablegen::rowMeasured);
    QCOMPARE(rows(w.get(), "tablePressures"), QString("P1:S0 P2:S0 Pcs:"));
    QCOMPARE(cell(press, 0, 0), QString::fromUtf8("Рхи"));
    QCOMPARE(cell(press, 2, 0), QString("PS-16"));
    QVERIFY(qobject_cast<QComboBox *>(press->cellWidget(2, 1)));
    QCOMPARE(w->rowKind(typeTablePress, 2), tablegen::rowMeasured);
    // The cold source the user chose keeps its name list closed.
    QCOMPARE(int(w->iNumPcs), 0);
    g_listFlowmeters.clear();
    g_listTermometers.clear();
    g_listPressMeters.clear();
}

void TestMasterTableReopen::unknownUnits()
{
    TImage742New &img = storedImage(0x6);
    img.iUnitsP = 7;
    img.iUnitsQ = 9;
    auto w = fixture::reopenedWizard(typeDev742New);
    QVERIFY(w);
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    QCOMPARE(m_ui->asked[0].sTitle, QString("Warning"));
    QCOMPARE(w->findChild<QComboBox *>("cbUnitsPress")->currentIndex(), int(unitsKgfSm2));
    QCOMPARE(w->findChild<QComboBox *>("cbUnitsEnergy")->currentIndex(), int(unitsGCal));
    QVERIFY(fixture::columnLabels(table(w.get(), "tablePressures")).at(3).endsWith("kgf/sm2"));
}

void TestMasterTableReopen::schemeThatDoesNotFit()
{
    storedImage(0xBBBBBBBB, "QM VM TD MD");
    const QByteArray before = fixtures::imageOf(typeDev742New);
    QMasterTable w;
    w.setOptionsFromImage();
    QVERIFY(!w.fillFromImage(0xBBBBBBBB));
    QCOMPARE(m_ui->messages(),
             QStringList{"Error|The tables of scheme BBBBBBBB do not fit a configuration of this device: the "
                         "configuration can not be opened in the table wizard."});
    QCOMPARE(table(&w, "tableVolumes")->rowCount(), 0);
    QCOMPARE(table(&w, "tableSubsyst")->rowCount(), 0);
    QCOMPARE(fixtures::imageOf(typeDev742New), before);
}

void TestMasterTableReopen::leavingPutsTheRecordBack()
{
    storedImage(0x17);
    g_cfg742New.sComment = QStringLiteral("stored");
    const QByteArray before = fixtures::imageOf(typeDev742New);
    auto w = fixture::reopenedWizard(typeDev742New);
    QVERIFY(w);
    g_cfg742New.image().timeTariffs[0][0] = {7, 3}; // as the tariff dialog would
    g_cfg742New.sComment = QStringLiteral("edited");
    m_ui->answerMessage(QMessageBox::Yes);
    w->findChild<QPushButton *>("pbCancel")->click();
    QCOMPARE(w->result(), int(QDialog::Rejected));
    QCOMPARE(fixtures::imageOf(typeDev742New), before);
    QCOMPARE(g_cfg742New.sComment, QString("stored"));
}

QTEST_MAIN(TestMasterTableReopen)
#include "tst_mastertablereopen.moc"
