// The settings files written in memory: whatever the old file holds, the
// new bytes are made, and they read, to the program's reader and to a fresh
// read of the settings object itself, key by key, as every value set and
// every other key as it read before.
//
// Input: one byte picks the codec (none, or UTF-8 as the connection
// settings have it), one the number of values set (0 to 3); then each
// value's key (one of a few, by a byte) and text, each text ending at a
// byte 0x01; the rest is the old file.
#include "fuzzinput.h"

#include "../tests/support/inireadback.h"
#include "store/iniedit.h"
#include "store/initext.h"

#include <QCoreApplication>
#include <QTextCodec>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzinput::TInput in(data, size);
    const char *const pCodecName = in.byte() % 2 ? "UTF-8" : nullptr;
    QTextCodec *const pCodec = pCodecName ? QTextCodec::codecForName(pCodecName) : nullptr;
    static const char *const kKeys[] = {"main/sPort",   "main/iAddr", "main/systColor_red",
                                        "sGroup/sName", "General/x",  "solo"};
    const int iValues = in.byte() % 4;
    QList<QPair<QString, QVariant>> values;
    QByteArray rest = in.rest();
    for (int i = 0; i < iValues; ++i) {
        const QString sKey = QLatin1String(kKeys[quint8(rest.isEmpty() ? 0 : rest.at(0)) % std::size(kKeys)]);
        rest.remove(0, 1);
        const int iEnd = rest.indexOf('\x01');
        const QByteArray text = iEnd < 0 ? rest : rest.left(iEnd);
        rest.remove(0, iEnd < 0 ? rest.size() : iEnd + 1);
        // A number now and then, as the colour and the address are stored.
        if (text.size() == 1)
            values.append({sKey, int(quint8(text.at(0)))});
        else
            values.append({sKey, QString::fromUtf8(text)});
    }
    const QByteArray old = rest;
    const std::optional<QByteArray> edited = settingsfiles::iniWithValues(old, values, pCodec);
    fuzzinput::require(edited.has_value(), "every file takes the values set");

    // The program's reader: each key set reads as set, every other key as before.
    const settingsfiles::TIniText before(old, pCodec);
    const settingsfiles::TIniText after(*edited, pCodec);
    QMap<QString, settingsfiles::TIniValue> expected;
    for (const auto &key : before.readableKeys())
        expected.insert(key.first, key.second);
    QStringList setKeys;
    for (const auto &value : values) {
        setKeys << value.first;
        expected.remove(value.first);
    }
    QMap<QString, settingsfiles::TIniValue> read;
    for (const auto &key : after.readableKeys())
        read.insert(key.first, key.second);
    QMap<QString, QString> lastSet; // a key set twice holds the last value
    for (const auto &value : values)
        lastSet.insert(value.first, value.second.toString());
    for (auto it = lastSet.cbegin(); it != lastSet.cend(); ++it)
        fuzzinput::require(read.contains(it.key()) &&
                               settingsfiles::iniVariant(read.take(it.key())) == it.value(),
                           "the program reads every key as set");
    fuzzinput::require(read == expected, "the program reads every other key as before");

    // The settings object, where it can read the file at all (it decodes
    // every line of a section it reads).
    if (before.holdsUnreadValue())
        return 0;
    QVariantMap theirs = inireadback::iniKeysOfBytes(old, pCodecName, setKeys);
    for (const auto &value : values)
        theirs.insert(value.first, value.second.toString());
    const QVariantMap got = inireadback::iniKeysOfBytes(*edited, pCodecName, theirs.keys());
    fuzzinput::require(got.keys() == theirs.keys(), "the new file holds the keys read before and those set");
    for (auto it = theirs.cbegin(); it != theirs.cend(); ++it)
        fuzzinput::require(inireadback::sameValue(got.value(it.key()), it.value()),
                           "every key reads as before, or as it was set");
    return 0;
}
