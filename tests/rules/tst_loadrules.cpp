// What loading shows: the texts and choices of parameter rows, passport rows
// and common fields, read from image records, and images whose counts lie
// beyond what they hold.
#include "images/globals.h"
#include "rules/loadrules.h"

#include <QtTest>

using namespace loadrules;

// Registering these types with Q_DECLARE_METATYPE lets QTest data columns and QFETCH carry a table
// kind and a whole record.
Q_DECLARE_METATYPE(QTypeTable)
Q_DECLARE_METATYPE(loadrules::TRecordFields)

namespace {

// Builds a record with the given type code, operands and emergency mode. Operands are copied into
// sources from slot 0 and narrowed to quint8, so 0xFF reaches rowLoad unchanged. The other fields
// get fixed values that the expected strings repeat, e.g. fConst 2.5 shows as "text 2.5", and the
// marks 1 and 50 show as "c4=1 c5=50".
TRecordFields fields(int iType, std::initializer_list<int> sources = {}, int iEmergency = 0)
{
    TRecordFields f;
    f.iType = iType;
    f.iEmergency = iEmergency;
    int k = 0;
    for (int v : sources)
        f.sources[size_t(k++)] = quint8(v);
    f.fConst = 2.5f;
    f.fStartMarkES = 1;
    f.fEndMarkES = 50;
    f.fAtMinCurrent = 0;
    f.fAtMaxCurrent = 16;
    f.fSetpointMB = 4;
    // rows() expects this to load as iAveraging 2 for volume code 0.
    f.iTimeAveraging = 2;
    // rows() expects 0x13 to load as coherence type 1 and channel 3 for temperature rows.
    f.iCoherence = 0x13;
    f.iControlType = 1;
    return f;
}

/// The load as one line: type choice, source, text, emergency and the cells after it.
QString describe(const TRowLoad &r)
{
    // Only outcome 0 is followed by the chosen index, e.g. "=3". Outcomes 1 and 2 print just their
    // word, so outcome must lie in 0..2 to index this array.
    const char *outcome[] = {"=", "keep", "none"};
    QString s = QString("type %1%2")
                    .arg(outcome[r.type.outcome])
                    .arg(r.type.outcome ? QString() : QString::number(r.type.iIndex));
    // A source is printed only when a combo was chosen; kNoCombo leaves it out.
    if (r.iSource != form::kNoCombo)
        s += QString(" source %1").arg(r.iSource);
    if (r.bSourceText)
        s += QString(" text %1").arg(r.sSource);
    // A negative row means no power-control row, so nothing is printed.
    if (r.iPowCtrlRow >= 0)
        s += QString(" powctrl %1").arg(r.iPowCtrlRow);
    // "unset" tells a load that leaves the emergency combo alone apart from one that sets it to 0.
    s += r.bEmergency ? QString(" emergency %1").arg(r.iEmergency) : QString(" emergency unset");
    // The cells are printed as column=text pairs in the order the load lists them.
    for (const auto &c : r.cells)
        s += QString(" c%1=%2").arg(c.first).arg(c.second);
    return s;
}

} // namespace

class TestLoadRules : public QObject
{
    Q_OBJECT

private slots:
    // This runs before every test function, so the global configs written by commonAndPassports
    // and countsBeyondTheImage start clear each time.
    void init() { clearVelorConfig(); }
    void rows_data();
    void rows();
    void commonAndPassports();
    void countsBeyondTheImage();
};

// Each row gives the device type, the table, a record and the expected describe() text. For
// example, volume code 5 with operand 2 on the 742 loads as type index 0, source combo 3 and
// power-control row 2.
void TestLoadRules::rows_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<TRecordFields>("record");
    QTest::addColumn<QString>("shown");
    const int n = typeDev742New, o = typeDev741;
    QTest::newRow("volume input with power control on input 3")
        << n << typeTableVol << fields(5, {2}) << "type =0 source 3 powctrl 2 emergency 0";
    QTest::newRow("volume const on Control shows no marks")
        << n << typeTableVol << fields(2, {}, 1) << "type =2 text 2.5 emergency 1";
    // Slots 0 and 1 are added, slot 3 is subtracted and the zero slot 2 is skipped: {2,5,0,1}
    // gives "f2+f5-f1".
    QTest::newRow("volume sum with marks")
        << o << typeTableVol << fields(3, {2, 5, 0, 1}, 1) << "type =3 text f2+f5-f1 emergency 1 c4=1 c5=50";
    QTest::newRow("volume difference only")
        << o << typeTableVol << fields(3, {0, 0, 0, 4}) << "type =3 text -f4 emergency 0";
    QTest::newRow("volume No water keeps its stored marks")
        << n << typeTableVol << fields(8, {0}, 3) << "type =7 source 1 emergency 3 c4=1 c5=50";
    QTest::newRow("volume Vmax watching f2")
        << n << typeTableVol << fields(7, {2}) << "type =6 source 2 emergency 0";
    QTest::newRow("volume code without an entry")
        << o << typeTableVol << fields(12, {}, 1) << "type keep emergency 1 c4=1 c5=50";
    QTest::newRow("temperature average")
        << o << typeTableTemp << fields(11, {3, 4}) << "type =3 text (t3+t4)/2 emergency 0";
    // An operand of 0xFF loads as source combo 0.
    QTest::newRow("temperature input not chosen")
        << n << typeTableTemp << fields(5, {0xFF}) << "type =0 source 0 emergency 0";
    QTest::newRow("pressure Pcs") << n << typeTablePress << fields(6) << "type =4 text 2.5 emergency 0";
    QTest::newRow("pressure input shows its currents")
        << n << typeTablePress << fields(1, {0}, 2) << "type =0 source 1 emergency 2 c4=1 c5=50 c6=0 c7=16";
    QTest::newRow("mass formula with none, mode forced to Not processed")
        << o << typeTableMass << fields(0, {0, 1, 0xFF}, 2) << "type =0 text F(f1,t2,p0) emergency 0 c4=4";
    QTest::newRow("mass const on Replace loads Not processed")
        << n << typeTableMass << fields(1, {}, 2) << "type =1 text 2.5 emergency 0 c4=4";
    QTest::newRow("mass code without an entry")
        << o << typeTableMass << fields(4, {}, 2) << "type none emergency unset c4=4";
    // Energy operands are stored 0-based and shown 1-based: {0,0,1,2,3} gives F(g1,t1,t2,p3,p4),
    // while 0xFF in the next row shows as g0 or p0.
    QTest::newRow("Qmin") << o << typeTableEnergy << fields(2, {0, 0, 1, 2, 3})
                          << "type =2 text F(g1,t1,t2,p3,p4) emergency 0";
    QTest::newRow("heat with none") << n << typeTableEnergy << fields(0, {0xFF, 0, 1, 0xFF, 0xFF})
                                    << "type =0 text F(g0,t1,t2,p0,p0) emergency 0";
    QTest::newRow("energy code without an entry")
        << n << typeTableEnergy << fields(7, {}, 1) << "type none emergency 1";
}

// describe() covers the combos and cells. Averaging and coherence are not printed, so they are
// checked separately for the tables where the record sets them.
void TestLoadRules::rows()
{
    QFETCH(int, devType);
    QFETCH(QTypeTable, table);
    QFETCH(TRecordFields, record);
    QFETCH(QString, shown);
    const TRowLoad r = rowLoad(table, devType, record);
    QCOMPARE(describe(r), shown);
    if (table == typeTableVol && record.iType == 0)
        QCOMPARE(r.iAveraging, 2);
    if (table == typeTableTemp) {
        QCOMPARE(r.iCoherenceType, 1);
        QCOMPARE(r.iCoherenceChannel, 3);
    }
}

void TestLoadRules::commonAndPassports()
{
    TImage741 &img = g_cfg741.image();
    g_cfg741.sComment = "Boiler room";
    // The expected serial "123" shows that the dash and the spaces are dropped.
    memcpy(img.sHardwareNumber, "12-3 ---", 8);
    img.iMaxFlowmeters = 5;
    img.iMaxTermometers = 4;
    img.iMaxPressuremeters = 4;
    // The heat period loads as a QDate in year 2000, here 15 October.
    img.iHeatPeriodDay = 15;
    img.iHeatPeriodMonth = 10;
    img.iColdPeriodDay = 31;
    img.iColdPeriodMonth = 2; // no date: the editor keeps its own
    img.iReportDay = 0;
    // The scheme number is shown as hex, 0xA2 as "A2".
    img.iNumScheme = 0xA2;
    img.bTimeSeasonsDisabled = 0;
    img.iCountSyst = 2;
    // " Heat   ab" is expected as "Heat ab" (ends trimmed, inner spaces collapsed), and "Water"
    // loses its trailing NULs.
    memcpy(img.systNames[0], " Heat   ab", 10);
    memcpy(img.systNames[1], "Water\0\0\0\0\0", 10);
    memcpy(img.flowmeters[0].sName, "SKS-3", 5);
    // Unlike system names, the number cell keeps the six NULs after "4567".
    memcpy(img.flowmeters[0].sNumber, "4567", 4);
    img.flowmeters[0].iDU = 50;
    // fMax 100.1 equals the catalogue entry's dMax, so cell 3 shows that entry's flow, 25. The
    // check date loads as 5.3.2016, i.e. year 16 plus 2000.
    img.flowmeters[0].fMax = 100.1f;
    img.flowmeters[0].iCheckDay = 5;
    img.flowmeters[0].iCheckMonth = 3;
    img.flowmeters[0].iCheckYear = 16;
    img.termometers[0].sClass = 'A';
    img.termometers[0].iLdip = 3;
    img.termometers[0].iNSC = nscPt500;
    img.pressuremeters[1].fMinCurrent = 0;
    img.pressuremeters[1].fMaxCurrent = 20;
    img.pressuremeters[2].fMaxCurrent = 7;     // no range of that width
    img.pressuremeters[3].fMaxCurrent = 1e30f; // nor of a width no integer holds
    // This one catalogue model, with nominal diameter 50 and a single nominal-flow entry, is what
    // cell 3 is looked up in.
    TFlowmeter catalogue;
    catalogue.sName = "SKS-3";
    TFlowmeterDU du;
    du.iDU = 50;
    TNomFlow nf;
    nf.dMax = 100.1;
    nf.dFlow = 25;
    du.listNomFlow << nf;
    catalogue.listDU << du;

    TLoadPlan p = loadPlan(img, g_cfg741.sComment, typeDev741, {catalogue});
    QCOMPARE(p.common.sSerial, QString("123"));
    QCOMPARE(p.common.sRendition, QString("5<b>V</b>4<b>T</b>4<b>P</b>"));
    QCOMPARE(p.common.sComment, QString("Boiler room"));
    QCOMPARE(p.common.heatPeriod, QDate(2000, 10, 15));
    QVERIFY(!p.common.coldPeriod.isValid());
    QCOMPARE(p.common.iReportDay, 0);
    QCOMPARE(p.common.sScheme, QString("A2"));
    QVERIFY(p.common.bTimeSeasonsEnabled);
    QCOMPARE(p.common.subsystems, (QStringList{"Heat ab", "Water"}));
    // One passport row is made per iMaxFlowmeters, not per flowmeter in use.
    QCOMPARE(p.flowmeters.size(), 5);
    QCOMPARE(p.flowmeters[0].cells, (QStringList{"SKS-3", QString("4567") + QString(6, QChar(0)), "50", "25",
                                                 "0", "100.1", "0", "5.3.2016", "", "0"}));
    QCOMPARE(p.flowmeters[0].date, QDate(2016, 3, 5));
    QCOMPARE(p.flowmeters[1].cells[7], QString("0.0.2000")); // a zero date: shown, editor left alone
    QVERIFY(!p.flowmeters[1].date.isValid());
    QCOMPARE(p.termometers[0].cells[5], QString("A"));
    QCOMPARE(p.termometers[0].cells[6], QString("3"));
    QCOMPARE(p.termometers[1].cells[5], QString());
    QCOMPARE(p.termometers[0].iCombo, int(nsc100P)); // no temperature parameters: 100P
    // The currents 0 and 20 select range0_20.
    QCOMPARE(p.pressuremeters[1].iCombo, int(range0_20));
    QCOMPARE(p.pressuremeters[2].iCombo, form::kNoCombo);
    QCOMPARE(p.pressuremeters[3].iCombo, form::kNoCombo);

    // With a temperature parameter counted, the thermometer's stored characteristic is used
    // instead of 100P.
    img.iCountT = 1;
    img.flowmeters[0].fMax = 100.2f; // no nominal entry for this maximum
    p = loadPlan(img, QString(), typeDev741, {catalogue});
    QCOMPARE(p.termometers[0].iCombo, int(nscPt500));
    // When no nominal entry matches fMax, cell 3 is left empty.
    QCOMPARE(p.flowmeters[0].cells[3], QString());
}

// Counts larger than the image holds are expected to be capped: 200 volumes and 17 energies load
// as 16 rows, and 255 systems as 8 names.
void TestLoadRules::countsBeyondTheImage()
{
    TImage742New &img = g_cfg742New.image();
    img.iCountV = 200;
    img.iCountQ = 17;
    img.iCountSyst = 255;
    const TLoadPlan p = loadPlan(img, QString(), typeDev742New, {});
    QCOMPARE(p.params[typeTableVol].size(), 16);
    QCOMPARE(p.params[typeTableEnergy].size(), 16);
    QCOMPARE(p.common.subsystems.size(), 8);
    QCOMPARE(p.flowmeters.size(), 6);
}

QTEST_MAIN(TestLoadRules)
#include "tst_loadrules.moc"
