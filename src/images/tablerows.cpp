/*
 * Helpers for table-row text: a device date clamped to a fixed window, numbers to six significant
 * digits, a nominal flow looked up in a flowmeter catalogue, and a "Конст" cell written and parsed
 * back.
 */
#include "tablerows.h"

#include <cmath>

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
    // The year byte counts from 2000 and is read signed, so 255 gives 1999, which falls below the
    // minimum; an invalid date such as day 31 of month 4 also yields the minimum.
    const QDate d(2000 + qint8(iYear), qint8(iMonth), qint8(iDay));
    if (!d.isValid() || d < minCheckDate())
        return minCheckDate();
    return d > maxCheckDate() ? maxCheckDate() : d;
}

QString number(double d)
{
    return QString::number(d, 'g', 6);
}

QString nominalFlowText(const QList<TFlowmeter> &catalogue, const QString &sName, int iDU, float fMax)
{
    for (const TFlowmeter &fm : catalogue) {
        if (fm.sName != sName)
            continue;
        for (const TFlowmeterDU &du : fm.listDU) {
            if (du.iDU != iDU)
                continue;
            for (const TNomFlow &nf : du.listNomFlow)
                if (std::fabs(nf.dMax - double(fMax)) < 0.000001)
                    return number(nf.dFlow);
        }
    }
    return QString();
}

QString constRowText(double dValue)
{
    return QString::fromUtf8("Конст ") + number(dValue);
}

double constRowValue(const QString &sCell, bool *pbOk)
{
    // The second space-separated word is taken, so "Конст 2.5" gives 2.5. A non-numeric or
    // infinite value gives 0 with *pbOk false; pbOk must not be null.
    const QString sValue = sCell.section(QLatin1Char(' '), 1, 1);
    bool bOk = false;
    const double d = sValue.toDouble(&bOk);
    *pbOk = bOk && std::isfinite(d);
    return *pbOk ? d : 0.0;
}

} // namespace tablerows
