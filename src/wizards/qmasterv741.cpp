/*
 * Builds the model 741 resource wizard over QMasterBase: the order of the three variant triples
 * matches the radio buttons given to initMaster, and each button's toggle passes its index 0, 1 or
 * 2 to variantToggled.
 */
#include "qmasterv741.h"
#include "ui_qmasterv741.h"

QMasterV741::QMasterV741(QWidget *parent)
    : QMasterBase(TMasterLayout{TWizardModel::V741, {{5, 4, 4}, {3, 3, 3}, {5, 2, 0}}}, parent),
      ui(new Ui::QMasterV741)
{
    ui->setupUi(this);
    initMaster(TMasterWidgets{
        ui->tabWidget, ui->pbNext, ui->pbBack, ui->pbCancel, {ui->rb5V4T4P, ui->rb3V3T3P, ui->rb5V2T0P}});
    setWindowTitle(tr("Velor741 configuration master"));
}

QMasterV741::~QMasterV741()
{
    delete ui;
}

void QMasterV741::on_rb5V4T4P_toggled(bool checked)
{
    variantToggled(0, checked);
}

void QMasterV741::on_rb3V3T3P_toggled(bool checked)
{
    variantToggled(1, checked);
}

void QMasterV741::on_rb5V2T0P_toggled(bool checked)
{
    variantToggled(2, checked);
}
