#pragma once
/// \file codetables.h
/// The small enumerations stored in the configuration images, their labels
/// and the positions of those labels in the editors' combo boxes.
///
/// A stored code means nothing without the model of its image: model 743
/// gives some volume and temperature codes other meanings. Every look-up
/// therefore takes the device type (`TTypeDev`) along with the code.

#include "imagecommon.h"

#include <QStringList>

/// Type of source of a volume channel (`iType` of a volume record).
enum TTypeSourceFlow : quint8 {
    flowPulseIn = 0,
    flowElectIn = 1,
    flowConst = 2,
    flowSummDiff = 3,
    flowAvg = 4,
    flowPulseInPowCtrl = 5,
    flowVmin = 6,
    flowVmax = 7,
    flowNoWater = 8, ///< 741/742 only; 743 uses 8 for a frequency input
    // Model 743 meanings
    flow743Frequency = 8,
    flow743Current4_20 = 9,
    flow743Current0_20 = 10,
    flow743Current0_5 = 11,
    flow743GasDpPt = 12,       ///< gas volume from dP, p, t (calculation bank)
    flow743GasVtp = 13,        ///< gas volume from v, t, p (calculation bank)
    flow743GasOverLimit = 14,  ///< gas consumption over a limit
    flow743VaporDpPt = 15,     ///< vapour from dP, p, t (calculation bank)
    flow743FrequencyPowCtrl = 16,
};

/// Type of source of a temperature channel. Codes 0..7 (743: 0..9) are the
/// `TNsc` of the thermometer on the chosen input.
enum TTypeSourceTemp : quint8 {
    tempConst = 8,
    tempTcs = 9,
    tempSummDiff = 10,
    tempAvg = 11,
    // Model 743 meanings
    temp743Current4_20 = 10,
    temp743Current0_20 = 11,
    temp743Current0_5 = 12,
    temp743Const = 13,
    temp743Tcs = 14,
    temp743SummDiff = 15,
    temp743Avg = 16,
};

/// Nominal static characteristic of a resistance thermometer.
enum TNsc : quint8 {
    nsc50P = 0,
    nsc100P = 1,
    nsc500P = 2,
    nsc1000P = 3,
    nscPt50 = 4,
    nscPt100 = 5,
    nscPt500 = 6,
    nscPt1000 = 7,
    nsc50M = 8,  ///< 743 only
    nsc100M = 9, ///< 743 only
};

/// Type of source of a pressure channel; codes 0..2 are the `TCurrentRange`.
enum TTypeSourcePress : quint8 {
    pressPhis4_20 = 0,
    pressPhis0_20 = 1,
    pressPhis0_5 = 2,
    pressConst = 3,
    pressSummDiff = 4,
    pressAvg = 5,
    pressPcs = 6,
};

/// Output current range of a pressure meter (stored as two floats, not as a code).
enum TCurrentRange : quint8 {
    range4_20 = 0,
    range0_20 = 1,
    range0_5 = 2,
};

enum TTypeSourceMass : quint8 {
    massPhisIn = 0,
    massConst = 1,
    massSummDiff = 2,
    massAvg = 3,
    mass743VaporDpPt = 4, ///< 743 only, uses a calculation bank
    mass743VaporVtp = 5,  ///< 743 only, uses a calculation bank
};

enum TTypeSourceEnergy : quint8 {
    energyPhisIn = 0,
    energySummDiff = 1,
    energyQmin = 2,
    energyQmax = 3,
};

enum TEmergencyMode : quint8 {
    emergNotProcessed = 0,
    emergControl = 1,
    emergReplace = 2,
    emergAlarm = 3, ///< volumes, temperatures and pressures only
};

enum TMassControl : quint8 {
    massCtrlLess = 0,
    massCtrlAbsGreater = 1,
};

enum TTimeAveraging : quint8 {
    avg1min = 0,
    avg3min = 1,
    avg5min = 2,
    avg10min = 3,
    avg20min = 4,
};

enum TCoherenceType : quint8 {
    coherAvg = 0,
    coherAvgByVol = 1,
    coherAvgByMass = 2,
};

enum TPowCtrl : quint8 {
    powCtrlNotProcessed = 0,
    powCtrlProcessed = 1,
};

enum TUnitsPress : quint16 {
    unitsKgfSm2 = 0,
    unitsMPa = 1,
};

enum TUnitsEnergy : quint16 {
    unitsGCal = 0,
    unitsGJ = 1,
    unitsMJ = 2,
    unitsMWh = 3,
    unitsKWh = 4,
};

/// Bytes of the archived-parameter stream `systDescription`.
enum TArchCode : quint8 {
    archVol = 0x10,         ///< + (n - 1): volume channel f<n>
    archMass = 0x20,        ///< + (n - 1): mass channel g<n>
    archTemp = 0x30,        ///< + (n - 1): temperature channel t<n>
    archPress = 0x40,       ///< + (n - 1): pressure channel p<n>
    archEnergy = 0x50,      ///< + (n - 1): energy channel q<n>
    archElectTariff = 0x60, ///< + (k - 1) * 0x10 + (n - 1): electric volume f<n>, tariff k
    archEndSyst = 0xB0,     ///< closes a subsystem's group
    archFixedC0 = 0xC0,     ///< last fixed byte before 0xB0
    archFixedD1 = 0xD1,     ///< first of the fixed bytes D1..D5
    archFixedD2 = 0xD2,
    archFixedD3 = 0xD3,
    archFixedD4 = 0xD4,
    archFixedD5 = 0xD5,
    archEnd = 0xFF,         ///< end of the stream
};

/// High nibble of a `TSubsystDescr` byte.
enum TSubsystKind : quint8 {
    subsystNone = 0,
    subsystHeating = 1,
    subsystHotWater = 2,
    subsystColdWater = 3,
    subsystElectPower = 4,
};

/// Table kinds of an editor; the first five are the parameter tables.
enum QTypeTable : int {
    typeTableVol = 0,
    typeTableTemp = 1,
    typeTablePress = 2,
    typeTableMass = 3,
    typeTableEnergy = 4,
    typeTableFlowmeters = 7,
    typeTableTermometers = 8,
    typeTablePressuremeters = 9,
};

namespace codes {

/// The row prefix of a parameter table ("f", "t", "p", "g", "q"), empty otherwise.
QString tablePrefix(QTypeTable table);

/// Is `devType` one of the models whose image numbers codes as model 743 does?
inline bool is743(int devType) { return devType == typeDev743; }

/// An entry of an editor's combo box.
struct TComboItem {
    const char *sText;  ///< source text (translated in context "QCodeTables" unless bPlain)
    bool bPlain;        ///< shown as it stands, not translated
    bool bSelectable;   ///< false: listed but carries no item flags
};

/// The type-of-source entries of a parameter table's type combo for `devType`.
QList<TComboItem> typeItems(QTypeTable table, int devType);
/// Their display texts, translated.
QStringList typeLabels(QTypeTable table, int devType);

/// Combo index a stored type code is shown with; -1 when the code selects
/// nothing (the combo keeps its index). For a flow code with power control
/// (5, and 16 in model 743) `pbPowCtrl` is set to true, otherwise false.
int typeCodeToIndex(QTypeTable table, int devType, int code, bool *pbPowCtrl = nullptr);

/// How a stored type code shows in its type combo.
struct TCodeChoice {
    enum Outcome : quint8 {
        Found,   ///< the combo goes to `iIndex`
        Keep,    ///< the code has no entry: the combo stays where it is
        NoEntry, ///< the code has no entry: the combo shows none (index -1)
    };
    Outcome outcome = Keep;
    int iIndex = -1;       ///< combo index when Found
    bool bPowCtrl = false; ///< a flow code with power control (5; 16 in model 743)
};

/// The type combo choice of a stored code. A volume, temperature or pressure
/// code without an entry keeps the combo on the entry it has; a mass or
/// energy code without one leaves the combo on no entry.
TCodeChoice typeCodeChoice(QTypeTable table, int devType, int code);

/// What the stored type code of a row depends on besides its combo index:
/// the passport row of the row's chosen input.
struct TInputContext {
    bool bPowCtrl = false;    ///< flowmeter row shows power control "processed"
    int iNsc = 0;             ///< NSC index of the thermometer row (0 when absent)
    int iCurrentRange = 0;    ///< range index of the pressure-meter row (0 when absent)
};

/// Stored type code for a combo index; -1 when the index has no code.
int typeIndexToCode(QTypeTable table, int devType, int index, const TInputContext &ctx = {});

/// `TNsc` entries of the thermometer table; model 743 adds "50M" and "100M".
/// In models 741/742 only 1, 2, 5 and 6 are selectable.
QList<TComboItem> nscItems(int devType);
QStringList nscLabels(int devType);

/// `TCurrentRange` entries "4-20", "0-20", "0-5" (not translated); in models
/// 741/742 only "4-20" can be picked by hand.
QList<TComboItem> currentRangeItems(int devType);
/// `TCurrentRange` labels "4-20", "0-20", "0-5".
QStringList currentRangeLabels();
/// Current limits of a range in mA; false for an unknown range.
bool currentRangeLimits(int range, float *pfMin, float *pfMax);
/// Range from a passport record's limits, by the truncated difference
/// (16, 20, 5); -1 for any other difference.
int currentRangeFromLimits(float fMinCurrent, float fMaxCurrent);

/// `TEmergencyMode` entries; masses and energies have no "Alarm".
QList<TComboItem> emergencyItems(QTypeTable table);
QStringList emergencyLabels(QTypeTable table);
QList<TComboItem> massControlItems();
QStringList massControlLabels();
/// "1min", "3min", ... (number followed by the translated "min").
QStringList timeAveragingLabels();
int timeAveragingMinutes(int code); ///< -1 for an unknown code
QList<TComboItem> coherenceTypeItems();
QStringList coherenceTypeLabels();
QList<TComboItem> powCtrlItems();
QStringList powCtrlLabels();
QList<TComboItem> unitsPressItems(int devType);
QStringList unitsPressLabels(int devType);
QList<TComboItem> unitsEnergyItems();
QStringList unitsEnergyLabels();

/// The source text of an entry's label for a translation context other than
/// "QCodeTables": `translate(sText)` for a translated entry, the text itself
/// for a plain one. A characteristic such as "100P" keeps its number and has
/// only its letter translated.
QString itemText(const TComboItem &item, const char *sContext);

/// Day-type texts "Working day", "Day off", "Holiday" (index = value - 1).
QStringList dayTypeLabels();

} // namespace codes
