#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The main window arrives with the application shell; until then the
    // program only proves that it builds and links.
    QTextStream(stdout) << "VelorConfigurator: built; the main window is not part of this build yet.\n";
    return 0;
}
