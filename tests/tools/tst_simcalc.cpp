// The simulated calculator, driven over its pty by hand-built frames.

#include "simcalculator.h"
#include "simfault.h"
#include "simptyserver.h"
#include "simregistermap.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <memory>

namespace {

// CRC-16/MODBUS written out here on purpose, so the simulator's own is checked.
QByteArray crcBytes(const QByteArray &data)
{
    // Starts at 0xFFFF and folds in each byte low bit first, shifting right and applying the
    // reflected polynomial 0xA001 whenever a one falls out.
    quint16 crc = 0xFFFF;
    for (char c : data) {
        crc ^= quint8(c);
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    QByteArray out;
    // Low byte first, as the checksum travels on the line.
    out.append(char(crc & 0xFF)).append(char(crc >> 8));
    return out;
}

QByteArray sealed(const QByteArray &body)
{
    return body + crcBytes(body);
}

bool crcValid(const QByteArray &frame)
{
    // A frame of two bytes or fewer has no body and never counts as valid.
    return frame.size() > 2 && crcBytes(frame.left(frame.size() - 2)) == frame.right(2);
}

QByteArray readRequest(quint16 reg, quint16 count, quint8 addr = 1)
{
    // Eight bytes in all: address, function 3, register and count (each high byte first), then the
    // checksum. readRequest(259, 1) is 01 03 01 03 00 01 followed by two checksum bytes.
    QByteArray f;
    f.append(char(addr)).append(char(3));
    f.append(char(reg >> 8)).append(char(reg & 0xFF)).append(char(count >> 8)).append(char(count & 0xFF));
    return sealed(f);
}

// As the program sends it: quantity field zero, odd payloads padded by the caller.
QByteArray writeRequest(quint16 reg, const QByteArray &payload, quint16 quantity = 0)
{
    // Address 1, function 16, register and quantity high byte first, then the payload's size as
    // one byte, the payload and the checksum: 9 bytes plus the payload.
    QByteArray f;
    f.append(char(1)).append(char(16));
    f.append(char(reg >> 8)).append(char(reg & 0xFF)).append(char(quantity >> 8)).append(char(quantity & 0xFF));
    f.append(char(payload.size())).append(payload);
    return sealed(f);
}

QByteArray exceptionAnswer(quint8 function, quint8 code)
{
    QByteArray f;
    // Five bytes: address, the function with its high bit set, the code, and the checksum.
    f.append(char(1)).append(char(function | 0x80)).append(char(code));
    return sealed(f);
}

QByteArray pattern(int size, int seed)
{
    // Byte i is seed + 7i, wrapped to a byte. A different seed per register makes a block read
    // from the wrong offset show.
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = char(seed + 7 * i);
    return out;
}

/// The client end of the line: the pty slave in raw mode.
class Line
{
public:
    explicit Line(const QString &path)
    {
        // Non-blocking, so receive paces itself with poll. O_NOCTTY keeps the pty from becoming
        // the test's controlling terminal.
        m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios tio{};
        // Raw mode means no echo and no byte translation, so binary frames cross unchanged. The
        // flush drops anything already pending.
        if (m_fd >= 0 && ::tcgetattr(m_fd, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(m_fd, TCSANOW, &tio);
            ::tcflush(m_fd, TCIOFLUSH);
        }
    }
    ~Line()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }
    void send(const QByteArray &bytes)
    {
        // firstByteMs and lastByteMs are measured from this point.
        m_sent.start();
        // A failing QCOMPARE returns from send only; the calling test goes on and then fails on
        // the answer.
        QCOMPARE(::write(m_fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    }
    /// Reads until \a expected bytes came (or, with -1, until \a windowMs passed).
    QByteArray receive(int expected, int windowMs = -1)
    {
        // Waiting for silence gets 300 ms. Waiting for a known count gets 10 s, and the wait ends
        // as soon as the bytes are in.
        if (windowMs < 0)
            windowMs = expected < 0 ? 300 : 10000; // bytes that are due end the wait at once
        QByteArray out;
        QElapsedTimer t;
        t.start();
        // Polls in 10 ms slices until the count is reached, the window passes, or the line hangs
        // up.
        while ((expected < 0 || out.size() < expected) && t.elapsed() < windowMs) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0 && (p.revents & POLLIN)) {
                char buf[512];
                const ssize_t n = ::read(m_fd, buf, sizeof buf);
                if (n > 0) {
                    // Each receive sets firstByteMs from its first byte, so after an exchange it
                    // gives the time to the answer's first byte.
                    if (out.isEmpty())
                        firstByteMs = m_sent.elapsed();
                    out.append(buf, int(n));
                    lastByteMs = m_sent.elapsed();
                }
            }
            // A hang-up ends the wait at once and is kept in hungUp for the test to check.
            if (p.revents & (POLLHUP | POLLERR)) {
                hungUp = true;
                break;
            }
        }
        return out;
    }
    /// Bytes that have come and are not read yet.
    int queued() const
    {
        int n = 0;
        // Counts the bytes in the pty's buffer without taking them; 0 when the ioctl fails.
        return ::ioctl(m_fd, FIONREAD, &n) == 0 ? n : 0;
    }
    // The receive's timings are counted from this send.
    QByteArray exchange(const QByteArray &request, int expected)
    {
        send(request);
        return receive(expected);
    }

    // Milliseconds since the last send; -1 until a byte has come. lastByteMs moves on with every
    // read.
    qint64 firstByteMs = -1;
    qint64 lastByteMs = -1;
    bool hungUp = false;

private:
    int m_fd = -1;
    QElapsedTimer m_sent;
};

/// A calculator served on a pty with a client line open on it.
struct Rig {
    explicit Rig(SimModel model)
        : calc(model, 1)
        , server(calc)
    {
        QString error;
        started = server.start(&error);
        // The client line is opened only on a started server, so ok() must hold before line is
        // used.
        if (started)
            line = std::make_unique<Line>(server.slavePath());
    }
    bool ok() const { return started && line && line->isOpen(); }

    // Declared before server, which is built from it; members are built in declaration order.
    SimCalculator calc;
    SimPtyServer server;
    std::unique_ptr<Line> line;
    bool started = false;
};

// One outcome per row of faults_data; faults() switches on it to choose the exchanges and checks.
enum class Expect {
    SilentTwiceThenAnswer,
    BadCrc,
    Exception6,
    Delayed,
    Fragmented,
    Answered,
    EchoThenAnswer,
    LineEcho,
    Patched,
    Model999,
    Truncated3,
    DeadAfterOne,
    Hangup,
    HangupReadLate,
    NoiseBefore,
    TailAfter
};

} // namespace

// Lets QFETCH carry SimModel and Expect through test data columns.
Q_DECLARE_METATYPE(SimModel)
Q_DECLARE_METATYPE(Expect)

class TestSimCalc : public QObject
{
    Q_OBJECT

private slots:
    void registerTableFollowsTheRead_data();
    void registerTableFollowsTheRead();
    void readBlock_data();
    void readBlock();
    void identification();
    void answerLengthsOfTheDevicesChoice();
    void writeBlock_data();
    void writeBlock();
    void exceptions_data();
    void exceptions();
    void faults_data();
    void faults();
    void faultText_data();
    void faultText();
    void framingResyncs();
    void requestInTwoPieces_data();
    void requestInTwoPieces();
    void requestLogKeepsOrder();
    void heldReadsWaitOnTheLine_data();
    void heldReadsWaitOnTheLine();
    void wireTimingHoldsAnswers();
    void answerLatencyHoldsEveryAnswer();
    void probeDoesNotHoldTheNextRequest_data();
    void probeDoesNotHoldTheNextRequest();
    void imageFiles();
    void commandLine();
};

void TestSimCalc::registerTableFollowsTheRead_data()
{
    QTest::addColumn<SimModel>("model");
    // How many image bytes the read walk below covers for the model.
    QTest::addColumn<int>("accumulator");
    QTest::newRow("741") << SimModel::M741 << 3329;
    QTest::newRow("742 Old rules") << SimModel::M742Old << 3591;
    QTest::newRow("742 New Rules") << SimModel::M742New << 3519;
    QTest::newRow("743") << SimModel::M743 << 4313;
}

// Walks the blocks in the order the program reads them: every block must start
// where the previous one ended, so the read accumulator matches the image.
void TestSimCalc::registerTableFollowsTheRead()
{
    QFETCH(SimModel, model);
    QFETCH(int, accumulator);
    // The registers in the order the program reads them. Blocks a model lacks are skipped below.
    QVector<int> order{257, 258, 259, 262, 1538, 1540, 1541, 512};
    for (int n = 0; n < 16; ++n)
        order << 513 + n;
    order << 785 << 768;
    for (int n = 0; n < 16; ++n)
        order << 769 + n;
    order << 786 << 1024;
    for (int n = 0; n < 16; ++n)
        order << 1025 + n;
    order << 535 << 787 << 544;
    for (int n = 0; n < 16; ++n)
        order << 545 + n;
    order << 1280;
    for (int n = 0; n < 16; ++n)
        order << 1281 + n;
    order << 536 << 261 << 260 << 529 << 530 << 531 << 532 << 533 << 534 << 788 << 789;
    // A 743 has no passport registers; its read puts zeros in their place.
    const QHash<int, int> zeros743{{785, 252}, {786, 234}, {787, 216}};

    // Image offset of the first block; the first four bytes lie before the walk.
    int pos = 4;
    for (int reg : order) {
        const SimBlock *block = SimRegisterMap::find(model, quint16(reg));
        // An absent block adds its zeros743 length on a 743; on any other model it adds nothing.
        if (!block) {
            if (model == SimModel::M743)
                pos += zeros743.value(reg);
            continue;
        }
        QVERIFY2(block->readable(), qPrintable(QString::number(reg)));
        // Each block must start exactly where the one before ended.
        QCOMPARE(block->offset, pos);
        pos += block->length;
    }
    // For a 741 the walk ends at 4 + 3329 = 3333.
    QCOMPARE(pos, 4 + accumulator);
    // The count register is write-only and sits on the image's last byte. For a 743 that byte is
    // 0x10E2, so the image is 4323 bytes.
    const SimBlock *count = SimRegisterMap::find(model, 1542);
    QVERIFY(count && !count->readable() && count->writable());
    QCOMPARE(count->offset, simImageSize(model) - 1);
}

void TestSimCalc::readBlock_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    // Each row gives the register, the count asked for, and where in the image the answered bytes
    // start and how many there are.
    QTest::newRow("741 P3") << SimModel::M741 << 1027 << 20 << 0x687 + 80 << 40;
    QTest::newRow("741 flowmeters with pad") << SimModel::M741 << 785 << 103 << 0x315 << 206;
    QTest::newRow("743 calibration, 58 bytes for 27 registers") << SimModel::M743 << 257 << 27 << 0x004 << 58;
    QTest::newRow("742 New thermometers, 234 bytes for 120") << SimModel::M742New << 786 << 120 << 0x60F << 234;
    QTest::newRow("742 Old names") << SimModel::M742Old << 1538 << 80 << 0x07F << 160;
    QTest::newRow("743 bank 3") << SimModel::M743 << 531 << 33 << 0xF49 + 132 << 66;
    QTest::newRow("742 New Q16") << SimModel::M742New << 1296 << 9 << 0xC1F + 270 << 18;
    QTest::newRow("742 New description, count 0") << SimModel::M742New << 262 << 0 << 0x047 << 56;
    QTest::newRow("743 Patm") << SimModel::M743 << 789 << 2 << 0x10D9 << 4;
    // One-byte fields come with a zero pad byte.
    QTest::newRow("741 report day") << SimModel::M741 << 259 << 1 << 0x046 << 1;
    QTest::newRow("742 Old seasons") << SimModel::M742Old << 1541 << 1 << 0x120 << 1;
}

void TestSimCalc::readBlock()
{
    QFETCH(SimModel, model);
    QFETCH(int, reg);
    QFETCH(int, count);
    QFETCH(int, offset);
    QFETCH(int, length);
    Rig rig(model);
    QVERIFY(rig.ok());
    // Seeded by the register, so bytes answered from any other offset would differ.
    QVERIFY(rig.calc.setImage(pattern(simImageSize(model), reg)));
    // Rounded up to even: a length of 1 answers 2 data bytes, the second a zero pad, while 58
    // stays 58.
    const int dataLen = (length + 1) & ~1;
    // Three header bytes, the data and two checksum bytes: 2 + 5 = 7 for register 259.
    const QByteArray answer = rig.line->exchange(readRequest(quint16(reg), quint16(count)), dataLen + 5);
    QVERIFY(crcValid(answer));
    // Address 1, function 3, then the count of data bytes.
    QCOMPARE(answer.left(3), QByteArray("\x01\x03", 2) + char(dataLen));
    QByteArray expected = pattern(simImageSize(model), reg).mid(offset, length);
    expected.append(QByteArray(dataLen - length, '\0'));
    QCOMPARE(answer.mid(3, dataLen), expected);
    // Exactly one request was logged for the register.
    QCOMPARE(rig.calc.requestCount(quint16(reg)), 1);
}

void TestSimCalc::identification()
{
    Rig rig(SimModel::M742New);
    QVERIFY(rig.ok());
    // The values the identification reads below answer with.
    rig.calc.setInterfaceVersion(1, 0x17);
    rig.calc.setCalibrationCrc(0xBEEF);
    rig.calc.setFloatOrder(2);
    rig.calc.setSerialNumber(QStringLiteral("00123"));

    const QByteArray model = rig.line->exchange(readRequest(1800, 1), 7);
    QCOMPARE(model, sealed(QByteArray::fromHex("010302e602")));  // 742, low byte first
    const QByteArray version = rig.line->exchange(readRequest(1801, 1), 7);
    QCOMPARE(version, sealed(QByteArray::fromHex("0103020117")));  // major, then minor
    // Four registers give eight data bytes, 13 in all. The checksum set above comes low byte first
    // in the second register, and the rest are zero.
    const QByteArray crc = rig.line->exchange(readRequest(263, 4), 13);
    QCOMPARE(crc, sealed(QByteArray::fromHex("0103080000efbe00000000")));
    // A count of 0 is taken here and still answers one register.
    const QByteArray order = rig.line->exchange(readRequest(1544, 0), 7);
    QCOMPARE(order, sealed(QByteArray::fromHex("0103020200")));
    // The serial number starts at the second data byte (answer bytes 4 to 11), zero-padded to
    // eight bytes.
    const QByteArray calib = rig.line->exchange(readRequest(257, 27), 59);
    QCOMPARE(calib.mid(4, 8), QByteArray("00123\0\0\0", 8));

    // A write of 03 00 is answered with address 1 and function 16, and the float order then reads
    // back as 3.
    QCOMPARE(rig.line->exchange(writeRequest(1544, QByteArray::fromHex("0300")), 8).left(2),
             QByteArray::fromHex("0110"));
    QCOMPARE(rig.calc.floatOrder(), qint16(3));

    // A device under Old rules refuses the model register and the New-Rules ones.
    Rig old(SimModel::M742Old);
    QVERIFY(old.ok());
    // This model does not answer the model register of its own accord.
    QVERIFY(!old.calc.answersModelRegister());
    QCOMPARE(old.line->exchange(readRequest(1800, 1), 5), exceptionAnswer(3, 2));
    QCOMPARE(old.line->exchange(readRequest(263, 4), 5), exceptionAnswer(3, 2));
}

void TestSimCalc::answerLengthsOfTheDevicesChoice()
{
    Rig rig(SimModel::M742New);
    QVERIFY(rig.ok());
    rig.calc.setFloatOrder(2);
    // The float-order read of no registers: a register pair, or nothing.
    QVERIFY(rig.calc.setFloatOrderAnswerBytes(4));
    // Byte count 4: the order register and two zero bytes, 3 + 4 + 2 = 9.
    QCOMPARE(rig.line->exchange(readRequest(1544, 0), 9), sealed(QByteArray::fromHex("01030402000000")));
    QVERIFY(rig.calc.setFloatOrderAnswerBytes(0));
    // Byte count 0: only the header and the checksum, 5 bytes.
    QCOMPARE(rig.line->exchange(readRequest(1544, 0), 5), sealed(QByteArray::fromHex("010300")));
    // A setting of 251 answer bytes is refused.
    QVERIFY(!rig.calc.setFloatOrderAnswerBytes(251));
    // The thermometer passports as the 240 bytes asked for: the records,
    // then six zero bytes.
    QVERIFY(rig.calc.setTermoPassportAnswerBytes(240));
    // 3 + 240 + 2 = 245 bytes; the byte count shows 0xF0, that is 240.
    const QByteArray answer = rig.line->exchange(readRequest(786, 120), 245);
    QVERIFY(crcValid(answer));
    QCOMPARE(answer.left(3), QByteArray::fromHex("0103f0"));
    // The records are the image's 234 bytes from 0x60F, as readBlock reads them.
    QCOMPARE(answer.mid(3, 234), rig.calc.image().mid(0x60F, 234));
    QCOMPARE(answer.mid(3 + 234, 6), QByteArray(6, '\0'));
    SimCalculator other(SimModel::M741);
    // A 741 does not take this setting.
    QVERIFY(!other.setTermoPassportAnswerBytes(240));
}

void TestSimCalc::writeBlock_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("payloadSize");
    QTest::addColumn<int>("offset");  // -1: kept only in the write log
    // How many payload bytes go into the image. A pad byte is logged but not stored.
    QTest::addColumn<int>("stored");
    QTest::newRow("742 New P3") << SimModel::M742New << 1027 << 40 << 0x6FD + 80 << 40;
    QTest::newRow("741 flowmeters, pad not stored") << SimModel::M741 << 785 << 206 << 0x315 << 205;
    QTest::newRow("742 Old report day") << SimModel::M742Old << 259 << 2 << 0x046 << 1;
    QTest::newRow("743 V2, 52 bytes") << SimModel::M743 << 514 << 52 << 0x0D9 + 52 << 52;
    QTest::newRow("743 count of systems") << SimModel::M743 << 1542 << 2 << 0x10E2 << 1;
    // These registers are kept only in the write log; the image does not change.
    QTest::newRow("742 New current date") << SimModel::M742New << 98 << 8 << -1 << 0;
    QTest::newRow("741 date of configuring") << SimModel::M741 << 1537 << 4 << -1 << 0;
    QTest::newRow("742 New hours description") << SimModel::M742New << 400 << 60 << -1 << 0;
}

void TestSimCalc::writeBlock()
{
    QFETCH(SimModel, model);
    QFETCH(int, reg);
    QFETCH(int, payloadSize);
    QFETCH(int, offset);
    QFETCH(int, stored);
    Rig rig(model);
    QVERIFY(rig.ok());
    // Snapshot of the whole image, so bytes outside the written block are checked too.
    const QByteArray before = rig.calc.image();
    const QByteArray payload = pattern(payloadSize, 0x41);
    const QByteArray request = writeRequest(quint16(reg), payload);
    // A write is answered with the request's first six bytes resealed: 8 bytes.
    QCOMPARE(rig.line->exchange(request, 8), sealed(request.left(6)));

    QByteArray expected = before;
    // Only the stored bytes replace part of the snapshot; an offset of -1 leaves it whole.
    if (offset >= 0)
        expected.replace(offset, stored, payload.left(stored));
    QCOMPARE(rig.calc.image(), expected);
    const QVector<SimWriteRecord> writes = rig.calc.writes(quint16(reg));
    QCOMPARE(writes.size(), 1);
    // The log keeps the whole payload, pad included.
    QCOMPARE(writes.first().payload, payload);
}

void TestSimCalc::exceptions_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<bool>("oldFirmware");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    // As the rows below pair them: exception code 2 where the register is absent or not allowed, 3
    // where the count, length or value is wrong, and 1 for a function that is not handled.
    const QByteArray badRead = exceptionAnswer(3, 2);
    const QByteArray badWrite = exceptionAnswer(16, 2);
    QTest::newRow("unknown register") << SimModel::M741 << false << readRequest(100, 1) << badRead;
    QTest::newRow("wrong register count") << SimModel::M741 << false << readRequest(513, 17) << exceptionAnswer(3, 3);
    QTest::newRow("count 0 where not taken") << SimModel::M741 << false << readRequest(513, 0) << exceptionAnswer(3, 3);
    QTest::newRow("read of a write-only block") << SimModel::M742New << false << readRequest(98, 4) << badRead;
    QTest::newRow("write of the calibration") << SimModel::M742New << false << writeRequest(257, QByteArray(54, 'x'))
                                              << badWrite;
    QTest::newRow("743 scheme code is read only") << SimModel::M743 << false << writeRequest(788, QByteArray(4, 1))
                                                  << badWrite;
    QTest::newRow("write of the wrong length") << SimModel::M742New << false << writeRequest(513, QByteArray(34, 1))
                                               << exceptionAnswer(16, 3);
    // The quantity field says 7 registers for a 4-byte payload.
    QTest::newRow("quantity that does not fit") << SimModel::M742New << false
                                                << writeRequest(512, QByteArray(4, 1), 7) << exceptionAnswer(16, 3);
    QTest::newRow("float order out of range") << SimModel::M742New << false
                                              << writeRequest(1544, QByteArray::fromHex("0500")) << exceptionAnswer(16, 3);
    QTest::newRow("742 Old has no units of P") << SimModel::M742Old << false << readRequest(535, 1) << badRead;
    QTest::newRow("743 has no passports") << SimModel::M743 << false << readRequest(785, 126) << badRead;
    QTest::newRow("old firmware: no passports") << SimModel::M741 << true << readRequest(785, 103) << badRead;
    QTest::newRow("old firmware: no version") << SimModel::M743 << true << readRequest(1801, 1) << badRead;
    QTest::newRow("unsupported function") << SimModel::M741 << false
                                          << sealed(QByteArray::fromHex("010401010001")) << exceptionAnswer(4, 1);
}

void TestSimCalc::exceptions()
{
    QFETCH(SimModel, model);
    QFETCH(bool, oldFirmware);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    Rig rig(model);
    QVERIFY(rig.ok());
    // Old firmware here means a calculator that refuses the model register; the passport and
    // version rows depend on it.
    if (oldFirmware)
        rig.calc.setAnswersModelRegister(false);
    const QByteArray image = rig.calc.image();
    // The request must be answered with exactly the exception bytes.
    QCOMPARE(rig.line->exchange(request, answer.size()), answer);
    // A refused request changes neither the image nor the write log.
    QCOMPARE(rig.calc.image(), image);
    QVERIFY(rig.calc.writeLog().isEmpty());
}

void TestSimCalc::faults_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<Expect>("expect");
    QTest::addColumn<int>("patchAt");  // Patched: this answer byte, CRC made to fit
    // The value put into that byte.
    QTest::addColumn<int>("patchValue");
    // Each spec goes through SimFault::parse. As the rows use them, reg limits a fault to one
    // register, and attempts limits it to the requests numbered in the range.
    QTest::newRow("silence twice") << "reg=259,kind=silence,attempts=1-2" << Expect::SilentTwiceThenAnswer << -1 << 0;
    QTest::newRow("bad crc") << "kind=crc" << Expect::BadCrc << -1 << 0;
    QTest::newRow("exception") << "reg=259,kind=exception,code=6" << Expect::Exception6 << -1 << 0;
    QTest::newRow("delay") << "kind=delay,ms=250" << Expect::Delayed << -1 << 0;
    QTest::newRow("fragments") << "kind=fragment,size=2,gap=40" << Expect::Fragmented << -1 << 0;
    QTest::newRow("random fragments") << "kind=fragment,size=3,gap=20,seed=7" << Expect::Answered << -1 << 0;
    QTest::newRow("other register untouched") << "reg=513,kind=silence" << Expect::Answered << -1 << 0;
    QTest::newRow("echo of the request") << "reg=259,kind=echo" << Expect::EchoThenAnswer << -1 << 0;
    QTest::newRow("echoing line") << "kind=echo" << Expect::LineEcho << -1 << 0;
    QTest::newRow("wrong address") << "kind=address" << Expect::Patched << 0 << 2;
    QTest::newRow("wrong function") << "kind=function" << Expect::Patched << 1 << 4;
    QTest::newRow("wrong byte count") << "kind=bytecount" << Expect::Patched << 2 << 4;
    QTest::newRow("unknown model word") << "kind=model" << Expect::Model999 << -1 << 0;
    QTest::newRow("truncated") << "kind=truncate,size=3" << Expect::Truncated3 << -1 << 0;
    QTest::newRow("dead from the 2nd") << "kind=dead,attempts=2-" << Expect::DeadAfterOne << -1 << 0;
    QTest::newRow("hangup mid-answer") << "kind=hangup,size=3" << Expect::Hangup << -1 << 0;
    QTest::newRow("hangup mid-answer, read late")
        << "kind=hangup,size=3" << Expect::HangupReadLate << -1 << 0;
    QTest::newRow("noise before the answer") << "kind=noise,size=3,seed=9" << Expect::NoiseBefore << -1 << 0;
    QTest::newRow("a stray byte after it") << "kind=tail" << Expect::TailAfter << -1 << 0;
}

void TestSimCalc::faults()
{
    QFETCH(QString, spec);
    QFETCH(Expect, expect);
    QFETCH(int, patchAt);
    QFETCH(int, patchValue);
    SimFault fault;
    QString error;
    QVERIFY2(SimFault::parse(spec, &fault, &error), qPrintable(error));
    Rig rig(SimModel::M742New);
    QVERIFY(rig.ok());
    // The fault is added after the rig has started.
    rig.calc.addFault(fault);
    Line &line = *rig.line;
    // Only the model row reads register 1800; every other row reads register 259 with a count of
    // 1.
    const QByteArray request = expect == Expect::Model999 ? readRequest(1800, 1) : readRequest(259, 1);
    // The unfaulted answer: header 01 03 02, the image byte at 0x46 and a zero pad, then the
    // checksum; 7 bytes.
    const QByteArray plain = sealed(QByteArray::fromHex("010302") + rig.calc.image().mid(0x46, 1) + '\0');

    switch (expect) {
    case Expect::SilentTwiceThenAnswer:
        // With attempts=1-2, the first two requests get silence and the third gets the plain
        // answer.
        QVERIFY(line.exchange(request, -1).isEmpty());
        QVERIFY(line.exchange(request, -1).isEmpty());
        QCOMPARE(line.exchange(request, 7), plain);
        // Silent requests are still counted, so the count is 3.
        QCOMPARE(rig.calc.requestCount(259), 3);
        break;
    case Expect::BadCrc: {
        const QByteArray answer = line.exchange(request, 7);
        // Only the checksum is spoiled; the five bytes before it match the plain answer.
        QCOMPARE(answer.left(5), plain.left(5));
        QVERIFY(!crcValid(answer));
        break;
    }
    case Expect::Exception6:
        QCOMPARE(line.exchange(request, 5), exceptionAnswer(3, 6));
        break;
    case Expect::Delayed:
        // ms=250 holds the first byte at least 250 ms after the send.
        QCOMPARE(line.exchange(request, 7), plain);
        QVERIFY2(line.firstByteMs >= 250, qPrintable(QString::number(line.firstByteMs)));
        break;
    case Expect::Fragmented:
        // Four pieces 40 ms apart: the last cannot come before 120 ms.
        QCOMPARE(line.exchange(request, 7), plain);
        QVERIFY2(line.lastByteMs >= 115, qPrintable(QString::number(line.lastByteMs)));
        break;
    case Expect::Answered:
        QCOMPARE(line.exchange(request, 7), plain);
        // The fault has no effect here: two requests in a row both get the plain answer.
        QCOMPARE(line.exchange(request, 7), plain);
        break;
    case Expect::EchoThenAnswer:
        // The eight request bytes come back ahead of the 7-byte answer: 15 bytes.
        QCOMPARE(line.exchange(request, 15), request + plain);
        break;
    case Expect::LineEcho: {
        const QByteArray probe = QByteArray::fromHex("0102030405060708");
        QCOMPARE(line.exchange(probe, 8), probe); // not a request, echoed all the same
        QCOMPARE(line.exchange(request, 15), request + plain);
        break;
    }
    case Expect::Patched: {
        // Byte patchAt of the plain answer's first five bytes is replaced and the checksum
        // recomputed, so only that field is wrong; the address row makes byte 0 a 2.
        QByteArray wrong = plain.left(5);
        wrong[patchAt] = char(patchValue);
        QCOMPARE(line.exchange(request, 7), sealed(wrong));
        break;
    }
    case Expect::Model999:
        // The model read answers a different model word, with a valid checksum.
        QCOMPARE(line.exchange(request, 7), sealed(QByteArray::fromHex("010302e703")));
        break;
    case Expect::Truncated3:
        // size=3 cuts every answer after its first three bytes, the second as well.
        QCOMPARE(line.exchange(request, 3), plain.left(3));
        QCOMPARE(line.exchange(request, 3), plain.left(3));
        break;
    case Expect::DeadAfterOne: {
        // With attempts=2-, the first request is answered and the second and later ones are not.
        QCOMPARE(line.exchange(request, 7), plain);
        QVERIFY(line.exchange(request, -1).isEmpty());
        // Retried until the calculator reports itself dead.
        QTRY_VERIFY(rig.calc.isDead());
        QVERIFY(line.exchange(readRequest(257, 27), -1).isEmpty());
        rig.calc.clearFaults();
        // Back to life. On a loaded machine the simulator may take in the
        // request to 257 only now, and answer it first.
        line.send(request);
        QByteArray got;
        QElapsedTimer t;
        t.start();
        while (!got.endsWith(plain) && t.elapsed() < 10000)
            got += line.receive(-1, 100);
        // Either the plain answer alone, or the 59-byte answer to the read of 257 followed by it.
        QVERIFY2(got == plain || got.size() == 59 + plain.size(), qPrintable(got.toHex(' ')));
        QVERIFY(got.endsWith(plain));
        break;
    }
    case Expect::NoiseBefore: {
        // Three noise bytes, then the 7-byte answer: 10 bytes.
        const QByteArray answer = line.exchange(request, 10);
        QCOMPARE(answer.size(), 10);
        QCOMPARE(answer.mid(3), plain);
        break;
    }
    case Expect::TailAfter: {
        // The answer and one stray byte: 8 bytes.
        const QByteArray answer = line.exchange(request, 8);
        QCOMPARE(answer.size(), 8);
        QCOMPARE(answer.left(7), plain);
        break;
    }
    case Expect::Hangup:
        QCOMPARE(line.exchange(request, 3), plain.left(3));
        // After the three bytes the server closes the line; the client sees the hang-up on its
        // next poll.
        QTRY_VERIFY_WITH_TIMEOUT(rig.server.lineClosed(), 20000);
        line.receive(-1, 500);
        QVERIFY(line.hungUp);
        break;
    case Expect::HangupReadLate:
        // The bytes sent before the hang-up wait for a client that reads
        // them late, as a loaded machine's does; the line closes once they
        // are taken.
        line.send(request);
        // Waits until the three answer bytes lie unread in the client's buffer.
        QTRY_VERIFY_WITH_TIMEOUT(line.queued() >= 3, 20000);
        QTest::qWait(1000);
        // A second later the line is still open, because those bytes have not been taken.
        QVERIFY(!rig.server.lineClosed());
        QCOMPARE(line.receive(3), plain.left(3));
        QTRY_VERIFY_WITH_TIMEOUT(rig.server.lineClosed(), 20000);
        line.receive(-1, 500);
        QVERIFY(line.hungUp);
        break;
    }
}

void TestSimCalc::faultText_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<bool>("valid");
    // The spec printed back with its keys in a fixed order and defaults filled in: reg=any,
    // attempts=1-, size=0.
    QTest::addColumn<QString>("normalised");
    QTest::newRow("attempts range") << "reg=513,kind=silence,attempts=1-2" << true
                                    << "kind=silence,reg=513,attempts=1-2";
    QTest::newRow("open range and function") << "kind=exception,fc=16,code=9,attempts=3-" << true
                                             << "kind=exception,reg=any,fc=16,attempts=3-,code=9";
    QTest::newRow("random fragments") << "kind=fragment,seed=5,gap=10" << true
                                      << "kind=fragment,reg=any,attempts=1-,size=0,gap=10,seed=5";
    QTest::newRow("noise from a seed")
        << "kind=noise,seed=3" << true << "kind=noise,reg=any,attempts=1-,size=0,seed=3";
    QTest::newRow("no kind") << "reg=513" << false << "";
    QTest::newRow("unknown kind") << "kind=nope" << false << "";
    // The range 3-1 runs backwards and is refused.
    QTest::newRow("backwards range") << "kind=crc,attempts=3-1" << false << "";
    QTest::newRow("unknown key") << "kind=crc,colour=red" << false << "";
}

void TestSimCalc::faultText()
{
    QFETCH(QString, spec);
    QFETCH(bool, valid);
    QFETCH(QString, normalised);
    SimFault fault;
    QString error;
    QCOMPARE(SimFault::parse(spec, &fault, &error), valid);
    if (!valid) {
        // A refused spec must come with a reason.
        QVERIFY(!error.isEmpty());
        return;
    }
    QCOMPARE(fault.toString(), normalised);
    SimFault again;
    // Parsing the printed form prints the same text again.
    QVERIFY(SimFault::parse(fault.toString(), &again));
    QCOMPARE(again.toString(), normalised);
}

void TestSimCalc::framingResyncs()
{
    Rig rig(SimModel::M741);
    QVERIFY(rig.ok());
    Line &line = *rig.line;
    const QByteArray request = readRequest(259, 1);
    // The program's echo probe is no valid frame: dropped, never answered.
    QVERIFY(line.exchange(QByteArray::fromHex("0102030405060708"), -1).isEmpty());
    // Garbage glued to the front of a request.
    QCOMPARE(line.exchange(QByteArray::fromHex("ff0110") + request, 7).size(), 7);
    // A lost tail, then silence: the next request is answered. (A request
    // in two pieces is pinned on the simulator's own clock below: here the
    // gap between the pieces would be whatever the machine's load made it.)
    QVERIFY(line.exchange(writeRequest(512, QByteArray(4, 1)).left(9), -1).isEmpty());
    // The cut-off write was followed by silence, so this request is answered whole.
    QVERIFY(line.exchange(request, 7).size() == 7);
    // Another slave's request is not answered.
    QVERIFY(line.exchange(readRequest(259, 1, 2), -1).isEmpty());
    // Two are counted: the request behind the garbage and the one after the lost tail. The other
    // slave's request is not counted.
    QCOMPARE(rig.calc.requestCount(259), 2);
    // The cut-off write was never applied.
    QVERIFY(rig.calc.writeLog().isEmpty());
}

void TestSimCalc::requestInTwoPieces_data()
{
    QTest::addColumn<bool>("wire");    // RTU silence at 115200 baud, or the pty's own
    QTest::addColumn<bool>("quietEnd"); // the gap between the pieces ends the frame
    QTest::newRow("pty, gap under the silence") << false << false;
    QTest::newRow("pty, gap of the silence") << false << true;
    QTest::newRow("wire timing, gap under the silence") << true << false;
    QTest::newRow("wire timing, gap of the silence") << true << true;
}

void TestSimCalc::requestInTwoPieces()
{
    // On the simulator's own clock: the pieces of a request are put together
    // while the line has not fallen silent between them; a silence ends the
    // frame, and the first piece is dropped as garbage.
    QFETCH(bool, wire);
    QFETCH(bool, quietEnd);
    SimCalculator calc(SimModel::M741, 1);
    // Wire timing at 115200 baud, or the pty's own timing, as the row says.
    calc.setWireTiming(wire, 115200);
    const QByteArray request = readRequest(259, 1);
    // Three bytes fed at 1000 ms are not a whole frame, so nothing is answered yet.
    QVERIFY(calc.feed(request.left(3), 1000).isEmpty());
    // When the line counts as silent after that piece; it must lie after 1000 ms.
    const double silentAt = calc.nextPollMs();
    QVERIFY2(silentAt > 1000, qPrintable(QString::number(silentAt)));
    // Halfway to the silence, so the second piece joins the first.
    double secondAt = 1000 + (silentAt - 1000) / 2;
    if (quietEnd) {
        // Polling at the silence drops the first piece and leaves nothing waiting (-1).
        QVERIFY(calc.poll(silentAt).isEmpty());
        QCOMPARE(calc.nextPollMs(), -1.0);
        secondAt = silentAt;
    }
    // Fed at the silence, the rest starts a new frame on its own.
    QVector<SimChunk> out = calc.feed(request.mid(3), secondAt);
    // What is left of a dropped request may still look like the start of a
    // frame: the line falls silent until nothing is left waiting.
    for (int n = 0; n < 8 && calc.nextPollMs() >= 0; ++n)
        out += calc.poll(calc.nextPollMs());
    // At most eight polls; after them nothing may be waiting.
    QCOMPARE(calc.nextPollMs(), -1.0);
    // Joined pieces give one 7-byte answer; split pieces give no answer and no count.
    QCOMPARE(out.size(), quietEnd ? 0 : 1);
    if (!quietEnd)
        QCOMPARE(out.first().bytes.size(), 7);
    QCOMPARE(calc.requestCount(259), quietEnd ? 0 : 1);
}

void TestSimCalc::requestLogKeepsOrder()
{
    Rig rig(SimModel::M742New);
    QVERIFY(rig.ok());
    Line &line = *rig.line;
    // A read, a write, then two reads, each answered in turn.
    line.exchange(readRequest(257, 27), 59);
    line.exchange(writeRequest(259, QByteArray::fromHex("0f00")), 8);
    line.exchange(readRequest(259, 1), 7);
    line.exchange(readRequest(259, 1), 7);
    const QVector<SimRequestRecord> log = rig.calc.requestLog();
    QCOMPARE(log.size(), 4);
    QCOMPARE(log[0].reg, quint16(257));
    // The second record is the write: function 16 with 2 payload bytes.
    QCOMPARE(log[1].function, quint8(16));
    QCOMPARE(log[1].byteCount, 2);
    // The count for 259 covers the write and both reads: 3.
    QCOMPARE(rig.calc.requestCount(259), 3);
    // The write stored 0x0F at 0x46, the byte register 259 answers from in this model.
    QCOMPARE(quint8(rig.calc.image().at(0x46)), quint8(0x0F));
    rig.calc.clearRecords();
    // clearRecords empties both the log and the counts.
    QVERIFY(rig.calc.requestLog().isEmpty());
    QCOMPARE(rig.calc.requestCount(259), 0);
}

void TestSimCalc::heldReadsWaitOnTheLine_data()
{
    QTest::addColumn<int>("drainMs"); // how long the drain may take; -1 no drain
    QTest::newRow("stopped") << -1;
    QTest::newRow("drained") << 10000;
    // A line that would not drain in time is left as a stop leaves it.
    QTest::newRow("drain given no time") << 0;
}

void TestSimCalc::heldReadsWaitOnTheLine()
{
    // While the server's reads are held, what the client sends waits on the
    // line and the calculator takes none of it. Stopped, the server leaves
    // it there and tells how many bytes; drained, the calculator takes every
    // whole frame, drops the piece of one behind which the line fell
    // silent, and nothing is left.
    QFETCH(int, drainMs);
    Rig rig(SimModel::M742Old);
    QVERIFY(rig.ok());
    const QByteArray before = rig.calc.image();
    // With reads held, the client's bytes stay in the pty.
    rig.server.holdReads(true);
    const QByteArray write = writeRequest(259, QByteArray::fromHex("0f00"));
    const QByteArray piece = readRequest(259, 1).left(5);
    // A whole 11-byte write and the first five bytes of a read: 16 bytes waiting.
    rig.line->send(write + piece);
    QTRY_COMPARE_WITH_TIMEOUT(rig.server.unreadBytes(), write.size() + piece.size(), 10000);
    // Nothing reached the calculator while reads were held.
    QVERIFY(rig.calc.requestLog().isEmpty());

    if (drainMs >= 0)
        rig.server.drainAndStop(drainMs);
    else
        rig.server.stop();
    // A drain of 0 ms ends the same way as a stop.
    const bool drain = drainMs > 0;
    QVERIFY(!rig.server.isRunning());
    const SimState state = rig.calc.state();
    // Stopped, the server still reports the 16 bytes; drained, it reports none.
    QCOMPARE(rig.server.unreadBytes(), drain ? 0 : write.size() + piece.size());
    // Drained, only the write is taken; the piece is dropped once the line falls silent behind it.
    QCOMPARE(state.requests.size(), drain ? 1 : 0);
    QCOMPARE(state.writesOf(259).size(), drain ? 1 : 0);
    QCOMPARE(state.requestCount(259), drain ? 1 : 0);
    // The write's 0x0F reaches 0x46 only when the line is drained.
    QCOMPARE(quint8(state.image.at(0x46)), drain ? quint8(0x0F) : quint8(before.at(0x46)));
    // No half-received frame is left in the calculator.
    QVERIFY(!rig.calc.receiving());
}

void TestSimCalc::wireTimingHoldsAnswers()
{
    Rig rig(SimModel::M742New);
    QVERIFY(rig.ok());
    rig.calc.setWireTiming(true, 9600);
    // 8 request bytes + 59 answer bytes at 1.04 ms each, plus 3.6 ms of frame gap.
    QCOMPARE(rig.line->exchange(readRequest(257, 27), 59).size(), 59);
    // (8 + 59) × 1.04 + 3.6 ≈ 73 ms, so the first byte cannot come before 72 ms.
    QVERIFY2(rig.line->firstByteMs >= 72, qPrintable(QString::number(rig.line->firstByteMs)));
}

void TestSimCalc::answerLatencyHoldsEveryAnswer()
{
    // On the simulator's own clock: every answer leaves the latency after
    // its request, also one whose request came while the answer before it
    // was still held back.
    SimCalculator calc(SimModel::M742New, 1);
    calc.setAnswerLatency(600);
    QCOMPARE(calc.answerLatency(), 600);
    const QVector<SimChunk> first = calc.feed(readRequest(259, 1), 1000);
    const QVector<SimChunk> second = calc.feed(readRequest(1541, 1), 1550);
    QCOMPARE(first.size(), 1);
    QCOMPARE(second.size(), 1);
    // 1000 + 600.
    QCOMPARE(first.first().atMs, 1600.0);
    // 1550 + 600, even though the first answer was still held when the second request came.
    QCOMPARE(second.first().atMs, 2150.0);
    calc.setAnswerLatency(0);
    // A latency of 0 answers at the request's own time.
    QCOMPARE(calc.feed(readRequest(259, 1), 3000).first().atMs, 3000.0);

    // A latency of its own for every request: drawn from the range, the
    // same draws again for the same seed; or short and long by turns.
    auto latencies = [](SimCalculator &c) {
        QList<double> ms;
        // Six requests, 10 s apart; each delay is the answer's time minus the request's.
        for (double at = 10000; at < 70000; at += 10000)
            ms << c.feed(readRequest(259, 1), at).first().atMs - at;
        return ms;
    };
    SimCalculator drawn(SimModel::M742New, 1), again(SimModel::M742New, 1);
    drawn.setAnswerLatencyRange(10, 50, 7);
    again.setAnswerLatencyRange(10, 50, 7);
    const QList<double> ms = latencies(drawn);
    // The same seed of 7 gives the same draws.
    QCOMPARE(latencies(again), ms);
    QVERIFY(*std::min_element(ms.begin(), ms.end()) >= 10);
    QVERIFY(*std::max_element(ms.begin(), ms.end()) <= 50);
    // The draws are not all equal.
    QVERIFY(*std::min_element(ms.begin(), ms.end()) < *std::max_element(ms.begin(), ms.end()));
    calc.setAlternatingLatency(10, 50);
    // Alternating delays start with the short one: 10, 50, 10 and so on.
    QCOMPARE(latencies(calc), QList<double>({10, 50, 10, 50, 10, 50}));
}

void TestSimCalc::probeDoesNotHoldTheNextRequest_data()
{
    QTest::addColumn<bool>("wire");
    QTest::addColumn<bool>("glued");
    QTest::newRow("instant line, probe then request") << false << false;
    QTest::newRow("instant line, both in one read") << false << true;
    QTest::newRow("wire timing, probe then request") << true << false;
    QTest::newRow("wire timing, both in one read") << true << true;
}

void TestSimCalc::probeDoesNotHoldTheNextRequest()
{
    // On the simulator's own clock: the echo probe (no valid checksum) is
    // dropped, and a request right behind it is answered as soon as it is
    // whole, not after the line has fallen silent.
    QFETCH(bool, wire);
    QFETCH(bool, glued);
    SimCalculator calc(SimModel::M742New, 1);
    calc.setWireTiming(wire, 115200);
    const QByteArray probe = QByteArray::fromHex("0102030405060708");
    const QByteArray request = readRequest(259, 1);
    QVector<SimChunk> out;
    if (glued) {
        // Probe and request arrive in a single feed at 1000 ms.
        out = calc.feed(probe + request, 1000);
    } else {
        QVERIFY(calc.feed(probe, 1000).isEmpty());
        // The request comes 1 ms after the probe.
        out = calc.feed(request, 1001);
    }
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.first().bytes.size(), 7);
    // The answer must be out by 1001 ms, or within 4 ms of that with wire timing, not after a
    // silence.
    QVERIFY2(out.first().atMs <= 1001 + (wire ? 4 : 0), qPrintable(QString::number(out.first().atMs)));
    QCOMPARE(calc.nextPollMs(), -1.0); // nothing left waiting for silence
    QCOMPARE(calc.requestCount(259), 1);
}

void TestSimCalc::imageFiles()
{
    SimCalculator calc(SimModel::M741);
    // One byte short of the 741's image of 3351 bytes is refused.
    QVERIFY(!calc.setImage(QByteArray(3350, 0)));
    QTemporaryDir dir;
    const QByteArray image = pattern(3351, 3);
    QByteArray dat;
    // A big-endian 32-bit count of the bytes that follow: the image and its 16-byte MD5 digest.
    const quint32 count = 3351 + 16;
    dat.append(char(count >> 24)).append(char(count >> 16)).append(char(count >> 8)).append(char(count));
    // The image follows the count, then comes its MD5 digest.
    dat.append(image).append(QCryptographicHash::hash(image, QCryptographicHash::Md5));
    const QString datPath = dir.filePath(QStringLiteral("cfg.dat"));
    QFile f(datPath);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dat);
    f.close();
    QString error;
    QVERIFY2(calc.loadImageFile(datPath, &error), qPrintable(error));
    QCOMPARE(calc.image(), image);

    // Flips one bit in file byte 10, which is image byte 6, so the digest no longer matches.
    dat[10] = char(dat.at(10) ^ 1);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dat);
    f.close();
    QVERIFY(!calc.loadImageFile(datPath, &error));
    // A failed load keeps the image that was loaded before.
    QCOMPARE(calc.image(), image);
}

void TestSimCalc::commandLine()
{
    // The test is skipped when the simulator executable has not been built.
    const QString exe = QStringLiteral(VELOR_BINARY_DIR "/bin/velor-simcalc");
    if (!QFileInfo::exists(exe))
        QSKIP("velor-simcalc is not built");
    QTemporaryDir dir;
    const QString dump = dir.filePath(QStringLiteral("image.bin"));
    QProcess proc;
    // Starts a 743 that dumps its image to a file, answers the first read of 259 with exception 6,
    // and answers the float-order read with no data bytes.
    proc.start(exe, {QStringLiteral("--model"), QStringLiteral("743"), QStringLiteral("--dump-image"), dump,
                     QStringLiteral("--fault"), QStringLiteral("reg=259,kind=exception,code=6,attempts=1"),
                     QStringLiteral("--float-order-bytes"), QStringLiteral("0")});
    QVERIFY(proc.waitForStarted());
    QVERIFY(proc.waitForReadyRead(5000));
    // The first output line is "PTY " followed by the pty's path.
    const QByteArray first = proc.readLine().trimmed();
    QVERIFY2(first.startsWith("PTY /"), first.constData());
    Line line(QString::fromLocal8Bit(first.mid(4)));
    QVERIFY(line.isOpen());
    // attempts=1 refuses only the first read.
    QCOMPARE(line.exchange(readRequest(259, 1), 5), exceptionAnswer(3, 6));
    // The write of 09 00 to 259 is answered with 8 bytes.
    QCOMPARE(line.exchange(writeRequest(259, QByteArray::fromHex("0900")), 8).size(), 8);
    // The byte count is 0, from --float-order-bytes 0.
    QCOMPARE(line.exchange(readRequest(1544, 0), 5), sealed(QByteArray::fromHex("010300")));
    // "quit" on stdin ends the program with exit code 0; the dump is read only after that.
    proc.write("quit\n");
    QVERIFY(proc.waitForFinished(5000));
    QCOMPARE(proc.exitCode(), 0);
    QFile f(dump);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray image = f.readAll();
    // The 743 image is 4323 bytes, and the byte written through 259 sits at 0x4A.
    QCOMPARE(image.size(), 4323);
    QCOMPARE(quint8(image.at(0x4A)), quint8(9));
}

QTEST_GUILESS_MAIN(TestSimCalc)
#include "tst_simcalc.moc"
