#pragma once
/// A serial port name that no device has and no other process can hold, for
/// every test that starts a main window: its start-up probes the port of its
/// connection settings, and the default of a fresh program directory,
/// "COM1", is one another process on the machine may hold or lock just then.
///
///     fixtures::useAbsentPort(programdir::path()); // before the window starts
///     // the probe's box: "Port " + fixtures::absentPortName(dir) + " is not avaliable ..."

#include <QString>
#include <QStringList>

namespace fixtures {

/// A path inside `sDir` (the test's own temporary folder) under a folder
/// that is never made: it names no device, and the lock file a port of
/// that name takes is this test's alone.
QString absentPortName(const QString &sDir);

/// Writes "cfg/connection.ini" under `sProgramDir` naming
/// `absentPortName(sProgramDir)` at 19200 baud, address 1; false when it
/// could not be written.
bool useAbsentPort(const QString &sProgramDir);

/// Removes the lock files that the toolkit's serial port, given the port
/// name `sPortName`, left behind in any of the folders it takes one in, so
/// that none is left for a later run; their paths. The file is named by the
/// part of the name before a NUL character, if any.
QStringList takeSerialLockFiles(const QString &sPortName);

} // namespace fixtures
