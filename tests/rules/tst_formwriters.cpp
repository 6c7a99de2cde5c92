// Accepting an editor: form states written into an image, compared byte for
// byte with the record they must give (operand slots, "Structure of use"
// words, counts, passports, and what a combo on no entry keeps).
#include "rules/editorimage.h"
#include "rules/editorlogic.h"
#include "rules/formwriters.h"
#include "images/globals.h"

#include "formfixtures.h"

#include <QtTest>

using namespace form;
using formfixtures::row;

// Registered so both types can be QTest data columns.
Q_DECLARE_METATYPE(QTypeTable)
Q_DECLARE_METATYPE(form::TParamRow)

namespace {

// Builds a device row from its cells, list choice (such as nsc100P or range0_5 below) and check
// date, which defaults to an invalid QDate.
TDeviceRow device(const QStringList &cells, int iCombo = 0, QDate date = QDate())
{
    TDeviceRow d;
    d.cells = cells;
    d.iCombo = iCombo;
    d.date = date;
    return d;
}

/// A form with one flowmeter that has power control and pulse weight 10.5 on input 2.
TFormState formWithFlowmeters()
{
    // Row order gives the input number, row 0 being input 1, so the Pt500 thermometer sits on
    // input 2 and the 0-5 pressuremeter on input 1; a flowmeter's cell 6 is its pulse weight.
    TFormState f;
    f.flowmeters << device({"A", "", "0", "", "", "", "1"}) << device({"B", "", "0", "", "", "", "10.5"}, 1);
    f.termometers << device({"T"}, nsc100P) << device({"T"}, nscPt500);
    f.pressuremeters << device({"P"}, range0_5);
    return f;
}

template <typename Rec> QByteArray bytesOf(const Rec &rec)
{
    // Space-separated hex, the form the expected records below are written in.
    return QByteArray(reinterpret_cast<const char *>(&rec), int(sizeof(rec))).toHex(' ');
}

template <typename Rec> bool isZero(const Rec &rec)
{
    // True when every byte is zero, i.e. nothing was written into the record.
    return QByteArray(reinterpret_cast<const char *>(&rec), int(sizeof(rec))) ==
           QByteArray(int(sizeof(rec)), '\0');
}

} // namespace

class TestFormWriters : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, so each test writes into the globals after
    // clearVelorConfig has run.
    void init() { clearVelorConfig(); }
    void paramRecords_data();
    void paramRecords();
    void operandSlots_data();
    void operandSlots();
    void useWordsAndCounts();
    void commonFields();
    void passports();
    void noEntryKeepsStoredCode();
    void replaceValue_data();
    void replaceValue();
    void everyImageIsServed();
    void powerControlFollowsTheInput();
};

void TestFormWriters::paramRecords_data()
{
    // Each row becomes record 0 of its table in the 742 New-Rules image, next to the devices of
    // formWithFlowmeters that the row's input reaches.
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<TParamRow>("row");
    QTest::addColumn<QString>("record"); // the 742 New-Rules record, hex bytes
    // Volumes (36 bytes): iType, marks, pulse weight, averaging, fConst, emergency, name, sources, reserve.
    QTest::newRow("volume pulse in, power control on input 2")
        << typeTableVol << row({"V1", "", "", "", "1", "2"}, 0, 2)
        << "05 00 00 80 3f 00 00 00 40 00 00 28 41 01 00 00 00 00 00 56 31 20 20 00 00 00 00 00 00 01 00 00 "
           "00 00 00 00";
    // Against the row above: input 2 gave type 05, marks 1.0 and 2.0 from cells 4 and 5, flowmeter
    // B's 10.5 and source 01, the input minus one. With no input, or input 6 where no flowmeter
    // row exists, type, pulse weight and source all stay 00.
    QTest::newRow("volume pulse in without a chosen input")
        << typeTableVol << row({"V"}, 0, 0)
        << "00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 56 20 20 20 00 00 00 00 00 00 00 00 00 "
           "00 00 00 00";
    QTest::newRow("volume pulse in on an input without a flowmeter row")
        << typeTableVol << row({"V"}, 0, 6)
        << "00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 56 20 20 20 00 00 00 00 00 00 00 00 00 "
           "00 00 00 00";
    // Vmin stores the channel it watches unchanged, 09 for f9.
    QTest::newRow("volume Vmin watching f9") << typeTableVol << row({"Vmin"}, 5, 9)
                                             << "06 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 56 "
                                                "6d 69 6e 00 00 00 00 00 00 09 00 00 00 00 00 00";
    // Names are space-padded to four characters, zero-filled after and cut to ten bytes, so
    // "Consumption1" becomes "Consumptio"; the constant 2.5 lands in fConst as 00 00 20 40.
    QTest::newRow("volume const, name cut at 10") << typeTableVol << row({"Consumption1", "", "2.5"}, 2)
                                                  << "02 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 20 40 "
                                                     "00 43 6f 6e 73 75 6d 70 74 69 6f 00 00 00 00 00 00 00";
    // avg10min makes the averaging byte 03 where the other volume rows have 01.
    QTest::newRow("volume No water on input 1, averaging 10 min")
        << typeTableVol <<
        [] {
            TParamRow r = row({"W"}, 7, 1);
            r.iAveraging = avg10min;
            return r;
        }()
        << "08 00 00 00 00 00 00 00 00 00 00 00 00 03 00 00 00 00 00 57 20 20 20 00 00 00 00 00 00 00 00 00 "
           "00 00 00 00";
    // Temperatures (32 bytes): iType, marks, fConst, emergency, coherence, name, sources, reserve.
    QTest::newRow("temperature on input 2 with a Pt500 thermometer, Replace 12.5") << typeTableTemp << [] {
        // The Replace value 12.5 goes into fConst (00 00 48 41) with emergency byte 02, and
        // coherence type and channel together give the single byte 14.
        TParamRow r = row({"T", "", "", "", "0", "150"}, 0, 2, emergReplace, "Replace\n12.5");
        r.iCoherenceType = coherAvgByVol;
        r.iCoherenceChannel = 4;
        return r;
    }() << "06 00 00 00 00 00 00 16 43 00 00 48 41 02 14 54 20 20 20 00 00 00 00 00 00 01 00 00 00 00 00 00";
    // With no input a temperature stores source 0xFF, where a volume stores 00.
    QTest::newRow("temperature on no input")
        << typeTableTemp << row({"T"}, 0, 0)
        << "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 54 20 20 20 00 00 00 00 00 00 ff 00 00 00 00 00 00";
    QTest::newRow("temperature Tcs")
        << typeTableTemp << row({"Tcs"}, 4)
        << "09 00 00 00 00 00 00 00 00 00 00 00 00 00 00 54 63 73 20 00 00 00 00 00 00 00 00 00 00 00 00 00";
    // Pressures (40 bytes): iType, marks, currents, fConst, emergency, reserve, name, sources, reserve.
    QTest::newRow("pressure on input 1 with a 0-5 meter")
        << typeTablePress << row({"P", "", "", "", "", "", "0", "16"}, 0, 1)
        << "02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 41 00 00 00 00 00 00 50 20 20 20 00 00 00 00 00 "
           "00 00 00 00 00 00 00 00";
    QTest::newRow("pressure Pcs 1.2") << typeTablePress << row({"Pcs", "", "1.2"}, 4)
                                      << "06 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 9a 99 99 3f 00 "
                                         "00 50 63 73 20 00 00 00 00 00 00 00 00 00 00 00 00 00";
    // Masses (28 bytes): iType, setpoint, control, fConst, emergency, name, sources, reserve.
    QTest::newRow("mass from F(f2,t1,p3), control on Control") << typeTableMass << [] {
        // Setpoint 4 gives 00 00 80 40, control and emergency both give 01, and the sources 01 00
        // 02 are the arguments minus one, as in parseFormula's mass mode.
        TParamRow r = row({"G", "", "F(f2,t1,p3)", "", "4"}, 0, kNoCombo, emergControl);
        r.iMassControl = massCtrlAbsGreater;
        return r;
    }() << "00 00 00 80 40 01 00 00 00 00 01 47 20 20 20 00 00 00 00 00 00 01 00 02 00 00 00 00";
    // Energies (18 bytes): iType, emergency, name, sources.
    QTest::newRow("heat F(g1,t256,t2,p1,p2)") << typeTableEnergy << row({"Q", "", "F(g1,t256,t2,p1,p2)"}, 0)
                                              << "00 00 51 20 20 20 00 00 00 00 00 00 00 ff 01 00 01 00";
    // The heat row's sources match parseFormula for the same text; a placeholder under type 3
    // gives five 0xFF slots, none selected, and a zero sixth.
    QTest::newRow("Qmax whose formula was never entered")
        << typeTableEnergy << row({"Qmax", "", "Input the formula"}, 3)
        << "03 00 51 6d 61 78 00 00 00 00 00 00 ff ff ff ff ff 00";
}

void TestFormWriters::paramRecords()
{
    QFETCH(QTypeTable, table);
    QFETCH(TParamRow, row);
    QFETCH(QString, record);
    TImage742New &img = g_cfg742New.image();
    TFormState f = formWithFlowmeters();
    // params is indexed by table, so the row becomes record 0 of that table.
    f.params[size_t(table)] << row;
    formwriters::writeForm(img, f, true);
    QByteArray actual;
    // withParamRecord hands the record typed for its table to the generic lambda, so one
    // comparison serves all five layouts.
    editorlogic::withParamRecord(img, table, 0, [&](const auto &rec) { actual = bytesOf(rec); });
    QCOMPARE(QString::fromLatin1(actual), record);
    // Nothing is written past the rows.
    editorlogic::withParamRecord(img, table, 1, [&](const auto &rec) { QVERIFY(isZero(rec)); });
}

void TestFormWriters::operandSlots_data()
{
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("operands");
    QTest::newRow("sum +f1+f12-f3") << typeTableVol << 3 << "+f1+f12-f3" << QByteArray("010c00030000");
    QTest::newRow("difference only") << typeTableVol << 3 << "-f2-f3" << QByteArray("000000020300");
    // The type index picks the formula form per table: type 3 parses as a sum for volumes but as
    // an average for temperatures, as the slots show.
    QTest::newRow("average") << typeTableTemp << 3 << "(t1+t2)/2" << QByteArray("010200000000");
    // A fourth added operand is dropped, keeping p5 in slot 3.
    QTest::newRow("too many added operands")
        << typeTablePress << 2 << "p1+p2+p3+p4-p5" << QByteArray("010203050000");
    QTest::newRow("placeholder of a sum")
        << typeTableMass << 2 << "Input the formula" << QByteArray("000000000000");
    // Mass type 0 is an argument list: f0 becomes 0xFF and the others are stored minus one.
    QTest::newRow("mass formula with none")
        << typeTableMass << 0 << "F(f0,t2,p1)" << QByteArray("ff0100000000");
    QTest::newRow("energy sum") << typeTableEnergy << 1 << "q1-q2" << QByteArray("010000020000");
}

void TestFormWriters::operandSlots()
{
    QFETCH(QTypeTable, table);
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QByteArray, operands);
    TImage741 &img = g_cfg741.image();
    TFormState f;
    f.params[size_t(table)] << row({"x", "", text}, type);
    formwriters::writeForm(img, f, false);
    // Reads the six source bytes of record 0 back through recordSources on the 741 image.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(formula::recordSources(img, table, 0)), 6).toHex(),
             operands);
}

void TestFormWriters::useWordsAndCounts()
{
    TImage742New &img = g_cfg742New.image();
    TFormState f;
    for (int i = 0; i < 3; ++i)
        f.params[typeTableVol] << row({"V"}, 2);
    for (int i = 0; i < 16; ++i)
        f.params[typeTableMass] << row({"G"}, 1);
    formwriters::writeForm(img, f, false);
    // Each row takes two bits of its table's use word: with the last writeForm argument false each
    // row here adds 01, so three volume rows give 0x15 and sixteen masses 0x55555555; a table
    // without rows gets word and count 0.
    QCOMPARE(img.iStructUseV, quint32(0x15));
    QCOMPARE(img.iCountV, quint8(3));
    QCOMPARE(img.iStructUseG, quint32(0x55555555));
    QCOMPARE(img.iCountG, quint8(16));
    QCOMPARE(img.iStructUseT, quint32(0));
    QCOMPARE(img.iCountT, quint8(0));
    // Written again with true, each row's two bits become 11, giving 0x3F and all 32 bits set.
    formwriters::writeForm(img, f, true);
    QCOMPARE(img.iStructUseV, quint32(0x3F));
    QCOMPARE(img.iStructUseG, quint32(0xFFFFFFFF));
}

void TestFormWriters::commonFields()
{
    TImage741 &img = g_cfg741.image();
    // Preset bytes before the write; with one subsystem the 55 description bytes read 21 b0 and
    // then 0xFF.
    const quint8 stream[] = {0x21, 0xB0, 0xFF, 0x13, 0x00};
    memcpy(img.systDescription, stream, sizeof(stream));
    // Nonzero, so the check below shows the write replaces it.
    img.iNumScheme = 0x1234;
    TFormState f;
    f.common.sHardwareNumber = "1234";
    f.common.sComment = "it's";
    f.common.subsystems << "Heating";
    f.common.heatPeriod = QDate(2000, 10, 15);
    f.common.coldPeriod = QDate(2000, 5, 1);
    f.common.dTColdHeatPeriod = 5.5;
    f.common.dTColdColdPeriod = 15;
    f.common.iReportDay = 25;
    f.common.bTimeSeasonsEnabled = true;
    f.common.iUnitsP = unitsMPa;
    f.common.iUnitsQ = unitsGJ;
    formwriters::writeForm(img, f, true);
    // The hardware number is padded with '-' to 8 bytes and subsystem names with spaces to 10;
    // unused name slots stay zero.
    QCOMPARE(QByteArray(img.sHardwareNumber, 8), QByteArray("1234----"));
    QCOMPARE(QByteArray(img.systNames[0], 10), QByteArray("Heating   "));
    QCOMPARE(QByteArray(img.systNames[1], 10), QByteArray(10, '\0'));
    QCOMPARE(img.iCountSyst, quint8(1));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(img.systDescription), 55).toHex(),
             (QByteArray::fromHex("21b0") + QByteArray(53, char(0xFF))).toHex());
    // Only day and month of each period date are stored, not the year.
    QCOMPARE(img.iHeatPeriodDay, quint8(15));
    QCOMPARE(img.iHeatPeriodMonth, quint8(10));
    QCOMPARE(img.iColdPeriodDay, quint8(1));
    QCOMPARE(img.iColdPeriodMonth, quint8(5));
    QCOMPARE(img.fTColdHeatPeriod, 5.5f);
    QCOMPARE(img.fTColdColdPeriod, 15.0f);
    QCOMPARE(img.iReportDay, quint8(25));
    // The form's enabled flag is stored inverted.
    QCOMPARE(img.bTimeSeasonsDisabled, quint8(0));
    QCOMPARE(img.iUnitsP, quint16(unitsMPa));
    QCOMPARE(img.iUnitsQ, quint16(unitsGJ));
    QCOMPARE(img.iNumScheme, quint32(0)); // stored by hand: no scheme code

    // A second write into the same image shows that clearing subsystems and seasons overwrites
    // what the first write stored, down to description byte 0.
    f.common.subsystems.clear();
    f.common.bTimeSeasonsEnabled = false;
    formwriters::writeForm(img, f, true);
    QCOMPARE(img.iCountSyst, quint8(0));
    QCOMPARE(img.systDescription[0], quint8(0xFF));
    QCOMPARE(QByteArray(img.systNames[0], 80), QByteArray(80, '\0'));
    QCOMPARE(img.bTimeSeasonsDisabled, quint8(1));
}

void TestFormWriters::passports()
{
    TImage741 &img = g_cfg741.image();
    TFormState f;
    // The name is cut to 14 bytes and the number zero-padded to 10; cells 6, 4 and 5 give the
    // floats 10, 0.5 and 12, the date is stored as 15, 3, 19 and cell 9 gives pulse out 3.
    f.flowmeters << device({"ABCDEFGHIJKLMNOP", "123", "300", "15", "0.5", "12", "10", "", "", "3"}, 0,
                           QDate(2019, 3, 15));
    // Class keeps the first letter of "AB", an empty class gives '\0', and "12.9" is stored as 12.
    f.termometers << device({"KTPTR", "", "", "-50", "150", "AB", "300"}, nscPt100, QDate(2020, 1, 2))
                  << device({"T2", "", "", "0", "0", "", "12.9"}, nsc100P, QDate(2020, 1, 2));
    f.pressuremeters << device({"PD", "9"}, range0_5, QDate(2021, 12, 31))
                     << device({"PD"}, form::kNoEntry, QDate(2021, 1, 1));
    formwriters::writeForm(img, f, true);
    // Flowmeter (41 bytes): name 14, number 10, DU (300 is held at the byte's 255), pulse weight,
    // min, max, day, month, year, pulse out.
    QCOMPARE(
        bytesOf(img.flowmeters[0]),
        QByteArray("41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 31 32 33 00 00 00 00 00 00 00 ff 00 00 20 41 "
                   "00 00 00 3f 00 00 40 41 0f 03 13 03"));
    QCOMPARE(img.termometers[0].iNSC, quint8(nscPt100));
    QCOMPARE(img.termometers[0].sClass, 'A');
    QCOMPARE(img.termometers[0].iLdip, quint8(255)); // too long for its byte: never its low bits
    QCOMPARE(img.termometers[1].iLdip, quint8(12));
    QCOMPARE(img.termometers[1].sClass, '\0');
    QCOMPARE(img.termometers[0].fMin, -50.0f);
    QCOMPARE(img.pressuremeters[0].fMinCurrent, 0.0f);
    QCOMPARE(img.pressuremeters[0].fMaxCurrent, 5.0f);
    // Years are stored as two digits, 2021 as 21.
    QCOMPARE(img.pressuremeters[0].iCheckYear, quint8(21));
    QCOMPARE(img.pressuremeters[1].fMaxCurrent, 0.0f); // no range chosen
    // Only two thermometer rows exist, so the third record stays all zero.
    QVERIFY(isZero(img.termometers[2]));
}

void TestFormWriters::noEntryKeepsStoredCode()
{
    // Stored codes without an entry in their lists load as "no entry" and are stored as they were.
    TImage742New &img = g_cfg742New.image();
    // Codes placed in the image first; each matching form field below is kNoEntry, so the write
    // has to leave them as they are.
    img.energyParams[0].iType = 7;
    img.energyParams[0].iEmergency = 9;
    const quint8 stored[6] = {3, 4, 5, 6, 7, 8};
    memcpy(img.energyParams[0].sources, stored, 6);
    img.volParams[0].iTimeAveraging = 9;
    img.volParams[0].iEmergency = 6;
    img.tempParams[0].iCoherence = 0x5A;
    img.termometers[0].iNSC = 12;
    img.termometers[0].iCheckDay = 0;
    img.termometers[0].iCheckMonth = 0;
    img.termometers[0].iCheckYear = 0;
    img.iUnitsP = 7;
    TFormState f = formWithFlowmeters();
    // Only the name comes from this row; type, emergency and sources keep 7, 9 and the bytes 3 to
    // 8.
    f.params[typeTableEnergy] << row({"Q7"}, kNoEntry);
    // The fourth argument is the emergency choice, here kNoEntry, which keeps 6.
    TParamRow v = row({"V", "", "", "", "1", "2"}, 0, 1, kNoEntry);
    v.iAveraging = kNoEntry;
    f.params[typeTableVol] << v;
    TParamRow t = row({"T"}, 1);
    t.iCoherenceType = kNoEntry;
    // Type and channel of coherence are both kNoEntry and share the one iCoherence byte, which
    // keeps 0x5A.
    t.iCoherenceChannel = kNoEntry;
    f.params[typeTableTemp] << t;
    // Thermometer row 0 without a list entry keeps NSC code 12; its date in formWithFlowmeters was
    // never set.
    f.termometers[0].iCombo = kNoEntry;
    f.common.iUnitsP = kNoEntry;
    formwriters::writeForm(img, f, true);
    QCOMPARE(img.energyParams[0].iType, quint8(7));
    QCOMPARE(img.energyParams[0].iEmergency, quint8(9));
    QCOMPARE(QByteArray((const char *)img.energyParams[0].sources, 6), QByteArray((const char *)stored, 6));
    QCOMPARE(QByteArray(img.energyParams[0].sName, 4), QByteArray("Q7  "));
    QCOMPARE(img.volParams[0].iTimeAveraging, quint8(9));
    QCOMPARE(img.volParams[0].iEmergency, quint8(6));
    QCOMPARE(img.tempParams[0].iCoherence, quint8(0x5A));
    QCOMPARE(img.termometers[0].iNSC, quint8(12));
    QCOMPARE(img.termometers[0].iCheckDay, quint8(0)); // a date nobody set keeps its bytes
    QCOMPARE(img.iUnitsP, quint16(7));
}

void TestFormWriters::replaceValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    // Each text gives the number after the word, whether that word is translated, ends its own
    // line or is followed by a space, and also in exponent form.
    QTest::newRow("plain") << "Replace\n12.5" << 12.5f;
    QTest::newRow("exponent form") << "Replace\n2.5e+06" << 2500000.0f;
    QTest::newRow("translated word") << QString::fromUtf8("Замена\n3") << 3.0f;
    QTest::newRow("no line of its own") << "Replace 7.25" << 7.25f;
}

void TestFormWriters::replaceValue()
{
    QFETCH(QString, text);
    QFETCH(float, value);
    QCOMPARE(formwriters::replaceValue(text), value);
}

void TestFormWriters::everyImageIsServed()
{
    // The images without units or scheme code are loaded and written by the same rules.
    QEditorImageOf<TCfg742Old> old(g_cfg742Old);
    // QEditorImageOf writes straight into the global it wraps, as the fConst checks on g_cfg742Old
    // and g_cfg743 show.
    QEditorImageOf<TCfg743> wide(g_cfg743);
    TFormState f;
    f.common.sHardwareNumber = "42";
    f.params[typeTableVol] << row({"V", "", "3"}, 2);
    old.writeForm(f, true);
    wide.writeForm(f, true);
    QCOMPARE(g_cfg742Old.volParams[0].fConst, 3.0f);
    QCOMPARE(g_cfg743.volParams[0].fConst, 3.0f);
    // Loading back gives the hardware number as the serial "42", and the scheme as "0".
    QCOMPARE(old.loadPlan(typeDev742Old).common.sSerial, QString("42"));
    QCOMPARE(old.loadPlan(typeDev742Old).common.sScheme, QString("0"));
    // The one volume row written comes back as one row.
    QCOMPARE(wide.loadPlan(typeDev743).params[typeTableVol].size(), 1);
}

void TestFormWriters::powerControlFollowsTheInput()
{
    // Power control belongs to the flowmeter of a row's own input: the volume
    // row with the same number as a flowmeter on "processed" keeps its type.
    TImage741 &img = g_cfg741.image();
    TFormState f = formWithFlowmeters(); // flowmeter row 1 (input 2) has power control
    // V2 has the same row index as flowmeter B but reads input 1, flowmeter A, so only V3 on input
    // 2 gets the power-control type.
    f.params[typeTableVol] << row({"V1"}, 0, 1) << row({"V2"}, 0, 1) << row({"V3"}, 0, 2);
    formwriters::writeForm(img, f, true);
    QCOMPARE(img.volParams[0].iType, quint8(flowPulseIn));
    QCOMPARE(img.volParams[1].iType, quint8(flowPulseIn));
    QCOMPARE(img.volParams[2].iType, quint8(flowPulseInPowCtrl));
}

QTEST_MAIN(TestFormWriters)
#include "tst_formwriters.moc"
