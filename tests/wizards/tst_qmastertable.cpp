// The table wizards of models 741 and 742 New Rules: the window as it
// opens, the generation from resource codes (tables, captions, scheme code
// and the exact image bytes it writes), the codes it refuses, and leaving it
// without OK.
#include "mastertablefixture.h"
#include "scriptedui.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QtTest>
#include <cstring>

using fixture::table;

namespace {

/// Writes one record described as "type|name|sources|extra" into `rec`:
/// the name's bytes (zero-filled), the slots, and for the extra "R" the mass
/// balance control (Replace, 4.0 %, |G|>UstBM), for "C" the Control mode.
template <typename Rec> void putRecord(Rec &rec, const QString &sSpec)
{
    const QStringList f = sSpec.split(QLatin1Char('|'));
    rec.iType = quint8(f[0].toInt());
    const QByteArray name = f[1].toLatin1();
    std::memset(rec.sName, 0, sizeof(rec.sName));
    std::memcpy(rec.sName, name.constData(), size_t(name.size()));
    const QStringList operands = f[2].split(QLatin1Char(','));
    for (int i = 0; i < operands.size(); ++i)
        rec.sources[i] = quint8(operands[i].toInt());
    if (f.value(3) == QLatin1String("C"))
        rec.iEmergency = emergControl;
}

template <typename Rec> void putMass(Rec &rec, const QString &sSpec)
{
    putRecord(rec, sSpec);
    if (sSpec.endsWith(QLatin1String("|R"))) {
        rec.iEmergency = emergReplace;
        rec.fSetpointMB = 4.0f;
        rec.iControlType = massCtrlAbsGreater;
    }
}

quint32 useWord(int n)
{
    return n == 0 ? 0 : quint32((quint64(1) << (2 * n)) - 1);
}

/// The image a generation should leave: the cleared record with the
/// variant's inputs, the descriptors (hex, from index 0 up), the scheme
/// code and the mass and energy records.
template <typename Record>
QByteArray expectedImage(Record rec, quint8 v, quint8 t, quint8 p, const QString &sDescrs,
                         const QString &sScheme, const QStringList &masses, const QStringList &energies)
{
    auto &img = rec.image();
    img.iMaxFlowmeters = v;
    img.iMaxTermometers = t;
    img.iMaxPressuremeters = p;
    const QStringList descrs = sDescrs.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < descrs.size(); ++i)
        img.subsystDescrs[i] = quint8(descrs[i].toUInt(nullptr, 16));
    img.iNumScheme = sScheme.toUInt(nullptr, 16);
    for (int i = 0; i < masses.size(); ++i)
        putMass(img.massParams[i], masses[i]);
    for (int i = 0; i < energies.size(); ++i)
        putRecord(img.energyParams[i], energies[i]);
    img.iStructUseG = useWord(masses.size());
    img.iStructUseQ = useWord(energies.size());
    img.iCountG = quint8(masses.size());
    img.iCountQ = quint8(energies.size());
    return QByteArray(reinterpret_cast<const char *>(&img), int(sizeof(img)));
}

/// The table wizard with its image view open to the test.
class QOpenedTables : public QMasterTable
{
public:
    using QMasterTableBase::drawSchemeFromImage;
};

/// "name size title | label@x,y …" of each picture button of the column,
/// the labels' places counted from the picture's top.
QStringList schemeButtons(const QWidget *w)
{
    QStringList list;
    auto *frame = w->findChild<QWidget *>("frame");
    for (QPushButton *pb : frame->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!pb->objectName().startsWith(QLatin1String("pbScheme")))
            continue;
        QStringList parts{pb->objectName(),
                          QStringLiteral("%1x%2").arg(pb->iconSize().width()).arg(pb->iconSize().height())};
        if (auto *title = pb->findChild<QLabel *>("labSchemeTitle"))
            parts << QStringLiteral("%1@%2,%3").arg(title->text()).arg(title->x()).arg(title->y());
        // Label places in the picture's pixels: a title band above the
        // picture moves the picture and its labels down together.
        const int iBand = pb->height() - pb->iconSize().height();
        for (int i = 1; auto *l = pb->findChild<QLabel *>(QStringLiteral("labSchemeParam%1").arg(i)); ++i)
            parts << QStringLiteral("%1@%2,%3").arg(l->text()).arg(l->x()).arg(l->y() - iBand);
        list << parts.join(QLatin1String(" | "));
    }
    return list;
}

QString itemTexts(const QTableWidget *tbl)
{
    QStringList texts;
    for (int r = 0; r < tbl->rowCount(); ++r)
        texts << fixture::cell(tbl, r, 0);
    return texts.join(QLatin1Char(' '));
}

} // namespace

class TestQMasterTable : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void opens_data();
    void opens();
    void generation_data();
    void generation();
    void refusedCodesWriteNothing();
    void schemeColumn_data();
    void schemeColumn();
    void schemeColumnFromImage();
    void leaving_data();
    void leaving();
};

void TestQMasterTable::cleanup()
{
    clearVelorConfig();
    g_listElectChannels.clear();
}

void TestQMasterTable::opens_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("741") << 741 << "QMasterTableV741"
                         << "Tables Velor741 configuration master";
    QTest::newRow("742 New Rules") << 7421 << "QMasterTable"
                                   << "Tables Velor742 configuration master";
}

void TestQMasterTable::opens()
{
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(QString, title);
    auto w = fixture::tableWizard(model);
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), title);
    // A top-level window with minimise and maximise buttons; the toolkit adds
    // the title and the system menu (with its close button) that such a window needs.
    QCOMPARE(w->windowFlags(), Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // The form is wider than the offscreen screen: the wizard opens maximised.
    const int iAvail = QGuiApplication::primaryScreen()->availableGeometry().width();
    QCOMPARE(bool(w->windowState() & Qt::WindowMaximized), w->frameGeometry().width() > iAvail);

    QCOMPARE(fixture::columnLabels(table(w.get(), "tableVolumes")),
             QStringList({"Name MCS", "DU", "Nom. cons.,\nm3/h", "Fmin\nMCS, m3/h", "Fmax\nMCS, m3/h",
                          "Start mark\nof ES, m3/h", "End mark\nof ES, m3/h",
                          "Pulse weight,\nl/pulse (pulse/kW*h)", "Power\ncontrol", "Serial\nnumber",
                          "Date Checking\nMCS", "Subsystem"}));
    QCOMPARE(
        fixture::columnLabels(table(w.get(), "tableTemperatures")),
        QStringList({"Name MCT", "NSC", "Min MCT,\n°C", "Max MCT,\n°C", "Start mark\nof ES,°C",
                     "End mark\nof ES,°C", "Class", "Ldip", "Serial\nnumber", "Date Checking", "Subsystem"}));
    QCOMPARE(fixture::columnLabels(table(w.get(), "tablePressures")),
             QStringList({"Name", "Limits of\nmeasurement, mA", "emergency\nsituation",
                          "Start mark\nof ES, kgf/cm2", "End mark\nof ES, kgf/cm2", "Pmin current\nkgf/cm2",
                          "Pmax current\nkgf/cm2", "Serial\nnumber", "Date Checking", "Subsystem"}));
    QCOMPARE(table(w.get(), "tableVolumes")->columnWidth(0), 140);
    QCOMPARE(table(w.get(), "tableTemperatures")->columnWidth(8), 120);
    QCOMPARE(table(w.get(), "tablePressures")->columnWidth(2), 125);
    for (const char *t : {"tableVolumes", "tableTemperatures", "tablePressures", "tableSubsyst"})
        QCOMPARE(table(w.get(), t)->rowCount(), 0);
    QCOMPARE(table(w.get(), "tableSubsyst")->columnCount(), 1);

    auto *press = w->findChild<QComboBox *>("cbUnitsPress");
    auto *energy = w->findChild<QComboBox *>("cbUnitsEnergy");
    QCOMPARE(press->currentText(), QString("kgf/sm2"));
    QCOMPARE(press->count(), 2);
    QCOMPARE(energy->currentText(), QString("GCal"));
    QCOMPARE(energy->count(), 5);
    QVERIFY(w->findChild<QGroupBox *>("gbTimeSeasons")->isHidden());
    QVERIFY(w->findChild<QRadioButton *>("rbTimeSeasonsDisabled")->isChecked());
    QVERIFY(!w->findChild<QPushButton *>("pbElectEnergConfig")->isEnabled());
    QCOMPARE(w->findChild<QLineEdit *>("leComment")->maxLength(), 15);
    QCOMPARE(w->findChild<QLineEdit *>("leHardwareNumber")->placeholderText(), QString("--------"));
    QCOMPARE(w->findChild<QLabel *>("labCodePattern")->text(), QString("0"));
    QCOMPARE(w->findChild<QLabel *>("labNamePattern")->text(), QString("user"));
    QCOMPARE(w->findChild<QDateEdit *>("dateHeatPeriod")->date(), QDate(2000, 9, 15));
    QCOMPARE(w->findChild<QDateEdit *>("dateColdPeriod")->date(), QDate(2000, 5, 15));
    QCOMPARE(w->findChild<QDoubleSpinBox *>("sbTColdHeatPeriod")->maximum(), 20.0);
    QCOMPARE(w->findChild<QSpinBox *>("datePeriodReport")->value(), 1);

    QCOMPARE(int(w->iNumTcs), 0xFF);
    QCOMPARE(int(w->iNumPcs), 0xFF);
    QCOMPARE(w->iVolRows + w->iTempRows + w->iPressRows + w->iMassRecs + w->iHeatNames + w->iTempDiffRows +
                 w->iMassDiffRecs + w->iVolParams + w->iEnergyRecs,
             0);
    QVERIFY(w->bFromMaster);
}

void TestQMasterTable::generation_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("volumes");
    QTest::addColumn<QString>("temperatures");
    QTest::addColumn<QString>("pressures");
    QTest::addColumn<QString>("captions");
    QTest::addColumn<QStringList>("masses");   // "type|name|sources|extra"
    QTest::addColumn<QStringList>("energies"); // the same
    QTest::addColumn<QString>("descrs");       // from index 0 up
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("elect");

    const QStringList h1Masses{"0|G1 |0,0,0", "0|G2 |1,1,1", "2|Gd1 |1,0,0,2,0,0|R"};
    const QStringList h1Heats{"0|Q1|0,0,1,0,1", "2|Q1min|0,0,1,0,1", "3|Q1max|0,0,1,0,1"};
    const QString vmm9 = "V1 V1min V1max V2 V2min V2max V3 V3min V3max";
    auto add = [](const char *sName, const QStringList &codes, const char *sFlags, const char *v,
                  const char *t, const char *p, const char *c, const QStringList &g, const QStringList &q,
                  const char *d, const char *s, bool e) {
        for (int model : {741, 7421})
            QTest::addRow("%s, %d", sName, model)
                << model << codes << QString(sFlags) << QString(v) << QString(t) << QString(p) << QString(c)
                << g << q << QString(d) << QString(s) << e;
    };
    add("nothing", {}, "QM TD MD", "", "", "", "", {}, {}, "", "0", false);
    add("H1, differences", {"H1"}, "TD MD", "V1 V2", "T1 T2 Td1", "P1 P2", "Heating1", h1Masses,
        {"0|Q1|0,0,1,0,1"}, "11", "1", false);
    add("H1 G6 C P", {"H1", "G6", "C", "P"}, "QM TD MD", "V1 V2 V3 V4 V5", "T1 T2 Td1", "P1 P2",
        "Heating1 HWS1 CWS1 Power1", h1Masses, h1Heats, "40 30 26 11", "1667", true);
    add("H1 G8", {"H1", "G8"}, "QM TD MD", "V1 V2 V3", "T1 T2 Td1 T3 Tcs", "P1 P2 P3 Pcs", "Heating1 HWS1",
        h1Masses + QStringList{"0|G3 |2,3,2"},
        h1Heats + QStringList{"0|Q2|3,3,4,2,3", "2|Q2min|3,3,4,2,3", "3|Q2max|3,3,4,2,3"}, "28 11", "18",
        false);
    add("H5 G8 share the cold source", {"H5", "G8"}, "QM TD MD", "V1 V2 V3", "T1 T2 Td1 Tcs T3",
        "P1 P2 Pcs P3", "Heating1 HWS1", h1Masses + QStringList{"0|G3 |2,4,3"},
        {"0|Q1|0,0,3,0,2", "2|Q1min|0,0,3,0,2", "3|Q1max|0,0,3,0,2", "0|Q2|1,1,3,1,2", "2|Q2min|1,1,3,1,2",
         "3|Q2max|1,1,3,1,2", "1|Q3 |1,0,0,4,0,0|C", "0|Q4|3,4,3,3,2", "2|Q4min|3,4,3,3,2",
         "3|Q4max|3,4,3,3,2"},
        "28 15", "58", false);
    add("G8 makes the cold source before H1", {"G8", "H1"}, "QM TD MD", "V1 V2 V3", "T1 Tcs T2 T3 Td1",
        "P1 Pcs P2 P3", "HWS1 Heating1",
        {"0|G1 |0,0,0", "0|G2 |1,2,2", "0|G3 |2,3,3", "2|Gd1 |2,0,0,3,0,0|R"},
        {"0|Q1|0,0,1,0,1", "2|Q1min|0,0,1,0,1", "3|Q1max|0,0,1,0,1", "0|Q2|1,2,3,2,3", "2|Q2min|1,2,3,2,3",
         "3|Q2max|1,2,3,2,3"},
        "11 28", "81", false);
    add("H1 H3 with temperature differences", {"H1", "H3"}, "TD", "V1 V2 V3", "T1 T2 Td1 T3 T4 Td2",
        "P1 P2 P3 P4", "Heating1 Heating2", {"0|G1 |0,0,0", "0|G2 |1,1,1", "0|G3 |2,3,2"},
        {"0|Q1|0,0,1,0,1", "0|Q2|2,3,4,2,3"}, "13 11", "13", false);
    add("two powers", {"P", "P"}, "QM TD MD", "V1 V2", "", "", "Power1 Power2", {}, {}, "40 40", "77", true);
    // The second heat of H9 takes the third flow's mass (record 3).
    add("H9", {"H9"}, "QM TD MD", "V1 V2 V3", "T1 T2 Td1 Tcs T3", "P1 P2 Pcs P3", "Heating1",
        h1Masses + QStringList{"0|G3 |2,4,3"},
        {"0|Q1|0,0,1,0,1", "0|Q2|3,1,3,1,2", "1|Q3 |1,2,0,0,0,0|C", "0|Q4|3,4,3,3,2", "2|Q4min|3,4,3,3,2",
         "3|Q4max|3,4,3,3,2"},
        "19", "9", false);
    add("HA with Vmin, Vmax", {"HA"}, "VM", vmm9.toLatin1().constData(), "T1 T2 Tcs T3", "P1 P2 Pcs P3",
        "Heating1", {"0|G1 |0,0,0", "0|G2 |3,1,1", "2|Gd1 |1,0,0,2,0,0|R", "0|G3 |6,3,3"},
        {"0|Q1|0,0,1,0,1", "0|Q2|2,1,2,1,2", "1|Q3 |1,2,0,0,0,0|C", "0|Q4|3,3,2,3,2"}, "1A", "A", false);
    add("HB, every option", {"HB"}, "QM VM TD MD", vmm9.toLatin1().constData(), "T1 T2 Td1 Tcs", "P1 P2 Pcs",
        "Heating1",
        {"0|G1 |0,0,0", "0|G2 |3,1,1", "2|Gd1 |1,0,0,2,0,0|R", "0|G3 |6,1,1", "2|G4   |1,2,4,0,0,0"},
        {"0|Q1|0,0,1,0,1", "0|Q2|4,1,3,1,2", "1|Q3 |1,2,0,0,0,0|C"}, "1B", "B", false);
    add("H2, Vmin and Vmax after the second", {"H2"}, "VM", "V1 V2 V2min V2max", "T1 T2", "P1 P2", "Heating1",
        {"0|G1 |0,0,0", "0|G2 |1,1,1"}, {"0|Q1|1,0,1,0,1"}, "12", "2", false);
    add("unknown codes left out", {"H7", "X", "C"}, "QM", "V1", "", "", "CWS1", {}, {}, "30", "6", false);
}

void TestQMasterTable::generation()
{
    QFETCH(int, model);
    QFETCH(QStringList, codes);
    QFETCH(QString, flags);
    QFETCH(QString, volumes);
    QFETCH(QString, temperatures);
    QFETCH(QString, pressures);
    QFETCH(QString, captions);
    QFETCH(QStringList, masses);
    QFETCH(QStringList, energies);
    QFETCH(QString, descrs);
    QFETCH(QString, scheme);
    QFETCH(bool, elect);

    auto w = fixture::tableWizard(model, flags);
    const QByteArray expected = model == typeDev741
                                    ? expectedImage(g_cfg741, 5, 4, 4, descrs, scheme, masses, energies)
                                    : expectedImage(g_cfg742New, 6, 6, 6, descrs, scheme, masses, energies);
    QVERIFY(w->fillFromMaster(codes));

    QCOMPARE(fixture::rowLabels(table(w.get(), "tableVolumes")), volumes);
    QCOMPARE(fixture::rowLabels(table(w.get(), "tableTemperatures")), temperatures);
    QCOMPARE(fixture::rowLabels(table(w.get(), "tablePressures")), pressures);
    QCOMPARE(itemTexts(table(w.get(), "tableSubsyst")), captions);
    QCOMPARE(w->findChild<QLabel *>("labCodePattern")->text(), scheme);
    QCOMPARE(w->findChild<QLabel *>("labRendition")->text(), QString(model == 741 ? "5V 4T 4P" : "6V 6T 6P"));
    QCOMPARE(w->findChild<QPushButton *>("pbElectEnergConfig")->isEnabled(), elect);
    QCOMPARE(w->findChild<QComboBox *>("cbUnitsPress")->currentIndex(), int(unitsMPa));
    QCOMPARE(w->findChild<QComboBox *>("cbUnitsEnergy")->currentIndex(), int(unitsGCal));
    QCOMPARE(int(w->iMassRecs), masses.size());
    QCOMPARE(int(w->iEnergyRecs), energies.size());
    QCOMPARE(fixtures::imageOf(model), expected);
}

void TestQMasterTable::refusedCodesWriteNothing()
{
    QScriptedUi ui;
    auto w = fixture::tableWizard(741);
    const QByteArray before = fixtures::imageOf(741);
    // Nine subsystems, and six flowmeters where the 741 image has five.
    QVERIFY(!w->fillFromMaster({"C", "C", "C", "C", "C", "C", "C", "C", "C"}));
    QVERIFY(!w->fillFromMaster({"P", "C", "G6", "P", "C", "G6"}));
    QCOMPARE(ui.countOf(QScriptedUi::Message), 2);
    QVERIFY(ui.asked[0].sText.contains("at most 8"));
    QVERIFY(ui.asked[1].sText.contains("6 flowmeters"));
    QCOMPARE(fixtures::imageOf(741), before);
    QCOMPARE(table(w.get(), "tableVolumes")->rowCount(), 0);
    QCOMPARE(table(w.get(), "tableSubsyst")->rowCount(), 0);
    QCOMPARE(int(w->iVolRows), 0);
}

void TestQMasterTable::schemeColumn_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("buttons");
    const QString t = "<font face=\"Courier New\" size=6><b>%1</b></font>@%2,0";
    QTest::newRow("741") << 741
                         << QStringList{"pbScheme0 | 200x200 | " + t.arg("Heating1").arg(100) +
                                            " | P1  T1  V1@65,35 | P2  T2  V2@65,100",
                                        "pbScheme1 | 200x130 | " + t.arg("HWS1").arg(100) +
                                            " | P3  T3  V3@80,30",
                                        "pbScheme2 | 200x130 | " + t.arg("Power1").arg(80) + " | V4@115,20"};
    QTest::newRow("742 New Rules") << 7421
                                   << QStringList{"pbScheme0 | 220x200 | " + t.arg("Heating1").arg(100) +
                                                      " | P1  T1  V1@65,25 | P2  T2  V2@65,100",
                                                  "pbScheme1 | 200x130 | " + t.arg("HWS1").arg(100) +
                                                      " | P3  T3  V3@85,25",
                                                  "pbScheme2 | 200x130 | " + t.arg("Power1").arg(80) +
                                                      " | V4@115,20"};
}

void TestQMasterTable::schemeColumn()
{
    QFETCH(int, model);
    QFETCH(QStringList, buttons);
    auto w = fixture::tableWizard(model);
    QVERIFY(w->fillFromMaster({"H1", "G8", "P"}));
    QCOMPARE(schemeButtons(w.get()), buttons);
    // The pictures go under the form's own button, a stretch under them.
    auto *column = qobject_cast<QBoxLayout *>(w->findChild<QWidget *>("frame")->layout());
    QCOMPARE(column->itemAt(0)->widget()->objectName(), QString("pushButton"));
    QCOMPARE(column->count(), 5);
    QVERIFY(column->itemAt(4)->spacerItem());
    QVERIFY(!w->findChild<QPushButton *>("pbScheme0")->icon().isNull());
}

void TestQMasterTable::schemeColumnFromImage()
{
    clearVelorConfig();
    QOpenedTables w;
    std::memcpy(g_cfg742New.systNames[0], "Heating1\0\0", 10);
    std::memcpy(g_cfg742New.systNames[1], "HWS 1     ", 10);
    // The tables hold no rows yet: the labels read nothing past their headers.
    w.drawSchemeFromImage(0x18);
    const QString t = "<font face=\"Courier New\" size=5><b>%1</b></font>@100,0";
    QCOMPARE(schemeButtons(&w),
             (QStringList{"pbScheme0 | 200x200 | " + t.arg("Heating1") + " |     V1@65,25 |     V2@65,100",
                          "pbScheme1 | 200x130 | " + t.arg("HWS 1     ") + " |      V3@80,25"}));
}

void TestQMasterTable::leaving_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("how");
    for (int model : {741, 7421})
        for (const char *how : {"Cancel", "title bar"})
            QTest::addRow("%s, %d", how, model) << model << QString(how);
}

void TestQMasterTable::leaving()
{
    QFETCH(int, model);
    QFETCH(QString, how);
    QScriptedUi ui;
    auto w = fixture::tableWizard(model);
    // What the record held before: a comment and a tariff channel met earlier.
    *cfgComment(model) = QStringLiteral("before");
    g_listElectChannels = {0x10};
    const QByteArray before = fixtures::imageOf(model);
    QVERIFY(w->fillFromMaster({"H1", "P"}));
    // A tariff edit made from the wizard after it filled the record.
    if (model == typeDev741)
        g_cfg741.timeTariffs[0][0] = {7, 3};
    else
        g_cfg742New.timeTariffs[0][0] = {7, 3};
    g_listElectChannels << 0x20;
    const QByteArray filled = fixtures::imageOf(model);
    QVERIFY(filled != before);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));

    auto leave = [&] {
        if (how == QLatin1String("Cancel"))
            w->findChild<QPushButton *>("pbCancel")->click();
        else
            w->close();
    };
    ui.answerMessage(QMessageBox::No);
    leave();
    QCOMPARE(ui.countOf(QScriptedUi::Message), 1);
    QCOMPARE(ui.asked[0].sTitle, QString("Confirmation"));
    QCOMPARE(ui.asked[0].sText,
             QString("<font face=\"Courier new\" size=5>Quit without saving configuration?</font>"));
    QVERIFY(w->isVisible());
    QCOMPARE(fixtures::imageOf(model), filled);

    ui.answerMessage(QMessageBox::Yes);
    leave();
    QCOMPARE(ui.countOf(QScriptedUi::Message), 2);
    QVERIFY(!w->isVisible());
    QCOMPARE(w->result(), int(QDialog::Rejected));
    QCOMPARE(fixtures::imageOf(model), before);
    QCOMPARE(*cfgComment(model), QString("before"));
    QCOMPARE(g_listElectChannels, QList<quint8>{0x10});
}

QTEST_MAIN(TestQMasterTable)
#include "tst_qmastertable.moc"
