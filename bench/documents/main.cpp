// Benchmark of the documents: for each model, the programming map and the
// passport appendix of the test fixture, from the stored row to the PDF
// file: loading the row from the database, building the HTML and printing
// it to PDF, each timed on its own.
//
//     bench_documents [runs] [--pdf-dir DIR] [--qm FILE]
//
// runs defaults to 7 (median reported); with --pdf-dir the PDFs of the last
// run are kept there as map-<model>.pdf and appendix-<model>.pdf (the folder
// is made when it does not exist); --qm loads
// a translation first (build/bin/translators/ru.qm gives the Russian texts).
// QT_QPA_PLATFORM=offscreen unless set.
#include "docfixtures.h"
#include "documents/docimage.h"
#include "documents/passportappendix.h"
#include "documents/pdfoutput.h"
#include "documents/programmingmap.h"
#include "store/cfgdatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <algorithm>

namespace {

QTextStream out(stdout);

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

QString modelName(int iDevType)
{
    switch (iDevType) {
    case 741:
        return QStringLiteral("741");
    case 742:
        return QStringLiteral("742old");
    case 7421:
        return QStringLiteral("742new");
    default:
        return QStringLiteral("743");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int iRuns = 7;
    QString sPdfDir;
    QTranslator translator;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--pdf-dir") && i + 1 < args.size()) {
            sPdfDir = args.at(++i);
        } else if (args.at(i) == QLatin1String("--qm") && i + 1 < args.size()) {
            if (!translator.load(args.at(++i))) {
                out << "cannot load " << args.at(i) << "\n";
                return 1;
            }
            app.installTranslator(&translator);
        } else {
            iRuns = qMax(1, args.at(i).toInt());
        }
    }

    if (!sPdfDir.isEmpty() && !QDir().mkpath(sPdfDir)) {
        out << "cannot create the folder " << QDir(sPdfDir).absolutePath() << " for the PDFs\n";
        return 1;
    }

    QTemporaryDir dir;
    cfgdb::open(dir.filePath(QStringLiteral("db.sl3")));
    const int types[] = {741, 742, 7421, 743};
    QMap<int, int> ids;
    for (int t : types) {
        docfixtures::fillRecord(t);
        ids[t] = cfgdb::storeCfg(t, QStringLiteral("-1")).iId;
    }
    const docs::TOrganizationTexts org{
        QStringLiteral("ООО «Теплоучёт»"), QStringLiteral("г. Самара, ул. Заводская, 5"),
        QStringLiteral("+7 846 000-00-00"), QStringLiteral("service@example.org")};
    QConnParam conn;
    conn.iAddr = 1;
    conn.sBaudRate = QStringLiteral("19200");

    out << "| Model | Document | Pages | load, ms | HTML, ms | PDF, ms | total, ms |\n";
    out << "|---|---|---|---|---|---|---|\n";
    for (int t : types) {
        for (bool bMap : {true, false}) {
            QList<double> load, build, print, total;
            QString sPdf;
            for (int r = 0; r < iRuns; ++r) {
                sPdf = (sPdfDir.isEmpty() ? dir.path() : sPdfDir) + QLatin1Char('/') +
                       (bMap ? QStringLiteral("map-") : QStringLiteral("appendix-")) + modelName(t) + ".pdf";
                QElapsedTimer timer;
                timer.start();
                cfgdb::loadCfg(ids[t]);
                const docs::TDocImage img = *docs::docImageOf(g_iDevType);
                const qint64 t1 = timer.nsecsElapsed();
                const QString sHtml = bMap ? docs::QProgrammingMap::html(img, conn, {})
                                           : docs::QPassportAppendix::html(img, true, org, g_sDateCfg);
                const qint64 t2 = timer.nsecsElapsed();
                const docs::TPdfResult res =
                    docs::printHtmlToPdf(sHtml, sPdf, bMap ? docs::kMapPage : docs::kAppendixPage);
                const qint64 t3 = timer.nsecsElapsed();
                if (!res.bOk) {
                    out << "printing failed: " << res.sError << "\n";
                    return 1;
                }
                load << t1 / 1e6;
                build << (t2 - t1) / 1e6;
                print << (t3 - t2) / 1e6;
                total << t3 / 1e6;
            }
            QFile f(sPdf);
            f.open(QIODevice::ReadOnly);
            const int iPages = int(f.readAll().count("/Type /Page\n"));
            out << "| " << modelName(t) << " | " << (bMap ? "map" : "appendix") << " | " << iPages << " | "
                << QString::number(median(load), 'f', 2) << " | " << QString::number(median(build), 'f', 2)
                << " | " << QString::number(median(print), 'f', 1) << " | "
                << QString::number(median(total), 'f', 1) << " |\n";
        }
    }
    out.flush();
    cfgdb::close();
    return 0;
}
