#include "qmastertablev741.h"
#include "ui_qmastertablev741.h"

QMasterTableV741::QMasterTableV741(QWidget *parent)
    : QMasterTableBase(TMasterTableLayout{typeDev741, true}, makeTableImage(g_cfg741), parent),
      ui(new Ui::QMasterTableV741)
{
    ui->setupUi(this);
    setWindowTitle(tr("Tables Velor741 configuration master"));
    initMasterTable(formWidgets(*ui));
}

QMasterTableV741::~QMasterTableV741()
{
    delete ui;
}
