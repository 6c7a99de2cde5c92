// The silent checks of the editors' cells, one table of cases, and the
// pressure-unit conversion.
#include "rules/cellrules.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace cellrules;

// Registers QTypeTable as a metatype so it can be a QTest data column and a QFETCH target.
Q_DECLARE_METATYPE(QTypeTable)

namespace {

/// The cell rules of a model: 741, 742 (Old rules), 743, 7421 (New Rules).
QList<TCellRule> rulesOf(int model)
{
    // Any model number other than 741, 742 or 743 falls through to cellRules(false), which is how
    // 7421 reaches its rules.
    return model == 741   ? cellRules(true)
           : model == 742 ? cellRulesOldRules()
           : model == 743 ? cellRules743()
                          : cellRules(false);
}

} // namespace

class TestCellRules : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void energyNamesByModel();
    void oldRules_data();
    void oldRules();
    void serialNumbers_data();
    void serialNumbers();
    void loadedPressureConstants_data();
    void loadedPressureConstants();
    void unitConversion_data();
    void unitConversion();
    void tableWizardChecks_data();
    void tableWizardChecks();
    void numbersInRange_data();
    void numbersInRange();
    void valuesBetweenUnits();
};

// Each row gives a table, a column, the entered text, and the pressure type and unit of the row's
// context. It also gives the text the 741 rules must leave in the cell. A pressType of -1 marks
// rows outside the pressure table.
void TestCellRules::checks_data()
{
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pressType"); // pressures: the row's type index
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("checked");
    const QTypeTable f = typeTableFlowmeters, t = typeTableTermometers, p = typeTablePress;
    // A decimal comma becomes a point. A text that is no number, "nan", "-inf" or an empty mark
    // becomes "0".
    QTest::newRow("mark with a comma") << typeTableVol << 4 << "12,5" << -1 << 0 << "12.5";
    QTest::newRow("mark that is no number") << typeTableTemp << 5 << "abc" << -1 << 0 << "0";
    QTest::newRow("nan is no number") << typeTableVol << 4 << "nan" << -1 << 0 << "0";
    QTest::newRow("inf is no number") << typeTablePress << 6 << "-inf" << 0 << 0 << "0";
    QTest::newRow("emptied mark") << typeTableVol << 5 << "" << -1 << 0 << "0";
    // A valid number is not rewritten: "1e3" keeps its exponent form.
    QTest::newRow("exponent stays as typed") << f << 4 << "1e3" << -1 << 0 << "1e3";
    // A DU is an integer of one byte. 300 is held to 255, "12,5" is no integer and gives "0", and
    // "0123" keeps its leading zero.
    QTest::newRow("DU above 255") << f << 2 << "300" << -1 << 0 << "255";
    QTest::newRow("DU with a comma") << f << 2 << "12,5" << -1 << 0 << "0";
    QTest::newRow("DU with a leading zero") << f << 2 << "0123" << -1 << 0 << "0123";
    // A typed serial above 999999999 is held to 999999999. 4294967296 is 2^32, which does not fit
    // 32 bits, so it gives "0".
    QTest::newRow("serial of eleven digits") << f << 1 << "12345678901" << -1 << 0 << "999999999";
    QTest::newRow("serial beyond 32 bits") << f << 1 << "4294967296" << -1 << 0 << "0";
    // A serial read from a fixed field ends at the first NUL, so six padding NULs leave "4567".
    QTest::newRow("serial read from a zero-padded field")
        << f << 1 << QString("4567") + QString(6, QChar(0)) << -1 << 0 << "4567";
    // Pulse out 7 is held to 4. A 0, a 12, a letter or an empty cell all fall to 1.
    QTest::newRow("pulse out 7") << f << 9 << "7" << -1 << 0 << "4";
    QTest::newRow("pulse out 0") << f << 9 << "0" << -1 << 0 << "1";
    QTest::newRow("pulse out 12") << f << 9 << "12" << -1 << 0 << "1";
    QTest::newRow("pulse out x") << f << 9 << "x" << -1 << 0 << "1";
    QTest::newRow("pulse out emptied") << f << 9 << "" << -1 << 0 << "1";
    // An empty serial stays empty. A field of only NULs also reads as empty, not as "0".
    QTest::newRow("empty serial stays empty") << f << 1 << "" << -1 << 0 << "";
    QTest::newRow("zero-filled serial is empty")
        << typeTablePressuremeters << 1 << QString(10, QChar(0)) << -1 << 0 << "";
    // Names are cut to their field: a flowmeter name to 15 characters, a parameter name to 10.
    QTest::newRow("flowmeter name of 16") << f << 0 << "ABCDEFGHIJKLMNOP" << -1 << 0 << "ABCDEFGHIJKLMNO";
    QTest::newRow("thermometer class") << t << 5 << "AB" << -1 << 0 << "A";
    QTest::newRow("thermometer Ldip") << t << 6 << "1000000000" << -1 << 0 << "999999999";
    QTest::newRow("thermometer number is free") << t << 1 << "AB-12,5" << -1 << 0 << "AB-12,5";
    QTest::newRow("parameter name of 12") << typeTableMass << 0 << "Consumption1" << -1 << 0 << "Consumptio";
    // Pcs rows (pressType 4) are held to 0.8..1.2 in kgf/sm2 and to 0.07..0.118 in MPa. A text
    // that is no number takes the lower bound.
    QTest::newRow("Pcs above, kgf/sm2") << p << 2 << "2" << 4 << 0 << "1.2";
    QTest::newRow("Pcs below, kgf/sm2") << p << 2 << "0,5" << 4 << 0 << "0.8";
    QTest::newRow("Pcs no number") << p << 2 << "abc" << 4 << 0 << "0.8";
    QTest::newRow("Pcs above, MPa") << p << 2 << "0.2" << 4 << 1 << "0.118";
    QTest::newRow("Pcs at its bound stays") << p << 2 << "0.07" << 4 << 1 << "0.07";
    // Const rows (pressType 1) are held to 0..408 in kgf/sm2, 0..40 in MPa and 0..9999 with no
    // unit. A negative value becomes 0.
    QTest::newRow("Const 500 kgf/sm2") << p << 2 << "500" << 1 << 0 << "408";
    QTest::newRow("Const 500 MPa") << p << 2 << "500" << 1 << 1 << "40";
    QTest::newRow("Const below zero") << p << 2 << "-3" << 1 << 0 << "0";
    QTest::newRow("Const, no unit") << p << 2 << "12000" << 1 << -1 << "9999";
    // Sum rows (pressType 2) keep their formula text unchecked.
    QTest::newRow("sum text is left alone") << p << 2 << "p1+p2" << 2 << 0 << "p1+p2";
    // Column 7 of a pressure row is a number: "2,5" becomes "2.5".
    QTest::newRow("current at max") << p << 7 << "2,5" << 0 << 0 << "2.5";
    QTest::newRow("unchecked column") << typeTableVol << 2 << "xyz" << -1 << 0 << "xyz";
}

void TestCellRules::checks()
{
    QFETCH(QTypeTable, table);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, pressType);
    QFETCH(int, unit);
    QFETCH(QString, checked);
    TCellContext ctx;
    ctx.iPressType = pressType;
    ctx.iUnitPress = unit;
    // All rows of this table use the 741 rules.
    const QList<TCellRule> rules = cellRules(true);
    const QString once = checkedCell(rules, table, column, text, ctx);
    QCOMPARE(once, checked);
    // The check applied to its own result changes nothing, so its re-entry ends.
    QCOMPARE(checkedCell(rules, table, column, once, ctx), once);
}

void TestCellRules::energyNamesByModel()
{
    const QString name = "EnergyName12";
    // The 741 rules cut an energy name of 12 characters to 10. The 7421 rules keep it whole.
    QCOMPARE(checkedCell(cellRules(true), typeTableEnergy, 0, name, {}), QString("EnergyName"));
    QCOMPARE(checkedCell(cellRules(false), typeTableEnergy, 0, name, {}), name);
    // A mass setpoint is a number only while the row has its emergency combo.
    TCellContext noCombo;
    noCombo.bMassEmergency = false;
    QCOMPARE(checkedCell(cellRules(false), typeTableMass, 4, "x", noCombo), QString("x"));
    // A default-constructed context counts as having the emergency combo, so "x" is checked to
    // "0".
    QCOMPARE(checkedCell(cellRules(false), typeTableMass, 4, "x", {}), QString("0"));
}

// The rows here are checked with the Old rules. There is no unit combo, so the context carries
// unit -1.
void TestCellRules::oldRules_data()
{
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pressType");
    QTest::addColumn<QString>("checked");
    const QTypeTable f = typeTableFlowmeters, t = typeTableTermometers, p = typeTablePress;
    // Pressures have no unit combo: kgf/sm2, Const 0..26.
    QTest::newRow("Const 30") << p << 2 << "30" << 1 << "26";
    QTest::newRow("Const at its bound stays") << p << 2 << "26" << 1 << "26";
    QTest::newRow("Const below zero") << p << 2 << "-3" << 1 << "0";
    QTest::newRow("Const no number") << p << 2 << "abc" << 1 << "0";
    // In the Old rules Pcs is bounded to 0.8..1.2, and a text that is no number takes 0.8.
    QTest::newRow("Pcs above") << p << 2 << "1.5" << 4 << "1.2";
    QTest::newRow("Pcs with a comma") << p << 2 << "1,1" << 4 << "1.1";
    QTest::newRow("Pcs no number") << p << 2 << "abc" << 4 << "0.8";
    QTest::newRow("sum text is left alone") << p << 2 << "p1+p2" << 2 << "p1+p2";
    // The one-byte Ldip is never stored modulo 256.
    QTest::newRow("Ldip 300") << t << 6 << "300" << -1 << "255";
    QTest::newRow("Ldip 255 stays") << t << 6 << "255" << -1 << "255";
    QTest::newRow("DU 300") << f << 2 << "300" << -1 << "255";
    // An empty nominal consumption is kept empty, to be filled later.
    QTest::newRow("nominal consumption left empty") << f << 3 << "" << -1 << "";
}

void TestCellRules::oldRules()
{
    QFETCH(QTypeTable, table);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, pressType);
    QFETCH(QString, checked);
    TCellContext ctx;
    ctx.iPressType = pressType;
    ctx.iUnitPress = -1;
    const QList<TCellRule> rules = cellRulesOldRules();
    const QString once = checkedCell(rules, table, column, text, ctx);
    QCOMPARE(once, checked);
    QCOMPARE(checkedCell(rules, table, column, once, ctx), once);
}

// The same ten cases are repeated for every model and for both serial tables. This makes a
// serial's rule independent of model and table.
void TestCellRules::serialNumbers_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<QString>("checked");
    const QString padded = QString("4567") + QString(6, QChar(0));
    for (int model : {741, 7421, 742, 743}) {
        for (QTypeTable t : {typeTableFlowmeters, typeTablePressuremeters}) {
            // The row name starts with the model and the table, so that rows stay unique across
            // the two loops.
            const QString m = QString::number(model) + (t == typeTableFlowmeters ? " flowmeter " : " meter ");
            // The lambda captures m, model and t by reference. It is called within the same
            // iteration, so these captures still hold the current values.
            auto row = [&](const char *sCase, const QString &sText, bool bLoading, const QString &sChecked) {
                QTest::newRow(qPrintable(m + sCase)) << model << t << sText << bLoading << sChecked;
            };
            // What the user types is held to 999999999 ...
            row("typed ten digits", "4000000001", false, "999999999");
            row("typed eleven digits", "12345678901", false, "999999999");
            row("typed beyond 32 bits", "4294967296", false, "0");
            row("typed with a letter", "12a", false, "0");
            row("typed nine digits", "123456789", false, "123456789");
            row("emptied", "", false, "");
            // ... what was stored keeps every byte of its field.
            row("loaded ten digits", "4000000001", true, "4000000001");
            row("loaded from a zero-padded field", padded, true, "4567");
            row("loaded zero-filled", QString(10, QChar(0)), true, "");
            // A loaded serial keeps its dash, where a typed one containing a letter becomes "0".
            row("loaded with a dash", "12-34", true, "12-34");
        }
    }
}

void TestCellRules::serialNumbers()
{
    QFETCH(int, model);
    QFETCH(QTypeTable, table);
    QFETCH(QString, text);
    QFETCH(bool, loading);
    QFETCH(QString, checked);
    const QList<TCellRule> rules = rulesOf(model);
    TCellContext ctx;
    ctx.bLoading = loading;
    // Column 1 is the serial column in both the flowmeter table and the pressure-meter table.
    const QString once = checkedCell(rules, table, 1, text, ctx);
    QCOMPARE(once, checked);
    QCOMPARE(checkedCell(rules, table, 1, once, ctx), once);
}

void TestCellRules::loadedPressureConstants_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("pressType"); // 1 Const, 4 Pcs
    QTest::addColumn<QString>("text");  // as loading shows the stored float
    QTest::addColumn<QString>("checked");
    // Loaded, a constant is held in the unit's range as a typed one is; the
    // largest floats give a bound, a NaN or an infinity "0" held in the range.
    const struct {
        int unit;
        const char *sConstMax, *sPcsMin, *sPcsMax;
    } kUnits[] = {{0, "408", "0.8", "1.2"}, {1, "40", "0.07", "0.118"}, {-1, "9999", "0", "9999"}};
    for (int model : {741, 7421, 742, 743}) {
        for (const auto &u : kUnits) {
            // Model 742 has no unit combo, so it gets only the unit -1 rows, and those rows use
            // its own bounds of 26 and 0.8..1.2.
            if (model == 742 && u.unit != -1)
                continue; // no unit combo: kgf/sm2, Const 0..26
            const bool bOld = model == 742;
            const QString sConstMax = bOld ? "26" : u.sConstMax;
            const QString sPcsMin = bOld ? "0.8" : u.sPcsMin, sPcsMax = bOld ? "1.2" : u.sPcsMax;
            auto row = [&](int type, const char *sText, const QString &sChecked) {
                QTest::addRow("%d unit %d %s %s", model, u.unit, type == 1 ? "Const" : "Pcs", sText)
                    << model << u.unit << type << QString(sText) << sChecked;
            };
            // Const 500 stays as it is only on a new model with no unit, where it lies within
            // 9999. Everywhere else it is held to the Const maximum.
            row(1, "500", !bOld && u.unit == -1 ? "500" : sConstMax);
            row(1, "-3", "0");
            row(1, "3.4028235e+38", sConstMax);
            row(1, "-3.4028235e+38", "0");
            row(1, "nan", "0");
            row(1, "inf", "0");
            // Pcs 1.5 stays only on new models with no unit, whose Pcs range is 0..9999.
            row(4, "1.5", bOld || u.unit == 0 || u.unit == 1 ? sPcsMax : "1.5");
            row(4, "3.4028235e+38", sPcsMax);
            row(4, "-3.4028235e+38", sPcsMin);
            // NaN and -inf read as 0 and are then held in the range. For Pcs this gives the lower
            // bound, for example 0.07 in MPa. For Const the 0 lies in range and stays "0".
            row(4, "nan", sPcsMin);
            row(4, "-inf", sPcsMin);
        }
    }
}

void TestCellRules::loadedPressureConstants()
{
    QFETCH(int, model);
    QFETCH(int, unit);
    QFETCH(int, pressType);
    QFETCH(QString, text);
    QFETCH(QString, checked);
    const QList<TCellRule> rules = rulesOf(model);
    TCellContext ctx;
    ctx.bLoading = true;
    ctx.iPressType = pressType;
    ctx.iUnitPress = unit;
    // Column 2 of the pressure table holds a row's constant. bLoading is set because these texts
    // stand for stored floats.
    const QString once = checkedCell(rules, typeTablePress, 2, text, ctx);
    QCOMPARE(once, checked);
    QCOMPARE(checkedCell(rules, typeTablePress, 2, once, ctx), once);
}

void TestCellRules::unitConversion_data()
{
    QTest::addColumn<int>("type"); // 1 Const, 4 Pcs, 0 a value of columns 4-7
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("converted");
    QTest::newRow("Const 100 to MPa") << 1 << "100" << 1 << "9.80665";
    QTest::newRow("Pcs 1 to MPa") << 4 << "1" << 1 << "0.0980665";
    QTest::newRow("mark 16 to MPa") << 0 << "16" << 1 << "1.56906";
    QTest::newRow("Const 40 back to kgf/sm2") << 1 << "40" << 0 << "407.886";
    // Back in kgf/sm2, 0.07 gives 0.714 and 0.118 gives 1.203. Both are held to the Pcs range
    // 0.8..1.2, so the bounds map onto the bounds.
    QTest::newRow("Pcs 0.07 back to kgf/sm2") << 4 << "0.07" << 0 << "0.8";
    QTest::newRow("Pcs 0.118 back to kgf/sm2") << 4 << "0.118" << 0 << "1.2";
}

void TestCellRules::unitConversion()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(QString, converted);
    // Type 0 uses the two-argument convertedValue. Const rows and Pcs rows go through
    // convertedConstant, which also takes the row type.
    QCOMPARE(type == 0 ? convertedValue(text, unit) : convertedConstant(text, type, unit), converted);
}

// The wizard tables have their own column layout. In that layout, for example, column 1 of the
// volume table is the DU and column 7 of the temperature table is Ldip.
void TestCellRules::tableWizardChecks_data()
{
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("constRow");
    QTest::addColumn<QString>("checked");
    const QTypeTable v = typeTableVol, t = typeTableTemp, p = typeTablePress;
    const QString s20 = "ABCDEFGHIJKLMNOPQRST", s15 = "ABCDEFGHIJKLMNO";
    QTest::newRow("flowmeter name of 20") << v << 0 << s20 << 0 << false << s15;
    // A DU is first cut to three characters and then held to one byte. "12345" becomes "123",
    // which stays, while "300" becomes 255.
    QTest::newRow("DU of five digits") << v << 1 << "12345" << 0 << false << "123";
    QTest::newRow("DU above one byte") << v << 1 << "300" << 0 << false << "255";
    QTest::newRow("DU 255") << v << 1 << "255" << 0 << false << "255";
    QTest::newRow("DU no number") << v << 1 << "d5" << 0 << false << "0";
    QTest::newRow("pulse weight with a comma") << v << 7 << "1,5" << 0 << false << "1.5";
    QTest::newRow("nominal flow abc") << v << 2 << "abc" << 0 << false << "0";
    QTest::newRow("Fmin nan") << v << 3 << "nan" << 0 << false << "0";
    QTest::newRow("power control left alone") << v << 8 << "x" << 0 << false << "x";
    QTest::newRow("volume serial of 16") << v << 9 << "1234567890123456" << 0 << false << "123456789012345";
    QTest::newRow("thermometer name of 20") << t << 0 << s20 << 0 << false << s15;
    QTest::newRow("Tmin with a comma") << t << 2 << "-1,5" << 0 << false << "-1.5";
    QTest::newRow("class AB") << t << 6 << "AB" << 0 << false << "A";
    // Ldip is held to 0..200 here. A text that is no number gives 0.
    QTest::newRow("Ldip 300") << t << 7 << "300" << 0 << false << "200";
    QTest::newRow("Ldip 200") << t << 7 << "200" << 0 << false << "200";
    QTest::newRow("Ldip 150") << t << 7 << "150" << 0 << false << "150";
    QTest::newRow("Ldip -5") << t << 7 << "-5" << 0 << false << "0";
    QTest::newRow("Ldip x") << t << 7 << "x" << 0 << false << "0";
    QTest::newRow("temperature serial of 16") << t << 8 << "1234567890123456" << 0 << false << "123456789012345";
    QTest::newRow("pressure name of 20") << p << 0 << s20 << 0 << false << s15;
    // The name cell of a Const row keeps its full text, including the digits after the name.
    QTest::newRow("constant keeps its digits")
        << p << 0 << QString::fromUtf8("Конст -0.0980665") << 1 << true << QString::fromUtf8("Конст -0.0980665");
    QTest::newRow("lower mark abc") << p << 3 << "abc" << 0 << false << "0";
    // An upper mark that is no number takes 16 kgf/sm2, or its MPa value 1.56906 when the unit is
    // MPa.
    QTest::newRow("upper mark abc, kgf/sm2") << p << 4 << "abc" << 0 << false << "16";
    QTest::newRow("upper mark abc, MPa") << p << 4 << "abc" << 1 << false << "1.56906";
    QTest::newRow("Pmax nan, kgf/sm2") << p << 6 << "nan" << 0 << false << "16";
    QTest::newRow("Pmin 0,4") << p << 5 << "0,4" << 1 << false << "0.4";
    QTest::newRow("pressure serial of 16") << p << 7 << "1234567890123456" << 0 << false << "123456789012345";
    QTest::newRow("date column left alone") << p << 8 << "x" << 0 << false << "x";
    // An empty flow or an empty mark is left empty so that it can be filled later, instead of
    // being set to "0".
    QTest::newRow("empty flow stays to be filled") << v << 4 << "" << 0 << false << "";
    QTest::newRow("empty mark stays to be filled") << p << 4 << "" << 1 << false << "";
}

void TestCellRules::tableWizardChecks()
{
    QFETCH(QTypeTable, table);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(bool, constRow);
    QFETCH(QString, checked);
    TCellContext ctx;
    ctx.iUnitPress = unit;
    ctx.bConstRow = constRow;
    const QList<TCellRule> rules = tableWizardCellRules();
    const QString once = checkedCell(rules, table, column, text, ctx);
    QCOMPARE(once, checked);
    QCOMPARE(checkedCell(rules, table, column, once, ctx), once);
}

void TestCellRules::numbersInRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("whenNaN");
    QTest::addColumn<double>("number");
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("decimal comma") << "12,5" << 0.0 << 12.5;
    // A text that is no number takes the lower bound, not whenNaN. whenNaN is used only for a text
    // that reads as NaN.
    QTest::newRow("no number") << "abc" << 0.0 << -99999.0;
    QTest::newRow("empty") << "" << 0.0 << -99999.0;
    QTest::newRow("above") << "1e9" << 0.0 << 99999.0;
    QTest::newRow("below") << "-1e30" << 0.0 << -99999.0;
    // An infinity is a number beyond a bound, not a text without a number.
    QTest::newRow("inf") << "inf" << 0.0 << 99999.0;
    QTest::newRow("+inf") << "+inf" << 0.0 << 99999.0;
    QTest::newRow("-inf") << "-inf" << 0.0 << -99999.0;
    // 1e400 overflows a double and is held to the bound on its side, as an infinity is.
    QTest::newRow("beyond the doubles") << "1e400" << 0.0 << 99999.0;
    QTest::newRow("beyond the doubles, negative") << "-1e400" << 0.0 << -99999.0;
    QTest::newRow("nan kept") << "nan" << dNaN << dNaN;
    QTest::newRow("nan as 0") << "nan" << 0.0 << 0.0;
    QTest::newRow("NaN as 0") << "NaN" << 0.0 << 0.0;
}

void TestCellRules::numbersInRange()
{
    QFETCH(QString, text);
    QFETCH(double, whenNaN);
    QFETCH(double, number);
    const double d = numberInRange(text, -99999, 99999, whenNaN);
    // A NaN expectation is checked with std::isnan, and the value that came back is printed if the
    // check fails.
    if (std::isnan(number))
        QVERIFY2(std::isnan(d), qPrintable(QString::number(d)));
    else
        QCOMPARE(d, number);
}

void TestCellRules::valuesBetweenUnits()
{
    // From the unit a value is in into another: once, and not at all into itself.
    QCOMPARE(convertedValue("16", unitsKgfSm2, unitsMPa), QString("1.56906"));
    QCOMPARE(convertedValue("1.56906", unitsMPa, unitsKgfSm2), QString("16"));
    QCOMPARE(convertedValue("16", unitsMPa, unitsMPa), QString("16"));
    // A value that is no number converts to "0", while an empty value stays empty.
    QCOMPARE(convertedValue("x", unitsKgfSm2, unitsMPa), QString("0"));
    QCOMPARE(convertedValue("", unitsKgfSm2, unitsMPa), QString());
}

QTEST_MAIN(TestCellRules)
#include "tst_cellrules.moc"
