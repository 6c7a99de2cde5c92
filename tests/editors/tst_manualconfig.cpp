// Manual editors of models 742 (New Rules and Old rules) and 741: the fresh window, adding
// and removing parameter rows, every type of source, physical inputs, the
// formula cell and the emergency modes. Shared behaviour runs once per model.
#include "editorprobe.h"
#include "editors/qmanualconfig741.h"
#include "editors/qmanualconfig742new.h"
#include "editors/qmanualconfig742old.h"
#include "images/globals.h"
#include "scriptedui.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using editorprobe::makeEditor;

// Registers QTypeTable with Qt's meta-type system so that it can travel inside a QVariant; the
// tests below turn plain table indices into QTypeTable when they call formula::recordSources.
Q_DECLARE_METATYPE(QTypeTable)

namespace {

// Object names of the remove buttons, indexed like table(e, t): 0 volumes, 1 temperatures, 2
// pressures, 3 masses and 4 energies. They match the row prefixes f, t, p, g and q that addRows
// checks, and they pair index for index with kAdd.
const char *const kRemove[] = {"pbRemoveCons", "pbRemoveTemp", "pbRemovePress", "pbRemoveMass",
                               "pbRemoveEnerg"};

/// Runs `f` on the global record of a model.
template <typename F> void withRecord(int model, F f)
{
    // Any model that is neither 741 nor 742Old falls through to the 742New record, so an unknown
    // model number still reaches a record.
    if (model == typeDev741)
        f(g_cfg741);
    else if (model == typeDev742Old)
        f(g_cfg742Old);
    else
        f(g_cfg742New);
}

// Produces the data-row tags and the suffix of the formula dialog's class name ("QFunct" + name).
// Any number other than 741 and 742Old yields "742New".
QString modelName(int model)
{
    return model == typeDev741 ? "741" : model == typeDev742Old ? "742Old" : "742New";
}

// Raw pointer to the model's configuration image. Tests copy imageSizeOf(model) bytes from it to
// compare whole images before and after an edit, and floatAt reads single values through it.
quint8 *bytes(int model)
{
    return imageBytes(model).pData;
}

// Reads a float at any byte offset of the image. The offsets used can be odd, for example 0x0e3 +
// 36 = 263, so memcpy is used instead of a pointer cast; a cast would be misaligned and would
// break aliasing rules.
float floatAt(int model, int offset)
{
    float f;
    memcpy(&f, bytes(model) + offset, sizeof(f));
    return f;
}

} // namespace

using namespace editorprobe;

// Every slot whose _data calls models() runs once per model, with "742New", "741" and "742Old"
// rows. The editors write the shared global records, the image and cfg/ui.ini, so init() resets
// all of these before each row.
class TestManualConfig : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. A failed QVERIFY here aborts the whole run, so no test can write
    // into a real program directory.
    void initTestCase();
    // Runs before every data row of every test, so no row sees what an earlier row changed.
    void init();

    // The _data slots that call models() repeat their test for all three models; the others choose
    // their own rows.
    void freshWindow_data() { models(); }
    void freshWindow();
    void layoutModeIsShared_data() { models(); }
    void layoutModeIsShared();
    void volumeTypeList();

    void addRows_data() { models(); }
    void addRows();
    void sixteenRowsAtMost_data() { models(); }
    void sixteenRowsAtMost();
    void removeRefusedWhileInSubsystem_data() { models(); }
    void removeRefusedWhileInSubsystem();
    void removeRenumbersAndMovesRecords_data() { models(); }
    void removeRenumbersAndMovesRecords();
    // Builds its own rows, because the moving row's type and emergency choice differ per table and
    // per model.
    void removeRenamesEveryRowWidget_data();
    void removeRenamesEveryRowWidget();
    void removeOnlyRow_data() { models(); }
    void removeOnlyRow();
    void subsystemMarks_data() { models(); }
    void subsystemMarks();

    void everyTypeOfSource_data();
    void everyTypeOfSource();
    // Only the models that have pressure units: freshWindow shows that the Old-rules editor has no
    // cbUnitsPress.
    void pressureConstantFollowsUnit_data() { modelsWithUnits(); }
    void pressureConstantFollowsUnit();
    void cancelledConstantKeepsCell_data() { models(); }
    void cancelledConstantKeepsCell();
    void defaultInputAndDeviceCount_data() { models(); }
    void defaultInputAndDeviceCount();
    void undescribedDeviceWarnings_data() { models(); }
    void undescribedDeviceWarnings();

    void formulaCell_data() { models(); }
    void formulaCell();
    void massReplaceFormulaCheck_data() { models(); }
    void massReplaceFormulaCheck();
    void massControl_data() { models(); }
    void massControl();

    void emergencyMarks_data() { models(); }
    void emergencyMarks();
    void replaceAsksAndStores_data();
    void replaceAsksAndStores();
    void replaceWhileLoading_data() { models(); }
    void replaceWhileLoading();

private:
    // The row tags are the same strings modelName returns, so failures read the same in every
    // test.
    void models();
    // Leaves out 742Old, whose editor has no unit combos to switch.
    void modelsWithUnits();

    // Lives as long as the test object, so the program directory stays in place across all tests
    // and is deleted with it.
    QTemporaryDir m_dir;
};

void TestManualConfig::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Points the program at the temporary directory, so the cfg/ui.ini that the editors write
    // lands there and not beside the test binary.
    QVERIFY(useProgramDir(m_dir.path()));
}

void TestManualConfig::init()
{
    // Starts each row from cleared records. Several tests compare whole images or expect default
    // texts, and these checks depend on no data being left over from the row before.
    clearVelorConfig();
    // replaceAsksAndStores expects a kept row height of 30 while this flag is set, and
    // replaceWhileLoading sees it cleared afterwards. Resetting it here stops one test's value
    // from reaching the next.
    g_bKeepRowHeight = true;
    // removeOnlyRow clears this flag and then gets different iStructUseQ values, so every other
    // test needs it set again.
    bLockParamInArch = true;
    // Removed so that every editor writes its layout mode afresh. Otherwise freshWindow would read
    // back the 1 or 0 that layoutModeIsShared left behind.
    QFile::remove(m_dir.filePath("cfg/ui.ini"));
}

void TestManualConfig::models()
{
    QTest::addColumn<int>("model");
    QTest::newRow("742New") << int(typeDev742New);
    QTest::newRow("741") << int(typeDev741);
    QTest::newRow("742Old") << int(typeDev742Old);
}

void TestManualConfig::modelsWithUnits()
{
    QTest::addColumn<int>("model");
    QTest::newRow("742New") << int(typeDev742New);
    QTest::newRow("741") << int(typeDev741);
}


// ---- the fresh window ----------------------------------------------------------------

void TestManualConfig::freshWindow()
{
    QFETCH(int, model);
    auto e = makeEditor(model);
    const bool b741 = model == typeDev741;
    const bool bOld = model == typeDev742Old;

    // The two 742 editors share one title; only 741 has its own.
    QCOMPARE(e->windowTitle(), b741 ? QString("Velor741 configuration") : QString("Velor742 configuration"));
    QCOMPARE(e->windowModality(), Qt::WindowModal); // both edit the shared record in place
    QCOMPARE(e->findChild<QLineEdit *>("leComment")->maxLength(), 30);
    QVERIFY(!e->findChild<QPushButton *>("pbElectEnergConfig")->isEnabled());
    // The Old-rules editor opens on tab 0, the other two on tab 1.
    QCOMPARE(e->findChild<QTabWidget *>("tabWidget")->currentIndex(), bOld ? 0 : 1);
    QVERIFY(e->findChild<QTabWidget *>("tabWidget_2")->isHidden());
    // The relative path is read from the current directory. It is the same file init() removes
    // only while that directory is m_dir, which useProgramDir is relied on to set. Opening an
    // editor stores layout mode 8.
    QCOMPARE(QSettings("cfg/ui.ini", QSettings::IniFormat).value("main/lineUpManualconfig").toInt(), 8);

    // The padding spaces in "  Source  " are part of the header text and must match exactly.
    const QStringList common{"Name", "Type source", "  Source  ", "emergency\nsituation"};
    // Each parameter table has the four common columns, then its own, and always ends with
    // "Subsystem"; later tests rely on that and use columnCount() - 1 as the subsystem column.
    QCOMPARE(headers(table(e.get(), 0)),
             (common + QStringList{"Start mark\nof ES, m3/h", "End mark\nof ES, m3/h", "Time\naveraging",
                                   "Subsystem"}));
    QCOMPARE(headers(table(e.get(), 1)),
             (common + QStringList{"Start mark\nof ES, °C", "End mark\nof ES, °C", "Coherence type",
                                   "Ch.\ncoherence", "Subsystem"}));
    QCOMPARE(headers(table(e.get(), 2)),
             (common + QStringList{"Start mark\nof ES, kgf/sm2", "End mark\nof ES,kgf/sm2",
                                   "At min current,\nkgf/sm2", "At max current,\nkgf/sm2", "Subsystem"}));
    QCOMPARE(headers(table(e.get(), 3)),
             (common + QStringList{"Setpoint MB,\n%", "Control type", "Subsystem"}));
    // Energies have only five columns, so the emergency combo sits in column 3 and nothing follows
    // it but "Subsystem".
    QCOMPARE(headers(table(e.get(), 4)), common + QStringList{"Subsystem"});
    // All five parameter tables start empty. Add is enabled and remove is disabled, because there
    // is no row to remove.
    for (int t = 0; t < 5; ++t) {
        QCOMPARE(table(e.get(), t)->rowCount(), 0);
        QVERIFY(e->findChild<QPushButton *>(kAdd[t])->isEnabled());
        QVERIFY(!e->findChild<QPushButton *>(kRemove[t])->isEnabled());
    }
    if (bOld) {
        // Old-rules pressures are always in kgf/sm2, energies in the device's unit.
        QVERIFY(!combo(e.get(), "cbUnitsPress") && !combo(e.get(), "cbUnitsEnergy"));
    } else {
        // 742 New Rules and 741 let the user choose units, so the Old-rules branch above is the
        // only one without them.
        QCOMPARE(itemsOf(combo(e.get(), "cbUnitsPress")), (QStringList{"kgf/sm2", "MPa"}));
        QCOMPARE(itemsOf(combo(e.get(), "cbUnitsEnergy")), (QStringList{"GCal", "GJ", "MJ", "MWh", "kWh"}));
    }
    QCOMPARE(headers(e->findChild<QTableWidget *>("tableSubsyst")), QStringList{"Name"});

    // Passport rows and their widgets.
    const int nFlow = b741 ? 5 : 6, nTerm = b741 ? 4 : 6, nPress = b741 ? 4 : 6;
    auto *flow = e->findChild<QTableWidget *>("tableFlowmeters");
    auto *term = e->findChild<QTableWidget *>("tableTermometers");
    auto *press = e->findChild<QTableWidget *>("tablePressuremeters");
    QCOMPARE(flow->rowCount(), nFlow);
    QCOMPARE(term->rowCount(), nTerm);
    QCOMPARE(press->rowCount(), nPress);
    // Device rows are labelled from 1, so the last label equals the row count, for example "5" on
    // 741.
    QCOMPARE(rowLabels(flow).last(), QString::number(nFlow));
    QCOMPARE(headers(flow), (QStringList{"Name", "Number", " DU ", "Nominal\nconsumption", "Min, m3/h",
                                         "Max, m3/h", "Pulse weight,\nl/pulse (pulse/kW*h)", "Date Checking",
                                         "Power\ncontrol", "Pulse out\nnumber"}));
    QCOMPARE(headers(term), (QStringList{"Name", "Number", "NSC", "Min,\n°C", "Max,\n°C", "Class", "Ldip",
                                         "Date Checking"}));
    QCOMPARE(headers(press), (QStringList{"Name", "Number", "Limits of\nmeasurement, mA", "Date Checking"}));
    // The last flowmeter row leaves its pulse-out number (column 9) empty.
    QCOMPARE(flow->item(nFlow - 1, 9)->text(), QString());
    QCOMPARE(flow->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    // Each flowmeter row holds its own date edit in column 7 and power combo in column 8. Their
    // names carry the zero-based row, dateEditFlow0 to dateEditFlow5 on 742.
    for (int r = 0; r < nFlow; ++r) {
        auto *date = e->findChild<QDateEdit *>(QString("dateEditFlow%1").arg(r));
        QVERIFY(date && flow->cellWidget(r, 7) == date);
        QCOMPARE(date->minimumDate(), QDate(2014, 7, 1));
        QCOMPARE(date->maximumDate(), QDate(2054, 7, 1));
        QComboBox *pow = combo(e.get(), QString("cbPowCtrl%1").arg(r));
        QVERIFY(pow && flow->cellWidget(r, 8) == pow);
        QCOMPARE(itemsOf(pow), (QStringList{"not processed", "processed"}));
        QCOMPARE(pow->currentIndex(), 0);
    }
    // Widget names stop at the last row, so a name one past it finds nothing.
    QVERIFY(!e->findChild<QDateEdit *>(QString("dateEditFlow%1").arg(nFlow)));
    for (int r = 0; r < nTerm; ++r) {
        QVERIFY(term->cellWidget(r, 7) == e->findChild<QDateEdit *>(QString("dateEditTerm%1").arg(r)));
        QComboBox *nsc = combo(e.get(), QString("cbNSC%1").arg(r));
        QVERIFY(nsc && term->cellWidget(r, 2) == nsc);
        QCOMPARE(itemsOf(nsc),
                 (QStringList{"50P", "100P", "500P", "1000P", "Pt50", "Pt100", "Pt500", "Pt1000"}));
        // Only entries 1, 2, 5 and 6 (100P, 500P, Pt100 and Pt500) can be chosen; the others are
        // listed but blocked.
        QCOMPARE(selectableOf(nsc), (QList<int>{1, 2, 5, 6}));
        QCOMPARE(nsc->currentIndex(), 0); // 50P is shown though it cannot be picked
    }
    for (int r = 0; r < nPress; ++r) {
        QComboBox *range = combo(e.get(), QString("cbTypePressuremeter%1").arg(r));
        QVERIFY(range && press->cellWidget(r, 2) == range);
        QCOMPARE(itemsOf(range), (QStringList{"4-20", "0-20", "0-5"}));
        // Only "4-20" can be chosen; the other two ranges are shown but blocked.
        QCOMPARE(selectableOf(range), QList<int>{0});
        QCOMPARE(range->currentIndex(), 0);
        QVERIFY(press->cellWidget(r, 3) == e->findChild<QDateEdit *>(QString("dateEditPress%1").arg(r)));
    }
}

void TestManualConfig::layoutModeIsShared()
{
    QFETCH(int, model);
    {
        auto e = makeEditor(model);
        // Calls the private slot by name, as the action would. invokeMethod returns false if no
        // slot has that name, and QVERIFY reports it.
        QVERIFY(QMetaObject::invokeMethod(e.get(), "on_actionSmallMonitor_triggered"));
        QVERIFY(e->findChild<QAction *>("actionSmallMonitor")->isChecked());
    }
    // Small-monitor layout is stored as 1 and big-monitor layout as 0; the value is shared by
    // every model's editor.
    QCOMPARE(QSettings("cfg/ui.ini", QSettings::IniFormat).value("main/lineUpManualconfig").toInt(), 1);
    // The other model's editor opens in the same arrangement.
    auto other = makeEditor(model == typeDev741 ? typeDev742New : typeDev741);
    QVERIFY(other->findChild<QAction *>("actionSmallMonitor")->isChecked());
    // In small-monitor layout the volumes group sits in the tabVolumes page. The big-monitor
    // action moves it back to tabParams, unchecks the small action and stores 0.
    QCOMPARE(other->findChild<QWidget *>("gbCons")->parentWidget(),
             other->findChild<QWidget *>("tabVolumes"));
    QVERIFY(QMetaObject::invokeMethod(other.get(), "on_actionViewBigMonitor_triggered"));
    QCOMPARE(other->findChild<QWidget *>("gbCons")->parentWidget(), other->findChild<QWidget *>("tabParams"));
    QVERIFY(!other->findChild<QAction *>("actionSmallMonitor")->isChecked());
    QCOMPARE(QSettings("cfg/ui.ini", QSettings::IniFormat).value("main/lineUpManualconfig").toInt(), 0);
}

void TestManualConfig::volumeTypeList()
{
    const QStringList five{"Pulse in", "Elect in", "Const", "Summ/Diff", "Avg"};
    auto e = makeEditor(typeDev742New);
    add(e.get(), 0);
    // A 742New row gets eight volume types while the global device type is 742 New Rules; the last
    // three are extra.
    QCOMPARE(itemsOf(typeCombo(e.get(), 0, 0)), (five + QStringList{"Vmin", "Vmax", "NoWater"}));
    // The New-Rules volume types are offered only while the device is one.
    g_iDevType = typeDev742Old;
    // This row is added after g_iDevType changed, so it gets only the five common types. The list
    // follows the global device type at the time of adding, not the editor's class.
    add(e.get(), 0);
    QCOMPARE(itemsOf(typeCombo(e.get(), 0, 1)), five);
    auto e741 = makeEditor(typeDev741);
    add(e741.get(), 0);
    // 741 offers the same eight types but spells the last one "No water".
    QCOMPARE(itemsOf(typeCombo(e741.get(), 0, 0)), (five + QStringList{"Vmin", "Vmax", "No water"}));
    add(e741.get(), 1);
    QCOMPARE(itemsOf(typeCombo(e741.get(), 1, 0)),
             (QStringList{"Phis in", "Const", "Summ/Diff", "Avg", "Tcs"}));
    // The Old rules' own lists: "Summ", and Qmin and Qmax shown but not for choosing.
    auto old = makeEditor(typeDev742Old);
    // One row per table, so that each Old-rules type list can be read from row 0.
    for (int t = 0; t < 5; ++t)
        add(old.get(), t);
    QCOMPARE(itemsOf(typeCombo(old.get(), 0, 0)),
             (QStringList{"Pulse in", "Elect in", "Const", "Summ", "Avg"}));
    QCOMPARE(itemsOf(typeCombo(old.get(), 1, 0)), (QStringList{"Phis in", "Const", "Summ", "Avg", "Tcs"}));
    QCOMPARE(itemsOf(typeCombo(old.get(), 2, 0)), (QStringList{"Phis in", "Const", "Summ", "Avg", "Pcs"}));
    QCOMPARE(itemsOf(typeCombo(old.get(), 3, 0)), (QStringList{"Phis in", "Const", "Summ", "Avg"}));
    QCOMPARE(itemsOf(typeCombo(old.get(), 4, 0)), (QStringList{"Phis in", "Summ", "Qmin", "Qmax"}));
    // Energies under the Old rules list Qmin and Qmax, but only entries 0 and 1 can be chosen.
    QCOMPARE(selectableOf(typeCombo(old.get(), 4, 0)), (QList<int>{0, 1}));
}

// ---- adding and removing rows -----------------------------------------------------------

void TestManualConfig::addRows()
{
    QFETCH(int, model);
    auto e = makeEditor(model);
    const bool bMarks = model != typeDev741;
    // A snapshot taken before any row exists. After the new rows' operand slots are zeroed, the
    // image must equal it again.
    const QByteArray before((const char *)bytes(model), imageSizeOf(model));
    for (int t = 0; t < 5; ++t)
        add(e.get(), t, 2);

    // Each table has its own letter, and rows count from 1: row 0 of volumes is f1.
    QCOMPARE(rowLabels(table(e.get(), 0)), (QStringList{"f1", "f2"}));
    QCOMPARE(rowLabels(table(e.get(), 1)), (QStringList{"t1", "t2"}));
    QCOMPARE(rowLabels(table(e.get(), 2)), (QStringList{"p1", "p2"}));
    QCOMPARE(rowLabels(table(e.get(), 3)), (QStringList{"g1", "g2"}));
    QCOMPARE(rowLabels(table(e.get(), 4)), (QStringList{"q1", "q2"}));
    for (int t = 0; t < 5; ++t) {
        QVERIFY(e->findChild<QPushButton *>(kRemove[t])->isEnabled());
        // typeCombo(e, t, r) is row r's type combo. Its whatsThis holds the zero-based row as
        // text, which a removal later renumbers.
        QComboBox *type = typeCombo(e.get(), t, 1);
        QVERIFY(type && table(e.get(), t)->cellWidget(1, 1) == type);
        QCOMPARE(type->currentIndex(), 0);
        QCOMPARE(type->whatsThis(), QString("1"));
        // Emergency combos are named "cbEmergency" + the table's kind + the zero-based row, for
        // example cbEmergencyFlow1.
        QComboBox *emergency = combo(e.get(), QString("cbEmergency%1%2").arg(kKinds[t]).arg(1));
        QVERIFY(emergency && table(e.get(), t)->cellWidget(1, 3) == emergency);
        QCOMPARE(emergency->currentIndex(), 0);
        const QStringList modes{"Not processed", "Control", "Replace"};
        // Volumes, temperatures and pressures add "Alarm" as a fourth mode; masses and energies
        // have only three.
        QCOMPARE(itemsOf(emergency), t <= 2 ? modes + QStringList{"Alarm"} : modes);
        // Only the mass and energy emergency combos carry their row in whatsThis.
        QCOMPARE(emergency->whatsThis(), t >= 3 ? QString("1") : QString());
        // Column 1 holds the type index as text; everyTypeOfSource checks it for every type.
        QCOMPARE(table(e.get(), t)->item(1, 1)->text(), QString("0"));
    }
    // The default name counts from 1, as the labels do: row 1 of volumes is V2 and row 0 of
    // energies is Q1.
    QCOMPARE(table(e.get(), 0)->item(1, 0)->text(), QString("V2"));
    QCOMPARE(table(e.get(), 4)->item(0, 0)->text(), QString("Q1"));
    QCOMPARE(itemsOf(combo(e.get(), "cbTypeCoherence1")), (QStringList{"Avg", "Avg by vol", "Avg by mass"}));
    QComboBox *channel = combo(e.get(), "cbChannelCoherence1");
    // Sixteen coherence channels, numbered from 1, so the last item (index 15) reads "16".
    QCOMPARE(channel->count(), 16);
    QCOMPARE(channel->itemText(15), QString("16"));
    QCOMPARE(itemsOf(combo(e.get(), "cbTimeAveraging1")),
             (QStringList{"1min", "3min", "5min", "10min", "20min"}));
    // A new volume row averages over "3min" (index 1), not over the first entry.
    QCOMPARE(combo(e.get(), "cbTimeAveraging1")->currentIndex(), 1);

    // Default marks and currents of a new row (742; 741 starts them
    // empty, which the number check makes 0); the marks stay black while the
    // row is "Not processed".
    QCOMPARE(table(e.get(), 1)->item(1, 4)->text(), QString("0"));
    // The temperature end mark defaults to 150 and the pressure at max current to 16 on both 742
    // editors. On 741 the empty cell reads 0.
    QCOMPARE(table(e.get(), 1)->item(1, 5)->text(), bMarks ? QString("150") : QString("0"));
    QCOMPARE(table(e.get(), 2)->item(1, 7)->text(), bMarks ? QString("16") : QString("0"));
    // "Subsystem" cells: editable in volumes only.
    QVERIFY(table(e.get(), 0)->item(1, 7)->flags() & Qt::ItemIsEditable);
    for (int t = 1; t < 5; ++t) {
        const QTableWidget *tbl = table(e.get(), t);
        // In every other table the subsystem cell, the last column, is read-only from the start.
        QVERIFY(!(tbl->item(1, tbl->columnCount() - 1)->flags() & Qt::ItemIsEditable));
    }
    // Adding writes nothing into the image but the new rows' empty operand
    // slots: the arguments of a mass or heat formula are "Not selected".
    withRecord(model, [&](auto &cfg) {
        // Mass record 1 has its first three slots filled with 0xff and the last three with 0;
        // energy record 0 has five 0xff slots and one 0.
        QCOMPARE(QByteArray((const char *)cfg.massParams[1].sources, 6).toHex(), QByteArray("ffffff000000"));
        QCOMPARE(QByteArray((const char *)cfg.energyParams[0].sources, 6).toHex(),
                 QByteArray("ffffffffff00"));
        // Zeroes the kSourceSlots bytes of each new row's operands, the only bytes that adding
        // wrote. This relies on the cleared record having zero slots before.
        for (int t = 0; t < 5; ++t)
            for (int r = 0; r < 2; ++r)
                memset(formula::recordSources(cfg, QTypeTable(t), r), 0, kSourceSlots);
    });
    // Any other byte that adding had written would show up here as a difference from the snapshot.
    QCOMPARE(QByteArray((const char *)bytes(model), imageSizeOf(model)), before);
}

void TestManualConfig::sixteenRowsAtMost()
{
    QFETCH(int, model);
    auto e = makeEditor(model);
    // Sixteen mass rows fill the table: add turns off and remove stays on.
    add(e.get(), 3, 16);
    QCOMPARE(table(e.get(), 3)->rowCount(), 16);
    QVERIFY(!e->findChild<QPushButton *>(kAdd[3])->isEnabled());
    QVERIFY(e->findChild<QPushButton *>(kRemove[3])->isEnabled());
    table(e.get(), 3)->setCurrentCell(4, 0);
    // Removing one row, here row 4, brings the count back to 15 and turns add on again.
    e->findChild<QPushButton *>(kRemove[3])->click();
    QCOMPARE(table(e.get(), 3)->rowCount(), 15);
    QVERIFY(e->findChild<QPushButton *>(kAdd[3])->isEnabled());
}

void TestManualConfig::removeRefusedWhileInSubsystem()
{
    QFETCH(int, model);
    withRecord(model, [](auto &cfg) {
        // A subsystem description in which, according to the warning expected below, both systems
        // contain the second temperature.
        const quint8 stream[] = {0x31, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xC0, 0xB0, 0x31, 0xB0, 0xFF};
        memcpy(cfg.systDescription, stream, sizeof(stream));
        memcpy(cfg.systNames[0], "Heating", 7);
        memcpy(cfg.systNames[1], "Hot water", 9);
    });
    auto e = makeEditor(model);
    add(e.get(), 1, 3);
    // Snapshot taken after the rows exist: a refused removal must leave the image byte for byte as
    // it was.
    const QByteArray before((const char *)bytes(model), imageSizeOf(model));
    // Collects every question the editor asks while it exists, so the count below covers only the
    // removal click.
    QScriptedUi ui;
    // Row 1 is t2, the parameter the description places in both systems.
    table(e.get(), 1)->setCurrentCell(1, 0);
    e->findChild<QPushButton *>(kRemove[1])->click();
    QCOMPARE(ui.countOf(QScriptedUi::Message), 1);
    QCOMPARE(ui.asked[0].sTitle, QString("Warning"));
    QCOMPARE(ui.asked[0].sText,
             QString("Parameter t2 is being contained in folowing systems:\nHeating\nHot water\n"
                     "Remove parameter from all systems first"));
    // The row and its widgets stay. Row 2's type combo still exists under its old name, so nothing
    // was renumbered.
    QCOMPARE(table(e.get(), 1)->rowCount(), 3);
    QVERIFY(typeCombo(e.get(), 1, 2));
    QCOMPARE(QByteArray((const char *)bytes(model), imageSizeOf(model)), before);
}

void TestManualConfig::removeRenumbersAndMovesRecords()
{
    QFETCH(int, model);
    // Records 0 to 3 get distinct values from their index: iType 10+i, start mark 1+i, end mark
    // 10+i and first operand i+1. A moved record can then be recognised by its numbers.
    withRecord(model, [](auto &cfg) {
        for (int i = 0; i < 4; ++i) {
            cfg.volParams[i].iType = quint8(10 + i);
            cfg.volParams[i].fStartMarkES = 1.0f + i;
            cfg.volParams[i].fEndMarkES = 10.0f + i;
            memcpy(cfg.volParams[i].sName, "NAME", 4);
            cfg.volParams[i].sources[0] = quint8(i + 1);
        }
    });
    auto e = makeEditor(model);
    // The four rows are added over the records prepared above, and the removal later shows that
    // the rows take over the records' data.
    add(e.get(), 0, 4);
    QTableWidget *cons = table(e.get(), 0);
    // Row 2 becomes a constant, and its cell text 5.5 is what the record must store after it
    // moves.
    typeCombo(e.get(), 0, 2)->setCurrentIndex(2); // Const
    cons->item(2, 2)->setText("5.5");
    typeCombo(e.get(), 0, 3)->setCurrentIndex(3); // Summ/Diff
    // The operands are written after the type change because a new type starts with empty operands
    // (see formulaCell). They make record 3 hold f1+f3.
    withRecord(model, [](auto &cfg) {
        const quint8 sum[kSourceSlots] = {1, 3, 0, 0, 0, 0}; // f1+f3
        memcpy(cfg.volParams[3].sources, sum, sizeof(sum));
    });
    // Pointers kept to prove that the same widget objects move up a row instead of being rebuilt.
    QComboBox *type2 = typeCombo(e.get(), 0, 2);
    QComboBox *emergency3 = combo(e.get(), "cbEmergencyFlow3");

    // Row 1 (f2) is removed, so rows 2 and 3 move up to 1 and 2.
    cons->setCurrentCell(1, 0);
    e->findChild<QPushButton *>(kRemove[0])->click();

    QCOMPARE(rowLabels(cons), (QStringList{"f1", "f2", "f3"}));
    // The selection ends on row 2, the last remaining row, not on the removed index 1.
    QCOMPARE(cons->currentRow(), 2);
    // The former row 2 combo is now found as row 1, and its whatsThis has been rewritten to "1".
    QCOMPARE(typeCombo(e.get(), 0, 1), type2);
    QCOMPARE(type2->whatsThis(), QString("1"));
    QCOMPARE(combo(e.get(), "cbEmergencyFlow2"), emergency3);
    QVERIFY(!combo(e.get(), "cbEmergencyFlow3"));
    QVERIFY(!typeCombo(e.get(), 0, 3));

    withRecord(model, [&](auto &cfg) {
        // Each record below moved up whole; a Const row takes the number its cell shows.
        QCOMPARE(QByteArray(cfg.volParams[1].sName, 4), QByteArray("NAME"));
        // Record 1 now holds the old record 2: iType 10+2, start 1+2 and end 10+2, plus the
        // constant read from its cell.
        QCOMPARE(int(cfg.volParams[1].iType), 12);
        QCOMPARE(cfg.volParams[1].fStartMarkES, 3.0f);
        QCOMPARE(cfg.volParams[1].fEndMarkES, 12.0f);
        QCOMPARE(cfg.volParams[1].fConst, 5.5f);
        // Record 2 holds the old record 3: start mark 1+3 = 4.
        QCOMPARE(cfg.volParams[2].fStartMarkES, 4.0f);
        // The sum hands on its operands, f3 now named f2.
        QCOMPARE(int(cfg.volParams[2].sources[0]), 1);
        // f1 sits above the removed row and keeps 1; f3 moves up and becomes 2.
        QCOMPARE(int(cfg.volParams[2].sources[1]), 2);
        QCOMPARE(int(cfg.volParams[3].iType), 13); // the last record keeps its data
        // The count the table had (the Old rules: the count it has now).
        QCOMPARE(cfg.iCountV, quint8(model == typeDev742Old ? 3 : 4));
        // Exact use masks: 0xFF for 742New and 741, 0x3F for the Old rules.
        QCOMPARE(cfg.iStructUseV, quint32(model == typeDev742Old ? 0x3F : 0xFF));
    });
}

void TestManualConfig::removeRenamesEveryRowWidget_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("table");
    // Type index as it appears in the row's type combo, for example 5 for Vmin.
    QTest::addColumn<int>("type");      // type of source set on the moving row
    QTest::addColumn<int>("emergency"); // user's emergency choice on the moving row
    QTest::addColumn<bool>("formula");  // its operand slots name rows of its table
    for (int model : {int(typeDev742New), int(typeDev741), int(typeDev742Old)}) {
        const QString m = modelName(model);
        // One row per table and model. Vmin is added only where the model has it, and masses run
        // as a sum (type 2) under "Control" (mode 1), so the row also has its control combo.
        QTest::newRow(qPrintable(QString("%1 volumes").arg(m))) << model << 0 << 0 << 0 << false;
        if (model != typeDev742Old) // no Vmin under the Old rules
            QTest::newRow(qPrintable(QString("%1 Vmin").arg(m))) << model << 0 << 5 << 0 << false;
        QTest::newRow(qPrintable(QString("%1 temperatures").arg(m))) << model << 1 << 0 << 0 << false;
        QTest::newRow(qPrintable(QString("%1 pressures").arg(m))) << model << 2 << 0 << 0 << false;
        // Masses and energies are formula tables: their operand slots name rows of the same table
        // and must be renumbered when a row above them is removed.
        QTest::newRow(qPrintable(QString("%1 masses").arg(m))) << model << 3 << 2 << 1 << true;
        QTest::newRow(qPrintable(QString("%1 energies").arg(m))) << model << 4 << 1 << 0 << true;
    }
}

void TestManualConfig::removeRenamesEveryRowWidget()
{
    QFETCH(int, model);
    QFETCH(int, table);
    QFETCH(int, type);
    QFETCH(int, emergency);
    QFETCH(bool, formula);
    auto e = makeEditor(model);
    add(e.get(), table, 3);
    QTableWidget *tbl = editorprobe::table(e.get(), table);
    // The row that will move is row 2; its type is set before the removal so that its
    // type-dependent combos exist.
    typeCombo(e.get(), table, 2)->setCurrentIndex(type);
    if (emergency)
        choose(combo(e.get(), QString("cbEmergency%1%2").arg(kKinds[table]).arg(2)), emergency);
    // What the image keeps of the moving row (record 2) between edits.
    const quint8 operands[kSourceSlots] = {2, 3, 0, 0, 0, 0};
    withRecord(model, [&](auto &cfg) {
        memcpy(formula::recordSources(cfg, QTypeTable(table), 2), operands, sizeof(operands));
        // Marks set on record 2 of three tables at once; the switch below checks only the one
        // belonging to this row's table.
        cfg.volParams[2].fStartMarkES = cfg.tempParams[2].fStartMarkES = cfg.pressParams[2].fStartMarkES = 7;
        cfg.pressParams[2].fAtMinCurrent = 4.5f;
    });
    // Collects every combo in row 2 by column; at least the type and emergency combos must be
    // among them.
    QHash<int, QComboBox *> before; // column -> combo of row 2
    for (int c = 0; c < tbl->columnCount(); ++c)
        if (auto *cb = qobject_cast<QComboBox *>(tbl->cellWidget(2, c)))
            before[c] = cb;
    QVERIFY(before.size() >= 2);

    // Removing row 0 moves row 2 to row 1, so every widget name and whatsThis ending in 2 must be
    // renamed to end in 1.
    tbl->setCurrentCell(0, 0);
    e->findChild<QPushButton *>(kRemove[table])->click();

    for (auto it = before.begin(); it != before.end(); ++it) {
        QComboBox *cb = it.value();
        // Each combo that moved must now have a name ending in '1', be found by that name and sit
        // in row 1 of the same column.
        QVERIFY2(cb->objectName().endsWith('1'), qPrintable(cb->objectName()));
        QCOMPARE(e->findChild<QComboBox *>(cb->objectName()), cb);
        QCOMPARE(tbl->cellWidget(1, it.key()), cb);
        if (!cb->whatsThis().isEmpty())
            QCOMPARE(cb->whatsThis(), QString("1"));
    }
    // No parameter combo may keep a name ending in '2'. The device-table combos are excepted,
    // since their rows always include a row 2.
    for (QComboBox *cb : e->findChildren<QComboBox *>())
        QVERIFY2(!cb->objectName().endsWith('2') || cb->objectName().startsWith("cbPowCtrl") ||
                     cb->objectName().startsWith("cbNSC") ||
                     cb->objectName().startsWith("cbTypePressuremeter"),
                 qPrintable(cb->objectName()));

    // Record 1 took over what the moving row keeps in the image; a formula's
    // operands below the removed row moved up with their rows.
    withRecord(model, [&](auto &cfg) {
        // Formula rows expect the renumbered {1, 2}; the others expect the unchanged {2, 3}.
        const quint8 *moved = formula::recordSources(cfg, QTypeTable(table), 1);
        const QByteArray expected =
            formula ? QByteArray::fromHex("010200000000") : QByteArray::fromHex("020300000000");
        QCOMPARE(QByteArray((const char *)moved, kSourceSlots).toHex(), expected.toHex());
        switch (table) {
        case 0:
            QCOMPARE(cfg.volParams[1].fStartMarkES, 7.0f);
            break;
        case 1:
            QCOMPARE(cfg.tempParams[1].fStartMarkES, 7.0f);
            break;
        case 2:
            QCOMPARE(cfg.pressParams[1].fStartMarkES, 7.0f);
            QCOMPARE(cfg.pressParams[1].fAtMinCurrent, 4.5f);
            break;
        case 3:
            // Masses take their setpoint from the cell, whose default text is 4 (see massControl),
            // not from the image.
            QCOMPARE(cfg.massParams[1].fSetpointMB, 4.0f); // from its Setpoint MB cell
            break;
        }
    });
}

void TestManualConfig::removeOnlyRow()
{
    QFETCH(int, model);
    auto e = makeEditor(model);
    add(e.get(), 4);
    // With only one row, the removal needs no current cell to be set.
    e->findChild<QPushButton *>(kRemove[4])->click();
    QCOMPARE(table(e.get(), 4)->rowCount(), 0);
    QVERIFY(!e->findChild<QPushButton *>(kRemove[4])->isEnabled());
    QVERIFY(e->findChild<QPushButton *>(kAdd[4])->isEnabled());
    const bool bOld = model == typeDev742Old; // the Old rules keep the count after the removal
    withRecord(model, [&](auto &cfg) {
        // Exact counts and masks after the last row goes: 742New and 741 write 1 and 3, while the
        // Old rules write 0 and 0.
        QCOMPARE(cfg.iCountQ, quint8(bOld ? 0 : 1));
        QCOMPARE(cfg.iStructUseQ, quint32(bOld ? 0 : 3));
    });
    // With the lock cleared, adding two rows and removing one leaves 5, or 1 under the Old rules,
    // in iStructUseQ.
    bLockParamInArch = false;
    add(e.get(), 4, 2);
    e->findChild<QPushButton *>(kRemove[4])->click();
    withRecord(model, [&](auto &cfg) { QCOMPARE(cfg.iStructUseQ, quint32(bOld ? 1 : 5)); });
}

void TestManualConfig::subsystemMarks()
{
    QFETCH(int, model);
    withRecord(model, [](auto &cfg) {
        // A subsystem description; the expectations below show which rows each named system takes
        // in.
        const quint8 stream[] = {0x10, 0x21, 0xD1, 0xC0, 0xB0, 0x61, 0x33, 0xB0, 0xFF};
        memcpy(cfg.systDescription, stream, sizeof(stream));
        memcpy(cfg.systNames[0], "Heating", 7);
        memcpy(cfg.systNames[1], "Water", 5);
    });
    auto e = makeEditor(model);
    for (int t = 0; t < 5; ++t)
        add(e.get(), t, 2);
    // Called by name, as the editor would, to write each parameter's systems into its subsystem
    // cell.
    QVERIFY(QMetaObject::invokeMethod(e.get(), "markParamsToSyst"));
    const QTableWidgetItem *f1 = table(e.get(), 0)->item(0, 7);
    QCOMPARE(f1->text(), QString("Heating")); // up to the name's first zero byte
    // Marked cells are painted with the global g_systColor.
    QCOMPARE(f1->background().color(), g_systColor);
    QVERIFY(table(e.get(), 0)->item(1, 7)->text().startsWith("Water")); // tariff code of f2
    // Column 6 is the masses' subsystem column; mass row 1 (g2) belongs to Heating.
    QVERIFY(table(e.get(), 3)->item(1, 6)->text().startsWith("Heating"));
    QCOMPARE(table(e.get(), 1)->item(1, 8)->text(), QString()); // t4 is not in the table
    // An unmarked cell keeps a white background.
    QCOMPARE(table(e.get(), 1)->item(1, 8)->background().color(), QColor(Qt::white));
    // Once marked, a volume's subsystem cell is read-only; addRows showed it editable before.
    QVERIFY(!(table(e.get(), 0)->item(1, 7)->flags() & Qt::ItemIsEditable));
    // The letter takes a zero-based index: "f0" is the row labelled f1.
    QCOMPARE(e->systemsWithParam("f0"), QStringList{"Heating"});
    QCOMPARE(e->systemsWithParam("f1"), QStringList{"Water"}); // through the tariff code of f2
}

// ---- types of source ------------------------------------------------------------------------

void TestManualConfig::everyTypeOfSource_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("looks");     // columns 2 .. before "Subsystem", row on "Not processed"
    QTest::addColumn<QString>("source");    // text of column 2
    QTest::addColumn<QStringList>("combo"); // entries of the source combo, empty for none
    QTest::addColumn<QString>("name");      // default name of the second row
    // Upper bound of the constant question; 0 means no question may be asked.
    QTest::addColumn<double>("constMax");   // range of the constant asked, 0 for none
    QTest::addColumn<bool>("emergencyEnabled");

    const QStringList flowInputs{"not selected", "1", "2", "3"};
    const QStringList tempInputs{"not selected", "1", "2"};
    const QStringList none;
    const QString formula = "Input the formula";
    // One row of expectations per table and type, written in the same order as the data columns.
    struct Row {
        int table, type;
        const char *looks, *source;
        QStringList combo;
        const char *name;
        double constMax;
        bool emergency;
    };
    // The 742 New Rules and 741 rows. A constant shows the answered 7 in column 2, while Tcs and
    // Pcs show fixed texts.
    const Row rows[] = {
        {0, 0, "wwbbw", "", flowInputs, "V2", 0, true},
        {0, 1, "wwbbw", "", flowInputs, "C2", 0, false},
        {0, 2, "Wxxxx", "7", none, "const2", 9999, false},
        {0, 3, "WWbbb", "Input the formula", none, "sum/dif2", 0, true},
        {0, 4, "WWbbb", "Input the formula", none, "avg2", 0, true},
        {0, 5, "wwbbb", "", {"---", "f1"}, "Vmin2", 0, false},
        {0, 6, "wwbbb", "", {"---", "f1"}, "Vmax2", 0, false},
        {0, 7, "wwbbw", "", flowInputs, "", 0, false},
        {1, 0, "wwbbww", "", tempInputs, "T2", 0, true},
        {1, 1, "Wbbbbb", "7", none, "const2", 9999, false},
        {1, 2, "WWbbWW", "Input the formula", none, "sum/dif2", 0, true},
        {1, 3, "WWbbWW", "Input the formula", none, "avg2", 0, true},
        {1, 4, "xbbbbb", "0", none, "Tcs", 0, false},
        {2, 0, "WWbbWW", "", tempInputs, "P2", 0, true},
        {2, 1, "Wxxxxx", "7", none, "const2", 408, false},
        {2, 2, "WWbbbb", "Input the formula", none, "sum/dif2", 0, true},
        {2, 3, "WWbbbb", "Input the formula", none, "avg2", 0, true},
        {2, 4, "Wxxxxx", "1", none, "Pcs", 0, false},
        {3, 0, "wbbb", "Input the formula", none, "G2", 0, false},
        {3, 1, "Wxxx", "7", none, "const2", 9999, false},
        {3, 2, "wbbb", "Input the formula", none, "sum/dif2", 0, true},
        {3, 3, "wbbb", "Input the formula", none, "avg2", 0, true},
        {4, 0, "WW", "Input the formula", none, "Q2", 0, false},
        {4, 1, "WW", "Input the formula", none, "sum/dif2", 0, true},
        {4, 2, "WW", "Input the formula", none, "Qmin2", 0, false},
        {4, 3, "WW", "Input the formula", none, "Qmax2", 0, false},
    };
    // The Old rules: five volume types, "sum" names, a formula cell written
    // by the dialog only, constants up to 9999999 (pressures up to 26) and
    // energies' Qmin and Qmax with their emergency combo enabled.
    const Row oldRows[] = {
        {0, 0, "wwbbw", "", flowInputs, "V2", 0, true},
        {0, 1, "wwbbw", "", flowInputs, "C2", 0, false},
        {0, 2, "Wxxxx", "7", none, "const2", 9999999, false},
        {0, 3, "wWbbb", "Input the formula", none, "sum2", 0, true},
        {0, 4, "wWbbb", "Input the formula", none, "avg2", 0, true},
        {1, 0, "wwbbww", "", tempInputs, "T2", 0, true},
        {1, 1, "Wbbbbb", "7", none, "const2", 9999999, false},
        {1, 2, "wWbbWW", "Input the formula", none, "sum2", 0, true},
        {1, 3, "wWbbWW", "Input the formula", none, "avg2", 0, true},
        {1, 4, "xbbbbb", "0", none, "Tcs", 0, false},
        {2, 0, "WWbbWW", "", tempInputs, "P2", 0, true},
        {2, 1, "Wxxxxx", "7", none, "const2", 26, false},
        {2, 2, "wWbbbb", "Input the formula", none, "sum2", 0, true},
        {2, 3, "wWbbbb", "Input the formula", none, "avg2", 0, true},
        {2, 4, "Wxxxxx", "1", none, "Pcs", 0, false},
        {3, 0, "wbbb", "Input the formula", none, "G2", 0, false},
        {3, 1, "Wxxx", "7", none, "const2", 9999999, false},
        {3, 2, "wbbb", "Input the formula", none, "sum2", 0, true},
        {3, 3, "wbbb", "Input the formula", none, "avg2", 0, true},
        {4, 0, "wW", "Input the formula", none, "Q2", 0, false},
        {4, 1, "wW", "Input the formula", none, "sum2", 0, true},
        {4, 2, "wW", "Input the formula", none, "Qmin2", 0, true},
        {4, 3, "wW", "Input the formula", none, "Qmax2", 0, true},
    };
    // Tags each data row "model kind type", for example "741 Flow type 3" if the kind is Flow.
    auto addRows = [](int model, const Row *begin, const Row *end) {
        for (const Row *r = begin; r != end; ++r)
            QTest::newRow(
                qPrintable(QString("%1 %2 type %3").arg(modelName(model)).arg(kKinds[r->table]).arg(r->type)))
                << model << r->table << r->type << QString(r->looks) << QString(r->source) << r->combo
                << QString(r->name) << r->constMax << r->emergency;
    };
    // 742New and 741 share one expectation table; only the Old rules differ.
    for (int model : {int(typeDev742New), int(typeDev741)})
        addRows(model, std::begin(rows), std::end(rows));
    addRows(typeDev742Old, std::begin(oldRows), std::end(oldRows));
}

void TestManualConfig::everyTypeOfSource()
{
    QFETCH(int, model);
    QFETCH(int, table);
    QFETCH(int, type);
    QFETCH(QString, looks);
    QFETCH(QString, source);
    QFETCH(QStringList, combo);
    QFETCH(QString, name);
    QFETCH(double, constMax);
    QFETCH(bool, emergencyEnabled);
    // Three flow inputs and two temperature and pressure inputs, which matches the flowInputs and
    // tempInputs lists the source combos must show.
    withRecord(model, [](auto &cfg) {
        cfg.iMaxFlowmeters = 3;
        cfg.iMaxTermometers = 2;
        cfg.iMaxPressuremeters = 2;
    });
    auto e = makeEditor(model);
    // The editor asks and checks only while visible, as replaceWhileLoading and
    // undescribedDeviceWarnings show, so the window is shown here.
    e->show();
    QScriptedUi ui;
    add(e.get(), table, 2);
    QTableWidget *tbl = editorprobe::table(e.get(), table);
    QComboBox *typeCb = typeCombo(e.get(), table, 1);
    // Start from another type so that every type, the first too, is a change.
    typeCb->setCurrentIndex(type == 0 ? 1 : 0);
    // With the name emptied, the type change must write its default name.
    tbl->item(1, 0)->setText(QString());
    // Texts left in the cells the type rebuilds, and a mode the type may reset.
    for (int c = 3; c < tbl->columnCount() - 1; ++c)
        tbl->item(1, c)->setText("9");
    QComboBox *emergency = editorprobe::combo(e.get(), QString("cbEmergency%1%2").arg(kKinds[table]).arg(1));
    // A table whose emergency combo the new type disables starts on mode 1, so that the test shows
    // whether the change resets it.
    if (!emergencyEnabled)
        emergency->setCurrentIndex(1);
    // Drops the questions raised while the row was set up, so asked[0] is the question of this
    // type change.
    ui.asked.clear();
    // Any constant question is answered with 7, which is why constant rows show "7" in column 2.
    ui.answerDouble(7);
    typeCb->setCurrentIndex(type);

    // The type index is written as text into column 1.
    QCOMPARE(tbl->item(1, 1)->text(), QString::number(type));
    // Checks columns 2 to columnCount() - 2, everything before "Subsystem": two letters for
    // energies, six for temperatures.
    QCOMPARE(editorprobe::looks(tbl, 1, 2, tbl->columnCount() - 2), looks);
    // A source combo exists only for input types; other types write text into column 2.
    QComboBox *sourceCb = qobject_cast<QComboBox *>(tbl->cellWidget(1, 2));
    QCOMPARE(itemsOf(sourceCb), combo);
    if (sourceCb)
        QCOMPARE(sourceCb->objectName(), QString("cbSource%1%2").arg(kKinds[table]).arg(1));
    else
        QCOMPARE(tbl->item(1, 2)->text(), source);
    QCOMPARE(tbl->item(1, 0)->text(), name);
    // The constant question comes exactly once for constant types and never for others.
    QCOMPARE(ui.countOf(QScriptedUi::Double), constMax > 0 ? 1 : 0);
    if (constMax > 0) {
        QCOMPARE(ui.asked[0].sTitle, QString("Iput constant value"));
        QCOMPARE(ui.asked[0].sText, QString("Input constant"));
        QCOMPARE(ui.asked[0].dMin, 0.0);
        QCOMPARE(ui.asked[0].dMax, constMax);
        // The Old rules ask with 2 decimals, the other editors with 3.
        QCOMPARE(ui.asked[0].iDecimals, model == typeDev742Old ? 2 : 3);
        QCOMPARE(tbl->item(1, 2)->textAlignment(), int(Qt::AlignCenter));
    }
    QCOMPARE(emergency->isEnabled(), emergencyEnabled);
    // A disabled mode is "Not processed", except that energies keep theirs.
    QCOMPARE(emergency->currentIndex(), !emergencyEnabled && table == 4 ? 1 : 0);
    // Model 741 rebuilds every cell empty (a number cell then reads 0); 742
    // New Rules keeps the marks' texts.
    if (model == typeDev741)
        for (int c = 3; c < tbl->columnCount() - 1; ++c)
            QVERIFY2(tbl->item(1, c)->text().isEmpty() || tbl->item(1, c)->text() == "0",
                     qPrintable(tbl->item(1, c)->text()));
    QCOMPARE(ui.countOf(QScriptedUi::Message), 0); // no devices described, nothing chosen

    // Volumes get an averaging combo only for types 0, 1 and 7, and type 7 keeps it disabled.
    if (table == 0) {
        QComboBox *avg = editorprobe::combo(e.get(), "cbTimeAveraging1");
        QCOMPARE(avg != nullptr, type == 0 || type == 1 || type == 7);
        if (avg)
            QCOMPARE(avg->isEnabled(), type != 7);
        if (type == 1) // "Elect in" enables the tariff button
            QVERIFY(e->findChild<QPushButton *>("pbElectEnergConfig")->isEnabled());
    }
    // The temperature coherence combo is enabled only for types 0, 2 and 3.
    if (table == 1)
        QCOMPARE(editorprobe::combo(e.get(), "cbTypeCoherence1")->isEnabled(), type == 0 || type == 2 || type == 3);
    // The name is only a default: an existing one stays.
    tbl->item(1, 0)->setText("Mine");
    // Switching the type away must not overwrite the name the user typed.
    typeCb->setCurrentIndex(type == 0 ? 1 : 0);
    QCOMPARE(tbl->item(1, 0)->text(), QString("Mine"));
}

void TestManualConfig::pressureConstantFollowsUnit()
{
    QFETCH(int, model);
    auto e = makeEditor(model);
    e->show();
    QScriptedUi ui;
    add(e.get(), 2);
    // In MPa the constant range shrinks to 0..40.
    combo(e.get(), "cbUnitsPress")->setCurrentIndex(1); // MPa
    ui.answerDouble(100);                               // above the range: held at 40
    typeCombo(e.get(), 2, 0)->setCurrentIndex(1);
    QCOMPARE(ui.asked.last().dMax, 40.0);
    // The answer 100 ends up as 40 in the cell.
    QCOMPARE(table(e.get(), 2)->item(0, 2)->text(), QString("40"));
}

void TestManualConfig::cancelledConstantKeepsCell()
{
    QFETCH(int, model);
    auto e = makeEditor(model);
    e->show();
    QScriptedUi ui;
    add(e.get(), 3);
    // A cancelled question leaves the cell at its initial "0".
    ui.answerCancel();
    typeCombo(e.get(), 3, 0)->setCurrentIndex(1);
    QCOMPARE(table(e.get(), 3)->item(0, 2)->text(), QString("0"));
    ui.answerDouble(2.5);
    // Called directly, without a type change; the accepted answer 2.5 is written to the cell.
    e->inputConstant(table(e.get(), 3), 0, 2, 0, 9999);
    QCOMPARE(table(e.get(), 3)->item(0, 2)->text(), QString("2.5"));
}

void TestManualConfig::defaultInputAndDeviceCount()
{
    QFETCH(int, model);
    // Four flow inputs are declared, but only the named device rows count.
    withRecord(model, [](auto &cfg) { cfg.iMaxFlowmeters = 4; });
    auto e = makeEditor(model);
    auto *flow = e->findChild<QTableWidget *>("tableFlowmeters");
    // No flowmeter row is named yet, so the count is 0; energies have no device table and report
    // 255.
    QCOMPARE(e->countDevicesInTable(typeTableFlowmeters), uchar(0));
    QCOMPARE(e->countDevicesInTable(typeTableEnergy), uchar(255));
    add(e.get(), 0);
    // With no described device, the first row's default input is "not selected" (index 0).
    QCOMPARE(combo(e.get(), "cbSourceFlow0")->currentIndex(), 0); // none described
    for (int r = 0; r < 3; ++r)
        flow->item(r, 0)->setText(QString("SKS-%1").arg(r));
    // Three named rows give the count 3.
    QCOMPARE(e->countDevicesInTable(typeTableFlowmeters), uchar(3));
    add(e.get(), 0, 4);
    // Row r gets input r mod 3 + 1: row 2 gets 3 and row 4 gets 2.
    QCOMPARE(combo(e.get(), "cbSourceFlow2")->currentIndex(), 3);
    QCOMPARE(combo(e.get(), "cbSourceFlow4")->currentIndex(), 2); // 4 mod 3 + 1
    // The row whose type goes back to "Pulse in" takes its own default input,
    // whichever row of the table is current.
    typeCombo(e.get(), 0, 4)->setCurrentIndex(2);
    table(e.get(), 0)->setCurrentCell(0, 0);
    // The type change is made while row 0 is current, yet row 4 gets its own default input, 2.
    typeCombo(e.get(), 0, 4)->setCurrentIndex(0);
    QCOMPARE(combo(e.get(), "cbSourceFlow4")->currentIndex(), 2);
}

void TestManualConfig::undescribedDeviceWarnings()
{
    QFETCH(int, model);
    withRecord(model, [](auto &cfg) {
        cfg.iMaxFlowmeters = 3;
        cfg.iMaxTermometers = 3;
        cfg.iMaxPressuremeters = 3;
    });
    auto e = makeEditor(model);
    auto *tab = e->findChild<QTabWidget *>("tabWidget");
    // Only thermometer row 1 (input 2) and pressure row 0 (input 1) are described; every other
    // input has no device.
    e->findChild<QTableWidget *>("tableTermometers")->item(1, 0)->setText("TSP");
    e->findChild<QTableWidget *>("tablePressuremeters")->item(0, 0)->setText("PD");

    // While the window is hidden (loading) nothing is checked.
    QScriptedUi ui;
    add(e.get(), 0);
    // Input 2 is chosen while the window is hidden: flowmeter row 1 has no name, yet no warning is
    // raised.
    choose(combo(e.get(), "cbSourceFlow0"), 2);
    QCOMPARE(ui.countOf(QScriptedUi::Message), 0);

    e->show();
    tab->setCurrentIndex(1);
    // Shown and on tab 1, the same choice warns, resets the source to "not selected" and switches
    // to tab 0.
    choose(combo(e.get(), "cbSourceFlow0"), 2);
    QCOMPARE(ui.countOf(QScriptedUi::Message), 1);
    QCOMPARE(ui.asked.last().sTitle, QString("Warning"));
    QCOMPARE(ui.asked.last().sText,
             QString("Pulse sensor for selected input \"2\" is not entered.\n"
                     "Write correct information in \"Pulse sensors\" table in \"Devices\" tab"));
    QCOMPARE(combo(e.get(), "cbSourceFlow0")->currentIndex(), 0);
    QCOMPARE(tab->currentIndex(), 0);

    // Temperature and pressure inputs are checked as soon as "Phis in" sets the default.
    tab->setCurrentIndex(1);
    add(e.get(), 1); // row 0 -> input 1, thermometer row 0 is unnamed
    QCOMPARE(ui.countOf(QScriptedUi::Message), 2);
    QCOMPARE(ui.asked.last().sText,
             QString("Resistance sensor for selected input \"1\" is not entered.\n"
                     "Write correct information in \"Resistance sensors\" table in \"Devices\" tab"));
    QCOMPARE(combo(e.get(), "cbSourceTemp0")->currentIndex(), 0);
    QCOMPARE(tab->currentIndex(), 0);
    // Input 2 is thermometer row 1, named TSP, so no new warning is raised.
    combo(e.get(), "cbSourceTemp0")->setCurrentIndex(2); // described
    QCOMPARE(ui.countOf(QScriptedUi::Message), 2);

    add(e.get(), 2); // input 1 is described
    QCOMPARE(ui.countOf(QScriptedUi::Message), 2);
    // Input 3 has no described pressure meter: the warning comes and the combo returns to "not
    // selected".
    combo(e.get(), "cbSourcePress0")->setCurrentIndex(3);
    QCOMPARE(ui.asked.last().sText,
             QString("Pressuremeter for selected input '3' is not entered.\n"
                     "Write correct information in Pressuremeter table in \"Devices\" tab"));
    QCOMPARE(combo(e.get(), "cbSourcePress0")->currentIndex(), 0);
}

// ---- formula cell and masses -----------------------------------------------------------------

void TestManualConfig::formulaCell()
{
    QFETCH(int, model);
    withRecord(model, [](auto &cfg) {
        const quint8 left[] = {2, 2, 0, 2, 0, 0}; // left by an earlier configuration
        memcpy(cfg.volParams[1].sources, left, sizeof(left));
    });
    auto e = makeEditor(model);
    // Three volume rows, so the dialog can offer f1 to f3, and two mass rows for the checks
    // further down.
    add(e.get(), 0, 3);
    add(e.get(), 3, 2);
    // Row 1 becomes Summ/Diff, which clears the leftover operands written above.
    typeCombo(e.get(), 0, 1)->setCurrentIndex(3);
    auto slotsOf = [&](int t, int r) {
        QByteArray hex;
        withRecord(model, [&](auto &cfg) {
            hex =
                QByteArray((const char *)formula::recordSources(cfg, QTypeTable(t), r), kSourceSlots).toHex();
        });
        return hex;
    };
    // A new type starts with empty operands.
    QCOMPARE(slotsOf(0, 1), QByteArray("000000000000"));
    QTableWidget *cons = table(e.get(), 0);
    // Under the Old rules no operand can be typed in, only chosen in the dialog.
    QCOMPARE(bool(cons->item(1, 2)->flags() & Qt::ItemIsEditable), model != typeDev742Old);
    // Set from code, so the text lands even in the Old rules' read-only cell.
    cons->item(1, 2)->setText("f1+f3");

    // The dialog offers what the cell says; declined, it changes nothing.
    QScriptedUi ui;
    QString className;
    QStringList offered;
    QList<int> shown;
    // Runs for every dialog opened while ui lives. It records the class, the items of cbK1 and the
    // indices shown in three operand combos, then declines.
    ui.onDialog([&](QDialog *d) {
        className = d->metaObject()->className();
        offered = itemsOf(d->findChild<QComboBox *>("cbK1"));
        for (const char *k : {"cbK1", "cbK2", "cbK4"})
            shown << d->findChild<QComboBox *>(k)->currentIndex();
        return int(QDialog::Rejected);
    });
    // Emitting the signal stands in for a double-click on the formula cell.
    emit cons->cellDoubleClicked(1, 2);
    QCOMPARE(className, "QFunct" + modelName(model));
    QCOMPARE(offered, (QStringList{"Not selected", "f1", "f2", "f3"}));
    // Parsed from "f1+f3": cbK1 shows f1 (index 1), cbK2 shows f3 (index 3) and cbK4 is empty.
    QCOMPARE(shown, (QList<int>{1, 3, 0}));
    QCOMPARE(cons->item(1, 2)->text(), QString("f1+f3"));
    QCOMPARE(slotsOf(0, 1), QByteArray("000000000000"));

    // Accepted: the cell shows the dialog's formula, read-only, and the record holds it.
    ui.onDialog([](QDialog *d) {
        d->findChild<QComboBox *>("cbK2")->setCurrentIndex(0);
        d->findChild<QComboBox *>("cbK4")->setCurrentIndex(3);
        d->findChild<QPushButton *>("pbApply")->click();
        return d->result();
    });
    emit cons->cellDoubleClicked(1, 2);
    const QTableWidgetItem *cell = cons->item(1, 2);
    QCOMPARE(cell->text(), QString("f1-f3"));
    QVERIFY(!(cell->flags() & Qt::ItemIsEditable));
    QCOMPARE(slotsOf(0, 1), QByteArray("010000030000"));

    // No dialog for a constant or a watched-volume row.
    typeCombo(e.get(), 0, 2)->setCurrentIndex(model == typeDev742Old ? 2 : 5);
    emit table(e.get(), 0)->cellDoubleClicked(2, 2);
    typeCombo(e.get(), 3, 0)->setCurrentIndex(1);
    emit table(e.get(), 3)->cellDoubleClicked(0, 2);
    QCOMPARE(ui.countOf(QScriptedUi::Dialog), 2);

    // A mass sum on "Replace" opens the dialog with only one operand per side.
    typeCombo(e.get(), 3, 1)->setCurrentIndex(2);
    // Written after the type change, which empties the operands, so that the record has an operand
    // when "Replace" is chosen.
    withRecord(model, [](auto &cfg) { cfg.massParams[1].sources[0] = 1; });
    choose(combo(e.get(), "cbEmergencyMass1"), 2);
    bool k2Enabled = true;
    ui.onDialog([&](QDialog *d) {
        k2Enabled = d->findChild<QComboBox *>("cbK2")->isEnabled();
        return int(QDialog::Rejected);
    });
    emit table(e.get(), 3)->cellDoubleClicked(1, 2);
    QCOMPARE(ui.countOf(QScriptedUi::Dialog), 3);
    // The third dialog is the formula dialog, with cbK2 disabled.
    QVERIFY(!k2Enabled);
}

void TestManualConfig::massReplaceFormulaCheck()
{
    QFETCH(int, model);
    // Two operands in slots 0 and 1 and one in slot 5, two on one side: "Replace" refuses this.
    const quint8 twoAdded[] = {2, 3, 0, 0, 0, 4};
    auto e = makeEditor(model);
    add(e.get(), 3, 2);
    for (int r = 0; r < 2; ++r)
        typeCombo(e.get(), 3, r)->setCurrentIndex(2);
    // The operands are written after both rows became sums, because a type change empties them.
    withRecord(model, [&](auto &cfg) {
        memcpy(cfg.massParams[0].sources, twoAdded, sizeof(twoAdded));
        // One operand in slots 0 to 2 and one in slots 3 to 5, the form "Replace" accepts.
        const quint8 ok[] = {0, 0, 2, 0, 0, 5};
        memcpy(cfg.massParams[1].sources, ok, sizeof(ok));
    });
    QScriptedUi ui;
    // Refused: warning, back to "Not processed", the record unchanged.
    choose(combo(e.get(), "cbEmergencyMass0"), 2);
    QCOMPARE(ui.countOf(QScriptedUi::Message), 1);
    QCOMPARE(ui.asked[0].sText,
             QString("The formula of the summ for mass calculating with \"Replace\" emergency "
                     "proccessing must consist of one addon with sign plus and one addon with "
                     "sign minus"));
    QCOMPARE(combo(e.get(), "cbEmergencyMass0")->currentIndex(), 0);
    withRecord(model, [&](auto &cfg) { QCOMPARE(memcmp(cfg.massParams[0].sources, twoAdded, 6), 0); });
    // A refused "Replace" creates no control combo.
    QVERIFY(!combo(e.get(), "cbEmergencyMassProccess0"));

    // Accepted: the operands gathered into slots 0 and 3, the cell shows them.
    choose(combo(e.get(), "cbEmergencyMass1"), 2);
    QCOMPARE(ui.countOf(QScriptedUi::Message), 1);
    withRecord(model, [](auto &cfg) {
        // Accepted, the operands are gathered to slots 0 and 3: {0,0,2,0,0,5} becomes
        // {2,0,0,5,0,0}, which shows as g2-g5.
        const quint8 expected[] = {2, 0, 0, 5, 0, 0};
        QCOMPARE(memcmp(cfg.massParams[1].sources, expected, 6), 0);
    });
    QCOMPARE(table(e.get(), 3)->item(1, 2)->text(), QString("g2-g5"));
    // The setpoint cell shows its default 4, and a control combo is created as it is for
    // "Control".
    QCOMPARE(table(e.get(), 3)->item(1, 4)->text(), QString("4"));
    QVERIFY(combo(e.get(), "cbEmergencyMassProccess1"));
}

void TestManualConfig::massControl()
{
    QFETCH(int, model);
    auto e = makeEditor(model);
    add(e.get(), 3);
    QTableWidget *mass = table(e.get(), 3);
    // Type 3 (Avg) is used, which needs no operands for "Control" to be accepted.
    typeCombo(e.get(), 3, 0)->setCurrentIndex(3);
    choose(combo(e.get(), "cbEmergencyMass0"), 1);
    QComboBox *control = combo(e.get(), "cbEmergencyMassProccess0");
    // "Control" puts the control combo into column 5 and makes the setpoint and control cells look
    // "WW".
    QVERIFY(control && mass->cellWidget(0, 5) == control);
    QCOMPARE(itemsOf(control), (QStringList{"G<-UstBM", "|G|>UstBM"}));
    QCOMPARE(looks(mass, 0, 4, 5), QString("WW"));
    QCOMPARE(mass->item(0, 4)->text(), QString("4"));
    control->setCurrentIndex(1);
    // Choosing "Control" again keeps the existing combo and its choice.
    choose(combo(e.get(), "cbEmergencyMass0"), 1); // an existing control combo keeps its choice
    QCOMPARE(combo(e.get(), "cbEmergencyMassProccess0")->currentIndex(), 1);
    choose(combo(e.get(), "cbEmergencyMass0"), 0);
    // "Not processed" removes the control combo, and both cells go back to "bb".
    QVERIFY(!combo(e.get(), "cbEmergencyMassProccess0"));
    QCOMPARE(looks(mass, 0, 4, 5), QString("bb"));
}

// ---- emergency modes ---------------------------------------------------------------------------

void TestManualConfig::emergencyMarks()
{
    QFETCH(int, model);
    withRecord(model, [](auto &cfg) {
        cfg.iMaxFlowmeters = 6;
        cfg.iMaxTermometers = 6;
    });
    auto e = makeEditor(model);
    auto *flow = e->findChild<QTableWidget *>("tableFlowmeters");
    auto *term = e->findChild<QTableWidget *>("tableTermometers");
    // Flowmeter row 1 (input 2) gets Min "0.30" and Max "12"; thermometer row 2 (input 3) gets Min
    // "-5" and a Max that is not a number.
    flow->item(1, 4)->setText("0.30");
    flow->item(1, 5)->setText("12");
    term->item(2, 3)->setText("-5");
    term->item(2, 4)->setText("abc");
    add(e.get(), 0);
    add(e.get(), 1);
    add(e.get(), 2);
    QTableWidget *cons = table(e.get(), 0);

    combo(e.get(), "cbSourceFlow0")->setCurrentIndex(2);
    choose(combo(e.get(), "cbEmergencyFlow0"), 1);
    // "Control" copies the device's limits as numbers, so "0.30" becomes "0.3".
    QCOMPARE(cons->item(0, 4)->text(), QString("0.3"));
    QCOMPARE(cons->item(0, 5)->text(), QString("12"));
    QCOMPARE(looks(cons, 0, 4, 5), QString("WW"));
    choose(combo(e.get(), "cbEmergencyFlow0"), 0);
    QCOMPARE(looks(cons, 0, 4, 5), QString("bb"));
    combo(e.get(), "cbSourceFlow0")->setCurrentIndex(0);
    // With no input chosen, "Alarm" writes the defaults 0 and 100.
    choose(combo(e.get(), "cbEmergencyFlow0"), 3);
    QCOMPARE(cons->item(0, 4)->text(), QString("0"));
    QCOMPARE(cons->item(0, 5)->text(), QString("100"));

    combo(e.get(), "cbSourceTemp0")->setCurrentIndex(3);
    choose(combo(e.get(), "cbEmergencyTemp0"), 1);
    QCOMPARE(table(e.get(), 1)->item(0, 4)->text(), QString("-5"));
    // The Max "abc" is copied as 0.
    QCOMPARE(table(e.get(), 1)->item(0, 5)->text(), QString("0")); // no number reads 0
    combo(e.get(), "cbSourceTemp0")->setCurrentIndex(0);
    choose(combo(e.get(), "cbEmergencyTemp0"), 1);
    // With no input, temperatures fall back to 150.
    QCOMPARE(table(e.get(), 1)->item(0, 5)->text(), QString("150"));

    choose(combo(e.get(), "cbEmergencyPress0"), 3);
    // Pressures with no described device fall back to 0 and 16.
    QCOMPARE(table(e.get(), 2)->item(0, 4)->text(), QString("0"));
    QCOMPARE(table(e.get(), 2)->item(0, 5)->text(), QString("16"));

    // Input 6: beyond the five flowmeter rows of model 741 the defaults hold;
    // 742 New Rules reads its sixth row, whose empty Max reads 0.
    combo(e.get(), "cbSourceFlow0")->setCurrentIndex(6);
    // 741 has five flowmeter rows, so input 6 has none and 100 holds; the 742 editors read their
    // sixth row, whose empty Max gives 0.
    choose(combo(e.get(), "cbEmergencyFlow0"), 1);
    QCOMPARE(cons->item(0, 5)->text(), model == typeDev741 ? QString("100") : QString("0"));
}

void TestManualConfig::replaceAsksAndStores_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("table");
    // Record r's constant is found at offset + r * size.
    QTest::addColumn<int>("offset"); // fConst of record 0
    QTest::addColumn<int>("size");   // record size
    // The grown height: 45 on both 742 editors, 39 on 741.
    QTest::addColumn<int>("height"); // a 30-pixel row after growing
    QTest::addColumn<double>("max"); // largest replacement value
    // The same offsets serve 742New and 741 volumes, while the Old rules place every table at its
    // own offset.
    QTest::newRow("742New volumes") << int(typeDev742New) << 0 << 0x0e3 << 36 << 45 << 9999999.0;
    QTest::newRow("742New temperatures") << int(typeDev742New) << 1 << 0x418 << 32 << 45 << 9999999.0;
    QTest::newRow("742New pressures") << int(typeDev742New) << 2 << 0x70e << 40 << 45 << 9999999.0;
    QTest::newRow("741 volumes") << int(typeDev741) << 0 << 0x0e3 << 36 << 39 << 9999999.0;
    QTest::newRow("741 temperatures") << int(typeDev741) << 1 << 0x3f0 << 32 << 39 << 9999999.0;
    QTest::newRow("741 pressures") << int(typeDev741) << 2 << 0x698 << 40 << 39 << 9999999.0;
    QTest::newRow("742Old volumes") << int(typeDev742Old) << 0 << 0x133 << 36 << 45 << 9999999.0;
    QTest::newRow("742Old temperatures") << int(typeDev742Old) << 1 << 0x468 << 32 << 45 << 9999999.0;
    // The label's range is the range: 0..26 kgf/sm2.
    QTest::newRow("742Old pressures") << int(typeDev742Old) << 2 << 0x75e << 40 << 45 << 26.0;
}

void TestManualConfig::replaceAsksAndStores()
{
    QFETCH(int, model);
    QFETCH(int, table);
    QFETCH(int, offset);
    QFETCH(int, size);
    QFETCH(int, height);
    QFETCH(double, max);
    auto e = makeEditor(model);
    e->show();
    add(e.get(), table, 2);
    QTableWidget *tbl = editorprobe::table(e.get(), table);
    QComboBox *emergency = combo(e.get(), QString("cbEmergency%1%2").arg(kKinds[table]).arg(1));
    // The other editor's image is snapshotted, because this editor may write only into its own.
    const int other = model == typeDev741 ? typeDev742New : typeDev741;
    // Expected stored values: 30 and 9999999, clipped to 26 and 26 for Old-rules pressures, whose
    // range is 0..26.
    const float first = float(qMin(30.0, max)), second = float(qMin(9999999.0, max));
    const QByteArray otherBefore((const char *)bytes(other), imageSizeOf(other));

    // Right after start the row height is kept.
    QScriptedUi ui;
    // Answer 30 for row 1; g_bKeepRowHeight is still set by init(), so the row keeps its height of
    // 30.
    ui.answerDouble(30);
    choose(emergency, 2);
    QCOMPARE(tbl->rowHeight(1), 30);
    QCOMPARE(ui.asked[0].sTitle, QString("Iput constant value"));
    // Only the pressure question names its range in the text.
    QCOMPARE(ui.asked[0].sText, table == 2 ? QString("Input constant of replace in range [0..26]")
                                           : QString("Input constant of replace "));
    QCOMPARE(ui.asked[0].dMax, max);
    QCOMPARE(ui.asked[0].iDecimals, 2);
    // Record 1's constant, for example 742New volumes at 0x0e3 + 36.
    QCOMPARE(floatAt(model, offset + size), first);
    // The emergency combo shows the stored value on a second line of its "Replace" entry.
    QCOMPARE(emergency->itemText(2), "Replace\n" + QString::number(first));
    QCOMPARE(looks(tbl, 1, 4, 5), QString("WW"));

    // After a new configuration a "Replace" grows its row, once.
    g_bKeepRowHeight = false;
    add(e.get(), table);
    QComboBox *third = combo(e.get(), QString("cbEmergency%1%2").arg(kKinds[table]).arg(2));
    // 9999999 is below 2^24, so the float stores it exactly; QString::number with its default
    // format would print 1e+07.
    ui.answerDouble(9999999);
    choose(third, 2);
    QCOMPARE(tbl->rowHeight(2), height);
    // Shown as it is stored: seven digits, not 1e+07.
    const QString sSecond = "Replace\n" + QString::number(double(second), 'f', 0);
    QCOMPARE(third->itemText(2), sSecond);
    QCOMPARE(floatAt(model, offset + 2 * size), second);
    ui.answerCancel(); // keeps the stored value
    choose(third, 2);
    // Choosing "Replace" again does not grow the row a second time.
    QCOMPARE(tbl->rowHeight(2), height);
    QCOMPARE(third->itemText(2), sSecond);
    // No byte of the other model's image changed.
    QCOMPARE(QByteArray((const char *)bytes(other), imageSizeOf(other)), otherBefore);
}

void TestManualConfig::replaceWhileLoading()
{
    QFETCH(int, model);
    // A replacement value already stored for pressure record 1, as a loaded configuration would
    // have.
    withRecord(model, [](auto &cfg) { cfg.pressParams[1].fConst = 1.5f; });
    auto e = makeEditor(model);
    add(e.get(), 2, 2);
    QScriptedUi ui;
    QComboBox *emergency = combo(e.get(), "cbEmergencyPress1");
    // The window is hidden, so "Replace" asks nothing and shows the stored 1.5.
    choose(emergency, 2);
    QCOMPARE(ui.asked.size(), 0);
    QCOMPARE(emergency->itemText(2), QString("Replace\n1.5"));
    // The row grows even though init() set g_bKeepRowHeight, and afterwards the flag is cleared.
    QCOMPARE(table(e.get(), 2)->rowHeight(1), model == typeDev741 ? 39 : 45);
    QVERIFY(!g_bKeepRowHeight);
}

// Generates main(), which creates the application object and runs every slot of the test object.
// The .moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestManualConfig)
#include "tst_manualconfig.moc"
