/*
 * Builds the measuring-system dialog of model 742 under new rules: the base binds typeDev742New's
 * image, then the form is set up and its widgets are handed to init().
 */
#include "qsystconf742new.h"
#include "ui_qsystconf742new.h"

QSystConf742New::QSystConf742New(uchar iNumSyst, QString sNameSyst, QMap<int, QString> mapParams,
                                 QMap<int, QString> &mapDescr, QList<uchar> listKindPos, QWidget *parent)
    : QSystConfBase(typeDev742New, iNumSyst, sNameSyst, mapParams, mapDescr, listKindPos, parent),
      ui(new Ui::QSystConf742New)
{
    ui->setupUi(this);
    init(systConfWidgets(*ui));
}

QSystConf742New::~QSystConf742New()
{
    delete ui;
}
