#pragma once
/// \file initext.h
/// The settings' ini files as the program reads them. The text is cut into
/// sections, keys and values as the settings object (Qt's ini format) cuts
/// it, a key is found where a fresh read of it by name finds it (in the one
/// section the key's name leads to), and a value is made what the settings
/// object makes of it. The settings reader and the store share this one
/// reading, so that what a store writes is what the next start reads.
///
/// Unlike the settings object, this reading decodes a value of its binary
/// form ("@Variant(...)", "@DateTime(...)") only of a few kinds, a fixed
/// list (`iniReadable`): the decoding of others may trust counts and
/// nesting written in the value, and a damaged one may ask for more memory
/// or stack than there is, or name a time zone that is looked up as a
/// file, which may keep the reading waiting. A value of any other kind is
/// not read, and its key reads as its default. The same goes for a damaged
/// value of a kind decoded, one whose bytes end before its data does (or
/// hold a text of an odd number of bytes), which the settings object reads
/// as an empty value mostly.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class QTextCodec;

namespace settingsfiles {

/// A key's value as its line holds it, before the settings object takes its
/// '@' forms apart: one text, or a list of them (a comma outside quotes).
struct TIniValue {
    QStringList texts;
    bool bList = false;
    bool operator==(const TIniValue &other) const { return bList == other.bList && texts == other.texts; }
    bool operator!=(const TIniValue &other) const { return !(*this == other); }
};

/// An ini file's text, read.
class TIniText
{
public:
    TIniText() = default;
    /// `pCodec`: what the values' bytes are read with (nullptr: each byte is
    /// a character, or UTF-8 in a file that starts with a UTF-8 mark), as the
    /// settings object reads them when the codec is asked for once it is made.
    TIniText(const QByteArray &data, QTextCodec *pCodec);

    /// What a read of `sKey` by its name finds: the last line of the key in
    /// the section that the name leads to (the section whose name, with a
    /// '/' after it, is the greatest that does not sort after the key's; the
    /// keys of no section or of [General] for a name without '/'). nullptr
    /// when it finds nothing: a key standing elsewhere (a "main\\a" under
    /// [General], or an [main] key behind a section "[main\\a]") is not read.
    const TIniValue *find(const QString &sKey) const;
    /// The names of the keys right under `sGroup` (not of its groups), sorted,
    /// as a read of them finds them.
    QStringList childKeys(const QString &sGroup) const;
    /// Every key a read by its name finds, each with the value found, in
    /// the order the file first names them.
    QList<QPair<QString, TIniValue>> readableKeys() const;

    /// True when any line of the file, one a read finds or not, holds a
    /// value of a kind the program does not decode (`iniReadable`): the
    /// settings object decodes every line of each section it reads, lines a
    /// later one overrides included, and a value of some of those kinds may
    /// stop it or keep it waiting. A damaged value of a kind decoded, which
    /// the program does not read either, is no such value: the settings
    /// object reads it as an empty value mostly.
    bool holdsUnreadValue() const;

    /// What the values are read with.
    QTextCodec *codec() const { return m_pCodec; }
    /// True when the file starts with a UTF-8 mark.
    bool hasMark() const { return m_bMark; }

private:
    struct TEntry {
        QString sKey; ///< with its section: "main/sPort"
        TIniValue value;
    };
    struct TSection {
        QHash<QString, int> last; ///< each key's last line in the section
    };
    const TSection *sectionFor(const QString &sKey) const;

    QList<TEntry> m_entries; ///< in the file's order
    /// Each section by the name its keys start with ("main/"; none for the
    /// keys of no section and [General]); a section under several headers
    /// is one.
    QMap<QString, TSection> m_sections;
    QTextCodec *m_pCodec = nullptr;
    bool m_bMark = false;
};

/// `sKey` as a read by name takes it: without empty parts ("/main//a/" is
/// "main/a").
QString normalizedIniKey(const QString &sKey);

/// True when `value` is of a kind that is decoded: false for a value in the
/// settings object's binary form of any kind but nothing, a truth value, a
/// number, a character, a text, a byte array, a date and a time of day.
/// Kinds that would decode as safely (a colour, a rectangle, a size, a
/// point) are not read either in that form: no setting of the program is
/// of those kinds. (The text forms "@Rect(...)", "@Size(...)" and
/// "@Point(...)" are no binary form, and are read.) Decodes nothing, so a
/// damaged value of a kind decoded is true here, and not read all the same
/// (`iniVariant`).
bool iniReadable(const TIniValue &value);

/// What the settings object makes of `value`: a text (its "@@" doubled at
/// the start undone), a list of texts, a byte array, a rectangle, size or
/// point, nothing ("@Invalid()", or a whole value of nothing in the binary
/// form), or a value of its binary form; `*pReadable` true. A value that is
/// not read gives an invalid variant and `*pReadable` false: one of a kind
/// not decoded (`iniReadable`), or a damaged one of the binary form, whose
/// decoding ran past its bytes (the closing ')' among them) or found them
/// corrupt (a text of an odd number of bytes), where the settings object
/// keeps what the decoding left; and a list holding such a value.
QVariant iniVariant(const TIniValue &value, bool *pReadable = nullptr);

} // namespace settingsfiles
