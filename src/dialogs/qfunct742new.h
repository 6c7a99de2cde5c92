#pragma once
/// \file qfunct742new.h
/// Formula dialog of model 742New: the shared formula dialog on the image of
/// `g_cfg742New`, with its own form and translation context.

#include "dialogs/qfunctbase.h"

namespace Ui {
class QFunct742New;
}

class QFunct742New : public QFunctBase
{
    Q_OBJECT

public:
    /// `iMode`: formula kind (0 heat, 1 mass, 3 sum/difference, 4 average);
    /// `iNumChannel`: 0-based row of the edited channel; `iTypeTable`: its
    /// table (`QTypeTable` 0-4); `listParams`: the names offered
    /// (formula::dialogParams()); `bReplace`: 1 for a mass row on "Replace".
    QFunct742New(int iMode, uchar iNumChannel, int iTypeTable, QStringList listParams, uchar bReplace,
                 QWidget *parent = nullptr);
    ~QFunct742New() override;

private:
    Ui::QFunct742New *ui;
};
