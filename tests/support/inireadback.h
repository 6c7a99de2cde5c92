#pragma once
// What the settings object (Qt's own ini reader) reads of an ini file, key
// by key, as a later start of a program would: each key by its name, from
// a settings object of its own on a copy under a name never read before.
// Both matter: the settings object answers from what it keeps of a file it
// has read while the file's size and time look unchanged, and a read by
// name finds a key only in the one section its name leads to, while a list
// of all keys gathers every section (a "main\\a" under [General] is listed,
// and never read as "main/a").
//
// Never give it a file that holds a value in the settings object's binary
// form of a kind the program does not decode (`settingsfiles::iniReadable`
// false): the settings object itself may stop the program on a damaged one.
//
//     QCOMPARE(iniKeysOf(sPath, "UTF-8"), expected);

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariantMap>

#include <utility>

namespace inireadback {

/// Whether two values read are the same: equal and of one type, or the same
/// to the byte (a NaN read from an "@Variant(...)" is not equal even to itself).
inline bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a == b && a.userType() == b.userType())
        return true;
    const auto streamed = [](const QVariant &value) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << value;
        return bytes;
    };
    return streamed(a) == streamed(b);
}

/// A copy of `data` under a name never used before (nothing when it cannot be made).
inline QString freshCopy(const QByteArray &data)
{
    static QTemporaryDir dir;
    static int iFile = 0;
    const QString sPath = dir.filePath(QStringLiteral("read%1.ini").arg(++iFile));
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QString();
    return sPath;
}

inline QByteArray bytesOf(const QString &sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// What `read(settings)` gives of a settings object of its own (with the
/// ini codec `pCodec`, if any) on a fresh copy of `data`.
template <typename Read> auto freshRead(const QByteArray &data, const char *pCodec, Read read)
{
    const QString sCopy = freshCopy(data);
    decltype(read(std::declval<QSettings &>())) result;
    {
        QSettings ini(sCopy, QSettings::IniFormat);
        if (pCodec)
            ini.setIniCodec(pCodec);
        result = read(ini);
    }
    QFile::remove(sCopy);
    return result;
}

/// What a fresh read of `sKey` gives; `*pFound` false (and an invalid
/// value) when the read finds no such key.
inline QVariant freshValue(const QByteArray &data, const QString &sKey, const char *pCodec, bool *pFound)
{
    // A name of no parts is refused (with a warning and no value, whatever
    // the default): no read by name finds such a key.
    if (sKey.split(QLatin1Char('/'), Qt::SkipEmptyParts).isEmpty()) {
        *pFound = false;
        return QVariant();
    }
    // A default no file holds tells a key read as nothing from no key.
    static const QString kAbsent = QStringLiteral("\x01\x02 no such key \x02\x01");
    const QVariant value = freshRead(data, pCodec, [&](QSettings &ini) { return ini.value(sKey, kAbsent); });
    *pFound = value != QVariant(kAbsent);
    return *pFound ? value : QVariant();
}

/// The keys of `sGroup` that a fresh read lists.
inline QStringList freshChildKeys(const QByteArray &data, const QString &sGroup, const char *pCodec)
{
    return freshRead(data, pCodec, [&](QSettings &ini) {
        ini.beginGroup(sGroup);
        return ini.childKeys();
    });
}

/// Every key that a fresh read lists (`allKeys`), as it lists them: found by
/// their names or not.
inline QStringList freshAllKeys(const QByteArray &data, const char *pCodec)
{
    return freshRead(data, pCodec, [](QSettings &ini) { return ini.allKeys(); });
}

/// Every key of the ini bytes `data` that a fresh read by its name finds,
/// with what it reads; `extraKeys` are tried too (a key the list of all keys
/// does not name can still be found by its name).
inline QVariantMap iniKeysOfBytes(const QByteArray &data, const char *pCodec,
                                  const QStringList &extraKeys = QStringList())
{
    const QStringList keys = extraKeys + freshAllKeys(data, pCodec);
    QVariantMap read;
    for (const QString &sKey : keys) {
        // Listed with empty parts ("a//b"), a key is looked up as another.
        if (sKey.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/')) != sKey)
            continue;
        bool bFound = false;
        const QVariant value = freshValue(data, sKey, pCodec, &bFound);
        if (bFound)
            read.insert(sKey, value);
    }
    return read;
}

} // namespace inireadback

/// Every key of the ini file `sPath` that a fresh read by its name finds,
/// with what it reads. `pCodec`: the ini codec (nullptr: the settings'
/// default); a missing file has no keys.
inline QVariantMap iniKeysOf(const QString &sPath, const char *pCodec = nullptr,
                             const QStringList &extraKeys = QStringList())
{
    if (!QFile::exists(sPath))
        return QVariantMap();
    return inireadback::iniKeysOfBytes(inireadback::bytesOf(sPath), pCodec, extraKeys);
}
