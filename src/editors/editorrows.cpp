// Parameter rows of the manual editors: adding and removing them (with
// every reference that names a row), types of source, emergency modes and
// the formula cell (the physical inputs are in editorinputs.cpp).
#include "qmanualconfigbase.h"

#include "widgets/uiservice.h"
#include "editorshared.h"
#include "images/derived.h"
#include "rules/formwriters.h"
#include "widgets/qcomboboxmy.h"
#include "widgets/rowwidgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>

using namespace editorlogic;
using namespace editorshared;

namespace {

/// "Parameter f", "Parameter t", … by table.
QString parameterWord(QTypeTable table)
{
    // Energy, and any table not listed, falls to "Parameter q". removalAllowed adds the row
    // number, giving for example "Parameter t3".
    switch (table) {
    case typeTableVol:
        return QManualConfigBase::tr("Parameter f");
    case typeTableTemp:
        return QManualConfigBase::tr("Parameter t");
    case typeTablePress:
        return QManualConfigBase::tr("Parameter p");
    case typeTableMass:
        return QManualConfigBase::tr("Parameter g");
    default:
        return QManualConfigBase::tr("Parameter q");
    }
}

} // namespace

// ---- adding and removing rows -----------------------------------------------------------

void QManualConfigBase::on_pbAddCons_clicked()
{
    addRow(typeTableVol);
}
void QManualConfigBase::on_pbAddTemp_clicked()
{
    addRow(typeTableTemp);
}
void QManualConfigBase::on_pbAddPess_clicked()
{
    addRow(typeTablePress);
}
void QManualConfigBase::on_pbAddMass_clicked()
{
    addRow(typeTableMass);
}
void QManualConfigBase::on_pbAddEnerg_clicked()
{
    addRow(typeTableEnergy);
}
void QManualConfigBase::on_pbRemoveCons_clicked()
{
    removeRow(typeTableVol);
}
void QManualConfigBase::on_pbRemoveTemp_clicked()
{
    removeRow(typeTableTemp);
}
void QManualConfigBase::on_pbRemovePress_clicked()
{
    removeRow(typeTablePress);
}
void QManualConfigBase::on_pbRemoveMass_clicked()
{
    removeRow(typeTableMass);
}
void QManualConfigBase::on_pbRemoveEnerg_clicked()
{
    removeRow(typeTableEnergy);
}

// Appends row n at the bottom. Its header is the table's letter plus n + 1, so with the letter 't'
// the row at index 2 is headed "t3". Only then does it build the row's combos and items.
void QManualConfigBase::addRow(QTypeTable typeTable)
{
    QTableWidget *table = paramTable(typeTable);
    const int n = table->rowCount();
    table->insertRow(n);
    // Must come before the combos are built: cellDblClicked places the type combo in
    // table->currentRow(), not in the row it was given.
    table->setCurrentCell(n, 0);
    const QLatin1Char cLetter(editorlogic::paramTable(typeTable)->cLetter);
    table->setVerticalHeaderItem(n, new QTableWidgetItem(cLetter + QString::number(n + 1)));
    // The order matters: the cell editor and the type handler look at what
    // the row already holds.
    switch (typeTable) {
    case typeTableVol:
        addEmergencyCombo(table, typeTable, n);
        addTypeCombo(table, n);
        addRowItems(table, typeTable, n);
        break;
    case typeTableTemp:
        addTypeCombo(table, n);
        addEmergencyCombo(table, typeTable, n);
        addCoherenceCombos(table, n);
        addRowItems(table, typeTable, n);
        break;
    case typeTablePress:
        addTypeCombo(table, n);
        addEmergencyCombo(table, typeTable, n);
        addRowItems(table, typeTable, n);
        break;
    default:
        addTypeCombo(table, n);
        addRowItems(table, typeTable, n);
        addEmergencyCombo(table, typeTable, n);
        break;
    }
    // The Add button goes grey once the table holds kChannelsPerTable rows.
    m_w.pbAdd[size_t(typeTable)]->setEnabled(table->rowCount() < kChannelsPerTable);
    m_w.pbRemove[size_t(typeTable)]->setEnabled(true);
    if (QComboBox *type = m_rowCombos.find(rowType, typeTable, n))
        type->setCurrentIndex(0);
}

// The type combo lands in the table's current row, whatever iRow says; addRow makes iRow current
// first.
void QManualConfigBase::addTypeCombo(QTableWidget *table, int iRow)
{
    // The cell editor builds the type combo, as a double click on the cell would.
    emit table->cellDoubleClicked(iRow, 1);
}

// The combo starts at index 0. For mass and energy rows the row number goes into whatsThis, which
// emergencyMassChanged reads. Volume, temperature and pressure rows are found by name in
// emerCtrlChange. Energy rows get no handler at all.
QComboBox *QManualConfigBase::addEmergencyCombo(QTableWidget *table, QTypeTable typeTable, int iRow)
{
    auto *combo = new QComboBox(table);
    watchCombo(combo);
    fillCombo(combo, codes::emergencyItems(typeTable));
    combo->setCurrentIndex(0);
    const bool bRowInWhatsThis = typeTable == typeTableMass || typeTable == typeTableEnergy;
    m_rowCombos.place(table, combo, rowEmergency, typeTable, iRow, bRowInWhatsThis);
    if (typeTable == typeTableMass)
        connect(combo, qOverload<int>(&QComboBox::activated), this, &QManualConfigBase::emergencyMassChanged);
    else if (typeTable != typeTableEnergy)
        connect(combo, qOverload<int>(&QComboBox::activated), this, &QManualConfigBase::emerCtrlChange);
    return combo;
}

// Builds the temperature row's two coherence combos: a kind and a channel. The channel combo lists
// 1 to kChannelsPerTable, so index i means channel i + 1; formLinks and renumberReferences use the
// index.
void QManualConfigBase::addCoherenceCombos(QTableWidget *table, int iRow)
{
    auto *type = new QComboBox(table);
    watchCombo(type);
    fillCombo(type, codes::coherenceTypeItems());
    type->setCurrentIndex(0);
    m_rowCombos.place(table, type, rowCoherenceType, typeTableTemp, iRow, false);
    auto *channel = new QComboBox(table);
    watchCombo(channel);
    for (int i = 1; i <= kChannelsPerTable; ++i)
        channel->addItem(QString::number(i));
    channel->setCurrentIndex(0);
    m_rowCombos.place(table, channel, rowCoherenceChannel, typeTableTemp, iRow, false);
}

// Every column gets an item, with the layout's new-row text for that column. When newRowTexts
// names a column twice, the later text wins. The last column is read-only except in the volume
// table.
void QManualConfigBase::addRowItems(QTableWidget *table, QTypeTable typeTable, int iRow)
{
    const int iLast = table->columnCount() - 1;
    const QList<QPair<int, const char *>> texts = m_layout.columns(typeTable).newRowTexts;
    for (int c = 0; c <= iLast; ++c) {
        QTableWidgetItem *item = newItem();
        for (const auto &t : texts)
            if (t.first == c)
                item->setText(QLatin1String(t.second));
        // The volumes' "Subsystem" cell stays editable until the marks are drawn.
        if (c == iLast && typeTable != typeTableVol)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        table->setItem(iRow, c, item);
    }
}

// Removes the current row, unless something still refers to it. The record is cleared in the
// image, references to later rows are renumbered, the row's combos are retired and the controls
// below move up. Only then does the table row go.
void QManualConfigBase::removeRow(QTypeTable typeTable)
{
    QTableWidget *table = paramTable(typeTable);
    const int r = table ? table->currentRow() : -1;
    if (r < 0)
        return;
    const rowrefs::TRow removed{typeTable, r};
    // removalAllowed has already warned the user when it refuses.
    if (!removalAllowed(removed))
        return;
    if (m_layout.bClearRecordOnRemove)
        m_image->clearRecord(typeTable, r);
    else
        m_image->clearName(typeTable, r);
    // Must run while the row is still in the table. formLinks reads every row's combos, and
    // links[t].at(r) in renumberReferences counts rows with the removed one still there.
    renumberReferences(removed);
    m_rowCombos.retireRow(table, typeTable, r);
    // Each branch renumbers the rows below table->currentRow(), which is still r only until
    // removeRow below.
    switch (typeTable) {
    case typeTableVol:
        renameControlsCons();
        break;
    case typeTableTemp:
        renameControlsTemp();
        break;
    case typeTablePress:
        renameControlsPress();
        break;
    case typeTableMass:
        renameControlsMass();
        break;
    default:
        renameControlsEnerg();
        break;
    }
    table->removeRow(r);
    // Headers are renumbered from 1, and the last row is selected.
    renameRowsTable(typeTable);
    if (m_layout.bCountAfterRemoval)
        m_image->setUse(typeTable, quint8(table->rowCount()), tableArchiveMask(table));
    m_w.pbRemove[size_t(typeTable)]->setEnabled(table->rowCount() > 0);
    m_w.pbAdd[size_t(typeTable)]->setEnabled(true);
    // The table now has one row fewer, so the parameters' system marks are drawn again.
    markParamsToSyst();
}

// Collects, for every row of every parameter table, what it refers to: its formula mode (-1
// without a type), the watched row of a watched or over-limit source, and a temperature row's
// coherence table and channel. rowrefs uses these to find users and to renumber them.
rowrefs::TFormLinks QManualConfigBase::formLinks() const
{
    rowrefs::TFormLinks links;
    for (QTypeTable t : kParamTables) {
        const QTableWidget *table = paramTable(t);
        for (int r = 0; table && r < table->rowCount(); ++r) {
            rowrefs::TRowLinks l;
            const QComboBox *type = m_rowCombos.find(rowType, t, r);
            const int iType = type ? type->currentIndex() : -1;
            l.iFormulaMode = iType >= 0 ? formulaMode(t, iType, m_layout.iDevType) : -1;
            const TTypePlan *plan = iType >= 0 ? planOf(t, iType) : nullptr;
            if (plan && (plan->source == sourceWatched || plan->source == sourceOverLimit))
                if (const QComboBox *watched = m_rowCombos.find(rowSource, t, r))
                    l.iWatched = qMax(0, watched->currentIndex());
            if (t == typeTableTemp) {
                const QComboBox *kind = m_rowCombos.find(rowCoherenceType, t, r);
                const QComboBox *channel = m_rowCombos.find(rowCoherenceChannel, t, r);
                if (kind && channel && channel->currentIndex() >= 0) {
                    // Only the two averaging kinds name a table; any other kind leaves -1 and no
                    // link.
                    l.iCoherenceTable = kind->currentIndex() == coherAvgByVol    ? int(typeTableVol)
                                        : kind->currentIndex() == coherAvgByMass ? int(typeTableMass)
                                                                                 : -1;
                    l.iCoherenceChannel = channel->currentIndex();
                }
            }
            // One entry per row, in row order, so links[t].at(r) belongs to row r.
            links[size_t(t)] << l;
        }
    }
    return links;
}

// Asks rowrefs which subsystems and rows use the row, going by the form's links, the record's
// operand slots and the subsystem description. With users it lists the subsystems and then the
// rows, separated by a blank line, warns once and refuses.
bool QManualConfigBase::removalAllowed(const rowrefs::TRow &row)
{
    const rowrefs::TUsers users = rowrefs::users(
        formLinks(), [this](QTypeTable t, int i) { return m_image->operandSlots(t, i); },
        m_image->systDescription(), row);
    if (users.isEmpty())
        return true;
    const QString sParam = parameterWord(row.table) + QString::number(row.iRow + 1);
    QString sText;
    if (!users.subsystems.isEmpty()) {
        sText = sParam + tr(" is being contained in folowing systems:\n");
        for (int s : users.subsystems)
            sText += m_image->systName(s) + QLatin1Char('\n');
        sText += tr("Remove parameter from all systems first");
    }
    if (!users.rows.isEmpty()) {
        if (!sText.isEmpty())
            sText += QLatin1String("\n\n");
        sText += sParam + tr(" is used by the parameters:\n");
        for (const rowrefs::TRow &u : users.rows)
            sText += QLatin1Char(editorlogic::paramTable(u.table)->cLetter) + QString::number(u.iRow + 1) +
                     QLatin1Char('\n');
        sText += tr("Change their formulas or sources first");
    }
    ui::warning(this, tr("Warning"), sText);
    return false;
}

// Lets rowrefs::renumber rewrite the links, and the subsystem image, as if the row were gone. It
// then writes the results back into every other row's formula text, watched combo and coherence
// channel.
void QManualConfigBase::renumberReferences(const rowrefs::TRow &row)
{
    rowrefs::TFormLinks links = formLinks();
    rowrefs::renumber(
        links, [this](QTypeTable t, int i) { return m_image->operandSlots(t, i); }, m_image->systImage(),
        row);
    for (QTypeTable t : kParamTables) {
        QTableWidget *table = paramTable(t);
        for (int r = 0; table && r < table->rowCount(); ++r) {
            if (t == row.table && r == row.iRow)
                continue;
            const rowrefs::TRowLinks &l = links[size_t(t)].at(r);
            QTableWidgetItem *source = table->item(r, 2);
            // Only rows whose type has a formula mode have their column-2 text renumbered; a
            // constant in that cell is left alone.
            if (l.iFormulaMode >= 0 && source)
                source->setText(rowrefs::renumberedText(source->text(), row));
            // Only volume rows with a watched row chosen (index above 0) are updated; "not
            // selected" stays.
            if (t == typeTableVol && l.iWatched > 0)
                if (QComboBox *watched = m_rowCombos.find(rowSource, t, r))
                    watched->setCurrentIndex(l.iWatched);
            if (l.iCoherenceTable >= 0)
                if (QComboBox *channel = m_rowCombos.find(rowCoherenceChannel, t, r))
                    channel->setCurrentIndex(l.iCoherenceChannel);
        }
    }
}

void QManualConfigBase::renameControlsCons()
{
    renumberBelowCurrent(typeTableVol);
}
void QManualConfigBase::renameControlsTemp()
{
    renumberBelowCurrent(typeTableTemp);
}
void QManualConfigBase::renameControlsPress()
{
    renumberBelowCurrent(typeTablePress);
}
void QManualConfigBase::renameControlsMass()
{
    renumberBelowCurrent(typeTableMass);
}
void QManualConfigBase::renameControlsEnerg()
{
    renumberBelowCurrent(typeTableEnergy);
}

// Moves each row below the current one up by one, from top to bottom, so slot p - 1 is free when
// row p arrives. The combo names are renumbered, and the record moves with its role, its constant
// (column 2) and its setpoint (column 4). A cell without an item reads as 0.
void QManualConfigBase::renumberBelowCurrent(QTypeTable typeTable)
{
    QTableWidget *table = paramTable(typeTable);
    const int r = table->currentRow();
    const int n = table->rowCount();
    auto number = [table](int row, int column) {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? cellNumber(item->text()) : 0.0f;
    };
    for (int p = r + 1; p < n; ++p) {
        const QComboBox *type = m_rowCombos.find(rowType, typeTable, p);
        const TTypePlan *plan = type ? planOf(typeTable, type->currentIndex()) : nullptr;
        const float fConst = number(p, 2);
        const float fSetpoint = number(p, 4);
        m_rowCombos.renumber(typeTable, p, p - 1);
        m_image->moveUp(typeTable, p, plan ? plan->role : roleOther, fConst, fSetpoint);
        // A watched-volume combo offers the rows above its own: one fewer now.
        if (plan && plan->source == sourceWatched)
            if (QComboBox *watched = m_rowCombos.find(rowSource, typeTable, p - 1))
                while (watched->count() > p)
                    watched->removeItem(watched->count() - 1);
    }
    // Written with the count from before the table row goes. With bCountAfterRemoval, removeRow
    // writes it again with the new count.
    m_image->setUse(typeTable, quint8(n), tableArchiveMask(table));
}

void QManualConfigBase::renameRowsTable(QTypeTable typeTable)
{
    QTableWidget *table = paramTable(typeTable);
    if (!table)
        return;
    const QLatin1Char cLetter(editorlogic::paramTable(typeTable)->cLetter);
    for (int i = 0; i < table->rowCount(); ++i)
        table->setVerticalHeaderItem(i, new QTableWidgetItem(cLetter + QString::number(i + 1)));
    if (table->rowCount() > 0)
        table->selectRow(table->rowCount() - 1);
}

quint32 QManualConfigBase::tableArchiveMask(QTableWidget *tbl)
{
    return structUseWord(tbl->rowCount(), bLockParamInArch);
}

// ---- cell helpers ------------------------------------------------------------------------

uchar QManualConfigBase::countDevicesInTable(QTypeTable typeTable)
{
    // Returns 255 when there is no such table. Otherwise it counts the rows with a non-empty name,
    // wherever they are, not only the leading ones; makeInputCombo uses the count for the default
    // input.
    const QTableWidget *table = deviceTable(typeTable);
    if (!table)
        return 255;
    uchar n = 0;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *item = table->item(r, 0);
        if (item && !item->text().isEmpty())
            ++n;
    }
    return n;
}

void QManualConfigBase::inputConstant(QTableWidget *table, uchar row, uchar column, double min, double max)
{
    bool bOk = false;
    // The dialog starts at min, with the layout's decimals. A cancel leaves the cell as it was.
    const double d = QUiService::instance()->getDouble(this, tr("Iput constant value"), tr("Input constant"),
                                                       min, min, max, m_layout.constants.iDecimals, &bOk);
    if (bOk)
        table->setItem(row, column, newItem(numberText(d)));
}

// ---- type of source --------------------------------------------------------------------------

void QManualConfigBase::cellDblClicked(int iRow, int iCol)
{
    const QTypeTable typeTable = tableKind(sender());
    QTableWidget *table = paramTable(typeTable);
    if (!table)
        return;
    if (iCol == 1) {
        const int n = table->currentRow();
        QList<codes::TComboItem> items = codes::typeItems(typeTable, m_layout.iDevType);
        // When the program's device type differs from the layout's, the volume table offers only
        // its first five types.
        if (typeTable == typeTableVol && m_layout.bVolExtrasOnlyOwnType && g_iDevType != m_layout.iDevType)
            items = items.mid(0, 5);
        // Any old type combo of the row is removed first, so each row has one type combo at a
        // time.
        m_rowCombos.remove(this, table, rowType, typeTable, n);
        const bool bChosenAgain = typeTable == typeTableVol && m_layout.bVolTypeChosenAgain;
        QComboBox *combo = bChosenAgain ? new QComboBoxMy(table) : new QComboBox(table);
        watchCombo(combo);
        fillCombo(combo, items);
        // true puts the row number into whatsThis; typeSourceChanged reads the row from there.
        m_rowCombos.place(table, combo, rowType, typeTable, n, true);
        // Set before the handler is connected, so building the combo does not rebuild the row. The
        // row is rebuilt by addRow's index 0, by loadRows' stored type, or by the user's choice.
        combo->setCurrentIndex(-1);
        void (QManualConfigBase::*handler)(int) = nullptr;
        switch (typeTable) {
        case typeTableVol:
            handler = &QManualConfigBase::typeSourceFlowChanged;
            break;
        case typeTableTemp:
            handler = &QManualConfigBase::typeSourceTempChanged;
            break;
        case typeTablePress:
            handler = &QManualConfigBase::typeSourcePressChanged;
            break;
        case typeTableMass:
            handler = &QManualConfigBase::typeSourceMassChanged;
            break;
        default:
            handler = &QManualConfigBase::typeSourceEnergChanged;
            break;
        }
        // currentIndexChanged is not sent when the shown entry is chosen again; reactOnChoiceAgain
        // covers that case.
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, handler);
        if (bChosenAgain)
            reactOnChoiceAgain(static_cast<QComboBoxMy *>(combo));
        return;
    }
    if (iCol != 2)
        return;
    const QTableWidgetItem *typeItem = table->item(iRow, 1);
    bool bOk = false;
    // Column 1 holds the number typeSourceChanged wrote. A row without that number gets no dialog.
    const int iType = typeItem ? typeItem->text().toInt(&bOk) : 0;
    if (!bOk)
        return;
    if (formulaMode(typeTable, iType, m_layout.iDevType) >= 0)
        runFormulaDialog(table, typeTable, iRow);
}

// When the list drops down, the shown index is stored in a property, and any change of index
// clears it. On activated, a property that still matches the chosen index means the same entry was
// chosen again. So a row showing type 2 and re-chosen as 2 is rebuilt here, while a choice of 3
// was already rebuilt by the index change.
void QManualConfigBase::reactOnChoiceAgain(QComboBoxMy *type)
{
    // A choice of another entry has rebuilt the row through the change of
    // entry; only the entry shown when the list opened, chosen again, is
    // left to rebuild here, so that every choice rebuilds the row once.
    static const char *const kShownOnOpening = "velorShownOnOpening";
    connect(type, &QComboBoxMy::droppedDown, type,
            [type] { type->setProperty(kShownOnOpening, type->currentIndex()); });
    connect(type, qOverload<int>(&QComboBox::currentIndexChanged), type,
            [type] { type->setProperty(kShownOnOpening, QVariant()); });
    // Depends on QComboBox signalling the index change before activated. After a real change the
    // property is already cleared here.
    connect(type, qOverload<int>(&QComboBox::activated), this, [this, type](int iInd) {
        const QVariant shown = type->property(kShownOnOpening);
        type->setProperty(kShownOnOpening, QVariant());
        if (shown.isValid() && shown.toInt() == iInd)
            typeSourceChanged(typeTableVol, type, iInd);
    });
}

// Saves the row's operand slots and loads them from the cell's text, so the dialog starts from
// what the cell shows. It then runs the layout's formula dialog. If the dialog is not accepted,
// the saved slots go back.
void QManualConfigBase::runFormulaDialog(QTableWidget *table, QTypeTable typeTable, int iRow)
{
    const QTableWidgetItem *typeItem = table->item(iRow, 1);
    const int iMode = formulaMode(typeTable, typeItem ? typeItem->text().toInt() : -1, m_layout.iDevType);
    quint8 *pSlots = m_image->operandSlots(typeTable, iRow);
    if (iMode < 0 || !pSlots)
        return;
    uchar bReplace = 0;
    if (typeTable == typeTableMass) {
        const QComboBox *emergency = m_rowCombos.find(rowEmergency, typeTableMass, iRow);
        // Only a mass row in Replace mode opens the dialog with bReplace set.
        bReplace = emergency && emergency->currentIndex() == emergReplace;
    }
    std::array<int, 5> rows{};
    for (QTypeTable t : kParamTables)
        rows[size_t(t)] = paramTable(t) ? paramTable(t)->rowCount() : 0;
    // The dialog offers what the cell says; only its Accept changes the
    // record and the cell, anything else leaves both as they were.
    const formula::TSlots saved = formula::readSlots(pSlots);
    const QTableWidgetItem *cell = table->item(iRow, 2);
    formula::writeSlots(pSlots, formwriters::cellSlots(iMode, typeTable, cell ? cell->text() : QString()));
    const TFormulaResult result = m_layout.runFormula(
        iMode, uchar(iRow), typeTable, formula::dialogParams(iMode, typeTable, rows), bReplace, this);
    if (!result.bAccepted) {
        formula::writeSlots(pSlots, saved);
        return;
    }
    auto *item = new QTableWidgetItem(result.sFormula);
    // The accepted formula cannot be typed over; a double click opens the dialog again.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    table->setItem(iRow, 2, item);
}

void QManualConfigBase::typeSourceFlowChanged(int iInd)
{
    typeSourceChanged(typeTableVol, qobject_cast<const QComboBox *>(sender()), iInd);
}
void QManualConfigBase::typeSourceTempChanged(int iInd)
{
    typeSourceChanged(typeTableTemp, qobject_cast<const QComboBox *>(sender()), iInd);
}
void QManualConfigBase::typeSourcePressChanged(int iInd)
{
    typeSourceChanged(typeTablePress, qobject_cast<const QComboBox *>(sender()), iInd);
}
void QManualConfigBase::typeSourceMassChanged(int iInd)
{
    typeSourceChanged(typeTableMass, qobject_cast<const QComboBox *>(sender()), iInd);
}
void QManualConfigBase::typeSourceEnergChanged(int iInd)
{
    typeSourceChanged(typeTableEnergy, qobject_cast<const QComboBox *>(sender()), iInd);
}

// Rebuilds row r, read from the combo's whatsThis, for type iInd. The order is: the gas check,
// then the operands, the emergency combo, the source combo, averaging, bank, coherence, mass
// control, the cells, the name, and finally the constant prompt.
void QManualConfigBase::typeSourceChanged(QTypeTable typeTable, const QComboBox *combo, int iInd)
{
    bool bOk = false;
    const int r = combo ? combo->whatsThis().toInt(&bOk) : -1;
    QTableWidget *table = paramTable(typeTable);
    if (!bOk || !table || r < 0 || r >= table->rowCount())
        return;
    // The type's number is written even when no plan follows, so index -1 leaves "-1" in column 1.
    QTableWidgetItem *typeItem = newItem(QString::number(iInd));
    setLook(typeItem, cellLook('w', false));
    table->setItem(r, 1, typeItem);
    const TTypePlan *plan = planOf(typeTable, iInd);
    // On a refused type, gasTypeRefused sets index 0. That re-enters this method and builds the
    // row as the first type, and this outer call then stops.
    if (!plan || gasTypeRefused(typeTable, r, *plan))
        return;
    // A new type starts with empty operands: what an earlier type or a removed
    // row left in the record is never offered by the formula dialog or stored.
    if (!m_bLoading)
        formula::writeSlots(
            m_image->operandSlots(typeTable, r),
            formwriters::cellSlots(formulaMode(typeTable, iInd, m_layout.iDevType), typeTable, QString()));

    if (QComboBox *emergency = m_rowCombos.find(rowEmergency, typeTable, r))
        applyEmergencyAct(emergency, plan->emergency);
    // A table with no base name for a source combo never gets one; in the others, the old combo
    // always goes first.
    if (!rowwidgets::baseName(rowSource, typeTable).isEmpty()) {
        m_rowCombos.remove(this, table, rowSource, typeTable, r);
        if (plan->source == sourceInput)
            makeInputCombo(table, typeTable, r, *plan);
        else if (plan->source == sourceWatched)
            makeWatchedCombo(table, r);
        else if (plan->source == sourceOverLimit)
            makeOverLimitCombo(table, r);
    }
    if (typeTable == typeTableVol) {
        m_rowCombos.remove(this, table, rowAveraging, typeTable, r);
        if (plan->averaging != averagingRemove)
            makeAveragingCombo(table, r, plan->averaging == averagingNew);
    }
    // The bank combo is always removed. makeBankCombo, as defined in this class, builds nothing in
    // its place.
    m_rowCombos.remove(this, table, rowBank, typeTable, r);
    if (typeTable == typeTableTemp) {
        for (TRowWidget kind : {rowCoherenceType, rowCoherenceChannel}) {
            if (QComboBox *coherence = m_rowCombos.find(kind, typeTable, r)) {
                // Every type change sets both coherence combos back to their first entry.
                coherence->setCurrentIndex(0);
                coherence->setEnabled(plan->bCoherenceEnabled);
            }
        }
    }
    if (typeTable == typeTableMass)
        removeMassControl(r);
    // Comes after applyEmergencyAct, so rebuildCells sees the emergency index the new type left.
    rebuildCells(table, typeTable, r, *plan);
    if (plan->bBank)
        makeBankCombo(table, typeTable, r);
    setDefaultName(table, r, plan->name);
    // Fitted once while loading, as the last row gets its type (loadRows):
    // fitted at every row, the table measures every cell of every row again.
    if (typeTable == typeTableVol && !m_bLoading)
        table->resizeColumnsToContents();
    if (plan->bEnablesTariffs && m_w.pbElectEnergConfig)
        m_w.pbElectEnergConfig->setEnabled(true);
    // The constant is asked only in the shown window, never while loading. For a pressure, the
    // upper bound follows the chosen pressure units when there is a units combo.
    if (plan->ask != askNone && isVisible()) {
        const TConstantLimits &limits = m_layout.constants;
        const double dMax = plan->ask != askPressure ? limits.dMax
                            : m_w.cbUnitsPress       ? pressureConstantMax(m_w.cbUnitsPress->currentIndex())
                                                     : limits.dPressureMax;
        inputConstant(table, uchar(r), 2, 0, dMax);
    }
}

bool QManualConfigBase::gasTypeRefused(QTypeTable typeTable, int iRow, const TTypePlan &plan)
{
    // Only the user's choice is checked: loading shows every stored type as it is.
    if (plan.gasCheck == gasNone || m_bLoading || !isVisible())
        return false;
    QString sText;
    // gasRefusal decides from the row counts of all tables and the row's position; for example,
    // f(v,t,p) is refused in the first row.
    switch (gasRefusal(plan.gasCheck, paramTableRowCounts(), iRow)) {
    case gasAllowed:
        return false;
    case gasTablesEmpty:
        sText = tr("Not filled \"Volumes\", \"Temperatures\" or \"Pressures\" tables.You can`t choose "
                   "f(v,t,p) until you complete indicated tables");
        break;
    case gasFirstRow:
        sText = tr("You can`t choose f(v,t,p) in first row");
        break;
    case gasTempPressEmpty:
        sText = tr("Not filled \"Temperatures\" or \"Pressures\" tables. You can`t choose f(dP,p,t) until "
                   "you complete indicated tables");
        break;
    }
    ui::warning(this, tr("Warning"), sText);
    // The row becomes a row of the first type, built at once.
    if (QComboBox *type = m_rowCombos.find(rowType, typeTable, iRow))
        type->setCurrentIndex(0);
    return true;
}

// Indexed by the table's value; a table that does not exist counts 0 rows.
std::array<int, 5> QManualConfigBase::paramTableRowCounts() const
{
    std::array<int, 5> rows{};
    for (QTypeTable t : kParamTables)
        rows[size_t(t)] = paramTable(t) ? paramTable(t)->rowCount() : 0;
    return rows;
}

void QManualConfigBase::makeBankCombo(QTableWidget *, QTypeTable, int) {}

// setCurrentIndex does not send activated, so resetting the mode here does not run emerCtrlChange
// or emergencyMassChanged.
void QManualConfigBase::applyEmergencyAct(QComboBox *emergency, TEmergencyAct act)
{
    switch (act) {
    case emergResetEnable:
        emergency->setCurrentIndex(emergNotProcessed);
        emergency->setEnabled(true);
        break;
    case emergEnable:
        emergency->setEnabled(true);
        break;
    case emergResetDisable:
        emergency->setCurrentIndex(emergNotProcessed);
        emergency->setEnabled(false);
        break;
    case emergDisableKeep:
        emergency->setEnabled(false);
        break;
    }
}

// Lists "not selected" and then the plan's prefix with 1 up to the input count of the input kind
// the device table describes. For temperatures and pressures, the handler is connected before the
// default index is set, so the default input is checked at once.
void QManualConfigBase::makeInputCombo(QTableWidget *table, QTypeTable typeTable, int iRow,
                                       const TTypePlan &plan)
{
    const QTypeTable devices = inputDevices(plan, typeTable);
    // The inputs a device table describes: pulse (flowmeters), resistance, current.
    const QTypeTable inputs = devices == typeTableFlowmeters    ? typeTableVol
                              : devices == typeTableTermometers ? typeTableTemp
                                                                : typeTablePress;
    QStringList items{tr("not selected")};
    for (int i = 1; i <= m_image->inputCount(inputs); ++i)
        items << QLatin1String(plan.sInputPrefix) + QString::number(i);
    // Where the model has a default input, the row's own number picks it,
    // not the row that happens to be current. Otherwise the combo starts on
    // "not selected": an input is the user's choice, and one left unchosen
    // is stored as none.
    const int iDefault =
        m_layout.bNewInputNotSelected ? 0 : defaultInputIndex(iRow, countDevicesInTable(devices));
    auto *combo = new QComboBox(table);
    // Temperature and pressure inputs report every change, so a default
    // input is checked at once; volume inputs report the user's choice only.
    switch (typeTable) {
    case typeTableVol:
        combo->installEventFilter(this);
        combo->addItems(items);
        m_rowCombos.place(table, combo, rowSource, typeTable, iRow, false);
        combo->setCurrentIndex(iDefault);
        connect(combo, qOverload<int>(&QComboBox::activated), this, &QManualConfigBase::sourceChanged);
        // The power control follows the input the user or the new row's
        // default sets ("not selected" names no flowmeter and touches none).
        // Loading follows only the stored input (loadRows): the defaults a
        // row passes through on its way to its stored type and input are
        // nobody's choice and must not touch another row's.
        if (m_layout.bPowCtrlFollowsInput) {
            if (!m_bLoading)
                followPowerControl(combo);
            connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, combo] {
                if (!m_bLoading)
                    followPowerControl(combo);
            });
        }
        break;
    case typeTableTemp:
        watchCombo(combo);
        combo->addItems(items);
        m_rowCombos.place(table, combo, rowSource, typeTable, iRow, false);
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &QManualConfigBase::sourceChanged);
        combo->setCurrentIndex(iDefault);
        break;
    default:
        // Here the handler is connected even before addItems. The first item moves the index from
        // -1 to 0, and checkInputDevice ignores index 0.
        watchCombo(combo);
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &QManualConfigBase::sourcePressChanged);
        combo->addItems(items);
        m_rowCombos.place(table, combo, rowSource, typeTable, iRow, false);
        combo->setCurrentIndex(iDefault);
        break;
    }
}

// Offers the first entry and then f1 up to fiRow, the rows above this one: row index 2 gets "---",
// f1 and f2.
void QManualConfigBase::makeWatchedCombo(QTableWidget *table, int iRow)
{
    auto *combo = new QComboBox(table);
    combo->installEventFilter(this);
    combo->addItem(m_layout.bWatchedNotSelected ? tr("not selected") : QStringLiteral("---"));
    for (int i = 1; i <= iRow; ++i)
        combo->addItem(QStringLiteral("f") + QString::number(i));
    m_rowCombos.place(table, combo, rowSource, typeTableVol, iRow, false);
    combo->setCurrentIndex(0);
}

void QManualConfigBase::makeOverLimitCombo(QTableWidget *table, int iRow)
{
    auto *combo = new QComboBoxMy(table);
    combo->installEventFilter(this);
    m_rowCombos.place(table, combo, rowSource, typeTableVol, iRow, false);
    // While loading, the rows after this one are still to come: every channel
    // is offered until they are there.
    refillOverLimit(combo, m_bLoading ? kChannelsPerTable : -1);
    combo->setCurrentIndex(0);
    connect(combo, &QComboBoxMy::droppedDown, this, &QManualConfigBase::droppedList);
}

void QManualConfigBase::droppedList()
{
    if (auto *combo = qobject_cast<QComboBox *>(sender()))
        refillOverLimit(combo);
}

// Rebuilds the list as "Not selected" plus f1 up to fiRows. The row's own entry, at index iOwn +
// 1, is disabled, so row index 2 cannot pick "f3". The signal blocker keeps the clear and refill
// from reporting index changes.
void QManualConfigBase::refillOverLimit(QComboBox *combo, int iRows)
{
    const QTableWidget *cons = paramTable(typeTableVol);
    if (iRows < 0)
        iRows = cons ? cons->rowCount() : 0;
    const int iOwn = rowwidgets::rowOfName(combo->objectName());
    const int iChosen = combo->currentIndex();
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItem(tr("Not selected"));
    for (int i = 1; i <= iRows; ++i)
        combo->addItem(QStringLiteral("f") + QString::number(i));
    // A row cannot watch itself.
    if (auto *model = qobject_cast<QStandardItemModel *>(combo->model()))
        if (QStandardItem *own = model->item(iOwn + 1))
            own->setFlags(Qt::NoItemFlags);
    // Opening and leaving the list keeps the row's choice.
    combo->setCurrentIndex(iChosen >= 0 && iChosen <= iRows && iChosen != iOwn + 1 ? iChosen : 0);
}

void QManualConfigBase::makeAveragingCombo(QTableWidget *table, int iRow, bool bEnabled)
{
    auto *combo = new QComboBox(table);
    for (int code = avg1min; code <= avg20min; ++code)
        combo->addItem(QString::number(codes::timeAveragingMinutes(code)) + tr("min"));
    combo->setCurrentIndex(avg3min);
    combo->setEnabled(bEnabled);
    combo->setMouseTracking(true);
    combo->installEventFilter(this);
    m_rowCombos.place(table, combo, rowAveraging, typeTableVol, iRow, false,
                      widgetColumn(rowAveraging, typeTableVol));
}

// Rebuilds columns 2 up to, but not including, the last, with one column per character of
// plan.sCells: "wm" rebuilds columns 2 and 3 only. An old text survives only where both the look
// and the layout keep texts. Column 2 then takes the plan's text, except with textEmpty.
void QManualConfigBase::rebuildCells(QTableWidget *table, QTypeTable typeTable, int iRow,
                                     const TTypePlan &plan)
{
    const QComboBox *emergency = m_rowCombos.find(rowEmergency, typeTable, iRow);
    const bool bProcessed = emergency && emergency->currentIndex() != emergNotProcessed;
    const int iLast = table->columnCount() - 1;
    const int iLooks = int(qstrlen(plan.sCells));
    for (int c = 2; c < iLast && c - 2 < iLooks; ++c) {
        const TCellLook look = cellLook(plan.sCells[c - 2], bProcessed);
        const QTableWidgetItem *old = table->item(iRow, c);
        QString sText = look.bKeepText && m_layout.bKeepCellTexts && old ? old->text() : QString();
        if (c == 2) {
            switch (plan.cellText) {
            case textZero:
                sText = QStringLiteral("0");
                break;
            case textOne:
                sText = QStringLiteral("1");
                break;
            case textFormula:
                sText = tr("Input the formula");
                break;
            case textEmpty:
                break;
            }
        }
        QTableWidgetItem *item = newItem(sText);
        setLook(item, look);
        table->setItem(iRow, c, item);
    }
}

// A name already in the cell is never overwritten. With a numbered name, row index 4 gets the name
// followed by 5.
void QManualConfigBase::setDefaultName(QTableWidget *table, int iRow, const TDefaultName &name)
{
    const QTableWidgetItem *current = table->item(iRow, 0);
    if (current && !current->text().isEmpty())
        return;
    QString sName;
    if (name.sText)
        sName = name.bTranslate ? tr(name.sText) : QString::fromLatin1(name.sText);
    if (name.sText && name.bNumbered)
        sName += QString::number(iRow + 1);
    table->setItem(iRow, 0, newItem(sName));
}

// ---- emergency modes ---------------------------------------------------------------------------

void QManualConfigBase::emerCtrlChange(int)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    const QString sName = combo->objectName();
    QTypeTable typeTable = QTypeTable(-1);
    for (QTypeTable t : {typeTableVol, typeTableTemp, typeTablePress})
        if (sName.startsWith(rowwidgets::baseName(rowEmergency, t)))
            typeTable = t;
    QTableWidget *table = paramTable(typeTable);
    const int r = rowwidgets::rowOfName(sName);
    if (!table || r < 0 || r >= table->rowCount())
        return;

    // Marks: from the device on the row's input where there is one, else the table's defaults.
    TMarks marks = defaultMarks(typeTable);
    // Volume and temperature rows take their marks from the device row the input names: input i is
    // device row i - 1. Pressure rows, and rows with no input chosen, keep the table's default
    // marks.
    if (typeTable != typeTablePress) {
        const QComboBox *source = m_rowCombos.find(rowSource, typeTable, r);
        const QTableWidget *devices =
            deviceTable(typeTable == typeTableVol ? typeTableFlowmeters : typeTableTermometers);
        const int i = source ? source->currentIndex() : 0;
        if (i >= 1 && i <= devices->rowCount()) {
            auto number = [&](bool bEnd) {
                const QTableWidgetItem *item = devices->item(i - 1, deviceMarkColumn(typeTable, bEnd));
                return item ? double(cellNumber(item->text())) : 0.0;
            };
            marks = {number(false), number(true)};
        }
    }
    const int m = combo->currentIndex();
    const TCellLook look = cellLook('m', m != emergNotProcessed);
    for (int c : {4, 5}) {
        QTableWidgetItem *item = newItem(numberText(c == 4 ? marks.dStart : marks.dEnd));
        setLook(item, {look.bWhite, look.bEditable, look.bSelectable, false});
        table->setItem(r, c, item);
    }
    if (m != emergReplace)
        return;

    const QString sReplace = tr("Replace\n");
    if (isVisible()) {
        const double dOld = m_image->constant(typeTable, r);
        QString sLabel = tr("Input constant of replace") + QLatin1Char(' ');
        if (typeTable == typeTablePress)
            sLabel += tr("in range [0..26]");
        // A pressure keeps the range its label names; a volume or a
        // temperature may take the range of the marks just shown.
        TMarks range{0, 9999999};
        if (typeTable == typeTablePress)
            range.dEnd = m_layout.constants.dReplacePressureMax;
        else if (m_layout.constants.bReplaceWithinMarks)
            range = replaceRange(typeTable, marks);
        // A stored value outside the range is offered as the nearest bound,
        // in sight; only OK takes it, a cancel keeps the stored value.
        bool bOk = false;
        // A stored value outside the range is offered at the nearest bound: with a range of 0 to
        // 26, a stored 30 is offered as 26. A cancel keeps the stored value.
        double dValue = QUiService::instance()->getDouble(this, tr("Iput constant value"), sLabel,
                                                          qBound(range.dStart, dOld, range.dEnd),
                                                          range.dStart, range.dEnd, 2, &bOk);
        if (!bOk)
            dValue = dOld;
        m_image->setConstant(typeTable, r, float(dValue));
        // A row grows once: not while the height is to be kept, nor when item 2 already shows a value.
        const bool bHasValue = combo->currentText().indexOf(QLatin1Char('\n')) > 0;
        const double dFactor = (g_bKeepRowHeight || bHasValue) ? 1.0 : m_layout.dReplaceGrowth;
        combo->setItemText(emergReplace, replaceItemText(sReplace, dValue));
        table->setRowHeight(r, grownRowHeight(table->rowHeight(r), dFactor));
        return;
    }
    // Loading into the window not yet shown: show the stored value, ask nothing.
    combo->setItemText(emergReplace, replaceItemText(sReplace, m_image->constant(typeTable, r)));
    // While loading, the row always grows by the layout's factor, and the keep-height flag is
    // cleared afterwards.
    table->setRowHeight(r, grownRowHeight(table->rowHeight(r), m_layout.dReplaceGrowth));
    g_bKeepRowHeight = false;
}

// Handles a mass row's emergency mode, with the row read from whatsThis. Not processed removes the
// mass control and blanks columns 4 and 5. Control adds the mass control. Replace first checks the
// row's formula.
void QManualConfigBase::emergencyMassChanged(int iNewIndex)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    bool bOk = false;
    const int r = combo ? combo->whatsThis().toInt(&bOk) : -1;
    QTableWidget *table = m_w.paramTables[size_t(typeTableMass)];
    if (!bOk || r < 0 || r >= table->rowCount())
        return;
    switch (iNewIndex) {
    case emergNotProcessed:
        removeMassControl(r);
        for (int c : {4, 5}) {
            QTableWidgetItem *item = newItem();
            setLook(item, cellLook('b', false));
            table->setItem(r, c, item);
        }
        return;
    case emergReplace: {
        quint8 *pSlots = m_image->operandSlots(typeTableMass, r);
        // Replace is accepted only for a formula of one added and one subtracted term. The
        // record's operands and the column-2 text are then rewritten from the result.
        const TMassReplace result = massReplace(formula::readSlots(pSlots));
        if (!result.bAccepted) {
            ui::warning(
                this, tr("Warning"),
                tr("The formula of the summ for mass calculating with \"Replace\" emergency proccessing "
                   "must consist of one addon with sign plus and one addon with sign minus"));
            // Going back to Not processed through setCurrentIndex does not send activated, so this
            // handler does not run again for it.
            combo->setCurrentIndex(emergNotProcessed);
            return;
        }
        formula::writeSlots(pSlots, result.sources);
        if (QTableWidgetItem *source = table->item(r, 2))
            source->setText(result.sText);
        else
            table->setItem(r, 2, newItem(result.sText));
        setMassControl(r);
        return;
    }
    case emergControl:
        setMassControl(r);
        return;
    default:
        return;
    }
}

// Column 4 gets "4" and column 5 stays empty, both white and editable. The control combo is made
// only once per row and starts at massCtrlLess.
void QManualConfigBase::setMassControl(int iRow)
{
    QTableWidget *table = m_w.paramTables[size_t(typeTableMass)];
    for (int c : {4, 5}) {
        QTableWidgetItem *item = newItem(c == 4 ? QStringLiteral("4") : QString());
        setLook(item, cellLook('W', true));
        table->setItem(iRow, c, item);
    }
    if (m_rowCombos.find(rowMassControl, typeTableMass, iRow))
        return;
    auto *combo = new QComboBox(table);
    watchCombo(combo);
    fillCombo(combo, codes::massControlItems());
    combo->setCurrentIndex(massCtrlLess);
    m_rowCombos.place(table, combo, rowMassControl, typeTableMass, iRow, false);
}

void QManualConfigBase::removeMassControl(int iRow)
{
    m_rowCombos.remove(this, m_w.paramTables[size_t(typeTableMass)], rowMassControl, typeTableMass, iRow);
}
