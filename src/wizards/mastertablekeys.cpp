// The table wizard's keys, the marks of the measuring subsystems in the
// parameter tables, and the electric-energy tariffs.
#include "qmastertablebase.h"

#include "app/uiservice.h"
#include "dialogs/subsystemdialogs.h"
#include "images/editorlogic.h"
#include "images/scheme.h"
#include "store/settingsfiles.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <cstring>

namespace {

constexpr Qt::ItemFlags kMarkFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
                                     Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

} // namespace

bool QMasterTableBase::eventFilter(QObject *obj, QEvent *event)
{
    if (g_bShowObjectNames && event->type() == QEvent::FocusIn)
        setWindowTitle(obj->objectName());
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_I && mods == Qt::AltModifier) {
        g_bShowObjectNames = !g_bShowObjectNames;
        ui::information(this, tr("Information"),
                        QStringLiteral("bObjectName=") + QString::number(int(g_bShowObjectNames)));
        return false;
    }
    if (key->key() == Qt::Key_C && mods == Qt::AltModifier) {
        bool bOk = false;
        const QColor color = QUiService::instance()->getColor(this, g_systColor, tr("Select a color"), &bOk);
        // A cancelled colour dialog keeps the colour.
        if (bOk && color.isValid()) {
            g_systColor = color;
            markParamsToSyst();
            settingsfiles::writeSystColor(color);
        }
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        // Esc never closes the wizard; on a catalogue list it closes the list.
        if (obj == this)
            return true;
        if (auto *combo = qobject_cast<QComboBox *>(obj)) {
            bool bOk = false;
            const int iColumn = combo->whatsThis().toInt(&bOk);
            const int iRow = combo->property("velorCatalogueRow").toInt();
            const QString sName = combo->objectName();
            QTableWidget *tbl = sName.contains(QLatin1String("Flowmeter"))       ? m_w.tableVolumes
                                : sName.contains(QLatin1String("Termometer"))    ? m_w.tableTemperatures
                                : sName.contains(QLatin1String("Pressuremeter")) ? m_w.tablePressures
                                                                                 : nullptr;
            if (tbl && bOk && tbl->cellWidget(iRow, iColumn) == combo) {
                closeCatalogueList(combo);
                tbl->setCurrentCell(iRow, iColumn);
            }
        }
        return false;
    }
    if (key->key() == Qt::Key_L && mods == Qt::ControlModifier) {
        bLockParamInArch = !bLockParamInArch;
        ui::warning(this, tr("Warning"), tr("bLockParamInArch=") + QString::number(int(bLockParamInArch)));
        return false;
    }
    if (key->key() == Qt::Key_U && mods == Qt::ControlModifier) {
        ui::warning(this, tr("Warning"), QStringLiteral("dateEdit=NULL"));
        return false;
    }
    return false;
}

void QMasterTableBase::markParamsToSyst()
{
    const QTypeTable kTables[] = {typeTableVol, typeTableTemp, typeTablePress};
    for (QTypeTable t : kTables) {
        QTableWidget *tbl = table(t);
        for (int r = 0; r < tbl->rowCount(); ++r) {
            auto *item = new QTableWidgetItem;
            item->setBackground(QBrush(Qt::white, Qt::SolidPattern));
            item->setFlags(kMarkFlags);
            tbl->setItem(r, tbl->columnCount() - 1, item);
        }
    }
    // The subsystems as the wizard holds them and OK will store them: the
    // archived parameters of its descriptors, the names of its caption rows.
    quint8 descrs[scheme::kDigits];
    m_image->subsystDescrs(descrs);
    const QByteArray list = buildArchParamList(descrs, flags(), iNumTcs, iNumPcs).bytes;
    quint8 stream[kSystDescriptionLen];
    std::memset(stream, archEnd, sizeof(stream));
    std::memcpy(stream, list.constData(), qMin(sizeof(stream), size_t(list.size())));
    QStringList names;
    for (int s = 0; s < m_w.tableSubsyst->rowCount() && s < scheme::kDigits; ++s)
        names << (m_w.tableSubsyst->item(s, 0) ? m_w.tableSubsyst->item(s, 0)->text() : QString());

    for (const editorlogic::TSubsystMark &mark : editorlogic::subsystemMarks(stream)) {
        QTableWidget *tbl = table(mark.table);
        // Marks stop at the subsystems the wizard names.
        if (mark.iSubsystem >= names.size())
            break;
        if (!tbl || mark.iRow >= tbl->rowCount())
            continue;
        auto *item = new QTableWidgetItem(names.at(mark.iSubsystem));
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(kMarkFlags);
        item->setBackground(QBrush(g_systColor, Qt::SolidPattern));
        tbl->setItem(mark.iRow, tbl->columnCount() - 1, item);
    }
}

// ---- tariffs ---------------------------------------------------------------------------------------

void QMasterTableBase::findElectroTarifes()
{
    ::findElectroTarifes(m_layout.iDevType);
}

void QMasterTableBase::on_pbElectEnergConfig_clicked()
{
    findElectroTarifes();
    // The tariff dialog edits the record of the current device type: for
    // as long as it runs, that is the wizard's own.
    const QScopedValueRollback<int> keep(g_iDevType, m_layout.iDevType);
    execTarrifGrid(m_layout.iDevType, this);
}
