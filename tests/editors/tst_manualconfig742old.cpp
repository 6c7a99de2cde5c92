// The editor of model 742 under Old rules on its own: a stored configuration
// that uses every type code, emergency mode, current range, power control,
// coherence and date loads and, accepted unedited, is stored as it was but
// for the normalisations listed here; the cleared image; damaged images that
// claim more rows, names and subsystems than they hold; dialogs left by
// Cancel; the catalogue's nominal consumption; a removal and the subsystems.
#include "editorprobe.h"
#include "editors/qmanualconfig742old.h"
#include "fixture742old.h"
#include "imagefixtures.h"
#include "images/derived.h"
#include "images/globals.h"
#include "scriptedui.h"
#include "store/cfgdatabase.h"
#include "store/programdir.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using TImage = TImage742Old;

using fixtures::firstDifference;
using fixtures::setName;
using fixtures::setSlots;

/// What the editor makes of the fixture on an unedited accept, each as the
/// rules that say so describe it; `bOnLoad` when loading does it already.
const struct {
    const char *sWhat;
    bool bOnLoad;
    std::function<void(TImage &)> apply;
} kNormalisations[] = {
    {"the stream is closed with 0xFF from its end mark on", false,
     [](TImage &img) { memset(img.systDescription + 40, 0xFF, sizeof(img.systDescription) - 40); }},
    {"subsystem names are padded with spaces, names beyond the subsystems are zero", false,
     [](TImage &img) {
         memcpy(img.systNames[0], "Heating   ", 10);
         memcpy(img.systNames[2], "Elect     ", 10);
         memset(img.systNames[5], 0, 10);
     }},
    {"a parameter name is padded with spaces to four bytes", false,
     [](TImage &img) { img.volParams[0].sName[2] = img.volParams[0].sName[3] = ' '; }},
    {"records beyond the counts and reserved bytes are zero", false,
     [](TImage &img) {
         img.volParams[10].iType = 0;
         img.volParams[0].iReserved = 0;
     }},
    {"a volume row without an averaging combo stores 3 minutes", false,
     [](TImage &img) { img.volParams[3].iTimeAveraging = avg3min; }},
    {"a mass sum on \"Replace\" has its operands in slots 0 and 3 (its check runs as it loads)", true,
     [](TImage &img) {
         setSlots(img.massParams[2].sources, {1, 0, 0, 2});
     }},
};

QByteArray bytesOf(const TImage &img)
{
    return QByteArray(reinterpret_cast<const char *>(&img), int(sizeof(img)));
}

} // namespace

class TestManualConfig742Old : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip();
    void clearedImage();
    void damagedImageLoadsBounded();
    void cancelledDialogsLeaveEverything();
    void catalogueFindsItsValuesAgain();
    void removalKeepsSubsystemCodes();
    void volumeTypeChosenAgain();

private:
    std::unique_ptr<QManualConfig742Old> open();
    QTableWidget *table(QWidget *e, const char *name) { return e->findChild<QTableWidget *>(name); }
    QComboBox *combo(QWidget *e, const QString &name) { return e->findChild<QComboBox *>(name); }

    QTemporaryDir m_dir;
};

void TestManualConfig742Old::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(editorprobe::useProgramDir(m_dir.path()));
}

void TestManualConfig742Old::init()
{
    clearVelorConfig();
    g_iDevType = typeDev742Old;
    g_sIdCfg = "-1";
    g_bKeepRowHeight = true;
    bLockParamInArch = true;
    g_listFlowmeters.clear();
    QVERIFY(editorprobe::freshProgramFiles(m_dir.path(), {"db.sl3", "cfg/flowmeters.xml", "cfg/ui.ini"}, true));
}

void TestManualConfig742Old::cleanup()
{
    cfgdb::close();
}

std::unique_ptr<QManualConfig742Old> TestManualConfig742Old::open()
{
    auto e = std::make_unique<QManualConfig742Old>();
    e->loadCfgToForm();
    return e;
}

void TestManualConfig742Old::roundTrip()
{
    fixture742old::rich(g_cfg742Old);
    const QByteArray given = bytesOf(g_cfg742Old.image());
    const int id = cfgdb::storeCfg(typeDev742Old, "-1").iId;
    clearVelorConfig();
    QVERIFY(cfgdb::loadCfg(id).bOk);
    QCOMPARE(firstDifference(bytesOf(g_cfg742Old.image()), given), QString()); // derived bytes as given
    g_sIdCfg = QString::number(id);
    QScriptedUi ui;
    auto e = open();
    QCOMPARE(ui.countOf(QScriptedUi::Message), 0);
    TCfg742Old expected;
    memcpy(&expected.image(), given.constData(), size_t(given.size()));
    for (const auto &n : kNormalisations) {
        const QByteArray before = bytesOf(expected.image());
        if (n.bOnLoad)
            n.apply(expected.image());
        QVERIFY2(bytesOf(expected.image()) != before || !n.bOnLoad, n.sWhat);
    }
    QCOMPARE(firstDifference(bytesOf(g_cfg742Old.image()), bytesOf(expected.image())), QString());

    // What loading shows.
    QCOMPARE(e->windowTitle(), QString("Velor742 (Old Rules) №12345678 configuration"));
    QCOMPARE(e->findChild<QLabel *>("labCodePattern")->text(), QString("7"));
    QCOMPARE(e->findChild<QLabel *>("labRendition")->text(), QString("6<b>V</b>6<b>T</b>6<b>P</b>"));
    QVERIFY(e->findChild<QRadioButton *>("rbTimeSeasonsEnabled")->isChecked());
    QCOMPARE(e->findChild<QDateEdit *>("dateHeatPeriod")->text(), QString("01.10"));
    QTableWidget *cons = table(e.get(), "tableCons");
    QCOMPARE(cons->item(2, 4)->text(), QString("0.1234567"));
    QCOMPARE(cons->item(3, 2)->text(), QString("0.1234567"));
    QCOMPARE(combo(e.get(), "cbEmergencyFlow2")->itemText(2), QString("Replace\n9999999"));
    QCOMPARE(combo(e.get(), "cbPowCtrl0")->currentIndex(), 1);
    QCOMPARE(combo(e.get(), "cbTypeOfSourceFlow0")->currentIndex(), 0);
    QCOMPARE(combo(e.get(), "cbTypeOfSourceFlow6")->currentIndex(), -1); // no entry for code 6
    QCOMPARE(cons->item(4, 2)->text(), QString("f1+f2-f3"));
    QCOMPARE(table(e.get(), "tableTemp")->item(9, 2)->text(), QString("(t1+t2)/2"));
    QCOMPARE(table(e.get(), "tableMass")->item(2, 2)->text(), QString("g1-g2"));
    QCOMPARE(table(e.get(), "tableEnergy")->item(3, 2)->text(), QString("F(g1,t2,t1,p0,p1)"));
    QCOMPARE(combo(e.get(), "cbTypeOfSourceMass4")->currentIndex(), -1);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(combo(e.get(), QString("cbTypePressuremeter%1").arg(r))->currentIndex(), r);
    QCOMPARE(combo(e.get(), "cbNSC5")->currentIndex(), int(nscPt1000));
    QCOMPARE(combo(e.get(), "cbTypeCoherence2")->currentIndex(), 2);
    QCOMPARE(combo(e.get(), "cbChannelCoherence2")->currentIndex(), 2);
    auto *flow = table(e.get(), "tableFlowmeters");
    QCOMPARE(flow->item(0, 1)->text(), QString("1234567890"));
    QCOMPARE(flow->item(4, 7)->text(), QString("1.2.2010"));
    QCOMPARE(e->findChild<QDateEdit *>("dateEditFlow4")->text(),
             QString("01.02.2010")); // the stored date, outside its range
    QCOMPARE(table(e.get(), "tablePressuremeters")->item(3, 1)->text(), QString("9876543210"));
    QCOMPARE(table(e.get(), "tableSubsyst")->rowCount(), 3);
    QCOMPARE(table(e.get(), "tableSubsyst")->item(0, 0)->text(), QString("Heating"));
    QCOMPARE(table(e.get(), "tablePress")->item(6, 8)->text().trimmed(), QString("HWS"));

    // Accepted unedited (the nominal consumptions are in no catalogue: the question is answered Yes).
    ui.answerMessage(QMessageBox::Yes);
    QSignalSpy accepted(e.get(), &QManualConfigBase::sigAccept);
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    QCOMPARE(accepted.count(), 1);
    const cfgdb::TStoredCfg back = cfgdb::readCfg(id);
    QCOMPARE(back.status, cfgdb::TStoredCfg::Ok);
    QCOMPARE(back.sComment, QString("Boiler 'North'"));

    for (const auto &n : kNormalisations) {
        const QByteArray before = bytesOf(expected.image());
        if (!n.bOnLoad)
            n.apply(expected.image());
        QVERIFY2(bytesOf(expected.image()) != before || n.bOnLoad,
                 n.sWhat); // each one is seen in the fixture
    }
    const QString sDiff = firstDifference(back.image, bytesOf(expected.image()));
    QVERIFY2(sDiff.isEmpty(), qPrintable(sDiff));
}

void TestManualConfig742Old::clearedImage()
{
    auto e = std::make_unique<QManualConfig742Old>();
    e->loadCfgToForm();
    QCOMPARE(e->windowTitle(), QString("Velor742 (Old Rules) № configuration"));
    for (const char *t : {"tableCons", "tableTemp", "tablePress", "tableMass", "tableEnergy", "tableSubsyst"})
        QCOMPARE(table(e.get(), t)->rowCount(), 0);
    QCOMPARE(e->findChild<QLabel *>("labRendition")->text(), QString("0<b>V</b>0<b>T</b>0<b>P</b>"));
    QCOMPARE(e->findChild<QDateEdit *>("dateHeatPeriod")->text(), QString("15.09"));
    QCOMPARE(e->findChild<QDateEdit *>("dateColdPeriod")->text(), QString("05.05"));
    QCOMPARE(e->findChild<QDoubleSpinBox *>("sbTColdHeatPeriod")->value(), 5.0);
    QCOMPARE(e->findChild<QDoubleSpinBox *>("sbTColdColdPeriod")->value(), 15.0);
    QCOMPARE(e->findChild<QSpinBox *>("datePeriodReport")->value(), 1);
    QVERIFY(e->findChild<QRadioButton *>("rbTimeSeasonsDisabled")->isChecked());
    QCOMPARE(e->findChild<QLabel *>("labCodePattern")->text(), QString("0"));
    QCOMPARE(e->findChild<QLineEdit *>("leComment")->text(), QString());
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(combo(e.get(), QString("cbNSC%1").arg(k))->currentIndex(), 1);
        QCOMPARE(table(e.get(), "tableFlowmeters")->item(k, 7)->text(), QString("0.0.2000"));
        QCOMPARE(e->findChild<QDateEdit *>(QString("dateEditTerm%1").arg(k))->text(), QString("--.--.----"));
    }
}

void TestManualConfig742Old::damagedImageLoadsBounded()
{
    // An image (from a file or a device) that claims more than it holds.
    TImage &img = g_cfg742Old.image();
    img.iCountV = img.iCountT = img.iCountP = img.iCountG = img.iCountQ = 200;
    img.iCountSyst = 40;
    memset(img.systDescription, 0x10, sizeof(img.systDescription)); // no end mark at all
    for (int i = 3; i < 55; i += 3)
        img.systDescription[i] = 0xB0;
    for (int j = 0; j < 16; ++j)
        memset(img.systNames[j], 'A' + j, 10);
    img.iNumPattern = 0x5A;
    const QByteArray beforeLoad = bytesOf(img);
    QScriptedUi ui;
    auto e = open();
    QCOMPARE(bytesOf(img), beforeLoad);
    for (const char *t : {"tableCons", "tableTemp", "tablePress", "tableMass", "tableEnergy", "tableSubsyst"})
        QCOMPARE(table(e.get(), t)->rowCount(), 16);
    QCOMPARE(table(e.get(), "tableSubsyst")->item(15, 0)->text(), QString("PPPPPPPPPP"));
    QVERIFY(!e->findChild<QPushButton *>("pbAddCons")->isEnabled());
    QVERIFY(!e->findChild<QPushButton *>("pbAddSyst")->isEnabled());
    // The walks of the stream stop at its 55 bytes.
    QCOMPARE(e->systemsWithParam("f0").size(), 18);

    ui.answerMessage(QMessageBox::Yes); // inputs without devices
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    // Nothing landed on the pattern number or beyond the sixteen names.
    QCOMPARE(int(img.iNumPattern), 0x5A);
    QCOMPARE(int(img.iCountSyst), 16);
    QCOMPARE(int(img.iCountV), 16);
    QCOMPARE(img.iStructUseQ, 0xFFFFFFFFu);
    QCOMPARE(QByteArray(img.systNames[15], 10), QByteArray("PPPPPPPPPP"));
}

void TestManualConfig742Old::cancelledDialogsLeaveEverything()
{
    TImage &img = g_cfg742Old.image();
    img.iCountV = 3;
    img.volParams[2].iType = flowSummDiff;
    setSlots(img.volParams[2].sources, {1, 2});
    auto e = open();
    e->show();
    QVERIFY(QTest::qWaitForWindowExposed(e.get()));
    QScriptedUi ui;
    QTableWidget *cons = table(e.get(), "tableCons");
    const QByteArray before = bytesOf(img);

    // The formula dialog closed by Esc after a change of its operand: cell and record as they were.
    ui.onDialog([](QDialog *d) {
        d->findChild<QComboBox *>("cbK2")->setCurrentIndex(3);
        QTest::keyClick(d, Qt::Key_Escape);
        return d->result();
    });
    emit cons->cellDoubleClicked(2, 2);
    QCOMPARE(ui.countOf(QScriptedUi::Dialog), 1);
    QCOMPARE(cons->item(2, 2)->text(), QString("f1+f2"));
    QCOMPARE(bytesOf(img), before);

    // The constant of a new Const row: cancelled, the cell keeps what the type shows.
    combo(e.get(), "cbTypeOfSourceFlow0")->setCurrentIndex(2);
    ui.answerCancel();
    combo(e.get(), "cbTypeOfSourceFlow1")->setCurrentIndex(2);
    QCOMPARE(ui.asked.last().kind, QScriptedUi::Double);
    QCOMPARE(cons->item(1, 2)->text(), QString("0"));

    // The colour dialog cancelled: the colour and the settings stay.
    const QColor colour = g_systColor;
    ui.answerCancel();
    QTest::keyClick(e.get(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(ui.asked.last().kind, QScriptedUi::Color);
    QCOMPARE(g_systColor, colour);
    QVERIFY(!QSettings(m_dir.filePath("cfg/ui.ini"), QSettings::IniFormat).contains("main/systColor_red"));
    e->on_actionDecline_triggered();
}

void TestManualConfig742Old::catalogueFindsItsValuesAgain()
{
    TFlowmeterDU du;
    du.iDU = 50;
    for (double flow : {250.1, 1234.567}) {
        TNomFlow nf;
        nf.dFlow = flow;
        nf.dMin = flow / 100;
        nf.dMax = flow;
        nf.listPulseWeight = QStringList{"10", "100"};
        du.listNomFlow << nf;
    }
    TFlowmeter f;
    f.sName = "SKS-3";
    f.listDU << du;
    g_listFlowmeters = {f};
    QFile xml(m_dir.filePath("cfg/flowmeters.xml"));
    QVERIFY(xml.open(QIODevice::WriteOnly));
    xml.close();
    TImage &img = g_cfg742Old.image();
    for (int i : {0, 1}) {
        setName(img.flowmeters[i].sName, 14, "SKS-3");
        img.flowmeters[i].iDU = 50;
    }
    img.flowmeters[0].fMax = 250.1f;
    img.flowmeters[1].fMax = 1234.567f;
    auto e = open();
    auto *flow = table(e.get(), "tableFlowmeters");
    // The stored single-precision maxima find their catalogue entries ...
    QCOMPARE(flow->item(0, 3)->text(), QString("250.1"));
    QCOMPARE(flow->item(1, 3)->text(), QString("1234.567"));
    // ... and a nominal flow chosen by its text fills its row.
    for (int r : {0, 1}) {
        emit flow->cellDoubleClicked(r, 3);
        QComboBox *nomFlow = combo(e.get(), QString("cbNomFlowFlowmeter%1").arg(r));
        QVERIFY(nomFlow);
        QCOMPARE(nomFlow->itemText(1), QString("1234.567"));
        nomFlow->setCurrentIndex(r);
        emit nomFlow->activated(r);
        QCOMPARE(flow->item(r, 5)->text(), r == 0 ? QString("250.1") : QString("1234.567"));
        QCOMPARE(flow->item(r, 6)->text(), QString("10"));
    }
}

void TestManualConfig742Old::removalKeepsSubsystemCodes()
{
    TImage &img = g_cfg742Old.image();
    img.iCountV = 4;
    const quint8 stream[] = {0x10, 0x13, 0xC0, 0xB0, 0xFF};
    memcpy(img.systDescription, stream, sizeof(stream));
    setName(img.systNames[0], 10, "Heating");
    img.iCountSyst = 1;
    auto e = open();
    QScriptedUi ui;
    QTableWidget *cons = table(e.get(), "tableCons");
    // f2 is in no subsystem: it goes, and the code of f4 follows its row to f3.
    cons->setCurrentCell(1, 0);
    e->findChild<QPushButton *>("pbRemoveCons")->click();
    QCOMPARE(ui.countOf(QScriptedUi::Message), 0);
    QCOMPARE(cons->rowCount(), 3);
    QCOMPARE(QByteArray((const char *)img.systDescription, 5).toHex(), QByteArray("1012c0b0ff"));
    QCOMPARE(cons->item(2, 7)->text(), QString("Heating"));
    QCOMPARE(cons->item(1, 7)->text(), QString());
    QCOMPARE(int(img.iCountV), 3);
    // f1 is: refused, naming the subsystem.
    cons->setCurrentCell(0, 0);
    e->findChild<QPushButton *>("pbRemoveCons")->click();
    QCOMPARE(ui.asked.last().sText, QString("Parameter f1 is being contained in folowing systems:\nHeating\n"
                                            "Remove parameter from all systems first"));
    QCOMPARE(cons->rowCount(), 3);
}

void TestManualConfig742Old::volumeTypeChosenAgain()
{
    // The user picks an entry in the open list of a volume row's type combo.
    const auto pick = [](QComboBox *type, int iEntry) {
        type->showPopup();
        type->view()->setCurrentIndex(type->model()->index(iEntry, 0));
        QTest::keyClick(type->view(), Qt::Key_Return);
    };
    QScriptedUi ui;
    auto e = open();
    e->show();
    QVERIFY(QTest::qWaitForWindowExposed(e.get()));
    e->findChild<QPushButton *>("pbAddCons")->click();
    QComboBox *type = combo(e.get(), "cbTypeOfSourceFlow0");
    QTableWidget *cons = table(e.get(), "tableCons");
    // Another entry: the row is rebuilt once, one constant asked.
    ui.answerDouble(12.5);
    pick(type, 2);
    QCOMPARE(type->currentIndex(), 2);
    QCOMPARE(ui.countOf(QScriptedUi::Double), 1);
    QCOMPARE(cons->item(0, 2)->text(), QString("12.5"));
    // "Const" again: the row is rebuilt again and the constant asked again.
    ui.answerDouble(40);
    pick(type, 2);
    QCOMPARE(ui.countOf(QScriptedUi::Double), 2);
    QCOMPARE(cons->item(0, 2)->text(), QString("40"));
    // "Summ" again starts its formula anew.
    pick(type, 3);
    cons->item(0, 2)->setText("f1");
    pick(type, 3);
    QCOMPARE(cons->item(0, 2)->text(), QString("Input the formula"));
    QCOMPARE(ui.countOf(QScriptedUi::Double), 2);
    // A list opened and left without a choice rebuilds nothing.
    cons->item(0, 2)->setText("f1");
    type->showPopup();
    QTest::keyClick(type->view(), Qt::Key_Escape);
    QCOMPARE(cons->item(0, 2)->text(), QString("f1"));
}

QTEST_MAIN(TestManualConfig742Old)
#include "tst_manualconfig742old.moc"
