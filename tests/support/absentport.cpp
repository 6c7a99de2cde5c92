/*
 * Helpers that point a test program directory's connection settings at a serial port path that
 * cannot exist, and clear the lock files a serial port of a given name may leave in the usual lock
 * folders. useAbsentPort builds its port name with absentPortName, and takeSerialLockFiles works
 * from a port name, so a test passes it the same name to clean up afterwards.
 */
#include "absentport.h"

#include "store/settingsfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace fixtures {

QString absentPortName(const QString &sDir)
{
    return QDir(sDir).filePath(QStringLiteral("no-such-folder/ttyVelorAbsent"));
}

bool useAbsentPort(const QString &sProgramDir)
{
    QConnParam par;
    par.sPort = absentPortName(sProgramDir);
    par.sBaudRate = QStringLiteral("19200");
    par.iIndexBaudrate = 4;
    par.iAddr = 1;
    return settingsfiles::writeConnParam(QDir(sProgramDir).filePath(QStringLiteral("cfg/connection.ini")),
                                         par)
        .bOk;
}

QStringList takeSerialLockFiles(const QString &sPortName)
{
    // indexOf gives -1 when there is no NUL, and left(-1) keeps the whole string, so a name
    // without NUL is used as it is.
    QString sName = sPortName.left(sPortName.indexOf(QChar(0)));
    if (sName.startsWith(QLatin1String("/dev/")))
        sName.remove(0, 5);
    // Example: "/dev/ttyS0" becomes "LCK..ttyS0"; "/tmp/x/ttyV" becomes "LCK.._tmp_x_ttyV", since
    // each slash left after stripping "/dev/" turns into an underscore.
    sName = QStringLiteral("LCK..") + sName.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QStringList folders{QStringLiteral("/var/lock"),
                              QStringLiteral("/etc/locks"),
                              QStringLiteral("/var/spool/locks"),
                              QStringLiteral("/var/spool/uucp"),
                              QStringLiteral("/tmp"),
                              QStringLiteral("/var/tmp"),
                              QStringLiteral("/var/lock/lockdev"),
                              QStringLiteral("/run/lock"),
                              QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    QStringList found;
    for (const QString &sFolder : folders) {
        const QFileInfo file(QDir(sFolder).filePath(sName));
        // The same file seen through a link to its folder is one file.
        if (file.exists() && !found.contains(file.canonicalFilePath()))
            found << file.canonicalFilePath();
    }
    // Removal comes after the whole search, so a file found twice is removed once; a failed
    // removal is not reported, and the result lists every path found.
    for (const QString &sPath : found)
        QFile::remove(sPath);
    return found;
}

} // namespace fixtures
