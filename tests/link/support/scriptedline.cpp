#include "scriptedline.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>

#include <utility>

class TScriptedLine::TPort : public TLinePort
{
public:
    explicit TPort(TScriptedLine &line) : m_line(line) {}

    bool open(const QString &, qint32 iBaud) override
    {
        m_bOpen = true;
        m_iBaud = iBaud;
        return true;
    }
    void close() override
    {
        m_bOpen = false;
        m_input.clear();
        m_behind.clear();
        m_iToWrite = 0;
        m_bNoise = false;
        m_noiseClock.invalidate();
    }
    bool isOpen() const override { return m_bOpen; }
    int error() const override { return 0; }
    qint32 baudRate() const override { return m_iBaud; }

    qint64 bytesAvailable() const override
    {
        self()->deliver();
        return m_input.size();
    }
    qint64 bytesToWrite() const override
    {
        self()->deliver();
        return m_iToWrite;
    }
    QByteArray read(qint64 iMax) override
    {
        deliver();
        const QByteArray bytes = m_input.left(int(iMax));
        m_input.remove(0, bytes.size());
        return bytes;
    }
    QByteArray readAll() override
    {
        deliver();
        return std::exchange(m_input, QByteArray());
    }
    qint64 write(const QByteArray &data) override
    {
        const TWritten w = m_line.written(data);
        if (!w.with.isEmpty()) {
            m_input += w.with;
            readyRead();
        }
        m_behind += w.behind;
        m_iToWrite = data.size();
        m_bNoise = w.bNoise;
        m_iNoiseMs = w.iNoiseMs;
        m_noiseClock.invalidate();
        return data.size();
    }
    bool waitForReadyRead(int iMs) override
    {
        if (deliver())
            return true;
        if (m_bNoise) {
            // Noise that ends is timed from the link's first wait behind the
            // frame; the look that finds its time up brings the last byte.
            if (m_iNoiseMs >= 0) {
                if (!m_noiseClock.isValid())
                    m_noiseClock.start();
                else if (m_noiseClock.elapsed() >= m_iNoiseMs)
                    m_bNoise = false;
            }
            // A stray byte at the end of every wait (at most a millisecond):
            // the line is never found silent, yet not flooded.
            QThread::msleep(ulong(qBound(0, iMs, 1)));
            m_input += char(0xFF);
            readyRead();
            return true;
        }
        QThread::msleep(ulong(qMax(0, iMs)));
        return false;
    }
    bool waitForBytesWritten(int) override { return deliver(); }

private:
    TPort *self() const { return const_cast<TPort *>(this); }

    /// The frame written has left: what comes right behind it is there.
    bool deliver()
    {
        if (m_iToWrite == 0 && m_behind.isEmpty())
            return false;
        m_iToWrite = 0;
        if (m_behind.isEmpty())
            return true;
        m_input += std::exchange(m_behind, QByteArray());
        readyRead();
        return true;
    }

    TScriptedLine &m_line;
    bool m_bOpen = false;
    qint32 m_iBaud = 0;
    QByteArray m_input;  ///< arrived, not read yet
    QByteArray m_behind; ///< comes right behind the frame being written
    qint64 m_iToWrite = 0;
    bool m_bNoise = false;      ///< noise until the next frame, or until its time is up
    int m_iNoiseMs = -1;        ///< how long the noise lasts (-1: until the next frame)
    QElapsedTimer m_noiseClock; ///< started at the first wait behind the frame
};

TScriptedLine::TWritten TScriptedLine::written(const QByteArray &frame)
{
    QMutexLocker lock(&m_mutex);
    m_iAttempt = frame == m_lastFrame ? m_iAttempt + 1 : 1;
    m_lastFrame = frame;
    TWritten w;
    if (m_bEcho)
        w.behind += frame;
    // What the last frame's answers were held back for comes now, ahead of
    // this frame's own answer; those held for later wait on through the
    // repeats of their own request, and until the frame that releases them.
    QVector<THeld> kept;
    for (const THeld &h : std::exchange(m_held, {})) {
        const bool bLater = h.when == TWhen::WithLater || h.when == TWhen::BehindLater;
        if (bLater && (frame == h.frame || (m_release && !m_release(frame, m_iAttempt))))
            kept << h;
        else
            (h.when == TWhen::WithNext || h.when == TWhen::WithLater ? w.with : w.behind) += h.bytes;
    }
    m_held = kept;
    QByteArray answer;
    for (const SimChunk &c : m_sim.handleFrame(frame))
        answer += c.bytes;
    if (answer.isEmpty())
        return w;
    const TWhen when = m_script ? m_script(frame, m_iAttempt) : TWhen::Behind;
    switch (when) {
    case TWhen::Behind:
        w.behind += answer;
        break;
    case TWhen::WithNext:
    case TWhen::BehindNext:
    case TWhen::WithLater:
    case TWhen::BehindLater:
        m_held << THeld{answer, when, frame};
        break;
    case TWhen::Never:
        break;
    }
    w.bNoise = m_noisy && m_noisy(frame, m_iAttempt);
    w.iNoiseMs = m_iNoiseMs;
    return w;
}

void TScriptedLine::setRelease(std::function<bool(const QByteArray &, int)> release)
{
    QMutexLocker lock(&m_mutex);
    m_release = std::move(release);
}

void TScriptedLine::setNoise(std::function<bool(const QByteArray &, int)> noisy, int iForMs)
{
    QMutexLocker lock(&m_mutex);
    m_noisy = std::move(noisy);
    m_iNoiseMs = iForMs;
}

void TScriptedLine::setScript(TScript script)
{
    QMutexLocker lock(&m_mutex);
    m_script = std::move(script);
}

void TScriptedLine::setEcho(bool bEcho)
{
    QMutexLocker lock(&m_mutex);
    m_bEcho = bEcho;
}

int TScriptedLine::heldAnswers() const
{
    QMutexLocker lock(&m_mutex);
    return m_held.size();
}

std::unique_ptr<TLinePort> TScriptedLine::makePort()
{
    return std::unique_ptr<TLinePort>(new TPort(*this));
}
