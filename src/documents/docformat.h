#pragma once
/// \file docformat.h
/// Number formats, operand notations and the row rendering that the tables
/// of both documents share.

#include "docimage.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace docs {

/// Translation context of the texts every document shares (model names).
class QDocuments
{
    Q_DECLARE_TR_FUNCTIONS(QDocuments)
};

/// Ends a printed page: what follows starts a new one.
inline QString pageBreakHtml()
{
    return QStringLiteral("<p style='page-break-after:always;'/>");
}

/// Filler of a cell that does not apply to its row.
inline QString dash()
{
    return QStringLiteral("---");
}

/// A 32-bit float of the image: at most six significant digits, no trailing
/// zeros, exponent form from 1e+06 and below 1e-04.
inline QString num(float f)
{
    return QString::number(double(f), 'g', 6);
}

/// A day, month or hour: decimal, at least two digits.
inline QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

/// A text of the image, a catalogue or the user, made safe for HTML.
inline QString esc(const QString &s)
{
    return s.toHtmlEscaped();
}

/// All six operand slots as signed numbers joined by "," (1,2,0,3,0,0).
QString sumList(const TSlots &s);
/// The first two slots as signed numbers joined by `sSep`.
QString avgPair(const TSlots &s, const QString &sSep);
/// The first `n` slots as 0-based channel numbers printed plus one and
/// joined by ","; an operand not selected (0xFF) prints 0.
QString channelList(const TSlots &s, int n);

/// Rows of cells as "<tr><td align="center">…</td>…</tr>", nothing between rows.
QString renderRows(const QList<QStringList> &rows);

/// Text `i` of a code list, or the dash for a code outside it.
inline QString codeText(const QStringList &list, int i)
{
    return i >= 0 && i < list.size() ? list.at(i) : dash();
}

} // namespace docs
