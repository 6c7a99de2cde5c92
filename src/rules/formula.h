#pragma once
/// \file formula.h
/// Formula texts of computed channels and the operand slots they stand for.
///
/// A computed channel keeps its operands in the six `sources` bytes of its
/// record; the editors show them as a formula text in the "Source" column
/// ("f1+f2-f5", "(t2+t7)/2", "F(f1,t1,p1)", "F(g1,t3,t4,p1,p2)"). This file
/// turns slots into texts and texts back into slots for every formula kind,
/// and holds the combo index ⇄ slot rules of the formula dialogs, so that the
/// dialogs of every model, the editors' loaders and the editors' writers agree
/// on one definition. No widgets here.
///
/// Slot encodings by formula kind:
/// - sum/difference: slots 0-2 added, 3-5 subtracted, 1-based channel
///   numbers of the same table, 0 = none;
/// - average: slots 0.. in order, 1-based, 0 = none (the text shows slots 0, 1);
/// - argument formulas (heat, mass, and the 743 pressure-drop and v-t-p
///   formulas): 0-based channel numbers of each argument's own table,
///   0xFF = "Not selected";
/// - 743 range extension: 1-based pressure channels, 0 = none.

#include "images/cfgimages.h"
#include "images/codetables.h"

#include <QString>
#include <QStringList>
#include <array>

/// What a formula dialog left: whether it was accepted, and its text.
struct TFormulaResult {
    bool bAccepted = false;
    QString sFormula;
};

namespace formula {

/// Formula kinds (`iMode` of the formula dialogs).
enum TFormulaMode : int {
    modeHeat = 0,  ///< F(g,t1,t2,p1,p2) of an energy record
    modeMass = 1,  ///< F(f,t,p) of a mass record
    modeSum = 3,   ///< K1+K2+K3-K4-K5-K6 over the same table
    modeAvg = 4,   ///< (K1+K2)/2 over the same table
    modeDpPT = 5,  ///< model 743: F(p,p,t), pressure drop, pressure, temperature
    modeVTP = 6,   ///< model 743: F(f,t,p) of a volume or vapour-mass record
    modeRange = 7, ///< model 743: F(p,p,p), range extension of a pressure channel
};

/// The six operand slots of a record.
using TSlots = std::array<quint8, kSourceSlots>;

/// Does the formula dialog of a model set anything up for `iMode`?
/// Modes 0, 1, 3, 4 always; 5, 6, 7 only on model 743.
bool isKnownMode(int iMode, bool b743);
/// Modes 0, 1, 5 and 6: slots hold 0-based channel numbers of each argument's table.
bool isArgumentMode(int iMode);
/// The kind letters of the arguments in slot order: "gttpp", "ftp", "ppt",
/// "ftp", "ppp" for modes 0, 1, 5, 6, 7; empty for the other modes.
QString argumentLetters(int iMode);
/// Operand combos a mode uses (heat 5, mass 3, sum 6, average 2, 743 modes 3);
/// 0 for an unknown mode.
int operandCount(int iMode);

/// The kind letter of a parameter table ('f', 't', 'p', 'g', 'q'); null otherwise.
QChar tableLetter(QTypeTable table);
/// The parameter table of a kind letter; -1 for any other character.
int tableOfLetter(QChar letter);
/// The tables of an argument mode's name groups in `listParams`, in order
/// (heat: masses, temperatures, pressures; mass and v-t-p: volumes,
/// temperatures, pressures; pressure drop: temperatures, pressures; range
/// extension: pressures); empty for the other modes.
QList<QTypeTable> argumentGroups(int iMode);

// ---- slots -> texts --------------------------------------------------------

/// Sum/difference text: every slot holding 1..127 adds "+" (slots 0-2) or "-"
/// (slots 3-5), the letter and the number. A leading "+" is dropped unless
/// `bKeepLeadingPlus` ("f1+f2-f5", "-f3", "" when nothing is chosen).
QString sumText(const TSlots &s, QChar letter, bool bKeepLeadingPlus = false);
/// Average text over slots 0 and 1, "(t2+t7)/2"; a slot that names no
/// channel shows 0 ("(t2+t0)/2").
QString averageText(const TSlots &s, QChar letter);
/// Argument text "F(" letter n "," ... ")" with one argument per letter.
/// `bZeroBased`: n = slot + 1, and 0 for a slot that names no channel (0xFF
/// and any value above 127); otherwise n is the slot as it stands.
QString argumentText(const TSlots &s, const QString &letters, bool bZeroBased = true);

/// The text a formula dialog hands back after Accept or Decline for the slots
/// `s` of a record of `table`: sum text, average text (empty for energies),
/// argument text; empty for an unknown mode.
QString formulaText(int iMode, QTypeTable table, const TSlots &s);
/// The text a formula dialog hands back when it is closed by Esc or by its
/// window frame: the formulaText(), except that a sum keeps its leading "+"
/// ("+t1+t2-t5").
QString escapeText(int iMode, QTypeTable table, const TSlots &s);

// ---- texts -> slots ----------------------------------------------------------
// An operand is one of the given lower-case letters directly followed by one or
// more decimal digits; its number is the whole run of digits, so "f12" is 12.
// A letter without digits, capitals and every other character are passed over.
// Nothing is ever written past the six slots; unfilled slots stay 0.

/// Sum rule: added operands fill slots 0-2, and from the first '-' on the
/// operands are subtracted and fill slots 3-5. A fourth operand of a side is
/// ignored (it never spills into the other side). A number above 255 stores 0.
TSlots parseSum(const QString &sText, QChar letter);
/// Average rule: operands fill slots 0-5 in order; further ones are ignored.
/// A number above 255 stores 0.
TSlots parseAverage(const QString &sText, QChar letter);
/// Argument rule: operands of any of `letters` fill slots 0-5 in text order.
/// `bZeroBased`: a number n stores n - 1, and 0 or anything above 256 stores
/// 0xFF ("Not selected"; the number 256 stands for 0xFF as well). Otherwise n
/// is stored as it stands, above 255 as 0.
TSlots parseArguments(const QString &sText, const QString &letters, bool bZeroBased = true);
/// The rule of a formula kind: `iMode` 3 sum and 4 average with the table's
/// letter, argument modes with their letters, 7 one-based; all zero otherwise.
TSlots parseFormula(int iMode, QTypeTable table, const QString &sText);

// ---- dialog combos <-> slots ---------------------------------------------------

/// Combo index that shows slot value `slot` in an operand combo of `iMode`
/// (slot + 1 in argument modes, the slot itself otherwise, read as a signed
/// byte); negative when the value selects nothing.
int indexOfSlot(int iMode, quint8 slot);
/// Slot value stored for the current index `index` (-1: no current entry) of
/// an operand combo the mode uses. No current entry stores 0xFF, which is
/// "Not selected" in argument modes and adds nothing to a sum.
quint8 slotOfIndex(int iMode, int index);
/// Slot value stored from a combo the mode leaves empty: 0xFE in argument
/// modes, 0xFF otherwise.
quint8 unusedSlot(int iMode);

// ---- what the editors offer the dialog ------------------------------------------

/// Names of `iRows` channels of `table`: "f1", "f2", ...
QStringList channelNames(QTypeTable table, int iRows);
/// The `listParams` of a formula dialog: for modes 3 and 4 the channels of
/// `table`; for the other modes the channels of each of argumentGroups(),
/// each group closed by an empty entry. `rows` holds the row counts of the
/// editor's tables, indexed by `QTypeTable` 0-4.
QStringList dialogParams(int iMode, QTypeTable table, const std::array<int, 5> &rows);

// ---- the records ----------------------------------------------------------------

/// The `sources` of record `iChannel` of `table` in any model's image;
/// nullptr for a table that is no parameter table or a channel outside 0-15.
template <typename Image> quint8 *recordSources(Image &image, QTypeTable table, int iChannel)
{
    if (iChannel < 0 || iChannel >= kChannelsPerTable)
        return nullptr;
    switch (table) {
    case typeTableVol:
        return image.volParams[iChannel].sources;
    case typeTableTemp:
        return image.tempParams[iChannel].sources;
    case typeTablePress:
        return image.pressParams[iChannel].sources;
    case typeTableMass:
        return image.massParams[iChannel].sources;
    case typeTableEnergy:
        return image.energyParams[iChannel].sources;
    default:
        return nullptr;
    }
}

/// Copies six slots out of / into a record's `sources`.
TSlots readSlots(const quint8 *pSources);
void writeSlots(quint8 *pSources, const TSlots &s);

} // namespace formula
