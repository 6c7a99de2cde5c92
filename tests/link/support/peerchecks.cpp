/*
 * Drives a QRequest through a test harness against a simulated serial peer on a pseudo-terminal
 * and checks identification, configuration read and write, and the service exchanges byte for
 * byte. TPeerRun owns the peer and the harness: its constructor starts the peer first and then
 * opens the request on the peer's path, and run() raises one request flag at a time.
 * checkEveryOperation builds the peer's behaviour from a test case, identifies, calls checkRead
 * and checkWrite as `transfers` asks, and returns at the first failed check. expectedRead and
 * firstDifference give the image a read should leave and place a mismatch by register.
 */
#include "peerchecks.h"

#include "../linkharness.h"

#include "images/derived.h"
#include "link/readderived.h"

#include <QtTest>

namespace {

TLinkTiming programTiming()
{
    TLinkTiming t;
    t.iSettleMs = 0;
    return t;
}

/// The device refuses every request of `iRegister`: it has no such register.
bool lacks(const TPeerBehaviour &b, quint16 iRegister)
{
    // An exception limited to some attempts (iExceptionAttempts > 0) only delays a good answer, so
    // only a count of zero makes the register absent.
    return b.exceptions.contains(iRegister) && b.iExceptionAttempts == 0;
}

bool isPassport(quint16 iRegister)
{
    // Registers 785 to 787 are the passport blocks: unread on 742 Old rules and 743 (iReadRegs
    // -1), zeroed by a read there, and not compared after an Old-rules write.
    return iRegister >= 785 && iRegister <= 787;
}

} // namespace

// The peer must be started first, because the request opens the peer's path; bStarted holds both
// steps, and the test clock is set only once the request started.
TPeerRun::TPeerRun(TPeerModel model, const TPeerBehaviour &b, int iIndexBaudrate, int iAddress)
    : peer(model, quint8(iAddress), b), harness(new TLinkHarness(SimModel::M741))
{
    bStarted = peer.start();
    QConnParam par;
    par.sPort = peer.path();
    par.iIndexBaudrate = iIndexBaudrate;
    par.iAddr = iAddress;
    par.sBaudRate = QString::number(QRequest::baudRateOfIndex(iIndexBaudrate));
    bStarted = bStarted && harness->startRequest(par, programTiming());
    if (bStarted)
        harness->request->setClock(testClock);
}

TPeerRun::~TPeerRun()
{
    // The request is stopped before the peer it talks to.
    harness->stop();
    peer.stop();
}

QRequest &TPeerRun::r()
{
    return *harness->request;
}

bool TPeerRun::run(TRequestFlag &flag)
{
    return harness->run(flag, 600000);
}

void TPeerRun::settle()
{
    // Stopping the exchange first means nothing reaches the peer's log once its thread is joined.
    harness->stopExchange();
    peer.stop();
}

QList<QPair<const char *, TPeerModel>> namedPeerModels()
{
    return {{"741", TPeerModel::M741},
            {"742 Old rules", TPeerModel::M742Old},
            {"742 New Rules", TPeerModel::M742New},
            {"743", TPeerModel::M743}};
}

// Rows are grouped by case, each repeated for the four models, with "behaviour" holding the case's
// index into `cases`; two cases give eight rows, "741: <first>" through "743: <second>".
void addEveryModelRows(const QVector<TBehaviourCase> &cases)
{
    QTest::addColumn<TPeerModel>("model");
    QTest::addColumn<int>("behaviour");
    const QList<QPair<const char *, TPeerModel>> models = namedPeerModels();
    for (int i = 0; i < cases.size(); ++i)
        for (const auto &m : models)
            QTest::addRow("%s: %s", m.first, cases[i].sName) << m.second << i;
}

QByteArray expectedRead(TPeerModel model, QByteArray record, const QByteArray &device, int iCalibBytes)
{
    // Overlays, in table order, what a read leaves onto the old record; bytes outside every block
    // keep their old values.
    for (const TProtocolPeer::TBlock &b : TProtocolPeer::blocks(model)) {
        // A block the model does not read keeps its old bytes, except a passport block, which a
        // read zeroes.
        if (b.iReadRegs < 0) {
            if (isPassport(b.iRegister))
                record.replace(b.iOffset, b.iLength, QByteArray(b.iLength, '\0'));
            continue;
        }
        QByteArray bytes = device.mid(b.iOffset, b.iLength);
        if (b.iRegister == 535 || b.iRegister == 536)
            bytes[1] = 0; // only the low byte of a unit word counts
        // A short 743 calibration answer replaces only its first iCalibBytes bytes: with 40 of 58,
        // bytes 40 to 57 keep the record's old values.
        if (b.iRegister == 257 && iCalibBytes > 0)
            bytes = bytes.left(iCalibBytes) + record.mid(b.iOffset + iCalibBytes, b.iLength - iCalibBytes);
        record.replace(b.iOffset, b.iLength, bytes);
    }
    // The record is copied into the model's image so the program's own recalculation runs on it;
    // `record` must hold at least sizeof(img) bytes, and the result has the image's size.
    auto derive = [&record](auto img) {
        memcpy(&img, record.constData(), sizeof(img));
        recalcCfgCounters(img);
        deriveAfterRead(img);
        return QByteArray(reinterpret_cast<const char *>(&img), int(sizeof(img)));
    };
    // Any model not named falls to the 743 image.
    switch (model) {
    case TPeerModel::M741:
        return derive(TImage741{});
    case TPeerModel::M742Old:
        return derive(TImage742Old{});
    case TPeerModel::M742New:
        return derive(TImage742New{});
    default:
        return derive(TImage743{});
    }
}

// Compares up to the shorter length and names the first block, in table order, holding the first
// differing byte: offset 0x3C on 741 lies in register 258 (offset 0x3A), reported as byte 2. Equal
// common parts of unequal sizes give "sizes"; identical arrays an empty string.
QString firstDifference(TPeerModel model, const QByteArray &a, const QByteArray &b)
{
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a.at(i) == b.at(i))
            continue;
        for (const TProtocolPeer::TBlock &blk : TProtocolPeer::blocks(model))
            if (i >= blk.iOffset && i < blk.iOffset + blk.iLength)
                return QStringLiteral("register %1, byte %2").arg(blk.iRegister).arg(i - blk.iOffset);
        return QStringLiteral("offset %1").arg(i);
    }
    return a.size() == b.size() ? QString() : QStringLiteral("sizes");
}

namespace {

/// A full read: the device's bytes in every block.
void checkRead(TPeerRun &run, TPeerModel model, int iCalibBytes)
{
    const int iType = TProtocolPeer::typeCode(model);
    QRequest &r = run.r();
    // Snapshot before the read, since expectedRead keeps the bytes outside read blocks from it;
    // iLastError is cleared so an earlier error cannot pass as this read's.
    const QByteArray before = recordBytes(iType);
    r.iLastError = 0;
    QVERIFY(run.run(r.bReadCfg));
    QCOMPARE(int(r.iLastError), 0);
    const QByteArray got = recordBytes(iType);
    const QByteArray expected = expectedRead(model, before, run.peer.memory(), iCalibBytes);
    QVERIFY2(got == expected, qPrintable(firstDifference(model, got, expected)));
}

/// A full write of a record unlike the device's in every block.
void checkWrite(TPeerRun &run, TPeerModel model, const QByteArray &header)
{
    const int iType = TProtocolPeer::typeCode(model);
    const bool bOld = model == TPeerModel::M742Old;
    QRequest &r = run.r();
    // The identified header replaces the first four bytes so the record keeps the type and
    // version. Each written block is compared over iWriteBytes only, which may be shorter than its
    // length (205 of 206 for 785 on 741); passports are skipped under Old rules, where the peer
    // refuses them.
    QByteArray record = otherImage(run.peer.memory());
    record.replace(0, 4, header);
    setRecordBytes(iType, record);
    r.iLastError = 0;
    QVERIFY(run.run(r.bWriteCfg));
    QCOMPARE(int(r.iLastError), 0);
    const QByteArray device = run.peer.memory();
    for (const TProtocolPeer::TBlock &blk : TProtocolPeer::blocks(model)) {
        if (blk.iWriteBytes == 0 || (isPassport(blk.iRegister) && bOld))
            continue;
        QVERIFY2(device.mid(blk.iOffset, blk.iWriteBytes) == record.mid(blk.iOffset, blk.iWriteBytes),
                 qPrintable(QStringLiteral("register %1").arg(blk.iRegister)));
    }
    // The date blocks of the injected clock, Thursday 5 March 2026, 14:07:09.
    QCOMPARE(run.peer.writes(98).value(0), QByteArray::fromHex("09070e050403ea07"));
    QCOMPARE(run.peer.writes(1537).value(0), QByteArray::fromHex("0e05031a"));
}

} // namespace

void checkEveryOperation(TPeerModel model, const TBehaviourCase &c, TConfigTransfers transfers)
{
    TPeerBehaviour b;
    c.setup(b);
    // The peer's rate follows the case's baud index so its timing matches the line the request
    // opens.
    b.iBaud = QRequest::baudRateOfIndex(c.iIndexBaudrate);
    TPeerRun run(model, b, c.iIndexBaudrate, c.iAddress);
    QVERIFY(run.bStarted);
    QRequest &r = run.r();
    const int iType = TProtocolPeer::typeCode(model);
    const bool bOld = model == TPeerModel::M742Old;

    // Identification and the calibration block.
    QVERIFY(run.run(r.bIdentify));
    QCOMPARE(int(r.iLastError), 0);
    QCOMPARE(int(g_iDevType), iType);
    QCOMPARE(bool(g_bNewRules), !bOld);
    const QByteArray header = recordBytes(iType).left(4);
    QCOMPARE(header.left(2), le16(quint16(iType)));
    // Under new rules bytes 2 and 3 carry the version, or zero when the peer lacks register 1801.
    if (!bOld)
        QCOMPARE(header.mid(2, 2), le16(lacks(b, 1801) ? 0 : b.iVersion));
    // Register 257's data is 58 bytes on 743 and 54 elsewhere; what follows it in calibrationOf is
    // the calibration CRC, zero under Old rules.
    const int iData = model == TPeerModel::M743 ? 58 : 54;
    // Only on 743 does the peer shorten the calibration answer, so elsewhere the whole data is
    // compared.
    const int iCalibBytes = model == TPeerModel::M743 && b.iCalibrationBytes ? b.iCalibrationBytes : 0;
    const QByteArray calibration = calibrationOf(r, iType);
    QCOMPARE(calibration.left(iCalibBytes ? iCalibBytes : iData),
             run.peer.calibration().left(iCalibBytes ? iCalibBytes : iData));
    QCOMPARE(calibration.mid(iData), bOld ? le16(0) : le16(b.iCalibrationCrc));

    if (transfers & kRead)
        checkRead(run, model, iCalibBytes);
    // A failed check inside checkRead returns only from checkRead, so the failure is tested here
    // before going on.
    if (QTest::currentTestFailed())
        return;
    if (transfers & kWrite)
        checkWrite(run, model, header);
    if (QTest::currentTestFailed())
        return;

    // The service exchanges: float byte order both ways, serial number.
    const bool bNoFloatOrder = lacks(b, 1544);
    r.iLastError = 0;
    QVERIFY(run.run(r.bReadFloatOrder));
    // -2 when the peer lacks 1544, -1 when its answer is shorter than two bytes, else the peer's
    // order.
    QCOMPARE(int(r.iFloatOrder), bNoFloatOrder ? -2 : b.iFloatOrderBytes < 2 ? -1 : int(b.iFloatOrder));
    r.iLastError = 0;
    if (!bNoFloatOrder) {
        // Writing order 1 must reach the peer as a little-endian word; the write is skipped when
        // the register is absent.
        QCOMPARE(r.writeFloatOrder(1), 0);
        QCOMPARE(run.peer.writes(1544).value(0), QByteArray::fromHex("0100"));
    }
    r.iLastError = 0;
    QCOMPARE(r.readSerialNumber(), run.peer.serialNumber());
}
