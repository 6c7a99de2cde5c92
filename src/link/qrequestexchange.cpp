// The exchange itself: frames out, answers in, the attempts of a request,
// the answers a device still owes and the line brought back in step after
// some were given up on. All of it runs in the exchange thread.

#include "qrequest.h"

#include "images/globals.h"
#include "linkerrors.h"
#include "modbusrtu.h"
#include "qrequestwaits.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <iterator>

using namespace linkwaits;

// ---- frames ------------------------------------------------------------------------

uint QRequest::calcCrc(QByteArray data)
{
    return modbus::calcCrc(data);
}

bool QRequest::sendFrame(QByteArray frame)
{
    bDiscardInput = true;
    if (!pPort || !pPort->isOpen()) {
        doOpenPort(connParam);
        if (!pPort || !pPort->isOpen())
            return false;
    }
    if (bLogChann)
        logChann(frame, QLatin1String(kDirRequest));
    if (bAbort)
        return false;
    waitLineQuiet();
    if (bAbort)
        return false;
    // Only input is ever discarded: pending output is a frame of ours still
    // on its way (the echo probe at a low rate), and flushing it would
    // throw it away unsent.
    {
        QMutexLocker lock(&m_answerMutex);
        answerData.clear();
    }
    pPort->write(frame);
    m_iLineFreeNs =
        m_lineClock.nsecsElapsed() + wireNs(frame.size(), baudRateOfIndex(connParam.iIndexBaudrate));
    bDiscardInput = false;
    QElapsedTimer t;
    t.start();
    while (pPort->bytesToWrite() > 0 && t.elapsed() < kFrameOutMs && !bAbort)
        pollPort(int(qMin<qint64>(kPollStepMs, kFrameOutMs - t.elapsed())));
    return true;
}

void QRequest::waitLineQuiet()
{
    // The answers the device still owes to the last request's attempts
    // come before anything that answers the frame about to go out.
    drainOwedAnswers();
    // A frame starts only after a silence of the inter-frame gap. Whatever
    // comes in before that is no answer to the frame about to go out: the
    // rest of an answer that came after its time-out, answers queued behind
    // it, noise. Taking it for the next answer would put the line out of
    // step for good, or one block's bytes into another's place.
    const qint64 iGap = interFrameGapNs(baudRateOfIndex(connParam.iIndexBaudrate));
    // After a firmware record that got no acknowledgement the device may
    // still acknowledge it, so the line must stay silent for a whole answer
    // time-out.
    const qint64 iQuiet = qMax(iGap, m_iStragglersQuietNs);
    m_iStragglersQuietNs = 0;
    // A line that never falls silent is not waited on for ever.
    const qint64 iLimitMs = 2 * qMax<qint64>(1000, iQuiet / kNsPerMs);
    QElapsedTimer t;
    t.start();
    while (!bAbort && pPort && pPort->isOpen()) {
        // Takes in what has come; bDiscardInput is set, so it is dropped
        // and only its time kept.
        pPort->waitForReadyRead(0);
        if (pPort->bytesAvailable() > 0)
            slotPortReadyRead();
        // Silent since our last frame left and since the last byte came.
        const qint64 now = m_lineClock.nsecsElapsed();
        const qint64 iWait = qMax(m_iLineFreeNs, m_iLastRxNs) + iQuiet - now;
        if (iWait <= 0 || t.elapsed() > iLimitMs)
            return;
        // A plain sleep keeps to the gap closer than a millisecond wait
        // would; bytes that come meanwhile are seen after it, and the
        // silence then counts from there. A sleep ends a little late (the
        // system's timer slack and wake-up, about 0.1 ms, as much as a
        // byte at 115200 baud), so the last of the gap is spent looking at
        // the port and the clock instead, and the frame leaves as the gap
        // ends. (Yielding instead could hand the processor to another
        // program for a whole time slice.)
        if (iWait > kGapSpinNs)
            QThread::usleep(ulong(qMin<qint64>(iWait - kGapSpinNs, qint64(kPollStepMs) * kNsPerMs) / 1000));
    }
}

int QRequest::echoToSkip(const QByteArray &received) const
{
    if (!requestData.isEmpty() && received.startsWith(requestData))
        return requestData.size();
    if (g_bEcho && requestData.startsWith(received))
        return -1;
    return 0;
}

bool QRequest::waitAnswer(modbus::TAnswerScan *pScan)
{
    using modbus::TAnswerScan;
    *pScan = TAnswerScan();
    const qint64 iGap = interFrameGapNs(baudRateOfIndex(connParam.iIndexBaudrate));
    return waitReceived(iGap, [&](const QByteArray &received, int iEcho) {
        TAnswerScan scan = modbus::findAnswer(received, requestData, m_answerBytes, m_owed.exceptions());
        if (scan.iStart >= 0)
            scan.iStart += iEcho;
        *pScan = scan;
        if (scan.state == TAnswerScan::Whole)
            return TArrival::Complete;
        // A damaged answer is judged once the line has fallen silent. Bytes
        // without any start of an answer are not: the answer may still
        // follow them (a late echo of the probe, the rest of another frame),
        // so they wait for the time-out.
        return scan.state == TAnswerScan::Damaged ? TArrival::CompleteAtSilence : TArrival::Waiting;
    });
}

bool QRequest::waitReceived(qint64 iSilenceNs, const std::function<TArrival(const QByteArray &, int)> &judge)
{
    // The time-out bounds the device's silence, not the transfer: a long
    // frame at a low rate takes longer on the wire than the time-out itself
    // (246 bytes need 2 s at 1200 baud), so the frames' wire time is added.
    const qint32 iBaud = baudRateOfIndex(connParam.iIndexBaudrate);
    const qint64 iTimeout = iAnswerTimeout + ceilMs(wireNs(requestData.size() + iExpectedLen, iBaud));
    const qint64 iFinishMs = ceilMs(wireNs(kMaxFrameLen, iBaud)) + kPollStepMs;
    const qint64 iGap = interFrameGapNs(iBaud);
    m_dWaitShare = 0;
    QElapsedTimer t;
    t.start();
    const qint64 iStartNs = m_lineClock.nsecsElapsed();
    const qint64 iLengthNs = iTimeout * kNsPerMs;
    const qint64 iDeadlineNs = iStartNs + iLengthNs;
    // How long the wait took is where the line let it end: its last bytes
    // came then, or the silence behind them ended then (at its deadline or
    // later: it ran its whole length). Told by the stamp on the last bytes
    // rather than by when this thread next looks at the clock. Both stamps
    // are this thread's: the start once the frame is written, the end as the
    // bytes are taken in. A thread kept from running (a loaded machine) may
    // make the wait count longer than the line made it (the end stamped
    // late) or shorter (the start stamped late; bytes taken in before it
    // count as no wait).
    auto endsAt = [&](qint64 iEndNs) {
        m_dWaitShare = double(qMax<qint64>(0, iEndNs - iStartNs)) / double(iLengthNs);
        return true;
    };
    for (;;) {
        if (bAbort)
            return false;
        // Nothing was sent on a port that would not open: no answer can come.
        if (!pPort || !pPort->isOpen())
            return true;
        const qint64 iSilentNs =
            m_iLastRxNs < 0 ? qMax(iGap, iSilenceNs) : m_lineClock.nsecsElapsed() - m_iLastRxNs;
        TArrival arrival = TArrival::Waiting;
        {
            QMutexLocker lock(&m_answerMutex);
            const int iEcho = echoToSkip(answerData);
            if (iEcho >= 0)
                arrival = judge(answerData.mid(iEcho), iEcho);
        }
        if (arrival == TArrival::Complete)
            return endsAt(m_iLastRxNs);
        const bool bAtSilence = arrival == TArrival::CompleteAtSilence;
        // A damaged answer whose noise went on past the deadline ends here
        // too, once the noise stops within the time a frame is let finish.
        // The line was silent only if nothing came while this thread was
        // not looking (kept from running on a loaded machine): what did is
        // taken first, and the wait goes on.
        if (bAtSilence && iSilentNs >= iSilenceNs) {
            if (takeArrived())
                continue;
            return endsAt(m_iLastRxNs < 0 ? 0 : m_iLastRxNs + iSilenceNs);
        }
        const qint64 left = iTimeout - t.elapsed();
        // Bytes still arriving at the deadline: the frame is let finish.
        // The wait ran its whole length, whatever came meanwhile (nothing,
        // an answer cut short, a damaged one with noise behind it).
        if (left <= 0 && (iSilentNs >= iGap || -left > iFinishMs))
            return endsAt(qMax(iDeadlineNs, m_lineClock.nsecsElapsed()));
        int iPollMs = int(qBound<qint64>(1, left, kPollStepMs));
        if (bAtSilence)
            iPollMs = qMin(iPollMs, qMax(1, ceilMs(iSilenceNs - iSilentNs)));
        if (left <= 0)
            iPollMs = qMin(iPollMs, qMax(1, ceilMs(iGap - iSilentNs)));
        pollPort(iPollMs);
    }
}

int QRequest::transact(TRequestKind kind, const QString &stepText, TResyncTally *pTally)
{
    const bool bResync = kind == TRequestKind::Resync;
    Q_ASSERT(bResync == (pTally != nullptr));
    // Only this request's own answer can say it was refused.
    if (!bResync)
        m_bRefused = false;
    // The last attempt's answer was the device's refusal of this request.
    bool bRefused = false;
    // What the last request still owes comes first; from here on every
    // attempt of this one that goes unanswered is owed.
    drainOwedAnswers();
    // Answers given up on may come yet and would be taken for this one's:
    // the line is brought back in step first. Failing that, the request
    // ends as the resync did: unanswered, or answered only damaged.
    if (!bResync && !m_stale.isEmpty()) {
        const int iResync = resynchronise();
        if (iResync != errOk) {
            if (iResync != errCancelled)
                emit sigErr(iResync);
            iLastError = iResync;
            return iResync;
        }
    }
    // A resync's read is asked again as long as answers come (damaged ones,
    // on a noisy line; a busy device), like any request. But each of its
    // attempts may wait several time-outs, so what they wait is shared by
    // the whole resync: after kResyncAttempts whole waits it gives up.
    const int iAttempts = bResync ? qMax<int>(kResyncAttempts, iRetries) : qMax<int>(1, iRetries);
    const qint32 iBaud = baudRateOfIndex(connParam.iIndexBaudrate);
    m_owed.begin(requestData, m_answerBytes,
                 qint64(iAnswerTimeout) * kNsPerMs + wireNs(requestData.size() + iExpectedLen, iBaud),
                 bResync ? modbus::TExceptions::BusyOnly : modbus::TExceptions::All);
    struct TClose {
        TOwedAnswers &owed;
        ~TClose() { owed.close(); }
    } close{m_owed};
    // A write frame that went out and got no whole answer of its own may
    // have been taken all the same.
    bool bWriteUnknown = false;
    // A resync's outcome is its caller's to judge: it leaves the last error
    // as the operation's requests made it.
    auto ends = [&](int iEnd) {
        if (bResync)
            return iEnd;
        iLastError = iEnd;
        // Refused is how the request ended, not how an attempt before its
        // last did: a write asked again after a refusal may yet be taken.
        m_bRefused = iEnd != errOk && iEnd != errCancelled && bRefused;
        if (kind == TRequestKind::Write) {
            if (iEnd == errOk)
                ++m_iWriteAccepted;
            else if (bWriteUnknown)
                m_bWriteUnknown = true;
        }
        return iEnd;
    };
    int iCode = errTimeout;
    for (int attempt = 0; attempt < iAttempts; ++attempt) {
        // An abort must never leave a clean code behind: the operation would
        // go on as if the request had succeeded.
        if (bAbort)
            return ends(errCancelled);
        modbus::TAnswerScan scan;
        QByteArray late;
        double dWaitShare = 0;
        bool bSent = false;
        // The answer to an earlier attempt that came after its time-out, on
        // the way to this one or as it left, answers this request all the same.
        if (!takeLateAnswer(&late)) {
            bSent = sendFrame(requestData);
            if (pPort && pPort->isOpen())
                m_owed.attemptSent(m_iLineFreeNs);
            if (!bResync)
                emit sigInfo(stepText);
            if (takeLateAnswer(&late)) {
                // It came as this attempt went out. What came behind it
                // since the frame left may answer an attempt still owed,
                // this one's among them: it is counted, as is all that
                // comes until the next frame.
                bDiscardInput = true;
                QMutexLocker lock(&m_answerMutex);
                const int iEcho = echoToSkip(answerData);
                if (iEcho >= 0)
                    m_owed.addLate(answerData.mid(iEcho));
            } else {
                bDiscardInput = false;
                if (!waitAnswer(&scan)) {
                    bWriteUnknown = bWriteUnknown || bSent;
                    return ends(errCancelled);
                }
                bDiscardInput = true;
                dWaitShare = m_dWaitShare;
            }
        }
        {
            QMutexLocker lock(&m_answerMutex);
            if (!late.isEmpty()) {
                answerData = late;
                scan.state = modbus::TAnswerScan::Whole;
                logChann(late, QLatin1String(kDirAnswer));
            } else if (scan.state == modbus::TAnswerScan::Whole) {
                // The answer alone stays for the caller, without what came
                // before or after it; what came after may answer the
                // attempts still owed.
                m_owed.addLate(answerData.mid(scan.iStart + scan.iLength));
                answerData = answerData.mid(scan.iStart, scan.iLength);
                m_owed.answerArrived(m_iLastRxNs);
            } else {
                // On an echoing line the request comes back first; a device
                // that did not answer leaves the echo alone.
                const int iEcho = echoToSkip(answerData);
                answerData.remove(0, iEcho < 0 ? answerData.size() : iEcho);
                // An answer damaged on the way, or cut short, was this
                // attempt's answer all the same; nothing at all, or bytes
                // of no answer to it, and the device still owes it.
                if (scan.state != modbus::TAnswerScan::None)
                    m_owed.answerArrived(m_iLastRxNs);
            }
            if (scan.state == modbus::TAnswerScan::Whole) {
                const quint8 iAddress = quint8(requestData.at(0));
                iCode = kind == TRequestKind::Write ? modbus::writeAnswerCode(answerData, iAddress)
                                                    : modbus::readAnswerCode(answerData, iAddress);
            } else {
                iCode = answerData.isEmpty() ? errTimeout : errCrc;
            }
        }
        // This attempt's own answer is still owed when none came whole, or
        // when an earlier attempt's came in its place.
        if (bSent && (!late.isEmpty() || scan.state != modbus::TAnswerScan::Whole))
            bWriteUnknown = true;
        if (iCode == errOk)
            return ends(errOk);
        // A busy device asks to be asked again a little later. Any other
        // exception to a read is the device's refusal of the block, final.
        // Either is the device's word only whole and with its checksum
        // right: a damaged answer merely shaped like one is a damaged answer.
        const QByteArray answer = lastAnswer();
        const bool bWord = iCode != errCrc;
        const bool bBusy = bWord && modbus::isBusyAnswer(answer);
        if (bResync) {
            pTally->bBusy = pTally->bBusy || bBusy;
            // Nothing of what came may stay for a caller to take as its answer.
            {
                QMutexLocker lock(&m_answerMutex);
                answerData.clear();
            }
            // Every attempt that gets no whole answer is charged what it
            // waited (resyncCharge), whatever came meanwhile: silence, an
            // answer cut short, a damaged one with noise behind it that
            // stops past the deadline or short of it. Once the charges come
            // to kResyncAttempts whole waits the resync gives up, so such
            // attempts wait less than a whole wait more than that, and two
            // runs past a deadline (a frame let finish); quick answers,
            // damaged or busy, cost a small share and are asked again up to
            // a request's attempts.
            const bool bAnswered = !late.isEmpty() || scan.state == modbus::TAnswerScan::Whole ||
                                   scan.state == modbus::TAnswerScan::Damaged;
            if (waitedWhole(dWaitShare))
                ++m_iResyncFullWaits;
            pTally->dWaited += resyncCharge(dWaitShare, bAnswered);
            if (pTally->dWaited >= kResyncAttempts)
                return iCode;
        } else {
            bRefused = bWord && modbus::isRefusal(answer);
            emit sigErr(iCode);
            iLastError = iCode;
        }
        if (kind == TRequestKind::Read && iCode == errExchange && !bBusy)
            return ends(iCode);
        if ((kind != TRequestKind::Write && iCode == errTimeout) || bBusy)
            listen(timing().iUnansweredPauseMs);
    }
    return ends(iCode);
}

namespace {

/// Blocks every model has and answers with the same byte count, read to
/// find the line's place again; the first whose answer no request given up
/// on can have is taken.
struct TResyncRead {
    quint16 iRegister;
    quint16 iRegisters;
};
constexpr TResyncRead kResyncReads[] = {{258, 6}, {262, 28}, {260, 45}, {261, 18}};

} // namespace

int QRequest::resynchronise()
{
    const QByteArray request = requestData;
    const int iExpected = iExpectedLen;
    const QVector<int> answerBytes = m_answerBytes;
    const quint8 iAddress = quint8(connParam.iAddr);
    // Its unanswered attempts count over all its rounds.
    TResyncTally tally;
    int iCode = errTimeout;
    // Every round ends with the line in step, unless the resync's own
    // answers are given up on in turn; each round takes another block.
    for (int round = 0; round < int(std::size(kResyncReads)) && !m_stale.isEmpty() && !bAbort; ++round) {
        // A read answer given up on could only be taken for the resync's
        // when it states the same byte count.
        auto admits = [this](int iBytes) {
            for (const TStaleRequest &s : m_stale)
                if (quint8(s.request.at(1)) == modbus::kFnRead && s.answerBytes.contains(iBytes))
                    return true;
            return false;
        };
        const TResyncRead *pRead = nullptr;
        for (const TResyncRead &r : kResyncReads)
            if (!pRead && !admits(2 * r.iRegisters))
                pRead = &r;
        // A read whose answer may be of any length (the float order's) can
        // look like every one of them. A device answers one request with
        // one length, though: taken for the resync's, it has the resync's
        // length, so the next round's block settles it.
        if (!pRead)
            pRead = &kResyncReads[round];
        const bool bAmbiguous = admits(2 * pRead->iRegisters);
        // Only a read's busy answer looks like the resync's.
        const bool bStaleRead = std::any_of(m_stale.begin(), m_stale.end(), [](const TStaleRequest &s) {
            return quint8(s.request.at(1)) == modbus::kFnRead;
        });
        requestData = modbus::readRequest(iAddress, pRead->iRegister, pRead->iRegisters);
        iExpectedLen = modbus::readAnswerLength(pRead->iRegisters);
        m_answerBytes = {2 * pRead->iRegisters};
        // Its answer comes behind every answer still on the way, each as
        // late as the device makes it: its unanswered attempts share the
        // time all the attempts of a request may take, so that it is asked
        // for again only when it is long overdue (the resync itself leaves
        // nothing owed), and a device that has gone silent is given up on
        // no later than by a request of its own.
        const int iTimeout = iAnswerTimeout;
        iAnswerTimeout = qMax(iTimeout, iTimeout * int(iRetries) / kResyncAttempts);
        tally.bBusy = false;
        iCode = transact(TRequestKind::Resync, QString(), &tally);
        iAnswerTimeout = iTimeout;
        if (iCode != errOk)
            break;
        // A busy answer does not tell whose it is: one to a read given up
        // on, coming at last, would leave an answer of the resync's own on
        // the way uncounted. The next round's block settles it.
        if (bAmbiguous || (tally.bBusy && bStaleRead))
            m_stale = {TStaleRequest{requestData, m_answerBytes}};
        else
            m_stale.clear();
        // Its own attempts that went unanswered are owed like any.
        drainOwedAnswers();
    }
    requestData = request;
    iExpectedLen = iExpected;
    m_answerBytes = answerBytes;
    {
        QMutexLocker lock(&m_answerMutex);
        answerData.clear();
    }
    if (bAbort)
        return errCancelled;
    // Rounds that all came whole, each as ambiguous as the one before,
    // leave the line's place unknown: as good as no answer.
    return m_stale.isEmpty() ? errOk : iCode != errOk ? iCode : errTimeout;
}

void QRequest::listen(int iMs)
{
    QElapsedTimer t;
    t.start();
    for (qint64 left = iMs; left > 0 && !bAbort; left = iMs - t.elapsed())
        pollPort(int(qMin<qint64>(left, kPollStepMs)));
}

bool QRequest::takeLateAnswer(QByteArray *pAnswer)
{
    return m_owed.takeLateAnswer(m_iLastRxNs, pAnswer);
}

void QRequest::drainOwedAnswers()
{
    if (m_owed.isOpen())
        return;
    // The device answers in order, each attempt once at most: the answers
    // owed come one after the other, each about as late after its attempt
    // as the answers that came. One that has not come a time-out (at least
    // the timing's margin) after that is waited for no longer, nor are the
    // ones behind it.
    const qint64 iMarginNs = qint64(timing().iOwedMarginMs) * kNsPerMs;
    while (m_owed.isOwed() && !bAbort && pPort && pPort->isOpen()) {
        takeLateAnswer(nullptr);
        if (!m_owed.isOwed())
            break;
        const qint64 iLeft = m_owed.giveUpAtNs(iMarginNs) - m_lineClock.nsecsElapsed();
        if (iLeft <= 0)
            break;
        pollPort(int(qBound<qint64>(1, ceilMs(iLeft), kPollStepMs)));
    }
    // Lost on the way, or later than any answer before: no bound tells the
    // two apart, and one that comes yet would be the next request's answer
    // for all its bytes can tell. The line is put back in step before that.
    if (m_owed.isOwed() && !m_owed.request().isEmpty())
        m_stale << TStaleRequest{m_owed.request(), m_owed.answerBytes()};
    m_owed.clear();
}

void QRequest::readRegisters(uchar address, ushort firstRegister, int count, QString stepText,
                             const QVector<int> &answerBytes)
{
    setLastStep(stepText);
    ++iReqCounter;
    iExpectedLen = modbus::readAnswerLength(count);
    m_answerBytes = answerBytes.isEmpty() ? QVector<int>{2 * count} : answerBytes;
    emit setProgress(iReqCounter);
    requestData = modbus::readRequest(address, firstRegister, quint16(count));
    iRequestCrc = modbus::calcCrc(requestData.left(requestData.size() - 2));
    transact(TRequestKind::Read, stepText);
    if (iLastError == errOk)
        readData += modbus::readPayload(firstRegister, lastAnswer());
}

void QRequest::writeRegisters(uchar address, ushort firstRegister, const char *data, int length,
                              QString stepText)
{
    setLastStep(stepText);
    ++iReqCounter;
    emit setProgress(iReqCounter);
    iExpectedLen = modbus::kWriteAnswerLen;
    requestData = modbus::writeRequest(address, firstRegister, QByteArray(data, length));
    iRequestCrc = modbus::calcCrc(requestData.left(requestData.size() - 2));
    transact(TRequestKind::Write, stepText);
}

void QRequest::receiveRaw(QByteArray *buffer, int expectedLength)
{
    if (bAbort)
        return;
    const int iQuiet0 = echoListenMs(baudRateOfIndex(connParam.iIndexBaudrate));
    iExpectedLen = expectedLength;
    m_bRawCollect = true;
    bDiscardInput = false;
    // Bytes are collected once, through the same path as every answer; the
    // caller's buffer receives a copy at the end.
    qint64 iLimitNs = qint64(iQuiet0) * kNsPerMs;
    int iSeen = 0;
    QElapsedTimer t;
    t.start();
    for (qint64 left = iLimitNs; left > 0 && !bAbort; left = iLimitNs - t.nsecsElapsed()) {
        // The port is waited on in whole milliseconds; the rest of the last
        // one is slept, so that listening ends when its time is up.
        if (left >= kNsPerMs)
            pollPort(int(qMin<qint64>(kPollStepMs, left / kNsPerMs)));
        else
            QThread::usleep(ulong(left / 1000));
        const int iNow = lastAnswer().size();
        if (iNow > iSeen) {
            iSeen = iNow;
            iLimitNs = qint64(kRawQuietMs) * kNsPerMs;
            t.restart();
        }
    }
    // What came while this thread was kept from running counts as well.
    if (!bAbort && pPort && pPort->isOpen())
        pPort->waitForReadyRead(0);
    m_bRawCollect = false;
    bDiscardInput = true;
    const QByteArray got = lastAnswer();
    if (buffer)
        *buffer = got;
    logChann(got, QLatin1String(kDirAnswer));
}

void QRequest::checkEcho()
{
    iEchoTry = 0;
    while (iEchoTry < iRetries && !bAbort) {
        requestData = QByteArray::fromHex("0102030405060708");
        sendFrame(requestData);
        qDebug() << "iLastError=" << int(iLastError);
        if (iLastError != errOk) {
            emit sigErr(iLastError);
            return;
        }
        emit sigInfo(tr("Echo checking..."));
        QByteArray got;
        receiveRaw(&got, 0);
        if (got.isEmpty()) {
            g_bEcho = false;
            iLastError = errOk;
        } else if (got == requestData) {
            g_bEcho = true;
        }
        return;
    }
}
