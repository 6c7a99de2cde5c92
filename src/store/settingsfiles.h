#pragma once
/// \file settingsfiles.h
/// The small ini files the shell reads at start and writes on request
/// (group `main` in each).

#include "filewrite.h"
#include "images/connparam.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace settingsfiles {

/// "cfg/connection.ini" under the program directory, whatever the current
/// directory: read at start and written when new parameters are accepted, so
/// a copy started from any folder (and the restarted copy) reads what was
/// written last.
QString connectionIniInProgramDir();

/// The connection parameters of `sPath`; a missing file or key gives its
/// default (COM1, "19200", index 4, address 1). An address outside 1 to 247
/// (checked before it is narrowed to an int) or no whole number is refused:
/// the default is used and `*pWarning` says so. Never creates
/// the file.
QConnParam readConnParam(const QString &sPath, QString *pWarning = nullptr);
/// Writes the four keys (port, baud-rate text, baud-rate index, address)
/// in the settings' ini format (UTF-8), creating the folder when missing,
/// through `filewrite::writeIniValues`. When the file could not be written
/// the result says why, and the old file is kept whole.
filewrite::TWriteResult writeConnParam(const QString &sPath, const QConnParam &par);

/// Subsystem colour of "cfg/ui.ini" under the program directory; missing
/// keys give 74, 212, 9. Always opaque.
QColor readSystColor();
/// Stores the colour under the same keys (`filewrite::writeIniValues`);
/// false when the file could not be written, which is then kept whole.
bool writeSystColor(const QColor &color);

/// The steel list of a "cfg/tech.ini"-style file (group `steelType`), read
/// by the 743 editor's calculation banks and by the programming map: one
/// entry per key of the group, entry i (from 1) read from the key "type"
/// followed by i with at least two digits (type01, type10, type100) and
/// given as "i-name", the name decoded with `g_pCodecName` and every blank
/// shown as ", ". A missing key gives "i-" followed by `sNoValue` (the
/// caller's translated "No value"); a missing file or group gives an empty list.
QStringList readSteelTypes(const QString &sPath, const QString &sNoValue);

} // namespace settingsfiles
