/*
 * Checks and normalises the texts typed or loaded into the editors' device-table cells, and
 * converts pressure values between units. A rule list (cellRules, its 743 and old-rules variants,
 * or tableWizardCellRules) maps a table and column to a rule kind and an argument. checkedCell
 * applies the first rule naming the cell through cut, checkedInt, checkedNumber, clamped or
 * checkedSerial, and returns the text unchanged when no rule names the cell. TCellContext supplies
 * what a rule needs besides the text: pressure source type and unit, constant row, mass-emergency
 * flag and loading. Rewritten numbers use six significant digits, and unitFactor gives the kgf/cm²
 * and MPa multipliers used by conversions and pressure defaults.
 */
#include "cellrules.h"

#include "images/floatcast.h"

#include <algorithm>
#include <cmath>

namespace cellrules {

namespace {

QString text(double d)
{
    // Six significant digits: 16 × 0.0980665 = 1.569064 is shown as "1.56906".
    return QString::number(d, 'g', 6);
}

} // namespace

QString checkedNumber(const QString &sText, double dDefault)
{
    QString s = sText;
    // The returned text keeps the point, so "1,5" comes back as "1.5".
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<float> f = floatcast::floatOfText(s);
    // Text that is no number, or is infinite or NaN, becomes the default: "abc" with default 0
    // gives "0".
    return f && std::isfinite(*f) ? s : text(dDefault);
}

QString checkedFloat(const QString &sText)
{
    return checkedNumber(sText, 0.0);
}

QString checkedInt(const QString &sText, uint iMax)
{
    QString s = sText;
    // A number read from a zero-padded field ends at its first zero.
    const int iNul = s.indexOf(QChar(0));
    if (iNul >= 0)
        s.truncate(iNul);
    // After this step "1,5" reads as "1.5", which toUInt refuses, so it gives "0".
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    // Nothing entered stays so: an unused passport row keeps its empty number.
    if (s.isEmpty())
        return s;
    bool bOk = false;
    const uint v = s.toUInt(&bOk);
    // Any text that is not a non-negative whole decimal, such as "-3" or "1.5", becomes "0".
    if (!bOk)
        return QStringLiteral("0");
    // Above the limit, the limit itself is returned: "300" with 255 gives "255".
    if (v > iMax)
        return QString::number(iMax);
    // Within range, the text is returned as typed, so "007" stays "007".
    return s;
}

QString cut(const QString &sText, int iLen)
{
    return sText.left(iLen);
}

QString checkedSerial(const QString &sText, uint iMax, bool bLoading)
{
    QString s = sText;
    const int iNul = s.indexOf(QChar(0));
    if (iNul >= 0)
        s.truncate(iNul);
    // Only the first 10 characters count. While loading they are kept as stored; otherwise they
    // are checked as an integer up to iMax.
    s.truncate(10);
    return bLoading ? s : checkedInt(s, iMax);
}

TBounds constBounds(int iUnit)
{
    switch (iUnit) {
    case unitsKgfSm2:
        // This is the same cap as the MPa case: 40 × 10.197162 is about 408.
        return {0.0f, 408.0f};
    case unitsMPa:
        return {0.0f, 40.0f};
    default:
        return {0.0f, 9999.0f};
    }
}

TBounds pcsBounds(int iUnit)
{
    switch (iUnit) {
    case unitsKgfSm2:
        return {0.8f, 1.2f};
    case unitsMPa:
        return {0.07f, 0.118f};
    default:
        return {0.0f, 9999.0f};
    }
}

// A text that is no number reads as 0, so against the kgf/cm² pcs bounds it becomes "0.8". A text
// within the bounds is returned unreformatted.
QString clamped(const QString &sText, TBounds b)
{
    const float v = floatcast::floatOfText(sText).value_or(0.0f);
    if (v < b.fMin)
        return text(double(b.fMin));
    if (v > b.fMax)
        return text(double(b.fMax));
    return sText;
}

QList<TCellRule> cellRules(bool bEnergyNames)
{
    QList<TCellRule> rules{
        {typeTableVol, 0, ruleCut, 10},
        {typeTableVol, 4, ruleFloat, 0},
        {typeTableVol, 5, ruleFloat, 0},
        {typeTableTemp, 0, ruleCut, 10},
        {typeTableTemp, 4, ruleFloat, 0},
        {typeTableTemp, 5, ruleFloat, 0},
        {typeTablePress, 0, ruleCut, 10},
        {typeTablePress, 2, rulePressSource, 0},
        {typeTablePress, 4, ruleFloat, 0},
        {typeTablePress, 5, ruleFloat, 0},
        {typeTablePress, 6, ruleFloat, 0},
        {typeTablePress, 7, ruleFloat, 0},
        {typeTableMass, 0, ruleCut, 10},
        {typeTableMass, 4, ruleMassSetpoint, 0},
        {typeTableFlowmeters, 0, ruleCut, 15},
        {typeTableFlowmeters, 1, ruleSerial, 999999999},
        {typeTableFlowmeters, 2, ruleCutInt, 255},
        {typeTableFlowmeters, 3, ruleFloat, 0},
        {typeTableFlowmeters, 4, ruleFloat, 0},
        {typeTableFlowmeters, 5, ruleFloat, 0},
        {typeTableFlowmeters, 6, ruleFloat, 0},
        {typeTableFlowmeters, 9, rulePulseOut, 4},
        {typeTableTermometers, 0, ruleCut, 15},
        {typeTableTermometers, 3, ruleFloat, 0},
        {typeTableTermometers, 4, ruleFloat, 0},
        {typeTableTermometers, 5, ruleCut, 1},
        {typeTableTermometers, 6, ruleCutInt, 999999999},
        {typeTablePressuremeters, 0, ruleCut, 15},
        {typeTablePressuremeters, 1, ruleSerial, 999999999},
    };
    // The energy table's name column is checked only on request.
    if (bEnergyNames)
        rules << TCellRule{typeTableEnergy, 0, ruleCut, 10};
    return rules;
}

QList<TCellRule> cellRules743()
{
    QList<TCellRule> rules;
    // r is a copy, so the list from cellRules is left alone and each altered copy is appended.
    for (TCellRule r : cellRules(false)) {
        if (r.table == typeTableFlowmeters && r.iColumn == 0)
            r.iArg = 14;
        else if (r.table == typeTableFlowmeters && r.iColumn == 2)
            r.iArg = 65535;
        else if (r.table == typeTableFlowmeters && r.iColumn == 9)
            r = {typeTableFlowmeters, 9, ruleCutInt, 255};
        else if (r.table == typeTableTermometers && r.iColumn == 6)
            r.iArg = 255;
        // The nominal consumption is the catalogue's, or empty when it has none.
        if (r.table != typeTableFlowmeters || r.iColumn != 3)
            rules << r;
    }
    // Extra volume and temperature columns are read as floats with default 0.
    for (int c : {6, 7, 8, 9})
        rules << TCellRule{typeTableVol, c, ruleFloat, 0};
    for (int c : {8, 9})
        rules << TCellRule{typeTableTemp, c, ruleFloat, 0};
    return rules;
}

QList<TCellRule> cellRulesOldRules()
{
    QList<TCellRule> rules = cellRules(false);
    const TCellRule changed[] = {
        {typeTablePress, 2, rulePressSourceFixed, 26},
        {typeTableTermometers, 6, ruleCutInt, 255},
    };
    // Replaced in place, so list order is kept; that order matters because checkedCell uses the
    // first match.
    for (const TCellRule &c : changed)
        for (TCellRule &r : rules)
            if (r.table == c.table && r.iColumn == c.iColumn)
                r = c;
    // The nominal consumption is the catalogue's, or empty when it has none.
    rules.erase(
        std::remove_if(rules.begin(), rules.end(),
                       [](const TCellRule &r) { return r.table == typeTableFlowmeters && r.iColumn == 3; }),
        rules.end());
    return rules;
}

QList<TCellRule> tableWizardCellRules()
{
    QList<TCellRule> rules{
        {typeTableVol, 0, ruleCut, 15},
        {typeTableVol, 1, ruleDiameter, 255},
        {typeTableVol, 9, ruleCut, 15},
        {typeTableTemp, 0, ruleCut, 15},
        {typeTableTemp, 6, ruleCut, 1},
        {typeTableTemp, 7, ruleInt, 200},
        {typeTableTemp, 8, ruleCut, 15},
        {typeTablePress, 0, ruleSensorName, 15},
        {typeTablePress, 3, rulePressValue, 0},
        {typeTablePress, 4, rulePressValue, 16},
        {typeTablePress, 5, rulePressValue, 0},
        {typeTablePress, 6, rulePressValue, 16},
        {typeTablePress, 7, ruleCut, 15},
    };
    // An empty wizard number stays empty; a bad one becomes 0.
    for (int c = 2; c <= 7; ++c)
        rules << TCellRule{typeTableVol, c, ruleNumber, 0};
    for (int c = 2; c <= 5; ++c)
        rules << TCellRule{typeTableTemp, c, ruleNumber, 0};
    return rules;
}

QString checkedCell(const QList<TCellRule> &rules, QTypeTable table, int iColumn, const QString &sText,
                    const TCellContext &ctx)
{
    // The first rule naming this table and column decides the result.
    for (const TCellRule &r : rules) {
        if (r.table != table || r.iColumn != iColumn)
            continue;
        switch (r.rule) {
        case ruleFloat:
            return checkedNumber(sText, double(r.iArg));
        case ruleCut:
            return cut(sText, int(r.iArg));
        case ruleCutInt:
            // The text is cut to 10 characters before the range check: "12345678901" is read as
            // "1234567890".
            return checkedInt(cut(sText, 10), r.iArg);
        case rulePulseOut: {
            // Outputs are numbered from 1: nothing, or what is no number, is the first.
            const QString s = checkedInt(cut(sText, 1), r.iArg);
            // Only the first character counts: "7" with maximum 4 gives "4", and both "" and "x"
            // give "1".
            return s.isEmpty() || s == QLatin1String("0") ? QStringLiteral("1") : s;
        }
        case rulePressSource:
            // A loaded constant is held in the range as a typed one is: the
            // cell shows the bound, and the bound is what is stored.
            if (ctx.iPressType == 4)
                return clamped(checkedFloat(sText), pcsBounds(ctx.iUnitPress));
            if (ctx.iPressType == 1)
                return clamped(checkedFloat(sText), constBounds(ctx.iUnitPress));
            return sText;
        case ruleMassSetpoint:
            return ctx.bMassEmergency ? checkedFloat(sText) : sText;
        case rulePressSourceFixed:
            // Unlike rulePressSource, the unit is ignored: pcs is always held in kgf/cm² and a
            // constant in 0..iArg.
            if (ctx.iPressType == 4)
                return clamped(checkedFloat(sText), pcsBounds(unitsKgfSm2));
            if (ctx.iPressType == 1)
                return clamped(checkedFloat(sText), {0.0f, float(r.iArg)});
            return sText;
        case ruleSerial:
            return checkedSerial(sText, r.iArg, ctx.bLoading);
        case ruleInt:
            return checkedInt(sText, r.iArg);
        case ruleDiameter:
            // Only the first three characters count, so "1000" is read as "100" and passes at
            // maximum 255.
            return checkedInt(cut(sText, 3), r.iArg);
        case ruleSensorName:
            // A constant row keeps its whole text.
            return ctx.bConstRow ? sText : cut(sText, int(r.iArg));
        case ruleNumber:
            return sText.isEmpty() ? sText : checkedNumber(sText, double(r.iArg));
        case rulePressValue:
            return sText.isEmpty() ? sText
                                   : checkedNumber(sText, r.iArg * unitFactor(unitsKgfSm2, ctx.iUnitPress));
        }
    }
    return sText;
}

double unitFactor(int iUnit)
{
    switch (iUnit) {
    case unitsMPa:
        // This is the factor into the given unit: 1 kgf/cm² is 0.0980665 MPa, and 1 MPa is
        // 10.197162 kgf/cm². Any other unit gives 1.
        return 0.0980665;
    case unitsKgfSm2:
        return 10.197162;
    default:
        return 1.0;
    }
}

double unitFactor(int iFrom, int iTo)
{
    // iFrom only decides whether to convert; once the units differ, the factor depends on iTo
    // alone.
    return iFrom == iTo ? 1.0 : unitFactor(iTo);
}

double numberInRange(const QString &sText, double dMin, double dMax, double dNaN)
{
    QString s = sText;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool bOk = false;
    // A comma is accepted as the decimal point: "2,5" reads as 2.5.
    const double d = s.toDouble(&bOk);
    // A number beyond the doubles is refused, read as the infinity of its
    // sign: a number above or below the range all the same.
    if (!bOk && !std::isinf(d))
        return dMin;
    if (std::isnan(d))
        return dNaN;
    if (d < dMin)
        return dMin;
    // Example with range 0..100: "150" gives 100, "-1" gives 0, and "abc" gives 0.
    return d > dMax ? dMax : d;
}

QString convertedValue(const QString &sText, int iFrom, int iTo)
{
    if (sText.isEmpty())
        return sText;
    bool bOk = false;
    const double v = sText.toDouble(&bOk);
    // No number, or an infinite one, converts as 0. Unlike checkedNumber no comma is accepted:
    // "2,5" gives "0".
    return text((bOk && std::isfinite(v) ? v : 0.0) * unitFactor(iFrom, iTo));
}

QString convertedConstant(const QString &sText, int iPressType, int iUnit)
{
    bool bOk = false;
    double v = sText.toDouble(&bOk);
    if (!bOk)
        v = 0;
    v *= unitFactor(iUnit);
    // The converted value is held in the target unit's bounds: "10" as a constant into MPa gives
    // 0.980665; "1" as pcs into MPa gives 0.0980665, inside 0.07..0.118.
    const TBounds b = iPressType == 4 ? pcsBounds(iUnit) : constBounds(iUnit);
    v = qMax(v, double(b.fMin));
    v = qMin(v, double(b.fMax));
    return text(v);
}

QString convertedValue(const QString &sText, int iUnit)
{
    bool bOk = false;
    const double v = sText.toDouble(&bOk);
    // There is no emptiness check here, so an empty text gives "0".
    return text((bOk ? v : 0.0) * unitFactor(iUnit));
}

} // namespace cellrules
