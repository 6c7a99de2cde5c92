#pragma once
/// \file editorlogic.h
/// What the manual editors decide without a widget: how a parameter row
/// looks for each type of source, the formula kind a Source cell opens, the
/// default physical input, the emergency defaults, the mass "Replace" rule,
/// the subsystem walk over `systDescription`, and the record moves that keep
/// the image in step with the rows when a row is removed.
///
/// The editors of every model share these rules. Whatever depends on the
/// image layout is written as a template over the image type, whose field
/// names are the same in every model.

#include "images/cfgimages.h"
#include "images/codetables.h"
#include "formula.h"

#include <QList>
#include <QString>
#include <array>
#include <cstring>
#include <type_traits>

namespace editorlogic {

// ---- parameter tables ----------------------------------------------------------

/// The fixed facts of one of the five parameter tables.
struct TParamTable {
    QTypeTable table;
    char cLetter;      ///< row letter: 'f', 't', 'p', 'g', 'q'
    const char *sKind; ///< object-name part of its row combos: "Flow", "Temp", ...
};

/// Facts of a parameter table (0-4); nullptr for any other kind.
const TParamTable *paramTable(QTypeTable table);
/// The parameter table of a row letter; nullptr for an unknown letter.
const TParamTable *paramTableOfLetter(QChar cLetter);

// ---- types of source: how a row looks ------------------------------------------

/// What a type of source makes of the Source cell.
enum TSourceKind : quint8 {
    sourceCell,    ///< column 2 is a plain cell (formula, constant)
    sourceInput,   ///< a physical-input combo: "not selected", "1" .. input count
    sourceWatched, ///< a combo of the volume rows above: "---", "f1" ..
    /// A combo of every volume row but its own, listed again whenever it opens
    /// (a 743 volume row "Over Limit Cons._gas" watches any other volume).
    sourceOverLimit,
};

/// What a type of source does to the row's emergency combo.
enum TEmergencyAct : quint8 {
    emergEnable,       ///< enabled, choice kept
    emergResetDisable, ///< set to "Not processed" and disabled
    emergDisableKeep,  ///< disabled, choice kept
    emergResetEnable,  ///< set to "Not processed" and enabled
};

/// What a type needs of the other tables before the user may choose it
/// (the 743 gas and vapour types, which compute from other channels).
enum TGasCheck : quint8 {
    gasNone,
    gasNeedsTempPress,    ///< a temperature and a pressure row
    gasNeedsVolTempPress, ///< the same, a second volume row, and not the first row
};

/// The time-averaging combo of a volume row.
enum TAveragingAct : quint8 {
    averagingRemove,
    averagingNew,         ///< a new combo on its second entry (3 min)
    averagingNewDisabled, ///< the same, disabled
};

/// Text given to column 2 when the row is rebuilt.
enum TSourceText : quint8 {
    textEmpty,
    textZero,    ///< "0", a constant to be entered
    textOne,     ///< "1"
    textFormula, ///< the translated "Input the formula"
};

/// The constant asked when a row becomes a constant (only while the window is shown).
enum TConstantAsk : quint8 {
    askNone,
    askConstant, ///< 0 .. the model's largest constant (TConstantLimits of the editor)
    askPressure, ///< 0 .. pressureConstantMax(unit)
};

/// What the row stands for, as far as the rest of the editor cares.
enum TRowRole : quint8 {
    roleInput, ///< a physical input (or a value read from one)
    roleConst, ///< a constant kept in `fConst`
    roleSum,   ///< sum/difference of the operand slots
    roleAvg,   ///< average of the operand slots
    roleOther, ///< Vmin/Vmax, Tcs, Pcs, Qmin/Qmax
};

/// Default parameter name of a type: `sText`, translated or not, followed by
/// the row number n = row + 1 when `bNumbered`. A null text leaves the name empty.
struct TDefaultName {
    const char *sText;
    bool bTranslate;
    bool bNumbered;
};

/// How a type of source rebuilds its row. `sCells` gives, for the columns from
/// 2 up to the one before "Subsystem", one letter each:
///   'w' white, read-only, emptied (a cell under a combo, or a fixed text)
///   'W' white, editable, emptied
///   'K' white, editable, text kept (where the model keeps texts)
///   'b' black, read-only but selectable, emptied
///   'x' black, neither selectable nor editable, emptied
///   'm' emergency mark, text kept (where the model keeps texts): black and
///       read-only while the row's mode is "Not processed", otherwise white
///       and editable
/// Column 2 then gets the text of `cellText`.
struct TTypePlan {
    TRowRole role;
    TSourceKind source;
    TEmergencyAct emergency;
    TAveragingAct averaging; ///< volumes only
    bool bCoherenceEnabled;  ///< temperatures only: the coherence combos
    const char *sCells;
    TSourceText cellText;
    TConstantAsk ask;
    TDefaultName name;
    bool bEnablesTariffs; ///< "Elect in" enables the tariff button
    // What the editor of model 743 adds; the 741 and 742 plans keep the defaults.
    /// Device table whose row n describes input n of the source combo;
    /// -1: the table's own (flowmeters, thermometers, pressure meters).
    int iInputDevices = -1;
    /// Prefix of the inputs in the source combo: "1", "2" … or "f1", "i1" ….
    const char *sInputPrefix = "";
    /// Storing asks whether the device row of the chosen input is complete.
    bool bInputChecked = true;
    bool bBank = false;           ///< a calculation-bank combo in the row's bank column
    TGasCheck gasCheck = gasNone; ///< what the type needs of the other tables
    /// Operand slots the check before storing reads (the row and each operand
    /// it names must belong to a subsystem): -1 as its role says (a sum or an
    /// average all six, any other row none), 0 none, else slots 0 to n - 1.
    qint8 iCheckedSlots = -1;
    /// The power control of the flowmeter row on the chosen input may be
    /// set (a 743 frequency input, stored as code 16 with it); for every other
    /// input type the combo is disabled, its choice kept.
    bool bPowerControl = false;
};

/// `plan` with the check before storing reading `iSlots` operand slots.
constexpr TTypePlan checkingSlots(TTypePlan plan, qint8 iSlots)
{
    plan.iCheckedSlots = iSlots;
    return plan;
}

/// `plan` with the power control of its input's flowmeter row to be set.
constexpr TTypePlan withPowerControl(TTypePlan plan)
{
    plan.bPowerControl = true;
    return plan;
}

/// Operand slots the check before storing reads of a row of `plan`; 0: the
/// row is not checked.
int checkedOperandSlots(const TTypePlan &plan);

/// How type-combo index `iTypeIndex` of a table rebuilds its row in the editor
/// of `iDevType` (741, 7421, 743; the Old rules have typePlanOldRules());
/// nullptr for an index the table does not offer.
const TTypePlan *typePlan(QTypeTable table, int iTypeIndex, int iDevType);
/// The plans of the 742 Old-rules editor (its own lists; `iDevType` is not
/// looked at): the sum's default name is "sum", and the formula cell of a
/// computed row is written by the formula dialog only.
const TTypePlan *typePlanOldRules(QTypeTable table, int iTypeIndex, int iDevType);

/// The device table (7, 8, 9) whose rows describe the inputs of a plan of `table`.
QTypeTable inputDevices(const TTypePlan &plan, QTypeTable table);

/// Why a type with `check` may not be chosen in row `iRow`; `rows` holds the
/// row counts of the five parameter tables.
enum TGasRefusal : quint8 {
    gasAllowed,
    gasTablesEmpty,    ///< a volume, temperature or pressure table lacks rows (f(v,t,p))
    gasFirstRow,       ///< f(v,t,p) in the first volume row
    gasTempPressEmpty, ///< the temperature or pressure table is empty (f(dP,p,t))
};
TGasRefusal gasRefusal(TGasCheck check, const std::array<int, 5> &rows, int iRow);

/// The look of one rebuilt cell.
struct TCellLook {
    bool bWhite;
    bool bEditable;
    bool bSelectable;
    bool bKeepText;
};
/// Decodes a letter of `TTypePlan::sCells`; `bModeProcessed` is true when the
/// row's emergency combo is on anything but "Not processed".
TCellLook cellLook(char cLook, bool bModeProcessed);

/// Largest pressure constant for the unit on `cbUnitsPress`: 408 kgf/sm2,
/// 40 MPa, 9999 for any other index.
double pressureConstantMax(int iUnitIndex);

/// Default physical input of a new input combo: the rows of a table take the
/// described devices in turn. `iRow` is the row whose type asks for an input, `iDevices`
/// the number of described devices. Returns the combo index (0 "not selected").
int defaultInputIndex(int iRow, int iDevices);

// ---- formula cell -----------------------------------------------------------------

/// Formula kind opened by a double click on the Source cell of a row whose
/// type combo is on `iTypeIndex` in the editor of `iDevType`; -1 when the
/// cell opens no dialog.
int formulaMode(QTypeTable table, int iTypeIndex, int iDevType);

// ---- emergency modes --------------------------------------------------------------

/// Emergency marks a volume, temperature or pressure row gets when no device
/// supplies them: 0..100, 0..150, 0..16.
struct TMarks {
    double dStart;
    double dEnd;
};
TMarks defaultMarks(QTypeTable table);

/// Range of the replacement value a row's marks allow: from the lower to
/// the higher of the two (a device whose limits were typed the wrong way
/// round still gives a range), a mark that is no finite number giving way
/// to the table's default at its end.
TMarks replaceRange(QTypeTable table, const TMarks &marks);

/// Columns of the Min and Max cells in the device table that supplies the
/// marks of a volume (flowmeters 4, 5) or temperature row (thermometers 3, 4);
/// -1 for the other tables.
int deviceMarkColumn(QTypeTable table, bool bEnd);

/// Row height after a "Replace" grows it: truncated toward zero.
int grownRowHeight(int iHeight, double dFactor);

/// Text of emergency item 2 once a replacement value is known: the
/// translated "Replace\n" (passed in) followed by the value.
QString replaceItemText(const QString &sReplace, double dValue);

/// The mass "Replace" rule on the operand slots of a mass sum: one added and
/// one subtracted operand at most. Slots 1, 2 move down into an empty slot 0,
/// slots 4, 5 into an empty slot 3. On success the slots keep only 0 and 3 and
/// `sText` is "g" s0 "-g" s3; a refusal leaves the slots as they were.
struct TMassReplace {
    bool bAccepted;
    formula::TSlots sources;
    QString sText;
};
TMassReplace massReplace(const formula::TSlots &sources);

// ---- numbers in cells -------------------------------------------------------------

/// A cell text read as a number in the C locale; a text that is no number gives 0.
float cellNumber(const QString &sText);
/// A number as the editors show it (loadrules::numberText): six significant
/// digits, more where six would not give the single-precision value back.
QString numberText(double dValue);
/// A fixed-width text field decoded whole with the device code page
/// (`g_pCodecName`): zero bytes stay as zero characters.
QString wholeText(const char *pText, int iLen);

// ---- measuring subsystems ---------------------------------------------------------

/// A parameter row that belongs to a subsystem.
struct TSubsystMark {
    QTypeTable table;
    int iRow;
    int iSubsystem;
};
/// Every parameter named in `systDescription`, in stream order: 0xFF ends the
/// walk, 0xB0 starts the next subsystem, the fixed bytes (0xB_, 0xC_, 0xD_)
/// are skipped, a byte of another unknown kind ends the walk. Electric tariff
/// codes (0x60..0x9F) mark their volume row.
QList<TSubsystMark> subsystemMarks(const quint8 (&systDescription)[kSystDescriptionLen]);

// ---- the image under the rows ---------------------------------------------------

/// Applies `f` to record `iRow` of a parameter table, whatever its type.
template <typename Image, typename F> void withParamRecord(Image &img, QTypeTable table, int iRow, F f)
{
    if (iRow < 0 || iRow >= kChannelsPerTable)
        return;
    switch (table) {
    case typeTableVol:
        f(img.volParams[iRow]);
        break;
    case typeTableTemp:
        f(img.tempParams[iRow]);
        break;
    case typeTablePress:
        f(img.pressParams[iRow]);
        break;
    case typeTableMass:
        f(img.massParams[iRow]);
        break;
    case typeTableEnergy:
        f(img.energyParams[iRow]);
        break;
    default:
        break;
    }
}

/// Sets every byte of a parameter record to zero.
template <typename Image> void clearParamRecord(Image &img, QTypeTable table, int iRow)
{
    withParamRecord(img, table, iRow, [](auto &rec) { std::memset(&rec, 0, sizeof(rec)); });
}

/// Sets the name bytes of a parameter record to zero.
template <typename Image> void clearParamName(Image &img, QTypeTable table, int iRow)
{
    withParamRecord(img, table, iRow, [](auto &rec) { std::memset(rec.sName, 0, sizeof(rec.sName)); });
}

/// Row `iRow` moves up by one when the row above it is removed: record
/// iRow - 1 takes the whole record of row `iRow` (its replacement value,
/// operand slots, marks and everything else the image keeps between edits),
/// then the numbers the form shows where the form is what counts: the Source
/// cell of a Const row (`fConstCell`) and the Setpoint MB cell of a mass row
/// (`fSetpointCell`). `role` is that of the moving row's type.
template <typename Image>
void moveParamUp(Image &img, QTypeTable table, int iRow, TRowRole role, float fConstCell, float fSetpointCell)
{
    if (iRow < 1 || iRow >= kChannelsPerTable)
        return;
    const int p = iRow;
    auto move = [&](auto(&recs)[kChannelsPerTable]) {
        recs[p - 1] = recs[p];
        if constexpr (!std::is_same_v<std::decay_t<decltype(recs[0])>, TEnergyParamStd>) {
            if (role == roleConst)
                recs[p - 1].fConst = fConstCell;
        }
    };
    switch (table) {
    case typeTableVol:
        move(img.volParams);
        break;
    case typeTableTemp:
        move(img.tempParams);
        break;
    case typeTablePress:
        move(img.pressParams);
        break;
    case typeTableMass:
        move(img.massParams);
        img.massParams[p - 1].fSetpointMB = fSetpointCell;
        break;
    case typeTableEnergy:
        move(img.energyParams);
        break;
    default:
        break;
    }
}

/// Stores a table's count and "Structure of use" word.
template <typename Image> void setParamUse(Image &img, QTypeTable table, quint8 iCount, quint32 iStructUse)
{
    switch (table) {
    case typeTableVol:
        img.iCountV = iCount;
        img.iStructUseV = iStructUse;
        break;
    case typeTableTemp:
        img.iCountT = iCount;
        img.iStructUseT = iStructUse;
        break;
    case typeTablePress:
        img.iCountP = iCount;
        img.iStructUseP = iStructUse;
        break;
    case typeTableMass:
        img.iCountG = iCount;
        img.iStructUseG = iStructUse;
        break;
    case typeTableEnergy:
        img.iCountQ = iCount;
        img.iStructUseQ = iStructUse;
        break;
    default:
        break;
    }
}

/// The constant (or replacement value) `fConst` of a record; 0 for energies.
template <typename Image> float paramConstant(Image &img, QTypeTable table, int iRow)
{
    float f = 0;
    withParamRecord(img, table, iRow, [&](const auto &rec) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(rec)>, TEnergyParamStd>)
            f = rec.fConst;
    });
    return f;
}

template <typename Image> void setParamConstant(Image &img, QTypeTable table, int iRow, float fValue)
{
    withParamRecord(img, table, iRow, [&](auto &rec) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(rec)>, TEnergyParamStd>)
            rec.fConst = fValue;
    });
}

/// Physical inputs of the device that feed a table: `iMaxFlowmeters`,
/// `iMaxTermometers` or `iMaxPressuremeters`; 0 for masses and energies.
template <typename Image> int inputCount(const Image &img, QTypeTable table)
{
    switch (table) {
    case typeTableVol:
        return img.iMaxFlowmeters;
    case typeTableTemp:
        return img.iMaxTermometers;
    case typeTablePress:
        return img.iMaxPressuremeters;
    default:
        return 0;
    }
}

} // namespace editorlogic
