// The silent checks of the table wizard's cells and the pressure unit.
#include "qmastertablebase.h"
#include "widgets/titlefit.h"

#include <QComboBox>
#include <QTableWidget>

void QMasterTableBase::table_cellChanged(int row, int column)
{
    auto *tbl = qobject_cast<QTableWidget *>(sender());
    if (!tbl)
        return;
    QTypeTable kind;
    if (tbl == m_w.tableVolumes)
        kind = typeTableVol;
    else if (tbl == m_w.tableTemperatures)
        kind = typeTableTemp;
    else if (tbl == m_w.tablePressures)
        kind = typeTablePress;
    else
        return;
    QTableWidgetItem *item = tbl->item(row, column);
    if (!item)
        return;
    cellrules::TCellContext ctx;
    ctx.iUnitPress = m_iPressUnitHeld;
    ctx.bConstRow = rowKind(kind, row) == tablegen::rowConst;
    // Writing the checked text raises this slot again; the check of its own
    // result changes nothing, which ends the re-entry.
    const QString sChecked = cellrules::checkedCell(m_cellRules, kind, column, item->text(), ctx);
    if (sChecked != item->text())
        item->setText(sChecked);
}

void QMasterTableBase::checkCellTableFloat(QTableWidget *tbl, int row, int column, float fVal)
{
    if (QTableWidgetItem *item = tbl ? tbl->item(row, column) : nullptr)
        item->setText(cellrules::checkedNumber(item->text(), double(fVal)));
}

void QMasterTableBase::checkCellTableInt(QTableWidget *tbl, int row, int column, uint max)
{
    if (QTableWidgetItem *item = tbl ? tbl->item(row, column) : nullptr)
        item->setText(cellrules::checkedInt(item->text(), max));
}

QString QMasterTableBase::checkStrLen(QString str, int len)
{
    return cellrules::cut(str, len);
}

QString QMasterTableBase::textBeforeNull(QString str)
{
    const int i = str.indexOf(QChar(0));
    return i < 0 ? str : str.left(i);
}

double QMasterTableBase::toFloatInRange(QString str, float fMin, float fMax) const
{
    return cellrules::numberInRange(str, double(fMin), double(fMax), m_layout.dNotANumber);
}

void QMasterTableBase::on_cbUnitsPress_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    m_w.tablePressures->setHorizontalHeaderLabels(pressureHeaders(index));
    ui::widenColumnsToTitles(m_w.tablePressures);
    // Every cell is converted once, from the unit it holds; the unit shown
    // again converts nothing.
    const int iFrom = m_iPressUnitHeld;
    m_iPressUnitHeld = index;
    if (iFrom == index)
        return;
    for (int r = 0; r < m_w.tablePressures->rowCount(); ++r)
        convertPressureRow(r, iFrom);
}

void QMasterTableBase::convertPressureRow(int r, int iFrom)
{
    QTableWidget *tbl = m_w.tablePressures;
    const int iTo = m_iPressUnitHeld;
    const double dFactor = cellrules::unitFactor(iFrom, iTo);
    if (rowKind(typeTablePress, r) == tablegen::rowConst) {
        if (QTableWidgetItem *item = tbl->item(r, 0)) {
            // The value follows the last blank, after the catalogue's name of a constant.
            const QString sText = item->text().trimmed();
            const int iBlank = sText.lastIndexOf(QLatin1Char(' '));
            const double d = toFloatInRange(sText.mid(iBlank + 1), -99999, 99999);
            tbl->setItem(r, 0, cellItem(sText.left(iBlank + 1) + tablerows::number(d * dFactor)));
        }
    }
    // The replacement value an emergency combo (the row's column 2) shows,
    // whether or not Replace is its current mode, so that it is in the
    // table's unit when chosen.
    if (auto *combo = qobject_cast<QComboBox *>(tbl->cellWidget(r, 2))) {
        const QString sValue = combo->itemText(emergReplace).section(QLatin1Char('\n'), 1, 1);
        if (!sValue.isEmpty()) {
            const double d = toFloatInRange(sValue, -99999, 99999) * dFactor;
            combo->setItemText(emergReplace, replaceItemText(tablerows::number(d)));
        }
    }
    for (int c = 3; c <= 6; ++c) {
        if (QTableWidgetItem *item = tbl->item(r, c)) {
            item->setText(cellrules::convertedValue(item->text(), iFrom, iTo));
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        }
    }
}
