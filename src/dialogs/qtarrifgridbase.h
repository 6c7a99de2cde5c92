#pragma once
/// \file qtarrifgridbase.h
/// The behaviour shared by the tariff grid dialogs `QTarrifGrid` (the record
/// of the current device type: 742 Old rules, 742 New Rules, 743) and
/// `QTarrifGridV741` (the 741 record).
///
/// The dialog shows one day-type pattern of `timeTariffs` at a time in
/// `twTarrifes` and every changed day in `twHolidays`; cells are edited
/// through combos placed into a double-clicked cell. `pbWriteTarrif` stores
/// the shown pattern into the record at once; `pbAccept` stores the changed
/// days and closes. Each store checks the whole table first (empty cells,
/// repeated hours, hours 0-23, tariffs C1-C4, real dates, day types) and
/// writes nothing when a row is wrong. An empty changed-days table clears
/// the record's changed days.
///
/// Caller protocol (editors and table wizards):
///
///     execTarrifGrid(g_iDevType, this);          // src/dialogs/subsystemdialogs.h
///
/// or construct the model's class with the window as parent and run it with
/// ui::exec(); its result carries nothing.

#include "rules/tariffs.h"

#include <QDialog>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

/// The widgets of a tariff form, the same in both classes.
struct TTarrifWidgets {
    QTableWidget *twTarrifes = nullptr;
    QTableWidget *twHolidays = nullptr;
    QComboBox *cbTarrifes = nullptr;
    QLabel *lInfo = nullptr;
    QCalendarWidget *calendar = nullptr;
    QPushButton *pbAddHourSwitch = nullptr;
    QPushButton *pbRemoveHourSwitch = nullptr;
    QPushButton *pbWriteTarrif = nullptr;
    QPushButton *pbAddHoliday = nullptr;
    QPushButton *pbRemoveHoliday = nullptr;
    QPushButton *pbAccept = nullptr;
    QPushButton *pbDecline = nullptr;
};

template <typename Ui> TTarrifWidgets tarrifWidgets(Ui &ui)
{
    TTarrifWidgets w;
    w.twTarrifes = ui.twTarrifes;
    w.twHolidays = ui.twHolidays;
    w.cbTarrifes = ui.cbTarrifes;
    w.lInfo = ui.lInfo;
    w.calendar = ui.calendar;
    w.pbAddHourSwitch = ui.pbAddHourSwitch;
    w.pbRemoveHourSwitch = ui.pbRemoveHourSwitch;
    w.pbWriteTarrif = ui.pbWriteTarrif;
    w.pbAddHoliday = ui.pbAddHoliday;
    w.pbRemoveHoliday = ui.pbRemoveHoliday;
    w.pbAccept = ui.pbAccept;
    w.pbDecline = ui.pbDecline;
    return w;
}

class QTarrifGridBase : public QDialog
{
    Q_OBJECT

public:
    bool eventFilter(QObject *obj, QEvent *event) override;

public slots:
    /// Opens the cell combo of the double-clicked cell of the sending table.
    void cellDblClicked(int iRow, int iCol);
    /// Writes the sending cell combo's text into its cell and removes it.
    void cbValActivated(int iCurInd);

private slots:
    void on_pbAddHoliday_clicked();
    void on_pbRemoveHoliday_clicked();
    void on_pbDecline_clicked();
    void on_pbAddHourSwitch_clicked();
    void on_pbRemoveHourSwitch_clicked();
    void on_pbAccept_clicked();
    void on_cbTarrifes_activated(int index);
    void on_pbWriteTarrif_clicked();

protected:
    explicit QTarrifGridBase(QWidget *parent);

    /// Sets the dialog up on its form; `iFixedType` is the record type the
    /// class always serves, or 0 to serve the record of `g_iDevType`, read
    /// anew at every step.
    void init(const TTarrifWidgets &widgets, int iFixedType);

private:
    tariffs::TTariffTables tables() const;
    QStringList dayTypeTexts() const;
    void loadHolidays();
    void setInfo(const QString &sText);
    void openCellEditor(QTableWidget *table, int iRow, int iCol);
    void takeCalendarDate();
    void removeCurrentRow(QTableWidget *table, QPushButton *pbAdd, QPushButton *pbRemove);
    static QTableWidgetItem *centredItem(const QString &sText);
    static QList<tariffs::TRowCells> cellsOf(const QTableWidget *table);

    TTarrifWidgets m_w;
    int m_iFixedType = 0;
};
