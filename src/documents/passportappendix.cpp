// The skeleton of passport appendix A: title block, organisation and sale
// block, the frames of Tables 1 and 3, Table 2 and the date of configuring.
#include "passportappendix.h"

#include "docformat.h"

namespace docs {

namespace {

// Opening of a bordered, full-width table that ends inside an open bold caption. Each use must be
// followed by the caption text and "</b></caption>". The use at the end of Table 2 leaves Table
// 3's table open for section F to fill.
const char kTableOpen[] =
    "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\";><caption><b>";

} // namespace

QString QPassportAppendix::designation(const TDocModel &m, bool bComplex)
{
    // A complex joins ".739264.615-" with its complex number, and a heat meter joins ".739364."
    // with its heat-meter number; the translated "PS" follows. For example, a complex with
    // sComplexNo "01" gives "ZEBK.739264.615-01" followed by tr("PS").
    return tr("ZEBK") + (bComplex ? ".739264.615-" : ".739364.") +
           QLatin1String(bComplex ? m.sComplexNo : m.sHeatmeterNo) + tr("PS");
}

QString QPassportAppendix::html(const TDocImage &img, bool bComplex, const TOrganizationTexts &org,
                                const QString &sDateCfg)
{
    // img.pModel must point to a model, because it is dereferenced here without a check.
    const TDocModel &m = *img.pModel;
    // The device line gives the largest channel counts. For example, 4 flowmeters, 3 thermometers,
    // 2 pressure meters and hardware number "123" give "<device> - 4V3T2P № 123".
    const QString sDeviceLine = QDocuments::tr(m.sDeviceName) + " - " + QString::number(img.iMaxFlowmeters) +
                                "V" + QString::number(img.iMaxTermometers) + "T" +
                                QString::number(img.iMaxPressuremeters) + "P " + "№ " +
                                esc(img.sHardwareNumber);
    // This suffix is appended to the two season dates of Table 2 and shows their day-month order.
    const QString sSuffix = tr(" (dd.mm)");

    // A: title.
    QString s = "<!DOCTYPE HTML><html><head><meta charset=\"utf-8\"><title>page-break-after</title><style>"
                "@media print {.more {page-break-after: always;} } </style></head><body>"
                "<font size=\"3\" color=\"black\" face=\"courier new\"><H2 align=\"center\">";
    s += tr("APPENDIX A") + "<br>";
    s += tr("for passport") + " " + designation(m, bComplex) + "<br>";
    s += (bComplex ? tr("Measurement complex settings") : tr("Heatmeter settings")) + " " +
         QDocuments::tr(m.sProductName) + "<br><b>";
    s += tr("CONFIGURE") + "</b><br>";
    s += (bComplex ? tr("Measurement complex") : tr("Heatmeter")) + " " + sDeviceLine + "</H2>";

    // B: archived parameters.
    s += htmlArchiveParamList(img, archiveParamLists(img));

    // C: organisation and sale.
    s +=
        "<br><p align=\"left\"><i>" + tr("Name and address organization configured the device:") + "</i><br>";
    s += tr("Name - ") + esc(org.sName) + "<br>";
    s += tr("Address - ") + esc(org.sAddress) + "<br>";
    s += tr("Phone number - ") + esc(org.sTel) + "<br>";
    s += tr("Email - ") + esc(org.sEmail) + "</p>";
    // The sale date and seller are left as underscore blanks to be filled in by hand on paper.
    s += "<br><br><p>" + tr("Sale date") + QString(24, '_') + "20" + QString(3, '_') + tr("year");
    s += QStringLiteral("&nbsp;").repeated(19) + " " + tr("P.P") + "<br>";
    s += tr("Saler") + QString(36, '_') + "(" + QString(29, '_') + ")";
    s += "</p>" + pageBreakHtml();

    // D: Table 1.
    s += "<p></p>" + QLatin1String(kTableOpen) +
         tr("Table1 - measurement parametes and technical characteristics") + "</b></caption>" +
         measParamsHeader() + measParams(img) + "</table>" + pageBreakHtml();

    // E: Table 2, which also opens Table 3.
    const QStringList rows{
        tr("Start report period date") + "</td><td>" + QString::number(img.iReportDay),
        tr("Start heat season date") + "</td><td>" + two(img.iHeatPeriodDay) + "." +
            two(img.iHeatPeriodMonth) + sSuffix,
        tr("Cold source temperature in heat period") + "</td><td>" + num(img.fTColdHeatPeriod),
        tr("Start summer season date") + "</td><td>" + two(img.iColdPeriodDay) + "." +
            two(img.iColdPeriodMonth) + sSuffix,
        tr("Cold Source temperature in summer season") + "</td><td>" + num(img.fTColdColdPeriod),
    };
    // Each row string holds the label and value cells split by "</td><td>", so joining the rows
    // with a row break gives five two-cell rows. The string ends by opening Table 3, so section F
    // must follow directly and begin with its caption.
    s += "<p></p>" + QLatin1String(kTableOpen) + tr("Table2 - Appendix information") +
         "</b></caption><tr><td>" + rows.join("</td></tr><tr><td>") + "</td></tr></table><p></p>" +
         QLatin1String(kTableOpen);

    // F: Table 3 and the date of configuring.
    s += tr("Table3 - Primary meters") + "</b></caption>" + primaryMetersHeader() + primaryMeters(img) +
         "</table><p>" + tr("Date configuring") + " - " + esc(sDateCfg) + "</p>";

    // G: end.
    return s + "</font></body></html>";
}

} // namespace docs
