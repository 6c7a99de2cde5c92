// The manual editor of model 743 offscreen: the fresh window, every type of
// source of every table, the gas types' checks, the calculation banks, the
// watched volume of an over-limit row, the cell checks and units, the
// device tables, the range of a replacement value, the formula cell of a gas
// row, the window's place.
#include "editorprobe.h"
#include "editors/qmanualconfig743.h"
#include "fixture743.h"
#include "imagefixtures.h"
#include "images/globals.h"
#include "namedpipe.h"
#include "rules/bankrules.h"
#include "scriptedui.h"
#include "store/programdir.h"
#include "systconfdriver.h"
#include "widgets/qcomboboxmy.h"
#include "widgets/uiservice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using namespace editorprobe;

class TestManualConfig743 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void freshWindow();
    void everyTypeOfSource_data();
    void everyTypeOfSource();
    void gasTypesNeedTheirTables();
    void banksAddAndRemove();
    void loadedBanksKeepTheLastCurrent();
    void bankCells();
    void steelListOfNoRegularFile();
    void overLimitWatchesAnotherVolume();
    void cellChecksAndUnits();
    void devicesOnTheInputs();
    void powerControlFollowsTheInput_data();
    void powerControlFollowsTheInput();
    void undescribedPulseInput();
    void replaceWithinTheRowLimits_data();
    void replaceWithinTheRowLimits();
    void keysInEveryCombo_data();
    void keysInEveryCombo();
    void keysInEveryLoadedCombo();
    void formulaOfAGasRow();
    void oneGroupPerSubsystem();
    void windowPlacedOnScreen();

private:
    std::unique_ptr<QManualConfig743> makeEditor();

    QTemporaryDir m_dir;
};

void TestManualConfig743::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(useProgramDir(m_dir.path()));
}

void TestManualConfig743::init()
{
    clearVelorConfig();
    g_iDevType = typeDev743;
    g_cfg743.iMaxFlowmeters = g_cfg743.iMaxTermometers = g_cfg743.iMaxPressuremeters = 6;
    g_bKeepRowHeight = true;
    g_listFlowmeters.clear();
    for (const char *file : {"cfg/ui.ini", "cfg/tech.ini", "cfg/flowmeters.xml"})
        QFile::remove(m_dir.filePath(file));
}

std::unique_ptr<QManualConfig743> TestManualConfig743::makeEditor()
{
    auto e = std::make_unique<QManualConfig743>();
    e->loadCfgToForm();
    return e;
}

// ---- the fresh window ---------------------------------------------------------------------

void TestManualConfig743::freshWindow()
{
    auto e = std::make_unique<QManualConfig743>();
    QCOMPARE(e->windowTitle(), QString("Velor743 configuration"));
    QCOMPARE(e->windowModality(), Qt::WindowModal);
    auto *tabs = e->findChild<QTabWidget *>("tabWidget");
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(3), QString("Appendix papameters"));
    QCOMPARE(tabs->currentIndex(), 3);
    for (int i = 0; i < 4; ++i)
        QVERIFY(tabs->isTabEnabled(i));
    QCOMPARE(e->findChild<QLineEdit *>("leComment")->maxLength(), 30);

    const QStringList common{"Name", "Type source", "  Source  ", "emergency\nsituation"};
    QCOMPARE(headers(table(e.get(), 0)),
             common + QStringList({"Min,\nm3/h", "Max,\nm3/h", "Fmin,\nHz", "Fmax,\nHz",
                                   "At min\ncurrent / frequency,\nm3/h", "At max\ncurrent / frequency,\nm3/h",
                                   "Appendix\nbank", "Time\naveraging", "Subsystem"}));
    QCOMPARE(headers(table(e.get(), 1)),
             common + QStringList({"Min,\n°C", "Max,\n°C", "Coherence type", "Ch.\ncoherence",
                                   "At min\ncurrent, °C", "At max\ncurrent, °C", "Subsystem"}));
    QCOMPARE(headers(table(e.get(), 2)),
             common + QStringList({"Min,\nkgf/sm2", "Max,\nkgf/sm2", "At min current,\nkgf/sm2",
                                   "At max current,\nkgf/sm2", "Subsystem"}));
    QCOMPARE(headers(table(e.get(), 3)),
             common + QStringList({"Setpoint MB,\n%", "Control type", "Appendix\nbank", "Subsystem"}));
    QCOMPARE(headers(table(e.get(), 4)), common + QStringList{"Subsystem"});
    QCOMPARE(itemsOf(combo(e.get(), "cbUnitsPress")), (QStringList{"kgf/sm2", "MPa"}));
    QCOMPARE(itemsOf(combo(e.get(), "cbUnitsEnergy")), (QStringList{"GCal", "GJ", "MJ", "MWh", "kWh"}));

    // The device tables: six rows each and their widgets.
    auto *flow = e->findChild<QTableWidget *>("tableFlowmeters");
    auto *term = e->findChild<QTableWidget *>("tableTermometers");
    auto *press = e->findChild<QTableWidget *>("tablePressuremeters");
    QCOMPARE(flow->columnCount(), 10);
    QCOMPARE(term->columnCount(), 8);
    QCOMPARE(press->columnCount(), 4);
    for (QTableWidget *t : {flow, term, press}) {
        QCOMPARE(t->rowCount(), 6);
        QCOMPARE(t->verticalHeaderItem(5)->text(), QString("6"));
        QCOMPARE(t->item(5, 0)->textAlignment(), int(Qt::AlignCenter));
    }
    for (int r = 0; r < 6; ++r) {
        for (const auto &w : {std::make_pair(flow, "dateEditFlow"), std::make_pair(term, "dateEditTerm"),
                              std::make_pair(press, "dateEditPress")}) {
            auto *date = e->findChild<QDateEdit *>(w.second + QString::number(r));
            QVERIFY(date);
            QCOMPARE(date->minimumDate(), QDate(2014, 7, 1));
            QCOMPARE(date->maximumDate(), QDate(2054, 7, 1));
        }
        QVERIFY(flow->cellWidget(r, 8) == combo(e.get(), QString("cbPowCtrl%1").arg(r)));
        QComboBox *nsc = combo(e.get(), QString("cbNSC%1").arg(r));
        QVERIFY(term->cellWidget(r, 2) == nsc);
        QCOMPARE(itemsOf(nsc), (QStringList{"50P", "100P", "500P", "1000P", "Pt50", "Pt100", "Pt500",
                                            "Pt1000", "50M", "100M"}));
        QCOMPARE(selectableOf(nsc).size(), nsc->count()); // every characteristic can be chosen
        QComboBox *range = combo(e.get(), QString("cbTypePressuremeter%1").arg(r));
        QVERIFY(press->cellWidget(r, 2) == range);
        QCOMPARE(selectableOf(range).size(), range->count());
    }

    // The bank table: its labels, no bank yet.
    auto *banks = e->findChild<QTableWidget *>("tableAppendixParams");
    QCOMPARE(headers(banks), (QStringList{"Name", "Description"}));
    QCOMPARE(banks->rowCount(), 20);
    QCOMPARE(banks->item(0, 0)->text(), QString("idCalc"));
    QCOMPARE(banks->item(19, 0)->text(), QString("spos"));
    QCOMPARE(banks->item(8, 1)->text(), QString("Min value\n(S=1 and 2-°C; S=3-kgf/sm2)"));
    for (int r = 0; r < 20; ++r)
        QVERIFY(banks->rowHeight(r) >= 40);
    QVERIFY(e->findChild<QPushButton *>("pbAddAppendixBank")->isEnabled());
    QVERIFY(!e->findChild<QPushButton *>("pbRemoveAppendixBank")->isEnabled());

    // A new configuration loaded: no digits in the title, the characteristic 100P.
    e->loadCfgToForm();
    QCOMPARE(e->windowTitle(), QString("Velor743  configuration"));
    QCOMPARE(combo(e.get(), "cbNSC3")->currentIndex(), int(nsc100P));
    QCOMPARE(e->findChild<QLabel *>("labRendition")->text(), QString("6<b>V</b>6<b>T</b>6<b>P</b>"));
    QCOMPARE(e->findChild<QLineEdit *>("lePatm")->text(), QString("0"));
}

// ---- types of source ----------------------------------------------------------------------

void TestManualConfig743::everyTypeOfSource_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("source");    // items of the Source combo of row 2, '|'-joined; "" none
    QTest::addColumn<QString>("looks");     // cells from "  Source  " to the one before "Subsystem"
    QTest::addColumn<QString>("text");      // of the Source cell
    QTest::addColumn<QString>("name");      // default name of row 2
    QTest::addColumn<QString>("emergency"); // "e" enabled, "d" disabled, on "Not processed"
    QTest::addColumn<QString>("extras");    // per-row combos besides: "a" averaging, "b" bank

    const QString inputs = "not selected|1|2|3|4|5|6";
    const QString formula = "Input the formula";
    const auto row = [](const char *tag, int t, int i) -> QTestData & {
        return QTest::newRow(tag) << t << i;
    };
    row("f Pulse in", 0, 0) << inputs << "wwbbbbbbbw"
                            << ""
                            << "V2"
                            << "e"
                            << "a";
    row("f Elect in", 0, 1) << inputs << "wwbbbbbbbw"
                            << ""
                            << "cf2"
                            << "d"
                            << "a";
    row("f Const", 0, 2) << ""
                         << "Wxxxxxxxxx"
                         << "0"
                         << "const2"
                         << "d"
                         << "";
    row("f Summ/Diff", 0, 3) << ""
                             << "wwbbbbbbbb" << formula << "sum/dif2"
                             << "e"
                             << "";
    row("f Avg", 0, 4) << ""
                       << "wwbbbbbbbb" << formula << "avg2"
                       << "e"
                       << "";
    row("f Vmin", 0, 5) << "not selected|f1"
                        << "wwbbbbbbbb"
                        << ""
                        << "Vmin2"
                        << "d"
                        << "";
    row("f Vmax", 0, 6) << "not selected|f1"
                        << "wwbbbbbbbb"
                        << ""
                        << "Vmax2"
                        << "d"
                        << "";
    row("f Frequency", 0, 7) << "not selected|f1|f2|f3|f4|f5|f6"
                             << "wwbbWWWWbb"
                             << ""
                             << "Vf2"
                             << "e"
                             << "";
    row("f Current in", 0, 8) << "not selected|i1|i2|i3|i4|i5|i6"
                              << "wwbbbbWWbb"
                              << ""
                              << "Vi2"
                              << "e"
                              << "";
    row("f F_gas(dP,p,t)", 0, 9) << ""
                                 << "wwbbbbbbbb" << formula << "f(dP,P,t)2"
                                 << "e"
                                 << "b";
    row("f F_gas(v,t,p)", 0, 10) << ""
                                 << "wwbbbbbbbb" << formula << "f(v,t,p)2"
                                 << "e"
                                 << "b";
    row("f Over Limit", 0, 11) << "Not selected|f1|f2"
                               << "wwbbbbbbbb"
                               << ""
                               << "V2"
                               << "d"
                               << "";
    // A name is cut at the ten bytes of its field.
    row("f F_vapor(dP,p,t)", 0, 12) << ""
                                    << "wwbbbbbbbb" << formula << "fv(dP,P,t)"
                                    << "e"
                                    << "b";
    row("t Resist in", 1, 0) << inputs << "wwbbwwxx"
                             << ""
                             << "T2"
                             << "e"
                             << "";
    row("t Current in", 1, 1) << inputs << "wwbbwwWW"
                              << ""
                              << "Ti2"
                              << "e"
                              << "";
    row("t Const", 1, 2) << ""
                         << "Wbbbbbxx"
                         << "0"
                         << "const2"
                         << "d"
                         << "";
    row("t Summ/Diff", 1, 3) << ""
                             << "Wwbbwwxx" << formula << "sum/dif2"
                             << "e"
                             << "";
    row("t Avg", 1, 4) << ""
                       << "Wwbbwwxx" << formula << "avg2"
                       << "e"
                       << "";
    row("t Tcs", 1, 5) << ""
                       << "xbbbbbxx"
                       << "0"
                       << "Tcs"
                       << "d"
                       << "";
    row("p Phis in", 2, 0) << inputs << "wwbbWW"
                           << ""
                           << "P2"
                           << "e"
                           << "";
    row("p Const", 2, 1) << ""
                         << "Wxxxxx"
                         << "1"
                         << "const2"
                         << "d"
                         << "";
    row("p Summ/Diff", 2, 2) << ""
                             << "Wwbbbb" << formula << "sum/dif2"
                             << "e"
                             << "";
    row("p Avg", 2, 3) << ""
                       << "Wwbbbb" << formula << "avg2"
                       << "e"
                       << "";
    row("p Pcs", 2, 4) << ""
                       << "Wxxxxx"
                       << "1"
                       << "Pcs"
                       << "d"
                       << "";
    row("p Range extension", 2, 5) << ""
                                   << "Wwbbbb" << formula << ""
                                   << "e"
                                   << "";
    row("g Phis in", 3, 0) << ""
                           << "wbbbb" << formula << "G2"
                           << "d"
                           << "";
    row("g Const", 3, 1) << ""
                         << "Wxxxx"
                         << "0"
                         << "const2"
                         << "d"
                         << "";
    row("g Summ/Diff", 3, 2) << ""
                             << "wbbbb" << formula << "sum/dif2"
                             << "e"
                             << "";
    row("g Avg", 3, 3) << ""
                       << "wbbbb" << formula << "avg2"
                       << "e"
                       << "";
    row("g F(dP,P,t) vapor", 3, 4) << ""
                                   << "wbbbb" << formula << ""
                                   << "d"
                                   << "b";
    row("g F(v,t,p) vapor", 3, 5) << ""
                                  << "wbbbb" << formula << ""
                                  << "d"
                                  << "b";
    row("q Phis in", 4, 0) << ""
                           << "WW" << formula << "Q2"
                           << "d"
                           << "";
    row("q Summ/Diff", 4, 1) << ""
                             << "WW" << formula << "sum/dif2"
                             << "e"
                             << "";
    row("q Qmin", 4, 2) << ""
                        << "WW" << formula << "Qmin2"
                        << "d"
                        << "";
    row("q Qmax", 4, 3) << ""
                        << "WW" << formula << "Qmax2"
                        << "d"
                        << "";
}

void TestManualConfig743::everyTypeOfSource()
{
    QFETCH(int, table);
    QFETCH(int, index);
    QFETCH(QString, source);
    QFETCH(QString, looks);
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, emergency);
    QFETCH(QString, extras);
    auto e = makeEditor(); // not shown: no constant is asked
    add(e.get(), table, 2);
    QComboBox *type = typeCombo(e.get(), table, 1);
    QCOMPARE(itemsOf(type), codes::typeLabels(QTypeTable(table), typeDev743));
    QTableWidget *t = editorprobe::table(e.get(), table);
    type->setCurrentIndex(index == 0 ? 2 : 0);
    t->item(1, 0)->setText(QString()); // an empty name takes the type's
    type->setCurrentIndex(index);
    QCOMPARE(t->item(1, 1)->text(), QString::number(index));

    const QString kind = kKinds[table];
    QComboBox *src = combo(e.get(), "cbSource" + kind + "1");
    QCOMPARE(src ? itemsOf(src).join('|') : QString(), source);
    if (src)
        QVERIFY(t->cellWidget(1, 2) == src);
    QCOMPARE(editorprobe::looks(t, 1, 2, t->columnCount() - 2), looks);
    QCOMPARE(t->item(1, 2)->text(), text);
    QCOMPARE(t->item(1, 0)->text(), name);
    QComboBox *emerg = combo(e.get(), "cbEmergency" + kind + "1");
    QCOMPARE(emerg->currentIndex(), 0);
    QCOMPARE(emerg->isEnabled() ? QString("e") : QString("d"), emergency);
    QString gotExtras;
    if (QComboBox *avg = combo(e.get(), "cbTimeAveraging1")) {
        gotExtras += 'a';
        QVERIFY(t->cellWidget(1, 11) == avg);
        QCOMPARE(avg->currentText(), QString("3min"));
    }
    if (QComboBox *bank = combo(e.get(), table == 0 ? "cbAppendixBankVol1" : "cbAppendixBankMass1")) {
        gotExtras += 'b';
        QVERIFY(t->cellWidget(1, table == 0 ? 10 : 6) == bank);
        QCOMPARE(itemsOf(bank), (QStringList{"not selected", "1"})); // bank 1 came with it
        QCOMPARE(bank->currentIndex(), 1);
    }
    QCOMPARE(gotExtras, extras);
}

void TestManualConfig743::gasTypesNeedTheirTables()
{
    QScriptedUi ui;
    auto e = makeEditor();
    e->show();
    add(e.get(), 0, 2);
    // F_gas(v,t,p) needs two volume rows, a temperature and a pressure row.
    typeCombo(e.get(), 0, 1)->setCurrentIndex(10);
    QCOMPARE(ui.asked.last().sText,
             QString("Not filled \"Volumes\", \"Temperatures\" or \"Pressures\" tables."
                     "You can`t choose f(v,t,p) until you complete indicated tables"));
    QCOMPARE(typeCombo(e.get(), 0, 1)->currentIndex(), 0); // a pulse row again
    QCOMPARE(table(e.get(), 0)->item(1, 0)->text(), QString("V2"));
    QVERIFY(combo(e.get(), "cbSourceFlow1"));
    // F_gas(dP,p,t) needs a temperature and a pressure row.
    add(e.get(), 1);
    typeCombo(e.get(), 0, 1)->setCurrentIndex(9);
    QVERIFY(ui.asked.last().sText.startsWith("Not filled \"Temperatures\" or \"Pressures\" tables."));
    QCOMPARE(typeCombo(e.get(), 0, 1)->currentIndex(), 0);
    QCOMPARE(e->bankCount(), 0);
    add(e.get(), 2);
    ui.asked.clear();
    typeCombo(e.get(), 0, 1)->setCurrentIndex(9);
    QCOMPARE(ui.asked.size(), 0);
    QCOMPARE(e->bankCount(), 1); // the first gas row brings bank 1
    // Not in the first row.
    typeCombo(e.get(), 0, 0)->setCurrentIndex(10);
    QCOMPARE(ui.asked.last().sText, QString("You can`t choose f(v,t,p) in first row"));
    QCOMPARE(typeCombo(e.get(), 0, 0)->currentIndex(), 0);
}

// ---- calculation banks ------------------------------------------------------------------------

void TestManualConfig743::banksAddAndRemove()
{
    QScriptedUi ui;
    auto e = makeEditor();
    auto *banks = e->findChild<QTableWidget *>("tableAppendixParams");
    auto *add = e->findChild<QPushButton *>("pbAddAppendixBank");
    auto *remove = e->findChild<QPushButton *>("pbRemoveAppendixBank");
    for (int i = 0; i < 6; ++i)
        add->click();
    QCOMPARE(e->bankCount(), 6);
    QVERIFY(!add->isEnabled());
    QCOMPARE(headers(banks).last(), QString("Bank6"));
    for (int i = 0; i < 3; ++i) {
        banks->setCurrentCell(0, banks->columnCount() - 1);
        remove->click();
    }
    QVERIFY(add->isEnabled());

    // Three banks; a gas row on bank 3, a vapour mass on bank 2.
    editorprobe::add(e.get(), 1);
    editorprobe::add(e.get(), 2);
    editorprobe::add(e.get(), 0, 2);
    editorprobe::add(e.get(), 3);
    typeCombo(e.get(), 0, 1)->setCurrentIndex(9);
    typeCombo(e.get(), 3, 0)->setCurrentIndex(4);
    QComboBox *volBank = combo(e.get(), "cbAppendixBankVol1");
    QComboBox *massBank = combo(e.get(), "cbAppendixBankMass0");
    QCOMPARE(itemsOf(volBank), (QStringList{"not selected", "1", "2", "3"}));
    volBank->setCurrentIndex(3);
    massBank->setCurrentIndex(2);
    // Opening the list and leaving it keeps the choice.
    emit static_cast<QComboBoxMy *>(volBank)->droppedDown();
    QCOMPARE(volBank->currentIndex(), 3);
    // Bank 2 is used by g1: refused, naming it.
    g_cfg743.appendixBanks[2].Un = 42;
    banks->setCurrentCell(0, 3);
    remove->click();
    QCOMPARE(e->bankCount(), 3);
    QCOMPARE(ui.asked.last().sText,
             QString("Bank 2 is used by the parameters:\ng1\nChoose another bank for them first"));
    // Once g1 has another bank, bank 2 goes: f2 follows bank 3, now bank 2.
    massBank->setCurrentIndex(1);
    remove->click();
    QCOMPARE(e->bankCount(), 2);
    QCOMPARE(headers(banks), (QStringList{"Name", "Description", "Bank1", "Bank2"}));
    QCOMPARE(itemsOf(volBank), (QStringList{"not selected", "1", "2"}));
    QCOMPARE(volBank->currentIndex(), 2);
    QCOMPARE(massBank->currentIndex(), 1);
    // The image's records move with the columns at once.
    QCOMPARE(g_cfg743.appendixBanks[1].Un, 42.0f);
    QCOMPARE(g_cfg743.appendixBanks[5].idCalc, qint16(-1));
}

void TestManualConfig743::loadedBanksKeepTheLastCurrent()
{
    // Three banks loaded: the last is current, as after adding them, so a
    // removal right after opening takes the last one.
    QScriptedUi ui;
    for (int k = 0; k < 3; ++k) {
        g_cfg743.appendixBanks[k].idCalc = bankrules::calcGasStdVtp;
        g_cfg743.appendixBanks[k].pc = 0.7f + 0.05f * k;
    }
    auto e = makeEditor();
    auto *banks = e->findChild<QTableWidget *>("tableAppendixParams");
    QCOMPARE(banks->currentColumn(), 4);
    e->findChild<QPushButton *>("pbRemoveAppendixBank")->click();
    QCOMPARE(e->bankCount(), 2);
    QCOMPARE(banks->item(2, 2)->text(), QString("0.7"));
    QCOMPARE(banks->item(2, 3)->text(), QString("0.75"));
    QCOMPARE(g_cfg743.appendixBanks[2].idCalc, qint16(bankrules::calcNone));
    QCOMPARE(g_cfg743.appendixBanks[1].pc, 0.75f);
}

void TestManualConfig743::bankCells()
{
    QScriptedUi ui;
    {
        QFile ini(m_dir.filePath("cfg/tech.ini"));
        QDir().mkpath(m_dir.filePath("cfg"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[steelType]\ntype01=35L\ntype02=12X18H10T\n");
    }
    auto e = makeEditor();
    auto *banks = e->findChild<QTableWidget *>("tableAppendixParams");
    e->findChild<QPushButton *>("pbAddAppendixBank")->click();
    const auto column = [&] {
        QStringList cells;
        for (int r = 0; r < 20; ++r)
            cells << banks->item(r, 2)->text();
        return cells;
    };
    QCOMPARE(column(), bankrules::kindColumn(0));
    // The kind's combo: a vapour on a narrowing device fills its fields.
    emit banks->cellDoubleClicked(0, 2);
    QComboBox *kind = combo(e.get(), "cbVidCalc0");
    QVERIFY(kind && banks->cellWidget(0, 2) == kind);
    QCOMPARE(kind->whatsThis(), QString("00 02"));
    QCOMPARE(kind->currentIndex(), 0);
    choose(kind, 3);
    QCOMPARE(column(), bankrules::kindColumn(3));
    QTRY_VERIFY_WITH_TIMEOUT(!banks->cellWidget(0, 2), 10000);
    // The steel list of cfg/tech.ini in the material combos.
    emit banks->cellDoubleClicked(13, 2);
    QComboBox *tt = combo(e.get(), "cbTt0");
    QCOMPARE(itemsOf(tt), (QStringList{"1-35L", "2-12X18H10T"}));
    choose(tt, 1);
    QCOMPARE(banks->item(13, 2)->text(), QString("2-12X18H10T"));
    // The algorithm brings its limits.
    emit banks->cellDoubleClicked(6, 2);
    choose(combo(e.get(), "cbS0"), 2);
    QCOMPARE(banks->item(8, 2)->text(), QString("1"));
    QCOMPARE(banks->item(9, 2)->text(), QString("87.61"));
    // A field the kind does not use opens nothing and cannot be typed into.
    emit banks->cellDoubleClicked(1, 2);
    QVERIFY(!combo(e.get(), "cbAlg0"));
    QVERIFY(!(banks->item(2, 2)->flags() & Qt::ItemIsEditable));
    QVERIFY(!(banks->item(0, 1)->flags() & Qt::ItemIsEditable));
    // A typed value is held in the field's range.
    banks->item(10, 2)->setText("45,5");
    QCOMPARE(banks->item(10, 2)->text(), QString("30"));
    banks->item(17, 2)->setText("12.7");
    QCOMPARE(banks->item(17, 2)->text(), QString("0"));
}

void TestManualConfig743::steelListOfNoRegularFile()
{
    // A named pipe nobody writes where cfg/tech.ini should be: the material
    // combo opens at once without steels, and the refusal is an error.
    QScriptedUi ui;
    QDir().mkpath(m_dir.filePath("cfg"));
    const TNamedPipe tech(m_dir.filePath("cfg/tech.ini"));
    QVERIFY(tech.isMade());
    auto e = makeEditor();
    QSignalSpy errors(e.get(), &QManualConfigBase::sigError);
    QSignalSpy infos(e.get(), &QManualConfigBase::sigInfo);
    auto *banks = e->findChild<QTableWidget *>("tableAppendixParams");
    e->findChild<QPushButton *>("pbAddAppendixBank")->click();
    emit banks->cellDoubleClicked(0, 2);
    choose(combo(e.get(), "cbVidCalc0"), 3);
    QVERIFY2(returnsWithoutWriters({&tech}, [&] { emit banks->cellDoubleClicked(13, 2); }),
             "the steel list waited for a writer of a named pipe");
    QVERIFY(itemsOf(combo(e.get(), "cbTt0")).filter(QStringLiteral("35L")).isEmpty());
    QTRY_VERIFY(!errors.isEmpty());
    QVERIFY2(errors.last().first().toString().contains(QDir::toNativeSeparators(tech.path())),
             qPrintable(errors.last().first().toString()));
    QVERIFY(infos.isEmpty());
    QFile::remove(tech.path());
}

// ---- the watched volume of an over-limit row ---------------------------------------------------------

void TestManualConfig743::overLimitWatchesAnotherVolume()
{
    QScriptedUi ui;
    auto e = makeEditor();
    add(e.get(), 0, 4);
    typeCombo(e.get(), 0, 1)->setCurrentIndex(11);
    auto *watched = static_cast<QComboBoxMy *>(combo(e.get(), "cbSourceFlow1"));
    QCOMPARE(itemsOf(watched), (QStringList{"Not selected", "f1", "f2", "f3", "f4"}));
    QCOMPARE(selectableOf(watched), (QList<int>{0, 1, 3, 4})); // not itself
    watched->setCurrentIndex(4);
    emit watched->droppedDown();
    QCOMPARE(watched->currentIndex(), 4); // opening the list keeps the choice
    // f4 cannot go while f2 watches it; f3 can, and f2 then watches f3.
    QTableWidget *cons = table(e.get(), 0);
    cons->setCurrentCell(3, 0);
    e->findChild<QPushButton *>("pbRemoveCons")->click();
    QCOMPARE(cons->rowCount(), 4);
    QVERIFY(ui.asked.last().sText.contains("Parameter f4 is used by the parameters:\nf2\n"));
    cons->setCurrentCell(2, 0);
    e->findChild<QPushButton *>("pbRemoveCons")->click();
    QCOMPARE(cons->rowCount(), 3);
    QCOMPARE(watched->currentText(), QString("f3"));
    emit watched->droppedDown();
    QCOMPARE(itemsOf(watched), (QStringList{"Not selected", "f1", "f2", "f3"}));
    QCOMPARE(watched->currentIndex(), 3);
}

// ---- cells ---------------------------------------------------------------------------------------------

void TestManualConfig743::cellChecksAndUnits()
{
    QScriptedUi ui;
    auto e = makeEditor();
    auto *flow = e->findChild<QTableWidget *>("tableFlowmeters");
    auto *term = e->findChild<QTableWidget *>("tableTermometers");
    flow->item(0, 0)->setText("ABCDEFGHIJKLMNOP"); // the record holds 14 bytes
    QCOMPARE(flow->item(0, 0)->text(), QString("ABCDEFGHIJKLMN"));
    flow->item(0, 2)->setText("70000");
    QCOMPARE(flow->item(0, 2)->text(), QString("65535"));
    flow->item(0, 1)->setText("4000000001"); // typed: held to 999999999
    QCOMPARE(flow->item(0, 1)->text(), QString("999999999"));
    flow->item(0, 9)->setText("300"); // one byte: refused above 255, never stored modulo 256
    QCOMPARE(flow->item(0, 9)->text(), QString("255"));
    term->item(0, 6)->setText("320");
    QCOMPARE(term->item(0, 6)->text(), QString("255"));
    term->item(0, 0)->setText("ABCDEFGHIJKLMNOP");
    QCOMPARE(term->item(0, 0)->text(), QString("ABCDEFGHIJKLMNO"));
    add(e.get(), 0);
    typeCombo(e.get(), 0, 0)->setCurrentIndex(7);
    table(e.get(), 0)->item(0, 6)->setText("1,5");
    QCOMPARE(table(e.get(), 0)->item(0, 6)->text(), QString("1.5"));

    // A pressure constant asked while "kgf/sm2" is shown goes up to 408, in MPa up to 40.
    e->show();
    add(e.get(), 2);
    ui.answerDouble(100);
    typeCombo(e.get(), 2, 0)->setCurrentIndex(1);
    QCOMPARE(ui.asked.last().dMax, 408.0);
    QTableWidget *press = table(e.get(), 2);
    QCOMPARE(press->item(0, 2)->text(), QString("100"));
    auto *lePatm = e->findChild<QLineEdit *>("lePatm");
    lePatm->setText("1-,0a33"); // only digits, commas and points stay
    QCOMPARE(lePatm->text(), QString("1,033"));
    QComboBox *units = combo(e.get(), "cbUnitsPress");
    choose(units, 1);
    QCOMPARE(press->item(0, 2)->text(), QString("9.80665"));
    QCOMPARE(lePatm->text(), QString("0.101303"));
    QCOMPARE(e->findChild<QLabel *>("labUnits")->text(), QString(" MPa"));
    choose(units, 1); // the unit already shown converts nothing
    QCOMPARE(lePatm->text(), QString("0.101303"));
    add(e.get(), 2);
    ui.answerDouble(30);
    typeCombo(e.get(), 2, 1)->setCurrentIndex(1);
    QCOMPARE(ui.asked.last().dMax, 40.0);
}

void TestManualConfig743::devicesOnTheInputs()
{
    QScriptedUi ui;
    // A catalogue flowmeter whose nominal flow 100.3 has no exact single-precision twin.
    TFlowmeter f;
    f.sName = "SKS-3";
    TFlowmeterDU du;
    du.iDU = 300;
    TNomFlow nf;
    nf.dFlow = 100.3;
    nf.dMin = 2;
    nf.dMax = 120;
    nf.listPulseWeight = QStringList{"100"};
    du.listNomFlow << nf;
    f.listDU << du;
    g_listFlowmeters = {f};
    QDir().mkpath(m_dir.filePath("cfg"));
    QFile xml(m_dir.filePath("cfg/flowmeters.xml"));
    QVERIFY(xml.open(QIODevice::WriteOnly));
    xml.close();
    auto e = makeEditor();
    auto *flow = e->findChild<QTableWidget *>("tableFlowmeters");
    flow->item(5, 0)->setText("SKS-3");
    flow->item(5, 2)->setText("300");
    emit flow->cellDoubleClicked(5, 3);
    QComboBox *nominal = combo(e.get(), "cbNomFlowFlowmeter5");
    QCOMPARE(itemsOf(nominal), QStringList{"100.3"});
    choose(nominal, 0);
    QCOMPARE(flow->item(5, 4)->text(), QString("2"));
    QCOMPARE(flow->item(5, 5)->text(), QString("120"));
    QCOMPARE(flow->item(5, 6)->text(), QString("100"));

    // A volume row on input 6 takes flowmeter 6's limits as its marks.
    add(e.get(), 0);
    QComboBox *input = combo(e.get(), "cbSourceFlow0");
    input->setCurrentIndex(6);
    choose(combo(e.get(), "cbEmergencyFlow0"), 1);
    QCOMPARE(table(e.get(), 0)->item(0, 4)->text(), QString("2"));
    QCOMPARE(table(e.get(), 0)->item(0, 5)->text(), QString("120"));
}

void TestManualConfig743::powerControlFollowsTheInput_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Pulse in") << 0 << false;
    QTest::newRow("Elect in") << 1 << false;
    QTest::newRow("Frequency") << 7 << true;
    QTest::newRow("Current in") << 8 << false;
}

void TestManualConfig743::powerControlFollowsTheInput()
{
    // Only a frequency input's power control may be set on the flowmeter
    // row of the chosen input. Enabling and disabling never change its
    // choice: set before, it stays.
    QFETCH(int, type);
    QFETCH(bool, enabled);
    QScriptedUi ui;
    auto e = makeEditor();
    QComboBox *power = combo(e.get(), "cbPowCtrl1");
    QVERIFY(power->isEnabled()); // every row starts enabled
    power->setCurrentIndex(powCtrlProcessed);
    add(e.get(), 0);
    typeCombo(e.get(), 0, 0)->setCurrentIndex(type);
    choose(combo(e.get(), "cbSourceFlow0"), 2); // input 2: flowmeter row 1
    QCOMPARE(power->isEnabled(), enabled);
    QCOMPARE(power->currentIndex(), int(powCtrlProcessed));
    // Only the flowmeter row of the chosen input follows.
    QVERIFY(combo(e.get(), "cbPowCtrl0")->isEnabled());
    choose(combo(e.get(), "cbSourceFlow0"), 3);
    QCOMPARE(combo(e.get(), "cbPowCtrl2")->isEnabled(), enabled);
    QCOMPARE(power->isEnabled(), enabled);

    // Loading sets the state as choosing the stored inputs would, keeping
    // the stored power control. The types a row passes through on its way
    // to its stored type and input leave no trace: a frequency row on input
    // 2 keeps its power control enabled while the next row loads.
    clearVelorConfig();
    g_iDevType = typeDev743;
    g_cfg743.iMaxFlowmeters = g_cfg743.iMaxPressuremeters = 6;
    for (int k = 0; k < 3; ++k) { // devices described on inputs 1 to 3
        fixtures::setName(g_cfg743.flowmeters[k].sName, int(sizeof g_cfg743.flowmeters[k].sName), "SKS-3");
        fixtures::setName(g_cfg743.pressuremeters[k].sName, int(sizeof g_cfg743.pressuremeters[k].sName),
                          "PS-16");
    }
    g_cfg743.iCountV = 2;
    g_cfg743.iStructUseV = 0xF;
    codes::TInputContext withPowCtrl;
    withPowCtrl.bPowCtrl = true;
    g_cfg743.volParams[0].iType = quint8(codes::typeIndexToCode(typeTableVol, typeDev743, 7, withPowCtrl));
    g_cfg743.volParams[0].sources[0] = 1; // input 2
    g_cfg743.volParams[1].iType = quint8(codes::typeIndexToCode(typeTableVol, typeDev743, type, withPowCtrl));
    g_cfg743.volParams[1].sources[0] = 2; // input 3
    auto loaded = makeEditor();
    QVERIFY(combo(loaded.get(), "cbPowCtrl1")->isEnabled());
    QCOMPARE(combo(loaded.get(), "cbPowCtrl1")->currentIndex(), int(powCtrlProcessed));
    QCOMPARE(combo(loaded.get(), "cbPowCtrl2")->isEnabled(), enabled);
    const bool bStoredWithPowCtrl = type == 0 || type == 7; // codes 5 and 16
    QCOMPARE(combo(loaded.get(), "cbPowCtrl2")->currentIndex(),
             int(bStoredWithPowCtrl ? powCtrlProcessed : powCtrlNotProcessed));
}

void TestManualConfig743::undescribedPulseInput()
{
    QScriptedUi ui;
    auto e = makeEditor();
    e->show();
    add(e.get(), 0);
    choose(combo(e.get(), "cbSourceFlow0"), 2);
    QCOMPARE(ui.messages(),
             QStringList("Warning|Pulses sensor for selected input \"2\" is not entered.\n"
                         "Write correct information in \"Pulses sensors\" table in \"Devices\" tab"));
    QCOMPARE(combo(e.get(), "cbSourceFlow0")->currentIndex(), 0);
}

void TestManualConfig743::replaceWithinTheRowLimits_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<bool>("described"); // the row's input is device row 2, else none
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::newRow("volume on flowmeter 2") << 0 << true << 0.5 << 12.0;
    QTest::newRow("volume without input") << 0 << false << 0.0 << 100.0;
    QTest::newRow("temperature on thermometer 2") << 1 << true << -50.0 << 180.0;
    QTest::newRow("temperature without input") << 1 << false << 0.0 << 150.0;
    // A pressure keeps the range its label names, "in range [0..26]".
    QTest::newRow("pressure on meter 2") << 2 << true << 0.0 << 26.0;
    QTest::newRow("pressure without input") << 2 << false << 0.0 << 26.0;
}

void TestManualConfig743::replaceWithinTheRowLimits()
{
    // The replacement value of a volume or temperature row lies between the
    // marks its Min and Max cells show: its input's device's limits, else
    // the table's defaults.
    QFETCH(int, table);
    QFETCH(bool, described);
    QFETCH(double, min);
    QFETCH(double, max);
    // A replacement value stored before, above every range.
    g_cfg743.volParams[0].fConst = 500;
    g_cfg743.tempParams[0].fConst = 500;
    g_cfg743.pressParams[0].fConst = 500;
    auto e = makeEditor();
    e->show();
    auto *flow = e->findChild<QTableWidget *>("tableFlowmeters");
    flow->item(1, 0)->setText("SKS-3");
    flow->item(1, 4)->setText("0.5");
    flow->item(1, 5)->setText("12");
    auto *term = e->findChild<QTableWidget *>("tableTermometers");
    term->item(1, 0)->setText("KTPTR-01");
    term->item(1, 3)->setText("-50");
    term->item(1, 4)->setText("180");
    e->findChild<QTableWidget *>("tablePressuremeters")->item(1, 0)->setText("PD-100");
    add(e.get(), table);
    const QString kind = kKinds[table];
    QScriptedUi ui;
    if (described)
        choose(combo(e.get(), "cbSource" + kind + '0'), 2);
    QCOMPARE(ui.asked.size(), 0); // a described device: no warning
    QComboBox *emergency = combo(e.get(), "cbEmergency" + kind + '0');
    ui.answerCancel();
    choose(emergency, 2);
    QCOMPARE(ui.asked.size(), 1);
    const QScriptedUi::Prompt asked = ui.asked.last();
    QCOMPARE(asked.kind, QScriptedUi::Double);
    QCOMPARE(asked.dMin, min);
    QCOMPARE(asked.dMax, max);
    QTableWidget *t = editorprobe::table(e.get(), table);
    if (table != 2) { // the range is the row's marks
        QCOMPARE(t->item(0, 4)->text(), QString::number(min));
        QCOMPARE(t->item(0, 5)->text(), QString::number(max));
    }
    // The stored value outside the range is offered as its nearest end, in
    // sight; the cancel keeps it as it was.
    QCOMPARE(asked.dValue, max);
    QCOMPARE(emergency->itemText(2), QString("Replace\n500"));
    const float stored = table == 0   ? float(g_cfg743.volParams[0].fConst)
                         : table == 1 ? float(g_cfg743.tempParams[0].fConst)
                                      : float(g_cfg743.pressParams[0].fConst);
    QCOMPARE(stored, 500.0f);

    // A value taken within the range is stored.
    ui.answerDouble(min);
    choose(emergency, 2);
    QCOMPARE(emergency->itemText(2), "Replace\n" + QString::number(min));
}

void TestManualConfig743::keysInEveryCombo_data()
{
    // Every kind of combo the editor makes, the type combos as a double
    // click on their cell makes them anew.
    QTest::addColumn<QString>("name");
    for (const char *kind : {"Flow", "Temp", "Press", "Mass", "Energy"})
        QTest::addRow("type %s", kind) << QString("cbTypeOfSource") + kind + '0';
    for (const char *name : {"cbEmergencyFlow0", "cbEmergencyMass0", "cbEmergencyEnergy0", "cbTypeCoherence0",
                             "cbChannelCoherence0", "cbSourceTemp0", "cbSourcePress0", "cbTimeAveraging0",
                             "cbEmergencyMassProccess0", "cbAppendixBankMass1", "cbVidCalc0", "cbPowCtrl0",
                             "cbNSC0", "cbTypePressuremeter0"})
        QTest::newRow(name) << QString(name);
}

void TestManualConfig743::keysInEveryCombo()
{
    // Alt+I names the combo it was pressed in; Esc, in a combo that no
    // device or subsystem table names, is left to the combo, which stays.
    QFETCH(QString, name);
    QScriptedUi ui;
    auto e = makeEditor();
    e->show();
    for (int t = 0; t < 5; ++t)
        add(e.get(), t);
    add(e.get(), 3);
    for (int t = 0; t < 5; ++t)
        emit table(e.get(), t)->cellDoubleClicked(0, 1);
    typeCombo(e.get(), 0, 0)->setCurrentIndex(0);
    typeCombo(e.get(), 1, 0)->setCurrentIndex(0);
    typeCombo(e.get(), 2, 0)->setCurrentIndex(0);
    typeCombo(e.get(), 3, 0)->setCurrentIndex(2);  // a mass sum, controlled:
    choose(combo(e.get(), "cbEmergencyMass0"), 1); // its control type combo
    typeCombo(e.get(), 3, 1)->setCurrentIndex(4);  // a vapour mass: its bank combo
    typeCombo(e.get(), 4, 0)->setCurrentIndex(1);  // an energy sum: its emergency combo enabled
    emit e->findChild<QTableWidget *>("tableAppendixParams")->cellDoubleClicked(0, 2);
    QComboBox *c = combo(e.get(), name);
    QVERIFY(c);
    QTest::keyClick(c, Qt::Key_I, Qt::AltModifier);
    QCOMPARE(ui.messages(), QStringList("Information|cb.objectName=" + name));
    QTest::keyClick(c, Qt::Key_Escape);
    QCOMPARE(combo(e.get(), name), c);
    g_bShowObjectNames = false;
}

void TestManualConfig743::keysInEveryLoadedCombo()
{
    // Every combo of a loaded configuration, made again by a double click on
    // its cell or renamed by a removal above it, names itself on Alt+I. The
    // form's unit lists are no combos of the editor's making.
    QScriptedUi ui;
    fixture743::rich(g_cfg743);
    auto e = makeEditor();
    e->show();
    for (int t = 0; t < 5; ++t) {
        QTableWidget *tbl = table(e.get(), t);
        for (int r = 0; r < tbl->rowCount(); ++r) {
            tbl->setCurrentCell(r, 1);
            emit tbl->cellDoubleClicked(r, 1);
        }
    }
    auto *banks = e->findChild<QTableWidget *>("tableAppendixParams");
    for (int c = 2; c < banks->columnCount(); ++c)
        for (int r = 0; r < banks->rowCount(); ++r)
            emit banks->cellDoubleClicked(r, c);
    const int nTemps = table(e.get(), 1)->rowCount();
    table(e.get(), 1)->setCurrentCell(5, 0); // a constant no one names, three rows below it
    e->findChild<QPushButton *>("pbRemoveTemp")->click();
    QCOMPARE(table(e.get(), 1)->rowCount(), nTemps - 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int nCombos = 0;
    for (QComboBox *c : e->findChildren<QComboBox *>()) {
        if (!c->isEnabled() || c->objectName().startsWith("cbUnits"))
            continue; // a disabled combo takes no keys
        ui.asked.clear();
        QTest::keyClick(c, Qt::Key_I, Qt::AltModifier);
        QCOMPARE(ui.messages(), QStringList("Information|cb.objectName=" + c->objectName()));
        ++nCombos;
    }
    QVERIFY(nCombos > 100);
    g_bShowObjectNames = false;
}

void TestManualConfig743::formulaOfAGasRow()
{
    QScriptedUi ui;
    auto e = makeEditor();
    add(e.get(), 1, 2);
    add(e.get(), 2, 3);
    add(e.get(), 0);
    typeCombo(e.get(), 0, 0)->setCurrentIndex(9);
    // The pressure-drop dialog offers the temperatures and the pressures.
    QStringList offered;
    ui.onDialog([&](QDialog *d) {
        for (const char *name : {"cbK1", "cbK2", "cbK3"})
            offered << itemsOf(d->findChild<QComboBox *>(name)).join('|');
        d->findChild<QComboBox *>("cbK1")->setCurrentIndex(2);
        d->findChild<QComboBox *>("cbK2")->setCurrentIndex(3);
        d->findChild<QComboBox *>("cbK3")->setCurrentIndex(1);
        d->findChild<QPushButton *>("pbApply")->click();
        return d->result();
    });
    emit table(e.get(), 0)->cellDoubleClicked(0, 2);
    QCOMPARE(ui.asked.last().sText, QString("QFunct743"));
    QCOMPARE(offered, (QStringList{"Not selected|p1|p2|p3", "Not selected|p1|p2|p3", "Not selected|t1|t2"}));
    QCOMPARE(table(e.get(), 0)->item(0, 2)->text(), QString("F(p2,p3,t1)"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(g_cfg743.volParams[0].sources), 6).toHex(),
             QByteArray("010200fefefe"));
}

void TestManualConfig743::oneGroupPerSubsystem()
{
    QScriptedUi ui;
    auto e = makeEditor();
    add(e.get(), 0, 16);
    auto *syst = e->findChild<QTableWidget *>("tableSubsyst");
    e->findChild<QPushButton *>("pbAddSyst")->click();
    e->findChild<QPushButton *>("pbAddSyst")->click();
    const auto stream = [] {
        const QByteArray s(reinterpret_cast<const char *>(g_cfg743.systDescription), kSystDescriptionLen);
        return s.left(s.indexOf(char(0xFF)) + 1).toHex();
    };
    // Only the second subsystem is composed: the first keeps an empty group
    // of its own, so the second's codes never stand for the first.
    syst->setCurrentCell(1, 0);
    ui.onDialog([](QDialog *d) {
        systconfdriver::compose(d, {"f3"});
        return systconfdriver::pressAccept(d);
    });
    e->findChild<QPushButton *>("pbFixSyst")->click();
    QCOMPARE(stream(), QByteArray("d1d2d3d4d5d6c0b012d1d2d3d4d5d6c0b0ff"));
    QCOMPARE(table(e.get(), 0)->item(2, 12)->text(), QString("System2"));
    // A group that does not fit (twelve electricity meters on four tariffs
    // are 48 codes): refused, the dialog stays open, the stream is as it was.
    for (int t = 0; t < 4; ++t)
        g_cfg743.timeTariffs[0][t] = {quint8(6 * t), quint8(t + 1)};
    QStringList meters;
    for (int i = 0; i < 12; ++i) {
        typeCombo(e.get(), 0, i + 4)->setCurrentIndex(1);
        meters << "f" + QString::number(i + 5);
    }
    int iResult = -1;
    ui.onDialog([&](QDialog *d) {
        systconfdriver::compose(d, meters);
        iResult = systconfdriver::pressAccept(d);
        return int(QDialog::Rejected);
    });
    syst->setCurrentCell(0, 0);
    e->findChild<QPushButton *>("pbFixSyst")->click();
    QCOMPARE(iResult, int(QDialog::Rejected));
    QCOMPARE(ui.messages().last(), QString("Error|To many parameters"));
    QCOMPARE(stream(), QByteArray("d1d2d3d4d5d6c0b012d1d2d3d4d5d6c0b0ff"));
}

void TestManualConfig743::windowPlacedOnScreen()
{
    // The form is larger than the offscreen screen: the window is made as
    // small as the screen allows (not below its minimum) and keeps its
    // title bar on the screen.
    auto e = std::make_unique<QManualConfig743>();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed = ui::frameRect(e.get());
    const QSize minimum = e->minimumSizeHint().grownBy(ui::frameAllowance(e.get()));
    QVERIFY(placed.width() <= qMax(available.width(), minimum.width()));
    QVERIFY(placed.height() <= qMax(available.height(), minimum.height()));
    QVERIFY(placed.top() >= available.top());
    QVERIFY(placed.left() >= available.left());
    // A cancelled colour dialog keeps the subsystem colour.
    QScriptedUi ui;
    e->show();
    ui.answerCancel();
    QTest::keyClick(e.get(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(ui.asked.last().kind, QScriptedUi::Color);
    QCOMPARE(g_systColor, QColor(74, 212, 9));
}

QTEST_MAIN(TestManualConfig743)
#include "tst_manualconfig743.moc"
