// The main window's firmware commands against the simulated calculator and
// its boot loader: the firmware button, Alt+I (a 742 under Old rules) and
// Alt+O (a blank device), with their refusals.

#include "devicebench.h"

#include "app/statustexts.h"
#include "link/firmware.h"
#include "link/linkerrors.h"
#include "link/qrequest.h"
#include "link/registermap.h"

#include "simfault.h"
#include "testshare.h"

#include <QPushButton>
#include <QTableView>
#include <QtTest>

// Registers SimModel with the meta-type system so that QTest::addColumn and QFETCH can carry it as
// a data column.
Q_DECLARE_METATYPE(SimModel)

namespace {

// The exact instruction box text expected whenever an update waits for the operator's reset; it
// already holds the font markup, so it is compared as it stands and not passed through big.
const char *const kInstructions =
    "<font face=\"Courier new\" size=5>1. Change device work mode to TEST<br>2. "
    "Connect for a moment contacts RST on heatmeter board<br>3. Press OK "
    "button</font>";

// Rebuilds a message as the boxes show it: each newline becomes <br>, and the whole text goes
// inside the Courier new size 5 font tag. For example, "A\nB" becomes the font tag around
// "A<br>B".
QString big(const QString &sText)
{
    QString s = sText;
    s.replace('\n', "<br>");
    return "<font face=\"Courier new\" size=5>" + s + "</font>";
}

// Splits the named test firmware image with firmware::splitRecords, so the records come out in the
// order in which the boot loader should have received them, ready for comparison with
// bootLoader().records().
QVector<QByteArray> recordsOf(const QString &sName)
{
    QVector<QByteArray> records;
    firmware::splitRecords(testFirmwareImage(sName), &records);
    return records;
}

} // namespace

class TstFirmwareCommands : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and before each of its data rows, so each row
    // starts from the same shared setup.
    void init() { VELOR_TEST_SHARE(); }
    void button_data();
    void button();
    void oldRulesKey_data();
    void oldRulesKey();
    void blankKey_data();
    void blankKey();
    void writesAfterTheImageFail_data();
    void writesAfterTheImageFail();
};

// Each row gives the interface version as "major.minor", an optional fault spec, whether the
// firmware images are installed, and either the image expected or, if that is empty, the text of
// the refusal box. Version 1.23 is updated, while 1.24 and 1.8 (minor 24 and minor 8 once parsed)
// are both refused.
void TstFirmwareCommands::button_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("imagesThere");
    QTest::addColumn<QString>("image");   // empty: refused
    QTest::addColumn<QString>("refusal"); // the box of a refusal
    // Shared by two rows, this text is given without markup; button wraps it with big when it
    // compares.
    const QString sNotNeeded = "Current user interface not requied update.\n User interface updating stopped";
    QTest::newRow("741, no instructions")
        << SimModel::M741 << "4.10" << QString() << true << "741" << QString();
    QTest::newRow("743") << SimModel::M743 << "1.2" << QString() << true << "743" << QString();
    QTest::newRow("742 Old rules, then migrated")
        << SimModel::M742Old << "1.5" << QString() << true << "742(TU2010)" << QString();
    QTest::newRow("742 New Rules 1.23")
        << SimModel::M742New << "1.23" << QString() << true << "742(TU2015)" << QString();
    QTest::newRow("742 New Rules 1.24")
        << SimModel::M742New << "1.24" << QString() << true << QString() << sNotNeeded;
    QTest::newRow("742 New Rules 1.8")
        << SimModel::M742New << "1.8" << QString() << true << QString() << sNotNeeded;
    // The fault spec is parsed by SimFault::parse in button, and timingFor picks the link timing
    // for it when the bench opens.
    QTest::newRow("silent device") << SimModel::M743 << "1.2"
                                   << "reg=1800,kind=silence" << true << QString()
                                   << "ERRORS occured.\n User interface updating stopped";
    QTest::newRow("image not installed")
        << SimModel::M743 << "1.2" << QString() << false << QString()
        << "The firmware image 743 is not part of this installation.\n User interface updating stopped";
}

void TstFirmwareCommands::button()
{
    QFETCH(SimModel, model);
    QFETCH(QString, version);
    QFETCH(QString, fault);
    QFETCH(bool, imagesThere);
    QFETCH(QString, image);
    QFETCH(QString, refusal);
    TDeviceBench b(model);
    // The version string is split at the dot, so "1.23" gives setInterfaceVersion(1, 23) and "1.8"
    // gives (1, 8).
    b.sim.setInterfaceVersion(quint8(version.section('.', 0, 0).toInt()),
                              quint8(version.section('.', 1).toInt()));
    // For the Old-rules row, the boot loader reports a New Rules model once it is written. This is
    // the only row in which bMigrated is true below.
    if (model == SimModel::M742Old)
        b.sim.bootLoader().setInstalledModel(SimModel::M742New);
    if (!fault.isEmpty()) {
        SimFault f;
        QVERIFY(SimFault::parse(fault, &f));
        b.sim.addFault(f);
    }
    // The operator's reset; a 741 enters its boot loader by register.
    if (model != SimModel::M741)
        b.sim.bootLoader().arm();
    // The bench must open before the firmware directory or the request flags can be set on the
    // window.
    QVERIFY(b.open(timingFor(fault)));
    // The temporary directory lives until the function returns, so it stays empty and present
    // while the button runs.
    QTemporaryDir empty;
    if (!imagesThere)
        b.w->request()->setFirmwareDirectory(empty.path());
    // A failed Old-rules update left its image chosen: the button wants its own.
    b.w->request()->bFirmwareOldRules = true;
    // This answers the confirmation box; the next check proves that the confirmation is the first
    // box asked.
    b.ui.answerMessage(QMessageBox::Yes);
    b.child<QPushButton>("pbWritefirmwareToDev")->click();
    QCOMPARE(b.ui.asked.first().sText, big("Are you realy want to update user interface?"));

    // On a refusal, the last box is an error box, the write flag stays down and the boot loader
    // records no events.
    if (image.isEmpty()) {
        QCOMPARE(b.ui.asked.last().sTitle, QStringLiteral("Error"));
        QCOMPARE(b.ui.asked.last().sText, big(refusal));
        QVERIFY(!b.w->request()->bWriteFirmware);
        QVERIFY(b.sim.bootLoader().events().isEmpty());
        return;
    }
    // A 741 shows only the confirmation, since it enters its boot loader by register; the other
    // models also show the reset instructions.
    QCOMPARE(b.ui.asked.size(), model == SimModel::M741 ? 1 : 2);
    if (model != SimModel::M741)
        QCOMPARE(b.ui.asked.last().sText, QString(kInstructions));
    QVERIFY(b.updateEnded());
    QCOMPARE(b.sim.bootLoader().records(), recordsOf(image));
    QVERIFY(b.log().contains(" Info: User interface writing successfull"));
    // Only the migrated row logs the second success line and writes registers with function 16.
    // That list is compared in order, after repeated requests are dropped.
    const bool bMigrated = model == SimModel::M742Old;
    QCOMPARE(b.log().contains(" Info: Updating user interface successfull"), bMigrated);
    // A request whose answer comes after its time-out is asked again.
    QCOMPARE(withoutRepeats(registersOf(b.sim.requestLog(), 16)),
             bMigrated ? QList<quint16>({785, 786, 787, 788, 535, 536, 262, 400, 263}) : QList<quint16>());
}

void TstFirmwareCommands::oldRulesKey_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<bool>("updated");
    QTest::newRow("742 Old rules") << SimModel::M742Old << true;
    QTest::newRow("742 New Rules") << SimModel::M742New << false;
}

void TstFirmwareCommands::oldRulesKey()
{
    QFETCH(SimModel, model);
    QFETCH(bool, updated);
    TDeviceBench b(model);
    b.sim.bootLoader().arm();
    QVERIFY(b.open());
    b.w->show();
    b.ui.answerMessage(QMessageBox::Yes);
    // The shortcut is sent to the table view of the shown window.
    QTest::keyClick(b.child<QTableView>("tableView"), Qt::Key_I, Qt::AltModifier);
    if (!updated) {
        QCOMPARE(b.ui.asked.last().sText,
                 big("Current user interface not requied update.\n User interface updating stopped"));
        QVERIFY(b.sim.bootLoader().events().isEmpty());
        return;
    }
    QCOMPARE(b.ui.asked.last().sText, QString(kInstructions));
    QVERIFY(b.updateEnded());
    QCOMPARE(b.sim.bootLoader().records(), recordsOf("742(old)"));
    QVERIFY(b.log().contains(" Info: Updating user interface successfull"));
    QVERIFY(registersOf(b.sim.requestLog(), 16).isEmpty());
    // A successful Old-rules update clears the flag, which would otherwise make the next button
    // press reuse that image.
    QVERIFY(!b.w->request()->bFirmwareOldRules);
}

// The serial number is left empty for a blank device, pending sets an earlier link error, and
// choice answers the device-type box.
void TstFirmwareCommands::blankKey_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<int>("choice"); // 0 TU2010, 1 TU2015, 2 Cancel
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("TU2015") << QString() << false << 1 << "742(TU2015)" << QString();
    QTest::newRow("cancelled") << QString() << false << 2 << QString() << QString();
    // A device with a serial number is refused before the choice box is shown.
    QTest::newRow("configured device")
        << "74210001" << false << 0 << QString() << "The device not requied update interface";
    // This refusal is compared as given, so the expected text is wrapped with big here in the
    // data.
    QTest::newRow("error pending") << QString() << true << 0 << QString()
                                   << big("ERRORS occured.\n User interface updating stopped");
}

void TstFirmwareCommands::blankKey()
{
    QFETCH(QString, serial);
    QFETCH(bool, pending);
    QFETCH(int, choice);
    QFETCH(QString, image);
    QFETCH(QString, refusal);
    TDeviceBench b(SimModel::M742New);
    b.sim.setSerialNumber(serial);
    b.sim.bootLoader().arm();
    QVERIFY(b.open());
    b.w->show();
    QRequest *r = b.w->request();
    // A leftover time-out stands for an error still pending from an earlier command.
    if (pending)
        r->iLastError = errTimeout;
    // The globals start from known values, so refusal rows can prove they were left alone, and the
    // TU2015 row can prove the device type was changed.
    g_iDevType = typeDev741;
    g_cfg742New.iReportDay = 9;
    b.ui.answerMessage(QMessageBox::Yes);
    b.ui.answerChoice(choice);
    QTest::keyClick(b.child<QTableView>("tableView"), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(b.ui.asked.first().sText, big("Are you realy want to write user interface with blanc "
                                           "configurstion?"));
    // The retry count reads 10 once the command returns, whichever path it took.
    QCOMPARE(int(r->iRetries), 10);

    // This covers a refusal, or a Cancel answer in the choice box; neither one writes anything.
    if (!refusal.isEmpty() || image.isEmpty()) {
        if (!refusal.isEmpty()) {
            QCOMPARE(b.ui.asked.last().sText, refusal);
            QCOMPARE(b.ui.countOf(QScriptedUi::Choice), 0);
        } else {
            const QScriptedUi::Prompt box = b.ui.asked.last();
            QCOMPARE(box.kind, QScriptedUi::Choice);
            QCOMPARE(box.options, QStringList({"TU2010", "TU2015", "Cancel"}));
            // Cancel, the third option, is the choice offered first in the box.
            QCOMPARE(box.iCurrent, 2);
            QCOMPARE(box.icon, QMessageBox::Information);
        }
        QVERIFY(!r->bWriteFirmware);
        QCOMPARE(g_iDevType, int(typeDev741));
        QCOMPARE(int(g_cfg742New.iReportDay), 9);
        // Whatever the path, the command leaves the last error at zero, including the pending
        // time-out set above.
        QCOMPARE(int(r->iLastError), 0);
        // Asked with one attempt: a silent device would not hold the command up.
        QCOMPARE(b.sim.requestCount(257), pending ? 0 : 1);
        return;
    }
    QCOMPARE(b.ui.asked.last().sText, QString(kInstructions));
    QCOMPARE(g_iDevType, int(typeDev742Tu2015));
    QVERIFY(b.updateEnded());
    QCOMPARE(b.sim.bootLoader().records(), recordsOf(image));
    QVERIFY(b.log().contains(" Info: Updating user interface successfull"));
    // The device holds the default configuration.
    clearVelorConfig();
    // Only the 13 bytes from offset 0x3A are compared against the default record.
    QCOMPARE(b.sim.image().mid(0x3A, 13), recordBytes(typeDev742New).mid(0x3A, 13));
}

void TstFirmwareCommands::writesAfterTheImageFail_data()
{
    QTest::addColumn<bool>("blank"); // Alt+O on a blank device; else the button on a 742 under Old rules
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("partial"); // the last line says the device may hold part of a configuration
    // This finds the step text of the write-plan block at register 520, so the row expects
    // whatever wording the plan uses; it is empty if the plan has no such block.
    const QString sV8 = [] {
        for (const TBlockStep &s : writePlan(typeDev742New, true))
            if (s.iRegister == 520)
                return s.sStepText;
        return QString();
    }();
    // The migration makes every step whatever became of the one before.
    QTest::newRow("migration, a block unanswered") << false << "reg=786,fc=16,kind=silence"
                                                   << "Structure of termometers describe writing" << true;
    // The silent block is the one at register 520, so the failure is reported with its step text,
    // sV8.
    QTest::newRow("blank, a block unanswered") << true << "reg=520,fc=16,kind=silence" << sV8 << true;
    // Before the blank configuration's first block: it is not there at all.
    QTest::newRow("blank, silent after the restart") << true << "reg=257,kind=silence,attempts=2-"
                                                     << "Serial number reading" << false;
}

void TstFirmwareCommands::writesAfterTheImageFail()
{
    QFETCH(bool, blank);
    QFETCH(QString, fault);
    QFETCH(QString, step);
    QFETCH(bool, partial);
    // A blank run uses a New Rules device with no serial number. Otherwise an Old-rules device's
    // boot loader reports New Rules once written, so the button goes on to migrate.
    TDeviceBench b(blank ? SimModel::M742New : SimModel::M742Old);
    b.sim.setInterfaceVersion(1, 5);
    if (blank)
        b.sim.setSerialNumber(QString());
    else
        b.sim.bootLoader().setInstalledModel(SimModel::M742New);
    SimFault f;
    QVERIFY(SimFault::parse(fault, &f));
    b.sim.addFault(f);
    b.sim.bootLoader().arm();
    QVERIFY(b.open());
    // Once the update runs, an attempt that goes unanswered waits out the
    // firmware's answer time-out, which stays roomy for the boot loader's
    // answers: the unanswered step is asked twice, not ten times.
    b.w->request()->iRetries = 2;
    b.w->show();
    b.ui.answerMessage(QMessageBox::Yes);
    if (blank) {
        b.ui.answerChoice(1);
        QTest::keyClick(b.child<QTableView>("tableView"), Qt::Key_O, Qt::AltModifier);
    } else {
        b.child<QPushButton>("pbWritefirmwareToDev")->click();
    }
    QVERIFY(b.updateEnded());
    // Waits up to 10000 ms for the status to show the failed firmware command, built from the
    // step, the time-out error and whether part of a configuration may remain.
    QTRY_COMPARE_WITH_TIMEOUT(
        b.status(), " Error: " + commandFailedText(TDeviceCommand::Firmware, step, errTimeout, partial),
        10000);
}

QTEST_MAIN(TstFirmwareCommands)
#include "tst_firmwarecommands.moc"
