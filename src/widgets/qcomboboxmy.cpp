/*
 * Emits droppedDown before the base class opens the popup list.
 */
#include "qcomboboxmy.h"

QComboBoxMy::QComboBoxMy(QWidget *parent) : QComboBox(parent) {}

void QComboBoxMy::showPopup()
{
    emit droppedDown();
    QComboBox::showPopup();
}
