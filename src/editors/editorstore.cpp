// Accepting and declining a manual editor: the checks before storing, the
// form read into plain data (written by images/formwriters.h through the
// editor's image) and the store (store/cfgdatabase.h).
#include "qmanualconfigbase.h"

#include "editorshared.h"
#include "store/cfgdatabase.h"
#include "widgets/rowwidgets.h"
#include "widgets/uiservice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>

using namespace editorlogic;
using namespace editorshared;

namespace {

QString textOf(const QTableWidget *table, int iRow, int iColumn)
{
    const QTableWidgetItem *item = table->item(iRow, iColumn);
    return item ? item->text() : QString();
}

int indexOf(const QComboBox *combo)
{
    return combo ? combo->currentIndex() : form::kNoCombo;
}

} // namespace

// ---- the form as data ----------------------------------------------------------------

form::TParamRow QManualConfigBase::paramRow(QTypeTable table, int iRow) const
{
    const QTableWidget *t = paramTable(table);
    form::TParamRow row;
    for (int c = 0; c < t->columnCount(); ++c)
        row.cells << textOf(t, iRow, c);
    const QComboBox *type = m_rowCombos.find(rowType, table, iRow);
    row.iType = type ? type->currentIndex() : form::kNoEntry;
    row.iSource = indexOf(m_rowCombos.find(rowSource, table, iRow));
    if (const QComboBox *emergency = m_rowCombos.find(rowEmergency, table, iRow)) {
        row.iEmergency = emergency->currentIndex();
        row.sEmergencyText = emergency->currentText();
    }
    row.iAveraging = indexOf(m_rowCombos.find(rowAveraging, table, iRow));
    row.iCoherenceType = indexOf(m_rowCombos.find(rowCoherenceType, table, iRow));
    row.iCoherenceChannel = indexOf(m_rowCombos.find(rowCoherenceChannel, table, iRow));
    row.iMassControl = indexOf(m_rowCombos.find(rowMassControl, table, iRow));
    row.iBank = indexOf(m_rowCombos.find(rowBank, table, iRow));
    return row;
}

form::TDeviceRow QManualConfigBase::deviceRow(QTypeTable devices, int iRow) const
{
    const QTableWidget *table = deviceTable(devices);
    form::TDeviceRow row;
    for (int c = 0; c < table->columnCount(); ++c)
        row.cells << textOf(table, iRow, c);
    const TDeviceRowWidgets w = deviceWidgets(devices, iRow);
    row.iCombo = indexOf(w.combo);
    if (const QDateEdit *date = w.date)
        if (!date->property(kUnsetDate).toBool())
            row.date = date->date();
    return row;
}

form::TFormState QManualConfigBase::formState()
{
    form::TFormState f;
    form::TCommon &c = f.common;
    if (m_w.leHardwareNumber)
        c.sHardwareNumber = m_w.leHardwareNumber->text();
    if (m_w.leComment)
        c.sComment = m_w.leComment->text();
    if (QTableWidget *syst = m_w.tableSubsyst)
        for (int j = 0; j < syst->rowCount(); ++j)
            c.subsystems << textOf(syst, j, 0);
    if (m_w.dateHeatPeriod)
        c.heatPeriod = m_w.dateHeatPeriod->date();
    if (m_w.dateColdPeriod)
        c.coldPeriod = m_w.dateColdPeriod->date();
    if (m_w.sbTColdHeatPeriod)
        c.dTColdHeatPeriod = m_w.sbTColdHeatPeriod->value();
    if (m_w.sbTColdColdPeriod)
        c.dTColdColdPeriod = m_w.sbTColdColdPeriod->value();
    if (m_w.datePeriodReport)
        c.iReportDay = m_w.datePeriodReport->value();
    c.bTimeSeasonsEnabled = m_w.rbTimeSeasonsEnabled && m_w.rbTimeSeasonsEnabled->isChecked();
    c.iUnitsP = m_w.cbUnitsPress ? m_w.cbUnitsPress->currentIndex() : form::kNoEntry;
    c.iUnitsQ = m_w.cbUnitsEnergy ? m_w.cbUnitsEnergy->currentIndex() : form::kNoEntry;
    for (QTypeTable t : kParamTables)
        if (const QTableWidget *table = paramTable(t))
            for (int r = 0; r < table->rowCount(); ++r)
                f.params[size_t(t)] << paramRow(t, r);
    const struct {
        QTypeTable table;
        QList<form::TDeviceRow> *rows;
    } devices[] = {{typeTableFlowmeters, &f.flowmeters},
                   {typeTableTermometers, &f.termometers},
                   {typeTablePressuremeters, &f.pressuremeters}};
    for (const auto &d : devices)
        for (int r = 0; deviceTable(d.table) && r < deviceTable(d.table)->rowCount(); ++r)
            *d.rows << deviceRow(d.table, r);
    readModelForm(f);
    return f;
}

void QManualConfigBase::readCommonDataForm()
{
    // Only the common fields: the tables and passports of the image stay as they are.
    m_image->writeCommon(formState().common);
}

// ---- checks ---------------------------------------------------------------------------

namespace {

/// 0 when row `iRow` of `t` is complete up to column `iLast`: with
/// `bCombo` the row's combo (in column 2) has a current item, every other
/// cell a text; -1 at the first gap, and for a row the table does not have.
int checkDeviceRow(const QTableWidget *t, int iRow, int iLast, bool bCombo, const QComboBox *combo)
{
    if (!t || iRow < 0 || iRow >= t->rowCount())
        return -1;
    for (int c = 0; c <= iLast; ++c) {
        if (bCombo && c == 2) {
            if (!combo || combo->currentIndex() < 0)
                return -1;
        } else if (textOf(t, iRow, c).isEmpty()) {
            return -1;
        }
    }
    return 0;
}

} // namespace

int QManualConfigBase::checkFlowmeterRow(int iRow)
{
    // "Name" to "Date Checking": power control and pulse-out number are not required.
    const QTableWidget *t = m_w.tableFlowmeters;
    return checkDeviceRow(t, iRow, t ? t->columnCount() - 3 : 0, false, nullptr);
}

int QManualConfigBase::checkTermometerRow(int iRow)
{
    const QTableWidget *t = m_w.tableTermometers;
    return checkDeviceRow(t, iRow, t ? t->columnCount() - 2 : 0, true,
                          deviceWidgets(typeTableTermometers, iRow).combo);
}

int QManualConfigBase::checkPressuremeterRow(int iRow)
{
    const QTableWidget *t = m_w.tablePressuremeters;
    return checkDeviceRow(t, iRow, t ? t->columnCount() - 2 : 0, true,
                          deviceWidgets(typeTablePressuremeters, iRow).combo);
}

int QManualConfigBase::checkInputDevices()
{
    // Every row on a physical input its type has checked needs the device
    // row of that input complete.
    for (QTypeTable t : {typeTableVol, typeTableTemp, typeTablePress}) {
        const QTableWidget *table = paramTable(t);
        for (int r = 0; table && r < table->rowCount(); ++r) {
            const TTypePlan *plan = rowPlan(t, r);
            const QComboBox *source = m_rowCombos.find(rowSource, t, r);
            if (!plan || !source || plan->source != sourceInput || !plan->bInputChecked)
                continue;
            const int iDevice = source->currentIndex() - 1;
            int iComplete = 0;
            switch (inputDevices(*plan, t)) {
            case typeTableFlowmeters:
                iComplete = checkFlowmeterRow(iDevice);
                break;
            case typeTableTermometers:
                iComplete = checkTermometerRow(iDevice);
                break;
            default:
                iComplete = checkPressuremeterRow(iDevice);
                break;
            }
            if (iComplete == -1)
                return -1;
        }
    }
    return 0;
}

int QManualConfigBase::checkParamsInSystems(QTableWidget *tbl)
{
    const QTypeTable table = tableKind(tbl);
    const TParamTable *facts = editorlogic::paramTable(table);
    if (!facts)
        return 0;
    // Membership as the stream says it (the subsystem column shows the same
    // marks, but a subsystem's name may be empty).
    QSet<int> inSystem;
    for (const TSubsystMark &mark : subsystemMarks(m_image->systDescription()))
        if (mark.table == table)
            inSystem << mark.iRow;
    for (int r = 0; r < tbl->rowCount(); ++r) {
        // What a row's type asks of the check is the model's own plan of that
        // entry: the same index means a check in one model and none in another.
        const TTypePlan *plan = rowPlan(table, r);
        const int iSlots = plan ? checkedOperandSlots(*plan) : 0;
        if (iSlots == 0)
            continue;
        QList<int> rows{r};
        const formula::TSlots s = formula::readSlots(m_image->operandSlots(table, r));
        for (int k = 0; k < iSlots; ++k)
            if (s[size_t(k)] >= 1 && s[size_t(k)] <= kChannelsPerTable)
                rows << s[size_t(k)] - 1;
        for (int i : rows) {
            // An operand naming a row the table does not have cannot be in a
            // subsystem; it is refused like one outside every subsystem.
            if (i < tbl->rowCount() && inSystem.contains(i))
                continue;
            ui::warning(
                this, tr("Warning"),
                tr("Parameter ") + QLatin1Char(facts->cLetter) + QString::number(i + 1) +
                    tr(" is calculated in formula \"Summ/Dif\" or \"Avg\" or if he is addendum should "
                       "had been consist in any subsystem\nSave proccess is broken"));
            return -1;
        }
    }
    return 0;
}

// ---- accept and decline -----------------------------------------------------------------

signed char QManualConfigBase::on_actionAccept_triggered()
{
    if (checkInputDevices() == -1 &&
        ui::warning(this, tr("Warning"),
                    tr("One or more input device not configured for selected physical input.\n") +
                        tr("Continue save configuration?"),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return -1;
    for (QTypeTable t : kParamTables)
        if (QTableWidget *table = paramTable(t))
            if (checkParamsInSystems(table) == -1)
                return -1;
    if (!checkModelForm())
        return -1;
    bFinished = true;
    m_image->writeForm(formState(), bLockParamInArch);
    if (!storeToDatabase()) {
        // Nothing was stored: the window stays open and closing asks again.
        bFinished = false;
        return -1;
    }
    emit sigAccept();
    close();
    return 0;
}

bool QManualConfigBase::storeToDatabase()
{
    const cfgdb::TStoreResult res = cfgdb::storeCfg(m_layout.iDevType, g_sIdCfg);
    // A 743 editor stores over its history row without a word; a new
    // configuration and every refusal are said.
    const bool bQuiet = res.bOk && !res.bInserted && m_layout.bQuietUpdate;
    if (res.bOk) {
        if (!bQuiet)
            for (const QString &sLine : res.lsInfo)
                emit sigInfo(sLine);
        return true;
    }
    // The database's own words go to the log; the status line ends with
    // the user's.
    if (!res.sDetail.isEmpty())
        emit sigErrorDetail(res.sDetail);
    emit sigError(res.sError);
    ui::critical(this, tr("Error"),
                 tr("The configuration has not been stored in the data base:") + QLatin1Char('\n') +
                     res.sError);
    return false;
}

void QManualConfigBase::on_actionDecline_triggered()
{
    bFinished = true;
    emit sigInfo(tr("Data has been not saved in db"));
    close();
}
