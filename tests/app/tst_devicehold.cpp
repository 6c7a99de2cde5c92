// What the user does while the exchange thread works on the shared records:
// between the identification and the read that follows it a click reaches
// nothing, and a firmware update, which the window does not wait for,
// writes what the records held when it was asked for, whatever becomes of
// them meanwhile.

#include "devicebench.h"

#include "link/linkerrors.h"
#include "link/qrequest.h"
#include "store/cfgfile.h"

#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

/// Another configuration in the New-Rules record and another model, as a
/// load or an editor would leave them.
void disturbRecords()
{
    memcpy(g_cfg742New.flowmeters[0].sName, "OTHER", 5);
    g_cfg742New.iNumScheme = 0x86;
    g_cfg742New.iUnitsP = 3;
    g_cfg742New.iReportDay = 9;
    g_iDevType = typeDev741;
}

} // namespace

class TstDeviceHold : public QObject
{
    Q_OBJECT

private slots:
    void clickBetweenIdentificationAndRead();
    void migrationWritesItsCopy();
    void blankConfigurationWritesItsCopy();
};

void TstDeviceHold::clickBetweenIdentificationAndRead()
{
    TDeviceBench b(SimModel::M742New);
    // A file of another model, ready to be loaded.
    clearVelorConfig();
    g_cfg741.sComment = QStringLiteral("from a file");
    g_iDevType = typeDev741;
    const QString sFile = b.dir.filePath(QStringLiteral("other.dat"));
    QVERIFY(saveCfgFile(sFile, typeDev741).ok());
    QByteArray img = b.sim.image();
    img.replace(linkLayout(typeDev742New)->iNumScheme, 4, QByteArray(4, '\0'));
    QVERIFY(b.sim.setImage(img));
    QVERIFY(b.open());
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w.get()));
    clearVelorConfig();
    const QByteArray expected =
        expectedAfterRead(typeDev742New, recordBytes(typeDev742New), b.sim.image()).mid(4);

    // The identification's end reaches the window while the command goes
    // on with the read: the user clicks "Load" right then.
    auto *load = b.child<QPushButton>("pbLoadCfg");
    int iUnblocks = 0;
    bool bLoadEnabled = false;
    QObject::connect(b.w->request(), &QRequest::sigBlockUI, b.w.get(), [&](bool bBlock) {
        if (bBlock || iUnblocks++ > 0)
            return;
        bLoadEnabled = load->isEnabled();
        QTest::mouseClick(load, Qt::LeftButton);
    });
    b.ui.answerMessage(QMessageBox::Yes);
    b.ui.answerFile(sFile);
    b.child<QPushButton>("btnReadDevice")->click();

    QVERIFY(iUnblocks > 0);
    QVERIFY(!bLoadEnabled);
    QCOMPARE(b.ui.countOf(QScriptedUi::OpenFile), 0);
    QCOMPARE(b.status(), QStringLiteral(" Info: Configuration read successfull"));
    QCOMPARE(g_iDevType, int(typeDev742New));
    QCOMPARE(recordBytes(typeDev742New).mid(4).toHex(), expected.toHex());
    QVERIFY(g_cfg741.sComment.isEmpty());
    QVERIFY(b.w->manualEditor(typeDev742New));
    QVERIFY(!b.w->manualEditor(typeDev741));
    // Once the command is over the window is free again.
    QVERIFY(load->isEnabled());
}

void TstDeviceHold::migrationWritesItsCopy()
{
    TDeviceBench b(SimModel::M742Old);
    b.sim.bootLoader().setInstalledModel(SimModel::M742New);
    b.sim.bootLoader().arm();
    QVERIFY(b.open());
    b.ui.answerMessage(QMessageBox::Yes);
    b.child<QPushButton>("pbWritefirmwareToDev")->click();
    QVERIFY(b.w->request()->bWriteFirmware);
    // The command has returned; the update, its pause and the migration
    // are still to come. The window stays blocked until the update ends.
    const QByteArray asked = recordBytes(typeDev742New);
    const bool bHeld = !b.child<QPushButton>("btnReadDevice")->isEnabled() &&
                       !b.child<QPushButton>("pbLoadCfg")->isEnabled();
    disturbRecords();

    QVERIFY(b.updateEnded());
    QVERIFY(bHeld);
    QVERIFY(b.log().contains(" Info: Updating user interface successfull"));
    const TLinkLayout &L = *linkLayout(typeDev742New);
    QCOMPARE(b.sim.writes(785).value(0).payload.toHex(), asked.mid(L.iFlowmeters, L.iFlowmetersLen).toHex());
    QCOMPARE(b.sim.writes(788).value(0).payload.toHex(), asked.mid(L.iNumScheme, 4).toHex());
    QCOMPARE(b.sim.writes(535).value(0).payload.toHex(), asked.mid(L.iUnitsP, 2).toHex());
}

void TstDeviceHold::blankConfigurationWritesItsCopy()
{
    TDeviceBench b(SimModel::M742New);
    b.sim.setSerialNumber(QString());
    b.sim.bootLoader().arm();
    QVERIFY(b.open());
    b.w->show();
    b.ui.answerMessage(QMessageBox::Yes);
    b.ui.answerChoice(1); // TU2015
    QTest::keyClick(b.child<QTableView>("tableView"), Qt::Key_O, Qt::AltModifier);
    QVERIFY(b.w->request()->bWriteFirmware);
    const QByteArray asked = recordBytes(typeDev742New);
    const bool bHeld = !b.child<QPushButton>("btnReadDevice")->isEnabled();
    disturbRecords();

    QVERIFY(b.updateEnded());
    QVERIFY(b.log().contains(" Info: Updating user interface successfull"));
    // The device holds the default configuration the command prepared.
    const QByteArray device = b.sim.image();
    const TLinkLayout &L = *linkLayout(typeDev742New);
    QCOMPARE(device.mid(0x3A, 13).toHex(), asked.mid(0x3A, 13).toHex());
    QCOMPARE(device.mid(L.iFlowmeters, L.iFlowmetersLen).toHex(),
             asked.mid(L.iFlowmeters, L.iFlowmetersLen).toHex());
    QCOMPARE(device.mid(L.iNumScheme, 4).toHex(), asked.mid(L.iNumScheme, 4).toHex());
    QVERIFY(bHeld);
}

QTEST_MAIN(TstDeviceHold)
#include "tst_devicehold.moc"
