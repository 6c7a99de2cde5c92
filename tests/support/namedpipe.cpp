#include "namedpipe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

/// Ends an open of `sPath` that waits for the other end: a reading gets
/// its end of file, a writing an error (the pipe's signal is ignored from
/// then on, so that the writer's failed write does not end the test).
void openWriterOnce(const QString &sPath)
{
    ::signal(SIGPIPE, SIG_IGN);
    // Both ends at once: this open itself never waits.
    const int fd = ::open(QFile::encodeName(sPath).constData(), O_RDWR | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

} // namespace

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
        openWriterOnce(m_sPath);
    }
    reader.join();
    return bReturned;
}

bool returnsWithoutWriters(const QList<const TNamedPipe *> &pipes, const std::function<void()> &read)
{
    std::mutex mutex;
    std::condition_variable returned;
    bool bDone = false;
    bool bRescued = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (returned.wait_for(lock, std::chrono::minutes(1), [&] { return bDone; }))
            return;
        bRescued = true;
        while (!bDone) {
            lock.unlock();
            for (const TNamedPipe *pipe : pipes)
                openWriterOnce(pipe->path());
            QThread::msleep(10);
            lock.lock();
        }
    });
    read();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        bDone = true;
    }
    returned.notify_all();
    watchdog.join();
    return !bRescued;
}
