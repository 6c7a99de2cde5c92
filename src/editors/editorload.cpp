// Loading a configuration into a manual editor: the plan of images/loadrules.h
// applied through the editor's own add-row, type and emergency handlers, so
// that every row is shaped as if the user had made the same choices.
#include "qmanualconfigbase.h"

#include "editorshared.h"
#include "widgets/rowwidgets.h"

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
    loadDevices(m_w.tableFlowmeters, plan.flowmeters, nullptr, "dateEditFlow");
    loadDevices(m_w.tableTermometers, plan.termometers, "cbNSC", "dateEditTerm");
    loadDevices(m_w.tablePressuremeters, plan.pressuremeters, "cbTypePressuremeter", "dateEditPress");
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
                refillOverLimit(rowwidgets::find(this, rowSource, typeTableVol, r));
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
        m_w.sbTColdHeatPeriod->setValue(c.dTColdHeatPeriod);
    if (m_w.dateColdPeriod && c.coldPeriod.isValid())
        m_w.dateColdPeriod->setDate(c.coldPeriod);
    if (m_w.sbTColdColdPeriod)
        m_w.sbTColdColdPeriod->setValue(c.dTColdColdPeriod);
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

void QManualConfigBase::loadDevices(QTableWidget *table, const QList<loadrules::TDeviceLoad> &rows,
                                    const char *sComboBase, const char *sDateBase)
{
    if (!table)
        return;
    for (int r = 0; r < rows.size() && r < table->rowCount(); ++r) {
        const loadrules::TDeviceLoad &d = rows.at(r);
        for (int c = 0; c < d.cells.size() && c < table->columnCount(); ++c)
            table->setItem(r, c, newItem(d.cells.at(c)));
        if (sComboBase && d.iCombo != form::kNoCombo)
            if (auto *combo = findChild<QComboBox *>(rowwidgets::rowName(sComboBase, r)))
                combo->setCurrentIndex(d.iCombo);
        if (auto *date = findChild<QDateEdit *>(rowwidgets::rowName(sDateBase, r)))
            showCheckDate(date, d.date);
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
        if (QComboBox *type = rowwidgets::find(this, rowType, typeTable, i)) {
            if (rl.type.outcome == codes::TCodeChoice::Found)
                type->setCurrentIndex(rl.type.iIndex);
            else if (rl.type.outcome == codes::TCodeChoice::NoEntry)
                type->setCurrentIndex(-1);
        }
        if (rl.iPowCtrlRow >= 0)
            if (auto *pow = findChild<QComboBox *>(rowwidgets::rowName("cbPowCtrl", rl.iPowCtrlRow)))
                pow->setCurrentIndex(powCtrlProcessed);
        if (rl.iDeviceTable >= 0) {
            const char *sBase = rl.iDeviceTable == typeTableTermometers ? "cbNSC" : "cbTypePressuremeter";
            if (auto *device = findChild<QComboBox *>(rowwidgets::rowName(sBase, rl.iDeviceRow)))
                device->setCurrentIndex(rl.iDeviceCombo);
        }
        if (rl.iSource != form::kNoCombo)
            if (QComboBox *source = rowwidgets::find(this, rowSource, typeTable, i))
                source->setCurrentIndex(rl.iSource);
        if (rl.bSourceText)
            setCellText(table, i, 2, rl.sSource);
        QComboBox *emergency = rowwidgets::find(this, rowEmergency, typeTable, i);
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
                if (QComboBox *control = rowwidgets::find(this, rowMassControl, typeTable, i))
                    control->setCurrentIndex(rl.iMassControl);
        }
        if (rl.iAveraging != form::kNoCombo)
            if (QComboBox *averaging = rowwidgets::find(this, rowAveraging, typeTable, i))
                averaging->setCurrentIndex(rl.iAveraging);
        if (rl.iCoherenceType != form::kNoCombo)
            if (QComboBox *kind = rowwidgets::find(this, rowCoherenceType, typeTable, i))
                kind->setCurrentIndex(rl.iCoherenceType);
        if (rl.iCoherenceChannel != form::kNoCombo)
            if (QComboBox *channel = rowwidgets::find(this, rowCoherenceChannel, typeTable, i))
                channel->setCurrentIndex(rl.iCoherenceChannel);
        if (rl.iBank != form::kNoCombo)
            if (QComboBox *bank = rowwidgets::find(this, rowBank, typeTable, i))
                bank->setCurrentIndex(rl.iBank);
    }
}
