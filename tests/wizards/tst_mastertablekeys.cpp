// The table wizard's keys (object names, subsystem colour, lock-in-archive
// flag, diagnostic box) with their exact modifiers, the subsystem marks they
// repaint, and the tariff button.
#include "mastertablefixture.h"
#include "scriptedui.h"
#include "store/programdir.h"
#include "store/settingsfiles.h"
#include "tempprogramdir.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using fixture::cell;
using fixture::table;

namespace {

/// The subsystem cell of a row: its name and, when painted, its colour.
QString mark(const QTableWidget *tbl, int r)
{
    // The subsystem column is taken to be the table's last column, so the helper follows whatever
    // column count the wizard builds.
    const QTableWidgetItem *item = tbl->item(r, tbl->columnCount() - 1);
    // A row with no item there gives "-". An item with empty text still gives "@" plus its colour,
    // for example "@#ffffff".
    if (!item)
        return QStringLiteral("-");
    const QBrush b = item->background();
    // Example: text "CWS1" on QColor(10, 20, 30) gives "CWS1@#0a141e". An item whose brush style
    // is Qt::NoBrush gives "CWS1@none".
    return item->text() + QLatin1Char('@') + (b.style() == Qt::NoBrush ? QString("none") : b.color().name());
}

} // namespace

// Each slot gets a fresh temporary program directory and scripted UI from init(). cleanup() puts
// back the globals that the wizard's keys change, so one test's toggles never reach the next.
class TestMasterTableKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void objectNames();
    void lockInArchiveAndDiagnostic();
    void otherModifiersDoNothing_data();
    void otherModifiersDoNothing();
    void subsystemColour();
    void cancelledColourKeepsIt();
    void colourNotSavedIsAnError();
    void marksFollowTheWizardsSubsystems();
    void tariffButton_data();
    void tariffButton();

private:
    std::unique_ptr<TTempProgramDir> m_dir;
    std::unique_ptr<QScriptedUi> m_ui;
    QColor m_colour;
};

// The previous subsystem colour is saved before it is replaced by (74, 212, 9). The cancel test
// expects that colour as "#4ad409".
void TestMasterTableKeys::init()
{
    m_dir.reset(new TTempProgramDir);
    m_ui.reset(new QScriptedUi);
    m_colour = g_systColor;
    g_systColor = QColor(74, 212, 9);
}

// The UI is dropped before the directory it was made in. The globals go back to the values that
// otherModifiersDoNothing asserts: lock on, names off.
void TestMasterTableKeys::cleanup()
{
    m_ui.reset();
    m_dir.reset();
    g_bShowObjectNames = false;
    bLockParamInArch = true;
    g_systColor = m_colour;
    // tariffButton fills this list, so it is emptied for the following tests.
    g_listElectChannels.clear();
}

void TestMasterTableKeys::objectNames()
{
    fixture::smallCatalogues();
    auto w = fixture::tableWizard(typeDev742New);
    QVERIFY(w->fillFromMaster({"H1"}));
    const QString sTitle = w->windowTitle();
    QTest::keyClick(w.get(), Qt::Key_I, Qt::AltModifier);
    QCOMPARE(m_ui->messages(), QStringList{"Information|bObjectName=1"});
    // A catalogue list that gets the focus names itself in the title.
    QTableWidget *vol = table(w.get(), "tableVolumes");
    // The double-click makes a combo box the cell widget of (0, 0). Its focus-in event is what
    // writes its object name into the title.
    emit vol->cellDoubleClicked(0, 0);
    QWidget *combo = vol->cellWidget(0, 0);
    QVERIFY(combo);
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(combo, &in);
    QCOMPARE(w->windowTitle(), QString("cbNameFlowmeter0"));
    QTest::keyClick(w.get(), Qt::Key_I, Qt::AltModifier);
    QCOMPARE(m_ui->messages().last(), QString("Information|bObjectName=0"));
    // With names off, a focus-in on the wizard leaves the title that was set while names were on.
    QCoreApplication::sendEvent(w.get(), &in);
    QCOMPARE(w->windowTitle(), QString("cbNameFlowmeter0"));
    QVERIFY(sTitle != w->windowTitle());
}

void TestMasterTableKeys::lockInArchiveAndDiagnostic()
{
    auto w = fixture::tableWizard(typeDev741);
    // Ctrl+L flips bLockParamInArch from the true left by cleanup(). Each state is reported as a
    // warning, and Ctrl+U adds the diagnostic warning.
    QTest::keyClick(w.get(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(bLockParamInArch, false);
    QTest::keyClick(w.get(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(bLockParamInArch, true);
    QTest::keyClick(w.get(), Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(m_ui->messages(), (QStringList{"Warning|bLockParamInArch=0", "Warning|bLockParamInArch=1",
                                            "Warning|dateEdit=NULL"}));
}

void TestMasterTableKeys::otherModifiersDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Each row is a handled key with the wrong modifiers, or C alone. Only the exact modifier set
    // may act.
    QTest::newRow("Alt+Shift+C") << int(Qt::Key_C) << int(Qt::AltModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Alt+L") << int(Qt::Key_L) << int(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << int(Qt::ControlModifier);
    QTest::newRow("Alt+U") << int(Qt::Key_U) << int(Qt::AltModifier);
    QTest::newRow("C") << int(Qt::Key_C) << int(Qt::NoModifier);
}

void TestMasterTableKeys::otherModifiersDoNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto w = fixture::tableWizard(typeDev742New);
    // The data columns hold ints, so the key and modifiers are cast back to Qt types here.
    QTest::keyClick(w.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Nothing may be asked of the user and neither flag may change.
    QCOMPARE(m_ui->asked.size(), 0);
    QCOMPARE(bLockParamInArch, true);
    QCOMPARE(g_bShowObjectNames, false);
}

void TestMasterTableKeys::subsystemColour()
{
    auto w = fixture::tableWizard(typeDev742New, "QM");
    QVERIFY(w->fillFromMaster({"C"}));
    m_ui->answerColor(QColor(10, 20, 30));
    // Alt+C asks for a colour once. The answer goes to the global, to the settings file, and to
    // the marks.
    QTest::keyClick(w.get(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(m_ui->asked.size(), 1);
    QCOMPARE(m_ui->asked[0].sTitle, QString("Select a color"));
    QCOMPARE(g_systColor, QColor(10, 20, 30));
    QCOMPARE(settingsfiles::readSystColor(), QColor(10, 20, 30));
    // (10, 20, 30) in hex is #0a141e.
    QCOMPARE(mark(table(w.get(), "tableVolumes"), 0), QString("CWS1@#0a141e"));
}

void TestMasterTableKeys::cancelledColourKeepsIt()
{
    auto w = fixture::tableWizard(typeDev742New, "QM");
    QVERIFY(w->fillFromMaster({"C"}));
    m_ui->answerCancel();
    QTest::keyClick(w.get(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(g_systColor, QColor(74, 212, 9));
    // A cancelled dialog writes no settings file, and the marks keep the colour from init().
    QVERIFY(!QFile::exists(programdir::file("cfg/ui.ini")));
    QCOMPARE(mark(table(w.get(), "tableVolumes"), 0), QString("CWS1@#4ad409"));
}

void TestMasterTableKeys::colourNotSavedIsAnError()
{
    // A folder where the settings file belongs: the colour holds for this
    // run, and the error says that the next start will not have it (a
    // preference: no box).
    const QString sIni = programdir::file("cfg/ui.ini");
    // A directory made at the settings file's path makes writing that file fail.
    QVERIFY(QDir().mkpath(sIni));
    auto w = fixture::tableWizard(typeDev742New, "QM");
    QVERIFY(w->fillFromMaster({"C"}));
    QSignalSpy errors(w.get(), &QMasterTableBase::sigError);
    m_ui->answerColor(QColor(10, 20, 30));
    QTest::keyClick(w.get(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(g_systColor, QColor(10, 20, 30));
    QCOMPARE(mark(table(w.get(), "tableVolumes"), 0), QString("CWS1@#0a141e"));
    QCOMPARE(errors.count(), 1);
    const QString sError = errors.first().first().toString();
    QVERIFY2(sError.startsWith("The colour of the subsystems has not been saved to " +
                               QDir::toNativeSeparators(sIni)),
             qPrintable(sError));
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 0);
}

void TestMasterTableKeys::marksFollowTheWizardsSubsystems()
{
    // The marks are the subsystems the wizard holds (the record's list is not
    // written before OK): "H1" archives its first flowmeter only, "C" its one.
    auto w = fixture::tableWizard(typeDev741, "QM");
    // "H1" then "C" give subsystems Heating1 and CWS1. Volume row 1 belongs to neither subsystem,
    // so it gets white.
    QVERIFY(w->fillFromMaster({"H1", "C"}));
    m_ui->answerColor(QColor(Qt::red));
    QTest::keyClick(w.get(), Qt::Key_C, Qt::AltModifier);
    QTableWidget *vol = table(w.get(), "tableVolumes");
    QTableWidget *temp = table(w.get(), "tableTemperatures");
    QTableWidget *press = table(w.get(), "tablePressures");
    QCOMPARE(QStringList({mark(vol, 0), mark(vol, 1), mark(vol, 2)}),
             QStringList({"Heating1@#ff0000", "@#ffffff", "CWS1@#ff0000"}));
    QCOMPARE(QStringList({mark(temp, 0), mark(temp, 1), mark(press, 0), mark(press, 1)}),
             QStringList({"Heating1@#ff0000", "Heating1@#ff0000", "Heating1@#ff0000", "Heating1@#ff0000"}));
    // The subsystem column, index 11 of the volumes table, is not editable.
    QVERIFY(!(vol->item(0, 11)->flags() & Qt::ItemIsEditable));

    // Marks stop at the subsystems the wizard names.
    table(w.get(), "tableSubsyst")->removeRow(1);
    // With row 1 of the subsystem table gone, the next Alt+C paints CWS1's row white instead of
    // blue.
    m_ui->answerColor(QColor(Qt::blue));
    QTest::keyClick(w.get(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(mark(vol, 0), QString("Heating1@#0000ff"));
    QCOMPARE(mark(vol, 2), QString("@#ffffff"));
}

void TestMasterTableKeys::tariffButton_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("dialog");
    // Each device model is paired with the class name of the tariff dialog its button must open.
    QTest::newRow("741") << int(typeDev741) << "QTarrifGridV741";
    QTest::newRow("742 New Rules") << int(typeDev742New) << "QTarrifGrid";
}

void TestMasterTableKeys::tariffButton()
{
    QFETCH(int, model);
    QFETCH(QString, dialog);
    auto w = fixture::tableWizard(model);
    auto *pb = w->findChild<QPushButton *>("pbElectEnergConfig");
    // The button stays disabled until the master has filled the tables with "H3" and "P".
    QVERIFY(!pb->isEnabled());
    QVERIFY(w->fillFromMaster({"H3", "P"}));
    QVERIFY(pb->isEnabled());
    // A foreign device type is set so the test can see that the button switches to the model's
    // type only while the dialog runs.
    g_iDevType = typeDev743; // left so by another command
    QString sClass;
    QObject *parent = nullptr;
    int iTypeInside = 0;
    // The handler records the dialog's class, parent and the device type seen inside, then
    // rejects.
    m_ui->onDialog([&](QDialog *d) {
        sClass = d->metaObject()->className();
        parent = d->parent();
        iTypeInside = g_iDevType;
        return int(QDialog::Rejected);
    });
    pb->click();
    QCOMPARE(sClass, dialog);
    QCOMPARE(parent, w.get());
    QCOMPARE(iTypeInside, model);
    // The foreign type is back after the rejected dialog.
    QCOMPARE(g_iDevType, int(typeDev743));
    // The default schedule uses tariffs 1 and 2.
    QCOMPARE(g_listElectChannels, (QList<quint8>{0x00, 0x10}));
}

QTEST_MAIN(TestMasterTableKeys)
#include "tst_mastertablekeys.moc"
