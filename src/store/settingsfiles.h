#pragma once
/// \file settingsfiles.h
/// The small ini files the shell reads at start and writes on request
/// (group `main` in each).

#include "images/connparam.h"

#include <QColor>
#include <QString>

namespace settingsfiles {

/// "cfg/connection.ini" under the current directory: read at start.
QString connectionIniInCurrentDir();
/// "cfg/connection.ini" under the program directory: where accepted
/// parameters are written, because the restarted copy runs there.
QString connectionIniInProgramDir();

/// The connection parameters of `sPath`; a missing file or key gives its
/// default (COM1, "19200", index 4, address 1). An address outside 1 to 247
/// is refused: the default is used and `*pWarning` says so. Never creates
/// the file.
QConnParam readConnParam(const QString &sPath, QString *pWarning = nullptr);
/// Writes the four keys (port, baud-rate text, baud-rate index, address)
/// through QSettings (UTF-8), creating the folder when missing. False when
/// the file could not be written.
bool writeConnParam(const QString &sPath, const QConnParam &par);

/// Subsystem colour of "cfg/ui.ini" under the program directory; missing
/// keys give 74, 212, 9. Always opaque.
QColor readSystColor();
/// Stores the colour under the same keys; false when the file could not be written.
bool writeSystColor(const QColor &color);

} // namespace settingsfiles
