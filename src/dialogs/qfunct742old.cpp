#include "qfunct742old.h"
#include "ui_qfunct742old.h"

#include "images/formula.h"
#include "images/globals.h"

QFunct742Old::QFunct742Old(int iMode, uchar iNumChannel, int iTypeTable, QStringList listParams, uchar bReplace,
                     QWidget *parent)
    : QFunctBase(parent), ui(new Ui::QFunct742Old)
{
    ui->setupUi(this);
    TFunctModel model;
    model.pSources = formula::recordSources(g_cfg742Old.image(), QTypeTable(iTypeTable), iNumChannel);
    init(functWidgets(*ui), model, iMode, iNumChannel, iTypeTable, listParams, bReplace);
}

QFunct742Old::~QFunct742Old() { delete ui; }
