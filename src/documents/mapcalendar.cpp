// Tables 2.7 (changed days) and 2.8 (tariff switching) of the programming map.
#include "docformat.h"
#include "programmingmap.h"

namespace docs {

QString QProgrammingMap::changedDaysHeader()
{
    // These three fixed columns match the three cells that changedDays emits per row.
    return "<tr><th width=\"12%\">" + tr("Number") + "</th><th width=\"12%\">" + tr("Day, Month(dd.mm)") +
           "</th><th width=\"15%\">" + tr("Day type") + "</th></tr>";
}

QString QProgrammingMap::changedDays(const TDocImage &img)
{
    const QStringList dayTypes{tr("Working day"), tr("Day off"), tr("Holiday")};
    QString s;
    // The list ends at the first day stored as 0xFF or after kChangedDays entries. Rows are
    // numbered from 1 by position.
    for (int i = 0; i < kChangedDays && img.changedDays[i].iDay != 0xFF; ++i) {
        const TChangedDay &d = img.changedDays[i];
        // Day types 1..3 map to the three texts; any other value leaves the cell empty rather than
        // dashed.
        const QString sType = d.iDayType >= 1 && d.iDayType <= 3 ? dayTypes.at(d.iDayType - 1) : QString();
        s += "<tr><td align=\"center\">" + QString::number(i + 1) + "</td><td align=\"center\">" +
             two(d.iDay) + "." + two(d.iMonth) + "</td><td align=\"center\">" + sType + "</td></tr>";
    }
    return s;
}

QString QProgrammingMap::tariffHeader()
{
    // Builds two header rows. In the first, each day type spans its hour and tariff columns; the
    // second repeats that pair of columns kTariffDayTypes times.
    QString s = "<tr><th width=\"12%\" colspan=\"2\">" + tr("Working day") +
                "</th><th width=\"12%\" colspan=\"2\">" + tr("Day off") +
                "</th><th width=\"12%\" colspan=\"2\">" + tr("Holiday") + "</th></tr><tr>";
    for (int d = 0; d < kTariffDayTypes; ++d)
        s += "<th width=\"12%\">" + tr("Start tarrif at (hour)") + "</th><th width=\"15%\">" +
             tr("Tarrif type") + "</th>";
    return s + "</tr>";
}

QString QProgrammingMap::tariffTable(const TDocImage &img)
{
    // A day type's list ends at its first free hour; what stands after that
    // is not in use and prints blank even where a longer list needs the row.
    int counts[kTariffDayTypes];
    int iRows = 0;
    // Counts each day type's list up to its first 0xFF hour, and a full list counts kTariffPoints.
    // The table gets as many rows as the longest list. For example, counts 3, 5 and 0 give 5 rows,
    // with the third column pair blank in every row.
    for (int d = 0; d < kTariffDayTypes; ++d) {
        counts[d] = kTariffPoints;
        for (int e = 0; e < kTariffPoints; ++e) {
            if (img.timeTariffs[d][e].iHour == 0xFF) {
                counts[d] = e;
                break;
            }
        }
        iRows = qMax(iRows, counts[d]);
    }
    const QString sBlank = QStringLiteral("<td align=\"center\"> </td>");
    QString s;
    for (int r = 0; r < iRows; ++r) {
        s += QLatin1String("<tr>");
        for (int d = 0; d < kTariffDayTypes; ++d) {
            if (r >= counts[d]) {
                s += sBlank + sBlank;
                continue;
            }
            const TTimeTariff &t = img.timeTariffs[d][r];
            s += "<td align=\"center\">" + two(t.iHour) + "</td>";
            // A tariff of 0xFF prints a blank cell; any other tariff prints its number after the
            // letter C.
            s += t.iTariff == 0xFF ? sBlank : "<td align=\"center\">C" + QString::number(t.iTariff) + "</td>";
        }
    }
    return s;
}

} // namespace docs
