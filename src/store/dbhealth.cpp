#include "dbhealth.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iterator>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace cfgdb {

namespace {

// SQLite's primary result codes, as the driver gives them in nativeErrorCode().
enum : int {
    kSqliteError = 1,
    kSqliteBusy = 5,
    kSqliteLocked = 6,
    kSqliteReadOnly = 8,
    kSqliteIoErr = 10,
    kSqliteCorrupt = 11,
    kSqliteFull = 13,
    kSqliteCantOpen = 14,
    kSqliteNotADb = 26,
};

// SQLite's extended codes of a failed write of a file (the primary part is
// kSqliteIoErr), as the driver gives them.
const int kWriteIoErrors[] = {
    kSqliteIoErr | (3 << 8),  // IOERR_WRITE
    kSqliteIoErr | (4 << 8),  // IOERR_FSYNC
    kSqliteIoErr | (5 << 8),  // IOERR_DIR_FSYNC
    kSqliteIoErr | (6 << 8),  // IOERR_TRUNCATE
    kSqliteIoErr | (10 << 8), // IOERR_DELETE
};

std::atomic<int> g_iSystemWriteAnswer{0};

/// SQLite's own text of a result code, for an error that reaches us without
/// the code: the driver reports a failed BEGIN or COMMIT with the text alone.
int codeOfText(const QString &sDatabaseText)
{
    static const struct {
        const char *sText;
        int iCode;
    } kTexts[] = {
        {"database is locked", kSqliteBusy},
        {"database table is locked", kSqliteLocked},
        {"attempt to write a readonly database", kSqliteReadOnly},
        {"disk I/O error", kSqliteIoErr},
        {"database disk image is malformed", kSqliteCorrupt},
        {"database or disk is full", kSqliteFull},
        {"unable to open database file", kSqliteCantOpen},
        {"is not a database", kSqliteNotADb},
    };
    for (const auto &t : kTexts)
        if (sDatabaseText.contains(QLatin1String(t.sText)))
            return t.iCode;
    return -1;
}

/// Whether SQLite's generic error `sDatabaseText` says that a table or a
/// column the program uses is not there: the file is laid out otherwise.
bool isForeignLayout(const QString &sDatabaseText)
{
    for (const char *sText : {"no such table", "no such column", "has no column named"})
        if (sDatabaseText.contains(QLatin1String(sText)))
            return true;
    return false;
}

/// SQLite's result code of `error`: the driver's code (extended where
/// SQLite gave one), or the primary code of SQLite's own text; -1 when
/// neither is known.
int codeOf(const QSqlError &error)
{
    bool bOk = false;
    const int iCode = error.nativeErrorCode().toInt(&bOk);
    return bOk ? iCode : codeOfText(error.databaseText());
}

/// Whether `error` of the database `sFile` may stand for a file SQLite
/// could not make or write: an input/output error or a file it could not
/// open met while writing (`bWriting`), or an input/output error that
/// SQLite names a write's. A read writes too while a journal is left beside
/// the file: SQLite first puts back what a failed store left (the driver
/// passes on no extended code to tell).
bool mayBeRefusedWrite(const QSqlError &error, bool bWriting, const QString &sFile)
{
    const int iCode = codeOf(error);
    if (std::find(std::begin(kWriteIoErrors), std::end(kWriteIoErrors), iCode) != std::end(kWriteIoErrors))
        return true;
    if (bWriting)
        return iCode == kSqliteIoErr || iCode == kSqliteCantOpen;
    return (iCode & 0xFF) == kSqliteIoErr && QFileInfo::exists(sFile + QStringLiteral("-journal"));
}

/// The system's error of writing the database `sFile` (its own path
/// form): the file's, then that of a new file beside it, as SQLite makes
/// its journal; 0 when it takes both.
int systemWriteErrno(const QString &sFile)
{
    if (const int iAnswer = g_iSystemWriteAnswer.load())
        return iAnswer;
    const QFileInfo file(sFile);
#ifdef Q_OS_UNIX
    // Asked without opening it: closing any handle of the file would drop
    // the locks SQLite holds on it. An immutable file refuses even the
    // superuser (EPERM), whom file modes do not stop.
    if (file.exists() && ::access(QFile::encodeName(sFile).constData(), W_OK) != 0)
        return errno;
#else
    if (file.exists() && !file.isWritable())
        return EACCES;
#endif
    QTemporaryFile beside(sFile + QStringLiteral("-check-XXXXXX"));
    errno = 0;
    if (!beside.open())
        return errno;
    return 0; // the file goes with the object
}

TDbProblem refined(const QSqlError &error, bool bWriting)
{
    const TDbProblem problem = problemOf(error);
    const QString &sPath = dbState().sPath;
    if (sPath.isEmpty() || !mayBeRefusedWrite(error, bWriting, QDir::fromNativeSeparators(sPath)))
        return problem;
    const TDbProblem refusal = systemWriteProblem(sPath);
    return refusal != TDbProblem::None ? refusal : problem;
}

TDbProblem note(const QSqlError &error, bool bWriting)
{
    TDbState &s = dbState();
    const TDbProblem problem = refined(error, bWriting);
    if ((problem == TDbProblem::Damaged || problem == TDbProblem::ReadOnly) &&
        s.blocked != TDbProblem::Damaged) {
        s.blocked = problem;
        s.sBlockedDetail = originalText(error);
    }
    return problem;
}

} // namespace

TDbState &dbState()
{
    static TDbState state;
    return state;
}

void resetDbState()
{
    TDbState &s = dbState();
    if (s.check)
        s.check->wait();
    const bool bForceReadOnly = s.bForceReadOnly;
    s = TDbState();
    s.bForceReadOnly = bForceReadOnly;
}

TDbProblem problemOf(const QSqlError &error)
{
    if (error.type() == QSqlError::NoError)
        return TDbProblem::None;
    const int iCode = codeOf(error) & 0xFF; // an extended code keeps its primary part
    switch (iCode) {
    case kSqliteError:
        return isForeignLayout(error.databaseText()) ? TDbProblem::Foreign : TDbProblem::Other;
    case kSqliteBusy:
    case kSqliteLocked:
        return TDbProblem::Locked;
    case kSqliteReadOnly:
        return TDbProblem::ReadOnly;
    case kSqliteFull:
        return TDbProblem::DiskFull;
    case kSqliteCorrupt:
    case kSqliteNotADb:
        return TDbProblem::Damaged;
    case kSqliteIoErr:
        return TDbProblem::IoError;
    case kSqliteCantOpen:
        return TDbProblem::Unreachable;
    default:
        return TDbProblem::Other;
    }
}

QString problemText(TDbProblem problem, const QString &sNativePath, const QString &sOriginal)
{
    switch (problem) {
    case TDbProblem::None:
        return QString();
    case TDbProblem::Locked:
        return QCoreApplication::translate(
                   "MainWindow",
                   "Another copy of the program is using the database %1. Wait until it has finished "
                   "storing, or close it, and try again.")
            .arg(sNativePath);
    case TDbProblem::ReadOnly:
        return QCoreApplication::translate(
                   "MainWindow",
                   "The database %1 is read-only: configurations cannot be stored. Allow writing to the "
                   "file and its folder, then start the program again.")
            .arg(sNativePath);
    case TDbProblem::DiskFull:
        return QCoreApplication::translate(
                   "MainWindow",
                   "The disk of the database %1 is full: nothing was stored. Free some space on it and "
                   "try again.")
            .arg(sNativePath);
    case TDbProblem::NoRoomForJournal:
        return QCoreApplication::translate(
                   "MainWindow",
                   "The disk of the database %1 has no room for another file, which storing needs for the "
                   "database's journal (the disk may still show free space): nothing was stored. Free some "
                   "space on it and try again.")
            .arg(sNativePath);
    case TDbProblem::Damaged:
        return QCoreApplication::translate(
                   "MainWindow",
                   "The database %1 is damaged. It is left as it is and nothing is stored into it. Close "
                   "the program, keep a copy of the file, then restore it from a backup or move it aside "
                   "to start with an empty history.")
            .arg(sNativePath);
    case TDbProblem::IoError:
        return QCoreApplication::translate(
                   "MainWindow",
                   "The disk of the database %1 reported an input/output error. Check the disk (or the "
                   "removable or network drive holding the file, and its connection), then try again.")
            .arg(sNativePath);
    case TDbProblem::Unreachable:
        return QCoreApplication::translate(
                   "MainWindow",
                   "The database %1 cannot be opened or read. Check that the file and its folder exist and "
                   "may be read and written, then start the program again.")
            .arg(sNativePath);
    case TDbProblem::Foreign:
        return QCoreApplication::translate(
                   "MainWindow",
                   "The database %1 does not hold the tables of this program's history (it may be another "
                   "program's file). It is left as it is and nothing is stored into it. Move it aside to "
                   "start with an empty history, or restore this program's database from a backup, then "
                   "start the program again.")
            .arg(sNativePath);
    case TDbProblem::Other:
        break;
    }
    // SQLite's own words (English) are in the log, beside this.
    Q_UNUSED(sOriginal);
    return QCoreApplication::translate(
               "MainWindow",
               "The database %1 could not do what was asked; the log holds its own words. Try again; if it "
               "fails again, close the program and keep a copy of the file.")
        .arg(sNativePath);
}

QString originalText(const QSqlError &error)
{
    const QString sText = error.text().trimmed();
    return sText.isEmpty() ? QCoreApplication::translate("MainWindow", "Unknown database error") : sText;
}

QIntegrityCheck::QIntegrityCheck(const QString &sPath, bool bMakeIndexes)
    : m_sPath(sPath), m_bMakeIndexes(bMakeIndexes)
{
}

void QIntegrityCheck::run()
{
    // A connection belongs to the thread that made it: this one lives and
    // goes here.
    const QString sName = QStringLiteral("velor-integrity-check-%1").arg(quintptr(this));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), sName);
        db.setDatabaseName(m_sPath);
        if (!m_bMakeIndexes)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        check(db);
        if (bSound && m_bMakeIndexes) {
            // Made once per file; a failure (another copy storing) leaves the
            // history correct, only slower to sort, and is tried at the next start.
            QSqlQuery q(db);
            for (const char *sIndex : kHistoryIndexes)
                if (!q.exec(QLatin1String(sIndex)))
                    break;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(sName);
}

void QIntegrityCheck::check(QSqlDatabase &db)
{
    QElapsedTimer timer;
    timer.start();
    if (!db.open()) {
        problem = problemOf(db.lastError());
        sDetail = originalText(db.lastError());
        return;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA quick_check(1)"))) {
        problem = problemOf(q.lastError());
        sDetail = originalText(q.lastError());
        return;
    }
    QStringList lines;
    while (q.next())
        lines << q.value(0).toString();
    iMsec = timer.elapsed();
    bSound = lines == QStringList{QStringLiteral("ok")};
    if (!bSound) {
        problem = q.lastError().isValid() ? problemOf(q.lastError()) : TDbProblem::Damaged;
        sDetail = q.lastError().isValid() ? originalText(q.lastError()) : lines.join(QLatin1Char('\n'));
    }
}

QThread *startIntegrityCheck()
{
    TDbState &s = dbState();
    if (s.sPath.isEmpty() || s.check ||
        !QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen())
        return nullptr; // none open (one that did not open was told)
    const QString sFile =
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).databaseName();
    s.check.reset(new QIntegrityCheck(sFile, s.blocked == TDbProblem::None));
    s.check->start(QThread::LowPriority);
    return s.check.get();
}

TCheckOutcome finishIntegrityCheck()
{
    TDbState &s = dbState();
    if (!s.check && !startIntegrityCheck())
        return s.checked; // no database open
    if (!s.bCheckApplied) {
        s.check->wait();
        s.bCheckApplied = true;
        s.checked.iMsec = s.check->iMsec;
        if (s.check->problem == TDbProblem::Damaged) {
            s.blocked = TDbProblem::Damaged;
            s.sBlockedDetail = s.check->sDetail;
            s.checked.bDamaged = true;
            s.checked.sError = problemText(TDbProblem::Damaged, s.sPath);
            s.checked.sDetail = s.check->sDetail;
        }
    }
    TCheckOutcome outcome = s.checked;
    outcome.bNews = outcome.bDamaged && announceDamage();
    return outcome;
}

QString writeRefusal(QString *pDetail)
{
    TDbState &s = dbState();
    if (s.sPath.isEmpty() ||
        !QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen()) {
        if (s.sOpenError.isEmpty())
            return QCoreApplication::translate("MainWindow", "The data base is not open");
        if (pDetail)
            *pDetail = s.sBlockedDetail;
        return s.sOpenError; // refused for the reason it did not open
    }
    finishIntegrityCheck();
    if (s.blocked == TDbProblem::None)
        return QString();
    if (pDetail)
        *pDetail = s.sBlockedDetail;
    if (s.blocked == TDbProblem::Damaged)
        s.bDamageAnnounced = true; // the caller tells it
    return problemText(s.blocked, s.sPath);
}

TDbProblem noteFailure(const QSqlError &error)
{
    return note(error, false);
}

TDbProblem noteWriteFailure(const QSqlError &error)
{
    return note(error, true);
}

TDbProblem systemWriteProblem(const QString &sNativePath)
{
    if (sNativePath.isEmpty() || sNativePath == QLatin1String(":memory:"))
        return TDbProblem::None;
    switch (systemWriteErrno(QDir::fromNativeSeparators(sNativePath))) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return TDbProblem::NoRoomForJournal;
    case EACCES:
    case EPERM:
    case EROFS:
        return TDbProblem::ReadOnly;
    default:
        return TDbProblem::None;
    }
}

void setSystemWriteAnswer(int iErrno)
{
    g_iSystemWriteAnswer = iErrno;
}

bool announceDamage()
{
    TDbState &s = dbState();
    if (s.blocked != TDbProblem::Damaged || s.bDamageAnnounced)
        return false;
    s.bDamageAnnounced = true;
    return true;
}

QSqlError beginWrite(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("BEGIN IMMEDIATE")) ? QSqlError() : q.lastError();
}

} // namespace cfgdb
