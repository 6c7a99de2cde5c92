/*
 * Simulates a serial device on a pseudo-terminal: a thread reads the master side, splits input
 * into frames by line silence, answers read-registers (0x03) and write-registers (0x10) requests
 * from a byte image laid out by a register table, and sends replies paced at the line's rate.
 * TPeerBehaviour bends this with refusals, delays, echoes, lost, damaged or foreign frames, noise
 * and chunking. Receive buffer, outgoing queue and timings belong to the thread; the image and the
 * request log are shared with the test under m_mutex. start() launches the thread; stop() joins it
 * before closing the descriptors.
 */
#include "protocolpeer.h"

#include <QMutexLocker>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Written out here on purpose: the peer shares no code with the link or the
// simulator, so a fault common to both cannot hide behind it.
quint16 crc16(const QByteArray &data)
{
    // Reflected CRC-16 with polynomial 0xA001 and start 0xFFFF, as Modbus RTU uses; a frame
    // followed by its CRC, low byte first, yields 0, which closeFrame relies on.
    quint16 crc = 0xFFFF;
    for (char c : data) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

QByteArray sealed(QByteArray frame)
{
    const quint16 crc = crc16(frame);
    frame.append(char(crc & 0xFF)).append(char(crc >> 8));
    return frame;
}

// Drops the old two CRC bytes and seals again, so an altered reply shows only the intended damage.
QByteArray resealed(const QByteArray &frame)
{
    return sealed(frame.left(frame.size() - 2));
}

quint16 be16(const QByteArray &d, int i)
{
    // The caller must ensure i + 1 lies inside d; answer() checks frame sizes before its calls.
    return quint16(quint8(d.at(i)) << 8 | quint8(d.at(i + 1)));
}

/// One row of the register table: the block's offset and length in each
/// model's image (741, 742 Old rules, 742 New Rules, 743; -1 absent), the
/// registers a read asks for (-1 not read on that model) and the bytes a
/// write carries (0 not written).
struct TRow {
    quint16 iRegister;
    int off[4];
    int len[4];
    // A read must ask exactly this count; answer() refuses any other count with exception 3.
    int regs[4];
    // A write must carry this count rounded up to even bytes: 785 on 741 takes 205 bytes sent as
    // 206.
    int write[4];
};

// Marks an absent offset or an unread register count in the tables.
const int X = -1;

/// The register map as the protocol gives it, channel tables expanded below.
const TRow kRows[] = {
    {257, {4, 4, 4, 4}, {54, 54, 54, 58}, {27, 27, 27, 27}, {0, 0, 0, 0}},
    {258, {0x3A, 0x3A, 0x3A, 0x3E}, {12, 12, 12, 12}, {6, 6, 6, 6}, {12, 12, 12, 12}},
    {259, {0x46, 0x46, 0x46, 0x4A}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}},
    {262, {0x47, 0x47, 0x47, 0x4B}, {56, 56, 56, 56}, {28, 28, 28, 28}, {56, 56, 56, 56}},
    {1538, {0x7F, 0x7F, 0x7F, 0x83}, {80, 160, 80, 80}, {40, 80, 40, 40}, {80, 160, 80, 80}},
    {1540, {0xCF, 0x11F, 0xCF, 0xD3}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}},
    {1541, {0xD0, 0x120, 0xD0, 0xD4}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}},
    {512, {0xD1, 0x121, 0xD1, 0xD5}, {4, 4, 4, 4}, {2, 2, 2, 2}, {4, 4, 4, 4}},
    {785, {0x315, 0x365, 0x315, 0x419}, {206, 246, 246, 252}, {103, X, 123, X}, {205, 246, 246, 0}},
    {768, {0x3E3, 0x45B, 0x40B, 0x515}, {4, 4, 4, 4}, {2, 2, 2, 2}, {4, 4, 4, 4}},
    {786, {0x5E7, 0x65F, 0x60F, 0x799}, {156, 234, 234, 234}, {78, X, 120, X}, {156, 234, 234, 0}},
    {1024, {0x683, 0x749, 0x6F9, 0x883}, {4, 4, 4, 4}, {2, 2, 2, 2}, {4, 4, 4, 4}},
    {535, {0x907, X, 0x97D, 0xB07}, {2, 0, 2, 2}, {1, X, 1, 1}, {2, 0, 2, 2}},
    {787, {0x909, 0x9CD, 0x97F, 0xB09}, {144, 216, 216, 216}, {72, X, 108, X}, {144, 216, 216, 0}},
    {544, {0x999, 0xAA5, 0xA57, 0xBE1}, {4, 4, 4, 4}, {2, 2, 2, 2}, {4, 4, 4, 4}},
    {1280, {0xB5D, 0xC69, 0xC1B, 0xDA5}, {4, 4, 4, 4}, {2, 2, 2, 2}, {4, 4, 4, 4}},
    {536, {0xC81, X, 0xD3F, 0xEC9}, {2, 0, 2, 2}, {1, X, 1, 1}, {2, 0, 2, 2}},
    {261, {0xC83, 0xD8D, 0xD41, 0xECB}, {36, 36, 36, 36}, {18, 18, 18, 18}, {36, 36, 36, 36}},
    {260, {0xCA7, 0xDB1, 0xD65, 0xEEF}, {90, 90, 90, 90}, {45, 45, 45, 45}, {90, 90, 90, 90}},
    {788, {0xD01, X, 0xDBF, 0x10D5}, {4, 0, 4, 4}, {2, X, 2, 2}, {4, 0, 4, 0}},
    {789, {X, X, X, 0x10D9}, {0, 0, 0, 4}, {X, X, X, 2}, {0, 0, 0, 4}},
    {1542, {0xD16, 0xE10, 0xDD4, 0x10E2}, {1, 1, 1, 1}, {X, X, X, X}, {1, 1, 1, 1}},
};

/// Channel tables: first register, offsets of entry 0 and entry lengths.
struct TTable {
    quint16 iFirst;
    int off[4];
    // Each table expands to 16 registers from iFirst, entry n at off + n * len.
    int len[4];
};
const TTable kTables[] = {
    {513, {0xD5, 0x125, 0xD5, 0xD9}, {36, 36, 36, 52}},
    {769, {0x3E7, 0x45F, 0x40F, 0x519}, {32, 32, 32, 40}},
    {1025, {0x687, 0x74D, 0x6FD, 0x887}, {40, 40, 40, 40}},
    {545, {0x99D, 0xAA9, 0xA5B, 0xBE5}, {28, 28, 28, 28}},
    {1281, {0xB61, 0xC6D, 0xC1F, 0xDA9}, {18, 18, 18, 18}},
};

/// Registers a device under the Old rules does not have.
bool newRulesOnly(quint16 r)
{
    // answer() refuses these with exception 2 on 742 Old rules, after the behaviour's own
    // exceptions.
    return r == 1800 || r == 1801 || r == 263 || r == 785 || r == 786 || r == 787 || r == 400;
}

} // namespace

int TProtocolPeer::imageSize(TPeerModel model)
{
    // Indexed by int(model), the same order as the tables' columns.
    static const int sizes[] = {3351, 3601, 3541, 4323};
    return sizes[int(model)];
}

int TProtocolPeer::typeCode(TPeerModel model)
{
    // 7421 stands for 742 New Rules; its model register still answers 742 (see answer).
    static const int codes[] = {741, 742, 7421, 743};
    return codes[int(model)];
}

QVector<TProtocolPeer::TBlock> TProtocolPeer::blocks(TPeerModel model)
{
    // Rows present on the model come first in table order, then 16 entries per channel table, then
    // on 743 six 66-byte blocks from register 529 at 0xF49. A table entry reads (len + 1) / 2
    // registers and writes len bytes: table 513 on 743 gives register 515 at 0xD9 + 2 * 52 =
    // 0x141, 26 registers.
    const int m = int(model);
    QVector<TBlock> out;
    for (const TRow &r : kRows) {
        if (r.off[m] < 0)
            continue;
        out.append({r.iRegister, r.off[m], r.len[m], r.regs[m], r.write[m]});
    }
    for (const TTable &t : kTables) {
        for (int n = 0; n < 16; ++n) {
            const int len = t.len[m];
            out.append({quint16(t.iFirst + n), t.off[m] + n * len, len, (len + 1) / 2, len});
        }
    }
    for (int n = 0; model == TPeerModel::M743 && n < 6; ++n)
        out.append({quint16(529 + n), 0xF49 + 66 * n, 66, 33, 66});
    return out;
}

TProtocolPeer::TProtocolPeer(TPeerModel model, quint8 iAddress, const TPeerBehaviour &behaviour)
    : m_model(model), m_iAddress(iAddress), m_b(behaviour), m_blocks(blocks(model))
{
    // A memory no other test uses: a shifted block shows at once.
    m_memory.resize(imageSize(model));
    for (int i = 0; i < m_memory.size(); ++i)
        m_memory[i] = char((i * 7 + 0x3D) ^ (i >> 8) * 0x55);
    // The serial text lands at offset 5, inside register 257's block at offset 4, so reading 257
    // returns it.
    const QByteArray serial = serialNumber().toLatin1();
    m_memory.replace(5, serial.size(), serial);
    m_memory[4 + 49] = 5; // channel limits within the model's tables
    m_memory[4 + 50] = 4;
    m_memory[4 + 51] = 4;
}

TProtocolPeer::~TProtocolPeer()
{
    // Joins the thread before the members it uses are destroyed.
    stop();
}

bool TProtocolPeer::start()
{
    // The program opens the slave side by path(); the peer serves the master. Any failure returns
    // false before the thread starts, and stop() closes whatever descriptors opened.
    m_iMaster = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_iMaster < 0 || ::grantpt(m_iMaster) != 0 || ::unlockpt(m_iMaster) != 0)
        return false;
    char name[256] = {};
    if (::ptsname_r(m_iMaster, name, sizeof name) != 0)
        return false;
    m_sPath = QString::fromLocal8Bit(name);
    // Kept open so the line lives while the program closes and reopens it.
    m_iSlaveKeep = ::open(name, O_RDWR | O_NOCTTY);
    // Raw mode keeps the line discipline from altering or echoing bytes.
    termios tio{};
    if (m_iSlaveKeep < 0 || ::tcgetattr(m_iSlaveKeep, &tio) != 0)
        return false;
    ::cfmakeraw(&tio);
    ::tcsetattr(m_iSlaveKeep, TCSANOW, &tio);
    ::fcntl(m_iMaster, F_SETFL, ::fcntl(m_iMaster, F_GETFL) | O_NONBLOCK);
    // m_t0 is the zero of every microsecond time the peer keeps.
    m_t0 = Clock::now();
    m_bStop = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void TProtocolPeer::stop()
{
    // run() reads m_bStop once per pass, so joining waits at most one poll of up to 20 ms plus the
    // work in hand.
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    for (int *fd : {&m_iMaster, &m_iSlaveKeep}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

QByteArray TProtocolPeer::memory() const
{
    QMutexLocker lock(&m_mutex);
    return m_memory;
}

void TProtocolPeer::setMemory(const QByteArray &memory)
{
    QMutexLocker lock(&m_mutex);
    m_memory = memory;
}

QVector<TPeerRequest> TProtocolPeer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QVector<QByteArray> TProtocolPeer::writes(quint16 iRegister) const
{
    QMutexLocker lock(&m_mutex);
    // Accepted 0x10 requests to that register in arrival order; refusals are left out, and a write
    // rejected for its byte count or order value is never logged.
    QVector<QByteArray> out;
    for (const TPeerRequest &r : m_requests)
        if (r.iFunction == 0x10 && r.iRegister == iRegister && !r.bRefused)
            out.append(r.payload);
    return out;
}

QByteArray TProtocolPeer::calibration() const
{
    // The same offset and length as register 257's block.
    return memory().mid(4, m_model == TPeerModel::M743 ? 58 : 54);
}

qint64 TProtocolPeer::nowUs() const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - m_t0).count();
}

qint64 TProtocolPeer::wireUs(int iBytes) const
{
    // Ten bit times per byte: 8 bytes at 9600 baud take 80000000 / 9600 = 8333 us. iBaud must be
    // positive.
    return qint64(iBytes) * 10 * 1000000 / m_b.iBaud;
}

qint64 TProtocolPeer::gapUs() const
{
    // 3.5 characters; a fixed 1.75 ms above 19200 baud.
    return m_b.iBaud > 19200 ? 1750 : wireUs(35) / 10;
}

const TProtocolPeer::TBlock *TProtocolPeer::find(quint16 iRegister) const
{
    // First match wins; nullptr when the register has no block.
    for (const TBlock &b : m_blocks)
        if (b.iRegister == iRegister)
            return &b;
    return nullptr;
}

void TProtocolPeer::run()
{
    // Each pass sends what is due, closes a frame once the line has been quiet for a gap after its
    // last byte, then sleeps until the next send, the gap's end or 20 ms, and reads what arrived.
    while (!m_bStop) {
        const qint64 now = nowUs();
        while (!m_out.empty() && m_out.front().iAtUs <= now) {
            QByteArray &bytes = m_out.front().bytes;
            const ssize_t n = ::write(m_iMaster, bytes.constData(), size_t(bytes.size()));
            if (n > 0)
                bytes.remove(0, int(n));
            // A partial write leaves the rest at the front and ends sending for this pass, so
            // order holds.
            if (!bytes.isEmpty())
                break;
            m_out.pop_front();
        }
        if (!m_rx.isEmpty() && now >= m_iRxBusyUntilUs + gapUs()) {
            closeFrame();
            // Looping at once lets a reply already due go out on the next pass.
            continue;
        }
        qint64 wake = 20000;
        if (!m_out.empty())
            wake = qMin(wake, m_out.front().iAtUs - now);
        if (!m_rx.isEmpty())
            wake = qMin(wake, m_iRxBusyUntilUs + gapUs() - now);
        // A time already past is clamped to a poll of zero.
        const timespec ts{0, long(qMax<qint64>(wake, 0) * 1000)};
        pollfd fd{m_iMaster, POLLIN, 0};
        if (::ppoll(&fd, 1, &ts, nullptr) > 0 && (fd.revents & POLLIN)) {
            char buf[4096];
            const ssize_t n = ::read(m_iMaster, buf, sizeof buf);
            if (n > 0)
                received(QByteArray(buf, int(n)), nowUs());
        }
    }
}

void TProtocolPeer::received(const QByteArray &bytes, qint64 iAtUs)
{
    // An adapter that echoes returns the bytes as they pass the wire.
    if (m_b.iEchoMs >= 0)
        schedule(bytes, iAtUs + m_b.iEchoMs * 1000, false);
    // A half-duplex device does not hear the line while it sends, nor until
    // the gap it needs after that; a frame that began then is lost whole.
    if (m_rx.isEmpty())
        m_bRxLost = iAtUs < m_iTxEndUs + (m_b.bNeedsGap ? gapUs() : 0);
    m_rx += bytes;
    // Each arrival extends the busy time by its wire time from the later of now and the previous
    // end: 8 bytes at 9600 baud arriving at t keep the line busy until t + 8333 us, and the frame
    // closes 3645 us after that.
    m_iRxBusyUntilUs = qMax(m_iRxBusyUntilUs, iAtUs) + wireUs(bytes.size());
}

void TProtocolPeer::closeFrame()
{
    const QByteArray frame = m_rx;
    m_rx.clear();
    if (m_bRxLost) {
        ++m_iLost;
        return;
    }
    // Exactly one frame with a good checksum, or nothing: the device has no
    // other way to know where a request starts.
    if (frame.size() < 4 || crc16(frame) != 0) {
        ++m_iLost;
        return;
    }
    const quint8 iAddress = quint8(frame.at(0));
    // Address 0 is a broadcast: it is handled, but answered only with bAnswerBroadcast.
    if (iAddress != m_iAddress && iAddress != 0)
        return;
    quint16 iRegister = 0;
    int iAttempt = 0;
    QByteArray out = answer(frame, &iRegister, &iAttempt);
    if (out.isEmpty() || (iAddress == 0 && !m_b.bAnswerBroadcast))
        return;
    // One gap after the request's last byte, plus the set delay for the delayed registers (every
    // register when the set is empty) and a random extra up to iAnswerDelayMaxMs.
    qint64 start = m_iRxBusyUntilUs + gapUs();
    if (m_b.delayedRegisters.isEmpty() || m_b.delayedRegisters.contains(iRegister)) {
        start += m_b.iAnswerDelayMs * 1000;
        if (m_b.iAnswerDelayMaxMs > m_b.iAnswerDelayMs)
            start += std::uniform_int_distribution<int>(0, (m_b.iAnswerDelayMaxMs - m_b.iAnswerDelayMs) *
                                                               1000)(m_rng);
    }
    // Attempt 1 only, so a retry of the same request is answered in time.
    if (iRegister == m_b.iLateOnceRegister && iAttempt == 1)
        start += m_b.iLateOnceMs * 1000;
    // Damage on the way, as a device or a line may do it.
    if (iRegister == m_b.iShortRegister && quint8(out.at(1)) == 0x03 && quint8(out.at(2)) >= 2) {
        // Drops the last two data bytes before the CRC and lowers the byte count to match, 12
        // becoming 10.
        out.remove(out.size() - 4, 2);
        out[2] = char(quint8(out.at(2)) - 2);
        out = resealed(out);
    }
    if (iRegister == m_b.iOtherAddressRegister) {
        out[0] = char(m_iAddress + 1);
        out = resealed(out);
    }
    // iBadCrcRegister < 0 hits every register; attempts up to iBadCrcAttempts get the CRC's high
    // byte flipped.
    if ((m_b.iBadCrcRegister < 0 || iRegister == m_b.iBadCrcRegister) && iAttempt <= m_b.iBadCrcAttempts)
        out[out.size() - 1] = char(out.at(out.size() - 1) ^ 0x5A);
    if (iRegister == m_b.iTruncateRegister)
        out.truncate(6);
    if (m_b.bForeignFrame) {
        // A sealed reply from the next address goes first; the real answer follows one gap after
        // it ends.
        QByteArray foreign = QByteArray::fromHex("03030401020304");
        foreign[0] = char(m_iAddress + 1);
        foreign = sealed(foreign);
        schedule(foreign, start);
        start = m_iTxEndUs + gapUs();
    }
    // Stray bytes as a transceiver makes them when its driver switches on
    // before the answer or off after it.
    auto noise = [this](int n) {
        QByteArray bytes;
        for (int i = 0; i < n; ++i)
            bytes.append(char(std::uniform_int_distribution<int>(0, 255)(m_rng)));
        return bytes;
    };
    out = noise(m_b.iNoiseBytes) + out + noise(m_b.iTrailingBytes);
    schedule(out, start);
}

void TProtocolPeer::schedule(const QByteArray &bytes, qint64 iStartUs, bool bFromDevice)
{
    // Bytes leave one after the other at the line's rate; the program sees
    // them in pieces, as a UART or an adapter hands them on.
    const int iPace = qMax(1, m_b.iBaud / 10000); // about a millisecond's worth
    // Pieces never overtake what is queued: the start is at least the last queued piece's time.
    qint64 at = qMax(iStartUs, m_out.empty() ? iStartUs : m_out.back().iAtUs);
    int pos = 0;
    while (pos < bytes.size()) {
        // The pace is 11 bytes at 115200 baud and 1 byte at 9600; iChunkMax > 0 draws random sizes
        // instead.
        int piece = m_b.iChunkMax > 0 ? std::uniform_int_distribution<int>(1, m_b.iChunkMax)(m_rng) : iPace;
        piece = qMin(piece, bytes.size() - pos);
        // A piece is due when its last byte would have left the wire.
        at += wireUs(piece);
        if (pos > 0 && m_b.iChunkPauseUs > 0)
            at += std::uniform_int_distribution<int>(0, m_b.iChunkPauseUs)(m_rng);
        m_out.push_back({at, bytes.mid(pos, piece)});
        pos += piece;
    }
    if (bFromDevice)
        m_iTxEndUs = qMax(m_iTxEndUs, at);
}

QByteArray TProtocolPeer::answer(const QByteArray &frame, quint16 *pRegister, int *pAttempt)
{
    const quint8 fn = quint8(frame.at(1));
    QByteArray head;
    head.append(frame.at(0) == 0 ? char(m_iAddress) : frame.at(0)).append(char(fn));
    auto exception = [&](int code) {
        QByteArray e = head;
        e[1] = char(fn | 0x80);
        return sealed(e.append(char(code)));
    };
    // A 0x03 frame other than 8 bytes or a 0x10 under 9 gets no answer; any other function gets
    // exception 1.
    if ((fn != 0x03 || frame.size() != 8) && (fn != 0x10 || frame.size() < 9))
        return fn == 0x03 || fn == 0x10 ? QByteArray() : exception(1);
    const quint16 reg = be16(frame, 2);
    const quint16 qty = be16(frame, 4);
    *pRegister = reg;
    QMutexLocker lock(&m_mutex);
    TPeerRequest rec;
    rec.iFunction = fn;
    rec.iRegister = reg;
    rec.iQuantity = qty;
    // Attempts count per function and register over the peer's life from 1, so retries count up.
    const int iAttempt = *pAttempt = ++m_attempts[fn << 16 | reg];
    // An exception applies to one function or every one (0), and to every attempt (0) or the first
    // iExceptionAttempts.
    if (m_b.exceptions.contains(reg) && (m_b.iExceptionFunction == 0 || m_b.iExceptionFunction == fn) &&
        (m_b.iExceptionAttempts == 0 || iAttempt <= m_b.iExceptionAttempts)) {
        rec.bRefused = true;
        m_requests.append(rec);
        return exception(m_b.exceptions.value(reg));
    }
    const bool oldRules = m_model == TPeerModel::M742Old;
    if (oldRules && newRulesOnly(reg)) {
        rec.bRefused = true;
        m_requests.append(rec);
        return exception(2);
    }
    const TBlock *block = find(reg);
    QByteArray data;
    if (fn == 0x03) {
        m_requests.append(rec);
        auto le = [](quint16 v) { return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8)); };
        // 1800 answers the model word low byte first, 1801 the version high byte first, 263 the
        // calibration CRC in bytes 2 and 3, and 1544 with quantity 0 the order word zero-padded
        // and cut to iFloatOrderBytes.
        if (reg == 1800 && qty == 1) {
            data = le(m_b.iModelWord ? m_b.iModelWord
                                     : quint16(typeCode(m_model) == 7421 ? 742 : typeCode(m_model)));
        } else if (reg == 1801 && qty == 1) {
            data = QByteArray(1, char(m_b.iVersion >> 8)) + QByteArray(1, char(m_b.iVersion & 0xFF));
        } else if (reg == 263 && qty == 4) {
            data = QByteArray(2, '\0') + le(m_b.iCalibrationCrc) + QByteArray(4, '\0');
        } else if (reg == 1544 && qty == 0) {
            data = (le(quint16(m_b.iFloatOrder)) + QByteArray(8, '\0')).left(m_b.iFloatOrderBytes);
        } else if (block && block->iReadRegs == qty) {
            int n = 2 * qty;
            if (reg == 257 && m_model == TPeerModel::M743)
                n = m_b.iCalibrationBytes ? m_b.iCalibrationBytes : 58;
            if (reg == 786 && m_model == TPeerModel::M742New)
                n = m_b.iTermoPassportBytes ? m_b.iTermoPassportBytes : 234;
            data = m_memory.mid(block->iOffset, n);
        } else {
            // A known register with a wrong count gets 3, an unknown one 2.
            return exception(block ? 3 : 2);
        }
        // The byte count is the data's own size, so a shortened answer stays consistent.
        return sealed(head + QByteArray(1, char(data.size())) + data);
    }
    // The byte count follows register and quantity; the frame must be 7 header bytes, the data and
    // 2 CRC bytes.
    const int count = quint8(frame.at(6));
    rec.payload = frame.mid(7, count);
    if (frame.size() != 9 + count)
        return exception(3);
    // Registers without a block that a write may still set: accepted and logged but not stored in
    // the image.
    static const QHash<int, int> recordOnly = {{98, 8}, {1537, 4}, {400, 60}, {263, 8}, {1544, 2}};
    const int iWrite = block ? block->iWriteBytes : recordOnly.value(reg);
    if (iWrite <= 0)
        return exception(2);
    if (count != iWrite + iWrite % 2)
        return exception(3);
    // Only orders 0 to 3 are accepted.
    if (reg == 1544) {
        const qint16 order = qint16(quint8(rec.payload.at(0)) | quint8(rec.payload.at(1)) << 8);
        if (order < 0 || order > 3)
            return exception(3);
    }
    if (block)
        m_memory.replace(block->iOffset, iWrite, rec.payload.left(iWrite));
    m_requests.append(rec);
    // -1 echoes the request's quantity, -2 half the byte count, any other value is sent as it is.
    const int iQty = m_b.iWriteQuantity == -1   ? qty
                     : m_b.iWriteQuantity == -2 ? count / 2
                                                : m_b.iWriteQuantity;
    head += frame.mid(2, 2);
    head.append(char(iQty >> 8)).append(char(iQty & 0xFF));
    return sealed(head);
}
