/*
 * Supplies the combo-box lists, and the conversions between stored codes and list positions, that
 * editors use for each parameter table and device model. Each entry is a TComboItem whose text is
 * either shown as is (plain) or translated in the QCodeTables context by itemText. For sensor
 * characteristics, itemText translates only the trailing letter. typeItems gives the choices per
 * table and model. typeCodeToIndex reads a stored type code into a position plus a power-control
 * flag, and typeIndexToCode rebuilds the code from a position and a TInputContext that supplies
 * the details the list drops. The remaining functions give fixed label lists, current-range limits
 * and averaging minutes.
 */
#include "codetables.h"

#include "floatcast.h"

#include <QCoreApplication>

namespace codes {

namespace {

// Every translation made here uses this context. It must match the context in the
// QT_TRANSLATE_NOOP marks, or the extracted texts are not found at run time.
constexpr const char *kContext = "QCodeTables";

QString text(const TComboItem &item) { return itemText(item, kContext); }

// Translates the entries in order, so label i matches item i and hence list position i.
QStringList texts(const QList<TComboItem> &items)
{
    QStringList list;
    list.reserve(items.size());
    for (const TComboItem &item : items)
        list << text(item);
    return list;
}

/// A translated entry; its text is marked with QT_TRANSLATE_NOOP("QCodeTables", …),
/// the context it is looked up in.
TComboItem item(const char *s, bool bSelectable = true) { return {s, false, bSelectable}; }
// Marks a text to be shown verbatim, for names such as Pt100 or 4-20 that are not translated.
TComboItem plain(const char *s, bool bSelectable = true) { return {s, true, bSelectable}; }

// Only the Old-rules 742 model counts as old here. 742 New Rules falls to the same branches as 741
// in the tables below.
bool isOld(int devType) { return devType == typeDev742Old; }

} // namespace

// Returns one letter per table, and an empty string for any other value.
QString tablePrefix(QTypeTable table)
{
    switch (table) {
    case typeTableVol: return QStringLiteral("f");
    case typeTableTemp: return QStringLiteral("t");
    case typeTablePress: return QStringLiteral("p");
    case typeTableMass: return QStringLiteral("g");
    case typeTableEnergy: return QStringLiteral("q");
    default: return QString();
    }
}

// Positions in the returned list are the indexes that typeCodeToIndex produces and typeIndexToCode
// takes. Reordering entries therefore changes how stored codes are read and written.
QList<TComboItem> typeItems(QTypeTable table, int devType)
{
    // The Old-rules editor calls a sum/difference "Summ".
    const char *summ = isOld(devType) ? QT_TRANSLATE_NOOP("QCodeTables", "Summ")
                                      : QT_TRANSLATE_NOOP("QCodeTables", "Summ/Diff");
    switch (table) {
    case typeTableVol:
        if (is743(devType))
            return {item(QT_TRANSLATE_NOOP("QCodeTables", "Pulse in")), item(QT_TRANSLATE_NOOP("QCodeTables", "Elect in")), item(QT_TRANSLATE_NOOP("QCodeTables", "Const")), item(QT_TRANSLATE_NOOP("QCodeTables", "Summ/Diff")), item(QT_TRANSLATE_NOOP("QCodeTables", "Avg")),
                    item(QT_TRANSLATE_NOOP("QCodeTables", "Vmin")), item(QT_TRANSLATE_NOOP("QCodeTables", "Vmax")), item(QT_TRANSLATE_NOOP("QCodeTables", "Frequency")), item(QT_TRANSLATE_NOOP("QCodeTables", "Current in")),
                    item(QT_TRANSLATE_NOOP("QCodeTables", "F_gas(dP,p,t)")), item(QT_TRANSLATE_NOOP("QCodeTables", "F_gas(v,t,p)")), item(QT_TRANSLATE_NOOP("QCodeTables", "Over Limit Cons._gas")),
                    item(QT_TRANSLATE_NOOP("QCodeTables", "F_vapor(dP,p,t)"))};
        if (isOld(devType))
            return {item(QT_TRANSLATE_NOOP("QCodeTables", "Pulse in")), item(QT_TRANSLATE_NOOP("QCodeTables", "Elect in")), item(QT_TRANSLATE_NOOP("QCodeTables", "Const")), item(summ), item(QT_TRANSLATE_NOOP("QCodeTables", "Avg"))};
        // 741 and 742 New Rules share these eight entries; only the spelling of the last one
        // depends on the model.
        return {item(QT_TRANSLATE_NOOP("QCodeTables", "Pulse in")), item(QT_TRANSLATE_NOOP("QCodeTables", "Elect in")), item(QT_TRANSLATE_NOOP("QCodeTables", "Const")), item(QT_TRANSLATE_NOOP("QCodeTables", "Summ/Diff")), item(QT_TRANSLATE_NOOP("QCodeTables", "Avg")),
                item(QT_TRANSLATE_NOOP("QCodeTables", "Vmin")), item(QT_TRANSLATE_NOOP("QCodeTables", "Vmax")),
                devType == typeDev741 ? item(QT_TRANSLATE_NOOP("QCodeTables", "No water")) : item(QT_TRANSLATE_NOOP("QCodeTables", "NoWater"))};
    case typeTableTemp:
        if (is743(devType))
            return {item(QT_TRANSLATE_NOOP("QCodeTables", "Resist in")), item(QT_TRANSLATE_NOOP("QCodeTables", "Current in")), item(QT_TRANSLATE_NOOP("QCodeTables", "Const")), item(QT_TRANSLATE_NOOP("QCodeTables", "Summ/Diff")), item(QT_TRANSLATE_NOOP("QCodeTables", "Avg")),
                    item(QT_TRANSLATE_NOOP("QCodeTables", "Tcs"))};
        return {item(QT_TRANSLATE_NOOP("QCodeTables", "Phis in")), item(QT_TRANSLATE_NOOP("QCodeTables", "Const")), item(summ), item(QT_TRANSLATE_NOOP("QCodeTables", "Avg")), item(QT_TRANSLATE_NOOP("QCodeTables", "Tcs"))};
    case typeTablePress:
        if (is743(devType))
            return {item(QT_TRANSLATE_NOOP("QCodeTables", "Phis in")), item(QT_TRANSLATE_NOOP("QCodeTables", "Const")), item(QT_TRANSLATE_NOOP("QCodeTables", "Summ/Diff")), item(QT_TRANSLATE_NOOP("QCodeTables", "Avg")), item(QT_TRANSLATE_NOOP("QCodeTables", "Pcs")),
                    item(QT_TRANSLATE_NOOP("QCodeTables", "Range\nextension"))};
        return {item(QT_TRANSLATE_NOOP("QCodeTables", "Phis in")), item(QT_TRANSLATE_NOOP("QCodeTables", "Const")), item(summ), item(QT_TRANSLATE_NOOP("QCodeTables", "Avg")), item(QT_TRANSLATE_NOOP("QCodeTables", "Pcs"))};
    case typeTableMass:
        if (is743(devType))
            return {item(QT_TRANSLATE_NOOP("QCodeTables", "Phis in")), item(QT_TRANSLATE_NOOP("QCodeTables", "Const")), item(QT_TRANSLATE_NOOP("QCodeTables", "Summ/Diff")), item(QT_TRANSLATE_NOOP("QCodeTables", "Avg")), item(QT_TRANSLATE_NOOP("QCodeTables", "F(dP,P,t) vapor")),
                    item(QT_TRANSLATE_NOOP("QCodeTables", "F(v,t,p) vapor"))};
        return {item(QT_TRANSLATE_NOOP("QCodeTables", "Phis in")), item(QT_TRANSLATE_NOOP("QCodeTables", "Const")), item(summ), item(QT_TRANSLATE_NOOP("QCodeTables", "Avg"))};
    case typeTableEnergy:
        // Under Old rules, Qmin and Qmax stay listed but cannot be picked by hand.
        if (isOld(devType))
            return {item(QT_TRANSLATE_NOOP("QCodeTables", "Phis in")), item(summ), item(QT_TRANSLATE_NOOP("QCodeTables", "Qmin"), false), item(QT_TRANSLATE_NOOP("QCodeTables", "Qmax"), false)};
        return {item(QT_TRANSLATE_NOOP("QCodeTables", "Phis in")), item(QT_TRANSLATE_NOOP("QCodeTables", "Summ/Diff")), item(QT_TRANSLATE_NOOP("QCodeTables", "Qmin")), item(QT_TRANSLATE_NOOP("QCodeTables", "Qmax"))};
    default:
        return {};
    }
}

QStringList typeLabels(QTypeTable table, int devType) { return texts(typeItems(table, devType)); }

// Clears *pbPowCtrl first, so the caller sees it true only for the codes that fold power control
// into a type. A result of -1 means the code has no entry for this table and model.
int typeCodeToIndex(QTypeTable table, int devType, int code, bool *pbPowCtrl)
{
    if (pbPowCtrl)
        *pbPowCtrl = false;
    const bool b743 = is743(devType);
    switch (table) {
    case typeTableVol:
        if (b743) {
            switch (code) {
            case 0: case 1: case 2: case 3: case 4: return code;
            // Code 5 is a pulse input with power control. It shows as Pulse in and sets the flag.
            case 5: if (pbPowCtrl) *pbPowCtrl = true; return 0;
            case 6: return 5;
            case 7: return 6;
            case 8: return 7;
            // The three current-input codes share one entry. The range is the code minus 9 and
            // comes back through the context when the code is rebuilt.
            case 9: case 10: case 11: return 8;
            case 12: return 9;
            case 13: return 10;
            case 14: return 11;
            case 15: return 12;
            // Code 16 is Frequency with power control, shown at position 7 with the flag set.
            case 16: if (pbPowCtrl) *pbPowCtrl = true; return 7;
            default: return -1;
            }
        }
        if (isOld(devType)) {
            if (code >= 0 && code <= 4)
                return code;
            if (code == 5) {
                if (pbPowCtrl) *pbPowCtrl = true;
                return 0;
            }
            return -1;
        }
        switch (code) {
        case 0: case 1: case 2: case 3: case 4: return code;
        case 5: if (pbPowCtrl) *pbPowCtrl = true; return 0;
        case 6: return 5;
        case 7: return 6;
        case 8: return 7;
        default: return -1;
        }
    case typeTableTemp:
        if (b743) {
            // For 743, codes 0 to 9 are the ten sensor characteristics of nscItems, all shown as
            // Resist in. Codes 10 to 12 are current input with range code minus 10.
            if (code >= 0 && code <= 9) return 0;
            if (code >= 10 && code <= 12) return 1;
            switch (code) {
            case 13: return 2;
            case 14: return 5;
            case 15: return 3;
            case 16: return 4;
            default: return -1;
            }
        }
        // Codes 0 to 7 are the eight characteristics that nscItems lists for these models. The
        // other types use the named temperature constants.
        if (code >= 0 && code <= 7) return 0;
        switch (code) {
        case tempConst: return 1;
        case tempTcs: return 4;
        case tempSummDiff: return 2;
        case tempAvg: return 3;
        default: return -1;
        }
    case typeTablePress:
        // Codes 0 to 2 are the current range of a physical input, and 3 to 6 shift down by two, so
        // code 4 maps to position 2. No code maps to the 743 Range extension entry.
        if (code >= 0 && code <= 2) return 0;
        if (code >= 3 && code <= 6) return code - 2;
        return -1;
    case typeTableMass:
        // Mass codes equal their positions: 0..5 on 743 and 0..3 elsewhere.
        return (code >= 0 && code <= (b743 ? 5 : 3)) ? code : -1;
    case typeTableEnergy:
        return (code >= 0 && code <= 3) ? code : -1;
    default:
        return -1;
    }
}

// A found index gives Found. A miss in the mass or energy table, or under Old rules, gives
// NoEntry. Any other miss keeps the outcome TCodeChoice starts with.
TCodeChoice typeCodeChoice(QTypeTable table, int devType, int code)
{
    TCodeChoice c;
    c.iIndex = typeCodeToIndex(table, devType, code, &c.bPowCtrl);
    if (c.iIndex >= 0)
        c.outcome = TCodeChoice::Found;
    else if (table == typeTableMass || table == typeTableEnergy || isOld(devType))
        c.outcome = TCodeChoice::NoEntry;
    return c;
}

// Works as the inverse of typeCodeToIndex. The list position has lost the power-control flag, the
// sensor characteristic and the current range, so ctx supplies them. For 743 volume, position 8
// with iCurrentRange 1 gives 10, and typeCodeToIndex reads 10 back as 8.
int typeIndexToCode(QTypeTable table, int devType, int index, const TInputContext &ctx)
{
    const bool b743 = is743(devType);
    switch (table) {
    case typeTableVol:
        if (b743) {
            switch (index) {
            // Power control has a code of its own for pulse and frequency inputs
            // only; an electricity meter and a current input keep their type
            // whatever the flowmeter row says, and a current input stores the
            // range of its meter (9 to 11), so each comes back as itself.
            case 0: return ctx.bPowCtrl ? 5 : 0;
            case 1: case 2: case 3: case 4: return index;
            case 5: return 6;
            case 6: return 7;
            case 7: return ctx.bPowCtrl ? 16 : 8;
            // The range is bounded to 0..2, so range 7 gives 11 and -1 gives 9.
            case 8: return 9 + qBound(0, ctx.iCurrentRange, 2);
            case 9: return 12;
            case 10: return 13;
            case 11: return 14;
            case 12: return 15;
            default: return -1;
            }
        }
        if (isOld(devType)) {
            // Old rules know only codes 0 to 5; position 0 with power control becomes code 5.
            if (index == 0) return ctx.bPowCtrl ? 5 : 0;
            return (index >= 1 && index <= 4) ? index : -1;
        }
        switch (index) {
        case 0: return ctx.bPowCtrl ? 5 : 0;
        case 1: case 2: case 3: case 4: return index;
        case 5: return 6;
        case 6: return 7;
        case 7: return 8;
        default: return -1;
        }
    case typeTableTemp:
        if (b743) {
            switch (index) {
            case 0: return ctx.iNsc;
            // This is 10 plus the range: range 2 gives 12, which typeCodeToIndex reads back as
            // position 1.
            case 1: return 10 + ctx.iCurrentRange;
            case 2: return 13;
            case 3: return 15;
            case 4: return 16;
            case 5: return 14;
            default: return -1;
            }
        }
        switch (index) {
        // A physical temperature input stores its sensor characteristic as the code itself.
        case 0: return ctx.iNsc;
        case 1: return tempConst;
        case 2: return tempSummDiff;
        case 3: return tempAvg;
        case 4: return tempTcs;
        default: return -1;
        }
    case typeTablePress:
        switch (index) {
        // A physical pressure input stores its current range as the code.
        case 0: return ctx.iCurrentRange;
        case 1: case 2: case 3: case 4: return index + 2;
        default: return -1; // includes the 743 "Range extension", which has no code
        }
    case typeTableMass:
        return (index >= 0 && index <= (b743 ? 5 : 3)) ? index : -1;
    case typeTableEnergy:
        return (index >= 0 && index <= 3) ? index : -1;
    default:
        return -1;
    }
}

// The position in this list is the temperature code of a physical input: 0..7, or 0..9 on 743. On
// 743 every entry can be picked, and 50M and 100M follow as 8 and 9.
QList<TComboItem> nscItems(int devType)
{
    // Models 741/742 list all eight characteristics but let only 100P, 500P,
    // Pt100 and Pt500 be picked by hand; a stored other one is still shown.
    // Only the letter of these is looked up (itemText): "P" and "M" are the texts to translate.
    static const char *const kLetters[] = {QT_TRANSLATE_NOOP("QCodeTables", "P"),
                                           QT_TRANSLATE_NOOP("QCodeTables", "M")};
    // The array exists only so that P and M are extracted for translation; itemText looks them up
    // at run time.
    Q_UNUSED(kLetters)
    const bool all = is743(devType);
    QList<TComboItem> items{item("50P", all), item("100P"), item("500P"), item("1000P", all),
                            plain("Pt50", all), plain("Pt100"), plain("Pt500"), plain("Pt1000", all)};
    if (all)
        items << item("50M") << item("100M");
    return items;
}

QStringList nscLabels(int devType)
{
    QStringList list;
    for (const TComboItem &item : nscItems(devType))
        list << itemText(item, kContext);
    return list;
}

// Returns plain texts unchanged. Otherwise, a text made of digits followed by exactly one letter
// keeps the digits and translates the letter, so 100P becomes 100 plus the translation of P. Any
// other text, including a bare number, is translated whole.
QString itemText(const TComboItem &item, const char *sContext)
{
    const QString s = QString::fromLatin1(item.sText);
    if (item.bPlain)
        return s;
    // A sensor characteristic ("100P", "50M"): the number stays, the letter is translated.
    int letter = 0;
    while (letter < s.size() && s.at(letter).isDigit())
        ++letter;
    if (letter > 0 && letter == s.size() - 1)
        return s.left(letter) + QCoreApplication::translate(sContext, qPrintable(s.mid(letter)));
    return QCoreApplication::translate(sContext, item.sText);
}

// The 4-20 range is offered for every model, while 0-20 and 0-5 are offered only for 743. This
// order matches the rows of currentRangeLimits.
QList<TComboItem> currentRangeItems(int devType)
{
    const bool all = is743(devType);
    return {plain("4-20"), plain("0-20", all), plain("0-5", all)};
}

// Built for 743, so all three ranges are labelled.
QStringList currentRangeLabels() { return texts(currentRangeItems(typeDev743)); }

// Range 0..2 gives the two limits in list order. Any other value returns false and leaves both
// outputs unwritten.
bool currentRangeLimits(int range, float *pfMin, float *pfMax)
{
    static const float limits[3][2] = {{4.0f, 20.0f}, {0.0f, 20.0f}, {0.0f, 5.0f}};
    if (range < 0 || range > 2)
        return false;
    *pfMin = limits[range][0];
    *pfMax = limits[range][1];
    return true;
}

// Only the span of the limits counts: 4..20 gives 16 and so 4-20, and 2..18 gives 16 as well. A
// span the conversion rejects, or a span other than 16, 20 and 5, yields -1.
int currentRangeFromLimits(float fMinCurrent, float fMaxCurrent)
{
    // The limits come from an image: any four bytes, 1e30 and NaN included.
    const std::optional<int> diff = floatcast::truncated<int>(double(fMaxCurrent - fMinCurrent));
    if (!diff)
        return -1;
    switch (*diff) {
    case 16: return range4_20;
    case 20: return range0_20;
    case 5: return range0_5;
    default: return -1;
    }
}

QList<TComboItem> emergencyItems(QTypeTable table)
{
    QList<TComboItem> items{item(QT_TRANSLATE_NOOP("QCodeTables", "Not processed")),
                            item(QT_TRANSLATE_NOOP("QCodeTables", "Control")),
                            item(QT_TRANSLATE_NOOP("QCodeTables", "Replace"))};
    // Alarm is offered only for volume, temperature and pressure; mass and energy get the first
    // three entries.
    if (table == typeTableVol || table == typeTableTemp || table == typeTablePress)
        items << item(QT_TRANSLATE_NOOP("QCodeTables", "Alarm"));
    return items;
}

QStringList emergencyLabels(QTypeTable table) { return texts(emergencyItems(table)); }

QList<TComboItem> massControlItems()
{
    return {item(QT_TRANSLATE_NOOP("QCodeTables", "G<-UstBM")), item(QT_TRANSLATE_NOOP("QCodeTables", "|G|>UstBM"))};
}

QStringList massControlLabels() { return texts(massControlItems()); }

// Each label is the minute count followed straight by the translated "min", for example 5min, for
// each code from avg1min to avg20min.
QStringList timeAveragingLabels()
{
    const QString min = QCoreApplication::translate("QCodeTables", "min");
    QStringList list;
    for (int code = avg1min; code <= avg20min; ++code)
        list << QString::number(timeAveragingMinutes(code)) + min;
    return list;
}

// Codes 0..4 map to 1, 3, 5, 10 and 20 minutes; anything else gives -1.
int timeAveragingMinutes(int code)
{
    static const int minutes[] = {1, 3, 5, 10, 20};
    return (code >= 0 && code <= 4) ? minutes[code] : -1;
}

QList<TComboItem> coherenceTypeItems()
{
    return {item(QT_TRANSLATE_NOOP("QCodeTables", "Avg")), item(QT_TRANSLATE_NOOP("QCodeTables", "Avg by vol")),
            item(QT_TRANSLATE_NOOP("QCodeTables", "Avg by mass"))};
}

QStringList coherenceTypeLabels() { return texts(coherenceTypeItems()); }

QList<TComboItem> powCtrlItems()
{
    return {item(QT_TRANSLATE_NOOP("QCodeTables", "not processed")),
            item(QT_TRANSLATE_NOOP("QCodeTables", "processed"))};
}

QStringList powCtrlLabels() { return texts(powCtrlItems()); }

QList<TComboItem> unitsPressItems()
{
    return {item(QT_TRANSLATE_NOOP("QCodeTables", "kgf/sm2")), item(QT_TRANSLATE_NOOP("QCodeTables", "MPa"))};
}

QStringList unitsPressLabels() { return texts(unitsPressItems()); }

QList<TComboItem> unitsEnergyItems()
{
    return {item(QT_TRANSLATE_NOOP("QCodeTables", "GCal")), item(QT_TRANSLATE_NOOP("QCodeTables", "GJ")),
            item(QT_TRANSLATE_NOOP("QCodeTables", "MJ")), item(QT_TRANSLATE_NOOP("QCodeTables", "MWh")),
            item(QT_TRANSLATE_NOOP("QCodeTables", "kWh"))};
}

QStringList unitsEnergyLabels() { return texts(unitsEnergyItems()); }

QStringList dayTypeLabels()
{
    return texts({item(QT_TRANSLATE_NOOP("QCodeTables", "Working day")),
                  item(QT_TRANSLATE_NOOP("QCodeTables", "Day off")),
                  item(QT_TRANSLATE_NOOP("QCodeTables", "Holiday"))});
}

} // namespace codes
