#pragma once
/// \file bankrules.h
/// The gas and vapour calculation banks of a 743 configuration, as the
/// editor's bank table shows them: one column of twenty cells per bank (row
/// r is field r of `TAppendixBank743`), the texts a kind or an algorithm
/// choice fills in, the check of a typed value, and the conversions between
/// a column and a bank record. No widgets here.
///
/// A cell holds a value, the text of a combo item ("2-NX19": the item's
/// number, a hyphen and its text; the stored code is the number minus one)
/// or the blank mark "-----" of a field the bank's kind does not use. Which
/// rows a kind uses:
///
///     rows         0 gas vtp   1 vapour vtp   2 gas dP   3 vapour dP
///     1 to 5       used        -----          used       -----
///     6 to 10      -----       used           -----      used
///     11 to 19     -----       -----          used       used
///
/// Texts are translated in the editor's context "QManualConfig743".

#include "images/paramrecords.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace bankrules {

constexpr int kRows = 20;    ///< fields of a bank, one table row each
constexpr int kMaxBanks = 6; ///< records of `appendixBanks`
/// The mark of a field the bank's kind does not use.
extern const QString kDash;

/// Calculation kinds (`idCalc`); -1 marks a record not in use.
enum TCalcKind : int {
    calcNone = -1,
    calcGasStdVtp = 0,
    calcVaporVtp = 1,
    calcGasStdDp = 2,
    calcVaporDp = 3,
};

/// The table rows that hold a combo item rather than a value.
enum TBankRow : int {
    rowIdCalc = 0,
    rowAlg = 1,
    rowS = 6,
    rowSt = 7,
    rowY = 10,
    rowTt = 13,
    rowTs = 15,
    rowTp = 17,
    rowSpos = 19,
};

/// The row codes of column 0: "idCalc", "ALG", … "spos".
QStringList rowCodes();
/// The description of row `iRow` (column 1), translated.
QString rowDescription(int iRow);

/// Is row `iRow` chosen from a combo (0, 1, 6, 7, 13, 15, 19)?
bool isComboRow(int iRow);
/// Does a bank of kind `iKind` use row `iRow`? Row 0 always; a kind outside
/// 0..3 uses every row.
bool rowApplies(int iRow, int iKind);

/// The entries of a combo row's combo, each "n-text"; the steel rows (13,
/// 15) list `steels` as they are (settingsfiles::readSteelTypes).
QStringList comboItems(int iRow, const QStringList &steels);
/// The number before the first hyphen of a cell, minus one: the code the
/// cell stands for; -1 for "-----", an empty text or no number.
int cellCode(const QString &sText);

/// The twenty cells of a bank of kind `iKind` as a choice of that kind
/// fills them: used rows take their defaults, the others "-----". A new
/// bank is `kindColumn(calcGasStdVtp)`.
QStringList kindColumn(int iKind);
/// `Amin` and `Amax` after a choice of the calculation algorithm `S`:
/// 100 and 300 for t and P or t alone, 1 and 87.61 for P alone.
QStringList sLimits(int iS);

/// `s` read as a number (a comma reads as a point) held in [fMin, fMax]; a
/// text that is no number gives fMin, a value that compares with neither
/// bound (not a number) gives 0.
float toFloatInRange(QString s, float fMin, float fMax);
/// `s` read as a decimal integer held in [iMin, iMax]; no integer gives iMin.
int toIntInRange(const QString &s, int iMin, int iMax);
/// What a typed value of row `iRow` of a bank of kind `iKind` becomes: "-----"
/// where the kind does not use the row, otherwise the number held in the
/// row's range (pc 0.661..0.89, dA and dY 0..100, y 0..30, tp a whole
/// number, the others 0..1000).
QString checkedValue(int iRow, int iKind, const QString &sText);

/// The twenty cells of a stored bank. A code without an entry in its list
/// shows its number and a hyphen, and a number reads back as the stored
/// value (loadrules::numberText), so that storing keeps them.
QStringList bankColumn(const TAppendixBank743 &bank, const QStringList &steels);
/// A column written into a bank record. A field whose row shows "-----"
/// takes its default (pc 0.7, dA 0.79, dY 0.12, Amin 100, Amax 300, dt 100,
/// ds 80, tt 1, ts 2; the codes 0); rH, tp and rP keep what the record held.
void writeBank(TAppendixBank743 &bank, const QStringList &cells);
/// The banks of a table written into the records: record k from column k,
/// the record after the last column marked not in use (`idCalc` -1); the
/// records after that keep what they held.
void writeBanks(TAppendixBank743 (&banks)[kMaxBanks], const QList<QStringList> &columns);
/// The banks shown by the editor: the leading records whose `idCalc` is not -1.
int banksInUse(const TAppendixBank743 (&banks)[kMaxBanks]);
/// Bank `iBank` goes: the later records move up whole and the last record
/// becomes a record not in use (all bytes 0xFF).
void removeBank(TAppendixBank743 (&banks)[kMaxBanks], int iBank);

/// The entries of a row's bank combo: "not selected", then "1" to the number of banks.
QStringList bankChoiceItems(int iBanks);

} // namespace bankrules
