// Benchmark of the history with many stored configurations: start-up to a
// shown main window, updateHistory, and loading the newest configuration,
// against the sqlite3 command-line shell reading the same rows.
//
//     bench_history [rows]        (default 10000; QT_QPA_PLATFORM=offscreen unless set)
//
// The window starts as the copy the program restarts itself into: without the
// port probe, whose notice would wait for an answer on a machine without a
// serial port (and whose 1.5 s settle time is no part of the history).
#include "store/cfgdatabase.h"
#include "app/mainwindow.h"
#include "store/programdir.h"
#include "images/globals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include "store/historymodel.h"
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

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int iRows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;

    QTemporaryDir dir;
    programdir::setOverride(dir.path());
    QDir::setCurrent(dir.path());
    const QString sDb = dir.filePath(QStringLiteral("db.sl3"));
    QElapsedTimer t;
    t.start();
    fillDatabase(sDb, iRows);
    out << "rows stored: " << iRows << " in " << t.elapsed() << " ms (one transaction)" << Qt::endl;

    QList<double> startUp, update, load, sqlite;
    for (int run = 0; run < 5; ++run) {
        t.restart();
        {
            MainWindow window(
                QStringList{QStringLiteral("bench"), QStringLiteral("restart"), QStringLiteral("0")});
            window.show();
            if (!QTest::qWaitForWindowExposed(&window)) {
                out << "the window was never shown" << Qt::endl;
                return 1;
            }
            QCoreApplication::processEvents();
            startUp << t.nsecsElapsed() / 1e6;
            if (window.historyModel()->rowCount() != iRows || window.selectedId() < 0) {
                out << "history incomplete: " << window.historyModel()->rowCount() << " rows" << Qt::endl;
                return 1;
            }
            const int idNewest = window.selectedId();
            t.restart();
            window.updateHistory();
            QCoreApplication::processEvents();
            update << t.nsecsElapsed() / 1e6;
            t.restart();
            if (window.loadCfg(idNewest) != 0) {
                out << "the newest configuration does not load: " << cfgdb::loadCfg(idNewest).sMessage
                    << Qt::endl;
                return 1;
            }
            load << t.nsecsElapsed() / 1e6;
        }
        t.restart();
        QProcess sqlite3;
        sqlite3.setStandardOutputFile(QProcess::nullDevice());
        sqlite3.start(QStringLiteral("sqlite3"),
                      {sDb, QStringLiteral("SELECT id, number, devType, date, comment FROM devices;")});
        if (!sqlite3.waitForFinished() || sqlite3.exitCode() != 0) {
            out << "sqlite3 not available: no reference figure\n";
            sqlite << -1;
        } else {
            sqlite << t.nsecsElapsed() / 1e6;
        }
    }
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(1);
    out << "median of 5 runs, " << iRows << " configurations:\n"
        << "  start-up to shown window:        " << median(startUp) << " ms\n"
        << "  updateHistory:                    " << median(update) << " ms\n"
        << "  loadCfg of the newest row:        " << median(load) << " ms\n"
        << "  sqlite3 CLI, same rows (reference): " << median(sqlite) << " ms" << Qt::endl;
    return 0;
}
