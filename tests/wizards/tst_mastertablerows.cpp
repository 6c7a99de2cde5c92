// The table wizard's row builders: labels, cell widgets and their names,
// black and white cells, heights and counters of every row kind, rows
// rebuilt from a stored image, and the emergency mode of pressure rows.
#include "mastertablefixture.h"
#include "scriptedui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QStandardItemModel>
#include <QtTest>
#include <cstring>

using fixture::cell;
using fixture::table;

namespace {

// A cell counts as black only with a real brush: a default QBrush is black but has NoBrush style,
// so the style test keeps untouched cells from counting.
bool isBlack(const QTableWidget *tbl, int r, int c)
{
    const QTableWidgetItem *item = tbl->item(r, c);
    return item && item->background().style() != Qt::NoBrush &&
           item->background().color() == QColor(Qt::black);
}

/// The columns of row `r` whose cells are black, as "1 2 3".
QString blackColumns(const QTableWidget *tbl, int r)
{
    // Columns are tested from 0 to columnCount() - 1, so a row with no black cell yields an empty
    // string, which the tests compare with QString().
    QStringList cols;
    for (int c = 0; c < tbl->columnCount(); ++c)
        if (isBlack(tbl, r, c))
            cols << QString::number(c);
    return cols.join(QLatin1Char(' '));
}

/// The entries of a combo that cannot be chosen, as "0 3".
QString disabledItems(const QComboBox *combo)
{
    QStringList items;
    // A QComboBox's default model is a QStandardItemModel, whose per-item flags are how an entry
    // is made unselectable.
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    for (int i = 0; i < combo->count(); ++i)
        if (!(model->item(i)->flags() & Qt::ItemIsEnabled))
            items << QString::number(i);
    return items.join(QLatin1Char(' '));
}

// findChild searches recursively, so cell widgets placed inside the tables are found by object
// name from the wizard itself.
template <typename T> T *child(const QWidget *w, const QString &sName)
{
    return w->findChild<T *>(sName);
}

// The add*Table slots take the subsystem name and a flag; "Heating1" is what the rebuilt rows show
// in their last column, and a true flag on addTempTable inserts the cold-source row (T1 Tcs T2
// below).
void invoke(QObject *w, const char *sSlot, bool bFlag = false)
{
    QVERIFY(
        QMetaObject::invokeMethod(w, sSlot, Q_ARG(QString, QStringLiteral("Heating1")), Q_ARG(bool, bFlag)));
}

void invokeVolume(QObject *w)
{
    // addVolumeTable takes only the subsystem name, so it cannot go through invoke(), which always
    // passes the bool as well.
    QVERIFY(QMetaObject::invokeMethod(w, "addVolumeTable", Q_ARG(QString, QStringLiteral("Heating1"))));
}

/// A stored configuration the rebuilt rows read: two flowmeters, two
/// thermometers, two pressure meters, and pressure channels measured
/// (Replace 0.5), constant 1.5 and measured (Control).
template <typename Image> void fillStoredImage(Image &img)
{
    // The full 14 bytes leave no terminating zero, so V1's name cell shows that the reader is
    // bounded by the field's length.
    fixtures::setName(img.flowmeters[0].sName, 14, "ABCDEFGHIJKLMN"); // all 14 bytes, no zero
    img.flowmeters[0].iDU = 50;
    img.flowmeters[0].fMin = 0.1f;
    img.flowmeters[0].fMax = 3.2f;
    fixtures::setName(img.flowmeters[0].sNumber, 10, "123456");
    img.flowmeters[0].iCheckDay = 15;
    img.flowmeters[0].iCheckMonth = 3;
    // Check day 15, month 3 and year 20 come back as QDate(2020, 3, 15), the year being read as an
    // offset from 2000.
    img.flowmeters[0].iCheckYear = 20;
    // The pulse-in-power-control type is what selects index 1 ("processed") in cbPowCtrl0 after a
    // rebuild.
    img.volParams[0].iType = flowPulseInPowCtrl;
    img.volParams[0].fStartMarkES = 0.5f;
    img.volParams[0].fEndMarkES = 12.5f;
    img.volParams[0].fPulseWeight = 10;
    fixtures::setName(img.flowmeters[1].sName, 14, "Short");
    img.flowmeters[1].iDU = 50;
    // No catalogue entry lists 3.3, so V2's column 2 stays empty; its check date is left at zero,
    // which shows the form's first date.
    img.flowmeters[1].fMax = 3.3f;

    fixtures::setName(img.termometers[0].sName, 15, "TSP-100");
    fixtures::setName(img.termometers[1].sName, 15, "KTPTR-01");
    img.termometers[1].fMin = -50;
    img.termometers[1].fMax = 180;
    img.termometers[1].sClass = 'B';
    img.termometers[1].iLdip = 160;
    fixtures::setName(img.termometers[1].sNumber, 10, "T-77");
    // Index 2, not 1: the cold-source row is inserted second, so T2 is the third temperature
    // record while its passport is thermometer record 1.
    img.tempParams[2].iType = nsc50P; // shown although it cannot be chosen
    img.tempParams[2].fStartMarkES = 2;
    img.tempParams[2].fEndMarkES = 150;

    fixtures::setName(img.pressuremeters[0].sName, 15, "SDV-I");
    fixtures::setName(img.pressuremeters[1].sName, 15, "KRT-5");
    img.pressuremeters[1].iCheckDay = 1;
    img.pressuremeters[1].iCheckMonth = 2;
    img.pressuremeters[1].iCheckYear = 23;
    img.pressParams[0].iType = pressPhis4_20;
    // With Replace and fConst 0.5 the rebuilt combo reads "Replace\n0.5"; the marks 1 and 10 must
    // appear instead of the defaults 0 and 16.
    img.pressParams[0].iEmergency = emergReplace;
    img.pressParams[0].fConst = 0.5f;
    img.pressParams[0].fStartMarkES = 1;
    img.pressParams[0].fEndMarkES = 10;
    img.pressParams[0].fAtMaxCurrent = 16;
    // A constant row consumes no pressure-meter passport, which is why P3 shows pressuremeters[1]
    // ("KRT-5", checked 2023-02-01).
    img.pressParams[1].iType = pressConst;
    img.pressParams[1].fConst = 1.5f;
    img.pressParams[2].iType = pressPhis4_20;
    // The Control channel carries an fConst too, but its combo shows plain "Control"; replaceValue
    // then opens Replace from this row.
    img.pressParams[2].iEmergency = emergControl;
    img.pressParams[2].fConst = 3;
}

void fillStoredImage(int iModel)
{
    // Any model other than the 741 fills the 742 New Rules record.
    if (iModel == typeDev741)
        fillStoredImage(g_cfg741.image());
    else
        fillStoredImage(g_cfg742New.image());
}

} // namespace

class TestMasterTableRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void volumeRows_data();
    void volumeRows();
    void temperatureRows_data();
    void temperatureRows();
    void pressureRows_data();
    void pressureRows();
    void rebuiltRows_data();
    void rebuiltRows();
    void everyEmergencyComboIsServed_data();
    void everyEmergencyComboIsServed();
    void replaceValue();

private:
    static void models();
};

void TestMasterTableRows::init()
{
    // The subsystem column is painted with this colour, so a distinctive value lets the volume
    // test tell it from black or white.
    g_systColor = QColor(170, 220, 255);
    g_listTermometers = {TTermometer{QString::fromUtf8("Тхи"), 1, 0, 0, {}, {}},
                         TTermometer{"TSP-100", 5, -50, 180, {"A"}, {80}}};
    g_listPressMeters = {TPressMeter{QString::fromUtf8("Рхи"), 0},
                         TPressMeter{QString::fromUtf8("Конст"), 0}};
    // The single flowmeter, DU 50 with limits 0.1 and 3.2, matches V1's stored limits, so its 2.5
    // fills column 2 of the rebuilt V1 row.
    TFlowmeter fm{"ABCDEFGHIJKLMN", {}};
    fm.listDU << TFlowmeterDU{50, {TNomFlow{{"10"}, 0.1, 3.2, 2.5}}};
    g_listFlowmeters = {fm};
    // True is the starting state; rebuiltRows and replaceValue read or change it to see when a
    // Replace row grows.
    g_bKeepRowHeight = true;
}

void TestMasterTableRows::cleanup()
{
    // Globals are reset after every data row, so the 741 and 742 runs of one test cannot see each
    // other's configuration or catalogues.
    clearVelorConfig();
    g_listFlowmeters.clear();
    g_listTermometers.clear();
    g_listPressMeters.clear();
    g_bKeepRowHeight = true;
}

void TestMasterTableRows::models()
{
    // The data column "model" is shared by every test whose _data function calls models().
    QTest::addColumn<int>("model");
    QTest::newRow("741") << 741;
    QTest::newRow("742 New Rules") << 7421;
}

void TestMasterTableRows::volumeRows_data()
{
    models();
}

void TestMasterTableRows::volumeRows()
{
    QFETCH(int, model);
    auto w = fixture::tableWizard(model, "VM");
    QVERIFY(w->fillFromMaster({"H1"}));
    // The "VM" flag adds the black Vmin and Vmax rows under V1: four parameters over two measured
    // rows, with iVolRows counting only V1 and V2.
    QTableWidget *tbl = table(w.get(), "tableVolumes");
    QCOMPARE(fixture::rowLabels(tbl), QString("V1 V1min V1max V2"));
    QCOMPARE(int(w->iVolRows), 2);
    QCOMPARE(int(w->iVolParams), 4);
    // Widgets are named by the table row, not by the V number.
    for (int r : {0, 3}) {
        auto *pow = child<QComboBox>(w.get(), QString("cbPowCtrl%1").arg(r));
        QVERIFY(pow);
        QCOMPARE(tbl->cellWidget(r, 8), pow);
        QCOMPARE(pow->currentText(), QString("not processed"));
        QCOMPARE(pow->itemText(1), QString("processed"));
        auto *date = child<QDateEdit>(w.get(), QString("dateEditFlow%1").arg(r));
        QCOMPARE(tbl->cellWidget(r, 10), date);
        // A new row's check date is 2014-07-01 and its maximum is 40 years later.
        QCOMPARE(date->date(), QDate(2014, 7, 1));
        QCOMPARE(date->maximumDate(), QDate(2054, 7, 1));
        QCOMPARE(blackColumns(tbl, r), QString());
    }
    for (int r : {1, 2}) {
        QVERIFY(!child<QComboBox>(w.get(), QString("cbPowCtrl%1").arg(r)));
        QVERIFY(!tbl->cellWidget(r, 10));
        // The Vmin and Vmax rows are black across columns 0 to 10 and carry no widgets; only
        // column 11, the subsystem, stays coloured.
        QCOMPARE(blackColumns(tbl, r), QString("0 1 2 3 4 5 6 7 8 9 10"));
    }
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(cell(tbl, r, 11), QString("Heating1"));
        QCOMPARE(tbl->item(r, 11)->background().color(), g_systColor);
    }
    QCOMPARE(tbl->item(0, 3)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
}

void TestMasterTableRows::temperatureRows_data()
{
    models();
}

void TestMasterTableRows::temperatureRows()
{
    QFETCH(int, model);
    auto w = fixture::tableWizard(model, "TD");
    QVERIFY(w->fillFromMaster({"H5"}));
    QTableWidget *tbl = table(w.get(), "tableTemperatures");
    QCOMPARE(fixture::rowLabels(tbl), QString("T1 T2 Td1 Tcs"));
    QCOMPARE(int(w->iNumTcs), 3);
    QCOMPARE(w->listTUsed, (QList<uchar>{2, 3}));
    QCOMPARE(int(w->iTempRows), 2);
    QCOMPARE(int(w->iTempDiffRows), 1);

    auto *nsc = child<QComboBox>(w.get(), "cbNSC0");
    QCOMPARE(tbl->cellWidget(0, 1), nsc);
    QCOMPARE(nsc->currentText(), QString("100P"));
    QCOMPARE(nsc->count(), 8);
    // Of eight converter types four cannot be chosen; the default 100P is among the enabled ones.
    QCOMPARE(disabledItems(nsc), QString("0 3 4 7"));
    QCOMPARE(tbl->cellWidget(1, 9), child<QDateEdit>(w.get(), "dateEditTerm1"));
    // The difference row: its limits on white under the mark headers.
    QCOMPARE(blackColumns(tbl, 2), QString("0 1 2 3 6 7 8 9"));
    QCOMPARE(cell(tbl, 2, 4), QString("0"));
    QCOMPARE(cell(tbl, 2, 5), QString("150"));
    QCOMPARE(tbl->item(2, 4)->background().color(), QColor(Qt::white));
    QCOMPARE(cell(tbl, 2, 10), QString("Heating1"));
    // The cold-source row: the catalogue's first entry, black to the end.
    QCOMPARE(cell(tbl, 3, 0), QString::fromUtf8("Тхи"));
    // The cold-source row keeps its name in column 0 from the catalogue and no converter combo.
    QCOMPARE(blackColumns(tbl, 3), QString("1 2 3 4 5 6 7 8 9 10"));
    QVERIFY(!tbl->cellWidget(3, 1));
    QCOMPARE(w->rowKind(typeTableTemp, 3), tablegen::rowColdSource);
    QCOMPARE(w->rowKind(typeTableTemp, 2), tablegen::rowDiff);
}

void TestMasterTableRows::pressureRows_data()
{
    models();
}

void TestMasterTableRows::pressureRows()
{
    QFETCH(int, model);
    auto w = fixture::tableWizard(model, "");
    QVERIFY(w->fillFromMaster({"G8"}));
    QTableWidget *tbl = table(w.get(), "tablePressures");
    QCOMPARE(fixture::rowLabels(tbl), QString("P1 Pcs"));
    QCOMPARE(int(w->iPressRows), 1);
    QCOMPARE(int(w->iNumPcs), 1);
    QCOMPARE(w->listPUsed, QList<uchar>{1});

    auto *range = child<QComboBox>(w.get(), "cbTypePressuremeter0");
    QCOMPARE(tbl->cellWidget(0, 1), range);
    QCOMPARE(range->currentText(), QString("4-20"));
    // Ranges 1 and 2 are disabled in a new channel's range combo, leaving 4-20 as its first
    // choice.
    QCOMPARE(disabledItems(range), QString("1 2"));
    // A new channel is replaced by 6 kgf/sm2, shown in MPa after generation.
    auto *emergency = child<QComboBox>(w.get(), "cbEmergencyPress0");
    QCOMPARE(tbl->cellWidget(0, 2), emergency);
    QCOMPARE(emergency->currentIndex(), int(emergReplace));
    // The Replace text has two lines: 6 kgf/sm2 × 0.0980665 = 0.588399 MPa; with the keep flag set
    // the row stays 35 high.
    QCOMPARE(emergency->currentText(), QString("Replace\n0.588399"));
    QCOMPARE(emergency->itemText(3), QString("Alarm"));
    QCOMPARE(tbl->rowHeight(0), 35);
    QCOMPARE(tbl->cellWidget(0, 8), child<QDateEdit>(w.get(), "dateEditPress0"));
    // A generated row is named after the generated subsystem, HWS1, not the "Heating1" that
    // invoke() passes.
    QCOMPARE(cell(tbl, 0, 9), QString("HWS1"));
    QCOMPARE(blackColumns(tbl, 0), QString());

    QCOMPARE(cell(tbl, 1, 0), QString::fromUtf8("Рхи"));
    QCOMPARE(blackColumns(tbl, 1), QString("1 2 3 4 5 6 7 8 9"));
    QVERIFY(!child<QComboBox>(w.get(), "cbEmergencyPress1"));
}

void TestMasterTableRows::rebuiltRows_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("replaceHeight");
    QTest::addColumn<bool>("keepRowHeight");
    // Only the 741 wizard runs the emergency handling of a rebuilt Replace row.
    QTest::newRow("741") << 741 << 45 << false;
    QTest::newRow("742 New Rules") << 7421 << 35 << true;
}

void TestMasterTableRows::rebuiltRows()
{
    QFETCH(int, model);
    QFETCH(int, replaceHeight);
    QFETCH(bool, keepRowHeight);
    auto w = fixture::tableWizard(model);
    fillStoredImage(model);
    // The image bytes are taken before any row is added so the last check can prove that
    // rebuilding writes nothing into it.
    const QByteArray stored = fixtures::imageOf(model);

    invokeVolume(w.get());
    invokeVolume(w.get());
    QTableWidget *vol = table(w.get(), "tableVolumes");
    QCOMPARE(fixture::rowLabels(vol), QString("V1 V2"));
    QCOMPARE(int(w->iVolRows), 2);
    // Rows rebuilt one by one count no Vmin/Vmax parameters, unlike the generated table.
    QCOMPARE(int(w->iVolParams), 0);
    const QStringList v1{"ABCDEFGHIJKLMN", "50", "2.5", "0.1",    "3.2", "0.5",
                         "12.5",           "10", "",    "123456", "",    "Heating1"};
    for (int c = 0; c < v1.size(); ++c)
        QCOMPARE(cell(vol, 0, c), v1[c]);
    QCOMPARE(child<QComboBox>(w.get(), "cbPowCtrl0")->currentIndex(), 1);
    QCOMPARE(child<QDateEdit>(w.get(), "dateEditFlow0")->date(), QDate(2020, 3, 15));
    // No catalogue entry lists 3.3; an all-zero check date shows the first date.
    QCOMPARE(cell(vol, 1, 0), QString("Short"));
    QCOMPARE(cell(vol, 1, 2), QString());
    QCOMPARE(child<QComboBox>(w.get(), "cbPowCtrl1")->currentIndex(), 0);
    QCOMPARE(child<QDateEdit>(w.get(), "dateEditFlow1")->date(), QDate(2014, 7, 1));

    invoke(w.get(), "addTempTable");
    invoke(w.get(), "addTempTable", true);
    invoke(w.get(), "addTempTable");
    QTableWidget *temp = table(w.get(), "tableTemperatures");
    // Calling with the flag between two plain calls places Tcs second, between T1 and T2.
    QCOMPARE(fixture::rowLabels(temp), QString("T1 Tcs T2"));
    QCOMPARE(cell(temp, 0, 0), QString("TSP-100"));
    // T2, after the cold-source row, shows thermometer record 1.
    const QStringList t2{"KTPTR-01", "", "-50", "180", "2", "150", "B", "160", "T-77", "", "Heating1"};
    for (int c = 0; c < t2.size(); ++c)
        QCOMPARE(cell(temp, 2, c), t2[c]);
    QCOMPARE(child<QComboBox>(w.get(), "cbNSC2")->currentIndex(), int(nsc50P));

    // Set again because the 741 Replace handling clears it; the flag read afterwards distinguishes
    // the two models.
    g_bKeepRowHeight = true;
    invoke(w.get(), "addPressTable");
    invoke(w.get(), "addPressTable");
    invoke(w.get(), "addPressTable");
    QTableWidget *press = table(w.get(), "tablePressures");
    QCOMPARE(fixture::rowLabels(press), QString("P1 P2 P3"));
    QCOMPARE(int(w->iPressRows), 3);
    auto *replace = child<QComboBox>(w.get(), "cbEmergencyPress0");
    QCOMPARE(replace->currentText(), QString("Replace\n0.5"));
    QCOMPARE(press->rowHeight(0), replaceHeight);
    QCOMPARE(g_bKeepRowHeight, keepRowHeight);
    QCOMPARE(cell(press, 0, 0), QString("SDV-I"));
    QCOMPARE(cell(press, 0, 3), QString("1")); // the stored marks, not 0 and 16
    QCOMPARE(cell(press, 0, 4), QString("10"));
    QCOMPARE(cell(press, 0, 6), QString("16"));
    // The constant row: its value in the name cell, black and bare to the subsystem.
    QCOMPARE(cell(press, 1, 0), QString::fromUtf8("Конст 1.5"));
    QCOMPARE(blackColumns(press, 1), QString("1 2 3 4 5 6 7 8"));
    QVERIFY(!child<QComboBox>(w.get(), "cbEmergencyPress1"));
    QVERIFY(!child<QDateEdit>(w.get(), "dateEditPress1"));
    QCOMPARE(cell(press, 1, 9), QString("Heating1"));
    QCOMPARE(w->rowKind(typeTablePress, 1), tablegen::rowConst);
    // P3 shows pressure-meter record 1.
    QCOMPARE(cell(press, 2, 0), QString("KRT-5"));
    QCOMPARE(child<QComboBox>(w.get(), "cbEmergencyPress2")->currentText(), QString("Control"));
    QCOMPARE(child<QDateEdit>(w.get(), "dateEditPress2")->date(), QDate(2023, 2, 1));

    // Rebuilding reads the image and writes nothing.
    QCOMPARE(fixtures::imageOf(model), stored);
}

void TestMasterTableRows::everyEmergencyComboIsServed_data()
{
    models();
}

void TestMasterTableRows::everyEmergencyComboIsServed()
{
    QFETCH(int, model);
    QScriptedUi ui;
    auto w = fixture::tableWizard(model);
    fillStoredImage(model);
    QVERIFY(w->fillFromMaster({"H1", "G8"}));
    // Four emergency combos: P1, P2 and P3 from "H1" and "G8", plus the rebuilt row read from
    // pressParams[0].
    invoke(w.get(), "addPressTable"); // and a row rebuilt from the image
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTableWidget *tbl = table(w.get(), "tablePressures");
    int iServed = 0;
    for (int r = 0; r < tbl->rowCount(); ++r) {
        auto *combo = child<QComboBox>(w.get(), QString("cbEmergencyPress%1").arg(r));
        // Pcs and constant rows have no emergency combo, so they are skipped rather than counted.
        if (!combo)
            continue;
        // Control: the marks start again at 0 and 16 kgf/sm2 (in MPa here), white.
        tbl->item(r, 3)->setText("0.3");
        combo->setCurrentIndex(emergControl);
        // setCurrentIndex does not emit activated, which only fires on user choice, so the signal
        // is raised by hand to run the wizard's handler.
        emit combo->activated(emergControl);
        QCOMPARE(cell(tbl, r, 3), QString("0"));
        // Control resets the marks to 0 and 16 kgf/sm2 shown in MPa: 16 × 0.0980665 = 1.56906,
        // overwriting the typed 0.3.
        QCOMPARE(cell(tbl, r, 4), QString("1.56906"));
        QVERIFY(tbl->item(r, 4)->flags() & Qt::ItemIsEditable);
        QCOMPARE(tbl->item(r, 4)->background().color(), QColor(Qt::white));
        // Not processed: black and read-only.
        combo->setCurrentIndex(emergNotProcessed);
        emit combo->activated(emergNotProcessed);
        QVERIFY(!(tbl->item(r, 3)->flags() & Qt::ItemIsEditable));
        QCOMPARE(tbl->item(r, 3)->background().color(), QColor(Qt::black));
        ++iServed;
    }
    QCOMPARE(iServed, 4); // P1, P2, P3 of the generation and the rebuilt P4
    // Neither Control nor Not processed asks for a value; only Replace prompts for one.
    QCOMPARE(ui.countOf(QScriptedUi::Double), 0);
}

void TestMasterTableRows::replaceValue()
{
    QScriptedUi ui;
    auto w = fixture::tableWizard(741);
    fillStoredImage(741);
    invoke(w.get(), "addPressTable");
    invoke(w.get(), "addPressTable");
    // The third rebuilt row is Control, so its Replace entry still reads plain "Replace" until a
    // value is entered.
    invoke(w.get(), "addPressTable"); // row 2: Control, its Replace item without a value
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTableWidget *tbl = table(w.get(), "tablePressures");
    auto *combo = child<QComboBox>(w.get(), "cbEmergencyPress2");
    auto choose = [&](int i) {
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    };

    // Cancelled: nothing changes, the mode included.
    tbl->item(2, 3)->setText("0.3");
    const QByteArray before = fixtures::imageOf(741);
    const int iHeight = tbl->rowHeight(2);
    // The scripted UI answers the next value prompt with Cancel, which must restore Control and
    // leave the cells, height and image alone.
    ui.answerCancel();
    choose(emergReplace);
    QCOMPARE(ui.countOf(QScriptedUi::Double), 1);
    QCOMPARE(combo->currentIndex(), int(emergControl));
    QCOMPARE(combo->itemText(emergReplace), QString("Replace"));
    QCOMPARE(cell(tbl, 2, 3), QString("0.3"));
    QCOMPARE(tbl->rowHeight(2), iHeight);
    QCOMPARE(fixtures::imageOf(741), before);

    // Accepted: the value within 0..26 as the prompt says, starting from the record's.
    g_bKeepRowHeight = false;
    ui.answerDouble(2.5);
    choose(emergReplace);
    const QScriptedUi::Prompt p = ui.asked.last();
    QCOMPARE(p.sTitle, QString("Iput constant value"));
    QCOMPARE(p.sText, QString("Input constant of replace in range [0..26]"));
    QCOMPARE(p.dMin, 0.0);
    QCOMPARE(p.dMax, 26.0);
    QCOMPARE(p.iDecimals, 2);
    QCOMPARE(combo->currentText(), QString("Replace\n2.5"));
    // The accepted value goes straight into the 741 record's pressure parameters, not only into
    // the combo text.
    QCOMPARE(g_cfg741.pressParams[2].fConst, 2.5f);
    QCOMPARE(tbl->rowHeight(2), int(iHeight * 1.3));
    // Again: the item already has its second line, so the row grows no more.
    ui.answerDouble(4);
    choose(emergReplace);
    QCOMPARE(combo->currentText(), QString("Replace\n4"));
    // The item text already had two lines before, so the height stays at int(iHeight × 1.3)
    // instead of growing again.
    QCOMPARE(tbl->rowHeight(2), int(iHeight * 1.3));
}

QTEST_MAIN(TestMasterTableRows)
#include "tst_mastertablerows.moc"
