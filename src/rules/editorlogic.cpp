/*
 * Gives the editor, for each parameter table (volumes, temperatures, pressures, masses, energies)
 * and each entry of a row's type combo, a plan for how that row behaves: its role, where its value
 * comes from, what happens to its emergency and averaging cells, how each column looks and what
 * default name it gets. There are separate plan lists for models 741 and 742, for model 742 under
 * Old rules and for model 743. A caller picks a plan with typePlan or typePlanOldRules by table
 * and type index, then asks the smaller helpers (checkedOperandSlots, inputDevices, gasRefusal,
 * formulaMode, cellLook) about the plan it got. The rest are small shared rules: default marks and
 * their repair, the pressure-constant ceiling, default input numbering, reducing a mass formula to
 * one added and one subtracted operand, text decoding, and walking the archived-parameter stream
 * into per-subsystem marks. All tables are constants, and nothing here keeps state between calls.
 */
#include "editorlogic.h"

#include "images/floatcast.h"
#include "images/globals.h"
#include "loadrules.h"
#include "subsystems.h"

#include <QTextCodec>
#include <cmath>

namespace editorlogic {

namespace {

// Each table's formula letter and name. paramTable and paramTableOfLetter search this list in
// order, so the first entry with a matching table or letter wins, and a table or letter that is
// absent gives nullptr.
const TParamTable kTables[] = {
    {typeTableVol, 'f', "Flow"},  {typeTableTemp, 't', "Temp"},     {typeTablePress, 'p', "Press"},
    {typeTableMass, 'g', "Mass"}, {typeTableEnergy, 'q', "Energy"},
};

// QT_TRANSLATE_NOOP only marks these texts for translation under the "QManualConfigBase" context.
// The pointers hold the untranslated texts, which the plans below carry as default names.
constexpr const char *kSumDif = QT_TRANSLATE_NOOP("QManualConfigBase", "sum/dif");
constexpr const char *kAvg = QT_TRANSLATE_NOOP("QManualConfigBase", "avg");
constexpr const char *kTcs = QT_TRANSLATE_NOOP("QManualConfigBase", "Tcs");
constexpr const char *kPcs = QT_TRANSLATE_NOOP("QManualConfigBase", "Pcs");
constexpr const char *kGasDp = QT_TRANSLATE_NOOP("QManualConfigBase", "f(dP,P,t)");
constexpr const char *kGasVtp = QT_TRANSLATE_NOOP("QManualConfigBase", "f(v,t,p)");
constexpr const char *kVaporDp = QT_TRANSLATE_NOOP("QManualConfigBase", "fv(dP,P,t)");

// A default name built from a prefix, with its second flag false and its third true. The plain
// names (V, T, P, const, avg and so on) use it, while the sum, Tcs and Pcs names spell out their
// flags.
constexpr TDefaultName numbered(const char *s)
{
    return {s, false, true};
}
// A default name with no text and both flags false, for types whose rows get no name of their own.
constexpr TDefaultName noName{nullptr, false, false};

// clang-format off
// Models 741 and 742 (both rule sets): one plan per entry of the type combos.
// Their volume average stores without its row or operands in a subsystem;
// the 743 averages of volumes and temperatures are checked over slots 0-2.
// Columns from 2 to the one before "Subsystem": volumes 2-6, temperatures and
// pressures 2-7, masses 2-5, energies 2-3.
const TTypePlan kVolPlans[] = {
    /* 0 Pulse in  */ {roleInput, sourceInput, emergEnable, averagingNew, false, "wwmmw", textEmpty, askNone, numbered("V"), false},
    /* 1 Elect in  */ {roleInput, sourceInput, emergResetDisable, averagingNew, false, "wwmmw", textEmpty, askNone, numbered("C"), true},
    /* 2 Const     */ {roleConst, sourceCell, emergResetDisable, averagingRemove, false, "Wxxxx", textZero, askConstant, numbered("const"), false},
    /* 3 Summ/Diff */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "WWmmm", textFormula, askNone, {kSumDif, true, true}, false},
    /* 4 Avg       */ checkingSlots({roleAvg, sourceCell, emergEnable, averagingRemove, false, "WWmmm", textFormula, askNone, numbered("avg"), false}, 0),
    /* 5 Vmin      */ {roleOther, sourceWatched, emergResetDisable, averagingRemove, false, "wwbbb", textEmpty, askNone, numbered("Vmin"), false},
    /* 6 Vmax      */ {roleOther, sourceWatched, emergResetDisable, averagingRemove, false, "wwbbb", textEmpty, askNone, numbered("Vmax"), false},
    /* 7 No water  */ {roleInput, sourceInput, emergResetDisable, averagingNewDisabled, false, "wwmmw", textEmpty, askNone, noName, false, -1, "", false},
};

// In every plan the look string holds one character per column from column 2 on, which cellLook
// reads: six here for columns 2-7, five for volumes, four for masses and two for energies, and
// ten, eight, six and five in the 743 lists. A type added to a combo needs a plan at the same
// index, because entry() finds plans by position.
const TTypePlan kTempPlans[] = {
    /* 0 Phis in   */ {roleInput, sourceInput, emergEnable, averagingRemove, true, "wwmmww", textEmpty, askNone, numbered("T"), false},
    /* 1 Const     */ {roleConst, sourceCell, emergResetDisable, averagingRemove, false, "Wbbbbb", textZero, askConstant, numbered("const"), false},
    /* 2 Summ/Diff */ {roleSum, sourceCell, emergEnable, averagingRemove, true, "WWmmWW", textFormula, askNone, {kSumDif, true, true}, false},
    /* 3 Avg       */ {roleAvg, sourceCell, emergEnable, averagingRemove, true, "WWmmWW", textFormula, askNone, numbered("avg"), false},
    /* 4 Tcs       */ {roleOther, sourceCell, emergResetDisable, averagingRemove, false, "xbbbbb", textZero, askNone, {kTcs, true, false}, false},
};

// Const and Pcs pressure rows leave every column after the first at 'x', the look with all four
// flags false. Const asks askPressure rather than the askConstant of the other tables' Const rows.
const TTypePlan kPressPlans[] = {
    /* 0 Phis in   */ {roleInput, sourceInput, emergEnable, averagingRemove, false, "WWmmKK", textEmpty, askNone, numbered("P"), false},
    /* 1 Const     */ {roleConst, sourceCell, emergResetDisable, averagingRemove, false, "Wxxxxx", textOne, askPressure, numbered("const"), false},
    /* 2 Summ/Diff */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "WWmmmm", textFormula, askNone, {kSumDif, true, true}, false},
    /* 3 Avg       */ {roleAvg, sourceCell, emergEnable, averagingRemove, false, "WWmmmm", textFormula, askNone, numbered("avg"), false},
    /* 4 Pcs       */ {roleOther, sourceCell, emergResetDisable, averagingRemove, false, "Wxxxxx", textOne, askNone, {kPcs, true, false}, false},
};

// The mass physical input takes its value from a cell (sourceCell with a formula text), unlike the
// volume, temperature and pressure inputs, which use sourceInput.
const TTypePlan kMassPlans[] = {
    /* 0 Phis in   */ {roleInput, sourceCell, emergResetDisable, averagingRemove, false, "wbbb", textFormula, askNone, numbered("G"), false},
    /* 1 Const     */ {roleConst, sourceCell, emergResetDisable, averagingRemove, false, "Wxxx", textZero, askConstant, numbered("const"), false},
    /* 2 Summ/Diff */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "wbbb", textFormula, askNone, {kSumDif, true, true}, false},
    /* 3 Avg       */ {roleAvg, sourceCell, emergEnable, averagingRemove, false, "wbbb", textFormula, askNone, {kAvg, true, true}, false},
};

// Every energy type other than Summ/Diff uses emergDisableKeep; the Old-rules list enables the
// emergency combo for Qmin and Qmax instead.
const TTypePlan kEnergyPlans[] = {
    /* 0 Phis in   */ {roleInput, sourceCell, emergDisableKeep, averagingRemove, false, "WW", textFormula, askNone, numbered("Q"), false},
    /* 1 Summ/Diff */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "WW", textFormula, askNone, {kSumDif, true, true}, false},
    /* 2 Qmin      */ {roleOther, sourceCell, emergDisableKeep, averagingRemove, false, "WW", textFormula, askNone, numbered("Qmin"), false},
    /* 3 Qmax      */ {roleOther, sourceCell, emergDisableKeep, averagingRemove, false, "WW", textFormula, askNone, numbered("Qmax"), false},
};

// Model 743: its own lists (wider tables, inputs by kind, calculation banks).
// Columns from 2 to the one before "Subsystem": volumes 2-11 (10 the bank,
// 11 the averaging), temperatures 2-9, pressures 2-7, masses 2-6 (6 the bank).
const TTypePlan kVolPlans743[] = {
    /*  0 Pulse in        */ {roleInput, sourceInput, emergEnable, averagingNew, false, "wwmmmmmmmw", textEmpty, askNone, numbered("V"), false, typeTableFlowmeters, "", true, false, gasNone},
    /*  1 Elect in        */ {roleInput, sourceInput, emergResetDisable, averagingNew, false, "wwbbbbbbbw", textEmpty, askNone, numbered("cf"), true, typeTableFlowmeters, "", false, false, gasNone},
    /*  2 Const           */ {roleConst, sourceCell, emergResetDisable, averagingRemove, false, "Wxxxxxxxxx", textZero, askConstant, numbered("const"), false},
    /*  3 Summ/Diff       */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "wwmmmmmmmm", textFormula, askNone, {kSumDif, true, true}, false},
    /*  4 Avg             */ checkingSlots({roleAvg, sourceCell, emergEnable, averagingRemove, false, "wwmmmmmmmm", textFormula, askNone, numbered("avg"), false}, 3),
    /*  5 Vmin            */ {roleOther, sourceWatched, emergResetDisable, averagingRemove, false, "wwbbbbbbbb", textEmpty, askNone, numbered("Vmin"), false},
    /*  6 Vmax            */ {roleOther, sourceWatched, emergResetDisable, averagingRemove, false, "wwbbbbbbbb", textEmpty, askNone, numbered("Vmax"), false},
    /*  7 Frequency       */ withPowerControl({roleInput, sourceInput, emergResetEnable, averagingRemove, false, "wwmmWWWWbb", textEmpty, askNone, numbered("Vf"), false, typeTableFlowmeters, "f", false, false, gasNone}),
    /*  8 Current in      */ {roleInput, sourceInput, emergResetEnable, averagingRemove, false, "wwmmbbWWbb", textEmpty, askNone, numbered("Vi"), false, typeTablePressuremeters, "i", true, false, gasNone},
    /*  9 F_gas(dP,p,t)   */ {roleOther, sourceCell, emergEnable, averagingRemove, false, "wwmmmmmmmm", textFormula, askNone, {kGasDp, true, true}, false, -1, "", true, true, gasNeedsTempPress},
    /* 10 F_gas(v,t,p)    */ {roleOther, sourceCell, emergEnable, averagingRemove, false, "wwmmmmmmmm", textFormula, askNone, {kGasVtp, true, true}, false, -1, "", true, true, gasNeedsVolTempPress},
    /* 11 Over Limit gas  */ {roleOther, sourceOverLimit, emergResetDisable, averagingRemove, false, "wwbbbbbbbb", textEmpty, askNone, numbered("V"), false},
    /* 12 F_vapor(dP,p,t) */ {roleOther, sourceCell, emergEnable, averagingRemove, false, "wwmmmmmmmm", textFormula, askNone, {kVaporDp, true, true}, false, -1, "", true, true, gasNeedsTempPress},
};

// The two temperature input kinds name their devices: resistance inputs read the thermometer table
// and current inputs the pressure-meter table, which inputDevices returns in place of the table's
// default.
const TTypePlan kTempPlans743[] = {
    /* 0 Resist in  */ {roleInput, sourceInput, emergEnable, averagingRemove, true, "wwmmwwxx", textEmpty, askNone, numbered("T"), false, typeTableTermometers},
    /* 1 Current in */ {roleInput, sourceInput, emergEnable, averagingRemove, true, "wwmmwwWW", textEmpty, askNone, numbered("Ti"), false, typeTablePressuremeters},
    /* 2 Const      */ {roleConst, sourceCell, emergResetDisable, averagingRemove, false, "Wbbbbbxx", textZero, askConstant, numbered("const"), false},
    /* 3 Summ/Diff  */ {roleSum, sourceCell, emergEnable, averagingRemove, true, "Wwmmwwxx", textFormula, askNone, {kSumDif, true, true}, false},
    /* 4 Avg        */ checkingSlots({roleAvg, sourceCell, emergEnable, averagingRemove, true, "Wwmmwwxx", textFormula, askNone, numbered("avg"), false}, 3),
    /* 5 Tcs        */ {roleOther, sourceCell, emergResetDisable, averagingRemove, false, "xbbbbbxx", textZero, askNone, {kTcs, true, false}, false},
};

// Type 5, Range extension, is a computed row with no default name (noName); formulaMode gives it
// mode 7.
const TTypePlan kPressPlans743[] = {
    /* 0 Phis in         */ {roleInput, sourceInput, emergEnable, averagingRemove, false, "wwmmWW", textEmpty, askNone, numbered("P"), false, typeTablePressuremeters},
    /* 1 Const           */ {roleConst, sourceCell, emergResetDisable, averagingRemove, false, "Wxxxxx", textOne, askPressure, numbered("const"), false},
    /* 2 Summ/Diff       */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "Wwmmmm", textFormula, askNone, {kSumDif, true, true}, false},
    /* 3 Avg             */ {roleAvg, sourceCell, emergEnable, averagingRemove, false, "Wwmmmm", textFormula, askNone, numbered("avg"), false},
    /* 4 Pcs             */ {roleOther, sourceCell, emergResetDisable, averagingRemove, false, "Wxxxxx", textOne, askNone, {kPcs, true, false}, false},
    /* 5 Range extension */ {roleOther, sourceCell, emergEnable, averagingRemove, false, "Wwmmmm", textFormula, askNone, noName, false},
};

// The two vapor types pass gasNone, so gasRefusal allows them whatever the other tables hold; only
// the volumes' gas types demand rows.
const TTypePlan kMassPlans743[] = {
    /* 0 Phis in         */ {roleInput, sourceCell, emergResetDisable, averagingRemove, false, "wbbbb", textFormula, askNone, numbered("G"), false},
    /* 1 Const           */ {roleConst, sourceCell, emergResetDisable, averagingRemove, false, "Wxxxx", textZero, askConstant, numbered("const"), false},
    /* 2 Summ/Diff       */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "wbbbb", textFormula, askNone, {kSumDif, true, true}, false},
    /* 3 Avg             */ {roleAvg, sourceCell, emergEnable, averagingRemove, false, "wbbbb", textFormula, askNone, {kAvg, true, true}, false},
    /* 4 F(dP,P,t) vapor */ {roleOther, sourceCell, emergDisableKeep, averagingRemove, false, "wbbbb", textFormula, askNone, noName, false, -1, "", true, true, gasNone},
    /* 5 F(v,t,p) vapor  */ {roleOther, sourceCell, emergDisableKeep, averagingRemove, false, "wbbbb", textFormula, askNone, noName, false, -1, "", true, true, gasNone},
};

// Model 742 under Old rules: its five volume types, a sum named "sum", and a
// formula cell that only the formula dialog writes, so that no operand typed
// by hand can name a channel the table does not have. Its energy rows keep
// the emergency combo enabled for Qmin and Qmax.
constexpr const char *kSum = QT_TRANSLATE_NOOP("QManualConfigBase", "sum");

// Differs from kVolPlans only at indexes 3 and 4, whose looks start "wW", so column 2 loses the
// second flag of 'W'. Types 5-7 have no plan here, and entry() returns nullptr for them.
const TTypePlan kVolPlansOld[] = {
    /* 0 Pulse in  */ kVolPlans[0],
    /* 1 Elect in  */ kVolPlans[1],
    /* 2 Const     */ kVolPlans[2],
    /* 3 Summ      */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "wWmmm", textFormula, askNone, {kSum, true, true}, false},
    /* 4 Avg       */ checkingSlots({roleAvg, sourceCell, emergEnable, averagingRemove, false, "wWmmm", textFormula, askNone, numbered("avg"), false}, 0),
};

// Phis in, Const and Tcs are taken whole from kTempPlans; only the sum and average change their
// look and name.
const TTypePlan kTempPlansOld[] = {
    /* 0 Phis in   */ kTempPlans[0],
    /* 1 Const     */ kTempPlans[1],
    /* 2 Summ      */ {roleSum, sourceCell, emergEnable, averagingRemove, true, "wWmmWW", textFormula, askNone, {kSum, true, true}, false},
    /* 3 Avg       */ {roleAvg, sourceCell, emergEnable, averagingRemove, true, "wWmmWW", textFormula, askNone, numbered("avg"), false},
    /* 4 Tcs       */ kTempPlans[4],
};

const TTypePlan kPressPlansOld[] = {
    /* 0 Phis in   */ kPressPlans[0],
    /* 1 Const     */ kPressPlans[1],
    /* 2 Summ      */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "wWmmmm", textFormula, askNone, {kSum, true, true}, false},
    /* 3 Avg       */ {roleAvg, sourceCell, emergEnable, averagingRemove, false, "wWmmmm", textFormula, askNone, numbered("avg"), false},
    /* 4 Pcs       */ kPressPlans[4],
};

const TTypePlan kMassPlansOld[] = {
    /* 0 Phis in   */ kMassPlans[0],
    /* 1 Const     */ kMassPlans[1],
    /* 2 Summ      */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "wbbb", textFormula, askNone, {kSum, true, true}, false},
    /* 3 Avg       */ kMassPlans[3],
};

// Unlike kEnergyPlans, Qmin and Qmax use emergEnable, and every look is "wW" rather than "WW".
const TTypePlan kEnergyPlansOld[] = {
    /* 0 Phis in   */ {roleInput, sourceCell, emergDisableKeep, averagingRemove, false, "wW", textFormula, askNone, numbered("Q"), false},
    /* 1 Summ      */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "wW", textFormula, askNone, {kSum, true, true}, false},
    /* 2 Qmin      */ {roleOther, sourceCell, emergEnable, averagingRemove, false, "wW", textFormula, askNone, numbered("Qmin"), false},
    /* 3 Qmax      */ {roleOther, sourceCell, emergEnable, averagingRemove, false, "wW", textFormula, askNone, numbered("Qmax"), false},
};

// clang-format on

template <typename T, size_t N> const T *entry(const T (&list)[N], int i)
{
    // An index outside the list, negative ones included, gives nullptr rather than a read beyond
    // the array, so callers must test the result.
    return (i >= 0 && i < int(N)) ? &list[i] : nullptr;
}

} // namespace

const TParamTable *paramTable(QTypeTable table)
{
    for (const TParamTable &t : kTables)
        if (t.table == table)
            return &t;
    return nullptr;
}

// Each table's letter is compared as a Latin-1 character, so case matters: 'F' finds nothing.
const TParamTable *paramTableOfLetter(QChar cLetter)
{
    for (const TParamTable &t : kTables)
        if (QLatin1Char(t.cLetter) == cLetter)
            return &t;
    return nullptr;
}

// The device type only chooses between the 743 lists and the 741/742 ones; a table outside the
// five parameter tables gives nullptr either way.
const TTypePlan *typePlan(QTypeTable table, int iTypeIndex, int iDevType)
{
    if (codes::is743(iDevType)) {
        switch (table) {
        case typeTableVol:
            return entry(kVolPlans743, iTypeIndex);
        case typeTableTemp:
            return entry(kTempPlans743, iTypeIndex);
        case typeTablePress:
            return entry(kPressPlans743, iTypeIndex);
        case typeTableMass:
            return entry(kMassPlans743, iTypeIndex);
        case typeTableEnergy:
            // Model 743 has no energy list of its own, so its energy rows use the 741/742 plans.
            return entry(kEnergyPlans, iTypeIndex);
        default:
            return nullptr;
        }
    }
    switch (table) {
    case typeTableVol:
        return entry(kVolPlans, iTypeIndex);
    case typeTableTemp:
        return entry(kTempPlans, iTypeIndex);
    case typeTablePress:
        return entry(kPressPlans, iTypeIndex);
    case typeTableMass:
        return entry(kMassPlans, iTypeIndex);
    case typeTableEnergy:
        return entry(kEnergyPlans, iTypeIndex);
    default:
        return nullptr;
    }
}

// Example: the 743 volume average carries 3 and is checked over slots 0-2; a Summ/Diff plan with
// no count of its own is checked over all kSourceSlots; a Const or input plan is checked over
// none.
int checkedOperandSlots(const TTypePlan &plan)
{
    // qMin keeps an explicit count within the slots a record has, so a count above kSourceSlots
    // checks all of them.
    if (plan.iCheckedSlots >= 0)
        return qMin(int(plan.iCheckedSlots), kSourceSlots);
    // The 741/742 volume average is given 0, so it takes the branch above and none of its slots
    // are checked, even though its role is roleAvg.
    return (plan.role == roleSum || plan.role == roleAvg) ? kSourceSlots : 0;
}

// A plan's own device table wins. Otherwise volumes read flowmeters, temperatures thermometers,
// and every other table, masses and energies included, the pressure-meter table.
QTypeTable inputDevices(const TTypePlan &plan, QTypeTable table)
{
    if (plan.iInputDevices >= 0)
        return QTypeTable(plan.iInputDevices);
    switch (table) {
    case typeTableVol:
        return typeTableFlowmeters;
    case typeTableTemp:
        return typeTableTermometers;
    default:
        return typeTablePressuremeters;
    }
}

// `rows` holds each table's row count indexed by the table value, so typeTableVol, typeTableTemp
// and typeTablePress must be below 5.
TGasRefusal gasRefusal(TGasCheck check, const std::array<int, 5> &rows, int iRow)
{
    const bool bTempPress = rows[typeTableTemp] >= 1 && rows[typeTablePress] >= 1;
    switch (check) {
    case gasNeedsVolTempPress:
        // Example: with 2 volume, 1 temperature and 1 pressure row, an f(v,t,p) type is allowed on
        // row 1 but refused with gasFirstRow on row 0. With a single volume row it is refused as
        // gasTablesEmpty whatever the row.
        if (rows[typeTableVol] < 2 || !bTempPress)
            return gasTablesEmpty;
        return iRow == 0 ? gasFirstRow : gasAllowed;
    case gasNeedsTempPress:
        // The dP types need only one temperature and one pressure row; the row number does not
        // matter.
        return bTempPress ? gasAllowed : gasTempPressEmpty;
    default:
        // gasNone, like any other check, allows the type.
        return gasAllowed;
    }
}

// Keeps typePlan's parameters, with the device type unnamed and unused, since the Old-rules lists
// serve model 742 only.
const TTypePlan *typePlanOldRules(QTypeTable table, int iTypeIndex, int)
{
    switch (table) {
    case typeTableVol:
        return entry(kVolPlansOld, iTypeIndex);
    case typeTableTemp:
        return entry(kTempPlansOld, iTypeIndex);
    case typeTablePress:
        return entry(kPressPlansOld, iTypeIndex);
    case typeTableMass:
        return entry(kMassPlansOld, iTypeIndex);
    case typeTableEnergy:
        return entry(kEnergyPlansOld, iTypeIndex);
    default:
        return nullptr;
    }
}

// Each look character gives four flags. 'w', 'W' and 'K' differ only by adding the second flag and
// then the fourth; 'b' keeps only the third, and 'x' clears them all.
TCellLook cellLook(char cLook, bool bModeProcessed)
{
    switch (cLook) {
    case 'w':
        return {true, false, true, false};
    case 'W':
        return {true, true, true, false};
    case 'K':
        return {true, true, true, true};
    case 'b':
        return {false, false, true, false};
    case 'x':
        return {false, false, false, false};
    case 'm':
        // 'm' follows the mode: its first two flags are bModeProcessed, so such a column changes
        // with the processing mode while its third and fourth flags stay set.
        return {bModeProcessed, bModeProcessed, true, true};
    default:
        // Any character not listed gets the flags of 'w' plus the fourth.
        return {true, false, true, true};
    }
}

// 40 MPa times 10.197162 (the unitFactor into kgf/sm2) is 407.9, close to the 408 kept for
// kgf/sm2.
double pressureConstantMax(int iUnitIndex)
{
    switch (iUnitIndex) {
    case unitsKgfSm2:
        return 408;
    case unitsMPa:
        return 40;
    default:
        return 9999;
    }
}

// Input numbers start at 1, and rows past the device count wrap. Example with 4 devices: rows 0-3
// get 1-4, and row 5 gets 5 % 4 + 1 = 2.
int defaultInputIndex(int iRow, int iDevices)
{
    if (iRow < iDevices)
        return iRow + 1;
    // With no devices, a row that fails the first test gets 0, which no input number uses. Testing
    // here first means the modulo only ever runs with a positive count.
    if (iDevices <= 0)
        return 0;
    return iRow % iDevices + 1;
}

// A result of -1 means the row's type opens no formula dialog; any other value is the dialog mode.
int formulaMode(QTypeTable table, int iTypeIndex, int iDevType)
{
    // Only computed rows open the dialog: a physical-input row keeps its
    // input number in slot 0, and a constant row its value in the cell.
    if (codes::is743(iDevType) && table != typeTableEnergy) {
        // One row per table, picked by the table's own value, and one column per type index. Each
        // row lists only its table's types, and the remaining slots of the 13 are zero.
        static const int kModes743[4][13] = {
            /* volumes      */ {-1, -1, -1, 3, 4, -1, -1, -1, -1, 5, 6, -1, 5},
            /* temperatures */ {-1, -1, -1, 3, 4, -1},
            /* pressures    */ {-1, -1, 3, 4, -1, 7},
            /* masses       */ {1, -1, 3, 4, 5, 6},
        };
        // The type index is bounded by the number of items in the table's 743 type combo, so an
        // index the combo cannot show gives -1.
        const QList<codes::TComboItem> items = codes::typeItems(table, iDevType);
        return (table >= typeTableVol && iTypeIndex >= 0 && iTypeIndex < items.size())
                   ? kModes743[table][iTypeIndex]
                   : -1;
    }
    // Models 741 and 742, and the 743's energies, come here.
    switch (table) {
    case typeTableVol:
        return (iTypeIndex == 3 || iTypeIndex == 4) ? iTypeIndex : -1;
    case typeTableTemp:
    case typeTablePress:
        // Temperature and pressure Summ/Diff (2) and Avg (3) give 3 and 4, the same numbers the
        // volume Summ/Diff and Avg rows give from their own indexes.
        return (iTypeIndex == 2 || iTypeIndex == 3) ? iTypeIndex + 1 : -1;
    case typeTableMass:
        switch (iTypeIndex) {
        case 0:
            return formula::modeMass;
        case 2:
            return formula::modeSum;
        case 3:
            return formula::modeAvg;
        default:
            return -1;
        }
    case typeTableEnergy:
        switch (iTypeIndex) {
        case 0:
        case 2:
        case 3:
            // The energy input, Qmin and Qmax all open the heat mode.
            return formula::modeHeat;
        case 1:
            return formula::modeSum;
        default:
            return -1;
        }
    default:
        return -1;
    }
}

// Volume marks default to 0..100, temperature marks to 0..150, and every other table's to 0..16.
TMarks defaultMarks(QTypeTable table)
{
    switch (table) {
    case typeTableVol:
        return {0, 100};
    case typeTableTemp:
        return {0, 150};
    default:
        return {0, 16};
    }
}

TMarks replaceRange(QTypeTable table, const TMarks &marks)
{
    const TMarks defaults = defaultMarks(table);
    // A NaN or infinite mark falls back to the table's default, one end at a time.
    const double dStart = std::isfinite(marks.dStart) ? marks.dStart : defaults.dStart;
    const double dEnd = std::isfinite(marks.dEnd) ? marks.dEnd : defaults.dEnd;
    // The ends are then ordered, so a reversed or half-repaired range still comes out ascending:
    // temperature marks {NaN, -20} become start 0 and end -20, returned as {-20, 0}.
    return {qMin(dStart, dEnd), qMax(dStart, dEnd)};
}

// The columns of a device's start and end marks: 4 and 5 for volumes, 3 and 4 for temperatures,
// and -1 for the other tables.
int deviceMarkColumn(QTypeTable table, bool bEnd)
{
    switch (table) {
    case typeTableVol:
        return bEnd ? 5 : 4;
    case typeTableTemp:
        return bEnd ? 4 : 3;
    default:
        return -1;
    }
}

int grownRowHeight(int iHeight, double dFactor)
{
    // The product is truncated toward zero: 21 × 1.5 = 31.5 gives 31.
    return int(iHeight * dFactor);
}

QString replaceItemText(const QString &sReplace, double dValue)
{
    // The value is written by loadrules::numberText and appended to the prefix with no separator.
    return sReplace + numberText(dValue);
}

// Reduces a mass formula to one added operand in slot 0 and one subtracted operand in slot 3. It
// returns true with the new slots and their text "g<a>-g<b>", or false with the slots unchanged
// and an empty text.
TMassReplace massReplace(const formula::TSlots &sources)
{
    formula::TSlots s = sources;
    // A slot counts as used when its byte, read as a signed number, is positive, so 0 and bytes of
    // 128 and above count as empty.
    auto used = [&](int i) { return qint8(s[i]) > 0; };
    // Gathers one side into its first slot when it holds at most one operand.
    auto compact = [&](int first) {
        const int n = used(first) + used(first + 1) + used(first + 2);
        // With one used slot, the loop copies it to the first slot and clears its old place; with
        // none, nothing moves and the first slot keeps what it held.
        if (n <= 1) {
            for (int i = first + 1; i <= first + 2; ++i) {
                if (used(i)) {
                    s[first] = s[i];
                    s[i] = 0;
                }
            }
        }
        return n;
    };
    // Example: with slots {0, 0, 5, 2, 0, 0}, the added side has only slot 2, which moves to slot
    // 0, and the subtracted side has slot 3 alone. The result is {5, 0, 0, 2, 0, 0} with the text
    // "g5-g2".
    const int iAdded = compact(0);
    const int iSubtracted = compact(3);
    // Two used slots on either side cannot be written as one difference, so the original slots
    // come back, not the partly compacted copy.
    if (iAdded > 1 || iSubtracted > 1)
        return {false, sources, QString()};
    // Clears the other slots even when they held non-zero bytes that count as unused.
    s[1] = s[2] = s[4] = s[5] = 0;
    // qint8 prints each operand signed, so the slot of an empty side prints as 0 or as a negative
    // number.
    const QString sText =
        QLatin1Char('g') + QString::number(qint8(s[0])) + QLatin1String("-g") + QString::number(qint8(s[3]));
    return {true, s, sText};
}

float cellNumber(const QString &sText)
{
    // A text that floatOfText cannot read gives 0.
    return floatcast::floatOfText(sText).value_or(0.0f);
}

QString numberText(double dValue)
{
    return loadrules::numberText(dValue);
}

QString wholeText(const char *pText, int iLen)
{
    QTextCodec *codec = deviceCodec();
    // Unlike cfgTextToString, which editorimage.h uses for cut names, this decodes every one of
    // the iLen bytes, zero bytes included. Without the device codec the bytes are read as Latin-1.
    return codec ? codec->toUnicode(pText, iLen) : QString::fromLatin1(pText, iLen);
}

// Lists, in stream order, each channel byte of the archived-parameter stream, with the table and
// row it names and the number (from 0) of the group it stands in.
QList<TSubsystMark> subsystemMarks(const quint8 (&systDescription)[kSystDescriptionLen])
{
    QList<TSubsystMark> marks;
    const QList<QByteArray> groups = subsyst::splitSystems(systDescription);
    for (int s = 0; s < groups.size(); ++s) {
        for (char c : groups[s]) {
            const quint8 b = quint8(c);
            // The high nibble of a byte gives its kind.
            const int iKind = b >> 4;
            if (iKind == 0xB || iKind == 0xC || iKind == 0xD)
                continue; // the closing 0xB0 and the fixed bytes of a group
            const subsyst::TChannel row = subsyst::codeChannel(b);
            if (row.table < 0)
                return marks; // a byte of no known kind ends the walk
            // The group index s serves as the subsystem number, so marks of subsystem 0 come
            // first.
            marks << TSubsystMark{row.table, row.iRow, s};
        }
    }
    return marks;
}

} // namespace editorlogic
