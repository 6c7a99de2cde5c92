/*
 * Builds the model 741 formula dialog by handing its generated form and the image of g_cfg741 to
 * the shared initForm.
 */
#include "qfunct741.h"
#include "ui_qfunct741.h"

#include "images/globals.h"

QFunct741::QFunct741(int iMode, uchar iNumChannel, int iTypeTable, QStringList listParams, uchar bReplace,
                     QWidget *parent)
    : QFunctBase(parent), ui(new Ui::QFunct741)
{
    initForm(*ui, g_cfg741.image(), false, iMode, iNumChannel, iTypeTable, listParams, bReplace);
}

QFunct741::~QFunct741()
{
    // The form object was allocated in the constructor and is owned only by this dialog.
    delete ui;
}
