// The link against a calculator written from the protocol alone, under the
// timing a device and its line may show: the rate, the answer delay, answers
// in pieces, the gap a device needs before it listens again, an echoing
// adapter, an answer that comes after its time-out. Every model is
// identified, read, written and served as the main window does it, and every
// block must hold the device's bytes.

#include "linkharness.h"
#include "support/peerchecks.h"

#include <QtTest>

namespace {

const QVector<TBehaviourCase> &cases()
{
    static const QVector<TBehaviourCase> c = {
        {"prompt, 19200 baud", 4, [](TPeerBehaviour &) {}},
        {"prompt, 115200 baud", 7, [](TPeerBehaviour &) {}},
        {"answers late within every time-out", 7,
         [](TPeerBehaviour &b) {
             b.iAnswerDelayMs = 300;
             b.delayedRegisters = {1800, 1801, 263, 257, 262, 785, 786, 1025, 260, 1544, 529};
         }},
        {"answers in pieces, pauses under 1.5 characters", 4,
         [](TPeerBehaviour &b) {
             b.iChunkMax = 7;
             b.iChunkPauseUs = 700;
         }},
        {"answers in pieces, as a USB adapter hands them on", 4,
         [](TPeerBehaviour &b) {
             b.iChunkMax = 32;
             b.iChunkPauseUs = 16000;
         }},
        {"needs the full 3.5-character gap before it listens", 4,
         [](TPeerBehaviour &b) { b.iNeedsGapMs = 2; }},
        {"needs the full gap, 115200 baud", 7, [](TPeerBehaviour &b) { b.iNeedsGapMs = 2; }},
        {"echoing adapter", 4, [](TPeerBehaviour &b) { b.iEchoMs = 0; }},
        {"echoing adapter, 30 ms late", 7, [](TPeerBehaviour &b) { b.iEchoMs = 30; }},
        {"one answer past the time-out", 7,
         [](TPeerBehaviour &b) {
             b.iLateOnceRegister = 260;
             b.iLateOnceMs = 1200;
         }},
    };
    return c;
}

/// The lowest rate the connection dialog offers, through an echoing adapter:
/// every byte takes 8 ms on the wire, the echo of the probe alone 67 ms.
const TBehaviourCase &lowestRate()
{
    static const TBehaviourCase c = {"1200 baud, echoing adapter", 0,
                                     [](TPeerBehaviour &b) { b.iEchoMs = 0; }};
    return c;
}

} // namespace

class TstQRequestPeerTiming : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetGlobals(); }
    void everyOperation_data() { addEveryModelRows(cases()); }
    void everyOperation();
    void slowLine();
    void lowestRate_data() { addEveryModelRows({::lowestRate()}); }
    void lowestRate();
};

void TstQRequestPeerTiming::everyOperation()
{
    QFETCH(TPeerModel, model);
    QFETCH(int, behaviour);
    checkEveryOperation(model, cases()[behaviour]);
}

void TstQRequestPeerTiming::slowLine()
{
    // At 2400 baud the longest blocks take a second on the wire each way,
    // twice the read's time-out: the model with the longest blocks.
    checkEveryOperation(TPeerModel::M742New, {"2400 baud", 1, [](TPeerBehaviour &) {}});
}

void TstQRequestPeerTiming::lowestRate()
{
    // Identification, calibration block and the service exchanges; a whole
    // configuration at this rate is the slow line's case at twice the time.
    QFETCH(TPeerModel, model);
    checkEveryOperation(model, ::lowestRate(), false);
}

QTEST_GUILESS_MAIN(TstQRequestPeerTiming)
#include "tst_qrequestpeertiming.moc"
