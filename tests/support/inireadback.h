#pragma once
// Every key of an ini file as the settings object reads it, as a later
// start of the program would: from a copy under a name never read before.
// (The settings object answers from what it keeps of a file it has read
// while the file's size and time, to the millisecond, look unchanged; a
// file rewritten within that millisecond would read as it was.)
//
//     QCOMPARE(iniKeysOf(sPath, "UTF-8"), expected);

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariantMap>

/// `pCodec`: the ini codec (nullptr: the settings' default); a missing file
/// has no keys.
inline QVariantMap iniKeysOf(const QString &sPath, const char *pCodec = nullptr)
{
    QTemporaryDir dir;
    const QString sCopy = dir.filePath(QStringLiteral("read.ini"));
    if (!QFile::copy(sPath, sCopy))
        return QVariantMap();
    QSettings ini(sCopy, QSettings::IniFormat);
    if (pCodec)
        ini.setIniCodec(pCodec);
    QVariantMap keys;
    for (const QString &sKey : ini.allKeys())
        keys[sKey] = ini.value(sKey);
    return keys;
}
