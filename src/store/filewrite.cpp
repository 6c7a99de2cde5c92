#include "filewrite.h"

#include "iniedit.h"
#include "settingsfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>
#include <QTextCodec>

#include <atomic>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace filewrite {

namespace {

std::atomic<int> g_iSyncFault{0};

/// A failure with the system's error `iErrno` (0 when none is known) and
/// the file's text of it: the user's words for it, with the advice that
/// fits `place`, and the system's own text for the log (a failed flush
/// leaves the file only "Unknown error").
TWriteResult failed(int iErrno, const QString &sFileText, TPlace place)
{
    TWriteResult r;
    r.sDetail = iErrno != 0           ? qt_error_string(iErrno)
                : sFileText.isEmpty() ? QObject::tr("Write error")
                                      : sFileText;
    r.sError = systemReason(iErrno, r.sDetail, place);
    return r;
}

/// True when `sPath` names something that is there but is no regular file
/// (a link is followed; a missing file is no such thing, nor is one behind
/// a folder this user may not enter, which a plain look takes for one).
bool standsInPlace(const QString &sPath)
{
    const QFileInfo info(sPath);
    return info.exists() && !info.isFile() && unreachableErrno(sPath) == 0;
}

/// The file that the symbolic link `sPath` leads to, through a chain of
/// links too: the save file writes there, beside it, and renames its scratch
/// file onto it, so the link stays a link. Empty when `sPath` is no link.
QString linkedFile(const QString &sPath)
{
    QFileInfo info(sPath);
    if (!info.isSymLink())
        return QString();
    // A loop is refused before anything is written (unreachableErrno).
    for (int i = 0; i < 128 && info.isSymLink(); ++i)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

TWriteResult succeeded()
{
    TWriteResult r;
    r.bOk = true;
    return r;
}

QTextCodec *iniCodec(const char *pCodec)
{
    return pCodec ? QTextCodec::codecForName(pCodec) : nullptr;
}

/// Runs one step of a write and keeps the system's error of a failed one:
/// `errno` is cleared first, so a step that failed without a system call
/// leaves 0 (no reason known) rather than an older error.
template <typename Step> bool checked(int *piErrno, Step step)
{
    errno = 0;
    const bool bOk = step();
    if (!bOk && *piErrno == 0)
        *piErrno = errno;
    return bOk;
}

/// The system's sync of file `fd` (0, or -1 with errno), or the failure a
/// test has put in its place (setSyncFault): the answer is judged by the
/// same code either way.
int syncFile(int fd)
{
    if (const int iFault = g_iSyncFault.load()) {
        errno = iFault;
        return -1;
    }
#ifdef Q_OS_UNIX
    return ::fsync(fd);
#else
    Q_UNUSED(fd);
    return 0;
#endif
}

/// Pushes the scratch file's bytes to the disk and says whether the disk
/// took them: a network or delayed-allocation filesystem may report a full
/// disk only here, and the save file's own commit ignores this result. A
/// file that cannot be synced (EINVAL, EROFS: a special file) is no failure.
bool syncedToDisk(QSaveFile &out)
{
    const int fd = out.handle();
    return fd < 0 || syncFile(fd) == 0 || errno == EINVAL || errno == EROFS;
}

/// Gives the new file `out` the owner, group and mode of the file `sTarget`
/// it replaces, as far as this user may: the new file would otherwise be
/// the writer's, and a settings file stored once as root would no longer
/// be written by its own user. Only the superuser gives a file away; any
/// user may give it a group of theirs. Nothing for a new file.
void keepOwnership(QSaveFile &out, const QString &sTarget)
{
#ifdef Q_OS_UNIX
    struct stat old;
    const int fd = out.handle();
    if (fd < 0 || ::stat(QFile::encodeName(sTarget).constData(), &old) != 0)
        return;
    struct stat now;
    if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0 && now.st_gid != old.st_gid)
        (void)::fchown(fd, uid_t(-1), old.st_gid);
    // After the owner: a change of owner clears the set-id bits.
    (void)::fchmod(fd, old.st_mode & 07777);
#else
    Q_UNUSED(out);
    Q_UNUSED(sTarget);
#endif
}

/// What the user reads of one kind of system error: what happened, then
/// what can be done about it. A file the user named may go to another
/// place, name or disk; one of the program's own stays where the program
/// keeps it, so its advice offers no such choice.
struct TReasonWords {
    const char *sWhat;
    const char *sJoin; ///< between what happened and what to do
    const char *sChosenRemedy;
    const char *sProgramRemedy; ///< nullptr: the same as for a chosen file
};

const TReasonWords &reasonWords(int iErrno)
{
    static const TReasonWords kNoRoom{
        QT_TRANSLATE_NOOP("QObject", "no room is left for the file on the disk"), ": ",
        QT_TRANSLATE_NOOP("QObject", "free some space or choose another disk"),
        QT_TRANSLATE_NOOP("QObject", "free some space on it")};
    static const TReasonWords kRefused{
        QT_TRANSLATE_NOOP("QObject", "access was refused: the file or its folder is read-only or may not be "
                                     "used by this user"),
        "; ", QT_TRANSLATE_NOOP("QObject", "choose another place or ask for access to it"),
        QT_TRANSLATE_NOOP(
            "QObject",
            "allow this user to read and write the file and its folder, or ask for access to them")};
    static const TReasonWords kInputOutput{
        QT_TRANSLATE_NOOP("QObject", "the disk reported an input/output error"), ": ",
        QT_TRANSLATE_NOOP("QObject", "check the disk (or the removable or network drive and its connection)"),
        nullptr};
    static const TReasonWords kMissing{
        QT_TRANSLATE_NOOP("QObject", "the file or its folder does not exist"), ": ",
        QT_TRANSLATE_NOOP("QObject", "check the path"),
        QT_TRANSLATE_NOOP("QObject",
                          "make sure that the folders on its path exist and are folders, not files")};
    static const TReasonWords kNotRegular{
        QT_TRANSLATE_NOOP("QObject", "a folder, a named pipe or a device stands where the file should be"),
        ": ", QT_TRANSLATE_NOOP("QObject", "move it aside or choose another name"),
        QT_TRANSLATE_NOOP("QObject", "move it aside")};
    static const TReasonWords kLoop{
        QT_TRANSLATE_NOOP("QObject", "the name is a symbolic link that leads round in a loop of links"), ": ",
        QT_TRANSLATE_NOOP("QObject", "remove the link or point it at a file"), nullptr};
    static const TReasonWords kOther{
        QT_TRANSLATE_NOOP("QObject", "the system refused the file (the log holds its own words)"), ": ",
        QT_TRANSLATE_NOOP("QObject", "check the file, its folder and the disk"), nullptr};
    switch (iErrno) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return kNoRoom;
    case EACCES:
    case EPERM:
    case EROFS:
        return kRefused;
    case EIO:
        return kInputOutput;
    case ENOENT:
    case ENOTDIR:
        return kMissing;
    case EISDIR:
        return kNotRegular;
    case ELOOP:
        return kLoop;
    default:
        return kOther;
    }
}

} // namespace

TWriteResult notRegular(TPlace place)
{
    TWriteResult r;
    r.sDetail = QObject::tr("not a regular file");
    r.sError = systemReason(EISDIR, r.sDetail, place);
    return r;
}

void setSyncFault(int iErrno)
{
    g_iSyncFault = iErrno;
}

QString systemReason(int iErrno, const QString &sSystemText, TPlace place)
{
    // The system's own words (in its language, often not the user's) go to
    // the log, which the words of an error without its own point to.
    Q_UNUSED(sSystemText);
    const TReasonWords &words = reasonWords(iErrno);
    const char *sRemedy =
        place == TPlace::UserChosen || !words.sProgramRemedy ? words.sChosenRemedy : words.sProgramRemedy;
    return QCoreApplication::translate("QObject", words.sWhat) + QLatin1String(words.sJoin) +
           QCoreApplication::translate("QObject", sRemedy) + QStringLiteral(", ") + thenWords(place);
}

QString thenWords(TPlace place)
{
    // A file read only at start is read again by the next start alone.
    return place == TPlace::ReadAtStart ? QObject::tr("then start the program again")
                                        : QObject::tr("then try again");
}

int unreachableErrno(const QString &sPath)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(sPath).constData(), &st) == 0)
        return 0;
    const int iErrno = errno;
    return iErrno == ENOENT || iErrno == ENOTDIR ? 0 : iErrno;
#else
    Q_UNUSED(sPath);
    return 0;
#endif
}

TWriteResult writeWhole(const QString &sPath, const QByteArray &bytes, TPlace place)
{
    int iErrno = 0;
    // The save file would refuse a folder without a system error, and
    // would put a regular file in place of a pipe or a device, or of a
    // link that leads nowhere it can follow.
    if (standsInPlace(sPath))
        return notRegular(place);
    if (const int iUnreachable = unreachableErrno(sPath))
        return failed(iUnreachable, QString(), place);
    // Reached through a link, the file lies on the disk of the file the
    // link leads to: a disk without room is named, as the path the user
    // reads is the link's.
    const auto refused = [&](const QString &sFileText) {
        TWriteResult r = failed(iErrno, sFileText, place);
        const QString sLinked = linkedFile(sPath);
        if (!sLinked.isEmpty() && &reasonWords(iErrno) == &reasonWords(ENOSPC))
            r.sError += QLatin1Char(' ') +
                        QObject::tr("(the name is a symbolic link to a file in %1: the disk meant is the one "
                                    "that folder is on)")
                            .arg(QDir::toNativeSeparators(QFileInfo(sLinked).absolutePath()));
        return r;
    };
    QSaveFile out(sPath);
    if (!checked(&iErrno, [&] { return out.open(QIODevice::WriteOnly); }))
        return refused(out.errorString());
    // A write may only fill the file's buffer and succeed; a full disk then
    // shows at the flush. The save file commits even after a failed flush
    // (it renames the cut file over the target), so nothing is committed
    // before every step has been checked.
    if (!checked(&iErrno, [&] { return out.write(bytes) == bytes.size(); }) ||
        !checked(&iErrno, [&] { return out.flush(); }) ||
        !checked(&iErrno, [&] { return syncedToDisk(out); })) {
        const QString sError = out.errorString();
        out.cancelWriting();
        out.commit(); // removes the scratch file, leaves the target alone
        return refused(sError);
    }
    keepOwnership(out, sPath);
    if (!checked(&iErrno, [&] { return out.commit(); }))
        return refused(out.errorString());
    return succeeded();
}

TWriteResult writeIniValues(const QString &sPath, const QList<QPair<QString, QVariant>> &values, TPlace place,
                            const char *pCodec)
{
    // The old file is read first: a named pipe or a device in its place
    // would keep the reading waiting for ever, and is left alone. An old
    // file this user may not read cannot keep its other keys.
    QTextCodec *const codec = iniCodec(pCodec);
    const settingsfiles::TIniReader current(sPath, place, codec);
    if (!current.reason().isEmpty()) {
        if (standsInPlace(sPath))
            return notRegular(place);
        if (current.error() == EFBIG) {
            // Too long to be read, not a full disk: the program's own words,
            // and nothing the system said.
            TWriteResult r;
            r.sError = current.reason();
            return r;
        }
        return failed(current.error(), QString(), place);
    }
    const QFileInfo target(sPath);
    const QByteArray &old = current.bytes();
    // The new file is made in memory from what the old one reads: its one
    // write needs room for the new file alone, while the old one still
    // stands, and a failure is the write's own, said as the system said it.
    const std::optional<QByteArray> bytes = settingsfiles::iniWithValues(old, values, codec);
    if (!bytes) {
        TWriteResult r;
        r.sError = QObject::tr("the new settings would not read back as they were set, so the file was left "
                               "as it was: move it aside (the program starts a new one), %1")
                       .arg(thenWords(place));
        return r;
    }
    // Values the file already holds are not written again (an editor
    // stores its arrangement each time it opens).
    if (target.isFile() && *bytes == old)
        return succeeded();
    // The next read would refuse a file that long: every setting would be
    // its default.
    if (bytes->size() > settingsfiles::TIniReader::kMaxBytes) {
        TWriteResult r;
        r.sError =
            QObject::tr("the settings would be %1 bytes long, longer than the %2 bytes a settings file "
                        "may hold, so the file was left as it was: move it aside (the program starts a "
                        "new one), %3")
                .arg(bytes->size())
                .arg(settingsfiles::TIniReader::kMaxBytes)
                .arg(thenWords(place));
        return r;
    }
    int iErrno = 0;
    if (!checked(&iErrno, [&] { return QDir().mkpath(target.absolutePath()); })) {
        // Something that is no folder stands on the path.
        return failed(iErrno == EEXIST ? ENOTDIR : iErrno, QString(), place);
    }
    return writeWhole(sPath, *bytes, place);
}

TWriteResult append(const QString &sPath, const QByteArray &bytes, TPlace place)
{
    int iErrno = 0;
    // Opened for writing, a named pipe would wait for a reader for ever.
    if (standsInPlace(sPath))
        return notRegular(place);
    if (const int iUnreachable = unreachableErrno(sPath))
        return failed(iUnreachable, QString(), place);
    // Unbuffered: the bytes reach the system in this call, so its answer
    // is this call's result.
    QFile file(sPath);
    if (!checked(&iErrno,
                 [&] { return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered); }))
        return failed(iErrno, file.errorString(), place);
    if (!checked(&iErrno, [&] { return file.write(bytes) == bytes.size(); }))
        return failed(iErrno, file.errorString(), place);
    return succeeded();
}

} // namespace filewrite
