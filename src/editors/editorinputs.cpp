// Physical inputs of the parameter rows: the check that a chosen input's
// device is described, and the power control that follows a volume row's
// input.
#include "qmanualconfigbase.h"

#include "editorshared.h"
#include "widgets/rowwidgets.h"
#include "widgets/uiservice.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>

using namespace editorlogic;
using namespace editorshared;

void QManualConfigBase::sourceChanged(int iNewIndex)
{
    auto *source = qobject_cast<QComboBox *>(sender());
    if (!source)
        return;
    const QString sName = source->objectName();
    QTypeTable typeTable;
    if (sName.contains(QLatin1String("Flow")))
        typeTable = typeTableVol;
    else if (sName.contains(QLatin1String("Temp")))
        typeTable = typeTableTemp;
    else if (sName.contains(QLatin1String("Press")))
        typeTable = typeTablePress;
    else
        return;
    const QComboBox *type = m_rowCombos.find(rowType, typeTable, rowwidgets::rowOfName(sName));
    const TTypePlan *plan = type ? planOf(typeTable, type->currentIndex()) : nullptr;
    if (!plan || plan->source != sourceInput)
        return;
    const QTypeTable devices = inputDevices(*plan, typeTable);
    const char *sPulse =
        m_layout.sPulseWord ? m_layout.sPulseWord : QT_TRANSLATE_NOOP("QManualConfigBase", "Pulse");
    const char *sWord = devices == typeTableFlowmeters ? sPulse
                        : devices == typeTableTermometers
                            ? QT_TRANSLATE_NOOP("QManualConfigBase", "Resistance")
                            : QT_TRANSLATE_NOOP("QManualConfigBase", "Current");
    const QString sWordText = tr(sWord);
    const QString sText = sWordText + tr(" sensor for selected input ") + QLatin1Char('"') +
                          QString::number(iNewIndex) + QLatin1String("\" ") + tr("is not entered.") +
                          QLatin1Char('\n') + tr("Write correct information in \"") + sWordText +
                          tr(" sensors\" table in \"Devices\" tab");
    checkInputDevice(source, deviceTable(devices), sText, iNewIndex);
}

namespace {

/// The warning of an undescribed device on input `iInput` of a table that
/// names its devices itself: "<lead>'<input>' is not entered.\n<where>".
QString fixedInputWarning(const QString &sLead, int iInput, const QString &sWhere)
{
    return sLead + QLatin1Char('\'') + QString::number(iInput) + QLatin1String("' ") +
           QManualConfigBase::tr("is not entered.") + QLatin1Char('\n') + sWhere;
}

} // namespace

void QManualConfigBase::sourcePressChanged(int iNewIndex)
{
    checkInputDevice(
        qobject_cast<QComboBox *>(sender()), m_w.tablePressuremeters,
        fixedInputWarning(tr("Pressuremeter for selected input "), iNewIndex,
                          tr("Write correct information in Pressuremeter table in \"Devices\" tab")),
        iNewIndex);
}

void QManualConfigBase::sourceTempChanged(int iNewIndex)
{
    checkInputDevice(
        qobject_cast<QComboBox *>(sender()), m_w.tableTermometers,
        fixedInputWarning(tr("Termometer for selected input "), iNewIndex,
                          tr("Write correct information in termometer table in \"Devices\" tab")),
        iNewIndex);
}

void QManualConfigBase::checkInputDevice(QComboBox *source, QTableWidget *devices, const QString &sText,
                                         int iNewIndex)
{
    // Only a choice made in the shown window is checked, never one made while loading.
    if (!source || !isVisible() || iNewIndex <= 0 || iNewIndex > devices->rowCount())
        return;
    const QTableWidgetItem *name = devices->item(iNewIndex - 1, 0);
    if (!name || !(name->text().isEmpty() || name->text().startsWith(QChar(0))))
        return;
    ui::warning(this, tr("Warning"), sText);
    source->setCurrentIndex(0);
    if (m_w.tabWidget)
        m_w.tabWidget->setCurrentIndex(0);
}

void QManualConfigBase::followPowerControl(const QComboBox *source)
{
    const int r = rowwidgets::rowOfName(source->objectName());
    const QComboBox *type = m_rowCombos.find(rowType, typeTableVol, r);
    const int iType = type ? type->currentIndex() : -1;
    const TTypePlan *plan = planOf(typeTableVol, iType);
    auto *power = findChild<QComboBox *>(rowwidgets::rowName("cbPowCtrl", source->currentIndex() - 1));
    if (!plan || plan->source != sourceInput || !power)
        return;
    // Only a frequency input's power control may be set; a pulse input's
    // code 5 comes from a choice made before (loading, or the flowmeter row
    // set first). Its choice stays either way, so a stored code is kept.
    power->setEnabled(plan->bPowerControl);
}
