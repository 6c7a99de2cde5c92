// The link against a calculator written from the protocol alone, under the
// answers a device may give its own way (exceptions for registers it lacks,
// the byte counts the protocol leaves open, the quantity of a write answer,
// a busy device, another address) and the line's noise. Every model is
// identified, read, written and served; behaviour that no device may show
// ends with the link's error code and never with wrong data.

#include "linkharness.h"
#include "testshare.h"
#include "support/peerchecks.h"

#include <QtTest>

namespace {

const QVector<TBehaviourCase> &cases()
{
    static const QVector<TBehaviourCase> c = {
        {"no version or float-order register", 7,
         [](TPeerBehaviour &b) {
             b.exceptions = {{1801, 2}, {1544, 2}};
         }},
        {"the other byte counts the protocol leaves open", 7,
         [](TPeerBehaviour &b) {
             b.iCalibrationBytes = 54;
             b.iTermoPassportBytes = 240;
         }},
        {"float order answered as two registers", 7, [](TPeerBehaviour &b) { b.iFloatOrderBytes = 4; }},
        {"float order answered with no data", 7, [](TPeerBehaviour &b) { b.iFloatOrderBytes = 0; }},
        {"write answers count the registers written", 7, [](TPeerBehaviour &b) { b.iWriteQuantity = -2; }},
        {"write answers with another quantity", 7, [](TPeerBehaviour &b) { b.iWriteQuantity = 0x7B; }},
        {"busy once on every block", 7,
         [](TPeerBehaviour &b) {
             // Exception 6, "busy, try again", to the first request of a
             // block, read or write; the model register among them.
             b.exceptions = {{1800, 6}, {257, 6}, {258, 6}, {513, 6}, {98, 6}, {1541, 6}, {1544, 6}};
             b.iExceptionAttempts = 1;
         }},
        {"device at address 247", 7, [](TPeerBehaviour &) {}, 247},
        {"stray bytes before every answer", 7, [](TPeerBehaviour &b) { b.iNoiseBytes = 2; }},
        {"a stray byte after every answer", 7, [](TPeerBehaviour &b) { b.iTrailingBytes = 1; }},
        {"another slave's frame before every answer", 7, [](TPeerBehaviour &b) { b.bForeignFrame = true; }},
        {"checksum damaged twice on every block", 7, [](TPeerBehaviour &b) { b.iBadCrcAttempts = 2; }},
    };
    return c;
}

struct TForbiddenCase {
    const char *sName;
    int iOperation; ///< 0 identify, 1 read, 2 write
    std::function<void(TPeerBehaviour &)> setup;
    QList<int> codes; ///< what the link may end with
};

const QVector<TForbiddenCase> &forbidden()
{
    static const QVector<TForbiddenCase> c = {
        {"read: a block refused",
         1,
         [](TPeerBehaviour &b) {
             b.exceptions = {{514, 2}};
         },
         {-16}},
        {"read: a block busy on every attempt",
         1,
         [](TPeerBehaviour &b) {
             b.exceptions = {{514, 6}};
         },
         {-16}},
        {"read: a block's checksum always damaged",
         1,
         [](TPeerBehaviour &b) {
             b.iBadCrcAttempts = 99;
             b.iBadCrcRegister = 514;
         },
         {-15}},
        {"read: a block two bytes short", 1, [](TPeerBehaviour &b) { b.iShortRegister = 514; }, {-12, -15}},
        {"read: a block cut off", 1, [](TPeerBehaviour &b) { b.iTruncateRegister = 514; }, {-12, -15}},
        {"read: a block answered from another address",
         1,
         [](TPeerBehaviour &b) { b.iOtherAddressRegister = 514; },
         {-12, -15}},
        {"read: every answer to two blocks past the time-out",
         1,
         [](TPeerBehaviour &b) {
             b.iAnswerDelayMs = 650;
             b.delayedRegisters = {514, 260};
         },
         {0, -12}},
        {"write: a block's checksum always damaged",
         2,
         [](TPeerBehaviour &b) {
             b.iBadCrcAttempts = 99;
             b.iBadCrcRegister = 514;
         },
         {-15}},
        {"write: a block cut off", 2, [](TPeerBehaviour &b) { b.iTruncateRegister = 514; }, {-12, -15}},
        {"write: a block answered from another address",
         2,
         [](TPeerBehaviour &b) { b.iOtherAddressRegister = 514; },
         {-12, -15}},
        {"identify: model register always damaged",
         0,
         [](TPeerBehaviour &b) {
             b.iBadCrcAttempts = 99;
             b.iBadCrcRegister = 1800;
         },
         {-15}},
        {"identify: an unknown model", 0, [](TPeerBehaviour &b) { b.iModelWord = 744; }, {-24}},
    };
    return c;
}

} // namespace

class TstQRequestPeerAnswers : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetGlobals(); }
    void everyOperation_data() { addEveryModelRows(cases()); }
    void everyOperation();
    void forbiddenBehaviour_data();
    void forbiddenBehaviour();
};

void TstQRequestPeerAnswers::everyOperation()
{
    VELOR_TEST_SHARE();
    QFETCH(TPeerModel, model);
    QFETCH(int, behaviour);
    checkEveryOperation(model, cases()[behaviour]);
}

void TstQRequestPeerAnswers::forbiddenBehaviour_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < forbidden().size(); ++i)
        QTest::newRow(forbidden()[i].sName) << i;
}

void TstQRequestPeerAnswers::forbiddenBehaviour()
{
    VELOR_TEST_SHARE();
    QFETCH(int, index);
    const TForbiddenCase &c = forbidden()[index];
    const TPeerModel model = TPeerModel::M742New;
    TPeerBehaviour b;
    c.setup(b);
    b.iBaud = 115200;
    TPeerRun run(model, b, 7);
    QVERIFY(run.bStarted);
    QRequest &r = run.r();
    if (c.iOperation == 0) {
        QVERIFY(run.run(r.bIdentify));
        QVERIFY2(c.codes.contains(r.iLastError), qPrintable(QString::number(r.iLastError)));
        return;
    }
    g_iDevType = typeDev742New;
    if (c.iOperation == 2) {
        QVERIFY(run.run(r.bWriteCfg));
        QVERIFY2(c.codes.contains(r.iLastError), qPrintable(QString::number(r.iLastError)));
        return;
    }
    const QByteArray before = recordBytes(typeDev742New);
    QVERIFY(run.run(r.bReadCfg));
    QVERIFY2(c.codes.contains(r.iLastError), qPrintable(QString::number(r.iLastError)));
    // Never wrong data: the device's bytes after a success; after a failure
    // the record as it was (a refused block: the blocks before it).
    const QByteArray got = recordBytes(typeDev742New);
    if (!r.refusedBlock().isEmpty())
        return;
    const QByteArray want = r.iLastError == 0 ? expectedRead(model, before, run.peer.memory()) : before;
    QVERIFY2(got == want, qPrintable(firstDifference(model, got, want)));
}

QTEST_GUILESS_MAIN(TstQRequestPeerAnswers)
#include "tst_qrequestpeeranswers.moc"
