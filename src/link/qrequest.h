#pragma once
/// \file qrequest.h
/// The exchange thread: every byte to and from the calculator goes through
/// one `QRequest`.
///
/// Threading. The serial port belongs to the exchange thread alone: `run()`
/// creates it, drives it with short blocking waits (`waitForReadyRead`,
/// `waitForBytesWritten`, at most 20 ms each, so every wait sees `bAbort`
/// promptly) and destroys it when the loop ends. No other thread ever touches
/// it. The GUI asks for an operation by setting one request flag and pumping
/// events until the thread clears it, then reads `iLastError` and the result
/// members. The few functions the GUI calls itself (`openPort`, `closePort`,
/// `writeFloatOrder`, `readSerialNumber`, `slotPortParamChanged`) are handed to
/// the exchange thread, which runs them between two operations while the
/// caller pumps events; the callers only use them while no request flag is
/// set, so nothing waits behind an operation.
///
/// Shared state: the request flags, `bAbort`, `bQuit`, `bLogChann`,
/// `bRunning`, `iLastError`, `iRetries` and the answer-collection state are
/// atomics; `answerData` and the frame-log file name are guarded by mutexes.
/// The worker clears a request flag only after the operation's results (the
/// global configuration record, `iFloatOrder`, the calibration blocks, the
/// firmware outcome) are in place, and the GUI reads them only after seeing
/// the flag clear. The firmware update, which the GUI does not wait for,
/// works from a copy of the records (`TFirmwareJob`) and never reads them.
///
/// A configuration read fills a scratch copy of the image; the model's global
/// record receives it only when the whole read succeeded or the device
/// refused a block it lacks (then with the blocks before it), so a failed or
/// aborted read leaves the record as it was.

#include "calibrconst.h"
#include "images/cfgimages.h"
#include "images/connparam.h"
#include "lineport.h"
#include "modbusrtu.h"
#include "owedanswers.h"
#include "requestflag.h"
#include "writerecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

/// Waits of the link. The defaults are the program's; tests shorten those a
/// test is not about.
struct TLinkTiming {
    int iSettleMs = 1500;           ///< after opening the port, before the first frame
    int iDefaultTimeoutMs = 1000;   ///< answer time-out outside reads and writes
    int iReadTimeoutMs = 500;       ///< answer time-out of a configuration read
    int iWriteTimeoutMs = 700;      ///< answer time-out of a configuration write
    int iFirmwareTimeoutMs = 15000; ///< answer time-out of a firmware update
    int iUnansweredPauseMs = 50;    ///< pause after an unanswered read attempt
    /// How much later than the answers that came an owed one is still
    /// waited for, at the least (besides one answer time-out): what a loaded
    /// computer or a USB adapter may add. One later still is given up on and
    /// the line resynchronised.
    int iOwedMarginMs = 100;
    // Firmware update: pauses the boot loader and the device need.
    int iBootEntryPauseMs = 1000;  ///< 741: between the two boot-entry frames
    int iBootEntrySettleMs = 2000; ///< 741: after them, before the boot command
    int iEndPauseMs = 500;         ///< after the end sequence
    int iBlankRestartMs = 10000;   ///< blank variant: until the new firmware answers
    int iMigrationWaitMs = 15000;  ///< Old-rules migration: until the new firmware answers
};

/// Set when the line returns every byte sent (an echoing RS-485 adapter);
/// then the echoed request is taken off the front of every answer. Written
/// by the echo test in the exchange thread.
extern std::atomic<bool> g_bEcho;

/// What a firmware update will write, taken from the records when it is
/// asked for: the GUI does not wait for the update, so the update never
/// reads the shared records, which the GUI may change meanwhile.
struct TFirmwareJob {
    bool bValid = false;       ///< handed over by prepareFirmwareUpdate()
    int iDevType = 0;          ///< the device type the image is chosen for
    bool bOldRules = false;    ///< the Old-rules image
    bool bNewRules = true;     ///< `g_bNewRules`: the blank configuration's write plan
    TImage742New image742New{}; ///< the New-Rules record: migration blocks, blank configuration
};

/// How the last firmware update ended.
struct TFirmwareOutcome {
    bool bOk = false;
    int iError = 0;  ///< the link code that ended it (0 when the text alone says why)
    QString sStep;   ///< the step it failed at; empty when none was under way
    QString sText;   ///< the failure in words, when there is more to say than the code
    bool bImageWritten = false; ///< the image was sent whole: it failed in what follows it
    /// Records of the image went to the boot loader but not all were taken:
    /// the device's interface may be incomplete.
    bool bImageStarted = false;
    /// What the blank configuration's write sent, as far as it went.
    TWriteRecord blankWrite;
};

class QRequest : public QThread
{
    Q_OBJECT

public:
    /// The main window passes a copy of `g_connParam` and no parent. The port
    /// is not opened here.
    explicit QRequest(QConnParam par, QObject *parent = nullptr);
    /// Stops the loop if it still runs and waits for it.
    ~QRequest() override;

    // ---- shared with the GUI ----------------------------------------------------
    TRequestFlag bReadCfg{&m_wake};       ///< request: read the configuration of `g_iDevType`
    TRequestFlag bAbort{&m_wake};         ///< set by stopThread(): every wait ends with errCancelled
    std::atomic<bool> bLogChann{false};   ///< frame log on
    TRequestFlag bWriteCfg{&m_wake};      ///< request: write the configuration of `g_iDevType`
    TRequestFlag bIdentify{&m_wake};      ///< request: identify the device, then read its calibration block
    /// request: update the interface firmware, from the copy prepareFirmwareUpdate() took (not waited for)
    TRequestFlag bWriteFirmware{&m_wake};
    std::atomic<bool> bFirmwareOldRules{false}; ///< with bWriteFirmware: the Old-rules image
    TRequestFlag bReadFloatOrder{&m_wake};      ///< request: read the float byte order into iFloatOrder
    std::atomic<bool> bRunning{false};          ///< set when the loop runs; never cleared
    /// TErrCode of the last exchange; the GUI may reset it between operations.
    std::atomic<int> iLastError{0};
    TCalibrConst calibr742{}; ///< calibration block of a 742 (either rule set)
    TCalibrConst calibr741{};
    TCalibrConst743 calibr743{};
    qint16 iFloatOrder = 0;           ///< 0..3, -1 (other value), -2 (unsupported) or an error code
    std::atomic<quint8> iRetries{10}; ///< attempts per request; the GUI may change it between operations

    // ---- called by the GUI ------------------------------------------------------
    /// (Re)opens the port with `par`; 0 on success, -1 on failure (the
    /// negated port error is then in iLastError and signalled). Waits the
    /// settle time after a successful open.
    int openPort(QConnParam par);
    /// Closes the port if it is open.
    void closePort();
    /// Ends any exchange in progress (errCancelled) and the loop. The loop
    /// clears `bAbort` as its last act; wait for that, then for the thread.
    void stopThread();
    void setAnswerTimeout(int ms);
    /// Back to the default answer time-out (1000 ms).
    void resetAnswerTimeout();
    /// Writes float byte order `order` (0..3) to register 1544 and closes the
    /// port; 0 on success, -1 on failure.
    int writeFloatOrder(int order);
    /// The device's serial number from its calibration block, or an empty
    /// text. The port stays open.
    QString readSerialNumber();
    /// Takes the copy a firmware update works from (`g_iDevType`, the
    /// New-Rules record, `g_bNewRules`) and sets `bFirmwareOldRules`; set
    /// `bWriteFirmware` after it. Called while no request is pending. A
    /// firmware request without a copy sends nothing.
    void prepareFirmwareUpdate(bool bOldRules);
    /// How the last firmware update ended; read after `bWriteFirmware` cleared.
    TFirmwareOutcome firmwareOutcome() const;
    /// Text of the request the last operation made last (the block being
    /// read or written, the port being opened): where a failed operation
    /// stopped. Cleared by clearLastStep(), which the GUI calls before it
    /// asks for an operation.
    QString lastStep() const;
    void clearLastStep();

    // ---- seams --------------------------------------------------------------------
    void setTiming(const TLinkTiming &timing);
    TLinkTiming timing() const;
    /// The clock of the date blocks a write sends and of the frame log. Set
    /// it before start() or between operations.
    void setClock(std::function<QDateTime()> clock);
    /// Directory under which the frame log goes to "log/ch<yyyy.MM.dd>.log";
    /// the program directory unless set.
    void setLogDirectory(const QString &sDir);
    /// Path of the frame-log file last written.
    QString logFileName() const;
    /// Bytes of the answer to the last request (echo removed).
    QByteArray lastAnswer() const;
    /// Where the firmware images are looked for (":/firmware" unless set).
    void setFirmwareDirectory(const QString &sDir);
    QString firmwareDirectory() const;
    /// What makes the line when the loop starts: a serial port unless set
    /// (a test's own line). Set it before start().
    void setPortFactory(std::function<std::unique_ptr<TLinePort>()> makePort);
    /// What makes the line of every exchange thread constructed after this
    /// call (an empty function: a serial port again), for a test that drives
    /// the window, which makes its own exchange thread.
    static void setDefaultPortFactory(std::function<std::unique_ptr<TLinePort>()> makePort);
    /// Step text of the block the device refused in the last configuration
    /// read (`lastRequestRefused` at its read), or an empty text when none was.
    QString refusedBlock() const;
    /// True when the last request ended with the device's refusal: an
    /// exception other than "busy", whole and with its checksum right,
    /// answering that request itself, to its last attempt. A request
    /// that failed otherwise (no answer, a damaged one, a device busy to the
    /// end, a line that could not be brought back in step before it) was
    /// refused nothing, whatever its code: only this tells the two apart.
    bool lastRequestRefused() const { return m_bRefused; }
    /// What the last configuration write sent: whether a write that failed
    /// may have left part of the configuration in the device. Read after
    /// `bWriteCfg` cleared.
    TWriteRecord lastWrite() const { return TWriteRecord{m_iWriteAccepted, m_bWriteUnknown}; }
    /// Attempts of the reads that bring the line back in step which were
    /// charged a whole wait because they waited half their wait or more, to
    /// the deadline or short of it (nothing came, an answer cut short, a
    /// damaged one with noise behind it), since the loop started: what a
    /// resync cost in waiting, counted rather than timed.
    int resyncFullWaits() const { return m_iResyncFullWaits; }

    /// Passport records of a sensor kind (0 flowmeters, 1 thermometers,
    /// 2 pressure meters) a model's image holds: 5, 4, 4 on a 741, 6 on the
    /// others, 0 for an unknown type or kind.
    static int maxDescribedSensors(int iTypeDev, int iKind);
    static uint calcCrc(QByteArray data);
    /// Baud rate of an index of the connection parameters (0 1200 .. 7 115200,
    /// any other 19200).
    static qint32 baudRateOfIndex(int iIndexBaudrate);
    /// The echo test's base listening time t0: 15000 / baud ms plus a margin
    /// (330 ms at 2400, 250 at 4800, 150 at 9600 and 19200, none above).
    static int echoWaitMs(qint32 iBaud);
    /// How long the echo test listens before it decides the line is silent:
    /// t0, but never less than the probe's own time on the wire plus an
    /// adapter's latency, so a late echo is heard at every rate.
    static int echoListenMs(qint32 iBaud);
    /// The silence that separates two frames, as Modbus RTU has it: 3.5
    /// characters, and a fixed 1.75 ms above 19200 baud.
    static qint64 interFrameGapNs(qint32 iBaud);

signals:
    void sigErr(int iErrCode);
    void sigInfo(QString sMsg);
    void sigBlockUI(bool flag);
    void setProgress(quint8 iPercent);
    /// The frame log could not be written to `sPath` (`sError` in the
    /// user's words, `sDetail` the system's text): sent once per run of
    /// failed lines, the exchange going on without them.
    void sigFrameLogFailed(QString sPath, QString sError, QString sDetail);

public slots:
    /// Reopens the port with new parameters (nothing in the program uses it).
    void slotPortParamChanged(QConnParam par);
    /// Collects received bytes into answerData (runs in the exchange thread
    /// while it waits for an answer).
    void slotPortReadyRead();
    /// Appends one line to the frame log while `bLogChann` is set.
    void logChann(QByteArray buf, QString direction);

protected:
    void run() override;

    // ---- operations, run by the loop -----------------------------------------------
    void readConfiguration();
    /// Commits the read accumulator to the global record of `iTypeDev`
    /// (offset 4 on) and recomputes the derived bytes.
    void storeReadImage(int iTypeDev);
    void writeConfiguration741();
    void writeConfiguration742Old();
    void writeConfiguration742New();
    void writeConfiguration743();
    void identifyDevice();
    int readFloatOrder();
    /// Interface firmware update: boot loader, image transfer, and for a 742
    /// leaving the Old rules or a blank device the writes that follow.
    void updateInterfaceFirmware();

    // ---- link layer -------------------------------------------------------------
    /// Sends `frame` once the line is quiet; false when it did not go out
    /// (no port, or an abort first).
    bool sendFrame(QByteArray frame);
    /// `answerBytes`: the byte counts the answer may state (empty: 2 x count).
    void readRegisters(uchar address, ushort firstRegister, int count, QString stepText,
                       const QVector<int> &answerBytes = {});
    void writeRegisters(uchar address, ushort firstRegister, const char *data, int length, QString stepText);
    void receiveRaw(QByteArray *buffer, int expectedLength);
    void checkEcho();
    /// Sends one firmware record and waits for its acknowledgement: 0
    /// accepted, -25 refused, -12 no answer, -28 aborted.
    int sendBootBlock(QByteArray *block);

private:
    enum class TRequestKind {
        Read,
        Write,
        Resync, ///< a read sent only to find the line's place again (resynchronise)
    };

    int doOpenPort(const QConnParam &par);
    void doClosePort();
    /// Runs `job` in the exchange thread and waits for it, pumping events;
    /// false when the loop does not run (the job did not run).
    bool callInWorker(const std::function<void()> &job);
    void serveJob();
    void serveRequests();
    /// What the reads of one resync share: what its attempts waited, in
    /// whole waits as transact charges them (kResyncAttempts end it), and
    /// whether the device answered one busy.
    struct TResyncTally {
        double dWaited = 0;
        bool bBusy = false;
    };
    /// Sends `requestData` with its attempts and takes its answer; the
    /// outcome of the last attempt. A resync (`pTally` given) leaves
    /// iLastError alone, signals nothing and counts into `*pTally`.
    int transact(TRequestKind kind, const QString &stepText, TResyncTally *pTally = nullptr);
    /// Brings the line back in step after answers were given up on
    /// (`m_stale`): reads a block whose answer none of them can be taken
    /// for and drops everything up to that answer. The device answers in
    /// order, so once it has come nothing older is on the way. errOk when
    /// in step; errCancelled on abort; else how its last read ended
    /// (errTimeout unanswered, errCrc answered only damaged or cut short,
    /// errExchange busy to the end). All its reads' attempts together wait
    /// kResyncAttempts whole waits, and less than one more at the last.
    int resynchronise();
    /// Waits for the answer to `requestData`; false on abort. `*pScan` says
    /// where in answerData the answer lies when one is whole.
    bool waitAnswer(modbus::TAnswerScan *pScan);
    /// What a wait makes of the bytes received after the echo of the frame sent.
    enum class TArrival {
        Waiting,           ///< no answer yet
        Complete,          ///< the answer is there
        CompleteAtSilence, ///< the answer is taken once the line falls silent
    };
    /// The one wait for what answers the frame sent (`requestData`), Modbus
    /// or boot loader: polls the port until `judge`, shown the bytes after
    /// the frame's echo and the echo's length, finds them complete, or
    /// complete and the line silent for `iSilenceNs`, or the answer time-out
    /// (plus the frame's and the expected answer's wire time) has passed; a
    /// frame still arriving at the deadline is let finish. False on abort.
    bool waitReceived(qint64 iSilenceNs, const std::function<TArrival(const QByteArray &, int)> &judge);
    /// Before a frame: lets the answers the device still owes arrive and
    /// drops them (drainOwedAnswers), then discards input until the line has
    /// been silent for the inter-frame gap (for an answer time-out after an
    /// unacknowledged firmware record).
    void waitLineQuiet();
    /// Waits for the answers the last request still owes, one by one, each
    /// until its attempt's time plus the longest answer delay seen (or the
    /// time-out, when none was seen) and one time-out more, and drops them.
    /// Those that have not come by then are given up on: they may come yet,
    /// later than any before them, so the request goes to `m_stale` and the
    /// next request is preceded by a resync. Does nothing while that request
    /// is still being tried.
    void drainOwedAnswers();
    /// Counts the whole answers to the current request among the bytes that
    /// came between two waits, each paying an owed attempt; true, with the
    /// first of them in `*pAnswer`, when there was one.
    bool takeLateAnswer(QByteArray *pAnswer);
    /// Bytes of our own request echoed at the front of `received`; -1 while
    /// an echo the line is known to return is still arriving.
    int echoToSkip(const QByteArray &received) const;
    /// Lets the port work for up to `iMs`: flushes pending output, collects input.
    void pollPort(int iMs);
    /// Takes what has come on the line without waiting; true when anything did.
    bool takeArrived();
    /// Sleeps up to `iMs`, ending early on abort.
    void pause(int iMs);
    /// Lets the port work for `iMs` (ending early on abort), so that what
    /// comes meanwhile is seen as it comes.
    void listen(int iMs);
    void writeConfiguration(int iDevType);
    void copyCalibration();
    void alignReadData(int iSize);
    /// Waits for `iExpected` bytes after the echo of the frame sent, which
    /// go to `*pReceived` (what came, when the time-out ended the wait);
    /// with `bUntilQuiet` it goes on collecting while more keep coming.
    /// False on abort.
    bool waitRaw(int iExpected, bool bUntilQuiet, QByteArray *pReceived);
    /// Sends the update's image record by record: errOk when every record
    /// was acknowledged, else the code the failing record ended with.
    int transferImage(const QVector<QByteArray> &records);
    /// Writes the blocks a 742 leaving the Old rules needs under its new
    /// firmware, from the New-Rules record of `job`; true when every step
    /// succeeded, else `*pFailure` names the first that failed.
    bool migrateFromOldRules(const TFirmwareJob &job, TFirmwareOutcome *pFailure);
    /// Blank variant: after the restart, the serial number read and the
    /// default New-Rules configuration; true when every step succeeded.
    bool writeBlankConfiguration(const TFirmwareJob &job);
    /// The update itself, from the copy taken when it was asked for.
    TFirmwareOutcome runFirmwareUpdate(const TFirmwareJob &job);
    /// Writes `source`, an image of `iDevType`, by that model's write plan.
    void writeImage(int iDevType, bool bNewRules, const QByteArray &source);
    void setLastStep(const QString &sStep);

    TWakeup m_wake;
    TRequestFlag bQuit{&m_wake};

    quint16 iRequestCrc = 0;
    TLinePort *pPort = nullptr; ///< exists only while run() runs; exchange thread only
    std::function<std::unique_ptr<TLinePort>()> m_makePort;
    QConnParam connParam;
    std::atomic<bool> bDiscardInput{true};
    std::atomic<int> iExpectedLen{0};
    std::atomic<int> iAnswerTimeout{1000};
    QByteArray answerData; ///< guarded by m_answerMutex
    mutable QMutex m_answerMutex;
    QByteArray requestData;
    QByteArray readData;
    QString sLogFileName; ///< guarded by m_logMutex
    mutable QMutex m_logMutex;
    QString m_sLogDir;
    bool m_bFrameLogFailSent = false; ///< guarded by m_logMutex
    quint8 iReqCounter = 0;
    quint8 iEchoTry = 0;
    bool m_bRawCollect = false;
    QElapsedTimer m_lineClock; ///< exchange thread: the clock of the two stamps below
    qint64 m_iLastRxNs = -1;   ///< when this thread last took bytes in, discarded ones included
    qint64 m_iLineFreeNs = 0;  ///< when our last frame has left the wire
    /// After a firmware record that got no acknowledgement: how long the
    /// line must be silent before the next frame, as the device may still
    /// acknowledge it within its time-out (0: the inter-frame gap will do).
    qint64 m_iStragglersQuietNs = 0;
    /// The answers the device still owes to the attempts of the last
    /// request (see owedanswers.h).
    TOwedAnswers m_owed; ///< exchange thread only
    /// Requests whose answers were given up on while still owed: one may
    /// come at any time, and it would be taken for the answer of the next
    /// request of its shape. Until a resync clears them no request is sent
    /// but the resync's. Kept while the port is closed: a line may keep what
    /// came meanwhile. Exchange thread only.
    struct TStaleRequest {
        QByteArray request;
        QVector<int> answerBytes; ///< the byte counts its read answer may state
    };
    QVector<TStaleRequest> m_stale;
    /// How much of its length the last answer wait took, by where the line
    /// let it end (1 or more: it ran to its deadline, whatever came
    /// meanwhile and however it then ended).
    double m_dWaitShare = 0;
    std::atomic<int> m_iResyncFullWaits{0};
    std::atomic<bool> m_bRefused{false};      ///< lastRequestRefused()
    std::atomic<int> m_iWriteAccepted{0};     ///< lastWrite(); counted by each write request
    std::atomic<bool> m_bWriteUnknown{false}; ///< lastWrite()
    QVector<int> m_answerBytes;               ///< byte counts the current read's answer may state

    TLinkTiming m_timing;
    mutable QMutex m_timingMutex;
    std::function<QDateTime()> m_clock;
    QString m_sFirmwareDir; ///< guarded by m_timingMutex; empty: the embedded images
    QString m_sRefusedBlock;
    QString m_sLastStep; ///< guarded by m_stepMutex
    mutable QMutex m_stepMutex;
    TFirmwareJob m_firmwareJob;         ///< guarded by m_firmwareMutex
    TFirmwareOutcome m_firmwareOutcome; ///< guarded by m_firmwareMutex
    mutable QMutex m_firmwareMutex;

    QMutex m_callMutex; ///< one GUI call at a time
    std::atomic<QThread *> m_pCaller{nullptr};
    QMutex m_jobMutex;
    QWaitCondition m_jobCond;
    const std::function<void()> *m_pJob = nullptr;
    bool m_bJobDone = false;
    bool m_bJobRan = false;
};
