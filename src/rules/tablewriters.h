#pragma once
/// \file tablewriters.h
/// How the table wizard's three tables (volumes, temperatures, pressures of
/// a 741 or 742 New-Rules configuration) are written into the image when the
/// configuration is stored, without widgets: the wizard reads each row into
/// a `TWizardRow` and these writers fill the channel records, the passport
/// records of the rows with a sensor of their own, the "Structure of use"
/// words and the counts.
///
/// A row is what the wizard knows it to be (`tablegen::TRowKind`), never
/// what its texts say: a flowmeter, thermometer or pressure meter of its own
/// only on a measured row; the Vmin and Vmax rows watch the main volume row
/// before them; a volume row of a power subsystem is an electric input.
/// Passport record k of a row is the number of measured rows above it; its
/// physical input is k too.
///
/// Row i writes channel record i; fields a row kind does not name keep their
/// stored bytes, and so do the channel records past the rows. The passport
/// records past the rows' sensors are zeroed: no row describes them. Names are written as
/// the device reads them: the channel name from the row header, a device
/// name from column 0, each padded with blanks to 4 bytes and zero-filled to
/// its field; serial numbers zero-filled. Numbers are read in the C locale
/// (no number: 0). `checkTables` refuses tables that would not fit the image
/// (more than 16 rows, more sensors than passport records) before anything
/// is written; the writers themselves never write past an array either.

#include "images/cfgimages.h"
#include "images/derived.h"
#include "formwriters.h"
#include "tablegen.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace tablewriters {

/// One row of a wizard table as the writers read it.
struct TWizardRow {
    tablegen::TRowKind kind = tablegen::rowMeasured;
    QString sHeader;   ///< the vertical header: the channel's name
    QStringList cells; ///< the cells' texts, by column
    /// The row's combo: power control (volumes), NSC (temperatures), current
    /// range (pressures); -1 for none or a combo on no entry (the stored code
    /// is kept).
    int iCombo = -1;
    /// Pressures: the emergency combo's index, -1 for none or no entry, and
    /// its current text (a Replace item carries its value on a second line).
    int iEmergency = -1;
    QString sEmergencyText;
    QDate checkDate;          ///< the row's check date; invalid without a date editor
    bool bElectInput = false; ///< volumes: the input of an electric-power subsystem
    QString cell(int iColumn) const { return cells.value(iColumn); }
};

/// The three tables, and the pressure unit their cells hold (`TUnitsPress`).
struct TWizardTables {
    QList<TWizardRow> volumes;
    QList<TWizardRow> temps;
    QList<TWizardRow> pressures;
    int iUnitsP = unitsKgfSm2;
};

/// Why tables can not be written.
struct TTableCheck {
    bool bOk = true;
    QTypeTable table = typeTableVol; ///< a parameter table (too many rows) or a passport table
    int iCount = 0;                  ///< its rows or sensors
    int iLimit = 0;                  ///< what the image holds
};
/// Refuses a table of more than 16 rows, or more measured rows than the
/// image has passport records of their kind.
TTableCheck checkTables(const TWizardTables &tables, const tablegen::TPassportCounts &passports);

/// The value of a constant pressure row: the number after the last blank of
/// its first cell ("Конст 1.5"), read as the float it stands for
/// (floatcast::floatOfText), so that a shown value is stored unchanged, "nan"
/// and "inf" too; 0 when there is none.
float constRowValue(const QString &sCell);
/// fConst of a cold-source pressure: 1 kgf/sm2 in the unit `iUnitsP`.
float coldSourcePressure(int iUnitsP);

namespace detail {

template <typename T, size_t N> constexpr int countOf(const T (&)[N])
{
    return int(N);
}

/// Passport record of every row: the measured rows above it; -1 for a row
/// without a sensor of its own.
QList<int> passportIndices(const QList<TWizardRow> &rows);
/// Rows with a sensor of their own.
int deviceRows(const QList<TWizardRow> &rows);

/// Zeroes the passport records from `iFrom` on: no row describes them, and
/// a load's recomputed passports must not outlive the next store.
template <typename Rec, size_t N> void clearFrom(Rec (&recs)[N], int iFrom)
{
    for (int k = qMax(0, iFrom); k < int(N); ++k)
        std::memset(&recs[k], 0, sizeof(Rec));
}

template <typename Rec> void putCheckDate(Rec &rec, const QDate &date)
{
    formwriters::detail::putCheckDate(rec, date, rec);
}

} // namespace detail

template <typename Image> void writeVolumes(Image &img, const QList<TWizardRow> &rows, bool bLock)
{
    using namespace formwriters;
    const QList<int> passport = detail::passportIndices(rows);
    int iWatched = -1; // the main row the next Vmin/Vmax rows watch
    for (int i = 0; i < rows.size() && i < kChannelsPerTable; ++i) {
        const TWizardRow &row = rows.at(i);
        auto &rec = img.volParams[i];
        putName(rec.sName, int(sizeof(rec.sName)), row.sHeader);
        const int k = passport.at(i);
        if (row.kind == tablegen::rowVolMin || row.kind == tablegen::rowVolMax) {
            rec.iType = row.kind == tablegen::rowVolMin ? quint8(flowVmin) : quint8(flowVmax);
            rec.sources[0] = quint8(iWatched + 1); // the watched row's number, from 1
        } else {
            iWatched = i;
            if (k >= 0 && k < detail::countOf(img.flowmeters)) {
                auto &fm = img.flowmeters[k];
                if (!row.cell(0).isEmpty()) {
                    putName(fm.sName, int(sizeof(fm.sName)), row.cell(0));
                    fm.iDU = formwriters::detail::bounded<decltype(fm.iDU)>(integer(row.cell(1)));
                    fm.fMin = number(row.cell(3));
                    fm.fMax = number(row.cell(4));
                }
                fm.fPulseWeight = number(row.cell(7));
                putText(fm.sNumber, int(sizeof(fm.sNumber)), row.cell(9));
                detail::putCheckDate(fm, row.checkDate);
            }
            const bool bPowCtrl = row.iCombo == powCtrlProcessed;
            rec.iType = quint8(row.bElectInput ? flowElectIn : bPowCtrl ? flowPulseInPowCtrl : flowPulseIn);
            rec.iEmergency = quint8(bPowCtrl ? emergAlarm : emergControl);
            rec.sources[0] = quint8(qMax(0, k));
        }
        rec.fStartMarkES = number(row.cell(5));
        rec.fEndMarkES = number(row.cell(6));
        rec.fPulseWeight = number(row.cell(7));
        rec.iTimeAveraging = avg3min;
    }
    detail::clearFrom(img.flowmeters, detail::deviceRows(rows));
    img.iStructUseV = structUseWord(rows.size(), bLock);
    img.iCountV = quint8(qMin(rows.size(), kChannelsPerTable));
}

template <typename Image> void writeTemps(Image &img, const QList<TWizardRow> &rows, bool bLock)
{
    using namespace formwriters;
    const QList<int> passport = detail::passportIndices(rows);
    for (int i = 0; i < rows.size() && i < kChannelsPerTable; ++i) {
        const TWizardRow &row = rows.at(i);
        auto &rec = img.tempParams[i];
        putName(rec.sName, int(sizeof(rec.sName)), row.sHeader);
        const int k = passport.at(i);
        switch (row.kind) {
        case tablegen::rowMeasured:
            if (row.iCombo >= 0)
                rec.iType = quint8(row.iCombo);
            rec.sources[0] = quint8(qMax(0, k));
            rec.fStartMarkES = number(row.cell(4));
            rec.fEndMarkES = number(row.cell(5));
            rec.iCoherence = 0;
            rec.iEmergency = emergControl;
            if (k >= 0 && k < detail::countOf(img.termometers)) {
                auto &tm = img.termometers[k];
                if (!row.cell(0).isEmpty()) {
                    // The last byte of the name field stays a terminator.
                    std::memset(tm.sName, 0, sizeof(tm.sName));
                    putName(tm.sName, int(sizeof(tm.sName)) - 1, row.cell(0));
                }
                if (row.iCombo >= 0)
                    tm.iNSC = quint8(row.iCombo);
                tm.fMin = number(row.cell(2));
                tm.fMax = number(row.cell(3));
                const QByteArray cls = deviceBytes(row.cell(6));
                tm.sClass = cls.isEmpty() ? '\0' : cls.at(0);
                tm.iLdip = ldipByte(row.cell(7));
                putText(tm.sNumber, int(sizeof(tm.sNumber)), row.cell(8));
                detail::putCheckDate(tm, row.checkDate);
            }
            break;
        case tablegen::rowDiff:
            // The difference of the two rows above it, numbered from 1.
            rec.iType = tempSummDiff;
            std::memset(rec.sources, 0, sizeof(rec.sources));
            rec.sources[0] = quint8(i - 1);
            rec.sources[3] = quint8(i);
            rec.iEmergency = emergAlarm;
            rec.fStartMarkES = number(row.cell(4));
            rec.fEndMarkES = number(row.cell(5));
            break;
        default:
            rec.iType = tempTcs;
            break;
        }
    }
    detail::clearFrom(img.termometers, detail::deviceRows(rows));
    img.iStructUseT = structUseWord(rows.size(), bLock);
    img.iCountT = quint8(qMin(rows.size(), kChannelsPerTable));
}

template <typename Image>
void writePressures(Image &img, const QList<TWizardRow> &rows, int iUnitsP, bool bLock)
{
    using namespace formwriters;
    const QList<int> passport = detail::passportIndices(rows);
    int iDevices = 0; // measured rows so far: the passport record of the next rows without one
    for (int i = 0; i < rows.size() && i < kChannelsPerTable; ++i) {
        const TWizardRow &row = rows.at(i);
        auto &rec = img.pressParams[i];
        putName(rec.sName, int(sizeof(rec.sName)), row.sHeader);
        const int k = passport.at(i);
        rec.sources[0] = quint8(k >= 0 ? k : iDevices);
        switch (row.kind) {
        case tablegen::rowConst:
            rec.iType = pressConst;
            rec.iEmergency = emergNotProcessed;
            rec.fConst = constRowValue(row.cell(0));
            break;
        case tablegen::rowMeasured: {
            ++iDevices;
            if (row.iEmergency >= 0) {
                rec.iEmergency = quint8(row.iEmergency);
                if (row.iEmergency == emergReplace)
                    rec.fConst = replaceValue(row.sEmergencyText);
                rec.fStartMarkES = number(row.cell(3));
                rec.fEndMarkES = number(row.cell(4));
                rec.fAtMinCurrent = number(row.cell(5));
                rec.fAtMaxCurrent = number(row.cell(6));
            }
            const bool bPassport = k >= 0 && k < detail::countOf(img.pressuremeters);
            float fMin = 0, fMax = 0;
            if (codes::currentRangeLimits(row.iCombo, &fMin, &fMax)) {
                rec.iType = quint8(row.iCombo);
                if (bPassport) {
                    img.pressuremeters[k].fMinCurrent = fMin;
                    img.pressuremeters[k].fMaxCurrent = fMax;
                }
            }
            if (bPassport) {
                auto &pm = img.pressuremeters[k];
                if (!row.cell(0).isEmpty())
                    putName(pm.sName, int(sizeof(pm.sName)), row.cell(0));
                if (!row.cell(7).isEmpty())
                    putText(pm.sNumber, int(sizeof(pm.sNumber)), row.cell(7));
                detail::putCheckDate(pm, row.checkDate);
            }
            break;
        }
        default:
            rec.iType = pressPcs;
            rec.iEmergency = emergNotProcessed;
            rec.fConst = coldSourcePressure(iUnitsP);
            break;
        }
    }
    detail::clearFrom(img.pressuremeters, iDevices);
    img.iStructUseP = structUseWord(rows.size(), bLock);
    img.iCountP = quint8(qMin(rows.size(), kChannelsPerTable));
}

/// The three tables into `img`; `bLock` marks every used channel as locked
/// in the archive too (the "Structure of use" words).
template <typename Image> void writeTables(Image &img, const TWizardTables &tables, bool bLock)
{
    writeVolumes(img, tables.volumes, bLock);
    writeTemps(img, tables.temps, bLock);
    writePressures(img, tables.pressures, tables.iUnitsP, bLock);
}

} // namespace tablewriters
