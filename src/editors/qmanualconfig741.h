#pragma once
/// \file qmanualconfig741.h
/// Manual editor of model 741: its form over the shared editor, on the
/// record `g_cfg741`.

#include "editors/qmanualconfigbase.h"

namespace Ui {
class QManualConfig741;
}

class QManualConfig741 : public QManualConfigBase
{
    Q_OBJECT

public:
    explicit QManualConfig741(QWidget *parent = nullptr);
    ~QManualConfig741() override;

    /// What the model brings to the shared editor.
    static const TManualConfigLayout &layout741();

private:
    Ui::QManualConfig741 *ui;
};
