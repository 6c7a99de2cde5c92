// The calculation banks of the 743 editor: the bank table (one column per
// bank, one row per field), its combo cells, the check of a typed value,
// adding and removing banks with the rows that name them, the bank combos
// of the gas and vapour rows and the atmospheric pressure's text. The rules
// live in images/bankrules.h.
#include "qmanualconfig743.h"

#include "widgets/uiservice.h"
#include "rules/bankrules.h"
#include "widgets/qcomboboxmy.h"
#include "widgets/rowwidgets.h"
#include "ui_qmanualconfig743.h"
#include "widgets/titlefit.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

constexpr int kLabelColumns = 2;   ///< "Name" and "Description" before the banks
constexpr int kBankWidth = 240;    ///< width of a bank column
constexpr int kBankRowHeight = 40; ///< height of a bank row

/// Object names of the cell combos by row, followed by the bank (column - 2).
const char *comboBase(int iRow)
{
    switch (iRow) {
    case bankrules::rowIdCalc:
        return "cbVidCalc";
    case bankrules::rowAlg:
        return "cbAlg";
    case bankrules::rowS:
        return "cbS";
    case bankrules::rowSt:
        return "cbSt";
    case bankrules::rowTt:
        return "cbTt";
    case bankrules::rowTs:
        return "cbTs";
    default:
        return "cbSpos";
    }
}

} // namespace

void QManualConfig743::prepareBankTable()
{
    QTableWidget *t = ui->tableAppendixParams;
    t->setColumnCount(kLabelColumns);
    t->setRowCount(bankrules::kRows);
    setBankHeaders();
    t->setColumnWidth(1, 400);
    ui::widenColumnsToTitles(t);
    const QStringList codes = bankrules::rowCodes();
    for (int r = 0; r < bankrules::kRows; ++r) {
        for (int c = 0; c < kLabelColumns; ++c) {
            QTableWidgetItem *item = newItem(c == 0 ? codes.at(r) : bankrules::rowDescription(r));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); // the labels never change
            t->setItem(r, c, item);
        }
    }
    t->setWordWrap(true);
    fitBankRows();
    // A value cell is edited in place; a combo cell opens its combo on a double click.
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    connect(t, &QTableWidget::cellDoubleClicked, this, &QManualConfig743::cellDblClicked_appendixPArams);
    connect(t, &QTableWidget::cellClicked, this, &QManualConfig743::tableAppendixParams_cellActivated);
    connect(t, &QTableWidget::itemChanged, this, &QManualConfig743::tableAppendixParams_currentIemChanged);
    updateBankButtons();
}

void QManualConfig743::fitBankRows()
{
    // Every row at least its designed height, and high enough to show its
    // description and its banks' texts whole.
    QTableWidget *t = ui->tableAppendixParams;
    t->resizeRowsToContents();
    for (int r = 0; r < t->rowCount(); ++r)
        t->setRowHeight(r, qMax(t->rowHeight(r), kBankRowHeight));
}

void QManualConfig743::setBankHeaders()
{
    // Banks are numbered by position: after a removal the later ones move up.
    QStringList labels{tr("Name"), tr("Description")};
    for (int k = 1; k <= bankrules::kMaxBanks; ++k)
        labels << tr("Bank%1").arg(k);
    ui->tableAppendixParams->setHorizontalHeaderLabels(labels);
}

int QManualConfig743::bankCount() const
{
    return ui->tableAppendixParams->columnCount() - kLabelColumns;
}

void QManualConfig743::updateBankButtons()
{
    ui->pbAddAppendixBank->setEnabled(bankCount() < bankrules::kMaxBanks);
    ui->pbRemoveAppendixBank->setEnabled(bankCount() > 0);
}

void QManualConfig743::setBankCell(int iRow, int iColumn, const QString &sText)
{
    QTableWidget *t = ui->tableAppendixParams;
    const QSignalBlocker blocker(t); // written by the editor: not a value to test
    if (QTableWidgetItem *item = t->item(iRow, iColumn))
        item->setText(sText);
    else
        t->setItem(iRow, iColumn, newItem(sText));
}

void QManualConfig743::setBankColumn(int iColumn, const QStringList &cells)
{
    QTableWidget *t = ui->tableAppendixParams;
    for (int r = 0; r < bankrules::kRows; ++r)
        setBankCell(r, iColumn, cells.value(r, bankrules::kDash));
    // Only the values the bank's kind uses are typed in; the other cells hold
    // a combo's choice or the mark of an unused field.
    const int iKind = bankrules::cellCode(cells.value(bankrules::rowIdCalc));
    const QSignalBlocker blocker(t);
    for (int r = 0; r < bankrules::kRows; ++r) {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (!bankrules::isComboRow(r) && bankrules::rowApplies(r, iKind))
            flags |= Qt::ItemIsEditable;
        t->item(r, iColumn)->setFlags(flags);
    }
    fitBankRows();
}

// ---- adding and removing banks -----------------------------------------------------------

void QManualConfig743::on_pbAddAppendixBank_clicked()
{
    QTableWidget *t = ui->tableAppendixParams;
    if (bankCount() >= bankrules::kMaxBanks)
        return;
    const int c = t->columnCount();
    t->insertColumn(c);
    t->setColumnWidth(c, kBankWidth);
    setBankColumn(c, bankrules::kindColumn(bankrules::calcGasStdVtp));
    setBankHeaders();
    t->setCurrentCell(0, c);
    updateBankButtons();
    for (const auto &row : rowBankCombos())
        refillBankCombo(row.second);
}

void QManualConfig743::on_pbRemoveAppendixBank_clicked()
{
    QTableWidget *t = ui->tableAppendixParams;
    const int c = t->currentColumn();
    if (c < kLabelColumns)
        return;
    const int k = c - kLabelColumns;
    // A row that computes with the bank keeps it; the rows after it follow
    // their banks down.
    const QList<QPair<QTypeTable, QComboBox *>> combos = rowBankCombos();
    QList<int> choices;
    for (const auto &row : combos)
        choices << row.second->currentIndex();
    const QList<int> users = rowrefs::bankUsers(choices, k);
    if (!users.isEmpty()) {
        QString sText = tr("Bank %1 is used by the parameters:\n").arg(k + 1);
        for (int i : users)
            sText += codes::tablePrefix(combos.at(i).first) +
                     QString::number(rowwidgets::rowOfName(combos.at(i).second->objectName()) + 1) +
                     QLatin1Char('\n');
        sText += tr("Choose another bank for them first");
        ui::warning(this, tr("Warning"), sText);
        return;
    }
    rowrefs::renumberBanks(choices, k);
    bankrules::removeBank(g_cfg743.image().appendixBanks, k);
    t->removeColumn(c);
    setBankHeaders();
    t->setCurrentCell(0, t->columnCount() - 1);
    updateBankButtons();
    for (int i = 0; i < combos.size(); ++i) {
        combos.at(i).second->setCurrentIndex(choices.at(i));
        refillBankCombo(combos.at(i).second);
    }
}

// ---- the cells -----------------------------------------------------------------------------

void QManualConfig743::tableAppendixParams_cellActivated(int iRow, int iCol)
{
    const QTableWidgetItem *item = ui->tableAppendixParams->item(iRow, iCol);
    sPrevCellText = item ? item->text() : QString();
}

void QManualConfig743::cellDblClicked_appendixPArams(int iRow, int iCol)
{
    QTableWidget *t = ui->tableAppendixParams;
    const QTableWidgetItem *item = t->item(iRow, iCol);
    if (iCol < kLabelColumns || !item || !bankrules::isComboRow(iRow))
        return;
    // A field the bank's kind does not use has no choice to make.
    if (iRow != bankrules::rowIdCalc && item->text() == bankrules::kDash)
        return;
    const QStringList steels =
        (iRow == bankrules::rowTt || iRow == bankrules::rowTs) ? steelTypes() : QStringList();
    auto *combo = new QComboBox(t);
    watchCombo(combo);
    combo->setObjectName(QLatin1String(comboBase(iRow)) + QString::number(iCol - kLabelColumns));
    combo->setWhatsThis(
        QStringLiteral("%1 %2").arg(iRow, 2, 10, QLatin1Char('0')).arg(iCol, 2, 10, QLatin1Char('0')));
    combo->addItems(bankrules::comboItems(iRow, steels));
    const int iCode = bankrules::cellCode(item->text());
    combo->setCurrentIndex(iCode >= 0 && iCode < combo->count() ? iCode : -1);
    connect(combo, qOverload<int>(&QComboBox::activated), this, &QManualConfig743::cbAppendixTableActivated);
    t->setCellWidget(iRow, iCol, combo);
}

void QManualConfig743::cbAppendixTableActivated(int index)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    const QStringList place = combo->whatsThis().split(QLatin1Char(' '));
    const int iRow = place.value(0).toInt();
    const int iCol = place.value(1).toInt();
    QTableWidget *t = ui->tableAppendixParams;
    if (iCol < kLabelColumns || iCol >= t->columnCount())
        return;
    const QString sChosen = combo->itemText(index);
    t->removeCellWidget(iRow, iCol);
    if (iRow == bankrules::rowIdCalc) {
        // A kind brings the defaults of the fields it uses, "-----" in the others.
        for (int r = 1; r < bankrules::kRows; ++r)
            t->removeCellWidget(r, iCol);
        setBankColumn(iCol, bankrules::kindColumn(index));
        return;
    }
    setBankCell(iRow, iCol, sChosen);
    if (iRow == bankrules::rowS) {
        const QStringList limits = bankrules::sLimits(index);
        setBankCell(8, iCol, limits.at(0));
        setBankCell(9, iCol, limits.at(1));
    }
}

void QManualConfig743::tableAppendixParams_currentIemChanged(QTableWidgetItem *twiCurrent)
{
    QTableWidget *t = ui->tableAppendixParams;
    if (!twiCurrent || twiCurrent->column() < kLabelColumns)
        return;
    // A typed value: "-----" where the bank's kind does not use the field,
    // else a number held in the field's range.
    const int iCol = twiCurrent->column();
    const int iKind = bankrules::cellCode(t->item(bankrules::rowIdCalc, iCol)->text());
    const QString sChecked = bankrules::checkedValue(twiCurrent->row(), iKind, twiCurrent->text());
    if (sChecked != twiCurrent->text())
        setBankCell(twiCurrent->row(), iCol, sChecked);
}

// ---- the bank combos of the rows ------------------------------------------------------------

QList<QPair<QTypeTable, QComboBox *>> QManualConfig743::rowBankCombos() const
{
    QList<QPair<QTypeTable, QComboBox *>> combos;
    for (QTypeTable t : {typeTableVol, typeTableMass}) {
        const QTableWidget *table = paramTable(t);
        for (int r = 0; table && r < table->rowCount(); ++r)
            if (QComboBox *combo = m_rowCombos.find(rowBank, t, r))
                combos << qMakePair(t, combo);
    }
    return combos;
}

void QManualConfig743::makeBankCombo(QTableWidget *table, QTypeTable typeTable, int iRow)
{
    // A gas or vapour row chosen by the user brings a first bank with it.
    if (bankCount() == 0 && !isLoading())
        on_pbAddAppendixBank_clicked();
    auto *combo = new QComboBoxMy(table);
    watchCombo(combo);
    combo->addItems(bankrules::bankChoiceItems(bankCount()));
    combo->setCurrentIndex(bankCount() > 0 ? 1 : 0);
    connect(combo, &QComboBoxMy::droppedDown, this, &QManualConfig743::cbAppendixBankDroppeddown);
    m_rowCombos.place(table, combo, rowBank, typeTable, iRow, false);
    ui->tabWidget->setTabEnabled(3, true);
}

void QManualConfig743::cbAppendixBankDroppeddown()
{
    if (auto *combo = qobject_cast<QComboBox *>(sender()))
        refillBankCombo(combo);
}

void QManualConfig743::refillBankCombo(QComboBox *combo)
{
    // Opening the list, or a bank more or less, keeps the row's choice.
    const int iChosen = combo->currentIndex();
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(bankrules::bankChoiceItems(bankCount()));
    combo->setCurrentIndex(iChosen >= 0 && iChosen < combo->count() ? iChosen : 0);
}

// ---- the atmospheric pressure -------------------------------------------------------------------

void QManualConfig743::on_lePatm_textChanged(QString str)
{
    // Digits, a comma or a point only: a sign cannot be typed.
    static const QRegularExpression kOther(QStringLiteral("[^0-9,.]"));
    if (str.contains(kOther))
        ui->lePatm->setText(str.remove(kOther));
}
