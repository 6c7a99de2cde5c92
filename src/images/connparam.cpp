/*
 * Checks and displays serial port names: portNameUsable rejects a name containing a NUL, and
 * portNameShown rewrites a name for display with control characters escaped.
 */
#include "connparam.h"

bool portNameUsable(const QString &sPort)
{
    return !sPort.contains(QChar(0));
}

QString portNameShown(const QString &sPort)
{
    QString sShown;
    sShown.reserve(sPort.size());
    for (const QChar c : sPort) {
        const ushort u = c.unicode();
        // DEL (0x7F) is escaped along with the characters below 0x20; everything else, non-ASCII
        // included, is kept.
        if (u >= 0x20 && u != 0x7F) {
            sShown += c;
            continue;
        }
        switch (u) {
        case 0:
            sShown += QLatin1String("\\0");
            break;
        case '\t':
            sShown += QLatin1String("\\t");
            break;
        case '\n':
            sShown += QLatin1String("\\n");
            break;
        case '\r':
            sShown += QLatin1String("\\r");
            break;
        default:
            // Lower-case hexadecimal padded to two digits, so ESC (0x1B) shows as "\x1b".
            sShown += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        }
    }
    return sShown;
}
