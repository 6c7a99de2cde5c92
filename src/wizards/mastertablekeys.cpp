// The table wizard's keys, the marks of the measuring subsystems in the
// parameter tables, and the electric-energy tariffs.
#include "qmastertablebase.h"

#include "widgets/uiservice.h"
#include "widgets/windowkeys.h"
#include "dialogs/subsystemdialogs.h"
#include "rules/editorlogic.h"
#include "rules/scheme.h"

#include <QComboBox>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <cstring>

namespace {

constexpr Qt::ItemFlags kMarkFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
                                     Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

} // namespace

bool QMasterTableBase::eventFilter(QObject *obj, QEvent *event)
{
    windowkeys::showObjectName(this, obj, event);
    switch (windowkeys::commandOf(event)) {
    case windowkeys::cmdObjectNames:
        windowkeys::toggleObjectNames(this, tr("Information"));
        return false;
    case windowkeys::cmdSubsystColour: {
        // A cancelled colour dialog keeps the colour.
        QString sNotSaved;
        QString sSystemSaid;
        if (windowkeys::chooseSystColour(this, tr("Select a color"), &sNotSaved, &sSystemSaid))
            markParamsToSyst();
        // The system's words go to the log first; the status line ends
        // with the user's.
        if (!sSystemSaid.isEmpty())
            emit sigSystemDetail(sSystemSaid);
        if (!sNotSaved.isEmpty())
            emit sigError(sNotSaved);
        return true;
    }
    case windowkeys::cmdEscape:
        // Esc never closes the wizard; on a catalogue list it closes the list.
        if (obj == this)
            return true;
        if (auto *combo = qobject_cast<QComboBox *>(obj))
            closeListByEscape(combo);
        return false;
    case windowkeys::cmdLockInArchive:
        windowkeys::toggleLockInArchive(this, tr("Warning"), tr("bLockParamInArch="));
        return false;
    case windowkeys::cmdDiagnostic:
        ui::warning(this, tr("Warning"), QStringLiteral("dateEdit=NULL"));
        return false;
    default:
        return false;
    }
}

void QMasterTableBase::closeListByEscape(QComboBox *combo)
{
    // The cell by the list's name (its table), row and what's-this (its column).
    bool bOk = false;
    const int iColumn = combo->whatsThis().toInt(&bOk);
    const int iRow = combo->property("velorCatalogueRow").toInt();
    const QString sName = combo->objectName();
    QTableWidget *tbl = sName.contains(QLatin1String("Flowmeter"))       ? m_w.tableVolumes
                        : sName.contains(QLatin1String("Termometer"))    ? m_w.tableTemperatures
                        : sName.contains(QLatin1String("Pressuremeter")) ? m_w.tablePressures
                                                                         : nullptr;
    if (!tbl || !bOk || tbl->cellWidget(iRow, iColumn) != combo)
        return;
    closeCatalogueList(combo);
    tbl->setCurrentCell(iRow, iColumn);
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
    const QByteArray list = archParamList().bytes;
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
