// Manual editors over a temporary database: a stored configuration loaded,
// accepted unedited and stored again; storing new and existing rows and a
// failing database; the checks before storing; closing; keys; the device
// tables with a small catalogue; cell checks and pressure units; and what a
// row removal does to the rows that name others.
#include "editorprobe.h"
#include "editors/qmanualconfig741.h"
#include "editors/qmanualconfig742new.h"
#include "editors/qmanualconfig742old.h"
#include "editors/qmanualconfig743.h"
#include "fixture742old.h"
#include "fixture743.h"
#include "imagefixtures.h"
#include "images/derived.h"
#include "images/globals.h"
#include "rules/editorlogic.h"
#include "rules/subsystems.h"
#include "scriptedui.h"
#include "store/cfgdatabase.h"
#include "store/programdir.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>
#include <memory>
#include <type_traits>

using editorprobe::add;
using editorprobe::combo;
using editorprobe::makeEditor;
using editorprobe::table;
using editorprobe::typeCombo;

namespace {

/// The record of the models with units and a scheme code (741, 742 New Rules).
template <typename F> void withRecord(int model, F f)
{
    if (model == typeDev741)
        f(g_cfg741);
    else
        f(g_cfg742New);
}

using fixtures::bytesOf;
using fixtures::setName;
using fixtures::setSlots;

/// A configuration that uses every kind of row the editors know, its
/// computed rows and their operands in one subsystem, consistent with the
/// rules of loading (derived bytes, six significant digits).
template <typename Cfg> void distinctive(Cfg &cfg, int model)
{
    auto &img = cfg.image();
    img.iTypeDev = quint16(model);
    cfg.sComment = "Boiler 'North'";
    memcpy(img.sHardwareNumber, "12345678", 8);
    img.iHeatPeriodDay = 15;
    img.iHeatPeriodMonth = 10;
    img.iColdPeriodDay = 1;
    img.iColdPeriodMonth = 5;
    img.fTColdHeatPeriod = 5.5f;
    img.fTColdColdPeriod = 15;
    img.iReportDay = 25;
    img.bTimeSeasonsDisabled = 0;
    img.iUnitsP = unitsMPa;
    img.iUnitsQ = unitsGJ;
    img.iNumScheme = 0;
    const quint8 stream[] = {0x10, 0x11, 0x12, 0x13, 0x30, 0x31, 0x32, 0x40,
                             0x41, 0x20, 0x21, 0x50, 0x51, 0xB0, 0xFF};
    memset(img.systDescription, 0xFF, sizeof(img.systDescription));
    memcpy(img.systDescription, stream, sizeof(stream));
    memset(img.systNames, 0, sizeof(img.systNames));
    memcpy(img.systNames[0], "Heating   ", 10);
    img.iCountSyst = 1;
    const int nFlow = int(sizeof(img.flowmeters) / sizeof(img.flowmeters[0]));
    for (int i = 0; i < nFlow; ++i) {
        auto &f = img.flowmeters[i];
        setName(f.sName, 14, "SKS-3");
        setName(f.sNumber, 10, "4567");
        f.iDU = 50;
        f.fMin = 0.5f;
        f.fMax = 12;
        f.iCheckDay = 15;
        f.iCheckMonth = 3;
        f.iCheckYear = 19;
        f.iPulseOutNumber = 2;
    }
    // Ten-digit serial numbers, above what may be typed: stored, they stay.
    setName(img.flowmeters[0].sNumber, 10, "4000000001");
    img.flowmeters[0].fPulseWeight = 10;
    img.flowmeters[1].fPulseWeight = 2.5f;
    img.flowmeters[2].fPulseWeight = 1;
    img.iMaxFlowmeters = quint8(nFlow);
    img.iMaxTermometers = 4;
    img.iMaxPressuremeters = 4;
    for (auto &t : img.termometers) {
        setName(t.sName, 15, "KTPTR");
        setName(t.sNumber, 10, "77");
        t.iNSC = nscPt500;
        t.fMin = -50;
        t.fMax = 180;
        t.sClass = 'A';
        t.iLdip = 80;
    }
    for (auto &p : img.pressuremeters) {
        setName(p.sName, 15, "PD-1");
        setName(p.sNumber, 10, "9");
        p.fMinCurrent = 4;
        p.fMaxCurrent = 20;
    }
    setName(img.pressuremeters[1].sNumber, 10, "4000000002");
    auto &v = img.volParams;
    v[0].iType = flowPulseInPowCtrl; // input 1, power control on
    v[0].iEmergency = emergControl;
    v[0].fStartMarkES = 1;
    v[0].fEndMarkES = 50;
    v[0].iTimeAveraging = avg5min;
    v[0].fPulseWeight = 10;
    v[1].iType = flowElectIn;
    v[1].sources[0] = 1;
    v[1].iTimeAveraging = avg3min;
    v[1].fPulseWeight = 2.5f;
    v[2].iType = flowConst;
    v[2].fConst = 2.5f;
    v[2].iTimeAveraging = avg3min;
    v[3].iType = flowSummDiff;
    setSlots(v[3].sources, {1, 2, 0, 3});
    v[3].iTimeAveraging = avg3min;
    v[4].iType = flowVmax;
    v[4].sources[0] = 4;
    v[4].iTimeAveraging = avg3min;
    v[5].iType = flowNoWater;
    v[5].sources[0] = 2;
    v[5].iTimeAveraging = avg3min;
    v[5].iEmergency = emergControl;
    v[5].fStartMarkES = 2;
    v[5].fEndMarkES = 40;
    // A row on "Not processed" shows the marks of its input's flowmeter, or
    // 0..100 without one, and stores what it shows: such marks are given so.
    for (int i : {1, 4}) {
        v[i].fStartMarkES = 0.5f;
        v[i].fEndMarkES = 12;
    }
    for (int i : {2, 3})
        v[i].fEndMarkES = 100;
    for (int i = 0; i < 6; ++i)
        setName(v[i].sName, 10, QByteArray("Vol").append(char('1' + i)).constData());
    auto &t = img.tempParams;
    t[0].iType = nscPt500;
    t[0].iEmergency = emergReplace;
    t[0].fConst = 12.5f;
    t[0].fStartMarkES = 0;
    t[0].fEndMarkES = 150;
    t[0].iCoherence = 0x12;
    t[1].iType = tempConst;
    t[1].fConst = 20;
    t[2].iType = tempAvg;
    setSlots(t[2].sources, {1, 2});
    t[3].iType = tempTcs;
    for (int i : {1, 2, 3})
        t[i].fEndMarkES = 150;
    for (int i = 0; i < 4; ++i)
        setName(t[i].sName, 10, QByteArray("Temp").append(char('1' + i)).constData());
    auto &p = img.pressParams;
    p[0].iType = pressPhis4_20;
    p[0].fAtMinCurrent = 0;
    p[0].fAtMaxCurrent = 1.6f;
    p[1].iType = pressConst;
    p[1].fConst = 0.5f;
    p[2].iType = pressPcs;
    p[2].fConst = 0.1f;
    for (int i = 0; i < 3; ++i) {
        p[i].fEndMarkES = 16;
        setName(p[i].sName, 10, QByteArray("Pres").append(char('1' + i)).constData());
    }
    auto &g = img.massParams;
    g[0].iType = massPhisIn;
    setSlots(g[0].sources, {0, 0, 0});
    g[1].iType = massSummDiff;
    setSlots(g[1].sources, {1, 0, 0, 0, 0, 0});
    g[1].iEmergency = emergControl;
    g[1].fSetpointMB = 4;
    g[1].iControlType = massCtrlAbsGreater;
    setName(g[0].sName, 10, "Mass1");
    setName(g[1].sName, 10, "Mass2");
    auto &q = img.energyParams;
    q[0].iType = energyPhisIn;
    setSlots(q[0].sources, {0, 0, 2, 0, 0xFF});
    q[1].iType = energySummDiff;
    setSlots(q[1].sources, {1});
    q[2].iType = 7; // a code without an entry in the list: kept as it is
    q[2].iEmergency = 1;
    setSlots(q[2].sources, {5, 6, 7, 8, 9, 10});
    for (int i = 0; i < 3; ++i)
        setName(q[i].sName, 10, QByteArray("Heat").append(char('1' + i)).constData());
    img.iStructUseV = structUseWord(6, true);
    img.iStructUseT = structUseWord(4, true);
    img.iStructUseP = structUseWord(3, true);
    img.iStructUseG = structUseWord(2, true);
    img.iStructUseQ = structUseWord(3, true);
    recalcCfgCounters(img);
}

/// The rich configuration of each model's tests.
void richFixture(TCfg741 &cfg)
{
    distinctive(cfg, typeDev741);
}
void richFixture(TCfg742New &cfg)
{
    distinctive(cfg, typeDev742New);
}
void richFixture(TCfg742Old &cfg)
{
    fixture742old::rich(cfg);
}
void richFixture(TCfg743 &cfg)
{
    fixture743::rich(cfg);
}

/// Every float field an editor shows as a number set to `v`; not a pressure
/// meter's current range, which its combo shows, nor the values an editor
/// holds in a range and stores as it then shows them (tst_editorshownvalues):
/// the cold-source temperatures, whose spin boxes show 0..20 with two
/// decimals, and the constants of Const and Pcs pressure rows.
template <typename Image> void setEveryFloat(Image &img, float v)
{
    constexpr bool b743 = std::is_same_v<Image, TImage743>;
    for (auto &r : img.volParams) {
        r.fStartMarkES = v;
        r.fEndMarkES = v;
        r.fPulseWeight = v;
        r.fConst = v;
        if constexpr (b743) {
            r.fFmin = v;
            r.fFmax = v;
            r.fAtMinCurrent = v;
            r.fAtMaxCurrent = v;
        }
    }
    for (auto &r : img.tempParams) {
        r.fStartMarkES = v;
        r.fEndMarkES = v;
        r.fConst = v;
        if constexpr (b743) {
            r.fAtMinCurrent = v;
            r.fAtMaxCurrent = v;
        }
    }
    for (auto &r : img.pressParams) {
        r.fStartMarkES = v;
        r.fEndMarkES = v;
        r.fAtMinCurrent = v;
        r.fAtMaxCurrent = v;
        if (r.iType != pressConst && r.iType != pressPcs)
            r.fConst = v; // the value "Replace" shows
    }
    for (auto &r : img.massParams) {
        r.fSetpointMB = v;
        r.fConst = v;
    }
    for (auto &f : img.flowmeters) {
        f.fMin = v;
        f.fMax = v;
        f.fPulseWeight = v;
    }
    for (auto &t : img.termometers) {
        t.fMin = v;
        t.fMax = v;
    }
    if constexpr (b743) {
        for (auto &b : img.appendixBanks) {
            b.pc = v;
            b.dA = v;
            b.dY = v;
            b.Un = v;
            b.Amin = v;
            b.Amax = v;
            b.y = v;
            b.ots = v;
            b.dt = v;
            b.ds = v;
            b.rH = v;
            b.rP = v;
        }
        img.fPatm = v;
    }
}

QByteArray imageOf(int model)
{
    const TImageBytes b = imageBytes(model);
    return QByteArray(reinterpret_cast<const char *>(b.pData), b.iSize);
}

int rowCount(const char *sTable)
{
    QSqlQuery q;
    q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(sTable)));
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

class TestEditorStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip_data() { models(); }
    void roundTrip();
    void storesNewAndExisting_data() { allModels(); }
    void storesNewAndExisting();
    void verificationDatesShowWhatIsStored_data() { allModels(); }
    void verificationDatesShowWhatIsStored();
    void failingDatabaseKeepsWindowOpen();
    void checksBeforeStoring();
    void inputDeviceWarning_data();
    void inputDeviceWarning();
    void completeDevicesAskNothing_data() { models(); }
    void completeDevicesAskNothing();
    void subsystemCheck_data();
    void subsystemCheck();
    void closingQuestion_data();
    void closingQuestion();
    void keys_data();
    void keys();
    void catalogueChoices();
    void cellChecksAndUnits_data() { models(); }
    void cellChecksAndUnits();
    void removalKeepsReferences_data() { models(); }
    void removalKeepsReferences();
    void everyShownFloatKept_data();
    void everyShownFloatKept();
    void coldSourceTemperatureEdited();

private:
    /// The models whose images have units and a scheme code (the distinctive configuration).
    void models();
    void allModels();
    /// Stores the distinctive configuration, loads it back as the history does, opens the editor.
    std::unique_ptr<QManualConfigBase> openStored(int model, int *pId);
    /// The image of `model`'s rich configuration with every shown float `v`
    /// and its pressures in `unit` (-1: a form without units), as an
    /// unedited open and accept stores it; empty when the accept fails.
    QByteArray acceptedWithEveryFloat(int model, int unit, float v);

    QTemporaryDir m_dir;
};

void TestEditorStore::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(editorprobe::useProgramDir(m_dir.path()));
}

void TestEditorStore::init()
{
    clearVelorConfig();
    g_bKeepRowHeight = true;
    bLockParamInArch = true;
    g_bShowObjectNames = false;
    g_listFlowmeters.clear();
    g_listTermometers.clear();
    g_listPressMeters.clear();
    QVERIFY(editorprobe::freshProgramFiles(
        m_dir.path(), {"db.sl3", "cfg/flowmeters.xml", "cfg/termometers.xml", "cfg/ui.ini"}, true));
}

void TestEditorStore::cleanup()
{
    cfgdb::close();
}

void TestEditorStore::models()
{
    QTest::addColumn<int>("model");
    QTest::newRow("742New") << int(typeDev742New);
    QTest::newRow("741") << int(typeDev741);
}

void TestEditorStore::allModels()
{
    models();
    QTest::newRow("742Old") << int(typeDev742Old);
}


std::unique_ptr<QManualConfigBase> TestEditorStore::openStored(int model, int *pId)
{
    withRecord(model, [&](auto &cfg) { distinctive(cfg, model); });
    const cfgdb::TStoreResult stored = cfgdb::storeCfg(model, QStringLiteral("-1"));
    *pId = stored.iId;
    clearVelorConfig();
    if (!cfgdb::loadCfg(*pId).bOk)
        return nullptr;
    g_sIdCfg = QString::number(*pId);
    auto e = makeEditor(model);
    e->loadCfgToForm();
    return e;
}

void TestEditorStore::roundTrip()
{
    QFETCH(int, model);
    int id = -1;
    auto e = openStored(model, &id);
    QVERIFY(e);
    const QByteArray loaded = imageOf(model);
    QVERIFY(e->findChild<QLineEdit *>("leComment")->text() == "Boiler 'North'");

    // What loading shows.
    const QString sTitle = model == typeDev741 ? "Velor741 №12345678 configuration"
                                               : "Velor742 (New Rules) №12345678 configuration";
    QCOMPARE(e->windowTitle(), sTitle);
    QCOMPARE(table(e.get(), 0)->item(3, 2)->text(), QString("f1+f2-f3"));
    QCOMPARE(table(e.get(), 1)->item(2, 2)->text(), QString("(t1+t2)/2"));
    QCOMPARE(table(e.get(), 3)->item(0, 2)->text(), QString("F(f1,t1,p1)"));
    QCOMPARE(table(e.get(), 4)->item(0, 2)->text(), QString("F(g1,t1,t3,p1,p0)"));
    QCOMPARE(combo(e.get(), "cbPowCtrl0")->currentIndex(), 1);
    QCOMPARE(combo(e.get(), "cbSourceFlow4")->currentIndex(), 4);          // Vmax watches f4
    QCOMPARE(combo(e.get(), "cbTypeOfSourceEnergy2")->currentIndex(), -1); // code 7 has no entry
    QCOMPARE(combo(e.get(), "cbEmergencyTemp0")->itemText(2), QString("Replace\n12.5"));
    QCOMPARE(e->findChild<QTableWidget *>("tableFlowmeters")->item(0, 7)->text(), QString("15.3.2019"));
    QCOMPARE(e->findChild<QTableWidget *>("tableFlowmeters")->item(0, 1)->text(), QString("4000000001"));
    QCOMPARE(e->findChild<QTableWidget *>("tablePressuremeters")->item(1, 1)->text(), QString("4000000002"));
    QCOMPARE(e->findChild<QLabel *>("labRendition")->text(),
             QString("%1<b>V</b>4<b>T</b>4<b>P</b>").arg(model == typeDev741 ? 5 : 6));
    QCOMPARE(table(e.get(), 2)->horizontalHeaderItem(4)->text(), QString("Min,\nMPa"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(imageBytes(model).pData), imageBytes(model).iSize),
             loaded);

    QScriptedUi ui;
    ui.answerMessage(QMessageBox::Yes); // the nominal consumptions are not in a catalogue
    QSignalSpy accepted(e.get(), &QManualConfigBase::sigAccept);
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    QCOMPARE(accepted.count(), 1);
    QVERIFY(e->isFinished());

    // Stored again over the same row: the image as it was loaded, the stream's
    // tail and the passport dates and codes as they were.
    const cfgdb::TStoredCfg back = cfgdb::readCfg(id);
    QCOMPARE(back.status, cfgdb::TStoredCfg::Ok);
    QCOMPARE(back.sComment, QString("Boiler 'North'"));
    for (int i = 0; i < loaded.size(); ++i)
        if (back.image.at(i) != loaded.at(i))
            QFAIL(qPrintable(QString("byte 0x%1: %2 stored, %3 loaded")
                                 .arg(i, 3, 16, QChar('0'))
                                 .arg(quint8(back.image.at(i)), 2, 16, QChar('0'))
                                 .arg(quint8(loaded.at(i)), 2, 16, QChar('0'))));
    QCOMPARE(rowCount("devices"), 1);
}

void TestEditorStore::storesNewAndExisting()
{
    QFETCH(int, model);
    QScriptedUi ui;
    // A new configuration: one devices row with the model's label and one coef row under its id.
    g_sIdCfg = "-1";
    auto e = makeEditor(model);
    e->loadCfgToForm();
    e->findChild<QLineEdit *>("leComment")->setText("it's \"ours\"");
    e->findChild<QLineEdit *>("leHardwareNumber")->setText("1234");
    QSignalSpy info(e.get(), &QManualConfigBase::sigInfo);
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    QCOMPARE(rowCount("devices"), 1);
    QCOMPARE(rowCount("coef"), 1);
    QSqlQuery q(
        "SELECT d.id, d.number, d.devType, d.comment, c.config FROM devices d JOIN coef c ON c.id = d.id");
    QVERIFY(q.next());
    const int id = q.value(0).toInt();
    QCOMPARE(q.value(1).toString(), QString("1234----"));
    QCOMPARE(q.value(2).toString(), model == typeDev741 ? QString("Velor741") : QString("Velor742"));
    QCOMPARE(q.value(3).toString(), QString("it's \"ours\""));
    QCOMPARE(q.value(4).toByteArray().size(), 2 * imageSizeOf(model));
    QVERIFY(info.count() >= 2);
    QCOMPARE(info.at(0).at(0).toString(), QString("Data has been saved into device table"));

    // The same configuration again: both rows updated, the label kept.
    QSqlQuery("UPDATE devices SET devType='Mine' WHERE id=" + QString::number(id));
    g_sIdCfg = QString::number(id);
    e = makeEditor(model);
    e->loadCfgToForm();
    e->findChild<QLineEdit *>("leComment")->setText("second");
    QSignalSpy updated(e.get(), &QManualConfigBase::sigInfo);
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    QCOMPARE(rowCount("devices"), 1);
    QCOMPARE(updated.count(), 2); // each row's success told
    QCOMPARE(updated.at(0).at(0).toString(), QString("User data has been saved into device table"));
    QCOMPARE(updated.at(1).at(0).toString(),
             QString("Device configuration data has been saved into coef table"));
    QSqlQuery again("SELECT devType, comment FROM devices");
    QVERIFY(again.next());
    QCOMPARE(again.value(0).toString(), QString("Mine"));
    QCOMPARE(again.value(1).toString(), QString("second"));
}

void TestEditorStore::verificationDatesShowWhatIsStored()
{
    // A new configuration holds no verification dates: its editors say so
    // instead of showing the first date of their range, which would never
    // be stored (the passport would print 00.00.00 under a date the user saw).
    QFETCH(int, model);
    QScriptedUi ui;
    g_sIdCfg = "-1";
    auto e = makeEditor(model);
    e->loadCfgToForm();
    for (const char *sBase : {"dateEditFlow", "dateEditTerm", "dateEditPress"})
        for (int r = 0; r < 3; ++r) {
            const auto *date = e->findChild<QDateEdit *>(sBase + QString::number(r));
            QVERIFY2(date, sBase);
            QCOMPARE(date->text(), QString("--.--.----"));
        }
    // A date the user sets is stored; an untouched one keeps its bytes.
    auto *set = e->findChild<QDateEdit *>("dateEditTerm0");
    set->setDate(QDate(2020, 5, 3));
    QCOMPARE(set->text(), QDate(2020, 5, 3).toString(set->displayFormat()));
    set->setDate(set->minimumDate());
    QCOMPARE(set->date(), QDate(2014, 7, 1)); // the range is the editors' own again
    set->setDate(QDate(2020, 5, 3));
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    const auto check = [](const auto &t) { return QList<int>{t.iCheckDay, t.iCheckMonth, int(t.iCheckYear)}; };
    if (model == typeDev741) {
        QCOMPARE(check(g_cfg741.image().termometers[0]), (QList<int>{3, 5, 20}));
        QCOMPARE(check(g_cfg741.image().termometers[1]), (QList<int>{0, 0, 0}));
    } else if (model == typeDev742Old) {
        QCOMPARE(check(g_cfg742Old.image().termometers[0]), (QList<int>{3, 5, 20}));
        QCOMPARE(check(g_cfg742Old.image().termometers[1]), (QList<int>{0, 0, 0}));
    } else {
        QCOMPARE(check(g_cfg742New.image().termometers[0]), (QList<int>{3, 5, 20}));
        QCOMPARE(check(g_cfg742New.image().termometers[1]), (QList<int>{0, 0, 0}));
    }
}

void TestEditorStore::failingDatabaseKeepsWindowOpen()
{
    QScriptedUi ui;
    g_sIdCfg = "-1";
    auto e = makeEditor(typeDev742New);
    e->loadCfgToForm();
    e->show();
    QSqlQuery("DROP TABLE coef");
    QSignalSpy accepted(e.get(), &QManualConfigBase::sigAccept);
    QCOMPARE(int(e->on_actionAccept_triggered()), -1);
    QCOMPARE(accepted.count(), 0);
    QVERIFY(e->isVisible());
    QVERIFY(!e->isFinished());
    QCOMPARE(rowCount("devices"), 0); // one transaction: nothing half-stored
    QCOMPARE(ui.asked.last().sTitle, QString("Error"));
    QVERIFY2(ui.asked.last().sText.startsWith("The configuration has not been stored in the data base:\n"),
             qPrintable(ui.asked.last().sText));
    // The missing table said in the user's words (SQLite's own goes to the log).
    QVERIFY(ui.asked.last().sText.contains("does not hold the tables of this program's history"));
}

void TestEditorStore::checksBeforeStoring()
{
    QScriptedUi ui;
    g_sIdCfg = "-1";
    g_cfg741.iMaxTermometers = 4;
    auto e = makeEditor(typeDev741);
    e->loadCfgToForm();
    // A pulse input without a described flowmeter: the question, and No keeps everything.
    e->findChild<QPushButton *>("pbAddCons")->click();
    ui.answerMessage(QMessageBox::No);
    QCOMPARE(int(e->on_actionAccept_triggered()), -1);
    QCOMPARE(ui.asked.last().sText, QString("One or more input device not configured for selected physical "
                                            "input.\nContinue save configuration?"));
    QCOMPARE(rowCount("devices"), 0);
    QVERIFY(!e->isFinished());

    // A sum temperature whose operand t2 is in no subsystem is refused, naming t2.
    e->findChild<QPushButton *>("pbRemoveCons")->click();
    e->findChild<QPushButton *>("pbAddTemp")->click();
    e->findChild<QPushButton *>("pbAddTemp")->click();
    combo(e.get(), "cbTypeOfSourceTemp0")->setCurrentIndex(2);
    combo(e.get(), "cbTypeOfSourceTemp1")->setCurrentIndex(1);
    g_cfg741.tempParams[0].sources[0] = 2;
    const quint8 stream[] = {0x30, 0xB0, 0xFF};
    memcpy(g_cfg741.systDescription, stream, sizeof(stream));
    QVERIFY(QMetaObject::invokeMethod(e.get(), "markParamsToSyst"));
    ui.asked.clear();
    QCOMPARE(int(e->on_actionAccept_triggered()), -1);
    QCOMPARE(ui.asked.size(), 1);
    QCOMPARE(ui.asked[0].sText,
             QString("Parameter t2 is calculated in formula \"Summ/Dif\" or \"Avg\" or if he is "
                     "addendum should had been consist in any subsystem\nSave proccess is broken"));
    QCOMPARE(rowCount("devices"), 0);
}

void TestEditorStore::inputDeviceWarning_data()
{
    allModels();
    QTest::newRow("743") << int(typeDev743);
}

void TestEditorStore::inputDeviceWarning()
{
    QFETCH(int, model);
    QScriptedUi ui;
    g_sIdCfg = "-1";
    auto e = makeEditor(model);
    e->loadCfgToForm();
    // A volume on an input whose flowmeter is not described.
    add(e.get(), typeTableVol);
    QCOMPARE(e->checkInputDevices(), -1);
    // Unanswered, the box takes its default: nothing is stored.
    QCOMPARE(int(e->on_actionAccept_triggered()), -1);
    QCOMPARE(ui.asked.size(), 1);
    const QScriptedUi::Prompt &box = ui.asked[0];
    QCOMPARE(box.kind, QScriptedUi::Message);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.sTitle, QString("Warning"));
    QCOMPARE(box.sText, QString("One or more input device not configured for selected physical input.\n"
                                "Continue save configuration?"));
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.defaultButton, QMessageBox::No);
    QCOMPARE(rowCount("devices"), 0);
    QVERIFY(!e->isFinished());
}

void TestEditorStore::completeDevicesAskNothing()
{
    QFETCH(int, model);
    int id = -1;
    auto e = openStored(model, &id);
    QVERIFY(e);
    // The catalogue is empty: the nominal consumptions are typed in, and
    // every device on a chosen input is complete.
    auto *flow = e->findChild<QTableWidget *>("tableFlowmeters");
    for (int r = 0; r < flow->rowCount(); ++r)
        flow->item(r, 3)->setText("10");
    QCOMPARE(e->checkInputDevices(), 0);
    QScriptedUi ui;
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    QCOMPARE(ui.messages(), QStringList());
    // One empty cell of a device in use is enough to ask.
    auto *term = e->findChild<QTableWidget *>("tableTermometers");
    term->item(0, 5)->setText("");
    QCOMPARE(e->checkInputDevices(), -1);
}

void TestEditorStore::subsystemCheck_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row");             // the computed row
    QTest::addColumn<int>("type");            // its type-combo index
    QTest::addColumn<QByteArray>("operands"); // its six slots, hex
    QTest::addColumn<QList<int>>("members");  // rows of the table in the subsystem
    QTest::addColumn<QString>("refused");     // the parameter the warning names; empty: stored
    const int m741 = typeDev741, m742 = typeDev742Old, mNew = typeDev742New, m743 = typeDev743;
    const int f = typeTableVol, t = typeTableTemp, p = typeTablePress, g = typeTableMass, q = typeTableEnergy;
    auto row = [](const char *sName, int model, int table, int rows, int r, int type, const char *sSlots,
                  QList<int> members, const char *sRefused) {
        QTest::newRow(sName) << model << table << rows << r << type << QByteArray::fromHex(sSlots) << members
                             << QString(sRefused);
    };
    // The 743 averages of volumes and temperatures (entry 4) are checked over slots 0-2.
    row("743 volume average outside", m743, f, 2, 1, 4, "010000000000", {}, "f2");
    row("743 volume average, operand outside", m743, f, 2, 1, 4, "010000000000", {1}, "f1");
    row("743 volume average, slots 3-5 unread", m743, f, 3, 1, 4, "010000030000", {0, 1}, "");
    row("743 temperature average, operand outside", m743, t, 2, 1, 4, "010000000000", {1}, "t1");
    row("743 temperature sum, subtracted outside", m743, t, 3, 1, 3, "010000030000", {0, 1}, "t3");
    row("743 pressure average over six slots", m743, p, 3, 1, 3, "010000000300", {0, 1}, "p3");
    row("743 Tcs is no formula", m743, t, 2, 1, 5, "010000000000", {}, "");
    row("743 gas volume is no formula", m743, f, 3, 1, 9, "000102000000", {}, "");
    // Entry 4 of the 741 and 742 volumes is the average no subsystem has to hold.
    row("741 volume average is never refused", m741, f, 2, 1, 4, "010000000000", {}, "");
    row("742 Old volume average is never refused", m742, f, 2, 1, 4, "010000000000", {}, "");
    row("742 New Tcs (entry 4) is no formula", mNew, t, 2, 1, 4, "010000000000", {}, "");
    row("741 temperature average, operand outside", m741, t, 2, 1, 3, "010000000000", {1}, "t1");
    row("742 Old mass sum, operand outside", m742, g, 2, 1, 2, "000000010000", {1}, "g1");
    row("741 energy sum, operand outside", m741, q, 2, 0, 1, "020000000000", {0}, "q2");
    row("742 New sum all in", mNew, p, 2, 1, 2, "010000000000", {0, 1}, "");
    // Every channel 1 to 16 is an operand; one beyond the table is in no subsystem.
    row("741 sum naming f15", m741, f, 16, 0, 3, "0f0000000000", {0}, "f15");
    row("741 sum naming f16", m741, f, 16, 0, 3, "100000000000", {0}, "f16");
    row("742 New sum subtracting t16", mNew, t, 16, 0, 2, "000000100000", {0}, "t16");
    row("742 Old average naming p16", m742, p, 16, 0, 3, "011000000000", {0, 1}, "p16");
    row("743 temperature sum naming t16", m743, t, 16, 0, 3, "100000000000", {0}, "t16");
    row("743 mass sum naming g15", m743, g, 16, 0, 2, "0f0000000000", {0}, "g15");
    row("741 sum naming f16, all in", m741, f, 16, 0, 3, "100000000000", {0, 15}, "");
    row("741 operand beyond the table", m741, f, 3, 0, 3, "050000000000", {0, 1, 2}, "f5");
}

void TestEditorStore::subsystemCheck()
{
    QFETCH(int, model);
    QFETCH(int, table);
    QFETCH(int, rows);
    QFETCH(int, row);
    QFETCH(int, type);
    QFETCH(QByteArray, operands);
    QFETCH(QList<int>, members);
    QFETCH(QString, refused);
    QScriptedUi ui;
    auto e = makeEditor(model);
    e->loadCfgToForm();
    add(e.get(), table, rows);
    typeCombo(e.get(), table, row)->setCurrentIndex(type);
    QCOMPARE(typeCombo(e.get(), table, row)->currentIndex(), type);
    fixtures::withRecord(model, [&](auto &cfg) {
        auto &img = cfg.image();
        editorlogic::withParamRecord(img, QTypeTable(table), row, [&](auto &rec) {
            memcpy(rec.sources, operands.constData(), sizeof(rec.sources));
        });
        memset(img.systDescription, 0xFF, sizeof(img.systDescription));
        int k = 0;
        for (int m : members)
            img.systDescription[k++] = subsyst::channelCode({QTypeTable(table), m});
        img.systDescription[k] = 0xB0;
    });
    const int result = e->checkParamsInSystems(editorprobe::table(e.get(), table));
    if (refused.isEmpty()) {
        QCOMPARE(ui.messages(), QStringList());
        QCOMPARE(result, 0);
        return;
    }
    QCOMPARE(result, -1);
    QCOMPARE(ui.messages(), QStringList("Warning|Parameter " + refused +
                                        " is calculated in formula \"Summ/Dif\" or \"Avg\" or if he is "
                                        "addendum should had been consist in any subsystem\nSave proccess "
                                        "is broken"));
}

void TestEditorStore::closingQuestion_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("stored");
    for (int model : {int(typeDev742New), int(typeDev742Old)}) {
        const QString m = model == typeDev742Old ? "742Old " : "742New ";
        QTest::newRow(qPrintable(m + "Yes stores")) << model << int(QMessageBox::Yes) << true << 1;
        QTest::newRow(qPrintable(m + "No declines")) << model << int(QMessageBox::No) << true << 0;
        QTest::newRow(qPrintable(m + "Cancel stays")) << model << int(QMessageBox::Cancel) << false << 0;
    }
}

void TestEditorStore::closingQuestion()
{
    QFETCH(int, model);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(int, stored);
    QScriptedUi ui;
    g_sIdCfg = "-1";
    auto e = makeEditor(model);
    e->loadCfgToForm();
    e->show();
    QSignalSpy info(e.get(), &QManualConfigBase::sigInfo);
    ui.answerMessage(QMessageBox::StandardButton(answer));
    e->close();
    QCOMPARE(ui.asked[0].icon, QMessageBox::Warning);
    QCOMPARE(ui.asked[0].sTitle, QString("Attention"));
    QCOMPARE(ui.asked[0].sText, QString("Close window and save data to data base?"));
    QCOMPARE(ui.asked[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(ui.asked[0].defaultButton, QMessageBox::NoButton);
    QCOMPARE(e->isVisible(), !closed);
    QCOMPARE(rowCount("devices"), stored);
    if (answer == QMessageBox::No)
        QCOMPARE(info.last().at(0).toString(), QString("Data has been not saved in db"));
    // Once accepted or declined, closing asks nothing.
    if (closed) {
        e->show();
        e->close();
        QCOMPARE(ui.asked.size(), 1);
    }
}

void TestEditorStore::keys_data()
{
    allModels();
    QTest::newRow("743") << int(typeDev743);
}

void TestEditorStore::keys()
{
    QFETCH(int, model);
    QScriptedUi ui;
    auto e = makeEditor(model);
    e->loadCfgToForm();
    e->show();
    QVERIFY(QTest::qWaitForWindowExposed(e.get()));
    QTest::keyClick(e.get(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(ui.asked.last().sText, QString("bLockParamInArch=0"));
    QVERIFY(!bLockParamInArch);
    QTest::keyClick(e.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier); // modifiers must match
    QTest::keyClick(e.get(), Qt::Key_I, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(ui.asked.size(), 1);
    QTest::keyClick(e.get(), Qt::Key_I, Qt::AltModifier);
    QCOMPARE(ui.asked.last().sTitle, QString("Information"));
    QVERIFY(g_bShowObjectNames);
    add(e.get(), 0);
    QComboBox *source = combo(e.get(), "cbSourceFlow0");
    const QString sTitle = e->windowTitle();
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(source, &focus);
    if (model == typeDev743) {
        // The 743 names the combo box the keys were pressed in, and writes no title.
        QCOMPARE(ui.asked.last().sText, QString("cb.objectName=NULL"));
        QCOMPARE(e->windowTitle(), sTitle);
        QTest::keyClick(source, Qt::Key_I, Qt::AltModifier);
        QCOMPARE(ui.asked.last().sText, QString("cb.objectName=cbSourceFlow0"));
        QVERIFY(!g_bShowObjectNames);
    } else {
        // The others show object names in the title while they are on.
        QCOMPARE(ui.asked.last().sText, QString("bObjectName=1"));
        QCOMPARE(e->windowTitle(), QString("cbSourceFlow0"));
        QTest::keyClick(source, Qt::Key_I, Qt::AltModifier);
        QCOMPARE(ui.asked.last().sText, QString("bObjectName=0"));
    }
    g_bShowObjectNames = false;
    // Alt+C: a colour chosen repaints and is kept; a cancelled dialog keeps the old one.
    ui.answerColor(QColor(1, 2, 3));
    QTest::keyClick(e.get(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(ui.asked.last().sTitle, QString("Select a color"));
    QCOMPARE(g_systColor, QColor(1, 2, 3));
    QCOMPARE(
        QSettings(m_dir.filePath("cfg/ui.ini"), QSettings::IniFormat).value("main/systColor_blue").toInt(),
        3);
    ui.answerCancel();
    QTest::keyClick(e.get(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(g_systColor, QColor(1, 2, 3));
    // A colour the settings file cannot keep holds for this run; the user
    // learns, as an error with its reason, that the next start will not have
    // it (a preference: no box).
    const QString sIni = m_dir.filePath("cfg/ui.ini");
    QVERIFY(QFile::remove(sIni) && QDir().mkdir(sIni));
    QSignalSpy errors(e.get(), &QManualConfigBase::sigError);
    QSignalSpy infos(e.get(), &QManualConfigBase::sigInfo);
    const int iAsked = ui.asked.size();
    ui.answerColor(QColor(4, 5, 6));
    QTest::keyClick(e.get(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(g_systColor, QColor(4, 5, 6));
    QCOMPARE(errors.count(), 1);
    const QString sError = errors.first().first().toString();
    QVERIFY2(sError.contains(QDir::toNativeSeparators(sIni)) && sError.contains("a folder, a named pipe"),
             qPrintable(sError));
    QCOMPARE(ui.asked.size(), iAsked + 1); // the colour dialog alone
    // So is an arrangement the file cannot keep; the window takes it all the same.
    errors.clear();
    e->findChild<QAction *>("actionSmallMonitor")->trigger();
    QVERIFY(e->findChild<QAction *>("actionSmallMonitor")->isChecked());
    QCOMPARE(errors.count(), 1);
    const QString sArrangement = errors.first().first().toString();
    QVERIFY2(sArrangement.startsWith("The arrangement of the editor windows") &&
                 sArrangement.contains(QDir::toNativeSeparators(sIni)) &&
                 sArrangement.contains("a folder, a named pipe"),
             qPrintable(sArrangement));
    QCOMPARE(ui.asked.size(), iAsked + 1);
    QVERIFY(QDir().rmdir(sIni));
    QCOMPARE(infos.count(), 0);
    bLockParamInArch = true;
}

void TestEditorStore::catalogueChoices()
{
    auto e = makeEditor(typeDev742New);
    e->loadCfgToForm();
    auto *flow = e->findChild<QTableWidget *>("tableFlowmeters");
    auto *term = e->findChild<QTableWidget *>("tableTermometers");
    TFlowmeter f;
    f.sName = "SKS-3";
    for (int du : {50, 80}) {
        TFlowmeterDU d;
        d.iDU = quint16(du);
        TNomFlow nf;
        nf.dFlow = du / 2.0;
        nf.dMin = du / 100.0;
        nf.dMax = du;
        nf.listPulseWeight = QStringList{QString::number(du * 10), "1"};
        d.listNomFlow << nf;
        f.listDU << d;
    }
    g_listFlowmeters = {f};
    TTermometer a, marker, b;
    a.sName = "KTPTR";
    marker.sName = QString::fromUtf8("Тхи");
    b.sName = "TSP";
    b.iNSCInd = nscPt500;
    b.dMin = -40;
    b.dMax = 160;
    b.listClassPrecc = QStringList{"B", "C"};
    b.listLenghtDip = {60};
    g_listTermometers = {a, marker, b};

    // Without the catalogue file the cells stay typed.
    emit flow->cellDoubleClicked(2, 0);
    QVERIFY(!combo(e.get(), "cbNameFlowmeter2"));
    for (const char *file : {"cfg/flowmeters.xml", "cfg/termometers.xml"}) {
        QFile xml(m_dir.filePath(file));
        QVERIFY(xml.open(QIODevice::WriteOnly));
    }
    emit flow->cellDoubleClicked(2, 0);
    QComboBox *names = combo(e.get(), "cbNameFlowmeter2");
    QVERIFY(names && flow->cellWidget(2, 0) == names);
    QCOMPARE(names->whatsThis(), QString("0"));
    QCOMPARE(names->currentIndex(), -1);
    names->setCurrentIndex(0);
    emit names->activated(0);
    QCOMPARE(flow->item(2, 0)->text(), QString("SKS-3"));
    QTRY_VERIFY_WITH_TIMEOUT(!combo(e.get(), "cbNameFlowmeter2"), 10000);

    // Choosing DU 80 brings its first nominal flow, limits and pulse weight, and no combo stays.
    emit flow->cellDoubleClicked(2, 2);
    QComboBox *du = combo(e.get(), "cbDUFlowmeter2");
    QCOMPARE(du->count(), 2);
    du->setCurrentIndex(1);
    emit du->activated(1);
    QCOMPARE(flow->item(2, 2)->text(), QString("80"));
    QCOMPARE(flow->item(2, 3)->text(), QString("40"));
    QCOMPARE(flow->item(2, 4)->text(), QString("0.8"));
    QCOMPARE(flow->item(2, 5)->text(), QString("80"));
    QCOMPARE(flow->item(2, 6)->text(), QString("800"));
    QVERIFY(!flow->cellWidget(2, 2) && !flow->cellWidget(2, 3));

    // The thermometer list leaves the marker out; its second item is the third entry.
    emit term->cellDoubleClicked(5, 0);
    QComboBox *tnames = combo(e.get(), "cbNameTermometer5");
    QCOMPARE(tnames->count(), 2);
    tnames->setCurrentIndex(1);
    emit tnames->activated(1);
    QCOMPARE(term->item(5, 0)->text(), QString("TSP"));
    QCOMPARE(combo(e.get(), "cbNSC5")->currentIndex(), int(nscPt500));
    QCOMPARE(term->item(5, 3)->text(), QString("-40"));
    QCOMPARE(term->item(5, 5)->text(), QString("B"));
    QCOMPARE(term->item(5, 6)->text(), QString("60"));

    // Esc in an open catalogue combo of the sixth row puts the cell back, current.
    emit term->cellDoubleClicked(5, 5);
    QComboBox *cls = combo(e.get(), "cbPrecTermometer5");
    QVERIFY(cls);
    QTest::keyClick(cls, Qt::Key_Escape);
    QVERIFY(!term->cellWidget(5, 5));
    QCOMPARE(term->currentRow(), 5);
    QCOMPARE(term->currentColumn(), 5);
    QCOMPARE(term->item(5, 5)->text(), QString("B"));
}

void TestEditorStore::cellChecksAndUnits()
{
    QFETCH(int, model);
    QScriptedUi ui;
    auto e = makeEditor(model);
    e->loadCfgToForm();
    auto *flow = e->findChild<QTableWidget *>("tableFlowmeters");
    flow->item(0, 2)->setText("300");
    QCOMPARE(flow->item(0, 2)->text(), QString("255"));
    // A typed serial number is held to 999999999 (a stored one is not, see roundTrip).
    flow->item(0, 1)->setText("4000000001");
    QCOMPARE(flow->item(0, 1)->text(), QString("999999999"));
    auto *meters = e->findChild<QTableWidget *>("tablePressuremeters");
    meters->item(0, 1)->setText("4000000002");
    QCOMPARE(meters->item(0, 1)->text(), QString("999999999"));
    flow->item(0, 9)->setText("0");
    QCOMPARE(flow->item(0, 9)->text(), QString("1"));
    flow->item(0, 9)->setText("3");
    flow->item(0, 9)->setText(""); // pulse outputs are 1 to 4: an emptied one is the first
    QCOMPARE(flow->item(0, 9)->text(), QString("1"));
    QCOMPARE(e->formState().flowmeters.at(0).cell(9), QString("1"));
    // The energies' names are cut only in the 741 editor.
    e->findChild<QPushButton *>("pbAddEnerg")->click();
    table(e.get(), 4)->item(0, 0)->setText("EnergyName12");
    QCOMPARE(table(e.get(), 4)->item(0, 0)->text(),
             model == typeDev741 ? QString("EnergyName") : QString("EnergyName12"));

    // A Const pressure: held in the unit's range; a switch of unit converts
    // once, and picking the unit already shown converts nothing.
    e->findChild<QPushButton *>("pbAddPess")->click();
    combo(e.get(), "cbTypeOfSourcePress0")->setCurrentIndex(1);
    QTableWidget *press = table(e.get(), 2);
    press->item(0, 2)->setText("500");
    QCOMPARE(press->item(0, 2)->text(), QString("408"));
    press->item(0, 2)->setText("100");
    // An input row converts its marks and both currents' values.
    e->findChild<QPushButton *>("pbAddPess")->click();
    const QStringList values{"2", "16", "4", "20"};
    for (int c = 4; c <= 7; ++c)
        press->item(1, c)->setText(values[c - 4]);
    QComboBox *units = combo(e.get(), "cbUnitsPress");
    for (int i = 0; i < 2; ++i) {
        units->setCurrentIndex(1);
        emit units->activated(1);
        QCOMPARE(press->item(0, 2)->text(), QString("9.80665"));
        QCOMPARE(QStringList({press->item(1, 4)->text(), press->item(1, 5)->text(), press->item(1, 6)->text(),
                              press->item(1, 7)->text()}),
                 QStringList({"0.196133", "1.56906", "0.392266", "1.96133"}));
    }
    QCOMPARE(press->horizontalHeaderItem(7)->text(), QString("At max current,\nMPa"));
    units->setCurrentIndex(0);
    emit units->activated(0);
    QCOMPARE(press->item(0, 2)->text(), QString("100"));
    QCOMPARE(press->horizontalHeaderItem(4)->text(), QString("Min,\nkgf/sm2"));
}

void TestEditorStore::removalKeepsReferences()
{
    QFETCH(int, model);
    int id = -1;
    auto e = openStored(model, &id);
    QVERIFY(e);
    QScriptedUi ui;
    QTableWidget *cons = table(e.get(), 0);
    // f3 is held by a subsystem, is an operand of f4's sum and is the volume t1
    // is averaged by: refused, naming them all.
    cons->setCurrentCell(2, 0);
    e->findChild<QPushButton *>("pbRemoveCons")->click();
    QCOMPARE(cons->rowCount(), 6);
    QCOMPARE(ui.asked.last().sTitle, QString("Warning"));
    QVERIFY2(
        ui.asked.last().sText.startsWith("Parameter f3 is being contained in folowing systems:\nHeating"),
        qPrintable(ui.asked.last().sText));
    QVERIFY(ui.asked.last().sText.endsWith("Remove parameter from all systems first\n\n"
                                           "Parameter f3 is used by the parameters:\nf4\nt1\n"
                                           "Change their formulas or sources first"));
    // f5 (Vmax) goes: nothing names it; f6 moves up, the stream follows.
    withRecord(model, [](auto &cfg) {
        cfg.systDescription[13] = 0x15;
        cfg.systDescription[14] = 0xB0;
        cfg.systDescription[15] = 0xFF;
    });
    ui.asked.clear();
    cons->setCurrentCell(4, 0);
    e->findChild<QPushButton *>("pbRemoveCons")->click();
    QCOMPARE(ui.asked.size(), 0);
    QCOMPARE(cons->rowCount(), 5);
    withRecord(model, [](auto &cfg) {
        QCOMPARE(int(cfg.systDescription[13]), 0x14);
        QCOMPARE(int(cfg.volParams[4].iType), int(flowNoWater)); // moved up whole
        QCOMPARE(cfg.volParams[4].fEndMarkES, 40.0f);
    });
    // Removing f1 is refused too: the sum, the mass formula and the subsystem name it.
    cons->setCurrentCell(0, 0);
    e->findChild<QPushButton *>("pbRemoveCons")->click();
    QVERIFY(ui.asked.last().sText.contains("is being contained in folowing systems:\nHeating"));
    QVERIFY(ui.asked.last().sText.contains("is used by the parameters:\nf4\ng1\n"));
    // t2 goes once the average no longer names it: the heat formula's t3 becomes t2.
    combo(e.get(), "cbTypeOfSourceTemp2")->setCurrentIndex(1);           // the average becomes a constant
    withRecord(model, [](auto &cfg) { cfg.systDescription[5] = 0xD1; }); // t2 out of the subsystem
    ui.asked.clear();
    table(e.get(), 1)->setCurrentCell(1, 0);
    e->findChild<QPushButton *>("pbRemoveTemp")->click();
    QCOMPARE(ui.asked.size(), 0);
    QCOMPARE(table(e.get(), 4)->item(0, 2)->text(), QString("F(g1,t1,t2,p1,p0)"));
    withRecord(model, [](auto &cfg) {
        QCOMPARE(QByteArray((const char *)cfg.energyParams[0].sources, 6).toHex(),
                 QByteArray("00000100ff00"));
        QCOMPARE(int(cfg.systDescription[6]), 0x31); // t3 of the stream is t2 now
    });
}

void TestEditorStore::everyShownFloatKept_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("unit"); // of the pressures; -1: a form without units
    QTest::addColumn<float>("value");
    const struct {
        const char *sName;
        int model;
    } kModels[] = {
        {"742New", typeDev742New}, {"741", typeDev741}, {"742Old", typeDev742Old}, {"743", typeDev743}};
    const struct {
        const char *sName;
        int unit;
    } kUnits[] = {{"kgf/sm2", unitsKgfSm2}, {"MPa", unitsMPa}};
    for (const auto &m : kModels)
        for (const auto &u : kUnits)
            for (const fixtures::TNamedFloat &v : fixtures::extremeFloats())
                if (m.model != typeDev742Old)
                    QTest::addRow("%s %s %s", m.sName, u.sName, v.sName) << m.model << u.unit << v.value;
                else if (u.unit == unitsKgfSm2)
                    QTest::addRow("%s %s", m.sName, v.sName) << m.model << -1 << v.value;
}

void TestEditorStore::everyShownFloatKept()
{
    // Every float an editor shows reads back as itself, the largest, the
    // huge and the denormal ones too, in either pressure unit: with every
    // float field on `value`, an unedited open and accept stores what it
    // stores with an ordinary number there, `value` wherever the ordinary
    // number was kept.
    QFETCH(int, model);
    QFETCH(int, unit);
    QFETCH(float, value);
    const float fOrdinary = 2.71828f;
    const QByteArray ordinary = acceptedWithEveryFloat(model, unit, fOrdinary);
    QVERIFY(!ordinary.isEmpty());
    QVERIFY(ordinary.count(bytesOf(fOrdinary)) >= 40); // marks, weights, limits, constants, ...
    QByteArray expected = ordinary;
    expected.replace(bytesOf(fOrdinary), bytesOf(value));
    const QByteArray stored = acceptedWithEveryFloat(model, unit, value);
    QCOMPARE(stored.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        if (stored.at(i) != expected.at(i))
            QFAIL(qPrintable(QString("byte 0x%1: %2 stored, %3 expected")
                                 .arg(i, 3, 16, QChar('0'))
                                 .arg(quint8(stored.at(i)), 2, 16, QChar('0'))
                                 .arg(quint8(expected.at(i)), 2, 16, QChar('0'))));
}

void TestEditorStore::coldSourceTemperatureEdited()
{
    // The spin boxes show what they can of a stored value, and store what
    // they show; what the user sets is stored.
    clearVelorConfig();
    g_cfg741.image().fTColdHeatPeriod = 1e30f;
    g_cfg741.image().fTColdColdPeriod = 5.123f;
    g_sIdCfg = "-1";
    auto e = makeEditor(typeDev741);
    e->loadCfgToForm();
    auto *heat = e->findChild<QDoubleSpinBox *>("sbTColdHeatPeriod");
    auto *cold = e->findChild<QDoubleSpinBox *>("sbTColdColdPeriod");
    QCOMPARE(heat->value(), 20.0);
    QCOMPARE(cold->value(), 5.12);
    heat->setValue(12.5);
    QScriptedUi ui;
    ui.answerMessage(QMessageBox::Yes);
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    QCOMPARE(g_cfg741.image().fTColdHeatPeriod, 12.5f);
    QCOMPARE(g_cfg741.image().fTColdColdPeriod, 5.12f);
}

QByteArray TestEditorStore::acceptedWithEveryFloat(int model, int unit, float v)
{
    clearVelorConfig();
    fixtures::withRecord(model, [&](auto &cfg) {
        richFixture(cfg);
        setEveryFloat(cfg.image(), v);
        if constexpr (!std::is_same_v<std::decay_t<decltype(cfg)>, TCfg742Old>)
            cfg.image().iUnitsP = quint16(unit);
    });
    g_sIdCfg = "-1";
    auto e = makeEditor(model);
    e->loadCfgToForm();
    QScriptedUi ui;
    ui.answerMessage(QMessageBox::Yes); // the nominal consumptions are in no catalogue
    if (e->on_actionAccept_triggered() != 0)
        return QByteArray();
    return imageOf(model);
}

QTEST_MAIN(TestEditorStore)
#include "tst_editorstore.moc"
