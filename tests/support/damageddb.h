#pragma once
/// A database file damaged as a failing disk leaves it: 64 bytes
/// overwritten in the middle of every page after the first. The schema page
/// and the pages' headers stay readable, so SQLite reads part of the history
/// and would store into the file as if it were whole.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace fixtures {

/// Damages `sPath` in place; false when the file could not be rewritten.
inline bool damagePages(const QString &sPath)
{
    QFile f(sPath);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = f.read(100);
    if (header.size() < 100)
        return false;
    int iPageSize = (quint8(header[16]) << 8) | quint8(header[17]);
    if (iPageSize == 1)
        iPageSize = 65536;
    for (qint64 pos = iPageSize; pos < f.size(); pos += iPageSize) {
        if (!f.seek(pos + iPageSize / 2) || f.write(QByteArray(64, char(0xA5))) != 64)
            return false;
    }
    return true;
}

/// The bytes of `sPath` (to show that nothing wrote into it).
inline QByteArray fileBytes(const QString &sPath)
{
    QFile f(sPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace fixtures
