#pragma once
/// \file iniedit.h
/// The settings' ini files edited as text, in memory: a store changes only
/// the lines of the keys it sets and needs no scratch file, so it needs no
/// more room than the new file itself.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

class QTextCodec;

namespace settingsfiles {

/// The bytes of the ini file `old` with `values` (key, value) set, such
/// that the settings object (ini format, codec `pCodec`, nullptr: none; a
/// file that starts with a UTF-8 mark is read as UTF-8 whatever is asked)
/// reads each of `values` as its text, and every other key as it read it in
/// `old`. Only what changes is touched: a key the file holds (the line the
/// settings object reads, when it is there twice) gets its new value in
/// place, a new key goes after the last key of its section, or into a new
/// section at the end; comments, order and the spelling of everything else
/// are kept, and `old` comes back as it is when it already reads as every
/// value. Values are written as the settings object writes them (texts,
/// numbers, truth values), except that a character the codec cannot carry is
/// written as its number, which reads back the same, rather than lost.
/// Should the edited bytes read otherwise (a file that ends inside an open
/// quotation would take the new lines into its last value), the file is
/// written afresh from what it held, as the settings object itself writes
/// one (its comments are lost, none of its keys); nothing when even that
/// does not read back as it should.
std::optional<QByteArray> iniWithValues(const QByteArray &old, const QList<QPair<QString, QVariant>> &values,
                                        QTextCodec *pCodec);

} // namespace settingsfiles
