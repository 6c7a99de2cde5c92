// Whether a configuration suits the connected device: input counts of the
// three sensor kinds and the interface a "no water" channel needs.

#include "images/codetables.h"
#include "images/derived.h"
#include "images/globals.h"
#include "link/devicecheck.h"

#include <QtTest>

// Each row of check_data puts one source into one channel of one model's configuration, and check
// compares the verdict of checkConfigFor with the row's expectation.
class TstDeviceCheck : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
};

void TstDeviceCheck::check_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("table"); // 0 volume, 1 temperature, 2 pressure
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("channelsInUse");
    QTest::addColumn<int>("sourceType");
    QTest::addColumn<int>("slot0");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sensor");

    // Short names for the three verdicts the rows expect, which keeps each row on one line.
    const int ok = TConfigCheck::Ok, inputs = TConfigCheck::TooManyInputs, old = TConfigCheck::OldInterface;
    // The device has 4 pulse, 3 resistance and 2 current inputs.
    QTest::newRow("pulse input 5") << 7421 << 0 << 0 << 1 << int(flowPulseIn) << 4 << 0x117 << inputs << 0;
    // slot0 is the zero-based input. Here 3 is input 4, the last of the 4 pulse inputs, so the row
    // passes. The row above uses 4, which is input 5, and is refused.
    QTest::newRow("pulse input 4") << 7421 << 0 << 0 << 1 << int(flowPulseIn) << 3 << 0x117 << ok << 0;
    QTest::newRow("power-controlled input 5")
        << 742 << 0 << 0 << 1 << int(flowPulseInPowCtrl) << 4 << 0 << inputs << 0;
    QTest::newRow("electric input 5") << 741 << 0 << 0 << 1 << int(flowElectIn) << 4 << 0x409 << inputs << 0;
    // A slot of -1 means no input is chosen. It counts against no limit, so the row passes.
    QTest::newRow("no input chosen") << 7421 << 0 << 0 << 1 << int(flowElectIn) << -1 << 0x117 << ok << 0;
    QTest::newRow("a computed channel") << 7421 << 0 << 0 << 1 << int(flowConst) << 9 << 0x117 << ok << 0;
    // The source sits in channel 1 while only one channel is in use. It is expected to be ignored,
    // even though it names input 10.
    QTest::newRow("beyond the channels in use")
        << 7421 << 0 << 1 << 1 << int(flowPulseIn) << 9 << 0x117 << ok << 0;
    // On an Old-rules 742 a no-water source on input 5 passes. The same source on a New-rules 742
    // (next row) is refused as too many inputs.
    QTest::newRow("no water on input 5, Old rules")
        << 742 << 0 << 0 << 1 << int(flowNoWater) << 4 << 0 << ok << 0;
    QTest::newRow("no water on input 5")
        << 7421 << 0 << 0 << 1 << int(flowNoWater) << 4 << 0x117 << inputs << 0;
    // Version 0x111 is too old for a no-water channel. The verdict names 0x111 and needs 0x112,
    // one above it.
    QTest::newRow("no water, 1.17") << 7421 << 0 << 0 << 1 << int(flowNoWater) << 0 << 0x111 << old << 0;
    QTest::newRow("no water, 4.8") << 741 << 0 << 0 << 1 << int(flowNoWater) << 0 << 0x408 << old << 0;
    // This row uses channel 2 of 3 in use. Slot 3 is the fourth thermometer, and only 3 are
    // allowed.
    QTest::newRow("thermometer input 4")
        << 7421 << 1 << 2 << 3 << int(nscPt1000) << 3 << 0x117 << inputs << 1;
    QTest::newRow("constant temperature") << 7421 << 1 << 0 << 1 << int(tempConst) << 3 << 0x117 << ok << 1;
    QTest::newRow("current input 3") << 741 << 2 << 0 << 1 << int(pressPhis0_5) << 2 << 0x409 << inputs << 2;
    QTest::newRow("constant pressure") << 741 << 2 << 0 << 1 << int(pressConst) << 2 << 0x409 << ok << 2;
    QTest::newRow("743") << 743 << 0 << 0 << 1 << int(flowPulseIn) << 9 << 0 << ok << 0;
}

void TstDeviceCheck::check()
{
    QFETCH(int, type);
    QFETCH(int, table);
    QFETCH(int, channel);
    QFETCH(int, channelsInUse);
    QFETCH(int, sourceType);
    QFETCH(int, slot0);
    QFETCH(int, version);
    QFETCH(int, kind);
    QFETCH(int, sensor);

    // Clears all configurations, so only the channel this row sets differs from the defaults.
    clearVelorConfig();
    // A generic lambda, because the four configuration structs share these member names but are
    // different types.
    auto fill = [&](auto &cfg) {
        auto put = [&](auto &params, auto &iCount) {
            params[channel].iType = quint8(sourceType);
            // Going through qint8 turns -1 into 0xFF for the unsigned source field.
            params[channel].sources[0] = quint8(qint8(slot0));
            iCount = quint8(channelsInUse);
        };
        if (table == 0)
            put(cfg.volParams, cfg.iCountV);
        else if (table == 1)
            put(cfg.tempParams, cfg.iCountT);
        else
            put(cfg.pressParams, cfg.iCountP);
        cfg.iVerInterface = quint16(version);
    };
    // 742 stands for the Old-rules configuration and 7421 for the New-rules one. Any other type
    // falls to the 743.
    switch (type) {
    case 741:
        fill(g_cfg741);
        break;
    case 742:
        fill(g_cfg742Old);
        break;
    case 7421:
        fill(g_cfg742New);
        break;
    default:
        fill(g_cfg743);
        break;
    }
    // These limits mirror the device described above check_data: 4 pulse, 3 resistance and 2
    // current inputs.
    TCalibrConst limits{};
    limits.iMaxFlowmeters = 4;
    limits.iMaxTermometers = 3;
    limits.iMaxPressuremeters = 2;

    const TConfigCheck res = checkConfigFor(type, limits);
    QCOMPARE(int(res.kind), kind);
    // The table index doubles as the sensor kind. 4 - sensor gives 4, 3 and 2 for tables 0, 1 and
    // 2, which are exactly the limits set above.
    if (kind == TConfigCheck::TooManyInputs) {
        QCOMPARE(res.iSensorKind, sensor);
        QCOMPARE(res.iAllowed, 4 - sensor);
    }
    if (kind == TConfigCheck::OldInterface) {
        QCOMPARE(int(res.iVersion), version);
        QCOMPARE(int(res.iNeeded), version + 1);
    }
}

QTEST_MAIN(TstDeviceCheck)
#include "tst_devicecheck.moc"
