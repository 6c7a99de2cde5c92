#pragma once
/// \file requestflag.h
/// The flag bytes the GUI and the exchange thread share. A flag is one atomic
/// byte; setting it also wakes the exchange thread, so a request starts at
/// once instead of at the next idle poll, and an abort ends every wait.

#include <QMutex>
#include <QWaitCondition>

#include <atomic>

/// A wake-up the exchange thread sleeps on between operations.
class TWakeup
{
public:
    /// Wakes a sleeper now, or makes its next sleep return at once.
    void wake()
    {
        QMutexLocker lock(&m_mutex);
        m_bPending = true;
        m_cond.wakeAll();
    }
    /// Sleeps up to `iMs` milliseconds or until woken; consumes the wake-up.
    void sleep(int iMs)
    {
        QMutexLocker lock(&m_mutex);
        if (!m_bPending && iMs > 0)
            m_cond.wait(&m_mutex, ulong(iMs));
        m_bPending = false;
    }

private:
    QMutex m_mutex;
    QWaitCondition m_cond;
    bool m_bPending = false;
};

/// One request flag: set by one thread, cleared by the other, read by both.
/// Assigning a non-zero value wakes the exchange thread.
class TRequestFlag
{
public:
    explicit TRequestFlag(TWakeup *pWake) : m_pWake(pWake) {}
    TRequestFlag(const TRequestFlag &) = delete;
    TRequestFlag &operator=(const TRequestFlag &) = delete;

    TRequestFlag &operator=(int iValue)
    {
        m_value.store(quint8(iValue));
        if (iValue && m_pWake)
            m_pWake->wake();
        return *this;
    }
    operator bool() const { return m_value.load() != 0; }
    quint8 value() const { return m_value.load(); }

private:
    std::atomic<quint8> m_value{0};
    TWakeup *m_pWake;
};
