/*
 * Books the send times of attempts still unanswered and pairs each answer with the oldest,
 * learning the longest delay. begin resets it; takeLateAnswer scans bytes kept by addLate,
 * skipping echoes, and giveUpAtNs turns the delay into a deadline.
 */
#include "owedanswers.h"

#include "modbusrtu.h"

void TOwedAnswers::begin(const QByteArray &request, const QVector<int> &answerBytes, qint64 iTimeoutNs,
                         modbus::TExceptions exceptions)
{
    clear();
    m_request = request;
    m_answerBytes = answerBytes;
    m_iTimeoutNs = iTimeoutNs;
    m_exceptions = exceptions;
    m_bOpen = true;
}

void TOwedAnswers::answerArrived(qint64 iArrivedNs)
{
    if (m_sentNs.isEmpty())
        return;
    // Pairing with the oldest owed attempt yields the longest possible delay; the maximum keeps
    // the worst seen.
    m_iDelayNs = qMax(m_iDelayNs, iArrivedNs - m_sentNs.takeFirst());
}

void TOwedAnswers::addLate(const QByteArray &bytes)
{
    if (isOwed())
        m_late += bytes;
}

bool TOwedAnswers::takeLateAnswer(qint64 iArrivedNs, QByteArray *pAnswer)
{
    bool bFound = false;
    while (isOwed() && !m_late.isEmpty()) {
        // The echo of an attempt is no answer to it.
        if (m_late.startsWith(m_request)) {
            m_late.remove(0, m_request.size());
            continue;
        }
        const modbus::TAnswerScan scan = modbus::findAnswer(m_late, m_request, m_answerBytes, m_exceptions);
        if (scan.state != modbus::TAnswerScan::Whole)
            break;
        // Only the first answer is returned; later ones still pay attempts.
        if (!bFound && pAnswer)
            *pAnswer = m_late.mid(scan.iStart, scan.iLength);
        bFound = true;
        m_late.remove(0, scan.iStart + scan.iLength);
        answerArrived(iArrivedNs);
    }
    if (!isOwed())
        m_late.clear();
    return bFound && pAnswer;
}

qint64 TOwedAnswers::giveUpAtNs(qint64 iMarginNs) const
{
    if (m_sentNs.isEmpty())
        return 0;
    const qint64 iDelay = m_iDelayNs >= 0 ? m_iDelayNs : m_iTimeoutNs;
    // Sent at 0, delay 30 ms, time-out 100 ms, margin 50 ms: deadline 0 + 30 + 100 = 130 ms.
    return m_sentNs.first() + iDelay + qMax(m_iTimeoutNs, iMarginNs);
}
