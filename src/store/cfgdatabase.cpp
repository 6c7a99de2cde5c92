#include "cfgdatabase.h"

#include "cfgfile.h"
#include "dbhealth.h"
#include "filewrite.h"
#include "images/derived.h"
#include "images/globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace cfgdb {

const char *const kCreateDevices =
    "CREATE TABLE devices (id INTEGER PRIMARY KEY ASC ON CONFLICT REPLACE AUTOINCREMENT NOT NULL "
    "UNIQUE ON CONFLICT ROLLBACK,number TEXT( 15 ),devType TEXT( 15 ),date DATE,comment TEXT( 15 ) )";
const char *const kCreateCoef = "CREATE TABLE coef ( id INTEGER PRIMARY KEY ASC ON CONFLICT IGNORE NOT "
                                "NULL ON CONFLICT IGNORE UNIQUE ON CONFLICT IGNORE,config BLOB )";
// "dd.MM.yyyy hh:mm:ss" made "yyyyMMdd hh:mm:ss", whose text order is that
// of the moments; any other value (NULL among them) gives '', before every
// date. One literal for the index and the statements: SQLite uses an index
// on an expression only for the same expression.
#define VELOR_DATE_ORDER_KEY                                                                                 \
    "CASE WHEN date GLOB '[0-9][0-9].[0-9][0-9].[0-9][0-9][0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]' "     \
    "THEN substr(date, 7, 4) || substr(date, 4, 2) || substr(date, 1, 2) || substr(date, 11) ELSE '' END"
const char *const kDateOrderKey = VELOR_DATE_ORDER_KEY;
const char *const kHistoryIndexes[4] = {
    "CREATE INDEX IF NOT EXISTS devices_number ON devices (number)",
    "CREATE INDEX IF NOT EXISTS devices_devType ON devices (devType)",
    "CREATE INDEX IF NOT EXISTS devices_comment ON devices (comment)",
    "CREATE INDEX IF NOT EXISTS devices_date_order ON devices (" VELOR_DATE_ORDER_KEY ")",
};
#undef VELOR_DATE_ORDER_KEY

namespace {

/// How long the first read at opening waits for a lock another copy holds.
constexpr int kStartBusyMs = 1000;

/// Records a failure of SQLite in `r`: the user's words, SQLite's text.
/// `bWrite`: it met a write (else a read).
void fail(TStoreResult &r, const QSqlError &error, bool bWrite = true)
{
    const TDbProblem problem = bWrite ? noteWriteFailure(error) : noteFailure(error);
    r.sDetail = originalText(error);
    r.sError = problemText(problem, dbState().sPath, r.sDetail);
    if (problem == TDbProblem::Damaged)
        announceDamage(); // the caller tells it
}

/// Runs `body` inside one transaction, begun as a writer (`beginWrite`):
/// commits when it returns true, rolls back otherwise. `body` records its
/// failure in the result. Nothing is begun on a database that may not be
/// written.
template <typename Body> TStoreResult inTransaction(Body body)
{
    TStoreResult r;
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    r.sError = writeRefusal(&r.sDetail);
    if (!r.sError.isEmpty()) {
        r.lsInfo = QStringList{r.sError};
        return r;
    }
    if (const QSqlError error = beginWrite(db); error.isValid()) {
        fail(r, error);
    } else if (body(r)) {
        if (db.commit())
            r.bOk = true;
        else
            fail(r, db.lastError());
    }
    if (!r.bOk) {
        db.rollback();
        r.lsInfo = QStringList{
            QCoreApplication::translate("MainWindow", "The database said: %1").arg(r.sDetail), r.sError};
        if (r.sDetail.isEmpty())
            r.lsInfo.removeFirst();
    }
    return r;
}

/// Prepares, binds and runs one statement; on failure records its error.
/// `bWrite`: the statement belongs to a write.
bool run(QSqlQuery &q, const QString &sSql, const QVariantList &values, TStoreResult &r, bool bWrite = true)
{
    if (!q.prepare(sSql)) {
        fail(r, q.lastError(), bWrite);
        return false;
    }
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        fail(r, q.lastError(), bWrite);
        return false;
    }
    return true;
}

/// `sCreate` ("CREATE TABLE t (...)") made to leave a table that exists alone.
QString ifNotExists(const char *sCreate)
{
    const QLatin1String kCreateTable("CREATE TABLE ");
    const QString sStatement = QLatin1String(sCreate);
    Q_ASSERT(sStatement.startsWith(kCreateTable));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + sStatement.mid(kCreateTable.size());
}

void (*g_schemaReadHook)() = nullptr;

bool rowExists(int id, TStoreResult &r, bool *pbExists)
{
    QSqlQuery q;
    if (!run(q, QStringLiteral("SELECT id FROM devices WHERE id=?"), {id}, r))
        return false;
    *pbExists = q.next();
    return true;
}

} // namespace

TOpenResult open(const QString &sPath)
{
    resetDbState();
    TDbState &state = dbState();
    TOpenResult res;
    res.sPath = QDir::toNativeSeparators(sPath);
    res.bCreated = !QFileInfo::exists(sPath);
    state.sPath = res.sPath;
    // A database that does not open is told once, by the caller, with this
    // reason; the connection goes, so that nothing after waits on the file
    // again (with a lock another copy holds, every read would wait the
    // driver's whole time) and every store is refused with the same words.
    auto refused = [&](TDbProblem problem, const QString &sError, const QString &sDetail) {
        res.problem = problem;
        res.sError = sError;
        res.sDetail = sDetail;
        state.blocked = problem;
        state.sBlockedDetail = sDetail;
        state.sOpenError = sError;
        state.bDamageAnnounced = problem == TDbProblem::Damaged; // the caller tells it
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        if (db.isValid())
            db.close();
        return res;
    };
    // `bWriting`: the failure met a write (making the file or its tables),
    // where the system is asked why SQLite could not make or write a file.
    auto failed = [&](const QSqlError &error, bool bWriting) {
        TDbProblem problem = bWriting ? noteWriteFailure(error) : problemOf(error);
        if (problem == TDbProblem::None)
            problem = TDbProblem::Other;
        const QString sDetail = originalText(error);
        // Held from before this start, or no room to make what the history
        // needs: there is nothing to try again but the start.
        QString sError;
        if (problem == TDbProblem::Locked)
            sError = QCoreApplication::translate(
                         "MainWindow",
                         "Another copy of the program holds the database %1, so the history cannot be shown "
                         "and nothing can be stored. Close the other copy, then start the program again.")
                         .arg(res.sPath);
        else if (problem == TDbProblem::NoRoomForJournal)
            sError = QCoreApplication::translate(
                         "MainWindow",
                         "The disk of the database %1 has no room for another file, which the database needs "
                         "to be made or prepared (the disk may still show free space), so nothing can be "
                         "stored. Free some space on it, then start the program again.")
                         .arg(res.sPath);
        else
            sError = problemText(problem, res.sPath, sDetail);
        return refused(problem, sError, sDetail);
    };
    // SQLite would take a folder for a file it cannot open, and would wait
    // on a named pipe: only a regular file (or a new one) is a database.
    const QFileInfo file(sPath);
    if (file.exists() && !file.isFile())
        return refused(TDbProblem::Unreachable,
                       QCoreApplication::translate("MainWindow",
                                                   "%1 is not a database file but a folder or a device. Move "
                                                   "it aside or rename it, then start the program again.")
                           .arg(res.sPath),
                       QString());
    // A name that cannot be followed (a loop of symbolic links) looks like
    // no file at all: SQLite would fail to make one, and the user would read
    // only that it cannot be opened. Said with its reason, left as it is.
    if (!file.exists()) {
        const int iUnreachable = filewrite::unreachableErrno(sPath);
        if (iUnreachable != 0) {
            res.bCreated = false;
            const QString sError =
                iUnreachable == ELOOP
                    ? QCoreApplication::translate(
                          "MainWindow",
                          "The database %1 is a symbolic link that leads round in a loop of links, so the "
                          "history cannot be shown and nothing can be stored. Remove the link or point it "
                          "at the database file, then start the program again.")
                          .arg(res.sPath)
                    : problemText(TDbProblem::Unreachable, res.sPath);
            return refused(TDbProblem::Unreachable, sError, qt_error_string(iUnreachable));
        }
    }
    // SQLite writes a journal beside the file: a folder that cannot be
    // written keeps a writable file from being stored into as well.
    // SQLite's in-memory database has no file (and QFileInfo would take the
    // name for a resource path, which is never writable).
    const bool bInMemory = sPath == QLatin1String(":memory:");
    const bool bReadOnly = state.bForceReadOnly ||
                           (!bInMemory && ((file.exists() && !file.isWritable()) ||
                                           !QFileInfo(file.absolutePath()).isWritable()));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(sPath);
    if (bReadOnly && !res.bCreated)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        return failed(db.lastError(), res.bCreated);
    // Reading the schema is the first read: a file that is no database fails
    // here. Another copy that stores holds the file for a moment; one that
    // holds it longer had it before this start, which is said at once
    // rather than after the driver's whole wait.
    QSqlQuery probe(db);
    const int iBusyMs = probe.exec(QStringLiteral("PRAGMA busy_timeout")) && probe.next()
                            ? probe.value(0).toInt()
                            : kStartBusyMs;
    probe.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kStartBusyMs));
    const bool bSchemaRead = probe.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
    QStringList tables;
    while (bSchemaRead && probe.next())
        tables << probe.value(0).toString();
    const struct {
        const char *sName;
        const char *sCreate;
        QStringList columns; ///< what the program reads and writes of the table
    } schema[] = {{"devices",
                   kCreateDevices,
                   {QStringLiteral("id"), QStringLiteral("number"), QStringLiteral("devType"),
                    QStringLiteral("date"), QStringLiteral("comment")}},
                  {"coef", kCreateCoef, {QStringLiteral("id"), QStringLiteral("config")}}};
    // A file another program wrote may hold tables of these names laid out
    // otherwise: nothing of the history could be read from it or stored into
    // it. It is said once, here, and left as it is.
    QString sForeign;
    QSqlError columnsError;
    for (const auto &t : schema) {
        if (!bSchemaRead || !sForeign.isEmpty() || !tables.contains(QLatin1String(t.sName)))
            continue;
        QSqlQuery info(db);
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(t.sName)))) {
            columnsError = info.lastError();
            break;
        }
        QStringList held;
        while (info.next())
            held << info.value(1).toString().toLower();
        for (const QString &sColumn : t.columns)
            if (!held.contains(sColumn.toLower()))
                sForeign =
                    QStringLiteral("table %1 has no column named %2").arg(QLatin1String(t.sName), sColumn);
    }
    QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(iBusyMs));
    if (!bSchemaRead)
        return failed(probe.lastError(), false);
    if (columnsError.isValid())
        return failed(columnsError, false);
    if (!sForeign.isEmpty())
        return refused(TDbProblem::Foreign, problemText(TDbProblem::Foreign, res.sPath), sForeign);
    if (g_schemaReadHook)
        g_schemaReadHook();
    if (std::any_of(std::begin(schema), std::end(schema),
                    [&tables](const auto &t) { return !tables.contains(QLatin1String(t.sName)); })) {
        // Two copies started together on a new file both find it empty: the
        // tables are made under the write lock, each only when it is still
        // missing then, so the copy that comes second waits and finds them.
        // SQLite keeps "CREATE TABLE IF NOT EXISTS t (...)" as
        // "CREATE TABLE t (...)": the file holds the two statements as they are.
        if (const QSqlError error = beginWrite(db); error.isValid())
            return failed(error, true);
        for (const auto &t : schema) {
            QSqlQuery q(db);
            if (!q.exec(ifNotExists(t.sCreate))) {
                const QSqlError error = q.lastError();
                db.rollback();
                return failed(error, true);
            }
        }
        if (!db.commit()) {
            const QSqlError error = db.lastError();
            db.rollback();
            return failed(error, true);
        }
    }
    // Set on every file, read-only or not: nothing is written. Where it
    // fails the history reads the same, only from the disk more often.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kPageCacheKiB));
    res.bOk = true;
    res.bWritable = !bReadOnly;
    if (bReadOnly) {
        state.blocked = TDbProblem::ReadOnly;
        res.problem = TDbProblem::ReadOnly;
        res.sError = problemText(res.problem, res.sPath);
    }
    return res;
}

void setSchemaReadHook(void (*hook)())
{
    g_schemaReadHook = hook;
}

void setForceReadOnly(bool bReadOnly)
{
    dbState().bForceReadOnly = bReadOnly;
}

void close()
{
    resetDbState();
    const QString sName = QLatin1String(QSqlDatabase::defaultConnection);
    {
        QSqlDatabase db = QSqlDatabase::database(sName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(sName);
}

QString deviceLabel(int iDevType)
{
    switch (recordTypeOf(iDevType)) {
    case typeDev741:
        return QCoreApplication::translate("MainWindow", "Velor741");
    case typeDev742Old:
    case typeDev742New:
        return QCoreApplication::translate("MainWindow", "Velor742");
    case typeDev743:
        return QCoreApplication::translate("MainWindow", "Velor743");
    default:
        return QString();
    }
}

QString numberText(const char *pHardwareNumber, int iLen)
{
    const int n = int(strnlen(pHardwareNumber, size_t(iLen)));
    return QString::fromLatin1(pHardwareNumber, n);
}

TStoreResult storeImage(const QByteArray &image, const QString &sNumber, const QString &sLabel,
                        const QString &sComment, const QString &sIdCfg, const QDateTime &when)
{
    const QString sDate = when.toString(g_sDateTimeFormat);
    const QByteArray hex = toHex(image);
    return inTransaction([&](TStoreResult &r) {
        bool bOkId = false;
        const int id = sIdCfg.toInt(&bOkId);
        bool bExists = false;
        if (bOkId && !rowExists(id, r, &bExists))
            return false;
        QSqlQuery q;
        if (bExists) {
            r.iId = id;
            if (!run(q, QStringLiteral("UPDATE devices SET number=?, date=?, comment=? WHERE id=?"),
                     {sNumber, sDate, sComment, id}, r))
                return false;
            if (!run(q, QStringLiteral("UPDATE coef SET config=? WHERE id=?"), {hex, id}, r))
                return false;
            // An image row lost earlier is put back rather than silently missing.
            if (q.numRowsAffected() == 0 &&
                !run(q, QStringLiteral("INSERT INTO coef (id, config) VALUES (?, ?)"), {id, hex}, r))
                return false;
            r.sImageInfo = QCoreApplication::translate(
                "MainWindow", "Device configuration data has been saved into coef table");
            r.lsInfo = QStringList{
                QCoreApplication::translate("MainWindow", "User data has been saved into device table"),
                r.sImageInfo};
            return true;
        }
        if (!run(q,
                 QStringLiteral("INSERT INTO devices (number, devType, date, comment) VALUES (?, ?, ?, ?)"),
                 {sNumber, sLabel, sDate, sComment}, r))
            return false;
        r.iId = q.lastInsertId().toInt();
        r.bInserted = true;
        if (!run(q, QStringLiteral("INSERT INTO coef (id, config) VALUES (?, ?)"), {r.iId, hex}, r))
            return false;
        r.sImageInfo = QCoreApplication::translate("MainWindow", "Data has been saved into coef table");
        r.lsInfo = QStringList{
            QCoreApplication::translate("MainWindow", "Data has been saved into device table"), r.sImageInfo};
        return true;
    });
}

TStoreResult storeCfg(int iDevType, const QString &sIdCfg, const QDateTime &when)
{
    const TImageBytes bytes = imageBytes(iDevType);
    const QString *pComment = cfgComment(iDevType);
    if (!bytes.isValid() || !pComment) {
        TStoreResult r;
        r.sError = QCoreApplication::translate("MainWindow", "Unknown device type %1").arg(iDevType);
        r.lsInfo = QStringList{r.sError};
        return r;
    }
    const QByteArray image(reinterpret_cast<const char *>(bytes.pData), bytes.iSize);
    // Every image keeps the serial number at the same offset.
    const char *pNumber = reinterpret_cast<const char *>(bytes.pData) + offsetof(TImage741, sHardwareNumber);
    return storeImage(image, numberText(pNumber, kHardwareNumberLen), deviceLabel(iDevType), *pComment,
                      sIdCfg, when);
}

TStoreResult copyCfg(int iSrcId, const QDateTime &when)
{
    const QString sDate = when.toString(g_sDateTimeFormat);
    return inTransaction([&](TStoreResult &r) {
        QSqlQuery q;
        if (!run(q,
                 QStringLiteral("INSERT INTO devices (number, devType, date, comment) "
                                "SELECT number, devType, ?, comment FROM devices WHERE id=?"),
                 {sDate, iSrcId}, r))
            return false;
        if (q.numRowsAffected() != 1) {
            r.sError =
                QCoreApplication::translate("MainWindow", "Configuration %1 does not exist").arg(iSrcId);
            return false;
        }
        r.iId = q.lastInsertId().toInt();
        r.bInserted = true;
        if (!run(q, QStringLiteral("INSERT INTO coef (id, config) SELECT ?, config FROM coef WHERE id=?"),
                 {r.iId, iSrcId}, r))
            return false;
        if (q.numRowsAffected() != 1) {
            r.sError =
                QCoreApplication::translate("MainWindow", "Configuration %1 has no stored image").arg(iSrcId);
            return false;
        }
        return true;
    });
}

TStoreResult removeCfg(int id)
{
    return inTransaction([&](TStoreResult &r) {
        QSqlQuery q;
        r.iId = id;
        return run(q, QStringLiteral("DELETE FROM devices WHERE id=?"), {id}, r) &&
               run(q, QStringLiteral("DELETE FROM coef WHERE id=?"), {id}, r);
    });
}

TStoredCfg readCfg(int id)
{
    TStoredCfg c;
    TStoreResult r;
    // One row of each table; a step that fails (a damaged page) is a failed
    // read, never a missing row.
    auto readRow = [&](QSqlQuery &q, const QString &sSql) {
        if (!run(q, sSql, {id}, r, false))
            return false;
        if (!q.next() && q.lastError().isValid()) {
            fail(r, q.lastError(), false);
            return false;
        }
        return true;
    };
    QSqlQuery q;
    if (!readRow(q, QStringLiteral("SELECT comment, date FROM devices WHERE id=?"))) {
        c.sError = r.sError;
        c.sDetail = r.sDetail;
        return c;
    }
    if (q.isValid()) {
        c.sComment = q.value(0).toString();
        c.sDate = q.value(1).toString();
    }
    if (!readRow(q, QStringLiteral("SELECT config FROM coef WHERE id=?"))) {
        c.sError = r.sError;
        c.sDetail = r.sDetail;
        return c;
    }
    // Rows written as a bound byte array read back as a blob, rows written
    // as a text literal as text: both give the same characters.
    const QByteArray hex = q.isValid() ? q.value(0).toByteArray() : QByteArray();
    if (hex.isEmpty())
        c.status = TStoredCfg::NoImage;
    else if (!fromHex(hex.trimmed(), &c.image))
        c.status = TStoredCfg::BadHex;
    else
        c.status = TStoredCfg::Ok;
    return c;
}

TLoadResult loadCfg(int id)
{
    TLoadResult res;
    const TStoredCfg stored = readCfg(id);
    QByteArray image = stored.image;
    int iType = 0;
    switch (stored.status) {
    case TStoredCfg::Failed:
        res.sMessage = QCoreApplication::translate("MainWindow", "Configuration %1 cannot be read: %2")
                           .arg(id)
                           .arg(stored.sError);
        res.sDetail = stored.sDetail;
        break;
    case TStoredCfg::NoImage:
        res.sMessage =
            QCoreApplication::translate("MainWindow", "Configuration %1 has no stored image").arg(id);
        break;
    case TStoredCfg::BadHex:
        res.sMessage =
            QCoreApplication::translate("MainWindow", "The stored image of configuration %1 is damaged")
                .arg(id);
        break;
    case TStoredCfg::Ok:
        iType = image.size() >= 2 ? quint8(image[0]) | (quint8(image[1]) << 8) : -1;
        if (iType == 0)
            iType = typeDev742Old;
        if (iType == typeDev743)
            widenLegacy743(image);
        if (iType != typeDev741 && iType != typeDev742Old && iType != typeDev742New && iType != typeDev743)
            res.sMessage =
                QCoreApplication::translate("MainWindow", "Configuration %1 is of an unknown device type")
                    .arg(id);
        else if (iType == typeDev743 ? image.size() != imageSizeOf(iType) : image.size() < imageSizeOf(iType))
            res.sMessage =
                QCoreApplication::translate(
                    "MainWindow", "The stored image of configuration %1 has a wrong length (%2 bytes)")
                    .arg(id)
                    .arg(stored.image.size());
        break;
    }
    if (!res.sMessage.isEmpty()) {
        g_iDevType = typeDevNone;
        return res;
    }
    const TImageBytes dst = imageBytes(iType);
    memcpy(dst.pData, image.constData(), size_t(dst.iSize));
    *cfgComment(iType) = stored.sComment;
    // Keep "dd.MM.yyyy" of "dd.MM.yyyy hh:mm:ss".
    g_sDateCfg = QString(stored.sDate).remove(10, 9);
    g_iDevType = iType;
    recalcCfgCounters();
    res.bOk = true;
    res.iDevType = iType;
    return res;
}

QByteArray toHex(const QByteArray &bytes)
{
    return bytes.toHex();
}

bool fromHex(const QByteArray &hex, QByteArray *pBytes)
{
    if (hex.size() % 2 != 0)
        return false;
    for (const char ch : hex) {
        if (!isxdigit(static_cast<unsigned char>(ch)))
            return false;
    }
    *pBytes = QByteArray::fromHex(hex);
    return true;
}

} // namespace cfgdb
