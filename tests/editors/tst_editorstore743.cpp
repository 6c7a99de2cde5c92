// The 743 editor over a temporary database: the rich configuration loaded,
// accepted unedited and stored again; every type code of every table kept;
// a new configuration stored; a new input combo left on "not selected"
// stored and loaded as none; the checks of its own before storing (the
// atmospheric pressure, the range extension); a failing database.
#include "editorprobe.h"
#include "editors/qmanualconfig743.h"
#include "fixture743.h"
#include "imagefixtures.h"
#include "images/globals.h"
#include "scriptedui.h"
#include "store/cfgdatabase.h"
#include "store/programdir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>
#include <memory>

namespace {

QByteArray image743()
{
    return QByteArray(reinterpret_cast<const char *>(g_cfg743.imageData()), g_cfg743.imageSize());
}

int rowCount(const char *sTable)
{
    QSqlQuery q;
    q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(sTable)));
    return q.next() ? q.value(0).toInt() : -1;
}

/// The offsets where two images differ, as "0x1a3: 05 stored, 00 loaded".
QStringList differences(const QByteArray &stored, const QByteArray &loaded)
{
    QStringList list;
    for (int i = 0; i < loaded.size() && i < stored.size(); ++i)
        if (stored.at(i) != loaded.at(i))
            list << QString("0x%1: %2 stored, %3 loaded")
                        .arg(i, 3, 16, QChar('0'))
                        .arg(quint8(stored.at(i)), 2, 16, QChar('0'))
                        .arg(quint8(loaded.at(i)), 2, 16, QChar('0'));
    return list;
}

} // namespace

class TestEditorStore743 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrip();
    void normalisations_data();
    void normalisations();
    void everyTypeKeepsItsCode_data();
    void everyTypeKeepsItsCode();
    void storesNewConfiguration();
    void pulseInputWithPowerControl();
    void newInputIsNotSelected_data();
    void newInputIsNotSelected();
    void failingDatabaseKeepsWindowOpen();
    void patmRequired_data();
    void patmRequired();
    void rangeExtensionIsNotStored();

private:
    std::unique_ptr<QManualConfig743> open();

    QTemporaryDir m_dir;
};

void TestEditorStore743::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(editorprobe::useProgramDir(m_dir.path()));
}

void TestEditorStore743::init()
{
    clearVelorConfig();
    g_iDevType = typeDev743;
    g_bKeepRowHeight = true;
    bLockParamInArch = true;
    g_listFlowmeters.clear();
    QVERIFY(editorprobe::freshProgramFiles(m_dir.path(), {"db.sl3"}, true));
}

void TestEditorStore743::cleanup()
{
    cfgdb::close();
}

std::unique_ptr<QManualConfig743> TestEditorStore743::open()
{
    auto e = std::make_unique<QManualConfig743>();
    e->loadCfgToForm();
    return e;
}

void TestEditorStore743::roundTrip()
{
    // The rich configuration, stored and loaded back as the history does.
    fixture743::rich(g_cfg743);
    const QByteArray fixture = image743();
    const cfgdb::TStoreResult stored = cfgdb::storeCfg(typeDev743, "-1");
    QVERIFY(stored.bOk);
    clearVelorConfig();
    QVERIFY(cfgdb::loadCfg(stored.iId).bOk);
    g_sIdCfg = QString::number(stored.iId);
    const QByteArray loaded = image743();
    QCOMPARE(loaded, fixture); // its passports as the store derives them
    auto e = open();
    QCOMPARE(image743(), loaded); // loading changes nothing

    QScriptedUi ui;
    ui.answerMessage(QMessageBox::Yes); // the nominal consumptions are in no catalogue
    QSignalSpy accepted(e.get(), &QManualConfigBase::sigAccept);
    QSignalSpy info(e.get(), &QManualConfigBase::sigInfo);
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(info.count(), 0); // stored over its row: nothing to say

    // Stored again over the same row, byte for byte. What the editor makes of
    // an image is built into the fixture: the stream closed with 0xFF, a
    // row's marks on "Not processed" taken from its input's device (0..100,
    // 0..150, 0..16 without one), a row without an averaging combo on 3 min,
    // a bank's unused fields on their defaults, a row's signal limits only
    // where its type has them.
    const cfgdb::TStoredCfg back = cfgdb::readCfg(stored.iId);
    QCOMPARE(back.status, cfgdb::TStoredCfg::Ok);
    QCOMPARE(back.sComment, QString::fromUtf8("Котельная Север"));
    const QStringList diff = differences(back.image, loaded);
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join('\n')));
    QCOMPARE(rowCount("devices"), 1);
}

void TestEditorStore743::normalisations_data()
{
    // What accepting makes of a loaded image: a change to the rich
    // configuration, the field it lands in (offset, size) and what is stored there.
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("stored");
    const int vol = 0x0d9, bank1 = 0xf49 + 66;
    QTest::newRow("a short name is padded with blanks")
        << 0 << vol + 0x13 << 10 << QByteArray("56312020000000000000");
    QTest::newRow("the stream after its end mark") << 1 << 0x04c + 41 << 4 << QByteArray("ffffffff");
    QTest::newRow("marks on \"Not processed\" come from the input's device")
        << 2 << vol + 6 * 52 + 1 << 8 << QByteArray("0000003f00004041");
    QTest::newRow("a row without an averaging combo averages 3 min")
        << 3 << vol + 3 * 52 + 0x0d << 1 << QByteArray("01");
    QTest::newRow("a field the bank's kind does not use") << 4 << bank1 + 4 << 4 << QByteArray("3333333f");
    QTest::newRow("signal limits of a type without them") << 5 << vol + 0x23 << 4 << QByteArray("00000000");
}

void TestEditorStore743::normalisations()
{
    QFETCH(int, change);
    QFETCH(int, offset);
    QFETCH(int, size);
    QFETCH(QByteArray, stored);
    fixture743::rich(g_cfg743);
    TImage743 &img = g_cfg743.image();
    switch (change) {
    case 0:
        fixture743::put(img.volParams[0].sName, kParamNameLen, "V1");
        break;
    case 1:
        img.systDescription[41] = 0x10; // after the 0xFF at byte 40
        break;
    case 2:
        img.volParams[6].fStartMarkES = 3; // Vmin on "Not processed", watching f1
        break;
    case 3:
        img.volParams[3].iTimeAveraging = avg20min; // a constant
        break;
    case 4:
        img.appendixBanks[1].pc = 0.8f; // a vapour bank: the gas density is not its
        break;
    default:
        img.volParams[0].fFmin = 7; // a pulse input
        break;
    }
    g_sIdCfg = "-1";
    auto e = open();
    QScriptedUi ui;
    ui.answerMessage(QMessageBox::Yes);
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    QCOMPARE(image743().mid(offset, size).toHex(), stored);
}

void TestEditorStore743::everyTypeKeepsItsCode_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("code");
    const int last[] = {16, 16, 6, 5, 3};
    for (int t = typeTableVol; t <= typeTableEnergy; ++t)
        for (int code = 0; code <= last[t]; ++code)
            QTest::addRow("%s%d", qPrintable(codes::tablePrefix(QTypeTable(t))), code) << t << code;
}

void TestEditorStore743::everyTypeKeepsItsCode()
{
    // Two rows in each table, all of them in a subsystem: constants (an empty
    // sum for the energies) and, in the table under test, row 1 of the code on
    // input 2 (naming row 1 where the code names a row). Loaded and accepted,
    // the row keeps its code.
    QFETCH(int, table);
    QFETCH(int, code);
    TImage743 &img = g_cfg743.image();
    img.iMaxFlowmeters = img.iMaxTermometers = img.iMaxPressuremeters = 6;
    const quint8 stream[] = {0x10, 0x11, 0x30, 0x31, 0x40, 0x41, 0x20, 0x21, 0x50, 0x51, 0xB0, 0xFF};
    memcpy(img.systDescription, stream, sizeof(stream));
    fixture743::put(img.systNames[0], kSystNameLen, "Heating   ");
    for (int r = 0; r < 2; ++r) {
        img.volParams[r].iType = flowConst;
        img.tempParams[r].iType = temp743Const;
        img.pressParams[r].iType = pressConst;
        img.massParams[r].iType = massConst;
        img.energyParams[r].iType = energySummDiff;
    }
    quint8 *type = nullptr;
    switch (table) {
    case typeTableVol:
        type = &img.volParams[1].iType;
        break;
    case typeTableTemp:
        type = &img.tempParams[1].iType;
        break;
    case typeTablePress:
        type = &img.pressParams[1].iType;
        break;
    case typeTableMass:
        type = &img.massParams[1].iType;
        break;
    default:
        type = &img.energyParams[1].iType;
        break;
    }
    *type = quint8(code);
    formula::recordSources(img, QTypeTable(table), 1)[0] = 1;
    for (quint32 *use :
         {&img.iStructUseV, &img.iStructUseT, &img.iStructUseP, &img.iStructUseG, &img.iStructUseQ})
        *use = structUseWord(2, true);
    recalcCfgCounters(img);
    g_sIdCfg = "-1";
    auto e = open();
    QScriptedUi ui;
    ui.answerMessage(QMessageBox::Yes); // the inputs have no passports
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    QCOMPARE(int(*type), code);
}

void TestEditorStore743::storesNewConfiguration()
{
    // A new configuration, as the main window prepares it.
    g_cfg743.iMaxFlowmeters = g_cfg743.iMaxTermometers = g_cfg743.iMaxPressuremeters = 6;
    g_sIdCfg = "-1";
    auto e = open();
    QScriptedUi ui;
    QSignalSpy info(e.get(), &QManualConfigBase::sigInfo);
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    QCOMPARE(rowCount("devices"), 1);
    QCOMPARE(rowCount("coef"), 1);
    QCOMPARE(info.count(), 2);
    QCOMPARE(info.at(0).at(0).toString(), QString("Data has been saved into device table"));
    QCOMPARE(info.at(1).at(0).toString(), QString("Data has been saved into coef table"));
    QSqlQuery q("SELECT d.devType, c.config FROM devices d JOIN coef c ON c.id = d.id");
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QString("Velor743"));
    const QByteArray hex = q.value(1).toByteArray();
    QCOMPARE(hex.size(), 8646);
    QCOMPARE(hex, hex.toLower());
    QCOMPARE(QByteArray::fromHex(hex), image743());
}

void TestEditorStore743::pulseInputWithPowerControl()
{
    // A pulse input's power control cannot be chosen beside it, but one set
    // on the flowmeter row before the input is chosen is kept, and stored
    // as code 5 (a loaded code 5 likewise, everyTypeKeepsItsCode).
    g_cfg743.iMaxFlowmeters = 6;
    g_sIdCfg = "-1";
    auto e = open();
    QComboBox *power = e->findChild<QComboBox *>("cbPowCtrl1");
    power->setCurrentIndex(powCtrlProcessed);
    e->findChild<QPushButton *>("pbAddCons")->click();
    auto *input = e->findChild<QComboBox *>("cbSourceFlow0");
    input->setCurrentIndex(2);
    emit input->activated(2);
    QVERIFY(!power->isEnabled());
    QScriptedUi ui;
    ui.answerMessage(QMessageBox::Yes); // flowmeter 2 has no passport
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    QCOMPARE(int(g_cfg743.volParams[0].iType), int(flowPulseInPowCtrl));
    QCOMPARE(int(g_cfg743.volParams[0].sources[0]), 1);
}

void TestEditorStore743::newInputIsNotSelected_data()
{
    // A row of type `type` whose Source combo is new: row 2 made by choosing
    // the type (by adding the row where it is the table's first type), row 3
    // by choosing it again after `other` with input 2 chosen there; row 1
    // chooses entry `chosen`. Row 0 is a new row of the table's first type.
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("other");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("chosenSlot");   // slot 0 stored for row 1
    QTest::addColumn<int>("noneSlot");     // slot 0 stored for "not selected"
    QTest::addColumn<QString>("powerOff"); // flowmeter rows whose power control is disabled
    QTest::newRow("f Pulse in") << 0 << 0 << 7 << 3 << 2 << 0xFF << "2";
    QTest::newRow("f Elect in") << 0 << 1 << 0 << 3 << 2 << 0xFF << "12";
    QTest::newRow("f Vmin") << 0 << 5 << 0 << 1 << 1 << 0 << "1";
    QTest::newRow("f Vmax") << 0 << 6 << 0 << 1 << 1 << 0 << "1";
    QTest::newRow("f Frequency") << 0 << 7 << 0 << 3 << 2 << 0xFF << "1";
    QTest::newRow("f Current in") << 0 << 8 << 0 << 3 << 2 << 0xFF << "12";
    QTest::newRow("f Over Limit") << 0 << 11 << 0 << 1 << 0 << 0xFF << "1";
    QTest::newRow("t Resist in") << 1 << 0 << 1 << 3 << 2 << 0xFF << "";
    QTest::newRow("t Current in") << 1 << 1 << 0 << 3 << 2 << 0xFF << "";
    QTest::newRow("p Phis in") << 2 << 0 << 1 << 3 << 2 << 0xFF << "";
}

void TestEditorStore743::newInputIsNotSelected()
{
    // Every input has a described device, so that a default input would be
    // there to take: a new Source combo still chooses none, touches no
    // flowmeter's power control, and "not selected" is stored as such and
    // loads as such; a chosen input loads as chosen.
    QFETCH(int, table);
    QFETCH(int, type);
    QFETCH(int, other);
    QFETCH(int, chosen);
    QFETCH(int, chosenSlot);
    QFETCH(int, noneSlot);
    QFETCH(QString, powerOff);
    TImage743 &img = g_cfg743.image();
    img.iMaxFlowmeters = img.iMaxTermometers = img.iMaxPressuremeters = 6;
    for (int k = 0; k < 6; ++k) {
        fixtures::setName(img.flowmeters[k].sName, int(sizeof img.flowmeters[k].sName), "SKS-3");
        fixtures::setName(img.termometers[k].sName, int(sizeof img.termometers[k].sName), "KTPTR-01");
        fixtures::setName(img.pressuremeters[k].sName, int(sizeof img.pressuremeters[k].sName), "PD-100");
    }
    g_sIdCfg = "-1";
    auto e = open();
    using editorprobe::combo;
    using editorprobe::typeCombo;
    const QString sSource = QString("cbSource") + editorprobe::kKinds[table];
    editorprobe::add(e.get(), table, 4);
    typeCombo(e.get(), table, 1)->setCurrentIndex(type);
    combo(e.get(), sSource + '1')->setCurrentIndex(chosen);
    typeCombo(e.get(), table, 2)->setCurrentIndex(type);
    typeCombo(e.get(), table, 3)->setCurrentIndex(other);
    if (QComboBox *first = combo(e.get(), sSource + '3'))
        first->setCurrentIndex(2);
    typeCombo(e.get(), table, 3)->setCurrentIndex(type);
    for (int r : {0, 2, 3}) {
        QComboBox *source = combo(e.get(), sSource + QString::number(r));
        QVERIFY(source);
        QCOMPARE(source->currentIndex(), 0);
        QCOMPARE(source->currentText().toLower(), QString("not selected"));
    }
    for (int k = 0; k < 6; ++k)
        QCOMPARE(combo(e.get(), QString("cbPowCtrl%1").arg(k))->isEnabled(),
                 !powerOff.contains(QString::number(k)));

    QScriptedUi ui;
    ui.answerMessage(QMessageBox::Yes); // inputs not selected, passports without data
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    const quint8 *sources[4];
    for (int r = 0; r < 4; ++r)
        sources[r] = formula::recordSources(img, QTypeTable(table), r);
    QCOMPARE(int(sources[1][0]), chosenSlot);
    for (int r : {2, 3})
        QCOMPARE(int(sources[r][0]), noneSlot);
    QCOMPARE(int(sources[0][0]), 0xFF); // the first type of every table here is an input

    auto loaded = open();
    QCOMPARE(typeCombo(loaded.get(), table, 2)->currentIndex(), type);
    QCOMPARE(combo(loaded.get(), sSource + '1')->currentIndex(), chosen);
    for (int r : {0, 2, 3})
        QCOMPARE(combo(loaded.get(), sSource + QString::number(r))->currentIndex(), 0);
}

void TestEditorStore743::failingDatabaseKeepsWindowOpen()
{
    QScriptedUi ui;
    g_sIdCfg = "-1";
    auto e = open();
    e->show();
    QSqlQuery("DROP TABLE coef");
    QSignalSpy accepted(e.get(), &QManualConfigBase::sigAccept);
    QCOMPARE(int(e->on_actionAccept_triggered()), -1);
    QCOMPARE(accepted.count(), 0);
    QVERIFY(e->isVisible());
    QVERIFY(!e->isFinished());
    QCOMPARE(rowCount("devices"), 0);
    QCOMPARE(ui.asked.last().sTitle, QString("Error"));
    // The missing table said in the user's words (SQLite's own goes to the log).
    QVERIFY(ui.asked.last().sText.contains("does not hold the tables of this program's history"));
}

void TestEditorStore743::patmRequired_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<float>("patm");
    QTest::newRow("empty") << "" << false << 0.0f;
    QTest::newRow("a point alone") << "." << false << 0.0f;
    QTest::newRow("decimal comma") << "1,033" << true << 1.033f;
    QTest::newRow("letters filtered") << "1.0a5" << true << 1.05f;
}

void TestEditorStore743::patmRequired()
{
    QFETCH(QString, typed);
    QFETCH(bool, stored);
    QFETCH(float, patm);
    g_sIdCfg = "-1";
    g_cfg743.fPatm = 0.75f;
    auto e = open();
    e->show();
    auto *lePatm = e->findChild<QLineEdit *>("lePatm");
    QCOMPARE(lePatm->text(), QString("0.75"));
    lePatm->setText(typed);
    QScriptedUi ui;
    QCOMPARE(int(e->on_actionAccept_triggered()), stored ? 0 : -1);
    QCOMPARE(rowCount("devices"), stored ? 1 : 0);
    if (stored) {
        QCOMPARE(g_cfg743.fPatm, patm);
        return;
    }
    // Refused with a message, on the page of the pressure; nothing changed.
    QCOMPARE(ui.asked.last().sTitle, QString("Warning"));
    QVERIFY(ui.asked.last().sText.contains("Patm"));
    QCOMPARE(e->findChild<QTabWidget *>("tabWidget")->currentIndex(), 3);
    QCOMPARE(g_cfg743.fPatm, 0.75f);
    QVERIFY(!e->isFinished());
}

void TestEditorStore743::rangeExtensionIsNotStored()
{
    g_sIdCfg = "-1";
    auto e = open();
    e->show();
    e->findChild<QPushButton *>("pbAddPess")->click();
    e->findChild<QComboBox *>("cbTypeOfSourcePress0")->setCurrentIndex(5);
    QScriptedUi ui;
    QCOMPARE(int(e->on_actionAccept_triggered()), -1);
    QCOMPARE(ui.asked.last().sText, QString("Pressure p1 is a range extension, which a 743 configuration has "
                                            "no code for.\nChoose another type of source for it before "
                                            "storing."));
    QCOMPARE(rowCount("devices"), 0);
}

QTEST_MAIN(TestEditorStore743)
#include "tst_editorstore743.moc"
