// The connection dialog, the combo box that reports its drop-down, and the
// connection settings file the dialog's values end up in.

#include "store/settingsfiles.h"
#include "link/qcomboboxmy.h"
#include "link/qconnectparam.h"

#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// Tests the connection dialog, its drop-down-reporting port combo box and the connection settings
// file. The dialog takes its port names from a replaceable source that init points at m_ports and
// cleanup resets, so a test can change the ports between openings. Each test builds a dialog from
// a parameter set made by param and works the child widgets it finds by object name. It then
// checks the dialog's result members, its accept signal, and what the settings functions write and
// read back.
class TstQConnectParam : public QObject
{
    Q_OBJECT

    QStringList m_ports;

    // The rate text is taken from baudRateText for the index so that text and index agree; accept
    // overrides the text to open with a rate the list lacks.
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
    void init()
    {
        m_ports = QStringList{"COM3", "COM7"};
        // The lambda reads m_ports at each call, so appending to or clearing m_ports changes what
        // the next refill of the port list finds.
        QConnectParam::setPortNamesSource([this] { return m_ports; });
    }
    // An empty source is set so that no later dialog keeps reading this test's list.
    void cleanup() { QConnectParam::setPortNamesSource({}); }

    void showsParameters();
    void portListRefreshedOnOpening();
    void accept_data();
    void accept();
    void decline();
    void settingsFile();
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
    QCOMPARE(cbPort->count(), 2);
    QCOMPARE(cbPort->itemText(1), QString("COM7"));
    // The typed name stays as edit text although the list holds only the two names from the
    // source.
    QCOMPARE(cbPort->currentText(), QString("/dev/pts/9"));
    QStringList rates;
    for (int i = 0; i < cbBaud->count(); ++i)
        rates << cbBaud->itemText(i);
    QCOMPARE(rates, QStringList({"1200", "2400", "4800", "9600", "19200"}));
    // Index 2 of the five rates is "4800", the rate the parameters asked for.
    QCOMPARE(cbBaud->currentIndex(), 2);
    QCOMPARE(sbAddr->value(), 5);
    QCOMPARE(sbAddr->minimum(), 1);
    QCOMPARE(sbAddr->maximum(), 247);
    // The address range wraps: stepping up from 247 gives 1, and stepping down from 1 gives 247.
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
    // The count is read inside the droppedDown handler; a count of 3 there shows the list was
    // refilled before the signal was sent.
    connect(cbPort, &QComboBoxMy::droppedDown, this, [&] { iCountWhenAnnounced = cbPort->count(); });
    m_ports << "COM9"; // an adapter plugged in while the dialog is open
    d.show();
    cbPort->showPopup();
    QCOMPARE(cbPort->count(), 3);
    QCOMPARE(cbPort->itemText(2), QString("COM9"));
    QCOMPARE(iCountWhenAnnounced, 3); // refilled before the list is shown
    QCOMPARE(cbPort->currentText(), QString("COM3"));
    cbPort->hidePopup();

    // With an empty source the list empties on opening while the current name is kept.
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
    // Each row opens at index 1 ("2400") and picks an index whose list text must come back, e.g.
    // index 3 gives "9600".
    QTest::newRow("1200") << 1 << "2400" << 0 << 0 << "1200";
    QTest::newRow("9600") << 1 << "2400" << 3 << 3 << "9600";
    QTest::newRow("19200") << 1 << "2400" << 4 << 4 << "19200";
    // The settings file may name a rate the list does not offer.
    QTest::newRow("115200 kept") << 7 << "115200" << -1 << 7 << "115200";
}

void TstQConnectParam::accept()
{
    QFETCH(int, shown);
    QFETCH(QString, shownText);
    QFETCH(int, chosen);
    QFETCH(int, index);
    QFETCH(QString, text);
    QConnParam shownPar = param("COM1", shown, 1);
    shownPar.sBaudRate = shownText;
    QConnectParam d(shownPar);
    QSignalSpy spy(&d, &QConnectParam::signalAccept);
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
    // The first argument of the only emission holds the accepted parameters as a QConnParam.
    const QConnParam sent = spy.first().first().value<QConnParam>();
    QCOMPARE(sent.sBaudRate, text);
    QCOMPARE(sent.sPort, QString("ttyUSB0"));
    QCOMPARE(d.connParam.iAddr, 17);
}

void TstQConnectParam::decline()
{
    QConnectParam d(param("COM1", 4, 1));
    QSignalSpy spy(&d, &QConnectParam::signalAccept);
    d.findChild<QSpinBox *>("sbAddr")->setValue(9);
    QTest::mouseClick(d.findChild<QPushButton *>("pbDecline"), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(spy.count(), 0);
    // Declining leaves the members at their defaults, although the spin box was changed to 9.
    QCOMPARE(d.iAddr, 0); // the result members are set only on acceptance
    QVERIFY(d.sPort.isEmpty());
}

void TstQConnectParam::settingsFile()
{
    QTemporaryDir dir;
    const QString sFile = dir.filePath("cfg/connection.ini");
    // A missing file yields the defaults: COM1, 19200, index 4, address 1.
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
    // slotAccept is called directly, without a click, to fill connParam.
    d.slotAccept();
    QVERIFY(settingsfiles::writeConnParam(sFile, d.connParam));
    QSettings ini(sFile, QSettings::IniFormat);
    QCOMPARE(ini.value("main/sPort").toString(), QString("COM12"));
    QCOMPARE(ini.value("main/sBaudRate").toString(), QString("4800"));
    QCOMPARE(ini.value("main/iIndexBaudrate").toInt(), 2);
    QCOMPARE(ini.value("main/iAddr").toInt(), 33);
    p = settingsfiles::readConnParam(sFile);
    QCOMPARE(p.sPort, QString("COM12"));
    QCOMPARE(p.iIndexBaudrate, 2);
    {
        // The keys stand in the order port, baud-rate text, index, address.
        QFile f(sFile);
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        // The whole text is compared, so key order and group name are both fixed.
        QCOMPARE(QString::fromUtf8(f.readAll()),
                 QString("[main]\nsPort=COM12\nsBaudRate=4800\niIndexBaudrate=2\niAddr=33\n"));
    }
    // A name that needs quoting reads back unchanged.
    QConnParam odd = p;
    // Quotes, a comma, a semicolon and a backslash are all characters the INI format must escape.
    odd.sPort = QString("Port \"A\", ;\\x");
    QVERIFY(settingsfiles::writeConnParam(sFile, odd));
    QCOMPARE(settingsfiles::readConnParam(sFile).sPort, odd.sPort);

    // A file without the group gives the defaults.
    QFile other(dir.filePath("other.ini"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("[elsewhere]\nsPort=COM5\n");
    other.close();
    // Only the "main" group is read, so a port named under another group is ignored and the
    // defaults come back.
    p = settingsfiles::readConnParam(other.fileName());
    QCOMPARE(p.sPort, QString("COM1"));
    QCOMPARE(p.iAddr, 1);
}

QTEST_MAIN(TstQConnectParam)
#include "tst_qconnectparam.moc"
