/*
 * Gives the executable's directory, or the override when one is set, and paths under whichever is
 * used.
 */
#include "programdir.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString g_sOverride;
}

namespace programdir {

QString path()
{
    if (!g_sOverride.isEmpty())
        return g_sOverride;
    return QCoreApplication::applicationDirPath();
}

QString file(const QString &sRelative)
{
    return QDir(path()).filePath(sRelative);
}

void setOverride(const QString &sDir)
{
    // An empty text stays empty after cleaning, so path() falls back to the executable's
    // directory.
    g_sOverride = QDir::cleanPath(sDir);
}

} // namespace programdir
