// What names a row by number, and what becomes of it when a row goes: the
// operand slots of every formula kind, formula texts, watched volumes,
// coherence channels and, through the stream's own rule, the subsystems.
#include "images/globals.h"
#include "rules/rowrefs.h"

#include <QtTest>
#include <map>

using namespace rowrefs;
using formula::TSlots;

Q_DECLARE_METATYPE(QTypeTable)
Q_DECLARE_METATYPE(TSlots)

namespace {

TSlots slotsOf(std::initializer_list<int> values)
{
    TSlots s{};
    int k = 0;
    for (int v : values)
        s[size_t(k++)] = quint8(v);
    return s;
}

QByteArray hex(const TSlots &s)
{
    return QByteArray(reinterpret_cast<const char *>(s.data()), int(s.size())).toHex();
}

} // namespace

class TestRowRefs : public QObject
{
    Q_OBJECT

private slots:
    void slotRenumbering_data();
    void slotRenumbering();
    void texts_data();
    void texts();
    void wholeForm();
    void banks();
};

void TestRowRefs::slotRenumbering_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QTypeTable>("own");
    QTest::addColumn<TSlots>("before");
    QTest::addColumn<QTypeTable>("removedTable");
    QTest::addColumn<int>("removedRow");
    QTest::addColumn<bool>("uses");
    QTest::addColumn<QByteArray>("after");
    // f2 removed (row 1): sums and averages of volumes name rows 1-based.
    QTest::newRow("sum below and above") << int(formula::modeSum) << typeTableVol << slotsOf({1, 3, 0, 5})
                                         << typeTableVol << 1 << false << QByteArray("010200040000");
    QTest::newRow("sum naming the row") << int(formula::modeSum) << typeTableVol << slotsOf({2})
                                        << typeTableVol << 1 << true << QByteArray("020000000000");
    QTest::newRow("another table's row") << int(formula::modeSum) << typeTableTemp << slotsOf({3})
                                         << typeTableVol << 1 << false << QByteArray("030000000000");
    QTest::newRow("average") << int(formula::modeAvg) << typeTableTemp << slotsOf({4, 6}) << typeTableTemp
                             << 2 << false << QByteArray("030500000000");
    // Argument formulas name each argument's table 0-based; 0xFF is none.
    QTest::newRow("mass F(f3,t1,p0) without f2")
        << int(formula::modeMass) << typeTableMass << slotsOf({2, 0, 0xFF}) << typeTableVol << 1 << false
        << QByteArray("0100ff000000");
    QTest::newRow("heat naming t3") << int(formula::modeHeat) << typeTableEnergy << slotsOf({0, 1, 2, 0, 0})
                                    << typeTableTemp << 2 << true << QByteArray("000102000000");
    QTest::newRow("heat without t1") << int(formula::modeHeat) << typeTableEnergy << slotsOf({0, 1, 2, 0, 0})
                                     << typeTableTemp << 0 << false << QByteArray("000001000000");
    QTest::newRow("heat without p1 keeps none")
        << int(formula::modeHeat) << typeTableEnergy << slotsOf({0, 1, 2, 0xFF, 1}) << typeTablePress << 0
        << false << QByteArray("000102ff0000");
    // The 743's gas and vapour formulas: 0-based arguments; its range extension 1-based pressures.
    QTest::newRow("F(p2,p4,t3) without p3") << int(formula::modeDpPT) << typeTableVol << slotsOf({1, 3, 2})
                                            << typeTablePress << 2 << false << QByteArray("010202000000");
    QTest::newRow("F(f1,t2,p16) without f1") << int(formula::modeVTP) << typeTableMass << slotsOf({0, 1, 15})
                                             << typeTableVol << 0 << true << QByteArray("00010f000000");
    QTest::newRow("range p2,p16 without p10") << int(formula::modeRange) << typeTablePress << slotsOf({2, 16})
                                              << typeTablePress << 9 << false << QByteArray("020f00000000");
}

void TestRowRefs::slotRenumbering()
{
    QFETCH(int, mode);
    QFETCH(QTypeTable, own);
    QFETCH(TSlots, before);
    QFETCH(QTypeTable, removedTable);
    QFETCH(int, removedRow);
    QFETCH(bool, uses);
    QFETCH(QByteArray, after);
    const TRow removed{removedTable, removedRow};
    QCOMPARE(slotsUse(before, mode, own, removed), uses);
    TSlots s = before;
    if (!uses) {
        renumberSlots(s, mode, own, removed);
        QCOMPARE(hex(s), after);
    }
}

void TestRowRefs::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("after");
    QTest::newRow("sum") << "+f1+f12-f3" << typeTableVol << 1 << "+f1+f11-f2";
    QTest::newRow("other letters stay") << "F(f3,t3,p3)" << typeTableTemp << 0 << "F(f3,t2,p3)";
    QTest::newRow("none stays none") << "F(g0,t1,t2,p0,p0)" << typeTableMass << 0 << "F(g0,t1,t2,p0,p0)";
    QTest::newRow("placeholder") << "Input the formula" << typeTableVol << 0 << "Input the formula";
}

void TestRowRefs::texts()
{
    QFETCH(QString, text);
    QFETCH(QTypeTable, table);
    QFETCH(int, row);
    QFETCH(QString, after);
    QCOMPARE(renumberedText(text, {table, row}), after);
}

void TestRowRefs::wholeForm()
{
    // Volumes: f1, f2, f3 = f1+f2 (sum), f4 = Vmax of f3; temperatures: t1 averaged by volume f3.
    std::map<std::pair<int, int>, TSlots> image;
    image[{typeTableVol, 2}] = slotsOf({1, 2});
    const TSlotAccess access = [&](QTypeTable t, int r) { return image[{int(t), r}].data(); };
    TFormLinks links;
    links[typeTableVol] << TRowLinks{} << TRowLinks{} << TRowLinks{formula::modeSum, 0, -1, 0}
                        << TRowLinks{-1, 3, -1, 0};
    links[typeTableTemp] << TRowLinks{-1, 0, typeTableVol, 2};
    clearVelorConfig();
    const subsyst::TSystImage syst = subsyst::systImageOf(typeDev741);
    quint8(&d)[kSystDescriptionLen] = g_cfg741.systDescription;
    d[0] = 0x13;
    d[1] = 0xB0;
    d[2] = 0xFF;

    // f2 is a sum's operand; f3 is watched, averaged by and in a subsystem.
    TUsers u = users(links, access, d, {typeTableVol, 1});
    QCOMPARE(u.rows.size(), 1);
    QCOMPARE(u.rows[0].iRow, 2);
    u = users(links, access, d, {typeTableVol, 2});
    QCOMPARE(u.rows.size(), 2);
    QCOMPARE(u.subsystems, QList<int>());
    u = users(links, access, d, {typeTableVol, 3});
    QCOMPARE(u.subsystems, QList<int>{0});
    QVERIFY(users(links, access, d, {typeTableVol, 0}).rows.size() == 1);

    // f1 goes (as if its user had been changed): everything below moves up.
    image[{typeTableVol, 2}] = slotsOf({2, 2});
    renumber(links, access, syst, {typeTableVol, 0});
    QCOMPARE(hex(image[{typeTableVol, 2}]), QByteArray("010100000000"));
    QCOMPARE(links[typeTableVol][3].iWatched, 2);
    QCOMPARE(links[typeTableTemp][0].iCoherenceChannel, 1);
    QCOMPARE(int(d[0]), 0x12); // the subsystem follows its channel
    QCOMPARE(int(g_cfg741.bSystChanged), 1);

    // t1 goes: no code moves, the stream and its flag stay.
    g_cfg741.bSystChanged = 0;
    renumber(links, access, syst, {typeTableTemp, 0});
    QCOMPARE(int(d[0]), 0x12);
    QCOMPARE(int(g_cfg741.bSystChanged), 0);
}

void TestRowRefs::banks()
{
    // Rows name banks by their combo index: 0 none, k + 1 bank k; -2 no combo.
    QList<int> choices{1, 3, 0, -2, 3};
    QCOMPARE(bankUsers(choices, 0), QList<int>{0});
    QCOMPARE(bankUsers(choices, 2), (QList<int>{1, 4}));
    QCOMPARE(bankUsers(choices, 1), QList<int>{});
    renumberBanks(choices, 1); // bank 2 goes: bank 3 becomes bank 2
    QCOMPARE(choices, (QList<int>{1, 2, 0, -2, 2}));
}

QTEST_MAIN(TestRowRefs)
#include "tst_rowrefs.moc"
