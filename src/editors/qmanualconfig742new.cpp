#include "qmanualconfig742new.h"

#include "dialogs/qfunct742new.h"
#include "ui_qmanualconfig742new.h"

const TManualConfigLayout &QManualConfig742New::layout742New()
{
    static const TManualConfigLayout layout{
        typeDev742New,
        "QManualConfig742New",
        QT_TRANSLATE_NOOP("QManualConfig742New", "Velor742 configuration"),
        6,
        6,
        6,     // passport rows: flowmeters, thermometers, pressure meters
        1.5,   // growth of a "Replace" row
        true,  // a removed row clears its whole record
        true,  // default marks and currents, kept by a change of type
        true,  // "Vmin", "Vmax", "NoWater" only for a New-Rules device
        false, // the energy table runs no cell check
        "Velor742",
        &execFunct<QFunct742New>,
    };
    return layout;
}

QManualConfig742New::QManualConfig742New(QWidget *parent)
    : QManualConfigBase(layout742New(), makeEditorImage(g_cfg742New), parent), ui(new Ui::QManualConfig742New)
{
    ui->setupUi(this);
    initEditor(manualConfigWidgets(ui));
}

QManualConfig742New::~QManualConfig742New()
{
    delete ui;
}
