// The device cells of the table wizard: a double click puts a list of
// catalogue values into a device cell, a choice from it fills the cell and
// the values that depend on it, and moves a thermometer or pressure row
// between having a sensor of its own and not having one.
//
// The catalogues' first entries have roles: the first thermometer stands for
// a row without a thermometer, the first pressure meter for the cold-source
// pressure and the second for a constant. Rows are classified by the entry
// chosen (its position), never by its text.
#include "qmastertablebase.h"

#include "widgets/uiservice.h"
#include "widgets/rowwidgets.h"
#include "rules/catalogrules.h"
#include "store/catalogues.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPointer>
#include <QTableWidget>
#include <iterator>

namespace {

/// A catalogue list: its object name's base, its table and column, what it
/// lists, and whether it reacts to every choice (`activated`) or only to a
/// change of its current entry.
struct TCatalogueList {
    const char *sBase;
    QTypeTable table;
    int iColumn;
    catalogrules::TListKind list;
    bool bEveryChoice;
};

constexpr TCatalogueList kLists[] = {
    {"cbNameFlowmeter", typeTableVol, 0, catalogrules::listFlowmeterNames, true},
    {"cbDUFlowmeter", typeTableVol, 1, catalogrules::listDiameters, false},
    {"cbNomFlowFlowmeter", typeTableVol, 2, catalogrules::listNominalFlows, true},
    {"cbPulseWeightFlowmeter", typeTableVol, 7, catalogrules::listPulseWeights, true},
    {"cbNameTermometer", typeTableTemp, 0, catalogrules::listTermometerNames, true},
    {"cbPrecTermometer", typeTableTemp, 6, catalogrules::listClasses, true},
    {"cbLenTermometer", typeTableTemp, 7, catalogrules::listLengths, true},
    {"cbNamePressuremeter", typeTablePress, 0, catalogrules::listPressMeterNames, false},
};

/// Properties a catalogue list carries: which entry of kLists it is and its row.
constexpr const char *kListProperty = "velorCatalogueList";
constexpr const char *kRowProperty = "velorCatalogueRow";

const TCatalogueList *listOf(QTypeTable table, int iColumn)
{
    for (const TCatalogueList &l : kLists)
        if (l.table == table && l.iColumn == iColumn)
            return &l;
    return nullptr;
}

const TCatalogueList *listOf(const QComboBox *combo)
{
    bool bOk = false;
    const int i = combo ? combo->property(kListProperty).toInt(&bOk) : -1;
    return bOk && i >= 0 && i < int(std::size(kLists)) ? &kLists[i] : nullptr;
}

QString cellText(const QTableWidget *tbl, int iRow, int iColumn)
{
    const QTableWidgetItem *item = tbl->item(iRow, iColumn);
    return item ? item->text() : QString();
}

/// Writes a cell's text (the cell checks run on it as on a typed text).
void setCellText(QTableWidget *tbl, int iRow, int iColumn, const QString &sText)
{
    if (QTableWidgetItem *item = tbl->item(iRow, iColumn))
        item->setText(sText);
    else
        tbl->setItem(iRow, iColumn, new QTableWidgetItem(sText));
}

/// Gives columns `iFrom` to `iTo` of a row the background `color`.
void paintCells(QTableWidget *tbl, int iRow, int iFrom, int iTo, const QColor &color)
{
    for (int c = iFrom; c <= iTo; ++c) {
        QTableWidgetItem *item = tbl->item(iRow, c);
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            tbl->setItem(iRow, c, item);
        }
        item->setBackground(QBrush(color));
    }
}

} // namespace

bool QMasterTableBase::catalogueExists(QTypeTable table)
{
    return catalogueFileExists(table == typeTableVol    ? typeTableFlowmeters
                               : table == typeTableTemp ? typeTableTermometers
                                                        : typeTablePressuremeters);
}

void QMasterTableBase::cellDblClicked(int iRow, int iCol)
{
    offerCatalogueList(qobject_cast<QTableWidget *>(sender()), iRow, iCol);
}

void QMasterTableBase::cbPrimaryDevIndChanged(int index)
{
    takeCatalogueChoice(qobject_cast<QComboBox *>(sender()), index);
}

QComboBox *QMasterTableBase::offerCatalogueList(QTableWidget *tbl, int iRow, int iCol)
{
    const QTypeTable table = tbl == m_w.tableVolumes        ? typeTableVol
                             : tbl == m_w.tableTemperatures ? typeTableTemp
                             : tbl == m_w.tablePressures    ? typeTablePress
                                                            : typeTableMass;
    const TCatalogueList *list = listOf(table, iCol);
    if (!list || iRow < 0 || iRow >= tbl->rowCount() || !catalogueExists(table))
        return nullptr;
    // Rows without a sensor of their making offer nothing: the cold-source
    // temperature and the differences, and the cold-source pressure.
    if (table == typeTableTemp && listTUsed.contains(uchar(iRow)))
        return nullptr;
    if (table == typeTablePress && iNumPcs != 0xFF && iRow == iNumPcs)
        return nullptr;

    // The name lists hold the markers too: their places carry roles.
    const catalogrules::TListItems items =
        catalogrules::listItems(list->list, {g_listFlowmeters, g_listTermometers, g_listPressMeters},
                                catalogrules::textBeforeNull(cellText(tbl, iRow, 0)),
                                cellText(tbl, iRow, 1).toInt(), cellText(tbl, iRow, 2).toDouble(), true);

    // A list the cell still holds goes first: one list per cell, one widget per name.
    if (auto *old = qobject_cast<QComboBox *>(tbl->cellWidget(iRow, iCol)))
        closeCatalogueList(old);
    auto *combo = new QComboBox(this);
    combo->setObjectName(rowwidgets::rowName(list->sBase, iRow));
    combo->setToolTip(tr("\"ESC\" to close drop down list"));
    combo->setWhatsThis(QString::number(iCol));
    combo->setProperty(kListProperty, int(list - kLists));
    combo->setProperty(kRowProperty, iRow);
    combo->installEventFilter(this);
    combo->addItems(items.items);
    combo->setCurrentIndex(items.bFirstItem ? (items.items.isEmpty() ? -1 : 0)
                                            : items.items.indexOf(cellText(tbl, iRow, iCol)));
    tbl->setCellWidget(iRow, iCol, combo);
    // Connected last: making the list takes no choice.
    if (list->bEveryChoice)
        connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                &QMasterTableBase::cbPrimaryDevIndChanged);
    else
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &QMasterTableBase::cbPrimaryDevIndChanged);
    return combo;
}

void QMasterTableBase::takeCatalogueChoice(QComboBox *combo, int index)
{
    const TCatalogueList *list = listOf(combo);
    if (!list)
        return;
    // The choice may run this function again for other lists of the row
    // (a diameter brings its nominal flow); this list is touched only while
    // it is still there.
    const QPointer<QComboBox> guard(combo);
    QTableWidget *tbl = table(list->table);
    const int r = combo->property(kRowProperty).toInt();
    if (!tbl || r < 0 || r >= tbl->rowCount()) {
        closeCatalogueList(combo);
        return;
    }
    const bool bValid = index >= 0 && index < combo->count();
    const QString sChosen = bValid ? combo->itemText(index) : QString();

    if (list->table == typeTableTemp && list->iColumn == 0) {
        if (!bValid || index >= g_listTermometers.size()) {
            closeCatalogueList(combo);
            return;
        }
        if (index == 0) {
            // The entry for no thermometer of the row's own: no NSC.
            setRowKind(typeTableTemp, r, tablegen::rowColdSource);
            setCellText(tbl, r, 0, sChosen);
            closeCatalogueList(combo);
            takeCellWidget(tbl, r, 1);
            return;
        }
        setRowKind(typeTableTemp, r, tablegen::rowMeasured);
        const catalogrules::TTermometerFill fill = catalogrules::termometerFill(g_listTermometers.at(index));
        nscCombo(r)->setCurrentIndex(fill.iNsc);
        setCellText(tbl, r, 2, fill.sMin);
        setCellText(tbl, r, 3, fill.sMax);
        setCellText(tbl, r, 4, fill.sMin);
        setCellText(tbl, r, 5, fill.sMax);
        setCellText(tbl, r, 6, fill.sClass);
        setCellText(tbl, r, 7, fill.sLength);
    } else if (list->table == typeTablePress) {
        if (!bValid || index >= g_listPressMeters.size()) {
            closeCatalogueList(combo);
            return;
        }
        if (index >= 2 && iMaxPressuremeters == 0) {
            ui::warning(this, tr("Warning"),
                        QStringLiteral("<font face=\"Courier new\" size=5>") +
                            tr("You can`t choose phisical pressuremeter, becouse heatmeter haven`t phisical "
                               "inputs for it") +
                            QStringLiteral("</font>"));
            // The device has no pressure input: the row becomes a constant.
            takeCatalogueChoice(combo, 1);
            return;
        }
        if (index <= 1) {
            QString sText = sChosen;
            if (index == 0) {
                // The cold-source pressure: one row names it.
                iNumPcs = uchar(r);
                setRowKind(typeTablePress, r, tablegen::rowColdSource);
            } else {
                const double f = cellrules::unitFactor(unitsKgfSm2, m_w.cbUnitsPress->currentIndex());
                bool bOk = false;
                double d = QUiService::instance()->getDouble(this, tr("Get a const"), tr("Input a constant"),
                                                             5 * f, 0, 25 * f, 3, &bOk);
                if (!bOk)
                    d = 5 * f;
                setRowKind(typeTablePress, r, tablegen::rowConst);
                sText += QLatin1Char(' ') + tablerows::number(d);
            }
            setCellText(tbl, r, 0, sText);
            closeCatalogueList(combo);
            dropPressureSensor(r);
            return;
        }
        // The row keeps its subsystem: the cold-source row the generation
        // made stays in none (its subsystem cell is blank) once it measures.
        makePressureSensor(r);
        setRowKind(typeTablePress, r, tablegen::rowMeasured);
        if (auto *range = qobject_cast<QComboBox *>(tbl->cellWidget(r, 1)))
            range->setCurrentIndex(g_listPressMeters.at(index).iLimitsInd);
    } else if (list->table == typeTableVol && list->iColumn == 2 && bValid) {
        const catalogrules::TFlowFill fill =
            catalogrules::nominalFlowFill(g_listFlowmeters, catalogrules::textBeforeNull(cellText(tbl, r, 0)),
                                          cellText(tbl, r, 1).toInt(), sChosen.toDouble());
        if (fill.bFound) {
            setCellText(tbl, r, 3, fill.sMin);
            setCellText(tbl, r, 4, fill.sMax);
            setCellText(tbl, r, 5, fill.sMin);
            setCellText(tbl, r, 6, fill.sMax);
            setCellText(tbl, r, 7, fill.sPulseWeight);
        }
    }

    // A name list without a valid choice leaves its cell; any other list
    // without one (an empty list) leaves its cell empty.
    if (bValid || list->iColumn != 0)
        setCellText(tbl, r, list->iColumn, sChosen);
    if (list->table == typeTableVol && list->iColumn == 1) {
        // A new diameter brings its first nominal flow with its limits and
        // pulse weight; that list closes itself.
        if (QComboBox *nomFlow = offerCatalogueList(tbl, r, 2))
            takeCatalogueChoice(nomFlow, 0);
    }
    if (guard)
        closeCatalogueList(guard);
}

void QMasterTableBase::closeCatalogueList(QComboBox *combo)
{
    const TCatalogueList *list = listOf(combo);
    if (!list)
        return;
    QTableWidget *tbl = table(list->table);
    const int r = combo->property(kRowProperty).toInt();
    // Nameless and detached at once: the next list of this cell is the only
    // one found by its name, and no signal of this one reaches the wizard.
    combo->setObjectName(QString());
    combo->setProperty(kListProperty, QVariant());
    disconnect(combo, nullptr, this, nullptr);
    combo->removeEventFilter(this);
    combo->hidePopup();
    if (tbl && r >= 0 && r < tbl->rowCount() && tbl->cellWidget(r, list->iColumn) == combo)
        tbl->removeCellWidget(r, list->iColumn); // deleted later, never while its signal runs
    else
        combo->deleteLater();
}

void QMasterTableBase::takeCellWidget(QTableWidget *tbl, int iRow, int iCol)
{
    QWidget *w = tbl->cellWidget(iRow, iCol);
    if (!w)
        return;
    w->setObjectName(QString());
    QObject::disconnect(w, nullptr, nullptr, nullptr);
    tbl->removeCellWidget(iRow, iCol);
}

QComboBox *QMasterTableBase::nscCombo(int iRow)
{
    QTableWidget *tbl = m_w.tableTemperatures;
    if (auto *combo = qobject_cast<QComboBox *>(tbl->cellWidget(iRow, 1)))
        return combo;
    return placeRowCombo(tbl, iRow, 1, "cbNSC", codes::nscItems(m_layout.iDevType), -1);
}

void QMasterTableBase::dropPressureSensor(int iRow)
{
    QTableWidget *tbl = m_w.tablePressures;
    for (int c : {1, 2, tbl->columnCount() - 2})
        takeCellWidget(tbl, iRow, c);
    paintCells(tbl, iRow, 1, tbl->columnCount() - 2, Qt::black);
}

void QMasterTableBase::makePressureSensor(int iRow)
{
    QTableWidget *tbl = m_w.tablePressures;
    if (tbl->cellWidget(iRow, 1))
        return;
    placeRowCombo(tbl, iRow, 1, "cbTypePressuremeter", codes::currentRangeItems(m_layout.iDevType),
                  range4_20);
    if (!tbl->cellWidget(iRow, 2))
        placeEmergencyCombo(iRow, emergNotProcessed, QString());
    paintCells(tbl, iRow, 1, tbl->columnCount() - 2, Qt::white);
    placeDateEdit(tbl, iRow, tbl->columnCount() - 2, "dateEditPress", QDate());
}
