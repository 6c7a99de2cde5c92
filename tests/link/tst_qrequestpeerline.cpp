// The link against a calculator written from the protocol alone, over the
// lines a device may sit on: every rate the connection dialog offers, with
// the wire time of every byte, and adapters that echo what is sent, at once
// or late. Every model is identified, read, written and served as the main
// window does it, and every block must hold the device's bytes.

#include "linkharness.h"
#include "testshare.h"
#include "support/peerchecks.h"

#include <QtTest>

namespace {

const QVector<TBehaviourCase> &cases()
{
    static const QVector<TBehaviourCase> c = {
        {"prompt, 19200 baud", 4, [](TPeerBehaviour &) {}},
        {"prompt, 115200 baud", 7, [](TPeerBehaviour &) {}},
        {"echoing adapter", 4, [](TPeerBehaviour &b) { b.iEchoMs = 0; }},
        {"echoing adapter, 30 ms late", 7, [](TPeerBehaviour &b) { b.iEchoMs = 30; }},
    };
    return c;
}

/// The lowest rate the connection dialog offers, through an echoing adapter:
/// every byte takes 8 ms on the wire, the echo of the probe alone 67 ms.
const TBehaviourCase &lowestRate()
{
    static const TBehaviourCase c = {"1200 baud, echoing adapter", 0, [](TPeerBehaviour &b) { b.iEchoMs = 0; }};
    return c;
}

} // namespace

class TstQRequestPeerLine : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetGlobals(); }
    void everyOperation_data() { addEveryModelRows(cases()); }
    void everyOperation();
    void slowLine_data();
    void slowLine();
    void lowestRate_data() { addEveryModelRows({::lowestRate()}); }
    void lowestRate();
};

void TstQRequestPeerLine::everyOperation()
{
    VELOR_TEST_SHARE();
    QFETCH(TPeerModel, model);
    QFETCH(int, behaviour);
    checkEveryOperation(model, cases()[behaviour]);
}

void TstQRequestPeerLine::slowLine_data()
{
    // The read and the write each take half a minute on this line: rows of
    // their own, so that they run side by side.
    QTest::addColumn<int>("transfers");
    QTest::newRow("read") << int(kRead);
    QTest::newRow("write") << int(kWrite);
}

void TstQRequestPeerLine::slowLine()
{
    VELOR_TEST_SHARE();
    QFETCH(int, transfers);
    // At 2400 baud the longest blocks take a second on the wire each way,
    // twice the read's time-out: the model with the longest blocks.
    checkEveryOperation(TPeerModel::M742New, {"2400 baud", 1, [](TPeerBehaviour &) {}},
                        TConfigTransfers(transfers));
}

void TstQRequestPeerLine::lowestRate()
{
    VELOR_TEST_SHARE();
    // Identification, calibration block and the service exchanges; a whole
    // configuration at this rate is the slow line's case at twice the time.
    QFETCH(TPeerModel, model);
    checkEveryOperation(model, ::lowestRate(), kNoTransfer);
}

QTEST_GUILESS_MAIN(TstQRequestPeerLine)
#include "tst_qrequestpeerline.moc"
