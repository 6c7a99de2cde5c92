// Layout and default contents of the four configuration images.
#include "images/globals.h"

#include <QtTest>
#include <cstring>

namespace {

// Offset and byte width of one member, filled by FIELD so each fieldOffsets row can check both
// position and width at once.
struct FieldPos {
    // Byte offset from the start of the enclosing record, as offsetof reports it.
    int offset;
    // Member width from sizeof, so for an array member it is the whole array: 741 volParams gives
    // 576, not one record.
    int size;
};

// Builds a FieldPos from the layout the compiler actually produced; sizeof(T::f) names a
// non-static member in an unevaluated operand, so no object of T is needed.
#define FIELD(T, f) FieldPos{int(offsetof(T, f)), int(sizeof(T::f))}

// Copies len bytes starting at offset out of an image buffer; nothing checks the range, so
// offset+len must stay within img.iSize.
QByteArray bytesAt(const TImageBytes &img, int offset, int len)
{
    // QByteArray copies the raw bytes, so the result does not change if the image is written to
    // later.
    return QByteArray(reinterpret_cast<const char *>(img.pData) + offset, len);
}

// Expected default contents of the timeTariffs block: three 12-byte rows, 36 bytes in all, which
// matches the timeTariffs width in fieldOffsets and, with 2-byte TTimeTariff records, holds 18
// entries.
QByteArray defaultTariffs()
{
    // First row: four given bytes followed by eight 0xFF bytes, 4 + 8 = 12 bytes.
    QByteArray row0 = QByteArray::fromHex("07011702") + QByteArray(8, char(0xFF));
    QByteArray row12 = QByteArray::fromHex("07021702") + QByteArray(8, char(0xFF));
    // The second and third rows are identical, so row12 is appended twice after row0.
    return row0 + row12 + row12;
}

} // namespace

// Data-driven QtTest cases: each *_data slot declares columns and rows, and QtTest then runs the
// matching slot once per row, reading the values with QFETCH.
class TestCfgImages : public QObject
{
    Q_OBJECT

private slots:
    void recordSizes_data();
    void recordSizes();
    void fieldOffsets_data();
    void fieldOffsets();
    void imageBytesPerType_data();
    void imageBytesPerType();
    void constructedRecordsAreZero();
    void clearDefaults_data();
    void clearDefaults();
    void clearLeavesDevTypeAndId();
    void cfgTextToString_data();
    void cfgTextToString();
};

// Pins each record's sizeof to a fixed byte count; odd totals such as 41 or 3351 are only possible
// when the structures carry no alignment padding, so any layout change or lost packing fails here.
void TestCfgImages::recordSizes_data()
{
    // actual is the compile-time sizeof, expected the fixed byte count it must equal.
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");
    // 3351 is 0xd17, one past the 741 iCountSyst byte at 0xd16, so that field closes the image;
    // the other three images end the same way, e.g. 743 iCountSyst at 0x10e2 and 4323 = 0x10e3.
    QTest::newRow("TImage741") << int(sizeof(TImage741)) << 3351;
    QTest::newRow("TImage742Old") << int(sizeof(TImage742Old)) << 3601;
    QTest::newRow("TImage742New") << int(sizeof(TImage742New)) << 3541;
    QTest::newRow("TImage743") << int(sizeof(TImage743)) << 4323;
    QTest::newRow("TVolParam741") << int(sizeof(TVolParam741)) << 36;
    QTest::newRow("TTempParam742New") << int(sizeof(TTempParam742New)) << 32;
    QTest::newRow("TPressParam742Old") << int(sizeof(TPressParam742Old)) << 40;
    QTest::newRow("TMassParam742New") << int(sizeof(TMassParam742New)) << 28;
    QTest::newRow("TEnergyParam741") << int(sizeof(TEnergyParam741)) << 18;
    QTest::newRow("TVolParam743") << int(sizeof(TVolParam743)) << 52;
    QTest::newRow("TTempParam743") << int(sizeof(TTempParam743)) << 40;
    QTest::newRow("TPressParam743") << int(sizeof(TPressParam743)) << 40;
    QTest::newRow("TMassParam743") << int(sizeof(TMassParam743)) << 28;
    QTest::newRow("TEnergyParam743") << int(sizeof(TEnergyParam743)) << 18;
    QTest::newRow("TFlowmeterRec741") << int(sizeof(TFlowmeterRec741)) << 41;
    QTest::newRow("TFlowmeterRec742Old") << int(sizeof(TFlowmeterRec742Old)) << 41;
    QTest::newRow("TFlowmeterRec743") << int(sizeof(TFlowmeterRec743)) << 42;
    QTest::newRow("TTermometerRec742New") << int(sizeof(TTermometerRec742New)) << 39;
    QTest::newRow("TTermometerRec743") << int(sizeof(TTermometerRec743)) << 39;
    QTest::newRow("TPressuremeterRec741") << int(sizeof(TPressuremeterRec741)) << 36;
    QTest::newRow("TPressuremeterRec743") << int(sizeof(TPressuremeterRec743)) << 36;
    QTest::newRow("TAppendixBank743") << int(sizeof(TAppendixBank743)) << 66;
    // With TTimeTariff at 2 bytes and TChangedDay at 3, the 36-byte timeTariffs and 90-byte
    // changedDays blocks hold 18 and 30 entries.
    QTest::newRow("TTimeTariff") << int(sizeof(TTimeTariff)) << 2;
    QTest::newRow("TChangedDay") << int(sizeof(TChangedDay)) << 3;
}

// Runs once per recordSizes_data row; the row name in a failure message identifies the type whose
// size changed.
void TestCfgImages::recordSizes()
{
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
}

// Checks each listed member against a fixed byte map; consecutive rows also prove adjacency, e.g.
// 741 volParams at 0xd5 plus 576 bytes ends at 0x315, exactly where flowmeters starts.
void TestCfgImages::fieldOffsets_data()
{
    // offset and size come from FIELD; the expected columns hold the fixed map.
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("expectedOffset");
    QTest::addColumn<int>("expectedSize");

    // Adds one row per field; the name becomes the QtTest row tag shown on failure.
    auto row = [](const char *name, FieldPos pos, int off, int size) {
        QTest::newRow(name) << pos.offset << pos.size << off << size;
    };

    // Header common to all models; 743 shifts everything after the
    // calibration copy by its second reference resistance.
    row("741 iTypeDev", FIELD(TImage741, iTypeDev), 0x00, 2);
    // iTypeDev, two bytes at offset 0, is where clearDefaults expects the device code after
    // clearing.
    row("741 iVerInterface", FIELD(TImage741, iVerInterface), 0x02, 2);
    row("741 sHardwareNumber", FIELD(TImage741, sHardwareNumber), 0x05, 8);
    row("741 fResInputs", FIELD(TImage741, fResInputs), 0x15, 24);
    row("741 calibReserved", FIELD(TImage741, calibReserved), 0x2f, 6);
    row("741 iMaxFlowmeters", FIELD(TImage741, iMaxFlowmeters), 0x35, 1);
    row("741 iCrcCfg", FIELD(TImage741, iCrcCfg), 0x38, 2);
    row("741 iColdPeriodDay", FIELD(TImage741, iColdPeriodDay), 0x3a, 1);
    // 741 has fTColdHeatPeriod at 0x42 while 743 has it at 0x46: the 4-byte fResRef2 at 0x3a
    // pushes the later header fields down by four.
    row("741 fTColdHeatPeriod", FIELD(TImage741, fTColdHeatPeriod), 0x42, 4);
    row("741 iReportDay", FIELD(TImage741, iReportDay), 0x46, 1);
    row("741 systDescription", FIELD(TImage741, systDescription), 0x48, 55);
    // 80 bytes here against 160 in 742Old, which moves every later 742Old field 0x50 bytes on,
    // e.g. iNumPattern at 0x11f instead of 0xcf.
    row("741 systNames", FIELD(TImage741, systNames), 0x7f, 80);
    row("741 iNumPattern", FIELD(TImage741, iNumPattern), 0xcf, 1);
    row("741 bTimeSeasonsDisabled", FIELD(TImage741, bTimeSeasonsDisabled), 0xd0, 1);
    row("741 iStructUseV", FIELD(TImage741, iStructUseV), 0xd1, 4);
    // 576 bytes of 36-byte TVolParam741 records is 16 entries; energyParams likewise holds 288 /
    // 18 = 16.
    row("741 volParams", FIELD(TImage741, volParams), 0xd5, 576);
    // 205 bytes of 41-byte TFlowmeterRec741 records is five entries; the one-byte iFlowmetersPad
    // that follows brings iStructUseT to 0x3e3.
    row("741 flowmeters", FIELD(TImage741, flowmeters), 0x315, 205);
    row("741 iFlowmetersPad", FIELD(TImage741, iFlowmetersPad), 0x3e2, 1);
    row("741 iStructUseT", FIELD(TImage741, iStructUseT), 0x3e3, 4);
    row("741 tempParams", FIELD(TImage741, tempParams), 0x3e7, 512);
    row("741 termometers", FIELD(TImage741, termometers), 0x5e7, 156);
    row("741 iStructUseP", FIELD(TImage741, iStructUseP), 0x683, 4);
    row("741 pressParams", FIELD(TImage741, pressParams), 0x687, 640);
    row("741 iUnitsP", FIELD(TImage741, iUnitsP), 0x907, 2);
    // 144 bytes of 36-byte TPressuremeterRec741 records gives four entries, against 216 bytes, six
    // entries, in the 742 and 743 images.
    row("741 pressuremeters", FIELD(TImage741, pressuremeters), 0x909, 144);
    row("741 iStructUseG", FIELD(TImage741, iStructUseG), 0x999, 4);
    row("741 massParams", FIELD(TImage741, massParams), 0x99d, 448);
    row("741 iStructUseQ", FIELD(TImage741, iStructUseQ), 0xb5d, 4);
    row("741 energyParams", FIELD(TImage741, energyParams), 0xb61, 288);
    row("741 iUnitsQ", FIELD(TImage741, iUnitsQ), 0xc81, 2);
    // This offset reappears as the tariffs column of the 741 row in clearDefaults_data.
    row("741 timeTariffs", FIELD(TImage741, timeTariffs), 0xc83, 36);
    row("741 changedDays", FIELD(TImage741, changedDays), 0xca7, 90);
    row("741 iNumScheme", FIELD(TImage741, iNumScheme), 0xd01, 4);
    row("741 subsystDescrs", FIELD(TImage741, subsystDescrs), 0xd05, 8);
    row("741 bTempDiffContr", FIELD(TImage741, bTempDiffContr), 0xd0d, 1);
    row("741 bAddQMinMax", FIELD(TImage741, bAddQMinMax), 0xd10, 1);
    row("741 iCountV", FIELD(TImage741, iCountV), 0xd11, 1);
    row("741 iCountQ", FIELD(TImage741, iCountQ), 0xd15, 1);
    row("741 iCountSyst", FIELD(TImage741, iCountSyst), 0xd16, 1);

    // 742New rows cover header members the 741 rows skip, and repeat shared ones such as
    // systDescription to prove both models agree on them.
    row("742New iCalibReserved", FIELD(TImage742New, iCalibReserved), 0x04, 1);
    row("742New fResRef", FIELD(TImage742New, fResRef), 0x0d, 4);
    row("742New fVoltRef", FIELD(TImage742New, fVoltRef), 0x11, 4);
    row("742New iQuartzCorr", FIELD(TImage742New, iQuartzCorr), 0x2d, 2);
    row("742New iMaxPressuremeters", FIELD(TImage742New, iMaxPressuremeters), 0x37, 1);
    row("742New iHeatPeriodMonth", FIELD(TImage742New, iHeatPeriodMonth), 0x3d, 1);
    row("742New fTColdColdPeriod", FIELD(TImage742New, fTColdColdPeriod), 0x3e, 4);
    row("742New bSystChanged", FIELD(TImage742New, bSystChanged), 0x47, 1);
    row("742New systDescription", FIELD(TImage742New, systDescription), 0x48, 55);
    row("742New systNames", FIELD(TImage742New, systNames), 0x7f, 80);
    row("742New iNumPattern", FIELD(TImage742New, iNumPattern), 0xcf, 1);
    row("742New iStructUseV", FIELD(TImage742New, iStructUseV), 0xd1, 4);
    row("742New volParams", FIELD(TImage742New, volParams), 0xd5, 576);
    row("742New flowmeters", FIELD(TImage742New, flowmeters), 0x315, 246);
    row("742New iStructUseT", FIELD(TImage742New, iStructUseT), 0x40b, 4);
    row("742New tempParams", FIELD(TImage742New, tempParams), 0x40f, 512);
    row("742New termometers", FIELD(TImage742New, termometers), 0x60f, 234);
    row("742New iStructUseP", FIELD(TImage742New, iStructUseP), 0x6f9, 4);
    row("742New pressParams", FIELD(TImage742New, pressParams), 0x6fd, 640);
    row("742New iUnitsP", FIELD(TImage742New, iUnitsP), 0x97d, 2);
    row("742New pressuremeters", FIELD(TImage742New, pressuremeters), 0x97f, 216);
    row("742New iStructUseG", FIELD(TImage742New, iStructUseG), 0xa57, 4);
    row("742New massParams", FIELD(TImage742New, massParams), 0xa5b, 448);
    row("742New iStructUseQ", FIELD(TImage742New, iStructUseQ), 0xc1b, 4);
    row("742New energyParams", FIELD(TImage742New, energyParams), 0xc1f, 288);
    row("742New iUnitsQ", FIELD(TImage742New, iUnitsQ), 0xd3f, 2);
    row("742New timeTariffs", FIELD(TImage742New, timeTariffs), 0xd41, 36);
    row("742New changedDays", FIELD(TImage742New, changedDays), 0xd65, 90);
    row("742New iNumScheme", FIELD(TImage742New, iNumScheme), 0xdbf, 4);
    row("742New subsystDescrs", FIELD(TImage742New, subsystDescrs), 0xdc3, 8);
    row("742New bTempDiffContr", FIELD(TImage742New, bTempDiffContr), 0xdcb, 1);
    row("742New bMassDiffContr", FIELD(TImage742New, bMassDiffContr), 0xdcc, 1);
    row("742New bAddVMinMax", FIELD(TImage742New, bAddVMinMax), 0xdcd, 1);
    row("742New bAddQMinMax", FIELD(TImage742New, bAddQMinMax), 0xdce, 1);
    row("742New iCountV", FIELD(TImage742New, iCountV), 0xdcf, 1);
    row("742New iCountT", FIELD(TImage742New, iCountT), 0xdd0, 1);
    row("742New iCountP", FIELD(TImage742New, iCountP), 0xdd1, 1);
    row("742New iCountG", FIELD(TImage742New, iCountG), 0xdd2, 1);
    row("742New iCountQ", FIELD(TImage742New, iCountQ), 0xdd3, 1);
    row("742New iCountSyst", FIELD(TImage742New, iCountSyst), 0xdd4, 1);

    // 742Old rows start at systDescription, whose offset 0x48 matches 741 and 742New.
    row("742Old systDescription", FIELD(TImage742Old, systDescription), 0x48, 55);
    row("742Old systNames", FIELD(TImage742Old, systNames), 0x7f, 160);
    row("742Old iNumPattern", FIELD(TImage742Old, iNumPattern), 0x11f, 1);
    row("742Old bTimeSeasonsDisabled", FIELD(TImage742Old, bTimeSeasonsDisabled), 0x120, 1);
    row("742Old iStructUseV", FIELD(TImage742Old, iStructUseV), 0x121, 4);
    row("742Old volParams", FIELD(TImage742Old, volParams), 0x125, 576);
    row("742Old flowmeters", FIELD(TImage742Old, flowmeters), 0x365, 246);
    row("742Old iStructUseT", FIELD(TImage742Old, iStructUseT), 0x45b, 4);
    row("742Old tempParams", FIELD(TImage742Old, tempParams), 0x45f, 512);
    row("742Old termometers", FIELD(TImage742Old, termometers), 0x65f, 234);
    row("742Old iStructUseP", FIELD(TImage742Old, iStructUseP), 0x749, 4);
    row("742Old pressParams", FIELD(TImage742Old, pressParams), 0x74d, 640);
    row("742Old pressuremeters", FIELD(TImage742Old, pressuremeters), 0x9cd, 216);
    row("742Old iStructUseG", FIELD(TImage742Old, iStructUseG), 0xaa5, 4);
    row("742Old massParams", FIELD(TImage742Old, massParams), 0xaa9, 448);
    row("742Old iStructUseQ", FIELD(TImage742Old, iStructUseQ), 0xc69, 4);
    row("742Old energyParams", FIELD(TImage742Old, energyParams), 0xc6d, 288);
    row("742Old timeTariffs", FIELD(TImage742Old, timeTariffs), 0xd8d, 36);
    row("742Old changedDays", FIELD(TImage742Old, changedDays), 0xdb1, 90);
    row("742Old iCountV", FIELD(TImage742Old, iCountV), 0xe0b, 1);
    row("742Old iCountSyst", FIELD(TImage742Old, iCountSyst), 0xe10, 1);

    // The 743 header matches 741 up to iCrcCfg at 0x38; from fResRef2 on, fields sit four bytes
    // later, which is the shift column in clearDefaults_data.
    row("743 iCrcCfg", FIELD(TImage743, iCrcCfg), 0x38, 2);
    row("743 fResRef2", FIELD(TImage743, fResRef2), 0x3a, 4);
    row("743 iColdPeriodDay", FIELD(TImage743, iColdPeriodDay), 0x3e, 1);
    row("743 iHeatPeriodMonth", FIELD(TImage743, iHeatPeriodMonth), 0x41, 1);
    row("743 fTColdColdPeriod", FIELD(TImage743, fTColdColdPeriod), 0x42, 4);
    row("743 fTColdHeatPeriod", FIELD(TImage743, fTColdHeatPeriod), 0x46, 4);
    row("743 iReportDay", FIELD(TImage743, iReportDay), 0x4a, 1);
    row("743 bSystChanged", FIELD(TImage743, bSystChanged), 0x4b, 1);
    row("743 systDescription", FIELD(TImage743, systDescription), 0x4c, 55);
    row("743 systNames", FIELD(TImage743, systNames), 0x83, 80);
    row("743 iNumPattern", FIELD(TImage743, iNumPattern), 0xd3, 1);
    row("743 bTimeSeasonsDisabled", FIELD(TImage743, bTimeSeasonsDisabled), 0xd4, 1);
    row("743 iStructUseV", FIELD(TImage743, iStructUseV), 0xd5, 4);
    // 832 bytes of 52-byte TVolParam743 records is 16 entries, the same count as 741 with larger
    // records.
    row("743 volParams", FIELD(TImage743, volParams), 0xd9, 832);
    row("743 flowmeters", FIELD(TImage743, flowmeters), 0x419, 252);
    row("743 iStructUseT", FIELD(TImage743, iStructUseT), 0x515, 4);
    row("743 tempParams", FIELD(TImage743, tempParams), 0x519, 640);
    row("743 termometers", FIELD(TImage743, termometers), 0x799, 234);
    row("743 iStructUseP", FIELD(TImage743, iStructUseP), 0x883, 4);
    row("743 pressParams", FIELD(TImage743, pressParams), 0x887, 640);
    row("743 iUnitsP", FIELD(TImage743, iUnitsP), 0xb07, 2);
    row("743 pressuremeters", FIELD(TImage743, pressuremeters), 0xb09, 216);
    row("743 iStructUseG", FIELD(TImage743, iStructUseG), 0xbe1, 4);
    row("743 massParams", FIELD(TImage743, massParams), 0xbe5, 448);
    row("743 iStructUseQ", FIELD(TImage743, iStructUseQ), 0xda5, 4);
    row("743 energyParams", FIELD(TImage743, energyParams), 0xda9, 288);
    row("743 iUnitsQ", FIELD(TImage743, iUnitsQ), 0xec9, 2);
    row("743 timeTariffs", FIELD(TImage743, timeTariffs), 0xecb, 36);
    row("743 changedDays", FIELD(TImage743, changedDays), 0xeef, 90);
    // 396 bytes is six 66-byte TAppendixBank743 records; clearDefaults expects this whole block
    // filled with 0xFF.
    row("743 appendixBanks", FIELD(TImage743, appendixBanks), 0xf49, 396);
    row("743 iNumScheme", FIELD(TImage743, iNumScheme), 0x10d5, 4);
    row("743 fPatm", FIELD(TImage743, fPatm), 0x10d9, 4);
    row("743 iCountV", FIELD(TImage743, iCountV), 0x10dd, 1);
    row("743 iCountSyst", FIELD(TImage743, iCountSyst), 0x10e2, 1);

    // Records inside the images.
    row("vol fStartMarkES", FIELD(TVolParam742New, fStartMarkES), 0x01, 4);
    row("vol fEndMarkES", FIELD(TVolParam742New, fEndMarkES), 0x05, 4);
    row("vol fPulseWeight", FIELD(TVolParam742New, fPulseWeight), 0x09, 4);
    row("vol iTimeAveraging", FIELD(TVolParam742New, iTimeAveraging), 0x0d, 1);
    row("vol fConst", FIELD(TVolParam742New, fConst), 0x0e, 4);
    row("vol iEmergency", FIELD(TVolParam742New, iEmergency), 0x12, 1);
    row("vol sName", FIELD(TVolParam742New, sName), 0x13, 10);
    row("vol sources", FIELD(TVolParam742New, sources), 0x1d, 6);
    row("vol iReserved", FIELD(TVolParam742New, iReserved), 0x23, 1);
    row("temp fConst", FIELD(TTempParam742New, fConst), 0x09, 4);
    row("temp iCoherence", FIELD(TTempParam742New, iCoherence), 0x0e, 1);
    row("temp sName", FIELD(TTempParam742New, sName), 0x0f, 10);
    row("temp sources", FIELD(TTempParam742New, sources), 0x19, 6);
    row("press fAtMinCurrent", FIELD(TPressParam742New, fAtMinCurrent), 0x09, 4);
    row("press fConst", FIELD(TPressParam742New, fConst), 0x11, 4);
    row("press iReserved1", FIELD(TPressParam742New, iReserved1), 0x16, 1);
    row("press sName", FIELD(TPressParam742New, sName), 0x17, 10);
    row("press sources", FIELD(TPressParam742New, sources), 0x21, 6);
    row("mass fSetpointMB", FIELD(TMassParam742New, fSetpointMB), 0x01, 4);
    row("mass iControlType", FIELD(TMassParam742New, iControlType), 0x05, 1);
    row("mass sources", FIELD(TMassParam742New, sources), 0x15, 6);
    row("energy sources", FIELD(TEnergyParam742New, sources), 0x0c, 6);
    row("flowmeter iDU", FIELD(TFlowmeterRec742New, iDU), 0x18, 1);
    row("flowmeter fPulseWeight", FIELD(TFlowmeterRec742New, fPulseWeight), 0x19, 4);
    row("flowmeter iCheckYear", FIELD(TFlowmeterRec742Old, iCheckYear), 0x27, 1);
    row("flowmeter iPulseOutNumber", FIELD(TFlowmeterRec741, iPulseOutNumber), 0x28, 1);
    row("termometer iNSC", FIELD(TTermometerRec742New, iNSC), 0x19, 1);
    row("termometer sClass", FIELD(TTermometerRec742New, sClass), 0x22, 1);
    row("termometer iCheckYear", FIELD(TTermometerRec742Old, iCheckYear), 0x26, 1);
    row("pressuremeter fMinCurrent", FIELD(TPressuremeterRec742New, fMinCurrent), 0x19, 4);
    row("pressuremeter fMaxCurrent", FIELD(TPressuremeterRec742New, fMaxCurrent), 0x1d, 4);
    row("pressuremeter iCheckYear", FIELD(TPressuremeterRec742Old, iCheckYear), 0x23, 1);
    row("743 vol fFmin", FIELD(TVolParam743, fFmin), 0x23, 4);
    row("743 vol iAppendixBank", FIELD(TVolParam743, iAppendixBank), 0x33, 1);
    row("743 temp fAtMaxCurrent", FIELD(TTempParam743, fAtMaxCurrent), 0x23, 4);
    row("743 mass iAppendixBank", FIELD(TMassParam743, iAppendixBank), 0x1b, 1);
    // iDU is 2 bytes here against 1 in TFlowmeterRec742New, which moves iPulseOutNumber from 0x28
    // to 0x29 and makes TFlowmeterRec743 42 bytes instead of 41.
    row("743 flowmeter iDU", FIELD(TFlowmeterRec743, iDU), 0x18, 2);
    row("743 flowmeter iPulseOutNumber", FIELD(TFlowmeterRec743, iPulseOutNumber), 0x29, 1);
    row("743 bank idCalc", FIELD(TAppendixBank743, idCalc), 0x00, 2);
    row("743 bank St", FIELD(TAppendixBank743, St), 0x16, 4);
    row("743 bank spos", FIELD(TAppendixBank743, spos), 0x40, 1);
}

// Offset is compared before size, so a misplaced field is reported as an offset mismatch even if
// its width is also wrong.
void TestCfgImages::fieldOffsets()
{
    QFETCH(int, offset);
    QFETCH(int, size);
    QFETCH(int, expectedOffset);
    QFETCH(int, expectedSize);
    QCOMPARE(offset, expectedOffset);
    QCOMPARE(size, expectedSize);
}

// Maps each device code to its image size, the record type that describes it and whether a comment
// exists; codes without an image yield size 0.
void TestCfgImages::imageBytesPerType_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("recordType");
    QTest::newRow("741") << int(typeDev741) << 3351 << int(typeDev741);
    QTest::newRow("742 Old") << int(typeDev742Old) << 3601 << int(typeDev742Old);
    QTest::newRow("742 New") << int(typeDev742New) << 3541 << int(typeDev742New);
    QTest::newRow("743") << int(typeDev743) << 4323 << int(typeDev743);
    // Both variant codes share the 742New record, so they report 3541 bytes and typeDev742New as
    // record type.
    QTest::newRow("7422 firmware variant") << int(typeDev742Tu2010) << 3541 << int(typeDev742New);
    QTest::newRow("7423 firmware variant") << int(typeDev742Tu2015) << 3541 << int(typeDev742New);
    // Zero and 744 stand for codes with no image: size 0, record type 0, an invalid buffer and no
    // comment pointer.
    QTest::newRow("unknown") << 0 << 0 << 0;
    QTest::newRow("unknown 744") << 744 << 0 << 0;
}

void TestCfgImages::imageBytesPerType()
{
    QFETCH(int, devType);
    QFETCH(int, size);
    QFETCH(int, recordType);
    // imageBytes gives pointer and size of the global image for the code; isValid must be true
    // exactly when the size is nonzero.
    const TImageBytes img = imageBytes(devType);
    QCOMPARE(img.iSize, size);
    QCOMPARE(img.isValid(), size != 0);
    QCOMPARE(imageSizeOf(devType), size);
    QCOMPARE(recordTypeOf(devType), recordType);
    // cfgComment must return nullptr for codes without an image and a usable pointer otherwise.
    QCOMPARE(cfgComment(devType) != nullptr, size != 0);
}

// Freshly constructed config objects must start with an empty comment and an all-zero image,
// without any call to clearVelorConfig.
void TestCfgImages::constructedRecordsAreZero()
{
    // Before the first clearing every image byte is zero.
    TCfg743 cfg743;
    TCfg741 cfg741;
    QVERIFY(cfg743.sComment.isEmpty());
    // 4323 and 3351 are the same byte counts pinned in recordSizes.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(cfg743.imageData()), cfg743.imageSize()),
             QByteArray(4323, '\0'));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(cfg741.imageData()), cfg741.imageSize()),
             QByteArray(3351, '\0'));
}

// For each model, the offsets where clearing writes non-zero defaults; every other image byte must
// end up zero.
void TestCfgImages::clearDefaults_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("shift");      // 743 header sits 4 bytes later
    QTest::addColumn<int>("tariffs");
    QTest::addColumn<int>("changedDays");
    QTest::addColumn<int>("timeSeasons");
    // 0xd0 is bTimeSeasonsDisabled for 741 and 742New; it moves to 0x120 in 742Old because of the
    // larger systNames, and to 0xd4 in 743.
    QTest::newRow("741") << int(typeDev741) << 0 << 0xc83 << 0xca7 << 0xd0;
    QTest::newRow("742 Old") << int(typeDev742Old) << 0 << 0xd8d << 0xdb1 << 0x120;
    QTest::newRow("742 New") << int(typeDev742New) << 0 << 0xd41 << 0xd65 << 0xd0;
    QTest::newRow("743") << int(typeDev743) << 4 << 0xecb << 0xeef << 0xd4;
}

// Fills every image with 0xA5 and sets each comment, calls clearVelorConfig, then builds the
// expected image for one model byte by byte and compares the whole buffer.
void TestCfgImages::clearDefaults()
{
    QFETCH(int, devType);
    QFETCH(int, shift);
    QFETCH(int, tariffs);
    QFETCH(int, changedDays);
    QFETCH(int, timeSeasons);

    // Dirty every record first so that the clearing has to do the work.
    for (int t : {741, 742, 7421, 743}) {
        TImageBytes img = imageBytes(t);
        // 0xA5 differs from both 0x00 and 0xFF, so any byte the clearing fails to write shows up
        // in the comparison.
        memset(img.pData, 0xA5, img.iSize);
        *cfgComment(t) = QStringLiteral("dirty");
    }
    // One call clears all images, which is why the loop dirties every model and not only the one
    // under test.
    clearVelorConfig();

    const TImageBytes img = imageBytes(devType);
    QByteArray expected(img.iSize, '\0');
    // Overwrites expected in place at offset and keeps its length, so the buffer stays exactly
    // img.iSize bytes.
    auto put = [&expected](int offset, const QByteArray &bytes) { expected.replace(offset, bytes.size(), bytes); };
    // The device code goes into iTypeDev low byte first, then high byte.
    put(0, QByteArray(1, char(devType & 0xFF)) + QByteArray(1, char(devType >> 8)));
    // Header defaults are given at 741 offsets and moved by shift, so for 743 these four bytes
    // land at 0x3e instead of 0x3a.
    put(0x3a + shift, QByteArray::fromHex("05050F09"));
    // Eight bytes covering the two 4-byte fields at 0x3e and 0x42, or 0x42 and 0x46 for 743.
    put(0x3e + shift, QByteArray::fromHex("00007041" "0000A040"));
    // Sets iReportDay to 1 and keeps the following byte zero.
    put(0x46 + shift, QByteArray::fromHex("0100"));
    // Only the first byte of systDescription is 0xFF; its other 54 bytes stay zero.
    put(0x48 + shift, QByteArray::fromHex("FF"));
    put(timeSeasons, QByteArray::fromHex("01"));
    put(tariffs, defaultTariffs());
    put(changedDays, QByteArray(90, char(0xFF)));
    // Only 743 has appendix banks; 0xf49 is their offset from fieldOffsets.
    if (devType == typeDev743)
        put(0xf49, QByteArray(396, char(0xFF)));

    // Comparing hex strings makes QtTest print both images readably, so the first differing byte
    // can be found.
    QCOMPARE(bytesAt(img, 0, img.iSize).toHex(), expected.toHex());
    // isNull, not merely isEmpty: the "dirty" comment must be replaced by a null QString.
    QVERIFY(cfgComment(devType)->isNull());
    if (devType == typeDev743) {
        // With the bank block all 0xFF, each idCalc at bank offset 0 reads back as -1 through the
        // typed global.
        for (const TAppendixBank743 &bank : g_cfg743.appendixBanks)
            QCOMPARE(bank.idCalc, qint16(-1));
        QCOMPARE(g_cfg743.iReportDay, quint8(1));
        // Confirms the 0x46 + 4 arithmetic used for iReportDay in the expected image.
        QCOMPARE(int(offsetof(TImage743, iReportDay)), 0x4a);
    }
}

// Clearing resets image contents but must leave the current device code and the configuration id
// as they were.
void TestCfgImages::clearLeavesDevTypeAndId()
{
    // Both globals get known values before the clear so any change is detectable.
    g_iDevType = typeDev743;
    g_sIdCfg = QStringLiteral("17");
    clearVelorConfig();
    QCOMPARE(g_iDevType, int(typeDev743));
    QCOMPARE(g_sIdCfg, QStringLiteral("17"));
}

// Each row gives a fixed-width byte field and the QString the reader must return for it.
void TestCfgImages::cfgTextToString_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("expected");
    // A field of zeros yields an empty string.
    QTest::newRow("all zero") << QByteArray(10, '\0') << QString();
    QTest::newRow("two letters then zeros") << QByteArray("ab\0\0\0\0\0\0\0\0", 10) << QStringLiteral("ab");
    // With no zero byte the reader must stop at the given width, here 10.
    QTest::newRow("full width, no terminator") << QByteArray("abcdefghij") << QStringLiteral("abcdefghij");
    // Trailing spaces come back as they are, not trimmed.
    QTest::newRow("trailing blanks kept") << QByteArray("ab        ") << QStringLiteral("ab        ");
    // Reading stops at the first zero even when non-zero bytes follow it.
    QTest::newRow("cut at first zero") << QByteArray("ab\0cd", 5) << QStringLiteral("ab");
    // "Тест" in Windows-1251
    QTest::newRow("cyrillic 1251") << QByteArray("\xD2\xE5\xF1\xF2\0\0", 6) << QStringLiteral("Тест");
}

void TestCfgImages::cfgTextToString()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, expected);
    // Read exactly the field's width from a buffer that goes on past it, so
    // a reader that ignored the width would pick up the trailing 'X'.
    QByteArray buffer = field + QByteArray("XXXX");
    // The global scope operator is required because this slot has the same name and would
    // otherwise hide the free function; the width is passed as quint8, so one call covers at most
    // 255 bytes.
    QCOMPARE(::cfgTextToString(buffer.constData(), quint8(field.size())), expected);
}

// Generates a main that runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCfgImages)
#include "tst_cfgimages.moc"
