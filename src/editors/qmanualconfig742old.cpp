#include "qmanualconfig742old.h"

#include "dialogs/qfunct742old.h"
#include "editorcolumns.h"
#include "ui_qmanualconfig742old.h"

const TManualConfigLayout &QManualConfig742Old::layout742Old()
{
    static const TManualConfigLayout layout{
        typeDev742Old,
        "QManualConfig742Old",
        QT_TRANSLATE_NOOP("QManualConfig742Old", "Velor742 configuration"),
        QT_TRANSLATE_NOOP("QManualConfig742Old", "Velor742 (Old Rules) №"),
        QT_TRANSLATE_NOOP("QManualConfig742Old", " configuration"),
        6,
        6,
        6,     // passport rows: flowmeters, thermometers, pressure meters
        1.5,   // growth of a "Replace" row
        true,  // a removed row clears its whole record
        true,  // a change of type keeps the marks and currents shown (a new row's defaults)
        false, // the five volume types are the model's own list
        &columns742Old,
        &editorlogic::typePlanOldRules,
        cellrules::cellRulesOldRules(), // the energy table is not checked
        &execFunct<QFunct742Old>,
        // Constants up to 9999999 with two decimals; pressures in kgf/sm2, 0..26.
        {9999999, 2, 26, 26},
        true,  // a removal leaves the new count in the image
        QSize(), // the add and remove buttons keep the size their layout gives
        false, // the power control is the user's whatever the input
        true,  // a volume type chosen again rebuilds its row again
    };
    return layout;
}

QManualConfig742Old::QManualConfig742Old(QWidget *parent)
    : QManualConfigBase(layout742Old(), makeEditorImage(g_cfg742Old), parent), ui(new Ui::QManualConfig742Old)
{
    ui->setupUi(this);
    initEditor();
}

QManualConfig742Old::~QManualConfig742Old()
{
    delete ui;
}
