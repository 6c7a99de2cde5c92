// Loading a 743 configuration into its editor (rules743.h).
#include "bankrules.h"
#include "rules743.h"

namespace rules743 {

using loadrules::numberText;
using loadrules::TRecordFields;
using loadrules::TRowLoad;

namespace {

/// The signed value of an operand slot plus `iAdd`, never below 0: a slot
/// that names no channel (0xFF) shows 0.
int slotNumber(quint8 slot, int iAdd)
{
    // The signed byte makes 0xFF read as -1, so with iAdd 1 it shows 0 and slot 2 shows 3; with
    // iAdd 0, slot 2 shows 2.
    return qMax(0, int(qint8(slot)) + iAdd);
}

/// The device row of a physical input slot (0-based); -1 for "not selected".
int inputRow(quint8 slot)
{
    const int i = qint8(slot);
    // Only slots 0 to 5 are device rows; 0xFF reads as -1 and slot 6 or above also gives -1.
    return i >= 0 && i < 6 ? i : -1;
}

/// The entry the type combo shows once the choice is made (a new row shows entry 0).
int shownEntry(const codes::TCodeChoice &c)
{
    // This matches the iShown rule in loadrules::rowLoad, so entry numbers such as 0, 1, 3 and 4
    // are checked the same way in both files.
    return c.outcome == codes::TCodeChoice::Found ? c.iIndex : c.outcome == codes::TCodeChoice::Keep ? 0 : -1;
}

// The editor puts sSource in column 2 instead of setting the source combo.
void setText(TRowLoad &r, const QString &sText)
{
    r.bSourceText = true;
    r.sSource = sText;
}

// These are filled after the emergency handler runs, so a mode change on load cannot clear them.
void setMarks(TRowLoad &r, const TRecordFields &rec)
{
    r.cells << qMakePair(4, numberText(double(rec.fStartMarkES)))
            << qMakePair(5, numberText(double(rec.fEndMarkES)));
}

void setSignal(TRowLoad &r, const TRecordFields &rec)
{
    // Columns 6 and 7 take the frequency limits, and columns 8 and 9 take the values at the
    // minimum and maximum current.
    r.cells << qMakePair(6, numberText(double(rec.fFmin))) << qMakePair(7, numberText(double(rec.fFmax)))
            << qMakePair(8, numberText(double(rec.fAtMinCurrent)))
            << qMakePair(9, numberText(double(rec.fAtMaxCurrent)));
}

// iDeviceTable stays -1 when the slot is not a device row, so the editor leaves every device row
// as it is.
void setDevice(TRowLoad &r, QTypeTable devices, quint8 slot, int iCombo)
{
    r.iDeviceRow = inputRow(slot);
    if (r.iDeviceRow >= 0) {
        r.iDeviceTable = devices;
        r.iDeviceCombo = iCombo;
    }
}

// Handles 743 volume rows with their own rules, because the generic rules know none of the
// frequency, current, ΔP/PT or VTP codes.
TRowLoad volLoad(const TRecordFields &rec)
{
    TRowLoad r;
    r.sName = rec.sName;
    r.type = codes::typeCodeChoice(typeTableVol, typeDev743, rec.iType);
    // The emergency combo is set on every volume row, even one with no marks.
    r.bEmergency = true;
    r.iEmergency = rec.iEmergency;
    const formula::TSlots &s = rec.sources;
    const int code = rec.iType;
    switch (code) {
    case flowPulseIn:
    case flowElectIn:
    case flowPulseInPowCtrl:
        r.iSource = slotNumber(s[0], 1);
        r.iAveraging = rec.iTimeAveraging;
        if (code == flowPulseInPowCtrl)
            r.iPowCtrlRow = inputRow(s[0]);
        break;
    case flow743Frequency:
    case flow743FrequencyPowCtrl:
        r.iSource = slotNumber(s[0], 1);
        if (code == flow743FrequencyPowCtrl)
            r.iPowCtrlRow = inputRow(s[0]);
        setSignal(r, rec);
        break;
    case flow743Current4_20:
    case flow743Current0_20:
    case flow743Current0_5:
        r.iSource = slotNumber(s[0], 1);
        // The code's offset from flow743Current4_20 is the current range the pressure-meter row
        // takes. Storing that range then gives the same code back.
        setDevice(r, typeTablePressuremeters, s[0], code - flow743Current4_20);
        setSignal(r, rec);
        break;
    case flowConst:
        setText(r, numberText(double(rec.fConst)));
        break;
    case flowSummDiff:
        setText(r, formula::sumText(s, 'f'));
        break;
    case flowAvg:
        setText(r, formula::averageText(s, 'f'));
        break;
    case flowVmin:
    case flowVmax:
        r.iSource = slotNumber(s[0], 0);
        break;
    case flow743GasDpPt:
    case flow743VaporDpPt:
        setText(r, formula::formulaText(formula::modeDpPT, typeTableVol, s));
        // The stored bank plus one is the bank combo entry. quint8 wraps, so a stored 255 shows as
        // entry 0.
        r.iBank = quint8(rec.iAppendixBank + 1);
        if (code == flow743GasDpPt)
            setSignal(r, rec);
        break;
    case flow743GasVtp:
        setText(r, formula::formulaText(formula::modeVTP, typeTableVol, s));
        r.iBank = quint8(rec.iAppendixBank + 1);
        setSignal(r, rec);
        break;
    case flow743GasOverLimit:
        r.iSource = slotNumber(s[0], 1);
        setSignal(r, rec);
        break;
    default:
        break;
    }
    // Stored marks show wherever the mode is processed and the type has them.
    const bool bMarks = code != flowConst && code != flowVmin && code != flowVmax &&
                        code != flow743GasOverLimit && code <= flow743FrequencyPowCtrl;
    // A zero emergency mode never gets marks, whatever the type.
    if (rec.iEmergency != 0 && bMarks)
        setMarks(r, rec);
    return r;
}

TRowLoad tempLoad(const TRecordFields &rec)
{
    TRowLoad r;
    r.sName = rec.sName;
    r.type = codes::typeCodeChoice(typeTableTemp, typeDev743, rec.iType);
    r.bEmergency = true;
    r.iEmergency = rec.iEmergency;
    const formula::TSlots &s = rec.sources;
    const int code = rec.iType;
    if (code >= nsc50P && code <= nsc100M) {
        r.iSource = slotNumber(s[0], 1);
        // For a resistance thermometer the type code itself is the NSC index given to the
        // thermometer row.
        setDevice(r, typeTableTermometers, s[0], code);
    } else if (code >= temp743Current4_20 && code <= temp743Current0_5) {
        r.iSource = slotNumber(s[0], 1);
        setDevice(r, typeTablePressuremeters, s[0], code - temp743Current4_20);
        // Temperature rows from current inputs take only the current values, not the frequency
        // limits.
        r.cells << qMakePair(8, numberText(double(rec.fAtMinCurrent)))
                << qMakePair(9, numberText(double(rec.fAtMaxCurrent)));
    } else if (code == temp743Const) {
        setText(r, numberText(double(rec.fConst)));
    } else if (code == temp743SummDiff) {
        setText(r, formula::sumText(s, 't'));
    } else if (code == temp743Avg) {
        setText(r, formula::averageText(s, 't'));
    }
    // Inputs, sums and averages keep their stored mode and marks.
    const int iShown = shownEntry(r.type);
    // Entries 0, 1, 3 and 4 are the shown types whose marks are kept; other entries, or no entry
    // (-1), get none.
    if (rec.iEmergency != 0 && (iShown == 0 || iShown == 1 || iShown == 3 || iShown == 4))
        setMarks(r, rec);
    // The upper nibble is the coherence type and the lower nibble is the channel, so 0x23 gives
    // type 2 and channel 3.
    r.iCoherenceType = rec.iCoherence >> 4;
    r.iCoherenceChannel = rec.iCoherence & 0x0F;
    return r;
}

} // namespace

// Volume and temperature rows use the 743 rules alone. Pressure and mass rows start from the
// generic rules and are then amended; other tables use the generic rules unchanged.
TRowLoad rowLoad(QTypeTable table, const TRecordFields &rec)
{
    switch (table) {
    case typeTableVol:
        return volLoad(rec);
    case typeTableTemp:
        return tempLoad(rec);
    case typeTablePress: {
        TRowLoad r = loadrules::rowLoad(table, typeDev743, rec);
        if (rec.iType >= pressPhis4_20 && rec.iType <= pressPhis0_5)
            setDevice(r, typeTablePressuremeters, rec.sources[0], rec.iType);
        return r;
    }
    case typeTableMass: {
        TRowLoad r = loadrules::rowLoad(table, typeDev743, rec);
        if (rec.iType == mass743VaporDpPt || rec.iType == mass743VaporVtp) {
            const int iMode = rec.iType == mass743VaporDpPt ? formula::modeDpPT : formula::modeVTP;
            setText(r, formula::formulaText(iMode, typeTableMass, rec.sources));
            r.bEmergency = true;
            r.iEmergency = emergNotProcessed;
            // Clearing drops the setpoint cell the generic mass rules add, so vapor rows show only
            // their formula.
            r.cells.clear();
        }
        // Every mass row gets a bank index, vapor or not.
        r.iBank = quint8(rec.iAppendixBank + 1);
        return r;
    }
    default:
        return loadrules::rowLoad(table, typeDev743, rec);
    }
}

namespace {

template <typename Rec, size_t N, typename More>
QList<TRowLoad> rows(const Rec (&recs)[N], int iCount, QTypeTable table, More more)
{
    QList<TRowLoad> list;
    // Reading stops at whichever comes first, the stored count or the array size, so a damaged
    // count cannot read past the records.
    for (int i = 0; i < iCount && i < int(N); ++i) {
        TRecordFields f = loadrules::detail::commonFields(recs[i]);
        // The table's lambda copies the fields that commonFields leaves at 0. The result then goes
        // to this namespace's rowLoad, not the generic one.
        more(f, recs[i]);
        list << rowLoad(table, f);
    }
    return list;
}

} // namespace

loadrules::TLoadPlan loadPlan(const TCfg743 &cfg, const QList<TFlowmeter> &flowmeters,
                              const QStringList &steels)
{
    const TImage743 &img = cfg.image();
    // The frame gives the common fields and the passports; the parameter rows and banks are filled
    // below.
    loadrules::TLoadPlan p = loadrules::loadFrame(img, cfg.sComment, flowmeters);
    // The 743 shows the number of its device pattern; its scheme code is kept, not shown.
    p.common.sCodePattern = QString::number(img.iNumPattern);
    p.common.sScheme = QStringLiteral("0");
    p.params[typeTableVol] =
        rows(img.volParams, img.iCountV, typeTableVol, [](TRecordFields &f, const auto &r) {
            f.fConst = r.fConst;
            f.fStartMarkES = r.fStartMarkES;
            f.fEndMarkES = r.fEndMarkES;
            f.iTimeAveraging = r.iTimeAveraging;
            f.fFmin = r.fFmin;
            f.fFmax = r.fFmax;
            f.fAtMinCurrent = r.fAtMinCurrent;
            f.fAtMaxCurrent = r.fAtMaxCurrent;
            f.iAppendixBank = r.iAppendixBank;
        });
    p.params[typeTableTemp] =
        rows(img.tempParams, img.iCountT, typeTableTemp, [](TRecordFields &f, const auto &r) {
            f.fConst = r.fConst;
            f.fStartMarkES = r.fStartMarkES;
            f.fEndMarkES = r.fEndMarkES;
            f.iCoherence = r.iCoherence;
            f.fAtMinCurrent = r.fAtMinCurrent;
            f.fAtMaxCurrent = r.fAtMaxCurrent;
        });
    p.params[typeTablePress] =
        rows(img.pressParams, img.iCountP, typeTablePress, [](TRecordFields &f, const auto &r) {
            f.fConst = r.fConst;
            f.fStartMarkES = r.fStartMarkES;
            f.fEndMarkES = r.fEndMarkES;
            f.fAtMinCurrent = r.fAtMinCurrent;
            f.fAtMaxCurrent = r.fAtMaxCurrent;
        });
    p.params[typeTableMass] =
        rows(img.massParams, img.iCountG, typeTableMass, [](TRecordFields &f, const auto &r) {
            f.fConst = r.fConst;
            f.fSetpointMB = r.fSetpointMB;
            f.iControlType = r.iControlType;
            f.iAppendixBank = r.iAppendixBank;
        });
    p.params[typeTableEnergy] =
        rows(img.energyParams, img.iCountQ, typeTableEnergy, [](TRecordFields &, const auto &) {});
    // Each bank in use becomes one column of cell texts, with the steel list passed to
    // bankrules::bankColumn.
    for (int k = 0; k < bankrules::banksInUse(img.appendixBanks); ++k)
        p.banks << bankrules::bankColumn(img.appendixBanks[k], steels);
    // numberText gives the atmospheric pressure enough digits to read back as the stored float.
    p.sPatm = numberText(double(img.fPatm));
    return p;
}

} // namespace rules743
