#pragma once
/// \file lineport.h
/// The serial line as the exchange thread uses it: a port opened 8N1
/// without flow control, driven by short blocking waits. The program's line
/// is a serial port (`TSerialLinePort`); a test may put a line of its own in
/// its place (`QRequest::setPortFactory`) that decides, frame by frame,
/// what comes back and when, so that what the link makes of an answer
/// crossing a repeat does not hang on the machine's speed.
///
/// Every member is called from the exchange thread alone.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QSerialPort;

class TLinePort
{
public:
    virtual ~TLinePort() = default;

    /// Opens the port `sName` at `iBaud`, 8 data bits, no parity, one stop
    /// bit, no flow control, DTR set where the line has it. False when it
    /// would not open or refused any of these settings but DTR, and is then
    /// left closed (error() says why). A name no device path can hold
    /// (`portNameUsable`) is not opened: the device is not found.
    virtual bool open(const QString &sName, qint32 iBaud) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    /// The last error as a `QSerialPort::SerialPortError` value.
    virtual int error() const = 0;
    virtual qint32 baudRate() const = 0;

    virtual qint64 bytesAvailable() const = 0;
    virtual qint64 bytesToWrite() const = 0;
    virtual QByteArray read(qint64 iMax) = 0;
    virtual QByteArray readAll() = 0;
    virtual qint64 write(const QByteArray &data) = 0;
    /// Waits up to `iMs` for input; the ready-read call runs inside when
    /// bytes come. True when some came.
    virtual bool waitForReadyRead(int iMs) = 0;
    /// Waits up to `iMs` for pending output to leave; input that comes
    /// meanwhile is taken in as by waitForReadyRead. True when some left.
    virtual bool waitForBytesWritten(int iMs) = 0;

    /// Called, in the exchange thread, whenever new input is there to read.
    void setReadyRead(std::function<void()> onReadyRead) { m_onReadyRead = std::move(onReadyRead); }

protected:
    void readyRead()
    {
        if (m_onReadyRead)
            m_onReadyRead();
    }

private:
    std::function<void()> m_onReadyRead;
};

/// A serial port of the system (a COM port, a USB adapter, a pseudo-terminal).
class TSerialLinePort : public TLinePort
{
public:
    TSerialLinePort();
    ~TSerialLinePort() override;

    bool open(const QString &sName, qint32 iBaud) override;
    void close() override;
    bool isOpen() const override;
    int error() const override;
    qint32 baudRate() const override;
    qint64 bytesAvailable() const override;
    qint64 bytesToWrite() const override;
    QByteArray read(qint64 iMax) override;
    QByteArray readAll() override;
    qint64 write(const QByteArray &data) override;
    bool waitForReadyRead(int iMs) override;
    bool waitForBytesWritten(int iMs) override;

private:
    std::unique_ptr<QSerialPort> m_port;
    /// The port's error when it refused a setting of the last opening (it
    /// was closed again then); 0 when none did.
    int m_iRefusal = 0;
};
