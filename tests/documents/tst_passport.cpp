// Passport appendix A: the archived-parameter list, Table 1 (measured
// parameters), Table 3 (primary meters) and the frame of the appendix.
#include "docfixtures.h"
#include "documents/passportappendix.h"

#include <QtTest>
#include <functional>

// GCC 12 takes a write into a record of a (detached) QVector for a write
// into the shared empty vector.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif

using docs::QPassportAppendix;
using docs::TDocImage;
using docs::TSlots;
using TSetup = std::function<void(TDocImage &)>;
// Lets a QTest column hold a std::function, so each data row carries its own edit of the image,
// applied after the fixture is built and before the code under test runs.
Q_DECLARE_METATYPE(TSetup)

class TestPassport : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void subsystemsOfTheStream();
    void cellWalk_data();
    void cellWalk();
    void measured_data();
    void measured();
    void primaryMeters_data();
    void primaryMeters();
    void appendix_data();
    void appendix();
    void userTextsAreEscaped();
};

namespace {

// V is a centred cell holding a value; D is the centred cell expected wherever Table 1 has no
// value for a column.
const QString V = QStringLiteral("<td align=\"center\">%1</td>");
const QString D = QStringLiteral("<td align=\"center\"> --- </td>");

// Builds one expected Table 1 row. Only the name goes through V; the other four cells arrive
// already wrapped, so callers pass V.arg(...) or D for each. Example: tr5("V1", D, D, D, D) is a
// name followed by four dashes.
QString tr5(const QString &name, const QString &du, const QString &min, const QString &max,
            const QString &sig)
{
    return "<tr>" + V.arg(name) + du + min + max + sig + "</tr>";
}

} // namespace

// Each row runs one archived code through one subsystem. It names the column (0 volumes, 1
// temperatures, 2 pressures, 3 masses, 4 energies, the order of the cellWalk header) and the
// single entry expected there. The rows pair codes with records: 0x10 to 0x13 the first to fourth
// volume, 0x20 the first mass, 0x32 the third temperature, 0x41 the second pressure, 0x50 the
// first energy.
void TestPassport::entries_data()
{
    // One archived code (0x?n) in one subsystem; the entry it gives in its column.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("code");
    QTest::addColumn<TSetup>("setup");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("entry");
    auto none = [](TDocImage &) {};
    // With no setup the entry is the record's letter and number, followed by its input in lower
    // case in brackets.
    QTest::newRow("pulse input") << 741 << 0x10 << TSetup(none) << 0 << "V1(f1)";
    // A tariff-1 code goes into the volume column under the third volume's entry, V3(f3).
    QTest::newRow("tariff 1 names the volume") << 741 << 0x62 << TSetup(none) << 0 << "V3(f3)";
    // Turns the fourth volume (code 0x13) into a sum named Vsum with six operand slots. Slots 0 to
    // 2 are added, 3 to 5 are subtracted and 0 marks an empty slot, so {1,2,0,3,0,0} reads
    // V1+V2-V3.
    auto vsum = [](const TSlots &s) {
        return TSetup([s](TDocImage &img) {
            img.volumes[3].iType = 3;
            img.volumes[3].sName = "Vsum";
            img.volumes[3].sources = s;
        });
    };
    QTest::newRow("sum") << 742 << 0x13 << vsum({1, 2, 0, 3, 0, 0}) << 0 << "Vsum(V1+V2-V3)";
    QTest::newRow("difference only") << 7421 << 0x13 << vsum({0, 0, 0, 1, 2, 0}) << 0 << "Vsum(-V1-V2)";
    QTest::newRow("no operand") << 743 << 0x13 << vsum({0, 0, 0, 0, 0, 0}) << 0 << "Vsum()";
    // Operands outside the volume table are dropped together with their sign: of 17, 0xFF, 2 and
    // 0x7F only 2 survives, giving V2.
    QTest::newRow("operands past the table")
        << 741 << 0x13 << vsum({17, 0xFF, 2, 0x7F, 0, 0}) << 0 << "Vsum(V2)";
    // In an average an out-of-range operand still leaves its plus behind: {3, 20} gives (V3+)/2.
    QTest::newRow("volume average") << 741 << 0x11 << TSetup([](TDocImage &img) {
        img.volumes[1].iType = 4;
        img.volumes[1].sources = {3, 20, 0, 0, 0, 0};
    }) << 0 << "V2((V3+)/2)";
    // One type code means different things per model. 11 averages on 741 but is a current input on
    // 743, where 16 averages and 15 sums. The current-input entry names the record's own input,
    // t3.
    auto tav = [](int code) {
        return TSetup([code](TDocImage &img) {
            img.temperatures[2].iType = quint8(code);
            img.temperatures[2].sName = "Tav";
            img.temperatures[2].sources = {1, 2, 0, 0, 0, 0};
        });
    };
    QTest::newRow("temperature average 741") << 741 << 0x32 << tav(11) << 1 << "Tav((T1+T2)/2)";
    QTest::newRow("temperature average 743") << 743 << 0x32 << tav(16) << 1 << "Tav((T1+T2)/2)";
    QTest::newRow("temperature sum 743") << 743 << 0x32 << tav(15) << 1 << "Tav(T1+T2)";
    QTest::newRow("code 11 on 743 is a current input") << 743 << 0x32 << tav(11) << 1 << "Tav(t3)";
    QTest::newRow("pressure") << 741 << 0x41 << TSetup(none) << 2 << "P2(p2)";
    QTest::newRow("pressure sum") << 741 << 0x41 << TSetup([](TDocImage &img) {
        img.pressures[1].iType = 4;
        img.pressures[1].sources = {1, 0, 0, 3, 0, 0};
    }) << 2 << "P2(P1-P3)";
    // Mass operands of types 0, 4 and 5 are zero-based and positional: slot 0 the volume, 1 the
    // temperature, 2 the pressure, so {0,0,1} reads f(V1,T1,P2). 0xFF leaves its place empty but
    // keeps the comma. Sum and average operands (types 2 and 3) are one-based, like the volume
    // sums.
    auto mass = [](int type, const TSlots &s) {
        return TSetup([type, s](TDocImage &img) {
            img.masses[0].iType = quint8(type);
            img.masses[0].sources = s;
        });
    };
    QTest::newRow("mass") << 741 << 0x20 << mass(0, {0, 0, 1, 0, 0, 0}) << 3 << "G1(f(V1,T1,P2))";
    QTest::newRow("mass, pressure not selected")
        << 741 << 0x20 << mass(0, {0, 0, 0xFF, 0, 0, 0}) << 3 << "G1(f(V1,T1,))";
    QTest::newRow("mass const") << 741 << 0x20 << mass(1, {}) << 3 << "G1(g1)";
    QTest::newRow("mass sum") << 741 << 0x20 << mass(2, {2, 0, 0, 3, 0, 0}) << 3 << "G1(G2-G3)";
    QTest::newRow("mass average") << 741 << 0x20 << mass(3, {2, 3, 0, 0, 0, 0}) << 3 << "G1((G2+G3)/2)";
    // Types 4 and 5 are vapour forms on 743 only. On 741, type 4 leaves the bare name G1. The dP
    // form reads two pressures and then a temperature, so all-zero slots give f(P1,P1,T1).
    QTest::newRow("743 vapour vtp") << 743 << 0x20 << mass(5, {1, 2, 3, 0, 0, 0}) << 3 << "G1(f(V2,T3,P4))";
    QTest::newRow("743 vapour dP") << 743 << 0x20 << mass(4, {0, 0, 0, 0, 0, 0}) << 3 << "G1(f(P1,P1,T1))";
    QTest::newRow("vapour code on 741") << 741 << 0x20 << mass(4, {}) << 3 << "G1";
    // Heat slots are zero-based: 0 the mass, 1 and 2 the two temperatures, 3 and 4 their
    // pressures, so {0,0,1,0,1} gives G1*(h(T1,P1)-h(T2,P2)). A sum (type 1) lists one-based
    // energies after the =. With no operand, or with a type outside the list, nothing follows the
    // =.
    auto energy = [](int type, const TSlots &s) {
        return TSetup([type, s](TDocImage &img) {
            img.energies[0].iType = quint8(type);
            img.energies[0].sources = s;
        });
    };
    QTest::newRow("heat") << 741 << 0x50 << energy(0, {0, 0, 1, 0, 1, 0}) << 4 << "Q1=G1*(h(T1,P1)-h(T2,P2))";
    QTest::newRow("heat Qmax, pressures not selected")
        << 743 << 0x50 << energy(3, {0, 0, 1, 0xFF, 0xFF, 0}) << 4 << "Q1=G1*(h(T1,)-h(T2,))";
    QTest::newRow("heat sum") << 742 << 0x50 << energy(1, {1, 2, 0, 0, 0, 0}) << 4 << "Q1=Q1+Q2";
    QTest::newRow("heat sum, no operand") << 742 << 0x50 << energy(1, {}) << 4 << "Q1=";
    QTest::newRow("heat type outside the list") << 742 << 0x50 << energy(6, {1, 2, 0, 0, 0, 0}) << 4 << "Q1=";
}

// Builds the model's fixture image and applies the row's edit. It then writes a stream of the
// code, 0xB0 to close the subsystem and 0xFF to end the walk; exactly one subsystem must come out.
void TestPassport::entries()
{
    QFETCH(int, model);
    QFETCH(int, code);
    QFETCH(TSetup, setup);
    QFETCH(int, column);
    QFETCH(QString, entry);
    TDocImage img = docfixtures::namedView(model);
    setup(img);
    docfixtures::setStream(img, {code, 0xB0, 0xFF});
    const docs::TArchiveParamLists lists = QPassportAppendix::archiveParamLists(img);
    QCOMPARE(lists.size(), 1);
    // Five columns, all empty except the one the row names.
    QList<QStringList> expected{{}, {}, {}, {}, {}};
    expected[column] << entry;
    QCOMPARE(lists[0], expected);
}

void TestPassport::subsystemsOfTheStream()
{
    TDocImage img = docfixtures::namedView(741);
    // Fixed entries and tariffs 2 to 4 leave no trace; a code twice gives two
    // entries; what follows the last subsystem end is dropped; any byte from
    // 0xF0 on ends the walk.
    docfixtures::setStream(img, {0x10, 0x10, 0x71, 0x9F, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xC0, 0xB0, 0xB0, 0x31,
                                 0xB0, 0x11, 0xF3, 0x12, 0xB0});
    // Trace: the two 0x10 codes fill subsystem 0's volume column and the other codes before the
    // first 0xB0 add nothing. The second 0xB0 closes subsystem 1 empty and 0x31 lands in subsystem
    // 2. 0x11 after the last end is dropped, and 0x12 after 0xF3 is never read.
    const docs::TArchiveParamLists lists = QPassportAppendix::archiveParamLists(img);
    // An empty subsystem still gets its key.
    QCOMPARE(lists.keys(), (QList<int>{0, 1, 2}));
    QCOMPARE(lists[0], (QList<QStringList>{{"V1(f1)", "V1(f1)"}, {}, {}, {}, {}}));
    QCOMPARE(lists[1], (QList<QStringList>{{}, {}, {}, {}, {}}));
    QCOMPARE(lists[2], (QList<QStringList>{{}, {"T2(t2)"}, {}, {}, {}}));

    // 55 bytes without an end: all walked, nothing beyond.
    QList<int> full;
    // 54 pulse codes with 0xB0 in the last position. The walk stops at the buffer's length, and
    // that final byte still closes subsystem 0 with its 54 entries.
    for (int i = 0; i < kSystDescriptionLen; ++i)
        full << (i == 54 ? 0xB0 : 0x10);
    docfixtures::setStream(img, full);
    QCOMPARE(QPassportAppendix::archiveParamLists(img)[0][0].size(), 54);
}

// Each row gives the lengths of the five columns and the cells expected between the system heading
// and the closing text. Rows run as long as the longest column, and a shorter column fills with
// empty cells. Each case ends with one more row opened, which sEnd's </tr> closes; how many empty
// cells that last row holds depends on the lengths, as each row spells out.
void TestPassport::cellWalk_data()
{
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<QString>("cells");
    const QString E = QStringLiteral("<td></td>");
    QTest::newRow("empty subsystem") << QList<int>{0, 0, 0, 0, 0} << "<tr>" + E + E + E + E + E;
    QTest::newRow("1,0,0,0,0") << QList<int>{1, 0, 0, 0, 0}
                               << "<tr><td>a0</td>" + E + E + E + E + "</tr><tr>" + E;
    QTest::newRow("2,2,2,2,2")
        << QList<int>{2, 2, 2, 2, 2}
        << "<tr><td>a0</td><td>b0</td><td>c0</td><td>d0</td><td>e0</td></tr><tr><td>a1</td>"
           "<td>b1</td><td>c1</td><td>d1</td><td>e1</td></tr><tr>" +
               E + E + E + E + E;
    QTest::newRow("0,3,0,0,1") << QList<int>{0, 3, 0, 0, 1}
                               << "<tr>" + E + "<td>b0</td>" + E + E + "<td>e0</td></tr><tr>" + E +
                                      "<td>b1</td>" + E + E + E + "</tr><tr>" + E + "<td>b2</td>" + E + E +
                                      E + "</tr><tr>" + E + E;
}

// Labels each cell by column letter and row number (a0, b1, ...) so the expected string shows
// where every entry lands.
void TestPassport::cellWalk()
{
    QFETCH(QList<int>, lengths);
    QFETCH(QString, cells);
    TDocImage img = docfixtures::namedView(741);
    img.systNames[0] = QStringLiteral("Heat");
    // The CRC is printed in decimal: 0xFFFF appears as 65535.
    img.iCrcCfg = 0xFFFF;
    QList<QStringList> cols;
    for (int c = 0; c < 5; ++c) {
        cols << QStringList();
        for (int r = 0; r < lengths[c]; ++r)
            cols[c] << QString(QChar('a' + c)) + QString::number(r);
    }
    const QString sHead =
        "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\";><caption><b>Archive "
        "parameters list</b></caption>";
    const QString sSystem =
        "<tr><td colspan=\"5\">System Heat</td></tr><tr><td>Pulse inputs</td><td>Temperatures"
        "</td><td>Pressures</td><td>Masses</td><td>Energies</td></tr>";
    const QString sEnd = "</tr></table><p> configuration CRC - 65535";
    QCOMPARE(QPassportAppendix::htmlArchiveParamList(img, {{0, cols}}), sHead + sSystem + cells + sEnd);
    // With no subsystem only the caption and the closing text remain.
    QCOMPARE(QPassportAppendix::htmlArchiveParamList(img, {}), sHead + sEnd);
    // A subsystem past the image's eight names has an empty name.
    QVERIFY(QPassportAppendix::htmlArchiveParamList(img, {{8, cols}})
                .startsWith(sHead + "<tr><td colspan=\"5\">System </td>"));
}

// Each row edits one record of one kind and expects the Table 1 rows built from it. The DU, min,
// max and signal cells read D where the case has no value for them.
void TestPassport::measured_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<TSetup>("setup");
    QTest::addColumn<QString>("rows");
    // Makes one volume row and gives every flowmeter DU 200+k, so the DU cell tells which
    // flowmeter the input picked: input 1 shows 201, input 2 shows 202. Floats print with six
    // significant digits, so 0.123456789 becomes 0.123457 and 2e6 becomes 2e+06.
    auto vol = [](int type, int input, int emergency) {
        return TSetup([=](TDocImage &img) {
            img.iCountV = 1;
            auto &r = img.volumes[0];
            r.iType = quint8(type);
            r.sources[0] = quint8(input);
            r.iEmergency = quint8(emergency);
            r.fStartMarkES = 0.123456789f;
            r.fEndMarkES = 2e6f;
            r.fPulseWeight = 0.1f;
            for (int k = 0; k < img.flowmeters.size(); ++k)
                img.flowmeters[k].iDU = 200 + k;
        });
    };
    // With the fixture's counts untouched no row is produced, and the result is an empty string.
    QTest::newRow("nothing counted") << 741 << TSetup([](TDocImage &) {}) << QString();
    // An emergency mode brings the start and end marks into min and max; rows with emergency 0
    // show D there.
    QTest::newRow("pulse, emergency on")
        << 741 << vol(0, 1, 1) << tr5("V1", V.arg(201), V.arg("0.123457"), V.arg("2e+06"), V.arg("0.1"));
    QTest::newRow("power control") << 743 << vol(5, 0, 0) << tr5("V1", V.arg(200), D, D, V.arg("0.1"));
    QTest::newRow("const") << 741 << vol(2, 0, 0) << tr5("V1", D, D, D, D);
    QTest::newRow("electricity meter") << 742 << vol(1, 0, 0) << tr5("V1", D, D, D, V.arg("0.1"));
    // Type 8 keeps the DU cell on 741 and 7421 but gives a row of dashes on 743.
    QTest::newRow("no water 741") << 741 << vol(8, 2, 0) << tr5("V1", V.arg(202), D, D, D);
    QTest::newRow("no water 742 new") << 7421 << vol(8, 2, 0) << tr5("V1", V.arg(202), D, D, D);
    QTest::newRow("frequency 743") << 743 << vol(8, 2, 0) << tr5("V1", D, D, D, D);
    // Input 5 lies past the flowmeter table and 0xFF is no input. Either one leaves DU at D, while
    // the pulse weight still shows.
    QTest::newRow("input past the flowmeters") << 741 << vol(0, 5, 0) << tr5("V1", D, D, D, V.arg("0.1"));
    QTest::newRow("input not selected") << 742 << vol(0, 0xFF, 0) << tr5("V1", D, D, D, V.arg("0.1"));
    // The DU on 743 is printed whole, so 1000 shows as 1000.
    QTest::newRow("743 DU word") << 743 << TSetup([](TDocImage &img) {
        img.iCountV = 1;
        img.flowmeters[0].iDU = 1000;
    }) << tr5("V1", V.arg(1000), D, D, V.arg("0"));
    // Type 5 with an emergency mode shows the marks as min and max (0 and 150) and Pt100 as the
    // signal. Type 9 is blank on 741 but reads 100M on 743, and the constant types print fConst.
    auto temp = [](int type, int emergency) {
        return TSetup([=](TDocImage &img) {
            img.iCountT = 1;
            img.temperatures[0].iType = quint8(type);
            img.temperatures[0].iEmergency = quint8(emergency);
            img.temperatures[0].fEndMarkES = 150;
            img.temperatures[0].fConst = 20;
        });
    };
    QTest::newRow("Pt100") << 741 << temp(5, 2) << tr5("T1", D, V.arg(0), V.arg(150), V.arg("Pt100"));
    QTest::newRow("tcs") << 741 << temp(9, 0) << tr5("T1", D, D, D, D);
    QTest::newRow("100M on 743") << 743 << temp(9, 0) << tr5("T1", D, D, D, V.arg("100M"));
    QTest::newRow("const 741") << 7421 << temp(8, 0) << tr5("T1", D, D, D, V.arg("20"));
    QTest::newRow("const 743") << 743 << temp(13, 0) << tr5("T1", D, D, D, V.arg("20"));
    QTest::newRow("current input 743") << 743 << temp(11, 0) << tr5("T1", D, D, D, D);
    // Min and max come from the values at minimum and maximum current (0 and 16), not from the
    // start mark of 3. The signal cell shows the current range, or fConst for type 6.
    auto press = [](int type, int emergency) {
        return TSetup([=](TDocImage &img) {
            img.iCountP = 1;
            img.pressures[0].iType = quint8(type);
            img.pressures[0].iEmergency = quint8(emergency);
            img.pressures[0].fAtMinCurrent = 0;
            img.pressures[0].fAtMaxCurrent = 16;
            img.pressures[0].fStartMarkES = 3;
            img.pressures[0].fConst = 1.5f;
        });
    };
    QTest::newRow("current 0-5, emergency off") << 741 << press(2, 0) << tr5("P1", D, D, D, V.arg("0-5"));
    QTest::newRow("current 4-20, emergency on")
        << 742 << press(0, 3) << tr5("P1", D, V.arg(0), V.arg(16), V.arg("4-20"));
    QTest::newRow("pcs") << 743 << press(6, 0) << tr5("P1", D, D, D, V.arg("1.5"));
    QTest::newRow("pressure sum") << 743 << press(4, 0) << tr5("P1", D, D, D, D);
    // One record of each kind comes out in the order V, T, P, G, Q. Names are HTML-escaped, and a
    // ten-character name is printed whole.
    QTest::newRow("every kind in order")
        << 741 << TSetup([](TDocImage &img) {
               img.iCountV = img.iCountT = img.iCountP = img.iCountG = img.iCountQ = 1;
               img.masses[0].sName = QStringLiteral("Масса <1>");
               img.energies[0].sName = QStringLiteral("ABCDEFGHIJ");
           })
        << tr5("V1", V.arg(0), D, D, V.arg(0)) + tr5("T1", D, D, D, V.arg("50P")) +
               tr5("P1", D, D, D, V.arg("4-20")) + tr5("Масса &lt;1&gt;", D, D, D, D) +
               tr5("ABCDEFGHIJ", D, D, D, D);
}

void TestPassport::measured()
{
    QFETCH(int, model);
    QFETCH(TSetup, setup);
    QFETCH(QString, rows);
    TDocImage img = docfixtures::namedView(model);
    setup(img);
    // measParams returns only the rows, without caption or headers, and they are compared as one
    // string.
    QCOMPARE(QPassportAppendix::measParams(img), rows);
}

// Each row writes a stream and lists, in order, the meter names Table 3 should show for it.
void TestPassport::primaryMeters_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QList<int>>("stream");
    QTest::addColumn<QStringList>("meters"); // names of the rows, in order
    // Volumes 1..4 on inputs 0..3 (volume 3 a constant, volume 4 an
    // electric input); mass 1 on volume operand 0, mass 2 on operand 3,
    // mass 3 on operand 0xFF; temperatures 1 and 2 on thermometer 1, 3 the
    // cold source; pressures 1 on meter 0, 2 a constant, 3 on meter 7.
    QTest::newRow("stream beginning with its end") << 741 << QList<int>{0xFF, 0x10} << QStringList{};
    // A volume used in two subsystems is listed once for each.
    QTest::newRow("one volume in two subsystems")
        << 741 << QList<int>{0x10, 0xB0, 0x10, 0xB0, 0xFF} << QStringList{"F0", "F0"};
    // A mass whose volume came earlier adds nothing. A volume after its mass, or a second mass on
    // the same volume, adds the flowmeter again.
    QTest::newRow("volume, then its mass") << 742 << QList<int>{0x10, 0x20, 0xFF} << QStringList{"F0"};
    QTest::newRow("mass, then its volume") << 7421 << QList<int>{0x20, 0x10, 0xFF} << QStringList{"F0", "F0"};
    QTest::newRow("two masses of one volume")
        << 743 << QList<int>{0x20, 0x20, 0xFF} << QStringList{"F0", "F0"};
    // The mass's operand 3 points at the fourth volume, which sits on input 3, so F3 appears.
    QTest::newRow("mass names the flowmeter of its operand")
        << 741 << QList<int>{0x21, 0xFF} << QStringList{"F3"};
    QTest::newRow("mass without a volume") << 741 << QList<int>{0x22, 0xFF} << QStringList{};
    // Neither a constant volume nor an energy names a meter.
    QTest::newRow("constant volume, energy") << 741 << QList<int>{0x12, 0x50, 0xFF} << QStringList{};
    // Of the three tariff codes, only 0x63 lists the electric input's flowmeter.
    QTest::newRow("electric input by tariff 1 only")
        << 741 << QList<int>{0x73, 0x63, 0x83, 0xFF} << QStringList{"F3"};
    // 0x32 is the temperature whose type 9 names no thermometer.
    QTest::newRow("thermometer used twice, tcs none")
        << 741 << QList<int>{0x30, 0xD1, 0xC0, 0xB0, 0x31, 0x32, 0xFF} << QStringList{"T1", "T1"};
    // Only 0x40 names a meter: pressure 2 is a constant and pressure 3 points at meter 7, past the
    // table.
    QTest::newRow("pressures: constant none, past the table none")
        << 742 << QList<int>{0x41, 0x40, 0x42, 0xFF} << QStringList{"P0"};
}

void TestPassport::primaryMeters()
{
    QFETCH(int, model);
    QFETCH(QList<int>, stream);
    QFETCH(QStringList, meters);
    TDocImage img = docfixtures::namedView(model);
    for (int i = 0; i < 4; ++i)
        img.volumes[i].sources[0] = quint8(i);
    img.volumes[2].iType = 2;
    img.volumes[3].iType = 1;
    img.masses[1].sources[0] = 3;
    img.masses[2].sources[0] = 0xFF;
    img.temperatures[0].iType = img.temperatures[1].iType = 5;
    img.temperatures[0].sources[0] = img.temperatures[1].sources[0] = 1;
    img.temperatures[2].iType = 9;
    img.pressures[1].iType = 3;
    img.pressures[2].sources[0] = 7;
    // Names every meter by letter and index (F0, T1, P0) so each expected row shows which meter
    // was picked.
    auto name = [](QVector<docs::TDocMeter> &meters, const char *sLetter) {
        for (int k = 0; k < meters.size(); ++k)
            meters[k].sName = QLatin1String(sLetter) + QString::number(k);
    };
    name(img.flowmeters, "F");
    name(img.termometers, "T");
    name(img.pressuremeters, "P");
    docfixtures::setStream(img, stream);
    QString rows;
    for (const QString &m : meters)
        rows += "<tr><td>" + m + "</td><td></td><td>00.00.00</td></tr>";
    QCOMPARE(QPassportAppendix::primaryMeters(img), rows);
}

// The complex flag chooses the "Measurement complex" wording over "Heatmeter". The model chooses
// the document code, device name and serial, so 742 and 7421 differ only in the serial.
void TestPassport::appendix_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("complex");
    QTest::addColumn<QString>("title");
    const QString sTop = "<H2 align=\"center\">APPENDIX A<br>for passport ";
    QTest::newRow("742 old complex")
        << 742 << true
        << sTop +
               "ZEBK.739264.615-02 PS<br>Measurement complex settings \"VELOR-742\"<br><b>CONFIGURE</b><br>"
               "Measurement complex Velor-742 - 6V6T6P № 74200042</H2>";
    QTest::newRow("742 new complex")
        << 7421 << true
        << sTop +
               "ZEBK.739264.615-02 PS<br>Measurement complex settings \"VELOR-742\"<br><b>CONFIGURE</b><br>"
               "Measurement complex Velor-742 - 6V6T6P № 74210007</H2>";
    QTest::newRow("741 heat meter")
        << 741 << false
        << sTop + "ZEBK.739364.101 PS<br>Heatmeter settings \"VELOR-741\"<br><b>CONFIGURE</b><br>"
                  "Heatmeter Velor-741 - 5V4T4P № 74100017</H2>";
    QTest::newRow("743 heat meter")
        << 743 << false
        << sTop + "ZEBK.739364.103 PS<br>Heatmeter settings \"VELOR-743\"<br><b>CONFIGURE</b><br>"
                  "Heatmeter Velor-743 - 6V6T6P № 74300003</H2>";
}

// Checks the appendix section by section: title and archive list, organisation and sale block,
// Table 1, Tables 2 and 3, and the closing date, with exactly two page breaks.
void TestPassport::appendix()
{
    QFETCH(int, model);
    QFETCH(bool, complex);
    QFETCH(QString, title);
    docfixtures::fillRecord(model);
    TDocImage img = *docs::docImageOf(model);
    // Report day and cold-source temperature are set so Table 2 shows them as 1 and 4.25.
    img.iReportDay = 1;
    img.fTColdHeatPeriod = 4.25f;
    // Organisation details go in the order name, address, phone, email; the last argument is
    // printed as the configuring date.
    const QString s = QPassportAppendix::html(img, complex, {"Org", "Addr", "Tel", "Mail"}, "01.02.2025");
    QVERIFY(
        s.startsWith("<!DOCTYPE HTML><html><head><meta charset=\"utf-8\"><title>page-break-after</title>"));
    QVERIFY(s.contains(
        "<font size=\"3\" color=\"black\" face=\"courier new\">" + title +
        "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\";><caption><b>Archive "
        "parameters list</b></caption><tr><td colspan=\"5\">System Отопление</td>"));
    QVERIFY(s.contains(
        "</table><p> configuration CRC - 48879<br><p align=\"left\"><i>Name and address organization "
        "configured the device:</i><br>Name - Org<br>Address - Addr<br>Phone number - Tel<br>Email - "
        "Mail</p><br><br><p>Sale date________________________20___year" +
        QStringLiteral("&nbsp;").repeated(19) +
        " P.P<br>Saler____________________________________(_____________________________)</p>"
        "<p style='page-break-after:always;'/><p></p><table"));
    QVERIFY(s.contains(
        "<caption><b>Table1 - measurement parametes and technical characteristics</b></caption>"
        "<tr><th align=\"center\" rowspan=\"2\">Parameter</th><th align=\"center\" rowspan=\"2\">DU</th>"
        "<th align=\"center\" colspan=\"2\">Measurement range</th><th align=\"center\" rowspan=\"2\">"
        "Out signal characteristic</th></tr><tr><th align=\"center\">Min</th><th align=\"center\">Max"
        "</th></tr><tr><td align=\"center\">Подача</td><td align=\"center\">50</td>"));
    QVERIFY(s.contains(
        "<caption><b>Table2 - Appendix information</b></caption><tr><td>Start report period date</td>"
        "<td>1</td></tr><tr><td>Start heat season date</td><td>15.09 (dd.mm)</td></tr><tr><td>Cold "
        "source temperature in heat period</td><td>4.25</td></tr><tr><td>Start summer season date"
        "</td><td>05.05 (dd.mm)</td></tr><tr><td>Cold Source temperature in summer season</td><td>15"
        "</td></tr></table><p></p><table width=\"100%\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"0\";><caption><b>Table3 - Primary meters</b></caption><tr><th>Name</th><th>"
        "Number</th><th>Verification at</th></tr><tr><td>Расходомер</td><td>101</td><td>05.03.21"
        "</td></tr>"));
    QVERIFY(s.endsWith("</table><p>Date configuring - 01.02.2025</p></font></body></html>"));
    QCOMPARE(s.count("page-break-after:always;'/>"), 2);
}

// Every user text is escaped: the meter name and number in Table 3 (quotes become &quot;), the
// subsystem name, the volume name in both the archive list and Table 1, the organisation details
// and the date.
void TestPassport::userTextsAreEscaped()
{
    docfixtures::fillRecord(741);
    TDocImage img = *docs::docImageOf(741);
    img.flowmeters[0].sName = "<b>&";
    img.flowmeters[0].sNumber = "\"1\"";
    img.systNames[1] = "<ГВС>";
    img.volumes[2].sName = "a<b";
    const QString s = QPassportAppendix::html(img, true, {"<b>&", "a&b", "<tel>", "<x@y>"}, "<date>");
    QVERIFY(s.contains("Name - &lt;b&gt;&amp;<br>Address - a&amp;b<br>Phone number - &lt;tel&gt;<br>Email - "
                       "&lt;x@y&gt;</p>"));
    QVERIFY(s.contains("<tr><td>&lt;b&gt;&amp;</td><td>&quot;1&quot;</td>"));
    QVERIFY(s.contains("System &lt;ГВС&gt;</td>"));
    // The escaped volume name keeps its (f3) suffix in the archive list.
    QVERIFY(s.contains("<td>a&lt;b(f3)</td>"));
    QVERIFY(s.contains("<td align=\"center\">a&lt;b</td>"));
    QVERIFY(s.contains("Date configuring - &lt;date&gt;</p>"));
    // No raw user string survives; the captions' own <b> tags are never followed by &.
    QVERIFY(!s.contains("<b>&") && !s.contains("<tel>"));
}

QTEST_MAIN(TestPassport)
#include "tst_passport.moc"
