// The table wizard's generation plan without widgets: which code lists it
// refuses before anything is written, that it charges the archive list
// exactly as the resource wizard does, and the record writer's bounds.
#include "images/globals.h"
#include "rules/archparamlist.h"
#include "rules/tablegen.h"

#include "imagefixtures.h"

#include <QtTest>

using namespace tablegen;

// Q_DECLARE_METATYPE lets QTest data columns of type TGenError and QTypeTable hold these values,
// because addColumn and QFETCH need a declared metatype.
Q_DECLARE_METATYPE(TGenError)
Q_DECLARE_METATYPE(QTypeTable)

namespace {

// Builds n copies of one code, so times(9, "C") gives the nine subsystems of the first refusal
// row; an n of zero or less gives an empty list.
QStringList times(int n, const char *sCode)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << QString::fromLatin1(sCode);
    return list;
}

// The refusal rows below expect 741 limits of 5 flowmeters and 4 thermometers, and 742 limits of 6
// for each.
const TPassportCounts k741{5, 4, 4};
const TPassportCounts k742{6, 6, 6};

} // namespace

class TestTableGen : public QObject
{
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void sixteenRowsReopen();
    void unknownCodesLeftOut();
    void volumeRowsOfHeating_data();
    void volumeRowsOfHeating();
    void archiveCostAsCharged_data();
    void archiveCostAsCharged();
    void recordsStayInTheirArrays();
    void skipUsedNumbers();
};

// Each row gives the codes, the wizard flags, the model, the expected refusal, the table it is
// charged to, and the count needed against the limit; accepted rows carry zeros that go unchecked.
void TestTableGen::refusals_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("model741");
    QTest::addColumn<TGenError>("error");
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<int>("needed");
    QTest::addColumn<int>("limit");

    QTest::newRow("nine subsystems") << times(9, "C") << "" << false << TGenError::tooManySubsystems
                                     << typeTableVol << 9 << 8;
    QTest::newRow("seven flowmeters of 742")
        << times(7, "C") << "" << false << TGenError::tooManySensors << typeTableFlowmeters << 7 << 6;
    QTest::newRow("six flowmeters of 741")
        << times(6, "P") << "" << true << TGenError::tooManySensors << typeTableFlowmeters << 6 << 5;
    // The same three codes and flags pass on 742, so the refusal here comes only from 741's
    // thermometer limit of 4.
    QTest::newRow("five thermometers of 741") << QStringList{"H1", "H3", "G8"} << "QM TD MD" << true
                                              << TGenError::tooManySensors << typeTableTermometers << 5 << 4;
    QTest::newRow("the same on 742 fits")
        << QStringList{"H1", "H3", "G8"} << "QM TD MD" << false << TGenError::none << typeTableVol << 0 << 0;
    // Sixteen volume rows pass the row limit; their archive list is what refuses them.
    QTest::newRow("16 volume rows") << QStringList{"HB", "H1", "G8"} << "VM" << false
                                    << TGenError::archiveFull << typeTableVol << 58 << 54;
    // Adding "C" puts one more volume row on the 16 of HB, H1 and G8, so the row limit refuses it
    // before the archive list is charged.
    QTest::newRow("17 volume rows") << QStringList{"HB", "H1", "G8", "C"} << "VM" << false
                                    << TGenError::tooManyRows << typeTableVol << 17 << 16;
    // H9, HA and HB each plan nine volume rows with Vmin/Vmax (see volumeRowsOfHeating_data), so 9
    // + 9 + 9 = 27.
    QTest::newRow("27 volume rows") << QStringList{"H9", "HA", "HB"} << "VM" << false
                                    << TGenError::tooManyRows << typeTableVol << 27 << 16;
    // Two H5 give only 6 + 6 = 12 volume rows, well inside 16, yet the archive list needs 56
    // entries against 54.
    QTest::newRow("archive list past its field") << QStringList{"H5", "H5"} << "QM VM TD MD" << false
                                                 << TGenError::archiveFull << typeTableVol << 56 << 54;
}

void TestTableGen::refusals()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, flags);
    QFETCH(bool, model741);
    QFETCH(TGenError, error);
    QFETCH(QTypeTable, table);
    QFETCH(int, needed);
    QFETCH(int, limit);

    // Any row not marked model741 is planned with the 742 passport counts.
    const TGenPlan plan = makePlan(codes, fixtures::wizardFlags(flags), model741 ? k741 : k742);
    QCOMPARE(plan.error, error);
    // The table is checked only for refusals other than archiveFull, so the typeTableVol carried
    // by archive rows is never compared.
    if (error != TGenError::none && error != TGenError::archiveFull)
        QCOMPARE(plan.table, table);
    if (error != TGenError::none) {
        QCOMPARE(plan.iNeeded, needed);
        QCOMPARE(plan.iLimit, limit);
    }
}

void TestTableGen::sixteenRowsReopen()
{
    // HB, H1, G8 with Vmin/Vmax: 9 + 4 + 3 volume rows, exactly the 16 records.
    const TGenPlan fits = reopenPlan(0xB18, fixtures::wizardFlags("VM"), k742);
    // reopenPlan takes the stored scheme number instead of a code list and must reach the same 16
    // rows as makePlan on HB, H1 and G8.
    QCOMPARE(fits.error, TGenError::none);
    QCOMPARE(fits.iVolRows, 16);
    // The trailing 6 is the scheme number that "C" alone plans to in unknownCodesLeftOut, so this
    // repeats the refused "17 volume rows" case from a stored number.
    const TGenPlan past = reopenPlan(0xB186, fixtures::wizardFlags("VM"), k742);
    QCOMPARE(past.error, TGenError::tooManyRows);
    QCOMPARE(past.iNeeded, 17);
}

void TestTableGen::unknownCodesLeftOut()
{
    // "H7" would otherwise become descriptor 0x17, the power picture.
    const TGenPlan plan = makePlan({"H7", "X", "C", "G5", ""}, {}, k742);
    // Only "C" survives among the five codes, and it takes the first descriptor slot although it
    // was third, so dropped codes leave no gap in codes, descriptors, scheme number or captions.
    QVERIFY(plan.isOk());
    QCOMPARE(plan.codes, QStringList{"C"});
    QCOMPARE(plan.subsystDescrs[0], quint8(0x30));
    // The second slot stays 0 because no other code was planned.
    QCOMPARE(plan.subsystDescrs[1], quint8(0));
    QCOMPARE(plan.iNumScheme, quint32(0x6));
    QCOMPARE(plan.captions.size(), 1);
}

void TestTableGen::volumeRowsOfHeating_data()
{
    // The volume rows of each heating digit with "Add Vmin, Vmax": V main
    // row, m its Vmin, M its Vmax. H1 watches its feed flow, H2 its return
    // flow, H3 and H4 their one flowmeter, the open schemes every flow.
    QTest::addColumn<QString>("code");
    // Each letter is one planned op in plan order, so the string checks both the count and the
    // order of the volume rows.
    QTest::addColumn<QString>("rows");
    QTest::newRow("H1") << "H1"
                        << "VmMV";
    QTest::newRow("H2") << "H2"
                        << "VVmM";
    QTest::newRow("H3") << "H3"
                        << "VmM";
    QTest::newRow("H4") << "H4"
                        << "VmM";
    QTest::newRow("H5") << "H5"
                        << "VmMVmM";
    QTest::newRow("H9") << "H9"
                        << "VmMVmMVmM";
    QTest::newRow("HA") << "HA"
                        << "VmMVmMVmM";
    QTest::newRow("HB") << "HB"
                        << "VmMVmMVmM";
}

void TestTableGen::volumeRowsOfHeating()
{
    QFETCH(QString, code);
    QFETCH(QString, rows);
    // Both flag sets include VM, so the expected string must hold whether or not QM, TD and MD are
    // also set: those options neither add nor reorder volume rows.
    for (const char *sFlags : {"VM", "QM VM TD MD"}) {
        const TGenPlan plan = makePlan({code}, fixtures::wizardFlags(sFlags), k742);
        QVERIFY(plan.isOk());
        QString sRows;
        // Ops of any other kind add nothing to the string, so only the volume rows are compared.
        for (const TOp &op : plan.ops)
            sRows += op.kind == opVolume      ? "V"
                     : op.kind == opVolumeMin ? "m"
                     : op.kind == opVolumeMax ? "M"
                                              : "";
        QCOMPARE(sRows, rows);
        // iVolRows must equal the number of volume ops, for example 9 for H9.
        QCOMPARE(plan.iVolRows, rows.size());
    }
    // Without the option no Vmin/Vmax row is planned.
    const TGenPlan plain = makePlan({code}, fixtures::wizardFlags("QM TD MD"), k742);
    // Without VM only the main rows remain, for example 2 for H1 ("VmMV") and 1 for H3.
    QCOMPARE(plain.iVolRows, int(rows.count(QLatin1Char('V'))));
}

void TestTableGen::archiveCostAsCharged_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("flags");
    QTest::newRow("H1 G8 C P, presets") << QStringList{"H1", "G8", "C", "P"} << "QM TD MD";
    QTest::newRow("H5 G8, every option") << QStringList{"H5", "G8"} << "QM VM TD MD";
    QTest::newRow("G8 H1 around the cold source") << QStringList{"G8", "H1"} << "QM TD";
    QTest::newRow("H9 then HA") << QStringList{"H9", "HA"} << "QM MD";
    QTest::newRow("HB P P") << QStringList{"HB", "P", "P"} << "VM TD";
    // The last row is refused for its archive, so the isOk check below sees both outcomes.
    QTest::newRow("two H5 past the field") << QStringList{"H5", "H5"} << "QM VM TD MD";
}

void TestTableGen::archiveCostAsCharged()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, flags);
    const TWizardFlags f = fixtures::wizardFlags(flags);
    const TGenPlan plan = makePlan(codes, f, k742);
    // What the resource wizard charged is what the stored list takes, so a
    // plan is refused for its archive exactly when the account would not
    // have accepted the codes.
    const int iCharged = archEntriesOfCodes(codes, f);
    // This list is built from the plan's descriptors and its two counts; the one below is built
    // from the generated rows.
    const TArchParamList list = buildArchParamList(plan.subsystDescrs, f, plan.iNumTcs, plan.iNumPcs);
    QCOMPARE(list.iEntries, iCharged);
    // The refusal table expects 54 as the limit, so two H5 charging 56 must leave the plan
    // refused.
    QCOMPARE(plan.isOk(), iCharged <= kMaxArchEntries);
    // Over the rows as generated, the list the table wizard stores is the same.
    QCOMPARE(buildArchParamList(plan.subsystDescrs, f, archRowsOf(plan)).bytes.toHex(' '),
             list.bytes.toHex(' '));
    // Only accepted lists must fit kSystDescriptionLen and end with the archEnd marker; refused
    // ones may run past the field.
    if (plan.isOk()) {
        QVERIFY(list.bytes.size() <= kSystDescriptionLen);
        QCOMPARE(quint8(list.bytes.back()), quint8(archEnd));
    }
}

void TestTableGen::recordsStayInTheirArrays()
{
    // The tests share the global image, so it is cleared first and every byte compared below
    // starts from the cleared state.
    clearVelorConfig();
    TImage742New &img = g_cfg742New.image();
    TWizardCounters c;
    // Each pass writes one mass record and one energy record, so after the loop both arrays are
    // full.
    for (int i = 0; i < kChannelsPerTable; ++i) {
        QVERIFY(writeRecord(img, c, TOp{opMass, -1, {quint8(i), 0, 0, 0}}));
        QVERIFY(writeRecord(img, c, TOp{opEnergy, -1, {0, 0, 0, 0, 0}}));
    }
    // After the loop every bit of the G structure-of-use word is set.
    QCOMPARE(img.iStructUseG, quint32(0xFFFFFFFF));
    // A raw copy of the image lets the refused writes below be checked for changes to any byte,
    // not just to named fields.
    const QByteArray before(reinterpret_cast<const char *>(&img), int(sizeof(img)));
    const TWizardCounters cBefore = c;
    // Each of these writes must return false once its array is full or its argument (16, 200, an
    // empty list) is out of range, and must leave the image and all three counters as they were.
    QVERIFY(!writeRecord(img, c, TOp{opMass, -1, {16, 0, 0, 0}}));
    QVERIFY(!writeRecord(img, c, TOp{opMassSumm, -1, {1, 2, 0, 0, 0, 0}}));
    QVERIFY(!writeRecord(img, c, TOp{opMassDif, -1, {200}}));
    QVERIFY(!writeRecord(img, c, TOp{opEnergySumm, -1, {1, 2, 0, 0, 0, 0}}));
    QVERIFY(!writeRecord(img, c, TOp{opVolume, -1, {}}));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&img), int(sizeof(img))), before);
    QCOMPARE(c.iMassRecs, cBefore.iMassRecs);
    QCOMPARE(c.iEnergyRecs, cBefore.iEnergyRecs);
    QCOMPARE(c.iHeatNames, cBefore.iHeatNames);
}

void TestTableGen::skipUsedNumbers()
{
    TWizardCounters c;
    c.listTUsed = {2, 3};
    c.listPUsed = {1};
    uchar t = 2, p = 1;
    // A number that is already used moves up past the run of used numbers: t goes 2 → 3 → 4
    // because 2 and 3 are taken, and p goes 1 → 2.
    tablegen::skipUsedNumbers(c, t, p);
    QCOMPARE(int(t), 4);
    QCOMPARE(int(p), 2);
    t = 0;
    p = 0;
    // Zero is in neither used list, so both stay at zero.
    tablegen::skipUsedNumbers(c, t, p);
    QCOMPARE(int(t), 0);
    QCOMPARE(int(p), 0);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no widgets are created.
QTEST_GUILESS_MAIN(TestTableGen)
#include "tst_tablegen.moc"
