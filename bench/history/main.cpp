// Benchmark of the history with many stored configurations: start-up to a
// shown main window, updateHistory, sorting by date, selecting the newest
// row and loading it, and the check of the whole file that runs beside the
// window. The start-up of a window over an empty history is measured first:
// what a start-up with stored rows takes beyond it is the history's own
// share, the rest is the program's fixed start cost.
//
// The reference is the sqlite3 command-line shell running the same
// statements on the same file: those the program ran for each operation,
// as SQLite traced them on the program's connection (with their bound
// values), each operation's statements kShellRepeats times after one
// untimed run of all of them (so that the shell, like the program's
// connection, reads pages it has read before), timed by the shell itself,
// with the page cache of the program's connection (`PRAGMA cache_size`).
// The memory that cache holds once the operations have run is reported too.
//
//     bench_history [rows]        (default 1000, 10000 and 100000; QT_QPA_PLATFORM=offscreen
//                                  unless set)
//
// The window starts as the copy the program restarts itself into: without the
// port probe, whose notice would wait for an answer on a machine without a
// serial port (and whose 1.5 s settle time is no part of the history).
#include "app/mainwindow.h"
#include "images/globals.h"
#include "store/cfgdatabase.h"
#include "store/historymodel.h"
#include "store/programdir.h"

#include "../benchclock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {

QTextStream out(stdout);

/// How often the shell runs each operation's statements: its clock counts
/// whole milliseconds, and some of them take some microseconds.
constexpr int kShellRepeats = 500;

/// The operations timed in the program and, with the same statements, in the shell.
enum TOperation { opUpdate, opSort, opNewest, opLoad, kOperations };
const char *const kOperationNames[kOperations] = {"updateHistory", "sort by date", "select newest",
                                                  "loadCfg newest"};

/// SQLite's handle of the default connection; nullptr when it is not open.
sqlite3 *programConnection()
{
    const QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(handle.constData());
    return nullptr;
}

/// The statements SQLite runs on the default connection while the object
/// lives, with their bound values written in (the form the shell can run).
class TStatementLog
{
public:
    TStatementLog() : m_pDb(programConnection())
    {
        if (m_pDb)
            sqlite3_trace_v2(m_pDb, SQLITE_TRACE_STMT, &TStatementLog::traced, this);
    }
    ~TStatementLog()
    {
        if (m_pDb)
            sqlite3_trace_v2(m_pDb, 0, nullptr, nullptr);
    }
    TStatementLog(const TStatementLog &) = delete;
    TStatementLog &operator=(const TStatementLog &) = delete;

    bool isValid() const { return m_pDb != nullptr; }
    sqlite3 *handle() const { return m_pDb; }
    /// The statements run since the last call.
    QStringList take()
    {
        QStringList ls;
        ls.swap(m_lsStatements);
        return ls;
    }

private:
    static int traced(unsigned, void *pThis, void *pStatement, void *pText)
    {
        // Statements of triggers come as comments; they are part of their statement.
        if (qstrncmp(static_cast<const char *>(pText), "--", 2) == 0)
            return 0;
        char *sExpanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(pStatement));
        static_cast<TStatementLog *>(pThis)->m_lsStatements
            << QString::fromUtf8(sExpanded ? sExpanded : static_cast<const char *>(pText));
        sqlite3_free(sExpanded);
        return 0;
    }

    sqlite3 *m_pDb = nullptr;
    QStringList m_lsStatements;
};

/// The shell's time for each operation's statements on `sDb` with a page
/// cache of `iCacheSize` (`PRAGMA cache_size`), ms per run of them; -1 each
/// when the shell is missing or failed.
QList<double> shellTimes(const QString &sDb, int iCacheSize, const QList<QStringList> &operations,
                         const QString &sScript)
{
    QList<double> times;
    for (int i = 0; i < operations.size(); ++i)
        times << -1;
    auto oneLine = [](const QStringList &statements) {
        QString s;
        for (const QString &sStatement : statements)
            s += sStatement + QStringLiteral("; ");
        return s;
    };
    // The shell times what it runs at the end of a line (a line break inside
    // a value does not end it): first every operation once, untimed, then
    // each operation's statements repeated on a line of their own.
    QString sText = QStringLiteral("PRAGMA cache_size = %1;\n.output /dev/null\n.timer on\n").arg(iCacheSize);
    for (const QStringList &statements : operations)
        sText += oneLine(statements) + QLatin1Char('\n');
    for (const QStringList &statements : operations)
        sText += oneLine(statements).repeated(kShellRepeats) + QLatin1Char('\n');
    QFile script(sScript);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate) || script.write(sText.toUtf8()) < 0)
        return times;
    script.close();
    QProcess sqlite3;
    sqlite3.setStandardInputFile(sScript);
    sqlite3.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), sDb});
    if (!sqlite3.waitForFinished(300000) || sqlite3.exitStatus() != QProcess::NormalExit ||
        sqlite3.exitCode() != 0 || !sqlite3.readAllStandardError().isEmpty())
        return times;
    QList<double> real;
    const QRegularExpression timer(QStringLiteral("^Run Time: real ([0-9.]+) "),
                                   QRegularExpression::MultilineOption);
    for (auto it = timer.globalMatch(QString::fromUtf8(sqlite3.readAllStandardOutput())); it.hasNext();)
        real << it.next().captured(1).toDouble() * 1000;
    if (real.size() != 2 * operations.size())
        return times;
    for (int i = 0; i < operations.size(); ++i)
        times[i] = real.at(operations.size() + i) / kShellRepeats;
    return times;
}

/// Stores `iRows` configurations of the four models, cycling, in one
/// transaction (the store itself commits per configuration, which is not
/// what is measured here).
void fillDatabase(const QString &sPath, int iRows)
{
    cfgdb::open(sPath);
    clearVelorConfig();
    const int types[] = {741, 742, 7421, 743};
    {
        QSqlDatabase db = QSqlDatabase::database();
        db.transaction();
        QSqlQuery devices, coef;
        devices.prepare(
            QStringLiteral("INSERT INTO devices (number, devType, date, comment) VALUES (?, ?, ?, ?)"));
        coef.prepare(QStringLiteral("INSERT INTO coef (id, config) VALUES (?, ?)"));
        // Five years of configurations, evenly spread: the texts of the
        // dates are not in their order.
        const QDateTime start(QDate(2020, 1, 1), QTime(8, 0));
        const qint64 iStepSecs = qMax<qint64>(1, 5LL * 365 * 24 * 3600 / qMax(1, iRows));
        for (int i = 0; i < iRows; ++i) {
            const int type = types[i % 4];
            const TImageBytes img = imageBytes(type);
            devices.addBindValue(QStringLiteral("%1").arg(10000000 + i));
            devices.addBindValue(cfgdb::deviceLabel(type));
            devices.addBindValue(start.addSecs(i * iStepSecs).toString(g_sDateTimeFormat));
            devices.addBindValue(QStringLiteral("Configuration %1").arg(i));
            devices.exec();
            coef.addBindValue(devices.lastInsertId());
            coef.addBindValue(cfgdb::toHex(QByteArray(reinterpret_cast<const char *>(img.pData), img.iSize)));
            coef.exec();
        }
        db.commit();
    }
    cfgdb::close();
}

/// Processes the pending events and paints the history now, so that the
/// rows it shows are read inside the measured time.
void paintHistory(MainWindow &window)
{
    QCoreApplication::processEvents();
    if (auto *view = window.findChild<QTableView *>(QStringLiteral("tableView")))
        view->viewport()->repaint();
}

struct TFigures {
    int iRows = 0;
    double startUp = 0, startUpCpu = 0, check = 0;
    double program[kOperations] = {}; ///< the operations in the window, painted
    double shell[kOperations] = {};   ///< their statements in the shell
    int iCacheSize = 0;               ///< `PRAGMA cache_size` of the program's connection
    double cacheKiB = 0;              ///< what its page cache holds after the operations, KiB
};

/// Five runs of the window over `iRows` stored configurations; false when
/// the history is not what was stored. `bShowStatements`: the statements of
/// each operation are written out (those of the last run).
bool measure(int iRows, TFigures *pFig, bool bShowStatements)
{
    QTemporaryDir dir;
    programdir::setOverride(dir.path());
    QDir::setCurrent(dir.path());
    const QString sDb = dir.filePath(QStringLiteral("db.sl3"));
    QElapsedTimer t;
    t.start();
    fillDatabase(sDb, iRows);
    out << "rows stored: " << iRows << " in " << t.elapsed() << " ms (one transaction), file "
        << QFileInfo(sDb).size() / (1024 * 1024) << " MiB" << Qt::endl;

    QList<double> startUp, startUpCpu, check, cacheKiB, program[kOperations], shell[kOperations];
    int iCacheSize = 0;
    QList<QStringList> statements;
    for (int run = 0; run < 5; ++run) {
        t.restart();
        const double cpu0 = bench::cpuMs();
        {
            MainWindow window(
                QStringList{QStringLiteral("bench"), QStringLiteral("restart"), QStringLiteral("1")});
            window.show();
            if (!QTest::qWaitForWindowExposed(&window)) {
                out << "the window was never shown" << Qt::endl;
                return false;
            }
            paintHistory(window);
            startUp << t.nsecsElapsed() / 1e6;
            startUpCpu << bench::cpuMs() - cpu0;
            // The check of the whole file runs beside the shown window; the
            // first run also makes the indexes. Waited for, so that the
            // figures below are the history's own.
            const cfgdb::TCheckOutcome checked = cfgdb::finishIntegrityCheck();
            if (checked.bDamaged) {
                out << "the database was found damaged: " << checked.sDetail << Qt::endl;
                return false;
            }
            check << double(checked.iMsec);
            if (iRows == 0)
                continue; // the fixed start cost alone
            if (window.historyModel()->rowCount() != iRows || window.selectedId() < 0) {
                out << "history incomplete: " << window.historyModel()->rowCount() << " rows" << Qt::endl;
                return false;
            }
            const int idNewest = window.selectedId();
            const int idOldest = window.historyModel()->idAt(0);
            QSqlQuery cacheSize(QStringLiteral("PRAGMA cache_size"));
            iCacheSize = cacheSize.next() ? cacheSize.value(0).toInt() : 0;
            TStatementLog log;
            if (!log.isValid()) {
                out << "SQLite's statements cannot be traced" << Qt::endl;
                return false;
            }
            statements.clear();
            auto done = [&](TOperation op) {
                program[op] << t.nsecsElapsed() / 1e6;
                statements << log.take();
            };
            t.restart();
            window.updateHistory();
            paintHistory(window);
            done(opUpdate);
            t.restart();
            window.sortTable(3, Qt::DescendingOrder); // by date, as a click on the header
            paintHistory(window);
            done(opSort);
            t.restart();
            window.slotShowNewCfgInTable();
            paintHistory(window);
            done(opNewest);
            if (window.selectedId() != idNewest) {
                out << "the newest configuration is not selected" << Qt::endl;
                return false;
            }
            t.restart();
            if (window.loadCfg(idNewest) != 0) {
                out << "the newest configuration does not load: " << cfgdb::loadCfg(idNewest).sMessage
                    << Qt::endl;
                return false;
            }
            done(opLoad);
            int iCacheBytes = 0, iHighest = 0;
            sqlite3_db_status(log.handle(), SQLITE_DBSTATUS_CACHE_USED, &iCacheBytes, &iHighest, 0);
            cacheKiB << iCacheBytes / 1024.0;
            // The dates grow with the ids: the newest first, the oldest last.
            QHistoryModel *history = window.historyModel();
            if (history->idAt(0) != idNewest || history->idAt(iRows - 1) != idOldest) {
                out << "the history sorted by date is not in the order of the dates" << Qt::endl;
                return false;
            }
        }
        const QList<double> times =
            shellTimes(sDb, iCacheSize, statements, dir.filePath(QStringLiteral("shell.sql")));
        for (int op = 0; op < kOperations; ++op)
            shell[op] << times.at(op);
    }
    programdir::setOverride(QString());
    if (bShowStatements && iRows > 0) {
        out << "statements of each operation, " << iRows << " rows:" << Qt::endl;
        for (int op = 0; op < kOperations; ++op)
            for (const QString &sStatement : statements.value(op))
                out << "  " << kOperationNames[op] << ": " << sStatement << Qt::endl;
    }
    pFig->iRows = iRows;
    pFig->startUp = bench::median(startUp);
    pFig->startUpCpu = bench::median(startUpCpu);
    pFig->check = bench::median(check);
    pFig->iCacheSize = iCacheSize;
    pFig->cacheKiB = bench::median(cacheKiB);
    for (int op = 0; op < kOperations; ++op) {
        pFig->program[op] = bench::median(program[op]);
        // A run the shell did not time (-1) is no time.
        pFig->shell[op] =
            std::count(shell[op].begin(), shell[op].end(), -1.0) ? -1 : bench::median(shell[op]);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> sizes{1000, 10000, 100000};
    if (argc > 1)
        sizes = {QString::fromLocal8Bit(argv[1]).toInt()};

    TFigures empty;
    if (!measure(0, &empty, false))
        return 1;
    QList<TFigures> figures;
    for (int iRows : sizes) {
        TFigures fig;
        if (!measure(iRows, &fig, iRows == sizes.first()))
            return 1;
        figures << fig;
    }
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(1);
    out << "\nmedian of 5 runs, ms\n"
        << "start-up to shown window with an empty history: " << empty.startUp << " (processor "
        << empty.startUpCpu << ")\n"
        << "| stored | start-up to shown window | history's share of start-up (processor) | "
           "updateHistory | sort by date | select newest | loadCfg newest | whole-file check "
           "(background) |\n"
        << "|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const TFigures &f : figures) {
        out << "| " << f.iRows << " | " << f.startUp << " | " << f.startUp - empty.startUp << " ("
            << f.startUpCpu - empty.startUpCpu << ") | ";
        for (double ms : f.program)
            out << ms << " | ";
        out << f.check << " |\n";
    }
    out.setRealNumberPrecision(2);
    out << "\nthe same statements, program (the operation, painted) / sqlite3 shell (its statements "
           "alone; -1 when the shell is missing), median of 5 runs, ms\n"
        << "| stored |";
    for (const char *sName : kOperationNames)
        out << " " << sName << " |";
    out << "\n|---:|---:|---:|---:|---:|\n";
    for (const TFigures &f : figures) {
        out << "| " << f.iRows << " |";
        for (int op = 0; op < kOperations; ++op)
            out << " " << f.program[op] << " / " << f.shell[op] << " |";
        out << "\n";
    }
    out.setRealNumberPrecision(0);
    out << "\npage cache of the program's connection (the shell's too), after the operations, median of 5 "
           "runs\n| stored | cache_size | held |\n|---:|---:|---:|\n";
    for (const TFigures &f : figures)
        out << "| " << f.iRows << " | " << f.iCacheSize << " | " << f.cacheKiB << " KiB |\n";
    out.flush();
    return 0;
}
