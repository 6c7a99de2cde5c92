// A device that answers every request the same time late, shorter or longer
// than the answer time-out: the answer to an attempt the link gave up on
// comes while it waits for the next attempt or the next request, and looks
// like that one's answer. Identification, read and write of every model must
// end with the device's bytes in every block, or fail with their code and
// leave the record as it was; never succeed with a block that holds another
// block's answer.

#include "linkharness.h"
#include "testshare.h"

#include "link/linkerrors.h"

#include <QSet>
#include <QtTest>

enum TOperation { opIdentify, opRead, opWrite };
Q_DECLARE_METATYPE(TOperation)
Q_DECLARE_METATYPE(SimModel)

namespace {

/// The answer time-out of these rows: short, as every request of the
/// longer latencies waits it out at least once. A loaded machine that makes
/// an answer later still only changes which attempt it answers.
constexpr int kTimeoutMs = 20;

/// What the device's interface version register reports: unlike any model
/// word, so a model word taken for the version shows.
constexpr quint8 kVersionMajor = 3;
constexpr quint8 kVersionMinor = 7;

/// The codes an operation may fail with when answers come too late.
bool isLateFailure(int iCode)
{
    return iCode == errTimeout || iCode == errCrc;
}

} // namespace

class TstQRequestLatency : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetGlobals(); }
    void constantLatency_data();
    void constantLatency();
};

void TstQRequestLatency::constantLatency_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<TOperation>("op");
    QTest::addColumn<int>("latencyMs");
    const QList<QPair<const char *, SimModel>> models = namedSimModels();
    const QList<QPair<const char *, TOperation>> ops = {
        {"identify twice", opIdentify}, {"read", opRead}, {"write", opWrite}};
    // Within the time-out; between one and two time-outs, where the answer
    // to the first attempt comes while the second waits; close to two.
    const QList<QPair<const char *, int>> latencies = {{"0.6", kTimeoutMs * 6 / 10},
                                                       {"1.2", kTimeoutMs * 12 / 10},
                                                       {"1.9", kTimeoutMs * 19 / 10}};
    for (const auto &m : models)
        for (const auto &o : ops)
            for (const auto &l : latencies)
                QTest::addRow("%s: %s, answers %s time-outs late", m.first, o.first, l.first)
                    << m.second << o.second << l.second;
}

void TstQRequestLatency::constantLatency()
{
    VELOR_TEST_SHARE();
    QFETCH(SimModel, model);
    QFETCH(TOperation, op);
    QFETCH(int, latencyMs);
    const int iDevType = devTypeOf(model);
    const bool bOldRules = model == SimModel::M742Old;
    TLinkHarness h(model);
    h.sim.setWireTiming(true, 115200);
    h.sim.setInterfaceVersion(kVersionMajor, kVersionMinor);
    QVERIFY(h.start());
    QRequest &r = *h.request;
    r.setClock([] { return testClock(); });
    if (op != opIdentify) {
        // The model is known before the device turns slow.
        QVERIFY(h.identify());
        if (op == opWrite) {
            const QByteArray mine = otherImage(h.sim.image());
            QByteArray record = recordBytes(iDevType);
            record.replace(4, mine.size() - 4, mine.mid(4));
            setRecordBytes(iDevType, record);
        }
    }
    r.setTiming(fastTiming(kTimeoutMs));
    h.sim.setAnswerLatency(latencyMs);
    h.sim.clearRecords();

    if (op == opIdentify) {
        // The port stays open after an identification: the second one meets
        // whatever the first left owed.
        for (int pass = 0; pass < 2; ++pass) {
            resetGlobals();
            r.calibr741 = r.calibr742 = TCalibrConst{};
            r.calibr743 = TCalibrConst743{};
            QVERIFY(h.run(r.bIdentify));
            const int iCode = r.iLastError;
            if (iCode != 0) {
                QVERIFY2(isLateFailure(iCode), qPrintable(QString::number(iCode)));
                continue;
            }
            QCOMPARE(g_iDevType, iDevType);
            QCOMPARE(g_bNewRules, !bOldRules);
            const QByteArray header = recordBytes(iDevType).left(4);
            QCOMPARE(header.left(2), le16(quint16(iDevType)));
            if (!bOldRules)
                QCOMPARE(header.mid(2, 2), le16(quint16(kVersionMajor * 256 + kVersionMinor)));
            const QByteArray calibr = calibrationOf(r, iDevType);
            QCOMPARE(calibr.left(calibr.size() - 2), h.sim.calibration());
            QCOMPARE(calibr.right(2), bOldRules ? le16(0) : le16(h.sim.calibrationCrc()));
        }
        return;
    }

    const QByteArray before = recordBytes(iDevType);
    const QByteArray deviceBefore = h.sim.image();
    r.iLastError = 0;
    QVERIFY(h.run(op == opRead ? r.bReadCfg : r.bWriteCfg));
    const int iCode = r.iLastError;
    QVERIFY2(iCode == 0 || isLateFailure(iCode), qPrintable(QString::number(iCode)));
    if (op == opRead) {
        QVERIFY(r.refusedBlock().isEmpty());
        QCOMPARE(recordBytes(iDevType), iCode == 0 ? expectedAfterRead(iDevType, before, deviceBefore) : before);
        return;
    }
    // A write reported whole reached every block, and each block the device
    // took holds the record's bytes.
    QCOMPARE(recordBytes(iDevType), before);
    QSet<quint16> written;
    for (const SimWriteRecord &w : h.sim.writeLog())
        written << w.reg;
    QByteArray expected = deviceBefore;
    for (const TBlockStep &s : writePlan(iDevType, g_bNewRules)) {
        if (s.kind != TBlockKind::Write)
            continue;
        QVERIFY2(iCode != 0 || written.contains(s.iRegister), qPrintable(QString::number(s.iRegister)));
        if (written.contains(s.iRegister))
            expected.replace(s.iOffset, s.iLength, before.mid(s.iOffset, s.iLength));
    }
    QCOMPARE(h.sim.image(), expected);
}

QTEST_MAIN(TstQRequestLatency)
#include "tst_qrequestlatency.moc"
