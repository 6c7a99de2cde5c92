#pragma once
/// \file protocolpeer.h
/// A calculator written from the protocol alone, apart from the simulator in
/// tools/simcalc: a strict Modbus RTU slave on a pseudo-terminal whose every
/// liberty the protocol leaves to a device (answer delay, chunking, the
/// inter-frame gap it needs, an echoing adapter, exceptions, the open byte
/// counts, noise on the line, low rates with their wire time) is a setting.
/// The link tests drive the program's link against it, so the link is not
/// only ever tried against the simulator it grew up with.
///
/// Unlike the simulator it frames requests the way the RTU rules say and
/// nothing more: a request is the bytes between two silences of 3.5
/// characters, taken only when it is exactly one frame with a good checksum;
/// bytes that arrive while the device still sends, or within the gap it
/// needs after its answer, are lost.

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QVector>

#include <atomic>
#include <chrono>
#include <deque>
#include <random>
#include <thread>

/// Models of the calculator family, in the order of the register table.
enum class TPeerModel { M741, M742Old, M742New, M743 };

/// What a device may do its own way. The defaults make a prompt device at
/// 19200 baud.
struct TPeerBehaviour {
    int iBaud = 19200;           ///< the line's rate: wire time of every byte both ways
    int iAnswerDelayMs = 0;      ///< after the request's end (plus the gap), before the answer
    int iAnswerDelayMaxMs = 0;   ///< above iAnswerDelayMs: each answer's delay drawn anew up to this
    QSet<int> delayedRegisters;  ///< registers whose answers are delayed; empty: all
    int iLateOnceRegister = -1;  ///< the first request of this register is answered...
    int iLateOnceMs = 0;         ///< ...this late (past the master's time-out)
    int iChunkMax = 0;           ///< answers leave in pieces of 1..iChunkMax bytes; 0: as the wire paces them
    int iChunkPauseUs = 0;       ///< up to this much more between two pieces
    bool bNeedsGap = false;      ///< bytes sooner than the RTU gap (gapUs) after its answer's end are lost
    int iEchoMs = -1;            ///< the adapter returns every byte sent, this late; -1 no echo
    QHash<int, int> exceptions;  ///< register -> exception code, every function
    int iExceptionFunction = 0;  ///< ...to this function only; 0 both
    int iExceptionAttempts = 0;  ///< 0: every request of those registers; else the first N
    int iCalibrationBytes = 0;   ///< 743 calibration answer: 58 (0 = its own) or 54
    int iTermoPassportBytes = 0; ///< 742 New-Rules thermometer passports: 234 (0) or the 240 asked for
    int iFloatOrderBytes = 2;    ///< data bytes of the answer to the float-order read of 0 registers
    int iWriteQuantity =
        -1;                 ///< write answer's quantity: -1 as requested, -2 the registers written, else this
    int iNoiseBytes = 0;    ///< stray bytes on the line before each answer
    int iTrailingBytes = 0; ///< stray bytes right after each answer
    bool bForeignFrame = false;     ///< another slave's answer goes over the line before each own answer
    int iBadCrcAttempts = 0;        ///< the first N answers to each register carry a bad checksum
    int iBadCrcRegister = -1;       ///< ...of this register only; -1 all
    int iTruncateRegister = -1;     ///< answers to this register stop after 6 bytes
    int iShortRegister = -1;        ///< this register is answered 2 data bytes short (count and checksum fit)
    int iOtherAddressRegister = -1; ///< this register is answered from another address
    bool bAnswerBroadcast = false;  ///< answers frames to address 0 (no device may)
    quint16 iModelWord = 0;         ///< register 1800; 0: the model's own
    quint16 iVersion = 0x0117;      ///< register 1801: major, minor
    quint16 iCalibrationCrc = 0xC3A5;
    qint16 iFloatOrder = 2;
};

/// One request the device took.
struct TPeerRequest {
    quint8 iFunction = 0;
    quint16 iRegister = 0;
    quint16 iQuantity = 0;
    QByteArray payload;    ///< function 16: the data bytes as sent
    bool bRefused = false; ///< answered with an exception
};

class TProtocolPeer
{
public:
    TProtocolPeer(TPeerModel model, quint8 iAddress, const TPeerBehaviour &behaviour);
    ~TProtocolPeer();

    bool start();
    void stop();
    QString path() const { return m_sPath; }

    /// The device's memory: the configuration image layout of its model.
    QByteArray memory() const;
    void setMemory(const QByteArray &memory);
    QVector<TPeerRequest> requests() const;
    /// Payloads the device took for `iRegister`, in order.
    QVector<QByteArray> writes(quint16 iRegister) const;
    /// The bytes of the calibration block the device holds (54, 58 on a 743).
    QByteArray calibration() const;
    QString serialNumber() const { return QStringLiteral("20260417"); }
    /// Requests lost because they came while the device was sending or too
    /// soon after its answer; and frames dropped as garbled.
    int lostRequests() const { return m_iLost; }

    /// One block of the register map, for one model.
    struct TBlock {
        quint16 iRegister = 0;
        int iOffset = -1;    ///< image offset; -1 the model has no such block
        int iLength = 0;     ///< bytes in the image
        int iReadRegs = -1;  ///< registers a read asks for; -1 not readable on this model
        int iWriteBytes = 0; ///< bytes a write carries (0 not writable)
    };
    /// Every image block of `model`, from the register table of the protocol.
    static QVector<TBlock> blocks(TPeerModel model);
    static int imageSize(TPeerModel model);
    static int typeCode(TPeerModel model);

private:
    using Clock = std::chrono::steady_clock;
    struct TOut {
        qint64 iAtUs;
        QByteArray bytes;
    };
    qint64 nowUs() const;
    qint64 wireUs(int iBytes) const;
    qint64 gapUs() const;
    void run();
    void received(const QByteArray &bytes, qint64 iAtUs);
    void closeFrame();
    /// The answer to one request; `*pAttempt` counts the requests of its
    /// function and register.
    QByteArray answer(const QByteArray &frame, quint16 *pRegister, int *pAttempt);
    /// Queues bytes for the line from `iStartUs` on, paced at its rate;
    /// `bFromDevice` false for the adapter's echo, which the device does not send.
    void schedule(const QByteArray &bytes, qint64 iStartUs, bool bFromDevice = true);
    const TBlock *find(quint16 iRegister) const;

    const TPeerModel m_model;
    const quint8 m_iAddress;
    const TPeerBehaviour m_b;
    const QVector<TBlock> m_blocks;
    QString m_sPath;
    int m_iMaster = -1;
    int m_iSlaveKeep = -1;
    std::thread m_thread;
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_iLost{0};
    Clock::time_point m_t0;
    std::mt19937 m_rng{20260417};

    mutable QMutex m_mutex; ///< the memory and the records
    QByteArray m_memory;
    QVector<TPeerRequest> m_requests;
    QHash<int, int> m_attempts; ///< by function << 16 | register

    // The line, as the device's thread sees it.
    QByteArray m_rx;
    qint64 m_iRxBusyUntilUs = 0; ///< when the bytes received so far have passed the wire
    bool m_bRxLost = false;      ///< this frame began while the device could not listen
    qint64 m_iTxEndUs = 0;       ///< when the device's last byte has left the wire
    std::deque<TOut> m_out;
};
