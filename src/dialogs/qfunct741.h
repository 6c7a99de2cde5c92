#pragma once
/// \file qfunct741.h
/// Formula dialog of model 741: the shared formula dialog on the image of
/// `g_cfg741`, with its own form and translation context.

#include "dialogs/qfunctbase.h"

namespace Ui {
class QFunct741;
}

class QFunct741 : public QFunctBase
{
    Q_OBJECT

public:
    /// `iMode`: formula kind (0 heat, 1 mass, 3 sum/difference, 4 average);
    /// `iNumChannel`: 0-based row of the edited channel; `iTypeTable`: its
    /// table (`QTypeTable` 0-4); `listParams`: the names offered
    /// (formula::dialogParams()); `bReplace`: 1 for a mass row on "Replace".
    QFunct741(int iMode, uchar iNumChannel, int iTypeTable, QStringList listParams, uchar bReplace,
              QWidget *parent = nullptr);
    ~QFunct741() override;

private:
    Ui::QFunct741 *ui;
};
