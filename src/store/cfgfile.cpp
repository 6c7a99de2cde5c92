#include "cfgfile.h"

#include "filewrite.h"

#include "images/globals.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QtEndian>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

constexpr int kCountLen = 4;
constexpr int kDigestLen = 16;

/// First flowmeter record of a 743 image and the offset, inside a record, of
/// the byte the 42-byte layout added.
constexpr int kFlowmeters743 = int(offsetof(TImage743, flowmeters));
constexpr int kWidenedByte743 = 25;
constexpr int kFlowmeterRec743 = int(sizeof(TFlowmeterRec743));
constexpr int kFlowmeterCount743 = 6;
static_assert(kImage743LegacySize + kFlowmeterCount743 == int(sizeof(TImage743)),
              "the legacy 743 image lacks one byte per flowmeter record");

constexpr int kHardwareNumberOffset = int(offsetof(TImage741, sHardwareNumber));

QByteArray md5(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

QString corruptedMessage(const QString &sPath)
{
    return QObject::tr("File %1 is corrupted.\nLoad aborted").arg(sPath);
}

TCfgFileResult failure(TCfgFileStatus status, const QString &sMessage, const QString &sDetail = QString())
{
    TCfgFileResult r;
    r.status = status;
    r.sMessage = sMessage;
    r.sDetail = sDetail;
    return r;
}

/// A file that could not be read: the user's words for the system's error
/// `iErrno` in the message, the system's own text for the log. The user
/// chose the file, and may choose another.
TCfgFileResult readFailure(const QString &sPath, int iErrno, const QString &sSystemText)
{
    return failure(
        TCfgFileStatus::ReadFailed,
        QObject::tr("File %1 cannot be read (%2).\nLoad aborted")
            .arg(sPath, filewrite::systemReason(iErrno, sSystemText, filewrite::TPlace::UserChosen)),
        sSystemText);
}

TCfgFileResult tooLarge(const QString &sPath, qint64 iSize)
{
    return failure(TCfgFileStatus::TooLarge,
                   QObject::tr("File %1 is too large for a configuration file: %2 bytes (a configuration "
                               "file has a few kilobytes).\nLoad aborted")
                       .arg(sPath)
                       .arg(iSize));
}

/// The model a file image stands for, 0 when none. A 742 Old-rules image
/// stored in the database may carry the type word 0 and is saved as it is, so
/// a 3601-byte image with that word is taken as one.
int modelOfImage(const QByteArray &image)
{
    if (image.size() < 2)
        return 0;
    const int iWord = qFromLittleEndian<quint16>(image.constData());
    if (iWord == 0 && image.size() == int(sizeof(TImage742Old)))
        return typeDev742Old;
    switch (iWord) {
    case typeDev741:
    case typeDev742Old:
    case typeDev742New:
    case typeDev743: return iWord;
    default: return 0;
    }
}

bool isFileNameSafe(QChar c)
{
    static const QString kReserved = QStringLiteral("/\\:*?\"<>|.");
    return c.unicode() >= 0x20 && c.unicode() != 0x7F && !kReserved.contains(c);
}

} // namespace

QByteArray packCfgFile(const QByteArray &image)
{
    QByteArray bytes(kCountLen, '\0');
    qToBigEndian<quint32>(quint32(image.size() + kDigestLen), bytes.data());
    bytes += image;
    bytes += md5(image);
    return bytes;
}

TCfgFileResult unpackCfgFile(const QByteArray &fileBytes, const QString &sPath, QByteArray *pImage,
                             int *piDevType)
{
    if (fileBytes.size() < kCountLen + kDigestLen)
        return failure(TCfgFileStatus::Corrupted, corruptedMessage(sPath));
    // The count is not looked at: files written elsewhere may disagree with
    // it, and the digest and the model's image size decide.
    QByteArray image = fileBytes.mid(kCountLen, fileBytes.size() - kCountLen - kDigestLen);
    if (md5(image) != fileBytes.right(kDigestLen))
        return failure(TCfgFileStatus::Corrupted, corruptedMessage(sPath));

    const int iDevType = modelOfImage(image);
    if (iDevType == 0)
        return failure(TCfgFileStatus::UnknownModel,
                       QObject::tr("File %1 holds no configuration of a known device.\nLoad aborted")
                           .arg(sPath));
    if (iDevType == typeDev743)
        widenLegacy743(image);
    // A digest over a short image proves only that the file is intact, not
    // that it fills the model's record; a longer one gives its first bytes.
    if (image.size() < imageSizeOf(iDevType))
        return failure(TCfgFileStatus::Corrupted, corruptedMessage(sPath));
    image.truncate(imageSizeOf(iDevType));

    TCfgFileResult r;
    r.iDevType = iDevType;
    r.sMessage = QObject::tr("File %1 loaded successfull").arg(sPath);
    if (pImage)
        *pImage = image;
    if (piDevType)
        *piDevType = iDevType;
    return r;
}

TCfgFileResult saveCfgFile(const QString &sPath, int iDevType)
{
    const TImageBytes bytes = imageBytes(iDevType);
    if (!bytes.isValid())
        return failure(TCfgFileStatus::UnknownType, cfgNotSavedMessage());
    const QByteArray file =
        packCfgFile(QByteArray(reinterpret_cast<const char *>(bytes.pData), bytes.iSize));

    // An existing file is replaced only once the new one is complete.
    const filewrite::TWriteResult written = filewrite::writeWhole(sPath, file, filewrite::TPlace::UserChosen);
    if (!written.bOk)
        return failure(TCfgFileStatus::WriteFailed,
                       QObject::tr("File %1 cannot be written (%2).\nConfiguration has not been saved")
                           .arg(sPath, written.sError),
                       written.sDetail);
    TCfgFileResult r;
    r.iDevType = recordTypeOf(iDevType);
    return r;
}

TCfgFileResult loadCfgFile(const QString &sPath)
{
    // A named pipe or a device would keep the window waiting on a read that
    // may never end; only a regular file (or a link to one) is opened.
    const QFileInfo info(sPath);
    if (info.exists() && !info.isFile())
        return failure(TCfgFileStatus::ReadFailed,
                       QObject::tr("File %1 is not a regular file.\nLoad aborted").arg(sPath));
    // A file of another kind chosen by mistake (a disk image, a video) is
    // refused by its size before anything is read.
    if (info.exists() && info.size() > kMaxCfgFileSize)
        return tooLarge(sPath, info.size());
    QFile in(sPath);
    errno = 0;
    if (!in.open(QIODevice::ReadOnly))
        return readFailure(sPath, errno, in.errorString());
    // Never more than one byte past the limit, should the file grow meanwhile.
    errno = 0;
    const QByteArray fileBytes = in.read(kMaxCfgFileSize + 1);
    if (in.error() != QFileDevice::NoError)
        return readFailure(sPath, errno, in.errorString());
    if (fileBytes.size() > kMaxCfgFileSize)
        return tooLarge(sPath, qMax(in.size(), qint64(fileBytes.size())));

    QByteArray image;
    int iDevType = 0;
    const TCfgFileResult r = unpackCfgFile(fileBytes, sPath, &image, &iDevType);
    if (!r.ok())
        return r;

    const TImageBytes target = imageBytes(iDevType);
    Q_ASSERT(target.isValid() && target.iSize == image.size());
    memcpy(target.pData, image.constData(), size_t(target.iSize));
    // The comment does not travel with the file; the 741 and 742 New-Rules
    // records keep theirs, as the editors of those models expect.
    if (iDevType == typeDev742Old)
        g_cfg742Old.sComment.clear();
    else if (iDevType == typeDev743)
        g_cfg743.sComment.clear();
    g_iDevType = iDevType;
    // A configuration from a file is stored as a new database row.
    g_sIdCfg = QStringLiteral("-1");
    return r;
}

bool widenLegacy743(QByteArray &image)
{
    if (image.size() != kImage743LegacySize)
        return false;
    for (int i = 0; i < kFlowmeterCount743; ++i)
        image.insert(kFlowmeters743 + i * kFlowmeterRec743 + kWidenedByte743, '\0');
    return true;
}

QString dirOfFile(const QString &sPath)
{
    const QStringList parts = sPath.split(QLatin1Char('/'));
    QString sDir;
    for (int i = 0; i + 1 < parts.size(); ++i)
        sDir += parts.at(i) + QLatin1Char('/');
    if (sDir.endsWith(QLatin1Char('/')))
        sDir.chop(1);
    return sDir;
}

QString cfgFileBaseName(const char *pHardwareNumber, int iLen)
{
    QString sName;
    for (int i = 0; pHardwareNumber && i < iLen && pHardwareNumber[i] != '\0'; ++i) {
        const QChar c = QChar(uchar(pHardwareNumber[i]));
        sName += isFileNameSafe(c) ? c : QLatin1Char('_');
    }
    return sName;
}

QString cfgFileBaseName(int iDevType)
{
    const TImageBytes bytes = imageBytes(iDevType);
    if (!bytes.isValid())
        return QString();
    return cfgFileBaseName(reinterpret_cast<const char *>(bytes.pData) + kHardwareNumberOffset,
                           kHardwareNumberLen);
}

QString cfgFileWithSuffix(const QString &sPath)
{
    const QString sName = QFileInfo(sPath).fileName();
    if (sName.isEmpty() || !QFileInfo(sName).suffix().isEmpty())
        return sPath;
    return sPath + (sName.endsWith(QLatin1Char('.')) ? QStringLiteral("dat") : QStringLiteral(".dat"));
}

QString cfgFileProposal(const QString &sDir, int iDevType)
{
    return sDir + QLatin1Char('/') + cfgFileBaseName(iDevType);
}

QString cfgNotSavedMessage()
{
    return QObject::tr("Configuration has not been saved");
}

QString cfgNotLoadedMessage()
{
    return QObject::tr("Configuration has not been loaded");
}

QString cfgSavedMessage(int iRow, const QString &sDeviceNumber, const QString &sPath)
{
    return QObject::tr("Configuration №%1 of device №%2 saved into %3").arg(iRow + 1).arg(sDeviceNumber, sPath);
}
