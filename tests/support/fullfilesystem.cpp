/*
 * Scoped Linux helpers that make file writes fail: a per-process file size limit, a small tmpfs
 * mounted over a temporary directory, and the immutable flag on one file. Each constructor records
 * whether its change took, and its destructor undoes only a change that took.
 */
#include "fullfilesystem.h"

#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

TFileSizeLimit::TFileSizeLimit(qint64 iBytes)
{
    // Past the limit the kernel sends SIGXFSZ, which would end the process:
    // ignored, the write fails with EFBIG instead.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    // When the limit cannot be read, m_bSet stays false, yet SIGXFSZ stays ignored until the
    // destructor restores its handler.
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    m_iOld = qint64(limit.rlim_cur);
    // Only the soft limit changes; setrlimit fails when iBytes is above the hard limit.
    limit.rlim_cur = rlim_t(iBytes);
    m_bSet = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

TFileSizeLimit::~TFileSizeLimit()
{
    if (m_bSet) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(m_iOld);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The old handler comes back whether or not the limit was set.
    std::signal(SIGXFSZ, m_oldHandler);
}

TTinyFilesystem::TTinyFilesystem(int iKiB, int iInodes)
{
    if (!m_dir.isValid())
        return;
    // Example: iKiB 64 and iInodes 0 give "size=64k,mode=0700"; the inode count is added only when
    // positive.
    QByteArray options = "size=" + QByteArray::number(iKiB) + "k,mode=0700";
    if (iInodes > 0)
        options += ",nr_inodes=" + QByteArray::number(iInodes);
    m_bMounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                         MS_NOSUID | MS_NODEV | MS_NOEXEC, options.constData()) == 0;
}

TTinyFilesystem::~TTinyFilesystem()
{
    if (m_bMounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

void TTinyFilesystem::fill()
{
    QFile filler(filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QByteArray block(4096, 'f');
    // Each block is flushed so that a lack of space shows up as a failed write here rather than
    // staying in the buffer.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    // The last partial block: byte by byte until nothing more fits.
    while (filler.write("f", 1) == 1 && filler.flush()) {
    }
}

int TTinyFilesystem::useUpInodes()
{
    int n = 0;
    for (;;) {
        // NewOnly makes open fail on an existing name, so the loop ends when no more files can be
        // created, and n counts those made.
        QFile file(filePath(QStringLiteral("inode%1").arg(n + 1)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return n;
        ++n;
    }
}

namespace {

/// Sets or clears the immutable flag of `sPath`; false when it cannot.
bool setImmutable(const QString &sPath, bool bOn)
{
    const int fd = ::open(QFile::encodeName(sPath).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool bOk = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (bOk) {
        // Only the immutable bit changes; all other flags of the file are kept.
        flags = bOn ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        bOk = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return bOk;
}

} // namespace

TImmutableFile::TImmutableFile(const QString &sPath) : m_sPath(sPath)
{
    m_bSet = setImmutable(sPath, true);
}

TImmutableFile::~TImmutableFile()
{
    if (m_bSet)
        setImmutable(m_sPath, false);
}
