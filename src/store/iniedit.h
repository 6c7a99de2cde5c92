#pragma once
/// \file iniedit.h
/// The settings' ini files written in memory: a store makes the whole new
/// file from what the old one reads and the values set, and writes it in
/// one piece (`filewrite::writeWhole`), so it needs room for the new file
/// alone.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

class QTextCodec;

namespace settingsfiles {

/// The bytes of the ini file `old` with `values` (key, value) set: every
/// key that a read by its name finds in `old` (`TIniText::readableKeys`)
/// keeps what it reads, each of `values` reads as its text, and nothing
/// else is read. `pCodec`: the ini codec (nullptr: none; a file that starts
/// with a UTF-8 mark is read, and written, as UTF-8 when none is asked).
///
/// `old` comes back as it is when it already reads as every value set.
/// Otherwise the file is written afresh in the settings object's format, though
/// not byte for byte as the settings object would write it: a section for the
/// first part of each key's name, sections and keys in the order the old file
/// named them, then the new ones (the settings object sorts them), every line
/// ending in LF alone, and a section named "general" (in any case) headed by
/// its name as it is, after a '%' ("[%general]"). The old file's comments,
/// spacing and spelling go, and so do lines that no read reaches (a "main\\a"
/// under [General], a key listed twice); a value the program does not read
/// (`iniVariant`) is kept as its text. Values are written as the settings
/// object writes them (texts, numbers, truth values), except that a character
/// the codec cannot carry is written as its number, which reads back the same,
/// rather than lost. Nothing when the new bytes would not read back so (which a
/// file of any content is not expected to give).
std::optional<QByteArray> iniWithValues(const QByteArray &old, const QList<QPair<QString, QVariant>> &values,
                                        QTextCodec *pCodec);

} // namespace settingsfiles
