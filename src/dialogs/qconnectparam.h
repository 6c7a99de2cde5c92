#pragma once
/// \file qconnectparam.h
/// The connection dialog: device address, serial port and baud rate. It builds
/// its widgets in code. The port list is refilled each time it opens, and any
/// port name can be typed (the system may not list every usable port).

#include "images/connparam.h"

#include <QDialog>
#include <QMetaType>
#include <QStringList>
#include <functional>

// signalAccept carries the parameters by value.
Q_DECLARE_METATYPE(QConnParam)

class QComboBox;
class QComboBoxMy;
class QSpinBox;
class QPushButton;

class QConnectParam : public QDialog
{
    Q_OBJECT
public:
    /// Builds the dialog (no parent) showing `par`.
    explicit QConnectParam(QConnParam par);

    // The dialog's result, set only when it is accepted.
    int iAddr = 0;
    int iIndexBaudrate = 0;
    QString sPort;
    QString sBaudRate;
    QConnParam connParam;

    /// Names of the serial ports the system lists now, in its order.
    QStringList portNames() const;
    /// Replaces the source of portNames() (tests); an empty function restores
    /// the system's list.
    static void setPortNamesSource(std::function<QStringList()> source);

    /// Baud-rate text of an index: 1200 x 2^index ("1200" .. "19200").
    static QString baudRateText(int iIndexBaudrate);

public slots:
    /// Takes the widgets' values, emits signalAccept, accepts.
    void slotAccept();
    void slotDecline();
    /// Refills the port list.
    void fillPorts();

private slots:
    /// Widens the port field to the name it shows (and to those it offers)
    /// and names the port in full in its tool tip.
    void fitPortField();

signals:
    void signalAccept(QConnParam par);

private:
    const QConnParam m_shown; ///< the parameters the dialog opened with
    QSpinBox *sbAddr = nullptr;
    QComboBoxMy *cbPort = nullptr;
    QComboBox *cbBaudrate = nullptr;
    QPushButton *pbAccept = nullptr;
    QPushButton *pbDecline = nullptr;
};
