/*
 * Application-wide set-up: the high-DPI attributes go on before the application object exists, the
 * group-title style and three translators after it. The translators belong to the application
 * object, so it deletes them when it goes.
 */
#include "startup.h"

#include "widgets/grouptitlestyle.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace startup {

void setHighDpiAttributes()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
}

void setStyle()
{
    QApplication::setStyle(new QGroupTitleStyle);
}

void installTranslators(QCoreApplication &app, const QString &sProgramDir)
{
    // Qt searches installed translators from the most recently installed back, so "ru" is tried
    // first, then "qt_ru", then the help texts. A failed load() is ignored and the empty
    // translator is installed all the same.
    auto install = [&app](const QString &sName, const QString &sDir) {
        auto *translator = new QTranslator(&app);
        translator->load(sName, sDir);
        QCoreApplication::installTranslator(translator);
    };
    install(QStringLiteral("qt_help_ru"), QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    install(QStringLiteral("qt_ru"), sProgramDir + QStringLiteral("/translators"));
    install(QStringLiteral("ru"), sProgramDir + QStringLiteral("/translators"));
}

} // namespace startup
