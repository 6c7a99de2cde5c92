#include "namedpipe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

TNamedPipe::TNamedPipe(const QString &sPath) : m_sPath(sPath)
{
    m_bMade = ::mkfifo(QFile::encodeName(sPath).constData(), 0600) == 0;
}

bool TNamedPipe::returnsWithoutWriter(const std::function<void()> &read) const
{
    std::atomic<bool> bDone{false};
    std::thread reader([&] {
        read();
        bDone = true;
    });
    QElapsedTimer t;
    t.start();
    while (!bDone && t.elapsed() < 10000)
        QThread::msleep(5);
    const bool bReturned = bDone;
    if (!bReturned) {
        // Give the blocked open a writer, so that the test ends.
        const int fd = ::open(QFile::encodeName(m_sPath).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    reader.join();
    return bReturned;
}
