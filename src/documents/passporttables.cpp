// The tables of passport appendix A: the archived parameters with their
// formulas, Table 1 (measured parameters) and Table 3 (primary meters).
#include "docformat.h"
#include "passportappendix.h"

namespace docs {

namespace {

/// Name of record `i` of a table; empty for an index outside it.
template <typename Rec> QString nameAt(const QVector<Rec> &table, int i)
{
    // A negative index, such as an empty 1-based slot 0 minus one, gives an empty name rather than
    // a lookup.
    return i >= 0 && i < table.size() ? table.at(i).sName : QString();
}

/// "+a+b-c" over 1-based slots (0 empty), without a leading "+"; a slot
/// that names no record of the table adds nothing.
template <typename Rec> QString sumText(const QVector<Rec> &table, const TSlots &s)
{
    QString t;
    for (int k = 0; k < kSourceSlots; ++k) {
        // Each slot byte is read as signed, so values above 127 become negative and fail the range
        // check as well. Slots 0–2 add and the later slots subtract. For example, slots {1,2,0,3}
        // over names V1, V2, V3 build "+V1+V2-V3".
        const int v = qint8(s[size_t(k)]);
        if (v >= 1 && v <= table.size())
            t += (k < 3 ? QLatin1Char('+') : QLatin1Char('-')) + table.at(v - 1).sName;
    }
    // Only a leading plus is dropped. A formula whose first kept term subtracts keeps its leading
    // minus, for example "-V3".
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    return t;
}

template <typename Rec> QString avgText(const QVector<Rec> &table, const TSlots &s)
{
    // Only the first two slots are used, and they are 1-based. For example, slots {2,5} over a
    // table with names T1…T5 give "(T2+T5)/2".
    return "(" + nameAt(table, s[0] - 1) + "+" + nameAt(table, s[1] - 1) + ")/2";
}

/// Entry of a volume, temperature or pressure: its name and, for a sum or an
/// average, the formula over the same table; for any other type the kind
/// letter and its own number.
template <typename Rec>
QString channelEntry(const QVector<Rec> &table, int n, int iSum, int iAvg, QLatin1Char letter)
{
    // n is the low nibble of a stream code, 0–15, and must be a row of this table.
    const Rec &r = table.at(n);
    if (r.iType == iSum)
        return r.sName + "(" + sumText(table, r.sources) + ")";
    if (r.iType == iAvg)
        return r.sName + "(" + avgText(table, r.sources) + ")";
    // Any other type shows the kind letter with its 1-based number, so the third volume reads like
    // "V3(f3)".
    return r.sName + "(" + letter + QString::number(n + 1) + ")";
}

QString massEntry(const TDocImage &img, int n)
{
    const TDocMass &r = img.masses.at(n);
    const TSlots &s = r.sources;
    const bool b743 = img.pModel->b743;
    // Types 2 and 3 are sums and averages over the masses. Type 1 is a pulse mass. Type 0, and
    // type 5 only on b743 models, is a function of a volume, a temperature and a pressure. Type 4,
    // only on b743 models, uses two pressures and a temperature.
    switch (r.iType) {
    case 2:
        return r.sName + "(" + sumText(img.masses, s) + ")";
    case 3:
        return r.sName + "(" + avgText(img.masses, s) + ")";
    case 1:
        return r.sName + "(g" + QString::number(n + 1) + ")";
    case 0:
    case 5:
        // Type 5 on a model without b743 falls through to the bare name, like an unknown type.
        if (r.iType == 5 && !b743)
            break;
        // Here the slots are 0-based record numbers of three different tables, unlike the 1-based
        // slots of sums and averages.
        return r.sName + "(f(" + nameAt(img.volumes, s[0]) + "," + nameAt(img.temperatures, s[1]) + "," +
               nameAt(img.pressures, s[2]) + "))";
    case 4:
        if (!b743)
            break;
        return r.sName + "(f(" + nameAt(img.pressures, s[0]) + "," + nameAt(img.pressures, s[1]) + "," +
               nameAt(img.temperatures, s[2]) + "))";
    default:
        break;
    }
    return r.sName;
}

QString energyEntry(const TDocImage &img, int n)
{
    const TDocEnergy &r = img.energies.at(n);
    const TSlots &s = r.sources;
    QString t = r.sName + "=";
    // Type 1 sums other energies. Types 0, 2 and 3 multiply the mass in slot 0 by an enthalpy
    // difference: slots 1 and 3 give the first temperature and pressure, and slots 2 and 4 give
    // the second. Any other type leaves only the name and "=".
    if (r.iType == 1)
        t += sumText(img.energies, s);
    else if (r.iType == 0 || r.iType == 2 || r.iType == 3)
        t += nameAt(img.masses, s[0]) + "*(h(" + nameAt(img.temperatures, s[1]) + "," +
             nameAt(img.pressures, s[3]) + ")-h(" + nameAt(img.temperatures, s[2]) + "," +
             nameAt(img.pressures, s[4]) + "))";
    return t;
}

QString valueCell(const QString &s)
{
    return "<td align=\"center\">" + s + "</td>";
}
QString dashCell()
{
    return QStringLiteral("<td align=\"center\"> --- </td>");
}

/// Range cells: the two values when emergency processing is on, else dashes.
QString rangeCells(quint8 iEmergency, float fMin, float fMax)
{
    // A zero iEmergency means the range is not used, so both range columns show dashes.
    return iEmergency != 0 ? valueCell(num(fMin)) + valueCell(num(fMax)) : dashCell() + dashCell();
}

QString meterRow(const TDocMeter &m)
{
    // The check date is printed day.month.year, with each part passed through two().
    return "<tr><td>" + esc(m.sName) + "</td><td>" + esc(m.sNumber) + "</td><td>" + two(m.iCheckDay) + "." +
           two(m.iCheckMonth) + "." + two(m.iCheckYear) + "</td></tr>";
}

} // namespace

// A stream code carries the kind in its high nibble and the record number in its low nibble. The
// five lists fill until a 0xB0 code, which stores them under the next subsystem number and clears
// them.
TArchiveParamLists QPassportAppendix::archiveParamLists(const TDocImage &img)
{
    TArchiveParamLists map;
    const bool b743 = img.pModel->b743;
    QList<QStringList> lists{{}, {}, {}, {}, {}};
    int iSyst = 0;
    for (quint8 c : img.systDescription) {
        const int n = c & 0x0F;
        switch (c & 0xF0) {
        case 0xF0:
            // Any code from 0xF0 to 0xFF ends the walk at once. Entries collected since the last
            // 0xB0 are not stored.
            return map;
        case 0x10:
        case 0x60:
            lists[0] << channelEntry(img.volumes, n, 3, 4, QLatin1Char('f'));
            break;
        case 0x30:
            // The temperature types that mean a sum or an average depend on the model: 15/16 on
            // b743 models, otherwise 10/11.
            lists[1] << channelEntry(img.temperatures, n, b743 ? 15 : 10, b743 ? 16 : 11, QLatin1Char('t'));
            break;
        case 0x40:
            lists[2] << channelEntry(img.pressures, n, 4, 5, QLatin1Char('p'));
            break;
        case 0x20:
            lists[3] << massEntry(img, n);
            break;
        case 0x50:
            lists[4] << energyEntry(img, n);
            break;
        case 0xB0:
            map.insert(iSyst++, lists);
            lists = {{}, {}, {}, {}, {}};
            break;
        default:
            break;
        }
    }
    // A stream that runs out without an end code returns the same way, and its unclosed lists are
    // dropped.
    return map;
}

QString QPassportAppendix::htmlArchiveParamList(const TDocImage &img, const TArchiveParamLists &lists)
{
    QString s = "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\";><caption><b>" +
                tr("Archive parameters list") + "</b></caption>";
    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        const QList<QStringList> &cols = it.value();
        s += "<tr><td colspan=\"5\">" + tr("System ") + esc(img.systName(it.key())) + "</td></tr><tr><td>" +
             tr("Pulse inputs") + "</td><td>" + tr("Temperatures") + "</td><td>" + tr("Pressures") +
             "</td><td>" + tr("Masses") + "</td><td>" + tr("Energies") + "</td></tr>";
        s += "<tr>";
        // Row by row, as far down as the longest column; the cells end at the
        // fifth empty cell in a row, counted across the row break.
        int r = 0, c = 0, e = 0;
        // The grid walks each row across the five columns. For example, columns of 2, 1, 0, 0 and
        // 1 entries fill three cells of row 0 and one of row 1, and the count of empty cells
        // reaches five on the first cell of row 2.
        for (;;) {
            if (c < cols.size() && cols.at(c).size() > r) {
                s += "<td>" + esc(cols.at(c).at(r)) + "</td>";
                e = 0;
            } else {
                s += "<td></td>";
                ++e;
            }
            if (e == 5)
                break;
            if (c == 4) {
                c = 0;
                ++r;
                s += "</tr><tr>";
            } else {
                ++c;
            }
        }
    }
    // The CRC is printed as a decimal number after the last table.
    return s + "</tr></table><p> " + tr("configuration CRC") + " - " + QString::number(img.iCrcCfg);
}

QString QPassportAppendix::measParamsHeader()
{
    return "<tr><th align=\"center\" rowspan=\"2\">" + tr("Parameter") +
           "</th><th align=\"center\" rowspan=\"2\">" + tr("DU") +
           "</th><th align=\"center\" colspan=\"2\">" + tr("Measurement range") +
           "</th><th align=\"center\" rowspan=\"2\">" + tr("Out signal characteristic") +
           "</th></tr><tr><th align=\"center\">" + tr("Min") + "</th><th align=\"center\">" + tr("Max") +
           "</th></tr>";
}

// Rows follow the order volumes, temperatures, pressures, masses, energies. Each iCount must not
// exceed the size of its table.
QString QPassportAppendix::measParams(const TDocImage &img)
{
    const TDocModel &m = *img.pModel;
    // The sensor characteristic is looked up by temperature type. b743 models add two types, so
    // types 0–9 apply there and 0–7 elsewhere; the constant type is 13 or 8 to match.
    QStringList nsc{tr("50P"),  tr("100P"),  tr("500P"),  tr("1000P"),
                    tr("Pt50"), tr("Pt100"), tr("Pt500"), tr("Pt1000")};
    if (m.b743)
        nsc << tr("50M") << tr("100M");
    const QStringList ranges{tr("4-20"), tr("0-20"), tr("0-5")};
    const int iTempConst = m.b743 ? 13 : 8;

    QString s;
    for (int i = 0; i < img.iCountV; ++i) {
        const TDocVolume &r = img.volumes.at(i);
        s += "<tr>" + valueCell(esc(r.sName));
        // The DU column applies to volume types 0 and 5, and to type 8 when bNoWater is set. Its
        // value comes from the flowmeter named by slot 0, and a slot outside the flowmeter table
        // shows a dash instead.
        const bool bDU = r.iType == 0 || r.iType == 5 || (m.bNoWater && r.iType == 8);
        const int k = r.sources[0];
        s += bDU && k < img.flowmeters.size() ? valueCell(QString::number(img.flowmeters.at(k).iDU))
                                              : dashCell();
        s += rangeCells(r.iEmergency, r.fStartMarkES, r.fEndMarkES);
        // Pulse weight is shown only for volume types 0, 1 and 5.
        s += r.iType == 0 || r.iType == 1 || r.iType == 5 ? valueCell(num(r.fPulseWeight)) : dashCell();
        s += "</tr>";
    }
    for (int i = 0; i < img.iCountT; ++i) {
        const TDocTemperature &r = img.temperatures.at(i);
        s += "<tr>" + valueCell(esc(r.sName)) + dashCell() +
             rangeCells(r.iEmergency, r.fStartMarkES, r.fEndMarkES);
        if (r.iType < nsc.size())
            s += valueCell(nsc.at(r.iType));
        else if (r.iType == iTempConst)
            s += valueCell(num(r.fConst));
        else
            s += dashCell();
        s += "</tr>";
    }
    for (int i = 0; i < img.iCountP; ++i) {
        const TDocPressure &r = img.pressures.at(i);
        s += "<tr>" + valueCell(esc(r.sName)) + dashCell() +
             rangeCells(r.iEmergency, r.fAtMinCurrent, r.fAtMaxCurrent);
        // Pressure types 0–2 name the current ranges 4-20, 0-20 and 0-5, while types 3 and 6 show
        // their constant.
        if (r.iType < ranges.size())
            s += valueCell(ranges.at(r.iType));
        else if (r.iType == 3 || r.iType == 6)
            s += valueCell(num(r.fConst));
        else
            s += dashCell();
        s += "</tr>";
    }
    // Masses and energies have no DU, range or signal, so they get four dashes.
    const QString sDashes = dashCell() + dashCell() + dashCell() + dashCell();
    for (int i = 0; i < img.iCountG; ++i)
        s += "<tr>" + valueCell(esc(img.masses.at(i).sName)) + sDashes + "</tr>";
    for (int i = 0; i < img.iCountQ; ++i)
        s += "<tr>" + valueCell(esc(img.energies.at(i).sName)) + sDashes + "</tr>";
    return s;
}

QString QPassportAppendix::primaryMetersHeader()
{
    return "<tr><th>" + tr("Name") + "</th><th>" + tr("Number") + "</th><th>" + tr("Verification at") +
           "</th></tr>";
}

QString QPassportAppendix::primaryMeters(const TDocImage &img)
{
    // Temperature types up to this bound are sensor types, 0–9 or 0–7, which matches the
    // characteristic list in measParams; these are the ones that have a thermometer record.
    const int iMaxNsc = img.pModel->b743 ? 9 : 7;
    QList<int> listed; // flowmeters listed by a volume code so far
    QString s;
    // A record number outside the passport table names no meter: no row.
    auto row = [&s](const QVector<TDocMeter> &meters, int k) {
        if (k < meters.size())
            s += meterRow(meters.at(k));
    };
    for (quint8 c : img.systDescription) {
        // Only the exact byte 0xFF stops this walk, whereas codes 0xF0–0xFE fall through to the
        // default branch.
        if (c == 0xFF)
            break;
        const int n = c & 0x0F;
        switch (c >> 4) {
        case 1:
        case 6: {
            const TDocVolume &r = img.volumes.at(n);
            if (r.iType == 0 || r.iType == 1 || r.iType == 5) {
                // The flowmeter is remembered even when it has no row, so a type-0 mass that uses
                // the same flowmeter does not list it again. Volumes themselves are not checked
                // against the list.
                listed << r.sources[0];
                row(img.flowmeters, r.sources[0]);
            }
            break;
        }
        case 2: {
            const TDocMass &r = img.masses.at(n);
            if (r.iType == 0 && !listed.contains(r.sources[0]))
                row(img.flowmeters, r.sources[0]);
            break;
        }
        case 3:
            if (img.temperatures.at(n).iType <= iMaxNsc)
                row(img.termometers, img.temperatures.at(n).sources[0]);
            break;
        case 4:
            // Only pressure types 0–2, the current-signal types, have a pressure-meter record.
            if (img.pressures.at(n).iType <= 2)
                row(img.pressuremeters, img.pressures.at(n).sources[0]);
            break;
        default:
            break;
        }
    }
    return s;
}

} // namespace docs
