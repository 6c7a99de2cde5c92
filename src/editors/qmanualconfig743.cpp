#include "qmanualconfig743.h"

#include "dialogs/qfunct743.h"
#include "editorcolumns.h"
#include "images/floatcast.h"
#include "rules/rules743.h"
#include "store/programdir.h"
#include "store/settingsfiles.h"
#include "ui_qmanualconfig743.h"
#include "widgets/uiservice.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

const TManualConfigLayout &QManualConfig743::layout743()
{
    static const TManualConfigLayout layout{
        typeDev743,
        "QManualConfig743",
        QT_TRANSLATE_NOOP("QManualConfig743", "Velor743 configuration"),
        QT_TRANSLATE_NOOP("QManualConfig743", "Velor743 "),
        QT_TRANSLATE_NOOP("QManualConfig743", " configuration"),
        6,
        6,
        6,     // passport rows: flowmeters, thermometers, pressure meters
        1.5,   // growth of a "Replace" row
        true,  // a removed row clears its whole record
        false, // every cell a type rebuilds starts empty
        false, // the volume types are the same for every device
        &columns743,
        &editorlogic::typePlan,
        cellrules::cellRules743(),
        &execFunct<QFunct743>,
        // constants 0..9999 with three decimals; a pressure's replacement
        // value in the range its dialog names, 0..26; a volume's or a
        // temperature's between the row's marks
        {9999, 3, 9999, 26, true},
        false,         // a removal leaves the count of the table before it
        QSize(16, 16), // the big-monitor layout's add and remove buttons
        true,          // the power control of an input's flowmeter follows the row's type
        false,         // a volume type chosen again changes nothing
        true,          // Alt+I names the combo box it was pressed in, nothing goes into the title
        true,          // a list of watched volumes starts with "not selected"
        QT_TRANSLATE_NOOP("QManualConfigBase", "Pulses"), // the sensors of pulse inputs
        true, // a configuration stored over its history row says nothing when it succeeds
        true, // a new input combo starts on "not selected": no input is chosen for the user
    };
    return layout;
}

QManualConfig743::QManualConfig743(QWidget *parent)
    : QManualConfigBase(layout743(),
                        std::make_unique<QEditorImage743>(g_cfg743, [this] { return steelTypes(); }), parent),
      ui(new Ui::QManualConfig743)
{
    ui->setupUi(this);
    initEditor();
    prepareBankTable();
}

QManualConfig743::~QManualConfig743()
{
    delete ui;
}

QStringList QManualConfig743::steelTypes()
{
    QStringList lsRefused;
    const QStringList steels = settingsfiles::readSteelTypes(programdir::file(QStringLiteral("cfg/tech.ini")),
                                                             tr("No value"), &lsRefused);
    for (const QString &sLine : lsRefused)
        emit sigError(sLine);
    return steels;
}

// ---- the model's part of loading and storing -------------------------------------------

void QManualConfig743::loadBeforeRows(const loadrules::TLoadPlan &plan)
{
    // The banks come first, so that the bank combos of the rows list them.
    // Each bank added becomes current, so the last one is, as after adding
    // them by hand: a removal right after opening takes the last bank. The
    // table still opens at its start, the names and descriptions in sight
    // (a hidden view would otherwise scroll to its current cell when shown).
    QTableWidget *t = ui->tableAppendixParams;
    const bool bAutoScroll = t->hasAutoScroll();
    t->setAutoScroll(false);
    for (const QStringList &cells : plan.banks) {
        on_pbAddAppendixBank_clicked();
        setBankColumn(t->columnCount() - 1, cells);
    }
    t->setAutoScroll(bAutoScroll);
    t->horizontalScrollBar()->setValue(0);
}

void QManualConfig743::loadAfterRows(const loadrules::TLoadPlan &plan)
{
    setPatmText(plan.sPatm);
}

void QManualConfig743::setPatmText(const QString &sText)
{
    // The filter of lePatm is for typing: a number the editor shows keeps
    // its sign and exponent, so that it is stored as it was. A text that
    // is no finite number is filtered as if typed.
    const std::optional<float> f = floatcast::floatOfText(sText);
    const QSignalBlocker blocker(f && std::isfinite(*f) ? ui->lePatm : nullptr);
    ui->lePatm->setText(sText);
}

void QManualConfig743::readModelForm(form::TFormState &f) const
{
    const QTableWidget *t = ui->tableAppendixParams;
    for (int c = 2; c < t->columnCount(); ++c) {
        QStringList cells;
        for (int r = 0; r < t->rowCount(); ++r)
            cells << (t->item(r, c) ? t->item(r, c)->text() : QString());
        f.banks << cells;
    }
    f.sPatm = ui->lePatm->text();
}

bool QManualConfig743::checkModelForm()
{
    // A range extension has no code in a 743 configuration: stored, it would
    // read as a current input.
    const QTableWidget *press = paramTable(typeTablePress);
    for (int r = 0; press && r < press->rowCount(); ++r) {
        const QTableWidgetItem *type = press->item(r, 1);
        if (type && type->text() == QLatin1String("5")) {
            ui::warning(this, tr("Warning"),
                        tr("Pressure p%1 is a range extension, which a 743 configuration has no code for.\n"
                           "Choose another type of source for it before storing.")
                            .arg(r + 1));
            ui->tabWidget->setCurrentIndex(1);
            return false;
        }
    }
    float fPatm = 0;
    if (!rules743::patmValue(ui->lePatm->text(), &fPatm)) {
        ui::warning(this, tr("Warning"),
                    tr("Enter the atmospheric pressure \"Patm\" on the page \"Appendix papameters\" before "
                       "storing."));
        ui->tabWidget->setCurrentIndex(3);
        ui->lePatm->setFocus();
        return false;
    }
    return true;
}

void QManualConfig743::pressureUnitChanged(int iFrom, int iTo)
{
    // The atmospheric pressure is given in the pressures' unit.
    if (iFrom != iTo) {
        bool bOk = false;
        const double d = ui->lePatm->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&bOk);
        if (bOk)
            setPatmText(QString::number(d * cellrules::unitFactor(iTo), 'g', 6));
    }
    const QStringList units = codes::unitsPressLabels();
    ui->labUnits->setText(QLatin1Char(' ') + units.value(iTo));
}
