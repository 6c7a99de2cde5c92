// The device cells of the table wizard with a small catalogue: which cells
// offer a list and what it holds, what a choice fills (a diameter brings its
// nominal flow and closes both lists), thermometer and pressure rows moving
// between having a sensor and not, and OK storing the rows as the choices
// left them, whatever their texts say; choices over the cold-source entry
// and the rows it leaves behind stored, reopened and stored again unchanged.
#include "link/readderived.h"
#include "mastertablefixture.h"
#include "rules/editorlogic.h"
#include "scriptedui.h"
#include "store/cfgdatabase.h"
#include "store/programdir.h"
#include "tempprogramdir.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

using fixture::cell;
using fixture::table;

namespace {

/// The catalogue list in a cell: "name: item,item @current", or "-".
QString listIn(const QTableWidget *tbl, int r, int c)
{
    const auto *combo = qobject_cast<const QComboBox *>(tbl->cellWidget(r, c));
    if (!combo)
        return QStringLiteral("-");
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return QStringLiteral("%1: %2 @%3")
        .arg(combo->objectName(), items.join(','), QString::number(combo->currentIndex()));
}

QString texts(const QTableWidget *tbl, int r, int iFrom, int iTo)
{
    QStringList list;
    for (int c = iFrom; c <= iTo; ++c)
        list << cell(tbl, r, c);
    return list.join('|');
}

bool isBlack(const QTableWidget *tbl, int r, int c)
{
    const QTableWidgetItem *item = tbl->item(r, c);
    return item && item->background().style() != Qt::NoBrush &&
           item->background().color() == QColor(Qt::black);
}

/// Chooses entry `i` of the list in a cell as the user does.
void choose(QTableWidget *tbl, int r, int c, int i)
{
    auto *combo = qobject_cast<QComboBox *>(tbl->cellWidget(r, c));
    QVERIFY(combo);
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

void doubleClick(QTableWidget *tbl, int r, int c)
{
    emit tbl->cellDoubleClicked(r, c);
}

/// Each code of the stored list names an existing row of its own subsystem
/// (`rows`: the subsystem of every row as generated) that is not a
/// cold-source row, or an existing record.
template <typename Image> void checkStoredList(const Image &img, const TArchRows &rows, const QString &sCase)
{
    for (const editorlogic::TSubsystMark &mark : editorlogic::subsystemMarks(img.systDescription)) {
        const QString sWhat = QStringLiteral("%1: table %2 row %3 of subsystem %4")
                                  .arg(sCase)
                                  .arg(int(mark.table))
                                  .arg(mark.iRow)
                                  .arg(mark.iSubsystem);
        const int r = mark.iRow;
        switch (mark.table) {
        case typeTableVol:
            QVERIFY2(r < img.iCountV && rows.volumes.value(r).iSubsyst == mark.iSubsystem, qPrintable(sWhat));
            break;
        case typeTableTemp:
            QVERIFY2(r < img.iCountT && rows.temps.value(r).iSubsyst == mark.iSubsystem, qPrintable(sWhat));
            QVERIFY2(img.tempParams[r].iType != tempTcs, qPrintable(sWhat));
            break;
        case typeTablePress:
            QVERIFY2(r < img.iCountP && rows.pressures.value(r).iSubsyst == mark.iSubsystem,
                     qPrintable(sWhat));
            QVERIFY2(img.pressParams[r].iType != pressPcs, qPrintable(sWhat));
            break;
        case typeTableMass:
            QVERIFY2(r < img.iCountG, qPrintable(sWhat));
            break;
        default:
            QVERIFY2(r < img.iCountQ, qPrintable(sWhat));
            break;
        }
    }
}

/// Each volume, temperature and pressure code of the stored list names a
/// row whose subsystem cell shows the code's own subsystem (never a blank
/// one); `w` is the wizard that stored the list.
template <typename Image> void checkListAgainstCells(const QWidget *w, const Image &img, const QString &sCase)
{
    const QTableWidget *subsysts = table(w, "tableSubsyst");
    for (const editorlogic::TSubsystMark &mark : editorlogic::subsystemMarks(img.systDescription)) {
        const char *sTable = mark.table == typeTableVol     ? "tableVolumes"
                             : mark.table == typeTableTemp  ? "tableTemperatures"
                             : mark.table == typeTablePress ? "tablePressures"
                                                            : nullptr;
        if (!sTable)
            continue; // masses and energies are records, not rows
        const QTableWidget *tbl = table(w, sTable);
        const QString sOwn = cell(subsysts, mark.iSubsystem, 0);
        const QString sCell = mark.iRow < tbl->rowCount() ? cell(tbl, mark.iRow, tbl->columnCount() - 1)
                                                          : QStringLiteral("(no row)");
        QVERIFY2(!sCell.isEmpty() && sCell == sOwn,
                 qPrintable(QStringLiteral("%1: %2 row %3 shows \"%4\", its code is of %5")
                                .arg(sCase, QLatin1String(sTable))
                                .arg(mark.iRow)
                                .arg(sCell, sOwn)));
    }
}

/// A cell edit over the name cells: "P2=0" chooses entry 0 of the
/// catalogue in the name cell of pressure row 2 ("T" temperatures).
struct TNameChoice {
    const char *sTable;
    int iRow;
    int iEntry;
};

QList<TNameChoice> nameChoices(const QString &sEdits)
{
    QList<TNameChoice> list;
    for (const QString &sEdit : sEdits.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = sEdit.mid(1).split('=');
        list << TNameChoice{sEdit.startsWith('P') ? "tablePressures" : "tableTemperatures",
                            parts.value(0).toInt(), parts.value(1).toInt()};
    }
    return list;
}

/// Makes the choice as the user does; false when the cell offers no list.
bool chooseName(QWidget *w, const TNameChoice &choice)
{
    QTableWidget *tbl = table(w, choice.sTable);
    doubleClick(tbl, choice.iRow, 0);
    auto *combo = qobject_cast<QComboBox *>(tbl->cellWidget(choice.iRow, 0));
    if (!combo)
        return false;
    combo->setCurrentIndex(choice.iEntry);
    emit combo->activated(choice.iEntry);
    return true;
}

/// The image stored under the id of the newest devices row, and that id.
QByteArray newestStored(int *pId)
{
    QSqlQuery q(QStringLiteral("SELECT coef.id, config FROM coef ORDER BY coef.id DESC LIMIT 1"));
    if (!q.next())
        return QByteArray();
    *pId = q.value(0).toInt();
    return QByteArray::fromHex(q.value(1).toByteArray());
}

QByteArray storedImage(int id)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT config FROM coef WHERE id = ?"));
    q.addBindValue(id);
    return q.exec() && q.next() ? QByteArray::fromHex(q.value(0).toByteArray()) : QByteArray();
}

template <typename F> void withImage(int iModel, F f)
{
    if (iModel == typeDev741)
        f(g_cfg741.image());
    else
        f(g_cfg742New.image());
}

} // namespace

class TestMasterTableDevices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offeredLists_data();
    void offeredLists();
    void missingCatalogueFileOffersNothing();
    void diameterBringsItsNominalFlow_data();
    void diameterBringsItsNominalFlow();
    void nominalFlowFillsItsRow();
    void thermometerRow();
    void pressureRowStates();
    void physicalPressureWithoutInputs();
    void okStoresWhatTheChoicesMade();
    void escapeClosesAListNeverTheWizard();
    void archiveListNamesRowsAsTheyStand_data();
    void archiveListNamesRowsAsTheyStand();
    void coldSourceChoicesGoRound_data();
    void coldSourceChoicesGoRound();
    void coldSourceChoicesSweep();

private:
    /// Generates `codes`, makes the choices of `edits` (those whose cell
    /// offers a list; every one of them when `bAllOffered`), OK; checks the
    /// stored list against the rows; reopens the stored configuration from
    /// the history, OK again, and checks that the same bytes are stored.
    /// Generates, makes the choices `edits`, stores, reopens from the history
    /// and stores again unchanged; `bAllOffered`: every choice must find its
    /// list. With `bThroughDevice` the configuration is also reopened as a
    /// device read gives it back.
    void goRound(int iModel, const QStringList &codes, const QString &sFlags, const QList<TNameChoice> &edits,
                 bool bAllOffered, const QString &sCase, bool bThroughDevice = false);

    std::unique_ptr<QMasterTableBase> generated(const QStringList &codes, const QString &sFlags = "QM TD MD")
    {
        auto w = fixture::tableWizard(typeDev742New, sFlags);
        if (!w->fillFromMaster(codes))
            return nullptr;
        return w;
    }
    std::unique_ptr<TTempProgramDir> m_dir;
    std::unique_ptr<QScriptedUi> m_ui;
};

void TestMasterTableDevices::init()
{
    m_dir.reset(new TTempProgramDir);
    fixture::smallCatalogues();
    m_ui.reset(new QScriptedUi);
}

void TestMasterTableDevices::cleanup()
{
    m_ui.reset();
    cfgdb::close(); // also after a failure left it open
    m_dir.reset();
    g_listFlowmeters.clear();
    g_listTermometers.clear();
    g_listPressMeters.clear();
    clearVelorConfig();
}

void TestMasterTableDevices::offeredLists_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("list"); // "-": none
    // "H5": volumes V1 V2; temperatures T1 T2 Td1 Tcs; pressures P1 P2 Pcs.
    // Row 0 names FLOW-A (DU 15, nominal flow 3.15, pulse weight 1) and TS-100 (class B).
    QTest::newRow("flowmeter names") << "tableVolumes" << 0 << 0 << "cbNameFlowmeter0: FLOW-A,FLOW-B @0";
    QTest::newRow("diameters of the row's flowmeter")
        << "tableVolumes" << 0 << 1 << "cbDUFlowmeter0: 15,25 @0";
    QTest::newRow("nominal flows open at the first")
        << "tableVolumes" << 0 << 2 << "cbNomFlowFlowmeter0: 3.15,6 @0";
    QTest::newRow("pulse weights of the nominal flow")
        << "tableVolumes" << 0 << 7 << "cbPulseWeightFlowmeter0: 0.1,1 @1";
    QTest::newRow("no name: no diameters") << "tableVolumes" << 1 << 1 << "cbDUFlowmeter1:  @-1";
    for (int c : {3, 4, 5, 6, 8, 9, 10, 11})
        QTest::addRow("volumes, column %d", c) << "tableVolumes" << 0 << c << "-";
    QTest::newRow("thermometer names, markers too")
        << "tableTemperatures" << 0 << 0 << QString::fromUtf8("cbNameTermometer0: Тхи,TS-100,TS-1000 @1");
    QTest::newRow("classes at the cell's") << "tableTemperatures" << 0 << 6 << "cbPrecTermometer0: A,B @1";
    QTest::newRow("lengths open at the first")
        << "tableTemperatures" << 0 << 7 << "cbLenTermometer0: 80,100 @0";
    QTest::newRow("unknown thermometer: the first entry's classes")
        << "tableTemperatures" << 1 << 6 << "cbPrecTermometer1: B @-1";
    for (int c : {1, 2, 3, 4, 5, 8, 9, 10})
        QTest::addRow("temperatures, column %d", c) << "tableTemperatures" << 0 << c << "-";
    QTest::newRow("difference row") << "tableTemperatures" << 2 << 0 << "-";
    QTest::newRow("cold-source temperature") << "tableTemperatures" << 3 << 0 << "-";
    QTest::newRow("pressure-meter names, markers too")
        << "tablePressures" << 1 << 0 << QString::fromUtf8("cbNamePressuremeter1: Рхи,Конст,PS-16,PS-25 @-1");
    QTest::newRow("cold-source pressure") << "tablePressures" << 2 << 0 << "-";
    for (int c : {1, 2, 3, 8, 9})
        QTest::addRow("pressures, column %d", c) << "tablePressures" << 0 << c << "-";
}

void TestMasterTableDevices::offeredLists()
{
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, list);
    auto w = generated({"H5"});
    QTableWidget *vol = fixture::table(w.get(), "tableVolumes");
    for (int c = 0; c < 8; ++c)
        vol->item(0, c)->setText(QStringList{"FLOW-A", "15", "3.15", "", "", "", "", "1"}.at(c));
    QTableWidget *temp = fixture::table(w.get(), "tableTemperatures");
    temp->item(0, 0)->setText("TS-100");
    temp->item(0, 6)->setText("B");
    temp->item(1, 0)->setText("NONE");
    QTableWidget *tbl = fixture::table(w.get(), qPrintable(table));
    const QWidget *before = tbl->cellWidget(row, column); // a row's own combo or date, if any
    doubleClick(tbl, row, column);
    if (list == "-") {
        QCOMPARE(tbl->cellWidget(row, column), before);
    } else {
        QCOMPARE(listIn(tbl, row, column), list);
        auto *combo = qobject_cast<QComboBox *>(tbl->cellWidget(row, column));
        QCOMPARE(combo->whatsThis(), QString::number(column));
        QCOMPARE(combo->toolTip(), QString("\"ESC\" to close drop down list"));
    }
}

void TestMasterTableDevices::missingCatalogueFileOffersNothing()
{
    QVERIFY(QFile::remove("cfg/termometers.xml"));
    auto w = generated({"H1"});
    QTableWidget *temp = table(w.get(), "tableTemperatures");
    QTableWidget *vol = table(w.get(), "tableVolumes");
    doubleClick(temp, 0, 0);
    doubleClick(vol, 0, 0);
    QCOMPARE(listIn(temp, 0, 0), QString("-"));
    QVERIFY(listIn(vol, 0, 0) != "-");
}

void TestMasterTableDevices::diameterBringsItsNominalFlow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("cells"); // columns 1 to 7 afterwards
    QTest::newRow("DU 25") << "FLOW-A" << 1 << "25|10|0.2|20|0.2|20|0.25";
    QTest::newRow("DU 15") << "FLOW-A" << 0 << "15|3.15|0.03|6.3|0.03|6.3|0.1";
    // A diameter without nominal flows: an empty cell, the rest as it was.
    QTest::newRow("no nominal flows") << "FLOW-B" << 0 << "40||1|2|3|4|5";
}

void TestMasterTableDevices::diameterBringsItsNominalFlow()
{
    QFETCH(QString, name);
    QFETCH(int, entry);
    QFETCH(QString, cells);
    auto w = generated({"H1"});
    QTableWidget *vol = table(w.get(), "tableVolumes");
    const QStringList before{name, "99", "7", "1", "2", "3", "4", "5"};
    for (int c = 0; c < before.size(); ++c)
        vol->item(0, c)->setText(before.at(c));
    doubleClick(vol, 0, 1);
    doubleClick(vol, 0, 1); // a second double click replaces the list
    QCOMPARE(w->findChildren<QComboBox *>("cbDUFlowmeter0").size(), 1);
    auto *du = qobject_cast<QComboBox *>(vol->cellWidget(0, 1));
    QVERIFY(du);
    QCOMPARE(du->currentIndex(), -1);
    du->setCurrentIndex(entry); // the diameter list reacts to a change of its entry
    QCOMPARE(texts(vol, 0, 1, 7), cells);
    // Both lists are gone from the row and from the wizard's names.
    QCOMPARE(vol->cellWidget(0, 1), nullptr);
    QCOMPARE(vol->cellWidget(0, 2), nullptr);
    QCOMPARE(w->findChild<QComboBox *>("cbDUFlowmeter0"), nullptr);
    QCOMPARE(w->findChild<QComboBox *>("cbNomFlowFlowmeter0"), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(w->findChildren<QComboBox *>(QRegularExpression("Flowmeter")).size(), 0);
}

void TestMasterTableDevices::nominalFlowFillsItsRow()
{
    auto w = generated({"H1"});
    QTableWidget *vol = table(w.get(), "tableVolumes");
    vol->item(0, 0)->setText(QStringLiteral("FLOW-A") + QChar(0) + QChar(0));
    vol->item(0, 1)->setText("15");
    doubleClick(vol, 0, 2);
    choose(vol, 0, 2, 1);
    QCOMPARE(texts(vol, 0, 2, 7), QString("6|0.1|12|0.1|12|10"));
    QCOMPARE(vol->cellWidget(0, 2), nullptr);
    // The pulse weight list of that nominal flow, at the cell's weight.
    doubleClick(vol, 0, 7);
    QCOMPARE(listIn(vol, 0, 7), QString("cbPulseWeightFlowmeter0: 10 @0"));
}

void TestMasterTableDevices::thermometerRow()
{
    auto w = generated({"H1"});
    QTableWidget *temp = table(w.get(), "tableTemperatures");
    // TS-1000: NSC entry 3, which the user could not pick; no classes, no lengths.
    doubleClick(temp, 0, 0);
    choose(temp, 0, 0, 2);
    auto *nsc = qobject_cast<QComboBox *>(temp->cellWidget(0, 1));
    QVERIFY(nsc);
    QCOMPARE(nsc->objectName(), QString("cbNSC0"));
    QCOMPARE(nsc->currentIndex(), 3);
    QCOMPARE(texts(temp, 0, 0, 7), QString("TS-1000||-40|200|-40|200||"));
    QCOMPARE(w->rowKind(typeTableTemp, 0), tablegen::rowMeasured);

    // The first entry: no thermometer of the row's own, no NSC; the values stay.
    doubleClick(temp, 0, 0);
    choose(temp, 0, 0, 0);
    QCOMPARE(temp->cellWidget(0, 1), nullptr);
    QCOMPARE(temp->cellWidget(0, 0), nullptr);
    QCOMPARE(texts(temp, 0, 0, 5), QString::fromUtf8("Тхи||-40|200|-40|200"));
    QCOMPARE(w->rowKind(typeTableTemp, 0), tablegen::rowColdSource);

    // A thermometer again: a new NSC list.
    doubleClick(temp, 0, 0);
    choose(temp, 0, 0, 1);
    nsc = qobject_cast<QComboBox *>(temp->cellWidget(0, 1));
    QVERIFY(nsc);
    QCOMPARE(nsc->currentIndex(), 1);
    QCOMPARE(texts(temp, 0, 0, 7), QString("TS-100||0|180|0|180|A|80"));
    QCOMPARE(w->rowKind(typeTableTemp, 0), tablegen::rowMeasured);
}

void TestMasterTableDevices::pressureRowStates()
{
    auto w = generated({"H5"}); // pressures P1 P2 Pcs, in MPa
    QTableWidget *press = table(w.get(), "tablePressures");
    const QString sRange = "cbTypePressuremeter0", sEmergency = "cbEmergencyPress0", sDate = "dateEditPress0";

    // Constant: the value asked in the shown unit.
    m_ui->answerDouble(1.5);
    doubleClick(press, 0, 0);
    qobject_cast<QComboBox *>(press->cellWidget(0, 0))->setCurrentIndex(1);
    QCOMPARE(m_ui->asked.last().sTitle, QString("Get a const"));
    QCOMPARE(m_ui->asked.last().sText, QString("Input a constant"));
    QCOMPARE(m_ui->asked.last().dMax, 2.4516625);
    QCOMPARE(m_ui->asked.last().iDecimals, 3);
    QCOMPARE(cell(press, 0, 0), QString::fromUtf8("Конст 1.5"));
    QCOMPARE(w->rowKind(typeTablePress, 0), tablegen::rowConst);
    for (int c = 0; c <= 9; ++c)
        QCOMPARE(press->cellWidget(0, c), nullptr);
    for (int c = 1; c <= 8; ++c)
        QVERIFY(isBlack(press, 0, c));
    QVERIFY(!isBlack(press, 0, 9));
    QCOMPARE(w->findChild<QComboBox *>(sRange), nullptr);

    // A pressure meter: its widgets come back, at its range, "Not processed", the first date.
    doubleClick(press, 0, 0);
    qobject_cast<QComboBox *>(press->cellWidget(0, 0))->setCurrentIndex(3);
    QCOMPARE(cell(press, 0, 0), QString("PS-25"));
    QCOMPARE(w->rowKind(typeTablePress, 0), tablegen::rowMeasured);
    QCOMPARE(w->findChild<QComboBox *>(sRange)->currentIndex(), 0);
    QCOMPARE(w->findChild<QComboBox *>(sEmergency)->currentIndex(), int(emergNotProcessed));
    QCOMPARE(w->findChild<QDateEdit *>(sDate)->date(), QDate(2014, 7, 1));
    for (int c = 1; c <= 8; ++c)
        QVERIFY(!isBlack(press, 0, c));

    // The cold source moves to row 0; the former cold-source row offers its list again.
    doubleClick(press, 2, 0);
    QCOMPARE(listIn(press, 2, 0), QString("-"));
    doubleClick(press, 0, 0);
    qobject_cast<QComboBox *>(press->cellWidget(0, 0))->setCurrentIndex(0);
    QCOMPARE(int(w->iNumPcs), 0);
    QCOMPARE(w->rowKind(typeTablePress, 0), tablegen::rowColdSource);
    QCOMPARE(w->findChild<QComboBox *>(sRange), nullptr);
    doubleClick(press, 0, 0);
    QCOMPARE(listIn(press, 0, 0), QString("-"));
    doubleClick(press, 2, 0);
    QVERIFY(listIn(press, 2, 0) != "-");

    // A cancelled constant dialog gives the proposed value.
    m_ui->answerCancel();
    qobject_cast<QComboBox *>(press->cellWidget(2, 0))->setCurrentIndex(1);
    QCOMPARE(cell(press, 2, 0), QString::fromUtf8("Конст 0.490333"));
}

void TestMasterTableDevices::physicalPressureWithoutInputs()
{
    auto w = generated({"H1"});
    w->iMaxPressuremeters = 0;
    QTableWidget *press = table(w.get(), "tablePressures");
    m_ui->answerMessage(QMessageBox::Ok);
    m_ui->answerDouble(2);
    doubleClick(press, 1, 0);
    qobject_cast<QComboBox *>(press->cellWidget(1, 0))->setCurrentIndex(2);
    QCOMPARE(m_ui->messages(),
             QStringList{"Warning|<font face=\"Courier new\" size=5>You can`t choose phisical pressuremeter, "
                         "becouse heatmeter haven`t phisical inputs for it</font>"});
    QCOMPARE(m_ui->countOf(QScriptedUi::Double), 1);
    QCOMPARE(cell(press, 1, 0), QString::fromUtf8("Конст 2"));
    QCOMPARE(w->rowKind(typeTablePress, 1), tablegen::rowConst);
    QCOMPARE(press->cellWidget(1, 0), nullptr);
    QCOMPARE(press->cellWidget(1, 1), nullptr);
}

void TestMasterTableDevices::okStoresWhatTheChoicesMade()
{
    QVERIFY(cfgdb::open(programdir::file("db.sl3")).bOk);
    g_sIdCfg = "-1";
    auto w = generated({"H1"}); // temperatures T1 T2 Td1; pressures P1 P2
    QTableWidget *temp = table(w.get(), "tableTemperatures");
    QTableWidget *press = table(w.get(), "tablePressures");
    // Texts that look like the catalogue's markers do not make a row one.
    temp->item(0, 0)->setText(QString::fromUtf8("Тхи"));
    press->item(1, 0)->setText(QString::fromUtf8("Конст 5"));
    // Choices do: T2 without a thermometer, P1 a constant.
    doubleClick(temp, 1, 0);
    choose(temp, 1, 0, 0);
    m_ui->answerDouble(0.25);
    doubleClick(press, 0, 0);
    qobject_cast<QComboBox *>(press->cellWidget(0, 0))->setCurrentIndex(1);
    w->findChild<QPushButton *>("pbOk")->click();
    QCOMPARE(w->result(), int(QDialog::Accepted));
    cfgdb::close();

    const TImage742New &img = g_cfg742New.image();
    QCOMPARE(img.tempParams[0].iType, quint8(nsc100P));
    QCOMPARE(cfgTextToString(img.termometers[0].sName, 15), QString::fromUtf8("Тхи "));
    QCOMPARE(img.tempParams[1].iType, quint8(tempTcs));
    QCOMPARE(img.tempParams[2].iType, quint8(tempSummDiff));
    QCOMPARE(img.pressParams[0].iType, quint8(pressConst));
    QCOMPARE(double(img.pressParams[0].fConst), double(0.25f));
    QCOMPARE(img.pressParams[1].iType, quint8(range4_20));
    QCOMPARE(img.pressParams[1].sources[0], quint8(0));
    QCOMPARE(cfgTextToString(img.pressuremeters[0].sName, 15), QString::fromUtf8("Конст 5"));
}

void TestMasterTableDevices::escapeClosesAListNeverTheWizard()
{
    auto w = generated({"H5", "H9"}, "VM"); // fifteen volume rows
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTableWidget *vol = table(w.get(), "tableVolumes");
    doubleClick(vol, 12, 2);
    auto *combo = qobject_cast<QComboBox *>(vol->cellWidget(12, 2));
    QVERIFY(combo);
    QCOMPARE(combo->objectName(), QString("cbNomFlowFlowmeter12"));
    QTest::keyClick(combo, Qt::Key_Escape);
    QCOMPARE(vol->cellWidget(12, 2), nullptr);
    QCOMPARE(vol->currentRow(), 12);
    QCOMPARE(vol->currentColumn(), 2);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QTest::keyClick(vol, Qt::Key_Escape, Qt::ShiftModifier);
    QTest::keyClick(w->findChild<QLineEdit *>("leComment"), Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QCOMPARE(m_ui->asked.size(), 0);
}

void TestMasterTableDevices::archiveListNamesRowsAsTheyStand_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("flags");
    // Every heating scheme, the hot water that makes the cold source before
    // a heating or after it, the kinds without temperatures; the models
    // share the rule, so the 741 runs a few of them.
    const QList<QStringList> kCodes = {{"H1"}, {"H2"}, {"H3"},       {"H5"},       {"H9"},
                                       {"HA"}, {"HB"}, {"G8", "H1"}, {"H5", "G8"}, {"H4", "C", "P"}};
    for (const QStringList &codes : kCodes)
        for (const char *sFlags : {"QM TD MD", "VM"})
            QTest::addRow("7421 %s, %s", qPrintable(codes.join(' ')), sFlags)
                << 7421 << codes << QString(sFlags);
    QTest::newRow("741 H1, no option") << 741 << QStringList{"H1"} << QString();
    QTest::newRow("741 G8 H1, QM TD MD") << 741 << QStringList{"G8", "H1"} << "QM TD MD";
}

void TestMasterTableDevices::archiveListNamesRowsAsTheyStand()
{
    // After any cold-source or no-thermometer choice, OK stores a list each
    // of whose codes names an existing row of its own subsystem that is not
    // a cold-source row, and a record that exists.
    QFETCH(int, model);
    QFETCH(QStringList, codes);
    QFETCH(QString, flags);
    QVERIFY(cfgdb::open(programdir::file("db.sl3")).bOk);
    QSqlQuery("PRAGMA synchronous=OFF"); // hundreds of stores; durability is not under test
    const TWizardFlags f = fixtures::wizardFlags(flags);
    const tablegen::TPassportCounts passports =
        model == typeDev741 ? tablegen::TPassportCounts{5, 4, 4} : tablegen::TPassportCounts{6, 6, 6};
    const tablegen::TGenPlan plan = tablegen::makePlan(codes, f, passports);
    QVERIFY(plan.isOk());
    const TArchRows generated = tablegen::archRowsOf(plan);

    // The choices: none; the cold-source entry in one pressure row, or in
    // two one after the other; no thermometer in one temperature row.
    struct TChoice {
        const char *sTable;
        QList<int> rows;
    };
    QList<TChoice> choices{{"", {}}};
    for (int r = 0; r < generated.pressures.size(); ++r)
        choices << TChoice{"tablePressures", {r}};
    if (generated.pressures.size() > 1)
        choices << TChoice{"tablePressures", {0, int(generated.pressures.size()) - 1}};
    for (int r = 0; r < generated.temps.size(); ++r)
        choices << TChoice{"tableTemperatures", {r}};

    for (const TChoice &choice : choices) {
        QStringList rowTexts;
        for (int r : choice.rows)
            rowTexts << QString::number(r);
        const QString sCase = QStringLiteral("%1 %2").arg(QLatin1String(choice.sTable), rowTexts.join(','));
        g_sIdCfg = "-1";
        auto w = fixture::tableWizard(model, flags);
        QVERIFY(w->fillFromMaster(codes));
        for (int r : choice.rows) {
            QTableWidget *tbl = table(w.get(), choice.sTable);
            doubleClick(tbl, r, 0);
            if (tbl->cellWidget(r, 0)) // rows without a sensor of their making offer nothing
                choose(tbl, r, 0, 0);
        }
        w->findChild<QPushButton *>("pbOk")->click();
        QVERIFY2(w->result() == QDialog::Accepted, qPrintable(sCase));

        if (model == typeDev741)
            checkStoredList(g_cfg741.image(), generated, sCase);
        else
            checkStoredList(g_cfg742New.image(), generated, sCase);
    }
    cfgdb::close();
}

void TestMasterTableDevices::goRound(int iModel, const QStringList &codes, const QString &sFlags,
                                     const QList<TNameChoice> &edits, bool bAllOffered, const QString &sCase,
                                     bool bThroughDevice)
{
    g_sIdCfg = "-1";
    auto w = fixture::tableWizard(iModel, sFlags);
    QVERIFY2(w->fillFromMaster(codes), qPrintable(sCase));
    for (const TNameChoice &edit : edits) {
        const bool bOffered = chooseName(w.get(), edit);
        QVERIFY2(bOffered || !bAllOffered, qPrintable(sCase));
    }
    w->findChild<QPushButton *>("pbOk")->click();
    QVERIFY2(w->result() == QDialog::Accepted, qPrintable(sCase));
    withImage(iModel, [&](const auto &img) { checkListAgainstCells(w.get(), img, sCase + " (stored)"); });
    if (QTest::currentTestFailed())
        return;
    int id = -1;
    const QByteArray first = newestStored(&id);
    QVERIFY2(!first.isEmpty(), qPrintable(sCase));

    // Reopened from the history as the main window does it, and OK unedited.
    clearVelorConfig();
    g_iDevType = iModel;
    g_sIdCfg = QString::number(id);
    QVERIFY2(cfgdb::loadCfg(id).bOk, qPrintable(sCase));
    auto again = fixture::reopenedWizard(iModel);
    QVERIFY2(again, qPrintable(sCase));
    again->findChild<QPushButton *>("pbOk")->click();
    QVERIFY2(again->result() == QDialog::Accepted, qPrintable(sCase));
    withImage(iModel,
              [&](const auto &img) { checkListAgainstCells(again.get(), img, sCase + " (reopened)"); });
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(storedImage(id) == first, qPrintable(sCase + " (reopened and stored again)"));
    if (!bThroughDevice || QTest::currentTestFailed())
        return;

    // Written to a device and read back: no register holds the descriptors
    // or the options, the read derives them. Reopened and OK, the rows are
    // rebuilt from the records read and stored as read.
    clearVelorConfig();
    g_iDevType = iModel;
    g_sIdCfg = "-1";
    QVERIFY2(cfgdb::loadCfg(id).bOk, qPrintable(sCase));
    withImage(iModel, [](auto &img) { deriveAfterRead(img); });
    const QByteArray read = fixtures::imageOf(iModel);
    auto fromDevice = fixture::reopenedWizard(iModel);
    QVERIFY2(fromDevice, qPrintable(sCase));
    fromDevice->findChild<QPushButton *>("pbOk")->click();
    QVERIFY2(fromDevice->result() == QDialog::Accepted, qPrintable(sCase));
    withImage(iModel, [&](const auto &img) {
        checkListAgainstCells(fromDevice.get(), img, sCase + " (read from a device)");
    });
    int idRead = -1;
    const QString sDifference = fixtures::firstDifference(newestStored(&idRead), read);
    QVERIFY2(sDifference.isEmpty(), qPrintable(sCase + " (read from a device): " + sDifference));
}

void TestMasterTableDevices::coldSourceChoicesGoRound_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("edits");
    // Pressures of "H5 G8": P1 P2 Pcs P3; of "G8": P1 Pcs; of "G8 H1": P1 Pcs
    // P2 P3. Temperatures of "H5 G8" with TD: T1 T2 Td1 Tcs T3. Entries:
    // pressures 0 the cold source, 1 a constant, 2 PS-16; thermometers 0 none, 1 TS-100.
    const struct {
        int iModel;
        const char *sCodes;
        const char *sFlags;
        const char *sEdits;
        const char *sWhat;
    } kCases[] = {
        {7421, "H5 G8", "QM TD MD", "P0=0 P2=2", "the former cold source given a pressure meter"},
        {7421, "H5 G8", "QM TD MD", "P0=0 P2=1", "the former cold source given a constant"},
        {7421, "H5 G8", "QM TD MD", "P0=0 P2=2 P2=0", "the former cold source the cold source again"},
        {7421, "H5 G8", "QM TD MD", "P0=0 P1=0 P0=2 P2=2",
         "the cold source moved twice, both left behind measured"},
        {7421, "G8 H1", "QM TD MD", "P2=0 P1=2", "a later subsystem's row the cold source"},
        {7421, "H5 G8", "QM TD MD", "T0=0 T4=0 T4=1",
         "temperatures without a thermometer and with one again"},
        {7421, "H9", "QM VM TD MD", "T1=0 P1=0 P2=2", "three flows"},
        {7421, "HB C", "", "P0=0 P2=1", "three flows and cold water, no option"},
        {741, "G8", "", "P0=0 P1=2", "the former cold source given a pressure meter"},
        {741, "G8", "QM TD MD", "P0=0 P1=1", "the former cold source given a constant"},
        {741, "H5", "QM VM TD MD", "T1=0 P0=0 P2=1 P1=2", "temperature and pressure"},
    };
    for (const auto &c : kCases)
        QTest::addRow("%d %s, %s: %s", c.iModel, c.sCodes, c.sEdits, c.sWhat)
            << c.iModel << QString(c.sCodes).split(' ') << QString(c.sFlags) << QString(c.sEdits);
}

void TestMasterTableDevices::coldSourceChoicesGoRound()
{
    // The cold-source row the generation made has no subsystem: given a
    // pressure meter or a constant once the cold source has moved, it is
    // archived by no subsystem, and reopening rebuilds it from what its
    // record holds, so the user's choice survives the round trip, from the
    // history and from a device read alike.
    QFETCH(int, model);
    QFETCH(QStringList, codes);
    QFETCH(QString, flags);
    QFETCH(QString, edits);
    QVERIFY(cfgdb::open(programdir::file("db.sl3")).bOk);
    goRound(model, codes, flags, nameChoices(edits), true, QTest::currentDataTag(), true);
    cfgdb::close();
}

void TestMasterTableDevices::coldSourceChoicesSweep()
{
    // Random sequences of name choices over the cold-source entry, the
    // constant and the sensors, in pressure and temperature rows, on the
    // configurations that have a cold source, with every option setting;
    // seeded, so a failure names a sequence that can be run again.
    QVERIFY(cfgdb::open(programdir::file("db.sl3")).bOk);
    QSqlQuery("PRAGMA synchronous=OFF"); // many stores; durability is not under test
    const QList<QStringList> kCodes = {{"H5", "G8"}, {"G8"}, {"G8", "H1"}, {"H9"}, {"HB", "C"}, {"HA", "G8"}};
    const char *const kFlags[] = {"QM", "VM", "TD", "MD"};
    QRandomGenerator random(20240517);
    for (int iSeq = 0; iSeq < 160; ++iSeq) {
        const int iModel = iSeq % 2 ? typeDev741 : typeDev742New;
        const QStringList codes = kCodes.at(int(random.bounded(kCodes.size())));
        const quint32 iFlags = random.bounded(16u);
        QStringList flagWords;
        for (int b = 0; b < 4; ++b)
            if (iFlags & (1u << b))
                flagWords << kFlags[b];
        const QString sFlags = flagWords.join(' ');
        const tablegen::TGenPlan plan =
            tablegen::makePlan(codes, fixtures::wizardFlags(sFlags), wizardPassports(iModel));
        QVERIFY2(plan.isOk(), qPrintable(codes.join(' ') + " [" + sFlags + "]"));
        // Mostly pressures and the cold-source entry, the rows it leaves behind included.
        QStringList edits;
        const int nEdits = 1 + int(random.bounded(5));
        for (int e = 0; e < nEdits; ++e) {
            const bool bPress = random.bounded(10) < 7;
            const int nRows = bPress ? plan.iPressRows : plan.iTempRows;
            const int iRoll = int(random.bounded(10));
            const int iEntry = iRoll < 4 ? 0 : iRoll < 6 ? 1 : iRoll < 8 ? 2 : 3;
            edits << QStringLiteral("%1%2=%3")
                         .arg(bPress ? 'P' : 'T')
                         .arg(random.bounded(nRows))
                         .arg(bPress ? iEntry : iEntry % 3);
        }
        const QString sCase =
            QStringLiteral("%1 %2 [%3]: %4").arg(iModel).arg(codes.join(' '), sFlags, edits.join(' '));
        goRound(iModel, codes, sFlags, nameChoices(edits.join(' ')), false, sCase);
        if (QTest::currentTestFailed())
            return;
    }
    cfgdb::close();
}

QTEST_MAIN(TestMasterTableDevices)
#include "tst_mastertabledevices.moc"
