/*
 * Converts the 743's appendix banks to table columns of text cells and back. A column has one cell
 * per row, and the calculation kind in row rowIdCalc decides which rows apply. Gas kinds use rows
 * 1–5, other known kinds use rows 6–10, and kinds on a narrowing device also use rows 11–19; rows
 * that do not apply show kDash. kindColumn and bankColumn fill a column, checkedValue clamps an
 * edited cell, and writeBank reads cells back into a bank, turning dashes and unreadable cells
 * into defaults. The bank array is in use up to the first bank whose idCalc is calcNone:
 * writeBanks sets that mark and banksInUse counts up to it.
 */
#include "bankrules.h"

#include "images/floatcast.h"
#include "loadrules.h"

#include <QCoreApplication>
#include <cmath>
#include <cstring>

namespace bankrules {

// Cell text of a row that does not apply. writeBank compares cells with this exact string, so a
// dashed cell must hold it unchanged.
const QString kDash = QStringLiteral("-----");

namespace {

// Must match the context of every QT_TRANSLATE_NOOP below, or translate finds no entry and returns
// the source text.
constexpr const char *kContext = "QManualConfig743";

/// A text marked with QT_TRANSLATE_NOOP("QManualConfig743", …) in the language of the program.
QString translated(const char *s)
{
    return QCoreApplication::translate(kContext, s);
}

QString number(double d)
{
    // Six significant digits in 'g' form, so 87.61 stays "87.61" and 0.675 stays "0.675", while
    // 1234567 becomes "1.23457e+06".
    return QString::number(d, 'g', 6);
}

/// Rows used by the gas kinds, the vapour kinds and the kinds on a narrowing device.
bool inGasRows(int r)
{
    // In rowCodes order these are ALG, pc, dA, dY and Un.
    return r >= 1 && r <= 5;
}
bool inVaporRows(int r)
{
    return r >= 6 && r <= 10;
}
bool inNarrowingRows(int r)
{
    return r >= 11 && r <= 19;
}

bool isGas(int iKind)
{
    return iKind == calcGasStdVtp || iKind == calcGasStdDp;
}
bool onNarrowing(int iKind)
{
    return iKind == calcGasStdDp || iKind == calcVaporDp;
}

/// Range of a value row.
struct TRange {
    float fMin;
    float fMax;
};
TRange rangeOf(int iRow)
{
    // Row 2 is the density range named in its description, rows 3 and 4 are percentages, rowY is
    // 0–30 and every other numeric row is 0–1000.
    switch (iRow) {
    case 2:
        return {0.661f, 0.89f};
    case 3:
    case 4:
        return {0, 100};
    case rowY:
        return {0, 30};
    default:
        return {0, 1000};
    }
}

/// "n-" followed by entry n - 1 of `items`, or just "n-" for a code beyond them.
QString itemText(const QStringList &items, int iCode)
{
    // A code past the items gives only its 1-based number: code 5 with three items gives "6-".
    if (iCode >= 0 && iCode < items.size())
        return items.at(iCode);
    return QString::number(iCode + 1) + QLatin1Char('-');
}

QStringList numbered(const QStringList &texts)
{
    // The "n-" prefix is what cellCode and writeBank read back: "2-Alarm if water" gives code 1.
    QStringList items;
    for (int i = 0; i < texts.size(); ++i)
        items << QString::number(i + 1) + QLatin1Char('-') + texts.at(i);
    return items;
}

/// A cell read as a number; `bOk` false when it is none.
float cellFloat(const QString &sText, bool *bOk)
{
    // A text floatcast cannot read gives 0 with bOk false.
    const std::optional<float> f = floatcast::floatOfText(sText);
    *bOk = f.has_value();
    return f.value_or(0.0f);
}

} // namespace

QStringList rowCodes()
{
    // The index of each code is its row number, the same numbering rowDescription, kindColumn and
    // bankColumn use.
    return {"idCalc", "ALG", "pc", "dA", "dY", "Un", "S",  "St", "Amin", "Amax",
            "y",      "ots", "dt", "tt", "ds", "ts", "rH", "tp", "rP",   "spos"};
}

QString rowDescription(int iRow)
{
    // Suffix of the Amin and Amax descriptions giving the units for each S setting.
    const QString sLimits = QStringLiteral("\n(S=1 ") +
                            translated(QT_TRANSLATE_NOOP("QManualConfig743", "and")) +
                            QStringLiteral(" 2-°C; S=3-") +
                            translated(QT_TRANSLATE_NOOP("QManualConfig743", "kgf/sm2")) + QLatin1Char(')');
    const QString sAt20 = QStringLiteral("°C, ") + translated(QT_TRANSLATE_NOOP("QManualConfig743", "mm"));
    // Any row outside 0–19 has no description and gets an empty text.
    switch (iRow) {
    case 0:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "Calculation type"));
    case 1:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743",
                                            "Method for calculating the coefficient of compressibility"));
    case 2:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "Gas density at standard conditions of")) +
               QStringLiteral(" 0.661 ") + translated(QT_TRANSLATE_NOOP("QManualConfig743", "to")) +
               QStringLiteral(" 0.89 ") + translated(QT_TRANSLATE_NOOP("QManualConfig743", "kg/m3, kg/m3"));
    case 3:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "Nitrogen content")) + QStringLiteral(", %");
    case 4:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "The carbon dioxide content")) +
               QStringLiteral(", %");
    case 5:
        return translated(QT_TRANSLATE_NOOP(
            "QManualConfig743", "Limit value of the current volume of gas reduced to standard conditions"));
    case 6:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "Calculate algorithm"));
    case 7:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "Processing\nemergency situation"));
    case 8:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "Min value")) + sLimits;
    case 9:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "Max value")) + sLimits;
    case 10:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "Vapor humidity")) +
               QStringLiteral(" (0-30), %");
    case 11:
        return translated(
                   QT_TRANSLATE_NOOP("QManualConfig743",
                                     "Cutoff creep by the differential pressure sensor used in this flow")) +
               QStringLiteral(", %");
    case 12:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "The inner diameter of the pipe at 20")) +
               sAt20;
    case 13:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "Code of piping material"));
    case 14:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "The diameter of the orifice at 20")) + sAt20;
    case 15:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "Material code orifice"));
    case 16:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "Roughness conduit, mm"));
    case 17:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "Verification period orifice"));
    case 18:
        return translated(QT_TRANSLATE_NOOP(
            "QManualConfig743",
            "The initial radius of curvature of the leading edge of the primary device, mm"));
    case 19:
        return translated(QT_TRANSLATE_NOOP("QManualConfig743", "The method of picking pressure"));
    default:
        return QString();
    }
}

bool isComboRow(int iRow)
{
    // These rows hold an "n-text" item from comboItems; every other row, rowTp included, holds a
    // number.
    switch (iRow) {
    case rowIdCalc:
    case rowAlg:
    case rowS:
    case rowSt:
    case rowTt:
    case rowTs:
    case rowSpos:
        return true;
    default:
        return false;
    }
}

bool rowApplies(int iRow, int iKind)
{
    // Row idCalc always applies, and a kind outside calcGasStdVtp..calcVaporDp shows every row.
    // For calcVaporDp, rows 6–19 apply and rows 1–5 do not.
    if (iRow == rowIdCalc || iKind < calcGasStdVtp || iKind > calcVaporDp)
        return true;
    if (inGasRows(iRow))
        return isGas(iKind);
    if (inVaporRows(iRow))
        return !isGas(iKind);
    if (inNarrowingRows(iRow))
        return onNarrowing(iKind);
    // A row past 19 applies only when the kind is outside the known range.
    return false;
}

QStringList comboItems(int iRow, const QStringList &steels)
{
    // bankColumn and kindColumn pick the rowIdCalc item by kind code, so these items follow the
    // kind codes in order. The steel rows use the caller's list as given, without renumbering.
    switch (iRow) {
    case rowIdCalc:
        return numbered(
            {translated(QT_TRANSLATE_NOOP("QManualConfig743", "Vgas std vtp")),
             translated(QT_TRANSLATE_NOOP("QManualConfig743", "Saturated/superheated\nvapor at vtp")),
             translated(QT_TRANSLATE_NOOP("QManualConfig743", "Vgas std at dP on\nnarrowing device")),
             translated(QT_TRANSLATE_NOOP("QManualConfig743", "Vapor at dP on\nnarrowing device"))});
    case rowAlg:
        return {QStringLiteral("1-Gerg91"), QStringLiteral("2-NX19")};
    case rowS: {
        const QString sOn = translated(QT_TRANSLATE_NOOP("QManualConfig743", "on"));
        return numbered({sOn + QStringLiteral(" t ") +
                             translated(QT_TRANSLATE_NOOP("QManualConfig743", "and")) + QStringLiteral(" P"),
                         sOn + QStringLiteral(" t"), sOn + QStringLiteral(" P")});
    }
    case rowSt:
        return numbered({translated(QT_TRANSLATE_NOOP("QManualConfig743", "Not processed")),
                         translated(QT_TRANSLATE_NOOP("QManualConfig743", "Alarm if water")),
                         translated(QT_TRANSLATE_NOOP("QManualConfig743", "Alarm if saturated vapor"))});
    case rowTt:
    case rowTs:
        return steels;
    case rowSpos:
        return numbered({translated(QT_TRANSLATE_NOOP("QManualConfig743", "Corner")),
                         translated(QT_TRANSLATE_NOOP("QManualConfig743", "Three radius")),
                         translated(QT_TRANSLATE_NOOP("QManualConfig743", "Flanged"))});
    default:
        return {};
    }
}

int cellCode(const QString &sText)
{
    // "3-Flanged" gives 2. A text with no hyphen, or one starting with a hyphen such as "-5",
    // gives -1.
    const int iHyphen = sText.indexOf(QLatin1Char('-'));
    bool bOk = false;
    const int n = sText.left(iHyphen).toInt(&bOk);
    return (iHyphen > 0 && bOk) ? n - 1 : -1;
}

QStringList kindColumn(int iKind)
{
    // Every row starts dashed, then the rows the kind uses get their defaults, so a new column
    // already passes rowApplies.
    QStringList cells;
    for (int r = 0; r < kRows; ++r)
        cells << kDash;
    cells[rowIdCalc] = itemText(comboItems(rowIdCalc, {}), iKind);
    const QString sSteel = QStringLiteral("1-35") + translated(QT_TRANSLATE_NOOP("QManualConfig743", "L"));
    if (isGas(iKind)) {
        cells[rowAlg] = QStringLiteral("1-") + translated(QT_TRANSLATE_NOOP("QManualConfig743", "Gerg91"));
        cells[2] = number(0.675);
        cells[3] = number(0.79);
        cells[4] = number(0.12);
        cells[5] = number(0);
    } else if (iKind == calcVaporVtp || iKind == calcVaporDp) {
        cells[rowS] = QStringLiteral("1-") + translated(QT_TRANSLATE_NOOP("QManualConfig743", "Method")) +
                      QStringLiteral(" 1");
        cells[rowSt] = QStringLiteral("2-") + translated(QT_TRANSLATE_NOOP("QManualConfig743", "Alarm"));
        cells[8] = number(100);
        cells[9] = number(300);
        cells[rowY] = number(0);
    }
    if (onNarrowing(iKind)) {
        cells[11] = number(0);
        cells[12] = number(100);
        cells[rowTt] = sSteel;
        cells[14] = number(60);
        cells[rowTs] = sSteel;
        cells[16] = number(0.2);
        cells[rowTp] = number(1);
        cells[18] = number(0.04);
        cells[rowSpos] =
            QStringLiteral("2-") + translated(QT_TRANSLATE_NOOP("QManualConfig743", "Three radius"));
    }
    return cells;
}

QStringList sLimits(int iS)
{
    // An iS of 2 gives 1 and 87.61. Any other value gives 100 and 300, the same Amin and Amax
    // defaults that kindColumn and writeBank use.
    if (iS == 2)
        return {number(1), number(87.61)};
    return {number(100), number(300)};
}

float toFloatInRange(QString s, float fMin, float fMax)
{
    // A decimal comma becomes a point, so "0,75" reads as 0.75. Within 0–1000, "1500" clamps to
    // 1000 and "abc" gives 0.
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool bOk = false;
    const float f = cellFloat(s, &bOk);
    if (!bOk)
        return fMin;
    if (f >= fMin && f <= fMax)
        return f;
    if (f < fMin)
        return fMin;
    if (f > fMax)
        return fMax;
    return 0; // not a number
}

int toIntInRange(const QString &s, int iMin, int iMax)
{
    // "2.5" fails toInt and gives iMin, and "5000" clamps to iMax.
    bool bOk = false;
    const int i = s.toInt(&bOk);
    if (!bOk)
        return iMin;
    return qBound(iMin, i, iMax);
}

QString checkedValue(int iRow, int iKind, const QString &sText)
{
    // A row that does not apply is forced back to a dash, whatever was typed.
    if (!rowApplies(iRow, iKind))
        return kDash;
    if (iRow == rowTp)
        return QString::number(toIntInRange(sText, 0, 1000));
    // The number is parsed, clamped to the row's range and reformatted by number(), so the cell
    // shows what will be stored.
    const TRange range = rangeOf(iRow);
    return number(double(toFloatInRange(sText, range.fMin, range.fMax)));
}

QStringList bankColumn(const TAppendixBank743 &bank, const QStringList &steels)
{
    // values and codes are indexed by row. Numeric rows read from values and combo rows from
    // codes; the zeros at the other places are never shown.
    const int iKind = bank.idCalc;
    const float values[kRows] = {0,       0,         bank.pc,   bank.dA, bank.dY,  bank.Un, 0,
                                 0,       bank.Amin, bank.Amax, bank.y,  bank.ots, bank.dt, 0,
                                 bank.ds, 0,         bank.rH,   0,       bank.rP,  0};
    const int codes[kRows] = {iKind, bank.ALG, 0, 0,       0, 0, bank.S, int(bank.St), 0, 0, 0, 0,
                              0,     bank.tt,  0, bank.ts, 0, 0, 0,      bank.spos};
    QStringList cells;
    for (int r = 0; r < kRows; ++r) {
        if (!rowApplies(r, iKind))
            cells << kDash;
        else if (isComboRow(r))
            cells << itemText(comboItems(r, steels), codes[r]);
        else if (r == rowTp)
            cells << QString::number(bank.tp);
        else
            cells << loadrules::numberText(double(values[r])); // reads back as the stored value
    }
    return cells;
}

void writeBank(TAppendixBank743 &b, const QStringList &cells)
{
    // A cell missing from the list counts as dashed.
    const auto cell = [&](int r) { return cells.value(r, kDash); };
    const auto dashed = [&](int r) { return cell(r) == kDash; };
    // The number before the first hyphen, in 8 bits; 0 without one.
    const auto n = [&](int r) {
        const QString s = cell(r);
        bool bOk = false;
        const int v = s.left(s.indexOf(QLatin1Char('-'))).toInt(&bOk);
        return bOk ? int(quint8(v)) : 0;
    };
    const auto value = [&](int r, float fDefault) {
        bool bOk = false;
        const float f = cellFloat(cell(r), &bOk);
        return bOk ? f : fDefault;
    };
    const auto valueOr = [&](int r, float fWhenDashed) { return dashed(r) ? fWhenDashed : value(r, 0); };
    // A dash has no number before its first hyphen, so n gives 0 and idCalc becomes -1.
    b.idCalc = qint16(n(rowIdCalc) - 1);
    b.ALG = qint16(dashed(rowAlg) ? 0 : n(rowAlg) - 1);
    // A dashed row takes the given default, and a row that is not a number takes 0: row 2 dashed
    // gives 0.7.
    b.pc = valueOr(2, 0.7f);
    b.dA = valueOr(3, 0.79f);
    b.dY = valueOr(4, 0.12f);
    b.Un = valueOr(5, 0);
    b.S = qint16(dashed(rowS) ? 0 : n(rowS) - 1);
    b.St = dashed(rowSt) ? 0 : n(rowSt) - 1;
    b.Amin = valueOr(8, 100);
    b.Amax = valueOr(9, 300);
    b.y = valueOr(rowY, 0);
    // Narrowing rows ignore dashes and fall back to their defaults whenever the cell is no number.
    // rH and rP fall back to the bank's current value instead.
    b.ots = value(11, 0);
    b.dt = value(12, 100);
    // n gives 0 when there is no readable code, and then tt becomes 1 and ts becomes 2; otherwise
    // each is the 1-based item number minus one.
    b.tt = qint16(n(rowTt) != 0 ? n(rowTt) - 1 : 1);
    b.ds = value(14, 80);
    b.ts = qint16(n(rowTs) != 0 ? n(rowTs) - 1 : 2);
    b.rH = value(16, b.rH);
    bool bOk = false;
    // tp changes only when the cell reads as a number that floatcast::truncated turns into a
    // qint16; otherwise the bank keeps its tp.
    const float fTp = cellFloat(cell(rowTp), &bOk);
    if (const std::optional<qint16> tp = floatcast::truncated<qint16>(double(fTp)); bOk && tp)
        b.tp = *tp;
    b.rP = value(18, b.rP);
    b.spos = quint8(n(rowSpos) != 0 ? n(rowSpos) - 1 : 0);
}

void writeBanks(TAppendixBank743 (&banks)[kMaxBanks], const QList<QStringList> &columns)
{
    // Columns past kMaxBanks are dropped.
    for (int k = 0; k < columns.size() && k < kMaxBanks; ++k)
        writeBank(banks[k], columns.at(k));
    // With fewer columns than banks, the bank after the last column gets the calcNone end mark.
    // Banks after it keep their bytes but are no longer counted.
    if (columns.size() < kMaxBanks)
        banks[columns.size()].idCalc = calcNone;
}

int banksInUse(const TAppendixBank743 (&banks)[kMaxBanks])
{
    int n = 0;
    // For example, after writeBanks with three columns, banks[3] holds calcNone and this returns
    // 3; with no mark it returns kMaxBanks.
    while (n < kMaxBanks && banks[n].idCalc != calcNone)
        ++n;
    return n;
}

void removeBank(TAppendixBank743 (&banks)[kMaxBanks], int iBank)
{
    // An index outside the array leaves the banks unchanged.
    if (iBank < 0 || iBank >= kMaxBanks)
        return;
    // Each later bank moves down one place, and the freed last slot is filled with 0xFF bytes.
    for (int k = iBank; k + 1 < kMaxBanks; ++k)
        banks[k] = banks[k + 1];
    std::memset(&banks[kMaxBanks - 1], 0xFF, sizeof(banks[0]));
}

QStringList bankChoiceItems(int iBanks)
{
    // Item 0 means no bank, and item k is bank k: iBanks 2 gives "not selected", "1", "2".
    QStringList items{translated(QT_TRANSLATE_NOOP("QManualConfig743", "not selected"))};
    for (int k = 1; k <= iBanks; ++k)
        items << QString::number(k);
    return items;
}

} // namespace bankrules
