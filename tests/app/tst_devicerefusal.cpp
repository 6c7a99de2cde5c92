// A refusal is the device's own exception (not "busy") to the request
// itself. A request that ends otherwise failed, whatever its code says:
// busy to the end, or the read that brings the line back in step before it
// busy, unanswered or damaged to the end. Each way a request can end is
// crossed with the three commands that tell a refusal from a failure: the
// configuration read (a refused block ends the read with what came before
// it), the identification's version read (a refused version is 0) and the
// float byte order (a refused read is "not supported").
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
#include <QtTest>

namespace {

enum class TCaller { Read, Version, FloatOrder };

/// How the caller's request ends.
enum class TEnd {
    Refused,          ///< exception 2 to the request itself
    Busy,             ///< "busy" to every attempt of the request itself
    ResyncBusy,       ///< its resync answered "busy" to the end
    ResyncUnanswered, ///< its resync unanswered
    ResyncDamaged,    ///< its resync answered damaged every time
};

/// Register of the read a frame asks for; -1 for any other frame.
int readRegister(const QByteArray &frame)
{
    if (frame.size() != 8 || quint8(frame.at(1)) != modbus::kFnRead)
        return -1;
    return (quint8(frame.at(2)) << 8) | quint8(frame.at(3));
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
    QTest::addColumn<int>("code"); // the failure's code; 0 for a refusal
    const struct {
        const char *name;
        TCaller caller;
    } callers[] = {
        {"read", TCaller::Read}, {"version read", TCaller::Version}, {"float order", TCaller::FloatOrder}};
    const struct {
        const char *name;
        TEnd end;
        int code;
    } ends[] = {
        {"refused", TEnd::Refused, 0},
        {"busy to the end", TEnd::Busy, errExchange},
        {"its resync busy to the end", TEnd::ResyncBusy, errExchange},
        {"its resync unanswered", TEnd::ResyncUnanswered, errTimeout},
        {"its resync damaged every time", TEnd::ResyncDamaged, errCrc},
    };
    for (const auto &c : callers)
        for (const auto &e : ends)
            QTest::addRow("%s, %s", c.name, e.name) << c.caller << e.end << e.code;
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
    const TBlockStep first = readPlan(iDevType).first();
    const quint16 iOwn = caller == TCaller::Read ? first.iRegister : caller == TCaller::Version ? 1801 : 1544;
    const int iBefore = caller == TCaller::Version ? 1800 : 257;
    // The identification reads the calibration block (257) too, before the
    // read's plan asks for it again: its own attempts come first.
    const QString sOwnAttempts = iOwn == 257 ? QStringLiteral(",attempts=2-") : QString();
    const QString sStep = caller == TCaller::Read      ? first.sStepText
                          : caller == TCaller::Version ? QStringLiteral("Interface version reading")
                                                       : QStringLiteral("float sequence reading");
    QVERIFY(iOwn != 258);
    switch (end) {
    case TEnd::Refused:
        addFault(b.sim, QStringLiteral("reg=%1,fc=3,kind=exception,code=2").arg(iOwn) + sOwnAttempts);
        break;
    case TEnd::Busy:
        addFault(b.sim, QStringLiteral("reg=%1,fc=3,kind=exception,code=6").arg(iOwn) + sOwnAttempts);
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
    const bool bResync = end != TEnd::Refused && end != TEnd::Busy;
    TScriptedLine line(b.sim);
    line.setScript([bResync, iBefore](const QByteArray &frame, int iAttempt) {
        return bResync && iAttempt == 1 && readRegister(frame) == iBefore ? TScriptedLine::TWhen::Never
                                                                          : TScriptedLine::TWhen::Behind;
    });
    QVERIFY(b.openOn(line, refusalTiming()));
    b.w->show();

    // A configuration of the program's own, which a failed read leaves alone.
    clearVelorConfig();
    g_cfg742New.iStructUseV = 1;
    g_cfg742New.iReportDay = 17;
    g_cfg742New.sComment = QStringLiteral("stored");
    g_cfg742New.iVerInterface = 0x0111;
    g_iDevType = iDevType;
    const QByteArray before = recordBytes(iDevType);
    if (caller == TCaller::FloatOrder) {
        // The command before it leaves the answer it lost behind.
        b.child<QPushButton>("btnReadCoef")->click();
        QTRY_VERIFY_WITH_TIMEOUT(b.child<QPushButton>("btnReadDevice")->isEnabled(), 30000);
        QCOMPARE(b.status(), QStringLiteral(" Info: The calibration constants have been copied to the clipboard"));
        b.ui.answerMessage(QMessageBox::Yes);
        b.ui.answerItem(QStringLiteral("3 2 1 0"));
        QTest::keyClick(b.child<QTableView>("tableView"), Qt::Key_F, Qt::AltModifier);
    } else {
        b.ui.answerMessage(QMessageBox::Yes);
        b.child<QPushButton>("btnReadDevice")->click();
    }
    QTRY_VERIFY_WITH_TIMEOUT(b.child<QPushButton>("btnReadDevice")->isEnabled(), 30000);

    // The device took the caller's own request, or the read of the line's
    // place failed before it and was the last it took.
    const QVector<SimRequestRecord> log = b.sim.requestLog();
    QVERIFY(!log.isEmpty());
    if (end == TEnd::Refused || end == TEnd::Busy) {
        QVERIFY(std::any_of(log.begin(), log.end(), [iOwn](const SimRequestRecord &r) { return r.reg == iOwn; }));
    } else {
        QCOMPARE(int(log.last().reg), 258);
        for (const SimRequestRecord &r : log.mid(log.size() - 2))
            QCOMPARE(int(r.reg), 258);
    }
    // Refused version reads let the read go on.
    if (caller != TCaller::Version || end != TEnd::Refused)
        QCOMPARE(b.w->request()->lastRequestRefused(), end == TEnd::Refused);

    const TDeviceCommand command = caller == TCaller::FloatOrder ? TDeviceCommand::FloatOrder : TDeviceCommand::Read;
    const QString sFailed = QStringLiteral(" Error: ") + commandFailedText(command, sStep, code);
    switch (caller) {
    case TCaller::Read:
        if (end == TEnd::Refused) {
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
    case TCaller::Version:
        if (end == TEnd::Refused) {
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
            QCOMPARE(b.status(), end == TEnd::Refused
                                     ? QStringLiteral(" Error: The device not support order of sequence bytes "
                                                      "in float. Writing parameter in device is stopped")
                                     : sFailed);
        }
        QVERIFY(b.sim.writes(1544).isEmpty());
        return;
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
