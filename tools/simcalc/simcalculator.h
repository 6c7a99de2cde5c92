#pragma once

#include "simbootloader.h"
#include "simfault.h"
#include "simregistermap.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QVector>

#include <random>
#include <vector>

/// An accepted function-16 write, as the device received it.
struct SimWriteRecord {
    quint16 reg = 0;
    QByteArray payload; ///< the data bytes of the request, padding included
    QDateTime time;
};

/// A request addressed to the device (valid CRC), whatever became of it.
struct SimRequestRecord {
    quint8 function = 0;
    quint16 reg = 0;
    quint16 quantity = 0;  ///< the register count field as sent
    int byteCount = -1;    ///< function 16: the byte count field; else -1
    bool faulted = false;  ///< at least one injected fault applied
    QDateTime time;
    double atMs = 0; ///< when it was taken whole, on the clock of feed() (fractions kept)
};

/// What the device holds and has recorded, taken at one moment. Read apart,
/// the image and the records could come from either side of a frame the
/// line still held, which the device's thread takes whenever it next runs.
struct SimState {
    QByteArray image;
    QVector<SimWriteRecord> writes;
    QVector<SimRequestRecord> requests;
    /// The accepted writes of `reg`, in order.
    QVector<SimWriteRecord> writesOf(quint16 reg) const;
    /// The requests of `reg` the device took, whatever became of them.
    int requestCount(quint16 reg) const;
};

/// Bytes for the line, to leave no earlier than `atMs` on the feeder's clock
/// (milliseconds, fractions kept: at 115200 baud a byte takes 0.087 ms).
struct SimChunk {
    double atMs = 0;
    QByteArray bytes;
    bool hangupAfter = false; ///< close the line once these bytes are out
};

/**
 * \brief One simulated heat-metering calculator: a Modbus RTU slave without I/O.
 *
 * Holds the configuration image of its model and answers function 3 reads and
 * function 16 writes of the model's register blocks, the identification
 * registers, the calibration checksum and the float byte order. Bytes from the
 * line go in through feed() (which frames them) or whole frames through
 * handleFrame(); what the line should carry back comes out as timed chunks.
 * Faults injected with addFault() change answers per register and attempt.
 * Every public member is safe to call from any thread.
 *
 * feed() is the one entry for line bytes; while the boot loader holds the
 * line (bootLoader()) the bytes go to it instead of the Modbus slave.
 */
class SimCalculator
{
public:
    explicit SimCalculator(SimModel model = SimModel::M742New, quint8 address = 1);

    SimModel model() const;
    quint8 address() const;
    void setAddress(quint8 address);

    /// The device's copy of the configuration image (size by model).
    QByteArray image() const;
    bool setImage(const QByteArray &image, QString *error = nullptr);
    /// Loads a raw image of the model's size, or a "*.dat" file (count, image, MD5).
    bool loadImageFile(const QString &path, QString *error = nullptr);
    /// A recognisable image: every byte a block carries follows a pattern of
    /// its offset (offset low byte XOR 0x1D times offset high byte), the
    /// calibration copy holds plausible constants and serial number.
    static QByteArray defaultImage(SimModel model);

    quint16 modelWord() const;
    void setModelWord(quint16 word);
    /// Read from register 1801 as major, then minor.
    quint16 interfaceVersion() const;
    void setInterfaceVersion(quint8 major, quint8 minor);
    /// A device that does not answer the model register (742 under Old rules)
    /// answers none of the registers that came with the New Rules.
    bool answersModelRegister() const;
    void setAnswersModelRegister(bool answers);

    /// The calibration block of register 257 (54 bytes, 58 on a 743); it is
    /// the calibration copy at image offset 4.
    QByteArray calibration() const;
    bool setCalibration(const QByteArray &block, QString *error = nullptr);
    /// Bytes a read of the calibration block answers with: the model's
    /// (54, 58 on a 743) unless set; a 743 may answer the 54 of the others.
    int calibrationAnswerBytes() const;
    bool setCalibrationAnswerBytes(int bytes, QString *error = nullptr);
    quint16 calibrationCrc() const;
    void setCalibrationCrc(quint16 crc);
    /// The eight-character serial number of the calibration block.
    QString serialNumber() const;
    void setSerialNumber(const QString &serial);
    qint16 floatOrder() const;
    void setFloatOrder(qint16 order);
    /// Data bytes the float-order read of no registers is answered with: the
    /// code's 2 unless set; a device may answer a register pair (4, the
    /// code and a zero word) or nothing at all (0), up to a frame's 250.
    int floatOrderAnswerBytes() const;
    bool setFloatOrderAnswerBytes(int bytes, QString *error = nullptr);
    /// Bytes a 742 under New Rules answers the thermometer passports
    /// (register 786, 120 registers asked for) with: the 234 the records
    /// take unless set, or the 240 asked for (six zero bytes after them).
    int termoPassportAnswerBytes() const;
    bool setTermoPassportAnswerBytes(int bytes, QString *error = nullptr);

    /// With wire timing on, an answer leaves no earlier than the request and
    /// the answer would take on a real line at \a baud, plus the frame gap.
    void setWireTiming(bool on, int baud = 19200);
    bool wireTiming() const;
    int baud() const;
    /// Every answer leaves \a ms later than it otherwise would: a device, or
    /// a converter on the way, that is slow to answer. Answers still leave
    /// in the order of their requests.
    void setAnswerLatency(int ms);
    /// The latency of every request drawn anew, uniformly between \a minMs
    /// and \a maxMs, from a sequence seeded with \a seed: a device whose
    /// answer time varies. Answers still leave in order.
    void setAnswerLatencyRange(int minMs, int maxMs, quint32 seed);
    /// The latency alternates request by request, \a shortMs for the first,
    /// \a longMs for the next, and so on.
    void setAlternatingLatency(int shortMs, int longMs);
    /// The constant latency, or the shortest of a range or alternation.
    int answerLatency() const;

    /// The device's boot loader: arming, greeting, refusals, what it received.
    SimBootLoader &bootLoader();
    const SimBootLoader &bootLoader() const;

    void addFault(const SimFault &fault);
    /// Removes every fault and brings a dead device back.
    void clearFaults();
    QVector<SimFault> faults() const;
    bool isDead() const;

    /// Bytes received from the line at \a nowMs (any clock, milliseconds).
    QVector<SimChunk> feed(const QByteArray &bytes, double nowMs);
    /// Call when \a nowMs reaches nextPollMs(): a line silent for long enough
    /// ends a garbled or unknown frame.
    QVector<SimChunk> poll(double nowMs);
    /// When poll() has work, or -1.
    double nextPollMs() const;
    /// True while received bytes wait to be made a frame (or a boot
    /// record): the line has not yet been quiet long enough to end them.
    bool receiving() const;
    /// One complete frame (CRC included) received at \a nowMs.
    QVector<SimChunk> handleFrame(const QByteArray &frame, double nowMs = 0);

    /// The image and both records together, under one lock.
    SimState state() const;
    QVector<SimWriteRecord> writeLog() const;
    QVector<SimWriteRecord> writes(quint16 reg) const;
    QVector<SimRequestRecord> requestLog() const;
    int requestCount(quint16 reg) const;
    /// Empties the write and request logs and the counters.
    void clearRecords();

    /// A line quiet this long drops an incomplete frame. With wire timing the
    /// device keeps to the RTU rule instead: a silence of 3.5 characters (at
    /// least 2 ms on the millisecond clock) ends a frame, as on a real line.
    static constexpr int kSilenceMs = 100;

private:
    template <typename T>
    T locked(const T &member) const
    {
        QMutexLocker lock(&m_mutex);
        return member;
    }
    template <typename T>
    void assign(T &member, T value)
    {
        QMutexLocker lock(&m_mutex);
        member = value;
    }

    bool available(const SimBlock &block) const;
    QByteArray blockData(const SimBlock &block, int modelWordOverride) const;
    QByteArray process(const QByteArray &frame, int modelWordOverride);
    QVector<SimChunk> handleLocked(const QByteArray &frame, double firstByteMs, double nowMs);
    void extractFrames(double nowMs, bool atSilence, QVector<SimChunk> *out);
    bool validFrameAt(int offset) const;
    bool mayStartFrame() const;
    void fragment(const QByteArray &bytes, double at, int faultIndex, QVector<SimChunk> *out);
    /// `count` stray bytes from the fault's own sequence.
    QByteArray strayBytes(const SimFault *fault, int count);
    /// The delay of the line's echo, -1 when the line does not echo.
    int lineEchoDelayMs() const;
    double frameSilenceMs() const;
    /// The silence between two answers: 3.5 characters, at least 2 ms.
    double deviceGapMs() const;
    /// Lets the boot loader take the boot-entry frames or the boot command
    /// from the receive buffer; true when the buffer is to be left alone.
    bool takeBootFrames(double nowMs, bool atSilence, QVector<SimChunk> *out);
    /// The restart after a firmware transfer: as the installed model from now on.
    void restartWithNewFirmware();

    mutable QMutex m_mutex;
    SimModel m_model; ///< changes only when new firmware makes the device another model
    quint8 m_address;
    QByteArray m_image;
    quint16 m_modelWord;
    quint8 m_versionMajor;
    quint8 m_versionMinor;
    bool m_answersModel;
    quint16 m_calibrationCrc = 0x5AA5;
    int m_calibrationAnswer = 0; ///< 0: the model's own length
    qint16 m_floatOrder = 0;
    int m_floatOrderAnswer = 2;
    int m_termoAnswer = 0; ///< 0: the 234 bytes of the records
    bool m_wireTiming = false;
    int m_baud = 19200;
    /// How late answers leave: the same for every request, drawn per
    /// request from [m_latencyMs, m_latencyMaxMs], or alternating the two.
    enum class LatencyKind { Constant, Range, Alternating };
    LatencyKind m_latencyKind = LatencyKind::Constant;
    int m_latencyMs = 0;
    int m_latencyMaxMs = 0;
    std::mt19937 m_latencyRng;
    quint64 m_latencyCount = 0; ///< requests given a latency, for the alternation
    /// The latency of the request being answered.
    double nextLatencyMs();
    bool m_dead = false;

    SimBootLoader m_boot;

    std::vector<SimFault> m_faults;
    std::vector<int> m_faultHits;
    std::vector<std::mt19937> m_faultRng;

    QByteArray m_rx;
    double m_rxFirstMs = 0;
    double m_rxLastMs = 0;
    double m_lastAnswerEndMs = -1e9; ///< when the last answer's last byte leaves

    QVector<SimWriteRecord> m_writes;
    QVector<SimRequestRecord> m_requests;
    QHash<quint16, int> m_requestCounts;
};
