#pragma once
/// \file tariffs.h
/// The electricity tariff schedule of an image as the tariff dialogs show
/// and store it: the switch points of one day-type pattern, the changed
/// days, their cell texts, and the checks a table passes before anything of
/// it is written. Also the list of tariff channels rebuilt from one image.
///
/// Storing is all or nothing: a table is checked whole first, and only a
/// table that passes is written, so a refused store leaves the record as it
/// was.

#include "images/imagecommon.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tariffs {

/// A pattern row of `timeTariffs` (one day type).
using TPatternRow = TTimeTariff[kTariffPoints];
/// The whole `timeTariffs` table and the whole `changedDays` table.
using TTimeTable = TTimeTariff[kTariffDayTypes][kTariffPoints];
using TDayTable = TChangedDay[kChangedDays];

/// The tariff tables of the record that serves `iDevType` (7422/7423 serve as
/// 7421); both null for an unknown type.
struct TTariffTables {
    TTimeTable *pTimeTariffs = nullptr;
    TDayTable *pChangedDays = nullptr;
    bool isValid() const { return pTimeTariffs != nullptr; }
};
TTariffTables tariffTables(int iDevType);

/// Empties `g_listElectChannels` and fills it from one tariff table, so that
/// it names exactly the tariffs of the image about to be edited, in the order
/// they are first met.
void rebuildElectChannels(const TTimeTable &timeTariffs);
/// The same over the image of `iDevType`; an unknown type leaves the list empty.
void rebuildElectChannels(int iDevType);

// ---- patterns -----------------------------------------------------------------------

/// One switch point: the tariff `iTariff` (1-4) starts at hour `iHour` (0-23).
struct TSwitchPoint {
    quint8 iHour;
    quint8 iTariff;
    bool operator==(const TSwitchPoint &o) const { return iHour == o.iHour && iTariff == o.iTariff; }
};

/// The switch points a pattern row shows: its entries up to the first whose
/// hour is 0xFF.
QList<TSwitchPoint> patternPoints(const TPatternRow &row);

/// Cell texts: the hour in decimal, the tariff as "C" and its number.
QString hourText(quint8 iHour);
QString tariffText(quint8 iTariff);

/// The cells of one row of a table as the dialog holds them; a null text
/// means the cell has no item.
struct TRowCells {
    QString s0;
    QString s1;
};

enum class TPatternError {
    None,
    RepeatedHour, ///< two rows show the same hour
    EmptyCell,    ///< a row lacks its hour or its tariff
    BadHour,      ///< an hour that is not a whole number 0-23
    BadTariff,    ///< a tariff that is not C1-C4
    TooManyRows,  ///< more than six switch points
};

struct TPatternCheck {
    TPatternError error = TPatternError::None;
    int iRow = -1; ///< 0-based row at fault
    QList<TSwitchPoint> points;
    bool ok() const { return error == TPatternError::None; }
};

/// Checks the rows of a pattern table and reads them: repeated hours first
/// (empty hour cells take no part), then row by row the empty cells, the
/// hour and the tariff. Only a table without faults yields points.
TPatternCheck readPattern(const QList<TRowCells> &rows);

/// Writes the points into a pattern row: entries 0 … n-1, then both bytes of
/// entry n 0xFF when there are fewer than six; the later entries keep their
/// bytes. At most six points are written.
void storePattern(TPatternRow &row, const QList<TSwitchPoint> &points);

// ---- changed days ---------------------------------------------------------------------

/// A changed day as the dialog shows it.
struct TDayEntry {
    quint8 iDay;
    quint8 iMonth;
    quint8 iDayType; ///< TDayType; any other value as stored
    bool operator==(const TDayEntry &o) const
    {
        return iDay == o.iDay && iMonth == o.iMonth && iDayType == o.iDayType;
    }
};

/// The changed days of a record: its entries up to the first whose day is 0xFF.
QList<TDayEntry> changedDayList(const TDayTable &days);

/// "dd.MM", two digits each.
QString dateText(quint8 iDay, quint8 iMonth);
/// Reads "d.M" or "dd.MM" into a day and month that exist in some year
/// (29.02 included); false for any other text.
bool parseDate(const QString &sText, quint8 *piDay, quint8 *piMonth);

enum class TDaysError {
    None,
    EmptyCell,   ///< a row lacks its date or its day type
    BadDate,     ///< a date that is no day of the year
    BadDayType,  ///< a day text that is none of the three day types
    TooManyRows, ///< more than thirty rows
};

struct TDaysCheck {
    TDaysError error = TDaysError::None;
    int iRow = -1;
    QList<TDayEntry> days;
    bool ok() const { return error == TDaysError::None; }
};

/// Checks and reads the rows of the changed-days table. `dayTypeTexts` are
/// the three day-type texts as shown (index = day type - 1).
TDaysCheck readChangedDays(const QList<TRowCells> &rows, const QStringList &dayTypeTexts);

/// Writes the changed days: entries 0 … n-1, then an ending entry of three
/// 0xFF bytes when there are fewer than thirty; the later entries keep their
/// bytes. An empty list clears the table: all 90 bytes become 0xFF.
void storeChangedDays(TDayTable &days, const QList<TDayEntry> &list);

} // namespace tariffs
