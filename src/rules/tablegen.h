#pragma once
/// \file tablegen.h
/// How the table wizard turns the resource wizard's codes into a
/// configuration (models 741 and 742 New Rules), without widgets.
///
/// `makePlan` gives, for the codes and the four options, the ordered list of
/// operations the wizard performs: per subsystem its caption row, its rows
/// in the volume, temperature and pressure tables, and the mass and energy
/// records it writes into the image, with every operand already numbered;
/// plus the subsystem descriptors, the scheme code and the cold-source rows.
/// The plan is checked as a whole before anything is written: a plan that
/// would need more than 8 subsystems, more than 16 records of a table, more
/// main rows than the image has passport records, or an archive list that
/// does not fit, is refused with the reason.
///
/// Operands follow the tables: a volume, temperature or pressure operand is
/// the 0-based row of its table (row i is stored as record i), a mass or heat
/// operand of a physical record the 0-based record index, an operand of a
/// sum record the 1-based record number of its own table.
///
/// `writeRecord` is the one writer of the mass and energy records; the
/// wizard's record slots call it with their own counters.

#include "archparamlist.h"
#include "images/codetables.h"

#include <QList>
#include <QStringList>
#include <array>

namespace tablegen {

// ---- the wizard's counters ------------------------------------------------------------

/// The row and record counters of a table wizard. They start as below and
/// only grow during the life of one wizard.
struct TWizardCounters {
    uchar iNumTcs = 0xFF;    ///< row of the cold-source temperature, 0xFF none
    uchar iNumPcs = 0xFF;    ///< row of the cold-source pressure, 0xFF none
    uchar iVolRows = 0;      ///< main volume rows made ("V" numbers)
    uchar iTempRows = 0;     ///< measured temperature rows made ("T" numbers)
    uchar iPressRows = 0;    ///< measured and constant pressure rows made ("P" numbers)
    uchar iMassRecs = 0;     ///< mass records written; index of the next one
    uchar iHeatNames = 0;    ///< number of the last heat name "Q<n>"
    uchar iTempDiffRows = 0; ///< temperature-difference rows made ("Td" numbers)
    uchar iMassDiffRecs = 0; ///< mass-difference records written ("Gd" numbers)
    uchar iVolParams = 0;    ///< rows the generation put into the volume table
    uchar iEnergyRecs = 0;   ///< energy records written; index of the next one
    QList<uchar> listTUsed;  ///< temperature rows without a thermometer (Tcs, Td)
    QList<uchar> listPUsed;  ///< pressure rows without a pressure meter (Pcs)
};

/// Moves `t` past the rows of `listTUsed` and `p` past those of `listPUsed`,
/// until neither stands on a listed row.
void skipUsedNumbers(const TWizardCounters &c, uchar &t, uchar &p);

/// Sets bits 2n and 2n+1 of `word` (record n in use and locked in the archive).
void setChannelMaskBits(uchar n, quint32 &word);

/// What a row of a parameter table stands for; the wizard keeps one per row.
enum TRowKind : quint8 {
    rowMeasured,   ///< a channel with a sensor of its own
    rowVolMin,     ///< the Vmin row of the main volume row before it
    rowVolMax,     ///< the Vmax row
    rowColdSource, ///< Tcs or Pcs
    rowDiff,       ///< a temperature difference "Td"
    rowConst,      ///< a pressure channel of type Const
};

// ---- the plan ---------------------------------------------------------------------------

/// One operation of a generation, in the wizard's order.
enum TOpKind : quint8 {
    opSubsyst,    ///< caption row in the subsystem table
    opVolume,     ///< main volume row
    opVolumeMin,  ///< Vmin row of the main row before it
    opVolumeMax,  ///< Vmax row
    opTemp,       ///< measured temperature row
    opTempCs,     ///< cold-source temperature row
    opTempDiff,   ///< temperature difference row; args: lower, upper limit
    opPress,      ///< measured pressure row
    opPressCs,    ///< cold-source pressure row
    opMass,       ///< args: record index, volume row, temperature row, pressure row
    opMassDif,    ///< args: record index (the two records before it, first minus second)
    opMassSumm,   ///< args: mass numbers added (0-2) and subtracted (3-5), from 1
    opEnergy,     ///< args: mass index, first and second temperature row, first and second pressure row
    opEnergyMin,  ///< Qmin of the heat before it, same args
    opEnergyMax,  ///< Qmax of the heat before it, same args
    opEnergySumm, ///< args: energy numbers added (0-2) and subtracted (3-5), from 1
};

struct TOp {
    TOpKind kind = opSubsyst;
    int iCaption = -1;            ///< the subsystem the operation belongs to (index into captions)
    std::array<quint8, 6> args{}; ///< operands, see TOpKind
    bool operator==(const TOp &o) const { return kind == o.kind && iCaption == o.iCaption && args == o.args; }
};

/// Caption of a subsystem: its kind word ("Heating", "HWS", "CWS", "Power",
/// translated by the wizard) followed by its number among the subsystems of
/// that kind.
struct TCaption {
    TSubsystKind kind = subsystNone;
    int iNumber = 0;
};

/// The captions of the subsystems of `codes`, in their order (texts that
/// name no resource get none).
QList<TCaption> captionsOf(const QStringList &codes);

/// Records the model's image holds per passport kind.
struct TPassportCounts {
    int iFlowmeters = 6;
    int iTermometers = 6;
    int iPressuremeters = 6;
};

/// Why a plan is refused.
enum class TGenError {
    none,
    tooManySubsystems, ///< more than 8 resources
    tooManyRows,       ///< a table would pass 16 rows or records (`table`)
    tooManySensors,    ///< more main rows than passport records (`table`: 7, 8 or 9)
    archiveFull,       ///< the archived parameters do not fit their field
};

struct TGenPlan {
    TGenError error = TGenError::none;
    QTypeTable table = typeTableVol; ///< the table a refusal concerns
    int iNeeded = 0;                 ///< rows or subsystems the codes need
    int iLimit = 0;                  ///< what the image holds

    QStringList codes; ///< the resource codes generated, unknown ones left out
    QList<TCaption> captions;
    QList<TOp> ops;
    quint8 subsystDescrs[8] = {};
    quint32 iNumScheme = 0;
    quint8 iNumTcs = 0xFF;
    quint8 iNumPcs = 0xFF;
    bool bElectPower = false; ///< a power subsystem: the tariff button is offered
    /// Rows of each parameter table and records of masses and energies.
    int iVolRows = 0, iTempRows = 0, iPressRows = 0, iMassRecs = 0, iEnergyRecs = 0;

    bool isOk() const { return error == TGenError::none; }
};

/// The plan for `codes` in their order. Texts that are no resource code
/// ("H1" … "H5", "H9", "HA", "HB", "G6", "G8", "C", "P") are left out.
TGenPlan makePlan(const QStringList &codes, const TWizardFlags &flags, const TPassportCounts &passports);

/// The rows of a plan as the archive list sees them: each row's subsystem;
/// the cold-source rows in none and not archivable, as the wizard makes them.
TArchRows archRowsOf(const TGenPlan &plan);

/// The resource code whose rows a scheme digit stands for: "H1" … "H5",
/// "H9", "HA", "HB", "C" for 6 (one volume, like "G6"), "P" for 7, "G8" for
/// 8; empty for 0 and 0xC … 0xF (a subsystem without rows).
QString resourceOfDigit(int iDigit);

/// The rows of a stored configuration with scheme code `iNumScheme`, rebuilt
/// in the order the generation made them: per non-zero digit (from the
/// highest) its caption and its rows, then the cold-source rows once, as
/// `makePlan` gives them for the digits' resources. A digit without rows
/// still gets its caption. The record operations of the plan are what the
/// generation wrote; reopening leaves the records alone and skips them. The
/// plan is refused when its rows pass 16 in a table or the image's passport
/// records (an image no wizard made); the archive list is not checked here.
TGenPlan reopenPlan(quint32 iNumScheme, const TWizardFlags &flags, const TPassportCounts &passports);

// ---- mass and energy records ---------------------------------------------------------------

/// The text of a record name as it is written into its 10-byte field.
QByteArray recordNameBytes(const QString &sName);

/// Writes the mass or energy record of `op` into `img` and advances the
/// record counters of `c` as the wizard does; marks the record in its
/// "Structure of use" word (both bits) and raises the image's count. A
/// record index outside the 16 records writes nothing and returns false.
/// Other operations return false.
template <typename Image> bool writeRecord(Image &img, TWizardCounters &c, const TOp &op);

} // namespace tablegen

// ---- template definition -----------------------------------------------------------------------

#include <cstring>

namespace tablegen {

namespace detail {
template <typename Field> void putRecordName(Field &field, const QString &sName)
{
    const QByteArray bytes = recordNameBytes(sName);
    std::memset(field, 0, sizeof(field));
    std::memcpy(field, bytes.constData(), qMin(sizeof(field), size_t(bytes.size())));
}
template <typename Rec> void putSources(Rec &rec, const std::array<quint8, 6> &args, int n)
{
    std::memset(rec.sources, 0, sizeof(rec.sources));
    for (int i = 0; i < n; ++i)
        rec.sources[i] = args[size_t(i)];
}
} // namespace detail

template <typename Image> bool writeRecord(Image &img, TWizardCounters &c, const TOp &op)
{
    const auto &a = op.args;
    switch (op.kind) {
    case opMass:
    case opMassDif:
    case opMassSumm: {
        const int r = op.kind == opMassSumm ? c.iMassRecs : a[0];
        if (r >= kChannelsPerTable)
            return false;
        if (op.kind == opMassDif)
            ++c.iMassDiffRecs;
        ++c.iMassRecs;
        auto &rec = img.massParams[r];
        if (op.kind == opMass) {
            detail::putRecordName(rec.sName, QStringLiteral("G%1 ").arg(r + 1 - c.iMassDiffRecs));
            rec.iType = massPhisIn;
            detail::putSources(rec, a, 0);
            rec.sources[0] = a[1];
            rec.sources[1] = a[2];
            rec.sources[2] = a[3];
        } else if (op.kind == opMassDif) {
            detail::putRecordName(rec.sName, QStringLiteral("Gd%1 ").arg(c.iMassDiffRecs));
            rec.iType = massSummDiff;
            detail::putSources(rec, a, 0);
            rec.sources[0] = quint8(r - 1);
            rec.sources[3] = quint8(r);
            rec.iEmergency = emergReplace;
            rec.fSetpointMB = 4.0f;
            rec.iControlType = massCtrlAbsGreater;
        } else {
            QString sName = QStringLiteral("G%1 ").arg(r + 1 - c.iMassDiffRecs);
            if (recordNameBytes(sName).size() <= 3)
                sName = sName.leftJustified(5, QLatin1Char(' '));
            detail::putRecordName(rec.sName, sName);
            rec.iType = massSummDiff;
            detail::putSources(rec, a, 6);
            rec.iEmergency = emergNotProcessed;
        }
        quint32 iUse = img.iStructUseG; // a packed field: no reference to it
        setChannelMaskBits(uchar(r), iUse);
        img.iStructUseG = iUse;
        ++img.iCountG;
        return true;
    }
    case opEnergy:
    case opEnergyMin:
    case opEnergyMax:
    case opEnergySumm: {
        const int r = c.iEnergyRecs;
        if (r >= kChannelsPerTable)
            return false;
        auto &rec = img.energyParams[r];
        if (op.kind == opEnergy || op.kind == opEnergySumm)
            ++c.iHeatNames;
        const QString sNumber = QString::number(c.iHeatNames);
        switch (op.kind) {
        case opEnergy:
            detail::putRecordName(rec.sName, QLatin1Char('Q') + sNumber);
            rec.iType = energyPhisIn;
            detail::putSources(rec, a, 5);
            break;
        case opEnergyMin:
            detail::putRecordName(rec.sName, QLatin1Char('Q') + sNumber + QLatin1String("min"));
            rec.iType = energyQmin;
            detail::putSources(rec, a, 5);
            break;
        case opEnergyMax:
            detail::putRecordName(rec.sName, QLatin1Char('Q') + sNumber + QLatin1String("max"));
            rec.iType = energyQmax;
            detail::putSources(rec, a, 5);
            break;
        default:
            detail::putRecordName(rec.sName, QLatin1Char('Q') + sNumber + QLatin1Char(' '));
            rec.iType = energySummDiff;
            detail::putSources(rec, a, 6);
            rec.iEmergency = emergControl;
            break;
        }
        quint32 iUse = img.iStructUseQ;
        setChannelMaskBits(uchar(r), iUse);
        img.iStructUseQ = iUse;
        ++img.iCountQ;
        ++c.iEnergyRecs;
        return true;
    }
    default:
        return false;
    }
}

} // namespace tablegen
