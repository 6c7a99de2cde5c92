#include "qmastertable.h"
#include "ui_qmastertable.h"

QMasterTable::QMasterTable(QWidget *parent)
    : QMasterTableBase(TMasterTableLayout{typeDev742New, "Velor742", false}, makeTableImage(g_cfg742New),
                       parent),
      ui(new Ui::QMasterTable)
{
    ui->setupUi(this);
    setWindowTitle(tr("Tables Velor742 configuration master"));
    initMasterTable(TMasterTableWidgets{ui->tableVolumes, ui->tableTemperatures, ui->tablePressures,
                                        ui->tableSubsyst, ui->cbUnitsPress, ui->cbUnitsEnergy,
                                        ui->labCodePattern, ui->labRendition, ui->pbElectEnergConfig,
                                        ui->gbTimeSeasons, ui->verticalLayout_7});
}

QMasterTable::~QMasterTable()
{
    delete ui;
}
