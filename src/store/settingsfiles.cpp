#include "settingsfiles.h"

#include "filewrite.h"
#include "programdir.h"

#include "images/globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTextCodec>

#include <cerrno>

namespace {
const QString kConnectionIni = QStringLiteral("cfg/connection.ini");
const QString kUiIni = QStringLiteral("cfg/ui.ini");
constexpr int kDefaultAddr = 1;

const char *const kRed = "main/systColor_red";
const char *const kGreen = "main/systColor_green";
const char *const kBlue = "main/systColor_blue";
} // namespace

namespace settingsfiles {

TIniReader::TIniReader(const QString &sPath, filewrite::TPlace place, QTextCodec *pCodec) : m_sPath(sPath)
{
    const auto refuse = [&](int iErrno) {
        m_iErrno = iErrno;
        m_sReason = filewrite::systemReason(iErrno, qt_error_string(iErrno), place);
    };
    // A name that cannot be followed (a loop of symbolic links, a folder on
    // the way this user may not enter) looks missing to a plain look, or
    // there but no file: said as what it is.
    if (const int iErrno = filewrite::unreachableErrno(sPath)) {
        refuse(iErrno);
        return;
    }
    // Asked before anything opens it: opening a named pipe waits for a writer.
    const QFileInfo info(sPath);
    if (info.exists() && !info.isFile()) {
        // Said as every other refusal of the file is, with what to do.
        m_iErrno = EISDIR;
        m_sReason = filewrite::notRegular(place).sError;
        return;
    }
    if (!info.exists())
        return;
    // Unreadable, it would read as empty without a word: the defaults
    // would replace the user's settings unexplained.
    QFile file(sPath);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(errno != 0 ? errno : EACCES);
        return;
    }
    // No settings file is near the limit. A byte past it is read at most:
    // enough to tell a file too long (or grown since it was looked at),
    // whatever its length.
    errno = 0;
    const QByteArray bytes = file.read(kMaxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        refuse(errno != 0 ? errno : EIO);
        return;
    }
    const qint64 iSize = qMax<qint64>(file.size(), bytes.size());
    if (iSize > kMaxBytes) {
        m_iErrno = EFBIG;
        m_sReason =
            QObject::tr(
                "the file is %1 bytes long, longer than the %2 bytes a settings file may hold: move it "
                "aside, %3")
                .arg(iSize)
                .arg(kMaxBytes)
                .arg(filewrite::thenWords(place));
        return;
    }
    m_bytes = bytes;
    m_text = TIniText(m_bytes, pCodec);
}

TIniReader::~TIniReader() = default;

QVariant TIniReader::value(const QString &sKey, const QVariant &defaultValue) const
{
    const TIniValue *pValue = m_text.find(sKey);
    if (!pValue)
        return defaultValue;
    bool bReadable = false;
    const QVariant value = iniVariant(*pValue, &bReadable);
    if (bReadable)
        return value;
    const QString sName = normalizedIniKey(sKey);
    if (!m_unread.contains(sName))
        m_unread << sName;
    return defaultValue;
}

QStringList TIniReader::childKeys(const QString &sGroup) const
{
    return m_text.childKeys(sGroup);
}

QString TIniReader::logLine() const
{
    if (!m_sReason.isEmpty())
        return QObject::tr("Settings file %1 cannot be read: %2; the defaults are used")
            .arg(QDir::toNativeSeparators(m_sPath), m_sReason);
    if (m_unread.size() == 1)
        return QObject::tr("Settings file %1 cannot be read whole: the value of %2 is not in a form the "
                           "program reads; its default is used")
            .arg(QDir::toNativeSeparators(m_sPath), m_unread.first());
    if (!m_unread.isEmpty())
        return QObject::tr("Settings file %1 cannot be read whole: the values of %2 are not in a form the "
                           "program reads; their defaults are used")
            .arg(QDir::toNativeSeparators(m_sPath), m_unread.join(QStringLiteral(", ")));
    return QString();
}

namespace {
/// Adds the reader's log line, if any, to `*pLog`: once the keys are read,
/// as it names those that could not be.
void noteRefusal(const TIniReader &ini, QStringList *pLog)
{
    if (pLog && !ini.logLine().isEmpty())
        *pLog << ini.logLine();
}
} // namespace

QString connectionIniInProgramDir()
{
    return programdir::file(kConnectionIni);
}

QConnParam readConnParam(const QString &sPath, QString *pWarning, QStringList *pLog)
{
    QConnParam par;
    const TIniReader ini(sPath, filewrite::TPlace::ReadAtStart, QTextCodec::codecForName("UTF-8"));
    par.sPort = ini.value(QStringLiteral("main/sPort"), QStringLiteral("COM1")).toString();
    par.sBaudRate = ini.value(QStringLiteral("main/sBaudRate"), QStringLiteral("19200")).toString();
    par.iIndexBaudrate = ini.value(QStringLiteral("main/iIndexBaudrate"), 4).toInt();
    // One byte on the line carries the address: 300 would go out as 44, 0 or
    // 256 as the broadcast address that no device answers.
    // The range is checked before the value is narrowed to an int, so that
    // 4294967297 is refused rather than taken as 1.
    const QVariant addr = ini.value(QStringLiteral("main/iAddr"), kDefaultAddr);
    bool bOk = false;
    const qlonglong iAddr = addr.toLongLong(&bOk);
    par.iAddr = bOk && iAddr >= 1 && iAddr <= 247 ? int(iAddr) : kDefaultAddr;
    if (!bOk || iAddr < 1 || iAddr > 247) {
        if (pWarning)
            *pWarning = QObject::tr("The device address %1 in %2 is not one of 1 to 247; address %3 is used")
                            .arg(addr.toString(), QDir::toNativeSeparators(sPath))
                            .arg(kDefaultAddr);
        par.iAddr = kDefaultAddr;
    }
    noteRefusal(ini, pLog);
    return par;
}

filewrite::TWriteResult writeConnParam(const QString &sPath, const QConnParam &par)
{
    // In the settings' own format, as it is read: any port name comes back
    // as typed.
    return filewrite::writeIniValues(sPath,
                                     {{QStringLiteral("main/sPort"), par.sPort},
                                      {QStringLiteral("main/sBaudRate"), par.sBaudRate},
                                      {QStringLiteral("main/iIndexBaudrate"), par.iIndexBaudrate},
                                      {QStringLiteral("main/iAddr"), par.iAddr}},
                                     filewrite::TPlace::ProgramFile, "UTF-8");
}

QColor readSystColor(QStringList *pLog)
{
    const TIniReader ini(programdir::file(kUiIni), filewrite::TPlace::ReadAtStart);
    const QColor color(ini.value(kRed, 74).toInt(), ini.value(kGreen, 212).toInt(),
                       ini.value(kBlue, 9).toInt(), 255);
    noteRefusal(ini, pLog);
    return color;
}

filewrite::TWriteResult writeSystColor(const QColor &color)
{
    return filewrite::writeIniValues(programdir::file(kUiIni),
                                     {{QLatin1String(kRed), color.red()},
                                      {QLatin1String(kGreen), color.green()},
                                      {QLatin1String(kBlue), color.blue()}},
                                     filewrite::TPlace::ProgramFile);
}

QStringList readSteelTypes(const QString &sPath, const QString &sNoValue, QStringList *pLog)
{
    QStringList list;
    const TIniReader ini(sPath, filewrite::TPlace::ProgramFile, deviceCodec());
    // The keys are counted; their names play no part, the entries are read by number.
    const int n = ini.childKeys(QStringLiteral("steelType")).size();
    for (int i = 1; i <= n; ++i) {
        const QVariant value = ini.value(QStringLiteral("steelType/type%1").arg(i, 2, 10, QLatin1Char('0')));
        const QString sValue =
            value.isValid() ? value.toString().replace(QLatin1Char(' '), QStringLiteral(", ")) : sNoValue;
        list << QString::number(i) + QLatin1Char('-') + sValue;
    }
    noteRefusal(ini, pLog);
    return list;
}

} // namespace settingsfiles
