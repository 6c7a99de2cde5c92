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
    QString sError; ///< why nothing was written (the system's text); empty on success
};

/// Writes `bytes` as the whole content of `sPath`. The bytes go into a
/// scratch file beside the target; every write, the final flush and the
/// sync to disk are checked before the scratch file replaces the target.
/// On any failure (missing folder, no permission, full disk) the target is
/// untouched and the scratch file removed.
TWriteResult writeWhole(const QString &sPath, const QByteArray &bytes);

/// Sets `values` (key, value) in the ini file `sPath` (created with its
/// folder when missing) and keeps its other keys. The file is rewritten
/// through `writeWhole`, so a failed write keeps the old file whole; the
/// settings object alone would replace it with a cut one when the disk is
/// full. Anything but a regular file in its place (a folder, a named pipe,
/// a device) is refused and left as it is: its old keys cannot be read.
/// `pCodec`: the ini codec (nullptr: the settings' default).
TWriteResult writeIniValues(const QString &sPath, const QList<QPair<QString, QVariant>> &values,
                            const char *pCodec = nullptr);

/// Test seam: every following sync to disk fails with the system error
/// `iErrno` (ENOSPC, EIO), as a network share or a failing disk may report a
/// full disk or a lost write only there; 0 syncs for real again.
void setSyncFault(int iErrno);

} // namespace filewrite
