#include "tablewriters.h"

#include "images/floatcast.h"

namespace tablewriters {

namespace {

} // namespace

TTableCheck checkTables(const TWizardTables &tables, const tablegen::TPassportCounts &passports)
{
    const struct {
        const QList<TWizardRow> &rows;
        QTypeTable table;
        QTypeTable devices;
        int iPassports;
    } kTables[] = {
        {tables.volumes, typeTableVol, typeTableFlowmeters, passports.iFlowmeters},
        {tables.temps, typeTableTemp, typeTableTermometers, passports.iTermometers},
        {tables.pressures, typeTablePress, typeTablePressuremeters, passports.iPressuremeters},
    };
    for (const auto &t : kTables) {
        if (t.rows.size() > kChannelsPerTable)
            return {false, t.table, int(t.rows.size()), kChannelsPerTable};
        if (detail::deviceRows(t.rows) > t.iPassports)
            return {false, t.devices, detail::deviceRows(t.rows), t.iPassports};
    }
    return {};
}

float constRowValue(const QString &sCell)
{
    // The value as the row shows it reads back as itself, the largest
    // floats (shown with nine digits, beyond the float range as read) too,
    // and so does a NaN or an infinity the row shows as "nan" or "inf".
    return floatcast::floatOfText(sCell.trimmed().section(QLatin1Char(' '), -1)).value_or(0.0f);
}

float coldSourcePressure(int iUnitsP)
{
    // 1 kgf/cm2 in MPa: 0.0980665.
    return iUnitsP == unitsKgfSm2 ? 1.0f : 0.0980665f;
}

namespace detail {

int deviceRows(const QList<TWizardRow> &rows)
{
    int n = 0;
    for (const TWizardRow &row : rows)
        if (row.kind == tablegen::rowMeasured)
            ++n;
    return n;
}

QList<int> passportIndices(const QList<TWizardRow> &rows)
{
    QList<int> indices;
    int k = 0;
    for (const TWizardRow &row : rows)
        indices << (row.kind == tablegen::rowMeasured ? k++ : -1);
    return indices;
}

} // namespace detail

} // namespace tablewriters
