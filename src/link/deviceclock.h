#pragma once
/// \file deviceclock.h
/// The two blocks a configuration write builds from the PC clock: the
/// device's current date (register 98) and the date of configuring
/// (register 1537). Each block is built from one reading of the clock, so its
/// fields always name one moment.

#include <QByteArray>
#include <QDateTime>

#pragma pack(push, 1)
/// The device clock as register 98 takes it: 8 bytes.
struct TCurrentDate {
    quint8 iSecond;
    quint8 iMinute;
    quint8 iHour;
    quint8 iDay;
    quint8 iDayOfWeek; ///< 1 Monday .. 7 Sunday
    quint8 iMonth;
    quint16 iYear; ///< full year, little-endian
};
#pragma pack(pop)
static_assert(sizeof(TCurrentDate) == 8, "TCurrentDate is 8 bytes");

/// The clock record last sent by a writer (written only by the writers, in
/// the exchange thread).
extern TCurrentDate g_currentDate;

/// `time` (local) as the device clock record.
TCurrentDate currentDateOf(const QDateTime &time);
/// The 8 bytes of register 98 for `time`.
QByteArray currentDateBlock(const QDateTime &time);
/// The 4 bytes of register 1537 for `time`: hour, day of month, month and the
/// low byte of year + 48 (the year less 2000 for 2000..2255).
QByteArray dateOfConfiguringBlock(const QDateTime &time);
