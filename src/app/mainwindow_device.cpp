// The main window's device commands: reading, writing and clearing a
// configuration, the interface firmware update, the float byte order, the
// calibration constants, and the key commands of the history table. Every
// exchange is asked of the exchange thread by a request flag; the window
// pumps events until the thread has served it, its controls held blocked
// meanwhile. Every command ends with its outcome in the status line.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "images/globals.h"
#include "link/devicecheck.h"
#include "link/firmware.h"
#include "link/qrequest.h"
#include "link/registermap.h"
#include "statustexts.h"
#include "widgets/uiservice.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

namespace {

/// Rich text in the large font of the service boxes.
QString bigFont(const QString &sText)
{
    QString s = sText.toHtmlEscaped();
    s.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QStringLiteral("<font face=\"Courier new\" size=5>") + s + QStringLiteral("</font>");
}

/// The configuration records and the current type, put back unless kept.
class TRecordsSnapshot
{
public:
    TRecordsSnapshot()
        : m_741(g_cfg741), m_742Old(g_cfg742Old), m_742New(g_cfg742New), m_743(g_cfg743),
          m_iDevType(g_iDevType)
    {
    }
    void restore() const
    {
        g_cfg741 = m_741;
        g_cfg742Old = m_742Old;
        g_cfg742New = m_742New;
        g_cfg743 = m_743;
        g_iDevType = m_iDevType;
    }

private:
    TCfg741 m_741;
    TCfg742Old m_742Old;
    TCfg742New m_742New;
    TCfg743 m_743;
    int m_iDevType;
};

QString versionText(quint16 iVersion)
{
    return QString::number(iVersion >> 8) + QLatin1Char('.') + QString::number(iVersion & 0xFF);
}

} // namespace

// ---- helpers -------------------------------------------------------------------------

MainWindow::TWindowHold::TWindowHold(MainWindow *pWindow) : m_pWindow(pWindow)
{
    ++m_pWindow->m_iWindowHolds;
    m_pWindow->applyWindowBlock();
}

MainWindow::TWindowHold::~TWindowHold()
{
    --m_pWindow->m_iWindowHolds;
    m_pWindow->applyWindowBlock();
}

void MainWindow::applyWindowBlock()
{
    // The thread's own block arrives queued, after events the wait has let
    // through, and its unblock of one operation may arrive while the command
    // goes on with the next: the command's hold decides as long as it lasts.
    // A firmware update is not waited for; it holds the window until it ends.
    const bool bBlocked =
        m_bExchangeBlocks || m_iWindowHolds > 0 || (pRequest && pRequest->bWriteFirmware);
    QWidget *const widgets[] = {
        ui->btnMaster,
        ui->btnReadDevice,
        ui->btnNewCfg,
        ui->pbSaveToPDF,
        ui->pbConnection,
        ui->pbAddDeviceByCopy,
        ui->pbRemoveCurrentDevice,
        ui->pbWriteCfgToDev,
        ui->tableView,
        ui->pbSaveCfg,
        ui->pbLoadCfg,
        ui->pbSavePassportAppendix,
        ui->pbOrganizationInfo,
        ui->pbClearDev,
        ui->pbWritefirmwareToDev,
        ui->btnReadCoef,
    };
    for (QWidget *w : widgets)
        w->setDisabled(bBlocked);
}

void MainWindow::requestAndWait(TRequestFlag *pFlag, int value, const QString &sMsg)
{
    const TWindowHold hold(this);
    pRequest->clearLastStep();
    *pFlag = value & 0xFF;
    waitRequestDone(pFlag, sMsg);
    // The thread signals before it clears the flag: what it said is shown
    // before the command reads the results and says how it ended.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool MainWindow::exchangeIdle() const
{
    return pRequest && !pRequest->bReadCfg && !pRequest->bWriteCfg && !pRequest->bIdentify &&
           !pRequest->bWriteFirmware && !pRequest->bReadFloatOrder && ui->btnReadDevice->isEnabled();
}

bool MainWindow::identifyDevice(const QString &sStatus)
{
    pRequest->iLastError = errOk;
    requestAndWait(&pRequest->bIdentify, 1, sStatus);
    return lastExchangeError() == errOk;
}

void MainWindow::endCommand(const QString &sOutcome, bool bFailed)
{
    if (bFailed)
        showError(sOutcome);
    else
        showInfo(sOutcome);
    ui->progressBar->setValue(ui->progressBar->minimum());
}

QString MainWindow::exchangeFailure(TDeviceCommand command, bool bPartial) const
{
    return commandFailedText(command, pRequest->lastStep(), lastExchangeError(), bPartial);
}

void MainWindow::showElapsed(const QString &sTimeText, qint64 iElapsedMs)
{
    showInfo(sTimeText + QLatin1Char(' ') + elapsedToString(quint32(iElapsedMs)));
}

void MainWindow::reportExchangeFailed(TDeviceCommand command, const QString &sTimeText, qint64 iElapsedMs,
                                      bool bPartial)
{
    // The failure's own code has reached the log during the exchange; the
    // last line says what failed, where and why.
    const QString sFailure = exchangeFailure(command, bPartial);
    pRequest->iLastError = errOk;
    showElapsed(sTimeText, iElapsedMs);
    endCommand(sFailure, true);
}

bool MainWindow::identifyOrReport(TDeviceCommand command, const QString &sStatus, const QString &sTimeText,
                                  const QElapsedTimer &timer)
{
    if (identifyDevice(sStatus))
        return true;
    checkThreadTimeout();
    pRequest->closePort();
    reportExchangeFailed(command, sTimeText, timer.elapsed());
    return false;
}

void MainWindow::reportDone(TDeviceCommand command, const QString &sTimeText, const QString &sDone,
                            qint64 iElapsedMs)
{
    if (lastExchangeError() != errOk) {
        // A write that stopped part way has left some of its blocks in the
        // device: the last line says so, with what to do.
        reportExchangeFailed(command, sTimeText, iElapsedMs,
                             writeMayBePartial(pRequest->lastWrite(), lastExchangeError()));
        return;
    }
    showElapsed(sTimeText, iElapsedMs);
    endCommand(sDone, false);
}

static QString deviceName(int iDevType)
{
    switch (iDevType) {
    case typeDev741:
        return MainWindow::tr("Velor-741");
    case typeDev742Old:
        return MainWindow::tr("Velor-742 (Old rules)");
    case typeDev742New:
        return MainWindow::tr("Velor-742 (New Rules)");
    case typeDev743:
        return MainWindow::tr("Velor-743");
    default:
        return QString();
    }
}

// ---- read --------------------------------------------------------------------------

void MainWindow::on_btnReadDevice_clicked()
{
    g_sIdCfg = QStringLiteral("-1");
    if (ui::question(this, tr("Confirmation"), tr("Read configuration from device?"),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    {
        // From the identification to the commit of the read, nothing but the
        // exchange thread touches the records.
        const TWindowHold hold(this);
        // A read that fails leaves the records as they were.
        const TRecordsSnapshot before;
        clearVelorConfig();
        QElapsedTimer timer;
        timer.start();
        if (!identifyOrReport(TDeviceCommand::Read, tr("Does device support new rules?"), tr("Time reading"),
                              timer)) {
            before.restore();
            return;
        }
        requestAndWait(&pRequest->bReadCfg, 1, tr("Reading number"));
        // A device that lacks a block refuses it with an exception: what it gave
        // before that block is its configuration. (A device busy on every
        // attempt, or a line not brought back in step, refused nothing: that
        // read failed.)
        const int iError = lastExchangeError();
        const bool bRefused = iError == errExchange && !pRequest->refusedBlock().isEmpty();
        if (iError != errOk && !bRefused) {
            reportExchangeFailed(TDeviceCommand::Read, tr("Time reading"), timer.elapsed());
            before.restore();
            return;
        }
        findElectroTarifes(g_iDevType);
        showElapsed(tr("Time reading"), timer.elapsed());
        endCommand(tr("Configuration read successfull"), false);
        if (bRefused)
            showInfo(tr("The device has refused \"%1\": the configuration holds what was read before it")
                         .arg(pRequest->refusedBlock()));
        if (g_iDevType == typeDev742Old)
            g_cfg742Old.iTypeDev = typeDev742Old;
        else if (g_iDevType == typeDev743)
            g_cfg743.iTypeDev = typeDev743;
    }
    openCfg(TOpenedFrom::DeviceRead);
}

// ---- write and clear ---------------------------------------------------------------

void MainWindow::on_pbWriteCfgToDev_clicked()
{
    if (checkRowSelected() == -1)
        return;
    const int iRow = ui->tableView->currentIndex().row();
    if (ui::question(this, tr("Confirmation"),
                     tr("Write configuration №") + QString::number(iRow + 1) + tr(" to device?") +
                         QLatin1Char('\n') + tr("ATTENTION Device clock will be set same as system clock"),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // A row that cannot be loaded is not written: the status line says why.
    if (loadCfg(selectedId()) != 0)
        return;
    const int iStoredType = g_iDevType;
    // From the identification to the end of the write, nothing but the
    // exchange thread touches the records.
    const TWindowHold hold(this);
    QElapsedTimer timer;
    timer.start();
    // Without an identification nothing is known of the device: a check
    // against the limits of an earlier one would mislead.
    if (!identifyOrReport(TDeviceCommand::Write, tr("Does device support new rules?"), tr("Time writing"), timer))
        return;
    if (g_iDevType != iStoredType) {
        pRequest->closePort();
        const QString sMsg = tr("Selected device - ") + deviceName(iStoredType) + QStringLiteral(", ") +
                             tr("not same as connected device - ") + deviceName(g_iDevType) +
                             QLatin1Char('\n') + tr("Writing aborted");
        endCommand(sMsg, true);
        ui::information(this, tr("Information"), sMsg);
        if (iStoredType == typeDev742Old &&
            ui::question(this, tr("Confirmation"), tr("Change rules type?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
            openConvertedConfiguration();
        return;
    }
    QString sOutMsg;
    if (checkConfig(sOutMsg) == -1) {
        pRequest->closePort();
        tell(QMessageBox::Critical, sOutMsg);
        ui->progressBar->setValue(ui->progressBar->minimum());
        return;
    }
    timer.restart();
    requestAndWait(&pRequest->bWriteCfg, 1, tr("Writing number"));
    reportDone(TDeviceCommand::Write, tr("Time writing"), tr("Configuration writed successfull"), timer.elapsed());
}

void MainWindow::openConvertedConfiguration()
{
    // Built on the New-Rules defaults, so that the fields only New Rules have
    // hold nothing of another configuration; the version stays the one of
    // the device identified, when that is a New-Rules device.
    const quint16 iVersion = g_iDevType == typeDev742New ? g_cfg742New.iVerInterface : 0;
    clearVelorConfig(typeDev742New);
    g_cfg742New.iVerInterface = iVersion;
    if (!copyVelor742ConfigOldToNew())
        return;
    // A new configuration of the New-Rules model: storing it never replaces
    // another one, and the editor offers what that model offers.
    g_sIdCfg = QStringLiteral("-1");
    g_iDevType = typeDev742New;
    openManualEditor(TOpenedFrom::Converted);
}

void MainWindow::on_pbClearDev_clicked()
{
    if (ui::question(this, tr("Confirmation"),
                     tr("Clear configuration of connected device?") + QLatin1Char('\n') +
                         tr("ATTENTION Device clock will be set same as system clock"),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    const TWindowHold hold(this);
    QElapsedTimer timer;
    timer.start();
    if (!identifyOrReport(TDeviceCommand::Clear, tr("Which device is connected?"), tr("Time writing"), timer))
        return;
    clearVelorConfig();
    requestAndWait(&pRequest->bWriteCfg, 1, tr("Writing empty configuration"));
    reportDone(TDeviceCommand::Clear, tr("Time writing"), tr("Configuration cleared successfull"), timer.elapsed());
}

int MainWindow::checkConfig(QString &sOutMsg)
{
    const TCalibrConst &limits = g_iDevType == typeDev741 ? pRequest->calibr741 : pRequest->calibr742;
    const TConfigCheck check = checkConfigFor(g_iDevType, limits);
    switch (check.kind) {
    case TConfigCheck::Ok:
        return 0;
    case TConfigCheck::TooManyInputs: {
        const QString kinds[] = {tr("flowmeters"), tr("termometers"), tr("pressuremeters")};
        sOutMsg = tr("Current configuration contain number") + QLatin1Char(' ') + kinds[check.iSensorKind] +
                  QLatin1Char(' ') + tr("more then") + QLatin1Char(' ') +
                  tr("is allowed to connect in connected device") + QStringLiteral(" (") +
                  QString::number(check.iAllowed) + QLatin1Char(')');
        break;
    }
    case TConfigCheck::OldInterface:
        sOutMsg = tr("The user interface version must be more or equeal of") + QLatin1Char(' ') +
                  versionText(check.iNeeded) + QStringLiteral(". ") +
                  tr("Current user interface version is") + QLatin1Char(' ') + versionText(check.iVersion);
        break;
    }
    return -1;
}

// ---- firmware ------------------------------------------------------------------------

void MainWindow::refuseFirmware(const QString &sText, const QString &sLine)
{
    ui::critical(this, tr("Error"), bigFont(sText));
    pRequest->closePort();
    endCommand(sLine.isEmpty() ? sText.simplified() : sLine, true);
}

bool MainWindow::firmwareImageReady(bool bOldRules)
{
    const QString sName = firmware::imageName(g_iDevType, bOldRules, g_cfg742New.iVerInterface);
    switch (firmware::loadImage(pRequest->firmwareDirectory() + QLatin1Char('/') + sName, nullptr)) {
    case firmware::TImageStatus::Ok:
        return true;
    case firmware::TImageStatus::Missing:
        refuseFirmware(tr("The firmware image %1 is not part of this installation.\n"
                          " User interface updating stopped")
                           .arg(sName));
        return false;
    case firmware::TImageStatus::Damaged:
        refuseFirmware(tr("The firmware image %1 is damaged.\n User interface updating stopped").arg(sName));
        return false;
    }
    return false;
}

void MainWindow::startFirmwareUpdate(bool bOldRules)
{
    // The image is named before the request: a command gets the image it
    // asked for, never one a failed earlier update left chosen. The update
    // runs long after this returns (pauses of seconds, the migration, the
    // blank configuration): it writes the copy taken now, whatever becomes
    // of the records meanwhile.
    pRequest->prepareFirmwareUpdate(bOldRules);
    // What follows the image: a blank device takes the empty New-Rules
    // configuration, a 742 leaving the Old rules the blocks New Rules add.
    if (g_iDevType == typeDev742Tu2010 || g_iDevType == typeDev742Tu2015)
        m_firmwareWrites = TFirmwareWrites::Blank;
    else if (g_iDevType == typeDev742Old && !bOldRules)
        m_firmwareWrites = TFirmwareWrites::Migration;
    else
        m_firmwareWrites = TFirmwareWrites::None;
    m_bFirmwareRunning = true;
    pRequest->bWriteFirmware = 1;
    applyWindowBlock();
}

void MainWindow::reportFirmwareOutcome()
{
    const TFirmwareOutcome outcome = pRequest->firmwareOutcome();
    if (outcome.bOk) {
        // The update's own last text says so.
        ui->progressBar->setValue(ui->progressBar->minimum());
        return;
    }
    // A failure the text alone explains (an image that is not there) ends
    // with it; else the step and the code's reason are the last line.
    if (outcome.iError == errOk && !outcome.sText.isEmpty()) {
        endCommand(outcome.sText, true);
        return;
    }
    if (!outcome.sText.isEmpty())
        showError(outcome.sText);
    // After the image, the configuration writes: the blank configuration
    // stops like a write; the migration makes every step whatever became of
    // the one before, so any of its failures leaves part of it.
    bool bPartial = false;
    if (outcome.bImageWritten && m_firmwareWrites == TFirmwareWrites::Blank)
        bPartial = writeMayBePartial(outcome.blankWrite, outcome.iError);
    else if (outcome.bImageWritten && m_firmwareWrites == TFirmwareWrites::Migration)
        bPartial = !outcome.sStep.isEmpty();
    QString sLine = commandFailedText(TDeviceCommand::Firmware, outcome.sStep, outcome.iError, bPartial);
    if (outcome.bImageStarted)
        sLine += QLatin1Char(' ') + interfaceMayBePartialText();
    endCommand(sLine, true);
}

static void showOperatorInstructions(QWidget *parent)
{
    ui::information(parent, MainWindow::tr("Information"),
                    bigFont(MainWindow::tr("1. Change device work mode to TEST") + QLatin1Char('\n') +
                            MainWindow::tr("2. Connect for a moment contacts RST on heatmeter board") +
                            QLatin1Char('\n') + MainWindow::tr("3. Press OK button")));
}

bool MainWindow::confirmFirmwareUpdate(bool bClearRecords)
{
    if (ui::question(this, tr("Confirmation"), bigFont(tr("Are you realy want to update user interface?")),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    if (bClearRecords)
        clearVelorConfig();
    if (!identifyDevice(tr("Type device checking"))) {
        refuseFirmware(tr("ERRORS occured.\n User interface updating stopped"),
                       exchangeFailure(TDeviceCommand::Firmware));
        return false;
    }
    return true;
}

void MainWindow::on_pbWritefirmwareToDev_clicked()
{
    const TWindowHold hold(this);
    if (!confirmFirmwareUpdate(true))
        return;
    const quint16 iVersion = g_cfg742New.iVerInterface;
    const bool bAllowed = g_iDevType == typeDev743 || g_iDevType == typeDev742Old ||
                          g_iDevType == typeDev741 ||
                          (g_iDevType == typeDev742New && iVersion <= 279 && iVersion != 264);
    if (!bAllowed) {
        refuseFirmware(tr("Current user interface not requied update.\n User interface updating stopped"));
        return;
    }
    if (!firmwareImageReady(false))
        return;
    // A 741 is put into its boot loader by a register command.
    if (g_iDevType != typeDev741)
        showOperatorInstructions(this);
    startFirmwareUpdate(false);
}

void MainWindow::writeOldRulesFirmware()
{
    const TWindowHold hold(this);
    if (!confirmFirmwareUpdate(false))
        return;
    if (g_iDevType != typeDev742Old) {
        refuseFirmware(tr("Current user interface not requied update.\n User interface updating stopped"));
        return;
    }
    if (!firmwareImageReady(true))
        return;
    showOperatorInstructions(this);
    startFirmwareUpdate(true);
}

void MainWindow::writeBlankFirmware()
{
    if (ui::question(this, tr("Confirmation"),
                     bigFont(tr("Are you realy want to write user interface with blanc configurstion?")),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    const TWindowHold hold(this);
    const quint8 iRetries = pRequest->iRetries;
    pRequest->iRetries = 1;
    // A configured device is never wiped: only a device that answers and
    // reports no serial number takes the blank configuration. A code left
    // pending by an earlier exchange leaves that unknown.
    QString sSerial;
    bool bAnswered = lastExchangeError() == errOk;
    if (bAnswered) {
        pRequest->clearLastStep();
        sSerial = pRequest->readSerialNumber();
        bAnswered = lastExchangeError() == errOk;
    }
    if (!bAnswered) {
        const QString sFailure = exchangeFailure(TDeviceCommand::Firmware);
        pRequest->iRetries = iRetries;
        pRequest->iLastError = errOk;
        refuseFirmware(tr("ERRORS occured.\n User interface updating stopped"), sFailure);
        return;
    }
    if (!sSerial.isEmpty()) {
        pRequest->iRetries = iRetries;
        pRequest->closePort();
        endCommand(tr("The device not requied update interface"), true);
        ui::critical(this, tr("Confirmation"), tr("The device not requied update interface"));
        return;
    }
    const int iChoice =
        QUiService::instance()->choice(nullptr, QMessageBox::Information, tr("Confirmation"),
                                       bigFont(tr("Choose whitch interface will writting in device")),
                                       {QStringLiteral("TU2010"), QStringLiteral("TU2015"), tr("Cancel")}, 2);
    pRequest->iRetries = iRetries;
    if (iChoice != 0 && iChoice != 1) {
        pRequest->closePort();
        endCommand(tr("Updating the user interface cancelled"), false);
        return;
    }
    const int iPrevType = g_iDevType;
    g_iDevType = iChoice == 0 ? typeDev742Tu2010 : typeDev742Tu2015;
    if (!firmwareImageReady(false)) {
        g_iDevType = iPrevType;
        return;
    }
    showOperatorInstructions(this);
    // The New-Rules record at its defaults is the blank configuration.
    clearVelorConfig();
    startFirmwareUpdate(false);
}

// ---- service -------------------------------------------------------------------------

void MainWindow::setFloatOrder()
{
    if (ui::question(this, tr("Confirmation"),
                     bigFont(tr("Are you realy want to change order of sequence bytes in float?")),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    const TWindowHold hold(this);
    pRequest->iLastError = errOk;
    requestAndWait(&pRequest->bReadFloatOrder, 1, QString());
    const int iOrder = pRequest->iFloatOrder;
    if (iOrder == -2) {
        const QString sNotSupported =
            tr("The device not support order of sequence bytes in float. Writing parameter in device "
               "is stopped");
        // A refusal is the device's word; a silent or busy device, or a line
        // not brought back in step, is only taken for one.
        endCommand(pRequest->lastRequestRefused() ? sNotSupported : exchangeFailure(TDeviceCommand::FloatOrder),
                   true);
        ui::critical(this, tr("Error"), sNotSupported);
        return;
    }
    const QStringList orders{QStringLiteral("0 1 2 3"), QStringLiteral("1 0 3 2"), QStringLiteral("3 2 1 0"),
                             QStringLiteral("2 3 0 1")};
    bool bOk = false;
    const QString sChosen = QUiService::instance()->getItem(
        this, tr("Choice..."), tr("Choose order of sequense bytes for float digits in modBus frame"), orders,
        iOrder, &bOk);
    const int iCode = orders.indexOf(sChosen);
    if (!bOk || iCode < 0) {
        const QString sCancelled = tr("Cancel is pressed. Writing parameter in device is stopped");
        endCommand(sCancelled, false);
        ui::information(this, tr("Information"), sCancelled);
        return;
    }
    pRequest->clearLastStep();
    if (pRequest->writeFloatOrder(iCode) == 0) {
        const QString sDone = tr("Writing parameter in device is SUCCESSFULL");
        endCommand(sDone, false);
        ui::information(this, tr("Information"), sDone);
    } else {
        endCommand(exchangeFailure(TDeviceCommand::FloatOrder), true);
        ui::critical(this, tr("Error"), tr("ERROR writing parameter in device"));
    }
}

void MainWindow::on_btnReadCoef_clicked()
{
    const TWindowHold hold(this);
    pRequest->iLastError = errOk;
    requestAndWait(&pRequest->bIdentify, 1, QString());
    const QString sFailure = exchangeFailure(TDeviceCommand::Calibration);
    pRequest->closePort();
    if (lastExchangeError() != errOk) {
        endCommand(sFailure, true);
        ui::critical(this, QStringLiteral("Ошибка"),
                     QStringLiteral("В ходе опроса прибора произошли ошибки - данных для отображения нет"));
        return;
    }
    QGuiApplication::clipboard()->setText(
        calibrationText(g_iDevType, pRequest->calibr741, pRequest->calibr742, pRequest->calibr743));
    endCommand(tr("The calibration constants have been copied to the clipboard"), false);
    ui::information(this, QStringLiteral("Информация"), QStringLiteral("Данные скопированы в буфер обмена"));
}

// ---- keys --------------------------------------------------------------------------

bool MainWindow::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::Paint && obj == this && !m_bCheckQueued) {
        // The first paint is done once the events queued before it are:
        // only then the check of the whole file starts.
        m_bCheckQueued = true;
        QTimer::singleShot(0, this, &MainWindow::startDatabaseCheck);
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Delete && obj == ui->tableView) {
        on_pbRemoveCurrentDevice_clicked();
        return false;
    }
    // Alt alone. The history table passes these keys on to the window, so
    // each is served where every one of them arrives, at the window, once.
    // A command that talks to the device waits while another exchange runs.
    if (key->modifiers() != Qt::AltModifier || obj != this)
        return false;
    auto toggle = [](QWidget *w) { w->setVisible(!w->isVisible()); };
    switch (key->key()) {
    case Qt::Key_Insert:
        // What the button does, and not while the button is blocked.
        if (ui->pbAddDeviceByCopy->isEnabled())
            on_pbAddDeviceByCopy_clicked();
        break;
    case Qt::Key_U:
        toggle(ui->pbWritefirmwareToDev);
        break;
    case Qt::Key_F:
        if (exchangeIdle())
            setFloatOrder();
        break;
    case Qt::Key_I:
        if (exchangeIdle())
            writeOldRulesFirmware();
        break;
    case Qt::Key_O:
        if (exchangeIdle())
            writeBlankFirmware();
        break;
    case Qt::Key_C:
        toggle(ui->btnReadCoef);
        break;
    default:
        break;
    }
    return false;
}
