/*
 * Converts a computed row's six operand slots (`TSlots`) to the formula text of its Source cell
 * and back, the mode choosing the shape. Sums put added operands in slots 0-2 and subtracted ones
 * in 3-5, averages use two operands, and the argument modes write "F(...)" with a fixed letter for
 * each position. Parsing goes through `forEachOperand`, which reports each letter-plus-digits run.
 * Rendering reads slots as signed bytes, so 0xFF and 0xFE count as empty. The argument modes store
 * zero-based channel numbers, so their texts and combo indices are shifted by one; `modeRange`
 * keeps numbers as typed.
 */
#include "formula.h"

#include <cstring>

namespace formula {

namespace {

/// A slot read as the signed byte the formats store.
int signedSlot(quint8 slot)
{
    // Unused markers read as negative here (0xFF as -1, 0xFE as -2), so a `> 0` or `qMax(0, ...)`
    // test drops them.
    return int(qint8(slot));
}

/// Walks the operands of a text: calls `take(letter, number)` for every
/// letter of `letters` directly followed by digits. Numbers are capped just
/// above 256 so that a long run of digits cannot overflow.
template <typename Take>
void forEachOperand(const QString &sText, const QString &letters, Take take, QChar minus = QChar())
{
    const int n = sText.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = sText.at(i);
        // The minus sign is reported as number -1 before any letter test; `parseSum` takes it as
        // the switch to the subtracted side.
        if (!minus.isNull() && c == minus) {
            take(c, -1);
            continue;
        }
        if (!letters.contains(c) || i + 1 >= n || !sText.at(i + 1).isDigit())
            continue;
        int number = 0;
        int j = i + 1;
        for (; j < n && sText.at(j).isDigit(); ++j)
            number = qMin(number * 10 + sText.at(j).digitValue(), 1000);
        take(c, number);
        // Resumes after the last digit, so a run such as "f12" is reported once and not again as
        // "f2".
        i = j - 1;
    }
}

quint8 byteOrNone(int number, quint8 none)
{
    // Anything above one byte, e.g. 300 or a capped 1000, becomes `none`.
    return number > 255 ? none : quint8(number);
}

} // namespace

bool isKnownMode(int iMode, bool b743)
{
    switch (iMode) {
    case modeHeat:
    case modeMass:
    case modeSum:
    case modeAvg:
        return true;
    case modeDpPT:
    case modeVTP:
    case modeRange:
        // These three modes are known only to the 743 editor.
        return b743;
    default:
        return false;
    }
}

bool isArgumentMode(int iMode)
{
    return iMode == modeHeat || iMode == modeMass || iMode == modeDpPT || iMode == modeVTP;
}

QString argumentLetters(int iMode)
{
    switch (iMode) {
    case modeHeat:
        return QStringLiteral("gttpp");
    case modeMass:
    case modeVTP:
        return QStringLiteral("ftp");
    case modeDpPT:
        return QStringLiteral("ppt");
    case modeRange:
        return QStringLiteral("ppp");
    default:
        return QString();
    }
}

int operandCount(int iMode)
{
    switch (iMode) {
    case modeSum:
        return kSourceSlots;
    case modeAvg:
        return 2;
    default:
        return argumentLetters(iMode).size();
    }
}

QChar tableLetter(QTypeTable table)
{
    const QString s = codes::tablePrefix(table);
    return s.isEmpty() ? QChar() : s.at(0);
}

int tableOfLetter(QChar letter)
{
    for (int t = typeTableVol; t <= typeTableEnergy; ++t)
        if (tableLetter(QTypeTable(t)) == letter)
            return t;
    return -1;
}

QList<QTypeTable> argumentGroups(int iMode)
{
    switch (iMode) {
    case modeHeat:
        return {typeTableMass, typeTableTemp, typeTablePress};
    case modeMass:
    case modeVTP:
        return {typeTableVol, typeTableTemp, typeTablePress};
    case modeDpPT:
        return {typeTableTemp, typeTablePress};
    case modeRange:
        return {typeTablePress};
    default:
        return {};
    }
}

QString sumText(const TSlots &s, QChar letter, bool bKeepLeadingPlus)
{
    QString sText;
    for (int k = 0; k < kSourceSlots; ++k) {
        const int v = signedSlot(s[k]);
        if (v > 0)
            sText += QString(QChar(k < 3 ? '+' : '-')) + letter + QString::number(v);
    }
    if (!bKeepLeadingPlus && sText.startsWith('+'))
        sText.remove(0, 1);
    return sText;
}

QString averageText(const TSlots &s, QChar letter)
{
    const auto number = [&](int k) { return QString::number(qMax(0, signedSlot(s[k]))); };
    // An empty slot shows as 0: slots {3,0xFF} give "(f3+f0)/2".
    return QStringLiteral("(") + letter + number(0) + QChar('+') + letter + number(1) + QStringLiteral(")/2");
}

QString argumentText(const TSlots &s, const QString &letters, bool bZeroBased)
{
    QStringList args;
    for (int k = 0; k < letters.size() && k < kSourceSlots; ++k) {
        // Zero-based: a stored 0 shows as 1, and 0xFF or 0xFE as 0. Otherwise the raw unsigned
        // byte is shown.
        const int n = bZeroBased ? qMax(0, signedSlot(s[k]) + 1) : int(s[k]);
        args << QString(letters.at(k)) + QString::number(n);
    }
    return QStringLiteral("F(") + args.join(QChar(',')) + QChar(')');
}

QString formulaText(int iMode, QTypeTable table, const TSlots &s)
{
    // A table with no prefix letter has no sum or average text.
    if ((iMode == modeSum || iMode == modeAvg) && tableLetter(table).isNull())
        return QString();
    switch (iMode) {
    case modeSum:
        return sumText(s, tableLetter(table));
    case modeAvg:
        return table == typeTableEnergy ? QString() : averageText(s, tableLetter(table));
    case modeRange:
        return argumentText(s, argumentLetters(iMode), false);
    default:
        return isArgumentMode(iMode) ? argumentText(s, argumentLetters(iMode)) : QString();
    }
}

QString escapeText(int iMode, QTypeTable table, const TSlots &s)
{
    if (iMode == modeSum)
        return sumText(s, tableLetter(table), true);
    return formulaText(iMode, table, s);
}

TSlots parseSum(const QString &sText, QChar letter)
{
    TSlots s{};
    int iAdded = 0, iSubtracted = 0;
    bool bSubtracting = false;
    forEachOperand(
        sText, QString(letter),
        [&](QChar, int number) {
            // Once a minus is seen, every later operand goes to slots 3-5. Each side keeps three
            // at most and drops any extra. Example: "f1-f2-f3" gives {1,0,0,2,3,0}.
            if (number < 0) {
                bSubtracting = true;
                return;
            }
            int &count = bSubtracting ? iSubtracted : iAdded;
            if (count < 3)
                s[(bSubtracting ? 3 : 0) + count++] = byteOrNone(number, 0);
        },
        QChar('-'));
    return s;
}

TSlots parseAverage(const QString &sText, QChar letter)
{
    TSlots s{};
    int k = 0;
    forEachOperand(sText, QString(letter), [&](QChar, int number) {
        if (k < kSourceSlots)
            s[k++] = byteOrNone(number, 0);
    });
    return s;
}

TSlots parseArguments(const QString &sText, const QString &letters, bool bZeroBased)
{
    TSlots s{};
    int k = 0;
    forEachOperand(sText, letters, [&](QChar, int number) {
        if (k >= kSourceSlots)
            return;
        if (!bZeroBased)
            s[k++] = byteOrNone(number, 0);
        else
            s[k++] = (number < 1 || number > 256) ? quint8(0xFF) : quint8(number - 1);
    });
    return s;
}

TSlots parseFormula(int iMode, QTypeTable table, const QString &sText)
{
    switch (iMode) {
    case modeSum:
        return parseSum(sText, tableLetter(table));
    case modeAvg:
        return parseAverage(sText, tableLetter(table));
    case modeRange:
        return parseArguments(sText, argumentLetters(iMode), false);
    default:
        return isArgumentMode(iMode) ? parseArguments(sText, argumentLetters(iMode)) : TSlots{};
    }
}

int indexOfSlot(int iMode, quint8 slot)
{
    // In argument modes, stored 0 is combo index 1 and 0xFF is index 0. Other modes, `modeRange`
    // among them, use the signed value unshifted.
    return signedSlot(slot) + (isArgumentMode(iMode) ? 1 : 0);
}

quint8 slotOfIndex(int iMode, int index)
{
    // A negative index always gives 0xFF. In argument modes index 0 also wraps to 0xFF.
    if (index < 0)
        return 0xFF;
    return quint8(isArgumentMode(iMode) ? index - 1 : index);
}

quint8 unusedSlot(int iMode)
{
    return isArgumentMode(iMode) ? 0xFE : 0xFF;
}

QStringList channelNames(QTypeTable table, int iRows)
{
    QStringList names;
    for (int i = 1; i <= iRows; ++i)
        names << codes::tablePrefix(table) + QString::number(i);
    return names;
}

QStringList dialogParams(int iMode, QTypeTable table, const std::array<int, 5> &rows)
{
    if (iMode == modeSum || iMode == modeAvg)
        return table >= typeTableVol && table <= typeTableEnergy ? channelNames(table, rows[table])
                                                                 : QStringList();
    QStringList list;
    for (QTypeTable t : argumentGroups(iMode))
        list << channelNames(t, rows[t]) << QString();
    return list;
}

TSlots readSlots(const quint8 *pSources)
{
    TSlots s{};
    // A null pointer yields all-zero slots; `writeSlots` then writes nothing.
    if (pSources)
        std::memcpy(s.data(), pSources, s.size());
    return s;
}

void writeSlots(quint8 *pSources, const TSlots &s)
{
    if (pSources)
        std::memcpy(pSources, s.data(), s.size());
}

} // namespace formula
