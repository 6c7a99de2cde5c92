#pragma once
/// \file qcomboboxmy.h
/// A combo box that announces that its list is about to open, so that a
/// receiver connected directly can refill the list before it is shown.

#include <QComboBox>

class QComboBoxMy : public QComboBox
{
    Q_OBJECT
public:
    explicit QComboBoxMy(QWidget *parent = nullptr);
    /// Emits droppedDown(), then opens the list.
    void showPopup() override;

signals:
    void droppedDown();
};
