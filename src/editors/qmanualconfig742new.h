#pragma once
/// \file qmanualconfig742new.h
/// Manual editor of model 742 under New Rules: its form over the shared
/// editor, on the record `g_cfg742New`.

#include "editors/qmanualconfigbase.h"

namespace Ui {
class QManualConfig742New;
}

class QManualConfig742New : public QManualConfigBase
{
    Q_OBJECT

public:
    explicit QManualConfig742New(QWidget *parent = nullptr);
    ~QManualConfig742New() override;

    /// What the model brings to the shared editor.
    static const TManualConfigLayout &layout742New();

private:
    Ui::QManualConfig742New *ui;
};
