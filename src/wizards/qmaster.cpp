/*
 * Fits the model 742 form onto QMasterBase. The constructor passes the model and its three
 * variants' V/T/P input counts, and each variant radio button forwards its index to
 * variantToggled.
 */
#include "qmaster.h"
#include "ui_qmaster.h"

// The variant order must match the radio order given to initMaster, since variantToggled indexes
// both by one number. Index 2, for example, is 4 V, 4 T, 0 P.
QMaster::QMaster(QWidget *parent)
    : QMasterBase(TMasterLayout{TWizardModel::V742New, {{6, 6, 6}, {4, 4, 4}, {4, 4, 0}}}, parent),
      ui(new Ui::QMaster)
{
    ui->setupUi(this);
    initMaster(TMasterWidgets{
        ui->tabWidget, ui->pbNext, ui->pbBack, ui->pbCancel, {ui->rb6V6T6P, ui->rb4V4T4P, ui->rb4V4T0P}});
    setWindowTitle(tr("Velor742 configuration master"));
}

QMaster::~QMaster()
{
    delete ui;
}

void QMaster::on_rb6V6T6P_toggled(bool checked)
{
    variantToggled(0, checked);
}

void QMaster::on_rb4V4T4P_toggled(bool checked)
{
    variantToggled(1, checked);
}

void QMaster::on_rb4V4T0P_toggled(bool checked)
{
    variantToggled(2, checked);
}
