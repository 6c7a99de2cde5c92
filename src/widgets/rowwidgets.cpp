/*
 * Names, places, indexes and renumbers the per-row combos of the parameter tables. Names come from
 * `baseName` plus the row, and `column` is only meaningful where a base name exists. `TRowCombos`
 * keeps guarded pointers by table, kind and row; `place` files a combo, `remove` and `retireRow`
 * clear slots, and `renumber` moves combos between rows. The name, the what's-this row and the
 * index are changed together in each of them, so a lookup by name and a lookup in the index agree.
 */
#include "rowwidgets.h"

#include "rules/editorlogic.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QTableWidget>

namespace rowwidgets {

QString baseName(TRowWidget kind, QTypeTable table)
{
    // A table without parameter data has no combos of any kind.
    const editorlogic::TParamTable *t = editorlogic::paramTable(table);
    if (!t)
        return QString();
    const QString sKind = QLatin1String(t->sKind);
    switch (kind) {
    case rowType:
        return QStringLiteral("cbTypeOfSource") + sKind;
    case rowSource:
        // Only these three tables have a source column.
        return (table == typeTableVol || table == typeTableTemp || table == typeTablePress)
                   ? QStringLiteral("cbSource") + sKind
                   : QString();
    case rowEmergency:
        return QStringLiteral("cbEmergency") + sKind;
    case rowAveraging:
        return table == typeTableVol ? QStringLiteral("cbTimeAveraging") : QString();
    case rowCoherenceType:
        return table == typeTableTemp ? QStringLiteral("cbTypeCoherence") : QString();
    case rowCoherenceChannel:
        return table == typeTableTemp ? QStringLiteral("cbChannelCoherence") : QString();
    case rowMassControl:
        return table == typeTableMass ? QStringLiteral("cbEmergencyMassProccess") : QString();
    case rowBank:
        return table == typeTableVol    ? QStringLiteral("cbAppendixBankVol")
               : table == typeTableMass ? QStringLiteral("cbAppendixBankMass")
                                        : QString();
    }
    return QString();
}

int column(TRowWidget kind, QTypeTable table)
{
    // A kind the table lacks has no column, whatever the switch below would give.
    if (baseName(kind, table).isEmpty())
        return -1;
    switch (kind) {
    case rowType:
        return 1;
    case rowSource:
        return 2;
    case rowEmergency:
        return 3;
    case rowAveraging:
        return 6;
    case rowCoherenceType:
        return 6;
    case rowCoherenceChannel:
        return 7;
    case rowMassControl:
        return 5;
    case rowBank:
        // The bank combo sits in column 10 for volumes and 6 for masses, the only other table that
        // has one.
        return table == typeTableVol ? 10 : 6;
    }
    return -1;
}

QString objectName(TRowWidget kind, QTypeTable table, int iRow)
{
    return baseName(kind, table) + QString::number(iRow);
}

QString rowName(const char *sBase, int iRow)
{
    return QLatin1String(sBase) + QString::number(iRow);
}

int rowOfName(const QString &sName)
{
    // Walks back over trailing digits: "cbSource12" stops before "12" and gives 12, while
    // "cbSource" has none and gives -1.
    int i = sName.size();
    while (i > 0 && sName.at(i - 1).isDigit())
        --i;
    return i == sName.size() ? -1 : sName.mid(i).toInt();
}

TRowCombos::TSlots *TRowCombos::slotsOf(TRowWidget kind, QTypeTable table)
{
    // Kinds past the last one and tables outside the range from typeTableVol to typeTableEnergy
    // have no slots; the table's value indexes `m_combos` directly.
    if (table < typeTableVol || table > typeTableEnergy || kind >= kRowWidgetKinds)
        return nullptr;
    return &m_combos[size_t(table)][size_t(kind)];
}

const TRowCombos::TSlots *TRowCombos::slotsOf(TRowWidget kind, QTypeTable table) const
{
    // Forwards to the non-const lookup, which changes nothing.
    return const_cast<TRowCombos *>(this)->slotsOf(kind, table);
}

QComboBox *TRowCombos::find(TRowWidget kind, QTypeTable table, int iRow) const
{
    const TSlots *combos = slotsOf(kind, table);
    // A QPointer whose combo was deleted reads as nullptr, so a deleted combo is found as none.
    return combos && iRow >= 0 && iRow < combos->size() ? combos->at(iRow).data() : nullptr;
}

void TRowCombos::place(QTableWidget *table, QComboBox *combo, TRowWidget kind, QTypeTable typeTable, int iRow,
                       bool bRowInWhatsThis, int iColumn)
{
    combo->setObjectName(objectName(kind, typeTable, iRow));
    if (bRowInWhatsThis)
        combo->setWhatsThis(QString::number(iRow));
    if (iColumn < 0)
        iColumn = column(kind, typeTable);
    table->setCellWidget(iRow, iColumn, combo);
    // The column shows the combo's longest entry whole.
    if (table->columnWidth(iColumn) < combo->sizeHint().width())
        table->setColumnWidth(iColumn, combo->sizeHint().width());
    if (TSlots *combos = slotsOf(kind, typeTable); combos && iRow >= 0) {
        // Slots are grown on demand; rows skipped over stay null.
        if (combos->size() <= iRow)
            combos->resize(iRow + 1);
        (*combos)[iRow] = combo;
    }
}

void TRowCombos::remove(QObject *receiver, QTableWidget *table, TRowWidget kind, QTypeTable typeTable,
                        int iRow)
{
    QComboBox *combo = find(kind, typeTable, iRow);
    if (!combo)
        return;
    (*slotsOf(kind, typeTable))[iRow] = nullptr;
    QObject::disconnect(combo, nullptr, receiver, nullptr);
    combo->setObjectName(QString());
    combo->clear();
    combo->close();
    // Wherever the model placed it in the row.
    for (int c = 0; c < table->columnCount(); ++c)
        if (table->cellWidget(iRow, c) == combo)
            table->removeCellWidget(iRow, c);
    combo->deleteLater();
}

void TRowCombos::renumber(QTypeTable table, int iFrom, int iTo)
{
    for (int k = 0; k < kRowWidgetKinds; ++k) {
        const TRowWidget kind = TRowWidget(k);
        QComboBox *combo = find(kind, table, iFrom);
        // With no combo of this kind in the row, or a negative target row, the kind is left as it
        // is.
        if (!combo || iTo < 0)
            continue;
        TSlots &combos = *slotsOf(kind, table);
        // The old slot is emptied before the new one is filled, so a combo is never filed under
        // two rows.
        combos[iFrom] = nullptr;
        if (combos.size() <= iTo)
            combos.resize(iTo + 1);
        combos[iTo] = combo;
        combo->setObjectName(objectName(kind, table, iTo));
        if (!combo->whatsThis().isEmpty())
            combo->setWhatsThis(QString::number(iTo));
    }
}

void TRowCombos::retireRow(QTableWidget *table, QTypeTable typeTable, int iRow)
{
    // Every cell widget of the row loses its name, including those the index does not hold.
    for (int c = 0; c < table->columnCount(); ++c)
        if (QWidget *w = table->cellWidget(iRow, c))
            w->setObjectName(QString());
    for (int k = 0; k < kRowWidgetKinds; ++k)
        if (TSlots *combos = slotsOf(TRowWidget(k), typeTable); combos && iRow >= 0 && iRow < combos->size())
            (*combos)[iRow] = nullptr;
}

void fillCombo(QComboBox *combo, const QList<codes::TComboItem> &items)
{
    for (const codes::TComboItem &item : items)
        combo->addItem(codes::itemText(item, "QCodeTables"));
    // Without a standard item model the items keep their flags. Items are matched to entries by
    // position.
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    for (int i = 0; i < items.size(); ++i)
        if (!items[i].bSelectable && model)
            model->item(i)->setFlags(Qt::NoItemFlags);
}

} // namespace rowwidgets
