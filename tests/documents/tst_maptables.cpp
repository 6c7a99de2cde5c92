// The configuration tables 2.1 to 2.5 of the programming map: the body row
// of one parameter record per case, for every model, and the header rows.
#include "docfixtures.h"
#include "documents/programmingmap.h"

#include <QtTest>
#include <functional>

// GCC 12 takes a write into a record of a (detached) QVector for a write
// into the shared empty vector.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif

using docfixtures::row;
using docs::QProgrammingMap;
using docs::TDocImage;
using TSetup = std::function<void(TDocImage &)>;
// Registers the std::function type with Qt's meta-type system so that addColumn<TSetup> and QFETCH
// can carry a setup callback per data row.
Q_DECLARE_METATYPE(TSetup)

class TestMapTables : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs each foo_data slot with the slot foo by name and runs foo once per row that
    // foo_data adds.
    void rows_data();
    void rows();
    void rowsFollowTheCount();
    void kindsOutsideTheTablesAreEmpty();
    void headers_data();
    void headers();
};

namespace {

// Placeholder that the expected rows use for every cell the map leaves without a value in a given
// case; it must match the placeholder the map writes.
const QString D = QStringLiteral("---");

/// Adds a case: record 0 of table `kind` after `setup`, its expected cells.
void add(const char *sName, int kind, int model, const TSetup &setup, const QStringList &cells)
{
    // Values are streamed in the column order that rows_data declares (kind, model, setup, cells);
    // changing either order without the other breaks every QFETCH.
    QTest::newRow(sName) << kind << model << setup << cells;
}

} // namespace

void TestMapTables::rows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("model");
    QTest::addColumn<TSetup>("setup");
    QTest::addColumn<QStringList>("cells");

    // ---- 2.1 pulse inputs ----
    auto pulse = [](TDocImage &img) {
        // Takes a reference so the changes land in the image that rows() passes in, not in a copy.
        auto &r = img.volumes[0];
        r.sName = "F1";
        r.iType = 0;
        // A stored input index of 2 is expected as "3" in the pulse-in column, one more than the
        // stored value; the blank record shows "1".
        r.sources[0] = 2;
        r.fPulseWeight = 10;
        // Stored as 1 but expected as "3 min"; the blank record's averaging is expected as "1
        // min".
        r.iTimeAveraging = 1;
    };
    // Eleven cells on 741, matching the eleven header columns of the volume table without the
    // group column.
    add("vol pulse", 0, 741, pulse, {"f1", "F1", "Flowmeter", "Not control", "10", "3 min", D, D, D, "3", D});
    add("vol pulse alarm", 0, 741,
        [&](TDocImage &img) {
            pulse(img);
            // Emergency code 3 is expected as "Alarm", and only now are the two ES marks printed
            // instead of the placeholder.
            img.volumes[0].iEmergency = 3;
            img.volumes[0].fStartMarkES = 0.5f;
            img.volumes[0].fEndMarkES = 120;
        },
        {"f1", "F1", "Flowmeter", "Alarm", "10", "3 min", D, "0.5", "120", "3", D});
    // With "Replace" the constant is shown as well, an unset start mark prints as "0", and 1e6 is
    // expected in exponent form, "1e+06".
    add("vol pulse replace", 0, 7421,
        [&](TDocImage &img) {
            pulse(img);
            img.volumes[0].iEmergency = 2;
            img.volumes[0].fConst = 4.5f;
            img.volumes[0].fEndMarkES = 1e6f;
        },
        {"f1", "F1", "Flowmeter", "Replace", "10", "3 min", "4.5", "0", "1e+06", "3", D});
    add("vol const", 0, 741,
        [](TDocImage &img) {
            // A constant channel hides the pulse columns and the input number and shows only the
            // constant.
            img.volumes[0].iType = 2;
            img.volumes[0].fConst = 1.25f;
        },
        {"f1", "", "Const", "Not control", D, D, "1.25", D, D, D, D});
    auto sum = [](TDocImage &img) {
        img.volumes[0].iType = 3;
        // All six entries are set so that the expected list shows the zeros between and after the
        // used ones are kept as stored, with no offset added.
        img.volumes[0].sources = {1, 2, 0, 3, 0, 0};
    };
    add("vol sum 741", 0, 741, sum, {"f1", "", "Sum/dif", "Not control", D, D, D, D, D, D, "1,2,0,3,0,0"});
    // The same type code is labelled "Sum" on 742 but "Sum/dif" on 741, 7421 and 743.
    add("vol sum 742 old", 0, 742, sum, {"f1", "", "Sum", "Not control", D, D, D, D, D, D, "1,2,0,3,0,0"});
    add("vol sum 742 new", 0, 7421, sum,
        {"f1", "", "Sum/dif", "Not control", D, D, D, D, D, D, "1,2,0,3,0,0"});
    // Rows for 743 carry a twelfth cell, the group column, which is the placeholder here.
    add("vol sum 743", 0, 743, sum, {"f1", "", "Sum/dif", "Not control", D, D, D, D, D, D, "1,2,0,3,0,0", D});
    // Volume averages list all six entries comma-joined, unlike temperature and pressure averages
    // further down.
    add("vol average lists six", 0, 741,
        [](TDocImage &img) {
            img.volumes[0].iType = 4;
            img.volumes[0].sources = {2, 5, 0, 0, 0, 0};
        },
        {"f1", "", "Avg", "Not control", D, D, D, D, D, D, "2,5,0,0,0,0"});
    // Emergency, weight and marks are all set so the cases below show which of them the no-water
    // code hides.
    auto noWater = [](TDocImage &img) {
        auto &r = img.volumes[0];
        r.iType = 8;
        r.iEmergency = 1;
        r.sources[0] = 1;
        r.fPulseWeight = 10;
        r.fStartMarkES = 1;
        r.fEndMarkES = 2;
    };
    // On 741 and 7421 code 8 hides everything but the type and the input number, which is
    // sources[0] + 1 = "2".
    add("vol no water 741", 0, 741, noWater, {"f1", "", "No water", D, D, D, D, D, D, "2", D});
    add("vol no water 742 new", 0, 7421, noWater, {"f1", "", "No water", D, D, D, D, D, D, "2", D});
    // On 743 the same code 8 keeps the emergency column and both marks but hides the weight and
    // the input number.
    add("vol code 8 on 743 is a frequency input", 0, 743, noWater,
        {"f1", "", "Freq", "Control", D, D, D, "1", "2", D, D, D});
    // The Old rules have no code 8: the row keeps its columns.
    add("vol code 8 on 742 old", 0, 742, noWater, {"f1", "", D, "Control", "10", "1 min", D, "1", "2", D, D});
    // A stored bank of 1 is expected as "2" in the 743 group column.
    add("vol 743 gas on bank 2", 0, 743,
        [](TDocImage &img) {
            img.volumes[0].iType = 12;
            img.volumes[0].iAppendixBank = 1;
        },
        {"f1", "", "Funct dP,P,T", "Not control", D, D, D, D, D, D, D, "2"});
    add("vol 743 vapour without a bank", 0, 743,
        [](TDocImage &img) {
            img.volumes[0].iType = 15;
            // A bank of 0xFF is expected as the placeholder, not as a number.
            img.volumes[0].iAppendixBank = 0xFF;
        },
        {"f1", "", "Funct dP,P,T vapor", "Not control", D, D, D, D, D, D, D, D});
    // A pulse channel on 743 shows the placeholder in the group column even with bank 0 stored.
    add("vol 743 pulse has no group", 0, 743, [](TDocImage &img) { img.volumes[0].iAppendixBank = 0; },
        {"f1", "", "Flowmeter", "Not control", "0", "1 min", D, D, D, "1", D, D});
    add("vol 743 current input", 0, 743, [](TDocImage &img) { img.volumes[0].iType = 10; },
        {"f1", "", "Current 0-20 mA", "Not control", D, D, D, D, D, D, D, D});
    // Type, emergency and averaging codes outside their lists each print the placeholder, yet the
    // weight and both marks still print their zero values.
    add("vol codes outside the lists", 0, 741,
        [](TDocImage &img) {
            img.volumes[0].iType = 20;
            img.volumes[0].iEmergency = 7;
            img.volumes[0].iTimeAveraging = 9;
        },
        {"f1", "", D, D, "0", D, D, "0", "0", D, D});
    // An input index of 0xFF is expected as "0", not as 0xFF + 1.
    add("vol input not selected", 0, 741, [](TDocImage &img) { img.volumes[0].sources[0] = 0xFF; },
        {"f1", "", "Flowmeter", "Not control", "0", "1 min", D, D, D, "0", D});
    // Names are HTML-escaped, so markup in a record name cannot end up as markup in the document.
    add("vol name is escaped", 0, 741, [](TDocImage &img) { img.volumes[0].sName = "<b>&"; },
        {"f1", "&lt;b&gt;&amp;", "Flowmeter", "Not control", "0", "1 min", D, D, D, "1", D});

    // ---- 2.2 temperatures ----
    add("temp const", 1, 741,
        [](TDocImage &img) {
            img.temperatures[0].iType = 8;
            img.temperatures[0].fConst = 12.5f;
            // On 741 temperature code 8 is a constant: the constant is shown and the emergency
            // column is the placeholder although emergency 2 is stored.
            img.temperatures[0].iEmergency = 2;
        },
        {"t1", "", "Const", D, D, D, "12.5", D, D, D, D});
    add("temp cold source", 1, 7421,
        [](TDocImage &img) {
            img.temperatures[0].iType = 9;
            img.temperatures[0].iEmergency = 1;
            // Code 9 on 7421 hides every column after the type, coherence included.
            img.temperatures[0].iCoherence = 0x12;
        },
        {"t1", "", "tcs", D, D, D, D, D, D, D, D});
    // Shared by three cases across three models, so one record's output can be compared for each
    // emergency mode.
    auto pt100 = [](TDocImage &img) {
        auto &r = img.temperatures[0];
        r.iType = 5;
        r.sources[0] = 1;
        r.iEmergency = 1;
        r.fStartMarkES = 0;
        r.fEndMarkES = 150;
        // Expected as "3" and "Avg by vol"; the blank record shows "1" and "Average" in these two
        // columns.
        r.iCoherence = 0x12;
    };
    add("temp Pt100 control", 1, 741, pt100,
        {"t1", "", "Pt100", "Control", "0", "150", D, "3", "Avg by vol", "2", D});
    add("temp not processed hides the marks", 1, 742,
        [&](TDocImage &img) {
            pt100(img);
            // With emergency 0 the marks are hidden while the coherence and resistance columns
            // stay.
            img.temperatures[0].iEmergency = 0;
        },
        {"t1", "", "Pt100", "Not control", D, D, D, "3", "Avg by vol", "2", D});
    add("temp replace", 1, 743,
        [&](TDocImage &img) {
            pt100(img);
            img.temperatures[0].iEmergency = 2;
            // "Replace" on 743 shows both marks and the constant 20 together.
            img.temperatures[0].fConst = 20;
        },
        {"t1", "", "Pt100", "Replace", "0", "150", "20", "3", "Avg by vol", "2", D});
    add("temp sum 742 old", 1, 742,
        [](TDocImage &img) {
            img.temperatures[0].iType = 10;
            img.temperatures[0].sources = {1, 2, 0, 3, 0, 0};
        },
        {"t1", "", "Sum", "Not control", D, D, D, "1", "Average", D, "1,2,0,3,0,0"});
    add("temp average 741", 1, 741,
        [](TDocImage &img) {
            img.temperatures[0].iType = 11;
            img.temperatures[0].sources = {2, 5, 7, 0, 0, 0};
            img.temperatures[0].iCoherence = 0x2F;
        },
        {"t1", "", "Avg", "Not control", D, D, D, "16", "Avg by mass", D, "2, 5"});
    add("temp 743 sum", 1, 743,
        [](TDocImage &img) {
            img.temperatures[0].iType = 15;
            img.temperatures[0].sources = {1, 2, 0, 3, 0, 0};
        },
        {"t1", "", "Sum/dif", "Not control", D, D, D, "1", "Average", D, "1,2,0,3,0,0"});
    add("temp 743 average", 1, 743,
        [](TDocImage &img) {
            img.temperatures[0].iType = 16;
            img.temperatures[0].sources = {2, 5, 0, 0, 0, 0};
        },
        {"t1", "", "Avg", "Not control", D, D, D, "1", "Average", D, "2, 5"});
    add("temp 743 current input", 1, 743,
        [](TDocImage &img) {
            img.temperatures[0].iType = 10;
            // Alarm on a current input shows both marks as "0" though none were set, and the
            // resistance column is the placeholder.
            img.temperatures[0].iEmergency = 3;
        },
        {"t1", "", "Current 4-20 mA", "Alarm", "0", "0", D, "1", "Average", D, D});
    // The same temperature code means different types per model: 8 is "Const" on 741 but "Cu50" on
    // 743, and 9 is "tcs" on 7421 but "100M" on 743.
    add("temp 743 copper 50", 1, 743, [](TDocImage &img) { img.temperatures[0].iType = 8; },
        {"t1", "", "Cu50", "Not control", D, D, D, "1", "Average", "1", D});
    add("temp 743 100M", 1, 743, [](TDocImage &img) { img.temperatures[0].iType = 9; },
        {"t1", "", "100M", "Not control", D, D, D, "1", "Average", "1", D});
    add("temp codes outside the lists", 1, 741,
        [](TDocImage &img) {
            img.temperatures[0].iType = 12;
            img.temperatures[0].iEmergency = 4;
            // Out-of-list type, emergency and coherence codes each print the placeholder, while
            // the marks print "0" and the coherence number prints "1".
            img.temperatures[0].iCoherence = 0x30;
        },
        {"t1", "", D, D, "0", "0", D, "1", D, D, D});
    // The blank 743 temperature record is expected to read as "50P".
    add("temp name is escaped", 1, 743, [](TDocImage &img) { img.temperatures[0].sName = "<t>&"; },
        {"t1", "&lt;t&gt;&amp;", "50P", "Not control", D, D, D, "1", "Average", "1", D});

    // ---- 2.3 pressures ----
    auto current = [](TDocImage &img) {
        auto &r = img.pressures[0];
        r.iType = 1;
        r.fAtMinCurrent = 0;
        r.fAtMaxCurrent = 16;
        r.sources[0] = 2;
    };
    add("press current", 2, 741, current,
        {"p1", "", "Current 0-20 mA", "Not control", D, D, D, "0", "16", D, "3"});
    add("press current replace", 2, 7421,
        [&](TDocImage &img) {
            current(img);
            img.pressures[0].iEmergency = 2;
            img.pressures[0].fStartMarkES = 0.5f;
            img.pressures[0].fEndMarkES = 10;
            // "Replace" shows both marks and the constant, while the summand column stays the
            // placeholder.
            img.pressures[0].fConst = 1.5f;
        },
        {"p1", "", "Current 0-20 mA", "Replace", "0.5", "10", D, "0", "16", "1.5", "3"});
    add("press current alarm keeps the constant out", 2, 743,
        [&](TDocImage &img) {
            current(img);
            img.pressures[0].iEmergency = 3;
            img.pressures[0].fConst = 1.5f;
            // With "Alarm" the stored constant is not shown, and 1.5e6 is expected as "1.5e+06".
            img.pressures[0].fAtMaxCurrent = 1.5e6f;
        },
        {"p1", "", "Current 0-20 mA", "Alarm", "0", "0", D, "0", "1.5e+06", D, "3"});
    add("press const", 2, 741,
        [](TDocImage &img) {
            img.pressures[0].iType = 3;
            // A constant pressure shows only the constant; emergency 1 still yields the
            // placeholder.
            img.pressures[0].iEmergency = 1;
            img.pressures[0].fConst = 2.5f;
        },
        {"p1", "", "Const", D, D, D, D, D, D, "2.5", D});
    add("press sum 742 old", 2, 742,
        [](TDocImage &img) {
            img.pressures[0].iType = 4;
            img.pressures[0].iEmergency = 2;
            // On 742 code 4 is "Sum", and the list goes into the seventh column, ahead of the
            // current range.
            img.pressures[0].sources = {1, 2, 0, 3, 0, 0};
        },
        {"p1", "", "Sum", "Replace", "0", "0", "1,2,0,3,0,0", D, D, D, D});
    add("press sum 742 new", 2, 7421,
        [](TDocImage &img) {
            img.pressures[0].iType = 4;
            img.pressures[0].sources = {1, 2, 0, 3, 0, 0};
        },
        {"p1", "", "Sum/dif", "Not control", D, D, "1,2,0,3,0,0", D, D, D, D});
    add("press average", 2, 741,
        [](TDocImage &img) {
            img.pressures[0].iType = 5;
            img.pressures[0].iEmergency = 1;
            img.pressures[0].fEndMarkES = 2.35f;
            // Pressure averages are expected as "1, 2", with the trailing zeros dropped and a
            // space after each comma.
            img.pressures[0].sources = {1, 2, 0, 0, 0, 0};
        },
        {"p1", "", "Avg", "Control", "0", "2.35", "1, 2", D, D, D, D});
    add("press cold source", 2, 743,
        [](TDocImage &img) {
            img.pressures[0].iType = 6;
            img.pressures[0].iEmergency = 1;
            // 1e-5 is expected as "1e-05".
            img.pressures[0].fConst = 1e-5f;
        },
        {"p1", "", "pcs", D, D, D, D, D, D, "1e-05", D});
    add("press code outside the list", 2, 741,
        [](TDocImage &img) {
            img.pressures[0].iType = 9;
            img.pressures[0].iEmergency = 1;
        },
        {"p1", "", D, "Control", "0", "0", D, D, D, D, D});
    // The blank 7421 record is expected as "Current 4-20 mA" with input "1", while code 1 on 741
    // reads "Current 0-20 mA".
    add("press name is escaped", 2, 7421, [](TDocImage &img) { img.pressures[0].sName = "<p>&"; },
        {"p1", "&lt;p&gt;&amp;", "Current 4-20 mA", "Not control", D, D, D, "0", "0", D, "1"});

    // ---- 2.4 masses ----
    auto phys = [](TDocImage &img) {
        img.masses[0].iType = 0;
        // The first three entries are expected as "1,2,1", each one more than its stored value.
        img.masses[0].sources = {0, 1, 0, 0, 0, 0};
    };
    add("mass physical", 3, 741, phys, {"g1", "", "Phis. in", "1,2,1", D, D, D, D, D});
    add("mass physical without pressure", 3, 7421,
        [&](TDocImage &img) {
            phys(img);
            // An index of 0xFF becomes "0" in the v,t,p list, the same rule as the volume input
            // number.
            img.masses[0].sources[2] = 0xFF;
        },
        {"g1", "", "Phis. in", "1,2,0", D, D, D, D, D});
    add("mass control |G|>SetBM", 3, 743,
        [&](TDocImage &img) {
            phys(img);
            img.masses[0].iEmergency = 1;
            img.masses[0].fSetpointMB = 2.5f;
            // Control type 1 is expected as "|G|&gt;SetBM", escaped like the names.
            img.masses[0].iControlType = 1;
        },
        {"g1", "", "Phis. in", "1,2,1", "Control", "2.5", "|G|&gt;SetBM", D, D});
    add("mass replace G<-SetBM, set point 0", 3, 742,
        [&](TDocImage &img) {
            phys(img);
            img.masses[0].iEmergency = 2;
            // Control type 0 with no set point gives "G&lt;-SetBM" and a set point of "0".
            img.masses[0].iControlType = 0;
        },
        {"g1", "", "Phis. in", "1,2,1", "Replace", "0", "G&lt;-SetBM", D, D});
    add("mass const", 3, 741,
        [](TDocImage &img) {
            img.masses[0].iType = 1;
            // Mass constants go into the last column; the v,t,p and control columns are
            // placeholders.
            img.masses[0].fConst = 12.5f;
        },
        {"g1", "", "Const", D, D, D, D, D, "12.5"});
    auto massSum = [](TDocImage &img) {
        img.masses[0].iType = 2;
        img.masses[0].iEmergency = 1;
        img.masses[0].iControlType = 1;
        img.masses[0].sources = {1, 2, 0, 3, 0, 0};
    };
    // Only the type label differs between 742 and 7421; the control cells are shown for the sum as
    // well.
    add("mass sum 742 old", 3, 742, massSum,
        {"g1", "", "Sum", D, "Control", "0", "|G|&gt;SetBM", "1,2,0,3,0,0", D});
    add("mass sum 742 new", 3, 7421, massSum,
        {"g1", "", "Sum/dif", D, "Control", "0", "|G|&gt;SetBM", "1,2,0,3,0,0", D});
    add("mass average", 3, 741,
        [](TDocImage &img) {
            img.masses[0].iType = 3;
            img.masses[0].sources = {1, 2, 0, 0, 0, 0};
        },
        {"g1", "", "Avg", D, D, D, D, "1,2", D});
    add("mass 743 vapour dP", 3, 743,
        [](TDocImage &img) {
            img.masses[0].iType = 4;
            img.masses[0].iEmergency = 1;
            img.masses[0].iControlType = 1;
        },
        {"g1", "", "Funct dP,P,T vapor", D, "Control", "0", "|G|&gt;SetBM", D, D});
    add("mass 743 vapour vtp", 3, 743, [](TDocImage &img) { img.masses[0].iType = 5; },
        {"g1", "", "Funct V,T,P vapor", D, D, D, D, D, D});
    // Code 5 is a type on 743 but outside the list on 741, so every later column is the
    // placeholder too.
    add("mass vapour code on 741", 3, 741, [](TDocImage &img) { img.masses[0].iType = 5; },
        {"g1", "", D, D, D, D, D, D, D});
    add("mass emergency outside the list", 3, 741,
        [](TDocImage &img) {
            img.masses[0].iType = 1;
            // Emergency 3 is outside the mass list and yields the placeholder, while the constant
            // column prints "0".
            img.masses[0].iEmergency = 3;
        },
        {"g1", "", "Const", D, D, D, D, D, "0"});
    // The blank 742 mass record is expected as "1,1,1".
    add("mass name is escaped", 3, 742, [](TDocImage &img) { img.masses[0].sName = "<g>&"; },
        {"g1", "&lt;g&gt;&amp;", "Phis. in", "1,1,1", D, D, D, D, D});

    // ---- 2.5 energies ----
    auto heat = [](TDocImage &img) {
        img.energies[0].iType = 0;
        // Only the first five entries appear, each plus one, giving "1,1,2,1,2"; the sixth stored
        // value 9 is not shown.
        img.energies[0].sources = {0, 0, 1, 0, 1, 9};
    };
    add("energy heat", 4, 741, heat, {"q1", "", "Phis. in", D, "1,1,2,1,2", D});
    add("energy heat without pressures", 4, 743,
        [&](TDocImage &img) {
            heat(img);
            img.energies[0].sources[3] = 0xFF;
            // 0xFF entries become "0" in the energy list as well.
            img.energies[0].sources[4] = 0xFF;
        },
        {"q1", "", "Phis. in", D, "1,1,2,0,0", D});
    auto qsum = [](TDocImage &img) {
        img.energies[0].iType = 1;
        img.energies[0].iEmergency = 1;
        img.energies[0].sources = {1, 2, 0, 0, 0, 0};
    };
    add("energy sum 742 new", 4, 7421, qsum, {"q1", "", "Sum/dif", "Control", D, "1,2,0,0,0,0"});
    add("energy sum 742 old", 4, 742, qsum, {"q1", "", "Sum", "Control", D, "1,2,0,0,0,0"});
    add("energy Qmin", 4, 741,
        [&](TDocImage &img) {
            heat(img);
            img.energies[0].iType = 2;
            // Emergency 2 on a Qmin channel is expected as the placeholder.
            img.energies[0].iEmergency = 2;
        },
        {"q1", "", "Qmin", D, "1,1,2,1,2", D});
    add("energy Qmax", 4, 742,
        [&](TDocImage &img) {
            heat(img);
            img.energies[0].iType = 3;
        },
        {"q1", "", "Qmax", D, "1,1,2,1,2", D});
    add("energy codes outside the lists", 4, 741,
        [&](TDocImage &img) {
            qsum(img);
            // An emergency code outside the list blanks only the emergency cell; the type and
            // summand list are still shown.
            img.energies[0].iEmergency = 3;
        },
        {"q1", "", "Sum/dif", D, D, "1,2,0,0,0,0"});
    // Type 4 is outside the energy list, so every cell after the name is the placeholder.
    add("energy type outside the list", 4, 743, [](TDocImage &img) { img.energies[0].iType = 4; },
        {"q1", "", D, D, D, D});
    add("energy name is escaped", 4, 741, [](TDocImage &img) { img.energies[0].sName = "<q>&"; },
        {"q1", "&lt;q&gt;&amp;", "Phis. in", D, "1,1,1,1,1", D});
}

void TestMapTables::rows()
{
    QFETCH(int, kind);
    QFETCH(int, model);
    QFETCH(TSetup, setup);
    QFETCH(QStringList, cells);
    // Starts each case from the fixture's blank image for the model, so cells not touched by setup
    // show the fixture's defaults.
    TDocImage img = docfixtures::blankView(model);
    // All five counts are set to 1 before setup runs, so the table holds exactly one row, built
    // from record 0 of the tested kind.
    img.iCountV = img.iCountT = img.iCountP = img.iCountG = img.iCountQ = 1;
    setup(img);
    // row() is expected to wrap the cells in the same centred-cell markup that is spelled out
    // literally in rowsFollowTheCount.
    QCOMPARE(QProgrammingMap::configTable(img, kind), row(cells));
}

void TestMapTables::rowsFollowTheCount()
{
    // The first count records, whatever the others hold; rows are joined
    // without anything between them.
    TDocImage img = docfixtures::blankView(741);
    for (int i = 0; i < 16; ++i)
        img.volumes[i].sName = QStringLiteral("V%1").arg(i + 1);
    img.iCountV = 3;
    // With a count of 3 only records 0 to 2 appear, as f1 to f3, and rows follow one another with
    // no separator.
    QCOMPARE(
        QProgrammingMap::configTable(img, 0),
        QStringLiteral("<tr><td align=\"center\">f1</td><td align=\"center\">V1</td><td align=\"center\">"
                       "Flowmeter</td><td align=\"center\">Not control</td><td align=\"center\">0</td>"
                       "<td align=\"center\">1 min</td><td align=\"center\">---</td><td align=\"center\">"
                       "---</td><td align=\"center\">---</td><td align=\"center\">1</td>"
                       "<td align=\"center\">---</td></tr>") +
            row({"f2", "V2", "Flowmeter", "Not control", "0", "1 min", D, D, D, "1", D}) +
            row({"f3", "V3", "Flowmeter", "Not control", "0", "1 min", D, D, D, "1", D}));
    img.iCountV = 16;
    // At 16 the last row is f16, built from record index 15.
    QVERIFY(QProgrammingMap::configTable(img, 0).endsWith(
        row({"f16", "V16", "Flowmeter", "Not control", "0", "1 min", D, D, D, "1", D})));
    img.iCountV = 0;
    // A count of 0 gives an empty string, not an empty table.
    QCOMPARE(QProgrammingMap::configTable(img, 0), QString());
}

void TestMapTables::kindsOutsideTheTablesAreEmpty()
{
    TDocImage img = docfixtures::blankView(743);
    // Counts are nonzero, so an empty result can only come from the kind being outside 0 to 6.
    img.iCountV = img.iCountSyst = 3;
    QCOMPARE(QProgrammingMap::configTable(img, 7), QString());
    QCOMPARE(QProgrammingMap::configTable(img, -1), QString());
    QCOMPARE(QProgrammingMap::configHeader(img, 7), QString());
}

void TestMapTables::headers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("model");
    // Only the pressure headers depend on iUnitsP; the other rows pass 0.
    QTest::addColumn<int>("unitsP");
    QTest::addColumn<QString>("header");
    const QString sVol = "<tr><th>Pulse in</th><th>Description parameter</th><th>Type channel</th>"
                         "<th>Emergency proccessing</th><th>Pulse weight, l/pulse(pulse/kW*h)</th>"
                         "<th>Time averaging</th><th>Const</th><th>Start mark of ES, m3/h</th>"
                         "<th>End mark of ES, m3/h</th><th>№ pulse in</th><th>№ channels summand</th>";
    QTest::newRow("volumes 741") << 0 << 741 << 0 << sVol + "</tr>";
    // The 743 volume header adds the group column, matching the twelve-cell rows above.
    QTest::newRow("volumes 743") << 0 << 743 << 0 << sVol + "<th>№ group params</th></tr>";
    QTest::newRow("temperatures")
        << 1 << 742 << 0
        << "<tr><th>Temp. parameter</th><th>Description parameter</th><th>Type channel</th>"
           "<th>Emergency proccessing</th><th>Start mark of ES, °C</th><th>End mark of ES, "
           "°C</th><th>Const</th>"
           "<th>№ Ch. coherence</th><th>Coherence type</th><th>№ in. resist.</th><th>№ channels "
           "summand</th></tr>";
    // The pressure header repeats one unit in four columns, so one helper builds it from the unit
    // text.
    auto press = [](const QString &u) {
        return "<tr><th>Pressure parameter</th><th>Description parameter</th><th>Type channel</th>"
               "<th>Emergency proccessing</th><th>Start mark of ES, " +
               u + "</th><th>End mark of ES, " + u +
               "</th><th>№ channels summand</th><th>Val. on min current, " + u +
               "</th><th>Val. on max current, " + u + "</th><th>Const</th><th>№ in. current</th></tr>";
    };
    // Unit 0 gives kg*f/sm2 and unit 1 gives MPa on 741 and 743; on 7421 even 7 gives MPa, while
    // 742 keeps kg*f/sm2 for unit 1.
    QTest::newRow("pressures 741 kgf") << 2 << 741 << 0 << press("kg*f/sm2");
    QTest::newRow("pressures 741 MPa") << 2 << 741 << 1 << press("MPa");
    QTest::newRow("pressures 742 new, any other unit is MPa") << 2 << 7421 << 7 << press("MPa");
    QTest::newRow("pressures 743 MPa") << 2 << 743 << 1 << press("MPa");
    QTest::newRow("pressures 742 old always kgf") << 2 << 742 << 1 << press("kg*f/sm2");
    QTest::newRow("masses")
        << 3 << 741 << 0
        << "<tr><th>Mass parameter</th><th>Description parameter</th><th>Type channel</th>"
           "<th>№ channels v,t,p</th><th>Emergency proccessing</th><th>Set MB</th>"
           "<th>Control type</th><th>№ channels summand</th><th>Const</th></tr>";
    QTest::newRow("energies")
        << 4 << 743 << 0
        << "<tr><th>Energy parameter</th><th>Description parameter</th><th>Type channel</th>"
           "<th>Emergency proccessing</th><th>№ channels g,tf,tr,pf,pr</th>"
           "<th>№ channels summand</th></tr>";
    // Kinds 5 and 6 have headers with fixed column widths; rows() tests no body for them.
    QTest::newRow("subsystems") << 5 << 741 << 0
                                << "<tr><th width=\"15%\">Number</th><th width=\"85%\">Text description of "
                                   "subsystem</th></tr>";
    QTest::newRow("archived")
        << 6 << 742 << 0
        << "<tr><th width=\"12%\">Number</th><th width=\"12%\">System name</th>"
           "<th width=\"15%\">Text description</th><th width=\"61%\">Name subsystem</th></tr>";
}

void TestMapTables::headers()
{
    QFETCH(int, kind);
    QFETCH(int, model);
    QFETCH(int, unitsP);
    QFETCH(QString, header);
    TDocImage img = docfixtures::blankView(model);
    // iUnitsP is a 16-bit field, so the int test value is narrowed explicitly.
    img.iUnitsP = quint16(unitsP);
    QCOMPARE(QProgrammingMap::configHeader(img, kind), header);
}

// QTEST_MAIN builds the test program's main; the moc include is required because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestMapTables)
#include "tst_maptables.moc"
