// The settings readers: whatever a settings file holds, reading it ends, and
// stops nothing; a file longer than the reader takes is refused as such, and
// the log names a value not read exactly when a key asked for holds one.
// Where the settings object itself can read the file (it holds no value of
// its binary form of a kind the program does not decode), the keys compared
// with a fresh read of it by name are: those the program's reader lists,
// those a fresh read lists (which a read by name may yet not find), and
// seventeen fixed names: the thirteen the program reads (a steel entry's as
// "steelType/type01") and four that try how a read by name finds a key (one
// of no section, one of a section named General, one of a group in a group,
// and "/main//sPort/" with its empty parts); and the lists of keys of three
// groups ("main", "steelType", "General"). A damaged value of a kind decoded
// is left out of the comparison: the settings object reads it as an empty
// value mostly, the program as the key's default.
//
// Input: one byte picks the codec (none, UTF-8 as the connection settings
// have it, or the code page of the steel list); the rest is the file.
#include "fuzzinput.h"

#include "../tests/support/inireadback.h"
#include "store/filewrite.h"
#include "store/initext.h"
#include "store/settingsfiles.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextCodec>

#include <cerrno>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzinput::TInput in(data, size);
    static const char *const kCodecs[] = {nullptr, "UTF-8", "Windows-1251"};
    const char *const pCodecName = kCodecs[in.byte() % 3];
    QTextCodec *const pCodec = pCodecName ? QTextCodec::codecForName(pCodecName) : nullptr;
    const QByteArray bytes = in.rest();

    static QTemporaryDir dir;
    const QString sPath = dir.filePath(QStringLiteral("settings.ini"));
    {
        QFile file(sPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 0;
    }
    const settingsfiles::TIniReader reader(sPath, filewrite::TPlace::ProgramFile, pCodec);
    if (bytes.size() > settingsfiles::TIniReader::kMaxBytes) {
        fuzzinput::require(reader.error() == EFBIG && reader.bytes().isEmpty(), "a file too long is refused");
        return 0;
    }
    fuzzinput::require(reader.reason().isEmpty() && reader.bytes() == bytes, "a regular file is read whole");
    // The keys the program reads, and every key the file names.
    QStringList keys{"main/sPort",
                     "main/sBaudRate",
                     "main/iIndexBaudrate",
                     "main/iAddr",
                     "main/systColor_red",
                     "main/systColor_green",
                     "main/systColor_blue",
                     "main/lineUpManualconfig",
                     "main/name",
                     "main/address",
                     "main/tel",
                     "main/email",
                     "steelType/type01",
                     "solo",
                     "General/x",
                     "main/a/b",
                     "/main//sPort/"};
    const settingsfiles::TIniText text(bytes, pCodec);
    bool bReadable = true;
    for (const auto &key : text.readableKeys()) {
        keys << key.first;
        bool bRead = false;
        settingsfiles::iniVariant(key.second, &bRead);
        bReadable = bReadable && bRead;
        fuzzinput::require(text.find(key.first) && *text.find(key.first) == key.second,
                           "a key listed as read is found with its value");
    }
    static const QString kAbsent = QStringLiteral("\x01 absent \x01");
    QMap<QString, QVariant> ours;
    for (const QString &sKey : keys)
        ours.insert(sKey, reader.value(sKey, kAbsent));
    const QStringList groups{"main", "steelType", "General"};
    for (const QString &sGroup : groups)
        reader.childKeys(sGroup);
    fuzzinput::require(bReadable == reader.logLine().isEmpty(), "a value not read is said in the log");

    // A value of its binary form that the program does not read may stop
    // the settings object (on any line of a section it reads): it is asked
    // about files without one.
    if (text.holdsUnreadValue())
        return 0;
    for (const QString &sKey : inireadback::freshAllKeys(bytes, pCodecName))
        if (!ours.contains(sKey))
            ours.insert(sKey, reader.value(sKey, kAbsent));
    for (auto it = ours.cbegin(); it != ours.cend(); ++it) {
        const QString &sKey = it.key();
        bool bRead = true;
        if (const settingsfiles::TIniValue *pValue = text.find(sKey))
            settingsfiles::iniVariant(*pValue, &bRead);
        if (!bRead)
            continue; // damaged
        bool bFound = false;
        const QVariant theirs = inireadback::freshValue(bytes, sKey, pCodecName, &bFound);
        fuzzinput::require(bFound ? inireadback::sameValue(it.value(), theirs)
                                  : it.value() == QVariant(kAbsent),
                           "every key reads as a fresh read of the settings object reads it");
    }
    for (const QString &sGroup : groups)
        fuzzinput::require(reader.childKeys(sGroup) == inireadback::freshChildKeys(bytes, sGroup, pCodecName),
                           "a group lists the keys that a fresh read of the settings object lists");
    return 0;
}
