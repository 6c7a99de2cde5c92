// The silent cell checks of the manual editors and the pressure unit
// (rules in images/cellrules.h).
#include "qmanualconfigbase.h"

#include "editorshared.h"
#include "widgets/rowwidgets.h"

#include <QComboBox>
#include <QTableWidget>

using namespace editorshared;

// The text is set only when it differs from the current one, so rewriting the same text raises no
// change signal. This is what ends the re-entry of `table_cellChanged`. A cell without an item
// gets a new one.
void QManualConfigBase::setCellText(QTableWidget *table, int iRow, int iColumn, const QString &sText)
{
    if (QTableWidgetItem *item = table->item(iRow, iColumn)) {
        if (item->text() != sText)
            item->setText(sText);
        return;
    }
    table->setItem(iRow, iColumn, newItem(sText));
}

QString QManualConfigBase::checkStrLen(QString str, int len)
{
    return cellrules::cut(str, len);
}

// A cell with no item is left as it is; the same holds for `checkCellTableInt`.
void QManualConfigBase::checkCellTableFloat(QTableWidget *tbl, int row, int column)
{
    if (QTableWidgetItem *item = tbl->item(row, column))
        setCellText(tbl, row, column, cellrules::checkedFloat(item->text()));
}

void QManualConfigBase::checkCellTableInt(QTableWidget *tbl, int row, int column, uint max)
{
    if (QTableWidgetItem *item = tbl->item(row, column))
        setCellText(tbl, row, column, cellrules::checkedInt(item->text(), max));
}

// A sender that is not a table, or a table that `tableKind` does not know, is ignored, and so is a
// cell without an item.
void QManualConfigBase::table_cellChanged(int row, int column)
{
    auto *table = qobject_cast<QTableWidget *>(sender());
    const QTypeTable kind = tableKind(table);
    const QTableWidgetItem *item = table ? table->item(row, column) : nullptr;
    if (kind == kNoTable || !item)
        return;
    cellrules::TCellContext ctx;
    ctx.bLoading = m_bLoading;
    // The pressure type is read from column 1 as an integer; a missing or non-numeric text counts
    // as type 0. Without a unit combo the unit index is -1.
    if (kind == typeTablePress) {
        const QTableWidgetItem *type = table->item(row, 1);
        bool bOk = false;
        ctx.iPressType = type ? type->text().toInt(&bOk) : 0;
        if (!bOk)
            ctx.iPressType = 0;
        ctx.iUnitPress = m_w.cbUnitsPress ? m_w.cbUnitsPress->currentIndex() : -1;
    }
    // A mass row counts as an emergency row only when it holds an emergency combo.
    if (kind == typeTableMass)
        ctx.bMassEmergency = m_rowCombos.find(rowEmergency, typeTableMass, row) != nullptr;
    // Setting the checked text raises this slot again; the rules leave their own result as it is.
    setCellText(table, row, column,
                cellrules::checkedCell(m_layout.cellRules, kind, column, item->text(), ctx));
}

void QManualConfigBase::on_cbUnitsPress_activated(int index)
{
    QTableWidget *press = paramTable(typeTablePress);
    // Values are converted only when the unit changes: picking the unit
    // already shown converts nothing.
    if (press && index != m_iShownUnitPress) {
        // Rows without a type combo are skipped. Types 1 and 4 hold a constant in column 2, which
        // is the only cell converted for them; other types have columns 4 to 7 converted.
        for (int r = 0; r < press->rowCount(); ++r) {
            const QComboBox *type = m_rowCombos.find(rowType, typeTablePress, r);
            if (!type)
                continue;
            const int iType = type->currentIndex();
            auto text = [press, r](int c) {
                const QTableWidgetItem *item = press->item(r, c);
                return item ? item->text() : QString();
            };
            if (iType == 1 || iType == 4) {
                setCellText(press, r, 2, cellrules::convertedConstant(text(2), iType, index));
                continue;
            }
            for (int c = 4; c <= 7; ++c)
                setCellText(press, r, c, cellrules::convertedValue(text(c), index));
        }
    }
    // The previous unit is kept before the shown unit is overwritten, so `pressureUnitChanged`
    // receives both the old and the new unit. It is called even when the unit did not change.
    const int iFrom = m_iShownUnitPress;
    m_iShownUnitPress = index;
    relabelPressure(index);
    pressureUnitChanged(iFrom, index);
}

void QManualConfigBase::relabelPressure(int iUnit)
{
    QTableWidget *press = paramTable(typeTablePress);
    if (!press)
        return;
    // A unit that is neither MPa nor kgf/sm2 gets an empty name, so the value headers end with a
    // bare comma.
    const QString sUnit = iUnit == unitsMPa ? tr("MPa") : iUnit == unitsKgfSm2 ? tr("kgf/sm2") : QString();
    const QString sSuffix = QStringLiteral(",\n") + sUnit;
    press->setHorizontalHeaderLabels({tr("Name"), tr("Type source"), tr("  Source  "),
                                      tr("emergency\nsituation"), tr("Min") + sSuffix, tr("Max") + sSuffix,
                                      tr("At min current") + sSuffix, tr("At max current") + sSuffix,
                                      tr("Subsystem")});
}
