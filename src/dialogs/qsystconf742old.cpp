/*
 * Builds the measuring-system dialog of model 742 under old rules: the base binds typeDev742Old's
 * image, then the form is set up and its widgets are handed to init().
 */
#include "qsystconf742old.h"
#include "ui_qsystconf742old.h"

QSystConf742Old::QSystConf742Old(uchar iNumSyst, QString sNameSyst, QMap<int, QString> mapParams,
                                 QMap<int, QString> &mapDescr, QList<uchar> listKindPos, QWidget *parent)
    : QSystConfBase(typeDev742Old, iNumSyst, sNameSyst, mapParams, mapDescr, listKindPos, parent),
      ui(new Ui::QSystConf742Old)
{
    ui->setupUi(this);
    init(systConfWidgets(*ui));
}

QSystConf742Old::~QSystConf742Old()
{
    delete ui;
}
