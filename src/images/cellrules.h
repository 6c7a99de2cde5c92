#pragma once
/// \file cellrules.h
/// The silent checks of an editor's cells and the pressure-unit conversion.
///
/// Each cell the user types into is normalised the moment its text changes:
/// numbers become readable numbers, integers are bounded, texts are cut to
/// the width of the image field that receives them, and pressure constants
/// are held in the range of the shown unit. A rule never reports anything;
/// applied to its own result it gives the same text, so the change it makes
/// ends the re-entry it causes. One table (`cellRules`) says which rule a
/// cell of which table gets.

#include "codetables.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace cellrules {

/// ',' becomes '.'; a text that is no number (C locale, single precision) becomes "0".
QString checkedFloat(const QString &sText);
/// Cut at a zero character, ',' becomes '.'; then a text that is no unsigned
/// 32-bit decimal integer becomes "0", one above `iMax` becomes `iMax`;
/// otherwise the text stays as typed ("0123"). An empty text stays empty.
QString checkedInt(const QString &sText, uint iMax);
/// The first `iLen` characters.
QString cut(const QString &sText, int iLen);

/// A range of pressure values.
struct TBounds {
    float fMin;
    float fMax;
};
/// Range of a constant pressure (type Const) in unit `iUnit`: 0..408
/// kgf/sm2, 0..40 MPa, 0..9999 for any other index.
TBounds constBounds(int iUnit);
/// Range of a cold-source pressure (type Pcs): 0.8..1.2, 0.07..0.118, 0..9999.
TBounds pcsBounds(int iUnit);
/// The value of a number text held in `b`: below it the lower bound, above
/// it the upper one (six significant digits); inside it the text as it is.
QString clamped(const QString &sText, TBounds b);

/// What a cell's rule needs besides its text.
struct TCellContext {
    int iPressType = -1;        ///< pressures: the row's type index (column 1 text)
    int iUnitPress = 0;         ///< current index of the pressure-unit combo
    bool bMassEmergency = true; ///< masses: the row has its emergency combo
};

/// The kinds of check.
enum TRule : quint8 {
    ruleFloat,        ///< checkedFloat
    ruleCut,          ///< cut to iArg characters
    ruleCutInt,       ///< cut to 10 characters, then checkedInt with maximum iArg
    rulePulseOut,     ///< cut to 1, checkedInt with maximum 4, then "0" becomes "1"
    rulePressSource,  ///< pressures' Source: Const and Pcs constants held in the unit's range
    ruleMassSetpoint, ///< checkedFloat while the row has its emergency combo
};

/// One line of the rule table: a column of a table and its check.
struct TCellRule {
    QTypeTable table;
    int iColumn;
    TRule rule;
    uint iArg;
};

/// The rules of models 741 and 742: parameter names cut to 10, marks and
/// currents as numbers, the pressures' Source, the masses' setpoint, and the
/// passport columns. With `bEnergyNames` the energies' names are cut too.
QList<TCellRule> cellRules(bool bEnergyNames);

/// The text a cell keeps after the rules of `rules` for its table and column;
/// the text itself when none applies.
QString checkedCell(const QList<TCellRule> &rules, QTypeTable table, int iColumn, const QString &sText,
                    const TCellContext &ctx);

// ---- pressure units ------------------------------------------------------------------

/// Factor from the other unit into unit `iUnit`: 0.0980665 into MPa,
/// 10.197162 into kgf/sm2, 1 for any other index.
double unitFactor(int iUnit);
/// A Const (type 1) or Pcs (type 4) Source converted into unit `iUnit` and
/// held in that unit's range.
QString convertedConstant(const QString &sText, int iPressType, int iUnit);
/// A mark or current converted into unit `iUnit`.
QString convertedValue(const QString &sText, int iUnit);
} // namespace cellrules
