/*
 * Builds the model 742Old formula dialog by passing its generated form and the image of
 * g_cfg742Old to the shared initForm.
 */
#include "qfunct742old.h"
#include "ui_qfunct742old.h"

#include "images/globals.h"

QFunct742Old::QFunct742Old(int iMode, uchar iNumChannel, int iTypeTable, QStringList listParams,
                           uchar bReplace, QWidget *parent)
    : QFunctBase(parent), ui(new Ui::QFunct742Old)
{
    initForm(*ui, g_cfg742Old.image(), false, iMode, iNumChannel, iTypeTable, listParams, bReplace);
}

QFunct742Old::~QFunct742Old()
{
    // Frees the form allocated in the constructor.
    delete ui;
}
