// Code tables: stored codes <-> editor combo indices, per model, and the
// tariff-channel list.
#include "images/codetables.h"
#include "images/globals.h"

#include <QtTest>
#include <cstring>

// Registers QTypeTable with Qt's meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(QTypeTable)

class TestCodeTables : public QObject
{
    Q_OBJECT

private slots:
    // Each *_data slot fills a row table that QtTest feeds to the slot of the same name without
    // the suffix, once per row.
    void codeToIndex_data();
    void codeToIndex();
    void indexToCode_data();
    void indexToCode();
    void roundTripEveryIndex_data();
    void roundTripEveryIndex();
    void labels_data();
    void labels();
    void nscSelectable();
    void currentRange_data();
    void currentRange();
    void fixedLists();
    void findElectroTarifesExample();
    void findElectroTarifesRules();
};

void TestCodeTables::codeToIndex_data()
{
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("powCtrl");

    // pc defaults to false, so only rows that name power control expect typeCodeToIndex to report
    // it.
    auto row = [](const char *name, QTypeTable t, int dev, int code, int index, bool pc = false) {
        QTest::newRow(name) << t << dev << code << index << pc;
    };
    // Volumes, 741/742 New Rules
    row("742N flow 0", typeTableVol, 7421, 0, 0);
    row("742N flow 4", typeTableVol, 7421, 4, 4);
    // On 742N, code 5 is a pulse input with power control. It loads as index 0 with the flag set,
    // and row "742N pulse with power control" in indexToCode_data writes it back as 5.
    row("742N flow 5 -> pulse + power control", typeTableVol, 7421, 5, 0, true);
    row("742N flow 6 Vmin", typeTableVol, 7421, 6, 5);
    row("742N flow 7 Vmax", typeTableVol, 7421, 7, 6);
    row("742N flow 8 no water", typeTableVol, 7421, 8, 7);
    row("742N flow 9 out of range", typeTableVol, 7421, 9, -1);
    row("741 flow 8 no water", typeTableVol, 741, 8, 7);
    row("741 flow 255", typeTableVol, 741, 255, -1);
    row("742O flow 5", typeTableVol, 742, 5, 0, true);
    // The old 742 list has five entries (see its labels), so codes past the averaging entry have
    // no combo index.
    row("742O flow 6 not offered", typeTableVol, 742, 6, -1);
    // Volumes, 743 gives 8.. other meanings
    row("743 flow 8 frequency", typeTableVol, 743, 8, 7);
    row("743 flow 9 current", typeTableVol, 743, 9, 8);
    // Codes 9, 10 and 11 all load as index 8, "Current in". On write the current range picks the
    // code: range 0 gives 9, 1 gives 10 and 2 gives 11, as the indexToCode rows show.
    row("743 flow 10 current 0-20", typeTableVol, 743, 10, 8);
    row("743 flow 11 current 0-5", typeTableVol, 743, 11, 8);
    row("743 flow 12 gas dP", typeTableVol, 743, 12, 9);
    row("743 flow 15 vapor", typeTableVol, 743, 15, 12);
    // Code 16 is frequency with power control. It shares index 7 with plain frequency (code 8) and
    // is told apart only by the returned flag.
    row("743 flow 16 frequency + power control", typeTableVol, 743, 16, 7, true);
    row("743 flow 17", typeTableVol, 743, 17, -1);
    // Temperatures
    row("742N temp 0", typeTableTemp, 7421, 0, 0);
    // Codes 0 to 7 all collapse to index 0 ("Phis in"). Writing index 0 back picks the code from
    // the NSC, so nsc 2 stores code 2.
    row("742N temp 7", typeTableTemp, 7421, 7, 0);
    row("742N temp 8 const", typeTableTemp, 7421, 8, 1);
    // Index order differs from code order here: Tcs is code 9 but index 4, while sum and average
    // (codes 10 and 11) take indices 2 and 3.
    row("742N temp 9 tcs", typeTableTemp, 7421, 9, 4);
    row("742N temp 10 sum", typeTableTemp, 7421, 10, 2);
    row("742N temp 11 avg", typeTableTemp, 7421, 11, 3);
    row("742N temp 12", typeTableTemp, 7421, 12, -1);
    row("743 temp 9 resist 100M", typeTableTemp, 743, 9, 0);
    row("743 temp 11 current", typeTableTemp, 743, 11, 1);
    row("743 temp 13 const", typeTableTemp, 743, 13, 2);
    row("743 temp 14 tcs", typeTableTemp, 743, 14, 5);
    row("743 temp 15 sum", typeTableTemp, 743, 15, 3);
    row("743 temp 16 avg", typeTableTemp, 743, 16, 4);
    row("743 temp 17", typeTableTemp, 743, 17, -1);
    // Pressures
    row("press 2 phis", typeTablePress, 7421, 2, 0);
    row("press 3 const", typeTablePress, 7421, 3, 1);
    row("press 6 pcs", typeTablePress, 7421, 6, 4);
    row("press 7", typeTablePress, 7421, 7, -1);
    row("743 press 6 pcs", typeTablePress, 743, 6, 4);
    // Masses, energies
    row("mass 3", typeTableMass, 7421, 3, 3);
    row("mass 4 not in 742", typeTableMass, 7421, 4, -1);
    row("743 mass 5 vapor", typeTableMass, 743, 5, 5);
    row("energy 3", typeTableEnergy, 741, 3, 3);
    row("energy 4", typeTableEnergy, 741, 4, -1);
}

void TestCodeTables::codeToIndex()
{
    QFETCH(QTypeTable, table);
    QFETCH(int, devType);
    QFETCH(int, code);
    QFETCH(int, index);
    QFETCH(bool, powCtrl);
    // The flag starts as the opposite of the expected value, so the check below fails unless
    // typeCodeToIndex writes it in every row, including rows that expect false.
    bool bPowCtrl = !powCtrl;
    QCOMPARE(codes::typeCodeToIndex(table, devType, code, &bPowCtrl), index);
    QCOMPARE(bPowCtrl, powCtrl);
}

void TestCodeTables::indexToCode_data()
{
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("powCtrl");
    QTest::addColumn<int>("nsc");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("code");

    auto row = [](const char *name, QTypeTable t, int dev, int index, bool pc, int nsc, int range,
                  int code) { QTest::newRow(name) << t << dev << index << pc << nsc << range << code; };
    row("742N pulse", typeTableVol, 7421, 0, false, 0, 0, 0);
    row("742N pulse with power control", typeTableVol, 7421, 0, true, 0, 0, 5);
    // Power control changes only the pulse and frequency entries; other indices store their plain
    // code whatever the flag says.
    row("742N elect ignores power control", typeTableVol, 7421, 1, true, 0, 0, 1);
    row("742N Vmin", typeTableVol, 7421, 5, false, 0, 0, 6);
    row("742N no water", typeTableVol, 7421, 7, false, 0, 0, 8);
    row("742N index 8", typeTableVol, 7421, 8, false, 0, 0, -1);
    row("743 elect ignores power control", typeTableVol, 743, 1, true, 0, 0, 1);
    row("743 current in", typeTableVol, 743, 8, false, 0, 0, 9);
    row("743 current in 0-5", typeTableVol, 743, 8, false, 0, 2, 11);
    // The current range alone decides the code: range 1 gives 10 even with power control on.
    row("743 current in ignores power control", typeTableVol, 743, 8, true, 0, 1, 10);
    row("743 frequency with power control", typeTableVol, 743, 7, true, 0, 0, 16);
    row("743 vapor", typeTableVol, 743, 12, false, 0, 0, 15);
    row("742N temp phis 500P", typeTableTemp, 7421, 0, false, 2, 0, 2);
    row("742N temp tcs", typeTableTemp, 7421, 4, false, 0, 0, 9);
    row("743 temp resist 100M", typeTableTemp, 743, 0, false, 9, 0, 9);
    row("743 temp current 0-20", typeTableTemp, 743, 1, false, 0, 1, 11);
    row("743 temp tcs", typeTableTemp, 743, 5, false, 0, 0, 14);
    row("press phis 0-5", typeTablePress, 7421, 0, false, 0, 2, 2);
    row("press pcs", typeTablePress, 7421, 4, false, 0, 0, 6);
    // Index 5, "Range\nextension", is listed for 743 pressures but has no stored code, so
    // typeIndexToCode returns -1.
    row("743 range extension has no code", typeTablePress, 743, 5, false, 0, 0, -1);
    row("743 mass vapor", typeTableMass, 743, 4, false, 0, 0, 4);
    row("742N mass 4", typeTableMass, 7421, 4, false, 0, 0, -1);
}

void TestCodeTables::indexToCode()
{
    QFETCH(QTypeTable, table);
    QFETCH(int, devType);
    QFETCH(int, index);
    QFETCH(bool, powCtrl);
    QFETCH(int, nsc);
    QFETCH(int, range);
    QFETCH(int, code);
    // Only the three fields under test are set from the row; the rest of the context keeps its
    // default values.
    codes::TInputContext ctx;
    ctx.bPowCtrl = powCtrl;
    ctx.iNsc = nsc;
    ctx.iCurrentRange = range;
    QCOMPARE(codes::typeIndexToCode(table, devType, index, ctx), code);
}

void TestCodeTables::roundTripEveryIndex_data()
{
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<int>("devType");
    // One row per model and table: 742 is the old model and 7421 the new one. Row names use the
    // table prefix, for example "741 q" for energies.
    for (int dev : {741, 742, 7421, 743})
        for (QTypeTable t : {typeTableVol, typeTableTemp, typeTablePress, typeTableMass, typeTableEnergy})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(dev).arg(codes::tablePrefix(t))))
                << t << dev;
}

void TestCodeTables::roundTripEveryIndex()
{
    // Every selectable entry that stores a code loads back as itself, whatever
    // the device row of its input says (power control, NSC, current range).
    QFETCH(QTypeTable, table);
    QFETCH(int, devType);
    const int n = codes::typeItems(table, devType).size();
    QVERIFY(n > 0);
    // The NSC list length sets how many NSC values the context loop tries for this model.
    const int nNsc = codes::nscItems(devType).size();
    for (int index = 0; index < n; ++index) {
        // Walks every combination of 2 power-control values × nNsc NSC indices × 3 current ranges.
        // With nNsc = 8 there are 48 contexts; context 17 gives bPowCtrl 1, iNsc 17/2 % 8 = 0 and
        // range 17/16 = 1.
        for (int context = 0; context < 2 * nNsc * 3; ++context) {
            codes::TInputContext ctx;
            ctx.bPowCtrl = context % 2;
            ctx.iNsc = context / 2 % nNsc;
            ctx.iCurrentRange = context / (2 * nNsc);
            const int code = codes::typeIndexToCode(table, devType, index, ctx);
            // Entries that store no code in this context, such as the 743 range extension, cannot
            // round-trip and are skipped.
            if (code < 0)
                continue;
            // typeCodeToIndex is called without the flag pointer, so only the index is compared
            // here.
            QVERIFY2(codes::typeCodeToIndex(table, devType, code) == index,
                     qPrintable(QString("index %1 stored as %2").arg(index).arg(code)));
        }
    }
}

void TestCodeTables::labels_data()
{
    QTest::addColumn<QStringList>("actual");
    QTest::addColumn<QStringList>("expected");
    // The label lists are built while rows are added, and labels() compares them exactly,
    // including spelling and order.
    QTest::newRow("742N flow") << codes::typeLabels(typeTableVol, 7421)
                               << QStringList{"Pulse in", "Elect in", "Const", "Summ/Diff", "Avg",
                                              "Vmin", "Vmax", "NoWater"};
    QTest::newRow("741 flow") << codes::typeLabels(typeTableVol, 741)
                              << QStringList{"Pulse in", "Elect in", "Const", "Summ/Diff", "Avg",
                                             "Vmin", "Vmax", "No water"};
    QTest::newRow("742O flow") << codes::typeLabels(typeTableVol, 742)
                               << QStringList{"Pulse in", "Elect in", "Const", "Summ", "Avg"};
    QTest::newRow("743 flow") << codes::typeLabels(typeTableVol, 743)
                              << QStringList{"Pulse in", "Elect in", "Const", "Summ/Diff", "Avg",
                                             "Vmin", "Vmax", "Frequency", "Current in",
                                             "F_gas(dP,p,t)", "F_gas(v,t,p)", "Over Limit Cons._gas",
                                             "F_vapor(dP,p,t)"};
    QTest::newRow("742N temp") << codes::typeLabels(typeTableTemp, 7421)
                               << QStringList{"Phis in", "Const", "Summ/Diff", "Avg", "Tcs"};
    QTest::newRow("743 temp") << codes::typeLabels(typeTableTemp, 743)
                              << QStringList{"Resist in", "Current in", "Const", "Summ/Diff", "Avg", "Tcs"};
    QTest::newRow("743 press") << codes::typeLabels(typeTablePress, 743)
                               << QStringList{"Phis in", "Const", "Summ/Diff", "Avg", "Pcs", "Range\nextension"};
    QTest::newRow("743 mass") << codes::typeLabels(typeTableMass, 743)
                              << QStringList{"Phis in", "Const", "Summ/Diff", "Avg", "F(dP,P,t) vapor",
                                             "F(v,t,p) vapor"};
    QTest::newRow("energy") << codes::typeLabels(typeTableEnergy, 7421)
                            << QStringList{"Phis in", "Summ/Diff", "Qmin", "Qmax"};
    // The mass table's emergency list stops before "Alarm", which only the volume list offers.
    QTest::newRow("emergency vol") << codes::emergencyLabels(typeTableVol)
                                   << QStringList{"Not processed", "Control", "Replace", "Alarm"};
    QTest::newRow("emergency mass") << codes::emergencyLabels(typeTableMass)
                                    << QStringList{"Not processed", "Control", "Replace"};
    QTest::newRow("time averaging") << codes::timeAveragingLabels()
                                    << QStringList{"1min", "3min", "5min", "10min", "20min"};
    QTest::newRow("nsc 742") << codes::nscLabels(7421)
                             << QStringList{"50P", "100P", "500P", "1000P", "Pt50", "Pt100", "Pt500", "Pt1000"};
    QTest::newRow("nsc 743") << codes::nscLabels(743)
                             << QStringList{"50P", "100P", "500P", "1000P", "Pt50", "Pt100", "Pt500",
                                            "Pt1000", "50M", "100M"};
    QTest::newRow("units press") << codes::unitsPressLabels() << QStringList{"kgf/sm2", "MPa"};
    QTest::newRow("units energy") << codes::unitsEnergyLabels()
                                  << QStringList{"GCal", "GJ", "MJ", "MWh", "kWh"};
}

void TestCodeTables::labels()
{
    QFETCH(QStringList, actual);
    QFETCH(QStringList, expected);
    QCOMPARE(actual, expected);
}

void TestCodeTables::nscSelectable()
{
    QList<int> selectable;
    // On 7421 only NSC indices 1, 2, 5 and 6 (100P, 500P, Pt100, Pt500) are marked selectable. On
    // 743 every entry is.
    const auto items = codes::nscItems(7421);
    for (int i = 0; i < items.size(); ++i)
        if (items[i].bSelectable)
            selectable << i;
    QCOMPARE(selectable, (QList<int>{1, 2, 5, 6}));
    for (const auto &item : codes::nscItems(743))
        QVERIFY(item.bSelectable);
}

void TestCodeTables::currentRange_data()
{
    QTest::addColumn<float>("fMin");
    QTest::addColumn<float>("fMax");
    QTest::addColumn<int>("range");
    QTest::newRow("4-20") << 4.0f << 20.0f << 0;
    QTest::newRow("0-20") << 0.0f << 20.0f << 1;
    QTest::newRow("0-5") << 0.0f << 5.0f << 2;
    QTest::newRow("2-20 unknown") << 2.0f << 20.0f << -1;
    // Limits are truncated before matching: 4.5 becomes 4 and 20.6 becomes 20, which gives range 0
    // (4-20).
    QTest::newRow("truncation 4.5-20.6") << 4.5f << 20.6f << 0;
    QTest::newRow("zero record") << 0.0f << 0.0f << -1;
    QTest::newRow("nan") << 0.0f << std::numeric_limits<float>::quiet_NaN() << -1;
    // Limits no integer holds: no range, and no undefined conversion on the way.
    QTest::newRow("max current 1e30") << 0.0f << 1e30f << -1;
    QTest::newRow("min current -1e30") << -1e30f << 0.0f << -1;
    QTest::newRow("max current +inf") << 0.0f << std::numeric_limits<float>::infinity() << -1;
    QTest::newRow("difference beyond float") << -3e38f << 3e38f << -1;
    QTest::newRow("difference 2^31") << 0.0f << 2147483648.0f << -1;
}

void TestCodeTables::currentRange()
{
    QFETCH(float, fMin);
    QFETCH(float, fMax);
    QFETCH(int, range);
    QCOMPARE(codes::currentRangeFromLimits(fMin, fMax), range);
    // For each known range, the limits that currentRangeLimits reports must map back to the same
    // range.
    if (range >= 0) {
        // a and b are given values first, so they are defined even if currentRangeLimits does not
        // write them.
        float a = -1, b = -1;
        QVERIFY(codes::currentRangeLimits(range, &a, &b));
        QCOMPARE(codes::currentRangeFromLimits(a, b), range);
    }
}

void TestCodeTables::fixedLists()
{
    QCOMPARE(codes::massControlLabels(), (QStringList{"G<-UstBM", "|G|>UstBM"}));
    QCOMPARE(codes::coherenceTypeLabels(), (QStringList{"Avg", "Avg by vol", "Avg by mass"}));
    QCOMPARE(codes::powCtrlLabels(), (QStringList{"not processed", "processed"}));
    QCOMPARE(codes::currentRangeLabels(), (QStringList{"4-20", "0-20", "0-5"}));
    QCOMPARE(codes::dayTypeLabels(), (QStringList{"Working day", "Day off", "Holiday"}));
    // There are five averaging entries (indices 0 to 4), so index 5 has no minute value and gives
    // -1.
    QCOMPARE(codes::timeAveragingMinutes(5), -1);
    float a, b;
    // Only ranges 0 to 2 exist, so range 3 makes currentRangeLimits return false.
    QVERIFY(!codes::currentRangeLimits(3, &a, &b));
    QCOMPARE(codes::tablePrefix(typeTableEnergy), QStringLiteral("q"));
    // The flowmeter table has no prefix, unlike the five type tables used in the round-trip rows.
    QVERIFY(codes::tablePrefix(typeTableFlowmeters).isEmpty());
}

void TestCodeTables::findElectroTarifesExample()
{
    // g_listElectChannels is global and findElectroTarifes only appends to it, so it is cleared
    // first. The configuration is reset too.
    g_listElectChannels.clear();
    clearVelorConfig();
    findElectroTarifes(typeDev741);
    // The 741 default image holds tariffs 1 and 2. Each new tariff t is appended as channel
    // (t-1)×0x10.
    QCOMPARE(g_listElectChannels, (QList<quint8>{0x00, 0x10}));

    // An image whose only tariff is 3 appends 0x20; the default image again adds nothing.
    TTimeTariff only3[kTariffDayTypes][kTariffPoints];
    // Filling with 0xFF makes every point {0xFF, 0xFF}, which ends its row, so only the points set
    // below are read.
    memset(only3, 0xFF, sizeof(only3));
    // Hour 8, tariff 3: not yet in the list, so channel 0x20 is appended after the existing two.
    only3[0][0] = {8, 3};
    findElectroTarifes(only3);
    QCOMPARE(g_listElectChannels, (QList<quint8>{0x00, 0x10, 0x20}));
    // A second image whose channels are all already listed leaves the list unchanged, because
    // duplicates are not appended.
    findElectroTarifes(typeDev742New);
    QCOMPARE(g_listElectChannels, (QList<quint8>{0x00, 0x10, 0x20}));
}

void TestCodeTables::findElectroTarifesRules()
{
    g_listElectChannels.clear();
    // The image is indexed as [day type][point], and each point is read as {hour, tariff}.
    TTimeTariff t[kTariffDayTypes][kTariffPoints];
    memset(t, 0xFF, sizeof(t));
    // Row 0: tariff 0 and 7 are passed over, reading goes on to tariff 4.
    t[0][0] = {1, 0};
    t[0][1] = {2, 7};
    t[0][2] = {3, 4};
    // Row 1 ends at once: the later tariff 2 is not read.
    t[1][0] = {0xFF, 0xFF};
    t[1][1] = {5, 2};
    // Row 2: an ending hour with a real tariff still counts; six full points.
    for (int e = 0; e < kTariffPoints; ++e)
        t[2][e] = {quint8(e), quint8(e % 2 ? 1 : 3)};
    // Hour 0xFF with a real tariff does not end the row: tariff 3 is still added, and reading goes
    // on to the next point.
    t[2][0] = {0xFF, 3};
    findElectroTarifes(t);
    // The order follows reading order: row 0 gives tariff 4 (0x30), then row 2 gives tariff 3
    // (0x20) and tariff 1 (0x00).
    QCOMPARE(g_listElectChannels, (QList<quint8>{0x30, 0x20, 0x00}));
}

// Generates main() with a QCoreApplication instead of a GUI application and runs every private
// slot of TestCodeTables.
QTEST_GUILESS_MAIN(TestCodeTables)
#include "tst_codetables.moc"
