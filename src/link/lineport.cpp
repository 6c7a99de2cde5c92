#include "lineport.h"

#include "images/connparam.h"

#include <QSerialPort>

TSerialLinePort::TSerialLinePort() : m_port(new QSerialPort)
{
    m_port->setObjectName(QStringLiteral("SerialPort"));
    QObject::connect(m_port.get(), &QSerialPort::readyRead, [this] { readyRead(); });
}

TSerialLinePort::~TSerialLinePort() = default;

bool TSerialLinePort::open(const QString &sName, qint32 iBaud)
{
    m_iRefusal = 0;
    // Refused before the serial port sees it: it would leave a lock file
    // behind that stops every later opening of the name.
    if (!portNameUsable(sName)) {
        m_iRefusal = QSerialPort::DeviceNotFoundError;
        return false;
    }
    m_port->setPortName(sName);
    if (!m_port->open(QIODevice::ReadWrite))
        return false;
    // A port left at other settings than these (another rate, a parity bit,
    // two stop bits, flow control) cannot reach the calculator: every
    // request would go unanswered for no reason the user could see. A
    // setting the port refuses fails the opening, with the port's error.
    const bool bSet = m_port->setBaudRate(iBaud) && m_port->setDataBits(QSerialPort::Data8) &&
                      m_port->setParity(QSerialPort::NoParity) && m_port->setStopBits(QSerialPort::OneStop) &&
                      m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (!bSet) {
        m_iRefusal = int(m_port->error());
        if (m_iRefusal == QSerialPort::NoError)
            m_iRefusal = QSerialPort::UnknownError;
        m_port->close();
        return false;
    }
    // Lines without modem control (pseudo-terminals, some adapters) refuse
    // DTR; that is no reason to give up the port.
    m_port->setDataTerminalReady(true);
    m_port->clearError();
    return true;
}

void TSerialLinePort::close()
{
    m_port->close();
}

bool TSerialLinePort::isOpen() const
{
    return m_port->isOpen();
}

int TSerialLinePort::error() const
{
    return m_iRefusal != 0 ? m_iRefusal : int(m_port->error());
}

qint32 TSerialLinePort::baudRate() const
{
    return m_port->baudRate();
}

qint64 TSerialLinePort::bytesAvailable() const
{
    return m_port->bytesAvailable();
}

qint64 TSerialLinePort::bytesToWrite() const
{
    return m_port->bytesToWrite();
}

QByteArray TSerialLinePort::read(qint64 iMax)
{
    return m_port->read(iMax);
}

QByteArray TSerialLinePort::readAll()
{
    return m_port->readAll();
}

qint64 TSerialLinePort::write(const QByteArray &data)
{
    return m_port->write(data);
}

bool TSerialLinePort::waitForReadyRead(int iMs)
{
    return m_port->waitForReadyRead(iMs);
}

bool TSerialLinePort::waitForBytesWritten(int iMs)
{
    return m_port->waitForBytesWritten(iMs);
}
