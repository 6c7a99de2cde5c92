/*
 * Fixed tables and small rules behind the parameter-table editors of models 741 and 742. Each of
 * the five parameter tables has a letter and an archive kind, and typePlan picks a per-type plan
 * by table and combo index. cellLook, the default marks and inputs, and formulaMode tell an editor
 * how each row behaves. archCode, subsystemsHolding and subsystemMarks connect table rows with
 * bytes of the archived-parameter stream. Nothing here holds mutable state; wholeText reads only
 * the global codec name.
 */
#include "editorlogic.h"

#include "globals.h"
#include "rowrefs.h"

#include <QTextCodec>

namespace editorlogic {

namespace {

// The fourth field is the archive kind archCode puts into the high nibble: volume 1 gives 0x10,
// mass 2 gives 0x20, temperature 3 gives 0x30, as in TArchCode.
const TParamTable kTables[] = {
    {typeTableVol, 'f', "Flow", 1, 8},      {typeTableTemp, 't', "Temp", 3, 9},
    {typeTablePress, 'p', "Press", 4, 9},   {typeTableMass, 'g', "Mass", 2, 7},
    {typeTableEnergy, 'q', "Energy", 5, 5},
};

// QT_TRANSLATE_NOOP only marks these texts for extraction; they stay source texts here and need
// translating in context "QManualConfigBase" where they are shown.
constexpr const char *kSumDif = QT_TRANSLATE_NOOP("QManualConfigBase", "sum/dif");
constexpr const char *kAvg = QT_TRANSLATE_NOOP("QManualConfigBase", "avg");
constexpr const char *kTcs = QT_TRANSLATE_NOOP("QManualConfigBase", "Tcs");
constexpr const char *kPcs = QT_TRANSLATE_NOOP("QManualConfigBase", "Pcs");

constexpr TDefaultName numbered(const char *s)
{
    return {s, false, true};
}
// Used only by the "No water" volume plan.
constexpr TDefaultName noName{nullptr, false, false};

// clang-format off
// Models 741 and 742 (both rule sets): one plan per entry of the type combos.
// Columns from 2 to the one before "Subsystem": volumes 2-6, temperatures and
// pressures 2-7, masses 2-5, energies 2-3.
const TTypePlan kVolPlans[] = {
    /* 0 Pulse in  */ {roleInput, sourceInput, emergEnable, averagingNew, false, "wwmmw", textEmpty, askNone, numbered("V"), false},
    /* 1 Elect in  */ {roleInput, sourceInput, emergResetDisable, averagingNew, false, "wwmmw", textEmpty, askNone, numbered("C"), true},
    /* 2 Const     */ {roleConst, sourceCell, emergResetDisable, averagingRemove, false, "Wxxxx", textZero, askUpTo9999, numbered("const"), false},
    /* 3 Summ/Diff */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "WWmmm", textFormula, askNone, {kSumDif, true, true}, false},
    /* 4 Avg       */ {roleAvg, sourceCell, emergEnable, averagingRemove, false, "WWmmm", textFormula, askNone, numbered("avg"), false},
    /* 5 Vmin      */ {roleOther, sourceWatched, emergResetDisable, averagingRemove, false, "wwbbb", textEmpty, askNone, numbered("Vmin"), false},
    /* 6 Vmax      */ {roleOther, sourceWatched, emergResetDisable, averagingRemove, false, "wwbbb", textEmpty, askNone, numbered("Vmax"), false},
    /* 7 No water  */ {roleInput, sourceInput, emergResetDisable, averagingNewDisabled, false, "wwmmw", textEmpty, askNone, noName, false},
};

// Each look string has one letter per column of the range named above: six for temperatures and
// pressures, five for volumes, four for masses and two for energies, all of them letters cellLook
// handles.
const TTypePlan kTempPlans[] = {
    /* 0 Phis in   */ {roleInput, sourceInput, emergEnable, averagingRemove, true, "wwmmww", textEmpty, askNone, numbered("T"), false},
    /* 1 Const     */ {roleConst, sourceCell, emergResetDisable, averagingRemove, false, "Wbbbbb", textZero, askUpTo9999, numbered("const"), false},
    /* 2 Summ/Diff */ {roleSum, sourceCell, emergEnable, averagingRemove, true, "WWmmWW", textFormula, askNone, {kSumDif, true, true}, false},
    /* 3 Avg       */ {roleAvg, sourceCell, emergEnable, averagingRemove, true, "WWmmWW", textFormula, askNone, numbered("avg"), false},
    /* 4 Tcs       */ {roleOther, sourceCell, emergResetDisable, averagingRemove, false, "xbbbbb", textZero, askNone, {kTcs, true, false}, false},
};

const TTypePlan kPressPlans[] = {
    /* 0 Phis in   */ {roleInput, sourceInput, emergEnable, averagingRemove, false, "WWmmKK", textEmpty, askNone, numbered("P"), false},
    /* 1 Const     */ {roleConst, sourceCell, emergResetDisable, averagingRemove, false, "Wxxxxx", textOne, askPressure, numbered("const"), false},
    /* 2 Summ/Diff */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "WWmmmm", textFormula, askNone, {kSumDif, true, true}, false},
    /* 3 Avg       */ {roleAvg, sourceCell, emergEnable, averagingRemove, false, "WWmmmm", textFormula, askNone, numbered("avg"), false},
    /* 4 Pcs       */ {roleOther, sourceCell, emergResetDisable, averagingRemove, false, "Wxxxxx", textOne, askNone, {kPcs, true, false}, false},
};

// The mass "Phis in" row is a sourceCell row, as is the energy one, and formulaMode gives it the
// mass dialog.
const TTypePlan kMassPlans[] = {
    /* 0 Phis in   */ {roleInput, sourceCell, emergResetDisable, averagingRemove, false, "wbbb", textFormula, askNone, numbered("G"), false},
    /* 1 Const     */ {roleConst, sourceCell, emergResetDisable, averagingRemove, false, "Wxxx", textZero, askUpTo9999, numbered("const"), false},
    /* 2 Summ/Diff */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "wbbb", textFormula, askNone, {kSumDif, true, true}, false},
    /* 3 Avg       */ {roleAvg, sourceCell, emergEnable, averagingRemove, false, "wbbb", textFormula, askNone, {kAvg, true, true}, false},
};

const TTypePlan kEnergyPlans[] = {
    /* 0 Phis in   */ {roleInput, sourceCell, emergDisableKeep, averagingRemove, false, "WW", textFormula, askNone, numbered("Q"), false},
    /* 1 Summ/Diff */ {roleSum, sourceCell, emergEnable, averagingRemove, false, "WW", textFormula, askNone, {kSumDif, true, true}, false},
    /* 2 Qmin      */ {roleOther, sourceCell, emergDisableKeep, averagingRemove, false, "WW", textFormula, askNone, numbered("Qmin"), false},
    /* 3 Qmax      */ {roleOther, sourceCell, emergDisableKeep, averagingRemove, false, "WW", textFormula, askNone, numbered("Qmax"), false},
};

// clang-format on

template <typename T, size_t N> const T *entry(const T (&list)[N], int i)
{
    // A negative or past-the-end index, such as a combo's -1, yields nullptr.
    return (i >= 0 && i < int(N)) ? &list[i] : nullptr;
}

} // namespace

const TParamTable *paramTable(QTypeTable table)
{
    // nullptr for the passport tables (7, 8, 9) and any other non-parameter value.
    for (const TParamTable &t : kTables)
        if (t.table == table)
            return &t;
    return nullptr;
}

const TParamTable *paramTableOfLetter(QChar cLetter)
{
    // Case-sensitive: only lower-case f, t, p, g or q matches.
    for (const TParamTable &t : kTables)
        if (QLatin1Char(t.cLetter) == cLetter)
            return &t;
    return nullptr;
}

quint8 archCode(QTypeTable table, int iRow)
{
    const TParamTable *t = paramTable(table);
    // Temperature row 2 gives (3 << 4) + 2 = 0x32, channel t3. Rows past 15 wrap through & 0x0F,
    // and a table without an entry gives 0.
    return t ? quint8((t->iArchKind << 4) + (iRow & 0x0F)) : 0;
}

// nullptr covers any 743 request, an out-of-range index, a 742 Old volume index above 4 and any
// non-parameter table.
const TTypePlan *typePlan(QTypeTable table, int iTypeIndex, int iDevType)
{
    if (codes::is743(iDevType))
        return nullptr; // the 743 lists mean other things; their plans come with that editor
    switch (table) {
    case typeTableVol:
        // Model 742 under Old rules offers only the first five volume types.
        return (iDevType == typeDev742Old && iTypeIndex > 4) ? nullptr : entry(kVolPlans, iTypeIndex);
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

TCellLook cellLook(char cLook, bool bModeProcessed)
{
    // 'm' makes its first two flags follow bModeProcessed; any letter not listed takes the default
    // set.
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
        return {bModeProcessed, bModeProcessed, true, true};
    default:
        return {true, false, true, true};
    }
}

double pressureConstantMax(int iUnitIndex)
{
    // Keyed by TUnitsPress: 408 for kgf/cm², 40 for MPa, and 9999 for any other index.
    switch (iUnitIndex) {
    case unitsKgfSm2:
        return 408;
    case unitsMPa:
        return 40;
    default:
        return 9999;
    }
}

// Rows past the input count wrap around: with 4 inputs, row 2 gets 3 and row 5 gets 5 % 4 + 1 = 2.
// No inputs gives 0.
int defaultInputIndex(int iRow, int iDevices)
{
    if (iRow < iDevices)
        return iRow + 1;
    if (iDevices <= 0)
        return 0;
    return iRow % iDevices + 1;
}

int formulaMode(QTypeTable table, int iTypeIndex)
{
    // Only computed rows open the dialog: a physical-input row keeps its
    // input number in slot 0, and a constant row its value in the cell.
    switch (table) {
    case typeTableVol:
        // A volume index gives itself while a temperature or pressure index gives one more, so
        // volume "Summ/Diff" (3) and temperature "Summ/Diff" (2) both yield 3.
        return (iTypeIndex == 3 || iTypeIndex == 4) ? iTypeIndex : -1;
    case typeTableTemp:
    case typeTablePress:
        return (iTypeIndex == 2 || iTypeIndex == 3) ? iTypeIndex + 1 : -1;
    case typeTableMass:
        // Mass "Const" (1) opens no dialog.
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
        // Every energy type except "Summ/Diff" opens the heat dialog.
        switch (iTypeIndex) {
        case 0:
        case 2:
        case 3:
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

TMarks defaultMarks(QTypeTable table)
{
    // Volumes get (0, 100), temperatures (0, 150) and every other table (0, 16).
    switch (table) {
    case typeTableVol:
        return {0, 100};
    case typeTableTemp:
        return {0, 150};
    default:
        return {0, 16};
    }
}

int deviceMarkColumn(QTypeTable table, bool bEnd)
{
    // Only volume and temperature tables have these columns; the volume ones sit one column
    // further right.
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
    // Truncates toward zero: 21 × 1.1 = 23.1 gives 23.
    return int(iHeight * dFactor);
}

QString replaceItemText(const QString &sReplace, double dValue)
{
    // The value uses numberText's six-significant-digit form.
    return sReplace + numberText(dValue);
}

TMassReplace massReplace(const formula::TSlots &sources)
{
    formula::TSlots s = sources;
    // A slot counts as used only when it is positive as a signed byte, so 0 and any byte from 0x80
    // up both read as empty.
    auto used = [&](int i) { return qint8(s[i]) > 0; };
    // Gathers one side into its first slot when it holds at most one operand.
    auto compact = [&](int first) {
        const int n = used(first) + used(first + 1) + used(first + 2);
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
    const int iAdded = compact(0);
    const int iSubtracted = compact(3);
    // With more than one operand on either side there is no g-minus-g form, and the sources come
    // back unchanged.
    if (iAdded > 1 || iSubtracted > 1)
        return {false, sources, QString()};
    // After compacting, these slots may still hold bytes that read as unused (0x80 and up);
    // clearing them leaves only slots 0 and 3.
    s[1] = s[2] = s[4] = s[5] = 0;
    // Sources {0, 3, 0, 0, 0, 5} compact to slots 0 = 3 and 3 = 5, giving "g3-g5". An empty side
    // shows as g0.
    const QString sText =
        QLatin1Char('g') + QString::number(qint8(s[0])) + QLatin1String("-g") + QString::number(qint8(s[3]));
    return {true, s, sText};
}

float cellNumber(const QString &sText)
{
    bool bOk = false;
    const float f = sText.toFloat(&bOk);
    // Empty or unparsable text gives 0 rather than an error.
    return bOk ? f : 0.0f;
}

QString numberText(double dValue)
{
    // Six significant digits, so 0.5 stays "0.5" and 1234567 becomes "1.23457e+06".
    return QString::number(dValue, 'g', 6);
}

QString wholeText(const char *pText, int iLen)
{
    QTextCodec *codec = QTextCodec::codecForName(g_pCodecName);
    // Decodes all iLen bytes, zeros included. If no codec has the configured name, it falls back
    // to Latin-1.
    return codec ? codec->toUnicode(pText, iLen) : QString::fromLatin1(pText, iLen);
}

QList<int> subsystemsHolding(const quint8 (&systDescription)[kSystDescriptionLen], quint8 iCode)
{
    QList<int> list;
    int iSubsystem = 0;
    for (quint8 b : systDescription) {
        if (b == archEnd)
            break;
        // Subsystems are numbered by the 0xB0 bytes seen so far. Stream 10 B0 10 31 B0 FF with
        // code 0x10 gives {0, 1}, and a code repeated in one group is listed once per occurrence.
        if (b == archEndSyst)
            ++iSubsystem;
        else if (b == iCode)
            list << iSubsystem;
    }
    return list;
}

QList<TSubsystMark> subsystemMarks(const quint8 (&systDescription)[kSystDescriptionLen])
{
    QList<TSubsystMark> marks;
    int iSubsystem = 0;
    for (quint8 b : systDescription) {
        if (b == archEnd)
            break;
        if (b == archEndSyst) {
            ++iSubsystem;
            continue;
        }
        // The high nibble gives the byte's kind. B, C and D take in the tail bytes C0 and D1..D5,
        // and 0xB0 itself is handled above.
        const int iKind = b >> 4;
        if (iKind == 0xB || iKind == 0xC || iKind == 0xD)
            continue; // the fixed bytes of a subsystem's group
        const rowrefs::TRow row = rowrefs::codeRow(b);
        if (row.table < 0)
            return marks; // a byte of no known kind ends the walk
        // A code before the first 0xB0 belongs to subsystem 0.
        marks << TSubsystMark{row.table, row.iRow, iSubsystem};
    }
    return marks;
}

} // namespace editorlogic
