#pragma once
/// \file owedanswers.h
/// The book of answers a device still owes to the attempts of one request.
///
/// An attempt that got no answer within its time-out may be answered yet,
/// and that answer looks like the next request's when the two have the same
/// length (two reads of one register count, or of the same register: only
/// the data differ), so the pairing comes from counting: the device answers
/// in order, each attempt once at most. The book keeps when each attempt
/// still owed left the wire, learns how late the device answers and says
/// how long an owed answer is worth waiting for. It knows no port and no
/// clock: the exchange thread tells it when frames left and answers came,
/// so its pairing is the same whatever the machine's speed.

#include "modbusrtu.h"

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

class TOwedAnswers
{
public:
    /// Opens the book of `request`, whose read answer may state any of
    /// `answerBytes` as its byte count, answered within `iTimeoutNs` (its
    /// frames' wire time included), the exceptions of which `exceptions`
    /// takes for its answers (only "busy" for a read sent only to find the
    /// line's place). Nothing is owed and no lateness is known yet.
    void begin(const QByteArray &request, const QVector<int> &answerBytes, qint64 iTimeoutNs,
               modbus::TExceptions exceptions);
    /// The request's attempts are over: what is still owed is waited for
    /// before the next frame rather than counted inside the request.
    void close() { m_bOpen = false; }
    /// Forgets the request and everything owed.
    void clear() { *this = TOwedAnswers(); }

    /// Still being tried: its answers are counted, not waited for.
    bool isOpen() const { return m_bOpen; }
    bool isOwed() const { return !m_sentNs.isEmpty(); }
    int owedCount() const { return m_sentNs.size(); }
    const QByteArray &request() const { return m_request; }
    const QVector<int> &answerBytes() const { return m_answerBytes; }
    modbus::TExceptions exceptions() const { return m_exceptions; }
    /// The longest delay of an answer after its attempt, -1 while none came.
    qint64 delayNs() const { return m_iDelayNs; }

    /// An attempt left the wire at `iSentNs`: its answer is owed.
    void attemptSent(qint64 iSentNs) { m_sentNs << iSentNs; }
    /// An answer to the request came at `iArrivedNs`: it answers the oldest
    /// attempt still owed, as the device answers in order. Paired so, the
    /// delay learnt is the longest this answer can have had.
    void answerArrived(qint64 iArrivedNs);

    /// Bytes that came between two waits, or behind an answer: kept while
    /// answers are owed, as each whole answer among them pays an attempt.
    void addLate(const QByteArray &bytes);
    /// Counts the whole answers to the request among the bytes kept
    /// (`addLate`), each paying an owed attempt as having come at
    /// `iArrivedNs`; echoes of the request are passed over. True, with the
    /// first of them in `*pAnswer` (when given), when there was one.
    bool takeLateAnswer(qint64 iArrivedNs, QByteArray *pAnswer);

    /// When the oldest answer owed is waited for no longer: its attempt's
    /// time, plus the longest delay learnt (the time-out when none was
    /// seen), plus a time-out or `iMarginNs`, whichever is longer. One that
    /// comes later than that is no longer told from the next request's.
    /// Meaningful only while an answer is owed.
    qint64 giveUpAtNs(qint64 iMarginNs) const;

private:
    QByteArray m_request;
    QVector<int> m_answerBytes;
    QVector<qint64> m_sentNs; ///< when each attempt still owed left the wire, oldest first
    qint64 m_iDelayNs = -1;
    qint64 m_iTimeoutNs = 0;
    QByteArray m_late; ///< bytes that came while answers were owed, not yet counted
    bool m_bOpen = false;
    modbus::TExceptions m_exceptions = modbus::TExceptions::All;
};
