#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <thread>

class SimCalculator;

/**
 * \brief Plays a SimCalculator on a pseudo-terminal, in a thread of its own.
 *
 * The program (or a test) opens slavePath() like a serial port. Received bytes
 * go to the calculator, its answers go back at the times it asks for, piece by
 * piece where a fault fragments them. The server keeps a descriptor of the
 * slave side open itself, so the line survives the client closing and
 * reopening the port between operations. The calculator's records and
 * settings stay reachable through calculator() while the server runs.
 */
class SimPtyServer
{
public:
    explicit SimPtyServer(SimCalculator &calculator);
    ~SimPtyServer();
    SimPtyServer(const SimPtyServer &) = delete;
    SimPtyServer &operator=(const SimPtyServer &) = delete;

    /// Opens the pty in raw mode and starts serving. False with \a error on failure.
    bool start(QString *error = nullptr);
    /// Stops serving and closes the pty; returns promptly whatever the line does.
    void stop();
    /// Takes what the line still holds (a hold on reads ends), lets the
    /// calculator make frames of it, and once the line has stayed empty a
    /// moment (bytes a client wrote reach the server a little after its
    /// write returned), stops as stop() does: what the calculator took is
    /// then everything sent to it before, and nothing changes it afterwards.
    /// Call once the client has stopped sending. Stops all the same after
    /// `iLimitMs` of a line that never drains.
    void drainAndStop(int iLimitMs = 10000);
    bool isRunning() const;
    /// Path of the slave side (for example /dev/pts/5), valid after start().
    QString slavePath() const;
    /// True once a hangup fault has closed the line.
    bool lineClosed() const;
    /// While held, the server leaves what the line brings unread, as a
    /// device's thread kept from running does: the frames wait on the line,
    /// to be taken once the hold ends (or never, if the server stops first).
    /// Answers already due still leave. A hold returns once the server's
    /// thread heeds it: nothing sent after it is read.
    void holdReads(bool hold);
    /// Bytes the line holds that the server has not taken: while it runs,
    /// now; once stopped, those it left when it stopped.
    int unreadBytes() const;
    SimCalculator &calculator() const;

private:
    void run();
    /// Before a hang-up: waits until the client has taken every byte sent,
    /// however late the kernel moves them to it, for at most some seconds.
    void waitUntilTaken();
    void closeFds();
    /// Wakes the server's thread to look at its flags again.
    void wake();

    SimCalculator &m_calculator;
    QString m_slavePath;
    int m_master = -1;
    int m_slaveKeep = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_lineClosed{false};
    std::atomic<bool> m_holdReads{false};
    std::atomic<quint64> m_rounds{0}; ///< times the thread came round its loop
    std::atomic<bool> m_drain{false};
    std::atomic<int> m_drainLimitMs{0};
    int m_unreadAtStop = 0;
};
