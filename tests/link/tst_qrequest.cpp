// The exchange thread against the simulated calculator: identification, read,
// write, float byte order, serial number, frame log, faults and abort, driven
// through the request flags as the main window drives them.

#include "linkharness.h"

#include "absentport.h"

#include "link/deviceclock.h"
#include "link/linkerrors.h"
#include "link/modbusrtu.h"
#include "link/registermap.h"

#include "simfault.h"
#include "simregistermap.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(SimModel)

class TstQRequest : public QObject
{
    Q_OBJECT

    void models_data();

private slots:
    void init() { resetGlobals(); }

    void identifyAndRead_data();
    void identifyAndRead();
    void writeAndReadBack_data() { models_data(); }
    void writeAndReadBack();
    void floatOrderAndSerialNumber();
    void abortEndsEveryWait();
    void portThatWillNotOpen();
    void portNameWithNul();
    void writeRecord();
    void frameLog();
};

void TstQRequest::models_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::newRow("741") << SimModel::M741;
    QTest::newRow("742 Old rules") << SimModel::M742Old;
    QTest::newRow("742 New Rules") << SimModel::M742New;
    QTest::newRow("743") << SimModel::M743;
}

void TstQRequest::identifyAndRead_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<int>("calibrBytes"); // bytes the calibration block is answered with; 0 the model's own
    QTest::newRow("741") << SimModel::M741 << 0;
    QTest::newRow("742 Old rules") << SimModel::M742Old << 0;
    QTest::newRow("742 New Rules") << SimModel::M742New << 0;
    QTest::newRow("743") << SimModel::M743 << 0;
    QTest::newRow("743, calibration of 54 bytes") << SimModel::M743 << 54;
}

void TstQRequest::identifyAndRead()
{
    QFETCH(SimModel, model);
    QFETCH(int, calibrBytes);
    const int iDevType = devTypeOf(model);
    const bool bOldRules = model == SimModel::M742Old;
    TLinkHarness h(model);
    h.sim.setInterfaceVersion(1, 23);
    h.sim.setCalibrationCrc(0xBEEF);
    if (calibrBytes)
        QVERIFY(h.sim.setCalibrationAnswerBytes(calibrBytes));
    QVERIFY(h.start());
    const float fResRef2Before = 12.5f;
    h.request->calibr743.fResRef2 = fResRef2Before;

    // Identification: model, rule set, interface version, calibration block.
    QVERIFY(h.identify());
    QCOMPARE(g_iDevType, iDevType);
    QCOMPARE(g_bNewRules, !bOldRules);
    // An Old-rules device refuses the model register: reported, yet identified.
    QCOMPARE(h.sig.errors, bOldRules ? QList<int>({errExchange}) : QList<int>());
    QCOMPARE(h.sig.blocks, QList<bool>({true, false}));
    const QByteArray header = recordBytes(iDevType).left(4);
    QCOMPARE(header.left(2), le16(quint16(iDevType)));
    if (!bOldRules)
        QCOMPARE(header.mid(2, 2), le16(0x0117));
    const QByteArray calibr = calibrationOf(*h.request, iDevType);
    if (calibrBytes == 54) {
        // The fields the answer lacks keep what they held.
        QCOMPARE(calibr.left(54), h.sim.calibration().left(54));
        QCOMPARE(h.request->calibr743.fResRef2, fResRef2Before);
    } else {
        QCOMPARE(calibr.left(calibr.size() - 2), h.sim.calibration());
    }
    QCOMPARE(calibr.right(2), bOldRules ? le16(0) : le16(0xBEEF));
    QCOMPARE(registersOf(h.sim.requestLog(), 3),
             bOldRules ? QList<quint16>({1800, 257}) : QList<quint16>({1800, 1801, 263, 257}));

    // Read: every block byte for byte, the derived bytes recomputed.
    h.sim.clearRecords();
    h.sig.clear();
    const QByteArray before = recordBytes(iDevType);
    QVERIFY(h.run(h.request->bReadCfg));
    QCOMPARE(int(h.request->iLastError), 0);
    QVERIFY(h.sig.errors.isEmpty());
    QByteArray device = h.sim.image();
    if (calibrBytes == 54)
        device.replace(4 + 54, 4, QByteArray(4, '\0')); // not delivered: left zero in the image
    const QByteArray expected = expectedAfterRead(iDevType, before, device);
    const QByteArray got = recordBytes(iDevType);
    for (int i = 0; i < got.size(); ++i)
        if (got[i] != expected[i])
            QFAIL(qPrintable(QString("byte 0x%1: %2, expected %3")
                                 .arg(i, 0, 16)
                                 .arg(quint8(got[i]))
                                 .arg(quint8(expected[i]))));

    // Requests in the order and with the counts of the register map.
    QList<quint16> planned;
    QList<quint16> counts;
    for (const TBlockStep &s : readPlan(iDevType))
        if (s.kind == TBlockKind::Read) {
            planned << s.iRegister;
            counts << quint16(s.iRegisters);
        }
    const QVector<SimRequestRecord> log = h.sim.requestLog();
    QCOMPARE(registersOf(log, 3), planned);
    for (int i = 0; i < log.size(); ++i)
        QCOMPARE(log[i].quantity, counts[i]);
    // Progress: one step per request from 4 on, then 100.
    QList<int> progress;
    for (int p = 4; p < 4 + planned.size(); ++p)
        progress << p;
    progress << 100;
    QCOMPARE(h.sig.progress, progress);
    QCOMPARE(h.sig.infos.count("Config of V1 reading"), 1);
}

void TstQRequest::writeAndReadBack()
{
    QFETCH(SimModel, model);
    const int iDevType = devTypeOf(model);
    TLinkHarness h(model);
    QVERIFY(h.start());
    h.request->setClock([] { return testClock(); });
    QVERIFY(h.identify());

    const QByteArray mine = otherImage(h.sim.image());
    QByteArray withHeader = recordBytes(iDevType);
    withHeader.replace(4, mine.size() - 4, mine.mid(4));
    setRecordBytes(iDevType, withHeader);
    const QByteArray deviceBefore = h.sim.image();
    h.sim.clearRecords();
    h.sig.clear();
    QVERIFY(h.run(h.request->bWriteCfg));
    QCOMPARE(int(h.request->iLastError), 0);
    QCOMPARE(recordBytes(iDevType), withHeader); // a write never changes the image

    const QVector<TBlockStep> plan = writePlan(iDevType, g_bNewRules);
    const QVector<SimWriteRecord> writes = h.sim.writeLog();
    QCOMPARE(writes.size(), plan.size());
    QByteArray deviceExpected = deviceBefore;
    for (int i = 0; i < plan.size(); ++i) {
        const TBlockStep &s = plan[i];
        QCOMPARE(writes[i].reg, s.iRegister);
        QByteArray sent;
        switch (s.kind) {
        case TBlockKind::DateOfConfiguring:
            sent = dateOfConfiguringBlock(testClock());
            break;
        case TBlockKind::CurrentDate:
            sent = currentDateBlock(testClock());
            break;
        default:
            sent = withHeader.mid(s.iOffset, s.iLength);
            deviceExpected.replace(s.iOffset, s.iLength, sent);
            break;
        }
        if (sent.size() % 2)
            sent.append('\0');
        QCOMPARE(writes[i].payload.toHex(' '), sent.toHex(' '));
    }
    QCOMPARE(h.sim.image(), deviceExpected);
    QCOMPARE(h.sig.progress.first(), 2);
    QCOMPARE(h.sig.progress.last(), 100);

    // Read after write gives back what was written.
    clearVelorConfig();
    QVERIFY(h.identify());
    QVERIFY(h.run(h.request->bReadCfg));
    QCOMPARE(int(h.request->iLastError), 0);
    const QByteArray readBack = recordBytes(iDevType);
    for (const TBlockStep &s : plan) {
        if (s.kind != TBlockKind::Write || s.iRegister == 1542)
            continue;
        QByteArray written = withHeader.mid(s.iOffset, s.iLength);
        if (s.iRegister == 535 || s.iRegister == 536)
            written[1] = 0;
        QCOMPARE(readBack.mid(s.iOffset, s.iLength).toHex(), written.toHex());
    }
}

void TstQRequest::floatOrderAndSerialNumber()
{
    TLinkHarness h(SimModel::M742New);
    QVERIFY(h.start());
    QRequest &r = *h.request;

    // Both flags set while the thread is busy (with a slow float-order write
    // run for the GUI), so that one pass finds them together: the float
    // order is served before the identification.
    SimFault f;
    QVERIFY(SimFault::parse("reg=1544,fc=16,kind=delay,ms=100", &f));
    h.sim.addFault(f);
    QTimer::singleShot(0, &h.context, [&r] {
        r.bIdentify = 1;
        r.bReadFloatOrder = 1;
    });
    QCOMPARE(r.writeFloatOrder(2), 0);
    QVERIFY(TLinkHarness::waitFor([&r] { return !r.bReadFloatOrder && !r.bIdentify; }, 10000));
    h.sim.clearFaults();
    QCOMPARE(int(r.iFloatOrder), 2);
    QCOMPARE(registersOf(h.sim.requestLog(), 3).first(), quint16(1544));
    QCOMPARE(h.sim.requestLog()[1].quantity, quint16(0)); // the read, after the write

    h.sim.setFloatOrder(5);
    QVERIFY(h.run(r.bReadFloatOrder));
    QCOMPARE(int(r.iFloatOrder), -1);

    QVERIFY(SimFault::parse("reg=1544,kind=exception,code=2", &f));
    h.sim.addFault(f);
    QVERIFY(h.run(r.bReadFloatOrder));
    QCOMPARE(int(r.iFloatOrder), -2);
    QCOMPARE(int(r.iLastError), int(errExchange));
    QCOMPARE(r.writeFloatOrder(1), -1);
    h.sim.clearFaults();

    // Unanswered from here on: a short time-out.
    r.setTiming(fastTiming(kShortTimeoutMs));
    QVERIFY(SimFault::parse("reg=1544,kind=silence", &f));
    h.sim.addFault(f);
    r.iLastError = 0;
    QVERIFY(h.run(r.bReadFloatOrder));
    QCOMPARE(int(r.iFloatOrder), -2);
    h.sim.clearFaults();

    r.iLastError = 0;
    QCOMPARE(r.writeFloatOrder(3), 0);
    QCOMPARE(int(h.sim.floatOrder()), 3);
    QCOMPARE(h.sim.writes(1544).last().payload, QByteArray::fromHex("0300"));

    h.sim.setSerialNumber("12345678");
    QCOMPARE(r.readSerialNumber(), QString("12345678"));
    h.sim.setSerialNumber(QString());
    QCOMPARE(r.readSerialNumber(), QString());
    QVERIFY(SimFault::parse("reg=257,kind=silence", &f));
    h.sim.addFault(f);
    QCOMPARE(r.readSerialNumber(), QString());
    QCOMPARE(int(r.iLastError), int(errTimeout));
}

void TstQRequest::abortEndsEveryWait()
{
    TLinkHarness h(SimModel::M742New);
    TLinkTiming slow = fastTiming(20000);
    QVERIFY(h.start(slow));
    QVERIFY(h.identify());
    SimFault f;
    QVERIFY(SimFault::parse("reg=520,kind=silence", &f));
    h.sim.addFault(f);
    const QByteArray before = recordBytes(typeDev742New);
    QRequest &r = *h.request;
    h.sig.clear();

    r.bReadCfg = 1;
    QVERIFY(TLinkHarness::waitFor([&h] { return h.sim.requestCount(520) > 0; }, 10000));
    QElapsedTimer t;
    t.start();
    r.stopThread();
    QVERIFY(TLinkHarness::waitFor([&r] { return !r.bAbort; }, 5000));
    QVERIFY(t.elapsed() < 5000); // far below the 20 s waits it cuts short
    QVERIFY(r.wait(2000));
    QCoreApplication::processEvents();
    QCOMPARE(int(r.iLastError), int(errCancelled));
    QVERIFY(!r.bReadCfg);
    QVERIFY(!h.sig.errors.contains(errCancelled));
    QVERIFY(h.sig.infos.contains(QStringLiteral("Поток опроса завершён")));
    QCOMPARE(recordBytes(typeDev742New), before);

    // A stop while a write waits for its first block's answer: the frame
    // went out, and the device may have taken it.
    TLinkHarness hw(SimModel::M742New);
    QVERIFY(hw.start(slow));
    QVERIFY(hw.identify());
    const quint16 iFirst = writePlan(typeDev742New, g_bNewRules).first().iRegister;
    QVERIFY(SimFault::parse(QStringLiteral("reg=%1,fc=16,kind=silence").arg(iFirst), &f));
    hw.sim.addFault(f);
    hw.request->bWriteCfg = 1;
    QVERIFY(TLinkHarness::waitFor([&hw, iFirst] { return hw.sim.requestCount(iFirst) > 0; }, 10000));
    hw.request->stopThread();
    QVERIFY(TLinkHarness::waitFor([&hw] { return !hw.request->bAbort; }, 5000));
    QVERIFY(hw.request->wait(2000));
    QCOMPARE(int(hw.request->iLastError), int(errCancelled));
    QCOMPARE(hw.request->lastWrite().iAccepted, 0);
    QVERIFY(hw.request->lastWrite().bUnknown);

    // A stop during the settle wait after opening the port ends as promptly,
    // and the identification it cuts short reports no silent device.
    TLinkHarness h2(SimModel::M741);
    TLinkTiming settle = fastTiming();
    settle.iSettleMs = 20000;
    g_iDevType = 0;
    QVERIFY(h2.start(settle));
    h2.request->bIdentify = 1;
    // The port-name notice comes just before the port is opened.
    QVERIFY(TLinkHarness::waitFor([&h2] { return !h2.sig.infos.isEmpty(); }, 5000));
    t.restart();
    h2.request->stopThread();
    QVERIFY(TLinkHarness::waitFor([&h2] { return !h2.request->bAbort; }, 5000));
    QVERIFY(t.elapsed() < 5000); // far below the 20 s waits it cuts short
    QVERIFY(h2.request->wait(2000));
    QCoreApplication::processEvents();
    QCOMPARE(int(h2.request->iLastError), int(errCancelled));
    QVERIFY(h2.sig.errors.isEmpty());
    QCOMPARE(g_iDevType, 0);

    // A stop before the write's first frame leaves (in the settle wait after
    // the port opens): nothing of it went out.
    TLinkHarness hs(SimModel::M742New);
    QVERIFY(hs.start(settle));
    g_iDevType = typeDev742New;
    hs.request->bWriteCfg = 1;
    // The port-name notice comes just before the port is opened.
    QVERIFY(TLinkHarness::waitFor([&hs] { return !hs.sig.infos.isEmpty(); }, 5000));
    hs.request->stopThread();
    QVERIFY(TLinkHarness::waitFor([&hs] { return !hs.request->bAbort; }, 5000));
    QVERIFY(hs.request->wait(2000));
    QCOMPARE(int(hs.request->iLastError), int(errCancelled));
    // Judged once the line has stopped: a frame sent would have been taken.
    QCOMPARE(hs.settledDevice().requests.size(), 0);
    QCOMPARE(hs.request->lastWrite().iAccepted, 0);
    QVERIFY(!hs.request->lastWrite().bUnknown);
}

void TstQRequest::portThatWillNotOpen()
{
    TLinkHarness h(SimModel::M741);
    QConnParam par;
    // Named per process: the port's lock file is taken before the device is looked for.
    par.sPort = QStringLiteral("/nonexistent/ttyVelor%1").arg(QCoreApplication::applicationPid());
    par.iIndexBaudrate = 7;
    par.iAddr = 1;
    QVERIFY(h.startRequest(par, fastTiming()));
    QRequest &r = *h.request;

    QCOMPARE(r.openPort(par), -1);
    QCOMPARE(int(r.iLastError), int(errDeviceNotFound));
    QCOMPARE(h.sig.errors, QList<int>({errDeviceNotFound}));
    QVERIFY(h.sig.infos.contains(QStringLiteral("ОШИБКА ИМЕНИ ПОРТА - ") + par.sPort));

    // Identification: the echo test reports the open failure and nothing is read.
    h.sig.clear();
    r.iLastError = 0;
    QVERIFY(h.run(r.bIdentify));
    QCOMPARE(int(r.iLastError), int(errDeviceNotFound));
    QCOMPARE(h.sig.errors, QList<int>({errDeviceNotFound, errDeviceNotFound}));

    // A write has no echo test: every attempt reports the port, then no answer.
    g_iDevType = typeDev741;
    h.sig.clear();
    r.iLastError = 0;
    QVERIFY(h.run(r.bWriteCfg));
    QCOMPARE(int(r.iLastError), int(errTimeout));
    QList<int> expected;
    for (int i = 0; i < 10; ++i)
        expected << errDeviceNotFound << errTimeout;
    QCOMPARE(h.sig.errors, expected);
    // No frame went out: the device holds nothing of it.
    QCOMPARE(r.lastWrite().iAccepted, 0);
    QVERIFY(!r.lastWrite().bUnknown);

    // Without a running loop there is no port at all.
    QVERIFY(h.stop());
    QRequest idle(par);
    QCOMPARE(idle.openPort(par), -1);
    QCOMPARE(int(idle.iLastError), int(errNotOpen));

    // A good port: the name notice, then the parameters notice.
    TLinkHarness good(SimModel::M741);
    QVERIFY(good.start());
    good.sig.clear();
    QConnParam ok;
    ok.sPort = good.server.slavePath();
    ok.iIndexBaudrate = 9; // unknown index: 19200
    ok.iAddr = 3;
    QCOMPARE(good.request->openPort(ok), 0);
    QCOMPARE(good.sig.infos, QStringList({"ОШИБКА ИМЕНИ ПОРТА - " + ok.sPort,
                                          "New communication params: " + ok.sPort + ":19200:3"}));
    good.request->closePort();
}

void TstQRequest::portNameWithNul()
{
    // No device path holds a NUL character. Given to the serial port, such a
    // name takes a lock file named by the part before the NUL, which the
    // port cannot remove again, and every later opening stops on it. The
    // name is refused as a port that is not there, each time, and shown
    // readably.
    const QString sBefore =
        QStringLiteral("/nonexistent/ttyVelorNul%1").arg(QCoreApplication::applicationPid());
    TLinkHarness h(SimModel::M741);
    QConnParam par;
    par.sPort = sBefore + QChar(0) + QStringLiteral("X");
    par.iIndexBaudrate = 7;
    par.iAddr = 1;
    fixtures::takeSerialLockFiles(par.sPort);
    QVERIFY(h.startRequest(par, fastTiming()));
    QRequest &r = *h.request;
    const QString sShown = sBefore + QStringLiteral("\\0X");
    for (int i = 0; i < 2; ++i) {
        h.sig.clear();
        r.iLastError = 0;
        const int iOpened = r.openPort(par);
        const QStringList locks = fixtures::takeSerialLockFiles(par.sPort);
        QVERIFY2(locks.isEmpty(), qPrintable(locks.join(", ")));
        QCOMPARE(iOpened, -1);
        QCOMPARE(int(r.iLastError), int(errDeviceNotFound));
        QCOMPARE(h.sig.errors, QList<int>({errDeviceNotFound}));
        QCOMPARE(h.sig.infos, QStringList(QStringLiteral("ОШИБКА ИМЕНИ ПОРТА - ") + sShown));
        QCOMPARE(r.lastStep(), QStringLiteral("Opening the port ") + sShown);
    }
    // An operation of the exchange thread opens it as the GUI does.
    r.iLastError = 0;
    QVERIFY(h.run(r.bIdentify));
    QCOMPARE(int(r.iLastError), int(errDeviceNotFound));
    const QStringList locks = fixtures::takeSerialLockFiles(par.sPort);
    QVERIFY2(locks.isEmpty(), qPrintable(locks.join(", ")));
}

void TstQRequest::writeRecord()
{
    // What a write sent, which tells whether a failed write may have left
    // part of a configuration in the device, is each write's own.
    TLinkHarness h(SimModel::M742New);
    QVERIFY(h.start());
    QRequest &r = *h.request;
    r.setClock([] { return testClock(); });
    QVERIFY(h.identify());
    const QVector<TBlockStep> plan = writePlan(typeDev742New, g_bNewRules);
    const QString sFirst = QStringLiteral("reg=%1,fc=16,").arg(plan.first().iRegister);
    SimFault f;

    // Its first block unanswered (every attempt, each waited out briefly):
    // the device may have taken it.
    QVERIFY(SimFault::parse(sFirst + QStringLiteral("kind=silence"), &f));
    h.sim.addFault(f);
    r.setTiming(fastTiming(kShortTimeoutMs));
    r.iLastError = 0;
    QVERIFY(h.run(r.bWriteCfg));
    QCOMPARE(int(r.iLastError), int(errTimeout));
    QCOMPARE(r.lastWrite().iAccepted, 0);
    QVERIFY(r.lastWrite().bUnknown);

    // Then a write the device takes whole.
    h.sim.clearFaults();
    r.setTiming(fastTiming());
    r.iLastError = 0;
    QVERIFY(h.run(r.bWriteCfg));
    QCOMPARE(int(r.iLastError), 0);
    QCOMPARE(r.lastWrite().iAccepted, plan.size());
    QVERIFY(!r.lastWrite().bUnknown);

    // Then one refused at its first block: nothing of it is in the device,
    // whatever the writes before it sent.
    QVERIFY(SimFault::parse(sFirst + QStringLiteral("kind=exception,code=2"), &f));
    h.sim.addFault(f);
    r.iLastError = 0;
    QVERIFY(h.run(r.bWriteCfg));
    QVERIFY(r.iLastError != 0);
    QCOMPARE(r.lastWrite().iAccepted, 0);
    QVERIFY(!r.lastWrite().bUnknown);
}

void TstQRequest::frameLog()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TLinkHarness h(SimModel::M742New);
    QVERIFY(h.start());
    h.request->setClock([] { return testClock(); });
    h.request->setLogDirectory(dir.path());
    QVERIFY(h.identify());
    QVERIFY(!QFile::exists(dir.path() + "/log/ch2026.03.05.log")); // off by default

    h.request->bLogChann = true;
    QVERIFY(h.identify());
    const QString sFile = dir.path() + "/log/ch2026.03.05.log";
    QCOMPARE(h.request->logFileName(), sFile);
    QFile file(sFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.first(), QByteArray("14:07:09.000: request: 01 02 03 04 05 06 07 08 "));
    auto line = [](const char *dir, const QByteArray &frame) {
        return QByteArray("14:07:09.000: ") + dir + frame.toHex(' ') + ' ';
    };
    QVERIFY(lines.contains(line("request: ", modbus::readRequest(1, 1800, 1))));
    QVERIFY(lines.contains(line("answear: ", modbus::withCrc(QByteArray::fromHex("010302e602")))));
    // The 59-byte calibration answer continues on indented lines.
    int iContinued = 0;
    for (const QByteArray &l : lines)
        if (l.startsWith("\t\t   "))
            ++iContinued;
    QVERIFY(iContinued >= 3);
    QVERIFY(lines[lines.size() - 2].endsWith(' '));

    h.request->bLogChann = false;
    const qint64 size = QFileInfo(sFile).size();
    QVERIFY(h.identify());
    QCOMPARE(QFileInfo(sFile).size(), size);

    // A named pipe or a folder in the log's place is not written (opened,
    // a pipe would hold the exchange until some reader came): the exchange
    // goes on and the failure is said once per run of failed lines.
    QSignalSpy failed(h.request.get(), &QRequest::sigFrameLogFailed);
    h.request->bLogChann = true;
    QVERIFY(QFile::remove(sFile));
    QCOMPARE(::mkfifo(QFile::encodeName(sFile).constData(), 0600), 0);
    QVERIFY(h.identify());
    QCOMPARE(h.sig.errors, QList<int>());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), sFile);
    // One of the program's own files: mended where it lies, never put elsewhere.
    const QString sNotAFile = QStringLiteral(
        "a folder, a named pipe or a device stands where the file should be: move it aside, then "
        "try again");
    QCOMPARE(failed.first().at(1).toString(), sNotAFile);
    QVERIFY(QFileInfo(sFile).isFile() == false);

    QVERIFY(QFile::remove(sFile));
    QVERIFY(h.identify()); // written again: the next failure is said anew
    QVERIFY(QFileInfo(sFile).size() > 0);
    QVERIFY(QFile::remove(sFile));
    QVERIFY(QDir().mkdir(sFile));
    QVERIFY(h.identify());
    QCOMPARE(failed.count(), 2);
    QCOMPARE(failed.last().at(0).toString(), sFile);
    QCOMPARE(failed.last().at(1).toString(), sNotAFile);

    // The log's folder cannot be made: a file stands in its place.
    QVERIFY(QDir(sFile).removeRecursively());
    QVERIFY(h.identify()); // written again
    QVERIFY(QDir(dir.path() + "/log").removeRecursively());
    {
        QFile blocker(dir.path() + "/log");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    QVERIFY(h.identify());
    QCOMPARE(failed.count(), 3);
    QCOMPARE(
        failed.last().at(1).toString(),
        QStringLiteral("the file or its folder does not exist: make sure that the folders on its path exist "
                       "and are folders, not files, then try again"));
}

QTEST_MAIN(TstQRequest)
#include "tst_qrequest.moc"
