// The interface firmware update: which image a device gets, the record
// framing, and the transfer against the simulated boot loader, with the
// writes after it for a 742 leaving the Old rules and for a blank device.

#include "linkharness.h"

#include "firmwarefixtures.h"
#include "link/firmware.h"
#include "link/linkerrors.h"
#include "link/modbusrtu.h"

#include "simfault.h"
#include "testshare.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Lets SimModel serve as a QTest data column, as transfer_data and its rows need.
Q_DECLARE_METATYPE(SimModel)

namespace {

// Reduces the boot loader's events to their kinds, so that a QCOMPARE of two lists shows the order
// of events.
QList<int> kindsOf(const QVector<SimBootEvent> &events)
{
    QList<int> kinds;
    for (const SimBootEvent &e : events)
        kinds << e.kind;
    return kinds;
}

// The split's status is dropped. Tests compare the records as split against what the boot loader
// took.
QVector<QByteArray> recordsOf(const QString &sName)
{
    QVector<QByteArray> records;
    firmware::splitRecords(testFirmwareImage(sName), &records);
    return records;
}

/// A harness whose exchange thread finds the test images.
struct TFirmwareHarness : TLinkHarness {
    // With a restart delay of 0 the boot loader's restart after the end sequence adds no wait to
    // each update.
    explicit TFirmwareHarness(SimModel model) : TLinkHarness(model) { sim.bootLoader().setRestartMs(0); }
    bool start(int iAddr = 1)
    {
        if (!server.start())
            return false;
        QConnParam par;
        par.sPort = server.slavePath();
        par.iIndexBaudrate = 7;
        par.iAddr = iAddr;
        // The simulator takes the address the link will use, so requests to iAddr are answered.
        sim.setAddress(quint8(iAddr));
        if (!startRequest(par, firmwareTiming()))
            return false;
        // This has to come after startRequest, because the request object exists only once it has
        // started.
        request->setFirmwareDirectory(testFirmwareDirectory());
        return true;
    }
    /// Asks for an update as the main window does (the copy of the records
    /// first) and waits until it has ended.
    bool runUpdate()
    {
        // The records are prepared with the current Old-rules choice before the write flag is
        // raised and run waits for it to clear.
        request->prepareFirmwareUpdate(request->bFirmwareOldRules);
        return run(request->bWriteFirmware);
    }
    /// Runs an update that ends with the end sequence and waits until the
    /// device answers Modbus again.
    bool update()
    {
        // The wait for the boot loader to give up the line only happens if runUpdate succeeded. It
        // is bounded by 5000 ms.
        return runUpdate() && waitFor([this] { return !sim.bootLoader().holdsLine(); }, 5000);
    }
};

} // namespace

class TstFirmware : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before every test function, so globals such as g_iDevType and g_bEcho do not leak
        // from one test into the next.
        VELOR_TEST_SHARE();
        resetGlobals();
    }

    void imageChoice_data();
    void imageChoice();
    void recordFraming_data();
    void recordFraming();
    void fixedBlocks();
    void transfer_data();
    void transfer();
    void migration_data();
    void migration();
    void blankConfiguration_data();
    void blankConfiguration();
    void failures_data();
    void failures();
};

void TstFirmware::imageChoice_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("oldRules");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("image");
    QTest::newRow("741") << 741 << false << 0x040A << "741";
    QTest::newRow("742, Old-rules image") << 742 << true << 0 << "742(old)";
    // Versions are given in decimal: 265 is 0x0109 (1.9) and 266 is 0x010A (1.10). The 7421 rows
    // below switch from the TU2010 image to the TU2015 image at that step.
    QTest::newRow("742 to New Rules, 1.9") << 742 << false << 265 << "742(TU2010)";
    QTest::newRow("7421, 1.9") << 7421 << false << 265 << "742(TU2010)";
    QTest::newRow("7421, 1.10") << 7421 << false << 266 << "742(TU2015)";
    QTest::newRow("7421, Old-rules image") << 7421 << true << 266 << "742(old)";
    // The blank variants 7422 and 7423 pick their image by type, whatever the version.
    QTest::newRow("blank TU2010") << 7422 << false << 300 << "742(TU2010)";
    QTest::newRow("blank TU2015") << 7423 << false << 0 << "742(TU2015)";
    QTest::newRow("743") << 743 << true << 0 << "743";
    // An unknown type gives a null string rather than an image name.
    QTest::newRow("unknown") << 0 << false << 0 << QString();
}

void TstFirmware::imageChoice()
{
    QFETCH(int, type);
    QFETCH(bool, oldRules);
    QFETCH(int, version);
    QFETCH(QString, image);
    QCOMPARE(firmware::imageName(type, oldRules, quint16(version)), image);
}

void TstFirmware::recordFraming_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("sizes");
    // Each record is 3 bytes longer than its data: 10+3, 0+3 and 300+3.
    QTest::newRow("10, 0 and 300 data bytes") << testFirmwareImage("741") << true << QList<int>{13, 3, 303};
    QTest::newRow("empty") << QByteArray() << false << QList<int>{};
    QTest::newRow("last record runs past the end")
        << QByteArray::fromHex("01020011220103") + QByteArray(2, 'x') << false << QList<int>{};
    QTest::newRow("a header cut short") << QByteArray::fromHex("010100aa0105") << false << QList<int>{};
}

void TstFirmware::recordFraming()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, ok);
    QFETCH(QList<int>, sizes);
    QVector<QByteArray> records;
    // A failed split is expected to leave no records, since those rows expect an empty list of
    // sizes.
    QCOMPARE(firmware::splitRecords(image, &records) == firmware::TImageStatus::Ok, ok);
    QList<int> got;
    for (const QByteArray &r : records)
        got << r.size();
    QCOMPARE(got, sizes);
}

void TstFirmware::fixedBlocks()
{
    const QByteArray b = firmware::bootEntryFrameB();
    QCOMPARE(b, modbus::withCrc(QByteArray::fromHex("01103001000102") + le16(firmware::kBootEntryWord)));
    const QByteArray a = firmware::bootEntryFrameA();
    // The 231 bytes are an 8-byte head with the entry word, then 221 zero bytes, then a 2-byte
    // CRC.
    QCOMPARE(a.size(), 231);
    QVERIFY(a.startsWith(QByteArray::fromHex("011030010001") + le16(firmware::kBootEntryWord)));
    QCOMPARE(a.mid(8, 221), QByteArray(221, '\0'));
    // Any frame whose CRC is appended gives a CRC of 0 when computed over the whole frame, so this
    // checks the trailing CRC.
    QCOMPARE(modbus::calcCrc(a), quint16(0));

    // Windows-1251 names: "Tф  " and "Tэп ".
    QCOMPARE(firmware::hoursDescription().toHex(' '),
             QByteArray("00 54 6d 69 6e 00 01 54 6d 61 78 00 02 54 64 74 20 00 03 54 f4 20 20 00 "
                        "04 54 fd ef 20 00") +
                 QByteArray(" 00").repeated(30));
    // The guard block is 8 bytes: the guard word little-endian, then 6 zero bytes.
    QCOMPARE(firmware::guardBlock(), le16(firmware::kGuardWord) + QByteArray(6, '\0'));
}

void TstFirmware::transfer_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<int>("address");
    QTest::addColumn<bool>("oldRulesImage");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QList<int>>("progress");
    // In this row the device sits at address 5.
    QTest::newRow("741, entered by register at address 1")
        << SimModel::M741 << 5 << false << QString() << "741" << QList<int>{0, 4, 5, 100};
    QTest::newRow("743") << SimModel::M743 << 1 << false << QString() << "743" << QList<int>{0, 36, 100};
    QTest::newRow("742 New Rules 1.23, a record that looks like the end")
        << SimModel::M742New << 1 << false << QString() << "742(TU2015)" << QList<int>{0, 1, 92, 100};
    // The only fault any transfer row gives is echo, so a non-empty fault means an echoing line.
    QTest::newRow("742 New Rules on an echoing line") << SimModel::M742New << 1 << false << "kind=echo"
                                                      << "742(TU2015)" << QList<int>{0, 1, 92, 100};
    QTest::newRow("742 Old rules, Old-rules image")
        << SimModel::M742Old << 1 << true << QString() << "742(old)" << QList<int>{0, 23, 100};
}

void TstFirmware::transfer()
{
    QFETCH(SimModel, model);
    QFETCH(int, address);
    QFETCH(bool, oldRulesImage);
    QFETCH(QString, fault);
    QFETCH(QString, image);
    QFETCH(QList<int>, progress);
    TFirmwareHarness h(model);
    // The interface version is reported as 1.23 for every row, the version the New-rules row
    // names.
    h.sim.setInterfaceVersion(1, 23);
    if (!fault.isEmpty()) {
        SimFault f;
        QVERIFY(SimFault::parse(fault, &f));
        h.sim.addFault(f);
    }
    QVERIFY(h.start(address));
    // The echo test listens a fixed time, and a loaded machine may hold the
    // simulator's echo back longer than that: the device is identified
    // again until the echo is heard.
    const bool bEcho = !fault.isEmpty();
    // identify is repeated for up to 120000 ms until the echo flag it sets matches the line.
    QVERIFY(TLinkHarness::waitFor([&] { return h.identify() && g_bEcho == bEcho; }, 120000));
    // A 741 is entered through the two entry frames, which appear among the expected events. The
    // other models need the boot loader armed first.
    if (model != SimModel::M741)
        h.sim.bootLoader().arm(); // the operator's reset
    h.request->bFirmwareOldRules = oldRulesImage;
    // The records and signals are cleared, so only what the update itself does is compared.
    h.sim.clearRecords();
    h.sig.clear();
    QVERIFY(h.update());

    // The expected sequence: the 741's entry frames, then the command, one Record per image
    // record, then End and Restarted.
    QList<int> expected;
    if (model == SimModel::M741)
        expected << SimBootEvent::EntryFrameA << SimBootEvent::EntryFrameB;
    expected << SimBootEvent::Command;
    const QVector<QByteArray> records = recordsOf(image);
    for (int i = 0; i < records.size(); ++i)
        expected << SimBootEvent::Record;
    expected << SimBootEvent::End << SimBootEvent::Restarted;
    QCOMPARE(kindsOf(h.sim.bootLoader().events()), expected);
    QCOMPARE(h.sim.bootLoader().records(), records);
    // A plain transfer writes no configuration registers after the image.
    QVERIFY(h.sim.writeLog().isEmpty());
    QVERIFY(h.sig.errors.isEmpty());
    QCOMPARE(h.sig.progress, progress);
    const QString sGreeting = model == SimModel::M741 ? "Velor741 v1.1 " : "Velor742 v1.1 ";
    QVERIFY(h.sig.infos.contains("Boot string - " + sGreeting));
    QVERIFY(h.sig.infos.contains("User interface writing successfull"));
    // This message appears only when an Old-rules image was sent.
    QCOMPARE(h.sig.infos.contains("Updating user interface successfull"), oldRulesImage);
    // The update clears the Old-rules choice once it has ended.
    QVERIFY(!h.request->bFirmwareOldRules);

    // The device answers with its firmware again.
    QVERIFY(h.identify());
    QCOMPARE(g_iDevType, devTypeOf(model));
}

void TstFirmware::migration_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<bool>("ok");
    // In what goes to register 262, each b0 separator of a description group is replaced by this
    // tail, as the rows below spell out.
    const QByteArray tail = QByteArray::fromHex("d1d2d3d4d5c0b0");
    QTest::newRow("two groups") << QByteArray::fromHex("1112b021b0ff") << QString()
                                << QByteArray::fromHex("1112") + tail + QByteArray::fromHex("21") + tail +
                                       QByteArray::fromHex("ff")
                                << QList<int>{1, 12, 23, 34, 45, 56, 57, 68, 79, 100} << true;
    // Here nothing goes to 262 and errTooManyParams is raised once. The progress lacks the 79 step
    // that the two-group row has before 100.
    QTest::newRow("eight groups of three do not fit")
        << QByteArray::fromHex("111213b0").repeated(8) + QByteArray::fromHex("ff") << QString()
        << QByteArray() << QList<int>{1, 12, 23, 34, 45, 56, 57, 68, 100} << false;
    // The last write succeeds: the outcome still counts the refused one.
    QTest::newRow("scheme number refused") << QByteArray::fromHex("11b0ff") << "reg=788,kind=exception,code=2"
                                           << QByteArray::fromHex("11") + tail + QByteArray::fromHex("ff")
                                           << QList<int>{1, 12, 23, 34, 45, 56, 57, 68, 79, 100} << false;
}

void TstFirmware::migration()
{
    QFETCH(QByteArray, description);
    QFETCH(QString, fault);
    QFETCH(QByteArray, written);
    QFETCH(QList<int>, progress);
    QFETCH(bool, ok);
    TFirmwareHarness h(SimModel::M742Old);
    // The device runs Old rules now, but the boot loader installs New-rules firmware. So after the
    // update it identifies as a New-rules 742.
    h.sim.bootLoader().setInstalledModel(SimModel::M742New);
    QByteArray img = h.sim.image();
    img.replace(0x48, description.size(), description);
    QVERIFY(h.sim.setImage(img));
    // The description is put at 0x48, one byte into this 56-byte block that starts at 0x47. That
    // is why the expected payload replaces bytes from index 1.
    const QByteArray deviceDescription = img.mid(0x47, 56);
    if (!fault.isEmpty()) {
        SimFault f;
        QVERIFY(SimFault::parse(fault, &f));
        h.sim.addFault(f);
    }
    QVERIFY(h.start());
    QVERIFY(h.identify());
    QCOMPARE(g_iDevType, int(typeDev742Old));
    h.sim.bootLoader().arm();
    h.sim.clearRecords();
    h.sig.clear();
    QVERIFY(h.update());

    QCOMPARE(h.sim.bootLoader().records(), recordsOf("742(TU2010)"));
    // The expected order of written registers: 785 to 788, 535 and 536, then 262 only when a
    // description fits, then 400 and 263.
    QList<quint16> regs{785, 786, 787, 788, 535, 536};
    if (!written.isEmpty())
        regs << 262;
    regs << 400 << 263;
    // A refused write is retried, and any request may be repeated.
    QCOMPARE(withoutRepeats(registersOf(h.sim.requestLog(), 16)), regs);
    // Register 262 is read once, by function 3, to learn the description.
    QCOMPARE(withoutRepeats(registersOf(h.sim.requestLog(), 3)), QList<quint16>{262});
    const TLinkLayout &L = *linkLayout(typeDev742New);
    // Register 785 is cleared to iFlowmetersLen zero bytes of the New-rules layout.
    QCOMPARE(h.sim.writes(785).value(0).payload, QByteArray(L.iFlowmetersLen, '\0'));
    if (!written.isEmpty()) {
        QByteArray expected = deviceDescription;
        expected.replace(1, written.size(), written);
        QCOMPARE(h.sim.writes(262).value(0).payload.toHex(' '), expected.toHex(' '));
    }
    QCOMPARE(h.sim.writes(400).value(0).payload, firmware::hoursDescription());
    QCOMPARE(h.sim.writes(263).value(0).payload, firmware::guardBlock());

    // Only the tail of the progress is compared, because the transfer's own progress comes before
    // it.
    QCOMPARE(h.sig.progress.mid(h.sig.progress.size() - progress.size()), progress);
    // errTooManyParams is raised exactly once when the description does not fit, and never
    // otherwise.
    QCOMPARE(h.sig.errors.count(errTooManyParams), written.isEmpty() ? 1 : 0);
    // A failure is the outcome's, for the window to show as an error.
    QCOMPARE(h.sig.infos.contains("Updating user interface successfull"), ok);
    QCOMPARE(h.request->firmwareOutcome().bOk, ok);
    QCOMPARE(h.request->firmwareOutcome().sText,
             ok ? QString() : QString("Updating user interface is finished whith ERRORS"));
    // The wait is rounded up to whole seconds: 1500 ms gives (1500+999)/1000, which is 2.
    QVERIFY(h.sig.infos.contains(
        QStringLiteral("Waiting %1sec").arg((h.request->timing().iMigrationWaitMs + 999) / 1000)));

    // Under its new firmware the device answers the model register.
    QVERIFY(h.identify());
    QCOMPARE(g_iDevType, int(typeDev742New));
}

void TstFirmware::blankConfiguration_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("writtenBefore"); // a configuration was written earlier in the same run
    QTest::newRow("TU2010") << int(typeDev742Tu2010) << QString() << true << false;
    QTest::newRow("TU2015") << int(typeDev742Tu2015) << QString() << true << false;
    QTest::newRow("serial number refused after the restart")
        << int(typeDev742Tu2010) << "reg=257,kind=exception,code=2" << false << false;
    // What an earlier write sent has no part in this one's outcome.
    QTest::newRow("silent after the restart, a configuration written before")
        << int(typeDev742Tu2010) << "reg=257,kind=silence" << false << true;
}

void TstFirmware::blankConfiguration()
{
    QFETCH(int, type);
    QFETCH(QString, fault);
    QFETCH(bool, ok);
    QFETCH(bool, writtenBefore);
    TFirmwareHarness h(SimModel::M742New);
    // An empty serial number stands for a blank device.
    h.sim.setSerialNumber(QString());
    QVERIFY(h.start());
    h.request->setClock([] { return testClock(); });
    if (writtenBefore) {
        // A write whose first block was taken and whose second went
        // unanswered (each asked twice, not ten times): the record it leaves
        // has both a block taken and one whose taking is unknown.
        h.request->iRetries = 2;
        // The second block comes from the same write plan the link follows, so the fault hits that
        // exact block.
        const quint16 iSecond = writePlan(typeDev742New, g_bNewRules).at(1).iRegister;
        SimFault f;
        QVERIFY(SimFault::parse(QStringLiteral("reg=%1,fc=16,kind=silence").arg(iSecond), &f));
        h.sim.addFault(f);
        g_iDevType = typeDev742New;
        QVERIFY(h.run(h.request->bWriteCfg));
        QCOMPARE(int(h.request->iLastError), int(errTimeout));
        QCOMPARE(h.request->lastWrite().iAccepted, 1);
        QVERIFY(h.request->lastWrite().bUnknown);
        // Both attempts taken, unanswered, before the fault goes: one still
        // on the line would otherwise be taken, and written, afterwards.
        QVERIFY(TLinkHarness::waitFor([&h, iSecond] { return h.sim.requestCount(iSecond) == 2; }, 10000));
        h.sim.clearFaults();
        h.sim.clearRecords();
        // Clears the earlier timeout, so it cannot be mistaken for a result of the update.
        h.request->iLastError = 0;
    }
    if (!fault.isEmpty()) {
        SimFault f;
        QVERIFY(SimFault::parse(fault, &f));
        h.sim.addFault(f);
    }
    // What the main window does: the variant's type, the defaults, the request.
    g_iDevType = type;
    clearVelorConfig();
    // The device is armed after the fault is added, so the fault applies to the requests that
    // follow the restart.
    h.sim.bootLoader().arm();
    QVERIFY(h.update());

    const QString sImage = type == typeDev742Tu2010 ? "742(TU2010)" : "742(TU2015)";
    // A snapshot taken once the line has stopped, so late requests are counted too.
    const SimState device = h.settledDevice();
    QCOMPARE(h.sim.bootLoader().records(), recordsOf(sImage));
    // Asked as often as the link tries when it is silent; otherwise once,
    // or again after an answer that came late.
    const int iAsked = device.requestCount(257);
    // A silent device is asked exactly iRetries times. Otherwise it is asked between 1 and
    // iRetries times.
    if (fault.contains("kind=silence"))
        QCOMPARE(iAsked, int(h.request->iRetries));
    else
        QVERIFY2(iAsked >= 1 && iAsked <= h.request->iRetries, qPrintable(QString::number(iAsked)));
    QList<quint16> planned;
    for (const TBlockStep &s : writePlan(typeDev742New, g_bNewRules))
        planned << s.iRegister;
    // On success the function-16 writes follow the plan with repeats dropped. On failure none went
    // out, including nothing left over from the earlier write.
    QCOMPARE(withoutRepeats(registersOf(device.requests, 16)),
             ok ? withoutRepeats(planned) : QList<quint16>());
    if (ok) // the device holds the default configuration
        QCOMPARE(device.image.mid(0x3A, 12), recordBytes(typeDev742New).mid(0x3A, 12));
    QCOMPARE(h.sig.infos.contains("Updating user interface successfull"), ok);
    QCOMPARE(h.request->firmwareOutcome().sText,
             ok ? QString() : QString("Updating user interface is finished whith ERRORS"));
    // Failed before its first block: no part of a configuration went out.
    if (!ok)
        QVERIFY(!h.request->firmwareOutcome().blankWrite.mayBePartial());
    // A blank device never reports the plain writing success.
    QVERIFY(!h.sig.infos.contains("User interface writing successfull"));
}

void TstFirmware::failures_data()
{
    QTest::addColumn<QByteArray>("greeting");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<int>("refused");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("images");
    QTest::addColumn<QList<int>>("errors");
    QTest::addColumn<int>("lastError");
    QTest::addColumn<QList<int>>("events");

    using E = SimBootEvent;
    const QByteArray good = "Velor742 v1.1 ";
    // A different greeting stops the update right after the command, with errBootString.
    QTest::newRow("another greeting") << QByteArray("Velor742 v1.0 ") << true << 0 << 0 << false << "test"
                                      << QList<int>{errBootString} << 0 << QList<int>{E::Command};
    // The greeting must match in length too, so one extra byte is refused.
    QTest::newRow("a greeting one byte longer")
        << QByteArray("Velor742 v1.1 X") << true << 0 << 0 << false << "test" << QList<int>{errBootString}
        << 0 << QList<int>{E::Command};
    // The boot loader is not armed, so nothing answers: errTimeout is signalled and left as the
    // last error.
    QTest::newRow("no boot loader") << good << false << 0 << 0 << false << "test" << QList<int>{errTimeout}
                                    << int(errTimeout) << QList<int>{};
    // refuseRecord(2, 4, false) refuses record 2 four times. Each refusal shows as RecordRefused,
    // and the update signals errBlockFirmware twice.
    QTest::newRow("record refused four times")
        << good << true << 2 << 4 << false << "test" << QList<int>{errBlockFirmware, errBlockFirmware} << 0
        << QList<int>{E::Command,       E::Record,        E::RecordRefused,
                      E::RecordRefused, E::RecordRefused, E::RecordRefused};
    // Here record 1 gets no answer at all, four times, and the errors end with errTimeout.
    QTest::newRow("record unanswered four times")
        << good << true << 1 << 4 << true << "test" << QList<int>{errBlockFirmware, errTimeout} << 0
        << QList<int>{E::Command, E::RecordUnanswered, E::RecordUnanswered, E::RecordUnanswered,
                      E::RecordUnanswered};
    // After three refusals the fourth attempt is taken, and the update ends normally with no
    // errors.
    QTest::newRow("record refused three times, taken the fourth")
        << good << true << 2 << 3 << false << "test" << QList<int>{} << 0
        << QList<int>{E::Command,       E::Record, E::RecordRefused, E::RecordRefused,
                      E::RecordRefused, E::Record, E::End,           E::Restarted};
    // For this row the directory is left empty.
    QTest::newRow("image missing") << good << true << 0 << 0 << false << "missing" << QList<int>{} << 0
                                   << QList<int>{};
    QTest::newRow("image damaged") << good << true << 0 << 0 << false << "damaged" << QList<int>{} << 0
                                   << QList<int>{};
    // Read, a named pipe would hold the exchange until some writer came.
    QTest::newRow("image a named pipe")
        << good << true << 0 << 0 << false << "pipe" << QList<int>{} << 0 << QList<int>{};
    QTest::newRow("image a folder") << good << true << 0 << 0 << false << "folder" << QList<int>{} << 0
                                    << QList<int>{};
}

void TstFirmware::failures()
{
    QFETCH(QByteArray, greeting);
    QFETCH(bool, armed);
    QFETCH(int, refused);
    QFETCH(int, times);
    QFETCH(bool, silent);
    QFETCH(QString, images);
    QFETCH(QList<int>, errors);
    QFETCH(int, lastError);
    QFETCH(QList<int>, events);

    // Every row updates a 743, so the image looked for is named 743.
    TFirmwareHarness h(SimModel::M743);
    h.sim.bootLoader().setBootString(greeting);
    if (refused)
        h.sim.bootLoader().refuseRecord(refused, times, silent);
    QVERIFY(h.start());
    QVERIFY(h.identify());
    QTemporaryDir dir;
    if (images == "damaged") {
        QFile f(dir.filePath("743"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Dropping the last byte leaves the image unreadable as records.
        f.write(testFirmwareImage("743").chopped(1));
    }
    // A FIFO with mode 0600 takes the image's place in the directory.
    if (images == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("743")).constData(), 0600), 0);
    if (images == "folder")
        QVERIFY(QDir(dir.path()).mkdir("743"));
    // Every row except "test" points the link at the temporary directory.
    if (images != "test")
        h.request->setFirmwareDirectory(dir.path());
    if (armed)
        h.sim.bootLoader().arm();
    h.sim.clearRecords();
    h.sig.clear();
    QVERIFY(h.runUpdate());

    QCOMPARE(h.sig.errors, errors);
    QCOMPARE(int(h.request->iLastError), lastError);
    // Judged once the line has stopped: a record the update gave up on is
    // among what the device saw, however late its thread took it.
    const SimState device = h.settledDevice();
    QCOMPARE(kindsOf(h.sim.bootLoader().events()), events);
    if (images != "test") {
        // A damaged image is reported as damaged, while a pipe, a folder or an absent file is
        // reported as missing. In every such case the device saw no request.
        QVERIFY(device.requests.isEmpty());
        QCOMPARE(h.request->firmwareOutcome().sText,
                 QString("The firmware image 743 is %1. Nothing has been sent to the device")
                     .arg(images == "damaged" ? "damaged" : "missing"));
    }
    // Nothing claims a success after a failure.
    const bool bDone = events.contains(SimBootEvent::End);
    QCOMPARE(h.sig.infos.contains("User interface writing successfull"), bDone);
}

QTEST_MAIN(TstFirmware)
#include "tst_firmware.moc"
