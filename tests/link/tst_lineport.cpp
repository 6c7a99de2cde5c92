// The program's own serial port on a pseudo-terminal that the test makes:
// the settings the exchange thread opens it with are read back from the
// terminal itself, as a calculator on the line would meet them. A pseudo-
// terminal keeps the rate, the stop bits and the flow control it is given;
// a parity bit or other data bits it refuses, which must fail the opening
// rather than leave the port at settings no calculator answers.

#include "linkharness.h"

#include "link/lineport.h"
#include "link/linkerrors.h"

#include <QSerialPort>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

/// A pseudo-terminal of the test's own: no other process knows its name.
class TPty
{
public:
    TPty()
    {
        m_iMaster = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_iMaster >= 0 && ::grantpt(m_iMaster) == 0 && ::unlockpt(m_iMaster) == 0)
            m_sSlave = QString::fromLocal8Bit(::ptsname(m_iMaster));
    }
    ~TPty()
    {
        if (m_iMaster >= 0)
            ::close(m_iMaster);
    }
    TPty(const TPty &) = delete;
    TPty &operator=(const TPty &) = delete;

    bool isMade() const { return !m_sSlave.isEmpty(); }
    QString slavePath() const { return m_sSlave; }
    /// The terminal's settings as the far end of the line has them.
    bool settings(termios *pTio) const { return ::tcgetattr(m_iMaster, pTio) == 0; }

private:
    int m_iMaster = -1;
    QString m_sSlave;
};

} // namespace

Q_DECLARE_METATYPE(speed_t)

class TstLinePort : public QObject
{
    Q_OBJECT

private slots:
    void openedAs_data();
    void openedAs();
    void refusedSetting();
};

void TstLinePort::openedAs_data()
{
    QTest::addColumn<int>("indexBaudrate");
    QTest::addColumn<speed_t>("speed");
    QTest::addColumn<int>("baud");
    QTest::newRow("0: 1200") << 0 << speed_t(B1200) << 1200;
    QTest::newRow("4: 19200") << 4 << speed_t(B19200) << 19200;
    QTest::newRow("7: 115200") << 7 << speed_t(B115200) << 115200;
    QTest::newRow("9, out of range: 19200") << 9 << speed_t(B19200) << 19200;
}

void TstLinePort::openedAs()
{
    QFETCH(int, indexBaudrate);
    QFETCH(speed_t, speed);
    QFETCH(int, baud);
    TPty pty;
    QVERIFY(pty.isMade());
    QConnParam par;
    par.sPort = pty.slavePath();
    par.iIndexBaudrate = indexBaudrate;
    par.iAddr = 1;
    // The exchange thread with the program's own port, as the main window
    // starts it.
    TLinkHarness h(SimModel::M742New);
    QVERIFY(h.startRequest(par, fastTiming()));
    QCOMPARE(h.request->openPort(par), 0);
    QCOMPARE(int(h.request->iLastError), 0);
    QVERIFY(h.sig.errors.isEmpty());
    QVERIFY(TLinkHarness::waitFor([&h] { return h.sig.infos.size() >= 2; }, 5000));
    QCOMPARE(h.sig.infos.last(),
             QStringLiteral("New communication params: %1:%2:1").arg(par.sPort).arg(baud));

    termios tio{};
    QVERIFY(pty.settings(&tio));
    QCOMPARE(::cfgetospeed(&tio), speed);
    QCOMPARE(::cfgetispeed(&tio), speed);
    QCOMPARE(tio.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(tio.c_cflag & PARENB, tcflag_t(0));
    QCOMPARE(tio.c_cflag & CSTOPB, tcflag_t(0));
    QCOMPARE(tio.c_cflag & CRTSCTS, tcflag_t(0));
    QCOMPARE(tio.c_iflag & (IXON | IXOFF | IXANY), tcflag_t(0));
    h.request->closePort();
}

void TstLinePort::refusedSetting()
{
    // A rate the terminal refuses stands for any setting a port may refuse:
    // the opening fails with the port's error, and the port is closed
    // again, to be opened anew.
    TPty pty;
    QVERIFY(pty.isMade());
    TSerialLinePort port;
    QVERIFY(!port.open(pty.slavePath(), 0));
    QCOMPARE(port.error(), int(QSerialPort::UnsupportedOperationError));
    QCOMPARE(portErrorCode(port.error()), int(errUnsupportedOperation));
    QVERIFY(!port.isOpen());

    QVERIFY(port.open(pty.slavePath(), 9600));
    QCOMPARE(port.error(), int(QSerialPort::NoError));
    QCOMPARE(port.baudRate(), 9600);
    port.close();
}

QTEST_MAIN(TstLinePort)
#include "tst_lineport.moc"
