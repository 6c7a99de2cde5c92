#include "filewrite.h"

#include "settingsfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>

#include <algorithm>
#include <atomic>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace filewrite {

namespace {

std::atomic<int> g_iSyncFault{0};

TWriteResult failed(const QString &sError)
{
    TWriteResult r;
    r.sError = sError;
    return r;
}

/// Pushes the scratch file's bytes to the disk and says whether the disk
/// took them: a network or delayed-allocation filesystem may report a full
/// disk only here, and the save file's own commit ignores this result.
bool syncedToDisk(QSaveFile &out)
{
    if (const int iFault = g_iSyncFault.load()) {
        errno = iFault;
        return false;
    }
#ifdef Q_OS_UNIX
    const int fd = out.handle();
    return fd < 0 || ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
#else
    Q_UNUSED(out);
    return true;
#endif
}

} // namespace

void setSyncFault(int iErrno)
{
    g_iSyncFault = iErrno;
}

TWriteResult writeWhole(const QString &sPath, const QByteArray &bytes)
{
    QSaveFile out(sPath);
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());
    // A write may only fill the file's buffer and succeed; a full disk then
    // shows at the flush. The save file commits even after a failed flush
    // (it renames the cut file over the target), so nothing is committed
    // before every step has been checked.
    if (out.write(bytes) != bytes.size() || !out.flush() || !syncedToDisk(out)) {
        const QString sError = out.errorString();
        out.cancelWriting();
        out.commit(); // removes the scratch file, leaves the target alone
        return failed(sError.isEmpty() ? QObject::tr("Write error") : sError);
    }
    if (!out.commit())
        return failed(out.errorString());
    TWriteResult r;
    r.bOk = true;
    return r;
}

TWriteResult writeIniValues(const QString &sPath, const QList<QPair<QString, QVariant>> &values,
                            const char *pCodec)
{
    {
        // The old file is read first: a named pipe or a device in its place
        // would keep the reading waiting for ever, and is left alone.
        const settingsfiles::TIniReader current(sPath, pCodec ? QTextCodec::codecForName(pCodec) : nullptr);
        if (!current.reason().isEmpty())
            return failed(current.reason());
        // Values the file already holds are not written again (an editor
        // stores its arrangement each time it opens).
        if (QFileInfo(sPath).isFile() && current.isRead() &&
            std::all_of(values.begin(), values.end(), [&current](const QPair<QString, QVariant> &v) {
                const QVariant held = current.value(v.first);
                return held.isValid() && held.toString() == v.second.toString();
            }))
            return TWriteResult{true, QString()};
    }
    // The settings are written into a scratch copy first; only its complete
    // bytes go to the real file.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return failed(scratch.errorString());
    const QString sScratch = scratch.filePath(QStringLiteral("settings.ini"));
    QFile old(sPath);
    if (old.exists() && !old.copy(sScratch))
        return failed(old.errorString());
    {
        QSettings ini(sScratch, QSettings::IniFormat);
        if (pCodec)
            ini.setIniCodec(pCodec);
        for (const auto &value : values)
            ini.setValue(value.first, value.second);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return failed(QObject::tr("Write error"));
    }
    QFile written(sScratch);
    if (!written.open(QIODevice::ReadOnly))
        return failed(written.errorString());
    const QByteArray bytes = written.readAll();
    if (written.error() != QFileDevice::NoError)
        return failed(written.errorString());
    QDir().mkpath(QFileInfo(sPath).absolutePath());
    return writeWhole(sPath, bytes);
}

} // namespace filewrite
