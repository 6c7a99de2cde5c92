#include "qconnectparam.h"

#include "widgets/qcomboboxmy.h"
#include "widgets/uiservice.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <cmath>

namespace {

std::function<QStringList()> &portNamesSource()
{
    static std::function<QStringList()> source;
    return source;
}

// Room for a port name of the system in characters, whatever the list
// holds: "/dev/ttyUSB0" and the start of a "/dev/serial/by-id/" name.
constexpr int kPortChars = 24;

QSpacerItem *expandingSpacer()
{
    return new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Expanding);
}

} // namespace

QConnectParam::QConnectParam(QConnParam par) : QDialog(nullptr), m_shown(par)
{
    qRegisterMetaType<QConnParam>();
    setObjectName(QStringLiteral("QConnectParam"));
    setWindowTitle(tr("Connection"));
    const QFont font(QStringLiteral("Courier New"), 11, 11);
    setFont(font);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/DB9")));

    auto *labAddr = new QLabel(tr("Velor-742 address"), this);
    labAddr->setObjectName(QStringLiteral("labAddr"));
    sbAddr = new QSpinBox(this);
    sbAddr->setObjectName(QStringLiteral("sbAddr"));
    sbAddr->setRange(1, 247);
    sbAddr->setWrapping(true);
    sbAddr->setValue(par.iAddr);

    auto *labPort = new QLabel(tr("Port"), this);
    labPort->setObjectName(QStringLiteral("labPort"));
    cbPort = new QComboBoxMy(this);
    cbPort->setObjectName(QStringLiteral("cbPort"));
    cbPort->clear();
    cbPort->addItems(portNames());
    cbPort->setEditable(true);
    // Shown readably, and taken as shown: a control character would not show
    // in the field, yet be stored again with what it shows.
    cbPort->setCurrentText(portNameShown(par.sPort));
    connect(cbPort, &QComboBoxMy::droppedDown, this, &QConnectParam::fillPorts, Qt::DirectConnection);
    connect(cbPort, &QComboBox::editTextChanged, this, &QConnectParam::fitPortField);

    auto *labBaudrate = new QLabel(tr("Baudrate"), this);
    labBaudrate->setObjectName(QStringLiteral("labBaudrate"));
    cbBaudrate = new QComboBox(this);
    cbBaudrate->setObjectName(QStringLiteral("cbBaudrate"));
    cbBaudrate->clear();
    for (int i = 0; i <= 4; ++i)
        cbBaudrate->addItem(baudRateText(i));
    cbBaudrate->setCurrentIndex(par.iIndexBaudrate);

    for (QWidget *w : {static_cast<QWidget *>(labAddr), static_cast<QWidget *>(sbAddr),
                       static_cast<QWidget *>(labPort), static_cast<QWidget *>(cbPort),
                       static_cast<QWidget *>(labBaudrate), static_cast<QWidget *>(cbBaudrate)})
        w->setFont(font);

    pbAccept = new QPushButton(this);
    pbAccept->setObjectName(QStringLiteral("pbAccept"));
    pbAccept->setIcon(QIcon(QStringLiteral(":/accept")));
    pbAccept->setIconSize(QSize(32, 32));
    pbAccept->setToolTip(tr("Accept"));
    pbDecline = new QPushButton(this);
    pbDecline->setObjectName(QStringLiteral("pbDecline"));
    pbDecline->setIcon(QIcon(QStringLiteral(":/decline")));
    pbDecline->setIconSize(QSize(32, 32));
    pbDecline->setToolTip(tr("Decline"));
    auto *buttons = new QHBoxLayout;
    buttons->addItem(expandingSpacer());
    buttons->addWidget(pbAccept);
    buttons->addWidget(pbDecline);
    buttons->addItem(expandingSpacer());

    // One column of fields, each starting where the others do.
    auto *rows = new QFormLayout;
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    rows->addRow(labAddr, sbAddr);
    rows->addRow(labPort, cbPort);
    rows->addRow(labBaudrate, cbBaudrate);
    auto *layout = new QVBoxLayout;
    layout->addLayout(rows);
    layout->addItem(expandingSpacer());
    layout->addLayout(buttons);
    setLayout(layout);

    connect(pbAccept, &QPushButton::clicked, this, &QConnectParam::slotAccept);
    connect(pbDecline, &QPushButton::clicked, this, &QConnectParam::slotDecline);
    fitPortField();
}

QStringList QConnectParam::portNames() const
{
    if (portNamesSource())
        return portNamesSource()();
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    return names;
}

void QConnectParam::setPortNamesSource(std::function<QStringList()> source)
{
    portNamesSource() = std::move(source);
}

QString QConnectParam::baudRateText(int iIndexBaudrate)
{
    return QString::number(1200.0 * std::pow(2.0, iIndexBaudrate), 'g', 6);
}

void QConnectParam::slotAccept()
{
    iAddr = sbAddr->value();
    iIndexBaudrate = cbBaudrate->currentIndex();
    sPort = cbPort->currentText();
    sBaudRate = baudRateText(iIndexBaudrate);
    if (iIndexBaudrate < 0) {
        // The settings named a rate the list does not offer (the port opener
        // knows 38400 to 115200 as well) and the user chose none: it stays.
        iIndexBaudrate = m_shown.iIndexBaudrate;
        sBaudRate = m_shown.sBaudRate;
    }
    connParam.iIndexBaudrate = iIndexBaudrate;
    connParam.iAddr = iAddr;
    connParam.sPort = sPort;
    connParam.sBaudRate = sBaudRate;
    emit signalAccept(connParam);
    accept();
    close();
}

void QConnectParam::slotDecline()
{
    reject();
    close();
}

void QConnectParam::fillPorts()
{
    // Keep what the user typed: clearing the list must not lose the name.
    const QString sTyped = cbPort->currentText();
    cbPort->clear();
    cbPort->addItems(portNames());
    cbPort->setCurrentText(sTyped);
    fitPortField();
}

void QConnectParam::fitPortField()
{
    // A port name of the system is a path ("/dev/ttyUSB0", a long
    // "/dev/serial/by-id/..." name): the field widens to show it whole (and
    // every name it offers), the dialog with it, as far as the screen
    // allows; the tool tip names the port in full beyond that.
    const QString sName = cbPort->currentText();
    const QFontMetrics fm(cbPort->font());
    int iText = fm.horizontalAdvance(QString(kPortChars, QLatin1Char('x')));
    iText = qMax(iText, fm.horizontalAdvance(sName));
    for (int i = 0; i < cbPort->count(); ++i)
        iText = qMax(iText, fm.horizontalAdvance(cbPort->itemText(i)));
    // The edit's margins and cursor, then the field's frame and arrow.
    iText += fm.horizontalAdvance(QLatin1Char('x'));
    QStyleOptionComboBox option;
    option.initFrom(cbPort);
    option.editable = true;
    int iField = cbPort->style()
                     ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(iText, fm.height()), cbPort)
                     .width();
    const int iBeside = sizeHint().width() - qMax(cbPort->sizeHint().width(), cbPort->minimumWidth());
    const QMargins frame = ui::frameAllowance(this);
    iField = qMin(iField, ui::screenArea().width() - frame.left() - frame.right() - iBeside);
    cbPort->setMinimumWidth(qMax(iField, 0));
    cbPort->setToolTip(sName);
}
