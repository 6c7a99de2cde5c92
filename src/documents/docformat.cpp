/*
 * Turns operand slots into the comma-joined number lists that the channel tables print, and turns
 * rows of cells into HTML table rows with centred cells.
 */
#include "docformat.h"

namespace docs {

QString sumList(const TSlots &s)
{
    QStringList parts;
    for (quint8 b : s)
        parts << QString::number(qint8(b));
    return parts.join(QLatin1Char(','));
}

QString avgPair(const TSlots &s, const QString &sSep)
{
    return QString::number(qint8(s[0])) + sSep + QString::number(qint8(s[1]));
}

QString channelList(const TSlots &s, int n)
{
    QStringList parts;
    for (int i = 0; i < n && i < int(s.size()); ++i)
        parts << QString::number(qint8(s[size_t(i)]) + 1);
    return parts.join(QLatin1Char(','));
}

QString renderRows(const QList<QStringList> &rows)
{
    QString s;
    for (const QStringList &row : rows) {
        s += QLatin1String("<tr>");
        for (const QString &cell : row)
            s += QLatin1String("<td align=\"center\">") + cell + QLatin1String("</td>");
        s += QLatin1String("</tr>");
    }
    return s;
}

} // namespace docs
