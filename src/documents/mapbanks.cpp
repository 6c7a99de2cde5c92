// Table 2.6 of the programming map (743 only): the calculation banks in use,
// one column each, one row per bank parameter; and the steel list of
// "cfg/tech.ini" that two of the rows name.
#include "docformat.h"
#include "programmingmap.h"

#include "images/globals.h"
#include "store/settingsfiles.h"

namespace docs {

namespace {

/// Which calculation kinds (0..3) use a row's parameter, as a bit mask.
enum : unsigned { kGas = 0x5, kVapour = 0xA, kNarrowing = 0xC, kAll = 0xF };

// Sets how appendixParams formats a row's cell. cellFloat calls the row's value function; the
// other kinds read a fixed bank field through a code list or a number.
enum TCell { cellKind, cellAlg, cellFloat, cellS, cellSt, cellSteel, cellInt, cellTapping };

// One row of table 2.6: its code, the calculation kinds it applies to, and how its cell is
// formatted.
struct TBankRow {
    const char *sCode;
    unsigned iKinds;
    TCell cell;
    float (*value)(const TAppendixBank743 &); ///< the value of a float row
};

// Read by value: the packed record's floats may sit unaligned.
#define VELOR_BANK_FLOAT(f) [](const TAppendixBank743 &b) { return float(b.f); }

// Row order matters. appendixParams numbers rows by position, rowDescription is indexed by the
// same position, and the cellSteel case tells tt from ts by index 13.
const TBankRow kRows[20] = {
    {"idCalc", kAll, cellKind, nullptr},
    {"ALG", kGas, cellAlg, nullptr},
    {"pc", kGas, cellFloat, VELOR_BANK_FLOAT(pc)},
    {"dA", kGas, cellFloat, VELOR_BANK_FLOAT(dA)},
    {"dY", kGas, cellFloat, VELOR_BANK_FLOAT(dY)},
    {"Un", kGas, cellFloat, VELOR_BANK_FLOAT(Un)},
    {"S", kVapour, cellS, nullptr},
    {"St", kVapour, cellSt, nullptr},
    {"Amin", kVapour, cellFloat, VELOR_BANK_FLOAT(Amin)},
    {"Amax", kVapour, cellFloat, VELOR_BANK_FLOAT(Amax)},
    {"y", kVapour, cellFloat, VELOR_BANK_FLOAT(y)},
    {"ots", kNarrowing, cellFloat, VELOR_BANK_FLOAT(ots)},
    {"dt", kNarrowing, cellFloat, VELOR_BANK_FLOAT(dt)},
    {"tt", kNarrowing, cellSteel, nullptr},
    {"ds", kNarrowing, cellFloat, VELOR_BANK_FLOAT(ds)},
    {"ts", kNarrowing, cellSteel, nullptr},
    {"rH", kNarrowing, cellFloat, VELOR_BANK_FLOAT(rH)},
    {"tp", kNarrowing, cellInt, nullptr},
    {"rP", kNarrowing, cellFloat, VELOR_BANK_FLOAT(rP)},
    {"spos", kNarrowing, cellTapping, nullptr},
};
#undef VELOR_BANK_FLOAT

// Texts are in the same order as kRows. Any index past 18 returns the pressure-tapping text, so
// only 0..19 have their own description.
QString rowDescription(int r)
{
    // The limits note is shared by the Amin and Amax rows.
    const QString sLimits =
        "\n(S=1 " + QProgrammingMap::tr("and") + " 2-°C; S=3-" + QProgrammingMap::tr("kgf/sm2") + ")";
    switch (r) {
    case 0:
        return QProgrammingMap::tr("Calculation type");
    case 1:
        return QProgrammingMap::tr("Method for calculating the coefficient of compressibility");
    case 2:
        return QProgrammingMap::tr("Gas density at standard conditions of") + " 0.661 " +
               QProgrammingMap::tr("to") + " 0.89 " + QProgrammingMap::tr("kg/m3, kg/m3");
    case 3:
        return QProgrammingMap::tr("Nitrogen content") + ", %";
    case 4:
        return QProgrammingMap::tr("The carbon dioxide content") + ", %";
    case 5:
        return QProgrammingMap::tr("Limit value of the current volume of gas reduced to standard conditions");
    case 6:
        return QProgrammingMap::tr("Calculate algorithm");
    case 7:
        return QProgrammingMap::tr("Processing\nemergency situation");
    case 8:
        return QProgrammingMap::tr("Min value") + sLimits;
    case 9:
        return QProgrammingMap::tr("Max value") + sLimits;
    case 10:
        return QProgrammingMap::tr("Vapor humidity") + " (0-30), %";
    case 11:
        return QProgrammingMap::tr("Cutoff creep by the differential pressure sensor used in this flow") +
               ", %";
    case 12:
        return QProgrammingMap::tr("The inner diameter of the pipe at 20") + "°C, " +
               QProgrammingMap::tr("mm");
    case 13:
        return QProgrammingMap::tr("Code of piping material");
    case 14:
        return QProgrammingMap::tr("The diameter of the orifice at 20") + "°C, " + QProgrammingMap::tr("mm");
    case 15:
        return QProgrammingMap::tr("Material code orifice");
    case 16:
        return QProgrammingMap::tr("Roughness conduit, mm");
    case 17:
        return QProgrammingMap::tr("Verification period orifice");
    case 18:
        return QProgrammingMap::tr(
            "The initial radius of curvature of the leading edge of the primary device, mm");
    default:
        return QProgrammingMap::tr("The method of picking pressure");
    }
}

/// The banks in use (`idCalc` not -1), in bank order.
QList<int> banksInUse(const TDocImage &img)
{
    // Tests idCalc of every bank in index order. Any value other than -1 counts as in use,
    // including codes above 3, which then print dashes below the kind row.
    QList<int> list;
    for (int b = 0; b < img.banks.size(); ++b) {
        if (img.banks.at(b).idCalc != -1)
            list << b;
    }
    return list;
}

QString valueCell(const QString &s)
{
    return "<td align=\"center\">" + s + "</td>";
}

} // namespace

QString QProgrammingMap::appendixParamsHeader(const TDocImage &img)
{
    // Two fixed columns, then one column per bank in use, each 9% wide.
    QString s = "<tr><th width=\"3%\">" + tr("№") + "</th><th width=\"39%\">" + tr("Description") + "</th>";
    // A group is a bank in use and keeps the bank's own number, the one the
    // pulse-input table names in "№ group params".
    for (int b : banksInUse(img))
        s += "<th width=\"9%\">" + tr("Group") + " №" + QString::number(b + 1) + "</th>";
    return s + "   </tr>";
}

QString QProgrammingMap::appendixParams(const TDocImage &img, const QStringList &steelTypes)
{
    // Indexed by the idCalc value 0..3, the same numbers as the bit positions of the kind masks.
    const QStringList kinds{tr("Vgas std vtp"), tr("Saturated/superheated\nvapor at vtp"),
                            tr("Vgas std at dP on\nnarrowing device"),
                            tr("Vapor at dP on\nnarrowing device")};
    // Each of these lists is indexed by the stored code, and codeText prints the dash for a code
    // outside its list.
    const QStringList methods{QStringLiteral("1-Gerg91"), QStringLiteral("2-NX19")};
    const QStringList algorithms{tr("on") + " t " + tr("and") + " P", tr("on") + " t", tr("on") + " P"};
    const QStringList alarms{tr("Not processed"), tr("Alarm if water"), tr("Alarm if saturated vapor")};
    const QStringList tappings{tr("Corner"), tr("Three radius"), tr("Flanged")};
    // Steel names come from the ini file, so they are escaped once here, before the per-cell loop
    // places them in HTML.
    QStringList steels;
    for (const QString &sSteel : steelTypes)
        steels << esc(sSteel);

    const QList<int> inUse = banksInUse(img);
    QString s;
    // All 20 rows are always emitted. When no bank is in use, each row holds only its number and
    // description.
    for (int r = 0; r < 20; ++r) {
        const TBankRow &row = kRows[r];
        s += "<tr>   <td align=\"center\">" + QString::number(r + 1) + "</td>";
        s += "<td align=\"center\">" + QLatin1String(row.sCode) + "<br>" + rowDescription(r) + "</td>";
        for (int b : inUse) {
            const TAppendixBank743 &bank = img.banks.at(b);
            const int kind = bank.idCalc;
            // Row 0, the kind itself, prints for every bank. Other rows print a dash unless the
            // bank's kind is 0..3 and its bit is set in the row's mask. For example, kind 2 tests
            // bit 0x4: kGas (0x5) and kNarrowing (0xC) have it, and kVapour (0xA) does not.
            if (r > 0 && (kind < 0 || kind > 3 || !(row.iKinds & (1u << kind)))) {
                s += valueCell(dash());
                continue;
            }
            switch (row.cell) {
            case cellKind:
                s += valueCell(codeText(kinds, kind));
                break;
            case cellAlg:
                s += valueCell(codeText(methods, bank.ALG));
                break;
            case cellFloat:
                // Only cellFloat rows carry a value function; every other row has nullptr there,
                // so this case must stay tied to cellFloat.
                s += valueCell(num(row.value(bank)));
                break;
            case cellS:
                s += valueCell(codeText(algorithms, bank.S));
                break;
            case cellSt:
                s += valueCell(codeText(alarms, bank.St));
                break;
            case cellSteel:
                // Rows at index 13 (tt) and 15 (ts) share this case and the index picks the bank
                // field, so moving either row in kRows also changes this test.
                s += valueCell(codeText(steels, r == 13 ? bank.tt : bank.ts));
                break;
            case cellInt:
                // tp is printed as an unsigned 16-bit number, whatever its stored type.
                s += valueCell(QString::number(quint16(bank.tp)));
                break;
            case cellTapping:
                s += valueCell(codeText(tappings, bank.spos));
                break;
            }
        }
        s += "</tr>";
    }
    return s;
}

// Passes the translated "No value" text on to the settings reader and hands pLog through
// unchanged.
QStringList readSteelTypes(const QString &sPath, QStringList *pLog)
{
    return settingsfiles::readSteelTypes(sPath, QProgrammingMap::tr("No value"), pLog);
}

} // namespace docs
