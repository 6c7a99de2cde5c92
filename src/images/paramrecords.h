#pragma once
/// \file paramrecords.h
/// Channel and passport records inside the configuration images.
///
/// Models 741 and 742 (both rule sets) share the channel record layouts field
/// for field, so each layout is written once and given the model's name by an
/// alias. The passport records of the 742 Old-rules image differ only in the
/// signedness of the verification year, which is a template parameter.
/// Model 743 has wider volume, temperature and flowmeter records of its own.

#include "imagecommon.h"

#pragma pack(push, 1)

/// Volume channel of models 741/742 (36 bytes).
struct TVolParamStd {
    quint8 iType;           ///< TTypeSourceFlow
    float fStartMarkES;     ///< lower emergency mark, m3/h
    float fEndMarkES;       ///< upper emergency mark, m3/h
    float fPulseWeight;     ///< l/pulse (pulse/kWh for an electricity meter)
    quint8 iTimeAveraging;  ///< TTimeAveraging
    float fConst;           ///< constant, or replacement value in mode Replace
    quint8 iEmergency;      ///< TEmergencyMode
    char sName[kParamNameLen];
    quint8 sources[kSourceSlots];
    quint8 iReserved;
};
static_assert(sizeof(TVolParamStd) == 36, "volume record is 36 bytes");
VELOR_CHECK_OFFSET(TVolParamStd, fPulseWeight, 0x09);
VELOR_CHECK_OFFSET(TVolParamStd, iTimeAveraging, 0x0d);
VELOR_CHECK_OFFSET(TVolParamStd, fConst, 0x0e);
VELOR_CHECK_OFFSET(TVolParamStd, iEmergency, 0x12);
VELOR_CHECK_OFFSET(TVolParamStd, sName, 0x13);
VELOR_CHECK_OFFSET(TVolParamStd, sources, 0x1d);

/// Temperature channel of models 741/742 (32 bytes).
struct TTempParamStd {
    quint8 iType;           ///< TTypeSourceTemp
    float fStartMarkES;
    float fEndMarkES;
    float fConst;
    quint8 iEmergency;
    quint8 iCoherence;      ///< high nibble TCoherenceType, low nibble channel - 1
    char sName[kParamNameLen];
    quint8 sources[kSourceSlots];
    quint8 iReserved;
};
static_assert(sizeof(TTempParamStd) == 32, "temperature record is 32 bytes");
VELOR_CHECK_OFFSET(TTempParamStd, fConst, 0x09);
VELOR_CHECK_OFFSET(TTempParamStd, iEmergency, 0x0d);
VELOR_CHECK_OFFSET(TTempParamStd, iCoherence, 0x0e);
VELOR_CHECK_OFFSET(TTempParamStd, sName, 0x0f);
VELOR_CHECK_OFFSET(TTempParamStd, sources, 0x19);

/// Pressure channel (40 bytes), the same in every model.
struct TPressParamStd {
    quint8 iType;           ///< TTypeSourcePress
    float fStartMarkES;
    float fEndMarkES;
    float fAtMinCurrent;
    float fAtMaxCurrent;
    float fConst;
    quint8 iEmergency;
    quint8 iReserved1;
    char sName[kParamNameLen];
    quint8 sources[kSourceSlots];
    quint8 iReserved;
};
static_assert(sizeof(TPressParamStd) == 40, "pressure record is 40 bytes");
VELOR_CHECK_OFFSET(TPressParamStd, fAtMinCurrent, 0x09);
VELOR_CHECK_OFFSET(TPressParamStd, fAtMaxCurrent, 0x0d);
VELOR_CHECK_OFFSET(TPressParamStd, fConst, 0x11);
VELOR_CHECK_OFFSET(TPressParamStd, iEmergency, 0x15);
VELOR_CHECK_OFFSET(TPressParamStd, sName, 0x17);
VELOR_CHECK_OFFSET(TPressParamStd, sources, 0x21);

/// Mass channel of models 741/742 (28 bytes).
struct TMassParamStd {
    quint8 iType;           ///< TTypeSourceMass
    float fSetpointMB;      ///< mass-balance setpoint, %
    quint8 iControlType;    ///< TMassControl
    float fConst;
    quint8 iEmergency;
    char sName[kParamNameLen];
    quint8 sources[kSourceSlots];
    quint8 iReserved;
};
static_assert(sizeof(TMassParamStd) == 28, "mass record is 28 bytes");
VELOR_CHECK_OFFSET(TMassParamStd, iControlType, 0x05);
VELOR_CHECK_OFFSET(TMassParamStd, fConst, 0x06);
VELOR_CHECK_OFFSET(TMassParamStd, iEmergency, 0x0a);
VELOR_CHECK_OFFSET(TMassParamStd, sName, 0x0b);
VELOR_CHECK_OFFSET(TMassParamStd, sources, 0x15);

/// Mass channel of model 743 (28 bytes): the spare byte names a calculation bank.
struct TMassParam743 {
    quint8 iType;           ///< TTypeSourceMass, model-743 values
    float fSetpointMB;
    quint8 iControlType;
    float fConst;
    quint8 iEmergency;
    char sName[kParamNameLen];
    quint8 sources[kSourceSlots];
    quint8 iAppendixBank;   ///< 0-based calculation bank, 0xFF none
};
static_assert(sizeof(TMassParam743) == 28, "743 mass record is 28 bytes");
VELOR_CHECK_OFFSET(TMassParam743, sources, 0x15);
VELOR_CHECK_OFFSET(TMassParam743, iAppendixBank, 0x1b);

/// Energy channel (18 bytes), the same in every model.
struct TEnergyParamStd {
    quint8 iType;           ///< TTypeSourceEnergy
    quint8 iEmergency;
    char sName[kParamNameLen];
    quint8 sources[kSourceSlots];
};
static_assert(sizeof(TEnergyParamStd) == 18, "energy record is 18 bytes");
VELOR_CHECK_OFFSET(TEnergyParamStd, sName, 0x02);
VELOR_CHECK_OFFSET(TEnergyParamStd, sources, 0x0c);

/// Flowmeter passport of models 741/742 (41 bytes).
template <typename Year>
struct TFlowmeterRecT {
    char sName[14];
    char sNumber[10];
    quint8 iDU;
    float fPulseWeight;
    float fMin;
    float fMax;
    quint8 iCheckDay;
    quint8 iCheckMonth;
    Year iCheckYear;        ///< year - 2000
    quint8 iPulseOutNumber; ///< 1..4
};

/// Thermometer passport (39 bytes).
template <typename Year>
struct TTermometerRecT {
    char sName[15];
    char sNumber[10];
    quint8 iNSC;            ///< TNsc
    float fMin;
    float fMax;
    char sClass;            ///< precision class, 0 when none
    quint8 iLdip;
    quint8 iCheckDay;
    quint8 iCheckMonth;
    Year iCheckYear;
};

/// Pressure-meter passport (36 bytes).
template <typename Year>
struct TPressuremeterRecT {
    char sName[15];
    char sNumber[10];
    float fMinCurrent;      ///< mA
    float fMaxCurrent;      ///< mA
    quint8 iCheckDay;
    quint8 iCheckMonth;
    Year iCheckYear;
};

/// Volume channel of model 743 (52 bytes).
struct TVolParam743 {
    quint8 iType;           ///< TTypeSourceFlow, model-743 values
    float fStartMarkES;
    float fEndMarkES;
    float fPulseWeight;
    quint8 iTimeAveraging;
    float fConst;
    quint8 iEmergency;
    char sName[kParamNameLen];
    quint8 sources[kSourceSlots];
    float fFmin;            ///< lower input frequency, Hz
    float fFmax;            ///< upper input frequency, Hz
    float fAtMinCurrent;    ///< flow at the lower end of the input signal, m3/h
    float fAtMaxCurrent;    ///< flow at the upper end of the input signal, m3/h
    quint8 iAppendixBank;   ///< 0-based calculation bank, 0xFF none
};
static_assert(sizeof(TVolParam743) == 52, "743 volume record is 52 bytes");
VELOR_CHECK_OFFSET(TVolParam743, sources, 0x1d);
VELOR_CHECK_OFFSET(TVolParam743, fFmin, 0x23);
VELOR_CHECK_OFFSET(TVolParam743, fFmax, 0x27);
VELOR_CHECK_OFFSET(TVolParam743, fAtMinCurrent, 0x2b);
VELOR_CHECK_OFFSET(TVolParam743, fAtMaxCurrent, 0x2f);
VELOR_CHECK_OFFSET(TVolParam743, iAppendixBank, 0x33);

/// Temperature channel of model 743 (40 bytes).
struct TTempParam743 {
    quint8 iType;           ///< TTypeSourceTemp, model-743 values
    float fStartMarkES;
    float fEndMarkES;
    float fConst;
    quint8 iEmergency;
    quint8 iCoherence;
    char sName[kParamNameLen];
    quint8 sources[kSourceSlots];
    float fAtMinCurrent;    ///< temperature at the lower end of the input current
    float fAtMaxCurrent;
    quint8 iReserved;
};
static_assert(sizeof(TTempParam743) == 40, "743 temperature record is 40 bytes");
VELOR_CHECK_OFFSET(TTempParam743, sources, 0x19);
VELOR_CHECK_OFFSET(TTempParam743, fAtMinCurrent, 0x1f);
VELOR_CHECK_OFFSET(TTempParam743, fAtMaxCurrent, 0x23);

/// Flowmeter passport of model 743 (42 bytes, 16-bit nominal diameter).
struct TFlowmeterRec743 {
    char sName[14];
    char sNumber[10];
    quint16 iDU;
    float fPulseWeight;
    float fMin;
    float fMax;
    quint8 iCheckDay;
    quint8 iCheckMonth;
    quint8 iCheckYear;
    quint8 iPulseOutNumber;
};
static_assert(sizeof(TFlowmeterRec743) == 42, "743 flowmeter record is 42 bytes");
VELOR_CHECK_OFFSET(TFlowmeterRec743, iDU, 0x18);
VELOR_CHECK_OFFSET(TFlowmeterRec743, fPulseWeight, 0x1a);
VELOR_CHECK_OFFSET(TFlowmeterRec743, fMin, 0x1e);
VELOR_CHECK_OFFSET(TFlowmeterRec743, fMax, 0x22);
VELOR_CHECK_OFFSET(TFlowmeterRec743, iCheckDay, 0x26);
VELOR_CHECK_OFFSET(TFlowmeterRec743, iPulseOutNumber, 0x29);

/// Gas or vapour calculation bank of model 743 (66 bytes); 0xFF throughout
/// when the bank is not in use, so that `idCalc` reads -1.
struct TAppendixBank743 {
    qint16 idCalc;  ///< TCalcKind, -1 = not in use
    qint16 ALG;     ///< TGasAlg
    float pc;       ///< density at standard conditions, kg/m3
    float dA;       ///< nitrogen, %
    float dY;       ///< carbon dioxide, %
    float Un;       ///< limit of the reduced gas volume
    qint16 S;       ///< TAppendixS
    qint32 St;      ///< TSteamAlarm
    float Amin;
    float Amax;
    float y;        ///< vapour humidity, %
    float ots;      ///< cutoff of the differential-pressure sensor, %
    float dt;       ///< pipe inner diameter at 20 C, mm
    qint16 tt;      ///< pipe material code
    float ds;       ///< orifice diameter at 20 C, mm
    qint16 ts;      ///< orifice material code
    float rH;       ///< pipe roughness, mm
    qint16 tp;      ///< verification period of the orifice
    float rP;       ///< initial leading-edge radius, mm
    quint8 spos;    ///< TPressureTapping
    quint8 iReserved;
};
static_assert(sizeof(TAppendixBank743) == 66, "calculation bank is 66 bytes");
VELOR_CHECK_OFFSET(TAppendixBank743, S, 0x14);
VELOR_CHECK_OFFSET(TAppendixBank743, St, 0x16);
VELOR_CHECK_OFFSET(TAppendixBank743, Amin, 0x1a);
VELOR_CHECK_OFFSET(TAppendixBank743, tt, 0x2e);
VELOR_CHECK_OFFSET(TAppendixBank743, ds, 0x30);
VELOR_CHECK_OFFSET(TAppendixBank743, ts, 0x34);
VELOR_CHECK_OFFSET(TAppendixBank743, rH, 0x36);
VELOR_CHECK_OFFSET(TAppendixBank743, tp, 0x3a);
VELOR_CHECK_OFFSET(TAppendixBank743, rP, 0x3c);
VELOR_CHECK_OFFSET(TAppendixBank743, spos, 0x40);

#pragma pack(pop)

// Per-model names of the shared layouts.
using TVolParam741 = TVolParamStd;
using TVolParam742Old = TVolParamStd;
using TVolParam742New = TVolParamStd;
using TTempParam741 = TTempParamStd;
using TTempParam742Old = TTempParamStd;
using TTempParam742New = TTempParamStd;
using TPressParam741 = TPressParamStd;
using TPressParam742Old = TPressParamStd;
using TPressParam742New = TPressParamStd;
using TPressParam743 = TPressParamStd;
using TMassParam741 = TMassParamStd;
using TMassParam742Old = TMassParamStd;
using TMassParam742New = TMassParamStd;
using TEnergyParam741 = TEnergyParamStd;
using TEnergyParam742Old = TEnergyParamStd;
using TEnergyParam742New = TEnergyParamStd;
using TEnergyParam743 = TEnergyParamStd;
using TFlowmeterRec741 = TFlowmeterRecT<quint8>;
using TFlowmeterRec742New = TFlowmeterRecT<quint8>;
using TFlowmeterRec742Old = TFlowmeterRecT<qint8>;
using TTermometerRec741 = TTermometerRecT<quint8>;
using TTermometerRec742New = TTermometerRecT<quint8>;
using TTermometerRec742Old = TTermometerRecT<qint8>;
using TTermometerRec743 = TTermometerRecT<quint8>;
using TPressuremeterRec741 = TPressuremeterRecT<quint8>;
using TPressuremeterRec742New = TPressuremeterRecT<quint8>;
using TPressuremeterRec742Old = TPressuremeterRecT<qint8>;
using TPressuremeterRec743 = TPressuremeterRecT<quint8>;

static_assert(sizeof(TFlowmeterRec741) == 41 && sizeof(TFlowmeterRec742Old) == 41,
              "flowmeter record is 41 bytes");
VELOR_CHECK_OFFSET(TFlowmeterRec741, sNumber, 0x0e);
VELOR_CHECK_OFFSET(TFlowmeterRec741, iDU, 0x18);
VELOR_CHECK_OFFSET(TFlowmeterRec741, fPulseWeight, 0x19);
VELOR_CHECK_OFFSET(TFlowmeterRec741, fMin, 0x1d);
VELOR_CHECK_OFFSET(TFlowmeterRec741, fMax, 0x21);
VELOR_CHECK_OFFSET(TFlowmeterRec741, iCheckDay, 0x25);
VELOR_CHECK_OFFSET(TFlowmeterRec741, iCheckYear, 0x27);
VELOR_CHECK_OFFSET(TFlowmeterRec741, iPulseOutNumber, 0x28);
static_assert(sizeof(TTermometerRec741) == 39 && sizeof(TTermometerRec742Old) == 39,
              "thermometer record is 39 bytes");
VELOR_CHECK_OFFSET(TTermometerRec741, iNSC, 0x19);
VELOR_CHECK_OFFSET(TTermometerRec741, fMin, 0x1a);
VELOR_CHECK_OFFSET(TTermometerRec741, fMax, 0x1e);
VELOR_CHECK_OFFSET(TTermometerRec741, sClass, 0x22);
VELOR_CHECK_OFFSET(TTermometerRec741, iLdip, 0x23);
VELOR_CHECK_OFFSET(TTermometerRec741, iCheckDay, 0x24);
VELOR_CHECK_OFFSET(TTermometerRec741, iCheckYear, 0x26);
static_assert(sizeof(TPressuremeterRec741) == 36 && sizeof(TPressuremeterRec742Old) == 36,
              "pressure-meter record is 36 bytes");
VELOR_CHECK_OFFSET(TPressuremeterRec741, fMinCurrent, 0x19);
VELOR_CHECK_OFFSET(TPressuremeterRec741, fMaxCurrent, 0x1d);
VELOR_CHECK_OFFSET(TPressuremeterRec741, iCheckDay, 0x21);
VELOR_CHECK_OFFSET(TPressuremeterRec741, iCheckYear, 0x23);
