#include "absentport.h"

#include "store/settingsfiles.h"

#include <QDir>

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

} // namespace fixtures
