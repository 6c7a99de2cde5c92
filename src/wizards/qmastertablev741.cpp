/*
 * Builds the model 741 table wizard: the base gets a typeDev741 layout and an image of g_cfg741,
 * then the widgets setupUi created.
 */
#include "qmastertablev741.h"
#include "ui_qmastertablev741.h"

#include <limits>

QMasterTableV741::QMasterTableV741(QWidget *parent)
    : QMasterTableBase(TMasterTableLayout{typeDev741, true, std::numeric_limits<double>::quiet_NaN()},
                       makeTableImage(g_cfg741), parent),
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
