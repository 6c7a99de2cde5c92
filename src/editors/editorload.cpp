// Loading a configuration into a manual editor: the plan of images/loadrules.h
// applied through the editor's own add-row, type and emergency handlers, so
// that every row is shaped as if the user had made the same choices.
#include "qmanualconfigbase.h"

#include "editorshared.h"
#include "widgets/rowwidgets.h"
#include "widgets/spinboxvalue.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace editorshared;

void QManualConfigBase::loadCfgToForm()
{
    bFinished = false;
    m_bLoading = true;
    const loadrules::TLoadPlan plan = m_image->loadPlan(m_layout.iDevType);
    loadCommon(plan.common);
    loadDevices(typeTableFlowmeters, plan.flowmeters);
    loadDevices(typeTableTermometers, plan.termometers);
    loadDevices(typeTablePressuremeters, plan.pressuremeters);
    fitDeviceColumns();
    loadBeforeRows(plan);
    // Temperatures and pressures come before the volumes, whose gas types
    // compute from them.
    loadRows(typeTableTemp, plan.params[typeTableTemp]);
    if (m_w.cbUnitsPress) {
        // Announced as the user's choice: the pressure header takes the unit's labels.
        m_w.cbUnitsPress->setCurrentIndex(plan.common.iUnitsP);
        emit m_w.cbUnitsPress->activated(plan.common.iUnitsP);
    }
    loadRows(typeTablePress, plan.params[typeTablePress]);
    loadRows(typeTableVol, plan.params[typeTableVol]);
    loadRows(typeTableMass, plan.params[typeTableMass]);
    if (m_w.cbUnitsEnergy)
        m_w.cbUnitsEnergy->setCurrentIndex(plan.common.iUnitsQ);
    loadRows(typeTableEnergy, plan.params[typeTableEnergy]);
    markParamsToSyst();
    m_bLoading = false;
    // Every volume row is there now: the lists of watched volumes show them.
    if (QTableWidget *cons = paramTable(typeTableVol))
        for (int r = 0; r < cons->rowCount(); ++r)
            if (const editorlogic::TTypePlan *rp = rowPlan(typeTableVol, r);
                rp && rp->source == editorlogic::sourceOverLimit)
                refillOverLimit(m_rowCombos.find(rowSource, typeTableVol, r));
    loadAfterRows(plan);
    drawScheme(plan.common.sScheme.toUInt(nullptr, 16));
}

void QManualConfigBase::loadCommon(const loadrules::TCommonLoad &c)
{
    if (m_w.leHardwareNumber)
        m_w.leHardwareNumber->setText(c.sSerial);
    setWindowTitle(trm(m_layout.sLoadedTitle) + c.sSerial + trm(m_layout.sLoadedTitleEnd));
    if (m_w.labRendition)
        m_w.labRendition->setText(c.sRendition);
    if (m_w.leComment)
        m_w.leComment->setText(c.sComment);
    if (m_w.dateHeatPeriod && c.heatPeriod.isValid())
        m_w.dateHeatPeriod->setDate(c.heatPeriod);
    if (m_w.sbTColdHeatPeriod)
        spinboxvalue::showStored(m_w.sbTColdHeatPeriod, c.dTColdHeatPeriod);
    if (m_w.dateColdPeriod && c.coldPeriod.isValid())
        m_w.dateColdPeriod->setDate(c.coldPeriod);
    if (m_w.sbTColdColdPeriod)
        spinboxvalue::showStored(m_w.sbTColdColdPeriod, c.dTColdColdPeriod);
    if (m_w.datePeriodReport)
        m_w.datePeriodReport->setValue(c.iReportDay);
    if (m_w.labCodePattern)
        m_w.labCodePattern->setText(c.sCodePattern);
    if (m_w.rbTimeSeasonsEnabled && c.bTimeSeasonsEnabled)
        m_w.rbTimeSeasonsEnabled->setChecked(true);
    if (QTableWidget *syst = m_w.tableSubsyst) {
        for (int j = 0; j < c.subsystems.size(); ++j) {
            syst->insertRow(j);
            syst->setItem(j, 0, newItem(c.subsystems.at(j)));
        }
        updateSystButtons();
    }
}

namespace {

/// Puts a stored verification date into its editor. A date outside the
/// editor's range, and bytes that make no date (a new configuration's zeros),
/// are stored as they were unless the user changes them, so the editor shows
/// exactly that instead of a date of its range: the stored date's text or
/// "--.--.----", on a day before the range that only the stored bytes use.
void showCheckDate(QDateEdit *date, const QDate &stored)
{
    if (stored.isValid() && stored >= kCheckDateMin && stored <= kCheckDateMax) {
        date->setDate(stored);
        return;
    }
    date->setProperty(kUnsetDate, false);
    date->setMinimumDate(kCheckDateMin.addDays(-1));
    date->setSpecialValueText(stored.isValid() ? stored.toString(QStringLiteral("dd.MM.yyyy"))
                                               : QString::fromLatin1(kNoDateText));
    date->setDate(date->minimumDate());
    date->setProperty(kUnsetDate, true);
}

} // namespace

void QManualConfigBase::loadDevices(QTypeTable devices, const QList<loadrules::TDeviceLoad> &rows)
{
    QTableWidget *table = deviceTable(devices);
    if (!table)
        return;
    for (int r = 0; r < rows.size() && r < table->rowCount(); ++r) {
        const loadrules::TDeviceLoad &d = rows.at(r);
        for (int c = 0; c < d.cells.size() && c < table->columnCount(); ++c)
            table->setItem(r, c, newItem(d.cells.at(c)));
        // The flowmeters' power control follows their volume rows (loadRows).
        const TDeviceRowWidgets w = deviceWidgets(devices, r);
        if (devices != typeTableFlowmeters && d.iCombo != form::kNoCombo && w.combo)
            w.combo->setCurrentIndex(d.iCombo);
        if (w.date)
            showCheckDate(w.date, d.date);
    }
}

void QManualConfigBase::loadRows(QTypeTable typeTable, const QList<loadrules::TRowLoad> &rows)
{
    QTableWidget *table = paramTable(typeTable);
    if (!table)
        return;
    for (const loadrules::TRowLoad &rl : rows) {
        const int i = table->rowCount();
        addRow(typeTable);
        if (table->rowCount() != i + 1)
            return;
        setCellText(table, i, 0, rl.sName);
        if (QComboBox *type = m_rowCombos.find(rowType, typeTable, i)) {
            if (rl.type.outcome == codes::TCodeChoice::Found)
                type->setCurrentIndex(rl.type.iIndex);
            else if (rl.type.outcome == codes::TCodeChoice::NoEntry)
                type->setCurrentIndex(-1);
        }
        // The volume table fits its columns as a type is chosen; loading
        // fits them once, at the last row's type.
        if (typeTable == typeTableVol && &rl == &rows.constLast())
            table->resizeColumnsToContents();
        if (rl.iPowCtrlRow >= 0)
            if (QComboBox *pow = deviceWidgets(typeTableFlowmeters, rl.iPowCtrlRow).combo)
                pow->setCurrentIndex(powCtrlProcessed);
        if (rl.iDeviceTable >= 0) {
            const QTypeTable devices =
                rl.iDeviceTable == typeTableTermometers ? typeTableTermometers : typeTablePressuremeters;
            if (QComboBox *device = deviceWidgets(devices, rl.iDeviceRow).combo)
                device->setCurrentIndex(rl.iDeviceCombo);
        }
        if (rl.iSource != form::kNoCombo)
            if (QComboBox *source = m_rowCombos.find(rowSource, typeTable, i)) {
                source->setCurrentIndex(rl.iSource);
                if (typeTable == typeTableVol && m_layout.bPowCtrlFollowsInput)
                    followPowerControl(source);
            }
        if (rl.bSourceText)
            setCellText(table, i, 2, rl.sSource);
        QComboBox *emergency = m_rowCombos.find(rowEmergency, typeTable, i);
        if (rl.bEmergency && emergency) {
            emergency->setCurrentIndex(rl.iEmergency);
            emit emergency->activated(rl.iEmergency);
        }
        const bool bCells =
            !rl.bCellsWhenProcessed || (emergency && emergency->currentIndex() != emergNotProcessed);
        if (bCells) {
            for (const auto &cell : rl.cells)
                setCellText(table, i, cell.first, cell.second);
            if (rl.iMassControl != form::kNoCombo)
                if (QComboBox *control = m_rowCombos.find(rowMassControl, typeTable, i))
                    control->setCurrentIndex(rl.iMassControl);
        }
        if (rl.iAveraging != form::kNoCombo)
            if (QComboBox *averaging = m_rowCombos.find(rowAveraging, typeTable, i))
                averaging->setCurrentIndex(rl.iAveraging);
        if (rl.iCoherenceType != form::kNoCombo)
            if (QComboBox *kind = m_rowCombos.find(rowCoherenceType, typeTable, i))
                kind->setCurrentIndex(rl.iCoherenceType);
        if (rl.iCoherenceChannel != form::kNoCombo)
            if (QComboBox *channel = m_rowCombos.find(rowCoherenceChannel, typeTable, i))
                channel->setCurrentIndex(rl.iCoherenceChannel);
        if (rl.iBank != form::kNoCombo)
            if (QComboBox *bank = m_rowCombos.find(rowBank, typeTable, i))
                bank->setCurrentIndex(rl.iBank);
    }
}
