#include "app/mainwindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString sProgramDir = QCoreApplication::applicationDirPath();

    // A translation file that is missing leaves its translator empty and the
    // English source texts show.
    QTranslator helpTranslator;
    helpTranslator.load(QStringLiteral("qt_help_ru"), QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    app.installTranslator(&helpTranslator);
    QTranslator qtTranslator;
    qtTranslator.load(QStringLiteral("qt_ru"), sProgramDir + QStringLiteral("/translators"));
    app.installTranslator(&qtTranslator);
    QTranslator programTranslator;
    programTranslator.load(sProgramDir + QStringLiteral("/translators/ru"));
    app.installTranslator(&programTranslator);

    // Plug-ins come from the program's own folder only.
    QCoreApplication::setLibraryPaths(QStringList{sProgramDir + QStringLiteral("/plugins")});

    int iExitCode = 0;
    {
        MainWindow window;
        window.show();
        iExitCode = app.exec();
    } // the window goes before the translators and the application
    return iExitCode;
}
