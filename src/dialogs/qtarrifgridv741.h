#pragma once
/// \file qtarrifgridv741.h
/// Tariff grid dialog on the 741 record `g_cfg741`:
/// the shared tariff dialog with its own form.

#include "dialogs/qtarrifgridbase.h"

namespace Ui {
class QTarrifGridV741;
}

class QTarrifGridV741 : public QTarrifGridBase
{
    Q_OBJECT

public:
    explicit QTarrifGridV741(QWidget *parent = nullptr);
    ~QTarrifGridV741() override;

private:
    Ui::QTarrifGridV741 *ui;
};
