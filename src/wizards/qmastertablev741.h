#pragma once
/// \file qmastertablev741.h
/// The table wizard of model 741: its form and record over the
/// shared behaviour of `QMasterTableBase`.

#include "qmastertablebase.h"

namespace Ui {
class QMasterTableV741;
}

class QMasterTableV741 : public QMasterTableBase
{
    Q_OBJECT

public:
    explicit QMasterTableV741(QWidget *parent = nullptr);
    ~QMasterTableV741() override;

private:
    Ui::QMasterTableV741 *ui;
};
