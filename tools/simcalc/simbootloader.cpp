/*
 * Simulates a device's boot loader as a state machine running Modbus, then Loading, then
 * Restarting, then Modbus again, with every member guarded by one mutex. takeFromModbus examines
 * the calculator's Modbus receive buffer for a 741's boot-entry frames and, once armed, the boot
 * command "S", which switches to Loading. feed then cuts the line bytes into length-prefixed
 * records and acknowledges or refuses each one. poll, timed through nextPollMs, waits for a quiet
 * line to recognise the end sequence, runs the restart and returns true once when it is over. On
 * the calculator side, takeBootFrames forwards the greeting, and restartWithNewFirmware swaps the
 * image and model for the installed ones.
 */
#include "simbootloader.h"

#include "simcalculator.h"
#include "simmodbus.h"

#include <QMutexLocker>

using namespace simmodbus;

namespace {

/// The word a 741's firmware takes in register 0x3001 as the order to start
/// its boot loader: the device's own value, written down on the device side.
constexpr quint16 kBootEntryWord = 0xB007;
// Frame B is the 6-byte entry header, a byte count of 2, two data bytes and a 2-byte CRC: 6 + 1 +
// 2 + 2 = 11.
constexpr int kFrameALen = 231;
constexpr int kFrameBLen = 11;
/// What a change of firmware keeps of the image: from the calibration copy
/// up to the subsystem description, which 741 and both 742 layouts hold at
/// the same offsets; of a 743 only the calibration copy.
constexpr int kKeptFrom = 4;
// Offsets up to these values, exclusive, are kept. The shared layout keeps bytes 4 to 0x7E (123
// bytes), and a 743 keeps bytes 4 to 57 (54 bytes).
constexpr int kKeptSharedLayout = 0x7F;
constexpr int kKeptCalibration = 4 + 54;

/// 01 10 30 01 00 01: slave 1, function 16, register 0x3001, one register.
QByteArray entryHeader()
{
    return QByteArray::fromHex("011030010001");
}

QByteArray endSequence()
{
    // Read as a record header, 00 07 02 is type 0 with length 0x0207 = 519, a 522-byte record.
    // feed therefore waits for more bytes, and only poll's quiet-line check recognises the end.
    return QByteArray::fromHex("000702");
}

} // namespace

// The greeting is chosen from the starting model only. setModel does not change it.
SimBootLoader::SimBootLoader(SimModel model)
    : m_model(model), m_installed(model),
      m_bootString(model == SimModel::M741 ? "Velor741 v1.1 " : "Velor742 v1.1 ")
{
}

void SimBootLoader::arm()
{
    QMutexLocker lock(&m_mutex);
    m_armed = true;
}

bool SimBootLoader::isArmed() const
{
    QMutexLocker lock(&m_mutex);
    return m_armed;
}

void SimBootLoader::setBootString(const QByteArray &text)
{
    QMutexLocker lock(&m_mutex);
    m_bootString = text;
}

QByteArray SimBootLoader::bootString() const
{
    QMutexLocker lock(&m_mutex);
    return m_bootString;
}

void SimBootLoader::setRestartMs(int ms)
{
    QMutexLocker lock(&m_mutex);
    // A negative time is clamped to 0, which makes the restart end at the next poll.
    m_restartMs = qMax(0, ms);
}

void SimBootLoader::setInstalledModel(SimModel model)
{
    QMutexLocker lock(&m_mutex);
    m_installed = model;
}

SimModel SimBootLoader::installedModel() const
{
    QMutexLocker lock(&m_mutex);
    return m_installed;
}

void SimBootLoader::refuseRecord(int record, int times, bool silent)
{
    QMutexLocker lock(&m_mutex);
    // A second call for the same record replaces the first. Attempts live in m_attempts, which
    // clearRecords empties, so the refusals apply again after a clear.
    m_refusals.insert(record, Refusal{times, silent});
}

QVector<QByteArray> SimBootLoader::records() const
{
    QMutexLocker lock(&m_mutex);
    return m_records;
}

QByteArray SimBootLoader::image() const
{
    QMutexLocker lock(&m_mutex);
    QByteArray all;
    for (const QByteArray &r : m_records)
        all += r;
    return all;
}

QVector<SimBootEvent> SimBootLoader::events() const
{
    QMutexLocker lock(&m_mutex);
    return m_events;
}

bool SimBootLoader::holdsLine() const
{
    QMutexLocker lock(&m_mutex);
    // True in both Loading and Restarting.
    return m_state != State::Modbus;
}

void SimBootLoader::clearRecords()
{
    QMutexLocker lock(&m_mutex);
    m_records.clear();
    m_events.clear();
    // Resets the attempt counts but keeps the refusals, the state and any partial record.
    m_attempts.clear();
}

void SimBootLoader::setModel(SimModel model)
{
    QMutexLocker lock(&m_mutex);
    m_model = model;
}

SimBootLoader::Take SimBootLoader::takeFromModbus(QByteArray &rx, bool bAtSilence, QByteArray *pAnswer)
{
    QMutexLocker lock(&m_mutex);
    // The boot command must be the entire buffer, a lone 'S'. Taking it uses up the arming, so a
    // second "S" is not answered.
    if (m_armed && rx == QByteArray(1, 'S')) {
        rx.clear();
        m_armed = false;
        m_state = State::Loading;
        m_rx.clear();
        m_events.append({SimBootEvent::Command, QByteArray(1, 'S')});
        if (pAnswer)
            *pAnswer = m_bootString;
        return Take::Taken;
    }
    // Entry frames are only looked for on a 741, and only when the buffer starts with the entry
    // header.
    if (m_model != SimModel::M741 || !rx.startsWith(entryHeader()))
        return Take::NotMine;
    // Frame B is recognised by its byte count of 2 at offset 6 and a valid CRC. It is consumed and
    // logged whatever its value, but only the entry word, read with byte 7 as the low byte, arms
    // the loader.
    if (rx.size() >= kFrameBLen && rx.at(6) == 2 && crcOk(rx.left(kFrameBLen))) {
        const QByteArray frame = rx.left(kFrameBLen);
        rx.remove(0, kFrameBLen);
        m_events.append({SimBootEvent::EntryFrameB, frame});
        if ((quint8(frame.at(7)) | (quint8(frame.at(8)) << 8)) == kBootEntryWord)
            m_armed = true;
        return Take::Taken;
    }
    // Frame A is only logged and consumed. It does not arm.
    if (rx.size() >= kFrameALen && crcOk(rx.left(kFrameALen))) {
        m_events.append({SimBootEvent::EntryFrameA, rx.left(kFrameALen)});
        rx.remove(0, kFrameALen);
        return Take::Taken;
    }
    // Waits while fewer than 231 bytes have arrived and the line is still busy. After silence, or
    // once 231 or more bytes fail both checks, the buffer goes back to Modbus handling.
    return rx.size() < kFrameALen && !bAtSilence ? Take::Wait : Take::NotMine;
}

QByteArray SimBootLoader::feed(const QByteArray &bytes, double nowMs)
{
    QMutexLocker lock(&m_mutex);
    // In Modbus and Restarting, the bytes are dropped, not buffered.
    if (m_state != State::Loading)
        return QByteArray(); // restarting: deaf
    m_rx += bytes;
    m_rxLastMs = nowMs;
    QByteArray answer;
    while (m_rx.size() >= 3) {
        // A record is a type byte followed by a little-endian length. Bytes 01 10 00 give 3 + 16 =
        // 19 bytes.
        const int length = 3 + (quint8(m_rx.at(1)) | (quint8(m_rx.at(2)) << 8));
        if (m_rx.size() < length)
            break;
        const QByteArray record = m_rx.left(length);
        m_rx.remove(0, length);
        // The number is the acknowledged count plus 1, so a refused record that is sent again
        // keeps its number.
        const int number = m_records.size() + 1;
        const int attempt = ++m_attempts[number];
        const auto refusal = m_refusals.constFind(number);
        // With refuseRecord(3, 2), the first two sends of record 3 are refused and the third is
        // acknowledged.
        if (refusal != m_refusals.constEnd() && attempt <= refusal->times) {
            if (refusal->silent) {
                m_events.append({SimBootEvent::RecordUnanswered, record});
            } else {
                m_events.append({SimBootEvent::RecordRefused, record});
                answer += QByteArray::fromHex("0001");
            }
            continue;
        }
        m_records.append(record);
        m_events.append({SimBootEvent::Record, record});
        // Several records in one feed get their acknowledgements joined in order.
        answer += QByteArray(2, '\0');
    }
    return answer;
}

double SimBootLoader::nextPollMs() const
{
    QMutexLocker lock(&m_mutex);
    if (m_state == State::Loading && !m_rx.isEmpty())
        return m_rxLastMs + kQuietMs;
    if (m_state == State::Restarting)
        return m_restartUntil;
    return -1;
}

bool SimBootLoader::receiving() const
{
    QMutexLocker lock(&m_mutex);
    return m_state == State::Loading && !m_rx.isEmpty();
}

bool SimBootLoader::poll(double nowMs)
{
    QMutexLocker lock(&m_mutex);
    // Acts only after kQuietMs (50 ms) without a new byte.
    if (m_state == State::Loading && !m_rx.isEmpty() && nowMs - m_rxLastMs >= kQuietMs) {
        // The end sequence reads like the header of a long record; only the
        // quiet line after it tells it apart.
        if (m_rx == endSequence()) {
            m_events.append({SimBootEvent::End, m_rx});
            m_state = State::Restarting;
            m_restartUntil = nowMs + m_restartMs;
        } else {
            // An unfinished record is discarded. The state stays Loading, so the sender can send
            // again.
            m_events.append({SimBootEvent::Garbage, m_rx});
        }
        m_rx.clear();
        // Returns false here, even at the end. True comes only from the restart branch below.
        return false;
    }
    if (m_state == State::Restarting && nowMs >= m_restartUntil) {
        // This is the only place that returns true, once per transfer.
        m_state = State::Modbus;
        m_events.append({SimBootEvent::Restarted, QByteArray()});
        return true;
    }
    return false;
}

// ---- the calculator's side ----------------------------------------------------------

SimBootLoader &SimCalculator::bootLoader()
{
    return m_boot;
}

const SimBootLoader &SimCalculator::bootLoader() const
{
    return m_boot;
}

bool SimCalculator::takeBootFrames(double nowMs, bool atSilence, QVector<SimChunk> *out)
{
    QByteArray greeting;
    switch (m_boot.takeFromModbus(m_rx, atSilence, &greeting)) {
    case SimBootLoader::Take::NotMine:
        return false;
    // True means the buffer is being handled here and is not parsed as Modbus yet.
    case SimBootLoader::Take::Wait:
        return true;
    case SimBootLoader::Take::Taken:
        // The greeting is queued for sending at nowMs.
        if (!greeting.isEmpty())
            out->append(SimChunk{nowMs, greeting, false});
        m_rxFirstMs = nowMs;
        return true;
    }
    return false;
}

void SimCalculator::restartWithNewFirmware()
{
    // The receive buffer is cleared even when the model stays the same.
    m_rx.clear();
    const SimModel installed = m_boot.installedModel();
    // If the installed model is the same as the current one, the image, model word and answers are
    // kept unchanged.
    if (installed == m_model)
        return;
    // Another rule set or model: the new firmware lays the configuration out
    // its own way. The calibration constants stay with the device, and so
    // does what the layouts share.
    QByteArray image = defaultImage(installed);
    // For example, 742old to 743 is not shared, so only the 54 calibration bytes at offset 4 are
    // carried over.
    const bool shared = installed != SimModel::M743 && m_model != SimModel::M743;
    const int keptTo = shared ? kKeptSharedLayout : kKeptCalibration;
    image.replace(kKeptFrom, keptTo - kKeptFrom, m_image.mid(kKeptFrom, keptTo - kKeptFrom));
    m_image = image;
    m_model = installed;
    // The new model word is 742 for 742new, otherwise the model's type code. A 742old never
    // answers the model register.
    m_modelWord = quint16(installed == SimModel::M742New ? 742 : simTypeCode(installed));
    m_answersModel = installed != SimModel::M742Old;
    // The boot loader takes the new model too, so entry frames are only recognised if the
    // installed model is a 741.
    m_boot.setModel(installed);
}
