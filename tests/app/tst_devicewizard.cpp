// The wizard road end to end against the simulated calculator: the resource
// wizard and the table wizard make a configuration, OK stores it as the
// newest history row, it is written to the device and read back, and the
// table wizard reopens on the configuration read with the same tables;
// stored again, it is a new row holding what was read.
#include "devicebench.h"

#include "mastertablefixture.h"
#include "wizardwalk.h"

#include <QCommandLinkButton>
#include <QPushButton>
#include "store/historymodel.h"
#include <QTableView>
#include <QtTest>

Q_DECLARE_METATYPE(SimModel)

class TstDeviceWizard : public QObject
{
    Q_OBJECT

private slots:
    void resourcesToDeviceAndBack_data();
    void resourcesToDeviceAndBack();
};

void TstDeviceWizard::resourcesToDeviceAndBack_data()
{
    QTest::addColumn<SimModel>("model");
    QTest::addColumn<int>("entry"); // of the device-type chooser
    QTest::addColumn<QString>("wizard");
    QTest::newRow("741") << SimModel::M741 << 0 << "QMasterTableV741";
    QTest::newRow("742 New Rules") << SimModel::M742New << 1 << "QMasterTable";
}

void TstDeviceWizard::resourcesToDeviceAndBack()
{
    QFETCH(SimModel, model);
    QFETCH(int, entry);
    QFETCH(QString, wizard);
    const int iDevType = devTypeOf(model);
    TDeviceBench b(model);
    QVERIFY(b.open());
    fixture::smallCatalogues(false);

    // Resources, tables, devices typed in, OK.
    QStringList made;
    b.ui.onDialog([entry](QDialog *d) { return fixture::choose(d, entry); });
    b.ui.onDialog(fixture::walkHeating);
    b.ui.onDialog([&](QDialog *d) {
        fixture::fillDeviceCells(d);
        made = fixture::wizardTexts(d);
        d->findChild<QPushButton *>("pbOk")->click();
        return d->result();
    });
    b.child<QCommandLinkButton>("btnMaster")->click();
    QVERIFY(!made.isEmpty());
    QHistoryModel *history = b.w->historyModel();
    QCOMPARE(history->rowCount(), 1);
    QCOMPARE(b.child<QTableView>("tableView")->currentIndex().row(), 0);

    // Written to the device.
    b.ui.answerMessage(QMessageBox::Yes);
    b.child<QPushButton>("pbWriteCfgToDev")->click();
    QVERIFY(b.log().contains(" Info: Configuration writed successfull"));

    // Read back and reopened in the table wizard.
    clearVelorConfig();
    QStringList reopened;
    QString sClass;
    QObject *parent = b.w.get();
    b.ui.answerMessage(QMessageBox::Yes);
    b.ui.answerChoice(1); // "Master"
    b.ui.onDialog([&](QDialog *d) {
        sClass = d->metaObject()->className();
        parent = d->parent();
        reopened = fixture::wizardTexts(d);
        d->findChild<QPushButton *>("pbOk")->click();
        return d->result();
    });
    b.child<QPushButton>("btnReadDevice")->click();
    QVERIFY(b.log().contains(" Info: Configuration read successfull"));
    QCOMPARE(b.ui.countOf(QScriptedUi::Choice), 1);
    QCOMPARE(b.ui.asked.at(b.ui.asked.size() - 2).sTitle, QString("Table type"));
    QCOMPARE(sClass, wizard);
    QCOMPARE(parent, nullptr);
    QCOMPARE(reopened, made);

    // Stored as a new row, the newest, holding the configuration read.
    QCOMPARE(history->rowCount(), 2);
    QCOMPARE(b.child<QTableView>("tableView")->currentIndex().row(), 1);
    const int id = history->index(1, 0).data().toInt();
    QVERIFY(cfgdb::readCfg(id).image == recordBytes(iDevType));
}

QTEST_MAIN(TstDeviceWizard)
#include "tst_devicewizard.moc"
