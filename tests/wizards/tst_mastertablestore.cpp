// OK of the table wizard against a temporary database: a new configuration
// is one devices row and one coef row holding the image, a stored one is
// updated with its texts as typed, a failed store keeps the wizard open and
// stores nothing, tables or lists that do not fit are refused; every
// scheme digit goes round: generate, OK, reopen, the same tables, OK, the
// same bytes; and so does every number the wizard shows, the largest, the
// huge and the denormal floats too. A reopened value the form's widget
// cannot take as it is shows as the widget takes it, and OK stores that.
#include "images/floatcast.h"
#include "mastertablefixture.h"
#include "rules/scheme.h"
#include "scriptedui.h"
#include "shownvalues.h"
#include "store/cfgdatabase.h"
#include "store/programdir.h"
#include "tempprogramdir.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QtTest>

namespace {

struct TStoredRow {
    int id = 0;
    QString sNumber, sDevType, sDate, sComment;
    QByteArray image;
};

QList<TStoredRow> storedRows()
{
    QList<TStoredRow> rows;
    QSqlQuery q(QStringLiteral(
        "SELECT devices.id, number, devType, date, comment, config FROM devices LEFT JOIN coef ON coef.id = "
        "devices.id ORDER BY devices.id"));
    while (q.next())
        rows << TStoredRow{q.value(0).toInt(),    q.value(1).toString(),
                           q.value(2).toString(), q.value(3).toString(),
                           q.value(4).toString(), QByteArray::fromHex(q.value(5).toByteArray())};
    return rows;
}

int coefRows()
{
    QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM coef"));
    return q.next() ? q.value(0).toInt() : -1;
}

void clickOk(QWidget *w)
{
    w->findChild<QPushButton *>("pbOk")->click();
}

/// Sets to `v` every float of a configuration the wizard stored that a
/// reopened wizard shows in its tables: the volume rows' marks and pulse
/// weights with their flowmeters' limits, the thermometer rows' marks and
/// limits, the difference rows' limits, the pressure rows' marks and values
/// at the currents, the Replace values and the constants. Left alone, as
/// OK rewrites them from other data whatever they hold: the Vmin and Vmax
/// rows (their cells are black and empty, stored as 0), the cold-source
/// pressure (1 kgf/sm2 in the table's unit), the pressure meters' current
/// limits (from the range combo) and the passport records no row describes
/// (zeroed). Nor the cold-source temperatures of the common fields, whose
/// spin boxes show 0 to 20 with two decimals (coldSourceTemperatures).
template <typename Image> void setShownFloats(Image &img, float v)
{
    int k = 0; // the passport record: the measured rows above
    for (int i = 0; i < img.iCountV; ++i) {
        auto &rec = img.volParams[i];
        if (rec.iType == flowVmin || rec.iType == flowVmax)
            continue;
        rec.fStartMarkES = rec.fEndMarkES = rec.fPulseWeight = v;
        auto &fm = img.flowmeters[k++];
        fm.fMin = fm.fMax = v;
        fm.fPulseWeight = v; // not shown: OK stores the row's pulse weight in it
    }
    k = 0;
    for (int i = 0; i < img.iCountT; ++i) {
        auto &rec = img.tempParams[i];
        if (rec.iType == tempTcs)
            continue;
        rec.fStartMarkES = rec.fEndMarkES = v; // the marks, or a difference's limits
        if (rec.iType != tempSummDiff) {
            img.termometers[k].fMin = img.termometers[k].fMax = v;
            ++k;
        }
    }
    for (int i = 0; i < img.iCountP; ++i) {
        auto &rec = img.pressParams[i];
        if (rec.iType == pressPcs)
            continue;
        rec.fConst = v; // a constant, or the value Replace shows
        if (rec.iType != pressConst)
            rec.fStartMarkES = rec.fEndMarkES = rec.fAtMinCurrent = rec.fAtMaxCurrent = v;
    }
}

/// Runs `f` on the record of a table wizard's model (741 or 742 New Rules).
template <typename F> void withWizardRecord(int model, F f)
{
    if (model == typeDev741)
        f(g_cfg741);
    else
        f(g_cfg742New);
}

/// A configuration of `model` the wizard made for "H5" (pressures P1, P2
/// and the cold source), stored with P2 a constant: put into the model's
/// record as a load from the history puts it.
void storedH5WithConstant(int model)
{
    clearVelorConfig();
    g_iDevType = model;
    withWizardRecord(model, [&](auto &cfg) {
        auto &img = cfg.image();
        img.iTypeDev = quint16(model);
        img.iNumScheme = 0x5;
        scheme::descrsOfCode(img.iNumScheme, img.subsystDescrs);
        img.bTempDiffContr = img.bMassDiffContr = img.bAddQMinMax = 1;
        img.iMaxFlowmeters = model == typeDev741 ? 5 : 6;
        img.iMaxTermometers = img.iMaxPressuremeters = model == typeDev741 ? 4 : 6;
        img.tempParams[3].iType = tempTcs;
        img.pressParams[1].iType = pressConst;
        img.pressParams[2].iType = pressPcs;
    });
}

/// The texts of the two cold-source temperature boxes.
QStringList coldSourceTexts(const QWidget *w)
{
    return {w->findChild<QDoubleSpinBox *>("sbTColdHeatPeriod")->text(),
            w->findChild<QDoubleSpinBox *>("sbTColdColdPeriod")->text()};
}

} // namespace

class TestMasterTableStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newConfiguration_data() { models(); }
    void newConfiguration();
    void storedConfigurationUpdated_data() { models(); }
    void storedConfigurationUpdated();
    void failedStoreKeepsTheWizard();
    void ownModelWhateverTheDeviceType_data() { models(); }
    void ownModelWhateverTheDeviceType();
    void archiveListPastItsFieldRefused();
    void roundTrip_data();
    void roundTrip();
    void everyShownFloatKept_data();
    void everyShownFloatKept();
    void coldSourceTemperatures_data();
    void coldSourceTemperatures();
    void constantPressures_data();
    void constantPressures();

private:
    static void models()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("741") << int(typeDev741);
        QTest::newRow("742 New Rules") << int(typeDev742New);
    }
    std::unique_ptr<TTempProgramDir> m_dir;
    std::unique_ptr<QScriptedUi> m_ui;
};

void TestMasterTableStore::init()
{
    m_dir.reset(new TTempProgramDir);
    QVERIFY(cfgdb::open(programdir::file(QStringLiteral("db.sl3"))).bOk);
    m_ui.reset(new QScriptedUi);
    g_sIdCfg = QStringLiteral("-1");
    fixture::smallCatalogues(false);
}

void TestMasterTableStore::cleanup()
{
    m_ui.reset();
    cfgdb::close();
    m_dir.reset();
    g_listFlowmeters.clear();
    g_listTermometers.clear();
    g_listPressMeters.clear();
}

void TestMasterTableStore::newConfiguration()
{
    QFETCH(int, model);
    auto w = fixture::tableWizard(model);
    QVERIFY(w->fillFromMaster({"H1"}));
    w->findChild<QLineEdit *>("leComment")->setText("first");
    w->findChild<QLineEdit *>("leHardwareNumber")->setText("123");
    QSignalSpy info(w.get(), &QMasterTableBase::sigInfo);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    clickOk(w.get());
    QCOMPARE(w->result(), int(QDialog::Accepted));

    const QList<TStoredRow> rows = storedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(coefRows(), 1);
    QCOMPARE(rows[0].sNumber, QString("123-----"));
    QCOMPARE(rows[0].sDevType, QString(model == typeDev741 ? "Velor741" : "Velor742"));
    QCOMPARE(rows[0].sComment, QString("first"));
    const QDateTime stored = QDateTime::fromString(rows[0].sDate, g_sDateTimeFormat);
    QVERIFY(stored >= before && stored <= QDateTime::currentDateTime());
    QCOMPARE(rows[0].image, fixtures::imageOf(model));
    QCOMPARE(*cfgComment(model), QString("first"));
    QCOMPARE(info.size(), 2);
    QCOMPARE(info.at(0).at(0).toString(), QString("Data has been saved into device table"));
    QCOMPARE(info.at(1).at(0).toString(), QString("Data has been saved into coef table"));
    // The image holds what OK writes: the tables, the list, the scheme code, the common fields.
    const TImage742New &img = g_cfg742New.image();
    const TImage741 &img741 = g_cfg741.image();
    QCOMPARE(model == typeDev741 ? img741.iNumScheme : img.iNumScheme, quint32(1));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(model == typeDev741 ? img741.sHardwareNumber
                                                                           : img.sHardwareNumber),
                        8),
             QByteArray("123-----"));
    const quint8 *pList = model == typeDev741 ? img741.systDescription : img.systDescription;
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(pList), 20).toHex(' '),
             QByteArray("10 20 21 22 30 31 32 40 41 50 51 52 d1 d2 d3 d4 d5 c0 b0 ff"));
}

void TestMasterTableStore::storedConfigurationUpdated()
{
    QFETCH(int, model);
    auto w = fixture::tableWizard(model);
    QVERIFY(w->fillFromMaster({"H3", "C"}));
    clickOk(w.get());
    const QList<TStoredRow> first = storedRows();
    QCOMPARE(first.size(), 1);

    // Reopened from the history: the row is stored over itself, the texts
    // bound as typed.
    g_sIdCfg = QString::number(first[0].id);
    QVERIFY(cfgdb::loadCfg(first[0].id).bOk);
    auto again = fixture::reopenedWizard(model);
    QVERIFY(again);
    const QString sComment = QStringLiteral("it's \"x\"';--");
    again->findChild<QLineEdit *>("leComment")->setText(sComment);
    again->findChild<QLineEdit *>("leHardwareNumber")->setText("87654321");
    QSignalSpy info(again.get(), &QMasterTableBase::sigInfo);
    clickOk(again.get());
    QCOMPARE(again->result(), int(QDialog::Accepted));
    const QList<TStoredRow> rows = storedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(coefRows(), 1);
    QCOMPARE(rows[0].id, first[0].id);
    QCOMPARE(rows[0].sComment, sComment.left(15));
    QCOMPARE(rows[0].sNumber, QString("87654321"));
    QCOMPARE(rows[0].sDevType, first[0].sDevType);
    QCOMPARE(rows[0].image, fixtures::imageOf(model));
    // The update reports its image row alone: nothing of the descriptive row.
    QCOMPARE(info.size(), 1);
    QCOMPARE(info.at(0).at(0).toString(),
             QString("Device configuration data has been saved into coef table"));
}

void TestMasterTableStore::failedStoreKeepsTheWizard()
{
    auto w = fixture::tableWizard(typeDev742New);
    QVERIFY(w->fillFromMaster({"H1", "P"}));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QVERIFY(QSqlQuery().exec(QStringLiteral("DROP TABLE coef")));
    QSignalSpy info(w.get(), &QMasterTableBase::sigInfo);
    QSignalSpy errors(w.get(), &QMasterTableBase::sigError);
    QSignalSpy details(w.get(), &QMasterTableBase::sigErrorDetail);
    clickOk(w.get());
    QVERIFY(w->isVisible());
    QVERIFY(w->result() != QDialog::Accepted);
    QCOMPARE(storedRows().size(), 0); // the devices row went back with the failed coef row
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    QCOMPARE(m_ui->asked[0].sTitle, QString("Error"));
    QCOMPARE(m_ui->asked[0].icon, QMessageBox::Critical);
    QVERIFY(m_ui->asked[0].sText.startsWith("The configuration has not been saved into the data base.\n"));
    // A table the history needs is missing: the box says so in the user's
    // words, SQLite's own text ("no such table: coef") is for the log.
    QVERIFY(m_ui->asked[0].sText.contains("does not hold the tables of this program's history"));
    QVERIFY(!m_ui->asked[0].sText.contains("coef"));
    // SQLite's own text for the log alone, the user's words as the error.
    QCOMPARE(info.size(), 0);
    QCOMPARE(details.size(), 1);
    QVERIFY(details.at(0).at(0).toString().contains("coef"));
    QCOMPARE(errors.size(), 1);
    QVERIFY(m_ui->asked[0].sText.endsWith(errors.at(0).at(0).toString()));

    // With the table back, OK stores it.
    QVERIFY(QSqlQuery().exec(QLatin1String(cfgdb::kCreateCoef)));
    clickOk(w.get());
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(storedRows().size(), 1);
}

void TestMasterTableStore::ownModelWhateverTheDeviceType()
{
    QFETCH(int, model);
    auto w = fixture::tableWizard(model);
    QVERIFY(w->fillFromMaster({"G8"}));
    g_iDevType = typeDev743; // another model's command left it so
    const QByteArray other = fixtures::imageOf(typeDev743);
    clickOk(w.get());
    QCOMPARE(w->result(), int(QDialog::Accepted));
    const QList<TStoredRow> rows = storedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].sDevType, QString(model == typeDev741 ? "Velor741" : "Velor742"));
    QCOMPARE(rows[0].image, fixtures::imageOf(model));
    QCOMPARE(model == typeDev741 ? g_cfg741.iCountV : g_cfg742New.iCountV, quint8(1));
    QCOMPARE(fixtures::imageOf(typeDev743), other);
}

void TestMasterTableStore::archiveListPastItsFieldRefused()
{
    // "H1", "H1", "C", "P" with Qmin/Qmax and both controls need 57
    // entries: an image the resource wizard would never have let through.
    clearVelorConfig();
    g_iDevType = typeDev742New;
    TImage742New &img = g_cfg742New.image();
    img.iNumScheme = 0x1167;
    img.subsystDescrs[3] = img.subsystDescrs[2] = 0x11;
    img.subsystDescrs[1] = 0x30;
    img.subsystDescrs[0] = 0x40;
    img.bAddQMinMax = img.bTempDiffContr = img.bMassDiffContr = 1;
    img.iMaxFlowmeters = img.iMaxTermometers = img.iMaxPressuremeters = 6;
    const QByteArray before = fixtures::imageOf(typeDev742New);
    auto w = fixture::reopenedWizard(typeDev742New);
    QVERIFY(w);
    clickOk(w.get());
    QVERIFY(w->result() != QDialog::Accepted);
    QCOMPARE(m_ui->messages(),
             QStringList{"Error|The configuration can not be stored.\nThe archived parameters of the "
                         "subsystems take 57 entries; the list holds 54."});
    QCOMPARE(storedRows().size(), 0);
    QCOMPARE(fixtures::imageOf(typeDev742New), before);
}

void TestMasterTableStore::roundTrip_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("flags");
    const QStringList single{"H1", "H2", "H3", "H4", "H5", "H9", "HA", "HB", "G6", "C", "P", "G8"};
    for (int model : {741, 7421}) {
        for (const QString &sCode : single)
            QTest::addRow("%d %s", model, qPrintable(sCode)) << model << QStringList{sCode} << "QM TD MD";
        QTest::addRow("%d H5 G8 P C", model) << model << QStringList{"H5", "G8", "P", "C"} << "QM";
        QTest::addRow("%d G8 H1, Vmin/Vmax", model) << model << QStringList{"G8", "H1"} << "QM VM TD MD";
        QTest::addRow("%d H9, no option", model) << model << QStringList{"H9"} << "";
    }
}

void TestMasterTableStore::roundTrip()
{
    QFETCH(int, model);
    QFETCH(QStringList, codes);
    QFETCH(QString, flags);
    auto w = fixture::tableWizard(model, flags);
    QVERIFY(w->fillFromMaster(codes));
    fixture::fillDeviceCells(w.get());
    // Every common field away from the form's defaults.
    w->findChild<QLineEdit *>("leComment")->setText("round trip");
    w->findChild<QLineEdit *>("leHardwareNumber")->setText("20240517");
    w->findChild<QDateEdit *>("dateHeatPeriod")->setDate(QDate(2000, 10, 1));
    w->findChild<QDateEdit *>("dateColdPeriod")->setDate(QDate(2000, 4, 30));
    w->findChild<QDoubleSpinBox *>("sbTColdHeatPeriod")->setValue(7.5);
    w->findChild<QDoubleSpinBox *>("sbTColdColdPeriod")->setValue(3.25);
    w->findChild<QSpinBox *>("datePeriodReport")->setValue(25);
    w->findChild<QRadioButton *>("rbTimeSeasonsEnabled")->setChecked(true);
    w->findChild<QComboBox *>("cbUnitsEnergy")->setCurrentIndex(unitsGJ);
    const QStringList texts = fixture::wizardTexts(w.get());
    clickOk(w.get());
    QCOMPARE(w->result(), int(QDialog::Accepted));
    const TStoredRow first = storedRows().value(0);

    // Reopened from the history as the main window does it.
    clearVelorConfig();
    g_sIdCfg = QString::number(first.id);
    QVERIFY(cfgdb::loadCfg(first.id).bOk);
    auto again = fixture::reopenedWizard(model);
    QVERIFY(again);
    QCOMPARE(fixture::wizardTexts(again.get()), texts);
    QCOMPARE(again->findChild<QLineEdit *>("leComment")->text(), QString("round trip"));
    QCOMPARE(again->findChild<QLineEdit *>("leHardwareNumber")->text(), QString("20240517"));
    QCOMPARE(again->findChild<QDateEdit *>("dateHeatPeriod")->date(), QDate(2000, 10, 1));
    QCOMPARE(again->findChild<QDateEdit *>("dateColdPeriod")->date(), QDate(2000, 4, 30));
    QCOMPARE(again->findChild<QDoubleSpinBox *>("sbTColdHeatPeriod")->value(), 7.5);
    QCOMPARE(again->findChild<QDoubleSpinBox *>("sbTColdColdPeriod")->value(), 3.25);
    QCOMPARE(again->findChild<QSpinBox *>("datePeriodReport")->value(), 25);
    QVERIFY(again->findChild<QRadioButton *>("rbTimeSeasonsEnabled")->isChecked());
    QCOMPARE(again->findChild<QComboBox *>("cbUnitsPress")->currentIndex(), int(unitsMPa));
    QCOMPARE(again->findChild<QComboBox *>("cbUnitsEnergy")->currentIndex(), int(unitsGJ));
    QCOMPARE(again->bFromMaster, false);

    clickOk(again.get());
    QCOMPARE(again->result(), int(QDialog::Accepted));
    const QList<TStoredRow> rows = storedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].image.toHex(), first.image.toHex());
}

void TestMasterTableStore::everyShownFloatKept_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("value");
    for (int model : {741, 7421})
        for (int unit : {int(unitsKgfSm2), int(unitsMPa)})
            for (const fixtures::TNamedFloat &v : fixtures::extremeFloats())
                QTest::addRow("%d %s, %s", model, unit == unitsMPa ? "MPa" : "kgf/sm2", v.sName)
                    << model << unit << v.value;
}

void TestMasterTableStore::everyShownFloatKept()
{
    // A generated configuration with its devices typed, a constant chosen
    // and the pressures in `unit`, stored; then every float the wizard
    // shows set to `value` in the history's row: reopened and accepted
    // unedited, it is stored byte for byte as it was.
    QFETCH(int, model);
    QFETCH(int, unit);
    QFETCH(float, value);
    fixture::smallCatalogues(); // the constant is chosen from the catalogue's list
    auto w = fixture::tableWizard(model, "VM TD MD");
    QVERIFY(w->fillFromMaster({"H5", "G8", "P"})); // every kind of row
    w->findChild<QComboBox *>("cbUnitsPress")->setCurrentIndex(unit);
    fixture::fillDeviceCells(w.get());
    QTableWidget *press = fixture::table(w.get(), "tablePressures");
    emit press->cellDoubleClicked(1, 0);
    auto *names = qobject_cast<QComboBox *>(press->cellWidget(1, 0));
    QVERIFY(names);
    m_ui->answerDouble(1.5);
    names->setCurrentIndex(1);
    QCOMPARE(w->rowKind(typeTablePress, 1), tablegen::rowConst);
    clickOk(w.get());
    QCOMPARE(w->result(), int(QDialog::Accepted));
    const int id = storedRows().value(0).id;

    fixtures::withRecord(model, [&](auto &cfg) { setShownFloats(cfg.image(), value); });
    const QByteArray before = fixtures::imageOf(model);
    QVERIFY(before.count(fixtures::bytesOf(value)) >= 30);
    g_sIdCfg = QString::number(id);
    QVERIFY(cfgdb::storeCfg(model, g_sIdCfg).bOk);
    clearVelorConfig();
    QVERIFY(cfgdb::loadCfg(id).bOk);
    auto again = fixture::reopenedWizard(model);
    QVERIFY(again);
    clickOk(again.get());
    QCOMPARE(again->result(), int(QDialog::Accepted));
    QCOMPARE(fixtures::firstDifference(storedRows().value(0).image, before), QString());
}

void TestMasterTableStore::coldSourceTemperatures_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<float>("stored");
    QTest::addColumn<QString>("shown"); // empty: the boxes show what a new wizard shows
    for (int model : {741, 7421})
        for (const auto &c : shownvalues::kColdSourceCases)
            QTest::addRow("%d %s", model, c.sName) << model << c.value << QString(c.sShown);
}

void TestMasterTableStore::coldSourceTemperatures()
{
    // Reopened, the spin boxes (0 to 20, two decimals) take the stored
    // value by their own rules; a NaN, which they cannot show, leaves them
    // as a new wizard shows them. OK stores what they show.
    QFETCH(int, model);
    QFETCH(float, stored);
    QFETCH(QString, shown);
    const QStringList before = coldSourceTexts(fixture::tableWizard(model).get());
    storedH5WithConstant(model);
    withWizardRecord(model, [&](auto &cfg) {
        cfg.image().fTColdHeatPeriod = stored;
        cfg.image().fTColdColdPeriod = stored;
    });
    auto w = fixture::reopenedWizard(model);
    QVERIFY(w);
    const QStringList texts = coldSourceTexts(w.get());
    QCOMPARE(texts, shown.isEmpty() ? before : QStringList({shown, shown}));
    clickOk(w.get());
    QCOMPARE(w->result(), int(QDialog::Accepted));
    withWizardRecord(model, [&](auto &cfg) {
        const float fStored[] = {cfg.image().fTColdHeatPeriod, cfg.image().fTColdColdPeriod};
        for (int i = 0; i < 2; ++i)
            QCOMPARE(fixtures::bytesOf(fStored[i]).toHex(),
                     fixtures::bytesOf(floatcast::floatOfText(texts.at(i)).value_or(-1.0f)).toHex());
    });
}

void TestMasterTableStore::constantPressures_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("storedUnit");
    QTest::addColumn<int>("shownUnit"); // the unit chosen once reopened
    QTest::addColumn<float>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("kept"); // what OK stores
    // The wizard holds no constant in a range: a value out of the editors'
    // bounds shows as stored, and a NaN or an infinity shows as what it is.
    // A change of unit holds the converted value within ±99999 of the unit
    // it came from: an infinity is beyond a bound like any large number, and
    // a NaN stays one in the 741 wizard and becomes 0 in the 742 wizard.
    const float fInf = std::numeric_limits<float>::infinity();
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    const int kgf = unitsKgfSm2, mpa = unitsMPa;
    const struct {
        const char *sName;
        int iFrom, iTo;
        float value;
        const char *sShown741, *sShown742;
        float kept741, kept742;
    } kCases[] = {
        {"500", kgf, kgf, 500.0f, "500", "500", 500.0f, 500.0f},
        {"1e30", kgf, kgf, 1e30f, "1e+30", "1e+30", 1e30f, 1e30f},
        {"-1e30", kgf, kgf, -1e30f, "-1e+30", "-1e+30", -1e30f, -1e30f},
        {"NaN", kgf, kgf, fNaN, "nan", "nan", fNaN, fNaN},
        {"infinity", kgf, kgf, fInf, "inf", "inf", fInf, fInf},
        {"-infinity", kgf, kgf, -fInf, "-inf", "-inf", -fInf, -fInf},
        {"500 to MPa", kgf, mpa, 500.0f, "49.0333", "49.0333", 49.0333f, 49.0333f},
        {"1e30 to MPa", kgf, mpa, 1e30f, "9806.55", "9806.55", 9806.55f, 9806.55f},
        {"-1e30 to MPa", kgf, mpa, -1e30f, "-9806.55", "-9806.55", -9806.55f, -9806.55f},
        {"NaN to MPa", kgf, mpa, fNaN, "nan", "0", fNaN, 0.0f},
        {"infinity to MPa", kgf, mpa, fInf, "9806.55", "9806.55", 9806.55f, 9806.55f},
        {"-infinity to MPa", kgf, mpa, -fInf, "-9806.55", "-9806.55", -9806.55f, -9806.55f},
        {"infinity to kgf/sm2", mpa, kgf, fInf, "1.01971e+06", "1.01971e+06", 1019710.0f, 1019710.0f},
        {"NaN to kgf/sm2", mpa, kgf, fNaN, "nan", "0", fNaN, 0.0f},
    };
    for (int model : {741, 7421})
        for (const auto &c : kCases)
            QTest::addRow("%d %s", model, c.sName)
                << model << c.iFrom << c.iTo << c.value << QString(model == 741 ? c.sShown741 : c.sShown742)
                << (model == 741 ? c.kept741 : c.kept742);
}

void TestMasterTableStore::constantPressures()
{
    // A constant row, and a measured row replaced by a value in an
    // emergency, reopened, in another unit or not: each shows the value,
    // and OK stores the value it shows.
    QFETCH(int, model);
    QFETCH(int, storedUnit);
    QFETCH(int, shownUnit);
    QFETCH(float, stored);
    QFETCH(QString, shown);
    QFETCH(float, kept);
    storedH5WithConstant(model);
    withWizardRecord(model, [&](auto &cfg) {
        auto &img = cfg.image();
        img.iUnitsP = quint16(storedUnit);
        img.pressParams[0].iEmergency = emergReplace;
        img.pressParams[0].fConst = stored;
        img.pressParams[1].fConst = stored;
    });
    auto w = fixture::reopenedWizard(model);
    QVERIFY(w);
    w->findChild<QComboBox *>("cbUnitsPress")->setCurrentIndex(shownUnit);
    const auto *replace = w->findChild<QComboBox *>("cbEmergencyPress0");
    QCOMPARE(replace->currentIndex(), int(emergReplace));
    QCOMPARE(replace->currentText().section('\n', 1), shown);
    QCOMPARE(fixture::cell(fixture::table(w.get(), "tablePressures"), 1, 0),
             QString::fromUtf8("Конст ") + shown);
    QCOMPARE(fixtures::bytesOf(floatcast::floatOfText(shown).value_or(-1.0f)).toHex(),
             fixtures::bytesOf(kept).toHex());
    clickOk(w.get());
    QCOMPARE(w->result(), int(QDialog::Accepted));
    withWizardRecord(model, [&](auto &cfg) {
        const auto &img = cfg.image();
        QCOMPARE(int(img.iUnitsP), shownUnit);
        QCOMPARE(int(img.pressParams[0].iEmergency), int(emergReplace));
        QCOMPARE(fixtures::bytesOf(img.pressParams[0].fConst).toHex(), fixtures::bytesOf(kept).toHex());
        QCOMPARE(int(img.pressParams[1].iType), int(pressConst));
        QCOMPARE(fixtures::bytesOf(img.pressParams[1].fConst).toHex(), fixtures::bytesOf(kept).toHex());
    });
}

QTEST_MAIN(TestMasterTableStore)
#include "tst_mastertablestore.moc"
