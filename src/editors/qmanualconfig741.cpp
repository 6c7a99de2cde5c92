#include "qmanualconfig741.h"

#include "dialogs/qfunct741.h"
#include "editorcolumns.h"
#include "ui_qmanualconfig741.h"

const TManualConfigLayout &QManualConfig741::layout741()
{
    static const TManualConfigLayout layout{
        typeDev741,
        "QManualConfig741",
        QT_TRANSLATE_NOOP("QManualConfig741", "Velor741 configuration"),
        QT_TRANSLATE_NOOP("QManualConfig741", "Velor741 №"),
        QT_TRANSLATE_NOOP("QManualConfig741", " configuration"),
        5,
        4,
        4,     // passport rows: flowmeters, thermometers, pressure meters
        1.3,   // growth of a "Replace" row
        false, // a removed row clears only its name
        false, // every cell a type rebuilds starts empty
        false, // the volume types are the same for every device
        &columns741,
        &editorlogic::typePlan,
        cellrules::cellRules(true), // the energies' names are cut too
        &execFunct<QFunct741>,
    };
    return layout;
}

QManualConfig741::QManualConfig741(QWidget *parent)
    : QManualConfigBase(layout741(), makeEditorImage(g_cfg741), parent), ui(new Ui::QManualConfig741)
{
    ui->setupUi(this);
    initEditor();
}

QManualConfig741::~QManualConfig741()
{
    delete ui;
}
