// The ini text read as the settings object (Qt 5's ini format) reads it,
// with two changes: a value of its binary form is decoded only when it is of
// one of a fixed list of kinds (decodedKind), and one whose decoding runs
// past its bytes or finds them corrupt is not read (textVariant), where the
// settings object keeps what the decoding left, an empty value mostly.

#include "initext.h"

#include <QDataStream>
#include <QDate>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QTextCodec>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

namespace settingsfiles {

namespace {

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

/// The settings object's ids of the kinds of value decoded from its binary
/// form, a fixed list: nothing, truth values, numbers, characters, texts,
/// byte arrays, dates and times of day. Each is decoded from a fixed number of
/// bytes, or from as many as it says it holds and the value has (texts and
/// byte arrays are read in steps), never from a count or nesting it merely
/// claims, and from the value alone. Every other kind is left undecoded,
/// those whose decoding trusts such a count or nesting (lists, maps) or
/// looks outside the value (a date with a time may name a time zone, which
/// is looked up as a file by that name: one that leads to a named pipe
/// would keep the reading waiting for ever), and also those that would
/// decode as safely (colours, rectangles, sizes, points): no setting of the
/// program is of those kinds, and the list is not widened for them.
bool decodedKind(quint32 iType)
{
    switch (iType) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::SChar:
        return true;
    default:
        return false;
    }
}

/// The binary form's bytes of a text "@Variant(...)" or "@DateTime(...)",
/// and the stream version they were written with; false for any other text.
bool binaryForm(const QString &sText, QByteArray *pBytes, QDataStream::Version *pVersion)
{
    if (!sText.endsWith(QLatin1Char(')')))
        return false;
    int iOffset = 0;
    if (sText.startsWith(QLatin1String("@Variant("))) {
        iOffset = 9;
        *pVersion = QDataStream::Qt_4_0;
    } else if (sText.startsWith(QLatin1String("@DateTime("))) {
        iOffset = 10;
        *pVersion = QDataStream::Qt_5_6;
    } else {
        return false;
    }
    // The closing bracket goes with them, as the settings object leaves it.
    *pBytes = sText.midRef(iOffset).toLatin1();
    return true;
}

/// The kind of value the binary form `bytes` holds, as the settings object
/// takes its id in a stream of `version`; 0 (nothing) when the bytes are too
/// few to hold one.
quint32 binaryKind(const QByteArray &bytes, QDataStream::Version version)
{
    if (bytes.size() < 4)
        return QMetaType::UnknownType;
    quint32 iType = (quint32(uchar(bytes[0])) << 24) | (quint32(uchar(bytes[1])) << 16) |
                    (quint32(uchar(bytes[2])) << 8) | quint32(uchar(bytes[3]));
    if (version < QDataStream::Qt_5_0) {
        // The numbering of the toolkit's version 4, which the plain form keeps.
        if (iType == 127)
            iType = QMetaType::User;
        else if (iType >= 128 && iType != QMetaType::User)
            iType -= 97;
        else if (iType == 75)
            iType = QMetaType::QSizePolicy;
        else if (iType > 75 && iType <= 86)
            iType -= 1;
    }
    return iType;
}

bool textReadable(const QString &sText)
{
    QByteArray bytes;
    QDataStream::Version version;
    return !binaryForm(sText, &bytes, &version) || decodedKind(binaryKind(bytes, version));
}

/// The arguments of "@Rect(1 2 3 4)": the words between the bracket at
/// `iOpen` and the closing one, split at each blank.
QStringList splitArgs(const QString &sText, int iOpen)
{
    QStringList args;
    QString sItem;
    for (int i = iOpen + 1; i < sText.size(); ++i) {
        const QChar c = sText[i];
        if (c == QLatin1Char(')')) {
            args << sItem;
        } else if (c == QLatin1Char(' ')) {
            args << sItem;
            sItem.clear();
        } else {
            sItem += c;
        }
    }
    return args;
}

/// What the settings object makes of one text. `*pWhole` is set false for a
/// value of the binary form that is damaged: its decoding ran past its bytes
/// (the closing ')' among them) or found them corrupt (a text of an odd
/// number of bytes), where the settings object keeps what the decoding left
/// (0, an empty text or byte array, a null date, midnight, nothing); it is
/// left as it is otherwise.
QVariant textVariant(const QString &sText, bool *pWhole)
{
    if (!sText.startsWith(QLatin1Char('@')))
        return sText;
    if (sText.endsWith(QLatin1Char(')'))) {
        QByteArray bytes;
        QDataStream::Version version;
        if (sText.startsWith(QLatin1String("@ByteArray(")))
            return sText.midRef(11, sText.size() - 12).toLatin1();
        if (sText.startsWith(QLatin1String("@String(")))
            return sText.mid(8, sText.size() - 9);
        if (binaryForm(sText, &bytes, &version)) {
            if (!decodedKind(binaryKind(bytes, version)))
                return QVariant();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(version);
            QVariant result;
            try {
                stream >> result;
            } catch (const std::bad_alloc &) {
                // Not expected of the kinds decoded: kept from stopping the program all the same.
                *pWhole = false;
                return QVariant();
            }
            if (stream.status() != QDataStream::Ok) {
                *pWhole = false;
                return QVariant();
            }
            return result;
        }
        if (sText.startsWith(QLatin1String("@Rect("))) {
            const QStringList args = splitArgs(sText, 5);
            if (args.size() == 4)
                return QRect(args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt());
        } else if (sText.startsWith(QLatin1String("@Size("))) {
            const QStringList args = splitArgs(sText, 5);
            if (args.size() == 2)
                return QSize(args[0].toInt(), args[1].toInt());
        } else if (sText.startsWith(QLatin1String("@Point("))) {
            const QStringList args = splitArgs(sText, 6);
            if (args.size() == 2)
                return QPoint(args[0].toInt(), args[1].toInt());
        } else if (sText == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    if (sText.startsWith(QLatin1String("@@")))
        return sText.mid(1);
    return sText;
}

/// What the settings object makes of `value` (of kinds decoded): a text, or
/// a list of texts, each with its "@@" undone; a list with any other '@' form
/// is a list of values, damaged when any of them is (`textVariant`).
QVariant listOrText(const TIniValue &value, bool *pWhole)
{
    if (!value.bList)
        return textVariant(value.texts.value(0), pWhole);
    QStringList texts = value.texts;
    for (QString &sText : texts) {
        if (!sText.startsWith(QLatin1Char('@')))
            continue;
        if (sText.size() >= 2 && sText[1] == QLatin1Char('@')) {
            sText.remove(0, 1);
            continue;
        }
        QVariantList values;
        for (const QString &sEach : value.texts)
            values << textVariant(sEach, pWhole);
        return values;
    }
    return texts;
}

} // namespace

TIniText::TIniText(const QByteArray &data, QTextCodec *pCodec)
{
    m_bMark = data.startsWith(kUtf8Mark);
    // The settings object takes a UTF-8 mark for its codec as it reads the
    // file, and a codec asked for after that (as the program asks, once the
    // settings object is made) in its place.
    m_pCodec = pCodec ? pCodec : m_bMark ? QTextCodec::codecForName("UTF-8") : nullptr;
    // The settings object cuts the file into sections at their headers and
    // reads each one's lines on their own, from the end of its header's line
    // (the keys before the first header from the file's first byte, a UTF-8
    // mark and all); the lines of a section under several headers are read
    // one after the other, the last line of a key counting.
    QString sPrefix;
    int iSectionStart = 0;
    const auto readSection = [&](int iEnd) {
        TSection &section = m_sections[sPrefix];
        int iPos = iSectionStart;
        TIniLine line;
        while (readIniLine(data, iEnd, &iPos, &line)) {
            if (line.iEquals == -1)
                continue; // a comment, or no key
            int iKeyEnd = line.iEquals;
            while (iKeyEnd > line.iStart && (data[iKeyEnd - 1] == ' ' || data[iKeyEnd - 1] == '\t'))
                --iKeyEnd;
            TEntry entry;
            entry.sKey = sPrefix + iniKeyName(data, line.iStart, iKeyEnd);
            entry.value = readIniValue(data, line.iEquals + 1, line.iEnd, m_pCodec);
            section.last.insert(entry.sKey, m_entries.size());
            m_entries << entry;
        }
    };
    int iPos = m_bMark ? int(std::strlen(kUtf8Mark)) : 0;
    TIniLine line;
    while (readIniLine(data, data.size(), &iPos, &line)) {
        if (data[line.iStart] != '[')
            continue;
        readSection(line.iStart);
        // Up to its ']', or to the line's end without one; looked for in the
        // line alone, so that a file of headers without one is not read
        // again to its end for each.
        const char *const pLine = data.constData() + line.iStart;
        const char *const pClose = std::find(pLine, data.constData() + line.iEnd, ']');
        const QByteArray name = data.mid(line.iStart + 1, int(pClose - pLine) - 1).trimmed();
        // Compared whole, past a nul byte too: "[General\0x]" is a section of its own.
        if (name.compare("general", Qt::CaseInsensitive) == 0)
            sPrefix.clear();
        else
            sPrefix =
                (name.compare("%general", Qt::CaseInsensitive) == 0 ? QString::fromLatin1(name.mid(1))
                                                                    : iniKeyName(name, 0, name.size())) +
                QLatin1Char('/');
        iSectionStart = iPos;
    }
    // An empty file has no section at all; any other has one for the keys
    // of no section, however few.
    if (!data.isEmpty())
        readSection(data.size());
}

const TIniText::TSection *TIniText::sectionFor(const QString &sKey) const
{
    if (m_sections.isEmpty())
        return nullptr;
    if (!sKey.contains(QLatin1Char('/'))) {
        const auto it = m_sections.constBegin();
        return it.key().isEmpty() ? &it.value() : nullptr;
    }
    auto it = m_sections.upperBound(sKey);
    if (it == m_sections.constBegin())
        return nullptr;
    --it;
    return !it.key().isEmpty() && sKey.startsWith(it.key()) ? &it.value() : nullptr;
}

const TIniValue *TIniText::find(const QString &sKey) const
{
    const QString sName = normalizedIniKey(sKey);
    if (sName.isEmpty())
        return nullptr;
    const TSection *pSection = sectionFor(sName);
    if (!pSection)
        return nullptr;
    const auto it = pSection->last.constFind(sName);
    return it == pSection->last.constEnd() ? nullptr : &m_entries[it.value()].value;
}

QStringList TIniText::childKeys(const QString &sGroup) const
{
    const QString sPrefix = normalizedIniKey(sGroup) + QLatin1Char('/');
    QStringList keys;
    if (sPrefix.size() == 1)
        return keys; // the program asks for no keys of no group
    if (const TSection *pSection = sectionFor(sPrefix)) {
        for (auto it = pSection->last.constBegin(); it != pSection->last.constEnd(); ++it)
            if (it.key().startsWith(sPrefix) && !it.key().midRef(sPrefix.size()).contains(QLatin1Char('/')))
                keys << it.key().mid(sPrefix.size());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

QList<QPair<QString, TIniValue>> TIniText::readableKeys() const
{
    QList<QPair<QString, TIniValue>> keys;
    QSet<QString> seen;
    for (const TEntry &entry : m_entries) {
        if (seen.contains(entry.sKey))
            continue;
        seen.insert(entry.sKey);
        // A key listed with empty parts ("a//b") is looked up as another.
        if (normalizedIniKey(entry.sKey) != entry.sKey)
            continue;
        if (const TIniValue *pValue = find(entry.sKey))
            keys.append({entry.sKey, *pValue});
    }
    return keys;
}

bool TIniText::holdsUnreadValue() const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
                       [](const TEntry &entry) { return !iniReadable(entry.value); });
}

QString normalizedIniKey(const QString &sKey)
{
    // Nearly every key has no empty part: it is taken as it is.
    if (!sKey.startsWith(QLatin1Char('/')) && !sKey.endsWith(QLatin1Char('/')) &&
        !sKey.contains(QLatin1String("//")))
        return sKey;
    return sKey.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

bool iniReadable(const TIniValue &value)
{
    return std::all_of(value.texts.cbegin(), value.texts.cend(), textReadable);
}

QVariant iniVariant(const TIniValue &value, bool *pReadable)
{
    bool bWhole = iniReadable(value);
    QVariant result;
    if (bWhole)
        result = listOrText(value, &bWhole);
    if (pReadable)
        *pReadable = bWhole;
    return bWhole ? result : QVariant();
}

} // namespace settingsfiles
