/*
 * Moves the tariff schedule between the tables of a device record and the cell texts of the tariff
 * dialogs. tariffTables points at the arrays of the global record serving a device type, and
 * patternPoints and changedDayList read a table up to its 0xFF end marker. readPattern and
 * readChangedDays return data only when every row passes. The store functions write that data back
 * with a new marker, so callers store only after ok().
 */
#include "tariffs.h"

#include "images/globals.h"

#include <QSet>
#include <cstring>

namespace tariffs {

namespace {

// The pointers address the record's own arrays, so a write through them changes the global record
// directly.
template <typename Record> TTariffTables tablesOf(Record &cfg)
{
    return TTariffTables{&cfg.timeTariffs, &cfg.changedDays};
}

/// A whole decimal number without sign; false for anything else.
bool readNumber(const QString &sText, int *pValue)
{
    // Three characters at most keep toInt in range, and signs and spaces fail the digit test. For
    // example, "007" yields 7 and "-1" yields false.
    if (sText.isEmpty() || sText.size() > 3)
        return false;
    for (QChar c : sText)
        if (c < '0' || c > '9')
            return false;
    *pValue = sText.toInt();
    return true;
}

bool isEmptyCell(const QString &s)
{
    return s.trimmed().isEmpty();
}

constexpr int kDaysInMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

} // namespace

TTariffTables tariffTables(int iDevType)
{
    switch (recordTypeOf(iDevType)) {
    case typeDev741:
        return tablesOf(g_cfg741);
    case typeDev742Old:
        return tablesOf(g_cfg742Old);
    case typeDev742New:
        return tablesOf(g_cfg742New);
    case typeDev743:
        return tablesOf(g_cfg743);
    default:
        return TTariffTables{};
    }
}

void rebuildElectChannels(const TTimeTable &timeTariffs)
{
    // Emptied first so that no channel of an image edited earlier stays in the list.
    g_listElectChannels.clear();
    findElectroTarifes(timeTariffs);
}

void rebuildElectChannels(int iDevType)
{
    const TTariffTables t = tariffTables(iDevType);
    // An unknown type leaves the list empty instead of keeping the previous image's channels.
    if (!t.isValid()) {
        g_listElectChannels.clear();
        return;
    }
    rebuildElectChannels(*t.pTimeTariffs);
}

QList<TSwitchPoint> patternPoints(const TPatternRow &row)
{
    QList<TSwitchPoint> points;
    for (const TTimeTariff &e : row) {
        if (e.iHour == 0xFF)
            break;
        points << TSwitchPoint{e.iHour, e.iTariff};
    }
    return points;
}

QString hourText(quint8 iHour)
{
    return QString::number(iHour);
}

QString tariffText(quint8 iTariff)
{
    return QStringLiteral("C") + QString::number(iTariff);
}

TPatternCheck readPattern(const QList<TRowCells> &rows)
{
    TPatternCheck check;
    // iRow names the first row past the limit: with six points allowed, a seventh row gives iRow
    // 6.
    if (rows.size() > kTariffPoints) {
        check.error = TPatternError::TooManyRows;
        check.iRow = kTariffPoints;
        return check;
    }
    // All rows are checked for repeats by trimmed text before any row is read. So if rows 0 and 2
    // both show "7", the result is RepeatedHour at row 2, even if row 1 is bad.
    for (int i = 0; i < rows.size(); ++i) {
        for (int k = i + 1; k < rows.size(); ++k) {
            if (!isEmptyCell(rows[i].s0) && rows[i].s0.trimmed() == rows[k].s0.trimmed()) {
                check.error = TPatternError::RepeatedHour;
                check.iRow = k;
                return check;
            }
        }
    }
    QList<TSwitchPoint> points;
    for (int i = 0; i < rows.size(); ++i) {
        check.iRow = i;
        if (isEmptyCell(rows[i].s0) || isEmptyCell(rows[i].s1)) {
            check.error = TPatternError::EmptyCell;
            return check;
        }
        int iHour = 0;
        // Leading zeros pass, so "023" reads as 23, while "24" fails the range.
        if (!readNumber(rows[i].s0.trimmed(), &iHour) || iHour > 23) {
            check.error = TPatternError::BadHour;
            return check;
        }
        const QString sTariff = rows[i].s1.trimmed();
        int iTariff = 0;
        // The prefix may be "c" or "C". "C" alone fails because readNumber refuses empty text, and
        // "C5" fails the range 1-4.
        if (!sTariff.startsWith('C', Qt::CaseInsensitive) || !readNumber(sTariff.mid(1), &iTariff) ||
            iTariff < 1 || iTariff > 4) {
            check.error = TPatternError::BadTariff;
            return check;
        }
        points << TSwitchPoint{quint8(iHour), quint8(iTariff)};
    }
    check.iRow = -1;
    check.points = points;
    return check;
}

void storePattern(TPatternRow &row, const QList<TSwitchPoint> &points)
{
    // More than kTariffPoints points are cut to the first kTariffPoints, which leaves no room for
    // a marker.
    const int n = qMin(int(points.size()), kTariffPoints);
    for (int e = 0; e < n; ++e)
        row[e] = TTimeTariff{points[e].iHour, points[e].iTariff};
    if (n < kTariffPoints)
        row[n] = TTimeTariff{0xFF, 0xFF};
}

QList<TDayEntry> changedDayList(const TDayTable &days)
{
    QList<TDayEntry> list;
    for (const TChangedDay &d : days) {
        if (d.iDay == 0xFF)
            break;
        list << TDayEntry{d.iDay, d.iMonth, d.iDayType};
    }
    return list;
}

QString dateText(quint8 iDay, quint8 iMonth)
{
    return QStringLiteral("%1.%2").arg(iDay, 2, 10, QChar('0')).arg(iMonth, 2, 10, QChar('0'));
}

bool parseDate(const QString &sText, quint8 *piDay, quint8 *piMonth)
{
    const QStringList parts = sText.trimmed().split('.');
    if (parts.size() != 2)
        return false;
    int iDay = 0;
    int iMonth = 0;
    if (parts[0].size() > 2 || parts[1].size() > 2 || !readNumber(parts[0], &iDay) ||
        !readNumber(parts[1], &iMonth))
        return false;
    // The month is checked first so that it can index kDaysInMonth. "31.04" fails since April has
    // 30 days, while "29.02" passes.
    if (iMonth < 1 || iMonth > 12 || iDay < 1 || iDay > kDaysInMonth[iMonth - 1])
        return false;
    *piDay = quint8(iDay);
    *piMonth = quint8(iMonth);
    return true;
}

TDaysCheck readChangedDays(const QList<TRowCells> &rows, const QStringList &dayTypeTexts)
{
    TDaysCheck check;
    if (rows.size() > kChangedDays) {
        check.error = TDaysError::TooManyRows;
        check.iRow = kChangedDays;
        return check;
    }
    QList<TDayEntry> days;
    for (int i = 0; i < rows.size(); ++i) {
        check.iRow = i;
        if (isEmptyCell(rows[i].s0) || isEmptyCell(rows[i].s1)) {
            check.error = TDaysError::EmptyCell;
            return check;
        }
        TDayEntry d{0, 0, 0};
        if (!parseDate(rows[i].s0, &d.iDay, &d.iMonth)) {
            check.error = TDaysError::BadDate;
            return check;
        }
        // The cell is matched exactly against the untrimmed texts. An index of 3 or more is
        // refused, so only the first three texts count.
        const int iType = dayTypeTexts.indexOf(rows[i].s1);
        if (iType < 0 || iType > 2) {
            check.error = TDaysError::BadDayType;
            return check;
        }
        d.iDayType = quint8(iType + 1);
        days << d;
    }
    check.iRow = -1;
    check.days = days;
    return check;
}

void storeChangedDays(TDayTable &days, const QList<TDayEntry> &list)
{
    if (list.isEmpty()) {
        // days is a reference to the array, so sizeof covers the whole table and every byte of
        // every entry becomes 0xFF.
        std::memset(days, 0xFF, sizeof(days));
        return;
    }
    const int n = qMin(int(list.size()), kChangedDays);
    for (int i = 0; i < n; ++i)
        days[i] = TChangedDay{list[i].iDay, list[i].iMonth, list[i].iDayType};
    if (n < kChangedDays)
        days[n] = TChangedDay{0xFF, 0xFF, 0xFF};
}

} // namespace tariffs
