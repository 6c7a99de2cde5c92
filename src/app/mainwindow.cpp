#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "store/catalogues.h"
#include "store/cfgdatabase.h"
#include "store/cfgfile.h"
#include "store/historymodel.h"
#include "images/conversion.h"
#include "documents/qorganizationinfo.h"
#include "dialogs/schemeview.h"
#include "images/globals.h"
#include "dialogs/qconnectparam.h"
#include "link/qrequest.h"
#include "store/filewrite.h"
#include "store/programdir.h"
#include "store/settingsfiles.h"
#include "statustexts.h"
#include "widgets/titlefit.h"
#include "widgets/uiservice.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlRecord>
#include <QTextBlock>
#include <QTextCodec>
#include <QThread>
#include <QTime>
#include <QTimer>

// Resources live in the static library: their registration must be
// referenced or the linker drops it. Q_INIT_RESOURCE may not stand in a namespace.
static void initVelorResources()
{
    Q_INIT_RESOURCE(icons);
    scheme::initPictures(); // scheme pictures and the dialogs' icons
}

MainWindow::MainWindow(QWidget *parent) : MainWindow(QCoreApplication::arguments(), parent) {}

MainWindow::MainWindow(const QStringList &args, QWidget *parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    startUp(args);
}

void MainWindow::startUp(const QStringList &args)
{
    initVelorResources();
    g_pCodecName = "Windows-1251";
    g_iMaxCommentLen = 30;
    g_sIdCfg = QStringLiteral("-1");
    g_iLogLines = 0;
    QCoreApplication::setApplicationVersion(
        QStringList{QString::number(0), QString::number(9), QString::number(4), QString::number(8)}.join(
            '.'));

    ui->setupUi(this); // History tab and Write page current; on_* slots connected by name
    ui->pbWritefirmwareToDev->setVisible(args.mid(1).contains(QStringLiteral("--updateInterface")));
    ui->btnReadCoef->hide();
    sLastDir = programdir::path();
    ui->tableView->installEventFilter(this);
    installEventFilter(this);
    setWindowTitle(tr("Velor Configurator") + QLatin1Char('-') + QCoreApplication::applicationVersion());

    statusBar()->addWidget(ui->pbConnection, 0);
    statusBar()->addWidget(ui->labStatus, 15);
    statusBar()->addWidget(ui->progressBar, 3);
    ui->labStatus->clear();
    ui->mainToolBar->hide();
    ui::fitToolBoxTitles(ui->toolBox);

    // Every file of the program lives under its own directory, whatever folder
    // it was started from: a copy started elsewhere finds its catalogues and
    // reads the connection settings it wrote.
    QDir(programdir::path()).mkpath(QStringLiteral("cfg"));
    QString sConnWarning;
    // A settings file that is no regular file is not read: the defaults are
    // used and the log says so.
    QStringList lsSettingsLog;
    g_connParam = settingsfiles::readConnParam(settingsfiles::connectionIniInProgramDir(), &sConnWarning,
                                               &lsSettingsLog);
    updateConnectionButton();
    if (!sConnWarning.isEmpty()) {
        log(sConnWarning);
        ui::warning(this, tr("Attention"), sConnWarning);
    }

    pOrganizationInfo = new QOrganizationInfo(this);
    // Its box warns; the failure is an error in the status line and the
    // log too, the system's own words in the log only.
    connect(pOrganizationInfo, &QOrganizationInfo::sigError, this,
            [this](const QString &sMsg, const QString &sDetail) {
                if (!sDetail.isEmpty())
                    log(tr(" Error: ") + systemSaid(sDetail));
                showError(sMsg);
            });
    pOrganizationInfo->readSettings(&lsSettingsLog);
    g_systColor = settingsfiles::readSystColor(&lsSettingsLog);
    for (const QString &sLine : lsSettingsLog)
        log(sLine);

    const bool bRestart = args.value(1) == QLatin1String("restart");
    startExchangeThread(bRestart);
    if (bRestart)
        ui->tab->setCurrentIndex(args.value(2).toInt()); // an index out of range changes nothing

    openDatabase();
    setupHistory();
    readPrimaryDevices();
    selectHistoryRow(pModel->rowOfId(pModel->newestId()));
    // Wide enough for the history's columns beside the tool box's titles,
    // as far as the screen allows.
    const QMargins frame = ui::frameAllowance(this);
    resize(qBound(width(), sizeHint().width(), ui::screenArea().width() - frame.left() - frame.right()),
           height());
    // The whole file is checked beside the shown window, once it has been
    // painted (see eventFilter): it reads every page, and started any
    // earlier it takes the processor and the disk from the start-up, the
    // longer the more is stored. A store waits for it.
    ui->chbSaveToFile->click();
    // What the start said before goes to the file too, in its order.
    m_bStarting = false;
    if (g_bLogToFile)
        for (const QString &sLine : qAsConst(m_lsStartLines))
            writeLogFile(sLine);
    m_lsStartLines.clear();
}

MainWindow::~MainWindow()
{
    stopExchangeThread();
    delete pConnectParam;
    // The connection can only go once nothing uses it any more.
    ui->tableView->setModel(nullptr);
    delete pModel;
    pModel = nullptr;
    db = QSqlDatabase();
    cfgdb::close();
    delete ui;
}

// ---- exchange thread ---------------------------------------------------------

void MainWindow::startExchangeThread(bool bRestart)
{
    pRequest = new QRequest(g_connParam);
    pRequest->setLogDirectory(programdir::path());
    pRequest->start(QThread::LowPriority);
    waitThreadStarted(&pRequest->bRunning, QString());
    if (!bRestart) {
        // Probed before the signals are connected: only the box tells of a
        // port that is not there.
        // The box says why: a port that is not there reads otherwise than
        // one the user may not open.
        if (pRequest->openPort(g_connParam) == -1)
            ui::warning(nullptr, tr("Attention"),
                        tr("Port ") + portNameShown(g_connParam.sPort) + tr(" is not avaliable") +
                            QLatin1Char('\n') + errorText(lastExchangeError()) + QLatin1Char('\n') +
                            tr("Select correct port in left bottom corner"));
        else
            pRequest->closePort();
    }
    connect(pRequest, &QRequest::sigErr, this, &MainWindow::getErrorStr);
    connect(pRequest, &QRequest::sigInfo, this, &MainWindow::showInfo);
    connect(pRequest, &QRequest::sigBlockUI, this, &MainWindow::blockUI);
    connect(pRequest, &QRequest::setProgress, this, &MainWindow::setProgress);
    connect(pRequest, &QRequest::sigFrameLogFailed, this, &MainWindow::reportLogFileFailure);
}

void MainWindow::stopExchangeThread()
{
    if (!pRequest)
        return;
    pRequest->stopThread();
    waitRequestDone(&pRequest->bAbort, QString());
    pRequest->wait();
    delete pRequest;
    pRequest = nullptr;
}

int MainWindow::lastExchangeError() const
{
    return pRequest ? pRequest->iLastError.load() : int(errOk);
}

void MainWindow::setFrameLog(bool bOn)
{
    if (pRequest)
        pRequest->bLogChann = bOn;
}

void MainWindow::setExchangeBusyHook(std::function<bool()> busy)
{
    m_exchangeBusy = std::move(busy);
}

void MainWindow::setStartDetachedHook(
    std::function<bool(const QString &, const QStringList &, const QString &)> start)
{
    m_startDetached = std::move(start);
}

// ---- database and history -----------------------------------------------------

void MainWindow::openDatabase()
{
    const QString sPath = programdir::file(QStringLiteral("db.sl3"));
    const QString sNative = QDir::toNativeSeparators(sPath);
    // A name that leads nowhere (a loop of symbolic links) is no missing
    // file: opening says why it cannot be used.
    if (!QFileInfo::exists(sPath) && filewrite::unreachableErrno(sPath) == 0)
        showInfo(tr("The data base file ") + sNative + tr(" does not exist.\n File will be created"));
    const cfgdb::TOpenResult res = cfgdb::open(sPath);
    // Not opened here: a database that did not open stays closed (told once, below).
    db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!res.bOk) {
        reportError(tr("Error open data base") + QLatin1Char(' ') + sNative, res.sError, res.sDetail);
    } else if (!res.bWritable) {
        // Said before anything is read or edited: the work could be kept nowhere.
        showError(res.sError);
        ui::warning(this, tr("Attention"), res.sError);
    }
}

void MainWindow::startDatabaseCheck()
{
    if (QThread *check = cfgdb::startIntegrityCheck())
        connect(check, &QThread::finished, this, &MainWindow::databaseChecked);
}

void MainWindow::databaseChecked()
{
    const cfgdb::TCheckOutcome res = cfgdb::finishIntegrityCheck();
    if (res.bNews)
        reportError(tr("The database is damaged"), res.sError, res.sDetail);
}

void MainWindow::historyReadFailed(const QSqlError &error)
{
    if (!db.isOpen())
        return; // the database did not open: that was told, with its reason
    const cfgdb::TDbProblem problem = cfgdb::noteFailure(error);
    if (problem == cfgdb::TDbProblem::Damaged && !cfgdb::announceDamage())
        return; // told already
    reportError(
        tr("The history cannot be read"),
        cfgdb::problemText(problem, QDir::toNativeSeparators(db.databaseName()), cfgdb::originalText(error)),
        cfgdb::originalText(error));
}

void MainWindow::setupHistory()
{
    pModel = new QHistoryModel(this);
    connect(pModel, &QHistoryModel::readFailed, this, &MainWindow::historyReadFailed);
    updateHistory();
    const char *const headers[] = {QT_TR_NOOP("Number"), QT_TR_NOOP("Device\ntype"),
                                   QT_TR_NOOP("Date configuring"), QT_TR_NOOP("Comment")};
    for (int c = 1; c <= 4; ++c)
        pModel->setHeaderData(c, Qt::Horizontal, tr(headers[c - 1]), Qt::EditRole);
    ui->tableView->setModel(pModel);
    ui->tableView->hideColumn(0);
    // Each column as wide as its title and the longest text it holds (an
    // eight-character number, a model's name, a date, a comment), in the
    // fonts the program shows them in.
    ui->tableView->fitColumn(1, {QStringLiteral("00000000")});
    ui->tableView->fitColumn(
        2, {cfgdb::deviceLabel(typeDev741), cfgdb::deviceLabel(typeDev742New), cfgdb::deviceLabel(typeDev743)});
    ui->tableView->fitColumn(3, {QDateTime(QDate(2000, 12, 28), QTime(20, 28, 28)).toString(g_sDateTimeFormat)});
    ui->tableView->fitColumn(4, {QString(g_iMaxCommentLen, QLatin1Char('0'))});
    QHeaderView *header = ui->tableView->horizontalHeader();
    header->setSectionsClickable(true);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &MainWindow::sortTable);
    // A cell edit is written as the editor closes. One the database refuses
    // would otherwise stay on screen as if it were stored; it is checked
    // once the editor is gone, so that the box cannot reopen it.
    connect(ui->tableView->itemDelegate(), &QAbstractItemDelegate::commitData, this,
            &MainWindow::checkHistoryEdit, Qt::QueuedConnection);
}

void MainWindow::checkHistoryEdit()
{
    QString sDetail;
    const QString sError = pModel->takeRefusedEdit(&sDetail);
    if (sError.isEmpty())
        return;
    // The list is read again: the refusal may come from a row that another
    // copy of the program has changed or removed.
    const int iRow = ui->tableView->currentIndex().row();
    updateHistory();
    selectHistoryRow(qMin(iRow, pModel->rowCount() - 1));
    reportError(tr("The change has not been stored"), sError, sDetail);
}

void MainWindow::updateHistory()
{
    // Counts the rows; the view reads only the pages it shows.
    pModel->select();
}

void MainWindow::sortTable(int iCol, Qt::SortOrder order)
{
    pModel->setSort(iCol, order);
    updateHistory();
}

void MainWindow::selectHistoryRow(int iRow)
{
    if (iRow >= 0 && iRow < pModel->rowCount())
        ui->tableView->selectRow(iRow);
}

void MainWindow::slotSetRowTableView()
{
    // The row stored over is found again by its id: the store changed its
    // date, and in a history sorted by date (or by what the user changed) it
    // has moved, so that its old place now holds another configuration, on
    // which the next removal, copy or write would act.
    bool bOk = false;
    const int id = g_sIdCfg.toInt(&bOk);
    const int iRow = bOk ? pModel->rowOfId(id) : -1;
    selectHistoryRow(iRow >= 0 ? iRow : iRowToSelect);
}

void MainWindow::slotShowNewCfgInTable()
{
    ui->tab->setCurrentIndex(1);
    selectHistoryRow(pModel->rowOfId(pModel->newestId()));
}

int MainWindow::selectedId()
{
    const QModelIndex cur = ui->tableView->currentIndex();
    if (!cur.isValid())
        return -1;
    const int id = pModel->idAt(cur.row());
    return id == 0 ? -1 : id;
}

int MainWindow::checkRowSelected()
{
    if (ui->tableView->currentIndex().isValid())
        return 0;
    ui::critical(this, tr("Error"), tr("Select any device first"));
    return -1;
}

int MainWindow::loadCfg(int id)
{
    const cfgdb::TLoadResult res = cfgdb::loadCfg(id);
    if (res.bOk)
        return 0;
    if (res.sDetail.isEmpty())
        showError(res.sMessage);
    else // the database itself failed: said as plainly as a failed store
        reportError(tr("The configuration has not been loaded"), res.sMessage, res.sDetail);
    return -1;
}

void MainWindow::on_pbRemoveCurrentDevice_clicked()
{
    const QModelIndex cur = ui->tableView->currentIndex();
    if (!cur.isValid())
        return;
    const int iRow = cur.row();
    if (ui::question(this, tr("Confirmation"),
                     tr("Are you sure to remove device") + QStringLiteral(" №") + QString::number(iRow + 1),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (checkRowSelected() == -1)
        return;
    g_sIdCfg = QString::number(selectedId());
    const cfgdb::TStoreResult res = cfgdb::removeCfg(selectedId());
    if (!res.bOk) {
        reportError(tr("The configuration has not been removed"), res.sError, res.sDetail);
        return;
    }
    updateHistory();
    selectHistoryRow(qMin(iRow, pModel->rowCount() - 1));
}

void MainWindow::on_pbAddDeviceByCopy_clicked()
{
    blockUI(true);
    if (!ui->tableView->currentIndex().isValid()) {
        ui::critical(this, tr("Error"), tr("Select one of any rows"));
        blockUI(false);
        return;
    }
    const cfgdb::TStoreResult res = cfgdb::copyCfg(selectedId());
    if (!res.bOk) {
        reportError(tr("The configuration has not been copied"), res.sError, res.sDetail);
    } else {
        updateHistory();
        selectHistoryRow(pModel->rowOfId(res.iId));
    }
    sleep(500);
    blockUI(false);
}

void MainWindow::reportError(const QString &sWhat, const QString &sError, const QString &sDetail)
{
    reportFailure(sWhat + QLatin1Char('\n') + sError, databaseSaid(sDetail));
}

void MainWindow::reportFileError(const QString &sWhat, const QString &sError, const QString &sDetail)
{
    reportFailure(sWhat + QLatin1Char('\n') + sError, systemSaid(sDetail));
}

void MainWindow::logDatabaseDetail(QString sDetail)
{
    log(tr(" Error: ") + databaseSaid(sDetail));
}

void MainWindow::logSystemDetail(QString sDetail)
{
    log(tr(" Error: ") + systemSaid(sDetail));
}

QString MainWindow::systemSaid(const QString &sDetail)
{
    return sDetail.isEmpty() ? QString() : tr("The system said: %1").arg(sDetail);
}

QString MainWindow::databaseSaid(const QString &sDetail)
{
    return sDetail.isEmpty() ? QString() : tr("The database said: %1").arg(sDetail);
}

void MainWindow::reportFailure(const QString &sText, const QString &sDetailLine)
{
    // The database's or the system's own words go to the log only, as part
    // of the error.
    if (!sDetailLine.isEmpty())
        log(tr(" Error: ") + sDetailLine);
    showError(sText);
    ui::critical(this, tr("Error"), sText);
}

// ---- files ---------------------------------------------------------------------

void MainWindow::on_pbSaveCfg_clicked()
{
    if (checkRowSelected() == -1)
        return;
    const int iRow = ui->tableView->currentIndex().row();
    if (loadCfg(selectedId()) != 0)
        return;
    const QString sPath =
        ui::saveFileName(this, tr("Select a file for configuration"), cfgFileProposal(sLastDir, g_iDevType),
                         tr("Data files(*.dat)"), QStringLiteral("dat"), cfgFileWithSuffix);
    if (sPath.isEmpty()) {
        tell(QMessageBox::Information, cfgNotSavedMessage());
        return;
    }
    sLastDir = dirOfFile(sPath);
    const TCfgFileResult res = saveCfgFile(sPath, g_iDevType);
    if (!res.ok()) {
        tell(QMessageBox::Critical, res.sMessage, res.sDetail);
        return;
    }
    showInfo(cfgSavedMessage(iRow, cfgFileBaseName(g_iDevType), sPath));
}

void MainWindow::on_pbLoadCfg_clicked()
{
    const QString sPath =
        QUiService::instance()->getOpenFileName(this, tr("Select a file"), sLastDir, tr("Data files(*.dat)"));
    if (sPath.isEmpty()) {
        tell(QMessageBox::Information, cfgNotLoadedMessage());
        return;
    }
    const TCfgFileResult res = loadCfgFile(sPath);
    if (!res.ok()) {
        tell(QMessageBox::Critical, res.sMessage, res.sDetail);
        return;
    }
    if (!openCfg(TOpenedFrom::File))
        return; // the table type was not chosen: the record keeps the file's image
    showInfo(res.sMessage.isEmpty() ? tr("File ") + sPath + tr(" loaded successfull") : res.sMessage);
}

void MainWindow::tell(QMessageBox::Icon icon, const QString &sText, const QString &sDetail)
{
    const QString sTitle = icon == QMessageBox::Critical ? tr("Error") : tr("Information");
    QUiService::instance()->message(this, icon, sTitle, sText);
    // What a box calls an error is one in the status line and the log too;
    // the system's own words go to the log only.
    if (icon == QMessageBox::Critical) {
        if (!sDetail.isEmpty())
            log(tr(" Error: ") + systemSaid(sDetail));
        showError(sText);
    } else {
        showInfo(sText);
    }
}

bool MainWindow::copyVelor742ConfigOldToNew()
{
    const TConvertResult res = convertCfg742OldToNew(g_cfg742Old, g_cfg742New);
    if (!res.ok())
        tell(QMessageBox::Critical, res.sMessage);
    return res.ok();
}

void MainWindow::readPrimaryDevices()
{
    for (const QString &sLine : ::readPrimaryDevices(programdir::path()))
        log(sLine);
}

// ---- status line and log ---------------------------------------------------------

void MainWindow::showInfo(QString sMsg)
{
    const QString sText = tr(" Info: ") + sMsg;
    ui->labStatus->setText(sText);
    log(sText);
}

void MainWindow::showError(QString sMsg)
{
    const QString sText = tr(" Error: ") + sMsg;
    ui->labStatus->setText(sText);
    log(sText);
}

void MainWindow::getErrorStr(int iErrCode)
{
    const QString sText = errorText(iErrCode);
    if (iErrCode == errTooManyParams)
        ui::critical(this, tr("Error"), sText);
    showError(sText);
}

void MainWindow::log(QString sMsg)
{
    QDir().mkpath(programdir::file(QStringLiteral("log")));
    const QString sLine = QTime::currentTime().toString(g_sTimeFormat) + QStringLiteral(": ") + sMsg;
    if (g_bLogToFile)
        writeLogFile(sLine);
    else if (m_bStarting)
        m_lsStartLines << sLine;
    appendToLogView(sLine);
    QCoreApplication::processEvents();
}

void MainWindow::appendToLogView(const QString &sLine)
{
    QTextDocument *doc = ui->teLog->document();
    if (g_iLogLines >= kMaxLogLines) {
        QTextCursor first(doc);
        first.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        first.removeSelectedText();
        --g_iLogLines;
    }
    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    if (g_iLogLines > 0)
        end.insertBlock();
    // One logged text is one paragraph, whatever line breaks it carries, and
    // it is plain text, never markup.
    QString sText = sLine;
    sText.replace(QLatin1Char('\n'), QChar::LineSeparator);
    end.insertText(sText);
    ++g_iLogLines;
    ui->teLog->verticalScrollBar()->setValue(ui->teLog->verticalScrollBar()->maximum());
}

void MainWindow::writeLogFile(const QString &sLine)
{
    const QString sPath = programdir::file(
        QStringLiteral("log/") + QDate::currentDate().toString(g_sDateFormat) + QStringLiteral(".log"));
    // In the system's own 8-bit encoding, one line at a time.
    const filewrite::TWriteResult written =
        filewrite::append(sPath, QTextCodec::codecForLocale()->fromUnicode(sLine + QLatin1Char('\n')),
                          filewrite::TPlace::ProgramFile);
    if (written.bOk) {
        m_bLogFileFailReported = false;
        return;
    }
    // Said once per run of failures; the lines still reach the view.
    if (m_bLogFileFailReported)
        return;
    m_bLogFileFailReported = true;
    reportLogFileFailure(sPath, written.sError, written.sDetail);
}

void MainWindow::reportLogFileFailure(const QString &sPath, const QString &sError, const QString &sDetail)
{
    const QString sText =
        tr(" Error: ") + tr("Log file %1 cannot be written: %2").arg(QDir::toNativeSeparators(sPath), sError);
    ui->labStatus->setText(sText);
    const QString sTime = QTime::currentTime().toString(g_sTimeFormat) + QStringLiteral(": ");
    appendToLogView(sTime + tr(" Error: ") + systemSaid(sDetail));
    appendToLogView(sTime + sText);
}

void MainWindow::on_chbSaveToFile_clicked()
{
    g_bLogToFile = ui->chbSaveToFile->isChecked();
}

void MainWindow::on_pushButton_2_clicked()
{
    ui->teLog->clear();
    g_iLogLines = 0;
}

void MainWindow::on_cbLogChan_clicked()
{
    setFrameLog(ui->cbLogChan->isChecked());
}

void MainWindow::waitUntil(const std::function<bool()> &done, const QString &sMsg)
{
    if (done())
        return;
    if (!sMsg.isEmpty())
        ui->labStatus->setText(sMsg);
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
}

void MainWindow::sleep(int msec)
{
    if (msec <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(msec, &loop, &QEventLoop::quit);
    loop.exec();
}

QString MainWindow::pageBreakHtml()
{
    return QStringLiteral("<p style='page-break-after:always;'/>");
}

// ---- window ------------------------------------------------------------------------

bool MainWindow::checkThreadTimeout()
{
    if (lastExchangeError() != errTimeout)
        return false;
    ui::information(this, tr("Information"),
                    tr("A device is not answered. Check connections settings (left bottom "
                       "corner),physical line connection of a device and device connection settings"));
    return true;
}

void MainWindow::blockUI(bool flag)
{
    m_bExchangeBlocks = flag;
    applyWindowBlock();
    // The thread clears the firmware flag before it unblocks: an update
    // asked for that has ended is reported once.
    if (!flag && m_bFirmwareRunning && pRequest && !pRequest->bWriteFirmware) {
        m_bFirmwareRunning = false;
        // Queued behind what the update signalled before it ended.
        QMetaObject::invokeMethod(this, &MainWindow::reportFirmwareOutcome, Qt::QueuedConnection);
    }
}

void MainWindow::setProgress(uchar iPercent)
{
    ui->progressBar->setValue(iPercent);
}

void MainWindow::updateConnectionButton()
{
    ui->pbConnection->setText(portNameShown(g_connParam.sPort) + QLatin1Char(':') + g_connParam.sBaudRate +
                              QLatin1Char(':') + QString::number(g_connParam.iAddr));
}

void MainWindow::on_pbConnection_clicked()
{
    delete pConnectParam;
    pConnectParam = new QConnectParam(g_connParam);
    if (ui::exec(pConnectParam) != QDialog::Accepted)
        return;
    QConnParam par;
    par.iAddr = pConnectParam->iAddr;
    par.sBaudRate = pConnectParam->sBaudRate;
    par.iIndexBaudrate = pConnectParam->iIndexBaudrate;
    par.sPort = pConnectParam->sPort;
    storeConnParamAndRestart(par);
}

void MainWindow::storeConnParamAndRestart(const QConnParam &par)
{
    const QString sPath = settingsfiles::connectionIniInProgramDir();
    const filewrite::TWriteResult written = settingsfiles::writeConnParam(sPath, par);
    if (!written.bOk) {
        // A restart now would come up with the old parameters.
        reportFileError(
            tr("The connection parameters have not been saved"),
            tr("File %1 cannot be written: %2").arg(QDir::toNativeSeparators(sPath), written.sError),
            written.sDetail);
        return;
    }
    g_connParam = par;
    updateConnectionButton();
    g_bRestart = true;
    close();
}

void MainWindow::on_pbOrganizationInfo_clicked()
{
    pOrganizationInfo->loadInfoToForm();
    ui::exec(pOrganizationInfo);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A firmware update is refused too: closing would abort it half-written
    // and leave the device without a working interface.
    const bool bBusy = m_exchangeBusy ? m_exchangeBusy()
                                      : pRequest && (pRequest->bReadCfg || pRequest->bWriteCfg ||
                                                     pRequest->bWriteFirmware);
    if (bBusy) {
        ui::warning(this, tr("Warning"), tr("Wait until data exchange will has been finished"));
        event->ignore();
        return;
    }
    if (g_bRestart) {
        const QString sProgram = QCoreApplication::applicationFilePath();
        const QStringList args{QStringLiteral("restart"), QString::number(ui->tab->currentIndex())};
        const QString sDir = programdir::path();
        const bool bStarted = m_startDetached ? m_startDetached(sProgram, args, sDir)
                                              : QProcess::startDetached(sProgram, args, sDir);
        if (!bStarted)
            ui::critical(this, tr("Error"),
                         tr("The program could not be restarted. Start it again to use the new "
                            "connection parameters."));
    }
    event->accept();
}
