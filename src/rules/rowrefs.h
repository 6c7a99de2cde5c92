#pragma once
/// \file rowrefs.h
/// References between the rows of an editor, and what becomes of them when a
/// row is removed.
///
/// Rows refer to other rows by number: the operand slots of a computed row
/// (sums and averages name rows of their own table, argument formulas name a
/// row of each argument's table), the subsystem codes of `systDescription`
/// (0x10 + row for volumes, … and the tariff codes 0x60..0x9F of electric
/// volumes), the volume a Vmin/Vmax row watches and the channel a
/// temperature's coherence names. When a row goes, every reference to a row
/// below it must move up with that row, and a reference to the row itself
/// must stop the removal: otherwise it silently points at the next row.
///
/// `users()` says who refers to a row, `renumber()` moves every reference to
/// the rows below it; both work on the image's slots and stream and on a
/// plain view of the form's other references (`TFormLinks`), so the editors,
/// the subsystem dialogs and the table wizards can share them. What the
/// stream's codes name, and how the stream is renumbered, is the stream's own
/// rule (subsystems.h): `renumber()` hands the stream to it.

#include "images/codetables.h"
#include "formula.h"
#include "subsystems.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace rowrefs {

/// A row of a parameter table.
using TRow = subsyst::TChannel;

/// What a row refers to besides the stream, as the form shows it.
struct TRowLinks {
    int iFormulaMode = -1; ///< its operand slots hold a formula of this kind; -1 none
    int iWatched = 0;      ///< Vmin/Vmax: the watched volume, 1-based; 0 none
    /// Temperatures: the table the coherence channel names (volumes for
    /// "Avg by vol", masses for "Avg by mass"), -1 none, and the channel, 0-based.
    int iCoherenceTable = -1;
    int iCoherenceChannel = 0;
};

/// The links of every row of the five parameter tables, indexed by `QTypeTable` 0-4.
using TFormLinks = std::array<QList<TRowLinks>, 5>;

/// The operand slots of a row in the image; nullptr when it has none.
using TSlotAccess = std::function<quint8 *(QTypeTable table, int iRow)>;

/// Who refers to a removed row.
struct TUsers {
    QList<TRow> rows;      ///< rows whose formula, watched volume or coherence names it
    QList<int> subsystems; ///< subsystems holding it (also through a tariff code), once each
    bool isEmpty() const { return rows.isEmpty() && subsystems.isEmpty(); }
};

// ---- operand slots -----------------------------------------------------------------

/// The table and number (1-based; 0 none) slot `k` of a formula of `iMode`
/// in a row of `own` names.
struct TSlotRef {
    QTypeTable table;
    int iNumber;
};
TSlotRef slotRef(int iMode, QTypeTable own, int k, quint8 slot);
/// Does a formula's slots name `row`?
bool slotsUse(const formula::TSlots &s, int iMode, QTypeTable own, TRow row);
/// Moves up every slot that names a row below `removed`.
void renumberSlots(formula::TSlots &s, int iMode, QTypeTable own, TRow removed);

// ---- formula texts ---------------------------------------------------------------------

/// A formula text with every operand of `removed`'s table numbered below it
/// moved up ("f1+f3" without f2 reads "f1+f2"); other characters stay.
QString renumberedText(const QString &sText, TRow removed);

// ---- the whole removal -------------------------------------------------------------------

/// Who refers to `removed` (the row itself excepted); a subsystem holds it
/// through a plain code or a tariff code (subsyst::subsystemsUsing).
TUsers users(const TFormLinks &links, const TSlotAccess &slots,
             const quint8 (&systDescription)[kSystDescriptionLen], TRow removed);
/// Moves every reference to the rows below `removed` up by one: the operand
/// slots of every formula row, the watched volumes and coherence channels of
/// `links`, and the stream of `syst` (subsyst::removeChannel: the removed
/// row's codes leave it, `bSystChanged` is set when a code changed). The
/// removed row's own entry stays in `links`.
void renumber(TFormLinks &links, const TSlotAccess &slots, const subsyst::TSystImage &syst, TRow removed);

// ---- calculation banks ---------------------------------------------------------------
// A volume or mass row of a gas or vapour type names a bank by the index of
// its bank combo: 0 "not selected", k + 1 bank k; a row without a bank combo
// holds a negative value.

/// The rows (indices into `choices`) that name bank `iBank` (0-based).
QList<int> bankUsers(const QList<int> &choices, int iBank);
/// The choices once bank `iBank` is gone: every later bank moves down by one.
void renumberBanks(QList<int> &choices, int iBank);

} // namespace rowrefs
