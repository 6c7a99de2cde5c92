/*
 * Runs the tariff dialog that both forms share. init() wires the form's widgets, fills the
 * day-type combo, shows the first pattern and loads the changed days from the record that tables()
 * looks up anew at each step. A cell is edited through a QComboBox placed into the double-clicked
 * cell. The combo carries its cell's address in its whatsThis text, and choosing a value replaces
 * the combo with a plain item. Both store actions read the whole table through the tariffs helpers
 * and write nothing when the check reports an error. Calendar clicks, caught by the clicked signal
 * and by an event filter, copy the selected date into the current date cell.
 */
#include "qtarrifgridbase.h"

#include "widgets/uiservice.h"
#include "dialogs/schemeview.h"
#include "images/globals.h"
#include "widgets/titlefit.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Column indices: hour and tariff in twTarrifes, date and day type in twHolidays.
constexpr int kHourColumn = 0;
constexpr int kTariffColumn = 1;
constexpr int kDateColumn = 0;
constexpr int kDayColumn = 1;

/// The cell address a cell combo carries: "iRow=07iCol=01 twTarrifes".
QString cellAddress(int iRow, int iCol, const QString &sTable)
{
    // The fixed two-digit fields set the offsets cbValActivated reads: row digits at 5, column
    // digits at 12, table name from 15; row 7, column 1 of twTarrifes gives "iRow=07iCol=01
    // twTarrifes".
    return QStringLiteral("iRow=%1iCol=%2 %3")
        .arg(iRow, 2, 10, QChar('0'))
        .arg(iCol, 2, 10, QChar('0'))
        .arg(sTable);
}

QString calendarDateText(const QCalendarWidget *calendar)
{
    // Day and month only: 5 January gives "05.01", the form the holidays table holds.
    return calendar->selectedDate().toString(QStringLiteral("dd.MM"));
}

} // namespace

// Builds no widgets; a derived class must call init() once its form exists.
QTarrifGridBase::QTarrifGridBase(QWidget *parent) : QDialog(parent) {}

void QTarrifGridBase::init(const TTarrifWidgets &widgets, int iFixedType)
{
    // Registers the picture and icon resources; later calls do nothing more.
    scheme::initPictures();
    // Every slot and setInfo below reach the form only through this copy, so it must be set before
    // anything else here.
    m_w = widgets;
    m_iFixedType = iFixedType;
    setWindowTitle(tr("Tarrifes of electric energy"));
    setInfo(QString());
    // Month and day names in the program's language, not the system's.
    m_w.calendar->setLocale(ui::programLocale());
    // Lets eventFilter() take the date on a mouse release that reaches the calendar widget itself.
    m_w.calendar->installEventFilter(this);
    // Clicks on the days reach the calendar's inner view, not the calendar:
    // its own signal takes the date over as well.
    connect(m_w.calendar, &QCalendarWidget::clicked, this, &QTarrifGridBase::takeCalendarDate);
    m_w.twTarrifes->setHorizontalHeaderLabels({tr("Time (Hour)"), tr("Tarrif")});
    m_w.twHolidays->setHorizontalHeaderLabels({tr("Date"), tr("Day")});
    ui::widenColumnsToTitles(m_w.twTarrifes);
    ui::widenColumnsToTitles(m_w.twHolidays);
    // The combo's index is the pattern index into (*pTimeTariffs) used when showing and storing a
    // pattern.
    m_w.cbTarrifes->addItems(dayTypeTexts());
    // Both tables share one slot, which tells them apart through sender().
    connect(m_w.twHolidays, &QTableWidget::cellDoubleClicked, this, &QTarrifGridBase::cellDblClicked);
    connect(m_w.twTarrifes, &QTableWidget::cellDoubleClicked, this, &QTarrifGridBase::cellDblClicked);
    // QComboBox emits activated only on a user's choice, so the first pattern is shown by calling
    // the slot directly.
    on_cbTarrifes_activated(0);
    loadHolidays();
}

tariffs::TTariffTables QTarrifGridBase::tables() const
{
    // A nonzero fixed type wins; with 0 the current g_iDevType is read at every call.
    return tariffs::tariffTables(m_iFixedType ? m_iFixedType : g_iDevType);
}

QStringList QTarrifGridBase::dayTypeTexts() const
{
    // loadHolidays indexes this list by the stored day type minus one, and readChangedDays gets it
    // to match the day cells.
    return {tr("Working day"), tr("Day off"), tr("Holiday")};
}

void QTarrifGridBase::setInfo(const QString &sText)
{
    m_w.lInfo->setText(sText);
}

QTableWidgetItem *QTarrifGridBase::centredItem(const QString &sText)
{
    // The caller owns the item until setItem hands it to a table.
    auto *item = new QTableWidgetItem(sText);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Reads only the first two columns; a cell with no item reads as an empty string, the same as a
// cleared cell.
QList<tariffs::TRowCells> QTarrifGridBase::cellsOf(const QTableWidget *table)
{
    QList<tariffs::TRowCells> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *c0 = table->item(r, 0);
        const QTableWidgetItem *c1 = table->item(r, 1);
        rows << tariffs::TRowCells{c0 ? c0->text() : QString(), c1 ? c1->text() : QString()};
    }
    return rows;
}

// ---- patterns ---------------------------------------------------------------------

void QTarrifGridBase::on_cbTarrifes_activated(int index)
{
    // The table is cleared before the checks, so an invalid record or index leaves it empty.
    setInfo(QString());
    m_w.twTarrifes->setRowCount(0);
    const tariffs::TTariffTables t = tables();
    if (!t.isValid() || index < 0 || index >= kTariffDayTypes)
        return;
    // Rows are added through the add slot, so the add and remove buttons keep their enabled states
    // in step with the row count.
    for (const tariffs::TSwitchPoint &pt : tariffs::patternPoints((*t.pTimeTariffs)[index])) {
        on_pbAddHourSwitch_clicked();
        const int row = m_w.twTarrifes->rowCount() - 1;
        m_w.twTarrifes->setItem(row, kHourColumn, centredItem(tariffs::hourText(pt.iHour)));
        m_w.twTarrifes->setItem(row, kTariffColumn, centredItem(tariffs::tariffText(pt.iTariff)));
    }
}

void QTarrifGridBase::on_pbWriteTarrif_clicked()
{
    // The whole table is checked first; iRow is 0-based, so an error at iRow 2 is shown as row 3.
    const tariffs::TPatternCheck check = tariffs::readPattern(cellsOf(m_w.twTarrifes));
    const QString sRow = QString::number(check.iRow + 1);
    switch (check.error) {
    case tariffs::TPatternError::None:
        break;
    case tariffs::TPatternError::RepeatedHour:
        ui::warning(this, tr("Warning"), tr("Some maches values are founded.\nSave process is broken"));
        setInfo(tr("ERROR. Some maches values are founded"));
        return;
    case tariffs::TPatternError::EmptyCell:
    // Too many rows gets the empty-cell message.
    case tariffs::TPatternError::TooManyRows:
        ui::warning(this, tr("Warning"),
                    tr("Some fields of table \"Tarrifes\" is empty.\nSave process is breaking"));
        setInfo(tr("Some fields of table \"Tarrifes\" is empty"));
        return;
    case tariffs::TPatternError::BadHour:
        ui::warning(this, tr("Warning"),
                    tr("The hour in row %1 of table \"Tarrifes\" is not a number from 0 to 23.\n"
                       "Save process is breaking")
                        .arg(sRow));
        setInfo(tr("ERROR. Wrong hour in row %1").arg(sRow));
        return;
    case tariffs::TPatternError::BadTariff:
        ui::warning(this, tr("Warning"),
                    tr("The tariff in row %1 of table \"Tarrifes\" is not one of C1, C2, C3, C4.\n"
                       "Save process is breaking")
                        .arg(sRow));
        setInfo(tr("ERROR. Wrong tariff in row %1").arg(sRow));
        return;
    }
    // The record and the selected pattern are looked up only after the check passes; an invalid
    // one returns silently and keeps the table.
    const tariffs::TTariffTables t = tables();
    const int iPattern = m_w.cbTarrifes->currentIndex();
    if (!t.isValid() || iPattern < 0 || iPattern >= kTariffDayTypes)
        return;
    // Writes into the record at once, without closing the dialog.
    tariffs::storePattern((*t.pTimeTariffs)[iPattern], check.points);
    // Emptied after a store; choosing the pattern again reloads it from the record.
    m_w.twTarrifes->setRowCount(0);
    setInfo(tr("Tarrif \"") + m_w.cbTarrifes->currentText() + tr("\" saved saccessfull"));
}

void QTarrifGridBase::on_pbAddHourSwitch_clicked()
{
    QTableWidget *table = m_w.twTarrifes;
    // Decided from the count before the insert. If kTariffPoints were 8, the click on 6 rows keeps
    // the button on and the click on 7 rows turns it off and makes the 8th row, so the button
    // stops at kTariffPoints rows.
    m_w.pbAddHourSwitch->setEnabled(table->rowCount() <= kTariffPoints - 2);
    m_w.pbRemoveHourSwitch->setEnabled(true);
    const int row = table->rowCount();
    table->insertRow(row);
    table->selectRow(row);
}

void QTarrifGridBase::on_pbRemoveHourSwitch_clicked()
{
    removeCurrentRow(m_w.twTarrifes, m_w.pbAddHourSwitch, m_w.pbRemoveHourSwitch);
}

// ---- changed days -------------------------------------------------------------------

void QTarrifGridBase::loadHolidays()
{
    const tariffs::TTariffTables t = tables();
    if (!t.isValid())
        return;
    const QStringList texts = dayTypeTexts();
    // Each row comes from the add slot, which first puts the calendar's date in it; the stored
    // date then replaces it.
    for (const tariffs::TDayEntry &d : tariffs::changedDayList(*t.pChangedDays)) {
        on_pbAddHoliday_clicked();
        const int row = m_w.twHolidays->rowCount() - 1;
        m_w.twHolidays->setItem(row, kDateColumn, centredItem(tariffs::dateText(d.iDay, d.iMonth)));
        // A day type the dialog does not know (from a device) shows empty and
        // must be chosen again before the table can be stored.
        const bool bKnown = d.iDayType >= dayWorking && d.iDayType <= dayHoliday;
        // An unknown day type yields an empty cell.
        m_w.twHolidays->setItem(row, kDayColumn, centredItem(bKnown ? texts[d.iDayType - 1] : QString()));
    }
    m_w.twHolidays->resizeColumnsToContents();
}

void QTarrifGridBase::on_pbAddHoliday_clicked()
{
    QTableWidget *table = m_w.twHolidays;
    // Same cap as the hour switches, at kChangedDays rows.
    m_w.pbAddHoliday->setEnabled(table->rowCount() <= kChangedDays - 2);
    m_w.pbRemoveHoliday->setEnabled(true);
    const int row = table->rowCount();
    table->insertRow(row);
    // A new row starts with the calendar's selected date and an empty day cell.
    table->setItem(row, kDateColumn, centredItem(calendarDateText(m_w.calendar)));
}

void QTarrifGridBase::on_pbRemoveHoliday_clicked()
{
    removeCurrentRow(m_w.twHolidays, m_w.pbAddHoliday, m_w.pbRemoveHoliday);
}

void QTarrifGridBase::on_pbAccept_clicked()
{
    // The combo's own day-type texts go along, so each day cell is matched against what the combo
    // offers.
    const tariffs::TDaysCheck check = tariffs::readChangedDays(cellsOf(m_w.twHolidays), dayTypeTexts());
    const QString sRow = QString::number(check.iRow + 1);
    switch (check.error) {
    case tariffs::TDaysError::None:
        break;
    case tariffs::TDaysError::EmptyCell:
    // Too many rows gets the empty-cell message.
    case tariffs::TDaysError::TooManyRows:
        ui::warning(this, tr("Warning"),
                    tr("Some fields of table \"Holidays\" is empty.\nSave process is breaking"));
        return;
    case tariffs::TDaysError::BadDate:
        ui::warning(this, tr("Warning"),
                    tr("The date in row %1 of table \"Holidays\" is no day of the year "
                       "(day.month, for example 05.01).\nSave process is breaking")
                        .arg(sRow));
        return;
    case tariffs::TDaysError::BadDayType:
        ui::warning(this, tr("Warning"),
                    tr("The day in row %1 of table \"Holidays\" is none of: %2.\nSave process is breaking")
                        .arg(sRow, dayTypeTexts().join(QStringLiteral(", "))));
        return;
    }
    const tariffs::TTariffTables t = tables();
    // With an invalid record nothing is stored, yet the dialog still closes as accepted.
    if (t.isValid())
        tariffs::storeChangedDays(*t.pChangedDays, check.days);
    accept();
}

void QTarrifGridBase::on_pbDecline_clicked()
{
    reject();
}

// ---- rows and cells -----------------------------------------------------------------

void QTarrifGridBase::removeCurrentRow(QTableWidget *table, QPushButton *pbAdd, QPushButton *pbRemove)
{
    // The row is read before the buttons change. Add is always possible after a removal. Remove
    // goes off when the table held exactly one row, the row this call removes.
    const int row = table->currentRow();
    pbAdd->setEnabled(true);
    pbRemove->setEnabled(table->rowCount() != 1);
    // With no current row nothing is removed, though the buttons were already updated.
    if (row < 0)
        return;
    table->removeRow(row);
    // Selects the row that moved into the removed one's place, or the new last row: removing row 3
    // of 4 leaves 3 rows and selects qMin(3, 2) = 2.
    if (table->rowCount() > 0)
        table->selectRow(qMin(row, table->rowCount() - 1));
}

void QTarrifGridBase::cellDblClicked(int iRow, int iCol)
{
    // When the slot is called directly, sender() is null and openCellEditor does nothing.
    openCellEditor(qobject_cast<QTableWidget *>(sender()), iRow, iCol);
}

void QTarrifGridBase::openCellEditor(QTableWidget *table, int iRow, int iCol)
{
    if (!table || iRow < 0 || iRow >= table->rowCount())
        return;
    QString sName;
    QStringList items;
    // Only three cells get a combo; the date column is filled from the calendar instead.
    if (table == m_w.twTarrifes && iCol == kHourColumn) {
        sName = QStringLiteral("cbHour");
        // Uses hourText, the same text the loaded pattern shows, so an existing cell's text is
        // found in the list.
        for (int h = 0; h < 24; ++h)
            items << tariffs::hourText(quint8(h));
    } else if (table == m_w.twTarrifes && iCol == kTariffColumn) {
        sName = QStringLiteral("cbTarrif");
        for (int t = 1; t <= 4; ++t)
            items << tariffs::tariffText(quint8(t));
    } else if (table == m_w.twHolidays && iCol == kDayColumn) {
        sName = QStringLiteral("cbChangedDay");
        items = dayTypeTexts();
    } else {
        return;
    }
    auto *cb = new QComboBox;
    // The row number in the name keeps combos of different rows apart in a search by name.
    cb->setObjectName(sName + QString::number(iRow));
    cb->addItems(items);
    // The combo holds no link to its cell; cbValActivated finds the cell again from this address.
    cb->setWhatsThis(cellAddress(iRow, iCol, table->objectName()));
    // QOverload picks the int overload of activated.
    connect(cb, QOverload<int>::of(&QComboBox::activated), this, &QTarrifGridBase::cbValActivated);
    // The table takes ownership of the combo.
    table->setCellWidget(iRow, iCol, cb);
    const QTableWidgetItem *item = table->item(iRow, iCol);
    // Preselects the cell's current text; a missing item or an unknown text starts at the first
    // entry.
    const int current = item ? items.indexOf(item->text()) : -1;
    cb->setCurrentIndex(current >= 0 ? current : 0);
}

void QTarrifGridBase::cbValActivated(int)
{
    auto *cb = qobject_cast<QComboBox *>(sender());
    if (!cb)
        return;
    const QString sAddress = cb->whatsThis();
    bool bRow = false;
    bool bCol = false;
    // Reads the offsets of cellAddress's fixed layout.
    const int row = sAddress.mid(5, 2).toInt(&bRow);
    const int col = sAddress.mid(12, 2).toInt(&bCol);
    // The table is found among the dialog's children by the object name stored in the address.
    auto *table = findChild<QTableWidget *>(sAddress.mid(15));
    // A malformed address, or a row removed since the combo opened, ends here with the combo left
    // in its cell.
    if (!bRow || !bCol || !table || row >= table->rowCount() || col >= table->columnCount())
        return;
    auto *item = centredItem(cb->currentText());
    // Selectable but not editable, so the cell changes only through a combo again.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    cb->hidePopup();
    // Nameless while it waits for its deletion, so that a search by name
    // finds only live combos.
    cb->setObjectName(QString());
    // The view schedules the combo for deletion rather than destroying it at once, since this slot
    // runs inside the combo's own signal.
    table->removeCellWidget(row, col);
    table->setItem(row, col, item);
    table->selectRow(row);
}

bool QTarrifGridBase::eventFilter(QObject *obj, QEvent *event)
{
    // Only releases on the calendar widget itself are taken, and the event is still passed on to
    // the base filter.
    if (qobject_cast<QCalendarWidget *>(obj) && event->type() == QEvent::MouseButtonRelease)
        takeCalendarDate();
    return QDialog::eventFilter(obj, event);
}

void QTarrifGridBase::takeCalendarDate()
{
    QTableWidget *table = m_w.twHolidays;
    const int row = table->currentRow();
    // The date goes only into a date cell the user has made current; any other click leaves the
    // table unchanged.
    if (row < 0 || table->currentColumn() != kDateColumn)
        return;
    table->setItem(row, kDateColumn, centredItem(calendarDateText(m_w.calendar)));
}
