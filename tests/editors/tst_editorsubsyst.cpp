// Measuring subsystems in the manual editors of 742 (both rule sets), 741 and 743: the
// subsystem table driven as the user drives it (add, name, compose through
// the measuring-system dialog, remove), what the image holds after each
// step, the marks, the tariff button, the renumbering that keeps every
// subsystem on its channels, and the scheme column of a loaded configuration.
#include "editorprobe.h"
#include "editors/qmanualconfig741.h"
#include "editors/qmanualconfig742new.h"
#include "editors/qmanualconfig742old.h"
#include "editors/qmanualconfig743.h"
#include "images/derived.h"
#include "images/globals.h"
#include "scriptedui.h"
#include "systconfdriver.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCodec>
#include <QtTest>
#include <memory>

using editorprobe::makeEditor;

namespace {

/// The fixed bytes and 0xB0 that close a subsystem's group: C0 alone under
/// the Old rules, one byte more in a 743.
QByteArray tail(int model)
{
    return model == typeDev742Old ? "c0b0" : model == typeDev743 ? "d1d2d3d4d5d6c0b0" : "d1d2d3d4d5c0b0";
}

template <typename F> void withRecord(int model, F f)
{
    if (model == typeDev741)
        f(g_cfg741);
    else if (model == typeDev742Old)
        f(g_cfg742Old);
    else if (model == typeDev743)
        f(g_cfg743);
    else
        f(g_cfg742New);
}

/// The stream up to and including its end mark, in hex.
QByteArray stream(int model)
{
    QByteArray s;
    withRecord(model,
               [&](auto &cfg) { s = QByteArray((const char *)cfg.systDescription, kSystDescriptionLen); });
    const int end = s.indexOf(char(0xFF));
    return (end < 0 ? s : s.left(end + 1)).toHex();
}

/// The ten bytes of subsystem name `i`.
QByteArray name(int model, int i)
{
    QByteArray n;
    withRecord(model, [&](auto &cfg) { n = QByteArray(cfg.systNames[i], kSystNameLen); });
    return n;
}

QByteArray padded(const char *s)
{
    QByteArray n(s);
    return n + QByteArray(kSystNameLen - n.size(), '\0');
}

void put(char *field, int len, const char *text)
{
    memset(field, 0, size_t(len));
    memcpy(field, text, qMin(size_t(len), strlen(text)));
}

/// Text and colour of the "Subsystem" cell of a row.
QString markOf(QTableWidget *t, int row)
{
    const QTableWidgetItem *item = t->item(row, t->columnCount() - 1);
    if (!item || item->text().isEmpty())
        return QString();
    return item->background().color() == g_systColor ? item->text() : "uncoloured " + item->text();
}

int devType(QManualConfigBase *e)
{
    return e->modelLayout().iDevType;
}

} // namespace

class TestEditorSubsyst : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void addNameComposeRemove_data() { models(); }
    void addNameComposeRemove();
    void tableLimitsAndRefusals_data() { models(); }
    void tableLimitsAndRefusals();
    void tariffButton_data() { models(); }
    void tariffButton();
    void removalsKeepCodesOnTheirChannels_data() { models(); }
    void removalsKeepCodesOnTheirChannels();
    void schemeColumn_data() { schemeModels(); }
    void schemeColumn();

private:
    void models();
    void schemeModels();
    /// Volumes (f3 on "Elect in"), temperatures and pressures with names,
    /// three subsystems and tariffs 1 and 2, loaded into a new editor.
    std::unique_ptr<QManualConfigBase> loadedEditor(int model, quint32 iNumScheme = 0);
    QTableWidget *table(QWidget *e, const char *name) { return e->findChild<QTableWidget *>(name); }
    QPushButton *button(QWidget *e, const char *name) { return e->findChild<QPushButton *>(name); }

    QTemporaryDir m_dir;
};

void TestEditorSubsyst::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(editorprobe::useProgramDir(m_dir.path()));
    g_systColor = QColor(74, 212, 9);
}

void TestEditorSubsyst::init()
{
    clearVelorConfig();
    g_listElectChannels.clear();
}

void TestEditorSubsyst::models()
{
    schemeModels();
    QTest::newRow("742Old") << int(typeDev742Old);
    QTest::newRow("743") << int(typeDev743);
}

void TestEditorSubsyst::schemeModels()
{
    QTest::addColumn<int>("model");
    QTest::newRow("742New") << int(typeDev742New);
    QTest::newRow("741") << int(typeDev741);
}


std::unique_ptr<QManualConfigBase> TestEditorSubsyst::loadedEditor(int model, quint32 iNumScheme)
{
    withRecord(model, [&](auto &cfg) {
        auto &img = cfg.image();
        const char *const vol[] = {"V1", "V2", "E3", "V4"};
        for (int i = 0; i < 4; ++i) {
            put(img.volParams[i].sName, kParamNameLen, vol[i]);
            img.volParams[i].iType = i == 2 ? flowElectIn : flowPulseIn;
        }
        for (int i = 0; i < 3; ++i) {
            put(img.tempParams[i].sName, kParamNameLen, qPrintable(QString("T%1").arg(i + 1)));
            img.tempParams[i].iType = tempConst;
        }
        for (int i = 0; i < 2; ++i) {
            put(img.pressParams[i].sName, kParamNameLen, qPrintable(QString("P%1").arg(i + 1)));
            img.pressParams[i].iType = pressConst;
        }
        img.iStructUseV = structUseWord(4, true);
        img.iStructUseT = structUseWord(3, true);
        img.iStructUseP = structUseWord(2, true);
        // Heat: f1 t1; Power: f3 at tariffs 1 and 2; Water: f4 t3.
        const QByteArray t = tail(model);
        const QByteArray s = QByteArray::fromHex("1030" + t + "6272" + t + "1332" + t + "ff");
        memcpy(img.systDescription, s.constData(), size_t(s.size()));
        put(img.systNames[0], kSystNameLen, "Heat");
        put(img.systNames[1], kSystNameLen, "Power");
        put(img.systNames[2], kSystNameLen, "Water");
        memset(img.timeTariffs, 0xFF, sizeof(img.timeTariffs));
        img.timeTariffs[0][0] = {0, 1};
        img.timeTariffs[0][1] = {8, 2};
        if constexpr (form::THasScheme<std::decay_t<decltype(img)>>::value)
            img.iNumScheme = iNumScheme;
        recalcCfgCounters(img);
    });
    auto e = makeEditor(model);
    e->loadCfgToForm();
    return e;
}

void TestEditorSubsyst::addNameComposeRemove()
{
    QFETCH(int, model);
    auto e = makeEditor(model);
    QScriptedUi ui;
    for (const char *add : {"pbAddCons", "pbAddCons", "pbAddTemp"})
        button(e.get(), add)->click();
    QTableWidget *cons = table(e.get(), "tableCons");
    QTableWidget *temp = table(e.get(), "tableTemp");
    QTableWidget *syst = table(e.get(), "tableSubsyst");
    // f2 measures electricity; the schedule uses tariffs 1 and 2.
    auto *type = e->findChild<QComboBox *>("cbTypeOfSourceFlow1");
    type->setCurrentIndex(1);
    QVERIFY(e->isElectInput(1));
    QVERIFY(!e->isElectInput(0));
    withRecord(model, [](auto &cfg) {
        memset(cfg.timeTariffs, 0xFF, sizeof(cfg.timeTariffs));
        cfg.timeTariffs[0][0] = {0, 1};
        cfg.timeTariffs[1][0] = {7, 2};
    });

    // Add: a row named System1; only the count changes in the image.
    button(e.get(), "pbAddSyst")->click();
    QCOMPARE(syst->rowCount(), 1);
    QCOMPARE(syst->item(0, 0)->text(), QString("System1"));
    QCOMPARE(syst->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    QVERIFY(!syst->cellWidget(0, 0));
    QCOMPARE(stream(model), QByteArray("ff"));
    withRecord(model, [](auto &cfg) {
        QCOMPARE(int(cfg.iCountSyst), 1);
        QCOMPARE(int(cfg.bSystChanged), 0);
    });
    QCOMPARE(name(model, 0), padded(""));
    QVERIFY(button(e.get(), "pbRemoveSyst")->isEnabled());

    // Name it: the suggestion combo replaces the cell until a name is chosen.
    emit syst->doubleClicked(syst->model()->index(0, 0));
    auto *names = e->findChild<QComboBox *>("cbSubsyst0");
    QVERIFY(names);
    QCOMPARE(syst->cellWidget(0, 0), names);
    QCOMPARE(names->currentIndex(), -1);
    QCOMPARE(names->whatsThis(), QString("0"));
    QStringList items;
    for (int i = 0; i < names->count(); ++i)
        items << names->itemText(i);
    QCOMPARE(items, (QStringList{"System1", "Heating", "HWS", "CWS", "Airing", "HS", "Elect"}));
    names->setCurrentIndex(2);
    QCOMPARE(syst->item(0, 0)->text(), QString("HWS"));
    QVERIFY(!syst->cellWidget(0, 0));
    QVERIFY(!e->findChild<QComboBox *>("cbSubsyst0"));
    QCOMPARE(name(model, 0), padded("")); // names reach the image when composed or stored

    // A declined dialog: its name and the row counts are written, the stream is not.
    syst->setCurrentCell(0, 0);
    ui.onDialog([&](QDialog *d) {
        systconfdriver::compose(d, {"f1"});
        return int(QDialog::Rejected);
    });
    button(e.get(), "pbFixSyst")->click();
    QCOMPARE(name(model, 0), padded("HWS"));
    QCOMPARE(stream(model), QByteArray("ff"));
    withRecord(model, [](auto &cfg) {
        QCOMPARE(int(cfg.bSystChanged), 0);
        QCOMPARE(QByteArray((const char *)&cfg.iCountV, 5).toHex(), QByteArray("0201000000"));
    });

    // Compose: f2 as one code per tariff, t1; the description renames f2.
    QString sTitle;
    QObject *parent = nullptr;
    ui.onDialog([&](QDialog *d) {
        sTitle = d->windowTitle();
        parent = d->parent();
        systconfdriver::compose(d, {"f2", "t1"});
        systconfdriver::table(d)->item(0, 1)->setText("Meter");
        return systconfdriver::pressAccept(d);
    });
    button(e.get(), "pbFixSyst")->click();
    QCOMPARE(sTitle, QString::fromUtf8("Subsyst «HWS»"));
    QCOMPARE(parent, e.get());
    QCOMPARE(stream(model), "617130" + tail(model) + "ff");
    withRecord(model, [](auto &cfg) { QCOMPARE(int(cfg.bSystChanged), 1); });
    QCOMPARE(cons->item(1, 0)->text(), QString("Meter"));
    QCOMPARE(markOf(cons, 0), QString());
    QCOMPARE(markOf(cons, 1), QString("HWS"));
    QCOMPARE(markOf(temp, 0), QString("HWS"));

    // A second subsystem holding f1.
    button(e.get(), "pbAddSyst")->click();
    QCOMPARE(syst->item(1, 0)->text(), QString("System2"));
    QCOMPARE(syst->currentRow(), 1);
    ui.onDialog([](QDialog *d) {
        systconfdriver::compose(d, {"f1"});
        return systconfdriver::pressAccept(d);
    });
    button(e.get(), "pbFixSyst")->click();
    QCOMPARE(stream(model), "617130" + tail(model) + "10" + tail(model) + "ff");
    QCOMPARE(name(model, 1), padded("System2"));
    QCOMPARE(markOf(cons, 0), QString("System2"));

    // Remove the first: its group goes, the second's group and name move up with its row.
    withRecord(model, [](auto &cfg) { cfg.bSystChanged = 0; });
    syst->setCurrentCell(0, 0);
    button(e.get(), "pbRemoveSyst")->click();
    QCOMPARE(syst->rowCount(), 1);
    QCOMPARE(syst->item(0, 0)->text(), QString("System2"));
    QCOMPARE(stream(model), "10" + tail(model) + "ff");
    QCOMPARE(name(model, 0), padded("System2"));
    QCOMPARE(name(model, 1), padded(""));
    withRecord(model, [](auto &cfg) {
        QCOMPARE(int(cfg.bSystChanged), 1);
        QCOMPARE(int(cfg.iCountSyst), 1);
    });
    QCOMPARE(markOf(cons, 0), QString("System2"));
    QCOMPARE(markOf(cons, 1), QString());
    QCOMPARE(markOf(temp, 0), QString());

    // Remove the last: an empty stream, nothing left to remove.
    syst->setCurrentCell(0, 0);
    button(e.get(), "pbRemoveSyst")->click();
    QCOMPARE(syst->rowCount(), 0);
    QCOMPARE(stream(model), QByteArray("ff"));
    QCOMPARE(name(model, 0), padded(""));
    withRecord(model, [](auto &cfg) { QCOMPARE(int(cfg.iCountSyst), 0); });
    QVERIFY(!button(e.get(), "pbRemoveSyst")->isEnabled());
    QVERIFY(button(e.get(), "pbAddSyst")->isEnabled());
    QCOMPARE(markOf(cons, 0), QString());
    QCOMPARE(ui.countOf(QScriptedUi::Message), 0);
}

void TestEditorSubsyst::tableLimitsAndRefusals()
{
    QFETCH(int, model);
    auto e = makeEditor(model);
    QScriptedUi ui;
    QTableWidget *syst = table(e.get(), "tableSubsyst");

    // Nothing selected: composing and removing say so and change nothing.
    const QByteArray before = QByteArray((const char *)imageBytes(model).pData, imageSizeOf(model));
    button(e.get(), "pbFixSyst")->click();
    button(e.get(), "pbRemoveSyst")->setEnabled(true);
    button(e.get(), "pbRemoveSyst")->click();
    QCOMPARE(ui.messages(), (QStringList{"Error|Select any of subsyst", "Error|Select any of subsyst"}));
    QCOMPARE(ui.asked[0].icon, QMessageBox::Critical);
    QCOMPARE(ui.countOf(QScriptedUi::Dialog), 0);
    QCOMPARE(QByteArray((const char *)imageBytes(model).pData, imageSizeOf(model)), before);

    // Eight subsystems at most, sixteen under the Old rules.
    const int limit = model == typeDev742Old ? 16 : 8;
    for (int i = 0; i < limit; ++i)
        button(e.get(), "pbAddSyst")->click();
    QCOMPARE(syst->rowCount(), limit);
    QCOMPARE(syst->item(limit - 1, 0)->text(), "System" + QString::number(limit));
    QVERIFY(!button(e.get(), "pbAddSyst")->isEnabled());
    withRecord(model, [&](auto &cfg) { QCOMPARE(int(cfg.iCountSyst), limit); });

    // An open name combo below the removed row is closed, not left with a stale row.
    emit syst->doubleClicked(syst->model()->index(5, 0));
    QVERIFY(e->findChild<QComboBox *>("cbSubsyst5"));
    syst->setCurrentCell(2, 0);
    button(e.get(), "pbRemoveSyst")->click();
    QVERIFY(!e->findChild<QComboBox *>("cbSubsyst5"));
    QCOMPARE(syst->item(4, 0)->text(), QString("System6"));
    QVERIFY(button(e.get(), "pbAddSyst")->isEnabled());
    withRecord(model, [&](auto &cfg) { QCOMPARE(int(cfg.iCountSyst), limit - 1); });

    // Esc closes a name combo and keeps the row's name.
    emit syst->doubleClicked(syst->model()->index(0, 0));
    auto *names = e->findChild<QComboBox *>("cbSubsyst0");
    QVERIFY(names);
    QTest::keyClick(names, Qt::Key_Escape);
    QVERIFY(!e->findChild<QComboBox *>("cbSubsyst0"));
    QCOMPARE(syst->item(0, 0)->text(), QString("System1"));
}

void TestEditorSubsyst::tariffButton()
{
    QFETCH(int, model);
    auto e = makeEditor(model);
    withRecord(model, [](auto &cfg) {
        memset(cfg.timeTariffs, 0xFF, sizeof(cfg.timeTariffs));
        cfg.timeTariffs[2][0] = {0, 3};
    });
    g_listElectChannels = {0x10}; // left by an earlier configuration
    QScriptedUi ui;
    QString sClass;
    QObject *parent = nullptr;
    QList<quint8> offered;
    ui.onDialog([&](QDialog *d) {
        sClass = d->metaObject()->className();
        parent = d->parent();
        offered = g_listElectChannels;
        return int(QDialog::Rejected);
    });
    auto *pb = button(e.get(), "pbElectEnergConfig");
    pb->setEnabled(true); // an "Elect in" row enables it
    pb->click();
    QCOMPARE(sClass, QString(model == typeDev741 ? "QTarrifGridV741" : "QTarrifGrid"));
    QCOMPARE(parent, e.get());
    QCOMPARE(offered, QList<quint8>{0x20});
}

void TestEditorSubsyst::removalsKeepCodesOnTheirChannels()
{
    QFETCH(int, model);
    auto e = loadedEditor(model);
    QScriptedUi ui;
    QTableWidget *cons = table(e.get(), "tableCons");
    QTableWidget *temp = table(e.get(), "tableTemp");
    QTableWidget *syst = table(e.get(), "tableSubsyst");
    QCOMPARE(syst->rowCount(), 3);
    QCOMPARE(markOf(cons, 2), QString("Power"));
    QCOMPARE(markOf(cons, 3), QString("Water"));

    // f2 goes: the codes of f3 (tariff codes too) and f4 follow their rows.
    cons->setCurrentCell(1, 0);
    button(e.get(), "pbRemoveCons")->click();
    QCOMPARE(ui.countOf(QScriptedUi::Message), 0);
    QCOMPARE(stream(model), "1030" + tail(model) + "6171" + tail(model) + "1232" + tail(model) + "ff");
    withRecord(model, [](auto &cfg) { QCOMPARE(int(cfg.bSystChanged), 1); });
    QCOMPARE(markOf(cons, 0), QString("Heat"));
    QCOMPARE(markOf(cons, 1), QString("Power"));
    QCOMPARE(markOf(cons, 2), QString("Water"));

    // The second subsystem goes: the third's group and name move up together.
    syst->setCurrentCell(1, 0);
    button(e.get(), "pbRemoveSyst")->click();
    QCOMPARE(stream(model), "1030" + tail(model) + "1232" + tail(model) + "ff");
    QCOMPARE(name(model, 1), padded("Water"));
    QCOMPARE(name(model, 2), padded(""));
    withRecord(model, [](auto &cfg) { QCOMPARE(int(cfg.iCountSyst), 2); });
    QCOMPARE(markOf(cons, 1), QString());
    QCOMPARE(markOf(cons, 2), QString("Water"));
    QCOMPARE(markOf(temp, 2), QString("Water"));

    // The dialog of the moved row shows its own parameters; accepting them
    // unchanged writes the same stream.
    QStringList shown;
    ui.onDialog([&](QDialog *d) {
        shown = systconfdriver::rowsOf(d);
        return systconfdriver::pressAccept(d);
    });
    syst->setCurrentCell(1, 0);
    button(e.get(), "pbFixSyst")->click();
    QCOMPARE(shown, (QStringList{"f3=V4", "t3=T3"}));
    QCOMPARE(stream(model), "1030" + tail(model) + "1232" + tail(model) + "ff");
}

void TestEditorSubsyst::schemeColumn()
{
    QFETCH(int, model);
    // Heating on scheme 1, power on 7, water on 6: three pictures titled by the subsystems.
    auto e = loadedEditor(model, 0x176);
    auto *frame = e->findChild<QFrame *>("frame");
    QList<QPushButton *> pictures;
    for (int k = 0; k < 4; ++k)
        if (auto *pb = frame->findChild<QPushButton *>(QString("pbScheme%1").arg(k)))
            pictures << pb;
    QCOMPARE(pictures.size(), 3);
    const QStringList titles{"Heat", "Power", "Water"};
    for (int k = 0; k < 3; ++k)
        QVERIFY(pictures[k]->findChild<QLabel *>("labSchemeTitle")->text().contains(titles[k]));
    // Scheme 1's feed pipe: the first pressure and temperature and V1, set apart per model.
    const QLabel *feed = pictures[0]->findChild<QLabel *>("labSchemeParam1");
    QCOMPARE(feed->text(), QString(devType(e.get()) == typeDev741 ? "P1 T1V1" : "P1 T1 V1"));
    QCOMPARE(pictures[1]->findChild<QLabel *>("labSchemeParam1")->text(), QString("V3"));

    // Without a scheme code the frame holds no picture.
    auto plain = loadedEditor(model, 0);
    QVERIFY(!plain->findChild<QFrame *>("frame")->findChild<QPushButton *>());
}

QTEST_MAIN(TestEditorSubsyst)
#include "tst_editorsubsyst.moc"
