// Frames, checksums, answer classification and the small byte builders of the
// device link, without a port.

#include "link/deviceclock.h"
#include "link/linkerrors.h"
#include "link/modbusrtu.h"
#include "link/qrequest.h"
#include "link/readderived.h"

#include "simmodbus.h"

#include <QtTest>

namespace {

QByteArray hex(const char *s)
{
    // Spaces are stripped before decoding, so a row can write a frame as spaced byte pairs such as
    // "01 03 00 6B".
    return QByteArray::fromHex(QByteArray(s).replace(' ', ""));
}
/// Sealed with the simulator's CRC, an implementation written apart from the link's.
QByteArray sealed(const char *s)
{
    // The CRC comes from the simulator's code, not the link's, so a fault in the link's CRC cannot
    // seal the expected frame the same wrong way and still pass.
    return simmodbus::withCrc(hex(s));
}

} // namespace

// Each test pairs a _data slot with a slot of the same name, and QtTest runs the latter once per
// row. Everything tested here is a pure function or static member fed bytes or numbers directly,
// so no port, thread or device takes part.
class TstModbusRtu : public QObject
{
    Q_OBJECT

private slots:
    void crcKnownFrames_data();
    void crcKnownFrames();
    void requestFrames_data();
    void requestFrames();
    void answerCodes_data();
    void answerCodes();
    void findAnswer_data();
    void findAnswer();
    void readPayload_data();
    void readPayload();
    void frameLogText_data();
    void frameLogText();
    void portErrors();
    void dateBlocks();
    void echoWait_data();
    void echoWait();
    void interFrameGap_data();
    void interFrameGap();
    void schemeDescriptors();
    void diffPairs_data();
    void diffPairs();
};

void TstModbusRtu::crcKnownFrames_data()
{
    // Each row holds a whole frame whose last two bytes are its CRC.
    QTest::addColumn<QByteArray>("frame");
    // Published Modbus examples, CRC included.
    QTest::newRow("read 10 from 0") << hex("01 03 00 00 00 0A C5 CD");
    QTest::newRow("read 3 from 107") << hex("11 03 00 6B 00 03 76 87");
    QTest::newRow("write answer") << hex("11 10 00 01 00 02 12 98");
}

void TstModbusRtu::crcKnownFrames()
{
    QFETCH(QByteArray, frame);
    // Sealing the frame without its last two bytes must give back the whole frame, CRC bytes
    // included.
    QCOMPARE(modbus::withCrc(frame.left(frame.size() - 2)), frame);
    // A Modbus CRC run over a frame that already ends in its own CRC leaves zero. Both CRC
    // functions, the modbus one returning quint16 and QRequest's returning unsigned, must agree on
    // this.
    QCOMPARE(modbus::calcCrc(frame), quint16(0));
    QCOMPARE(QRequest::calcCrc(frame), 0u);
}

void TstModbusRtu::requestFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");
    // Traced: slave 1 gives 01, function 03, start 1800 = 0x0708 written high byte first as 07 08,
    // and a count of 1 gives 00 01.
    QTest::newRow("model word") << modbus::readRequest(1, 1800, 1) << sealed("01 03 07 08 00 01");
    QTest::newRow("calibration") << modbus::readRequest(1, 257, 27) << sealed("01 03 01 01 00 1B");
    // A count of zero is still sent as the field 00 00, not refused.
    QTest::newRow("float order, no registers")
        << modbus::readRequest(1, 1544, 0) << sealed("01 03 06 08 00 00");
    // Slave 247 is F7, register 786 is 03 12 and 120 registers is 00 78.
    QTest::newRow("742 thermometers") << modbus::readRequest(247, 786, 120) << sealed("F7 03 03 12 00 78");
    // Traced: function 10, register 1544 = 06 08, then the quantity field 00 00, a byte count of
    // 02 and the two data bytes.
    QTest::newRow("float order write")
        << modbus::writeRequest(5, 1544, hex("01 00")) << sealed("05 10 06 08 00 00 02 01 00");
    // A payload of odd length gains one zero byte, so 0F is sent as 0F 00 with byte count 02.
    QTest::newRow("odd payload padded")
        << modbus::writeRequest(1, 259, hex("0F")) << sealed("01 10 01 03 00 00 02 0F 00");
    // 205 bytes are padded to 206, which is 0xCE in the byte count; register 785 is 03 11.
    const QByteArray records(205, '\x5A');
    QTest::newRow("205 bytes as 206")
        << modbus::writeRequest(1, 785, records)
        << simmodbus::withCrc(hex("01 10 03 11 00 00 CE") + records + QByteArray(1, '\0'));
}

void TstModbusRtu::requestFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    // The comparison is done as spaced hex text so that a failing row prints readable bytes.
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
}

void TstModbusRtu::answerCodes_data()
{
    QTest::addColumn<bool>("bWrite");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("code");
    // An empty answer counts as no answer at all, hence errTimeout rather than errCrc.
    QTest::newRow("read: nothing") << false << QByteArray() << int(errTimeout);
    QTest::newRow("read: good") << false << sealed("01 03 02 12 34") << int(errOk);
    QByteArray bad = sealed("01 03 02 12 34");
    // Changing a data byte, while leaving the CRC as it was, makes the CRC check fail.
    bad[3] = 0x13;
    QTest::newRow("read: bad CRC") << false << bad << int(errCrc);
    QTest::newRow("read: exception") << false << sealed("01 83 02") << int(errExchange);
    // A wrong address, a wrong function, an exception to the other kind of request and a byte
    // count beyond the data all get the same errCrc as line damage.
    QTest::newRow("read: other slave") << false << sealed("02 03 02 12 34") << int(errCrc);
    QTest::newRow("read: other function") << false << sealed("01 04 02 12 34") << int(errCrc);
    QTest::newRow("read: write exception") << false << sealed("01 90 02") << int(errCrc);
    QTest::newRow("read: count beyond data") << false << sealed("01 03 04 12 34") << int(errCrc);
    // Two bytes are too short to hold any frame, and with no CRC to check they are still errCrc.
    QTest::newRow("read: two bytes") << false << hex("01 03") << int(errCrc);
    QTest::newRow("write: nothing") << true << QByteArray() << int(errTimeout);
    QTest::newRow("write: good") << true << sealed("01 10 01 02 00 00") << int(errOk);
    QByteArray badW = sealed("01 10 01 02 00 00");
    // Flips the low bit of the last CRC byte of the eight-byte write answer.
    badW[7] = char(badW[7] ^ 1);
    QTest::newRow("write: bad CRC") << true << badW << int(errCrc);
    // Exception codes 1 to 7 map to consecutive error codes counting down from errInvalidFunction:
    // code 1 gives errInvalidFunction and code 3 gives errInvalidFunction - 2.
    for (int code = 1; code <= 7; ++code)
        QTest::addRow("write: exception %d", code)
            << true << simmodbus::withCrc(hex("01 90") + QByteArray(1, char(code)))
            << int(errInvalidFunction - code + 1);
    // Codes outside 1 to 7, here 9 and 0, fall to errUnknown.
    QTest::newRow("write: exception 9") << true << sealed("01 90 09") << int(errUnknown);
    QTest::newRow("write: exception 0") << true << sealed("01 90 00") << int(errUnknown);
    QTest::newRow("write: other slave") << true << sealed("03 10 01 02 00 00") << int(errCrc);
    QTest::newRow("write: read answer") << true << sealed("01 03 02 12 34") << int(errCrc);
}

void TstModbusRtu::answerCodes()
{
    QFETCH(bool, bWrite);
    QFETCH(QByteArray, answer);
    QFETCH(int, code);
    // Both classifiers are called with slave address 1, which every "other slave" row fails to
    // match.
    QCOMPARE(bWrite ? modbus::writeAnswerCode(answer, 1) : modbus::readAnswerCode(answer, 1), code);
}

void TstModbusRtu::findAnswer_data()
{
    using S = modbus::TAnswerScan;
    // state is a TAnswerScan state as int, start the index in received where the answer begins, -1
    // when none is found; counts lists the byte counts a read answer may carry and is empty for
    // writes.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QVector<int>>("counts");
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("exceptions"); // every exception answers the request, else "busy" alone

    // Two registers make four data bytes, so the whole answer is 3 header bytes, 4 data bytes and
    // 2 CRC bytes, nine in all.
    const QByteArray read4 = modbus::readRequest(1, 258, 2);
    const QByteArray answer4 = sealed("01 03 04 01 02 03 04");
    QTest::newRow("read: whole") << read4 << QVector<int>{4} << answer4 << int(S::Whole) << 0 << true;
    // Eight of the nine bytes are there: Partial, still waiting for the rest.
    QTest::newRow("read: one byte short")
        << read4 << QVector<int>{4} << answer4.left(8) << int(S::Partial) << 0 << true;
    // Four stray bytes come before the answer, so it is found at index 4.
    QTest::newRow("read: after the tail of a late answer")
        << read4 << QVector<int>{4} << hex("33 44 E1 7C") + answer4 << int(S::Whole) << 4 << true;
    // The leading frame is whole and sealed but carries byte count 2, which counts does not list,
    // so it is passed over and the answer starts after its 7 bytes.
    QTest::newRow("read: a whole late answer of another block first")
        << read4 << QVector<int>{4} << sealed("01 03 02 0F 00") + answer4 << int(S::Whole) << 7 << true;
    QTest::newRow("read: a count the block never gives")
        << read4 << QVector<int>{4} << sealed("01 03 02 0F 00") << int(S::None) << -1 << true;
    // 54 bytes is byte count 0x36; counts {58, 54} lets either size be taken as this block's
    // answer.
    QByteArray calib54 = hex("01 03 36") + QByteArray(54, '\x11');
    calib54 = simmodbus::withCrc(calib54);
    QTest::newRow("743 calibration: 54 bytes")
        << modbus::readRequest(1, 257, 27) << QVector<int>{58, 54} << calib54 << int(S::Whole) << 0 << true;
    // The exception frame 01 83 02 plus CRC is five bytes and is Whole on its own.
    QTest::newRow("read: exception at 5")
        << read4 << QVector<int>{4} << sealed("01 83 02") << int(S::Whole) << 0 << true;
    // A read sent to find the line's place takes no refusal: it could be an
    // earlier request's. It is passed over like another slave's frame. A
    // busy device is heard, to be asked again.
    QTest::newRow("read taking busy only: a refusal, then the answer")
        << read4 << QVector<int>{4} << sealed("01 83 02") + answer4 << int(S::Whole) << 5 << false;
    QTest::newRow("read taking busy only: a refusal alone")
        << read4 << QVector<int>{4} << sealed("01 83 02") << int(S::None) << -1 << false;
    // Code 06 is the one exception BusyOnly accepts.
    QTest::newRow("read taking busy only: busy")
        << read4 << QVector<int>{4} << sealed("01 83 06") << int(S::Whole) << 0 << false;
    // A busy frame with a wrong CRC is Damaged, not skipped.
    QTest::newRow("read taking busy only: busy, damaged")
        << read4 << QVector<int>{4} << hex("01 83 06 00 00") << int(S::Damaged) << 0 << false;
    // Two bytes of an exception cannot be judged yet, so the scan waits with Partial.
    QTest::newRow("read taking busy only: an exception, its code still to come")
        << read4 << QVector<int>{4} << hex("01 83") << int(S::Partial) << 0 << false;
    QTest::newRow("read: exception, 4 bytes")
        << read4 << QVector<int>{4} << sealed("01 83 02").left(4) << int(S::Partial) << 0 << true;
    QByteArray bad = answer4;
    // Flips bit 6 of the first data byte, so the CRC no longer matches.
    bad[4] = char(bad[4] ^ 0x40);
    QTest::newRow("read: bad CRC") << read4 << QVector<int>{4} << bad << int(S::Damaged) << 0 << true;
    // The damaged nine bytes are followed by the first five bytes of a fresh answer, and the scan
    // reports that answer as Partial at index 9.
    QTest::newRow("read: bad CRC, then an answer arriving")
        << read4 << QVector<int>{4} << bad + answer4.left(5) << int(S::Partial) << 9 << true;
    // The bytes of a frame start nothing: not a damaged answer's last byte,
    // not data inside another slave's answer.
    QByteArray damagedEnd = hex("01 03 04 01 02 03 04 55 01");
    // The trailing 01 equals the address but starts no new candidate; the frame stays Damaged at
    // 0.
    QTest::newRow("read: damaged, its last byte the address")
        << read4 << QVector<int>{4} << damagedEnd << int(S::Damaged) << 0 << true;
    // The bytes 01 03 04 inside slave 2's data are not taken as the start of an answer.
    QTest::newRow("read: another slave's answer holding a start")
        << read4 << QVector<int>{4} << sealed("02 03 06 AA 01 03 04 BB CC") << int(S::None) << -1 << true;
    QTest::newRow("read: other slave")
        << read4 << QVector<int>{4} << sealed("02 03 04 01 02 03 04") << int(S::None) << -1 << true;
    // A fragment whose second byte has bit 7 set is no exception answer.
    QTest::newRow("read: fragment with bit 7 set")
        << read4 << QVector<int>{4} << hex("12 8F 00 55 AA") << int(S::None) << -1 << true;
    QTest::newRow("read: nothing") << read4 << QVector<int>{4} << QByteArray() << int(S::None) << -1 << true;

    // Register 513 is 02 01, and a write answer must echo that register to count.
    const QByteArray write = modbus::writeRequest(1, 513, hex("01 02"));
    QTest::newRow("write: answer naming the register")
        << write << QVector<int>() << sealed("01 10 02 01 00 00") << int(S::Whole) << 0 << true;
    // This answer names register 02 00, so it belongs to another request.
    QTest::newRow("write: answer naming another register")
        << write << QVector<int>() << sealed("01 10 02 00 00 00") << int(S::None) << -1 << true;
    // The first sealed frame is eight bytes long and names the wrong register, so the answer is
    // found at index 8.
    QTest::newRow("write: late answer to the block before, then this one")
        << write << QVector<int>() << sealed("01 10 02 00 00 00") + sealed("01 10 02 01 00 01")
        << int(S::Whole) << 8 << true;
    QTest::newRow("write: exception")
        << write << QVector<int>() << sealed("01 90 04") << int(S::Whole) << 0 << true;
    // A read answer never answers a write.
    QTest::newRow("write: read answer") << write << QVector<int>() << answer4 << int(S::None) << -1 << true;
}

void TstModbusRtu::findAnswer()
{
    QFETCH(QByteArray, request);
    QFETCH(QVector<int>, counts);
    QFETCH(QByteArray, received);
    QFETCH(int, state);
    QFETCH(int, start);
    QFETCH(bool, exceptions);
    // The exceptions column picks between TExceptions::All and TExceptions::BusyOnly.
    const modbus::TAnswerScan scan = modbus::findAnswer(
        received, request, counts, exceptions ? modbus::TExceptions::All : modbus::TExceptions::BusyOnly);
    QCOMPARE(int(scan.state), state);
    QCOMPARE(scan.iStart, start);
}

void TstModbusRtu::readPayload_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("payload");
    // Register 1800 gives an empty payload even though the answer holds two data bytes.
    QTest::newRow("model word: none") << 1800 << sealed("01 03 02 E7 02") << QByteArray();
    // For these registers only the first data byte is kept.
    QTest::newRow("report day: one byte") << 259 << sealed("01 03 02 0F 00") << hex("0F");
    QTest::newRow("pattern: one byte") << 1540 << sealed("01 03 02 07 09") << hex("07");
    QTest::newRow("seasons flag: one byte") << 1541 << sealed("01 03 02 01 05") << hex("01");
    // For registers 536 and 535 the first data byte is kept and followed by a zero byte.
    QTest::newRow("units of Q: low byte and zero") << 536 << sealed("01 03 02 03 05") << hex("03 00");
    QTest::newRow("units of P: low byte and zero") << 535 << sealed("01 03 02 01 07") << hex("01 00");
    // For a block, the payload is every byte named by the byte count.
    QTest::newRow("block: byte count") << 258 << sealed("01 03 04 0A 0B 0C 0D") << hex("0A 0B 0C 0D");
}

void TstModbusRtu::readPayload()
{
    QFETCH(int, reg);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, payload);
    QCOMPARE(modbus::readPayload(quint16(reg), answer), payload);
}

void TstModbusRtu::frameLogText_data()
{
    QTest::addColumn<QByteArray>("buf");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // Each byte is written as two lower-case hex digits followed by a space.
    QTest::newRow("two bytes") << hex("01 AB") << QByteArray("01 ab ");
    QByteArray b17;
    for (int i = 0; i < 17; ++i)
        b17.append(char(i));
    // After sixteen bytes the text breaks with CR LF, two tabs and three spaces before the next
    // byte.
    QTest::newRow("17 bytes: two lines")
        << b17 << QByteArray("00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f \r\n\t\t   10 ");
}

void TstModbusRtu::frameLogText()
{
    QFETCH(QByteArray, buf);
    QFETCH(QByteArray, text);
    QCOMPARE(modbus::frameLogText(buf), text);
}

void TstModbusRtu::portErrors()
{
    // Port error kinds 1 to 13 become their negation, so a port error is always a negative code.
    for (int kind = 1; kind <= 13; ++kind)
        QCOMPARE(portErrorCode(kind), -kind);
    // A failed open must never read as success.
    QCOMPARE(portErrorCode(0), int(errUnknown));
    // A kind beyond 13 also falls to errUnknown.
    QCOMPARE(portErrorCode(14), int(errUnknown));
    // These pin the numeric values of the error enum.
    QCOMPARE(int(errDeviceNotFound), -1);
    QCOMPARE(int(errNotOpen), -13);
    QCOMPARE(int(errCancelled), -28);
}

void TstModbusRtu::dateBlocks()
{
    // A Thursday.
    const QDateTime t(QDate(2026, 3, 5), QTime(14, 7, 9));
    // Traced: seconds 09, minutes 07, hour 14 = 0e, day 05, weekday 04, month 03, then year 2026 =
    // 0x07EA written low byte first as ea 07.
    QCOMPARE(currentDateBlock(t).toHex(' '), QByteArray("09 07 0e 05 04 03 ea 07"));
    // Hour 0e, day 05, month 03, then 1a = 26, the year within its century.
    QCOMPARE(dateOfConfiguringBlock(t).toHex(' '), QByteArray("0e 05 03 1a"));
    // 8 March 2026 is a Sunday, and it is numbered 7, not 0.
    QCOMPARE(int(currentDateOf(QDateTime(QDate(2026, 3, 8), QTime(0, 0))).iDayOfWeek), 7);
}

void TstModbusRtu::echoWait_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("ms");       // t0
    QTest::addColumn<int>("listenMs"); // at least the probe's wire time and 20 ms of adapter latency
    QTest::newRow("1200") << 1200 << 13 << 87;
    QTest::newRow("2400") << 2400 << 337 << 337;
    QTest::newRow("4800") << 4800 << 254 << 254;
    QTest::newRow("9600") << 9600 << 152 << 152;
    QTest::newRow("19200") << 19200 << 151 << 151;
    QTest::newRow("38400") << 38400 << 1 << 23;
    QTest::newRow("115200") << 115200 << 1 << 21;
}

void TstModbusRtu::echoWait()
{
    QFETCH(int, baud);
    QFETCH(int, ms);
    QFETCH(int, listenMs);
    // The expected values are pinned exactly per rate; where listenMs exceeds ms, the listen time
    // has been raised to the floor named in the column comment.
    QCOMPARE(QRequest::echoWaitMs(baud), ms);
    QCOMPARE(QRequest::echoListenMs(baud), listenMs);
    // Index 9 lies outside the table and falls back to 19200, while index 7 gives 115200.
    QCOMPARE(QRequest::baudRateOfIndex(9), 19200);
    QCOMPARE(QRequest::baudRateOfIndex(7), 115200);
}

void TstModbusRtu::interFrameGap_data()
{
    // 3.5 characters of ten bits; above 19200 baud the fixed 1.75 ms.
    QTest::addColumn<int>("baud");
    // The gap is in nanoseconds and truncated toward zero.
    QTest::addColumn<qint64>("gapNs");
    // Traced: 3.5 × 10 bits / 1200 baud = 29.1666… ms, giving 29166666 ns.
    QTest::newRow("1200") << 1200 << qint64(29166666);
    QTest::newRow("9600") << 9600 << qint64(3645833);
    QTest::newRow("19200") << 19200 << qint64(1822916);
    // Above 19200 baud the gap no longer follows the rate.
    QTest::newRow("38400") << 38400 << qint64(1750000);
    QTest::newRow("115200") << 115200 << qint64(1750000);
}

void TstModbusRtu::interFrameGap()
{
    QFETCH(int, baud);
    QFETCH(qint64, gapNs);
    QCOMPARE(QRequest::interFrameGapNs(baud), gapNs);
}

void TstModbusRtu::schemeDescriptors()
{
    // Filling the descriptors with 0xEE shows which entries the derivation writes and which it
    // leaves alone.
    TImage742New img{};
    memset(img.subsystDescrs, 0xEE, sizeof(img.subsystDescrs));
    // Traced: scheme 0x86 gives low digit 6, mapped to 0x36 in entry 0, and high digit 8, mapped
    // to 0x28 in entry 1; entries 2 to 7 keep 0xEE.
    img.iNumScheme = 0x86;
    deriveSchemeAndWizardFlags(img);
    QCOMPARE(int(img.subsystDescrs[0]), 0x36);
    QCOMPARE(int(img.subsystDescrs[1]), 0x28);
    for (int i = 2; i < 8; ++i)
        QCOMPARE(int(img.subsystDescrs[i]), 0xEE);
    // Digit-to-descriptor table; -1 marks digits for which subsystDescrOfDigit returns the
    // fallback passed in.
    const int expected[16] = {-1,   0x11, 0x12, 0x13, 0x14, 0x15, 0x36, 0x47,
                              0x28, 0x19, 0x1A, 0x1B, -1,   -1,   -1,   -1};
    for (int d = 0; d < 16; ++d)
        QCOMPARE(int(subsystDescrOfDigit(d, 0xEE)), expected[d] < 0 ? 0xEE : expected[d]);

    // Flags look at all sixteen channels, in use or not.
    img.volParams[15].iType = 6;
    img.energyParams[3].iType = 3;
    img.tempParams[2].iType = 10;
    // Sources in slots 0 and 3 form a difference pair, the same pattern as the first diffPairs
    // row.
    img.tempParams[2].sources[0] = 1;
    img.tempParams[2].sources[3] = 2;
    deriveSchemeAndWizardFlags(img);
    QCOMPARE(int(img.bAddVMinMax), 1);
    QCOMPARE(int(img.bAddQMinMax), 1);
    QCOMPARE(int(img.bTempDiffContr), 1);
    QCOMPARE(int(img.bMassDiffContr), 0);
}

void TstModbusRtu::diffPairs_data()
{
    QTest::addColumn<QByteArray>("sources");
    QTest::addColumn<bool>("pair");
    // Only one operand in slot 0 with one in slot 3, or one in slot 1 with one in slot 4, counts
    // as a pair.
    QTest::newRow("slots 0 and 3") << hex("01 00 00 02 00 00") << true;
    QTest::newRow("slots 1 and 4") << hex("00 01 00 00 02 00") << true;
    QTest::newRow("three operands") << hex("01 02 00 03 00 00") << false;
    QTest::newRow("slots 0 and 1") << hex("01 02 00 00 00 00") << false;
    QTest::newRow("none") << hex("00 00 00 00 00 00") << false;
}

void TstModbusRtu::diffPairs()
{
    QFETCH(QByteArray, sources);
    QFETCH(bool, pair);
    quint8 s[kSourceSlots];
    // Copies kSourceSlots bytes from the row into the fixed array that isDiffPair takes.
    memcpy(s, sources.constData(), kSourceSlots);
    QCOMPARE(isDiffPair(s), pair);
}

// The tests need no GUI, so no QApplication is created.
QTEST_GUILESS_MAIN(TstModbusRtu)
#include "tst_modbusrtu.moc"
