/*
 * Builds its generated form and hands its widgets to the shared base, serving g_iDevType's record.
 */
#include "qtarrifgrid.h"
#include "ui_qtarrifgrid.h"

#include "images/imagecommon.h"

QTarrifGrid::QTarrifGrid(QWidget *parent) : QTarrifGridBase(parent), ui(new Ui::QTarrifGrid)
{
    ui->setupUi(this);
    init(tarrifWidgets(*ui), 0);
}

QTarrifGrid::~QTarrifGrid()
{
    delete ui;
}
