/*
 * Sets up the 742 New Rules table wizard: the shared base gets its layout and record, then the
 * form is built, titled and handed over.
 */
#include "qmastertable.h"
#include "ui_qmastertable.h"

QMasterTable::QMasterTable(QWidget *parent)
    : QMasterTableBase(TMasterTableLayout{typeDev742New, false, 0.0}, makeTableImage(g_cfg742New), parent),
      ui(new Ui::QMasterTable)
{
    ui->setupUi(this);
    setWindowTitle(tr("Tables Velor742 configuration master"));
    initMasterTable(formWidgets(*ui));
}

QMasterTable::~QMasterTable()
{
    delete ui;
}
