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
        Never,      ///< lost
    };
    /// Decides for the answer to `frame`, the `iAttempt`-th in a row of the
    /// same frame (1 for a first attempt, 2 for its repeat ...).
    using TScript = std::function<TWhen(const QByteArray &frame, int iAttempt)>;

    explicit TScriptedLine(SimCalculator &sim) : m_sim(sim) {}

    /// Every answer right behind its frame unless set.
    void setScript(TScript script);
    /// The line returns every frame written, ahead of what answers it.
    void setEcho(bool bEcho);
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
    };
    TWritten written(const QByteArray &frame);

    struct THeld {
        QByteArray bytes;
        TWhen when;
    };

    SimCalculator &m_sim;
    mutable QMutex m_mutex;
    TScript m_script;
    bool m_bEcho = false;
    QByteArray m_lastFrame;
    int m_iAttempt = 0;
    QVector<THeld> m_held; ///< answers waiting for the next frame
};
