#include "settingsfiles.h"

#include "programdir.h"

#include "images/globals.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QRegularExpression>
#include <QTextStream>
#include <QSaveFile>
#include <QTextCodec>

namespace {
const QString kConnectionIni = QStringLiteral("cfg/connection.ini");
const QString kUiIni = QStringLiteral("cfg/ui.ini");

const char *const kRed = "main/systColor_red";
const char *const kGreen = "main/systColor_green";
const char *const kBlue = "main/systColor_blue";
} // namespace

namespace settingsfiles {

QString connectionIniInCurrentDir()
{
    return QDir::current().filePath(kConnectionIni);
}

QString connectionIniInProgramDir()
{
    return programdir::file(kConnectionIni);
}

QConnParam readConnParam(const QString &sPath)
{
    QConnParam par;
    // QSettings creates nothing on reading; a missing file reads as empty.
    QSettings ini(sPath, QSettings::IniFormat);
    par.sPort = ini.value(QStringLiteral("main/sPort"), QStringLiteral("COM1")).toString();
    par.sBaudRate = ini.value(QStringLiteral("main/sBaudRate"), QStringLiteral("19200")).toString();
    par.iIndexBaudrate = ini.value(QStringLiteral("main/iIndexBaudrate"), 4).toInt();
    par.iAddr = ini.value(QStringLiteral("main/iAddr"), 1).toInt();
    return par;
}

namespace {
/// A value as QSettings' ini reader takes it back: plain when it is safe,
/// otherwise quoted with backslash escapes.
QString iniValue(const QString &s)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:+-]*$"));
    if (plain.match(s).hasMatch())
        return s;
    QString quoted = s;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
} // namespace

bool writeConnParam(const QString &sPath, const QConnParam &par)
{
    // Written by hand rather than through QSettings, which sorts the keys:
    // the file keeps the order port, baud-rate text, baud-rate index, address.
    QDir().mkpath(QFileInfo(sPath).absolutePath());
    QSaveFile file(sPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "[main]\n"
        << "sPort=" << iniValue(par.sPort) << "\n"
        << "sBaudRate=" << iniValue(par.sBaudRate) << "\n"
        << "iIndexBaudrate=" << par.iIndexBaudrate << "\n"
        << "iAddr=" << par.iAddr << "\n";
    out.flush();
    return out.status() == QTextStream::Ok && file.commit();
}

QColor readSystColor()
{
    QSettings ini(programdir::file(kUiIni), QSettings::IniFormat);
    return QColor(ini.value(kRed, 74).toInt(), ini.value(kGreen, 212).toInt(), ini.value(kBlue, 9).toInt(),
                  255);
}

bool writeSystColor(const QColor &color)
{
    QSettings ini(programdir::file(kUiIni), QSettings::IniFormat);
    ini.setValue(kRed, color.red());
    ini.setValue(kGreen, color.green());
    ini.setValue(kBlue, color.blue());
    ini.sync();
    return ini.status() == QSettings::NoError;
}

QStringList readSteelTypes(const QString &sPath, const QString &sNoValue)
{
    QStringList list;
    if (!QFileInfo(sPath).isFile())
        return list;
    QSettings ini(sPath, QSettings::IniFormat);
    ini.setIniCodec(QTextCodec::codecForName(g_pCodecName));
    ini.beginGroup(QStringLiteral("steelType"));
    // The keys are counted; their names play no part, the entries are read by number.
    const int n = ini.childKeys().size();
    for (int i = 1; i <= n; ++i) {
        const QVariant value = ini.value(QStringLiteral("type%1").arg(i, 2, 10, QLatin1Char('0')));
        const QString sValue =
            value.isValid() ? value.toString().replace(QLatin1Char(' '), QStringLiteral(", ")) : sNoValue;
        list << QString::number(i) + QLatin1Char('-') + sValue;
    }
    return list;
}

} // namespace settingsfiles
