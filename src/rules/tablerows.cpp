/*
 * Non-template helpers for rebuilding rows: the check-date range and its clamping, cell number
 * texts, the constant-row label and day-month dates.
 */
#include "tablerows.h"

namespace tablerows {

QDate minCheckDate()
{
    return QDate(2014, 7, 1);
}

QDate maxCheckDate()
{
    return QDate(2054, 7, 1);
}

QDate checkDate(quint8 iDay, quint8 iMonth, quint8 iYear)
{
    // A year byte of 200 reads as -56, which gives 1944, so the minimum date is returned.
    const QDate d(2000 + qint8(iYear), qint8(iMonth), qint8(iDay));
    if (!d.isValid() || d < minCheckDate())
        return minCheckDate();
    return d > maxCheckDate() ? maxCheckDate() : d;
}

QString number(double d)
{
    return QString::number(d, 'g', 6);
}

QString storedNumber(float f)
{
    return loadrules::numberText(double(f));
}

QString constRowText(const QString &sValue)
{
    return QString::fromUtf8("Конст ") + sValue;
}

QDate dayMonth(quint8 iDay, quint8 iMonth)
{
    // 2000 is a leap year, so 29 February stays a valid date.
    return QDate(2000, iMonth, iDay);
}

} // namespace tablerows
