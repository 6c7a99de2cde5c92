// Pictures every window of the program, view by view, as the program opens
// it: in the program's language (its translations from --program-dir), on a
// scratch database and settings, with the windows fitted to the screen.
//
//   screenshots --out DIR [--program-dir build/bin] [--prefix P] [--only NAME]
//
// Run it under Xvfb (scripts/screenshots.sh): each picture is then the
// whole screen, so it shows whether the window is whole on it. On another
// platform (offscreen) each picture is the window alone. A file is named
// P<window>[-<view>].png.
#include "app/startup.h"
#include "store/programdir.h"
#include "widgets/uiservice.h"
#include "windowcatalogue.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdio>

int main(int argc, char *argv[])
{
    startup::setHighDpiAttributes();
    QApplication app(argc, argv);
    startup::setStyle();
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption out("out", "Folder of the pictures.", "DIR");
    QCommandLineOption programDir("program-dir", "Folder of the built program (its translators/).", "DIR");
    QCommandLineOption prefix("prefix", "Start of every file name.", "P");
    QCommandLineOption only("only", "Only the windows whose name starts so.", "NAME");
    parser.addOptions({out, programDir, prefix, only});
    parser.process(app);
    if (!parser.isSet(out)) {
        std::fprintf(stderr, "--out is required\n");
        return 2;
    }
    const QDir outDir(QDir(parser.value(out)).absolutePath()); // the current folder changes below
    outDir.mkpath(QStringLiteral("."));
    if (parser.isSet(programDir))
        startup::installTranslators(app, QDir(parser.value(programDir)).absolutePath());

    QTemporaryDir scratch;
    programdir::setOverride(scratch.path());
    QDir::setCurrent(scratch.path());
    QDir(scratch.path()).mkpath(QStringLiteral("cfg"));
    const bool bWholeScreen = QGuiApplication::platformName() == QLatin1String("xcb");

    int nPictures = 0;
    int nFailed = 0;
    for (const windowcatalogue::TWindow &w : windowcatalogue::windows()) {
        if (parser.isSet(only) && !w.sName.startsWith(parser.value(only)))
            continue;
        w.open([&](QWidget *window, const QString &sView) {
            if (window->windowHandle() && !QTest::qWaitForWindowExposed(window->windowHandle()))
                std::fprintf(stderr, "%s %s was not shown\n", qPrintable(w.sName), qPrintable(sView));
            windowcatalogue::settle(window);
            QTest::qWait(150); // let the X server paint what it was sent
            const QPixmap picture = bWholeScreen ? QGuiApplication::primaryScreen()->grabWindow(0) : window->grab();
            const QString sFile =
                outDir.filePath(parser.value(prefix) + w.sName + (sView.isEmpty() ? QString() : QLatin1Char('-') + sView) +
                                QStringLiteral(".png"));
            if (picture.save(sFile)) {
                ++nPictures;
                std::printf("%s\n", qPrintable(sFile));
            } else {
                ++nFailed;
                std::fprintf(stderr, "cannot write %s\n", qPrintable(sFile));
            }
        });
    }
    std::printf("%d pictures\n", nPictures);
    return nFailed == 0 && nPictures > 0 ? 0 : 1;
}
