// The 743 editor's rules without a widget: accepted rows written into the
// image byte for byte, and what loading makes of the stored codes.
#include "rules/bankrules.h"
#include "images/globals.h"
#include "rules/rules743.h"

#include "formfixtures.h"

#include <QtTest>

using namespace form;
using formfixtures::row;

// This lets a whole editor row travel through a QTest data column.
Q_DECLARE_METATYPE(form::TParamRow)

namespace {

// Builds a passport row with the name "D", the pulse weight in cell 6 and the chosen combo.
TDeviceRow device(int iCombo, const QString &sPulseWeight = QString())
{
    TDeviceRow d;
    d.cells = QStringList{"D", "", "", "", "", "", sPulseWeight};
    d.iCombo = iCombo;
    return d;
}

/// Flowmeter 2 with power control and pulse weight 2.5; pressure meter 2 on
/// 0-5 mA; thermometer 2 of characteristic 100M.
TFormState devices()
{
    TFormState f;
    f.flowmeters << device(powCtrlNotProcessed, "1") << device(powCtrlProcessed, "2.5");
    f.termometers << device(nsc100P) << device(nsc100M);
    f.pressuremeters << device(range4_20) << device(range0_5);
    return f;
}

// Gives the field's first iLen bytes as hex, so the checks see the exact stored byte order. iLen
// must not exceed the field's size.
template <typename Rec> QByteArray hexOf(const Rec &field, int iLen)
{
    return QByteArray(reinterpret_cast<const char *>(&field), iLen).toHex();
}

// Builds a row with the name in column 0 and the source or formula text in column 2, padded with
// empty cells to the table's width: 13 for volumes, 11 for temperatures, 9 for pressures and 8 for
// masses.
QStringList cells(const QString &sSource, int iColumns = 13)
{
    QStringList list{"name", "", sSource};
    while (list.size() < iColumns)
        list << QString();
    return list;
}

} // namespace

class TestRules743 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void volumes_data();
    void volumes();
    void temperatures_data();
    void temperatures();
    void pressuresMassesAndMasks();
    void banksAndPatm();
    void loading();
};

void TestRules743::init()
{
    // Every test writes into g_cfg743, so it is cleared before each one.
    clearVelorConfig();
}

void TestRules743::volumes_data()
{
    QTest::addColumn<TParamRow>("input");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("sources");
    QTest::addColumn<float>("value"); // fPulseWeight of inputs, fAtMaxCurrent of signals, else fConst

    // Type 7 reads its maximum value from cell 9, so "40" should land in fAtMaxCurrent.
    TParamRow signal = row(cells(""), 7, 1);
    signal.cells[9] = "40";
    // Source combo 1 is flowmeter 1, which is not processed and has pulse weight "1". That gives
    // code 0, operand 0 and weight 1.0. With combo 2, flowmeter 2 gives code 5 and weight 2.5.
    QTest::newRow("pulse in") << row(cells(""), 0, 1) << 0 << QByteArray("000000000000") << 1.0f;
    QTest::newRow("pulse in with power control")
        << row(cells(""), 0, 2) << 5 << QByteArray("010000000000") << 2.5f;
    QTest::newRow("elect in ignores power control")
        << row(cells(""), 1, 2) << 1 << QByteArray("010000000000") << 2.5f;
    // Source combo 0 stores operand 0xFF and no weight.
    QTest::newRow("input not selected") << row(cells(""), 0, 0) << 0 << QByteArray("ff0000000000") << 0.0f;
    QTest::newRow("frequency") << signal << 8 << QByteArray("000000000000") << 40.0f;
    signal.iSource = 2;
    QTest::newRow("frequency with power control") << signal << 16 << QByteArray("010000000000") << 40.0f;
    // Type 8 on source 2 follows pressure meter 2, which is on 0-5 mA, and stores code 11.
    signal.iType = 8;
    QTest::newRow("current in takes the meter's range")
        << signal << 11 << QByteArray("010000000000") << 40.0f;
    // Sum operands are stored 1-based: added channels go in the first two slots and the subtracted
    // one in slot 3, so f12+f16-f10 gives 0c 10 00 0a.
    QTest::newRow("sum of channels 10 to 16")
        << row(cells("f12+f16-f10"), 3) << 3 << QByteArray("0c10000a0000") << 0.0f;
    QTest::newRow("average") << row(cells("(f1+f2)/2"), 4) << 4 << QByteArray("010200000000") << 0.0f;
    QTest::newRow("Vmax watches f3") << row(cells(""), 6, 3) << 7 << QByteArray("030000000000") << 0.0f;
    QTest::newRow("over limit watches f16")
        << row(cells(""), 11, 16) << 14 << QByteArray("0f0000000000") << 0.0f;
    // Gas and vapour operands are stored 0-based, and p0 becomes 0xFF.
    QTest::newRow("gas dP, pressure not selected")
        << row(cells("F(p2,p0,t1)"), 9) << 12 << QByteArray("01ff00000000") << 0.0f;
    QTest::newRow("gas v t p") << row(cells("F(f1,t3,p2)"), 10) << 13 << QByteArray("000201000000") << 0.0f;
    QTest::newRow("vapour dP, an empty cell names nothing")
        << row(cells("Input the formula"), 12) << 15 << QByteArray("ffffff000000") << 0.0f;
    QTest::newRow("const") << row(cells("2.5"), 2) << 2 << QByteArray("000000000000") << 2.5f;
    // A "Replace" emergency stores the value after its newline, 12.5, instead of the constant 2.5.
    QTest::newRow("Replace stores its value")
        << row(cells("2.5"), 2, kNoCombo, 2, "Replace\n12.5") << 2 << QByteArray("000000000000") << 12.5f;
}

void TestRules743::volumes()
{
    QFETCH(TParamRow, input);
    QFETCH(int, code);
    QFETCH(QByteArray, sources);
    QFETCH(float, value);
    TFormState f = devices();
    f.params[typeTableVol] << input;
    TImage743 &img = g_cfg743.image();
    // The same image is passed as both arguments, so the check reads back what was written.
    rules743::writeVolRows(img, img, f);
    const TVolParam743 &rec = img.volParams[0];
    QCOMPARE(int(rec.iType), code);
    QCOMPARE(hexOf(rec.sources, 6), sources);
    const int k = input.iType;
    // Types 0 and 1 keep a pulse weight, 7 and 8 a current maximum, and the rest a constant.
    QCOMPARE(k == 0 || k == 1 ? rec.fPulseWeight : k == 7 || k == 8 ? rec.fAtMaxCurrent : rec.fConst, value);
    QCOMPARE(int(rec.iAppendixBank), 0); // no bank combo
    QCOMPARE(int(rec.iTimeAveraging), int(avg3min));
}

void TestRules743::temperatures_data()
{
    QTest::addColumn<TParamRow>("input");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("sources");
    TParamRow current = row(cells("", 11), 1, 2);
    current.cells[9] = "100";
    // Source 2 reaches thermometer 2, which is on 100M, and gives code 9. Source 5 has no
    // thermometer row and gives code 0.
    QTest::newRow("resistance 100M") << row(cells("", 11), 0, 2) << 9 << QByteArray("010000000000");
    QTest::newRow("resistance, no thermometer row")
        << row(cells("", 11), 0, 5) << 0 << QByteArray("040000000000");
    // Source 2 reaches pressure meter 2 on 0-5 mA and gives code 12. Source 6 has no meter row and
    // gives code 10.
    QTest::newRow("current 0-5") << current << 12 << QByteArray("010000000000");
    current.iSource = 6;
    QTest::newRow("current, no meter row") << current << 10 << QByteArray("050000000000");
    QTest::newRow("const") << row(cells("20", 11), 2) << 13 << QByteArray("000000000000");
    QTest::newRow("tcs") << row(cells("0", 11), 5) << 14 << QByteArray("000000000000");
    QTest::newRow("sum") << row(cells("t1+t12-t3", 11), 3) << 15 << QByteArray("010c00030000");
    QTest::newRow("average") << row(cells("(t2+t16)/2", 11), 4) << 16 << QByteArray("021000000000");
}

void TestRules743::temperatures()
{
    QFETCH(TParamRow, input);
    QFETCH(int, code);
    QFETCH(QByteArray, sources);
    TFormState f = devices();
    f.params[typeTableTemp] << input;
    TImage743 &img = g_cfg743.image();
    rules743::writeTempRows(img, img, f);
    QCOMPARE(int(img.tempParams[0].iType), code);
    QCOMPARE(hexOf(img.tempParams[0].sources, 6), sources);
}

void TestRules743::pressuresMassesAndMasks()
{
    TFormState f = devices();
    f.params[typeTablePress] << row(cells("5.5", 9), 1) << row(cells("1", 9), 4) << row(cells("", 9), 0, 2);
    TParamRow vapour = row(cells("F(p1,p2,t1)", 8), 4);
    // Bank combo 2 is stored as bank 1, and combo 0 ("not selected") as 0xFF.
    vapour.iBank = 2;
    TParamRow vtp = row(cells("F(f1,t1,p1)", 8), 5);
    vtp.iBank = 0; // "not selected"
    f.params[typeTableMass] << vapour << vtp;
    bLockParamInArch = false;
    // The last argument decides the lock bits in iStructUseP: false gives 15, true gives 3f.
    rules743::writeForm(g_cfg743, f, false);
    const TImage743 &img = g_cfg743.image();
    QCOMPARE(hexOf(img.pressParams[0].fConst, 4), QByteArray("0000b040")); // 5.5
    QCOMPARE(int(img.pressParams[1].iType), int(pressPcs));
    QCOMPARE(int(img.pressParams[2].iType), int(pressPhis0_5));
    QCOMPARE(int(img.massParams[0].iType), int(mass743VaporDpPt));
    QCOMPARE(hexOf(img.massParams[0].sources, 6), QByteArray("000100000000"));
    QCOMPARE(int(img.massParams[0].iAppendixBank), 1);
    QCOMPARE(int(img.massParams[1].iAppendixBank), 0xFF);
    // "Structure of use": three pressure rows, the lock bits clear and set.
    QCOMPARE(hexOf(img.iStructUseP, 4), QByteArray("15000000"));
    rules743::writeForm(g_cfg743, f, true);
    QCOMPARE(hexOf(img.iStructUseP, 4), QByteArray("3f000000"));
    // iCountP equals the three pressure rows in the form.
    QCOMPARE(int(img.iCountP), 3);
}

void TestRules743::banksAndPatm()
{
    // A value set beforehand shows whether writeForm keeps the scheme number.
    g_cfg743.iNumScheme = 0x1234;
    TFormState f;
    // The one bank column fills bank 0 with idCalc 3, and bank 1 is expected to hold -1.
    f.banks << bankrules::kindColumn(bankrules::calcVaporDp);
    // A comma decimal separator is accepted, so "1,5" is stored as 1.5.
    f.sPatm = "1,5";
    rules743::writeForm(g_cfg743, f, true);
    const TImage743 &img = g_cfg743.image();
    QCOMPARE(int(img.appendixBanks[0].idCalc), 3);
    QCOMPARE(int(img.appendixBanks[1].idCalc), -1);
    QCOMPARE(img.fPatm, 1.5f);
    QCOMPARE(img.iNumScheme, quint32(0x1234)); // only read from the device: kept
    // A form without a pressure keeps the stored one.
    f.sPatm.clear();
    rules743::writeForm(g_cfg743, f, true);
    QCOMPARE(img.fPatm, 1.5f);
}

void TestRules743::loading()
{
    using loadrules::TRecordFields;
    // Every record gets marks 1 and 9, current maximum 16 and stored bank 1, and is then loaded by
    // the 743's rowLoad, which takes no device type.
    const auto load = [](QTypeTable table, int code, std::initializer_list<int> operands,
                         int iEmergency = 0) {
        TRecordFields rec;
        rec.iType = code;
        rec.iEmergency = iEmergency;
        int k = 0;
        for (int s : operands)
            rec.sources[size_t(k++)] = quint8(s);
        rec.fStartMarkES = 1;
        rec.fEndMarkES = 9;
        rec.fAtMaxCurrent = 16;
        rec.iAppendixBank = 1;
        return rules743::rowLoad(table, rec);
    };
    // A frequency input with power control: "Frequency", and its flowmeter row processed.
    loadrules::TRowLoad r = load(typeTableVol, flow743FrequencyPowCtrl, {3});
    QCOMPARE(r.type.iIndex, 7);
    QCOMPARE(r.iPowCtrlRow, 3);
    QCOMPARE(r.iSource, 4);
    // A current input of 0-20 mA: "Current in", and its meter on that range.
    r = load(typeTableVol, flow743Current0_20, {1});
    QCOMPARE(r.type.iIndex, 8);
    QCOMPARE(r.iDeviceTable, int(typeTablePressuremeters));
    QCOMPARE(r.iDeviceRow, 1);
    QCOMPARE(r.iDeviceCombo, int(range0_20));
    // A gas row shows its operands as the formula dialog writes them, and its bank.
    r = load(typeTableVol, flow743GasDpPt, {1, 0, 2});
    QCOMPARE(r.sSource, QString("F(p2,p1,t3)"));
    QCOMPARE(r.iBank, 2);
    // A resistance input of 100M: its thermometer row on 100M.
    r = load(typeTableTemp, nsc100M, {2});
    QCOMPARE(r.iDeviceTable, int(typeTableTermometers));
    QCOMPARE(r.iDeviceCombo, int(nsc100M));
    // Sums and averages keep their emergency mode and marks.
    for (const auto &t :
         {std::make_pair(typeTableTemp, int(temp743SummDiff)), std::make_pair(typeTableTemp, int(temp743Avg)),
          std::make_pair(typeTablePress, 4), std::make_pair(typeTablePress, 5)}) {
        r = load(t.first, t.second, {1, 2}, emergControl);
        QVERIFY(r.bEmergency);
        QCOMPARE(r.iEmergency, int(emergControl));
        QVERIFY2(r.cells.contains(qMakePair(4, QString("1"))) && r.cells.contains(qMakePair(5, QString("9"))),
                 qPrintable(QString("table %1 code %2").arg(t.first).arg(t.second)));
    }
    // A vapour mass: its formula and bank, on "Not processed".
    r = load(typeTableMass, mass743VaporVtp, {0, 1, 2});
    QCOMPARE(r.sSource, QString("F(f1,t2,p3)"));
    QCOMPARE(r.iBank, 2);
    QCOMPARE(r.iEmergency, int(emergNotProcessed));
}

QTEST_GUILESS_MAIN(TestRules743)
#include "tst_rules743.moc"
