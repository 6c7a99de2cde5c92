/*
 * Builds device clock blocks from one QDateTime reading: the 8-byte TCurrentDate record and the
 * 4-byte date of configuring. g_currentDate starts zeroed.
 */
#include "deviceclock.h"

TCurrentDate g_currentDate = {};

TCurrentDate currentDateOf(const QDateTime &time)
{
    const QDate d = time.date();
    const QTime t = time.time();
    TCurrentDate c;
    c.iSecond = quint8(t.second());
    c.iMinute = quint8(t.minute());
    c.iHour = quint8(t.hour());
    c.iDay = quint8(d.day());
    c.iDayOfWeek = quint8(d.dayOfWeek());
    c.iMonth = quint8(d.month());
    c.iYear = quint16(d.year());
    return c;
}

QByteArray currentDateBlock(const QDateTime &time)
{
    const TCurrentDate c = currentDateOf(time);
    // Copies the packed struct's raw bytes, so iYear goes out in host byte order.
    return QByteArray(reinterpret_cast<const char *>(&c), int(sizeof(c)));
}

QByteArray dateOfConfiguringBlock(const QDateTime &time)
{
    const QDate d = time.date();
    QByteArray block;
    block.append(char(time.time().hour()));
    block.append(char(d.day()));
    block.append(char(d.month()));
    // For 2024: 2024 + 48 = 2072, and its low byte is 24.
    block.append(char((d.year() + 48) & 0xFF));
    return block;
}
