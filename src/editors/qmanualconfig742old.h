#pragma once
/// \file qmanualconfig742old.h
/// Manual editor of model 742 under Old rules: its form over the shared
/// editor, on the record `g_cfg742Old`.

#include "editors/qmanualconfigbase.h"

namespace Ui {
class QManualConfig742Old;
}

class QManualConfig742Old : public QManualConfigBase
{
    Q_OBJECT

public:
    explicit QManualConfig742Old(QWidget *parent = nullptr);
    ~QManualConfig742Old() override;

    /// What the model brings to the shared editor.
    static const TManualConfigLayout &layout742Old();

private:
    Ui::QManualConfig742Old *ui;
};
