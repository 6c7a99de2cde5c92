// The ini text as the settings object (Qt 5's ini format) reads and writes
// it, to the byte: a value written here must read back as the value set,
// and a line kept must read as it did.

#include "iniedit.h"

#include <QMap>
#include <QTextCodec>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace settingsfiles {

namespace {

/// What the settings object reads of a key's value before it takes its '@'
/// forms apart: one text, or a list of them (a value with a comma outside
/// quotes).
struct TIniValue {
    QStringList texts;
    bool bList = false;
    bool operator==(const TIniValue &other) const { return bList == other.bList && texts == other.texts; }
};

/// A key's line: its key with its section ("main/sPort"), its value, and
/// where the value's bytes lie (without the blanks around them).
struct TIniEntry {
    QString sKey;
    QString sSection; ///< its section's prefix ("main/"; none for [General])
    TIniValue value;
    int iValueStart = 0;
    int iValueEnd = 0;
};

/// A section as the file holds it: one of its headers, or the keys before
/// the first header.
struct TIniSection {
    QString sPrefix; ///< what it puts before its keys' names: "main/"; none for [General]
    bool bHeader = false;
    int iHeaderEnd = 0; ///< where its header's line ends
    int iLastKey = -1;  ///< where its last key's line ends; -1: it has none
};

struct TIniText {
    QList<TIniEntry> entries; ///< in the file's order
    QList<TIniSection> sections;
    QTextCodec *pCodec = nullptr; ///< what the values are read with
    bool bMark = false;           ///< the file starts with a UTF-8 mark
};

/// A logical line: its bytes after the blanks before it, and its '='
/// outside quotes (-1: none).
struct TIniLine {
    int iStart = 0;
    int iEnd = 0;
    int iEquals = -1;
};

const char kUtf8Mark[] = "\xEF\xBB\xBF";

bool isIniBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isHexDigit(uint c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// Reads the logical line from `*piPos` on, up to `iEnd`, as the settings
/// object cuts the file: a line goes on past an end of line inside quotes
/// or after a backslash, and ends at a ';' outside quotes, which starts a
/// comment when it starts the line. False when no line is left.
bool readIniLine(const QByteArray &data, int iEnd, int *piPos, TIniLine *pLine)
{
    bool bInQuotes = false;
    pLine->iEquals = -1;
    int iStart = *piPos;
    while (iStart < iEnd && isIniBlank(data[iStart]))
        ++iStart;
    int i = iStart;
    bool bEnded = false;
    while (i < iEnd && !bEnded) {
        const char c = data[i++];
        switch (c) {
        case '=':
            if (!bInQuotes && pLine->iEquals == -1)
                pLine->iEquals = i - 1;
            break;
        case '\n':
        case '\r':
            if (!bInQuotes) {
                --i;
                bEnded = true;
            }
            break;
        case '\\':
            if (i < iEnd) {
                const char escaped = data[i++];
                if (i < iEnd) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
            break;
        case '"':
            bInQuotes = !bInQuotes;
            break;
        case ';':
            if (i == iStart + 1) {
                while (i < iEnd && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < iEnd && isIniBlank(data[i]))
                    ++i;
                iStart = i;
            } else if (!bInQuotes) {
                --i;
                bEnded = true;
            }
            break;
        default:
            break;
        }
    }
    *piPos = i;
    pLine->iStart = iStart;
    pLine->iEnd = i;
    return i > iStart;
}

/// A key's (or section's) name from its bytes: '\' for '/', %XX and %UXXXX
/// for a character by its number, every other byte as a Latin-1 character.
QString iniKeyName(const QByteArray &data, int iFrom, int iTo)
{
    QString sName;
    int i = iFrom;
    while (i < iTo) {
        const char c = data[i];
        if (c == '\\') {
            sName += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != '%' || i == iTo - 1) {
            sName += QLatin1Char(c);
            ++i;
            continue;
        }
        const bool bWide = data[i + 1] == 'U';
        const int iDigits = bWide ? 4 : 2;
        const int iFirst = i + (bWide ? 2 : 1);
        bool bOk = false;
        const int iCode = iFirst + iDigits > iTo ? 0 : data.mid(iFirst, iDigits).toInt(&bOk, 16);
        if (!bOk) {
            sName += QLatin1Char('%');
            ++i;
            continue;
        }
        sName += QChar(iCode);
        i = iFirst + iDigits;
    }
    return sName;
}

/// A value from its bytes `data[i..iTo)`: quotes keep blanks and commas,
/// escapes stand for characters, a comma outside quotes makes a list, and
/// blanks at the ends of an unquoted text are dropped.
TIniValue readIniValue(const QByteArray &data, int i, int iTo, QTextCodec *pCodec)
{
    static const char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                       {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                       {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    TIniValue value;
    QString sText;
    bool bInQuotes = false;
    bool bQuoted = false; // the text had quotes: its blanks are its own
    bool bCut = false;    // the bytes ended inside an escape: nothing is dropped
    int iKeep = 0;        // characters of `sText` before this are never dropped
    const auto skipBlanks = [&] {
        while (i < iTo && (data[i] == ' ' || data[i] == '\t'))
            ++i;
        iKeep = sText.size();
    };
    const auto dropBlanks = [&] {
        int n = sText.size();
        while (n > iKeep && (sText[n - 1] == QLatin1Char(' ') || sText[n - 1] == QLatin1Char('\t')))
            --n;
        sText.truncate(n);
    };
    skipBlanks();
    while (i < iTo && !bCut) {
        const char c = data[i];
        if (c == '\\') {
            if (++i >= iTo) {
                bCut = true;
                break;
            }
            const char escaped = data[i++];
            const auto *pSimple = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                               [escaped](const char *e) { return e[0] == escaped; });
            if (pSimple != std::end(kEscapes)) {
                sText += QLatin1Char((*pSimple)[1]);
            } else if ((escaped == 'x' && i < iTo && isHexDigit(uchar(data[i]))) ||
                       (escaped >= '0' && escaped <= '7')) {
                const uint base = escaped == 'x' ? 16 : 8;
                uint code = escaped == 'x' ? 0 : uint(escaped - '0');
                while (i < iTo &&
                       (base == 16 ? isHexDigit(uchar(data[i])) : data[i] >= '0' && data[i] <= '7')) {
                    const char d = data[i++];
                    code = code * base + uint(d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10);
                }
                sText += QChar(ushort(code));
                bCut = i >= iTo;
            } else if (escaped == 'x') {
                bCut = i >= iTo; // "\x" with no digit: the 'x' is dropped
            } else if ((escaped == '\n' || escaped == '\r') && i < iTo) {
                // A line that goes on: an end of line of two characters is one.
                const char next = data[i];
                if ((next == '\n' || next == '\r') && next != escaped)
                    ++i;
            } // any other escaped character is dropped
            iKeep = sText.size();
        } else if (c == '"') {
            ++i;
            bQuoted = true;
            bInQuotes = !bInQuotes;
            if (!bInQuotes)
                skipBlanks();
        } else if (c == ',' && !bInQuotes) {
            if (!bQuoted)
                dropBlanks();
            value.bList = true;
            value.texts << sText;
            sText.clear();
            bQuoted = false;
            ++i;
            skipBlanks();
        } else {
            int j = i + 1;
            while (j < iTo && data[j] != '\\' && data[j] != '"' && data[j] != ',')
                ++j;
            sText += pCodec ? pCodec->toUnicode(data.constData() + i, j - i)
                            : QString::fromLatin1(data.constData() + i, j - i);
            i = j;
        }
    }
    if (!bCut && !bQuoted)
        dropBlanks();
    value.texts << sText;
    return value;
}

/// The file's keys and sections. The settings object cuts the file into
/// sections at their headers and reads each one's lines on their own, from
/// the end of its header's line (the keys before the first header from the
/// file's first byte, a UTF-8 mark and all): so are they read here.
TIniText parseIni(const QByteArray &data, QTextCodec *pCodec)
{
    TIniText ini;
    ini.bMark = data.startsWith(kUtf8Mark);
    ini.pCodec = ini.bMark ? QTextCodec::codecForName("UTF-8") : pCodec;
    TIniSection section;
    int iSectionStart = 0;
    const auto readSection = [&](int iEnd) {
        int iPos = iSectionStart;
        TIniLine line;
        while (readIniLine(data, iEnd, &iPos, &line)) {
            if (line.iEquals == -1)
                continue; // a comment, or no key
            int iKeyEnd = line.iEquals;
            while (iKeyEnd > line.iStart && (data[iKeyEnd - 1] == ' ' || data[iKeyEnd - 1] == '\t'))
                --iKeyEnd;
            TIniEntry entry;
            entry.sSection = section.sPrefix;
            entry.sKey = section.sPrefix + iniKeyName(data, line.iStart, iKeyEnd);
            entry.value = readIniValue(data, line.iEquals + 1, line.iEnd, ini.pCodec);
            entry.iValueStart = line.iEquals + 1;
            while (entry.iValueStart < line.iEnd &&
                   (data[entry.iValueStart] == ' ' || data[entry.iValueStart] == '\t'))
                ++entry.iValueStart;
            entry.iValueEnd = line.iEnd;
            while (entry.iValueEnd > entry.iValueStart &&
                   (data[entry.iValueEnd - 1] == ' ' || data[entry.iValueEnd - 1] == '\t'))
                --entry.iValueEnd;
            ini.entries << entry;
            section.iLastKey = line.iEnd;
        }
        ini.sections << section;
    };
    int iPos = ini.bMark ? int(std::strlen(kUtf8Mark)) : 0;
    TIniLine line;
    while (readIniLine(data, data.size(), &iPos, &line)) {
        if (data[line.iStart] != '[')
            continue;
        readSection(line.iStart);
        const int iClose = data.indexOf(']', line.iStart);
        const QByteArray name =
            data.mid(line.iStart + 1,
                     (iClose == -1 || iClose >= line.iEnd ? line.iEnd : iClose) - line.iStart - 1)
                .trimmed();
        section = TIniSection();
        section.bHeader = true;
        section.iHeaderEnd = iPos;
        // Compared whole, past a nul byte too: "[General\0x]" is a section of its own.
        if (name.compare("general", Qt::CaseInsensitive) != 0) {
            const QString sName = name.compare("%general", Qt::CaseInsensitive) == 0
                                      ? QString::fromLatin1(name.mid(1))
                                      : iniKeyName(name, 0, name.size());
            section.sPrefix = sName + QLatin1Char('/');
        }
        iSectionStart = iPos;
    }
    readSection(data.size());
    return ini;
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

/// A section's header as the settings object writes it.
QByteArray iniHeader(const QString &sSection)
{
    const QByteArray name = iniKeyBytes(sSection);
    if (name.isEmpty())
        return "[General]";
    return qstricmp(name.constData(), "general") == 0 ? QByteArray("[%General]") : '[' + name + ']';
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

/// The key as the settings object stores it: no empty part between, before
/// or after its '/'.
QString iniKey(const QString &sKey)
{
    return sKey.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

/// The entry of `ini` that the settings object reads for each key. It
/// gathers a section's lines from all its headers and reads the sections in
/// the order of their names, not of the file: of a key given twice, the
/// last line of the last section by name counts ("main/a" of [main] over
/// "main\\a" of [General], wherever each stands).
QMap<QString, int> readEntries(const TIniText &ini)
{
    QList<int> order;
    for (int i = 0; i < ini.entries.size(); ++i)
        order << i;
    std::stable_sort(order.begin(), order.end(),
                     [&ini](int a, int b) { return ini.entries[a].sSection < ini.entries[b].sSection; });
    QMap<QString, int> read;
    for (const int i : order)
        read[ini.entries[i].sKey] = i;
    return read;
}

/// What the settings object reads of every key of `ini`.
QMap<QString, TIniValue> iniKeys(const TIniText &ini)
{
    QMap<QString, TIniValue> keys;
    const QMap<QString, int> read = readEntries(ini);
    for (auto it = read.cbegin(); it != read.cend(); ++it)
        keys[it.key()] = ini.entries[it.value()].value;
    return keys;
}

/// The end of line the file uses (a file from Windows keeps its "\r\n").
QByteArray iniEndOfLine(const QByteArray &data)
{
    const int iEnd = data.indexOf('\n');
    return iEnd > 0 && data[iEnd - 1] == '\r' ? QByteArray("\r\n") : QByteArray("\n");
}

/// True when `data` ends with an end of line (or is empty).
bool endsLine(const QByteArray &data)
{
    return data.isEmpty() || data.endsWith('\n') || data.endsWith('\r');
}

/// `data` with the key `sKey` (stored as the settings object stores it)
/// reading `sText`: the value of its line replaced, or a line of it added.
QByteArray withIniValue(const QByteArray &data, const QString &sKey, const QString &sText, QTextCodec *pCodec)
{
    const TIniText ini = parseIni(data, pCodec);
    const QByteArray text = iniTextBytes(sText, ini.pCodec);
    const int iRead = readEntries(ini).value(sKey, -1);
    if (iRead >= 0) {
        const TIniEntry &entry = ini.entries[iRead];
        if (entry.value == TIniValue{{sText}, false})
            return data;
        return data.left(entry.iValueStart) + text + data.mid(entry.iValueEnd);
    }
    const int iSlash = sKey.indexOf(QLatin1Char('/'));
    const QString sSection = sKey.left(qMax(iSlash, 0));
    const QString sPrefix = sSection.isEmpty() ? QString() : sSection + QLatin1Char('/');
    const QByteArray eol = iniEndOfLine(data);
    const QByteArray line = iniKeyBytes(sKey.mid(iSlash + 1)) + '=' + text + eol;
    // After the last key of its section (the keys before the first header
    // count as one only when there are some).
    for (int s = ini.sections.size() - 1; s >= 0; --s) {
        const TIniSection &section = ini.sections[s];
        if (section.sPrefix != sPrefix || (!section.bHeader && section.iLastKey < 0))
            continue;
        // Past the end of the line (and of a comment on it).
        int iAt = section.iLastKey >= 0 ? section.iLastKey : section.iHeaderEnd;
        while (iAt < data.size() && data[iAt] != '\n' && data[iAt] != '\r')
            ++iAt;
        if (iAt < data.size())
            iAt += data.mid(iAt, 2) == "\r\n" ? 2 : 1;
        const QByteArray before = data.left(iAt);
        return before + (endsLine(before) ? QByteArray() : eol) + line + data.mid(iAt);
    }
    // A blank line before a new section, as the settings object leaves one.
    QByteArray bytes = data;
    if (!bytes.isEmpty())
        bytes += (endsLine(bytes) ? QByteArray() : eol) + eol;
    return bytes + iniHeader(sSection) + eol + line;
}

/// The file that holds `keys` as the settings object writes one: a section
/// for each first part of the keys, in the order they come.
QByteArray freshIni(const QList<QString> &order, const QMap<QString, TIniValue> &keys, QTextCodec *pCodec,
                    bool bMark)
{
    QList<QString> sections;
    QMap<QString, QByteArray> lines;
    for (const QString &sKey : order) {
        // A key of no section that starts with '/' is written whole.
        const int iSlash = sKey.indexOf(QLatin1Char('/'));
        const QString sSection = iSlash > 0 ? sKey.left(iSlash) : QString();
        if (!lines.contains(sSection))
            sections << sSection;
        lines[sSection] += iniKeyBytes(iSlash > 0 ? sKey.mid(iSlash + 1) : sKey) + '=' +
                           iniValueBytes(keys[sKey], pCodec) + '\n';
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
    const TIniText before = parseIni(old, pCodec);
    QMap<QString, TIniValue> expected = iniKeys(before);
    QList<QString> order;
    for (const TIniEntry &entry : before.entries)
        if (!order.contains(entry.sKey))
            order << entry.sKey;
    QByteArray edited = old;
    for (const auto &value : values) {
        const QString sKey = iniKey(value.first);
        const QString sText = iniText(value.second);
        edited = withIniValue(edited, sKey, sText, pCodec);
        expected[sKey] = TIniValue{{sText}, false};
        if (!order.contains(sKey))
            order << sKey;
    }
    // Checked by reading it back as the settings object would.
    if (iniKeys(parseIni(edited, pCodec)) == expected)
        return edited;
    const QByteArray fresh = freshIni(order, expected, before.pCodec, before.bMark);
    if (iniKeys(parseIni(fresh, pCodec)) == expected)
        return fresh;
    return std::nullopt;
}

} // namespace settingsfiles
