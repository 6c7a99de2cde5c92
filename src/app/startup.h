#pragma once
/// \file startup.h
/// What the program sets up before and around its application object; the
/// screenshot tool starts the same way.

class QCoreApplication;
class QString;

namespace startup {

/// The toolkit's scaling for high-DPI screens (QT_SCALE_FACTOR and the
/// screen's own scale) and pictures at the screen's resolution; must be set
/// before the application object is made.
void setHighDpiAttributes();

/// The program's style (QGroupTitleStyle: group titles shown whole); after
/// the application object is made.
void setStyle();

/// Installs the translators into `app`, which owns them: the toolkit's help
/// texts, "qt_ru" and the program's "ru" from `sProgramDir`/translators. A
/// translation file that is missing leaves its translator empty and the
/// English source texts show.
void installTranslators(QCoreApplication &app, const QString &sProgramDir);

} // namespace startup
