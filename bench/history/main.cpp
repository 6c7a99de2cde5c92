// Benchmark of the history with many stored configurations: start-up to a
// shown main window, updateHistory, sorting by date, selecting the newest
// row and loading it, and the check of the whole file that runs beside the
// window, against the sqlite3 command-line shell reading the same rows.
// The start-up of a window over an empty history is measured first: what a
// start-up with stored rows takes beyond it is the history's own share, the
// rest is the program's fixed start cost.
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
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

QTextStream out(stdout);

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
        const QDateTime start(QDate(2020, 1, 1), QTime(8, 0));
        for (int i = 0; i < iRows; ++i) {
            const int type = types[i % 4];
            const TImageBytes img = imageBytes(type);
            devices.addBindValue(QStringLiteral("%1").arg(10000000 + i));
            devices.addBindValue(cfgdb::deviceLabel(type));
            devices.addBindValue(start.addSecs(i * 37).toString(g_sDateTimeFormat));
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
    double startUp = 0, startUpCpu = 0, check = 0, update = 0, sort = 0, newest = 0, load = 0, sqlite = 0;
};

/// Five runs of the window over `iRows` stored configurations; false when
/// the history is not what was stored.
bool measure(int iRows, TFigures *pFig)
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

    QList<double> startUp, startUpCpu, check, update, sort, newest, load, sqlite;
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
            t.restart();
            window.updateHistory();
            paintHistory(window);
            update << t.nsecsElapsed() / 1e6;
            t.restart();
            window.sortTable(3, Qt::DescendingOrder); // by date, as a click on the header
            paintHistory(window);
            sort << t.nsecsElapsed() / 1e6;
            t.restart();
            window.slotShowNewCfgInTable();
            paintHistory(window);
            newest << t.nsecsElapsed() / 1e6;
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
            load << t.nsecsElapsed() / 1e6;
        }
        t.restart();
        QProcess sqlite3;
        sqlite3.setStandardOutputFile(QProcess::nullDevice());
        sqlite3.start(QStringLiteral("sqlite3"),
                      {sDb, QStringLiteral("SELECT id, number, devType, date, comment FROM devices;")});
        if (!sqlite3.waitForFinished() || sqlite3.exitCode() != 0)
            sqlite << -1;
        else
            sqlite << t.nsecsElapsed() / 1e6;
    }
    programdir::setOverride(QString());
    *pFig = TFigures{iRows,          bench::median(startUp), bench::median(startUpCpu), bench::median(check), bench::median(update),
                     bench::median(sort),   bench::median(newest),  bench::median(load),       bench::median(sqlite)};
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
    if (!measure(0, &empty))
        return 1;
    QList<TFigures> figures;
    for (int iRows : sizes) {
        TFigures fig;
        if (!measure(iRows, &fig))
            return 1;
        figures << fig;
    }
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(1);
    out << "\nmedian of 5 runs, ms (sqlite3: the shell reading the same rows, -1 when it is missing)\n"
        << "start-up to shown window with an empty history: " << empty.startUp << " (processor "
        << empty.startUpCpu << ")\n"
        << "| stored | start-up to shown window | history's share of start-up (processor) | "
           "updateHistory | sort by date | select newest | loadCfg newest | whole-file check "
           "(background) | sqlite3 reading the rows |\n"
        << "|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const TFigures &f : figures)
        out << "| " << f.iRows << " | " << f.startUp << " | " << f.startUp - empty.startUp << " ("
            << f.startUpCpu - empty.startUpCpu << ") | " << f.update << " | " << f.sort << " | " << f.newest
            << " | " << f.load << " | " << f.check << " | " << f.sqlite << " |\n";
    out.flush();
    return 0;
}
