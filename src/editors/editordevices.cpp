// The device tables of the manual editors: choosing a flowmeter, thermometer
// or pressure meter and its characteristics from the primary-device
// catalogues (images/catalogrules.h says what a choice offers and fills).
#include "qmanualconfigbase.h"

#include "editorshared.h"
#include "rules/catalogrules.h"
#include "widgets/rowwidgets.h"
#include "store/catalogues.h"

#include <QComboBox>
#include <QTableWidget>

using namespace editorshared;

namespace {

/// A catalogue combo: its base name, the table and the column it fills.
struct TCatalogueCombo {
    // The start of the combo's object name. The row is added to it by rowwidgets::rowName, so each
    // row's combo can be told apart.
    const char *sBase;
    QTypeTable table;
    int iColumn;
    // Which list catalogrules::listItems builds for this column.
    catalogrules::TListKind list;
};

// Flowmeters have lists in columns 0, 2, 3 and 6, thermometers in 0, 5 and 6, and pressure meters
// only in 0. A double click on any other cell gets no combo.
constexpr TCatalogueCombo kCatalogueCombos[] = {
    {"cbNameFlowmeter", typeTableFlowmeters, 0, catalogrules::listFlowmeterNames},
    {"cbDUFlowmeter", typeTableFlowmeters, 2, catalogrules::listDiameters},
    {"cbNomFlowFlowmeter", typeTableFlowmeters, 3, catalogrules::listNominalFlows},
    {"cbPulseWeightFlowmeter", typeTableFlowmeters, 6, catalogrules::listPulseWeights},
    {"cbNameTermometer", typeTableTermometers, 0, catalogrules::listTermometerNames},
    {"cbPrecTermometer", typeTableTermometers, 5, catalogrules::listClasses},
    {"cbLenTermometer", typeTableTermometers, 6, catalogrules::listLengths},
    {"cbNamePressuremeter", typeTablePressuremeters, 0, catalogrules::listPressMeterNames},
};

// Linear search for the combo entry of a table and column. It returns nullptr for a cell that has
// no catalogue list, which cellDblClicked_meters takes as "do nothing".
const TCatalogueCombo *catalogueCombo(QTypeTable table, int iColumn)
{
    for (const TCatalogueCombo &c : kCatalogueCombos)
        if (c.table == table && c.iColumn == iColumn)
            return &c;
    return nullptr;
}

/// The catalogue combo a combo's object name belongs to.
const TCatalogueCombo *catalogueComboOf(const QString &sName)
{
    for (const TCatalogueCombo &c : kCatalogueCombos) {
        const QString sBase = QLatin1String(c.sBase);
        // The name must be exactly the base plus as many characters as the row number has digits.
        // For row 12 of "cbNameFlowmeter" that is 15 + 2 = 17 characters, so a longer name that
        // merely starts with a base is not taken.
        if (sName.startsWith(sBase) && rowwidgets::rowOfName(sName) >= 0 &&
            sName.size() == sBase.size() + QString::number(rowwidgets::rowOfName(sName)).size())
            return &c;
    }
    return nullptr;
}

QString cellText(const QTableWidget *table, int iRow, int iColumn)
{
    const QTableWidgetItem *item = table->item(iRow, iColumn);
    return item ? item->text() : QString();
}

} // namespace

bool QManualConfigBase::catalogueExists(QTypeTable devices) const
{
    return catalogueFileExists(devices);
}

// Turns a device-table cell into a combo of catalogue entries. The list is narrowed by what the
// row already holds: the name in column 0, the DU in column 2 and the nominal flow in column 3. So
// the nominal flows offered depend on the name and DU chosen before.
void QManualConfigBase::cellDblClicked_meters(int iRow, int iCol)
{
    auto *table = qobject_cast<QTableWidget *>(sender());
    const QTypeTable kind = tableKind(table);
    const TCatalogueCombo *c = catalogueCombo(kind, iCol);
    // Nothing happens for a column without a catalogue combo, or when this table's catalogue file
    // is missing.
    if (!c || !catalogueExists(kind))
        return;
    const catalogrules::TListItems list = catalogrules::listItems(
        c->list, {g_listFlowmeters, g_listTermometers, g_listPressMeters},
        catalogrules::textBeforeNull(cellText(table, iRow, 0)), cellText(table, iRow, 2).toInt(),
        cellText(table, iRow, 3).toDouble(), false);
    const QStringList &items = list.items;
    const bool bFirstItem = list.bFirstItem;
    auto *combo = new QComboBox(this);
    // The name carries the base and the row, so cbPrimaryDevIndChanged and closeCatalogueCombo can
    // recover the table, the kind of list and the row from the sender alone.
    combo->setObjectName(rowwidgets::rowName(c->sBase, iRow));
    // The column number is kept in whatsThis; closeCatalogueCombo reads it back to find the cell
    // to clear.
    combo->setWhatsThis(QString::number(iCol));
    combo->setToolTip(tr("\"ESC\" to close drop down list"));
    combo->installEventFilter(this);
    combo->addItems(items);
    // With bFirstItem the first entry is shown. Otherwise the entry equal to the cell's text is
    // shown, or nothing (index -1) when that text is not in the list.
    combo->setCurrentIndex(bFirstItem ? 0 : items.indexOf(cellText(table, iRow, iCol)));
    table->setCellWidget(iRow, iCol, combo);
    // Only activated, the user's choice, is connected, so setting the index above fills no cells.
    connect(combo, qOverload<int>(&QComboBox::activated), this, &QManualConfigBase::cbPrimaryDevIndChanged);
}

void QManualConfigBase::cbPrimaryDevIndChanged(int index)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    const TCatalogueCombo *c = combo ? catalogueComboOf(combo->objectName()) : nullptr;
    QTableWidget *table = c ? deviceTable(c->table) : nullptr;
    const int iRow = combo ? rowwidgets::rowOfName(combo->objectName()) : -1;
    // The sender may not be a known catalogue combo, or its row may be gone.
    if (!table || iRow < 0 || iRow >= table->rowCount())
        return;
    const QString sChosen = combo->itemText(index);
    if (c->iColumn == 0 && c->table == typeTableTermometers) {
        // The index is a position in the shown list; choices maps it to a position in
        // g_listTermometers. An index outside the map leaves the cells as they were.
        const QList<int> choices = catalogrules::termometerChoices(g_listTermometers);
        if (index >= 0 && index < choices.size()) {
            const catalogrules::TTermometerFill fill =
                catalogrules::termometerFill(g_listTermometers.at(choices.at(index)));
            if (QComboBox *nsc = deviceWidgets(typeTableTermometers, iRow).combo)
                nsc->setCurrentIndex(fill.iNsc);
            setCellText(table, iRow, 3, fill.sMin);
            setCellText(table, iRow, 4, fill.sMax);
            setCellText(table, iRow, 5, fill.sClass);
            setCellText(table, iRow, 6, fill.sLength);
        }
    } else if (c->iColumn == 0 && c->table == typeTablePressuremeters) {
        const QList<int> choices = catalogrules::pressMeterChoices(g_listPressMeters);
        if (index >= 0 && index < choices.size())
            if (QComboBox *range = deviceWidgets(typeTablePressuremeters, iRow).combo)
                range->setCurrentIndex(g_listPressMeters.at(choices.at(index)).iLimitsInd);
    } else if (c->iColumn == 3 && c->table == typeTableFlowmeters) {
        const catalogrules::TFlowFill fill = catalogrules::nominalFlowFill(
            g_listFlowmeters, catalogrules::textBeforeNull(cellText(table, iRow, 0)),
            cellText(table, iRow, 2).toInt(), sChosen.toDouble());
        // When no catalogue entry matches the name, DU and nominal flow, the limits and pulse
        // weight keep their texts.
        if (fill.bFound) {
            setCellText(table, iRow, 4, fill.sMin);
            setCellText(table, iRow, 5, fill.sMax);
            setCellText(table, iRow, 6, fill.sPulseWeight);
        }
    }
    // Index -1 (nothing chosen) leaves the combo's own cell unchanged.
    if (index >= 0)
        setCellText(table, iRow, c->iColumn, sChosen);
    // Closed after its cell got the text; the DU branch below then opens a fresh combo in column 3
    // of the same row.
    closeCatalogueCombo(combo);
    if (c->iColumn == 2 && c->table == typeTableFlowmeters) {
        // A new DU brings its first nominal flow, limits and pulse weight at once.
        emit table->cellDoubleClicked(iRow, 3);
        // Activating entry 0 runs this method again for the new nominal-flow combo. That call
        // fills columns 4-6 from the first nominal flow and closes that combo too.
        if (auto *nomFlow = findChild<QComboBox *>(rowwidgets::rowName("cbNomFlowFlowmeter", iRow)))
            emit nomFlow->activated(0);
    }
}

void QManualConfigBase::closeCatalogueCombo(QComboBox *combo)
{
    // Which table by the name: Flowmeter, Termometer, Pressuremeter or Subsyst.
    const QString sName = combo->objectName();
    QTableWidget *table = nullptr;
    // These are plain ifs, not else-ifs: when a name holds more than one of these words, the last
    // match wins.
    if (sName.contains(QLatin1String("Flowmeter")))
        table = m_w.tableFlowmeters;
    if (sName.contains(QLatin1String("Termometer")))
        table = m_w.tableTermometers;
    if (sName.contains(QLatin1String("Pressuremeter")))
        table = m_w.tablePressuremeters;
    if (sName.contains(QLatin1String("Subsyst")))
        table = m_w.tableSubsyst;
    bool bOk = false;
    const int iColumn = combo->whatsThis().toInt(&bOk);
    const int iRow = rowwidgets::rowOfName(sName);
    // The cell must still hold this very combo, so a repeated or stale call does nothing.
    if (!table || !bOk || iRow < 0 || iRow >= table->rowCount() || table->cellWidget(iRow, iColumn) != combo)
        return;
    // Nameless at once, so that the next combo of this cell is the only one found.
    combo->setObjectName(QString());
    combo->hidePopup();
    // Cuts every connection from the combo to this window's slots, so a late activated cannot fill
    // the row again.
    disconnect(combo, nullptr, this, nullptr);
    table->removeCellWidget(iRow, iColumn); // deletes the combo later
    // Focus goes back to the cell the combo covered.
    table->setCurrentCell(iRow, iColumn);
}
