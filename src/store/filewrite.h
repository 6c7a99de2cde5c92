#pragma once
/// \file filewrite.h
/// Whole-file writes for every file the program makes (configuration files,
/// documents, settings): a file is replaced only by a complete new one, and
/// a failure leaves the old file as it was and no partial file behind.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace filewrite {

/// Outcome of a write.
struct TWriteResult {
    bool bOk = false;
    QString sError; ///< why nothing was written, in the user's words; empty on success
    QString
        sDetail; ///< the system's own text of the failure, for the log; empty when the system said nothing
};

/// Where a file lies, which decides what the user can do about a failure.
enum class TPlace {
    /// A file the user named (a configuration file, a document): another
    /// place, name or disk may be chosen for it.
    UserChosen,
    /// One of the program's own files, at a place the program sets (its
    /// settings, the logs), written or read while it runs: the user can
    /// mend the file or its disk where they are and do it again.
    ProgramFile,
    /// One of the program's own files read only at start (the settings the
    /// start reads, the catalogues): once mended, it is read by the next start.
    ReadAtStart,
};

/// The user's words for the system error `iErrno` (an `errno` value) met
/// with a file at `place`: what happened and what the user can do there,
/// lower-case, to follow a colon or stand in brackets. An error without
/// words of its own (0 among them) gets words that send the user to the
/// log, where the caller puts `sSystemText`, the system's own text: it is
/// never shown.
QString systemReason(int iErrno, const QString &sSystemText, TPlace place);

/// What the user does once a file at `place` is mended: "then try again",
/// or "then start the program again" for a file read only at start; to
/// end the advice of a reason.
QString thenWords(TPlace place);

/// The refusal of a file that is no regular file: a folder, a named pipe
/// or a device stands where it should be (opening a pipe would wait for
/// the other end for ever; a folder cannot be used as a file). Its words
/// give the advice that fits `place`.
TWriteResult notRegular(TPlace place);

/// Why the name `sPath` cannot be followed to what it names, as the
/// system's error: ELOOP for a loop of symbolic links, EACCES for a folder
/// on the way that this user may not enter. 0 when it can be, and 0 too
/// when nothing is there (a missing file or folder). Such a name reads as
/// missing to a plain look: asked here, it is said rather than taken for
/// no file.
int unreachableErrno(const QString &sPath);

/// Writes `bytes` as the whole content of `sPath`. The bytes go into a
/// scratch file beside the target; every write, the final flush and the
/// sync to disk are checked before the scratch file replaces the target.
/// On any failure (missing folder, no permission, full disk) the target is
/// untouched and the scratch file removed. A folder, a named pipe or a
/// device in the target's place is refused and left as it is. A symbolic
/// link (or a chain of them) stays a link: the file it leads to is the one
/// replaced, from a scratch file beside it, so that only its disk matters,
/// and a failure for want of room names its folder (the path the user
/// reads is the link's). The new file gets the old one's owner, group and
/// mode, as far as this user may give them. The reason of a failure gives the advice that fits
/// `place`.
TWriteResult writeWhole(const QString &sPath, const QByteArray &bytes, TPlace place);

/// Sets `values` (key, value; texts and numbers) in the ini file `sPath`
/// (created with its folder when missing) and keeps its other keys, each
/// reading as it did to the program's reader (`settingsfiles::TIniReader`).
/// The new file is made afresh in memory from what the old one reads and
/// the values set (`settingsfiles::iniWithValues`), read back key by key,
/// and written through `writeWhole`: a store needs room for the new file
/// alone, keeps the file's owner, group and mode, a failed write keeps the
/// old file whole and says why (a full disk as such), and nothing is left
/// beside it. Values the file already holds are not written again.
/// Anything but a regular file in its place (a folder, a named pipe, a
/// device) is refused and left as it is, and so is a file this user may not
/// read (its old keys cannot be kept), a file too long to be read, and a
/// store that would make it so. `place`: where the file lies
/// (`writeWhole`); `pCodec`: the ini codec (nullptr: the settings' default).
TWriteResult writeIniValues(const QString &sPath, const QList<QPair<QString, QVariant>> &values, TPlace place,
                            const char *pCodec = nullptr);

/// Test seam: every following sync to disk fails with the system error
/// `iErrno` (ENOSPC, EIO), as a network share or a failing disk may report a
/// full disk or a lost write only there; 0 syncs for real again.
void setSyncFault(int iErrno);

/// Appends `bytes` to `sPath` (created when missing) and flushes them; the
/// log's way of writing a line. Anything but a regular file in its place
/// (a named pipe would wait for a reader for ever) is refused untouched.
/// `place`: where the file lies (`writeWhole`).
TWriteResult append(const QString &sPath, const QByteArray &bytes, TPlace place);

} // namespace filewrite
