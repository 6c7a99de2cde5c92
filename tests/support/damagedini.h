#pragma once
/// Values of the settings object's binary form ("@Variant(...)") that a
/// settings file may hold damaged or made by hand. Some are of kinds whose
/// decoding trusts a count or a nesting written in them: the settings object
/// asks for more memory than there is (and throws) on a count, and goes as
/// deep as the nesting says (on a file longer than the program reads, deeper
/// than a thread's stack holds). The others are of kinds the program decodes,
/// but their bytes end before their data does: the settings object keeps
/// what the decoding left, an empty text or byte array, a null date, the
/// number 0, no value at all for the form that ends before its kind, and
/// the list with an empty text as its second value.
///
///     file.write("[main]\nsPort=COM4\nx=" + damagedini::value(damagedini::kinds().first()) + "\n");

#include <QByteArray>
#include <QList>

namespace damagedini {

struct TKind {
    const char *sName;
    QByteArray payload;              ///< the value's binary form, before it is written as text
    const char *sForm = "@Variant("; ///< what the file holds before the payload
};

/// One of each kind.
inline QList<TKind> kinds()
{
    const auto be32 = [](quint32 i) {
        return QByteArray(1, char(i >> 24)) + char(i >> 16) + char(i >> 8) + char(i);
    };
    QByteArray nested;
    // As deep as a settings file the program reads holds twice, written as
    // text (17 bytes a level).
    for (int i = 0; i < 900; ++i)
        nested += be32(9) + be32(1); // a list of one value, that value...
    nested += be32(2) + be32(5);     // ... down to the number 5
    return {
        {"a list that claims 2^31 values", be32(9) + be32(0x7fffffff)},
        {"a list of texts that claims 2^31 texts", be32(11) + be32(0x7fffffff)},
        {"lists nested 900 deep", nested},
        // The form of a date and time, holding the same list instead (its
        // stream version has a null flag after the kind).
        {"a date form holding a list that claims 2^31 values",
         be32(9) + QByteArray(1, '\0') + be32(0x7fffffff), "@DateTime("},
        // Cut short: with the closing ')', which the decoding takes for a
        // byte of the value, one byte or more is still missing.
        {"a text that claims 2^31 bytes and holds 2", be32(10) + be32(0x80000000) + "ab"},
        {"a byte array that claims 2^31 bytes and holds 2", be32(12) + be32(0x80000000) + "ab"},
        {"a date cut short", be32(14) + QByteArray("\0%", 2)},
        {"a number cut short", be32(2) + QByteArray("\0\5", 2)},
        {"a form that ends before its kind", QByteArray()},
        {"a list of a text and a text cut short", be32(10) + be32(4) + "a", "x, @Variant("},
    };
}

/// The value as a settings file holds it: its form, each byte by its number.
inline QByteArray value(const TKind &kind)
{
    QByteArray text = kind.sForm;
    for (const char c : kind.payload)
        text += '\\' + QByteArray::number(uchar(c), 8); // the next '\\' ends each number
    return text + ')';
}

} // namespace damagedini
