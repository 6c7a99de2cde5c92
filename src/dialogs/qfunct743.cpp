/*
 * Builds the model 743 formula dialog from its form and the image of g_cfg743, passing true where
 * the other models pass false.
 */
#include "qfunct743.h"
#include "ui_qfunct743.h"

#include "images/globals.h"

QFunct743::QFunct743(int iMode, uchar iNumChannel, int iTypeTable, QStringList listParams, uchar bReplace,
                     QWidget *parent)
    : QFunctBase(parent), ui(new Ui::QFunct743)
{
    initForm(*ui, g_cfg743.image(), true, iMode, iNumChannel, iTypeTable, listParams, bReplace);
}

QFunct743::~QFunct743()
{
    // Frees the form allocated in the constructor.
    delete ui;
}
