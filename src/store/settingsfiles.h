#pragma once
/// \file settingsfiles.h
/// The small ini files the shell reads at start and writes on request
/// (group `main` in each).

#include "filewrite.h"
#include "images/connparam.h"
#include "initext.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>

class QTextCodec;

namespace settingsfiles {

/// A settings file opened for reading (ini format), the one way the program
/// reads one. The file is read once, whole, and each key is then found as a
/// fresh read of it by name finds it (`TIniText`), so that a key reads the
/// same whatever was read before it, in this run or the next. Only a
/// regular file is read, a missing one reads as empty: a named pipe or a
/// device would keep the reading waiting (or reading) for ever, and a
/// folder holds no settings. Anything else (a file this user may not read,
/// a name that cannot be followed, such as a loop of symbolic links, a file
/// longer than `kMaxBytes`) is not read; every key then reads as its
/// default and `logLine()` says so, with the advice that fits where the
/// file lies. A value the program does not read (`iniVariant`: one of a
/// kind it does not decode, or a damaged one) reads as its key's default
/// when it is asked for, and `logLine()` then names its key; a key never
/// asked for is no error, whatever its value.
class TIniReader
{
public:
    /// `place`: where the file lies (a file read only at start is mended for
    /// the next start); `pCodec`: the ini codec (nullptr: the settings' default).
    TIniReader(const QString &sPath, filewrite::TPlace place, QTextCodec *pCodec = nullptr);
    ~TIniReader();
    TIniReader(const TIniReader &) = delete;
    TIniReader &operator=(const TIniReader &) = delete;

    /// The value of `sKey`; `defaultValue` when the file lacks it, its value
    /// is not read (the key is then named by `logLine()`), or the file was
    /// refused.
    QVariant value(const QString &sKey, const QVariant &defaultValue = QVariant()) const;
    /// The keys of the group `sGroup`; none when the file was refused.
    QStringList childKeys(const QString &sGroup) const;
    /// Why the file was not read, with what to do about it where it lies;
    /// empty when it was (or is missing).
    const QString &reason() const { return m_sReason; }
    /// The log line for a file not read whole: which file, why, and that
    /// the defaults are used (for every key of a refused file, or for the
    /// keys it names: those asked for so far whose values are not read);
    /// empty when the file was read (or is missing) as far as it was asked.
    /// Taken once the keys have been read.
    QString logLine() const;
    /// The system's error that stands for `reason()` (EISDIR for anything
    /// but a regular file, EFBIG for one too large); 0 when the file was not
    /// refused.
    int error() const { return m_iErrno; }
    /// The file's bytes; empty when it is missing or was refused.
    const QByteArray &bytes() const { return m_bytes; }

    /// The most a settings file may hold and still be read: the program's
    /// own are a few hundred bytes, and the costliest file this long takes
    /// a few milliseconds to read and some more to store (3 and 16 at most
    /// in bench_settings' table), in the window's thread.
    static constexpr qint64 kMaxBytes = 32 * 1024;

private:
    QString m_sPath;
    QString m_sReason;
    int m_iErrno = 0;
    QByteArray m_bytes;
    TIniText m_text;
    /// Keys asked for whose values are not read, in the order first asked.
    mutable QStringList m_unread;
};

/// "cfg/connection.ini" under the program directory, whatever the current
/// directory: read at start and written when new parameters are accepted, so
/// a copy started from any folder (and the restarted copy) reads what was
/// written last.
QString connectionIniInProgramDir();

/// The connection parameters of `sPath`, which is read only at start; a
/// missing file or key gives its
/// default (COM1, "19200", index 4, address 1). An address outside 1 to 247
/// (checked before it is narrowed to an int) or no whole number is refused:
/// the default is used and `*pWarning` says so. A file that is no regular
/// file is not read (`TIniReader`): every key gets its default and `*pLog`
/// the line that says so. Never creates the file.
QConnParam readConnParam(const QString &sPath, QString *pWarning = nullptr, QStringList *pLog = nullptr);
/// Writes the four keys (port, baud-rate text, baud-rate index, address)
/// in the settings' ini format (UTF-8), creating the folder when missing,
/// through `filewrite::writeIniValues`. When the file could not be written
/// the result says why, and the old file is kept whole.
filewrite::TWriteResult writeConnParam(const QString &sPath, const QConnParam &par);

/// Subsystem colour of "cfg/ui.ini" under the program directory, read only
/// at start; missing keys (or a file that is no regular file, said in
/// `*pLog`) give 74, 212, 9. Always opaque.
QColor readSystColor(QStringList *pLog = nullptr);
/// Stores the colour under the same keys (`filewrite::writeIniValues`); a
/// file that could not be written is kept whole, and the result says why.
filewrite::TWriteResult writeSystColor(const QColor &color);

/// The steel list of a "cfg/tech.ini"-style file (group `steelType`), read
/// by the 743 editor's calculation banks and by the programming map: one
/// entry per key of the group, entry i (from 1) read from the key "type"
/// followed by i with at least two digits (type01, type10, type100) and
/// given as "i-name", the name decoded with `g_pCodecName` and every blank
/// shown as ", ". A missing key gives "i-" followed by `sNoValue` (the
/// caller's translated "No value"); a missing file or group gives an empty
/// list, and so does a file that is no regular file (said in `*pLog`). Read
/// each time it is needed, not only at start.
QStringList readSteelTypes(const QString &sPath, const QString &sNoValue, QStringList *pLog = nullptr);

} // namespace settingsfiles
