// The main window: start-up in a fresh program directory, command line,
// history commands, status line and log, blocking, closing and restart.
// Every test runs with a temporary program and current directory.
#include "absentport.h"
#include "app/mainwindow.h"
#include "damageddb.h"
#include "documents/qorganizationinfo.h"
#include "images/codetables.h"
#include "images/globals.h"
#include "link/qrequest.h"
#include "namedpipe.h"
#include "scriptedui.h"
#include "store/catalogues.h"
#include "store/cfgdatabase.h"
#include "store/programdir.h"

#include "store/historymodel.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBox>
#include <QtTest>
#include <cerrno>
#include <memory>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshStart();
    void commandLine_data();
    void commandLine();
    void historyShowsEveryRow();
    void wholeFileCheckWaitsForFirstPaint();
    void removalReselects();
    void copyByKeyCopiesOnce();
    void damagedRowSaysSo();
    void refusedCellEditIsUndone();
    void editOfRemovedRowIsRefused();
    void saveAndLoadFile();
    void conversionRefusalIsShown();
    void errorTexts_data();
    void errorTexts();
    void logCapAndClear();
    void logFile();
    void logFileFailureReportedOnce_data();
    void logFileFailureReportedOnce();
    void blockUIWidgets();
    void closingRefusedDuringExchange();
    void exchangeThreadWiring();
    void connectionDialogRestarts();
    void portNameWithNul();
    void restartReadsWhatWasWritten();
    void startedFromAnotherFolder();
    void addressOutsideTheBusIsRefused();
    void organizationInfoOpens();
    void organizationInfoNotSavedIsAnError();
    void unusableDatabaseIsReported();
    void unopenableDatabaseIsSaidOnce_data();
    void unopenableDatabaseIsSaidOnce();
    void damagedDatabaseIsSaid();
    void damageMetByTheHistoryIsKept_data();
    void damageMetByTheHistoryIsKept();
    void readOnlyDatabaseIsSaidAtStart();
    void lockedDatabaseIsSaid();
    void historyInAnyOrder_data();
    void historyInAnyOrder();

private:
    std::unique_ptr<MainWindow> makeWindow(const QStringList &args = {QStringLiteral("velorconfigurator")});
    /// Stores `n` configurations before the window opens.
    QList<int> storeRows(int n);
    template <typename T> T *child(MainWindow *w, const char *sName)
    {
        T *p = w->findChild<T *>(QLatin1String(sName));
        if (!p)
            qFatal("no widget %s", sName);
        return p;
    }
    QString statusText(MainWindow *w) { return child<QLabel>(w, "labStatus")->text(); }
    /// Connection parameters as the dialog gives them for 9600 baud.
    static QConnParam connParam9600(const QString &sPort, int iAddr)
    {
        QConnParam par;
        par.sPort = sPort;
        par.sBaudRate = QStringLiteral("9600");
        par.iIndexBaudrate = 3;
        par.iAddr = iAddr;
        return par;
    }
    /// Types `sText` into a history cell as the user does; the edit is
    /// committed from the event loop. False when no editor opened.
    bool editHistoryCell(MainWindow *w, const QModelIndex &cell, const QString &sText)
    {
        auto *table = child<QTableView>(w, "tableView");
        table->setCurrentIndex(cell);
        table->edit(cell);
        auto *editor = table->viewport()->findChild<QLineEdit *>();
        if (!editor)
            return false;
        editor->setText(sText);
        QTest::keyClick(editor, Qt::Key_Return);
        return true;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QScriptedUi> m_ui;
    QString m_sOldCwd;
};

void TestMainWindow::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_sOldCwd = QDir::currentPath();
    programdir::setOverride(m_dir->path());
    QDir::setCurrent(m_dir->path());
    // The start-up probes the port of the settings: one no other process can hold.
    QVERIFY(fixtures::useAbsentPort(m_dir->path()));
    g_bRestart = false;
    g_bLogToFile = false;
    m_ui.reset(new QScriptedUi);
}

void TestMainWindow::cleanup()
{
    m_ui.reset();
    cfgdb::setForceReadOnly(false);
    QDir::setCurrent(m_sOldCwd);
    programdir::setOverride(QString());
    m_dir.reset();
}

std::unique_ptr<MainWindow> TestMainWindow::makeWindow(const QStringList &args)
{
    auto w = std::unique_ptr<MainWindow>(new MainWindow(args));
    // The settings name a port that does not exist: unless restarted, the
    // start-up probe warns first. exchangeThreadWiring checks that box; the
    // other tests start after it.
    if (!m_ui->asked.isEmpty() && m_ui->asked.first().sTitle == QLatin1String("Attention"))
        m_ui->asked.removeFirst();
    return w;
}

QList<int> TestMainWindow::storeRows(int n)
{
    QList<int> ids;
    cfgdb::open(programdir::file(QStringLiteral("db.sl3")));
    clearVelorConfig();
    for (int i = 0; i < n; ++i) {
        g_cfg741.sComment = QString::number(i);
        ids << cfgdb::storeCfg(741, QStringLiteral("-1")).iId;
    }
    cfgdb::close();
    return ids;
}

void TestMainWindow::freshStart()
{
    // No settings at all: the defaults. Restarted, so that the default port,
    // which another process may hold, is not probed.
    QVERIFY(QDir(m_dir->filePath("cfg")).removeRecursively());
    auto w =
        makeWindow({QStringLiteral("velorconfigurator"), QStringLiteral("restart"), QStringLiteral("1")});
    QCOMPARE(w->windowTitle(), QStringLiteral("Velor Configurator-0.9.4.8"));
    QCOMPARE(child<QTabWidget>(w.get(), "tab")->currentIndex(), 1);
    QCOMPARE(child<QToolBox>(w.get(), "toolBox")->currentIndex(), 3);
    QCOMPARE(child<QPushButton>(w.get(), "pbConnection")->text(), QStringLiteral("COM1:19200:1"));
    QVERIFY(child<QPushButton>(w.get(), "pbWritefirmwareToDev")->isHidden());
    QVERIFY(child<QPushButton>(w.get(), "btnReadCoef")->isHidden());
    QVERIFY(child<QCheckBox>(w.get(), "chbSaveToFile")->isChecked());
    QVERIFY(g_bLogToFile);
    QCOMPARE(g_sIdCfg, QStringLiteral("-1"));
    QCOMPARE(g_systColor, QColor(74, 212, 9));
    QCOMPARE(w->lastDir(), m_dir->path());
    QCOMPARE(w->organizationInfo()->sName, QStringLiteral("Name Organization"));
    QCOMPARE(w->selectedId(), -1); // empty history: nothing selected

    QVERIFY(QFileInfo::exists(m_dir->filePath("db.sl3")));
    QVERIFY(QFileInfo(m_dir->filePath("log")).isDir());
    QVERIFY(QFileInfo(m_dir->filePath("cfg")).isDir());
    QVERIFY(!QFileInfo::exists(m_dir->filePath("cfg/connection.ini"))); // reading creates nothing
    QSqlQuery q(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"));
    QStringList sqls;
    while (q.next())
        sqls << q.value(0).toString();
    QCOMPARE(sqls, (QStringList{QLatin1String(cfgdb::kCreateDevices), QLatin1String(cfgdb::kCreateCoef)}));

    // The database notice reached the view, and the day's file once file
    // logging started (logFile).
    const QString sView = child<QTextEdit>(w.get(), "teLog")->toPlainText();
    QVERIFY(sView.contains(QStringLiteral("does not exist")));
    QCOMPARE(QDir(m_dir->filePath("log")).entryList(QDir::Files),
             QStringList{QDate::currentDate().toString("dd.MM.yyyy") + ".log"});
    QVERIFY(m_ui->asked.isEmpty());
}

void TestMainWindow::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("firmwareButton");
    QTest::newRow("restart to log") << QStringList{"restart", "2"} << 2 << false;
    QTest::newRow("restart, not a number") << QStringList{"restart", "x"} << 0 << false;
    QTest::newRow("restart, out of range") << QStringList{"restart", "7"} << 1 << false;
    QTest::newRow("firmware button") << QStringList{"-x", "--updateInterface"} << 1 << true;
    QTest::newRow("not the whole argument") << QStringList{"--updateinterface"} << 1 << false;
}

void TestMainWindow::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, tab);
    QFETCH(bool, firmwareButton);
    auto w = makeWindow(QStringList{"velorconfigurator"} + args);
    QCOMPARE(child<QTabWidget>(w.get(), "tab")->currentIndex(), tab);
    QCOMPARE(!child<QPushButton>(w.get(), "pbWritefirmwareToDev")->isHidden(), firmwareButton);
}

void TestMainWindow::historyShowsEveryRow()
{
    // More rows than the driver hands over at once: the newest is still selected.
    const QList<int> ids = storeRows(600);
    auto w = makeWindow();
    QCOMPARE(w->historyModel()->rowCount(), 600);
    QCOMPARE(w->selectedId(), ids.last());
    QCOMPARE(w->loadCfg(w->selectedId()), 0);
    QCOMPARE(g_cfg741.sComment, QStringLiteral("599"));
    // A click on a header sorts by that column; sorting re-reads all rows.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The view asks for about the screen's height (its rows at most, plus
    // its header and frame), not for the rows' whole height: a layout that
    // gave it that would make it walk every row.
    auto *table = child<QTableView>(w.get(), "tableView");
    QVERIFY2(table->sizeHint().height() < 2 * table->screen()->geometry().height(),
             qPrintable(QString::number(table->sizeHint().height())));
    QHeaderView *header = table->horizontalHeader();
    const int x = header->sectionViewportPosition(4) + 5;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    QCOMPARE(w->historyModel()->rowCount(), 600);
    QCOMPARE(header->sortIndicatorSection(), 4);
    QCOMPARE(w->historyModel()->record(0).value(4).toString(), QStringLiteral("0"));
    w->sortTable(0, Qt::DescendingOrder);
    QCOMPARE(w->historyModel()->rowCount(), 600);
    QCOMPARE(w->historyModel()->record(0).value(0).toInt(), ids.last());
}

void TestMainWindow::wholeFileCheckWaitsForFirstPaint()
{
    // The check reads the whole file: started with the window it would take
    // the processor and the disk from the start-up.
    storeRows(3);
    auto w = makeWindow({QStringLiteral("velorconfigurator"), QStringLiteral("restart"), QStringLiteral("1")});
    QCoreApplication::processEvents();
    QVERIFY2(cfgdb::startIntegrityCheck(), "the check started before the window was painted");
    // Once painted, the window starts it itself: damagedDatabaseIsSaid.
    QVERIFY(!cfgdb::finishIntegrityCheck().bDamaged);
}

void TestMainWindow::removalReselects()
{
    const QList<int> ids = storeRows(3);
    auto w = makeWindow();
    auto *table = child<QTableView>(w.get(), "tableView");

    m_ui->answerMessage(QMessageBox::No);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(w->historyModel()->rowCount(), 3);
    QCOMPARE(m_ui->asked.last().sText, QStringLiteral("Are you sure to remove device №3"));

    // The last row goes: the new last row is selected.
    m_ui->answerMessage(QMessageBox::Yes);
    QTest::keyClick(table, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(w->historyModel()->rowCount(), 2);
    QCOMPARE(w->selectedId(), ids[1]);
    QCOMPARE(g_sIdCfg, QString::number(ids[2]));

    // Another row goes: the row now at its place is selected.
    table->selectRow(0);
    m_ui->answerMessage(QMessageBox::Yes);
    child<QPushButton>(w.get(), "pbRemoveCurrentDevice")->click();
    QCOMPARE(w->historyModel()->rowCount(), 1);
    QCOMPARE(w->selectedId(), ids[1]);
    QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM coef"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
}

void TestMainWindow::copyByKeyCopiesOnce()
{
    const QList<int> ids = storeRows(2);
    auto w = makeWindow();
    auto *table = child<QTableView>(w.get(), "tableView");
    table->selectRow(0);
    QTest::keyClick(table, Qt::Key_Insert, Qt::AltModifier);
    QCOMPARE(w->historyModel()->rowCount(), 3);
    QVERIFY(table->isEnabled()); // unblocked again
    const int idCopy = w->selectedId();
    QVERIFY(!ids.contains(idCopy));
    QCOMPARE(w->loadCfg(idCopy), 0);
    QCOMPARE(g_cfg741.sComment, QStringLiteral("0"));

    // Pressed on the window itself, too.
    QTest::keyClick(w.get(), Qt::Key_Insert, Qt::AltModifier);
    QCOMPARE(w->historyModel()->rowCount(), 4);
    // Alt with Shift is another key.
    QTest::keyClick(table, Qt::Key_Insert, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(w->historyModel()->rowCount(), 4);
    // While an exchange blocks the commands the key copies nothing and
    // leaves them blocked.
    w->blockUI(true);
    QTest::keyClick(w.get(), Qt::Key_Insert, Qt::AltModifier);
    QCOMPARE(w->historyModel()->rowCount(), 4);
    QVERIFY(!table->isEnabled());
}

void TestMainWindow::damagedRowSaysSo()
{
    const QList<int> ids = storeRows(1);
    auto w = makeWindow();
    QSqlQuery().exec(QStringLiteral("UPDATE coef SET config='abc'"));
    g_cfg741.sComment = QStringLiteral("kept");
    QCOMPARE(w->loadCfg(ids[0]), -1);
    QCOMPARE(g_cfg741.sComment, QStringLiteral("kept"));
    QVERIFY(statusText(w.get()).contains(QStringLiteral("damaged")));
    // Saving it to a file stops there: no file dialog.
    child<QPushButton>(w.get(), "pbSaveCfg")->click();
    QCOMPARE(m_ui->countOf(QScriptedUi::SaveFile), 0);
}

void TestMainWindow::refusedCellEditIsUndone()
{
    const QList<int> ids = storeRows(1);
    auto w = makeWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QModelIndex comment = w->historyModel()->index(0, 4);
    auto editComment = [&](const QString &sText) { QVERIFY(editHistoryCell(w.get(), comment, sText)); };
    auto stored = [&] {
        QSqlQuery q(QStringLiteral("SELECT comment FROM devices WHERE id=%1").arg(ids[0]));
        return q.next() ? q.value(0).toString() : QString();
    };

    editComment(QStringLiteral("boiler house"));
    QTRY_COMPARE(stored(), QStringLiteral("boiler house"));

    // The database refuses: the edit goes from the screen, with an error box.
    QVERIFY(QSqlQuery().exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON devices BEGIN SELECT RAISE(ABORT, 'locked'); END")));
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 0);
    editComment(QStringLiteral("lost"));
    QTRY_COMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    // The database's own words go to the log; the box sends the user there.
    QVERIFY(m_ui->asked.last().sText.contains(QStringLiteral("the log holds its own words")));
    QVERIFY(!m_ui->asked.last().sText.contains(QStringLiteral("locked")));
    QVERIFY(child<QTextEdit>(w.get(), "teLog")->toPlainText().contains(QStringLiteral("locked")));
    QCOMPARE(stored(), QStringLiteral("boiler house"));
    QCOMPARE(w->historyModel()->data(comment).toString(), QStringLiteral("boiler house"));
    QVERIFY(w->historyModel()->takeRefusedEdit().isEmpty()); // told once, nothing pending
}

void TestMainWindow::editOfRemovedRowIsRefused()
{
    const QList<int> ids = storeRows(2);
    auto w = makeWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(w->historyModel()->rowCount(), 2);

    // Another running copy of the program removes the first configuration.
    QVERIFY(QSqlQuery().exec(QStringLiteral("DELETE FROM devices WHERE id=%1").arg(ids[0])));
    QVERIFY(editHistoryCell(w.get(), w->historyModel()->index(0, 4), QStringLiteral("lost")));

    QTRY_COMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    QVERIFY(m_ui->asked.last().sText.startsWith(QStringLiteral("The change has not been stored")));
    QVERIFY(statusText(w.get()).contains(QStringLiteral("The change has not been stored")));
    // The list shows what the database holds.
    QCOMPARE(w->historyModel()->rowCount(), 1);
    QCOMPARE(w->historyModel()->data(w->historyModel()->index(0, 0)).toInt(), ids[1]);
    QVERIFY(w->historyModel()->takeRefusedEdit().isEmpty()); // told once, nothing pending
}

void TestMainWindow::saveAndLoadFile()
{
    storeRows(1);
    auto w = makeWindow();
    auto *save = child<QPushButton>(w.get(), "pbSaveCfg");
    auto *load = child<QPushButton>(w.get(), "pbLoadCfg");

    save->click(); // cancelled
    QCOMPARE(m_ui->asked.last().sText, QStringLiteral("Configuration has not been saved"));
    QVERIFY(statusText(w.get()).endsWith(QStringLiteral("Configuration has not been saved")));

    // A name typed without a suffix is saved with ".dat", so the load dialog lists it.
    QTemporaryDir target;
    const QString sPath = target.filePath(QStringLiteral("cfg741.dat"));
    m_ui->answerFile(target.filePath(QStringLiteral("cfg741")));
    save->click();
    QCOMPARE(QFileInfo(sPath).size(), qint64(g_cfg741.imageSize() + 20));
    QCOMPARE(w->lastDir(), target.path());
    QVERIFY(statusText(w.get()).endsWith(QStringLiteral("saved into ") + sPath));

    clearVelorConfig();
    g_iDevType = 0;
    m_ui->answerFile(sPath);
    load->click();
    QCOMPARE(g_iDevType, 741);
    QCOMPARE(g_sIdCfg, QStringLiteral("-1"));

    QFile f(sPath);
    QVERIFY(f.open(QIODevice::ReadWrite));
    f.seek(100);
    f.write("\xAA\x55");
    f.close();
    m_ui->answerFile(sPath);
    load->click();
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Error"));
    QVERIFY(statusText(w.get()).contains(QStringLiteral("corrupted")));
}

void TestMainWindow::conversionRefusalIsShown()
{
    auto w = makeWindow();
    clearVelorConfig();
    g_cfg742Old.sComment = QStringLiteral("old");
    QVERIFY(w->copyVelor742ConfigOldToNew());
    QCOMPARE(g_cfg742New.sComment, QStringLiteral("old"));
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 0);

    // Ten subsystems do not fit the eight names of the New-Rules layout.
    memset(g_cfg742Old.systDescription, 0xB0, 10);
    g_cfg742Old.systDescription[10] = 0xFF;
    g_cfg742Old.sComment = QStringLiteral("too big");
    QVERIFY(!w->copyVelor742ConfigOldToNew());
    QCOMPARE(g_cfg742New.sComment, QStringLiteral("old"));
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Error"));
    // An error box is an error line too.
    QCOMPARE(statusText(w.get()), " Error: " + m_ui->asked.last().sText);
}

void TestMainWindow::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("boxes");
    QTest::newRow("ok") << 0 << " Error: OK" << 0;
    QTest::newRow("timeout") << -12 << " Error: A timeout error occurred." << 0;
    QTest::newRow("too many params")
        << -27 << " Error: Too many parameters in subsystems. Subsystems parameters has not been written"
        << 1;
    QTest::newRow("cancelled") << -28 << " Error: " << 0;
}

void TestMainWindow::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, status);
    QFETCH(int, boxes);
    auto w = makeWindow();
    w->getErrorStr(code);
    QCOMPARE(statusText(w.get()), status);
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), boxes);
    QVERIFY(child<QTextEdit>(w.get(), "teLog")->toPlainText().endsWith(": " + status));
}

void TestMainWindow::logCapAndClear()
{
    auto w = makeWindow();
    auto *view = child<QTextEdit>(w.get(), "teLog");
    for (int i = 0; i < MainWindow::kMaxLogLines + 5; ++i)
        w->log(QStringLiteral("line %1\nsecond half").arg(i));
    QCOMPARE(view->document()->blockCount(), MainWindow::kMaxLogLines);
    QCOMPARE(g_iLogLines, MainWindow::kMaxLogLines);
    QVERIFY(view->document()->firstBlock().text().contains(QStringLiteral(": line 5")));
    QVERIFY(view->document()->lastBlock().text().contains(QStringLiteral(": line 1004")));

    child<QPushButton>(w.get(), "pushButton_2")->click();
    QCOMPARE(g_iLogLines, 0);
    w->showInfo(QString());
    QCOMPARE(statusText(w.get()), QStringLiteral(" Info: "));
    QCOMPARE(view->document()->blockCount(), 1);
    // Markup is shown as text.
    w->showInfo(QStringLiteral("<b>bold</b>"));
    QVERIFY(view->toPlainText().endsWith(QStringLiteral("<b>bold</b>")));
}

void TestMainWindow::logFile()
{
    // The start says things before file logging is on (a new database, a
    // settings file that cannot be read): the day's file gets them too.
    QVERIFY(QDir().mkpath(m_dir->filePath("cfg/organization.ini")));
    auto w = makeWindow();
    const QString sStart = child<QTextEdit>(w.get(), "teLog")->toPlainText();
    QVERIFY2(sStart.contains("does not exist") && sStart.contains("organization.ini"), qPrintable(sStart));
    w->showInfo(QStringLiteral("first"));
    w->log(QStringLiteral("second"));
    child<QCheckBox>(w.get(), "chbSaveToFile")->click(); // off
    QVERIFY(!g_bLogToFile);
    w->log(QStringLiteral("not in the file"));

    QFile file(m_dir->filePath("log/" + QDate::currentDate().toString("dd.MM.yyyy") + ".log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    // The start's lines first, as the view shows them, in their order.
    const QStringList startLines = sStart.split('\n');
    QVERIFY(lines.size() > startLines.size());
    for (const QString &sLine : startLines)
        QCOMPARE(QString::fromLocal8Bit(lines.takeFirst()), sLine);
    QCOMPARE(lines.size(), 3); // two lines, each ended by one line feed
    QVERIFY(
        QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d:  Info: first$").match(lines[0]).hasMatch());
    QVERIFY(lines[1].endsWith(": second"));
    QVERIFY(lines[2].isEmpty());
}

void TestMainWindow::logFileFailureReportedOnce_data()
{
    QTest::addColumn<bool>("pipe"); // else a folder
    QTest::newRow("folder") << false;
    QTest::newRow("named pipe") << true;
}

void TestMainWindow::logFileFailureReportedOnce()
{
    QFETCH(bool, pipe);
    auto w = makeWindow();
    // A folder or a named pipe nobody reads where the day's file should be:
    // it cannot be written (and a pipe must not hold the window).
    const QString sDay = m_dir->filePath("log/" + QDate::currentDate().toString("dd.MM.yyyy") + ".log");
    QFile::remove(sDay); // the start's lines
    std::unique_ptr<TNamedPipe> fifo;
    if (pipe) {
        fifo.reset(new TNamedPipe(sDay));
        QVERIFY(fifo->isMade());
    } else {
        QDir().mkpath(sDay);
    }
    const auto logThree = [&] {
        for (int i = 0; i < 3; ++i)
            w->log(QStringLiteral("lost %1").arg(i));
    };
    if (pipe)
        QVERIFY2(returnsWithoutWriters({fifo.get()}, logThree), "the log waited for a reader of the pipe");
    else
        logThree();
    const QString sView = child<QTextEdit>(w.get(), "teLog")->toPlainText();
    QCOMPARE(sView.count(QStringLiteral("cannot be written")), 1);
    QVERIFY(sView.contains(QStringLiteral("lost 2")));
    // Said in the user's words with what to do; the system's own text, if
    // any, is in the log view only.
    // The log stays where the program keeps it: no other name is offered.
    QVERIFY2(statusText(w.get()).endsWith(QStringLiteral("stands where the file should be: move it aside, "
                                                         "then try again")),
             qPrintable(statusText(w.get())));
    QVERIFY(!statusText(w.get()).contains(qt_error_string(EISDIR)));
    QVERIFY(QFileInfo::exists(sDay) && !QFileInfo(sDay).isFile());
}

void TestMainWindow::blockUIWidgets()
{
    auto w = makeWindow(QStringList{"velorconfigurator", "--updateInterface"});
    const QStringList blocked{"btnMaster",
                              "btnReadDevice",
                              "btnNewCfg",
                              "pbSaveToPDF",
                              "pbConnection",
                              "pbAddDeviceByCopy",
                              "pbRemoveCurrentDevice",
                              "pbWriteCfgToDev",
                              "tableView",
                              "pbSaveCfg",
                              "pbLoadCfg",
                              "pbSavePassportAppendix",
                              "pbOrganizationInfo",
                              "pbClearDev",
                              "pbWritefirmwareToDev",
                              "btnReadCoef"};
    const QStringList usable{"tab", "toolBox", "teLog", "pushButton_2", "chbSaveToFile", "cbLogChan"};
    w->blockUI(true);
    for (const QString &s : blocked)
        QVERIFY2(!w->findChild<QWidget *>(s)->isEnabled(), qPrintable(s));
    for (const QString &s : usable)
        QVERIFY2(w->findChild<QWidget *>(s)->isEnabled(), qPrintable(s));
    w->blockUI(false);
    for (const QString &s : blocked)
        QVERIFY2(w->findChild<QWidget *>(s)->isEnabled(), qPrintable(s));
}

void TestMainWindow::closingRefusedDuringExchange()
{
    auto w = makeWindow();
    w->show();
    bool bBusy = true;
    w->setExchangeBusyHook([&bBusy] { return bBusy; });
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    QCOMPARE(m_ui->asked.last().sText, QStringLiteral("Wait until data exchange will has been finished"));
    bBusy = false;
    QVERIFY(w->close());
}

void TestMainWindow::exchangeThreadWiring()
{
    // Start-up: the thread runs, the configured port is probed and, absent
    // here, named in a box with the reason.
    {
        MainWindow w(QStringList{"velorconfigurator"});
        QVERIFY(w.request() && w.request()->bRunning);
        QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
        QCOMPARE(m_ui->asked.first().sTitle, QStringLiteral("Attention"));
        QCOMPARE(
            m_ui->asked.first().sText,
            "Port " + fixtures::absentPortName(m_dir->path()) +
                " is not avaliable\nOpen an non-existing device.\nSelect correct port in left bottom corner");
        // The probe's own error reached neither the status line nor the log.
        QVERIFY(
            !child<QTextEdit>(&w, "teLog")->toPlainText().contains(QStringLiteral("Open an non-existing")));
        QVERIFY(statusText(&w).isEmpty() || !statusText(&w).contains(QStringLiteral("Error")));
    }
    m_ui->asked.clear();
    auto restarted = makeWindow(QStringList{"velorconfigurator", "restart", "1"});
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 0); // no probe after a restart

    // The thread's signals reach the status line, the blocking and the progress bar.
    QRequest *r = restarted->request();
    emit r->sigErr(-12);
    QCOMPARE(statusText(restarted.get()), QStringLiteral(" Error: A timeout error occurred."));
    emit r->sigInfo(QStringLiteral("Config of V1 reading"));
    QCOMPARE(statusText(restarted.get()), QStringLiteral(" Info: Config of V1 reading"));
    emit r->sigBlockUI(true);
    QVERIFY(!child<QPushButton>(restarted.get(), "pbWriteCfgToDev")->isEnabled());
    emit r->sigBlockUI(false);
    QVERIFY(child<QPushButton>(restarted.get(), "pbWriteCfgToDev")->isEnabled());
    emit r->setProgress(42);
    QCOMPARE(child<QProgressBar>(restarted.get(), "progressBar")->value(), 42);

    // The frame-log check box drives the thread's flag; the time-out box reads its last error.
    child<QCheckBox>(restarted.get(), "cbLogChan")->click();
    QVERIFY(r->bLogChann);
    r->iLastError = -12;
    QVERIFY(restarted->checkThreadTimeout());
    r->iLastError = 0;

    // Closing is refused while a read, a write or a firmware update is asked
    // for. The loop is stopped first, so that a flag stays set while the
    // close is tried (a running loop may serve it before the close comes).
    restarted->show();
    r->stopThread();
    QVERIFY(QTest::qWaitFor([r] { return !r->bAbort; }, 5000));
    QVERIFY(r->wait(5000));
    for (TRequestFlag *flag : {&r->bReadCfg, &r->bWriteCfg, &r->bWriteFirmware}) {
        *flag = 1;
        QVERIFY(!restarted->close());
        QCOMPARE(m_ui->asked.last().sText, QStringLiteral("Wait until data exchange will has been finished"));
        *flag = 0;
    }
    r->bIdentify = 1; // an identification does not hold the window
    QVERIFY(restarted->close());
    QPointer<QRequest> guard(r);
    restarted.reset();
    QVERIFY(guard.isNull());
}

void TestMainWindow::connectionDialogRestarts()
{
    auto w = makeWindow();
    w->show();
    QStringList args;
    w->setStartDetachedHook([&](const QString &, const QStringList &a, const QString &) {
        args = a;
        return true;
    });
    m_ui->onDialog([](QDialog *d) {
        d->findChild<QComboBox *>("cbPort")->setEditText("COM4");
        d->findChild<QComboBox *>("cbBaudrate")->setCurrentIndex(3);
        d->findChild<QSpinBox *>("sbAddr")->setValue(7);
        d->findChild<QPushButton *>("pbAccept")->click();
        return d->result();
    });
    child<QPushButton>(w.get(), "pbConnection")->click();
    QCOMPARE(m_ui->asked.last().sText, QStringLiteral("QConnectParam"));
    QCOMPARE(g_connParam.sPort, QStringLiteral("COM4"));
    QCOMPARE(g_connParam.sBaudRate, QStringLiteral("9600"));
    QCOMPARE(g_connParam.iIndexBaudrate, 3);
    QCOMPARE(g_connParam.iAddr, 7);
    QVERIFY(!w->isVisible());
    QCOMPARE(args.first(), QStringLiteral("restart"));

    // Declining changes nothing. (Restarted: the port just stored is not probed.)
    g_bRestart = false;
    auto w2 =
        makeWindow({QStringLiteral("velorconfigurator"), QStringLiteral("restart"), QStringLiteral("1")});
    w2->show();
    m_ui->onDialog([](QDialog *d) {
        d->findChild<QSpinBox *>("sbAddr")->setValue(99);
        d->findChild<QPushButton *>("pbDecline")->click();
        return d->result();
    });
    child<QPushButton>(w2.get(), "pbConnection")->click();
    QCOMPARE(g_connParam.iAddr, 7);
    QVERIFY(w2->isVisible());
}

void TestMainWindow::portNameWithNul()
{
    // A port name with a NUL character, as the settings file escapes it:
    // every start says the port cannot be opened, as for one that is not
    // there, shows the name readably, leaves no lock file behind and keeps
    // running; the connection dialog offers the name as it is shown, and
    // takes another.
    const QString sBefore = fixtures::absentPortName(m_dir->path());
    const QString sShown = sBefore + QStringLiteral("\\0X\\tY");
    {
        QFile ini(m_dir->filePath("cfg/connection.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[main]\nsPort=" + sBefore.toUtf8() +
                  "\\0X\\tY\nsBaudRate=19200\niIndexBaudrate=4\niAddr=1\n");
    }
    for (int iStart = 0; iStart < 2; ++iStart) {
        m_ui->asked.clear();
        MainWindow w(QStringList{"velorconfigurator"});
        const QStringList locks = fixtures::takeSerialLockFiles(sBefore);
        QVERIFY2(locks.isEmpty(), qPrintable(locks.join(", ")));
        QCOMPARE(g_connParam.sPort, sBefore + QChar(0) + QStringLiteral("X\tY"));
        QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
        QCOMPARE(
            m_ui->asked.first().sText,
            "Port " + sShown +
                " is not avaliable\nOpen an non-existing device.\nSelect correct port in left bottom corner");
        QCOMPARE(child<QPushButton>(&w, "pbConnection")->text(), sShown + ":19200:1");
    }

    // A command opens it again: its failure names it readably in the log.
    auto w = makeWindow();
    w->show();
    m_ui->answerMessage(QMessageBox::Yes);
    child<QPushButton>(w.get(), "btnReadDevice")->click();
    QVERIFY(fixtures::takeSerialLockFiles(sBefore).isEmpty());
    const QString sLog = child<QTextEdit>(w.get(), "teLog")->toPlainText();
    QVERIFY2(sLog.contains("Opening the port " + sShown), qPrintable(sLog));
    QVERIFY(!sLog.contains(QChar(0)));

    // The dialog shows the name readably, and OK stores what it shows.
    QString sField;
    QStringList args;
    w->setStartDetachedHook([&](const QString &, const QStringList &a, const QString &) {
        args = a;
        return true;
    });
    m_ui->onDialog([&sField](QDialog *d) {
        sField = d->findChild<QComboBox *>("cbPort")->currentText();
        d->findChild<QPushButton *>("pbAccept")->click();
        return d->result();
    });
    child<QPushButton>(w.get(), "pbConnection")->click();
    QCOMPARE(sField, sShown);
    QCOMPARE(g_connParam.sPort, sShown);
    QCOMPARE(args.first(), QStringLiteral("restart"));
}

void TestMainWindow::restartReadsWhatWasWritten()
{
    // Started from another directory than the program's.
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    auto w = makeWindow();
    w->show();
    child<QTabWidget>(w.get(), "tab")->setCurrentIndex(2);
    QString sProgram, sDir;
    QStringList args;
    w->setStartDetachedHook([&](const QString &p, const QStringList &a, const QString &d) {
        sProgram = p;
        args = a;
        sDir = d;
        return true;
    });
    w->storeConnParamAndRestart(connParam9600(QStringLiteral("COM7"), 12));
    QVERIFY(!w->isVisible());
    QCOMPARE(sProgram, QCoreApplication::applicationFilePath());
    QCOMPARE(args, (QStringList{"restart", "2"}));
    QCOMPARE(sDir, m_dir->path());
    QCOMPARE(child<QPushButton>(w.get(), "pbConnection")->text(), QStringLiteral("COM7:9600:12"));

    // The copy runs in the program directory and reads the file just written.
    w.reset();
    QDir::setCurrent(sDir);
    g_bRestart = false;
    auto restarted = makeWindow(QStringList{"velorconfigurator"} + args);
    QCOMPARE(g_connParam.sPort, QStringLiteral("COM7"));
    QCOMPARE(g_connParam.iIndexBaudrate, 3);
    QCOMPARE(g_connParam.iAddr, 12);
    QCOMPARE(child<QTabWidget>(restarted.get(), "tab")->currentIndex(), 2);
}

void TestMainWindow::startedFromAnotherFolder()
{
    // Started as "build/bin/velorconfigurator" from the repository root: the
    // current folder is not the program's.
    QVERIFY(QDir().mkpath(m_dir->filePath("cfg")));
    for (const char *sName : {"flowmeters.xml", "termometers.xml", "pressuremeters.xml"})
        QVERIFY(QFile::copy(QStringLiteral(VELOR_SOURCE_DIR "/resources/cfg/") + sName,
                            m_dir->filePath(QStringLiteral("cfg/") + sName)));
    QTemporaryDir elsewhere;
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    g_listFlowmeters.clear();
    g_listTermometers.clear();
    g_listPressMeters.clear();

    auto w = makeWindow();
    QVERIFY(!g_listFlowmeters.isEmpty());
    QVERIFY(!g_listTermometers.isEmpty());
    QVERIFY(!g_listPressMeters.isEmpty());
    QVERIFY(catalogueFileExists(typeTableFlowmeters));
    w->show();
    w->setStartDetachedHook([](const QString &, const QStringList &, const QString &) { return true; });
    w->storeConnParamAndRestart(connParam9600(QStringLiteral("COM9"), 5));
    QVERIFY(QFileInfo::exists(m_dir->filePath("cfg/connection.ini")));
    w.reset();

    // Started again from the same folder, not restarted: it reads what it wrote.
    g_bRestart = false;
    g_connParam = QConnParam();
    auto again = makeWindow(QStringList{"velorconfigurator", "restart", "1"});
    QCOMPARE(g_connParam.sPort, QStringLiteral("COM9"));
    QCOMPARE(g_connParam.iAddr, 5);
    QCOMPARE(child<QPushButton>(again.get(), "pbConnection")->text(), QStringLiteral("COM9:9600:5"));
    again.reset();
    // Nothing of the program was made in the current folder.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    QVERIFY(QFileInfo::exists(m_dir->filePath("db.sl3")));
}

void TestMainWindow::addressOutsideTheBusIsRefused()
{
    QDir().mkpath(m_dir->filePath("cfg"));
    QFile ini(m_dir->filePath("cfg/connection.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[main]\nsPort=COM7\niAddr=300\n");
    ini.close();
    // Restarted, so that no port probe warns as well.
    MainWindow w(QStringList{"velorconfigurator", "restart", "0"});
    QCOMPARE(g_connParam.iAddr, 1);
    QCOMPARE(g_connParam.sPort, QStringLiteral("COM7"));
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    QCOMPARE(m_ui->asked.first().sTitle, QStringLiteral("Attention"));
    QVERIFY(m_ui->asked.first().sText.contains(QStringLiteral("300")));
}

void TestMainWindow::organizationInfoOpens()
{
    {
        QSettings ini(m_dir->filePath("cfg/organization.ini"), QSettings::IniFormat);
        ini.setValue("main/name", "ООО Тепло");
    }
    auto w = makeWindow();
    QString sShownName;
    m_ui->onDialog([&](QDialog *d) {
        sShownName = d->findChild<QLineEdit *>("leName")->text();
        return QDialog::Rejected;
    });
    child<QPushButton>(w.get(), "pbOrganizationInfo")->click();
    QCOMPARE(m_ui->asked.last().sText, QStringLiteral("QOrganizationInfo"));
    QCOMPARE(sShownName, QStringLiteral("ООО Тепло"));
    QCOMPARE(w->organizationInfo()->sTel, QStringLiteral("Phone Number Organization"));
}

void TestMainWindow::organizationInfoNotSavedIsAnError()
{
    auto w = makeWindow();
    // Details that cannot be kept (a folder where the file should be) are an
    // error in the status line and the log as well as the dialog's box.
    QVERIFY(QDir().mkpath(m_dir->filePath("cfg/organization.ini")));
    const int iLog = child<QTextEdit>(w.get(), "teLog")->toPlainText().size();
    m_ui->onDialog([&](QDialog *d) {
        d->findChild<QPushButton *>("pbAccept")->click();
        return d->result();
    });
    child<QPushButton>(w.get(), "pbOrganizationInfo")->click();
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Warning"));
    const QString sBox = m_ui->asked.last().sText;
    QVERIFY2(sBox.startsWith(QStringLiteral("The organization info has not been saved")), qPrintable(sBox));
    QCOMPARE(statusText(w.get()), QStringLiteral(" Error: ") + sBox);
    const QString sLogged = child<QTextEdit>(w.get(), "teLog")->toPlainText().mid(iLog);
    QVERIFY2(sLogged.contains(QStringLiteral(" Error: The system said: not a regular file")),
             qPrintable(sLogged));
    QVERIFY(!sLogged.contains(QStringLiteral(" Info: ")));
}

void TestMainWindow::unusableDatabaseIsReported()
{
    QFile f(m_dir->filePath("db.sl3"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    auto w = makeWindow();
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Error"));
    QVERIFY(m_ui->asked.last().sText.contains(QStringLiteral("Error open data base")));
    QVERIFY(
        child<QTextEdit>(w.get(), "teLog")->toPlainText().contains(QStringLiteral("Error open data base")));
    QCOMPARE(w->historyModel()->rowCount(), 0);
}

void TestMainWindow::unopenableDatabaseIsSaidOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("words"); // what the one box says of the cause
    QTest::newRow("a folder") << "folder"
                              << "is not a database file but a folder or a device";
    QTest::newRow("a named pipe") << "pipe"
                                  << "is not a database file but a folder or a device";
    QTest::newRow("a loop of symbolic links") << "loop"
                                              << "is a symbolic link that leads round in a loop of links";
    QTest::newRow("held by another copy from before the start")
        << "locked"
        << "Another copy of the program holds the database";
    QTest::newRow("another program's tables") << "foreign"
                                              << "does not hold the tables of this program's history";
}

void TestMainWindow::unopenableDatabaseIsSaidOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, words);
    const QString sDb = m_dir->filePath("db.sl3");
    std::unique_ptr<TNamedPipe> pipe;
    QSqlDatabase other;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(sDb));
    } else if (kind == QLatin1String("pipe")) {
        pipe.reset(new TNamedPipe(sDb));
        QVERIFY(pipe->isMade());
    } else if (kind == QLatin1String("loop")) {
        // A name that leads to no file: not a file that does not exist yet.
        QVERIFY(QFile::link(sDb, sDb));
    } else if (kind == QLatin1String("foreign")) {
        // Tables of the history's names, laid out by another program.
        other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(sDb);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(
            QStringLiteral("CREATE TABLE devices (id INTEGER PRIMARY KEY, name TEXT)")));
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("INSERT INTO devices (name) VALUES ('theirs')")));
        other.close();
    } else {
        storeRows(1);
        other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(sDb);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    const QByteArray before = kind == QLatin1String("foreign") ? fixtures::fileBytes(sDb) : QByteArray();
    auto w =
        makeWindow({QStringLiteral("velorconfigurator"), QStringLiteral("restart"), QStringLiteral("1")});
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCoreApplication::processEvents(); // a failed read of the history is told from the event loop

    // One box for the one cause, with its reason and what to do; nothing to
    // try again but the start.
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    const QString sBox = m_ui->asked.last().sText;
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Error"));
    QVERIFY2(sBox.startsWith("Error open data base " + QDir::toNativeSeparators(sDb) + "\n"),
             qPrintable(sBox));
    QVERIFY2(sBox.contains(words), qPrintable(sBox));
    QVERIFY2(sBox.endsWith(QStringLiteral("then start the program again.")), qPrintable(sBox));
    QCOMPARE(statusText(w.get()), " Error: " + sBox);
    QCOMPARE(w->historyModel()->rowCount(), 0);
    // Nothing says that a new file will be made.
    const QString sLog = child<QTextEdit>(w.get(), "teLog")->toPlainText();
    QVERIFY2(!sLog.contains(QStringLiteral("does not exist")), qPrintable(sLog));
    // A store is refused for the same reason, at once.
    const cfgdb::TStoreResult stored = cfgdb::storeCfg(741, QStringLiteral("-1"));
    QVERIFY(!stored.bOk);
    QVERIFY(sBox.endsWith(stored.sError));
    w.reset();
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    if (!before.isEmpty())
        QCOMPARE(fixtures::fileBytes(sDb), before); // left as it is
    if (kind == QLatin1String("loop"))
        QCOMPARE(QFileInfo(sDb).symLinkTarget(), QFileInfo(sDb).absoluteFilePath()); // left as it is
    if (other.isValid()) {
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }
}

void TestMainWindow::damagedDatabaseIsSaid()
{
    storeRows(200);
    QVERIFY(fixtures::damagePages(m_dir->filePath("db.sl3")));
    const QByteArray damaged = fixtures::fileBytes(m_dir->filePath("db.sl3"));
    auto w = makeWindow(QStringList{"velorconfigurator", "restart", "1"});
    w->show();
    // Said once, with the file's place, whichever read finds it first.
    QTRY_COMPARE_WITH_TIMEOUT(m_ui->countOf(QScriptedUi::Message), 1, 30000);
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Error"));
    QVERIFY2(m_ui->asked.last().sText.contains(QStringLiteral("is damaged")),
             qPrintable(m_ui->asked.last().sText));
    QVERIFY(m_ui->asked.last().sText.contains(QDir::toNativeSeparators(m_dir->filePath("db.sl3"))));
    QVERIFY(statusText(w.get()).contains(QStringLiteral("is damaged")));
    // SQLite's own words are in the log.
    QVERIFY(
        child<QTextEdit>(w.get(), "teLog")->toPlainText().contains(QStringLiteral("The database said: ")));
    QTest::qWait(50);
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);

    // An editor's store is refused with the same words.
    const cfgdb::TStoreResult stored = cfgdb::storeCfg(741, QStringLiteral("-1"));
    QVERIFY(!stored.bOk);
    QVERIFY(stored.sError.contains(QStringLiteral("is damaged")));
    w.reset();
    QCOMPARE(fixtures::fileBytes(m_dir->filePath("db.sl3")), damaged);
}

void TestMainWindow::damageMetByTheHistoryIsKept_data()
{
    QTest::addColumn<QByteArray>("damagedRow");
    QTest::addColumn<int>("sortColumn"); // -1: the order of the ids
    // A page in the middle, read as the view scrolls there; the page of the
    // newest row, read when the window looks it up in the order of the
    // comments (its rows at the ends are read and kept already) to select
    // it after an accept.
    QTest::newRow("a page of rows") << QByteArray("row 0300") << -1;
    QTest::newRow("the newest row looked up") << QByteArray("row 0600") << 4;
}

void TestMainWindow::damageMetByTheHistoryIsKept()
{
    // A page damaged after the check of the whole file found the file
    // sound, met first by the history as it shows the rows on that page or
    // looks up the newest row: said, and from then on nothing is stored
    // into the file, a new configuration or one over a row on a sound page.
    QFETCH(QByteArray, damagedRow);
    QFETCH(int, sortColumn);
    const int idSound = storeRows(1).value(0);
    QVERIFY(cfgdb::open(programdir::file(QStringLiteral("db.sl3"))).bOk);
    QSqlQuery fill;
    QVERIFY(fill.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) INSERT INTO devices "
        "(number, devType, date, comment) SELECT '1', 'Velor741', '05.03.2024 14:02:07', "
        "printf('row %04d', i) FROM n")));
    cfgdb::close();
    auto w =
        makeWindow({QStringLiteral("velorconfigurator"), QStringLiteral("restart"), QStringLiteral("1")});
    QVERIFY(!cfgdb::finishIntegrityCheck().bDamaged);
    QHistoryModel *history = w->historyModel();
    if (sortColumn >= 0)
        w->sortTable(sortColumn, Qt::AscendingOrder);
    QCOMPARE(history->rowCount(), 601);
    QVERIFY(history->idAt(history->rowCount() - 1) > 0); // the pages at either end are read

    const QString sDb = m_dir->filePath("db.sl3");
    QVERIFY(fixtures::damageTablePageHolding(sDb, damagedRow));
    const QByteArray damaged = fixtures::fileBytes(sDb);
    m_ui->asked.clear();
    if (sortColumn >= 0)
        w->slotShowNewCfgInTable(); // as after an accept
    else
        history->data(history->index(300, 4)); // as the view scrolls there
    QTRY_COMPARE_WITH_TIMEOUT(m_ui->countOf(QScriptedUi::Message), 1, 30000);
    QVERIFY2(m_ui->asked.last().sText.contains(QStringLiteral("is damaged")),
             qPrintable(m_ui->asked.last().sText));
    for (const QString &sId : {QStringLiteral("-1"), QString::number(idSound)}) {
        const cfgdb::TStoreResult stored = cfgdb::storeCfg(741, sId);
        QVERIFY2(!stored.bOk, qPrintable(sId));
        QVERIFY2(stored.sError.contains(QStringLiteral("is damaged")), qPrintable(stored.sError));
    }
    w.reset();
    QCOMPARE(fixtures::fileBytes(sDb), damaged);
}

void TestMainWindow::readOnlyDatabaseIsSaidAtStart()
{
    const QList<int> ids = storeRows(2);
    const QString sDb = m_dir->filePath("db.sl3");
    const QByteArray before = fixtures::fileBytes(sDb);
    QVERIFY(QFile::setPermissions(sDb, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Run as root, file modes stop no write: the store is told to open it read-only.
    cfgdb::setForceReadOnly(QFileInfo(sDb).isWritable());
    std::unique_ptr<MainWindow> w(new MainWindow(QStringList{"velorconfigurator", "restart", "1"}));
    // Before anything is read or edited, once, with what to do.
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Attention"));
    QVERIFY(m_ui->asked.last().sText.contains(QStringLiteral("read-only")));
    QCOMPARE(m_ui->asked.last().sText.count(QStringLiteral("cannot be stored")), 1);
    QCOMPARE(statusText(w.get()), " Error: " + m_ui->asked.last().sText);
    QCOMPARE(w->historyModel()->rowCount(), 2); // still shown, and loadable
    QCOMPARE(w->loadCfg(ids[1]), 0);

    child<QPushButton>(w.get(), "pbAddDeviceByCopy")->click();
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 2);
    QVERIFY(m_ui->asked.last().sText.startsWith(QStringLiteral("The configuration has not been copied")));
    QVERIFY(m_ui->asked.last().sText.contains(QStringLiteral("read-only")));
    QCOMPARE(w->historyModel()->rowCount(), 2);
    // Removal and a comment typed in the history are refused the same way.
    m_ui->answerMessage(QMessageBox::Yes);
    child<QPushButton>(w.get(), "pbRemoveCurrentDevice")->click();
    QVERIFY(m_ui->asked.last().sText.startsWith(QStringLiteral("The configuration has not been removed")));
    QVERIFY(m_ui->asked.last().sText.contains(QStringLiteral("read-only")));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const int iBoxes = m_ui->countOf(QScriptedUi::Message);
    QVERIFY(editHistoryCell(w.get(), w->historyModel()->index(0, 4), QStringLiteral("lost")));
    QTRY_COMPARE(m_ui->countOf(QScriptedUi::Message), iBoxes + 1);
    QVERIFY(m_ui->asked.last().sText.startsWith(QStringLiteral("The change has not been stored")));
    QVERIFY(m_ui->asked.last().sText.contains(QStringLiteral("read-only")));
    QCOMPARE(w->historyModel()->data(w->historyModel()->index(0, 4)).toString(), QStringLiteral("0"));
    QCOMPARE(w->historyModel()->rowCount(), 2);
    w.reset();
    QCOMPARE(fixtures::fileBytes(sDb), before);
    QFile::setPermissions(sDb, QFile::ReadOwner | QFile::WriteOwner);
}

void TestMainWindow::lockedDatabaseIsSaid()
{
    const QList<int> ids = storeRows(1);
    auto w = makeWindow(QStringList{"velorconfigurator", "restart", "1"});
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 0);
    {
        // Another copy of the program is in the middle of a store.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(m_dir->filePath("db.sl3"));
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        child<QPushButton>(w.get(), "pbAddDeviceByCopy")->click();
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    const QString sBox = m_ui->asked.last().sText;
    QVERIFY2(
        sBox.startsWith(QStringLiteral("The configuration has not been copied\nAnother copy of the program")),
        qPrintable(sBox));
    QVERIFY(!sBox.contains(QStringLiteral("database is locked"))); // SQLite's words go to the log
    QVERIFY(child<QTextEdit>(w.get(), "teLog")->toPlainText().contains(QStringLiteral("database is locked")));
    QCOMPARE(w->historyModel()->rowCount(), 1);
    // Once the other copy is done, the same command stores.
    child<QPushButton>(w.get(), "pbAddDeviceByCopy")->click();
    QCOMPARE(w->historyModel()->rowCount(), 2);
    QVERIFY(w->selectedId() > ids[0]);
}

void TestMainWindow::historyInAnyOrder_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    for (int c = 0; c <= 4; ++c) {
        QTest::addRow("column %d ascending", c) << c << int(Qt::AscendingOrder);
        QTest::addRow("column %d descending", c) << c << int(Qt::DescendingOrder);
    }
}

void TestMainWindow::historyInAnyOrder()
{
    // More rows than one page, with equal and empty values in every column;
    // dates across days, months and years, whose texts are in another order.
    QFETCH(int, column);
    QFETCH(int, order);
    storeRows(1);
    {
        cfgdb::open(programdir::file(QStringLiteral("db.sl3")));
        QSqlQuery q;
        QVERIFY(q.exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                           "INSERT INTO devices (id, devType) SELECT i, 'Velor741' FROM n")));
        QVERIFY(q.exec(QStringLiteral(
            "UPDATE devices SET number = id % 7, comment = CASE WHEN id % 5 = 0 THEN NULL "
            "ELSE 'c' || (id % 11) END, date = CASE WHEN id % 13 = 0 THEN '' ELSE "
            "printf('%02d.%02d.%04d 10:00:00', 28 - id % 3, 1 + id % 12, 2024 - id % 2) END")));
        cfgdb::close();
    }
    auto w = makeWindow(QStringList{"velorconfigurator", "restart", "1"});
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->sortTable(column, Qt::SortOrder(order));

    // The dates in the order of the moments they name.
    const QString sCol =
        QStringList{"id", "number", "devType", QLatin1String(cfgdb::kDateOrderKey), "comment"}.at(column);
    const QString sDir = order == Qt::AscendingOrder ? " ASC" : " DESC";
    auto expectedIds = [&] {
        QSqlQuery q(QStringLiteral("SELECT id FROM devices ORDER BY %1%2, id%2").arg(sCol, sDir));
        QList<int> ids;
        while (q.next())
            ids << q.value(0).toInt();
        return ids;
    };
    QList<int> expected = expectedIds();
    QCOMPARE(w->historyModel()->rowCount(), expected.size());
    for (int r : {0, 1, 127, 128, 149, 150, 171, 172, 298, 299})
        QCOMPARE(w->historyModel()->idAt(r), expected[r]);
    for (int r : {0, 57, 128, 200, 299})
        QCOMPARE(w->historyModel()->rowOfId(expected[r]), r);

    // A new configuration is selected wherever the order puts it.
    clearVelorConfig();
    g_cfg741.sComment = QStringLiteral("c3");
    const cfgdb::TStoreResult res = cfgdb::storeCfg(741, QStringLiteral("-1"));
    QVERIFY(res.bOk);
    w->updateHistory();
    w->slotShowNewCfgInTable();
    QCOMPARE(w->selectedId(), res.iId);
    expected = expectedIds();
    QCOMPARE(child<QTableView>(w.get(), "tableView")->currentIndex().row(), expected.indexOf(res.iId));
    QCOMPARE(w->historyModel()->record(expected.indexOf(res.iId)).value("comment").toString(),
             QStringLiteral("c3"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
