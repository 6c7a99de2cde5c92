#pragma once
/// \file cellrules.h
/// The silent checks of an editor's cells and the pressure-unit conversion.
///
/// Each cell is normalised the moment its text changes, typed by the user or
/// filled by loading a configuration: numbers become readable numbers,
/// integers are bounded, texts are cut to the width of the image field that
/// receives them, and pressure constants are held in the range of the shown
/// unit, so that a window shows what accepting it stores (only a loaded
/// serial number is taken as stored). A rule never reports anything;
/// applied to its own result it gives the same text, so the change it makes
/// ends the re-entry it causes. One table (`cellRules`) says which rule a
/// cell of which table gets.

#include "images/codetables.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace cellrules {

/// ',' becomes '.'; a text that is no finite number (C locale, single
/// precision: "nan" and "inf" are refused too) becomes `dDefault` (six
/// significant digits).
QString checkedNumber(const QString &sText, double dDefault);
/// checkedNumber with the default 0.
QString checkedFloat(const QString &sText);
/// Cut at a zero character, ',' becomes '.'; then a text that is no unsigned
/// 32-bit decimal integer becomes "0", one above `iMax` becomes `iMax`;
/// otherwise the text stays as typed ("0123"). An empty text stays empty.
QString checkedInt(const QString &sText, uint iMax);
/// The first `iLen` characters.
QString cut(const QString &sText, int iLen);
/// A serial number of a passport: cut at a zero character (where its field
/// ends) and at the 10 characters the field holds. Typed (`bLoading` false),
/// it is then checkedInt() with maximum `iMax`; loaded, it stays as stored,
/// every digit of a ten-digit number included, so that a configuration
/// opened and accepted unedited keeps its bytes.
QString checkedSerial(const QString &sText, uint iMax, bool bLoading);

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
    bool bConstRow = false;     ///< the row holds a constant in its name cell
    /// The text comes from the configuration being loaded, not from the
    /// user: a serial number keeps every digit of its field (checkedSerial).
    bool bLoading = false;
};

/// The kinds of check.
enum TRule : quint8 {
    ruleFloat,    ///< checkedNumber with the default iArg
    ruleCut,      ///< cut to iArg characters
    ruleCutInt,   ///< cut to 10 characters, then checkedInt with maximum iArg
    rulePulseOut, ///< cut to 1, checkedInt with maximum 4, then "0" or nothing becomes "1"
    /// pressures' Source: Const and Pcs constants held in the unit's range,
    /// loaded ones as typed ones (a text that is no number is first "0")
    rulePressSource,
    ruleMassSetpoint, ///< checkedFloat while the row has its emergency combo
    /// pressures' Source of a form without a unit (kgf/sm2): Const held in
    /// 0..iArg, Pcs in 0.8..1.2, loaded ones as typed ones
    rulePressSourceFixed,
    ruleSerial,     ///< checkedSerial with the maximum iArg
    ruleInt,        ///< checkedInt with maximum iArg
    ruleDiameter,   ///< cut to 3 characters, then checkedInt with maximum iArg
    ruleSensorName, ///< cut to iArg characters, unless the row is a constant
    ruleNumber,     ///< checkedNumber with the default iArg; an empty text stays empty
    rulePressValue, ///< as ruleNumber, the default iArg kgf/sm2 in the shown unit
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
/// passport columns (serial numbers typed up to 999999999, every model
/// alike). With `bEnergyNames` the energies' names are cut too.
QList<TCellRule> cellRules(bool bEnergyNames);
/// The rules of model 742 under Old rules: those of cellRules(false), except
/// that the pressures' Source is held in the fixed kgf/sm2 ranges (Const
/// 0..26), the one-byte "Ldip" takes at most 255, and the nominal consumption (the
/// catalogue's, never stored) is left as it is.
QList<TCellRule> cellRulesOldRules();

/// The rules of model 743: those of models 741 and 742 (energy names left
/// as typed) with the 743's own widths and bounds: a flowmeter name cut at
/// the 14 bytes of its record, DU up to 65535, "Ldip" and the pulse-output
/// number up to 255, the nominal consumption left as the catalogue gives it,
/// and the volumes' frequency and current cells and the temperatures'
/// current cells read as numbers.
QList<TCellRule> cellRules743();

/// The rules of the table wizard's three tables (`typeTableVol`,
/// `typeTableTemp`, `typeTablePress`, whose rows also hold the passport
/// columns): names and serial numbers cut to 15, DU to three digits up to 255
/// (one byte in the record), numbers with their column's default (0, or 16
/// kgf/sm2 in the shown unit for the upper pressure bounds), the class to one
/// character, the immersion length up to 200. A cell left empty stays empty:
/// it is a value still to be filled in.
QList<TCellRule> tableWizardCellRules();

/// The text a cell keeps after the rules of `rules` for its table and column;
/// the text itself when none applies.
QString checkedCell(const QList<TCellRule> &rules, QTypeTable table, int iColumn, const QString &sText,
                    const TCellContext &ctx);

// ---- pressure units ------------------------------------------------------------------

/// Factor from the other unit into unit `iUnit`: 0.0980665 into MPa,
/// 10.197162 into kgf/sm2, 1 for any other index.
double unitFactor(int iUnit);
/// Factor from unit `iFrom` into unit `iTo`: 1 when they are the same.
double unitFactor(int iFrom, int iTo);
/// A number text held in [dMin, dMax] (',' read as '.'): a number below
/// dMin gives dMin and one above dMax gives dMax, the infinities ("inf",
/// "-inf") and numbers too large for a double by their sign; a text that
/// reads as NaN ("nan") gives `dNaN`; a text that is no number gives dMin.
double numberInRange(const QString &sText, double dMin, double dMax, double dNaN);
/// A value (a text that is no number counts as 0) converted from unit
/// `iFrom` into unit `iTo`, six significant digits; an empty text stays empty.
QString convertedValue(const QString &sText, int iFrom, int iTo);
/// A Const (type 1) or Pcs (type 4) Source converted into unit `iUnit` and
/// held in that unit's range.
QString convertedConstant(const QString &sText, int iPressType, int iUnit);
/// A mark or current converted into unit `iUnit`.
QString convertedValue(const QString &sText, int iUnit);
} // namespace cellrules
