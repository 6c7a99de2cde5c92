#include "qmanualconfig742new.h"

#include "dialogs/qfunct742new.h"
#include "editorcolumns.h"
#include "ui_qmanualconfig742new.h"

const TManualConfigLayout &QManualConfig742New::layout742New()
{
    static const TManualConfigLayout layout{
        typeDev742New,
        "QManualConfig742New",
        QT_TRANSLATE_NOOP("QManualConfig742New", "Velor742 configuration"),
        QT_TRANSLATE_NOOP("QManualConfig742New", "Velor742 (New Rules) №"),
        QT_TRANSLATE_NOOP("QManualConfig742New", " configuration"),
        6,
        6,
        6,    // passport rows: flowmeters, thermometers, pressure meters
        1.5,  // growth of a "Replace" row
        true, // a removed row clears its whole record
        true, // a change of type keeps the marks and currents shown
        true, // "Vmin", "Vmax", "NoWater" only for a New-Rules device
        &columns742New,
        &editorlogic::typePlan,
        cellrules::cellRules(false), // the energy table is not checked
        &execFunct<QFunct742New>,
    };
    return layout;
}

QManualConfig742New::QManualConfig742New(QWidget *parent)
    : QManualConfigBase(layout742New(), makeEditorImage(g_cfg742New), parent), ui(new Ui::QManualConfig742New)
{
    ui->setupUi(this);
    initEditor();
}

QManualConfig742New::~QManualConfig742New()
{
    delete ui;
}
