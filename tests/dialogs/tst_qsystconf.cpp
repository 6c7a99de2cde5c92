// The measuring-system dialogs of the four models, opened as an editor opens
// them (execSystConf) by a small stand-in editor, and driven offscreen
// through their widgets: the stream each model's image holds afterwards, and
// every refusal leaving the image as it was.
#include "dialogs/qsystconfbase.h"
#include "dialogs/subsystemdialogs.h"
#include "images/globals.h"
#include "rules/subsystems.h"
#include "rules/tariffs.h"
#include "scriptedui.h"
#include "systconfdriver.h"

#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QtTest>
#include <cstring>

using namespace systconfdriver;

namespace {

/// Plays the editor: the names of the rows of its five parameter tables and
/// which volume rows are electric inputs.
struct TEditor {
    // Chooses which of the four images, and which model's rules, execSystConf serves; a test sets
    // it before calling open.
    int model = typeDev741;
    // The sizes of these lists (3, 3, 3, 2, 2) are the row counts the opener writes into the
    // image. A stored code is described by the name at its row, so f3 shows as "Vh3".
    std::array<QStringList, 5> names{QStringList{"Vh1", "Vh2", "Vh3"}, QStringList{"T1", "T2", "T3"},
                                     QStringList{"P1", "P2", "P3"}, QStringList{"G1", "G2"},
                                     QStringList{"Q1", "Q2"}};
    // Row indexes in the volume list that count as electric inputs. The lambda on the next lines
    // answers execSystConf's question for one row at a time.
    QSet<int> electRows;

    // The driver is registered before execSystConf runs because the dialog is modal. The driver
    // gets the open dialog, acts on it, and returns the result code the dialog ends with.
    TSystConfRun open(QScriptedUi &ui, int iRow, const QString &sName, std::function<int(QDialog *)> drive)
    {
        ui.onDialog(drive);
        return execSystConf(
            model, iRow, sName, names, [this](uchar r) { return electRows.contains(r); }, nullptr);
    }
};

QByteArray hex(const QByteArray &h)
{
    // Spaces are removed before decoding, so "30 31" and "3031" both give the bytes 0x30 0x31.
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

/// Fixed bytes and 0xB0 of a group of `model`.
QByteArray tailHex(int model)
{
    // Hex text rather than bytes, so it can be joined directly to the hex literals in the data
    // rows.
    return subsyst::systModel(model)->emptyGroup().toHex();
}

QByteArray streamOf(int model)
{
    // Copies the whole field of kStreamLen bytes, including whatever lies past the end mark, so
    // tests can check those bytes too.
    return QByteArray(reinterpret_cast<const char *>(subsyst::systImageOf(model).pStream),
                      subsyst::kStreamLen);
}

void setStream(int model, const QByteArray &h)
{
    const QByteArray b = hex(h);
    // Only the decoded bytes are written over the start of the field, and the rest keeps its old
    // contents. For example, "ff" writes one byte.
    std::memcpy(subsyst::systImageOf(model).pStream, b.constData(), size_t(b.size()));
}

quint8 changedFlag(int model)
{
    return *subsyst::systImageOf(model).pChanged;
}

/// The stream part of a field: up to and including the end mark.
QByteArray live(const QByteArray &f)
{
    // With no 0xFF the whole field is returned as hex. Otherwise the bytes 41 c0 b0 ff 20 give
    // "41c0b0ff".
    const int end = f.indexOf(char(0xFF));
    return (end < 0 ? f : f.left(end + 1)).toHex();
}

const QList<int> kModels{typeDev741, typeDev742Old, typeDev742New, typeDev743};

} // namespace

class TestSystConf : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void packing_data();
    void packing();
    void descriptionsAndOpening();
    void tooManyParameters_data();
    void tooManyParameters();
    void repeatedAcrossSubsystems();
    void repeatedRows();
    void electricInputWithoutTariffs_data();
    void electricInputWithoutTariffs();
    void electChannelsOfThisImage();
    void notAParameter();
    void loadingStoredRows();
    void roomPerModel_data();
    void roomPerModel();
    void decline();
    void cellCombo();
};

void TestSystConf::init()
{
    // Every image is reset before each test. The electric channel list is cleared separately
    // because several tests fill it themselves.
    clearVelorConfig();
    g_listElectChannels.clear();
    // Every dialog serves its own model, whatever the current device type.
    g_iDevType = typeDev741;
}

void TestSystConf::packing_data()
{
    // Each row gives the model, the stored stream, the subsystem row to open, the parameters
    // composed in that order, the electric volume rows, and the expected live stream.
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("subsystem");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QList<int>>("electRows");
    QTest::addColumn<QByteArray>("stream");
    const QByteArray t = tailHex(typeDev741);
    const QList<int> none;
    QTest::newRow("741: f1 q1 as the second subsystem")
        << int(typeDev741) << "3031" + t + "ff" << 1 << QStringList{"f1", "q1"} << none
        << "3031" + t + "1050" + t + "ff";
    QTest::newRow("741: codes follow the rows")
        << int(typeDev741) << "3031" + t + "ff" << 1 << QStringList{"q1", "f1"} << none
        << "3031" + t + "5010" + t + "ff";
    QTest::newRow("741: the first of two replaced")
        << int(typeDev741) << "3031" + t + "1050" + t + "ff" << 0 << QStringList{"t3"} << none
        << "32" + t + "1050" + t + "ff";
    QTest::newRow("741: electric f3, tariffs 1 and 2")
        << int(typeDev741) << QByteArray("ff") << 0 << QStringList{"f3"} << QList<int>{2}
        << "6272" + t + "ff";
    QTest::newRow("742 Old: p2") << int(typeDev742Old) << QByteArray("ff") << 0 << QStringList{"p2"} << none
                                 << QByteArray("41c0b0ff");
    QTest::newRow("742 Old: g1 t2 after a group")
        << int(typeDev742Old) << QByteArray("41c0b0ff") << 1 << QStringList{"g1", "t2"} << none
        << QByteArray("41c0b02031c0b0ff");
    QTest::newRow("743: t1") << int(typeDev743) << QByteArray("ff") << 0 << QStringList{"t1"} << none
                             << QByteArray("30d1d2d3d4d5d6c0b0ff");
    QTest::newRow("742 New: no rows") << int(typeDev742New) << QByteArray("ff") << 0 << QStringList{} << none
                                      << QByteArray("d1d2d3d4d5c0b0ff");
    QTest::newRow("742 New: row 2 while row 1 has no group")
        << int(typeDev742New) << "10" + t + "ff" << 2 << QStringList{"t1"} << none
        << "10" + t + t + "30" + t + "ff";
    // Row 1 is opened while only the end mark is stored, so the expected stream starts with an
    // empty group that stands in for row 0.
    QTest::newRow("741: lone end mark, row 1")
        << int(typeDev741) << QByteArray("ff") << 1 << QStringList{"p3"} << none << t + "42" + t + "ff";
    QTest::newRow("743: the only group rewritten shorter")
        << int(typeDev743) << QByteArray("303132d1d2d3d4d5d6c0b0ff") << 0 << QStringList{"q2"} << none
        << QByteArray("51d1d2d3d4d5d6c0b0ff");
}

void TestSystConf::packing()
{
    QFETCH(int, model);
    QFETCH(QByteArray, stored);
    QFETCH(int, subsystem);
    QFETCH(QStringList, params);
    QFETCH(QList<int>, electRows);
    QFETCH(QByteArray, stream);
    setStream(model, stored);
    const QByteArray before = streamOf(model);
    TEditor editor;
    editor.model = model;
    editor.electRows = QSet<int>(electRows.begin(), electRows.end());
    QScriptedUi ui;
    const TSystConfRun run = editor.open(ui, subsystem, "Syst", [&](QDialog *d) {
        // QVERIFY returns from a void function when it fails, so it cannot sit directly in this
        // int-returning driver. On failure only the inner lambda ends; the dialog is still
        // accepted, and the test is marked failed.
        [&] { QVERIFY(compose(d, params)); }();
        return pressAccept(d);
    });
    QVERIFY(run.bAccepted);
    QCOMPARE(ui.countOf(QScriptedUi::Message), 0);
    const QByteArray after = streamOf(model);
    QCOMPARE(live(after), stream);
    // Past the new end mark the field keeps its bytes.
    QCOMPARE(after.mid(stream.size() / 2), before.mid(stream.size() / 2));
    QCOMPARE(changedFlag(model), quint8(1));
    QStringList sorted = params;
    sorted.sort();
    // QMap yields its keys in ascending order, so comparing against the sorted parameters checks
    // that there is exactly one description entry per composed parameter.
    QCOMPARE(QStringList(run.mapParamDescr.keys()), sorted);
    // The other models' images are not touched.
    for (int other : kModels)
        if (other != model)
            QCOMPARE(live(streamOf(other)), QByteArray("ff"));
}

void TestSystConf::descriptionsAndOpening()
{
    TEditor editor;
    QScriptedUi ui;
    QString title;
    const TSystConfRun run = editor.open(ui, 0, "Heating", [&](QDialog *d) {
        title = d->windowTitle();
        compose(d, {"t2", "f1"});
        // Row 1 holds f1, so its description becomes "Boiler". t2 keeps the default "T2" taken
        // from the editor's names.
        table(d)->item(1, 1)->setText("Boiler");
        return pressAccept(d);
    });
    QCOMPARE(title, QString::fromUtf8("Subsyst «Heating»"));
    QVERIFY(run.bAccepted);
    QCOMPARE(run.mapParamDescr, (QMap<QString, QString>{{"t2", "T2"}, {"f1", "Boiler"}}));
    // Before the dialog, the opener wrote the name and the row counts.
    QCOMPARE(QByteArray(g_cfg741.systNames[0], kSystNameLen), QByteArray("Heating\0\0\0", 10));
    // The five counts are read as consecutive bytes starting at iCountV: 3, 3, 3, 2, 2, the sizes
    // of the editor's lists.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&g_cfg741.iCountV), 5).toHex(),
             QByteArray("0303030202"));
}

void TestSystConf::tooManyParameters_data()
{
    QTest::addColumn<int>("model");
    for (int model : kModels)
        QTest::addRow("%d", model) << model;
}

void TestSystConf::tooManyParameters()
{
    QFETCH(int, model);
    // Four tariffs: an electric input takes four codes.
    const tariffs::TTariffTables t = tariffs::tariffTables(model);
    // Pattern 0 gets switch points at hours 0, 6, 12 and 18, with tariffs 1 to 4. That puts all
    // four tariffs in use.
    for (int e = 0; e < 4; ++e)
        (*t.pTimeTariffs)[0][e] = TTimeTariff{quint8(6 * e), quint8(e + 1)};
    // Another subsystem so long that f1 and f2 together (8 codes) overflow
    // the field by one byte, while f1 alone fits.
    const subsyst::TSystModel &m = *subsyst::systModel(model);
    // others plus the fixed bytes of two groups comes to 47 whatever groupOverhead returns, so
    // every model is brought to the same edge.
    const int others = 47 - 2 * m.groupOverhead();
    QByteArray codes;
    for (int i = 0; i < others; ++i)
        codes.append(char(0x20 + i));
    // The stored stream is one group holding others codes, followed by the end mark.
    setStream(model, (codes + m.emptyGroup()).toHex() + "ff");
    const QByteArray before = streamOf(model);

    TEditor editor;
    editor.model = model;
    editor.electRows = {0, 1};
    QScriptedUi ui;
    int firstResult = -1;
    QByteArray streamAfterRefusal;
    // 0xEE is a value no refusal should leave, so a driver that never reached this step would show
    // up in the comparison.
    quint8 flagAfterRefusal = 0xEE;
    const TSystConfRun run = editor.open(ui, 1, "Power", [&](QDialog *d) {
        compose(d, {"f1", "f2"});
        firstResult = pressAccept(d);
        streamAfterRefusal = streamOf(model);
        flagAfterRefusal = changedFlag(model);
        // The dialog is still there: taking a parameter out lets it store.
        table(d)->setCurrentCell(1, 0);
        button(d, "pbRemoveSyst")->click();
        return pressAccept(d);
    });
    QCOMPARE(firstResult, int(QDialog::Rejected));
    QCOMPARE(streamAfterRefusal, before);
    QCOMPARE(flagAfterRefusal, quint8(0));
    QCOMPARE(ui.messages(), (QStringList{"Error|To many parameters"}));
    QCOMPARE(ui.asked.last().icon, QMessageBox::Critical);

    QVERIFY(run.bAccepted);
    // f1's four codes sit between the earlier group and the new group's fixed bytes. Only this
    // prefix is compared, because the bytes after it keep the old field contents.
    const QByteArray expected = codes + m.emptyGroup() + hex("60708090") + m.emptyGroup() + char(0xFF);
    QCOMPARE(streamOf(model).left(expected.size()).toHex(), expected.toHex());
}

void TestSystConf::repeatedAcrossSubsystems()
{
    const QByteArray t = tailHex(typeDev741);
    // Three groups, for subsystem rows 0, 1 and 2. Row 2 is the one opened, so its third group is
    // rewritten.
    setStream(typeDev741, "30" + t + "10" + t + "50" + t + "ff");
    std::memcpy(g_cfg741.systNames[0], "Heating", 7);
    std::memcpy(g_cfg741.systNames[1], "HWS", 3);
    const QByteArray before = streamOf(typeDev741);
    TEditor editor;
    QScriptedUi ui;
    int firstResult = -1;
    QByteArray streamAfterRefusal;
    const TSystConfRun run = editor.open(ui, 2, "Airing", [&](QDialog *d) {
        compose(d, {"q1", "t1"});
        firstResult = pressAccept(d);
        streamAfterRefusal = streamOf(typeDev741);
        // Replacing t1 in row 1 with t2 removes the clash with subsystem 0, so the second accept
        // stores.
        choose(d, 1, "t2");
        return pressAccept(d);
    });
    QCOMPARE(firstResult, int(QDialog::Rejected));
    QCOMPARE(streamAfterRefusal, before);
    // The message names the stored subsystem that already uses t1 and the name this dialog was
    // opened with.
    QCOMPARE(ui.messages(),
             (QStringList{"Warning|Value t1 are founded in folowing systems:\nHeating\nAiring\n"
                          "One parameter can`t repeating in different subsystems\n"
                          "Save proccess is broken"}));
    QVERIFY(run.bAccepted);
    QCOMPARE(live(streamOf(typeDev741)), "30" + t + "10" + t + "5031" + t + "ff");
}

void TestSystConf::repeatedRows()
{
    TEditor editor;
    QScriptedUi ui;
    int result = -1;
    const TSystConfRun run = editor.open(ui, 0, "Heating", [&](QDialog *d) {
        compose(d, {"g1", "t1", "g1"});
        result = pressAccept(d);
        // Returning the refused result closes the dialog, so the run reports it was not accepted.
        return result;
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!run.bAccepted);
    QCOMPARE(ui.messages(), (QStringList{"Warning|Some repeated cells fonded.\nSave proccess is broken"}));
    QCOMPARE(live(streamOf(typeDev741)), QByteArray("ff"));
    QCOMPARE(changedFlag(typeDev741), quint8(0));
}

void TestSystConf::electricInputWithoutTariffs_data()
{
    tooManyParameters_data();
}

void TestSystConf::electricInputWithoutTariffs()
{
    QFETCH(int, model);
    // Filling every byte with 0xFF leaves no switch point in any pattern, so f2's electric codes
    // have no tariff to use.
    std::memset(tariffs::tariffTables(model).pTimeTariffs, 0xFF, sizeof(tariffs::TTimeTable));
    TEditor editor;
    editor.model = model;
    // Row 1 of the volume list is the one f2 refers to.
    editor.electRows = {1};
    QScriptedUi ui;
    int result = -1;
    editor.open(ui, 0, "Power", [&](QDialog *d) {
        compose(d, {"t1", "f2"});
        result = pressAccept(d);
        return result;
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(ui.countOf(QScriptedUi::Message), 1);
    QVERIFY(ui.messages().value(0).startsWith("Warning|Parameter f2 is an electric input"));
    QCOMPARE(live(streamOf(model)), QByteArray("ff"));
}

void TestSystConf::electChannelsOfThisImage()
{
    // The list still names tariffs 3 and 4 of an earlier configuration; this
    // image uses tariffs 1 and 2 only.
    g_listElectChannels = {0x20, 0x30};
    TEditor editor;
    editor.model = typeDev742New;
    editor.electRows = {2};
    QScriptedUi ui;
    QList<quint8> listInDialog;
    const TSystConfRun run = editor.open(ui, 0, "Power", [&](QDialog *d) {
        // Read inside the driver, so this captures the list as the opener left it, before anything
        // is stored.
        listInDialog = g_listElectChannels;
        compose(d, {"f3"});
        return pressAccept(d);
    });
    // The opener rebuilt the list from this image's tariffs before the dialog showed, dropping the
    // earlier entries.
    QCOMPARE(listInDialog, (QList<quint8>{0x00, 0x10}));
    QVERIFY(run.bAccepted);
    QCOMPARE(live(streamOf(typeDev742New)), "6272" + tailHex(typeDev742New) + "ff");
}

void TestSystConf::notAParameter()
{
    TEditor editor;
    QScriptedUi ui;
    int result = -1;
    editor.open(ui, 0, "Heating", [&](QDialog *d) {
        // Typed in place: f9 is no row of the editor's three volume rows.
        button(d, "pbAddSyst")->click();
        table(d)->item(0, 0)->setText("f9");
        // Kept to be returned. The second accept, after the cell is changed to "Temperatures", is
        // refused as well and gives the second message.
        result = pressAccept(d);
        table(d)->item(0, 0)->setText("Temperatures");
        pressAccept(d);
        return result;
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(ui.countOf(QScriptedUi::Message), 2);
    QVERIFY(ui.messages().value(0).startsWith("Warning|\"f9\" in row 1 is none of the parameters"));
    QVERIFY(ui.messages().value(1).startsWith("Warning|\"Temperatures\" in row 1"));
    QCOMPARE(live(streamOf(typeDev741)), QByteArray("ff"));
}

void TestSystConf::loadingStoredRows()
{
    // f3 stored for three tariff channels, then t2, then t5, which the
    // editor's three temperature rows no longer have; the image now uses
    // two tariffs.
    const QByteArray t = tailHex(typeDev741);
    setStream(typeDev741, "10" + t + "62728231" + "34" + t + "ff");
    TEditor editor;
    editor.electRows = {2};
    QScriptedUi ui;
    QStringList loaded;
    int refused = -1;
    bool bAddEnabled = false;
    bool bRemoveEnabled = false;
    const TSystConfRun run = editor.open(ui, 1, "Power", [&](QDialog *d) {
        // rowsOf lists "code=description". t5 has no row among the editor's three temperature
        // names, so it shows "***".
        loaded = rowsOf(d);
        bAddEnabled = button(d, "pbAddSyst")->isEnabled();
        bRemoveEnabled = button(d, "pbRemoveSyst")->isEnabled();
        // Refused because of t5. The dialog stays open so the row can be removed.
        refused = pressAccept(d);
        // Row 2 is t5. Once it is removed, the second accept stores f3 and t2.
        table(d)->setCurrentCell(2, 0);
        button(d, "pbRemoveSyst")->click();
        return pressAccept(d);
    });
    QCOMPARE(loaded, (QStringList{"f3=Vh3", "t2=T2", "t5=***"}));
    QVERIFY(bAddEnabled);
    QVERIFY(bRemoveEnabled);
    QCOMPARE(refused, int(QDialog::Rejected));
    QVERIFY(ui.messages().value(0).startsWith("Warning|\"t5\" in row 3"));
    QVERIFY(run.bAccepted);
    // Stored again with the tariffs the image uses now.
    QCOMPARE(live(streamOf(typeDev741)), "10" + t + "627231" + t + "ff");
}

void TestSystConf::roomPerModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("room");
    // The largest number of rows the add button allows for each model.
    QTest::newRow("741") << int(typeDev741) << 47;
    QTest::newRow("742 Old") << int(typeDev742Old) << 52;
    QTest::newRow("742 New") << int(typeDev742New) << 47;
    QTest::newRow("743") << int(typeDev743) << 46;
}

void TestSystConf::roomPerModel()
{
    QFETCH(int, model);
    QFETCH(int, room);
    TEditor editor;
    editor.model = model;
    QScriptedUi ui;
    int rows = -1;
    bool bEnabledAgain = false;
    editor.open(ui, 0, "S", [&](QDialog *d) {
        // 60 clicks exceed every room, so the row count shows where adding stops.
        for (int i = 0; i < 60; ++i)
            button(d, "pbAddSyst")->click();
        rows = table(d)->rowCount();
        button(d, "pbRemoveSyst")->click();
        bEnabledAgain = button(d, "pbAddSyst")->isEnabled();
        // Returns without accepting, so nothing is stored.
        return int(QDialog::Rejected);
    });
    QCOMPARE(rows, room);
    QVERIFY(bEnabledAgain);
}

void TestSystConf::decline()
{
    const QByteArray t = tailHex(typeDev743);
    setStream(typeDev743, "30" + t + "ff");
    const QByteArray before = streamOf(typeDev743);
    TEditor editor;
    editor.model = typeDev743;
    QScriptedUi ui;
    const TSystConfRun run = editor.open(ui, 0, "HWS", [&](QDialog *d) {
        compose(d, {"q1"});
        // The decline button closes the dialog itself, so the driver returns the result that was
        // already set.
        button(d, "pbDecline")->click();
        return d->result();
    });
    QVERIFY(run.bOpened);
    QVERIFY(!run.bAccepted);
    QVERIFY(run.mapParamDescr.isEmpty());
    QCOMPARE(streamOf(typeDev743), before);
    QCOMPARE(changedFlag(typeDev743), quint8(0));
    // The name and counts were written by the opener before the dialog ran, so declining does not
    // undo them.
    QCOMPARE(QByteArray(g_cfg743.systNames[0], 3), QByteArray("HWS"));
    QCOMPARE(g_cfg743.iCountT, quint8(3));
}

void TestSystConf::cellCombo()
{
    TEditor editor;
    editor.model = typeDev742Old;
    QScriptedUi ui;
    editor.open(ui, 0, "S", [&](QDialog *d) {
        button(d, "pbAddSyst")->click();
        [&] {
            QVERIFY(choose(d, 0, "p2"));
            QCOMPARE(rowsOf(d), QStringList{"p2=P2"});
            // A double click in column 0 puts a combo named cbSystParam0 in the cell, preselected
            // with the row's code.
            emit table(d)->doubleClicked(table(d)->model()->index(0, 0));
            auto *cb = d->findChild<QComboBox *>("cbSystParam0");
            QVERIFY(cb);
            QCOMPARE(cb->currentText(), QString("p2"));
            QCOMPARE(cb->itemText(0), QString("Vol/Powermeters"));
            auto *model = qobject_cast<QStandardItemModel *>(cb->model());
            // Positions 0, 4, 8, 12 and 15 are centred headings that cannot be chosen. Item 1,
            // right after a heading, can.
            for (int pos : {0, 4, 8, 12, 15}) {
                QCOMPARE(model->item(pos)->flags(), Qt::ItemFlags(Qt::NoItemFlags));
                QCOMPARE(model->item(pos)->textAlignment(), Qt::Alignment(Qt::AlignCenter));
            }
            QVERIFY(model->item(1)->flags() & Qt::ItemIsSelectable);
            // A double click on the description opens no combo.
            emit table(d)->doubleClicked(table(d)->model()->index(0, 1));
            // Only the combo from column 0 remains, so the description cell opened none.
            QCOMPARE(d->findChildren<QComboBox *>(QRegularExpression("^cbSystParam")).size(), 1);
        }();
        return int(QDialog::Rejected);
    });
}

QTEST_MAIN(TestSystConf)
#include "tst_qsystconf.moc"
