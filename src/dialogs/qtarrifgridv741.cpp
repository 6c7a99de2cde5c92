/*
 * Builds its own form and hands its widgets to the shared base, fixed to the 741 record type.
 */
#include "qtarrifgridv741.h"
#include "ui_qtarrifgridv741.h"

#include "images/imagecommon.h"

QTarrifGridV741::QTarrifGridV741(QWidget *parent) : QTarrifGridBase(parent), ui(new Ui::QTarrifGridV741)
{
    ui->setupUi(this);
    init(tarrifWidgets(*ui), typeDev741);
}

QTarrifGridV741::~QTarrifGridV741()
{
    delete ui;
}
