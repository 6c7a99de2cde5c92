#pragma once
/// \file cfgdatabase.h
/// The configuration store: the SQLite database "db.sl3" of the program
/// directory with its tables `devices` (serial number, device label, date,
/// comment) and `coef` (the image as lower-case hex text, same id).
///
/// Every window that stores a configuration (main window, editors, table
/// wizards) goes through these functions on the application's default
/// connection. Values are always bound, never spliced into statement text;
/// the two rows of one configuration are written in one transaction; the id
/// of a new row is the one the database reports for that insert. Nothing
/// here shows a dialog: every operation returns its outcome and the texts to
/// show.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cfgdb {

/// The two statements that create a fresh database, in this order.
extern const char *const kCreateDevices;
extern const char *const kCreateCoef;

/// Outcome of opening the database.
struct TOpenResult {
    bool bOk = false;
    bool bCreated = false; ///< the file did not exist before
    QString sPath;         ///< native path of the file
    QString sError;        ///< driver text when opening or creating the tables failed
};

/// Opens `sPath` as the application's default connection (driver QSQLITE),
/// creating the file when missing and each of the two tables that is
/// missing. A file that is not a database fails here with its error text.
TOpenResult open(const QString &sPath);
/// Closes and removes the default connection. Models and queries on it must
/// be gone before.
void close();

/// Outcome of a store, copy or removal.
struct TStoreResult {
    bool bOk = false;
    bool bInserted = false; ///< new rows were made (else a stored row was updated or removed)
    int iId = -1;           ///< id of the rows written
    QStringList lsInfo;     ///< status texts, in order (success texts or the error)
    /// The success text of the image row alone (the `coef` step), for a
    /// window that reports only that step of an update.
    QString sImageInfo;
    QString sError;         ///< driver text of the failure, empty on success
};

/// Stores a configuration image with its comment. When `sIdCfg` names a row of
/// `devices`, that row's number, date and comment and its `coef` image are
/// updated (the device label stays); otherwise (for "-1" too) new rows are
/// inserted with `sLabel`. The date is `when` in "dd.MM.yyyy hh:mm:ss".
TStoreResult storeImage(const QByteArray &image, const QString &sNumber, const QString &sLabel,
                        const QString &sComment, const QString &sIdCfg,
                        const QDateTime &when = QDateTime::currentDateTime());

/// Stores the global record of `iDevType` (741, 742, 7421 or 743) the same
/// way, with the model's device label and its serial number as number.
TStoreResult storeCfg(int iDevType, const QString &sIdCfg,
                      const QDateTime &when = QDateTime::currentDateTime());

/// Device label of the `devices` row: "Velor741", "Velor742" (both rule
/// sets) or "Velor743" (translated); empty for an unknown type.
QString deviceLabel(int iDevType);

/// Serial number field as the `number` column holds it: one character per
/// byte, up to the first zero byte.
QString numberText(const char *pHardwareNumber, int iLen);

/// Copies the configuration `iSrcId`: a new `devices` row with its number,
/// label and comment and the date `when`, and a `coef` row with its image
/// text unchanged. Fails, writing nothing, when the source has no image.
TStoreResult copyCfg(int iSrcId, const QDateTime &when = QDateTime::currentDateTime());

/// Removes both rows of configuration `id`.
TStoreResult removeCfg(int id);

/// A stored configuration as read back.
struct TStoredCfg {
    enum Status {
        Ok,
        NoImage, ///< no `coef` row (or an empty one) for the id
        BadHex,  ///< the image text is not hex digits in pairs
        Failed,  ///< the database could not be read
    };
    Status status = Failed;
    QByteArray image; ///< decoded bytes
    QString sComment; ///< `devices.comment` (empty when there is no such row)
    QString sDate;    ///< `devices.date`
    QString sError;
};
/// Reads configuration `id`.
TStoredCfg readCfg(int id);

/// Outcome of loading a stored configuration into its model's record.
struct TLoadResult {
    bool bOk = false;
    int iDevType = 0; ///< model loaded (0 when nothing was loaded)
    QString sMessage; ///< why nothing was loaded; empty on success
};

/// Loads configuration `id` into the global record of its model: type word 0
/// reads as 742, a 4317-byte 743 image is widened, the comment comes from
/// `devices`, `g_sDateCfg` takes the date part, `g_iDevType` the model, and
/// the derived bytes are recomputed. A missing image, bad hex, an unknown
/// type word or an image shorter than its model's size loads nothing: the
/// records stay as they were and `g_iDevType` becomes 0, so no later command
/// acts on a record that does not hold this row.
TLoadResult loadCfg(int id);

/// Lower-case hex text of `bytes`, two digits per byte, no separators.
QByteArray toHex(const QByteArray &bytes);
/// Strict decoding of `hex`: false (and `*pBytes` untouched) unless it is an
/// even number of hex digits.
bool fromHex(const QByteArray &hex, QByteArray *pBytes);

} // namespace cfgdb
