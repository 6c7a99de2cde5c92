// Writes the scheme pictures scheme10.png … schemeB0.png, the program's
// resources ":/scheme10" … ":/schemeB0", into a directory:
//
//   QT_QPA_PLATFORM=offscreen build/bin/schemegen resources/schemes
#include "schemepainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: schemegen <directory>\n";
        // Exit status 2 means a wrong argument count; 1 means the directory or a file could not be
        // made.
        return 2;
    }
    const QDir dir(args[1]);
    if (!QDir().mkpath(dir.path())) {
        err << "cannot create " << dir.path() << "\n";
        return 1;
    }
    // Each digit becomes upper-case hex followed by 0: digit 10 gives "A0" and the file
    // schemeA0.png.
    for (int d = 1; d <= 0xB; ++d) {
        const QString file = dir.filePath(
            QStringLiteral("scheme%1.png").arg(QString::number(d, 16).toUpper() + QLatin1Char('0')));
        // The first file that cannot be written stops the run; files already written stay.
        if (!drawSchemePicture(d).save(file)) {
            err << "cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
