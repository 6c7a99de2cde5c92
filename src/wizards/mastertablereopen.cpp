// Reopening a stored, loaded or read configuration that carries a scheme
// code: its subsystems and rows rebuilt from the code and the image, its
// common fields shown as stored.
#include "qmastertablebase.h"

#include "rules/scheme.h"
#include "widgets/spinboxvalue.h"
#include "widgets/uiservice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

void QMasterTableBase::setOptionsFromImage()
{
    m_image->inputCounts(iMaxFlowmeters, iMaxTermometers, iMaxPressuremeters);
    const TWizardFlags f = m_image->storedFlags();
    bTempDiffContr = f.bTempDiffContr;
    bMassDiffContr = f.bMassDiffContr;
    bAddVMinMax = f.bAddVMinMax;
    bAddQMinMax = f.bAddQMinMax;
}

bool QMasterTableBase::fillFromImage(uint iNumScheme)
{
    const tablegen::TGenPlan plan = tablegen::reopenPlan(iNumScheme, flags(), m_image->passports());
    if (!plan.isOk()) {
        ui::warning(this, tr("Error"),
                    tr("The tables of scheme %1 do not fit a configuration of this device: the "
                       "configuration can not be opened in the table wizard.")
                        .arg(scheme::codeText(iNumScheme)));
        return false;
    }
    takeRecordCopy();
    bFromMaster = false;
    m_w.labCodePattern->setText(scheme::codeText(m_image->numScheme()));
    m_w.labRendition->setText(
        QStringLiteral("%1V %2T %3P").arg(iMaxFlowmeters).arg(iMaxTermometers).arg(iMaxPressuremeters));
    showStoredCommon();

    QStringList names;
    for (int k = 0; k < plan.captions.size(); ++k)
        names << m_image->systName(k).simplified();
    runPlan(plan, [&](const tablegen::TOp &op) { runReopenOp(op, names); });
    if (plan.bElectPower)
        m_w.pbElectEnergConfig->setEnabled(true);
    drawSchemeFromImage(m_image->numScheme());
    return true;
}

void QMasterTableBase::showStoredCommon()
{
    const tablerows::TWizardCommon c = m_image->common();
    m_w.leComment->setText(m_image->comment());
    m_w.leHardwareNumber->setText(c.sHardwareNumber);
    if (c.heatPeriod.isValid())
        m_w.dateHeatPeriod->setDate(c.heatPeriod);
    if (c.coldPeriod.isValid())
        m_w.dateColdPeriod->setDate(c.coldPeriod);
    spinboxvalue::showStored(m_w.sbTColdHeatPeriod, c.dTColdHeatPeriod);
    spinboxvalue::showStored(m_w.sbTColdColdPeriod, c.dTColdColdPeriod);
    m_w.datePeriodReport->setValue(c.iReportDay);
    (c.bTimeSeasonsEnabled ? m_w.rbTimeSeasonsEnabled : m_w.rbTimeSeasonsDisabled)->setChecked(true);

    // A unit index no list holds (a damaged file or device) shows the first
    // unit; the values are shown as stored.
    if (c.iUnitsP < 0 || c.iUnitsQ < 0)
        ui::warning(this, tr("Warning"),
                    tr("The configuration names a unit this program does not know; the first unit of "
                       "its list is shown instead."));
    const int iUnitsP = qMax(0, c.iUnitsP);
    // Before any row exists: only the headers follow, and the rows are
    // taken as held in this unit.
    m_w.cbUnitsPress->setCurrentIndex(iUnitsP);
    on_cbUnitsPress_currentIndexChanged(iUnitsP);
    m_w.cbUnitsEnergy->setCurrentIndex(qMax(0, c.iUnitsQ));
}

void QMasterTableBase::runReopenOp(const tablegen::TOp &op, const QStringList &names)
{
    using namespace tablegen;
    const QString sName = names.value(op.iCaption);
    switch (op.kind) {
    case opSubsyst:
        addSubsyst(sName);
        break;
    case opVolume:
        addVolumeTable(sName);
        break;
    case opVolumeMin:
        addVolumeMin(sName);
        break;
    case opVolumeMax:
        addVolumeMax(sName);
        break;
    case opTemp:
        addTempTable(sName);
        break;
    case opTempCs:
        // Each row as its record holds it: the user may have moved the cold
        // source since the generation put it here.
        addTempAtColdSource(sName);
        break;
    case opTempDiff: {
        // The limits as stored, in the record of the row it becomes.
        const QStringList limits = m_image->tempDiffLimits(m_w.tableTemperatures->rowCount());
        addTempDiffRow(sName, limits.value(0), limits.value(1));
        break;
    }
    case opPress:
        addPressTable(sName);
        break;
    case opPressCs:
        addPressAtColdSource(sName);
        break;
    default:
        break; // the mass and energy records stay as the image holds them
    }
}
