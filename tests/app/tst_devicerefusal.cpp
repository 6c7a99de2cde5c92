// A refusal is the device's own exception (not "busy") to the request
// itself, whole and with its checksum right. A request that ends otherwise
// failed, whatever its code says: an exception damaged on the way, busy to
// the end, or the read that brings the line back in step before it busy,
// unanswered or damaged to the end. "Busy" too is the device's word only
// with its checksum right: damaged, it is a damaged answer, to the request
// and to the read before it alike. Each way a request can end is crossed
// with the commands that tell a refusal from a failure: the configuration
// read (a refused block ends the read with what came before it), the
// identification's model read (a refused model register is a 742 under the
// Old rules) and version read (a refused version is 0), the float byte
// order (a refused read is "not supported") and the configuration write (a
// first block refused, or busy, or never sent, leaves the device as it was;
// one sent whose taking is unknown may have changed it).
//
// The line is scripted (support/scriptedline.h): the attempt whose answer
// is lost, and so the read of the line's place before the next request,
// come exactly where the row needs them, whatever the machine's speed.

#include "devicebench.h"

#include "app/statustexts.h"
#include "link/linkerrors.h"
#include "link/registermap.h"

#include "simfault.h"

#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

namespace {

enum class TCaller { Read, Model, Version, FloatOrder, Write };

/// How the caller's request ends.
enum class TEnd {
    Refused,            ///< exception 2 to the request itself
    RefusalDamaged,     ///< exception 2 to every attempt, its checksum damaged on the way
    Busy,               ///< "busy" to every attempt of the request itself
    BusyDamaged,        ///< "busy" to every attempt, its checksum damaged on the way
    UnansweredThenBusy, ///< its first attempt unanswered, "busy" to every attempt after it
    ResyncBusy,         ///< its resync answered "busy" to the end
    ResyncUnanswered,   ///< its resync unanswered
    ResyncDamaged,      ///< its resync answered damaged every time
    /// exception 2 to the request itself, after its resync was answered
    /// "busy" damaged on the way, then whole, in every round it might make
    RefusedAfterResyncBusyDamaged,
};

/// Register of the read a frame asks for; -1 for any other frame.
int readRegister(const QByteArray &frame)
{
    if (frame.size() != 8 || quint8(frame.at(1)) != modbus::kFnRead)
        return -1;
    return (quint8(frame.at(2)) << 8) | quint8(frame.at(3));
}

bool isResyncRead(const SimRequestRecord &r)
{
    return r.function == modbus::kFnRead && r.reg == 258;
}

/// Scripted line waits: the answers come where the script puts them, so
/// short time-outs change nothing but the time the unanswered rows take.
TLinkTiming refusalTiming()
{
    TLinkTiming t = fastTiming(20);
    t.iUnansweredPauseMs = 0;
    t.iOwedMarginMs = 0;
    return t;
}

/// Far longer than any command here takes, on a loaded machine too.
constexpr int kCommandMs = 20000;

void addFault(SimCalculator &sim, const QString &sFault)
{
    SimFault f;
    QVERIFY2(SimFault::parse(sFault, &f), qPrintable(sFault));
    sim.addFault(f);
}

} // namespace

Q_DECLARE_METATYPE(TCaller)
Q_DECLARE_METATYPE(TEnd)

class TstDeviceRefusal : public QObject
{
    Q_OBJECT

private slots:
    void requestEnds_data();
    void requestEnds();
};

void TstDeviceRefusal::requestEnds_data()
{
    QTest::addColumn<TCaller>("caller");
    QTest::addColumn<TEnd>("end");
    QTest::addColumn<int>("code"); // the failure's code; 0 for a refusal a read goes on from
    const struct {
        const char *name;
        TCaller caller;
    } callers[] = {{"read", TCaller::Read},
                   {"model read", TCaller::Model},
                   {"version read", TCaller::Version},
                   {"float order", TCaller::FloatOrder},
                   {"write", TCaller::Write}};
    const struct {
        const char *name;
        TEnd end;
        int code;
    } ends[] = {
        {"refused", TEnd::Refused, 0},
        {"refused, damaged every time", TEnd::RefusalDamaged, errCrc},
        {"busy to the end", TEnd::Busy, errExchange},
        {"busy, damaged every time", TEnd::BusyDamaged, errCrc},
        {"refused, its resync answered busy damaged first", TEnd::RefusedAfterResyncBusyDamaged, 0},
        {"unanswered, then busy to the end", TEnd::UnansweredThenBusy, errExchange},
        {"its resync busy to the end", TEnd::ResyncBusy, errExchange},
        {"its resync unanswered", TEnd::ResyncUnanswered, errTimeout},
        {"its resync damaged every time", TEnd::ResyncDamaged, errCrc},
    };
    for (const auto &c : callers)
        for (const auto &e : ends) {
            // An order read damaged is written all the same; after an
            // unanswered attempt a read ends as one busy from the start.
            if ((c.caller == TCaller::FloatOrder &&
                 (e.end == TEnd::RefusalDamaged || e.end == TEnd::BusyDamaged)) ||
                (c.caller != TCaller::Write && e.end == TEnd::UnansweredThenBusy))
                continue;
            int iCode = e.code;
            // A write's refusal and busy end with the exception's own code.
            if (c.caller == TCaller::Write &&
                (e.end == TEnd::Refused || e.end == TEnd::RefusedAfterResyncBusyDamaged))
                iCode = errInvalidStartRegister;
            if (c.caller == TCaller::Write && (e.end == TEnd::Busy || e.end == TEnd::UnansweredThenBusy))
                iCode = errArrayTooSmall;
            QTest::addRow("%s, %s", c.name, e.name) << c.caller << e.end << iCode;
        }
}

void TstDeviceRefusal::requestEnds()
{
    QFETCH(TCaller, caller);
    QFETCH(TEnd, end);
    QFETCH(int, code);
    const int iDevType = typeDev742New;
    TDeviceBench b(SimModel::M742New);
    b.sim.setInterfaceVersion(1, 18);
    // No scheme code: a read opens the editor without asking the table type.
    QByteArray img = b.sim.image();
    img.replace(linkLayout(iDevType)->iNumScheme, 4, QByteArray(4, '\0'));
    QVERIFY(b.sim.setImage(img));

    // The caller's own request, and the request before it whose lost
    // answer brings a read of the line's place (register 258) before it.
    // The model read and the float order come in a command of their own,
    // after one that leaves the answer it lost behind (the identification
    // with the calibration block, 257, last).
    const bool bWrite = caller == TCaller::Write;
    const bool bCommandBefore = caller == TCaller::Model || caller == TCaller::FloatOrder;
    const bool bResync =
        end == TEnd::ResyncBusy || end == TEnd::ResyncUnanswered || end == TEnd::ResyncDamaged;
    // The request before it loses an answer, and the line's place is read
    // before the caller's own request.
    const bool bLost = bResync || end == TEnd::RefusedAfterResyncBusyDamaged;
    const bool bRefusedEnd = end == TEnd::Refused || end == TEnd::RefusedAfterResyncBusyDamaged;
    const TBlockStep first = bWrite ? writePlan(iDevType, true).first() : readPlan(iDevType).first();
    const quint16 iOwn = caller == TCaller::Model        ? 1800
                         : caller == TCaller::Version    ? 1801
                         : caller == TCaller::FloatOrder ? 1544
                                                         : first.iRegister;
    const quint8 iOwnFunction = bWrite ? modbus::kFnWrite : modbus::kFnRead;
    const int iBefore = caller == TCaller::Version ? 1800 : 257;
    // The identification reads the calibration block (257) too, before the
    // read's plan asks for it again (twice when its first answer is lost),
    // and the command before the model read identifies the device as well:
    // their own attempts come first.
    const QString sOwnAttempts = caller == TCaller::Read && iOwn == 257 && bLost
                                     ? QStringLiteral(",attempts=3-")
                                 : (caller == TCaller::Read && iOwn == 257) || caller == TCaller::Model
                                     ? QStringLiteral(",attempts=2-")
                                     : QString();
    const QString sStep = caller == TCaller::Model        ? QStringLiteral("Does device support new rules?")
                          : caller == TCaller::Version    ? QStringLiteral("Interface version reading")
                          : caller == TCaller::FloatOrder ? QStringLiteral("float sequence reading")
                                                          : first.sStepText;
    const QString sOwn = QStringLiteral("reg=%1,fc=%2,").arg(iOwn).arg(iOwnFunction);
    switch (end) {
    case TEnd::Refused:
        addFault(b.sim, sOwn + QStringLiteral("kind=exception,code=2") + sOwnAttempts);
        break;
    case TEnd::RefusalDamaged:
        addFault(b.sim, sOwn + QStringLiteral("kind=exception,code=2") + sOwnAttempts);
        addFault(b.sim, sOwn + QStringLiteral("kind=crc") + sOwnAttempts);
        break;
    case TEnd::Busy:
        addFault(b.sim, sOwn + QStringLiteral("kind=exception,code=6") + sOwnAttempts);
        break;
    case TEnd::BusyDamaged:
        addFault(b.sim, sOwn + QStringLiteral("kind=exception,code=6") + sOwnAttempts);
        addFault(b.sim, sOwn + QStringLiteral("kind=crc") + sOwnAttempts);
        break;
    case TEnd::RefusedAfterResyncBusyDamaged:
        addFault(b.sim, sOwn + QStringLiteral("kind=exception,code=2") + sOwnAttempts);
        // The resync's read is answered "busy" damaged on the way, then
        // whole. Were that busy taken for the device's word, every round
        // would read another block (258 and 262 by turns, each twice) and
        // meet the same, the line's place never found. The plan's own reads
        // of these blocks are asked again past them.
        for (const char *sAttempt : {"attempts=1", "attempts=3"})
            for (const char *sBlock : {"reg=258,fc=3,", "reg=262,fc=3,"}) {
                addFault(b.sim, QLatin1String(sBlock) + QStringLiteral("kind=exception,code=6,") +
                                    QLatin1String(sAttempt));
                addFault(b.sim,
                         QLatin1String(sBlock) + QStringLiteral("kind=crc,") + QLatin1String(sAttempt));
            }
        break;
    case TEnd::UnansweredThenBusy:
        addFault(b.sim, sOwn + QStringLiteral("kind=silence,attempts=1"));
        addFault(b.sim, sOwn + QStringLiteral("kind=exception,code=6,attempts=2-"));
        break;
    case TEnd::ResyncBusy:
        addFault(b.sim, QStringLiteral("reg=258,fc=3,kind=exception,code=6"));
        break;
    case TEnd::ResyncUnanswered:
        addFault(b.sim, QStringLiteral("reg=258,fc=3,kind=silence"));
        break;
    case TEnd::ResyncDamaged:
        addFault(b.sim, QStringLiteral("reg=258,fc=3,kind=crc"));
        break;
    }
    if (bWrite) {
        // The configuration the write sends: the newest stored one.
        clearVelorConfig();
        b.store(iDevType);
    }
    TScriptedLine line(b.sim);
    line.setScript([bLost, iBefore](const QByteArray &frame, int iAttempt) {
        return bLost && iAttempt == 1 && readRegister(frame) == iBefore ? TScriptedLine::TWhen::Never
                                                                        : TScriptedLine::TWhen::Behind;
    });
    TLinkTiming timing = refusalTiming();
    // A busy answer brings a pause before the next attempt, a damaged one
    // none. Here that pause is far longer than the command takes: a link
    // that makes one is stopped, and the command ends cancelled.
    if (end == TEnd::BusyDamaged)
        timing.iUnansweredPauseMs = 10 * kCommandMs;
    QVERIFY(b.openOn(line, timing));
    if (end == TEnd::BusyDamaged)
        QTimer::singleShot(kCommandMs, b.w.get(), [&b] { b.w->request()->bAbort = 1; });
    b.w->show();

    // A configuration of the program's own, which a failed read leaves alone.
    if (!bWrite) {
        clearVelorConfig();
        g_cfg742New.iStructUseV = 1;
        g_cfg742New.iReportDay = 17;
        g_cfg742New.sComment = QStringLiteral("stored");
        g_cfg742New.iVerInterface = 0x0111;
        g_iDevType = iDevType;
    }
    if (bCommandBefore) {
        // The command before it leaves the answer it lost behind.
        b.child<QPushButton>("btnReadCoef")->click();
        QTRY_VERIFY_WITH_TIMEOUT(b.child<QPushButton>("btnReadDevice")->isEnabled(), 30000);
        QCOMPARE(b.status(),
                 QStringLiteral(" Info: The calibration constants have been copied to the clipboard"));
    }
    // The record as that command left it (its identification takes the
    // device's version in).
    const QByteArray before = recordBytes(iDevType);
    const QByteArray deviceBefore = b.sim.image();
    b.ui.answerMessage(QMessageBox::Yes);
    if (caller == TCaller::FloatOrder) {
        b.ui.answerItem(QStringLiteral("3 2 1 0"));
        QTest::keyClick(b.child<QTableView>("tableView"), Qt::Key_F, Qt::AltModifier);
    } else if (bWrite) {
        b.child<QPushButton>("pbWriteCfgToDev")->click();
    } else {
        b.child<QPushButton>("btnReadDevice")->click();
    }
    QTRY_VERIFY_WITH_TIMEOUT(b.child<QPushButton>("btnReadDevice")->isEnabled(), 30000);

    // The device took the caller's own request, or the read of the line's
    // place failed before it and was the last it took. Judged once the line
    // has stopped: a request given up on may still be on it.
    const SimState device = b.settledDevice();
    const QVector<SimRequestRecord> &log = device.requests;
    QVERIFY(!log.isEmpty());
    if (!bResync) {
        QVERIFY(std::any_of(log.begin(), log.end(), [&](const SimRequestRecord &r) {
            return r.reg == iOwn && r.function == iOwnFunction;
        }));
    } else {
        for (const SimRequestRecord &r : log.mid(log.size() - 2))
            QVERIFY(isResyncRead(r));
    }
    // Refused model and version reads let the read go on.
    if ((caller != TCaller::Version && caller != TCaller::Model) || !bRefusedEnd)
        QCOMPARE(b.w->request()->lastRequestRefused(), bRefusedEnd);

    const TDeviceCommand command = caller == TCaller::FloatOrder ? TDeviceCommand::FloatOrder
                                   : bWrite                      ? TDeviceCommand::Write
                                                                 : TDeviceCommand::Read;
    const QString sFailed = QStringLiteral(" Error: ") + commandFailedText(command, sStep, code);
    switch (caller) {
    case TCaller::Read:
        if (bRefusedEnd) {
            // The device lacks the block: the read ends there, with the
            // blocks before it (none).
            QCOMPARE(b.w->request()->refusedBlock(), sStep);
            QVERIFY(b.log().contains(" Info: Configuration read successfull"));
            QCOMPARE(b.status(),
                     QStringLiteral(" Info: The device has refused \"%1\": the configuration holds what was "
                                    "read before it")
                         .arg(sStep));
            return;
        }
        break;
    case TCaller::Model:
        if (bRefusedEnd) {
            // A device without the model register: a 742 under the Old
            // rules, whose configuration is read next.
            QCOMPARE(g_iDevType, int(typeDev742Old));
            QVERIFY(!b.status().startsWith(QStringLiteral(" Error:")));
            return;
        }
        break;
    case TCaller::Version:
        if (bRefusedEnd) {
            // Firmware without the version register: version 0, and the
            // read goes on.
            QCOMPARE(int(g_cfg742New.iVerInterface), 0);
            QCOMPARE(b.status(), QStringLiteral(" Info: Configuration read successfull"));
            return;
        }
        break;
    case TCaller::FloatOrder:
        if (code == errCrc) {
            // An order that could not be read is chosen all the same; its
            // write meets the same line.
            QCOMPARE(int(b.w->request()->iFloatOrder), int(errCrc));
            QCOMPARE(b.status(), QStringLiteral(" Error: ") +
                                     commandFailedText(command, QStringLiteral("float sequence writing"), code));
        } else {
            // The box of an order the device does not give; the status line
            // says whether it refused or the exchange failed.
            QCOMPARE(int(b.w->request()->iFloatOrder), -2);
            QCOMPARE(b.status(),
                     bRefusedEnd ? QStringLiteral(" Error: The device not support order of sequence bytes "
                                                  "in float. Writing parameter in device is stopped")
                                 : sFailed);
        }
        QVERIFY(device.writesOf(1544).isEmpty());
        return;
    case TCaller::Write: {
        // The first block failed, and nothing of the configuration is in the
        // device. It may have been, though, when a write frame went out and
        // got no whole answer: then the last line says so.
        const bool bPartial =
            end == TEnd::RefusalDamaged || end == TEnd::BusyDamaged || end == TEnd::UnansweredThenBusy;
        QCOMPARE(b.status(), QStringLiteral(" Error: ") + commandFailedText(command, sStep, code, bPartial));
        QCOMPARE(device.image.toHex(), deviceBefore.toHex());
        return;
    }
    }
    // A failed read: said so, with the step and the reason, and the record
    // as it was, the version read before among it.
    QCOMPARE(b.status(), sFailed);
    QVERIFY(!b.log().contains("Configuration read successfull"));
    QVERIFY(!b.log().contains("has refused"));
    QCOMPARE(b.w->request()->refusedBlock(), QString());
    QCOMPARE(recordBytes(iDevType).toHex(), before.toHex());
    QCOMPARE(g_iDevType, iDevType);
}

QTEST_MAIN(TstDeviceRefusal)
#include "tst_devicerefusal.moc"
