// Measuring subsystems in the manual editors: the subsystem table (add,
// name, compose, remove), the marks of the parameter rows, the tariff button
// and the column of scheme pictures. What differs between the models (the
// subsystem limit, the fixed bytes, the dialogs, whether schemes are shown)
// follows from the layout's device type; the stream rules are subsystems.h.
#include "qmanualconfigbase.h"

#include "widgets/uiservice.h"
#include "dialogs/schemeview.h"
#include "dialogs/subsystemdialogs.h"
#include "editorshared.h"
#include "widgets/rowwidgets.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTableWidget>

using namespace editorlogic;
using namespace editorshared;

namespace {

constexpr int kNameColumn = 0;
const QLatin1String kNameComboBase("cbSubsyst");

} // namespace

// ---- the subsystem table ---------------------------------------------------------------

void QManualConfigBase::on_pbAddSyst_clicked()
{
    QTableWidget *syst = m_w.tableSubsyst;
    const subsyst::TSystModel *model = subsyst::systModel(m_layout.iDevType);
    if (!syst || !model || syst->rowCount() >= model->iMaxSubsystems)
        return;
    const int n = syst->rowCount();
    syst->insertRow(n);
    syst->setCurrentCell(n, kNameColumn);
    syst->setItem(n, kNameColumn, newItem());
    // The count follows the rows; the new subsystem has no group until it is composed.
    if (quint8 *pCount = m_image->systImage().pCountSyst)
        *pCount = quint8(syst->rowCount());
    on_tableSubsyst_doubleClicked(syst->model()->index(n, kNameColumn));
    if (auto *combo = qobject_cast<QComboBox *>(syst->cellWidget(n, kNameColumn)))
        combo->setCurrentIndex(0); // names the row "System" + number at once
    updateSystButtons();
}

void QManualConfigBase::on_tableSubsyst_doubleClicked(QModelIndex index)
{
    QTableWidget *syst = m_w.tableSubsyst;
    if (!syst || !index.isValid() || index.row() >= syst->rowCount())
        return;
    const int r = index.row();
    // A combo the cell holds already gives way, nameless so that it is never found again.
    if (QWidget *old = syst->cellWidget(r, kNameColumn)) {
        old->setObjectName(QString());
        disconnect(old, nullptr, this, nullptr);
    }
    auto *combo = new QComboBox(this);
    combo->setWhatsThis(QString::number(index.column()));
    combo->setObjectName(kNameComboBase + QString::number(r));
    combo->setToolTip(tr("\"ESC\" to close drop down list"));
    combo->addItems({tr("System") + QString::number(r + 1), tr("Heating"), tr("HWS"), tr("CWS"), tr("Airing"),
                     tr("HS"), tr("Elect")});
    combo->setCurrentIndex(-1);
    combo->installEventFilter(this);
    syst->setCellWidget(r, kNameColumn, combo);
    connect(combo, &QComboBox::currentTextChanged, this, &QManualConfigBase::cbNameSystTextChanged);
}

void QManualConfigBase::cbNameSystTextChanged(QString txt)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    QTableWidget *syst = m_w.tableSubsyst;
    if (!combo || !syst)
        return;
    const int r = rowwidgets::rowOfName(combo->objectName());
    if (r < 0 || r >= syst->rowCount() || syst->cellWidget(r, kNameColumn) != combo)
        return;
    // Closed as Esc closes it, then the cell takes the name.
    closeCatalogueCombo(combo);
    syst->setItem(r, kNameColumn, newItem(txt));
    syst->setCurrentCell(r, kNameColumn);
}

int QManualConfigBase::currentSubsystemRow()
{
    const int r = m_w.tableSubsyst ? m_w.tableSubsyst->currentRow() : -1;
    if (m_w.tableSubsyst && r < 0)
        ui::critical(this, tr("Error"), tr("Select any of subsyst"));
    return r;
}

void QManualConfigBase::on_pbFixSyst_clicked()
{
    QTableWidget *syst = m_w.tableSubsyst;
    const int r = currentSubsystemRow();
    if (r < 0)
        return;
    const QTableWidgetItem *current = syst->item(r, kNameColumn);
    std::array<QStringList, 5> names;
    for (QTypeTable t : kParamTables) {
        const QTableWidget *table = paramTable(t);
        for (int i = 0; table && i < table->rowCount(); ++i) {
            const QTableWidgetItem *item = table->item(i, 0);
            names[size_t(t)] << (item ? item->text() : QString());
        }
    }
    // The dialog writes the row's name and the five row counts into the
    // image, rebuilds the tariff channels from the image's schedule, and
    // writes the stream only when it is accepted and everything fits.
    const TSystConfRun run = execSystConf(
        m_layout.iDevType, r, current ? current->text() : QString(), names,
        [this](uchar iRow) { return isElectInput(iRow); }, this);
    if (run.bAccepted) {
        // The descriptions edited in the dialog become the rows' names.
        for (auto it = run.mapParamDescr.cbegin(); it != run.mapParamDescr.cend(); ++it) {
            const subsyst::TParamRef ref = subsyst::parseParam(it.key());
            const TParamTable *facts = ref.isValid() ? paramTableOfLetter(ref.cKind) : nullptr;
            QTableWidget *table = facts ? paramTable(facts->table) : nullptr;
            if (table && ref.iChannel <= table->rowCount())
                table->setItem(ref.iChannel - 1, 0, newItem(it.value()));
        }
    }
    markParamsToSyst();
}

void QManualConfigBase::on_pbRemoveSyst_clicked()
{
    QTableWidget *syst = m_w.tableSubsyst;
    const int r = currentSubsystemRow();
    if (r < 0)
        return;
    // Open name combos carry their row in their names: they close before the rows move.
    for (int i = 0; i < syst->rowCount(); ++i)
        if (auto *combo = qobject_cast<QComboBox *>(syst->cellWidget(i, kNameColumn)))
            closeCatalogueCombo(combo);
    // The group leaves the stream and the later subsystems' groups and names
    // move up with their rows, so every mark keeps its subsystem's name.
    const subsyst::TSystImage img = m_image->systImage();
    subsyst::removeSubsystem(img, r);
    syst->removeRow(r);
    if (img.pCountSyst)
        *img.pCountSyst = quint8(syst->rowCount());
    if (syst->currentRow() >= 0)
        syst->setCurrentCell(syst->currentRow(), kNameColumn);
    updateSystButtons();
    markParamsToSyst();
}

void QManualConfigBase::updateSystButtons()
{
    const int n = m_w.tableSubsyst ? m_w.tableSubsyst->rowCount() : 0;
    const subsyst::TSystModel *model = subsyst::systModel(m_layout.iDevType);
    if (m_w.pbAddSyst)
        m_w.pbAddSyst->setEnabled(model && n < model->iMaxSubsystems);
    if (m_w.pbRemoveSyst)
        m_w.pbRemoveSyst->setEnabled(n > 0);
}

// ---- parameters and their subsystems ----------------------------------------------------

bool QManualConfigBase::isElectInput(uchar iRow)
{
    // Column 1 holds the index of the row's type entry.
    const QTableWidget *cons = paramTable(typeTableVol);
    const QTableWidgetItem *item = (cons && iRow < cons->rowCount()) ? cons->item(iRow, 1) : nullptr;
    bool bOk = false;
    const int iType = item ? item->text().toInt(&bOk) : -1;
    const TTypePlan *plan = bOk ? planOf(typeTableVol, iType) : nullptr;
    return plan && plan->bEnablesTariffs;
}

QStringList QManualConfigBase::systemsWithParam(QString sParam)
{
    QStringList names;
    const TParamTable *t = sParam.isEmpty() ? nullptr : paramTableOfLetter(sParam.at(0));
    bool bOk = false;
    const int iRow = sParam.mid(1).toInt(&bOk);
    if (!t || !bOk)
        return names;
    for (int s : subsyst::subsystemsUsing(m_image->systDescription(), {t->table, iRow}))
        names << m_image->systName(s);
    return names;
}

void QManualConfigBase::markParamsToSyst()
{
    const TCellLook look{true, false, true, false};
    for (QTypeTable t : kParamTables) {
        QTableWidget *table = paramTable(t);
        for (int r = 0; table && r < table->rowCount(); ++r) {
            QTableWidgetItem *item = new QTableWidgetItem;
            setLook(item, look);
            table->setItem(r, table->columnCount() - 1, item);
        }
    }
    for (const TSubsystMark &mark : subsystemMarks(m_image->systDescription())) {
        QTableWidget *table = paramTable(mark.table);
        if (!table || mark.iRow >= table->rowCount())
            continue;
        // The name up to its first zero byte: a zero-filled name shows no empty boxes.
        QTableWidgetItem *item = newItem(m_image->systName(mark.iSubsystem, true));
        setLook(item, look);
        item->setBackground(QBrush(g_systColor, Qt::SolidPattern));
        table->setItem(mark.iRow, table->columnCount() - 1, item);
    }
    for (QTypeTable t : kParamTables)
        if (QTableWidget *table = paramTable(t))
            table->resizeColumnToContents(table->columnCount() - 1);
}

// ---- tariffs and scheme pictures ----------------------------------------------------------

void QManualConfigBase::on_pbElectEnergConfig_clicked()
{
    // The dialog stores the schedule into the record itself; the tariff
    // channels are rebuilt from it before and after.
    execTarrifGrid(m_layout.iDevType, this);
}

void QManualConfigBase::drawScheme(uint iNumScheme)
{
    if (!m_w.frame || !scheme::showsScheme(m_layout.iDevType))
        return;
    scheme::TSchemeSource src = m_image->schemeSource();
    src.iNumScheme = iNumScheme;
    scheme::drawScheme(m_w.frame, scheme::schemeLayout(src, m_layout.iDevType));
}
