/*
 * Runs the device-type chooser of a new configuration. The constructor fills the combo with the
 * entry texts of the offered codes, skipping codes without text. Accept maps the current text back
 * to a code through entryText(), marks the configuration as new and closes the dialog.
 */
#include "qselectdialog.h"
#include "ui_qselectdialog.h"

#include "images/globals.h"

namespace {

/// The four models in the order the choice is tested.
constexpr int kTypes[] = {typeDev741, typeDev742New, typeDev742Old, typeDev743};

} // namespace

QSelectDialog::QSelectDialog(QList<int> listTypes, QWidget *parent)
    : QDialog(parent), ui(new Ui::QSelectDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("Deice type"));
    for (int iType : listTypes) {
        const QString sText = entryText(iType);
        if (!sText.isEmpty())
            ui->cbDevType->addItem(sText);
    }
    ui->cbDevType->setCurrentIndex(0);
}

QSelectDialog::~QSelectDialog()
{
    delete ui;
}

QString QSelectDialog::entryText(int iType)
{
    switch (iType) {
    case typeDev741:
        return tr("Velor-741");
    case typeDev742Old:
        return tr("Velor-742 old rules");
    case typeDev742New:
        return tr("Velor-742 new rules");
    case typeDev743:
        return tr("Velor-743");
    default:
        return QString();
    }
}

void QSelectDialog::setDevTypeIndex(uchar iIndex)
{
    ui->cbDevType->setCurrentIndex(iIndex);
}

void QSelectDialog::on_cbDevType_activated(int) {}

void QSelectDialog::on_pbAccept_clicked()
{
    g_sIdCfg = QStringLiteral("-1");
    const QString sChosen = ui->cbDevType->currentText();
    // Each type of kTypes is tested in turn, so a later match overwrites an earlier one. When no
    // entry text is contained in the choice, as with an empty combo, iTypeDev keeps its previous
    // value while g_sIdCfg is still set.
    for (int iType : kTypes)
        if (!sChosen.isEmpty() && sChosen.contains(entryText(iType)))
            iTypeDev = iType;
    accept();
}

void QSelectDialog::on_pbDecline_clicked()
{
    reject();
}
