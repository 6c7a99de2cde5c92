#pragma once
/// \file qsystconf743.h
/// Measuring-system dialog of model 743 (`g_cfg743`): the shared
/// dialog with its own form, on the image of its model whatever the current
/// device type.

#include "dialogs/qsystconfbase.h"

namespace Ui {
class QSystConf743;
}

class QSystConf743 : public QSystConfBase
{
    Q_OBJECT

public:
    /// `iNumSyst`: 0-based subsystem (the editor's subsystem row);
    /// `sNameSyst`: its name, for the title; `mapParams`, `mapDescr`,
    /// `listKindPos`: the parameters offered (subsyst::paramList()).
    /// `mapDescr` is held by reference and must outlive the dialog.
    QSystConf743(uchar iNumSyst, QString sNameSyst, QMap<int, QString> mapParams,
                 QMap<int, QString> &mapDescr, QList<uchar> listKindPos, QWidget *parent = nullptr);
    ~QSystConf743() override;

private:
    Ui::QSystConf743 *ui;
};
