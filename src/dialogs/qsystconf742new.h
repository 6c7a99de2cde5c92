#pragma once
/// \file qsystconf742new.h
/// Measuring-system dialog of model 742 under New Rules (`g_cfg742New`): the shared
/// dialog with its own form, on the image of its model whatever the current
/// device type.

#include "dialogs/qsystconfbase.h"

namespace Ui {
class QSystConf742New;
}

class QSystConf742New : public QSystConfBase
{
    Q_OBJECT

public:
    /// `iNumSyst`: 0-based subsystem (the editor's subsystem row);
    /// `sNameSyst`: its name, for the title; `mapParams`, `mapDescr`,
    /// `listKindPos`: the parameters offered (subsyst::paramList()).
    /// `mapDescr` is held by reference and must outlive the dialog.
    QSystConf742New(uchar iNumSyst, QString sNameSyst, QMap<int, QString> mapParams,
                    QMap<int, QString> &mapDescr, QList<uchar> listKindPos, QWidget *parent = nullptr);
    ~QSystConf742New() override;

private:
    Ui::QSystConf742New *ui;
};
