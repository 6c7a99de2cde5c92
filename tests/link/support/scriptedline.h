#pragma once
// A line inside the test's process in place of the serial port. The
// simulated calculator answers every frame written at once; a script says
// when each answer reaches the link: right behind its frame, or held back
// until the next frame is written, landing as that frame goes out (before
// the link counts it as sent) or right behind it. So an answer that
// crosses a repeat comes exactly where a test needs it, whatever the
// machine's speed: what the link makes of it is pinned below the timing.
//
// "Right behind" means the link finds the bytes the next time it looks at
// the port after writing (its check of what is left to write, or its next
// wait), which is where it takes in what came while its frame went out.

#include "link/lineport.h"

#include "simcalculator.h"

#include <QByteArray>
#include <QMutex>
#include <QVector>

#include <functional>
#include <memory>

class TScriptedLine
{
public:
    /// When an answer reaches the link.
    enum class TWhen {
        Behind,     ///< right behind the frame it answers
        WithNext,   ///< as the next frame is written, before the link counts it sent
        BehindNext, ///< right behind the next frame written
        /// Held past the repeats of its own request until a frame that
        /// `setRelease` picks (by default the next frame of another
        /// request), landing as that frame is written, before the link
        /// counts it sent: an answer the link has given up on, arriving
        /// during a later request.
        WithLater,
        BehindLater, ///< as WithLater, landing right behind the frame that releases it
        Never,       ///< lost
    };
    /// Decides for the answer to `frame`, the `iAttempt`-th in a row of the
    /// same frame (1 for a first attempt, 2 for its repeat ...).
    using TScript = std::function<TWhen(const QByteArray &frame, int iAttempt)>;

    explicit TScriptedLine(SimCalculator &sim) : m_sim(sim) {}

    /// Every answer right behind its frame unless set.
    void setScript(TScript script);
    /// The line returns every frame written, ahead of what answers it.
    void setEcho(bool bEcho);
    /// Which frame releases the answers held WithLater and BehindLater:
    /// the first written for which `release` holds (`iAttempt` counted as
    /// for the script), unless it repeats the frame they answer.
    void setRelease(std::function<bool(const QByteArray &frame, int iAttempt)> release);
    /// After the answer to a frame for which `noisy` holds, the line is
    /// never silent until the next frame is written: every wait on it
    /// brings a stray byte that starts no answer. So the link's wait for
    /// that answer ends only at its deadline, whatever the machine's speed.
    /// With `iForMs` the noise ends instead: its last byte comes at the
    /// first look at the line `iForMs` or more after the link began waiting
    /// on it behind the frame, and nothing after. So the noise goes on at
    /// least that long past the start of the link's wait, however late the
    /// link looks, and stops where a test puts it: past the deadline, say,
    /// yet before the link would stop waiting for it.
    void setNoise(std::function<bool(const QByteArray &frame, int iAttempt)> noisy, int iForMs = -1);
    /// Answers held back, not yet delivered.
    int heldAnswers() const;

    /// A port on this line, for `QRequest::setPortFactory`.
    std::unique_ptr<TLinePort> makePort();

private:
    class TPort;
    /// What a frame written brings to the link: bytes that land as it goes
    /// out, and bytes right behind it.
    struct TWritten {
        QByteArray with;
        QByteArray behind;
        bool bNoise = false; ///< noise behind it until the next frame
        int iNoiseMs = -1;   ///< how long the noise lasts (-1: until the next frame)
    };
    TWritten written(const QByteArray &frame);

    struct THeld {
        QByteArray bytes;
        TWhen when;
        QByteArray frame; ///< the frame it answers
    };

    SimCalculator &m_sim;
    mutable QMutex m_mutex;
    TScript m_script;
    std::function<bool(const QByteArray &, int)> m_noisy;
    int m_iNoiseMs = -1;
    std::function<bool(const QByteArray &, int)> m_release;
    bool m_bEcho = false;
    QByteArray m_lastFrame;
    int m_iAttempt = 0;
    QVector<THeld> m_held; ///< answers waiting for the next frame
};
