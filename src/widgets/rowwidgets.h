#pragma once
/// \file rowwidgets.h
/// The per-row combo boxes of the editors' parameter tables: one place that
/// names, places, finds, removes and renumbers them.
///
/// Every such combo is a cell widget whose object name is a base name
/// followed by its 0-based row ("cbTypeOfSourceFlow" and row 3 give
/// cbTypeOfSourceFlow3): tests, the other dialogs and the key filter's Alt+I
/// know them by that name. The editor itself finds them in its
/// `rowwidgets::TRowCombos`, which the builder keeps as it places, removes
/// and renumbers them. Combos that carry their row in their what's-this text
/// keep it in step when the rows are renumbered.

#include "images/codetables.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <array>

class QComboBox;
class QTableWidget;
class QWidget;

/// Column kinds of the per-row combos.
enum TRowWidget : quint8 {
    rowType,             ///< cbTypeOfSource<Kind>, column 1
    rowSource,           ///< cbSource<Kind>, column 2 (volumes, temperatures, pressures)
    rowEmergency,        ///< cbEmergency<Kind>, column 3
    rowAveraging,        ///< cbTimeAveraging, volumes, column 6 (a model may place it elsewhere)
    rowCoherenceType,    ///< cbTypeCoherence, temperatures, column 6
    rowCoherenceChannel, ///< cbChannelCoherence, temperatures, column 7
    rowMassControl,      ///< cbEmergencyMassProccess, masses, column 5
    rowBank,             ///< cbAppendixBankVol (volumes, column 10), cbAppendixBankMass (masses, column 6)
};
/// Number of column kinds.
constexpr int kRowWidgetKinds = rowBank + 1;

namespace rowwidgets {

/// Base name of a column kind in a table; empty when the table has no such combo.
QString baseName(TRowWidget kind, QTypeTable table);
/// The column the combo sits in unless the model places it elsewhere; -1
/// when the table has no such combo.
int column(TRowWidget kind, QTypeTable table);
/// Object name of the combo of `iRow`.
QString objectName(TRowWidget kind, QTypeTable table, int iRow);
/// Base name followed by the row: the names of the device-table widgets too.
QString rowName(const char *sBase, int iRow);
/// The row at the end of an object name (its trailing decimal digits); -1 when there are none.
int rowOfName(const QString &sName);

/// The per-row combos of one window's five parameter tables, by table, kind
/// and row: the row builder that names, places, removes and renumbers them.
///
/// A window with full tables holds hundreds of row widgets, and loading,
/// the cell checks and storing ask for a row's combo well over a thousand
/// times: each finds it here at once instead of by its name in the window's
/// widget tree. The index holds what the builder placed and gives a combo only
/// while it exists and has not been removed, retired or renumbered away, as
/// a search by name would.
class TRowCombos
{
public:
    /// The combo of `iRow`; nullptr when there is none.
    QComboBox *find(TRowWidget kind, QTypeTable table, int iRow) const;

    /// Names `combo` for `iRow` and puts it into its cell of `table`, in
    /// column `iColumn` (-1: column()). With `bRowInWhatsThis` the combo also
    /// carries its row as its what's-this text.
    void place(QTableWidget *table, QComboBox *combo, TRowWidget kind, QTypeTable typeTable, int iRow,
               bool bRowInWhatsThis, int iColumn = -1);

    /// Takes the combo of `iRow` out of its cell: disconnected from
    /// `receiver`, nameless (so no search finds it any more), emptied, closed
    /// and deleted later.
    void remove(QObject *receiver, QTableWidget *table, TRowWidget kind, QTypeTable typeTable, int iRow);

    /// Gives every combo of row `iFrom` the name (and what's-this row) of row
    /// `iTo`, and files it under that row.
    void renumber(QTypeTable table, int iFrom, int iTo);

    /// Makes the cell widgets of a row that is about to be removed nameless
    /// and forgets its combos, so that the rows renumbered into its place are
    /// the only ones found.
    void retireRow(QTableWidget *table, QTypeTable typeTable, int iRow);

private:
    using TSlots = QVector<QPointer<QComboBox>>;
    /// The combos of one kind in one table by row; nullptr for a table
    /// outside the five parameter tables.
    TSlots *slotsOf(TRowWidget kind, QTypeTable table);
    const TSlots *slotsOf(TRowWidget kind, QTypeTable table) const;

    std::array<std::array<TSlots, kRowWidgetKinds>, 5> m_combos;
};

/// Fills `combo` with the entries of a code table (texts of context
/// "QCodeTables"); entries that are listed but cannot be chosen lose every
/// item flag.
void fillCombo(QComboBox *combo, const QList<codes::TComboItem> &items);

} // namespace rowwidgets
