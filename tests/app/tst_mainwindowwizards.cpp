// The main window's wizard command: device-type choice, resource wizard,
// and the table wizard it fills from the accepted resources.
#include "app/mainwindow.h"
#include "images/globals.h"
#include "scriptedui.h"
#include "tempprogramdir.h"
#include "wizards/qmaster.h"
#include "wizards/qmastertablebase.h"
#include "wizards/qmasterv741.h"
#include "wizardwalk.h"

#include <QComboBox>
#include <QCommandLinkButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using fixture::choose;
using fixture::walkHeating;

// Drives the main window's Master command through QScriptedUi: each test queues dialog handlers
// with onDialog in the order the dialogs open (device chooser, resource wizard, table wizard),
// clicks btnMaster, then checks what the handlers and the scripted UI recorded.
class TestMainWindowWizards : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resourcesFillTheTables_data();
    void resourcesFillTheTables();
    void acceptedTablesShowTheNewestRow();
    void declinedChooserRunsNothing();
    void rejectedWizardReportsNothing();

private:
    std::unique_ptr<MainWindow> makeWindow()
    {
        auto w = std::make_unique<MainWindow>(QStringList{QStringLiteral("velorconfigurator")});
        // No serial port here: the start-up probe warns first.
        m_ui->asked.clear();
        return w;
    }
    QString status(MainWindow *w) { return w->findChild<QLabel *>(QStringLiteral("labStatus"))->text(); }
    void clickMaster(MainWindow *w)
    {
        w->findChild<QCommandLinkButton *>(QStringLiteral("btnMaster"))->click();
    }

    std::unique_ptr<TTempProgramDir> m_dir;
    std::unique_ptr<QScriptedUi> m_ui;
};

void TestMainWindowWizards::init()
{
    m_dir.reset(new TTempProgramDir);
    // Stops before any window is built if the temporary program folder could not be set up.
    QVERIFY(m_dir->isValid());
    g_bRestart = false;
    g_bLogToFile = false;
    m_ui.reset(new QScriptedUi);
}

void TestMainWindowWizards::cleanup()
{
    // Torn down in reverse order of creation: the scripted UI first, then the folder.
    m_ui.reset();
    m_dir.reset();
}

void TestMainWindowWizards::resourcesFillTheTables_data()
{
    // entry is the chooser row to pick, type the g_iDevType the command must set, and inputs the
    // expected iMaxFlowmeters, iMaxTermometers and iMaxPressuremeters of the table wizard.
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("wizardClass");
    QTest::addColumn<QString>("tablesClass");
    QTest::addColumn<QList<int>>("inputs");
    QTest::newRow("741") << 0 << 741 << "QMasterV741"
                         << "QMasterTableV741" << QList<int>{5, 4, 4};
    QTest::newRow("742 New Rules") << 1 << 7421 << "QMaster"
                                   << "QMasterTable" << QList<int>{6, 6, 6};
}

void TestMainWindowWizards::resourcesFillTheTables()
{
    QFETCH(int, entry);
    QFETCH(int, type);
    QFETCH(QString, wizardClass);
    QFETCH(QString, tablesClass);
    QFETCH(QList<int>, inputs);

    auto w = makeWindow();
    // Stale id and comment, so the presets check can show the command reset them: the id must read
    // "-1" and the comment be empty once the resource wizard opens.
    g_sIdCfg = QStringLiteral("12");
    g_cfg742New.sComment = QStringLiteral("left over");
    QStringList offered;
    // choose picks row `entry` and collects the offered entries into `offered`.
    m_ui->onDialog([&](QDialog *chooser) { return choose(chooser, entry, &offered); });
    QList<bool> presets;
    m_ui->onDialog([&](QDialog *dialog) {
        auto *wizard = qobject_cast<QMasterBase *>(dialog);
        // Any other dialog is rejected rather than walked, which ends the command and shows up as
        // a mismatch in the later checks.
        if (!wizard)
            return int(QDialog::Rejected);
        // Seven flags: the four wizard presets, then empty comment, matching type and "-1" id; the
        // expected {false, true, …} means only bAddVMinMax starts off.
        presets = {wizard->bAddVMinMax, wizard->bAddQMinMax, wizard->bTempDiffContr, wizard->bMassDiffContr};
        // By now the records are reset and the type is chosen.
        presets << g_cfg742New.sComment.isEmpty() << (g_iDevType == type)
                << (g_sIdCfg == QLatin1String("-1"));
        // walkHeating marks the resources; the checks below expect one heating subsystem with two
        // flowmeters (volumes "V1V2", code "1").
        return walkHeating(dialog);
    });
    QString sClass, sVolumes, sCode;
    QList<int> copied;
    // Starts true, so the !bParent check fails if this handler never ran; iSchemeInRecord starts
    // at 0 for the same reason.
    bool bParent = true;
    quint32 iSchemeInRecord = 0;
    m_ui->onDialog([&](QDialog *dialog) {
        auto *tables = qobject_cast<QMasterTableBase *>(dialog);
        if (!tables)
            return int(QDialog::Rejected);
        sClass = tables->metaObject()->className();
        bParent = tables->parent() != nullptr;
        copied = {tables->iMaxFlowmeters, tables->iMaxTermometers, tables->iMaxPressuremeters,
                  tables->bAddVMinMax,    tables->bAddQMinMax,     tables->bTempDiffContr,
                  tables->bMassDiffContr};
        const QTableWidget *vol = tables->findChild<QTableWidget *>("tableVolumes");
        for (int r = 0; r < vol->rowCount(); ++r)
            sVolumes += vol->verticalHeaderItem(r)->text();
        sCode = tables->findChild<QLabel *>("labCodePattern")->text();
        // Read while the table wizard is open: the record must hold scheme 1 here and 0 again
        // after Cancel.
        iSchemeInRecord = type == 741 ? g_cfg741.iNumScheme : g_cfg742New.iNumScheme;
        // Queues Yes for the "Quit without saving configuration?" box that Cancel raises; the
        // handler then returns the dialog's own result.
        m_ui->answerMessage(QMessageBox::Yes);
        tables->findChild<QPushButton *>("pbCancel")->click();
        return tables->result();
    });
    // Starts on tab 0, so the tab checks can tell whether the command switched pages.
    w->findChild<QTabWidget *>("tab")->setCurrentIndex(0);
    clickMaster(w.get());

    QCOMPARE(offered, QStringList({"Velor-741", "Velor-742 new rules"}));
    QCOMPARE(m_ui->texts(),
             QStringList({"QSelectDialog", wizardClass,
                          "<font face=\"Courier new\" size=5>A device configuration is prepared "
                          "according with marked resources.\nInput primary devices parameters and "
                          "save the configuration.</font>",
                          tablesClass,
                          "<font face=\"Courier new\" size=5>Quit without saving "
                          "configuration?</font>"}));
    // asked[2] is the information box after the resource wizard, asked[4] the quit confirmation.
    QCOMPARE(m_ui->asked[2].sTitle, QString("Information"));
    QCOMPARE(m_ui->asked[4].sTitle, QString("Confirmation"));
    QCOMPARE(presets, (QList<bool>{false, true, true, true, true, true, true}));
    // The table wizard has no parent and holds the resources: one heating
    // subsystem with its two flowmeters.
    QCOMPARE(sClass, tablesClass);
    QVERIFY(!bParent);
    // The bools promote to 0 or 1, so for 741 the expected list is {5, 4, 4, 0, 1, 1, 1}.
    QCOMPARE(copied, inputs + QList<int>({false, true, true, true}));
    QCOMPARE(sVolumes, QString("V1V2"));
    QCOMPARE(sCode, QString("1"));
    QCOMPARE(iSchemeInRecord, quint32(1));
    // Left without OK: the record is as the command started it.
    QCOMPARE(type == 741 ? g_cfg741.iNumScheme : g_cfg742New.iNumScheme, quint32(0));
    QCOMPARE(w->findChild<QTabWidget *>("tab")->currentIndex(), 0);
}

void TestMainWindowWizards::acceptedTablesShowTheNewestRow()
{
    auto w = makeWindow();
    m_ui->onDialog([](QDialog *chooser) { return choose(chooser, 1, nullptr); });
    m_ui->onDialog(walkHeating);
    // Accepting the table wizard untouched is enough for the window to switch to tab 1.
    m_ui->onDialog([](QDialog *) { return int(QDialog::Accepted); });
    w->findChild<QTabWidget *>("tab")->setCurrentIndex(0);
    clickMaster(w.get());
    // Chooser, resource wizard and table wizard, one dialog each.
    QCOMPARE(m_ui->countOf(QScriptedUi::Dialog), 3);
    QCOMPARE(w->findChild<QTabWidget *>("tab")->currentIndex(), 1);
}

void TestMainWindowWizards::declinedChooserRunsNothing()
{
    auto w = makeWindow();
    const QString sBefore = status(w.get());
    // A stale id, to show that declining the chooser still leaves the id at "-1".
    g_sIdCfg = QStringLiteral("12");
    m_ui->onDialog([](QDialog *chooser) {
        // Declining closes the chooser, so no wizard runs and the status line keeps its text.
        chooser->findChild<QPushButton *>(QStringLiteral("pbDecline"))->click();
        return chooser->result();
    });
    clickMaster(w.get());
    QCOMPARE(m_ui->countOf(QScriptedUi::Dialog), 1);
    QCOMPARE(status(w.get()), sBefore);
    QCOMPARE(g_sIdCfg, QStringLiteral("-1"));
}

void TestMainWindowWizards::rejectedWizardReportsNothing()
{
    auto w = makeWindow();
    const QString sBefore = status(w.get());
    m_ui->onDialog([](QDialog *chooser) { return choose(chooser, 0, nullptr); });
    // Rejecting the resource wizard must end the command: no table wizard, no message box, no
    // status change.
    m_ui->onDialog([](QDialog *) { return int(QDialog::Rejected); });
    clickMaster(w.get());
    QCOMPARE(m_ui->countOf(QScriptedUi::Dialog), 2);
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 0);
    QCOMPARE(status(w.get()), sBefore);
}

QTEST_MAIN(TestMainWindowWizards)
#include "tst_mainwindowwizards.moc"
