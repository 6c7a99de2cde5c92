// Formula texts <-> operand slots, the dialogs' combo rules and the records
// they address.
#include "rules/formula.h"

#include <QtTest>
#include <cstring>

using namespace formula;

// Registers QTypeTable as a meta-type so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(QTypeTable)

namespace {
// Turns hex text into an operand-slot array, padding with zero bytes up to kSourceSlots, so "0102"
// gives slots 1, 2 and zeros after.
TSlots slotsOf(const QByteArray &hex)
{
    const QByteArray b = QByteArray::fromHex(hex).leftJustified(kSourceSlots, '\0');
    TSlots s{};
    std::memcpy(s.data(), b.constData(), s.size());
    return s;
}
// Hex of every slot byte, so a failed comparison prints the whole array, e.g. "010c00030000".
QByteArray hexOf(const TSlots &s)
{
    return QByteArray(reinterpret_cast<const char *>(s.data()), int(s.size())).toHex();
}
} // namespace

class TestFormula : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void parse_data();
    void parse();
    void roundTripAllChannels();
    void comboIndexes_data();
    void comboIndexes();
    void dialogParams_data();
    void dialogParams();
    void recordOffsets_data();
    void recordOffsets();
};

// Mode 3 is a sum: slots 0-2 are added and 3-5 subtracted operands, and slots holding 0 or 0xFF
// are skipped. The Esc text only adds a leading '+' when an added operand comes first, e.g. 01 02
// 00 05 gives "f1+f2-f5" and "+f1+f2-f5".
void TestFormula::texts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");    // Accept and Decline
    QTest::addColumn<QString>("escText"); // Esc or window frame

    QTest::newRow("sum") << 3 << typeTableVol << QByteArray("010200050000") << "f1+f2-f5"
                         << "+f1+f2-f5";
    QTest::newRow("sum of nothing") << 3 << typeTableVol << QByteArray("000000000000") << ""
                                    << "";
    QTest::newRow("only subtracted") << 3 << typeTableTemp << QByteArray("000000030400") << "-t3-t4"
                                     << "-t3-t4";
    QTest::newRow("two digits") << 3 << typeTablePress << QByteArray("010c00030000") << "p1+p12-p3"
                                << "+p1+p12-p3";
    QTest::newRow("0xFF adds nothing") << 3 << typeTableMass << QByteArray("ff0200ff0000") << "g2"
                                       << "+g2";
    QTest::newRow("energy sum keeps its operands on Esc")
        << 3 << typeTableEnergy << QByteArray("010000020000") << "q1-q2"
        << "+q1-q2";
    // Mode 4 averages slots 0 and 1 and shows both even when empty: a 0 or 0xFF slot appears as
    // number 0 in its own place, e.g. 03 ff gives "(f3+f0)/2"; with the energy table it gives no
    // text at all.
    QTest::newRow("average") << 4 << typeTableTemp << QByteArray("020700000000") << "(t2+t7)/2"
                             << "(t2+t7)/2";
    QTest::newRow("average, K2 not selected")
        << 4 << typeTableVol << QByteArray("030000000000") << "(f3+f0)/2"
        << "(f3+f0)/2";
    QTest::newRow("average, K1 not selected keeps its place")
        << 4 << typeTableTemp << QByteArray("000500000000") << "(t0+t5)/2"
        << "(t0+t5)/2";
    QTest::newRow("average, slot without entry")
        << 4 << typeTableVol << QByteArray("03ff00000000") << "(f3+f0)/2"
        << "(f3+f0)/2";
    QTest::newRow("average of energies") << 4 << typeTableEnergy << QByteArray("0102") << ""
                                         << "";
    // Argument modes 0, 1, 5 and 6 show each slot plus one, and 0xFF or 0xFE as 0: for heat, 00 02
    // 03 00 ff reads g1, t3, t4, p1, p0, and the sixth slot is not shown.
    QTest::newRow("heat") << 0 << typeTableEnergy << QByteArray("00020300fffe") << "F(g1,t3,t4,p1,p0)"
                          << "F(g1,t3,t4,p1,p0)";
    QTest::newRow("mass") << 1 << typeTableMass << QByteArray("000102fefefe") << "F(f1,t2,p3)"
                          << "F(f1,t2,p3)";
    QTest::newRow("mass, value naming no channel")
        << 1 << typeTableMass << QByteArray("fe0102") << "F(f0,t2,p3)"
        << "F(f0,t2,p3)";
    QTest::newRow("743 pressure drop") << 5 << typeTableVol << QByteArray("01ff00fefefe") << "F(p2,p0,t1)"
                                       << "F(p2,p0,t1)";
    QTest::newRow("743 v,t,p") << 6 << typeTableMass << QByteArray("000201") << "F(f1,t3,p2)"
                               << "F(f1,t3,p2)";
    // Mode 7 shows the bytes unchanged, without the plus one, so 0xFF appears as p255.
    QTest::newRow("743 range extension")
        << 7 << typeTablePress << QByteArray("0103ffffffff") << "F(p1,p3,p255)"
        << "F(p1,p3,p255)";
    QTest::newRow("unknown mode") << 2 << typeTableVol << QByteArray("010203") << ""
                                  << "";
}

void TestFormula::texts()
{
    QFETCH(int, mode);
    QFETCH(QTypeTable, table);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, escText);
    QCOMPARE(formulaText(mode, table, slotsOf(bytes)), text);
    QCOMPARE(escapeText(mode, table, slotsOf(bytes)), escText);
}

void TestFormula::parse_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // Parsing a sum fills up to three added operands into slots 0-2 and up to three subtracted
    // into slots 3-5, in text order. Extras of either sign are dropped without moving the other
    // group, e.g. "f1+f2+f3+f4-f5" still gives 01 02 03 05.
    QTest::newRow("sum with leading +") << 3 << typeTableVol << "+f1+f12-f3" << QByteArray("010c00030000");
    QTest::newRow("sum") << 3 << typeTableVol << "f1+f2-f5" << QByteArray("010200050000");
    QTest::newRow("only subtracted") << 3 << typeTableVol << "-f2-f3" << QByteArray("000000020300");
    QTest::newRow("three added, then subtracted")
        << 3 << typeTableVol << "f1+f2+f3-f4" << QByteArray("010203040000");
    QTest::newRow("fourth added stays out of the subtracted")
        << 3 << typeTableVol << "f1+f2+f3+f4-f5" << QByteArray("010203050000");
    QTest::newRow("fourth added alone is dropped")
        << 3 << typeTableVol << "f1+f2+f3+f4" << QByteArray("010203000000");
    // Of seven subtracted operands only t1-t3 fit, into slots 3-5.
    QTest::newRow("more than six operands")
        << 3 << typeTableTemp << "-t1-t2-t3-t4-t5-t6-t7" << QByteArray("000000010203");
    // The placeholder text parses to all-zero slots, like an empty sum.
    QTest::newRow("sum placeholder") << 3 << typeTablePress << "Input the formula"
                                     << QByteArray("000000000000");
    // A letter without digits is skipped, so f2 moves into slot 0, while a number too large for a
    // byte keeps its place as 0 and f2 lands in slot 1.
    QTest::newRow("letter without digits") << 3 << typeTableVol << "f+f2" << QByteArray("020000000000");
    QTest::newRow("number beyond a byte")
        << 3 << typeTableVol << "f99999999999+f2" << QByteArray("000200000000");
    // A letter other than the table's own still takes its slot: with the mass table f2 becomes 0
    // in slot 1 and g3 goes to slot 3.
    QTest::newRow("other letters pass") << 3 << typeTableMass << "g1+f2-g3" << QByteArray("010000030000");
    // Average accepts both "(a+b)/2" and "+a+b", and a 0 operand stays in slot 0.
    QTest::newRow("average") << 4 << typeTableTemp << "(t1+t3)/2" << QByteArray("010300000000");
    QTest::newRow("average, two digits") << 4 << typeTableTemp << "(t10+t16)/2" << QByteArray("0a1000000000");
    QTest::newRow("average, leading-plus form")
        << 4 << typeTableTemp << "+t2+t7" << QByteArray("020700000000");
    QTest::newRow("average keeps an empty K1")
        << 4 << typeTableVol << "(f0+f5)/2" << QByteArray("000500000000");
    // Argument forms store each number minus one and 0 as 0xFF, not selected; 256 also maps to
    // 0xFF. Arguments after the sixth are dropped and unused slots stay zero.
    QTest::newRow("mass") << 1 << typeTableMass << "F(f2,t1,p3)" << QByteArray("010002000000");
    QTest::newRow("mass, not selected") << 1 << typeTableMass << "F(f1,t0,p2)" << QByteArray("00ff01000000");
    QTest::newRow("heat, 256 is not selected")
        << 0 << typeTableEnergy << "F(g1,t256,t2,p1,p2)" << QByteArray("00ff01000100");
    QTest::newRow("heat, two digits")
        << 0 << typeTableEnergy << "F(g12,t16,t10,p11,p13)" << QByteArray("0b0f090a0c00");
    QTest::newRow("arguments beyond six")
        << 1 << typeTableMass << "F(f1,t1,p1,f2,t2,p2,f3)" << QByteArray("000000010101");
    QTest::newRow("743 pressure drop") << 5 << typeTableVol << "F(p2,p0,t1)" << QByteArray("01ff00000000");
    // Mode 7 stores numbers unchanged, so p0 stays 0 instead of 0xFF.
    QTest::newRow("743 range extension")
        << 7 << typeTablePress << "F(p1,p3,p0)" << QByteArray("010300000000");
}

void TestFormula::parse()
{
    QFETCH(int, mode);
    QFETCH(QTypeTable, table);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(hexOf(parseFormula(mode, table, text)), bytes);
}

void TestFormula::roundTripAllChannels()
{
    // Every channel number a table can hold survives text and back in every form.
    for (int n = 1; n <= kChannelsPerTable; ++n) {
        // m runs down while n runs up, so every pass pairs a low with a high number; n = 1 gives m
        // = kChannelsPerTable.
        const quint8 m = quint8(kChannelsPerTable + 1 - n);
        // Two added (n, m) and two subtracted (m, n) operands, leaving the third slot of each
        // group empty so both group positions are checked.
        const TSlots sum{quint8(n), m, 0, m, quint8(n), 0};
        QCOMPARE(hexOf(parseFormula(3, typeTableVol, formulaText(3, typeTableVol, sum))), hexOf(sum));
        // The Esc text's leading '+' must parse back to the same slots.
        QCOMPARE(hexOf(parseFormula(3, typeTableVol, escapeText(3, typeTableVol, sum))), hexOf(sum));
        // Average uses only slots 0 and 1; the rest must come back zero.
        const TSlots avg{quint8(n), m, 0, 0, 0, 0};
        QCOMPARE(hexOf(parseFormula(4, typeTableMass, formulaText(4, typeTableMass, avg))), hexOf(avg));
        // Heat slots are zero-based and 0xFF marks an unselected argument; with n = 1, slot 0
        // holds 0 and shows as g1, and slot 2 shows as t0 and parses back to 0xFF.
        const TSlots heat{quint8(n - 1), quint8(m - 1), 0xFF, quint8(n - 1), 0xFF, 0};
        QCOMPARE(hexOf(parseFormula(0, typeTableEnergy, formulaText(0, typeTableEnergy, heat))), hexOf(heat));
    }
}

// index is what a combo shows for a stored slot, stored is what goes back from that index. Sum
// modes map slot to index one to one and 0xFF has no entry; argument modes shift by one so index 0
// means 0xFF, while 0xFE has no entry and comes back as 0xFF.
void TestFormula::comboIndexes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("index");  // index shown for the slot; negative: none
    QTest::addColumn<int>("stored"); // slot stored back from that index

    QTest::newRow("sum channel") << 3 << 5 << 5 << 5;
    QTest::newRow("sum none") << 3 << 0 << 0 << 0;
    QTest::newRow("sum 0xFF") << 3 << 0xFF << -1 << 0xFF;
    QTest::newRow("argument channel") << 0 << 2 << 3 << 2;
    QTest::newRow("argument not selected") << 1 << 0xFF << 0 << 0xFF;
    QTest::newRow("argument 0xFE") << 1 << 0xFE << -1 << 0xFF;
    QTest::newRow("range none") << 7 << 0 << 0 << 0;
}

void TestFormula::comboIndexes()
{
    QFETCH(int, mode);
    QFETCH(int, slot);
    QFETCH(int, index);
    QFETCH(int, stored);
    const int shown = indexOfSlot(mode, quint8(slot));
    // Any negative index means no entry and is normalised to -1; slotOfIndex is then also called
    // with -1, which must give back 0xFF.
    QCOMPARE(shown < 0 ? -1 : shown, index);
    QCOMPARE(int(slotOfIndex(mode, index)), stored);
}

// Counts are rows per table in the order volumes, temperatures, pressures, masses, energies. Sum
// and average list the table's own channels; argument modes list each needed group followed by an
// empty entry, so a group with no rows, like heat's masses, leaves only that empty entry.
void TestFormula::dialogParams_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<QList<int>>("rows"); // volumes, temperatures, pressures, masses, energies
    QTest::addColumn<QString>("list");    // entries joined by '|'

    QTest::newRow("sum of volumes") << 3 << typeTableVol << QList<int>{5, 3, 1, 0, 2} << "f1|f2|f3|f4|f5";
    QTest::newRow("average of masses") << 4 << typeTableMass << QList<int>{5, 3, 1, 1, 2} << "g1";
    QTest::newRow("mass") << 1 << typeTableMass << QList<int>{2, 3, 1, 1, 0} << "f1|f2||t1|t2|t3||p1|";
    QTest::newRow("heat, no mass rows")
        << 0 << typeTableEnergy << QList<int>{5, 3, 1, 0, 2} << "|t1|t2|t3||p1|";
    QTest::newRow("743 pressure drop") << 5 << typeTableVol << QList<int>{5, 3, 1, 0, 2} << "t1|t2|t3||p1|";
    QTest::newRow("743 range extension") << 7 << typeTablePress << QList<int>{5, 3, 1, 0, 2} << "p1|";
    QTest::newRow("no formula") << 2 << typeTableVol << QList<int>{5, 3, 1, 0, 2} << "";
}

void TestFormula::dialogParams()
{
    QFETCH(int, mode);
    QFETCH(QTypeTable, table);
    QFETCH(QList<int>, rows);
    QFETCH(QString, list);
    // dialogParams takes a fixed five-element array, so each row must give at least five counts.
    const std::array<int, 5> counts{rows[0], rows[1], rows[2], rows[3], rows[4]};
    QCOMPARE(formula::dialogParams(mode, table, counts).join('|'), list);
}

void TestFormula::recordOffsets_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<int>("offset"); // of record 0's sources in the image
    QTest::addColumn<int>("size");   // record size

    const QList<QTypeTable> tables{typeTableVol, typeTableTemp, typeTablePress, typeTableMass,
                                   typeTableEnergy};
    // Byte positions of record 0's source slots per table, in the order of tables; 742 uses
    // TImage742Old and 7421 TImage742New.
    const QList<QPair<int, QList<int>>> offsets{{742, {0x142, 0x478, 0x76e, 0xabe, 0xc79}},
                                                {741, {0x0f2, 0x400, 0x6a8, 0x9b2, 0xb6d}},
                                                {7421, {0x0f2, 0x428, 0x71e, 0xa70, 0xc2b}},
                                                {743, {0x0f6, 0x532, 0x8a8, 0xbfa, 0xdb5}}};
    for (const auto &m : offsets)
        for (int t = 0; t < tables.size(); ++t) {
            // Record sizes differ by model only for volumes and temperatures: 52 and 40 bytes on
            // 743 against 36 and 32.
            const int size743[] = {52, 40, 40, 28, 18};
            const int sizeStd[] = {36, 32, 40, 28, 18};
            QTest::addRow("%d table %d", m.first, t)
                << m.first << tables[t] << m.second[t] << (m.first == 743 ? size743[t] : sizeStd[t]);
        }
}

void TestFormula::recordOffsets()
{
    QFETCH(int, model);
    QFETCH(QTypeTable, table);
    QFETCH(int, offset);
    QFETCH(int, size);
    // Static so the four images are built once for all rows; only pointer differences are
    // compared, so their contents never matter.
    static TImage741 i741;
    static TImage742Old i742Old;
    static TImage742New i742New;
    static TImage743 i743;
    // Byte distance from the image start to the sources of channel ch, or -1 when recordSources
    // returns null; e.g. 742 volumes, channel 15: 0x142 + 15 * 36 = 0x35E.
    const auto at = [&](int ch) -> long {
        const quint8 *p = nullptr, *base = nullptr;
        switch (model) {
        case 741:
            p = recordSources(i741, table, ch), base = reinterpret_cast<quint8 *>(&i741);
            break;
        case 742:
            p = recordSources(i742Old, table, ch), base = reinterpret_cast<quint8 *>(&i742Old);
            break;
        case 7421:
            p = recordSources(i742New, table, ch), base = reinterpret_cast<quint8 *>(&i742New);
            break;
        default:
            p = recordSources(i743, table, ch), base = reinterpret_cast<quint8 *>(&i743);
            break;
        }
        return p ? long(p - base) : -1;
    };
    QCOMPARE(at(0), long(offset));
    // Channel 15 must sit 15 record sizes past record 0, while 16 and -1 give null.
    QCOMPARE(at(15), long(offset + 15 * size));
    QCOMPARE(at(16), -1L);
    QCOMPARE(at(-1), -1L);
    // The flowmeter table gives null even at channel 0.
    QVERIFY(!recordSources(i741, typeTableFlowmeters, 0));
}

QTEST_APPLESS_MAIN(TestFormula)
#include "tst_formula.moc"
