// The settings files edited in memory: whatever the old file holds, the new
// bytes must read, to the settings object itself, as every value set and
// every other key as it read before; or nothing is written at all.
//
// Input: one byte picks the codec (none, or UTF-8 as the connection
// settings have it), one the number of values set (0 to 3); then each
// value's key (one of a few, by a byte) and text, each text ending at a
// byte 0x01; the rest is the old file.
#include "fuzzinput.h"

#include "store/iniedit.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {

/// A key the settings object lists and also reads by that name: it looks
/// a key up without empty parts, so one listed with them ("a//b", from a
/// file's "\\b" in [a], or an empty one) is read as another, or not at all.
bool readableByName(const QString &sKey)
{
    return !sKey.isEmpty() && !sKey.contains(QLatin1String("//")) && !sKey.startsWith(QLatin1Char('/')) &&
           !sKey.endsWith(QLatin1Char('/'));
}

/// Whether two values read are the same: equal, or the same to the byte (a
/// NaN read from an "@Variant(...)" is not equal even to itself).
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a == b)
        return true;
    const auto streamed = [](const QVariant &value) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << value;
        return bytes;
    };
    return streamed(a) == streamed(b);
}

/// What the settings object reads of the ini bytes `data`. Every read is of
/// a file of a new name: the settings object answers from what it keeps of
/// a file whose size and time look unchanged.
QVariantMap readBack(const QByteArray &data, QTextCodec *pCodec, bool *pOk)
{
    static QTemporaryDir dir;
    static int iFile = 0;
    const QString sPath = dir.filePath(QStringLiteral("settings%1.ini").arg(++iFile));
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        *pOk = false;
        return QVariantMap();
    }
    file.close();
    QVariantMap keys;
    {
        QSettings ini(sPath, QSettings::IniFormat);
        if (pCodec)
            ini.setIniCodec(pCodec);
        for (const QString &sKey : ini.allKeys())
            if (readableByName(sKey))
                keys.insert(sKey, ini.value(sKey));
    }
    QFile::remove(sPath);
    *pOk = true;
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzinput::TInput in(data, size);
    QTextCodec *const pCodec = in.byte() % 2 ? QTextCodec::codecForName("UTF-8") : nullptr;
    static const char *const kKeys[] = {"main/sPort", "main/iAddr", "main/systColor_red", "sGroup/sName",
                                        "General/x", "solo"};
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
    if (!edited)
        return 0;
    bool bOk = false;
    QVariantMap expected = readBack(old, pCodec, &bOk);
    if (!bOk)
        return 0;
    const QVariantMap got = readBack(*edited, pCodec, &bOk);
    if (!bOk)
        return 0;
    for (const auto &value : values)
        expected.insert(value.first, value.second.toString());
    fuzzinput::require(got.keys() == expected.keys(), "the edited file holds the keys it held and those set");
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        fuzzinput::require(sameValue(got.value(it.key()), it.value()),
                           "every key reads as before, or as it was set");
    return 0;
}
