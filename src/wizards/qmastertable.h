#pragma once
/// \file qmastertable.h
/// The table wizard of model 742 New Rules (device type 7421): its form and record over the
/// shared behaviour of `QMasterTableBase`.

#include "qmastertablebase.h"

namespace Ui {
class QMasterTable;
}

class QMasterTable : public QMasterTableBase
{
    Q_OBJECT

public:
    explicit QMasterTable(QWidget *parent = nullptr);
    ~QMasterTable() override;

private:
    Ui::QMasterTable *ui;
};
