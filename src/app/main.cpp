#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    startup::setHighDpiAttributes();
    QApplication app(argc, argv);
    startup::setStyle();
    const QString sProgramDir = QCoreApplication::applicationDirPath();
    startup::installTranslators(app, sProgramDir);

    // Plug-ins loaded from here on (the database driver, the icons'
    // formats) come from the program's own folder only; the platform
    // plug-in was loaded with the application, from the toolkit's folder.
    QCoreApplication::setLibraryPaths(QStringList{sProgramDir + QStringLiteral("/plugins")});
    int iExitCode = 0;
    {
        MainWindow window; // registers the pictures
        // Every window of the program shows its icon.
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/appIco")));
        window.show();
        iExitCode = app.exec();
    } // the window goes before the translators and the application
    return iExitCode;
}
