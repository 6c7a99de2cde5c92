// The skeleton of the programming map: title, section 1, the scheme code,
// the openings and closings of sections 2.1 to 2.10 and the small tables
// 2.11 to 2.13.
#include "programmingmap.h"

#include "docformat.h"

namespace docs {

namespace {

// Opening of every captioned table in the map: a full-width bordered table whose caption starts in
// bold. Each user appends the number and caption and then closes the bold and the caption itself.
const char kTableOpen[] =
    "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\";><caption><b> ";

// Joins the caption, the header row or rows, the body rows and `sClose` in that order. `sClose`
// must itself hold the closing "</table>", so it decides whether a line break, a page break or
// nothing follows the table.
QString section(const char *sNumber, const QString &sCaption, const QString &sHeader, const QString &sBody,
                const QString &sClose)
{
    return kTableOpen + QLatin1String(sNumber) + " " + sCaption + "</b></caption>" + sHeader + sBody + sClose;
}

/// Sections 2.11 to 2.13: rows of label, value and description.
QString smallSection(const char *sNumber, const QString &sCaption, const QList<QStringList> &rows,
                     const QString &sClose)
{
    // Every small table gets the same three-column header, split 25/25/50 percent for parameter,
    // value and description.
    QString s = kTableOpen + QLatin1String(sNumber) + " " + sCaption +
                "</b></caption><tr><th width=\"25%\">" + QProgrammingMap::tr("Parameter") +
                "</th><th width=\"25%\">" + QProgrammingMap::tr("Value") + "</th><th width=\"50%\">" +
                QProgrammingMap::tr("Description") + "</th></tr>";
    // Each row needs at least three strings, and any beyond the third are ignored. The texts are
    // inserted as given, so a caller escapes what it passes in, as 2.13 does with the baud rate.
    for (const QStringList &r : rows)
        s += "<tr><td align=\"center\">" + r.at(0) + "</td><td align=\"center\">" + r.at(1) +
             "</td><td align=\"left\">" + r.at(2) + "</td></tr>";
    // Unlike `section`, the table is closed here, so `sClose` only holds what comes after it.
    return s + "</table>" + sClose;
}

} // namespace

// Flowmeters come first, then thermometers, then pressure meters, and a meter not in use is left
// out. Only flowmeters carry the pulse-output part, e.g. "X №12 pulse out №2" against "X №12" for
// a thermometer.
QStringList QProgrammingMap::primaryConverterList(const TDocImage &img)
{
    QStringList list;
    for (const TDocMeter &m : img.flowmeters) {
        if (m.bInUse)
            list << m.sName + " №" + m.sNumber + " " + tr("pulse out №") + QString::number(m.iPulseOutNumber);
    }
    // The loop runs over pointers to both vectors, so thermometers and pressure meters share one
    // formatting line.
    for (const QVector<TDocMeter> *meters : {&img.termometers, &img.pressuremeters}) {
        for (const TDocMeter &m : *meters) {
            if (m.bInUse)
                list << m.sName + " №" + m.sNumber;
        }
    }
    return list;
}

QString QProgrammingMap::html(const TDocImage &img, const QConnParam &conn, const QStringList &steelTypes)
{
    // `img.pModel` is dereferenced without a check, so it must point to a model.
    const TDocModel &m = *img.pModel;
    const QString sDevice = QDocuments::tr(m.sDeviceName);
    // With 4 flowmeters, 6 thermometers and 4 pressure meters this reads "<device> - 4V6T4P №
    // <hardware number>".
    const QString sHeatmeterLine =
        sDevice + " - " + QString::number(img.iMaxFlowmeters) + "V" + QString::number(img.iMaxTermometers) +
        "T" + QString::number(img.iMaxPressuremeters) + "P " + "№ " + esc(img.sHardwareNumber);
    // Under the old rules the pattern number is printed in decimal. Otherwise the scheme number is
    // printed in hexadecimal, e.g. 26 prints as "1a".
    const QString sScheme =
        m.bOldRules ? QString::number(img.iNumPattern) : QString::number(img.iNumScheme, 16);

    // The 65 underscores leave a blank line, captioned "(Object name)", for the object's name to
    // be written in by hand.
    QString s =
        "<!DOCTYPE HTML><html><head><meta charset=\"utf-8\"><title>page-break-after</title><style>"
        "@media print {.more {page-break-after: always;} } </style></head><body>"
        "<font size=2 color=\"black\" face=\"courier new\"><H1 align=\"center\" style=\"font: 14px;\">" +
        tr("Map of programming heatmeter") + " " + sDevice + "</H1><p align=\"center\">" +
        QString(65, QLatin1Char('_')) + "</p><p align=\"center\">" + tr("(Object name)") + "</p>";

    // Section 1 is opened here rather than through `section`, because its header and rows are
    // built in place.
    s += kTableOpen + QStringLiteral("1. ") + tr("Composition of node registration") +
         "</b></caption><tr><th width=\"80%\" align=\"left\">" + tr("Name primary convertor") +
         "</th><th width=\"20%\">" + tr("Count") + "</th></tr>";
    // Every row of section 1 ends in the same count cell, so each meter is counted as one.
    const QString sCountCell = QStringLiteral("</td><td align=\"center\">1</td></tr>");
    s += "<tr><td>" + tr("Heatmeter ") + sHeatmeterLine + sCountCell;
    // `primaryConverterList` returns plain text, so each entry is escaped here before it enters
    // the HTML.
    for (const QString &sEntry : primaryConverterList(img))
        s += "<tr><td>" + esc(sEntry) + sCountCell;
    // Section 2 is a bold heading, not a table; its parts follow as separate tables.
    s += "</table><br> " + tr("Scheme code: ") + sScheme + "<br> <br><b> 2. " +
         tr("Description determinants of the tables programing of heatmeter") + "</b><br> ";

    const QString sBr = QStringLiteral("</table><br>");
    // Sections 2.5, 2.8 and 2.10 end with this closing, so the table is followed by the text of
    // `pageBreakHtml()`.
    const QString sBreak = QStringLiteral("</table>") + pageBreakHtml();
    // Each configuration table takes its header and its body from the same table kind, through
    // `configHeader` and `configTable`.
    auto config = [&](const char *sNo, const QString &sCaption, int kind, const QString &sClose) {
        return section(sNo, sCaption, configHeader(img, kind), configTable(img, kind), sClose);
    };
    s += config("2.1", tr("Pulse input parameters configuration"), mapVolumes, sBr);
    s += config("2.2", tr("Temperature parameters configuration"), mapTemperatures, sBr);
    s += config("2.3", tr("Pressure parameters configuration"), mapPressures, sBr);
    s += config("2.4", tr("Mass parameters configuration"), mapMasses, sBr);
    s += config("2.5", tr("Heat energy parameters configuration"), mapEnergies, sBreak);
    // Table 2.6 is printed only for a 743 model, so other models jump from 2.5 to 2.7. It closes
    // with a bare "</table>", so 2.7 follows it with no break.
    if (m.b743)
        s += section("2.6", tr("Appendix parameters group."), appendixParamsHeader(img),
                     appendixParams(img, steelTypes), QStringLiteral("</table>"));
    s += section("2.7", tr("Powenergies. Changed days"), changedDaysHeader(), changedDays(img), sBr);
    s += section("2.8", tr("Powenergies. Table of switching tarrifes of electric energy in day"),
                 tariffHeader(), tariffTable(img), sBreak);
    s += config("2.9", tr("Text description of subsystems"), mapSubsystems, sBr);
    s += config("2.10", tr("List archived parameters"), mapArchived, sBreak);

    // The heating season's begin and end are printed as day and month joined by a point.
    s += smallSection(
        "2.11", tr("Contract values temperature of cold source"),
        {{tr("Begin"), two(img.iHeatPeriodDay) + "." + two(img.iHeatPeriodMonth),
          tr("Start heating season (day and month)")},
         {tr("End"), two(img.iColdPeriodDay) + "." + two(img.iColdPeriodMonth),
          tr("End heating season (day and month)")},
         {tr("Tcs heating season"), num(img.fTColdHeatPeriod), tr("Cold Source temperature in heat season")},
         {tr("Tcs summer season"), num(img.fTColdColdPeriod),
          tr("Cold Source temperature in summer season")}},
        QStringLiteral("<br>"));
    // Only a `bTimeSeasonsDisabled` equal to 1 prints "No transition"; every other value prints
    // "To transit".
    s += smallSection("2.12", tr("Day of start report month"),
                      {{tr("Report day"), QString::number(img.iReportDay), tr("Day of start report month")},
                       {tr("Season time transition"),
                        img.bTimeSeasonsDisabled == 1 ? tr("No transition") : tr("To transit"),
                        tr("Season time transition")}},
                      QStringLiteral("<br>"));
    // Table 2.13 is the last one, so its empty `sClose` lets the closing tags follow it directly.
    s +=
        smallSection("2.13", tr("Configuration of the connection interfece"),
                     {{tr("Address ModBus"), QString::number(conn.iAddr), tr("Device address in ModBus net")},
                      {tr("Baudrate"), esc(conn.sBaudRate), tr("Work speed of connection interface")}},
                     QString());
    // These tags close the font, body and html elements opened at the start.
    return s + "</font></body></html>";
}

} // namespace docs
