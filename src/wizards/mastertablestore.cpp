// OK of the table wizard: the tables and common fields into the wizard's own
// record, the archived parameters and the scheme code, and the store.
#include "qmastertablebase.h"

#include "rules/scheme.h"
#include "store/cfgdatabase.h"
#include "widgets/uiservice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

void QMasterTableBase::on_pbOk_clicked()
{
    // Everything that could refuse the configuration is checked before
    // anything is written.
    const tablewriters::TWizardTables tables = readTables();
    const tablewriters::TTableCheck check = tablewriters::checkTables(tables, m_image->passports());
    if (!check.bOk) {
        ui::warning(this, tr("Error"), tableRefusalText(check));
        return;
    }
    const TArchParamList list = archParamList();
    if (!list.bFits) {
        ui::warning(this, tr("Error"),
                    tr("The configuration can not be stored.") + QLatin1Char('\n') +
                        tr("The archived parameters of the subsystems take %1 entries; the list holds %2.")
                            .arg(list.iEntries)
                            .arg(kMaxArchEntries));
        return;
    }

    if (bFromMaster)
        m_image->setStoredFlags(flags());
    m_image->writeTables(tables, bLockParamInArch);
    m_image->setSystDescription(list.bytes);
    m_image->setNumScheme(calcNumScheme());
    m_image->writeCommon(readCommonDataForm(), m_w.leComment->text());

    // The wizard's own model is stored, whatever the current device type.
    const cfgdb::TStoreResult res = cfgdb::storeCfg(m_layout.iDevType, g_sIdCfg);
    // An update of a stored configuration reports only its image row: the
    // wizard says nothing of the descriptive row it rewrote.
    if (res.bOk) {
        for (const QString &sInfo : res.bInserted ? res.lsInfo : QStringList{res.sImageInfo})
            emit sigInfo(sInfo);
    } else {
        // The database's own words go to the log; the status line ends
        // with the user's.
        if (!res.sDetail.isEmpty())
            emit sigErrorDetail(res.sDetail);
        emit sigError(res.sError);
        // Nothing was stored; the wizard stays open to try again or to leave.
        ui::critical(this, tr("Error"),
                     tr("The configuration has not been saved into the data base.") + QLatin1Char('\n') +
                         res.sError);
        return;
    }
    accept();
}

tablewriters::TWizardTables QMasterTableBase::readTables() const
{
    tablewriters::TWizardTables tables;
    tables.iUnitsP = m_iPressUnitHeld;
    const struct {
        QTypeTable table;
        QList<tablewriters::TWizardRow> &rows;
        int iComboColumn;
        int iDateColumn;
    } kTables[] = {
        {typeTableVol, tables.volumes, 8, m_w.tableVolumes->columnCount() - 2},
        {typeTableTemp, tables.temps, 1, 9},
        {typeTablePress, tables.pressures, 1, m_w.tablePressures->columnCount() - 2},
    };
    for (const auto &t : kTables) {
        const QTableWidget *tbl = table(t.table);
        for (int r = 0; r < tbl->rowCount(); ++r) {
            tablewriters::TWizardRow row;
            row.kind = rowKind(t.table, r);
            row.sHeader = tbl->verticalHeaderItem(r) ? tbl->verticalHeaderItem(r)->text() : QString();
            for (int c = 0; c < tbl->columnCount(); ++c)
                row.cells << (tbl->item(r, c) ? tbl->item(r, c)->text() : QString());
            if (const auto *combo = qobject_cast<const QComboBox *>(tbl->cellWidget(r, t.iComboColumn)))
                row.iCombo = combo->currentIndex();
            if (const auto *date = qobject_cast<const QDateEdit *>(tbl->cellWidget(r, t.iDateColumn)))
                row.checkDate = date->date();
            if (t.table == typeTablePress) {
                if (const auto *combo = qobject_cast<const QComboBox *>(tbl->cellWidget(r, 2))) {
                    row.iEmergency = combo->currentIndex();
                    row.sEmergencyText = combo->currentText();
                }
            }
            row.bElectInput = t.table == typeTableVol && isElectInput(r);
            t.rows << row;
        }
    }
    return tables;
}

form::TCommon QMasterTableBase::readCommonDataForm() const
{
    form::TCommon c;
    c.sHardwareNumber = m_w.leHardwareNumber->text();
    c.sComment = m_w.leComment->text();
    for (int r = 0; r < m_w.tableSubsyst->rowCount(); ++r)
        c.subsystems << (m_w.tableSubsyst->item(r, 0) ? m_w.tableSubsyst->item(r, 0)->text() : QString());
    c.heatPeriod = m_w.dateHeatPeriod->date();
    c.coldPeriod = m_w.dateColdPeriod->date();
    c.dTColdHeatPeriod = m_w.sbTColdHeatPeriod->value();
    c.dTColdColdPeriod = m_w.sbTColdColdPeriod->value();
    c.iReportDay = m_w.datePeriodReport->value();
    c.bTimeSeasonsEnabled = m_w.rbTimeSeasonsEnabled->isChecked();
    c.iUnitsP = m_w.cbUnitsPress->currentIndex();
    c.iUnitsQ = m_w.cbUnitsEnergy->currentIndex();
    return c;
}

QString QMasterTableBase::tableRefusalText(const tablewriters::TTableCheck &check) const
{
    return tr("The configuration can not be stored.") + QLatin1Char('\n') +
           tr("The tables hold %1 %2; this device's configuration holds %3.")
               .arg(check.iCount)
               .arg(tableWord(check.table))
               .arg(check.iLimit);
}
