// The ini text written in the settings object's format (Qt 5's ini
// format): a value written here reads back, to the program's reader and to
// the settings object alike, as the value set. The bytes are not the
// settings object's own: its sections and keys keep the order the old file
// named them in (the settings object sorts them), every line ends in LF
// alone, and a section named "general" keeps its case.

#include "iniedit.h"

#include "initext.h"

#include <QMap>
#include <QTextCodec>

#include <cstring>

namespace settingsfiles {

namespace {

const char kUtf8Mark[] = "\xEF\xBB\xBF";

bool isHexDigit(uint c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// A key's name as the settings object writes it.
QByteArray iniKeyBytes(const QString &sName)
{
    static const char kHex[] = "0123456789ABCDEF";
    QByteArray bytes;
    for (const QChar qc : sName) {
        const ushort c = qc.unicode();
        if (c == '/') {
            bytes += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-' || c == '.') {
            bytes += char(c);
        } else if (c <= 0xFF) {
            bytes += '%';
            bytes += kHex[c / 16];
            bytes += kHex[c % 16];
        } else {
            bytes += "%U";
            for (int iShift = 12; iShift >= 0; iShift -= 4)
                bytes += kHex[(c >> iShift) & 0xF];
        }
    }
    return bytes;
}

/// A section's header: as the settings object writes it, but for a section
/// named "general" in any case, whose header keeps the name's case after
/// its '%' (the settings object writes "[%General]" for each, which reads
/// back as "General" alone).
QByteArray iniHeader(const QString &sSection)
{
    const QByteArray name = iniKeyBytes(sSection);
    if (name.isEmpty())
        return "[General]";
    return '[' + QByteArray(qstricmp(name.constData(), "general") == 0 ? "%" : "") + name + ']';
}

/// A text as the settings object writes it: quoted when it holds ';', ','
/// or '=' or starts or ends with a blank; control characters (and, without
/// a codec, every one from 0x7F on) as escapes, a hexadecimal digit after a
/// numbered one by its number too, so that it is not taken as part of it.
/// With a codec the others go raw in it; one that it cannot carry (half of
/// a surrogate pair, say) goes by its number, which reads back the same, and
/// so does a byte-order mark (U+FEFF), which the codec drops where it starts
/// a piece of the value that it decodes.
QByteArray iniTextBytes(const QString &sText, QTextCodec *pCodec)
{
    const bool bCodec = pCodec && !sText.startsWith(QLatin1String("@ByteArray(")) &&
                        !sText.startsWith(QLatin1String("@Variant("));
    QByteArray bytes;
    bool bQuoted = false;
    bool bNumberBefore = false;
    for (int i = 0; i < sText.size(); ++i) {
        const ushort c = sText[i].unicode();
        if (c == ';' || c == ',' || c == '=')
            bQuoted = true;
        if (bNumberBefore && isHexDigit(c)) {
            bytes += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        bNumberBefore = false;
        static const char kNamed[] = "\a\b\f\n\r\t\v\"\\";
        static const char kNames[] = "abfnrtv\"\\";
        const char *pNamed = c != 0 && c < 0x80 ? std::strchr(kNamed, int(c)) : nullptr;
        if (c == 0) {
            bytes += "\\0";
            bNumberBefore = true;
        } else if (pNamed) {
            bytes += '\\';
            bytes += kNames[pNamed - kNamed];
        } else if (c < 0x20 || (c >= 0x7F && !bCodec)) {
            bytes += "\\x" + QByteArray::number(c, 16);
            bNumberBefore = true;
        } else if (bCodec) {
            const int n =
                QChar::isHighSurrogate(c) && i + 1 < sText.size() && sText[i + 1].isLowSurrogate() ? 2 : 1;
            const QString sChar = sText.mid(i, n);
            if ((n == 2 || !QChar::isSurrogate(c)) && c != 0xFEFF && pCodec->canEncode(sChar)) {
                bytes += pCodec->fromUnicode(sChar);
                i += n - 1;
            } else {
                bytes += "\\x" + QByteArray::number(c, 16);
                bNumberBefore = true;
            }
        } else {
            bytes += char(c);
        }
    }
    if (bQuoted || bytes.startsWith(' ') || bytes.endsWith(' '))
        bytes = '"' + bytes + '"';
    return bytes;
}

/// A value's text as the settings object keeps it: a text or number as its
/// text, '@' doubled at its start (the '@' forms are its own), a text with a
/// nul character wrapped whole.
QString iniText(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("@Invalid()");
    QString sText = value.toString();
    if (sText.contains(QChar::Null))
        return QStringLiteral("@String(") + sText + QLatin1Char(')');
    if (sText.startsWith(QLatin1Char('@')))
        sText.prepend(QLatin1Char('@'));
    return sText;
}

/// A value's bytes as the settings object writes it.
QByteArray iniValueBytes(const TIniValue &value, QTextCodec *pCodec)
{
    if (value.bList && value.texts.isEmpty())
        return "@Invalid()";
    QList<QByteArray> texts;
    for (const QString &sText : value.texts)
        texts << iniTextBytes(sText, pCodec);
    return texts.join(", ");
}

/// The file that holds `keys` in the settings object's format: a section
/// for each first part of the keys, sections and keys in the order they
/// come.
QByteArray freshIni(const QList<QString> &order, const QMap<QString, TIniValue> &keys, QTextCodec *pCodec,
                    bool bMark)
{
    QList<QString> sections;
    QMap<QString, QByteArray> lines;
    for (const QString &sKey : order) {
        // Keys without empty parts: one without '/' is of no section.
        const int iSlash = sKey.indexOf(QLatin1Char('/'));
        const QString sSection = sKey.left(qMax(iSlash, 0));
        if (!lines.contains(sSection))
            sections << sSection;
        lines[sSection] += iniKeyBytes(sKey.mid(iSlash + 1)) + '=' + iniValueBytes(keys[sKey], pCodec) + '\n';
    }
    QByteArray bytes = bMark ? QByteArray(kUtf8Mark) : QByteArray();
    for (const QString &sSection : sections)
        bytes += QByteArray(sSection == sections.first() ? "" : "\n") + iniHeader(sSection) + '\n' +
                 lines[sSection];
    return bytes;
}

} // namespace

std::optional<QByteArray> iniWithValues(const QByteArray &old, const QList<QPair<QString, QVariant>> &values,
                                        QTextCodec *pCodec)
{
    const TIniText before(old, pCodec);
    // What a fresh read finds of each key, and nothing it does not find: a
    // line that no read by name reaches is not carried over, which is how
    // every key comes to stand where the reads look for it.
    QList<QString> order;
    QMap<QString, TIniValue> expected;
    for (const auto &key : before.readableKeys()) {
        order << key.first;
        expected.insert(key.first, key.second);
    }
    bool bChanged = false;
    for (const auto &value : values) {
        const QString sKey = normalizedIniKey(value.first);
        const TIniValue set{{iniText(value.second)}, false};
        const TIniValue *pHeld = before.find(sKey);
        bChanged = bChanged || !pHeld || *pHeld != set;
        if (!expected.contains(sKey))
            order << sKey;
        expected.insert(sKey, set);
    }
    // A file that already reads as every value set is left as it is.
    if (!bChanged)
        return old;
    const QByteArray fresh = freshIni(order, expected, before.codec(), before.hasMark());
    // Checked by reading it back as the next start will.
    const TIniText after(fresh, pCodec);
    const QList<QPair<QString, TIniValue>> read = after.readableKeys();
    if (read.size() != expected.size())
        return std::nullopt;
    for (const auto &key : read)
        if (expected.value(key.first) != key.second)
            return std::nullopt;
    return fresh;
}

} // namespace settingsfiles
