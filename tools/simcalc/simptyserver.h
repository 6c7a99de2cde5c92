#pragma once

#include <QString>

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
    bool isRunning() const;
    /// Path of the slave side (for example /dev/pts/5), valid after start().
    QString slavePath() const;
    /// True once a hangup fault has closed the line.
    bool lineClosed() const;
    SimCalculator &calculator() const;

private:
    void run();
    void closeFds();

    SimCalculator &m_calculator;
    QString m_slavePath;
    int m_master = -1;
    int m_slaveKeep = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_lineClosed{false};
};
