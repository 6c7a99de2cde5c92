#pragma once
/// Database files damaged as a failing disk leaves them.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace fixtures {

/// Damages `sPath` in place: 64 bytes overwritten in the middle of every
/// page after the first. The schema page and the pages' headers stay
/// readable, so SQLite reads part of the history and would store into the
/// file as if it were whole. False when the file could not be rewritten.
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

/// Damages, as a failing disk does while the program runs, the table page of
/// `sPath` that holds `needle` (a value of one row): its kind byte becomes one
/// no page has, so every read of that page fails, while the pages around it
/// stay whole. The file's change counter moves on, so that a connection
/// holding the file open reads its pages again instead of keeping them. False
/// when no table page holds the needle or the file could not be rewritten.
inline bool damageTablePageHolding(const QString &sPath, const QByteArray &needle)
{
    QFile f(sPath);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    const QByteArray bytes = f.readAll();
    if (bytes.size() < 100)
        return false;
    int iPageSize = (quint8(bytes[16]) << 8) | quint8(bytes[17]);
    if (iPageSize == 1)
        iPageSize = 65536;
    const char kTableLeaf = 0x0D;
    for (int at = bytes.indexOf(needle); at >= 0; at = bytes.indexOf(needle, at + 1)) {
        const qint64 iPage = at - at % iPageSize;
        if (iPage == 0 || bytes[int(iPage)] != kTableLeaf)
            continue; // the schema page, or an index or overflow page
        QByteArray counter = bytes.mid(24, 4);
        counter[3] = char(counter[3] + 1);
        return f.seek(iPage) && f.write(QByteArray(1, '\0')) == 1 && f.seek(24) && f.write(counter) == 4;
    }
    return false;
}

/// The bytes of `sPath` (to show that nothing wrote into it).
inline QByteArray fileBytes(const QString &sPath)
{
    QFile f(sPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace fixtures
