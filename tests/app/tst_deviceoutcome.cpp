// How every device command of the main window ends, done or failed midway
// against the simulated calculator: the status line says so in words (on
// failure the step the link stopped at and the reason), the progress bar is
// back at rest, and failures are error lines, never notices.

#include "devicebench.h"
#include "testshare.h"

#include "app/statustexts.h"
#include "link/firmware.h"
#include "link/linkerrors.h"
#include "link/qrequest.h"
#include "link/registermap.h"

#include "simfault.h"

#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QtTest>

namespace {

// Which window command a row drives; Firmware also switches the bench to the M743 simulated model,
// and every other command runs against M742New.
enum class Cmd { Read, Write, Clear, FloatOrder, Calibration, Firmware };

/// The step text of the first step of a read or write plan on `iRegister`.
QString stepOf(int iDevType, quint16 iRegister, bool bWrite)
{
    // A write plan is asked for with its second argument true and a read plan by device type
    // alone. The first step on the register wins, so a register that several steps use gives the
    // earliest step's text.
    const QVector<TBlockStep> plan = bWrite ? writePlan(iDevType, true) : readPlan(iDevType);
    for (const TBlockStep &s : plan)
        if (s.iRegister == iRegister)
            return s.sStepText;
    // qFatal ends the whole test process, so a row naming a register that is in neither plan stops
    // the run while rows are built; the return only satisfies the compiler.
    qFatal("no step on register %d", iRegister);
    return QString();
}

/// A failed command's last line; `bPartial`: it says the device may hold
/// part of a configuration.
QString failed(TDeviceCommand command, const QString &sStep, int iErrCode, bool bPartial = false)
{
    // The expected line is built by commandFailedText instead of spelled out, and the " Error: "
    // prefix is how b.status() is expected to show a failure.
    return QStringLiteral(" Error: ") + commandFailedText(command, sStep, iErrCode, bPartial);
}

// Counts the records that firmware::splitRecords cuts from the named test image, so a row can
// expect "Firmware record 2 of N" without fixing N.
int firmwareRecords(const QString &sName)
{
    QVector<QByteArray> records;
    firmware::splitRecords(testFirmwareImage(sName), &records);
    return records.size();
}

} // namespace

// Lets QTest::addColumn<Cmd> and QFETCH carry the enum through the data table.
Q_DECLARE_METATYPE(Cmd)

class TstDeviceOutcome : public QObject
{
    Q_OBJECT

private slots:
    // Every row waits on the simulated line: the rows are shared out among
    // processes that run side by side.
    void init() { VELOR_TEST_SHARE(); }
    void commandEnds_data();
    void commandEnds();
    void damagedFileIsAnError();
};

void TstDeviceOutcome::commandEnds_data()
{
    QTest::addColumn<Cmd>("command");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("refusedRecord"); // firmware: a record the boot loader refuses every time
    QTest::addColumn<bool>("bootLoader");   // firmware: the operator has reset the device
    // The exact last status line; commandEnds compares it whole, so a single changed character
    // fails the row.
    QTest::addColumn<QString>("outcome");

    // N only names the device type whose plans give the step texts; the simulated model is chosen
    // in commandEnds.
    const int N = typeDev742New;
    const TDeviceCommand R = TDeviceCommand::Read, W = TDeviceCommand::Write, C = TDeviceCommand::Clear,
                         F = TDeviceCommand::FloatOrder, K = TDeviceCommand::Calibration,
                         U = TDeviceCommand::Firmware;

    // An empty fault adds no SimFault, refusedRecord 0 refuses no record, and true arms the boot
    // loader.
    QTest::newRow("read, done") << Cmd::Read << QString() << 0 << true
                                << " Info: Configuration read successfull";
    // Each fault string is parsed by SimFault::parse in commandEnds, and a string that does not
    // parse fails the row before the window opens.
    QTest::newRow("read, silent from a block on")
        << Cmd::Read << "reg=520,kind=dead" << 0 << true << failed(R, stepOf(N, 520, false), errTimeout);
    QTest::newRow("read, garbled answer")
        << Cmd::Read << "reg=262,kind=crc" << 0 << true << failed(R, stepOf(N, 262, false), errCrc);
    // A device without a block: what it gave before it is its configuration.
    QTest::newRow("read, refused block")
        << Cmd::Read << "reg=785,kind=exception,code=2" << 0 << true
        << " Info: The device has refused \"" + stepOf(N, 785, false) +
               "\": the configuration holds what was read before it";

    QTest::newRow("write, done") << Cmd::Write << QString() << 0 << true
                                 << " Info: Configuration writed successfull";
    // Stopped after blocks were taken: the device holds part of the
    // configuration. Its first block refused, it holds what it had; its
    // first block unanswered, it may have taken it.
    QTest::newRow("write, silent from a block on") << Cmd::Write << "reg=520,fc=16,kind=dead" << 0 << true
                                                   << failed(W, stepOf(N, 520, true), errTimeout, true);
    QTest::newRow("write, refused block") << Cmd::Write << "reg=785,fc=16,kind=exception,code=4" << 0 << true
                                          << failed(W, stepOf(N, 785, true), errWorkMode, true);
    QTest::newRow("write, garbled answer") << Cmd::Write << "reg=262,fc=16,kind=crc" << 0 << true
                                           << failed(W, stepOf(N, 262, true), errCrc, true);
    // Together with the clear row on 258, these are the only write-plan rows that pass no
    // bPartial, so their line leaves out the partial-configuration clause.
    QTest::newRow("write, first block refused") << Cmd::Write << "reg=258,fc=16,kind=exception,code=4" << 0
                                                << true << failed(W, stepOf(N, 258, true), errWorkMode);
    QTest::newRow("write, first block unanswered") << Cmd::Write << "reg=258,fc=16,kind=dead" << 0 << true
                                                   << failed(W, stepOf(N, 258, true), errTimeout, true);

    QTest::newRow("clear, done") << Cmd::Clear << QString() << 0 << true
                                 << " Info: Configuration cleared successfull";
    // Clear names its steps from the write plan, so its failures show writePlan step texts.
    QTest::newRow("clear, silent from a block on") << Cmd::Clear << "reg=513,fc=16,kind=dead" << 0 << true
                                                   << failed(C, stepOf(N, 513, true), errTimeout, true);
    QTest::newRow("clear, refused block") << Cmd::Clear << "reg=259,fc=16,kind=exception,code=4" << 0 << true
                                          << failed(C, stepOf(N, 259, true), errWorkMode, true);
    QTest::newRow("clear, first block refused") << Cmd::Clear << "reg=258,fc=16,kind=exception,code=4" << 0
                                                << true << failed(C, stepOf(N, 258, true), errWorkMode);

    QTest::newRow("float order, done") << Cmd::FloatOrder << QString() << 0 << true
                                       << " Info: Writing parameter in device is SUCCESSFULL";
    // Float order steps are not in the block plans, so their texts are literal; fc=3 faults the
    // read of register 1544 and fc=16 its write.
    QTest::newRow("float order, silent device")
        << Cmd::FloatOrder << "reg=1544,fc=3,kind=silence" << 0 << true
        << failed(F, "float sequence reading", errTimeout);
    QTest::newRow("float order, refused write") << Cmd::FloatOrder << "reg=1544,fc=16,kind=exception,code=4"
                                                << 0 << true << failed(F, "float sequence writing", errWorkMode);
    QTest::newRow("float order, garbled write answer")
        << Cmd::FloatOrder << "reg=1544,fc=16,kind=crc" << 0 << true
        << failed(F, "float sequence writing", errCrc);
    // Exception 2 to the order read is no failed() line but a fixed message, still reported as an
    // error.
    QTest::newRow("float order, not supported")
        << Cmd::FloatOrder << "reg=1544,fc=3,kind=exception,code=2" << 0 << true
        << " Error: The device not support order of sequence bytes in float. Writing parameter in device is "
           "stopped";

    QTest::newRow("calibration, done") << Cmd::Calibration << QString() << 0 << true
                                       << " Info: The calibration constants have been copied to the clipboard";
    QTest::newRow("calibration, silent block") << Cmd::Calibration << "reg=257,kind=silence" << 0 << true
                                               << failed(K, "Calibr const reading", errTimeout);
    QTest::newRow("calibration, garbled answer") << Cmd::Calibration << "reg=263,kind=crc" << 0 << true
                                                 << failed(K, "CRC calibr const reading", errCrc);

    QTest::newRow("firmware, done") << Cmd::Firmware << QString() << 0 << true
                                    << " Info: User interface writing successfull";
    // Against M743 a silent register 1800 stops the update at the model question.
    QTest::newRow("firmware, silent device") << Cmd::Firmware << "reg=1800,kind=silence" << 0 << true
                                             << failed(U, "Does device support new rules?", errTimeout);
    // With the boot loader left unarmed the update fails at "Boot string".
    QTest::newRow("firmware, no boot loader")
        << Cmd::Firmware << QString() << 0 << false << failed(U, "Boot string", errTimeout);
    // Record 2 is refused every time, so the failed line carries the record count from the "743"
    // image and then a warning that the update must be repeated.
    QTest::newRow("firmware, refused record")
        << Cmd::Firmware << QString() << 2 << true
        << failed(U, QString("Firmware record 2 of %1").arg(firmwareRecords("743")), errBlockFirmware) +
               " The device's user interface may now be incomplete: repeat the update before using it.";
}

void TstDeviceOutcome::commandEnds()
{
    QFETCH(Cmd, command);
    QFETCH(QString, fault);
    QFETCH(int, refusedRecord);
    QFETCH(bool, bootLoader);
    QFETCH(QString, outcome);

    TDeviceBench b(command == Cmd::Firmware ? SimModel::M743 : SimModel::M742New);
    // No scheme code: a read opens the editor without asking the table type.
    QByteArray img = b.sim.image();
    if (command != Cmd::Firmware)
        img.replace(linkLayout(typeDev742New)->iNumScheme, 4, QByteArray(4, '\0'));
    QVERIFY(b.sim.setImage(img));
    if (!fault.isEmpty()) {
        SimFault f;
        QVERIFY(SimFault::parse(fault, &f));
        b.sim.addFault(f);
    }
    if (bootLoader)
        b.sim.bootLoader().arm();
    if (refusedRecord)
        b.sim.bootLoader().refuseRecord(refusedRecord, 4);
    // A write sends the newest stored configuration, so the record is cleared and a fresh 742New
    // one is stored before the window opens.
    if (command == Cmd::Write) {
        clearVelorConfig();
        b.store(typeDev742New);
    }
    // The link timing is chosen from the row's fault string by timingFor.
    QVERIFY(b.open(timingFor(fault)));
    b.w->show();
    // Queues Yes for any confirmation box the command raises.
    b.ui.answerMessage(QMessageBox::Yes);
    switch (command) {
    case Cmd::Read:
        b.child<QPushButton>("btnReadDevice")->click();
        break;
    case Cmd::Write:
        b.child<QPushButton>("pbWriteCfgToDev")->click();
        break;
    case Cmd::Clear:
        b.child<QPushButton>("pbClearDev")->click();
        break;
    case Cmd::FloatOrder:
        // The scripted list answer picks the order "3 2 1 0", and Alt+F on the table starts the
        // float order command.
        b.ui.answerItem(QStringLiteral("3 2 1 0"));
        QTest::keyClick(b.child<QTableView>("tableView"), Qt::Key_F, Qt::AltModifier);
        break;
    case Cmd::Calibration:
        b.child<QPushButton>("btnReadCoef")->click();
        break;
    case Cmd::Firmware:
        b.child<QPushButton>("pbWritefirmwareToDev")->click();
        break;
    }

    // The firmware update is not waited for: its end comes later.
    auto *progress = b.child<QProgressBar>("progressBar");
    // The wait is long because the firmware update finishes after the click returns; the progress
    // bar back at its minimum and the read button enabled then show that the window is free again.
    QTRY_COMPARE_WITH_TIMEOUT(b.status(), outcome, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(progress->value(), progress->minimum(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(b.child<QPushButton>("btnReadDevice")->isEnabled(), 10000);
    // Compared again once the window is free, so a status line written after the outcome still
    // fails the row.
    QCOMPARE(b.status(), outcome);
    // Any Info line in the log that holds a failure word fails the row, and the matched text is
    // printed.
    const QRegularExpressionMatch notice =
        QRegularExpression(" Info: [^\\n]*(Error|ERROR|failed|not support)").match(b.log());
    QVERIFY2(!notice.hasMatch(), qPrintable(notice.captured(0)));
}

void TstDeviceOutcome::damagedFileIsAnError()
{
    TDeviceBench b(SimModel::M742New);
    const QString sFile = b.dir.filePath(QStringLiteral("damaged.dat"));
    QFile file(sFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Six hundred bytes of one repeated value, which the load is expected to reject.
    file.write(QByteArray(600, '\x5A'));
    file.close();
    QVERIFY(b.open());
    b.ui.answerFile(sFile);
    b.child<QPushButton>("pbLoadCfg")->click();
    // b.ui.asked records each scripted dialog, so the last entry is the box the failed load
    // raised.
    QCOMPARE(b.ui.asked.last().sTitle, QStringLiteral("Error"));
    const QString sMessage = b.ui.asked.last().sText;
    QCOMPARE(b.status(), " Error: " + sMessage);
    // The same message must appear only as an error and never as an Info line.
    QVERIFY(!b.log().contains(" Info: " + sMessage));
}

QTEST_MAIN(TstDeviceOutcome)
#include "tst_deviceoutcome.moc"
