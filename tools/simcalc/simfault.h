#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

/// What goes wrong with one answer (or with the line) when a fault applies.
enum class SimFaultKind {
    Silence,   ///< the request is lost: no answer, no effect in the device
    BadCrc,    ///< the answer's CRC is damaged
    Exception, ///< an exception answer with `code`, the request has no effect
    Delay,     ///< the answer is held `delayMs` longer
    Fragment,  ///< the answer leaves in pieces of `size` bytes, `gapMs` apart (random with `random`)
    Echo,      ///< the request comes back before the answer (`delayMs` late); global and unlimited: the line
               ///< echoes every byte
    WrongAddress,   ///< the answer carries another slave address (`value`, default address + 1)
    WrongFunction,  ///< the answer carries another function code (`value`, default function + 1)
    WrongByteCount, ///< a read answer's byte count is off by `value` (default +2), CRC made to fit
    ModelWord,      ///< the model register answers `value` (default 999); register 1800 only
    Truncate,       ///< only the first `size` bytes of the answer leave
    ShortData, ///< a read answer carries only its first `size` data bytes; byte count and CRC made to fit
    Hangup,    ///< `size` bytes of the answer leave, then the pty master is closed
    Dead,      ///< `size` bytes of the answer leave, then the device never answers again
    Noise,     ///< `size` stray bytes (default 2) go over the line right before the answer
    Tail       ///< `size` stray bytes (default 1) follow the answer at once
};

/// One injected fault. It applies to the requests that match its register and
/// function filter, counted from 1 by the fault itself, whose count lies in
/// [firstAttempt, lastAttempt] (lastAttempt 0: no end).
struct SimFault {
    SimFaultKind kind = SimFaultKind::Silence;
    int reg = -1;          ///< register filter; -1 every register
    int function = 0;      ///< function filter (3 or 16); 0 any
    int firstAttempt = 1;
    int lastAttempt = 0;
    int code = 4;          ///< Exception: the exception code
    int value = -1;        ///< WrongAddress/WrongFunction/WrongByteCount/ModelWord; -1 the default
    int delayMs = 0;       ///< Delay; Echo: how late the echo comes back
    int size = 0; ///< Fragment: piece size (random: largest piece); Truncate/Hangup/Dead: bytes sent;
                  ///< Noise/Tail: stray bytes
    int gapMs = 0;         ///< Fragment: pause between pieces (random: longest pause)
    bool random = false;   ///< Fragment: random pieces from `seed` (Noise and Tail draw their bytes from it)
    quint32 seed = 0;

    /// Parses the textual form, comma-separated key=value pairs:
    /// kind=silence|crc|exception|delay|fragment|echo|address|function|bytecount|model|truncate|short|hangup|
    /// dead|noise|tail,
    /// reg=N|any, fc=3|16, attempts=N|N-M|N-|all, code=N, value=N, ms=N, size=N (or bytes=N), gap=N, seed=N.
    /// Example: "reg=513,kind=silence,attempts=1-2".
    static bool parse(const QString &text, SimFault *fault, QString *error = nullptr);
    /// The textual form parse() reads back.
    QString toString() const;
    /// The request-independent echo of every byte the line receives.
    bool isLineEcho() const;
    /// True when the \a attempt-th matching request is hit.
    bool coversAttempt(int attempt) const;
    static QStringList kindNames();
};
