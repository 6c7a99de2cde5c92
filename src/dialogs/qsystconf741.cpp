/*
 * Builds model 741's measuring-system dialog: the base binds typeDev741's image, then the form is
 * set up and its widgets go to init(), which needs them to exist.
 */
#include "qsystconf741.h"
#include "ui_qsystconf741.h"

QSystConf741::QSystConf741(uchar iNumSyst, QString sNameSyst, QMap<int, QString> mapParams,
                           QMap<int, QString> &mapDescr, QList<uchar> listKindPos, QWidget *parent)
    : QSystConfBase(typeDev741, iNumSyst, sNameSyst, mapParams, mapDescr, listKindPos, parent),
      ui(new Ui::QSystConf741)
{
    ui->setupUi(this);
    init(systConfWidgets(*ui));
}

QSystConf741::~QSystConf741()
{
    delete ui;
}
