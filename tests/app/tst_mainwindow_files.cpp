// The "*.dat" commands of the main window against files and disks as they
// come: a name typed without ".dat" over an existing file, a full disk, a
// file far too large, and the day's log file and the connection settings on
// a full disk. The reason is said in the user's words; the system's own text
// goes to the log.
#include "app/mainwindow.h"
#include "fullfilesystem.h"
#include "images/globals.h"
#include "scriptedui.h"
#include "store/cfgdatabase.h"
#include "store/cfgfile.h"
#include "store/programdir.h"
#include "tempprogramdir.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <cerrno>
#include <memory>

// Each test gets a fresh program directory and database from init, so no file, stored row or
// prompt carries over from an earlier test.
class TestMainWindowFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void existingFileIsAskedAbout_data();
    void existingFileIsAskedAbout();
    void fullDiskKeepsTheFile_data();
    void fullDiskKeepsTheFile();
    void tooLargeFileRefused();
    void logFileOnFullDisk();
    void connectionSettingsOnFullDisk();

private:
    // The window is built with only a program name as its argument list. The prompts recorded
    // while it is constructed are dropped, so each test's asked list starts at the prompts of its
    // own command.
    std::unique_ptr<MainWindow> makeWindow()
    {
        auto w = std::make_unique<MainWindow>(QStringList{QStringLiteral("velorconfigurator")});
        m_ui->asked.clear(); // no serial port here: the start-up probe warns first
        return w;
    }
    // These helpers find the window's widgets by object name, so the tests rely on those names as
    // they stand in the window's form.
    QString statusText(MainWindow *w) { return w->findChild<QLabel *>("labStatus")->text(); }
    QString logText(MainWindow *w) { return w->findChild<QTextEdit *>("teLog")->toPlainText(); }
    void click(MainWindow *w, const char *sButton) { w->findChild<QPushButton *>(sButton)->click(); }
    // An unreadable or absent file reads as an empty array, which is how the new-file case of
    // fullDiskKeepsTheFile compares a file that was never created.
    static QByteArray readFile(const QString &sPath)
    {
        QFile f(sPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString filePath(const QString &sName) const { return m_dir->path() + QLatin1Char('/') + sName; }
    /// The user's words for a write past the file-size limit (a full disk),
    /// and the system's own text of it.
    const QString kNoRoom = QStringLiteral("no room is left for the file on the disk");
    // qt_error_string gives the platform's text for EFBIG. The tests expect that text in the log
    // only, never in the status line or the message box.
    const QString kSystemText = qt_error_string(EFBIG);

    std::unique_ptr<TTempProgramDir> m_dir;
    std::unique_ptr<QScriptedUi> m_ui;
};

// The restart and log-to-file globals are reset here because some tests set them and the window
// reads them.
void TestMainWindowFiles::init()
{
    m_dir.reset(new TTempProgramDir);
    QVERIFY(m_dir->isValid());
    g_bRestart = false;
    g_bLogToFile = false;
    m_ui.reset(new QScriptedUi);
    // One stored 741 configuration, serial number 74100001.
    cfgdb::open(programdir::file(QStringLiteral("db.sl3")));
    clearVelorConfig();
    // Exactly eight characters are copied with no terminator; the same number reappears in the
    // status text checked after a successful save.
    memcpy(g_cfg741.sHardwareNumber, "74100001", 8);
    cfgdb::storeCfg(741, QStringLiteral("-1"));
    // The database is closed again before any window is made.
    cfgdb::close();
}

void TestMainWindowFiles::cleanup()
{
    m_ui.reset();
    m_dir.reset();
}

void TestMainWindowFiles::existingFileIsAskedAbout_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer"); // to the question, when asked
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    // Typed as "cfg", the path gains ".dat" after the dialog returns and lands on the existing
    // cfg.dat, so the window asks the question itself.
    QTest::newRow("without .dat, replace") << "cfg" << int(QMessageBox::Yes) << true << true;
    QTest::newRow("without .dat, keep") << "cfg" << int(QMessageBox::No) << true << false;
    // With the suffix the dialog itself has asked.
    QTest::newRow("with .dat") << "cfg.dat" << -1 << false << true;
}

void TestMainWindowFiles::existingFileIsAskedAbout()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    auto w = makeWindow();
    const QString sPath = filePath(QStringLiteral("cfg.dat"));
    // A 3541-byte body of 0x42 bytes is packed into a valid file that differs from what a save
    // writes. Comparing bytes afterwards therefore tells a kept file from a replaced one.
    const QByteArray other = packCfgFile(QByteArray(3541, '\x42'));
    {
        QFile f(sPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(other);
    }
    m_ui->answerFile(filePath(typed));
    // The "with .dat" row carries -1, so no message answer is scripted for it.
    if (answer >= 0)
        m_ui->answerMessage(QMessageBox::StandardButton(answer));
    // A kept file brings the dialog back at its name; cancelled there.
    click(w.get(), "pbSaveCfg");

    // The first prompt of every row is the file dialog, whether or not the question follows.
    const QScriptedUi::Prompt dialog = m_ui->asked.first();
    QCOMPARE(dialog.sTitle, QStringLiteral("Select a file for configuration"));
    QCOMPARE(dialog.sSuffix, QStringLiteral("dat"));
    if (asked) {
        QCOMPARE(m_ui->asked.at(1).sTitle, QStringLiteral("Confirmation"));
        QCOMPARE(m_ui->asked.at(1).sText, "File " + sPath + " already exists.\nDo you want to replace it?");
    } else {
        QCOMPARE(m_ui->countOf(QScriptedUi::Message), 0);
    }
    if (replaced) {
        // A replaced file holds the 741 image plus 20 bytes.
        QCOMPARE(readFile(sPath).size(), g_cfg741.imageSize() + 20);
        QCOMPARE(statusText(w.get()), " Info: Configuration №1 of device №74100001 saved into " + sPath);
    } else {
        QCOMPARE(readFile(sPath), other);
        QCOMPARE(m_ui->asked.at(2).sDir, sPath);
        QCOMPARE(statusText(w.get()), QStringLiteral(" Info: Configuration has not been saved"));
    }
}

void TestMainWindowFiles::fullDiskKeepsTheFile_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("over a valid file") << true;
    QTest::newRow("new file") << false;
}

void TestMainWindowFiles::fullDiskKeepsTheFile()
{
    QFETCH(bool, existing);
    auto w = makeWindow();
    const QString sPath = filePath(QStringLiteral("full.dat"));
    const QByteArray old = packCfgFile(QByteArray(3541, '\x42'));
    if (existing) {
        QFile f(sPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    m_ui->answerFile(sPath);
    {
        // The file's buffer takes the image; the disk refuses it at the flush.
        TFileSizeLimit limit(1000);
        click(w.get(), "pbSaveCfg");
    }
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Error"));
    // The message opens with the path and the user's words and closes with the not-saved note; the
    // system's text is checked only in the log.
    QVERIFY2(m_ui->asked.last().sText.startsWith("File " + sPath + " cannot be written (" + kNoRoom),
             qPrintable(m_ui->asked.last().sText));
    QVERIFY(m_ui->asked.last().sText.endsWith("Configuration has not been saved"));
    QVERIFY2(logText(w.get()).contains(" Error: The system said: " + kSystemText),
             qPrintable(logText(w.get())));
    QVERIFY(!statusText(w.get()).contains(kSystemText));
    QVERIFY(!statusText(w.get()).contains("saved into"));
    QVERIFY(!logText(w.get()).contains("saved into"));
    // Over a valid file the old bytes survive; for a new name no file is left behind at all.
    QCOMPARE(QFileInfo::exists(sPath), existing);
    QCOMPARE(readFile(sPath), existing ? old : QByteArray());
}

void TestMainWindowFiles::tooLargeFileRefused()
{
    auto w = makeWindow();
    const QString sPath = filePath(QStringLiteral("video.dat"));
    {
        QFile f(sPath);
        // resize makes a 1.2 GB file without writing its bytes; the load must refuse it by size
        // alone, and the message prints 1200000000.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(1200) * 1000 * 1000)); // sparse
    }
    clearVelorConfig();
    // The device type is set to 0 so that an unchanged 0 afterwards shows the load set no model.
    g_iDevType = 0;
    m_ui->answerFile(sPath);
    click(w.get(), "pbLoadCfg");
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Error"));
    QCOMPARE(m_ui->asked.last().sText, "File " + sPath +
                                           " is too large for a configuration file: 1200000000 bytes (a "
                                           "configuration file has a few kilobytes).\nLoad aborted");
    QCOMPARE(g_iDevType, 0);
}

void TestMainWindowFiles::logFileOnFullDisk()
{
    auto w = makeWindow();
    g_bLogToFile = true;
    // One line is written before the limit, so the log file already exists when the later writes
    // fail.
    w->log(QStringLiteral("fits"));
    {
        TFileSizeLimit limit(200);
        // Three 300-character lines each exceed the 200-byte limit. The log must still show
        // "cannot be written" once, not once per failed line.
        for (int i = 0; i < 3; ++i)
            w->log(QString(300, QLatin1Char('x')));
    }
    g_bLogToFile = false;
    QCOMPARE(logText(w.get()).count(QStringLiteral("cannot be written")), 1);
    QVERIFY2(statusText(w.get()).contains(": " + kNoRoom), qPrintable(statusText(w.get())));
    QVERIFY(!statusText(w.get()).contains(kSystemText));
    QVERIFY(logText(w.get()).contains(" Error: The system said: " + kSystemText));
}

void TestMainWindowFiles::connectionSettingsOnFullDisk()
{
    auto w = makeWindow();
    bool bRestarted = false;
    // The hook stands in for starting the program again and only records that a restart was
    // attempted.
    w->setStartDetachedHook([&](const QString &, const QStringList &, const QString &) {
        bRestarted = true;
        return true;
    });
    const QString sIni = filePath(QStringLiteral("cfg/connection.ini"));
    const QByteArray old = readFile(sIni);
    // A copy of the current parameters, so that the port name is the only setting that differs.
    QConnParam par = g_connParam;
    par.sPort = QString(3000, QLatin1Char('p')); // the settings become larger than the limit
    g_bLogToFile = false;
    {
        TFileSizeLimit limit(2000);
        w->storeConnParamAndRestart(par);
    }
    QVERIFY(!bRestarted);
    // Exactly one message is shown: the error, with no restart question after it.
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Error"));
    // The path in this message uses native separators, unlike the other messages in this file.
    QCOMPARE(m_ui->asked.last().sText, "The connection parameters have not been saved\nFile " +
                                           QDir::toNativeSeparators(sIni) + " cannot be written: " + kNoRoom +
                                           ": free some space on it, then try again");
    QVERIFY(logText(w.get()).contains(" Error: The system said: " + kSystemText));
    // The ini file keeps its old bytes and the restart flag stays false.
    QCOMPARE(readFile(sIni), old);
    QVERIFY(!g_bRestart);
}

QTEST_MAIN(TestMainWindowFiles)
#include "tst_mainwindow_files.moc"
