// Editor rules below the widgets: default inputs, formula kinds, the range
// of a replacement value, the mass "Replace" rule, the subsystem walk and the
// record moves of a row removal.
#include "rules/editorimage.h"
#include "rules/editorlogic.h"
#include "images/globals.h"

#include <QtTest>

using namespace editorlogic;
using formula::TSlots;

// Registers QTypeTable and TSlots as metatypes so they can be QTest data columns.
Q_DECLARE_METATYPE(QTypeTable)
Q_DECLARE_METATYPE(TSlots)

class TestEditorLogic : public QObject
{
    Q_OBJECT

private slots:
    void defaultInput_data();
    void defaultInput();
    void formulaModes_data();
    void formulaModes();
    void replaceRanges_data();
    void replaceRanges();
    void checkedSlots_data();
    void checkedSlots();
    void gasChecks_data();
    void gasChecks();
    void massReplaceRule_data();
    void massReplaceRule();
    void subsystemMarksWalk();
    void moveUp_data();
    void moveUp();
    void clearOnRemove();
    void cellNumbers();
    void plansCoverEveryOfferedType();
};

// The cases fit (row mod devices) + 1, and 0 when there are no devices. For example, row 4 of 3
// devices gives 4 mod 3 + 1 = 2.
void TestEditorLogic::defaultInput_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("index");
    QTest::newRow("row 2 of 4 devices") << 2 << 4 << 3;
    QTest::newRow("row 2 of 2 devices wraps") << 2 << 2 << 1;
    QTest::newRow("row 4 of 3 devices wraps") << 4 << 3 << 2;
    QTest::newRow("no devices") << 2 << 0 << 0;
    QTest::newRow("first row, one device") << 0 << 1 << 1;
}

void TestEditorLogic::defaultInput()
{
    QFETCH(int, row);
    QFETCH(int, devices);
    QFETCH(int, index);
    QCOMPARE(defaultInputIndex(row, devices), index);
}

// A replacement range is ordered whichever end comes first. A non-finite start becomes 0. A
// non-finite end takes the table's default upper bound: 100 for volumes and 150 for temperatures.
void TestEditorLogic::replaceRanges_data()
{
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("a device's limits") << typeTableVol << 0.5 << 12.0 << 0.5 << 12.0;
    QTest::newRow("below zero") << typeTableTemp << -50.0 << 180.0 << -50.0 << 180.0;
    QTest::newRow("the wrong way round") << typeTableVol << 12.0 << 0.5 << 0.5 << 12.0;
    QTest::newRow("no number at the start") << typeTableTemp << nan << 120.0 << 0.0 << 120.0;
    QTest::newRow("no number at the end") << typeTableVol << 3.0 << inf << 3.0 << 100.0;
    QTest::newRow("no number at all") << typeTableTemp << -inf << nan << 0.0 << 150.0;
}

void TestEditorLogic::replaceRanges()
{
    QFETCH(QTypeTable, table);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, min);
    QFETCH(double, max);
    const TMarks range = replaceRange(table, {start, end});
    QCOMPARE(range.dStart, min);
    QCOMPARE(range.dEnd, max);
}

void TestEditorLogic::formulaModes_data()
{
    QTest::addColumn<int>("dev");
    QTest::addColumn<QTypeTable>("table");
    // Each type index gives its formula dialog mode, where -1 means no dialog.
    QTest::addColumn<QList<int>>("modes"); // by type index
    QTest::newRow("volumes") << 7421 << typeTableVol << QList<int>{-1, -1, -1, 3, 4, -1, -1, -1};
    QTest::newRow("temperatures") << 7421 << typeTableTemp << QList<int>{-1, -1, 3, 4, -1};
    QTest::newRow("pressures") << 7421 << typeTablePress << QList<int>{-1, -1, 3, 4, -1};
    // A mass constant keeps its value in the cell: no dialog.
    QTest::newRow("masses") << 7421 << typeTableMass << QList<int>{1, -1, 3, 4};
    QTest::newRow("energies") << 7421 << typeTableEnergy << QList<int>{0, 3, 0, 0};
    // 743: the gas and vapour types take pressure-drop (5) and v-t-p (6)
    // arguments, the pressures' range extension three pressures (7).
    QTest::newRow("743 volumes") << 743 << typeTableVol
                                 << QList<int>{-1, -1, -1, 3, 4, -1, -1, -1, -1, 5, 6, -1, 5};
    QTest::newRow("743 temperatures") << 743 << typeTableTemp << QList<int>{-1, -1, -1, 3, 4, -1};
    QTest::newRow("743 pressures") << 743 << typeTablePress << QList<int>{-1, -1, 3, 4, -1, 7};
    QTest::newRow("743 masses") << 743 << typeTableMass << QList<int>{1, -1, 3, 4, 5, 6};
    QTest::newRow("743 energies") << 743 << typeTableEnergy << QList<int>{0, 3, 0, 0};
}

void TestEditorLogic::formulaModes()
{
    QFETCH(int, dev);
    QFETCH(QTypeTable, table);
    QFETCH(QList<int>, modes);
    for (int i = 0; i < modes.size(); ++i)
        QCOMPARE(formulaMode(table, i, dev), modes[i]);
    // The index one past the list gives -1, so the list covers every type of the table.
    QCOMPARE(formulaMode(table, modes.size(), dev), -1);
}

void TestEditorLogic::checkedSlots_data()
{
    QTest::addColumn<int>("dev"); // 742: the Old-rules plans
    QTest::addColumn<QTypeTable>("table");
    // Each type index gives the number of operand slots that are checked before storing. A 0 means
    // no operands are checked.
    QTest::addColumn<QList<int>>("counts"); // operand slots the check before storing reads, by type index
    // The 741/742 volume average (entry 4) is left out; the 743 averages of
    // volumes and temperatures are read over slots 0-2.
    QTest::newRow("volumes") << 7421 << typeTableVol << QList<int>{0, 0, 0, 6, 0, 0, 0, 0};
    QTest::newRow("741 volumes") << 741 << typeTableVol << QList<int>{0, 0, 0, 6, 0, 0, 0, 0};
    QTest::newRow("Old volumes") << 742 << typeTableVol << QList<int>{0, 0, 0, 6, 0};
    QTest::newRow("temperatures") << 7421 << typeTableTemp << QList<int>{0, 0, 6, 6, 0};
    QTest::newRow("Old pressures") << 742 << typeTablePress << QList<int>{0, 0, 6, 6, 0};
    QTest::newRow("masses") << 741 << typeTableMass << QList<int>{0, 0, 6, 6};
    QTest::newRow("energies") << 7421 << typeTableEnergy << QList<int>{0, 6, 0, 0};
    QTest::newRow("743 volumes") << 743 << typeTableVol << QList<int>{0, 0, 0, 6, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("743 temperatures") << 743 << typeTableTemp << QList<int>{0, 0, 0, 6, 3, 0};
    QTest::newRow("743 pressures") << 743 << typeTablePress << QList<int>{0, 0, 6, 6, 0, 0};
    QTest::newRow("743 masses") << 743 << typeTableMass << QList<int>{0, 0, 6, 6, 0, 0};
}

void TestEditorLogic::checkedSlots()
{
    QFETCH(int, dev);
    QFETCH(QTypeTable, table);
    QFETCH(QList<int>, counts);
    for (int i = 0; i < counts.size(); ++i) {
        // Model 742 uses the Old-rules plans. Every listed index must have a plan before its slots
        // are counted.
        const TTypePlan *plan = dev == 742 ? typePlanOldRules(table, i, dev) : typePlan(table, i, dev);
        QVERIFY(plan);
        QCOMPARE(checkedOperandSlots(*plan), counts[i]);
    }
}

void TestEditorLogic::gasChecks_data()
{
    QTest::addColumn<int>("check");
    // rows holds the row counts of the volume, temperature and pressure tables. The two remaining
    // counts are 0.
    QTest::addColumn<QList<int>>("rows"); // volumes, temperatures, pressures
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("refusal");
    QTest::newRow("dP: all there") << int(gasNeedsTempPress) << QList<int>{1, 1, 1} << 0 << int(gasAllowed);
    QTest::newRow("dP: no pressure") << int(gasNeedsTempPress) << QList<int>{3, 2, 0} << 2
                                     << int(gasTempPressEmpty);
    QTest::newRow("dP: no temperature")
        << int(gasNeedsTempPress) << QList<int>{3, 0, 2} << 2 << int(gasTempPressEmpty);
    QTest::newRow("vtp: second row") << int(gasNeedsVolTempPress) << QList<int>{2, 1, 1} << 1
                                     << int(gasAllowed);
    QTest::newRow("vtp: first row") << int(gasNeedsVolTempPress) << QList<int>{2, 1, 1} << 0
                                    << int(gasFirstRow);
    // With a single volume row, even row 0 gets gasTablesEmpty and not gasFirstRow, so the table
    // counts are checked before the row position.
    QTest::newRow("vtp: one volume") << int(gasNeedsVolTempPress) << QList<int>{1, 1, 1} << 0
                                     << int(gasTablesEmpty);
    QTest::newRow("vtp: no pressure")
        << int(gasNeedsVolTempPress) << QList<int>{4, 1, 0} << 3 << int(gasTablesEmpty);
    QTest::newRow("other types") << int(gasNone) << QList<int>{0, 0, 0} << 0 << int(gasAllowed);
}

void TestEditorLogic::gasChecks()
{
    QFETCH(int, check);
    QFETCH(QList<int>, rows);
    QFETCH(int, row);
    QFETCH(int, refusal);
    const std::array<int, 5> counts{rows[0], rows[1], rows[2], 0, 0};
    QCOMPARE(int(gasRefusal(TGasCheck(check), counts, row)), refusal);
}

// Slots 0..2 are the added sources and slots 3..5 the subtracted ones. 0 and 0xFF both mean
// unused. Used slots move to the front of their half: {0,0,2,0,0,5} becomes {2,0,0,5,0,0}, which
// reads "g2-g5".
void TestEditorLogic::massReplaceRule_data()
{
    QTest::addColumn<TSlots>("in");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<TSlots>("out");
    QTest::addColumn<QString>("text");
    QTest::newRow("g1-g2 as it stands")
        << TSlots{1, 0, 0, 2, 0, 0} << true << TSlots{1, 0, 0, 2, 0, 0} << "g1-g2";
    QTest::newRow("third slots compacted")
        << TSlots{0, 0, 2, 0, 0, 5} << true << TSlots{2, 0, 0, 5, 0, 0} << "g2-g5";
    QTest::newRow("g2 added, g1 subtracted")
        << TSlots{0, 2, 0, 0, 1, 0} << true << TSlots{2, 0, 0, 1, 0, 0} << "g2-g1";
    // With no subtracted source the text still shows "g0".
    QTest::newRow("nothing subtracted")
        << TSlots{3, 0, 0, 0, 0, 0} << true << TSlots{3, 0, 0, 0, 0, 0} << "g3-g0";
    QTest::newRow("0xFF counts as unused")
        << TSlots{0xFF, 4, 0, 0, 0, 0} << true << TSlots{4, 0, 0, 0, 0, 0} << "g4-g0";
    // A refusal leaves every slot as it was, also on the side that could be compacted.
    QTest::newRow("two added refused") << TSlots{2, 3, 0, 0, 0, 4} << false << TSlots{2, 3, 0, 0, 0, 4} << "";
    QTest::newRow("two subtracted refused")
        << TSlots{0, 1, 0, 2, 0, 3} << false << TSlots{0, 1, 0, 2, 0, 3} << "";
}

void TestEditorLogic::massReplaceRule()
{
    QFETCH(TSlots, in);
    QFETCH(bool, accepted);
    QFETCH(TSlots, out);
    QFETCH(QString, text);
    const TMassReplace r = massReplace(in);
    QCOMPARE(r.bAccepted, accepted);
    QVERIFY(r.sources == out);
    QCOMPARE(r.sText, text);
}

void TestEditorLogic::subsystemMarksWalk()
{
    // The buffer is filled with 0xFF first, so every byte after the test stream is 0xFF.
    quint8 d[kSystDescriptionLen];
    memset(d, 0xFF, sizeof(d));
    const quint8 stream[] = {0x12, 0x63, 0xD1, 0xD2, 0xC0, 0xB0, 0x20, 0x45, 0x5F, 0xB0, 0x0A, 0x30};
    memcpy(d, stream, sizeof(stream));
    const QList<TSubsystMark> marks = subsystemMarks(d);
    QCOMPARE(marks.size(), 5); // the walk ends at 0x0A
    const TSubsystMark expected[] = {{typeTableVol, 2, 0},
                                     {typeTableVol, 3, 0},
                                     {typeTableMass, 0, 1},
                                     {typeTablePress, 5, 1},
                                     {typeTableEnergy, 15, 1}};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(marks[i].table, expected[i].table);
        QCOMPARE(marks[i].iRow, expected[i].iRow);
        QCOMPARE(marks[i].iSubsystem, expected[i].iSubsystem);
    }
}

// Only the Const role of the volume and pressure tables takes the value of the form's Const cell
// into the moved record.
void TestEditorLogic::moveUp_data()
{
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("takesConstCell");
    QTest::newRow("volume const") << typeTableVol << int(roleConst) << true;
    QTest::newRow("volume sum") << typeTableVol << int(roleSum) << false;
    QTest::newRow("volume input on Replace") << typeTableVol << int(roleInput) << false;
    QTest::newRow("temperature avg") << typeTableTemp << int(roleAvg) << false;
    QTest::newRow("pressure const") << typeTablePress << int(roleConst) << true;
    QTest::newRow("pressure pcs") << typeTablePress << int(roleOther) << false;
    QTest::newRow("mass sum") << typeTableMass << int(roleSum) << false;
    QTest::newRow("energy, any role") << typeTableEnergy << int(roleOther) << false;
}

void TestEditorLogic::moveUp()
{
    QFETCH(QTypeTable, table);
    QFETCH(int, role);
    QFETCH(bool, takesConstCell);
    TImage742New img;
    memset(&img, 0, sizeof(img));
    // Record 2 holds everything a row keeps between edits, its replacement value (fConst) too.
    withParamRecord(img, table, 2, [&](auto &rec) { memset(&rec, 0x3C, sizeof(rec)); });
    img.volParams[2].fStartMarkES = 1.5f;
    img.pressParams[2].fAtMinCurrent = 3.5f;
    // The energy record has no fConst, so the if constexpr keeps the assignment out of that record
    // type.
    withParamRecord(img, table, 2, [&](auto &rec) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(rec)>, TEnergyParamStd>)
            rec.fConst = 77.0f;
    });
    // This is a copy of the image before the move, used to build the expected image.
    const TImage742New before = img;

    // 5.5 stands for the form's Const cell and 6.5 for the mass setpoint cell.
    moveParamUp(img, table, 2, TRowRole(role), 5.5f, 6.5f);

    // Record 1 is record 2 whole, except what the form shows for a Const row
    // and a mass row's setpoint.
    TImage742New expected = before;
    withParamRecord(expected, table, 1, [&](auto &rec) {
        withParamRecord(before, table, 2, [&](const auto &src) {
            // Both records belong to the same table, so their types always match and record 1
            // becomes a whole copy of record 2.
            if constexpr (std::is_same_v<std::decay_t<decltype(rec)>, std::decay_t<decltype(src)>>)
                rec = src;
        });
        if constexpr (!std::is_same_v<std::decay_t<decltype(rec)>, TEnergyParamStd>)
            if (takesConstCell)
                rec.fConst = 5.5f;
    });
    if (table == typeTableMass)
        expected.massParams[1].fSetpointMB = 6.5f; // from the cell, whatever the role
    // The whole image is compared byte by byte. Any write outside record 1, including a change to
    // record 2, fails the test.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&img), sizeof(img)),
             QByteArray(reinterpret_cast<const char *>(&expected), sizeof(expected)));
    // An energy row has no constant and reads 0. Other rows read 5.5 if they took the Const cell,
    // otherwise the 77 carried over from record 2.
    QCOMPARE(paramConstant(img, table, 1), table == typeTableEnergy ? 0.0f : takesConstCell ? 5.5f : 77.0f);
}

void TestEditorLogic::clearOnRemove()
{
    // Resets the global configuration, then fills every temperature record with 0x5A, so that the
    // bytes each call leaves alone stay visible.
    clearVelorConfig();
    TImage741 &img = g_cfg741.image();
    memset(img.tempParams, 0x5A, sizeof(img.tempParams));
    QEditorImageOf<TCfg741> adapter(g_cfg741);
    // clearName zeroes the name field, which is checked at its first and last byte, and keeps the
    // rest of the record such as iType.
    adapter.clearName(typeTableTemp, 3);
    QCOMPARE(img.tempParams[3].sName[0], '\0');
    QCOMPARE(img.tempParams[3].sName[kParamNameLen - 1], '\0');
    QCOMPARE(img.tempParams[3].iType, quint8(0x5A));
    // clearRecord zeroes all of record 4 and leaves record 5 as it was.
    adapter.clearRecord(typeTableTemp, 4);
    const QByteArray zero(sizeof(TTempParamStd), '\0');
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&img.tempParams[4]), sizeof(TTempParamStd)), zero);
    QCOMPARE(img.tempParams[5].iType, quint8(0x5A));
    adapter.clearRecord(typeTableTemp, 16); // outside the table: nothing
    // setUse stores the row count and the use mask of the table, here 3 and 0x3F.
    adapter.setUse(typeTableTemp, 3, 0x3F);
    QCOMPARE(img.iCountT, quint8(3));
    QCOMPARE(img.iStructUseT, quint32(0x3F));
}

void TestEditorLogic::cellNumbers()
{
    QCOMPARE(cellNumber("1.5"), 1.5f);
    QCOMPARE(cellNumber(" 12 "), 12.0f);
    // Unlike the cell checks, cellNumber does not read a decimal comma: "1,5" gives 0.
    QCOMPARE(cellNumber("1,5"), 0.0f);
    QCOMPARE(cellNumber("Input the formula"), 0.0f);
    // Six significant digits in the shortest form, so 2500000 prints as "2.5e+06".
    QCOMPARE(numberText(2500000), QStringLiteral("2.5e+06"));
    // Six digits unless they would not read back as the stored single-precision number.
    QCOMPARE(numberText(12.5), QStringLiteral("12.5"));
    // 1/3 needs eight digits to read back as the same float.
    QCOMPARE(numberText(1.0 / 3), QStringLiteral("0.33333334"));
    QCOMPARE(numberText(9999999), QStringLiteral("9999999"));
    QCOMPARE(numberText(0.1234567), QStringLiteral("0.1234567"));
    QCOMPARE(numberText(1234567.89).toFloat(), 1234567.89f);
    // A zero keeps its sign, which the toolkit's text drops.
    QCOMPARE(numberText(-0.0), QStringLiteral("-0"));
    QCOMPARE(numberText(0.0), QStringLiteral("0"));
    // The height is 30 × 1.3 = 39 and 30 × 1.5 = 45.
    QCOMPARE(grownRowHeight(30, 1.3), 39);
    QCOMPARE(grownRowHeight(30, 1.5), 45);
}

void TestEditorLogic::plansCoverEveryOfferedType()
{
    // Every entry a type combo offers has a plan, with a look for every
    // column between "  Source  " and "Subsystem", and nothing beyond.
    const QList<int> columns{8, 9, 9, 7, 5};
    const QList<int> columns743{13, 11, 9, 8, 5};
    for (int dev : {int(typeDev741), int(typeDev742New), int(typeDev742Old), int(typeDev743)}) {
        for (QTypeTable t : {typeTableVol, typeTableTemp, typeTablePress, typeTableMass, typeTableEnergy}) {
            const int n = codes::typeItems(t, dev).size();
            for (int i = 0; i < n; ++i) {
                const TTypePlan *plan =
                    dev == typeDev742Old ? typePlanOldRules(t, i, dev) : typePlan(t, i, dev);
                QVERIFY2(plan, qPrintable(QString("%1 table %2 index %3").arg(dev).arg(t).arg(i)));
                // columns.at(t) indexes by the table enum itself, so the list follows the enum's
                // order.
                QCOMPARE(int(qstrlen(plan->sCells)), (dev == typeDev743 ? columns743 : columns).at(t) - 3);
            }
            // The index one past the offered types must have no plan.
            QVERIFY(dev == typeDev742Old ? !typePlanOldRules(t, n, dev) : !typePlan(t, n, dev));
        }
    }
}

QTEST_GUILESS_MAIN(TestEditorLogic)
#include "tst_editorlogic.moc"
