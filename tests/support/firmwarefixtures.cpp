/*
 * Serves the test firmware images from a compiled-in resource, registered before the first lookup.
 */
#include "firmwarefixtures.h"

#include <QFile>

static void initTestFirmware()
{
    Q_INIT_RESOURCE(testfirmware);
}

QString testFirmwareDirectory()
{
    // This function-local static runs the registration on the first call only.
    static const bool bInit = (initTestFirmware(), true);
    Q_UNUSED(bInit);
    return QStringLiteral(":/testfirmware");
}

QByteArray testFirmwareImage(const QString &sName)
{
    QFile file(testFirmwareDirectory() + QLatin1Char('/') + sName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
