/*
 * Simulates one calculator as a Modbus RTU slave that does no I/O of its own. feed() appends line
 * bytes to a receive buffer, extractFrames() cuts valid requests out of it, and handleLocked()
 * logs each request, picks the injected faults that hit it, and damages or delays the answer that
 * process() builds from the register map and the image. Answers leave as SimChunk values stamped
 * on the caller's clock, so the caller must call poll() at nextPollMs() to end frames by silence
 * and to let the boot loader advance. One non-recursive mutex guards all state: the public getters
 * and setters lock it, and the private helpers expect it already held.
 */
#include "simcalculator.h"

#include "simmodbus.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMutexLocker>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace simmodbus;

namespace {

// Image layout: the calibration copy starts at offset 4, and the eight-byte serial lies inside it
// at offset 5. A *.dat file has a 4-byte big-endian count before the image and a 16-byte MD5
// digest after it.
constexpr int kCalibrationOffset = 4;
constexpr int kSerialOffset = 5;
constexpr int kSerialLength = 8;
constexpr int kDatHeader = 4;
constexpr int kDatDigest = 16;

int calibrationLength(SimModel model)
{
    // Every model but the 743 has 54 calibration bytes; the 743 has 58. Size checks, calibration()
    // and the answer of register 257 all take their length from here.
    return model == SimModel::M743 ? 58 : 54;
}

// Writes the low `size` bytes of value, little-endian; e.g. value 0x1234 with size 2 gives the
// bytes 0x34 then 0x12.
void putLe(QByteArray &bytes, int offset, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

void putFloat(QByteArray &image, int offset, float value)
{
    // memcpy copies the float's bit pattern into an integer without a pointer cast, and the bits
    // are then stored little-endian.
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    putLe(image, offset, bits, 4);
}

/// Bytes of one frame that starts \a data, 0 when more bytes are needed to
/// tell, -1 when the function code gives no length.
int frameLength(const QByteArray &data)
{
    if (data.size() < 2)
        return 0;
    const quint8 function = quint8(data.at(1));
    // Functions 1 to 6 have fixed 8-byte requests: address, function, two 16-bit fields and the
    // CRC.
    if (function >= 1 && function <= 6)
        return 8;
    // These writes carry a byte count at offset 6, and the frame is 7 header bytes, that many data
    // bytes and 2 CRC bytes; e.g. a count of 4 gives 13.
    if (function == 15 || function == kWriteMultiple)
        return data.size() < 7 ? 0 : 9 + quint8(data.at(6));
    return -1;
}

} // namespace

// The model word is 742 for a 742 under New Rules and the type code otherwise. Only the 742 under
// Old rules starts without answering the model register.
SimCalculator::SimCalculator(SimModel model, quint8 address)
    : m_model(model)
    , m_address(address)
    , m_image(defaultImage(model))
    , m_modelWord(quint16(model == SimModel::M742New ? 742 : simTypeCode(model)))
    , m_answersModel(model != SimModel::M742Old)
    , m_boot(model)
{
    // The version is read from the little-endian word at offset 2: high byte major, low byte
    // minor, so a stored 0x0203 gives 2 and 3.
    const quint16 version = qFromLittleEndian<quint16>(m_image.constData() + 2);
    m_versionMajor = quint8(version >> 8);
    m_versionMinor = quint8(version & 0xFF);
}

QByteArray SimCalculator::defaultImage(SimModel model)
{
    QByteArray image(simImageSize(model), '\0');
    // Only readable image blocks get the pattern, and bytes outside them stay zero; e.g. offset
    // 0x0123 holds 0x23 XOR 0x1D = 0x3E.
    for (const SimBlock &block : SimRegisterMap::blocks(model)) {
        if (block.kind != SimBlockKind::Image || !block.readable())
            continue;
        for (int i = block.offset; i < block.offset + block.length; ++i)
            image[i] = char((i & 0xFF) ^ ((i >> 8) * 0x1D));
    }
    // The table is indexed by the enumerator's position, so its order has to follow SimModel. The
    // type code and version then overwrite the first four pattern bytes.
    static const quint16 versions[] = {0x040A, 0x0105, 0x0112, 0x0102};
    const quint16 version = versions[static_cast<int>(model)];
    putLe(image, 0, quint32(simTypeCode(model)), 2);
    putLe(image, 2, version, 2);

    // A plausible calibration copy: the program shows these fields to the user
    // and takes its channel limits from them.
    const int cal = kCalibrationOffset;
    // Zeroing the copy first wipes the pattern there, so any field not set below reads as zero.
    image.replace(cal, calibrationLength(model), QByteArray(calibrationLength(model), '\0'));
    // The type code padded to four digits, then 0001; e.g. a type code of 42 gives 00420001, eight
    // bytes that exactly fill the serial field.
    const QByteArray serial = QStringLiteral("%1").arg(simTypeCode(model), 4, 10, QLatin1Char('0')).toLatin1() + "0001";
    image.replace(kSerialOffset, serial.size(), serial);
    putFloat(image, cal + 9, 100.0f);   // reference resistance
    putFloat(image, cal + 13, 2.5f);    // reference voltage
    // Six floats at 4-byte steps from offset 17, 49.9 up to 49.95, so neighbouring values differ.
    for (int i = 0; i < 6; ++i)
        putFloat(image, cal + 17 + 4 * i, 49.9f + 0.01f * i);
    putLe(image, cal + 41, 12, 2);
    const bool is741 = model == SimModel::M741;
    image[cal + 49] = char(is741 ? 5 : 6);
    image[cal + 50] = char(is741 ? 4 : 6);
    image[cal + 51] = char(is741 ? 4 : 6);
    putLe(image, cal + 52, 0x1234, 2);
    // This float at 54 fits only the 743's 58-byte block.
    if (model == SimModel::M743)
        putFloat(image, cal + 54, 1000.0f);
    return image;
}

SimModel SimCalculator::model() const
{
    return locked(m_model);
}

quint8 SimCalculator::address() const
{
    return locked(m_address);
}

void SimCalculator::setAddress(quint8 address)
{
    assign(m_address, address);
}

QByteArray SimCalculator::image() const
{
    return locked(m_image);
}

bool SimCalculator::setImage(const QByteArray &image, QString *error)
{
    // model() locks and unlocks the non-recursive mutex itself, so it is called before the locker
    // below. Only the size is checked; the version bytes are not read back into the interface
    // version.
    if (image.size() != simImageSize(model())) {
        if (error)
            *error = QStringLiteral("an image of model %1 has %2 bytes, not %3")
                         .arg(simModelText(model()))
                         .arg(simImageSize(model()))
                         .arg(image.size());
        return false;
    }
    QMutexLocker lock(&m_mutex);
    m_image = image;
    return true;
}

bool SimCalculator::loadImageFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    QByteArray data = file.readAll();
    const int size = simImageSize(model());
    // A file is treated as a .dat only when its length is exactly count + image + digest and the
    // big-endian count equals image + digest. Anything else goes on as a raw image, so a .dat of
    // another model fails the size check in setImage.
    if (data.size() == kDatHeader + size + kDatDigest
        && qFromBigEndian<quint32>(data.constData()) == quint32(size + kDatDigest)) {
        const QByteArray body = data.mid(kDatHeader, size);
        // The digest covers the image bytes only, not the count.
        if (QCryptographicHash::hash(body, QCryptographicHash::Md5) != data.right(kDatDigest)) {
            if (error)
                *error = QStringLiteral("%1: the checksum does not match the image").arg(path);
            return false;
        }
        data = body;
    }
    // setImage has already put its own message into *error, which is then prefixed with the path.
    if (!setImage(data, error)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, *error);
        return false;
    }
    return true;
}

quint16 SimCalculator::modelWord() const
{
    return locked(m_modelWord);
}

void SimCalculator::setModelWord(quint16 word)
{
    assign(m_modelWord, word);
}

quint16 SimCalculator::interfaceVersion() const
{
    QMutexLocker lock(&m_mutex);
    // Major goes in the high byte and minor in the low; 2 and 3 give 0x0203.
    return quint16(m_versionMajor << 8 | m_versionMinor);
}

void SimCalculator::setInterfaceVersion(quint8 major, quint8 minor)
{
    QMutexLocker lock(&m_mutex);
    m_versionMajor = major;
    m_versionMinor = minor;
}

bool SimCalculator::answersModelRegister() const
{
    return locked(m_answersModel);
}

void SimCalculator::setAnswersModelRegister(bool answers)
{
    assign(m_answersModel, answers);
}

QByteArray SimCalculator::calibration() const
{
    QMutexLocker lock(&m_mutex);
    // Reads m_model directly, because model() would lock the mutex a second time.
    return m_image.mid(kCalibrationOffset, calibrationLength(m_model));
}

bool SimCalculator::setCalibration(const QByteArray &block, QString *error)
{
    // Only the length is checked against the model, and replacing equal lengths keeps the image
    // size. The serial field lies inside this block, so the block also sets the serial.
    if (block.size() != calibrationLength(model())) {
        if (error)
            *error = QStringLiteral("the calibration block of model %1 has %2 bytes")
                         .arg(simModelText(model()))
                         .arg(calibrationLength(model()));
        return false;
    }
    QMutexLocker lock(&m_mutex);
    m_image.replace(kCalibrationOffset, block.size(), block);
    return true;
}

int SimCalculator::calibrationAnswerBytes() const
{
    QMutexLocker lock(&m_mutex);
    // A value of 0 means unset and reports the model's own length.
    return m_calibrationAnswer > 0 ? m_calibrationAnswer : calibrationLength(m_model);
}

bool SimCalculator::setCalibrationAnswerBytes(int bytes, QString *error)
{
    // A 743 accepts 54 or 58; any other model only 54, since that is its own length.
    if (bytes != 54 && bytes != calibrationLength(m_model)) {
        if (error)
            *error = QStringLiteral("model %1 answers the calibration block with 54%2 bytes")
                         .arg(simModelText(m_model),
                              m_model == SimModel::M743 ? QStringLiteral(" or 58") : QString());
        return false;
    }
    assign(m_calibrationAnswer, bytes);
    return true;
}

int SimCalculator::floatOrderAnswerBytes() const
{
    return locked(m_floatOrderAnswer);
}

bool SimCalculator::setFloatOrderAnswerBytes(int bytes, QString *error)
{
    // The byte count of a read answer is one byte, and this setter caps it at 250.
    if (bytes < 0 || bytes > 250) {
        if (error)
            *error = QStringLiteral("a read answer carries 0 to 250 data bytes");
        return false;
    }
    assign(m_floatOrderAnswer, bytes);
    return true;
}

int SimCalculator::termoPassportAnswerBytes() const
{
    const int bytes = locked(m_termoAnswer);
    // 0 means unset and reports the default of 234.
    return bytes > 0 ? bytes : 234;
}

bool SimCalculator::setTermoPassportAnswerBytes(int bytes, QString *error)
{
    // Only a 742 under New Rules accepts a setting, and only 234 or 240.
    if (model() != SimModel::M742New || (bytes != 234 && bytes != 240)) {
        if (error)
            *error = QStringLiteral("only a 742 under New Rules answers register 786 with 234 or 240 bytes");
        return false;
    }
    assign(m_termoAnswer, bytes);
    return true;
}

quint16 SimCalculator::calibrationCrc() const
{
    return locked(m_calibrationCrc);
}

void SimCalculator::setCalibrationCrc(quint16 crc)
{
    assign(m_calibrationCrc, crc);
}

QString SimCalculator::serialNumber() const
{
    QMutexLocker lock(&m_mutex);
    const QByteArray field = m_image.mid(kSerialOffset, kSerialLength);
    // The field is cut at its first zero byte, so a padded short serial reads back without the
    // padding; a full eight-character serial has no terminator.
    const int zero = field.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? field : field.left(zero));
}

void SimCalculator::setSerialNumber(const QString &serial)
{
    // Longer serials are cut to eight Latin-1 bytes and shorter ones padded with zeros, so the
    // image size never changes. Because the field lies in the calibration copy, calibration()
    // changes too.
    QByteArray field = serial.toLatin1().left(kSerialLength);
    field.append(QByteArray(kSerialLength - field.size(), '\0'));
    QMutexLocker lock(&m_mutex);
    m_image.replace(kSerialOffset, kSerialLength, field);
}

qint16 SimCalculator::floatOrder() const
{
    return locked(m_floatOrder);
}

void SimCalculator::setFloatOrder(qint16 order)
{
    assign(m_floatOrder, order);
}

void SimCalculator::setWireTiming(bool on, int baud)
{
    QMutexLocker lock(&m_mutex);
    m_wireTiming = on;
    // A baud of zero or less falls back to 19200.
    m_baud = baud > 0 ? baud : 19200;
}

bool SimCalculator::wireTiming() const
{
    return locked(m_wireTiming);
}

int SimCalculator::baud() const
{
    return locked(m_baud);
}

void SimCalculator::setAnswerLatency(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_latencyKind = LatencyKind::Constant;
    // Both bounds get the same value, so answerLatency() and the other modes see a consistent
    // pair. Negative values become 0.
    m_latencyMs = m_latencyMaxMs = qMax(0, ms);
}

void SimCalculator::setAnswerLatencyRange(int minMs, int maxMs, quint32 seed)
{
    QMutexLocker lock(&m_mutex);
    m_latencyKind = LatencyKind::Range;
    // Bounds given in either order are sorted, then clamped at 0; e.g. 30 and 10 give the range 10
    // to 30. Reseeding makes the sequence of draws repeatable.
    m_latencyMs = qMax(0, qMin(minMs, maxMs));
    m_latencyMaxMs = qMax(0, qMax(minMs, maxMs));
    m_latencyRng.seed(seed);
}

void SimCalculator::setAlternatingLatency(int shortMs, int longMs)
{
    QMutexLocker lock(&m_mutex);
    m_latencyKind = LatencyKind::Alternating;
    m_latencyMs = qMax(0, shortMs);
    m_latencyMaxMs = qMax(0, longMs);
    // Resetting the count gives the first request after this call the short latency.
    m_latencyCount = 0;
}

// Called once per answer with the mutex held. The range draw advances the generator and the
// alternation advances the count, so every call changes state.
double SimCalculator::nextLatencyMs()
{
    switch (m_latencyKind) {
    case LatencyKind::Range:
        return std::uniform_real_distribution<double>(m_latencyMs, m_latencyMaxMs)(m_latencyRng);
    case LatencyKind::Alternating:
        // Count 0 gives the short value, 1 the long one, 2 the short again, and so on.
        return m_latencyCount++ % 2 ? m_latencyMaxMs : m_latencyMs;
    case LatencyKind::Constant:
        break;
    }
    return m_latencyMs;
}

int SimCalculator::answerLatency() const
{
    return locked(m_latencyMs);
}

void SimCalculator::addFault(const SimFault &fault)
{
    QMutexLocker lock(&m_mutex);
    // The three vectors stay parallel, so index i of the hit counts and generators belongs to
    // fault i. strayBytes and fragment rely on this.
    m_faults.push_back(fault);
    m_faultHits.push_back(0);
    m_faultRng.emplace_back(fault.seed);
}

void SimCalculator::clearFaults()
{
    QMutexLocker lock(&m_mutex);
    m_faults.clear();
    m_faultHits.clear();
    m_faultRng.clear();
    // Clearing faults also revives a device that a Dead or Hangup fault stopped.
    m_dead = false;
}

QVector<SimFault> SimCalculator::faults() const
{
    QMutexLocker lock(&m_mutex);
    return QVector<SimFault>(m_faults.begin(), m_faults.end());
}

bool SimCalculator::isDead() const
{
    return locked(m_dead);
}

namespace {

QVector<SimWriteRecord> writesOfRegister(const QVector<SimWriteRecord> &writes, quint16 reg)
{
    QVector<SimWriteRecord> out;
    for (const SimWriteRecord &w : writes) {
        if (w.reg == reg)
            out.append(w);
    }
    return out;
}

} // namespace

QVector<SimWriteRecord> SimState::writesOf(quint16 reg) const
{
    return writesOfRegister(writes, reg);
}

int SimState::requestCount(quint16 reg) const
{
    // Counts the snapshot's own log. This matches SimCalculator's counter at snapshot time,
    // because both grow and clear together.
    return int(std::count_if(requests.cbegin(), requests.cend(),
                             [reg](const SimRequestRecord &r) { return r.reg == reg; }));
}

SimState SimCalculator::state() const
{
    QMutexLocker lock(&m_mutex);
    return SimState{m_image, m_writes, m_requests};
}

QVector<SimWriteRecord> SimCalculator::writeLog() const
{
    QMutexLocker lock(&m_mutex);
    return m_writes;
}

QVector<SimWriteRecord> SimCalculator::writes(quint16 reg) const
{
    QMutexLocker lock(&m_mutex);
    return writesOfRegister(m_writes, reg);
}

QVector<SimRequestRecord> SimCalculator::requestLog() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

int SimCalculator::requestCount(quint16 reg) const
{
    QMutexLocker lock(&m_mutex);
    // value() gives 0 for a register never requested.
    return m_requestCounts.value(reg);
}

void SimCalculator::clearRecords()
{
    QMutexLocker lock(&m_mutex);
    m_writes.clear();
    m_requests.clear();
    m_requestCounts.clear();
}

int SimCalculator::lineEchoDelayMs() const
{
    // Only the first line-echo fault counts. The caller holds the mutex.
    for (const SimFault &f : m_faults) {
        if (f.isLineEcho())
            return f.delayMs;
    }
    return -1;
}

QVector<SimChunk> SimCalculator::feed(const QByteArray &bytes, double nowMs)
{
    QMutexLocker lock(&m_mutex);
    QVector<SimChunk> out;
    if (bytes.isEmpty())
        return out;
    // An echoing line returns what was sent as it passes, whatever the device
    // does: as the bytes leave the wire, later by what the adapter adds.
    const int echoDelay = lineEchoDelayMs();
    // Without wire timing, the sent bytes take no time to leave.
    const double sentWire = m_wireTiming ? wireMs(bytes.size(), m_baud) : 0.0;
    if (echoDelay >= 0)
        out.append(SimChunk{nowMs + sentWire + echoDelay, bytes, false});
    // While the boot loader holds the line, it receives every byte and the Modbus buffer is left
    // untouched.
    if (m_boot.holdsLine()) {
        const QByteArray answer = m_boot.feed(bytes, nowMs);
        if (!answer.isEmpty())
            out.append(SimChunk{nowMs + sentWire, answer, false});
        return out;
    }
    // m_rxFirstMs marks the arrival of the oldest buffered byte, and wire timing of the frame cut
    // from it counts from there.
    if (m_rx.isEmpty())
        m_rxFirstMs = nowMs;
    m_rxLastMs = nowMs;
    m_rx.append(bytes);
    // The boot loader sees the buffer first. Only when it leaves the buffer alone are Modbus
    // frames cut out, and not yet at silence.
    if (!takeBootFrames(nowMs, false, &out))
        extractFrames(nowMs, false, &out);
    return out;
}

QVector<SimChunk> SimCalculator::poll(double nowMs)
{
    QMutexLocker lock(&m_mutex);
    QVector<SimChunk> out;
    const double bootAt = m_boot.nextPollMs();
    // The boot loader's timer comes first. When its poll reports a finished transfer, the device
    // restarts as the new model before any buffered bytes are framed.
    if (bootAt >= 0 && nowMs >= bootAt && m_boot.poll(nowMs))
        restartWithNewFirmware();
    // Buffered bytes are ended only after frameSilenceMs of quiet since the last byte, e.g. 100 ms
    // without wire timing.
    if (!m_rx.isEmpty() && nowMs - m_rxLastMs >= frameSilenceMs() && !takeBootFrames(nowMs, true, &out))
        extractFrames(nowMs, true, &out);
    return out;
}

double SimCalculator::nextPollMs() const
{
    QMutexLocker lock(&m_mutex);
    const double modbusAt = m_rx.isEmpty() ? -1.0 : m_rxLastMs + frameSilenceMs();
    const double bootAt = m_boot.nextPollMs();
    // -1 means no work. If one source has none, the other's time (or -1) is returned; otherwise
    // the earlier of the two.
    if (modbusAt < 0 || bootAt < 0)
        return qMax(modbusAt, bootAt);
    return qMin(modbusAt, bootAt);
}

bool SimCalculator::receiving() const
{
    QMutexLocker lock(&m_mutex);
    return !m_rx.isEmpty() || m_boot.receiving();
}

double SimCalculator::deviceGapMs() const
{
    // Used even without wire timing, so consecutive answers are always at least 2 ms apart.
    return qMax(2.0, interFrameGapMs(m_baud));
}

double SimCalculator::frameSilenceMs() const
{
    // Without wire timing, a frame ends after kSilenceMs; with it, after the RTU gap.
    if (!m_wireTiming)
        return kSilenceMs;
    return qMax(2.0, interFrameGapMs(m_baud));
}

bool SimCalculator::validFrameAt(int offset) const
{
    // A frame starts here only when its function has a known length, all of its bytes are buffered
    // and its CRC checks. The rest of the buffer is copied on each call.
    const QByteArray rest = m_rx.mid(offset);
    const int length = frameLength(rest);
    return length > 0 && rest.size() >= length && crcOk(rest.left(length));
}

bool SimCalculator::mayStartFrame() const
{
    // Bytes that can still become a request to this device: its address (or
    // the broadcast address), then a function whose frame is not complete.
    const quint8 address = quint8(m_rx.at(0));
    // Expects a non-empty buffer, which extractFrames guarantees.
    if (address != m_address && address != 0)
        return false;
    const int length = frameLength(m_rx);
    // 0 means fewer than two bytes. Negative means an unknown function, whose end only silence can
    // tell. Longer than the buffer means still arriving.
    return length == 0 || length < 0 || length > m_rx.size();
}

void SimCalculator::extractFrames(double nowMs, bool atSilence, QVector<SimChunk> *out)
{
    // A device frames requests by the silence between them. On a pty there
    // is no wire, so bytes that form no request (the echo probe, noise) are
    // dropped at once, and a valid request that follows them is taken as
    // soon as it is whole; only bytes that may still become a request to
    // this device wait for the line to fall silent.
    while (!m_rx.isEmpty()) {
        // A whole valid frame at the front is handled at once. The first-byte time of any
        // following frame is unknown, so it is taken as now.
        if (validFrameAt(0)) {
            const int length = frameLength(m_rx);
            const QByteArray frame = m_rx.left(length);
            m_rx.remove(0, length);
            out->append(handleLocked(frame, m_rxFirstMs, nowMs));
            m_rxFirstMs = nowMs;
            continue;
        }
        // Otherwise the buffer is searched for the next offset where a valid frame starts; e.g.
        // two noise bytes before a good read give next = 2.
        int next = 1;
        while (next < m_rx.size() && !validFrameAt(next))
            ++next;
        if (next < m_rx.size()) {
            m_rx.remove(0, next); // resynchronised on a request further on
            continue;
        }
        // Nothing valid lies further on. If the front can still become a request here, the bytes
        // wait until silence.
        if (mayStartFrame()) {
            if (!atSilence)
                return;
            // The line went quiet: an unknown function is taken as one whole
            // frame, an incomplete frame is garbage.
            if (frameLength(m_rx) < 0 && crcOk(m_rx)) {
                const QByteArray frame = m_rx;
                m_rx.clear();
                out->append(handleLocked(frame, m_rxFirstMs, nowMs));
                return;
            }
        }
        // Bytes that cannot start a request for this device are dropped one at a time, and the
        // search restarts one byte on.
        m_rx.remove(0, 1);
    }
}

QVector<SimChunk> SimCalculator::handleFrame(const QByteArray &frame, double nowMs)
{
    QMutexLocker lock(&m_mutex);
    // Frames with a bad CRC or under four bytes are ignored. The receive time serves as both
    // first-byte time and now.
    if (!crcOk(frame) || frame.size() < 4)
        return {};
    return handleLocked(frame, nowMs, nowMs);
}

bool SimCalculator::available(const SimBlock &block) const
{
    // Blocks that came with the New Rules exist only on a device that answers the model register.
    return !block.newRulesOnly || m_answersModel;
}

QByteArray SimCalculator::blockData(const SimBlock &block, int modelWordOverride) const
{
    QByteArray data;
    switch (block.kind) {
    case SimBlockKind::Image:
        data = m_image.mid(block.offset, block.length);
        break;
    case SimBlockKind::ModelWord: {
        // A ModelWord fault passes its value here; -1 means the stored word. The word is sent low
        // byte first.
        const quint16 word = modelWordOverride >= 0 ? quint16(modelWordOverride) : m_modelWord;
        data.append(char(word & 0xFF)).append(char(word >> 8));
        break;
    }
    case SimBlockKind::InterfaceVersion:
        data.append(char(m_versionMajor)).append(char(m_versionMinor));
        break;
    case SimBlockKind::CalibrationCrc:
        data = QByteArray(block.length, '\0');
        // The checksum sits little-endian in bytes 2 and 3 of a zeroed block.
        putLe(data, 2, m_calibrationCrc, 2);
        break;
    case SimBlockKind::FloatOrder:
        data = QByteArray(2, '\0');
        putLe(data, 0, quint16(m_floatOrder), 2);
        break;
    case SimBlockKind::RecordOnly:
        break;
    }
    // Data is padded with zeros to the block's answer length, so a RecordOnly block answers zeros
    // only.
    data.append(QByteArray(block.answerLength() - data.size(), '\0'));
    return data;
}

QByteArray SimCalculator::process(const QByteArray &frame, int modelWordOverride)
{
    const quint8 function = quint8(frame.at(1));
    auto exception = [&](quint8 code) { return exceptionFrame(m_address, function, code); };
    // Only holding-register reads and multiple-register writes are served. Any other function gets
    // an illegal-function exception.
    if (function != kReadHolding && function != kWriteMultiple)
        return exception(kExcIllegalFunction);
    const bool isRead = function == kReadHolding;
    if (frame.size() < (isRead ? 8 : 9))
        return exception(kExcIllegalValue);
    const quint16 reg = be16(frame, 2);
    const quint16 quantity = be16(frame, 4);
    const SimBlock *block = SimRegisterMap::find(m_model, reg);
    // An unknown register, a New Rules block on an Old rules device, or the wrong direction all
    // answer illegal address.
    if (!block || !available(*block) || !(isRead ? block->readable() : block->writable()))
        return exception(kExcIllegalAddress);

    QByteArray answer;
    answer.append(char(m_address)).append(char(function));
    if (isRead) {
        // The quantity must equal the block's register count, except a zero count on blocks that
        // allow it.
        if (quantity != block->readRegs && !(quantity == 0 && block->zeroCountRead))
            return exception(kExcIllegalValue);
        QByteArray data = blockData(*block, modelWordOverride);
        // The blocks whose answer length is the device's own choice.
        auto resized = [&data](int n) { return (data + QByteArray(qMax(0, n - data.size()), '\0')).left(n); };
        // The calibration answer is only ever cut, never padded; e.g. a 743 set to 54 drops the
        // last 4 of its 58 bytes.
        if (reg == 257 && m_calibrationAnswer > 0)
            data = data.left(m_calibrationAnswer);
        if (block->kind == SimBlockKind::FloatOrder)
            data = resized(m_floatOrderAnswer);
        if (reg == 786 && m_model == SimModel::M742New && m_termoAnswer > 0)
            data = resized(m_termoAnswer);
        answer.append(char(data.size())).append(data);
        return withCrc(answer);
    }

    // The program sends the quantity field as zero; a true register count is
    // accepted as well, anything else is not.
    const int byteCount = quint8(frame.at(6));
    // The frame must be exactly header, data and CRC, and its byte count the block's. A nonzero
    // quantity must be half the byte count, so 10 bytes accept quantity 0 or 5.
    if (frame.size() != 9 + byteCount || byteCount != block->writeByteCount()
        || (quantity != 0 && quantity * 2 != byteCount))
        return exception(kExcIllegalValue);
    const QByteArray payload = frame.mid(7, byteCount);
    switch (block->kind) {
    case SimBlockKind::Image:
        // Only writeLength bytes reach the image; the write log keeps the whole payload, padding
        // included.
        m_image.replace(block->offset, block->writeLength, payload.left(block->writeLength));
        break;
    case SimBlockKind::FloatOrder: {
        const qint16 order = qFromLittleEndian<qint16>(payload.constData());
        // An order outside 0 to 3 is refused, and the write is not logged.
        if (order < 0 || order > 3)
            return exception(kExcIllegalValue);
        m_floatOrder = order;
        break;
    }
    default:
        break;
    }
    // Every accepted write is logged, including writes to blocks that change no state.
    m_writes.append(SimWriteRecord{reg, payload, QDateTime::currentDateTime()});
    // The answer echoes the register and quantity fields as they were sent.
    answer.append(frame.mid(2, 4));
    return withCrc(answer);
}

QVector<SimChunk> SimCalculator::handleLocked(const QByteArray &frame, double firstByteMs, double nowMs)
{
    QVector<SimChunk> out;
    const quint8 address = quint8(frame.at(0));
    // A dead device, or a frame for another address, neither logs nor answers the frame.
    // Broadcasts to address 0 go on.
    if (m_dead || (address != m_address && address != 0))
        return out;
    const quint8 function = quint8(frame.at(1));
    // Only well-formed reads and writes have a register. For anything else reg is -1, so only
    // faults without a register can match.
    const bool known = (function == kReadHolding && frame.size() == 8)
                       || (function == kWriteMultiple && frame.size() >= 9);
    const int reg = known ? be16(frame, 2) : -1;

    // Which faults hit this request.
    QVector<int> hits;
    for (int i = 0; i < int(m_faults.size()); ++i) {
        const SimFault &f = m_faults[i];
        if (f.isLineEcho())
            continue;
        // A ModelWord fault without a register applies to 1800. A zero function in a fault matches
        // any function.
        const int faultReg = f.kind == SimFaultKind::ModelWord && f.reg < 0 ? 1800 : f.reg;
        if ((faultReg >= 0 && faultReg != reg) || (f.function && f.function != function))
            continue;
        // Each matching fault counts its own attempts, and coversAttempt decides from that count
        // whether this attempt is hit. Requests that do not match leave the count alone.
        if (f.coversAttempt(++m_faultHits[i]))
            hits.append(i);
    }
    // When several hit faults share a kind, the last one added wins.
    auto active = [&](SimFaultKind kind) -> const SimFault * {
        const SimFault *found = nullptr;
        for (int i : hits) {
            if (m_faults[i].kind == kind)
                found = &m_faults[i];
        }
        return found;
    };

    // Only requests with a register are logged, faulted or not.
    if (known) {
        SimRequestRecord rec;
        rec.function = function;
        rec.reg = quint16(reg);
        rec.quantity = be16(frame, 4);
        rec.byteCount = function == kWriteMultiple ? quint8(frame.at(6)) : -1;
        rec.faulted = !hits.isEmpty();
        rec.time = QDateTime::currentDateTime();
        rec.atMs = nowMs;
        m_requests.append(rec);
        ++m_requestCounts[quint16(reg)];
    }

    // A Silence fault logs the request but does not process it, so a write it hits changes
    // nothing.
    if (active(SimFaultKind::Silence))
        return out;
    const SimFault *modelFault = active(SimFaultKind::ModelWord);
    // A ModelWord fault without a value answers 999.
    const int modelOverride = modelFault ? (modelFault->value >= 0 ? modelFault->value : 999) : -1;
    QByteArray answer;
    // An Exception fault replaces processing, so a write it hits is not carried out, not even as a
    // broadcast.
    if (const SimFault *exc = active(SimFaultKind::Exception))
        answer = exceptionFrame(m_address, function, quint8(exc->code));
    else
        answer = process(frame, modelOverride);
    if (address == 0)
        return out; // a broadcast is carried out and never answered

    // Damage done on the way back, CRC made to fit unless that is the damage.
    bool refit = false;
    if (const SimFault *f = active(SimFaultKind::WrongAddress)) {
        answer[0] = char(f->value >= 0 ? f->value : m_address + 1);
        refit = true;
    }
    if (const SimFault *f = active(SimFaultKind::WrongFunction)) {
        answer[1] = char(f->value >= 0 ? f->value : quint8(answer.at(1)) + 1);
        refit = true;
    }
    const SimFault *countFault = active(SimFaultKind::WrongByteCount);
    // Only answers whose function byte is still a read get their count or length damaged. An
    // exception answer, or one a WrongFunction fault changed, is left alone.
    if (countFault && quint8(answer.at(1)) == kReadHolding) {
        answer[2] = char(quint8(answer.at(2)) + (countFault->value >= 0 ? countFault->value : 2));
        refit = true;
    }
    const SimFault *shortFault = active(SimFaultKind::ShortData);
    // ShortData keeps `size` data bytes with a matching count and two placeholder CRC bytes; e.g.
    // size 4 on 20 data bytes gives 3 + 4 + 2 bytes. It applies only when size is below the data
    // length.
    if (shortFault && quint8(answer.at(1)) == kReadHolding && shortFault->size < quint8(answer.at(2))) {
        const int keep = qMax(0, shortFault->size);
        answer = answer.left(3 + keep) + QByteArray(2, '\0');
        answer[2] = char(keep);
        refit = true;
    }
    // Dropping the old CRC and recomputing keeps the damaged frame's CRC valid.
    if (refit)
        answer = withCrc(answer.left(answer.size() - 2));
    // BadCrc flips the last byte after any refit, so it always ends up invalid.
    if (active(SimFaultKind::BadCrc))
        answer[answer.size() - 1] = char(answer.at(answer.size() - 1) ^ 0xFF);
    // A transceiver's stray bytes as its driver switches on, or off.
    if (const SimFault *f = active(SimFaultKind::Noise); f && !answer.isEmpty())
        answer.prepend(strayBytes(f, f->size > 0 ? f->size : 2));
    if (const SimFault *f = active(SimFaultKind::Tail); f && !answer.isEmpty())
        answer.append(strayBytes(f, f->size > 0 ? f->size : 1));

    bool hangup = false;
    // Truncate, Dead and Hangup cut the answer to `size` bytes, and 0 sends nothing. Dead and
    // Hangup then stop all later answers until clearFaults().
    if (const SimFault *f = active(SimFaultKind::Truncate))
        answer = answer.left(f->size);
    if (const SimFault *f = active(SimFaultKind::Dead)) {
        answer = answer.left(f->size);
        m_dead = true;
    }
    if (const SimFault *f = active(SimFaultKind::Hangup)) {
        answer = answer.left(f->size);
        m_dead = true;
        hangup = true;
    }

    double due = nowMs;
    // The answer cannot leave before the request, the frame gap and the answer itself would take
    // on the wire, counted from the request's first byte.
    if (m_wireTiming) {
        const double wire = wireMs(frame.size(), m_baud) + interFrameGapMs(m_baud)
                            + wireMs(answer.size(), m_baud);
        due = qMax(due, firstByteMs + wire);
    }
    // Latency is drawn for every request, even one answered with nothing, so the range and
    // alternation advance anyway.
    due += nextLatencyMs();
    if (const SimFault *f = active(SimFaultKind::Delay))
        due += f->delayMs;
    // The device answers one request after the other, and its answers are
    // frames like any: a request that came while an earlier answer was held
    // back is answered after it, a frame gap later.
    if (!answer.isEmpty()) {
        const double wire = m_wireTiming ? wireMs(answer.size(), m_baud) : 0.0;
        due = qMax(due, m_lastAnswerEndMs + deviceGapMs() + wire);
    }
    // An Echo fault sends the request straight back, ahead of the answer.
    if (active(SimFaultKind::Echo))
        out.append(SimChunk{nowMs, frame, false});

    // The last hit Fragment fault splits the answer, using that fault's own generator.
    int fragmentFault = -1;
    for (int i : hits) {
        if (m_faults[i].kind == SimFaultKind::Fragment)
            fragmentFault = i;
    }
    if (fragmentFault >= 0 && !answer.isEmpty())
        fragment(answer, due, fragmentFault, &out);
    else
        out.append(SimChunk{due, answer, false});
    // out is never empty here, since even an empty answer is appended as one chunk. A hangup with
    // size 0 therefore still closes the line at its due time.
    out.last().hangupAfter = hangup;
    // Only answers that carry bytes move the time that spaces out the next answer.
    if (!answer.isEmpty())
        m_lastAnswerEndMs = out.last().atMs;
    return out;
}

QByteArray SimCalculator::strayBytes(const SimFault *fault, int count)
{
    // The generator is found from the fault's position in m_faults, so the pointer must point into
    // that vector, as active() returns.
    std::mt19937 &rng = m_faultRng[size_t(fault - m_faults.data())];
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(std::uniform_int_distribution<int>(0, 255)(rng)));
    return bytes;
}

void SimCalculator::fragment(const QByteArray &bytes, double at, int faultIndex, QVector<SimChunk> *out)
{
    const SimFault &f = m_faults[faultIndex];
    std::mt19937 &rng = m_faultRng[faultIndex];
    // Without a size, pieces are at most 8 bytes in random mode and single bytes otherwise.
    const int largest = f.size > 0 ? f.size : (f.random ? 8 : 1);
    for (int pos = 0; pos < bytes.size();) {
        int piece = largest;
        int gap = f.gapMs;
        if (f.random) {
            // Random mode draws each piece from 1 to largest and each gap from 0 to gapMs.
            piece = std::uniform_int_distribution<int>(1, largest)(rng);
            gap = std::uniform_int_distribution<int>(0, f.gapMs)(rng);
        }
        // The first piece leaves at the due time and each later one its gap after the previous
        // piece. E.g. 3-byte pieces with 5 ms gaps send a 7-byte answer at t, t+5 and t+10.
        if (pos > 0)
            at += gap;
        out->append(SimChunk{at, bytes.mid(pos, piece), false});
        pos += piece;
    }
}
