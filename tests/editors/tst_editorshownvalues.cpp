// What a manual editor shows of a loaded value that its widget cannot take
// as it is, and what OK then stores: the cold-source temperatures' spin boxes
// (0 to 20, two decimals) and the pressures' Const and Pcs constants (held in
// the range of the shown unit), in the four editors. The window shows the
// value it will store; nothing is kept that it does not show.
#include "editorprobe.h"
#include "editors/qmanualconfig741.h"
#include "editors/qmanualconfig742new.h"
#include "editors/qmanualconfig742old.h"
#include "editors/qmanualconfig743.h"
#include "imagefixtures.h"
#include "images/derived.h"
#include "images/floatcast.h"
#include "images/globals.h"
#include "scriptedui.h"
#include "shownvalues.h"
#include "store/cfgdatabase.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>

using editorprobe::makeEditor;

namespace {

const float kFltMax = std::numeric_limits<float>::max();
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

/// Accepts the editor as the user would, every question answered Yes.
bool accepted(QManualConfigBase *e)
{
    QScriptedUi ui;
    ui.answerMessage(QMessageBox::Yes);
    return e->on_actionAccept_triggered() == 0;
}

const struct {
    const char *sName;
    int model;
} kModels[] = {
    {"741", typeDev741}, {"742New", typeDev742New}, {"742Old", typeDev742Old}, {"743", typeDev743}};

} // namespace

class TestEditorShownValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void coldSourceTemperatures_data();
    void coldSourceTemperatures();
    void pressureConstants_data();
    void pressureConstants();

private:
    QTemporaryDir m_dir;
};

void TestEditorShownValues::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(editorprobe::useProgramDir(m_dir.path()));
}

void TestEditorShownValues::init()
{
    clearVelorConfig();
    g_sIdCfg = QStringLiteral("-1");
    QVERIFY(editorprobe::freshProgramFiles(m_dir.path(), {"db.sl3"}, true));
}

void TestEditorShownValues::cleanup()
{
    cfgdb::close();
}

void TestEditorShownValues::coldSourceTemperatures_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<float>("stored");
    QTest::addColumn<QString>("shown"); // empty: the box shows what it showed before loading
    for (const auto &m : kModels)
        for (const auto &c : shownvalues::kColdSourceCases)
            QTest::addRow("%s %s", m.sName, c.sName) << m.model << c.value << QString(c.sShown);
}

void TestEditorShownValues::coldSourceTemperatures()
{
    // The box takes the stored value by its own rules (held in 0..20,
    // rounded to two decimals); a NaN, which it cannot show, leaves it as it
    // was. OK stores what the box shows, a zero without a sign.
    QFETCH(int, model);
    QFETCH(float, stored);
    QFETCH(QString, shown);
    fixtures::withRecord(model, [&](auto &cfg) {
        cfg.image().iTypeDev = quint16(model);
        cfg.image().fTColdHeatPeriod = stored;
        cfg.image().fTColdColdPeriod = stored;
    });
    auto e = makeEditor(model);
    QDoubleSpinBox *boxes[] = {e->findChild<QDoubleSpinBox *>("sbTColdHeatPeriod"),
                               e->findChild<QDoubleSpinBox *>("sbTColdColdPeriod")};
    QStringList before;
    for (QDoubleSpinBox *box : boxes) {
        QVERIFY(box);
        before << box->text();
    }
    e->loadCfgToForm();
    QStringList texts;
    for (QDoubleSpinBox *box : boxes)
        texts << box->text();
    const QStringList expected = shown.isEmpty() ? before : QStringList{shown, shown};
    QCOMPARE(texts, expected);

    QVERIFY(accepted(e.get()));
    fixtures::withRecord(model, [&](auto &cfg) {
        const float fStored[] = {cfg.image().fTColdHeatPeriod, cfg.image().fTColdColdPeriod};
        for (int i = 0; i < 2; ++i) {
            const std::optional<float> fShown = floatcast::floatOfText(texts.at(i));
            QVERIFY(fShown);
            QCOMPARE(fixtures::bytesOf(fStored[i]).toHex(), fixtures::bytesOf(*fShown).toHex());
        }
    });
}

void TestEditorShownValues::pressureConstants_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("unit"); // -1: the 742 Old-rules form, which has no unit combo (kgf/sm2)
    QTest::addColumn<int>("type"); // pressConst or pressPcs
    QTest::addColumn<float>("stored");
    QTest::addColumn<QString>("shown");
    // Per unit: Const and Pcs, each with a value inside, above and below
    // its range, the largest floats of either sign (the bounds), and a NaN
    // and an infinity (no number: "0", held in the range).
    const struct {
        const char *sUnit;
        int unit;
        const char *sConstMax, *sPcsMin, *sPcsMax;
    } kUnits[] = {
        {"kgf/sm2", unitsKgfSm2, "408", "0.8", "1.2"},
        {"MPa", unitsMPa, "40", "0.07", "0.118"},
        {"no unit", 2, "9999", "0", "9999"},
    };
    auto rows = [](const char *sModel, int model, const char *sUnit, int unit, const char *sConstMax,
                   const char *sPcsMin, const char *sPcsMax, float fConstInside, float fPcsInside) {
        auto row = [&](const char *sCase, int type, float value, const QString &sShown) {
            QTest::addRow("%s %s %s %s", sModel, sUnit, type == pressConst ? "Const" : "Pcs", sCase)
                << model << unit << type << value << sShown;
        };
        row("inside", pressConst, fConstInside, QString::number(double(fConstInside)));
        row("500", pressConst, 500, QString::number(qMin(500.0, QString(sConstMax).toDouble())));
        row("-3", pressConst, -3, "0");
        row("FLT_MAX", pressConst, kFltMax, sConstMax);
        row("-FLT_MAX", pressConst, -kFltMax, "0");
        row("NaN", pressConst, kNaN, "0");
        row("infinity", pressConst, kInf, "0");
        row("inside", pressPcs, fPcsInside, QString::number(double(fPcsInside)));
        row("1.5", pressPcs, 1.5f, unit == 2 ? QString("1.5") : QString(sPcsMax));
        row("0.5", pressPcs, 0.5f, unit == unitsMPa ? QString("0.118") : unit == 2 ? "0.5" : sPcsMin);
        row("FLT_MAX", pressPcs, kFltMax, sPcsMax);
        row("-FLT_MAX", pressPcs, -kFltMax, sPcsMin);
        row("NaN", pressPcs, kNaN, sPcsMin);
        row("-infinity", pressPcs, -kInf, sPcsMin);
    };
    for (const auto &m : kModels) {
        if (m.model == typeDev742Old) {
            rows(m.sName, m.model, "kgf/sm2", -1, "26", "0.8", "1.2", 25.5f, 1.1f);
            continue;
        }
        for (const auto &u : kUnits)
            rows(m.sName, m.model, u.sUnit, u.unit, u.sConstMax, u.sPcsMin, u.sPcsMax,
                 u.unit == unitsMPa ? 12.5f : 100.0f, u.unit == unitsMPa ? 0.1f : 1.1f);
    }
}

void TestEditorShownValues::pressureConstants()
{
    // A loaded constant is held in the range of the shown unit as a typed
    // one is: the cell shows the bound, and OK stores what the cell shows.
    QFETCH(int, model);
    QFETCH(int, unit);
    QFETCH(int, type);
    QFETCH(float, stored);
    QFETCH(QString, shown);
    fixtures::withRecord(model, [&](auto &cfg) {
        auto &img = cfg.image();
        img.iTypeDev = quint16(model);
        if constexpr (!std::is_same_v<std::decay_t<decltype(cfg)>, TCfg742Old>)
            img.iUnitsP = quint16(unit);
        img.pressParams[0].iType = quint8(type);
        img.pressParams[0].fConst = stored;
        img.iStructUseP = structUseWord(1, true);
        recalcCfgCounters(img);
    });
    auto e = makeEditor(model);
    e->loadCfgToForm();
    QTableWidget *press = editorprobe::table(e.get(), typeTablePress);
    QCOMPARE(press->rowCount(), 1);
    QCOMPARE(editorprobe::typeCombo(e.get(), typeTablePress, 0)->currentIndex(), type == pressConst ? 1 : 4);
    QCOMPARE(press->item(0, 2)->text(), shown);

    QVERIFY(accepted(e.get()));
    fixtures::withRecord(model, [&](auto &cfg) {
        QCOMPARE(int(cfg.image().pressParams[0].iType), type);
        QCOMPARE(fixtures::bytesOf(cfg.image().pressParams[0].fConst).toHex(),
                 fixtures::bytesOf(*floatcast::floatOfText(shown)).toHex());
    });
}

QTEST_MAIN(TestEditorShownValues)
#include "tst_editorshownvalues.moc"
