/*
 * Builds model 743's measuring-system dialog: the base binds typeDev743's image, then the form is
 * set up and its widgets are handed to init(), which needs them.
 */
#include "qsystconf743.h"
#include "ui_qsystconf743.h"

QSystConf743::QSystConf743(uchar iNumSyst, QString sNameSyst, QMap<int, QString> mapParams,
                           QMap<int, QString> &mapDescr, QList<uchar> listKindPos, QWidget *parent)
    : QSystConfBase(typeDev743, iNumSyst, sNameSyst, mapParams, mapDescr, listKindPos, parent),
      ui(new Ui::QSystConf743)
{
    ui->setupUi(this);
    init(systConfWidgets(*ui));
}

QSystConf743::~QSystConf743()
{
    delete ui;
}
