// The main window's device commands against the simulated calculator: read,
// write and clear, the compatibility check, the calibration constants, the
// float byte order and the key commands of the history table.

#include "devicebench.h"
#include "testshare.h"

#include "editors/qmanualconfigbase.h"
#include "imagefixtures.h"
#include "link/deviceclock.h"
#include "link/linkerrors.h"
#include "link/qrequest.h"
#include "store/cfgdatabase.h"

#include "simfault.h"

#include "store/historymodel.h"
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QToolBox>
#include <QtTest>

// Registers SimModel with the meta-type system so it can be a QTest data column, fetched with
// QFETCH in every row that picks a simulator model.
Q_DECLARE_METATYPE(SimModel)

namespace {

// Parses the fault text and adds it to the simulator; a text that fails to parse stops the whole
// run through qFatal, so a mistyped fault in a data row can never pass as a row with no fault.
void addFault(SimCalculator &sim, const QString &sFault)
{
    SimFault f;
    if (!SimFault::parse(sFault, &f))
        qFatal("bad fault %s", qPrintable(sFault));
    sim.addFault(f);
}

/// A configuration with one volume channel of type `iType` on input
/// `iSlot0` + 1, a comment and non-default season data.
void prepareRecord(int iDevType, quint8 iType = 0, qint8 iSlot0 = 0)
{
    clearVelorConfig();
    // The lambda takes `auto &cfg`, so this one fill compiles against whichever configuration
    // structure withRecord passes it for iDevType.
    auto fill = [&](auto &cfg) {
        cfg.iStructUseV = 1;
        cfg.volParams[0].iType = iType;
        // Narrowed from qint8, a negative slot wraps: the "no input chosen" row passes -1, which
        // stores 255 here.
        cfg.volParams[0].sources[0] = quint8(iSlot0);
        cfg.iReportDay = 17;
        cfg.fTColdHeatPeriod = 7.5f;
        // Copies six bytes with no terminating zero; the bytes of systNames after them are left as
        // they were.
        memcpy(cfg.systNames, "Boiler", 6);
        cfg.sComment = QStringLiteral("stored");
    };
    fixtures::withRecord(iDevType, fill);
}

/// Where `a` and `b` first differ, with the bytes from there; empty when equal.
QString firstDifference(const QByteArray &a, const QByteArray &b)
{
    // Walks to the end of the longer array, so a length mismatch counts as a difference at the
    // shorter one's end. For 01 02 03 against 01 02 04 it returns "0x2: 03 | 04"; for 01 against
    // 01 02 it returns "0x1:  | 02", the side past its end empty.
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a.at(i) != b.at(i))
            return QString("0x%1: %2 | %3")
                .arg(i, 0, 16)
                .arg(QString(a.mid(i, 8).toHex(' ')), QString(b.mid(i, 8).toHex(' ')));
    }
    return QString();
}

/// The simulator's image holds `record` in every block a write of it sends.
void compareWritten(const QByteArray &device, const QByteArray &record, int iDevType, bool bNewRules)
{
    // Only Write steps are checked, each on its own slice of both images, and bNewRules picks
    // which write plan is followed. Comparing the step text plus the difference against the step
    // text alone makes a failure name the step and show the first differing bytes. A failed
    // QCOMPARE returns only from this helper; the failure is still recorded against the calling
    // test.
    for (const TBlockStep &s : writePlan(iDevType, bNewRules)) {
        if (s.kind != TBlockKind::Write)
            continue;
        QCOMPARE(s.sStepText + QLatin1Char(' ') +
                     firstDifference(device.mid(s.iOffset, s.iLength), record.mid(s.iOffset, s.iLength)),
                 s.sStepText + QLatin1Char(' '));
    }
}

/// A configuration as an editor stores it: a pulse volume channel on
/// flowmeter input 2 and, with `iThermometer`, a Pt100 temperature channel
/// on that thermometer input; the passports of the inputs in use filled in,
/// every thermometer passport 100P unless a channel reads it.
void prepareReadable(int iDevType, int iThermometer)
{
    clearVelorConfig();
    auto fill = [&](auto &cfg) {
        cfg.iStructUseV = 3; // in use, locked in the archive
        cfg.iCountV = 1;
        auto &v = cfg.volParams[0];
        memcpy(v.sName, "Flow", 4);
        v.iType = 0;
        v.sources[0] = 1;
        v.fPulseWeight = 2.5f;
        v.iTimeAveraging = 1;
        v.iEmergency = 1;
        auto &f = cfg.flowmeters[1];
        memcpy(f.sName, "VSR", 3);
        memcpy(f.sNumber, "1234", 4);
        f.iDU = 50;
        f.fPulseWeight = 2.5f;
        f.fMin = 0.5f;
        f.fMax = 30.0f;
        f.iCheckDay = 1;
        f.iCheckMonth = 6;
        f.iCheckYear = 24;
        for (auto &r : cfg.flowmeters)
            r.iPulseOutNumber = 1; // 1 to 4; the editors store 1 for none
        for (auto &t : cfg.termometers)
            t.iNSC = 1;
        for (auto &p : cfg.pressuremeters) { // an empty row shows and stores 4-20 mA
            p.fMinCurrent = 4.0f;
            p.fMaxCurrent = 20.0f;
        }
        if (iThermometer > 0) {
            cfg.iStructUseT = 3;
            cfg.iCountT = 1;
            auto &c = cfg.tempParams[0];
            memcpy(c.sName, "Temp", 4);
            c.iType = 5;
            // The row counts inputs from 1 and the record from 0: thermometer 3 becomes source 2
            // and passport termometers[2].
            c.sources[0] = quint8(iThermometer - 1);
            c.iEmergency = 1;
            auto &t = cfg.termometers[iThermometer - 1];
            memcpy(t.sName, "KTPTR", 5);
            memcpy(t.sNumber, "77", 2);
            // Replaces the iNSC of 1 given to every thermometer above, for the passport this
            // channel reads only.
            t.iNSC = 5;
            t.fMin = 0.0f;
            t.fMax = 150.0f;
            t.sClass = 'A';
            t.iLdip = 80;
            t.iCheckDay = 2;
            t.iCheckMonth = 7;
            t.iCheckYear = 24;
        }
        memset(cfg.systDescription, 0xFF, sizeof(cfg.systDescription));
        cfg.sComment = QStringLiteral("on the device");
    };
    fixtures::withRecord(iDevType, fill);
}

/// The simulator holding `record` in every block a write of it sends.
void putOnDevice(SimCalculator &sim, const QByteArray &record, int iDevType)
{
    // Starts from the simulator's current image, so bytes outside the write blocks keep the
    // simulator's own values; every type but typeDev742Old follows the new-rules plan.
    QByteArray image = sim.image();
    for (const TBlockStep &s : writePlan(iDevType, iDevType != typeDev742Old)) {
        if (s.kind == TBlockKind::Write)
            image.replace(s.iOffset, s.iLength, record.mid(s.iOffset, s.iLength));
    }
    // QVERIFY here returns only from this helper, so the calling test goes on after a refused
    // image, with the failure recorded.
    QVERIFY(sim.setImage(image));
}

/// `a` and `b` agree in every block a read fetches.
void compareRead(const QByteArray &a, const QByteArray &b, int iDevType)
{
    // Only Read steps are compared, each failure named by its step text as in compareWritten.
    for (const TBlockStep &s : readPlan(iDevType)) {
        if (s.kind == TBlockKind::Read)
            QCOMPARE(s.sStepText + QLatin1Char(' ') +
                         firstDifference(a.mid(s.iOffset, s.iLength), b.mid(s.iOffset, s.iLength)),
                     s.sStepText + QLatin1Char(' '));
    }
}

// The block starts as a fresh simulator's own calibration for the model, so every byte not set
// here keeps the simulator's value.
QByteArray calibrationBlock(SimModel model, float fResRef, float fVoltRef, float fInput1, quint16 iQuartz)
{
    SimCalculator sim(model);
    QByteArray block = sim.calibration();
    // memcpy puts each float in host byte order; calibrationToClipboard passes 1.5, 100, 0.00001
    // and 65535, which its expected texts show as 1.5, 100, 1e-05 and 65535.
    auto putFloat = [&block](int iOffset, float f) { memcpy(block.data() + iOffset, &f, 4); };
    putFloat(9, fResRef);
    putFloat(13, fVoltRef);
    putFloat(17, fInput1);
    // The quartz value goes low byte first: 0x1234 gives 0x34 at 41 and 0x12 at 42, and 65535
    // gives FF at both.
    block[41] = char(iQuartz & 0xFF);
    block[42] = char(iQuartz >> 8);
    return block;
}

} // namespace

class TstDeviceCommands : public QObject
{
    Q_OBJECT

    void models_data();

private slots:
    // Every row waits on the simulated line: the rows are shared out among
    // processes that run side by side.
    void init() { VELOR_TEST_SHARE(); }
    void read_data() { models_data(); }
    void read();
    void readWithSchemeCode_data();
    void readWithSchemeCode();
    void readThatFails_data();
    void readThatFails();
    void readStoppedByRefusedBlock();
    void write_data() { models_data(); }
    void write();
    void writeRefused_data();
    void writeRefused();
    void roundTrip_data();
    void roundTrip();
    void conversionOffered_data();
    void conversionOffered();
    void clear();
    void calibrationToClipboard_data();
    void calibrationToClipboard();
    void floatOrder_data();
    void floatOrder();
    void serviceButtonsToggle();
};

// Declared before the private slots, so QtTest does not run it as a test of its own; read_data and
// write_data call it to share the four model rows.
void TstDeviceCommands::models_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::newRow("741") << SimModel::M741;
    QTest::newRow("742 Old rules") << SimModel::M742Old;
    QTest::newRow("742 New Rules") << SimModel::M742New;
    QTest::newRow("743") << SimModel::M743;
}

void TstDeviceCommands::read()
{
    QFETCH(SimModel, model);
    const int iDevType = devTypeOf(model);
    TDeviceBench b(model);
    // Without a scheme code the editor opens without the table-type question.
    if (const int iScheme = linkLayout(iDevType)->iNumScheme; iScheme >= 0) {
        // Reached only for layouts with a scheme code, iNumScheme 0 or more; other models keep
        // their image as it is.
        QByteArray img = b.sim.image();
        img.replace(iScheme, 4, QByteArray(4, '\0'));
        QVERIFY(b.sim.setImage(img));
    }
    QVERIFY(b.open());
    // Set to something other than "-1" so the check after the read shows that the read itself
    // reset it.
    g_sIdCfg = QStringLiteral("12");
    clearVelorConfig();
    // The expectation is built from the cleared record and the simulator's image before the read;
    // mid(4) drops the four leading bytes, whose first two are checked on their own below as the
    // device type, little-endian.
    const QByteArray expected = expectedAfterRead(iDevType, recordBytes(iDevType), b.sim.image()).mid(4);
    // The queued Yes answers the read confirmation; asked then records every box shown, and
    // exactly one is expected.
    b.ui.answerMessage(QMessageBox::Yes);
    b.child<QPushButton>("btnReadDevice")->click();

    QCOMPARE(b.ui.asked.size(), 1);
    QCOMPARE(b.ui.asked.first().sText, QStringLiteral("Read configuration from device?"));
    QCOMPARE(g_iDevType, iDevType);
    QCOMPARE(g_sIdCfg, QStringLiteral("-1"));
    QCOMPARE(recordBytes(iDevType).mid(4).toHex(), expected.toHex());
    QCOMPARE(recordBytes(iDevType).left(2), le16(quint16(iDevType)));
    QVERIFY(b.log().contains(" Info: Configuration read successfull"));
    // The elapsed time is logged as minutes, seconds and milliseconds, each of any number of
    // digits.
    QVERIFY(QRegularExpression(" Info: Time reading \\d+min \\d+sec \\d+msec").match(b.log()).hasMatch());
    QCOMPARE(int(b.w->request()->iLastError), 0);

    // Every model opens in its own editor, showing what was read.
    const QList<QManualConfigBase *> editors = b.w->findChildren<QManualConfigBase *>();
    // Counts every editor below the window, so a second one opened by the read would fail here.
    QCOMPARE(editors.size(), 1);
    QManualConfigBase *editor = editors.first();
    QCOMPARE(editor->modelLayout().iDevType, iDevType);
    QCOMPARE(b.w->manualEditor(iDevType), editor);
    QVERIFY(editor->isVisible());
    // The editor's hardware number equals the simulator's serial number, so what it shows came
    // from the device.
    QCOMPARE(editor->findChild<QLineEdit *>("leHardwareNumber")->text(), b.sim.serialNumber());
}

void TstDeviceCommands::readWithSchemeCode_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<int>("answer"); // Cancel, Master, Manual configuration
    QTest::addColumn<bool>("editor");
    // Answer 2 picks Manual configuration and expects an editor; answer 0 picks Cancel and expects
    // none.
    QTest::newRow("741, manual configuration") << SimModel::M741 << 2 << true;
    QTest::newRow("742 New Rules, cancelled") << SimModel::M742New << 0 << false;
}

void TstDeviceCommands::readWithSchemeCode()
{
    QFETCH(SimModel, model);
    QFETCH(int, answer);
    QFETCH(bool, editor);
    const int iDevType = devTypeOf(model);
    TDeviceBench b(model);
    QByteArray img = b.sim.image();
    // Unlike read(), the scheme code is set to the bytes 86 00 00 00, a non-zero value, so the
    // read asks the table-type question.
    img.replace(linkLayout(iDevType)->iNumScheme, 4, QByteArray::fromHex("86000000"));
    QVERIFY(b.sim.setImage(img));
    QVERIFY(b.open());
    b.ui.answerMessage(QMessageBox::Yes);
    // Answers are taken in order: the confirmation takes the Yes, the table-type question takes
    // the choice index.
    b.ui.answerChoice(answer);
    b.child<QPushButton>("btnReadDevice")->click();

    QCOMPARE(b.ui.asked.last().sTitle, QStringLiteral("Table type"));
    QCOMPARE(b.ui.asked.last().options, QStringList({"Cancel", "Master", "Manual configuration"}));
    QCOMPARE(b.w->findChildren<QManualConfigBase *>().size(), editor ? 1 : 0);
    // Cancelled, the record keeps what was read.
    const TImageBytes read = imageBytes(iDevType);
    // The scheme code bytes in the model's image after the read are the ones put on the simulator.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(read.pData) + linkLayout(iDevType)->iNumScheme, 4),
             QByteArray::fromHex("86000000"));
}

void TstDeviceCommands::readThatFails_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("timeoutBox");
    // Only this row expects the extra box saying the device does not answer; reads that fail at
    // register 520 or 262 end with the two confirmation boxes alone.
    QTest::newRow("silent device") << "reg=1800,kind=silence" << true;
    QTest::newRow("silent in the middle") << "reg=520,kind=silence" << false;
    QTest::newRow("damaged answers") << "reg=262,kind=crc" << false;
    // Busy on every attempt: the device refused nothing, it never answered.
    QTest::newRow("busy in the middle") << "reg=520,kind=exception,code=6" << false;
}

void TstDeviceCommands::readThatFails()
{
    QFETCH(QString, fault);
    QFETCH(bool, timeoutBox);
    TDeviceBench b(SimModel::M742New);
    addFault(b.sim, fault);
    // timingFor gives the silence rows the short answer time-out, as every attempt there waits it
    // out, and the other rows the roomy one.
    QVERIFY(b.open(timingFor(fault)));
    // A configuration of the program's own, which a failed read leaves alone.
    prepareRecord(typeDev742New);
    g_iDevType = typeDev742New;
    const QByteArray before = recordBytes(typeDev742New);
    // The 741 record is checked too: the failed read leaves the other model's record alone as well
    // as its own.
    const QByteArray before741 = recordBytes(typeDev741);

    // Declined, the read sends nothing, so the simulator's request log stays empty.
    b.ui.answerMessage(QMessageBox::No);
    b.child<QPushButton>("btnReadDevice")->click();
    QCOMPARE(g_sIdCfg, QStringLiteral("-1"));
    QVERIFY(b.sim.requestLog().isEmpty());

    b.ui.answerMessage(QMessageBox::Yes);
    b.child<QPushButton>("btnReadDevice")->click();
    // Worked count: the declined confirmation and the accepted one make 2; the box saying the
    // device does not answer makes 3.
    QCOMPARE(b.ui.countOf(QScriptedUi::Message), timeoutBox ? 3 : 2);
    if (timeoutBox)
        QVERIFY(b.ui.asked.last().sText.startsWith("A device is not answered."));
    QVERIFY(b.log().contains(" Info: Time reading "));
    QVERIFY2(b.status().startsWith(" Error: Reading the configuration failed at step "), qPrintable(b.status()));
    QVERIFY(!b.log().contains("Configuration read successfull"));
    QCOMPARE(recordBytes(typeDev742New), before);
    QCOMPARE(recordBytes(typeDev741), before741);
    QCOMPARE(g_iDevType, int(typeDev742New));
    QCOMPARE(int(b.w->request()->iLastError), 0);
}

void TstDeviceCommands::readStoppedByRefusedBlock()
{
    // A device that lacks the flowmeter passports refuses their block.
    TDeviceBench b(SimModel::M742New);
    addFault(b.sim, "reg=785,kind=exception,code=2");
    QVERIFY(b.open());
    // Whatever was loaded before must not show through the blocks not read.
    prepareRecord(typeDev742New, 1, 3);
    // The 0x86 scheme code and the record prepared above are non-default, so any of it left after
    // the read shows in the comparisons below.
    g_cfg742New.iNumScheme = 0x86;
    b.ui.answerMessage(QMessageBox::Yes);
    b.child<QPushButton>("btnReadDevice")->click();

    // The log reports success and names the flowmeter step, while iLastError holds errExchange
    // from the refused block.
    QVERIFY(b.log().contains(" Info: Configuration read successfull"));
    QVERIFY(b.log().contains("Structure of flowmeters describe reading"));
    QCOMPARE(int(b.w->request()->iLastError), int(errExchange));
    // The counts follow what was read.
    QVERIFY(g_cfg742New.iCountV > 0);
    QCOMPARE(int(g_cfg742New.iCountV), int(countUsedChannels(g_cfg742New.iStructUseV)));
    // Read up to the refused block, the defaults in the tables after it.
    const QByteArray device = b.sim.image();
    const QByteArray got = recordBytes(typeDev742New);
    clearVelorConfig();
    const QByteArray defaults = recordBytes(typeDev742New);
    const TLinkLayout &L = *linkLayout(typeDev742New);
    // From the seasons up to the flowmeter passports the record matches the device; from
    // iStructUseT to the thermometer passports it holds defaults, and the scheme code set to 0x86
    // above is back to its default.
    QCOMPARE(got.mid(L.iSeasons, L.iFlowmeters - L.iSeasons).toHex(),
             device.mid(L.iSeasons, L.iFlowmeters - L.iSeasons).toHex());
    QCOMPARE(got.mid(L.iStructUseT, L.iTermometers - L.iStructUseT).toHex(),
             defaults.mid(L.iStructUseT, L.iTermometers - L.iStructUseT).toHex());
    QCOMPARE(got.mid(L.iNumScheme, 4), defaults.mid(L.iNumScheme, 4));
}

void TstDeviceCommands::write()
{
    QFETCH(SimModel, model);
    const int iDevType = devTypeOf(model);
    TDeviceBench b(model);
    prepareRecord(iDevType);
    // The configuration is stored as a row before the window opens; the confirmation below names
    // it as №1.
    b.store(iDevType);
    QVERIFY(b.open());
    clearVelorConfig();
    b.ui.answerMessage(QMessageBox::Yes);
    b.child<QPushButton>("pbWriteCfgToDev")->click();

    QCOMPARE(b.ui.asked.first().sText,
             QStringLiteral("Write configuration №1 to device?\nATTENTION Device clock will be set same as "
                            "system clock"));
    QCOMPARE(b.ui.countOf(QScriptedUi::Message), 1);
    QVERIFY(b.log().contains(" Info: Time writing "));
    QCOMPARE(b.status(), QStringLiteral(" Info: Configuration writed successfull"));
    // M742Old alone is checked against the old-rules write plan.
    compareWritten(b.sim.image(), recordBytes(iDevType), iDevType, model != SimModel::M742Old);
    // The first write logged under 98 carries the date block of testClock, the clock the bench
    // gives the request, so the device clock is set from it rather than from the wall clock.
    QCOMPARE(b.sim.writes(98).value(0).payload, currentDateBlock(testClock()));
    QCOMPARE(g_sIdCfg, QStringLiteral("-1"));
}

void TstDeviceCommands::writeRefused_data()
{
    QTest::addColumn<SimModel>("device");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("slot0");
    QTest::addColumn<QString>("refusal");
    const QString sNoWater742 = "The user interface version must be more or equeal of 1.18. Current user "
                                "interface version is 1.17";
    const QString sNoWater741 = "The user interface version must be more or equeal of 4.9. Current user "
                                "interface version is 4.8";
    QTest::newRow("another model") << SimModel::M742New << "1.23" << QString() << 741 << 0 << 0
                                   << "Selected device - Velor-741, not same as connected device - Velor-742 "
                                      "(New Rules)\nWriting aborted";
    // Slot 4 is the fifth input counted from 0, past the four pulse inputs the test writes into
    // the calibration, so the write is refused naming 4; slot 3, input 4, is accepted in the next
    // row.
    QTest::newRow("input 5 of 4") << SimModel::M742New << "1.23" << QString() << 7421 << 0 << 4
                                  << "Current configuration contain number flowmeters more then is allowed "
                                     "to connect in connected device (4)";
    QTest::newRow("input 4 of 4") << SimModel::M742New << "1.23" << QString() << 7421 << 0 << 3 << QString();
    // Slot -1 stores 255 in the record, and the write is still accepted.
    QTest::newRow("no input chosen") << SimModel::M742New << "1.23" << QString() << 7421 << 1 << -1
                                     << QString();
    // Channel type 8 is refused below interface 1.18 on a 742 and below 4.9 on a 741, as the
    // refusal texts give; the version that just reaches the limit is accepted.
    QTest::newRow("no water, 1.17") << SimModel::M742New << "1.17" << QString() << 7421 << 8 << 0
                                    << sNoWater742;
    QTest::newRow("no water, 1.18") << SimModel::M742New << "1.18" << QString() << 7421 << 8 << 0
                                    << QString();
    QTest::newRow("741 no water, 4.8")
        << SimModel::M741 << "4.8" << QString() << 741 << 8 << 0 << sNoWater741;
    QTest::newRow("741 no water, 4.9") << SimModel::M741 << "4.9" << QString() << 741 << 8 << 0 << QString();
    QTest::newRow("silent device") << SimModel::M742New << "1.23"
                                   << "reg=1800,kind=silence" << 7421 << 0 << 0
                                   << "A device is not answered. Check connections settings (left bottom "
                                      "corner),physical line connection of a device and device connection "
                                      "settings";
}

void TstDeviceCommands::writeRefused()
{
    QFETCH(SimModel, device);
    QFETCH(QString, version);
    QFETCH(QString, fault);
    QFETCH(int, stored);
    QFETCH(int, type);
    QFETCH(int, slot0);
    QFETCH(QString, refusal);
    TDeviceBench b(device);
    // The version text is split at its dot: "1.17" sets interface version 1 and 17.
    b.sim.setInterfaceVersion(quint8(version.section('.', 0, 0).toInt()),
                              quint8(version.section('.', 1).toInt()));
    QByteArray calibr = b.sim.calibration();
    calibr[49] = 4; // four pulse inputs
    QVERIFY(b.sim.setCalibration(calibr));
    if (!fault.isEmpty())
        addFault(b.sim, fault);
    prepareRecord(stored, quint8(type), qint8(slot0));
    b.store(stored);
    QVERIFY(b.open(timingFor(fault)));
    b.ui.answerMessage(QMessageBox::Yes);
    b.child<QPushButton>("pbWriteCfgToDev")->click();

    // The registers of requests with function code 16; a refused write must leave this list empty,
    // an accepted one must not.
    const QList<quint16> writes = registersOf(b.sim.requestLog(), 16);
    if (refusal.isEmpty()) {
        QVERIFY(b.log().contains(" Info: Configuration writed successfull"));
        QVERIFY(!writes.isEmpty());
        return;
    }
    QVERIFY(writes.isEmpty());
    // value(1) is the box after the confirmation; value() gives an empty prompt when there is
    // none, so a missing box fails the compare instead of reading past the list.
    QCOMPARE(b.ui.asked.value(1).sText, refusal);
    // A refusal logs its last line, "Writing aborted" for the model mismatch; a fault row logs the
    // failed step instead.
    QVERIFY(b.log().contains(fault.isEmpty() ? refusal.section('\n', -1)
                                             : QString(" Error: Writing the configuration failed at step ")));
    QCOMPARE(b.ui.countOf(QScriptedUi::Message), 2); // no conversion offered
    QCOMPARE(int(b.w->request()->iLastError), 0);
}

void TstDeviceCommands::roundTrip_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<int>("thermometer"); // input of the temperature channel; 0: none
    QTest::newRow("742 New Rules, no temperature channel") << SimModel::M742New << 0;
    QTest::newRow("742 New Rules, thermometer on input 3") << SimModel::M742New << 3;
    QTest::newRow("741, thermometer on input 3") << SimModel::M741 << 3;
    QTest::newRow("742 Old rules, thermometer on input 3") << SimModel::M742Old << 3;
    QTest::newRow("743, thermometer on input 3") << SimModel::M743 << 3;
}

void TstDeviceCommands::roundTrip()
{
    // Read, stored by the editor as it stands, written back and read again:
    // the device holds the stored configuration, and the second read is the first.
    QFETCH(SimModel, model);
    QFETCH(int, thermometer);
    const int iDevType = devTypeOf(model);
    TDeviceBench b(model);
    prepareReadable(iDevType, thermometer);
    // The device gets the prepared record in its write blocks before a row is stored and the
    // window opens.
    putOnDevice(b.sim, recordBytes(iDevType), iDevType);
    b.store(iDevType); // a row before: the read is stored after it
    QVERIFY(b.open());
    b.ui.answerMessage(QMessageBox::Yes);
    b.child<QPushButton>("btnReadDevice")->click();
    QVERIFY(b.log().contains(" Info: Configuration read successfull"));
    const QByteArray first = recordBytes(iDevType);

    QManualConfigBase *editor = b.w->manualEditor(iDevType);
    QVERIFY(editor && editor->isVisible());
    // These models never deliver their passports: the editor asks to store
    // without them.
    const bool bPassportsRead = model == SimModel::M741 || model == SimModel::M742New;
    if (!bPassportsRead)
        b.ui.answerMessage(QMessageBox::Yes);
    // The accept slot returns 0 when the editor stores; conversionOffered sees -1 when the store
    // is refused.
    QCOMPARE(int(editor->on_actionAccept_triggered()), 0);
    QHistoryModel *history = b.w->historyModel();
    // Two rows: the one stored before the window opened and the one the editor added, selected as
    // row 1.
    QCOMPARE(history->rowCount(), 2);
    QCOMPARE(b.child<QTableView>("tableView")->currentIndex().row(), 1);
    // The row's image as the database holds it is the reference for the write and for the second
    // read.
    const QByteArray stored = cfgdb::readCfg(history->record(1).value("id").toInt()).image;

    b.ui.answerMessage(QMessageBox::Yes);
    b.child<QPushButton>("pbWriteCfgToDev")->click();
    QCOMPARE(b.status(), QStringLiteral(" Info: Configuration writed successfull"));
    compareWritten(b.sim.image(), stored, iDevType, model != SimModel::M742Old);

    b.ui.answerMessage(QMessageBox::Yes);
    b.child<QPushButton>("btnReadDevice")->click();
    const QByteArray second = recordBytes(iDevType);
    // The second read agrees with the stored row in every read block and, byte for byte, with the
    // first read.
    compareRead(second, stored, iDevType);
    QCOMPARE(firstDifference(second, first), QString());
}

void TstDeviceCommands::conversionOffered_data()
{
    QTest::addColumn<SimModel>("device");
    QTest::newRow("742 New Rules") << SimModel::M742New;
    QTest::newRow("743") << SimModel::M743;
}

void TstDeviceCommands::conversionOffered()
{
    QFETCH(SimModel, device);
    // The device name as the mismatch box spells it for each row.
    const QString sDevice = device == SimModel::M742New ? "Velor-742 (New Rules)" : "Velor-743";
    TDeviceBench b(device);
    prepareRecord(typeDev742Old);
    memcpy(g_cfg742Old.systDescription, "\x11\x12\xB0\xFF", 4);
    const int iOldId = b.store(typeDev742Old);
    QVERIFY(b.open());
    // A snapshot of the stored Old-rules row, compared at the end to show that storing the
    // conversion adds a row and leaves this one unchanged.
    const QByteArray oldStored = cfgdb::readCfg(iOldId).image;

    // The stored configuration opens in the Old-rules editor, which is left.
    auto *view = b.child<QTableView>("tableView");
    view->selectRow(0);
    // The slot is called through the meta-object by name with the view's current index, as a
    // double-click on row 0 would.
    QVERIFY(QMetaObject::invokeMethod(b.w.get(), "on_tableView_doubleClicked",
                                      Q_ARG(QModelIndex, view->currentIndex())));
    QManualConfigBase *oldEditor = b.w->manualEditor(typeDev742Old);
    QVERIFY(oldEditor && oldEditor->isVisible());
    oldEditor->on_actionDecline_triggered();
    QVERIFY(!oldEditor->isVisible());

    // Something of another configuration in the New-Rules record.
    g_cfg742New.iNumScheme = 0x86;
    g_cfg742New.iUnitsP = 3;

    // Three answers for one press: Yes to the write confirmation, Ok to the model mismatch box, No
    // to the offer to change the rules type.
    b.ui.answerMessage(QMessageBox::Yes);
    b.ui.answerMessage(QMessageBox::Ok);
    b.ui.answerMessage(QMessageBox::No);
    b.child<QPushButton>("pbWriteCfgToDev")->click();
    QCOMPARE(b.ui.asked.value(1).sText,
             "Selected device - Velor-742 (Old rules), not same as connected device - " + sDevice +
                 "\nWriting aborted");
    QCOMPARE(b.ui.asked.value(2).sText, QStringLiteral("Change rules type?"));
    // Declining the offer opens no New-Rules editor.
    QVERIFY(!b.w->manualEditor(typeDev742New));

    // The same press again, with Yes to the offer this time.
    b.ui.answerMessage(QMessageBox::Yes);
    b.ui.answerMessage(QMessageBox::Ok);
    b.ui.answerMessage(QMessageBox::Yes);
    b.child<QPushButton>("pbWriteCfgToDev")->click();
    // Converting writes nothing to the device: there are no requests with function code 16.
    QVERIFY(registersOf(b.sim.requestLog(), 16).isEmpty());
    // The New-Rules editor opens the converted configuration as a new one.
    QManualConfigBase *editor = b.w->manualEditor(typeDev742New);
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->metaObject()->className(), "QManualConfig742New");
    QCOMPARE(g_sIdCfg, QStringLiteral("-1"));
    QCOMPARE(g_iDevType, int(typeDev742New));
    // The comment and report day come from the Old-rules configuration, while the scheme code and
    // iUnitsP put in the New-Rules record above are back to 0: the conversion replaced that record
    // rather than merging into it.
    QCOMPARE(g_cfg742New.sComment, QStringLiteral("stored"));
    QCOMPARE(int(g_cfg742New.iReportDay), 17);
    QCOMPARE(g_cfg742New.iNumScheme, 0u);
    QCOMPARE(int(g_cfg742New.iUnitsP), 0);

    // While another copy holds the database the store is refused: an error
    // wherever it shows, never a notice.
    QVERIFY(!cfgdb::finishIntegrityCheck().bDamaged);
    // SQLite's busy_timeout makes a statement on the default connection give up after waiting
    // about 50 ms for a lock, so the refused store returns quickly.
    QVERIFY(QSqlQuery().exec(QStringLiteral("PRAGMA busy_timeout = 50")));
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(programdir::file(QStringLiteral("db.sl3")));
        QVERIFY(other.open());
        // An exclusive transaction on a second connection to the same file holds the lock another
        // running copy would.
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        // Only log text after this length is checked, so earlier notices do not count.
        const int iLog = b.log().size();
        b.ui.answerMessage(QMessageBox::Yes); // the pulse input has no flowmeter described
        QCOMPARE(int(editor->on_actionAccept_triggered()), -1);
        QVERIFY2(b.status().startsWith(QStringLiteral(" Error: ")), qPrintable(b.status()));
        QVERIFY(b.log().mid(iLog).contains(QStringLiteral("Another copy of the program")));
        QVERIFY2(!b.log().mid(iLog).contains(QStringLiteral(" Info: ")), qPrintable(b.log().mid(iLog)));
        // Rolling back ends the exclusive transaction and frees the lock before the next store.
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    // Called after the block, once `other` is gone, since Qt requires that no QSqlDatabase object
    // of a connection remain when it is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("other"));

    // Stored, it is a new row, shown as the newest; the Old-rules one stays.
    b.ui.answerMessage(QMessageBox::Yes); // the pulse input has no flowmeter described
    QCOMPARE(int(editor->on_actionAccept_triggered()), 0);
    QHistoryModel *history = b.w->historyModel();
    // Two rows: the Old-rules one and the converted one, selected as the newest.
    QCOMPARE(history->rowCount(), 2);
    QCOMPARE(view->currentIndex().row(), 1);
    QCOMPARE(cfgdb::readCfg(iOldId).image, oldStored);
    const QByteArray converted = cfgdb::readCfg(history->record(1).value("id").toInt()).image;
    // The converted row's first two bytes hold typeDev742New, little-endian.
    QCOMPARE(converted.left(2), le16(quint16(typeDev742New)));
}

void TstDeviceCommands::clear()
{
    TDeviceBench b(SimModel::M741);
    QVERIFY(b.open());
    b.ui.answerMessage(QMessageBox::Yes);
    b.child<QPushButton>("pbClearDev")->click();

    QCOMPARE(
        b.ui.asked.first().sText,
        QStringLiteral("Clear configuration of connected device?\nATTENTION Device clock will be set same "
                       "as system clock"));
    QVERIFY(b.log().contains(" Info: Time writing "));
    QCOMPARE(b.status(), QStringLiteral(" Info: Configuration cleared successfull"));
    // Cleared again, the record is the default configuration that clearing the device should have
    // put into every write block.
    clearVelorConfig();
    compareWritten(b.sim.image(), recordBytes(typeDev741), typeDev741, true);
    // Default seasons, report day and tariff points; the PC's clock.
    QCOMPARE(b.sim.image().mid(0x3A, 13).toHex(' '), QByteArray("05 05 0f 09 00 00 70 41 00 00 a0 40 01"));
    QCOMPARE(b.sim.image().mid(0xC83, 4).toHex(' '), QByteArray("07 01 17 02"));
    QCOMPARE(b.sim.writes(98).value(0).payload, currentDateBlock(testClock()));
}

void TstDeviceCommands::calibrationToClipboard_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<QString>("text");
    // Inputs 2 to 6 keep the simulator's 49.91 to 49.95.
    QTest::newRow("741") << SimModel::M741
                         << "Зав. номер 07410001\n"
                            "          Эквивалентное входное сопротивление по\n"
                            "                           токовым входам, Ом\n"
                            "RIэт1\tRIэт2\tRIэт3\tRIэт4\n"
                            "1e-05\t49.91\t49.92\t49.93\n"
                            "Опорное сопротивление Rэт1=\t\t\t1.5\n"
                            "Опорное напряжение Uэт2=\t\t\t100\n"
                            "Коэф. кор-ии частоты кварц. генер. Тэт=\t\t\t65535\n"
                            "Контрольная сумма калибровочных\n"
                            "коэффициентов КСкалибр=\t\t\t23205";
    const QString s742 = "\tЭквивалентное входное сопротивление по шести токовым входам, Ом\n"
                         "\tRIэт1\tRIэт2\tRIэт3\tRIэт4\tRIэт5\tRIэт6\n"
                         "%1\t1e-05\t49.91\t49.92\t49.93\t49.94\t49.95\n"
                         "\tОпорное сопротивление Rэт=\t\t\t1.5\n"
                         "\tОпорное напряжение Uэт=\t\t\t100\n"
                         "\tКоэф. кор-ии частоты кварц. генер. Тэт=\t\t\t65535\n"
                         "\tКонтрольная сумма калибровочных коэффициентов КСкалибр=%2";
    // arg fills %1 with the serial number first, then %2 with the checksum.
    QTest::newRow("742 New Rules") << SimModel::M742New << s742.arg("74210001").arg(23205);
    // Old rules: no checksum register; the block keeps its first value.
    QTest::newRow("742 Old rules") << SimModel::M742Old << s742.arg("07420001").arg(0);
    QTest::newRow("743") << SimModel::M743
                         << "\tЭквивалентное входное сопротивление по шести токовым входам, Ом\n"
                            "\tRIэт1\tRIэт2\tRIэт3\tRIэт4\tRIэт5\tRIэт6\n"
                            "07430001\t1e-05\t49.91\t49.92\t49.93\t49.94\t49.95\n"
                            "\tОпорное сопротивление Rэт1=\t\t\t1.5\n"
                            "\tОпорное сопротивление Rэт2=\t\t\t1000\n"
                            "\tОпорное напряжение Uэт=\t\t\t100\n"
                            "\tКоэф. кор-ии частоты кварц. генер. Тэт=\t\t\t65535\n"
                            "\tКонтрольная сумма калибровочных коэффициентов КСкалибр=23205";
}

void TstDeviceCommands::calibrationToClipboard()
{
    QFETCH(SimModel, model);
    QFETCH(QString, text);
    TDeviceBench b(model);
    QVERIFY(b.sim.setCalibration(calibrationBlock(model, 1.5f, 100.0f, 0.00001f, 65535)));
    // The checksum 23205 appears in every expected text but the Old-rules one, which shows 0.
    b.sim.setCalibrationCrc(23205);
    // It ends waiting out a device that does not answer.
    QVERIFY(b.open(firmwareTiming(kShortTimeoutMs)));
    // The press reads the constants, puts the text on the clipboard and confirms with a box in
    // Russian.
    b.child<QPushButton>("btnReadCoef")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QCOMPARE(b.ui.asked.last().sTitle, QStringLiteral("Информация"));
    QCOMPARE(b.ui.asked.last().sText, QStringLiteral("Данные скопированы в буфер обмена"));

    // A device that does not answer: the clipboard keeps what it had.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    // The silence at register 257 makes the next read fail; the text set just above must still be
    // on the clipboard after it.
    addFault(b.sim, "reg=257,kind=silence");
    b.child<QPushButton>("btnReadCoef")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(b.ui.asked.last().sTitle, QStringLiteral("Ошибка"));
    QCOMPARE(b.ui.asked.last().sText,
             QStringLiteral("В ходе опроса прибора произошли ошибки - данных для отображения нет"));
}

void TstDeviceCommands::floatOrder_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("chosen"); // empty: cancelled
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("order");
    // Worked: the device starts at order 1, shown as the current item "1 0 3 2"; choosing "3 2 1
    // 0", the third item, sets order 2.
    QTest::newRow("set") << QString() << "3 2 1 0" << 1 << "Writing parameter in device is SUCCESSFULL" << 2;
    QTest::newRow("cancelled") << QString() << QString() << 1
                               << "Cancel is pressed. Writing parameter in device is stopped" << 1;
    // A refused read of register 1544 shows no list, current -1, and leaves order 1; with fc=16
    // only the write is refused, so the list shows but the order stays 1.
    QTest::newRow("not supported") << "reg=1544,kind=exception,code=2" << QString() << -1
                                   << "The device not support order of sequence bytes in float. Writing "
                                      "parameter in device is stopped"
                                   << 1;
    QTest::newRow("write refused") << "reg=1544,fc=16,kind=exception,code=4"
                                   << "0 1 2 3" << 1 << "ERROR writing parameter in device" << 1;
}

void TstDeviceCommands::floatOrder()
{
    QFETCH(QString, fault);
    QFETCH(QString, chosen);
    QFETCH(int, current);
    QFETCH(QString, outcome);
    QFETCH(int, order);
    TDeviceBench b(SimModel::M742New);
    // Every row starts the device at order 1, the index of the current item the list should show.
    b.sim.setFloatOrder(1);
    if (!fault.isEmpty())
        addFault(b.sim, fault);
    QVERIFY(b.open());
    // Shown so that the key clicks reach the table.
    b.w->show();
    auto *table = b.child<QTableView>("tableView");

    // Alt alone: with Shift, with Control, or without Alt nothing happens.
    QTest::keyClick(table, Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_F);
    QVERIFY(b.ui.asked.isEmpty());
    // The first Alt+F is declined: one box, and nothing is sent to the device.
    b.ui.answerMessage(QMessageBox::No);
    QTest::keyClick(table, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(b.ui.asked.size(), 1);
    QVERIFY(b.sim.requestLog().isEmpty());

    // Queued for the second Alt+F: Yes, then the item or a cancel of the list.
    b.ui.answerMessage(QMessageBox::Yes);
    if (chosen.isEmpty())
        b.ui.answerCancel();
    else
        b.ui.answerItem(chosen);
    QTest::keyClick(table, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(b.ui.asked.last().sText, outcome);
    const bool bAsked = current >= 0;
    QCOMPARE(b.ui.countOf(QScriptedUi::Item), bAsked ? 1 : 0);
    if (bAsked) {
        // Prompt 0 is the declined box and prompt 1 the accepted one, so the list is prompt 2.
        const QScriptedUi::Prompt item = b.ui.asked.value(2);
        QCOMPARE(item.sTitle, QStringLiteral("Choice..."));
        QCOMPARE(item.options, QStringList({"0 1 2 3", "1 0 3 2", "3 2 1 0", "2 3 0 1"}));
        QCOMPARE(item.iCurrent, current);
    }
    QCOMPARE(int(b.sim.floatOrder()), order);
}

void TstDeviceCommands::serviceButtonsToggle()
{
    TDeviceBench b(SimModel::M742New);
    QVERIFY(b.open());
    b.w->show();
    // Waiting for the window to be exposed makes isVisible follow what a user would see.
    QVERIFY(QTest::qWaitForWindowExposed(b.w.get()));
    auto *table = b.child<QTableView>("tableView");
    auto *firmware = b.child<QPushButton>("pbWritefirmwareToDev");
    auto *coef = b.child<QPushButton>("btnReadCoef");
    auto *toolBox = b.child<QToolBox>("toolBox");
    QVERIFY(!firmware->isVisible());

    // The firmware button's page is open: each press turns it over.
    toolBox->setCurrentIndex(3);
    QTest::keyClick(table, Qt::Key_U, Qt::AltModifier);
    QVERIFY(firmware->isVisible());
    QTest::keyClick(table, Qt::Key_U, Qt::AltModifier);
    QVERIFY(!firmware->isVisible());
    // Another page open: the button is never seen, so every press shows it.
    toolBox->setCurrentIndex(0);
    // Sent to the window rather than the table; two presses here leave the button visible, where
    // two presses on its own page left it hidden.
    QTest::keyClick(b.w.get(), Qt::Key_U, Qt::AltModifier);
    QTest::keyClick(b.w.get(), Qt::Key_U, Qt::AltModifier);
    toolBox->setCurrentIndex(3);
    QVERIFY(firmware->isVisible());

    toolBox->setCurrentIndex(1);
    QTest::keyClick(table, Qt::Key_C, Qt::AltModifier);
    QVERIFY(coef->isVisible());
    QTest::keyClick(table, Qt::Key_C, Qt::AltModifier);
    QVERIFY(!coef->isVisible());
    // Alt with Control does not toggle it: the button stays hidden.
    QTest::keyClick(table, Qt::Key_C, Qt::AltModifier | Qt::ControlModifier);
    QVERIFY(!coef->isVisible());
}

// QTEST_MAIN creates a full application object, which the window, its widgets and the clipboard
// need.
QTEST_MAIN(TstDeviceCommands)
#include "tst_devicecommands.moc"
