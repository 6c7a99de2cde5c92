// The connection dialog, the combo box that reports its drop-down, and the
// connection settings file the dialog's values end up in.

#include "store/settingsfiles.h"
#include "widgets/qcomboboxmy.h"
#include "dialogs/qconnectparam.h"

#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

class TstQConnectParam : public QObject
{
    Q_OBJECT

    QStringList m_ports;

    // Builds a parameter set whose rate text comes from QConnectParam::baudRateText for the same
    // index, so text and index agree unless a test overwrites sBaudRate afterwards, as accept()
    // does.
    static QConnParam param(const QString &sPort, int iIndex, int iAddr)
    {
        QConnParam p;
        p.sPort = sPort;
        p.iIndexBaudrate = iIndex;
        p.iAddr = iAddr;
        p.sBaudRate = QConnectParam::baudRateText(iIndex);
        return p;
    }

private slots:
    // Runs before each test function. The lambda captures this and returns m_ports on each call,
    // so a test that changes m_ports sees the change the next time the dialog asks for port names.
    void init()
    {
        m_ports = QStringList{"COM3", "COM7"};
        QConnectParam::setPortNamesSource([this] { return m_ports; });
    }
    // After each test an empty function replaces the source, so no installed source still refers
    // to this fixture's m_ports.
    void cleanup() { QConnectParam::setPortNamesSource({}); }

    void showsParameters();
    void portListRefreshedOnOpening();
    void accept_data();
    void accept();
    void decline();
    void settingsFile();
    void portNameComesBackAsTyped_data();
    void portNameComesBackAsTyped();
    void addressOutOfRange_data();
    void addressOutOfRange();
};

void TstQConnectParam::showsParameters()
{
    // A pseudo-terminal is listed by no system; the typed name still stands.
    QConnectParam d(param("/dev/pts/9", 2, 5));
    QCOMPARE(d.windowTitle(), QString("Connection"));
    QCOMPARE(d.font().family(), QString("Courier New"));
    QCOMPARE(d.font().pointSize(), 11);
    QVERIFY(d.windowFlags() & Qt::WindowMinimizeButtonHint);

    auto *cbPort = d.findChild<QComboBoxMy *>("cbPort");
    auto *cbBaud = d.findChild<QComboBox *>("cbBaudrate");
    auto *sbAddr = d.findChild<QSpinBox *>("sbAddr");
    QVERIFY(cbPort && cbBaud && sbAddr);
    QVERIFY(cbPort->isEditable());
    // Only the two names from the source are items. The typed name is the edit text and is not
    // added, so the count stays 2.
    QCOMPARE(cbPort->count(), 2);
    QCOMPARE(cbPort->itemText(1), QString("COM7"));
    QCOMPARE(cbPort->currentText(), QString("/dev/pts/9"));
    QStringList rates;
    for (int i = 0; i < cbBaud->count(); ++i)
        rates << cbBaud->itemText(i);
    QCOMPARE(rates, QStringList({"1200", "2400", "4800", "9600", "19200"}));
    // Index 2 of the five listed rates is "4800".
    QCOMPARE(cbBaud->currentIndex(), 2);
    QCOMPARE(sbAddr->value(), 5);
    QCOMPARE(sbAddr->minimum(), 1);
    QCOMPARE(sbAddr->maximum(), 247);
    // Stepping wraps both ways: one step above 247 gives 1, and one step below 1 gives 247.
    sbAddr->setValue(247);
    sbAddr->stepUp();
    QCOMPARE(sbAddr->value(), 1);
    sbAddr->stepDown();
    QCOMPARE(sbAddr->value(), 247);
}

void TstQConnectParam::portListRefreshedOnOpening()
{
    QConnectParam d(param("COM3", 4, 1));
    auto *cbPort = d.findChild<QComboBoxMy *>("cbPort");
    int iCountWhenAnnounced = -1;
    // The count is taken at the moment droppedDown is emitted, which shows whether the list was
    // refilled before the signal.
    connect(cbPort, &QComboBoxMy::droppedDown, this, [&] { iCountWhenAnnounced = cbPort->count(); });
    m_ports << "COM9"; // an adapter plugged in while the dialog is open
    d.show();
    // Opening the drop-down asks the source again, so COM9, added after construction, appears as
    // the third item.
    cbPort->showPopup();
    QCOMPARE(cbPort->count(), 3);
    QCOMPARE(cbPort->itemText(2), QString("COM9"));
    QCOMPARE(iCountWhenAnnounced, 3); // refilled before the list is shown
    QCOMPARE(cbPort->currentText(), QString("COM3"));
    cbPort->hidePopup();

    m_ports.clear(); // no port at all: the list is empty, the name stays
    cbPort->showPopup();
    cbPort->hidePopup();
    QCOMPARE(cbPort->count(), 0);
    QCOMPARE(cbPort->currentText(), QString("COM3"));
}

void TstQConnectParam::accept_data()
{
    QTest::addColumn<int>("shown"); // index the dialog opens with
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<int>("chosen"); // -1: the rate is left alone
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // Each numbered row opens at index 1 with "2400". Choosing index 0, for example, must give
    // back index 0 and "1200".
    QTest::newRow("1200") << 1 << "2400" << 0 << 0 << "1200";
    QTest::newRow("9600") << 1 << "2400" << 3 << 3 << "9600";
    QTest::newRow("19200") << 1 << "2400" << 4 << 4 << "19200";
    // The settings file may name a rate the list does not offer.
    QTest::newRow("115200 kept") << 7 << "115200" << -1 << 7 << "115200";
}

// Clicking pbAccept must close the dialog as accepted, fill the result members, emit signalAccept
// once with a QConnParam and fill connParam. In the last row, index 7 lies beyond the five listed
// rates; with no rate chosen, it passes through with its text.
void TstQConnectParam::accept()
{
    QFETCH(int, shown);
    QFETCH(QString, shownText);
    QFETCH(int, chosen);
    QFETCH(int, index);
    QFETCH(QString, text);
    QConnParam shownPar = param("COM1", shown, 1);
    // Replaces the text that param derived from the index, so a row can open with a rate the list
    // does not hold.
    shownPar.sBaudRate = shownText;
    QConnectParam d(shownPar);
    QSignalSpy spy(&d, &QConnectParam::signalAccept);
    // A negative chosen leaves the rate combo as it opened.
    if (chosen >= 0)
        d.findChild<QComboBox *>("cbBaudrate")->setCurrentIndex(chosen);
    d.findChild<QComboBoxMy *>("cbPort")->setEditText("ttyUSB0");
    d.findChild<QSpinBox *>("sbAddr")->setValue(17);
    QTest::mouseClick(d.findChild<QPushButton *>("pbAccept"), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.iIndexBaudrate, index);
    QCOMPARE(d.sBaudRate, text);
    QCOMPARE(d.sPort, QString("ttyUSB0"));
    QCOMPARE(d.iAddr, 17);
    QCOMPARE(spy.count(), 1);
    // The spy returns the signal's first argument as a QVariant holding a QConnParam.
    const QConnParam sent = spy.first().first().value<QConnParam>();
    QCOMPARE(sent.sBaudRate, text);
    QCOMPARE(sent.sPort, QString("ttyUSB0"));
    QCOMPARE(d.connParam.iAddr, 17);
}

void TstQConnectParam::decline()
{
    // The spin box is changed to 9, yet iAddr must read 0 afterwards: when the dialog is declined,
    // neither the opening value 1 nor the edited value reaches the result members.
    QConnectParam d(param("COM1", 4, 1));
    QSignalSpy spy(&d, &QConnectParam::signalAccept);
    d.findChild<QSpinBox *>("sbAddr")->setValue(9);
    QTest::mouseClick(d.findChild<QPushButton *>("pbDecline"), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(d.iAddr, 0); // the result members are set only on acceptance
    QVERIFY(d.sPort.isEmpty());
}

void TstQConnectParam::settingsFile()
{
    QTemporaryDir dir;
    const QString sFile = dir.filePath("cfg/connection.ini");
    // The path lies in a subdirectory that does not exist yet. Reading it gives the defaults COM1,
    // "19200", index 4 and address 1.
    QConnParam p = settingsfiles::readConnParam(sFile);
    QCOMPARE(p.sPort, QString("COM1"));
    QCOMPARE(p.sBaudRate, QString("19200"));
    QCOMPARE(p.iIndexBaudrate, 4);
    QCOMPARE(p.iAddr, 1);
    QVERIFY(!QFile::exists(sFile)); // reading creates nothing

    // Accepted dialog values, stored and read back.
    QConnectParam d(param("COM1", 4, 1));
    d.findChild<QComboBox *>("cbBaudrate")->setCurrentIndex(2);
    d.findChild<QComboBoxMy *>("cbPort")->setEditText("COM12");
    d.findChild<QSpinBox *>("sbAddr")->setValue(33);
    // slotAccept is called directly instead of through a button click. It fills connParam, which
    // is then written.
    d.slotAccept();
    // Writing into the missing cfg subdirectory must succeed, so writeConnParam creates the
    // directory as needed.
    QVERIFY(settingsfiles::writeConnParam(sFile, d.connParam).bOk);
    QSettings ini(sFile, QSettings::IniFormat);
    // The values live in group "main", and index 2 is stored together with its text "4800".
    QCOMPARE(ini.value("main/sPort").toString(), QString("COM12"));
    QCOMPARE(ini.value("main/sBaudRate").toString(), QString("4800"));
    QCOMPARE(ini.value("main/iIndexBaudrate").toInt(), 2);
    QCOMPARE(ini.value("main/iAddr").toInt(), 33);
    p = settingsfiles::readConnParam(sFile);
    QCOMPARE(p.sPort, QString("COM12"));
    QCOMPARE(p.iIndexBaudrate, 2);

    // A file without the group gives the defaults.
    QFile other(dir.filePath("other.ini"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    // Keys outside group "main" are not read: sPort here is ignored and the defaults come back.
    other.write("[elsewhere]\nsPort=COM5\n");
    other.close();
    p = settingsfiles::readConnParam(other.fileName());
    QCOMPARE(p.sPort, QString("COM1"));
    QCOMPARE(p.iAddr, 1);
}

void TstQConnectParam::portNameComesBackAsTyped_data()
{
    QTest::addColumn<QString>("port");
    // These names hold characters that INI files quote or escape: double quotes, commas,
    // semicolons, a backslash, non-ASCII letters, and a leading '@', to which QSettings gives a
    // meaning of its own in INI values.
    QTest::newRow("quotes and separators") << QString("Port \"A\", ;\\x");
    QTest::newRow("non-ASCII") << QString::fromUtf8("Порт-1 ü");
    QTest::newRow("leading @") << QString("@home");
    QTest::newRow("a path") << QString("/dev/ttyUSB0");
}

void TstQConnectParam::portNameComesBackAsTyped()
{
    QFETCH(QString, port);
    QTemporaryDir dir;
    const QString sFile = dir.filePath("cfg/connection.ini");
    // Index 3 gives the text "9600" through param. The whole set is written, then read back with a
    // warning string that must stay empty.
    QVERIFY(settingsfiles::writeConnParam(sFile, param(port, 3, 12)).bOk);
    QString sWarning;
    const QConnParam p = settingsfiles::readConnParam(sFile, &sWarning);
    QCOMPARE(p.sPort, port);
    QCOMPARE(p.iIndexBaudrate, 3);
    QCOMPARE(p.iAddr, 12);
    QVERIFY(sWarning.isEmpty());
}

void TstQConnectParam::addressOutOfRange_data()
{
    // written is the raw iAddr text put into the file, and addr is what reading must return. Any
    // value outside 1 to 247, or any text that is not a number, reads as 1. The row names note
    // what one byte would keep: 300 − 256 = 44, and 256 − 256 = 0.
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("addr");
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("247") << "247" << 247;
    QTest::newRow("300, would go out as 44") << "300" << 1;
    QTest::newRow("256, would go out as broadcast") << "256" << 1;
    QTest::newRow("0, broadcast") << "0" << 1;
    QTest::newRow("negative") << "-5" << 1;
    QTest::newRow("no number") << "abc" << 1;
}

void TstQConnectParam::addressOutOfRange()
{
    QFETCH(QString, written);
    QFETCH(int, addr);
    QTemporaryDir dir;
    QFile f(dir.filePath("connection.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file is written by hand rather than through writeConnParam, so out-of-range values can
    // be placed in it.
    f.write("[main]\nsPort=COM3\niAddr=" + written.toLatin1() + "\n");
    f.close();
    QString sWarning;
    const QConnParam p = settingsfiles::readConnParam(f.fileName(), &sWarning);
    QCOMPARE(p.iAddr, addr);
    QCOMPARE(p.sPort, QString("COM3"));
    // Only rows whose text equals the expected number ("1" and "247") read without a warning. For
    // example, "0" reads as 1, which differs from the text, so the warning must quote "0" and the
    // range "1 to 247".
    if (QString::number(addr) == written) {
        QVERIFY(sWarning.isEmpty());
    } else {
        QVERIFY2(sWarning.contains(written) && sWarning.contains(QStringLiteral("1 to 247")),
                 qPrintable(sWarning));
    }
}

// The test class is declared in this .cpp file, so its moc output is included after QTEST_MAIN.
QTEST_MAIN(TstQConnectParam)
#include "tst_qconnectparam.moc"
