#include "fullfilesystem.h"

#include <QFile>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

TFileSizeLimit::TFileSizeLimit(qint64 iBytes)
{
    // Past the limit the kernel sends SIGXFSZ, which would end the process:
    // ignored, the write fails with EFBIG instead.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    m_iOld = qint64(limit.rlim_cur);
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
    std::signal(SIGXFSZ, m_oldHandler);
}

TTinyFilesystem::TTinyFilesystem(int iKiB)
{
    if (!m_dir.isValid())
        return;
    const QByteArray options = "size=" + QByteArray::number(iKiB) + "k,mode=0700";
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
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    // The last partial block: byte by byte until nothing more fits.
    while (filler.write("f", 1) == 1 && filler.flush()) {
    }
}
