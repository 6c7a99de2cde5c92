// The configuration tables of the programming map: 2.1 to 2.5 (one row per
// parameter in use), 2.9 (subsystems) and 2.10 (archived parameters).
#include "docformat.h"
#include "programmingmap.h"

namespace docs {

namespace {

// Indexed by emergency codes 0..3; energyRow uses only the first three.
QStringList emergencyTexts()
{
    return {QProgrammingMap::tr("Not control"), QProgrammingMap::tr("Control"),
            QProgrammingMap::tr("Replace"), QProgrammingMap::tr("Alarm")};
}

// Prints "Sum" under the 742 Old rules and "Sum/dif" otherwise. Every type list of the channel
// tables uses it.
QString sumText(const TDocModel &m)
{
    return m.bOldRules ? QProgrammingMap::tr("Sum") : QProgrammingMap::tr("Sum/dif");
}

QStringList currentRangeTexts()
{
    return {QProgrammingMap::tr("Current 4-20 mA"), QProgrammingMap::tr("Current 0-20 mA"),
            QProgrammingMap::tr("Current 0-5 mA")};
}

// Indexed by the stored iTimeAveraging code 0..4.
QStringList averagingTexts()
{
    const QString sMin = QProgrammingMap::tr("min");
    return {QStringLiteral("1 ") + sMin, QStringLiteral("3 ") + sMin, QStringLiteral("5 ") + sMin,
            QStringLiteral("10 ") + sMin, QStringLiteral("20 ") + sMin};
}

/// Temperature codes by model: resistance inputs 0..7 (743: 0..9), then
/// const, cold source, sum and average.
struct TTempCodes {
    int iMaxNsc, iConst, iTcs, iSum, iAvg;
};
// These codes match the positions in temperatureTypeTexts. Other models have eight resistance
// types 0..7, then Const 8, tcs 9, sum 10 and average 11. On 743, Cu50 and 100M make 8 and 9 and
// three current ranges follow, so Const lands at 13.
TTempCodes tempCodes(const TDocModel &m)
{
    return m.b743 ? TTempCodes{9, 13, 14, 15, 16} : TTempCodes{7, 8, 9, 10, 11};
}

// Joins the prefix with the 1-based record number, so ("f", 0) gives f1.
QString rowLabel(const char *sLetter, int i)
{
    return QLatin1String(sLetter) + QString::number(i + 1);
}

// ---- 2.1 volumes ----------------------------------------------------------------

bool volumeWithoutWeight(const TDocModel &m, int t)
{
    // These volume types print no pulse weight or averaging: Const (2), the sum (3), Avg (4), No
    // water (8) where the model has it, and on 743 every type from 8 up.
    return t == 2 || t == 3 || t == 4 || (m.bNoWater && t == 8) || (m.b743 && t >= 8);
}

bool volumeOnInput(const TDocModel &m, int t)
{
    // These types are fed by a pulse input: flowmeter (0), electrometer (1), flowmeter with
    // control (5), and No water (8) where the model has it.
    return t == 0 || t == 1 || t == 5 || (m.bNoWater && t == 8);
}

QStringList volumeRow(const TDocImage &img, int i)
{
    const TDocModel &m = *img.pModel;
    const TDocVolume &r = img.volumes.at(i);
    // The model flag is checked as well, since on 743 code 8 is Freq.
    const bool bNoWater = m.bNoWater && r.iType == 8;
    QStringList c{rowLabel("f", i), esc(r.sName), codeText(QProgrammingMap::volumeTypeTexts(m), r.iType)};
    c << (bNoWater ? dash() : codeText(emergencyTexts(), r.iEmergency));
    if (volumeWithoutWeight(m, r.iType))
        c << dash() << dash();
    else
        c << num(r.fPulseWeight) << codeText(averagingTexts(), r.iTimeAveraging);
    // The constant prints for the Const type, or when the emergency code is 2 (Replace).
    c << (r.iType == 2 || r.iEmergency == 2 ? num(r.fConst) : dash());
    if (r.iEmergency != 0 && !bNoWater)
        c << num(r.fStartMarkES) << num(r.fEndMarkES);
    else
        c << dash() << dash();
    // Source slot 0 holds the 0-based input and printing adds one, so 0xFF prints 0.
    c << (volumeOnInput(m, r.iType) ? QString::number(qint8(r.sources[0]) + 1) : dash());
    c << (r.iType == 3 || r.iType == 4 ? sumList(r.sources) : dash());
    if (m.b743) {
        // On 743, codes 12, 13 and 15 are the three function types and are the only ones tied to a
        // bank. An index at or past the bank count, such as the default 0xFF, prints the dash.
        const bool bBank = r.iType == 12 || r.iType == 13 || r.iType == 15;
        // The group number names one of the image's banks, or none.
        c << (bBank && r.iAppendixBank < img.banks.size() ? QString::number(r.iAppendixBank + 1) : dash());
    }
    return c;
}

// ---- 2.2 temperatures -----------------------------------------------------------

QStringList temperatureRow(const TDocImage &img, int i)
{
    const TDocModel &m = *img.pModel;
    const TTempCodes k = tempCodes(m);
    const TDocTemperature &r = img.temperatures.at(i);
    QStringList c{rowLabel("t", i), esc(r.sName),
                  codeText(QProgrammingMap::temperatureTypeTexts(m), r.iType)};
    // Const and tcs rows end early with fixed dashes, and Const keeps only its value in the
    // constant column. Either way the row has 11 cells, like the header.
    if (r.iType == k.iConst)
        return c << dash() << dash() << dash() << num(r.fConst) << dash() << dash() << dash() << dash();
    if (r.iType == k.iTcs)
        return c << dash() << dash() << dash() << dash() << dash() << dash() << dash() << dash();
    // Every other type fills eight cells: emergency, two marks, constant, coherence channel,
    // coherence type, resistance input and summands.
    c << codeText(emergencyTexts(), r.iEmergency);
    if (r.iEmergency != 0)
        c << num(r.fStartMarkES) << num(r.fEndMarkES);
    else
        c << dash() << dash();
    c << (r.iEmergency == 2 ? num(r.fConst) : dash());
    // The low nibble is the 0-based coherence channel and the high nibble its type. For example,
    // 0x13 prints channel 4 and "Avg by vol".
    c << QString::number((r.iCoherence & 0x0F) + 1);
    c << codeText({QProgrammingMap::tr("Average"), QProgrammingMap::tr("Avg by vol"),
                   QProgrammingMap::tr("Avg by mass")},
                  r.iCoherence >> 4);
    // Only resistance types print an input number. The 743 current-range types (10..12) lie above
    // iMaxNsc and print the dash.
    c << (r.iType <= k.iMaxNsc ? QString::number(qint8(r.sources[0]) + 1) : dash());
    if (r.iType == k.iSum)
        c << sumList(r.sources);
    else if (r.iType == k.iAvg)
        c << avgPair(r.sources, QStringLiteral(", "));
    else
        c << dash();
    return c;
}

// ---- 2.3 pressures --------------------------------------------------------------

QString pressureUnit(const TDocImage &img)
{
    // Under the Old rules the unit is always kgf/sm2, whatever iUnitsP holds.
    return !img.pModel->bOldRules && img.iUnitsP != 0 ? QProgrammingMap::tr("MPa")
                                                      : QProgrammingMap::tr("kg*f/sm2");
}

QStringList pressureRow(const TDocImage &img, int i)
{
    const TDocPressure &r = img.pressures.at(i);
    QStringList c{rowLabel("p", i), esc(r.sName),
                  codeText(QProgrammingMap::pressureTypeTexts(*img.pModel), r.iType)};
    // Const (3) and pcs (6) print only the constant, in the tenth column, so these rows also have
    // 11 cells.
    if (r.iType == 3 || r.iType == 6) // constant, cold-source pressure
        return c << dash() << dash() << dash() << dash() << dash() << dash() << num(r.fConst) << dash();
    c << codeText(emergencyTexts(), r.iEmergency);
    if (r.iEmergency != 0)
        c << num(r.fStartMarkES) << num(r.fEndMarkES);
    else
        c << dash() << dash();
    // Current inputs dash the summand column and end with the 1-based current input: 6 cells so
    // far, plus 3, 1 and 1, make 11.
    if (r.iType <= 2) {
        c << dash() << num(r.fAtMinCurrent) << num(r.fAtMaxCurrent);
        c << (r.iEmergency == 2 ? num(r.fConst) : dash());
        return c << QString::number(qint8(r.sources[0]) + 1);
    }
    if (r.iType == 4)
        c << sumList(r.sources);
    else if (r.iType == 5)
        c << avgPair(r.sources, QStringLiteral(", "));
    else
        c << dash();
    // Sum and average rows fill the summand column, then dash the two current values, the constant
    // and the input number.
    return c << dash() << dash() << dash() << dash();
}

// ---- 2.4 masses -----------------------------------------------------------------

QStringList massRow(const TDocImage &img, int i)
{
    const TDocMass &r = img.masses.at(i);
    QStringList c{rowLabel("g", i), esc(r.sName),
                  codeText(QProgrammingMap::massTypeTexts(*img.pModel), r.iType)};
    // Physical-input masses list their first three source channels in the header's v, t, p order.
    c << (r.iType == 0 ? channelList(r.sources, 3) : dash());
    // Control (1) and replace (2) print the setpoint and the comparison, G<-SetBM for control type
    // 0 and |G|>SetBM otherwise. The arrows are written as HTML entities because renderRows places
    // cells unescaped.
    if (r.iEmergency == 1 || r.iEmergency == 2) {
        const QString sControl =
            r.iControlType == 0
                ? QProgrammingMap::tr("G") + QLatin1String("&lt;-") + QProgrammingMap::tr("SetBM")
                : QLatin1String("|") + QProgrammingMap::tr("G") + QLatin1String("|&gt;") +
                      QProgrammingMap::tr("SetBM");
        c << emergencyTexts().at(r.iEmergency) << num(r.fSetpointMB) << sControl;
    } else if (r.iEmergency == 0) {
        c << QProgrammingMap::tr("---") << QProgrammingMap::tr("---") << QProgrammingMap::tr("---");
    } else {
        c << dash() << dash() << dash();
    }
    // Mass averages join their two slots with a bare comma, unlike the ", " used by the
    // temperature and pressure tables.
    if (r.iType == 2)
        c << sumList(r.sources);
    else if (r.iType == 3)
        c << avgPair(r.sources, QStringLiteral(","));
    else
        c << dash();
    // Only the Const type (1) prints its constant.
    return c << (r.iType == 1 ? num(r.fConst) : dash());
}

// ---- 2.5 energies ---------------------------------------------------------------

QStringList energyRow(const TDocImage &img, int i)
{
    const TDocEnergy &r = img.energies.at(i);
    QStringList c{rowLabel("q", i), esc(r.sName),
                  codeText(QProgrammingMap::energyTypeTexts(*img.pModel), r.iType)};
    // A summed energy (type 1) prints emergency codes 0..2 only; code 3 or higher prints the dash.
    if (r.iType == 1)
        return c << codeText(emergencyTexts().mid(0, 3), r.iEmergency) << dash() << sumList(r.sources);
    // The physical input and the Qmin and Qmax types list five source channels, in the header's g,
    // tf, tr, pf, pr order.
    if (r.iType == 0 || r.iType == 2 || r.iType == 3)
        return c << dash() << channelList(r.sources, 5) << dash();
    return c << dash() << dash() << dash();
}

// ---- 2.10 archived parameters ------------------------------------------------------

QList<QStringList> archivedRows(const TDocImage &img)
{
    QList<QStringList> rows;
    int s = 0;
    // Walks the description bytes until 0xFF or the end of the array. A byte's high nibble selects
    // the table and its low nibble the 0-based record, so 0x32 names t3. A 0xB0 byte moves on to
    // the next subsystem and is then skipped as kind 11, since kinds 0 and 10..15 add no row.
    for (quint8 b : img.systDescription) {
        if (b == 0xFF)
            break;
        if (b == 0xB0)
            ++s;
        const int kind = b >> 4;
        if (kind == 0 || kind >= 10)
            continue;
        const int n = b & 0x0F;
        QString sLetter, sName;
        switch (kind) {
        case 1:
            sLetter = QStringLiteral("f");
            sName = esc(img.volumes.at(n).sName);
            break;
        case 2:
            sLetter = QStringLiteral("g");
            sName = esc(img.masses.at(n).sName);
            break;
        case 3:
            sLetter = QStringLiteral("t");
            sName = esc(img.temperatures.at(n).sName);
            break;
        case 4:
            sLetter = QStringLiteral("p");
            sName = esc(img.pressures.at(n).sName);
            break;
        case 5:
            sLetter = QStringLiteral("q");
            sName = esc(img.energies.at(n).sName);
            break;
        default: // 6..9: an electric input's energy under tariff 1..4
            sLetter = QStringLiteral("f");
            sName = QStringLiteral("C") + QString::number(kind - 5);
            break;
        }
        // Rows are numbered by output position, not byte position. Each carries the name of the
        // current subsystem s, which is empty when s lies past the stored names.
        rows << QStringList{QString::number(rows.size() + 1), sLetter + QString::number(n + 1), sName,
                            esc(img.systName(s))};
    }
    return rows;
}

QString header(const QStringList &texts)
{
    return "<tr><th>" + texts.join("</th><th>") + "</th></tr>";
}

} // namespace

QStringList QProgrammingMap::volumeTypeTexts(const TDocModel &m)
{
    // A text's position in the list is its stored type code, so these eight entries must keep
    // their order; model-specific codes are appended after them.
    QStringList t{tr("Flowmeter"), tr("Electrometer"),        tr("Const"), sumText(m),
                  tr("Avg"),       tr("Flowmeter with ctrl"), tr("Vmin"),  tr("Vmax")};
    if (m.bNoWater)
        t << tr("No water");
    // On 743 the list continues at code 8 with Freq, then three current ranges at 9..11, then the
    // function types 12..16.
    if (m.b743)
        t << tr("Freq") << currentRangeTexts() << tr("Funct dP,P,T") << tr("Funct V,T,P")
          << tr("Gas overlimit cons.") << tr("Funct dP,P,T vapor") << tr("Freq with ctrl");
    return t;
}

QStringList QProgrammingMap::temperatureTypeTexts(const TDocModel &m)
{
    QStringList t{tr("50P"),  tr("100P"),  tr("500P"),  tr("1000P"),
                  tr("Pt50"), tr("Pt100"), tr("Pt500"), tr("Pt1000")};
    if (m.b743)
        t << tr("Cu50") << tr("100M") << currentRangeTexts();
    // Const, tcs, sum and average always follow the model's inputs, which is where tempCodes
    // expects them.
    return t << tr("Const") << tr("tcs") << sumText(m) << tr("Avg");
}

QStringList QProgrammingMap::pressureTypeTexts(const TDocModel &m)
{
    // The positions give the codes that pressureRow tests: 0..2 current ranges, 3 Const, 4 sum, 5
    // Avg and 6 pcs.
    return currentRangeTexts() << tr("Const") << sumText(m) << tr("Avg") << tr("pcs");
}

QStringList QProgrammingMap::massTypeTexts(const TDocModel &m)
{
    QStringList t{tr("Phis. in"), tr("Const"), sumText(m), tr("Avg")};
    if (m.b743) // vapour masses, computed on a calculation bank
        t << tr("Funct dP,P,T vapor") << tr("Funct V,T,P vapor");
    return t;
}

QStringList QProgrammingMap::energyTypeTexts(const TDocModel &m)
{
    return {tr("Phis. in"), sumText(m), tr("Qmin"), tr("Qmax")};
}

QString QProgrammingMap::configTable(const TDocImage &img, int iTableKind)
{
    // Each table emits rows 0 to count-1 only, and an unknown table kind yields an empty string.
    QList<QStringList> rows;
    switch (iTableKind) {
    case mapVolumes:
        for (int i = 0; i < img.iCountV; ++i)
            rows << volumeRow(img, i);
        break;
    case mapTemperatures:
        for (int i = 0; i < img.iCountT; ++i)
            rows << temperatureRow(img, i);
        break;
    case mapPressures:
        for (int i = 0; i < img.iCountP; ++i)
            rows << pressureRow(img, i);
        break;
    case mapMasses:
        for (int i = 0; i < img.iCountG; ++i)
            rows << massRow(img, i);
        break;
    case mapEnergies:
        for (int i = 0; i < img.iCountQ; ++i)
            rows << energyRow(img, i);
        break;
    case mapSubsystems:
        // Subsystem rows use iCountSyst as stored, with empty names past the names the image
        // holds.
        for (int k = 0; k < img.iCountSyst; ++k)
            rows << QStringList{QString::number(k + 1), esc(img.systName(k))};
        break;
    case mapArchived:
        rows = archivedRows(img);
        break;
    default:
        break;
    }
    return renderRows(rows);
}

QString QProgrammingMap::configHeader(const TDocImage &img, int iTableKind)
{
    switch (iTableKind) {
    case mapVolumes: {
        QString s = "<tr><th>" +
                    QStringList{tr("Pulse in"),
                                tr("Description parameter"),
                                tr("Type channel"),
                                tr("Emergency proccessing"),
                                tr("Pulse weight, l/pulse(pulse/kW*h)"),
                                tr("Time averaging"),
                                tr("Const"),
                                tr("Start mark of ES, m3/h"),
                                tr("End mark of ES, m3/h"),
                                tr("№ pulse in"),
                                tr("№ channels summand")}
                        .join("</th><th>") +
                    "</th>";
        // The group column is added only for 743, matching the extra cell that volumeRow adds; a
        // null model leaves it out.
        if (img.pModel && img.pModel->b743)
            s += "<th>" + tr("№ group params") + "</th>";
        return s + "</tr>";
    }
    case mapTemperatures: {
        const QString sDeg = QStringLiteral(", °C");
        return header({tr("Temp. parameter"), tr("Description parameter"), tr("Type channel"),
                       tr("Emergency proccessing"), tr("Start mark of ES") + sDeg,
                       tr("End mark of ES") + sDeg, tr("Const"), tr("№ Ch. coherence"), tr("Coherence type"),
                       tr("№ in. resist."), tr("№ channels summand")});
    }
    case mapPressures: {
        // With no model the unit is empty, leaving a bare ", " suffix on the column titles.
        const QString sUnit = QStringLiteral(", ") + (img.pModel ? pressureUnit(img) : QString());
        return header({tr("Pressure parameter"), tr("Description parameter"), tr("Type channel"),
                       tr("Emergency proccessing"), tr("Start mark of ES") + sUnit,
                       tr("End mark of ES") + sUnit, tr("№ channels summand"),
                       tr("Val. on min current") + sUnit, tr("Val. on max current") + sUnit, tr("Const"),
                       tr("№ in. current")});
    }
    case mapMasses:
        return header({tr("Mass parameter"), tr("Description parameter"), tr("Type channel"),
                       tr("№ channels v,t,p"), tr("Emergency proccessing"), tr("Set MB"), tr("Control type"),
                       tr("№ channels summand"), tr("Const")});
    case mapEnergies:
        return header({tr("Energy parameter"), tr("Description parameter"), tr("Type channel"),
                       tr("Emergency proccessing"), tr("№ channels g,tf,tr,pf,pr"),
                       tr("№ channels summand")});
    case mapSubsystems:
        return "<tr><th width=\"15%\">" + tr("Number") + "</th><th width=\"85%\">" +
               tr("Text description of subsystem") + "</th></tr>";
    case mapArchived:
        return "<tr><th width=\"12%\">" + tr("Number") + "</th><th width=\"12%\">" + tr("System name") +
               "</th><th width=\"15%\">" + tr("Text description") + "</th><th width=\"61%\">" +
               tr("Name subsystem") + "</th></tr>";
    default:
        return QString();
    }
}

} // namespace docs
