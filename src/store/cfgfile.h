#pragma once
/// \file cfgfile.h
/// Configuration files "*.dat": export and import of one bare image.
///
/// File layout: a big-endian 32-bit count L, then the image (N bytes, its
/// first two bytes the little-endian type word), then the 16-byte MD5 digest
/// of the image; L = N + 16, so the file holds N + 20 bytes. No comment, no
/// database id travels with the file.
///
/// Nothing here shows a dialog: every operation returns an outcome with the
/// text the main window shows (box and status line).

#include <QByteArray>
#include <QString>

/// Outcome code of a file operation.
enum class TCfgFileStatus {
    Ok,
    WriteFailed,    ///< the file could not be created or fully written
    UnknownType,    ///< the type word of the record (save) is not one of the four models
    ReadFailed,     ///< the file could not be opened or read
    Corrupted,      ///< length, count or digest wrong; nothing was changed
    UnknownModel,   ///< digest fine but no known model; nothing was changed
    TooLarge,       ///< larger than `kMaxCfgFileSize`: refused unread; nothing was changed
};

/// The largest file the loader reads. The largest image (743) makes a file
/// of 4343 bytes; a longer image is accepted (its first bytes are used), so
/// the bound leaves room, but a file of another kind chosen by mistake is
/// refused by its size before it is read.
constexpr int kMaxCfgFileSize = 64 * 1024;

/// Result of saving or loading a "*.dat" file.
struct TCfgFileResult {
    TCfgFileStatus status = TCfgFileStatus::Ok;
    QString sMessage; ///< text for the status line and the box (success text on Ok)
    QString sDetail;  ///< the system's own text of a failed read or write, for the log
    int iDevType = 0; ///< model of the image written or loaded (TTypeDev)
    bool ok() const { return status == TCfgFileStatus::Ok; }
};

/// Bytes of a "*.dat" file holding `image`: count, image, MD5 of the image.
QByteArray packCfgFile(const QByteArray &image);

/// Checks the bytes of a "*.dat" file and yields the image inside it, widened
/// when it is a 4317-byte 743 image, with its model in `*piDevType`.
/// Checks: at least 20 bytes, MD5 equal, a known type word (0 with a
/// 3601-byte image is the 742 Old-rules model), and an image at least as long
/// as that model's (a longer one gives its first bytes). The count in front
/// is not compared. Outputs are written only on Ok.
/// `sPath` only goes into the message.
TCfgFileResult unpackCfgFile(const QByteArray &fileBytes, const QString &sPath, QByteArray *pImage,
                             int *piDevType);

/// Writes the image of the record of `iDevType` to `sPath` through
/// `filewrite::writeWhole` (an existing file is replaced only by a complete
/// new one; a full disk keeps it). Returns WriteFailed with its message when
/// the file cannot be written, Ok with an empty message otherwise
/// (the success text needs the history row: see `cfgSavedMessage`).
TCfgFileResult saveCfgFile(const QString &sPath, int iDevType);

/// Reads `sPath` (a regular file only: a pipe or a device is refused; one
/// larger than `kMaxCfgFileSize` is refused by its size, unread) and,
/// when `unpackCfgFile` accepts it, copies the image into
/// the record of its model, sets `g_iDevType` to that model and `g_sIdCfg` to
/// "-1" (so an accepted editor stores it as a new row), and clears the comment
/// of the 742 Old-rules and 743 records. The derived bytes keep the file's
/// values. On any failure nothing is changed.
TCfgFileResult loadCfgFile(const QString &sPath);

/// Widens a 4317-byte 743 image (41-byte flowmeter records) to 4323 bytes by
/// inserting a zero byte at offset 25 of each of the six flowmeter records
/// (from image offset 1049). Returns true when it widened; any other size is
/// left alone. Used by the file and the database loader alike.
bool widenLegacy743(QByteArray &image);

/// Folder part of a path: all "/"-separated parts but the last, joined by "/"
/// ("C:/cfg/a.dat" gives "C:/cfg"; a path without "/" gives "").
QString dirOfFile(const QString &sPath);

/// The default file name for the record of `iDevType`: the serial number
/// `sHardwareNumber`, one character per byte, cut at the first zero byte and
/// made safe as a single file name (separators, reserved and control
/// characters and dots become "_"). Empty for an unknown type.
QString cfgFileBaseName(int iDevType);
/// The same for a raw serial number field.
QString cfgFileBaseName(const char *pHardwareNumber, int iLen);

/// `sPath` with ".dat" appended when its file name has no suffix, so that
/// the load dialog's filter lists the file.
QString cfgFileWithSuffix(const QString &sPath);

/// `sDir` + "/" + `cfgFileBaseName(iDevType)`: always inside `sDir`.
QString cfgFileProposal(const QString &sDir, int iDevType);

// ---- texts the main window shows --------------------------------------------

/// "Configuration has not been saved" (save dialog cancelled).
QString cfgNotSavedMessage();
/// "Configuration has not been loaded" (load dialog cancelled).
QString cfgNotLoadedMessage();
/// "Configuration №" + (iRow + 1) + " of device №" + sDeviceNumber + " saved into " + sPath.
QString cfgSavedMessage(int iRow, const QString &sDeviceNumber, const QString &sPath);
