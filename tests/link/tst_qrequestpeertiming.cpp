// The link against a calculator written from the protocol alone, under the
// timing a device may show: the answer delay, answers in pieces, the gap a
// device needs before it listens again, an answer that comes after its
// time-out. Every model is identified, read, written and served as the main
// window does it, and every block must hold the device's bytes.

#include "linkharness.h"
#include "testshare.h"
#include "support/peerchecks.h"

#include <QtTest>

namespace {

const QVector<TBehaviourCase> &cases()
{
    static const QVector<TBehaviourCase> c = {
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
        // The gap Modbus RTU asks for: 3.5 characters (1.82 ms at 19200
        // baud), and its fixed 1.75 ms above 19200 baud.
        {"needs the full 3.5-character gap before it listens", 4, [](TPeerBehaviour &b) { b.bNeedsGap = true; }},
        {"needs the full gap, 115200 baud", 7, [](TPeerBehaviour &b) { b.bNeedsGap = true; }},
        {"one answer past the time-out", 7,
         [](TPeerBehaviour &b) {
             b.iLateOnceRegister = 260;
             b.iLateOnceMs = 1200;
         }},
    };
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
};

void TstQRequestPeerTiming::everyOperation()
{
    VELOR_TEST_SHARE();
    QFETCH(TPeerModel, model);
    QFETCH(int, behaviour);
    checkEveryOperation(model, cases()[behaviour]);
}

QTEST_GUILESS_MAIN(TstQRequestPeerTiming)
#include "tst_qrequestpeertiming.moc"
