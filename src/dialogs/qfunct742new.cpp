/*
 * Builds the model 742New formula dialog by passing its generated form and the image of
 * g_cfg742New to the shared initForm.
 */
#include "qfunct742new.h"
#include "ui_qfunct742new.h"

#include "images/globals.h"

QFunct742New::QFunct742New(int iMode, uchar iNumChannel, int iTypeTable, QStringList listParams,
                           uchar bReplace, QWidget *parent)
    : QFunctBase(parent), ui(new Ui::QFunct742New)
{
    initForm(*ui, g_cfg742New.image(), false, iMode, iNumChannel, iTypeTable, listParams, bReplace);
}

QFunct742New::~QFunct742New()
{
    // Frees the form allocated in the constructor.
    delete ui;
}
