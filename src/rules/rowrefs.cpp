/*
 * Finds and moves the references rows make to each other when one row is removed. Formula slots
 * store row numbers in two ways: sums, averages and ranges store them 1-based, argument formulas
 * 0-based. slotRef reads both as 1-based, and slotOf writes them back. users() and renumber() walk
 * every row of the five tables except the removed one, checking its formula slots through the
 * accessor, its watched volume and its coherence channel. The stream is left to subsyst.
 * renumber() leaves a reference to the removed row itself unchanged, so only users() reveals it.
 */
#include "rowrefs.h"

namespace rowrefs {

namespace {

// A table no real row has; slotRef returns it for a slot that names nothing.
constexpr QTypeTable kNoTable = QTypeTable(-1);

/// A 1-based reference after `removed` went: the same below it, one less above.
int moved(int iNumber, TRow removed)
{
    // removed.iRow is 0-based. Removing row index 1 (number 2) makes 3 into 2, while 2, 1 and 0
    // (none) stay.
    return iNumber > removed.iRow + 1 ? iNumber - 1 : iNumber;
}

/// Slot value of a 1-based number in a formula of `iMode`.
quint8 slotOf(int iMode, int iNumber)
{
    // Argument formulas store 0-based rows, the others 1-based.
    return quint8(formula::isArgumentMode(iMode) ? iNumber - 1 : iNumber);
}

} // namespace

TSlotRef slotRef(int iMode, QTypeTable own, int k, quint8 slot)
{
    // Read as signed, so stored values of 128 and above count as negative, which means none.
    const int v = qint8(slot);
    switch (iMode) {
    case formula::modeSum:
    case formula::modeAvg:
        // Sums and averages name rows of their own table; a value of 0 or less names none.
        return {own, v > 0 ? v : 0};
    case formula::modeRange:
        // Range slots always name pressure rows.
        return {typeTablePress, v > 0 ? v : 0};
    default:
        break;
    }
    if (!formula::isArgumentMode(iMode))
        return {kNoTable, 0};
    const QString letters = formula::argumentLetters(iMode);
    // Slots past the formula's argument letters name nothing.
    if (k >= letters.size())
        return {kNoTable, 0};
    // A stored 0 names row 1; a negative value names none.
    return {QTypeTable(formula::tableOfLetter(letters.at(k))), v >= 0 ? v + 1 : 0};
}

bool slotsUse(const formula::TSlots &s, int iMode, QTypeTable own, TRow row)
{
    for (int k = 0; k < kSourceSlots; ++k) {
        const TSlotRef ref = slotRef(iMode, own, k, s[k]);
        if (ref.table == row.table && ref.iNumber == row.iRow + 1)
            return true;
    }
    return false;
}

void renumberSlots(formula::TSlots &s, int iMode, QTypeTable own, TRow removed)
{
    for (int k = 0; k < kSourceSlots; ++k) {
        const TSlotRef ref = slotRef(iMode, own, k, s[k]);
        // Only rows below the removed one move; a slot naming the removed row itself keeps its
        // value.
        if (ref.table == removed.table && ref.iNumber > removed.iRow + 1)
            s[k] = slotOf(iMode, ref.iNumber - 1);
    }
}

// Every place where the table's letter is followed by digits counts as an operand. With letter f
// and row index 1 removed, "f1+f3" becomes "f1+f2", and "f2" stays "f2".
QString renumberedText(const QString &sText, TRow removed)
{
    const QChar letter = formula::tableLetter(removed.table);
    QString out;
    int i = 0;
    while (i < sText.size()) {
        const QChar c = sText.at(i);
        out += c;
        ++i;
        if (c != letter || i >= sText.size() || !sText.at(i).isDigit())
            continue;
        int j = i;
        while (j < sText.size() && sText.at(j).isDigit())
            ++j;
        // The digits are rewritten through toInt, so leading zeros are dropped.
        out += QString::number(moved(sText.mid(i, j - i).toInt(), removed));
        i = j;
    }
    return out;
}

TUsers users(const TFormLinks &links, const TSlotAccess &slots,
             const quint8 (&systDescription)[kSystDescriptionLen], TRow removed)
{
    TUsers u;
    for (int t = typeTableVol; t <= typeTableEnergy; ++t) {
        const QList<TRowLinks> &rows = links[size_t(t)];
        for (int r = 0; r < rows.size(); ++r) {
            if (t == removed.table && r == removed.iRow)
                continue;
            const TRowLinks &l = rows.at(r);
            bool bUses = false;
            if (l.iFormulaMode >= 0) {
                // A missing accessor or a null pointer means the row has no slots to check.
                const quint8 *p = slots ? slots(QTypeTable(t), r) : nullptr;
                bUses = p && slotsUse(formula::readSlots(p), l.iFormulaMode, QTypeTable(t), removed);
            }
            // iWatched is 1-based and only counts when a volume is removed.
            if (t == typeTableVol && removed.table == typeTableVol && l.iWatched == removed.iRow + 1)
                bUses = true;
            // The coherence channel is 0-based, so it is compared with iRow directly.
            if (l.iCoherenceTable == removed.table && l.iCoherenceChannel == removed.iRow)
                bUses = true;
            if (bUses)
                u.rows << TRow{QTypeTable(t), r};
        }
    }
    u.subsystems = subsyst::subsystemsUsing(systDescription, removed);
    return u;
}

void renumber(TFormLinks &links, const TSlotAccess &slots, const subsyst::TSystImage &syst, TRow removed)
{
    for (int t = typeTableVol; t <= typeTableEnergy; ++t) {
        QList<TRowLinks> &rows = links[size_t(t)];
        for (int r = 0; r < rows.size(); ++r) {
            if (t == removed.table && r == removed.iRow)
                continue;
            TRowLinks &l = rows[r];
            if (l.iFormulaMode >= 0) {
                if (quint8 *p = slots ? slots(QTypeTable(t), r) : nullptr) {
                    formula::TSlots s = formula::readSlots(p);
                    renumberSlots(s, l.iFormulaMode, QTypeTable(t), removed);
                    formula::writeSlots(p, s);
                }
            }
            if (t == typeTableVol && removed.table == typeTableVol)
                l.iWatched = moved(l.iWatched, removed);
            // The coherence channel moves only for rows below the removed one; a channel naming
            // the removed row stays.
            if (l.iCoherenceTable == removed.table && l.iCoherenceChannel > removed.iRow)
                --l.iCoherenceChannel;
        }
    }
    subsyst::removeChannel(syst, removed.table, removed.iRow);
}

// A choice of k + 1 names bank k, so 0 ("not selected") and negative values never match.
QList<int> bankUsers(const QList<int> &choices, int iBank)
{
    QList<int> rows;
    for (int r = 0; r < choices.size(); ++r)
        if (choices.at(r) == iBank + 1)
            rows << r;
    return rows;
}

void renumberBanks(QList<int> &choices, int iBank)
{
    // Choices equal to the removed bank + 1 stay, and so do 0 and negative values.
    for (int &c : choices)
        if (c > iBank + 1)
            --c;
}

} // namespace rowrefs
