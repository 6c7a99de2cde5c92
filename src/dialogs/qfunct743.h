#pragma once
/// \file qfunct743.h
/// Formula dialog of model 743: the shared formula dialog on the image of
/// `g_cfg743`, with its own form and translation context, offering besides
/// the family's kinds the 743's pressure-drop (5), volume-temperature-pressure
/// (6) and range-extension (7) formulas.

#include "dialogs/qfunctbase.h"

namespace Ui {
class QFunct743;
}

class QFunct743 : public QFunctBase
{
    Q_OBJECT

public:
    /// `iMode`: formula kind (0 heat, 1 mass, 3 sum/difference, 4 average,
    /// 5 F(dP,p,t), 6 F(v,t,p), 7 range extension);
    /// `iNumChannel`: 0-based row of the edited channel; `iTypeTable`: its
    /// table (`QTypeTable` 0-4); `listParams`: the names offered
    /// (formula::dialogParams()); `bReplace`: 1 for a mass sum on "Replace" (one added and one subtracted
    /// mass are offered; nothing is cleared).
    QFunct743(int iMode, uchar iNumChannel, int iTypeTable, QStringList listParams, uchar bReplace,
              QWidget *parent = nullptr);
    ~QFunct743() override;

private:
    Ui::QFunct743 *ui;
};
