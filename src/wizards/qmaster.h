#pragma once
/// \file qmaster.h
/// The resource wizard of model 742 under New Rules (device type 7421): its
/// form and device variants over the shared behaviour of `QMasterBase`.

#include "qmasterbase.h"

namespace Ui {
class QMaster;
}

class QMaster : public QMasterBase
{
    Q_OBJECT

public:
    explicit QMaster(QWidget *parent = nullptr);
    ~QMaster() override;

private slots:
    void on_rb6V6T6P_toggled(bool checked);
    void on_rb4V4T4P_toggled(bool checked);
    void on_rb4V4T0P_toggled(bool checked);

private:
    Ui::QMaster *ui;
};
