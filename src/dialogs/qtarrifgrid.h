#pragma once
/// \file qtarrifgrid.h
/// Tariff grid dialog on the record of the current device type `g_iDevType` (742 Old rules, 742 New Rules,
/// 743): the shared tariff dialog with its own form.

#include "dialogs/qtarrifgridbase.h"

namespace Ui {
class QTarrifGrid;
}

class QTarrifGrid : public QTarrifGridBase
{
    Q_OBJECT

public:
    explicit QTarrifGrid(QWidget *parent = nullptr);
    ~QTarrifGrid() override;

private:
    Ui::QTarrifGrid *ui;
};
