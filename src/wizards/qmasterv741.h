#pragma once
/// \file qmasterv741.h
/// The resource wizard of model 741: its form and device variants over the
/// shared behaviour of `QMasterBase`.

#include "qmasterbase.h"

namespace Ui {
class QMasterV741;
}

class QMasterV741 : public QMasterBase
{
    Q_OBJECT

public:
    explicit QMasterV741(QWidget *parent = nullptr);
    ~QMasterV741() override;

private slots:
    void on_rb5V4T4P_toggled(bool checked);
    void on_rb3V3T3P_toggled(bool checked);
    void on_rb5V2T0P_toggled(bool checked);

private:
    Ui::QMasterV741 *ui;
};
