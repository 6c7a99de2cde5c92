#pragma once
/// \file programdir.h
/// The program directory: home of "db.sl3", "log/", "translators/",
/// "plugins/" and the settings files "cfg/ui.ini" and "cfg/organization.ini".
///
/// It is the directory of the executable, unless an override is set. Tests
/// set the override to a temporary directory so that nothing they do reaches
/// the source or build tree; the program never sets it.

#include <QString>

namespace programdir {

/// The program directory, without a trailing separator.
QString path();
/// `sRelative` under the program directory ("db.sl3", "cfg/ui.ini", ...).
QString file(const QString &sRelative);
/// Makes path() return `sDir` from now on; an empty text restores the
/// directory of the executable.
void setOverride(const QString &sDir);

} // namespace programdir
