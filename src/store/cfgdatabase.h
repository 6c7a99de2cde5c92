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
///
/// The database is checked as it is opened and, over the whole file, in a
/// thread of its own right after (SQLite's quick_check reads every page: too
/// long for start-up with many stored configurations). A file that cannot be
/// written or is found damaged is refused every store; a failure of SQLite or
/// of the operating system is said in the user's words (`problemText`), its
/// own text kept for the log.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class QSqlError;
class QThread;

namespace cfgdb {

/// The two statements that create a fresh database, in this order.
extern const char *const kCreateDevices;
extern const char *const kCreateCoef;
/// The history's order of the date column as an SQL expression over
/// `devices`: by the moment a date "dd.MM.yyyy hh:mm:ss" names (year, month,
/// day, time). Only that form, with digits in its places, is a date here
/// (numbers out of range, such as a 31st of February, sort by their digits);
/// anything else, an empty or missing date among them, sorts before every
/// date and among its kind by id.
extern const char *const kDateOrderKey;
/// The indexes on the history's sort columns (the date column's over
/// `kDateOrderKey`), made once the whole file has been found sound: older
/// files gain them, the tables stay as they are. A file where they cannot be
/// made sorts the same, only slower.
extern const char *const kHistoryIndexes[4];
/// The page cache of the program's connection, KiB (SQLite's
/// `PRAGMA cache_size` as a negative number). Every count of the history's
/// rows reads a whole index of `devices` (SQLite counts over the one it
/// takes for the narrowest, the dates' index where the file has it: 632
/// pages at 100,000 rows); beyond SQLite's default of 2000 KiB each count
/// would read it from the file again. 16 MiB holds the five indexes of
/// `devices` at 100,000 rows (2451 pages, 10 MiB with SQLite's own records)
/// and the pages of rows shown and images loaded beside them. The memory is
/// taken only as pages are read.
constexpr int kPageCacheKiB = 16384;

/// What kept the database from a read or a write.
enum class TDbProblem {
    None,
    Locked,           ///< another copy of the program holds the database
    ReadOnly,         ///< the file (or its folder) cannot be written
    DiskFull,         ///< no room left on the disk
    NoRoomForJournal, ///< no file can be made beside the database (no free inode, over the quota)
    Damaged,          ///< the file is damaged or is no database
    IoError,          ///< the disk failed to read or write it
    Unreachable,      ///< the file cannot be opened or read at all
    Foreign,          ///< its tables are not laid out as this program's history
    Other,
};
/// The problem an error of the SQLite driver stands for, by SQLite's result
/// code, or by SQLite's own text where the driver passes on no code (a
/// failed COMMIT keeps only the text).
TDbProblem problemOf(const QSqlError &error);
/// The user's words for `problem` with the database at `sNativePath`: what
/// happened and what the user can do. `sOriginal` (SQLite's or the system's
/// own text, in its language) is never quoted: the caller logs it, and a
/// problem without words of its own sends the user to the log.
QString problemText(TDbProblem problem, const QString &sNativePath, const QString &sOriginal = QString());
/// SQLite's or the system's own text of `error`, as the log keeps it.
QString originalText(const QSqlError &error);

/// Outcome of opening the database.
struct TOpenResult {
    bool bOk = false;                      ///< open: the history can be read
    bool bCreated = false;                 ///< the file did not exist before
    bool bWritable = false;                ///< configurations can be stored into it
    TDbProblem problem = TDbProblem::None; ///< why it did not open, or why nothing can be stored
    QString sPath;                         ///< native path of the file
    QString sError;                        ///< the user's words for `problem`; empty when there is none
    QString sDetail;                       ///< SQLite's or the system's own text, for the log
};

/// Opens `sPath` as the application's default connection (driver QSQLITE),
/// creating the file when missing and each of the two tables that is
/// missing (under the write lock: two copies started together on a new file
/// make them once). A file that is not a database fails here. A file or folder that
/// cannot be written is opened read-only (and nothing is created in it):
/// the history shows, every store is refused with the reason. A name that
/// cannot be followed (a loop of symbolic links) is no missing file: it is
/// refused with its reason and left as it is.
TOpenResult open(const QString &sPath);
/// Closes and removes the default connection, after waiting for the check
/// of the whole file when it still runs. Models and queries on the
/// connection must be gone before.
void close();
/// Opens every database read-only from now on, as a file that cannot be
/// written is opened: tests run as root, where file modes stop no write.
void setForceReadOnly(bool bReadOnly);
/// Test seam: `open` calls `hook` once it has read which tables the file
/// holds, before it makes those that are missing (tests stop two copies
/// there, so that both find a new file empty); nullptr: none.
void setSchemaReadHook(void (*hook)());

/// Starts the check of the whole file (SQLite's quick_check on a connection
/// of its own, in a thread of its own) and returns the thread, whose
/// `finished` tells that `finishIntegrityCheck` has a result; nullptr when
/// no database is open or one was started already. A sound writable file
/// then gets the history's indexes in the same thread.
QThread *startIntegrityCheck();
/// Outcome of the check of the whole file.
struct TCheckOutcome {
    bool bDamaged = false; ///< the file is damaged: nothing is stored into it
    bool bNews = false;    ///< the damage is told here for the first time
    qint64 iMsec = -1;     ///< how long the check took; -1 when none ran
    QString sError;        ///< the user's words when damaged
    QString sDetail;       ///< SQLite's own text
};
/// Waits for the check (started here when it was not yet) and applies its
/// result: a damaged file is refused every store from then on.
TCheckOutcome finishIntegrityCheck();
/// Why nothing may be written now (the user's words; the database's own
/// text in `*pDetail`), empty when writing may go on. Waits for the check of
/// the whole file first: nothing is written into a file before it is known
/// to be sound.
QString writeRefusal(QString *pDetail = nullptr);
/// Takes note of a failed read: a damaged file or one that cannot be
/// written is refused every store from then on. Returns the problem. A read
/// can fail on a write (SQLite puts back what a failed store left in its
/// journal before it reads): that is asked of the system as for a write.
TDbProblem noteFailure(const QSqlError &error);
/// The same for a failed write. Where SQLite could not make a file beside
/// the database (its journal) or write one of its files, it says only that
/// it could not open a file or met an input/output error, and its record of
/// the system's error does not hold the cause (it tries again read-only
/// first, which leaves "no such file"; a failed commit leaves none): the
/// system is asked itself (`systemWriteProblem`). No room for another file
/// (no free inode, over the quota) is `NoRoomForJournal`; access refused
/// (an immutable file, a read-only folder or filesystem) is `ReadOnly`.
TDbProblem noteWriteFailure(const QSqlError &error);
/// Why the system refuses writing the database at `sNativePath`, asked of
/// the system: the file may not be written (ReadOnly), or no file can be
/// made beside it (NoRoomForJournal, or ReadOnly for a folder that may not
/// be written); None when it takes both. Leaves nothing behind.
TDbProblem systemWriteProblem(const QString &sNativePath);
/// Test seam: `systemWriteProblem` answers as if the system gave `iErrno`
/// (ENOSPC for a disk without a free inode, EPERM for an immutable file),
/// which a test cannot make a disk say without privileges; 0 asks the
/// system again.
void setSystemWriteAnswer(int iErrno);
/// True the first time it is asked after the database was found damaged:
/// the damage is told to the user once.
bool announceDamage();

/// Outcome of a store, copy or removal.
struct TStoreResult {
    bool bOk = false;
    bool bInserted = false; ///< new rows were made (else a stored row was updated or removed)
    int iId = -1;           ///< id of the rows written
    QStringList lsInfo;     ///< status texts, in order (success texts; on failure the database's own
                            ///< text, then `sError`)
    /// The success text of the image row alone (the `coef` step), for a
    /// window that reports only that step of an update.
    QString sImageInfo;
    QString sError;         ///< the failure in the user's words, empty on success
    QString sDetail;        ///< SQLite's or the system's own text of the failure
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
    QString sError;   ///< the failure in the user's words
    QString sDetail;  ///< SQLite's own text of the failure
};
/// Reads configuration `id`.
TStoredCfg readCfg(int id);

/// Outcome of loading a stored configuration into its model's record.
struct TLoadResult {
    bool bOk = false;
    int iDevType = 0; ///< model loaded (0 when nothing was loaded)
    QString sMessage; ///< why nothing was loaded; empty on success
    QString sDetail;  ///< SQLite's own text when the database could not be read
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
