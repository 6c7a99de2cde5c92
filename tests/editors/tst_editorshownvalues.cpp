// What a manual editor shows of a loaded value that its widget cannot take
// as it is, and what OK then stores: the cold-source temperatures' spin boxes
// (0 to 20, two decimals), in the four editors. The window shows the value it
// will store; nothing is kept that it does not show.
#include "editorprobe.h"
#include "editors/qmanualconfig741.h"
#include "editors/qmanualconfig742new.h"
#include "editors/qmanualconfig742old.h"
#include "editors/qmanualconfig743.h"
#include "imagefixtures.h"
#include "images/floatcast.h"
#include "images/globals.h"
#include "scriptedui.h"
#include "store/cfgdatabase.h"

#include <QDoubleSpinBox>
#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>

namespace {

const float kFltMax = std::numeric_limits<float>::max();
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

std::unique_ptr<QManualConfigBase> makeEditor(int model)
{
    g_iDevType = model;
    if (model == typeDev741)
        return std::make_unique<QManualConfig741>();
    if (model == typeDev742Old)
        return std::make_unique<QManualConfig742Old>();
    if (model == typeDev743)
        return std::make_unique<QManualConfig743>();
    return std::make_unique<QManualConfig742New>();
}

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
    const struct {
        const char *sName;
        float value;
        const char *sShown;
    } kCases[] = {
        {"in range", 12.5f, "12.50"},
        {"above the range", 25.0f, "20.00"},
        {"below the range", -1.0f, "0.00"},
        {"three decimals", 5.123f, "5.12"},
        {"rounded up to the bound", 19.999f, "20.00"},
        {"FLT_MAX", kFltMax, "20.00"},
        {"-FLT_MAX", -kFltMax, "0.00"},
        {"infinity", kInf, "20.00"},
        {"-infinity", -kInf, "0.00"},
        {"negative denormal", -1e-40f, "0.00"},
        {"NaN", kNaN, ""},
    };
    for (const auto &m : kModels)
        for (const auto &c : kCases)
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

QTEST_MAIN(TestEditorShownValues)
#include "tst_editorshownvalues.moc"
