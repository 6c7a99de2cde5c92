#include "simptyserver.h"

#include "simcalculator.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

/// The end of a wait for an answer's time that is spent looking at the
/// clock rather than sleeping, in milliseconds.
constexpr double kSpinMs = 0.2;
/// How long a line must stay empty to count as drained: bytes the client
/// wrote reach the master's queue a little after its write returned.
constexpr double kDrainQuietMs = 50;
/// How long a hang-up waits for the client to take the bytes sent before
/// it: long beside what a loaded machine adds to a read, and spent only on
/// a client that does not read.
constexpr int kHangupTakeLimitMs = 10000;

QString errnoText(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

void setFlags(int fd, int statusFlags)
{
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    if (statusFlags)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | statusFlags);
}

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

SimPtyServer::SimPtyServer(SimCalculator &calculator)
    : m_calculator(calculator)
{
}

SimPtyServer::~SimPtyServer()
{
    stop();
}

SimCalculator &SimPtyServer::calculator() const
{
    return m_calculator;
}

QString SimPtyServer::slavePath() const
{
    return m_slavePath;
}

bool SimPtyServer::isRunning() const
{
    return m_running;
}

bool SimPtyServer::lineClosed() const
{
    return m_lineClosed;
}

void SimPtyServer::holdReads(bool hold)
{
    m_holdReads = hold;
    const quint64 before = m_rounds;
    wake();
    // A hold counts from here: once the thread has come round again it
    // looks at the flag before it reads, whatever it was doing.
    if (hold && m_running && m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) {
        while (m_rounds == before && m_running)
            std::this_thread::yield();
    }
}

int SimPtyServer::unreadBytes() const
{
    if (!m_thread.joinable())
        return m_unreadAtStop;
    if (m_lineClosed)
        return 0; // the hang-up closed the line, and what it held went with it
    int queued = 0;
    return ::ioctl(m_master, FIONREAD, &queued) == 0 ? queued : 0;
}

void SimPtyServer::wake()
{
    if (m_wake[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &byte, 1);
    }
}

bool SimPtyServer::start(QString *error)
{
    stop();
    auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        closeFds();
        return false;
    };
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return fail(errnoText("posix_openpt"));
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return fail(errnoText("grantpt/unlockpt"));
    char name[256] = {};
    if (::ptsname_r(m_master, name, sizeof name) != 0)
        return fail(errnoText("ptsname"));
    m_slavePath = QString::fromLocal8Bit(name);
    // Holding the slave side open keeps the master readable while the client
    // has the port closed; otherwise the master reports a hang-up in between.
    m_slaveKeep = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slaveKeep < 0)
        return fail(errnoText("open slave"));
    termios tio{};
    if (::tcgetattr(m_slaveKeep, &tio) != 0)
        return fail(errnoText("tcgetattr"));
    ::cfmakeraw(&tio);
    if (::tcsetattr(m_slaveKeep, TCSANOW, &tio) != 0)
        return fail(errnoText("tcsetattr"));
    setFlags(m_master, O_NONBLOCK);
    setFlags(m_slaveKeep, 0);
    if (::pipe(m_wake) != 0)
        return fail(errnoText("pipe"));
    setFlags(m_wake[0], O_NONBLOCK);
    setFlags(m_wake[1], O_NONBLOCK);

    m_stop = false;
    m_drain = false;
    m_holdReads = false;
    m_lineClosed = false;
    m_unreadAtStop = 0;
    m_running = true;
    m_thread = std::thread([this] { run(); });
    return true;
}

void SimPtyServer::stop()
{
    m_stop = true;
    wake();
    if (m_thread.joinable())
        m_thread.join();
    // Once per run: the line's descriptors are still open only until it ends
    // (a drain joins the thread first).
    if (m_master >= 0) {
        int queued = 0;
        m_unreadAtStop = ::ioctl(m_master, FIONREAD, &queued) == 0 ? queued : 0;
    }
    closeFds();
    m_running = false;
}

void SimPtyServer::drainAndStop(int iLimitMs)
{
    if (m_thread.joinable()) {
        m_drainLimitMs = iLimitMs;
        m_drain = true;
        m_holdReads = false;
        wake();
        // The thread ends by itself once the line has drained.
        m_thread.join();
    }
    stop();
}

void SimPtyServer::closeFds()
{
    closeFd(m_master);
    closeFd(m_slaveKeep);
    closeFd(m_wake[0]);
    closeFd(m_wake[1]);
}

void SimPtyServer::waitUntilTaken()
{
    // Closing the master hangs the line up and discards what the client has
    // not read. The bytes written to the master reach the client's queue
    // through the kernel's own work, which a loaded machine may run late; a
    // poll of the line's end that finds nothing to read waits for that work
    // to be done. So once a poll has been made and nothing is left to read,
    // every byte sent has reached the client and been taken.
    QElapsedTimer waited;
    waited.start();
    while (!m_stop) {
        pollfd line{m_slaveKeep, POLLIN, 0};
        ::poll(&line, 1, 0);
        int queued = 0;
        if (::ioctl(m_slaveKeep, FIONREAD, &queued) != 0 || queued == 0 ||
            waited.elapsed() >= kHangupTakeLimitMs)
            return;
        ::usleep(5000);
    }
}

void SimPtyServer::run()
{
    QElapsedTimer clock;
    clock.start();
    std::deque<SimChunk> queue;
    QByteArray outgoing;
    bool hangupAfterOutgoing = false;
    auto enqueue = [&](const QVector<SimChunk> &chunks) {
        for (const SimChunk &c : chunks)
            queue.push_back(c);
    };

    // Milliseconds with their fractions: at high rates a frame's wire time is
    // well under a millisecond, and rounding every answer up to the next
    // millisecond would slow the line down.
    auto nowMs = [&clock] { return clock.nsecsElapsed() / 1e6; };
    double drainUntil = -1;
    double quietSince = -1;
    while (!m_stop) {
        ++m_rounds;
        const double now = nowMs();
        // Drained once nothing has been left unread, and the calculator has
        // held no bytes that wait to be made a frame, for kDrainQuietMs:
        // what was read is always fed before the loop comes round again,
        // and bytes the client wrote reach the master's queue a little
        // after its write returned.
        if (m_drain) {
            if (drainUntil < 0)
                drainUntil = now + m_drainLimitMs;
            int queued = 0;
            const bool bError = ::ioctl(m_master, FIONREAD, &queued) != 0;
            if (queued > 0 || m_calculator.receiving())
                quietSince = -1;
            else if (quietSince < 0)
                quietSince = now;
            if (bError || now >= drainUntil || (quietSince >= 0 && now - quietSince >= kDrainQuietMs))
                break;
        }
        // Chunks leave in order, each no earlier than its time.
        while (outgoing.isEmpty() && !hangupAfterOutgoing && !queue.empty() && queue.front().atMs <= now) {
            outgoing = queue.front().bytes;
            hangupAfterOutgoing = queue.front().hangupAfter;
            queue.pop_front();
        }
        while (!outgoing.isEmpty()) {
            const ssize_t n = ::write(m_master, outgoing.constData(), size_t(outgoing.size()));
            if (n <= 0)
                break;
            outgoing.remove(0, int(n));
        }
        if (outgoing.isEmpty() && hangupAfterOutgoing) {
            waitUntilTaken();
            closeFd(m_master);
            closeFd(m_slaveKeep);
            m_lineClosed = true;
            break;
        }
        const double pollAt = m_calculator.nextPollMs();
        if (pollAt >= 0 && pollAt <= now) {
            enqueue(m_calculator.poll(now));
            continue;
        }

        double wakeAt = pollAt;
        if (outgoing.isEmpty() && !queue.empty())
            wakeAt = wakeAt < 0 ? queue.front().atMs : qMin(wakeAt, queue.front().atMs);
        if (m_drain && quietSince >= 0)
            wakeAt = wakeAt < 0 ? quietSince + kDrainQuietMs : qMin(wakeAt, quietSince + kDrainQuietMs);
        // A timed wait ends some tens of microseconds late (timer slack,
        // wake-up), as long as a byte takes at 115200 baud: the last of it
        // is spent looking at the line and the clock, so that an answer
        // leaves at its time, as on a line.
        const bool bSoon = wakeAt >= 0 && wakeAt - now < kSpinMs;
        timespec timeout{};
        if (wakeAt >= 0 && !bSoon) {
            const qint64 ns = qMax<qint64>(0, qint64((wakeAt - now - kSpinMs) * 1e6));
            timeout.tv_sec = time_t(ns / 1000000000);
            timeout.tv_nsec = long(ns % 1000000000);
        }
        const short readEvents = m_holdReads ? 0 : POLLIN;
        pollfd fds[2] = {{m_master, short(readEvents | (outgoing.isEmpty() ? 0 : POLLOUT)), 0},
                         {m_wake[0], POLLIN, 0}};
        if (::ppoll(fds, 2, wakeAt < 0 ? nullptr : &timeout, nullptr) < 0 && errno != EINTR)
            break;
        if (fds[1].revents & POLLIN) {
            char drain[64];
            while (::read(m_wake[0], drain, sizeof drain) > 0) {
            }
        }
        if ((fds[0].revents & POLLIN) && !m_holdReads) {
            char buf[4096];
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n > 0)
                enqueue(m_calculator.feed(QByteArray(buf, int(n)), nowMs()));
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            // Not expected while the slave side is held open; do not spin.
            ::usleep(10000);
        }
    }
    m_running = false;
}
