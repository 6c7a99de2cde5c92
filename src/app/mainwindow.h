#pragma once
/// \file mainwindow.h
/// The main window: history of stored configurations, status line and log,
/// and the commands of the three tabs. Its constructor is the program's
/// start-up sequence; its close handler and destructor are the shutdown,
/// including the restart that follows new connection parameters.
///
/// Files it uses: "db.sl3", "log/", "cfg/ui.ini" and "cfg/organization.ini"
/// under the program directory (programdir.h, which tests point at a
/// temporary directory), and "cfg/connection.ini" under the current one.

#include "images/connparam.h"
#include "statustexts.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QModelIndex>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>

namespace Ui {
class MainWindow;
}
class QOrganizationInfo;
class QHistoryModel;
class QSqlError;
class QCloseEvent;
class QElapsedTimer;
class QConnectParam;
class QRequest;
class TRequestFlag;
class QManualConfigBase;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    /// Start-up with the program's command line.
    explicit MainWindow(QWidget *parent = nullptr);
    /// Start-up with the given command line (program path first), as the
    /// program would have received it.
    explicit MainWindow(const QStringList &args, QWidget *parent = nullptr);
    ~MainWindow() override;

    /// Line cap of the log view.
    static constexpr int kMaxLogLines = 1000;

    /// Database id of the history's current row; -1 when there is none.
    int selectedId();
    /// 0 when the history has a current row; else an error box and -1.
    int checkRowSelected();

    /// Stores `par` as the connection parameters, writes them to
    /// "cfg/connection.ini" under the program directory (where the restarted
    /// copy reads them) and closes the window, which starts a new copy of the
    /// program with "restart" and the current tab. The connection dialog's
    /// accept ends here.
    void storeConnParamAndRestart(const QConnParam &par);

    /// Tells the close handler whether a read, a write or a firmware update
    /// runs; closing is refused while it returns true. Not set: busy while
    /// the exchange thread's read, write or firmware flag is set.
    void setExchangeBusyHook(std::function<bool()> busy);
    /// Replaces the detached start of the restarted copy (program, arguments,
    /// working directory; true when started). Tests record it instead.
    void
    setStartDetachedHook(std::function<bool(const QString &, const QStringList &, const QString &)> start);

    /// Folder last used by a file dialog.
    QString lastDir() const { return sLastDir; }
    QOrganizationInfo *organizationInfo() const { return pOrganizationInfo; }
    /// The exchange thread (owned).
    QRequest *request() const { return pRequest; }
    QHistoryModel *historyModel() const { return pModel; }

    /// Keeps the GUI alive for `msec` milliseconds.
    static void sleep(int msec);
    /// Shows `sMsg` (when not empty) in the status line, without prefix and
    /// without logging, and keeps the GUI alive until `done()` is true.
    void waitUntil(const std::function<bool()> &done, const QString &sMsg);
    /// Waits until the request flag `*pFlag` of the exchange object is clear.
    template <typename Flag> void waitRequestDone(const Flag *pFlag, const QString &sMsg)
    {
        waitUntil([pFlag] { return *pFlag == 0; }, sMsg);
    }
    /// Waits until the flag `*pFlag` is set (the exchange thread's "running").
    template <typename Flag> void waitThreadStarted(const Flag *pFlag, const QString &sMsg)
    {
        waitUntil([pFlag] { return *pFlag != 0; }, sMsg);
    }
    /// Page break between the pages of a printed document.
    static QString pageBreakHtml();

    /// 0 when the configuration of `g_iDevType` suits the device identified
    /// last (its input counts, its interface version); else -1 with the
    /// reason in `sOutMsg`.
    int checkConfig(QString &sOutMsg);
    /// Sets the exchange thread's request flag `*pFlag` to `value` and waits
    /// until the thread has served it, `sMsg` in the status line meanwhile.
    /// The window is held from before the request until the thread's last
    /// signals of it have been shown.
    void requestAndWait(TRequestFlag *pFlag, int value, const QString &sMsg);

    // ---- opening configurations (mainwindow_open.cpp) ----------------------------
    /// Where the configuration in the current model's record came from; it
    /// decides whether the history selects a row after the editor stored it.
    enum class TOpenedFrom { History, NewConfiguration, File, DeviceRead, Converted };
    /// Opens the configuration of the current model's record (`g_iDevType`)
    /// in its editor; a 741 or 742 New-Rules configuration with a scheme code
    /// first asks for the table type: "Master" runs the table wizard on it,
    /// "Manual configuration" opens the editor. False when that question was
    /// cancelled.
    bool openCfg(TOpenedFrom from);
    /// The manual editor last opened for a model (741, 742, 7421, 743); nullptr when none.
    QManualConfigBase *manualEditor(int iDevType) const;

public slots:
    void getErrorStr(int iErrCode);
    void showInfo(QString sMsg);
    /// Shows `sMsg` as an error in the status line and logs it.
    void showError(QString sMsg);
    /// Logs the database's own text of a failure as an error line, leaving
    /// the status line to the user's words.
    void logDatabaseDetail(QString sDetail);
    void logSystemDetail(QString sDetail);
    void log(QString sMsg);
    void updateHistory();
    void sortTable(int iCol, Qt::SortOrder order);
    void slotSetRowTableView();
    void slotShowNewCfgInTable();
    /// Loads configuration `id` into its model's record. 0 on success; -1
    /// when nothing was loaded (the status line says why).
    int loadCfg(int id);
    bool checkThreadTimeout();
    void blockUI(bool flag);
    void setProgress(uchar iPercent);
    void readPrimaryDevices();
    /// Builds the 742 New-Rules record from the 742 Old-rules one. False, with
    /// an error box and status line and nothing changed, when the
    /// configuration does not fit the New-Rules layout.
    bool copyVelor742ConfigOldToNew();

private slots:
    void on_pbConnection_clicked();
    void on_chbSaveToFile_clicked();
    void on_pushButton_2_clicked();
    void on_cbLogChan_clicked();
    void on_pbRemoveCurrentDevice_clicked();
    void on_pbAddDeviceByCopy_clicked();
    void on_pbSaveCfg_clicked();
    void on_pbLoadCfg_clicked();
    void on_pbOrganizationInfo_clicked();
    // Device commands (mainwindow_device.cpp).
    void on_btnReadDevice_clicked();
    void on_pbWriteCfgToDev_clicked();
    void on_pbClearDev_clicked();
    void on_pbWritefirmwareToDev_clicked();
    void on_btnReadCoef_clicked();
    // Openers (mainwindow_open.cpp).
    void on_tableView_doubleClicked(QModelIndex index);
    void on_btnNewCfg_clicked();
    /// The programming map (mainwindow_documents.cpp).
    void on_pbSaveToPDF_clicked();
    /// Passport appendix A (mainwindow_documents.cpp).
    void on_pbSavePassportAppendix_clicked();
    void on_btnMaster_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void startUp(const QStringList &args);
    void openDatabase();
    void setupHistory();
    /// Undoes and reports a history cell edit the database did not store.
    void checkHistoryEdit();
    void updateConnectionButton();
    void selectHistoryRow(int iRow);
    void writeLogFile(const QString &sLine);
    /// Says in the status line and the log view (never in the log file it
    /// is about) that the log file `sPath` cannot be written.
    void reportLogFileFailure(const QString &sPath, const QString &sError, const QString &sDetail);
    void appendToLogView(const QString &sLine);
    /// `sWhat` and `sError` in a critical box, the status line and the log;
    /// `sDetail` (the database's own text) in the log only.
    void reportError(const QString &sWhat, const QString &sError, const QString &sDetail = QString());
    /// The same for a file: `sDetail` is the system's own text.
    void reportFileError(const QString &sWhat, const QString &sError, const QString &sDetail);
    /// `sText` as an error in a critical box, the status line and the log,
    /// `sDetailLine` before it in the log only.
    void reportFailure(const QString &sText, const QString &sDetailLine);
    /// The log's line for the system's own text of a failure (empty for none).
    static QString systemSaid(const QString &sDetail);
    /// The same for the database's own text.
    static QString databaseSaid(const QString &sDetail);
    /// Starts the check of the whole database file (after the first paint).
    void startDatabaseCheck();
    /// The check of the whole database file has ended: damage is told.
    void databaseChecked();
    /// A page of the history could not be read: told once per reading.
    void historyReadFailed(const QSqlError &error);
    /// A box titled "Error" (critical) or "Information" with `sText`, and
    /// the same text in the status line and the log; `sDetail`, the
    /// system's own text of an error, in the log only.
    void tell(QMessageBox::Icon icon, const QString &sText, const QString &sDetail = QString());
    /// Creates, connects, loads and shows the manual editor of `g_iDevType`.
    QManualConfigBase *openManualEditor(TOpenedFrom from);
    /// Runs the table wizard of `g_iDevType` (741, 7421) on the configuration
    /// in its record (mainwindow_wizards.cpp); once it is stored, refreshes the
    /// history and selects its row.
    void openTableWizard(TOpenedFrom from);

    // ---- documents (mainwindow_documents.cpp) -----------------------------------
    struct TDocumentRun;
    /// Loads the selected configuration, asks for a PDF file and prints the
    /// document of `run` into it; offers to open the file.
    void saveDocument(const TDocumentRun &run);

    // ---- exchange thread -------------------------------------------------------
    // The only places that start, stop and configure it; the device commands
    // set its request flags and read its results.
    /// Creates and starts the exchange thread with a copy of `g_connParam`,
    /// waits until it runs, then, unless `bRestart`, probes the port once
    /// (a warning names a port that cannot be opened) and connects its
    /// signals to getErrorStr, showInfo, blockUI and setProgress.
    void startExchangeThread(bool bRestart);
    /// Tells the exchange thread to abort and quit and waits until it ended.
    void stopExchangeThread();
    /// Last error code of the exchange thread.
    int lastExchangeError() const;
    /// Switches the frame log of the exchange thread.
    void setFrameLog(bool bOn);

    // ---- device commands (mainwindow_device.cpp) ---------------------------------
    /// Keeps the window's controls blocked while it lives; holds nest. A
    /// device command holds the window from before its first request until
    /// it has taken the results of its last, so that nothing the user does
    /// meanwhile reaches the records the exchange thread fills or reads.
    class TWindowHold
    {
    public:
        explicit TWindowHold(MainWindow *pWindow);
        ~TWindowHold();
        TWindowHold(const TWindowHold &) = delete;
        TWindowHold &operator=(const TWindowHold &) = delete;

    private:
        MainWindow *m_pWindow;
    };
    /// Blocks the controls while the exchange thread says it works, a
    /// command holds the window or a firmware update runs; frees them else.
    void applyWindowBlock();
    /// True while no request of the exchange thread is pending or running.
    bool exchangeIdle() const;
    /// Identification as every device command starts it, from a clean error
    /// code; true when the device was identified.
    bool identifyDevice(const QString &sStatus);
    /// The last line of a device command: `sOutcome`, an error line when the
    /// command failed; the progress bar back at rest.
    void endCommand(const QString &sOutcome, bool bFailed);
    /// How `command` failed: the step the link stopped at and the reason of
    /// the code pending; with `bPartial`, that the device may hold part of
    /// a configuration.
    QString exchangeFailure(TDeviceCommand command, bool bPartial = false) const;
    /// "Time reading" or "Time writing" and the time an exchange took.
    void showElapsed(const QString &sTimeText, qint64 iElapsedMs);
    /// After a failed exchange: the elapsed time, then the failure with its
    /// step and reason (and, with `bPartial`, that the device may hold part
    /// of the configuration); the error code is reset.
    void reportExchangeFailed(TDeviceCommand command, const QString &sTimeText, qint64 iElapsedMs,
                              bool bPartial = false);
    /// The identification a read, write or clear starts with; on failure the
    /// time-out box for a silent device, the port closed and the failure
    /// reported (false).
    bool identifyOrReport(TDeviceCommand command, const QString &sStatus, const QString &sTimeText,
                          const QElapsedTimer &timer);
    /// After a read, write or clear: the elapsed time and `sDone`, or the
    /// failure as reportExchangeFailed tells it.
    void reportDone(TDeviceCommand command, const QString &sTimeText, const QString &sDone, qint64 iElapsedMs);
    /// A stored 742 Old-rules configuration converted for a New-Rules device,
    /// opened in the New-Rules editor as a new configuration.
    void openConvertedConfiguration();
    void setFloatOrder();         ///< Alt+F
    void writeOldRulesFirmware(); ///< Alt+I
    void writeBlankFirmware();    ///< Alt+O
    /// False, with the refusal shown and the port closed, when the image the
    /// identified device needs is missing or damaged.
    bool firmwareImageReady(bool bOldRules);
    /// The critical box that stops a firmware update, the port closed, and
    /// `sLine` (the box's text when empty) as the command's last line.
    void refuseFirmware(const QString &sText, const QString &sLine = QString());
    /// The question of an interface update, then the identification (the
    /// records cleared first when asked); false when either stops it.
    bool confirmFirmwareUpdate(bool bClearRecords);
    /// Asks for the update the firmware commands prepared, with a copy of
    /// what it will write; not waited for: its end is seen by blockUI.
    void startFirmwareUpdate(bool bOldRules);
    /// The last line of a firmware update that has ended.
    void reportFirmwareOutcome();

    QSqlDatabase db;
    Ui::MainWindow *ui;
    QOrganizationInfo *pOrganizationInfo = nullptr;
    QHistoryModel *pModel = nullptr;
    QRequest *pRequest = nullptr;
    QConnectParam *pConnectParam = nullptr;
    QString sLastDir;
    int iRowToSelect = -1;
    /// The editors last opened, per model (QPointer: an editor goes with its window).
    QPointer<QManualConfigBase> pManualConfig741;
    QPointer<QManualConfigBase> pManualConfig742New;
    QPointer<QManualConfigBase> pManualConfig742Old;
    QPointer<QManualConfigBase> pManualConfig743;

    std::function<bool()> m_exchangeBusy;
    std::function<bool(const QString &, const QStringList &, const QString &)> m_startDetached;
    bool m_bLogFileFailReported = false;
    /// Lines logged while the window starts, before file logging is on:
    /// written to the day's log file once it is.
    QStringList m_lsStartLines;
    bool m_bStarting = true;        ///< the constructor runs
    bool m_bExchangeBlocks = false; ///< the last blockUI(): the exchange thread works
    int m_iWindowHolds = 0;         ///< TWindowHold instances alive
    bool m_bFirmwareRunning = false; ///< an update asked for whose end is not reported yet
    /// The configuration writes the update asked for makes after the image.
    enum class TFirmwareWrites { None, Blank, Migration };
    TFirmwareWrites m_firmwareWrites = TFirmwareWrites::None;
    bool m_bCheckQueued = false; ///< the check of the whole database file is started or queued
};
