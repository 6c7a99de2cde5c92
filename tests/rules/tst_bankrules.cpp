// The calculation banks of a 743 configuration: the bytes a new bank of each
// kind stores, the check of typed values, a stored bank shown and stored
// again, and what the removal of a bank does to the records.
#include "rules/bankrules.h"

#include <QtTest>
#include <cstring>

using namespace bankrules;

namespace {

// Hex of the record's whole storage in memory order, so a comparison covers every byte, including
// fields the test never sets.
QByteArray hexOf(const TAppendixBank743 &bank)
{
    return QByteArray(reinterpret_cast<const char *>(&bank), int(sizeof(bank))).toHex();
}

// A record filled with 0xFF counts as not in use. Its idCalc then reads as -1, as the removal test
// relies on.
TAppendixBank743 unused()
{
    TAppendixBank743 bank;
    std::memset(&bank, 0xFF, sizeof(bank));
    return bank;
}

} // namespace

class TestBankRules : public QObject
{
    Q_OBJECT

private slots:
    void newBankOfEachKind_data();
    void newBankOfEachKind();
    void typedValues_data();
    void typedValues();
    void numbersInRange();
    void storedBankShownAndStoredAgain();
    void removal();
};

// Each row gives a kind index, the default column that kindColumn must return for it, and the
// bytes writeBank stores from that column. Cells that do not apply to the kind hold kDash.
void TestBankRules::newBankOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QByteArray>("bytes"); // written over a record not in use: rH, tp, rP stay 0xFF
    const QString d = kDash;
    QTest::newRow("gas, v t p") << 0 << QStringList{"1-Vgas std vtp",
                                                    "1-Gerg91",
                                                    "0.675",
                                                    "0.79",
                                                    "0.12",
                                                    "0",
                                                    d,
                                                    d,
                                                    d,
                                                    d,
                                                    d,
                                                    d,
                                                    d,
                                                    d,
                                                    d,
                                                    d,
                                                    d,
                                                    d,
                                                    d,
                                                    d}
                                << QByteArray(
                                       "00000000cdcc2c3f713d4a3f8fc2f53d000000000000000000000000c842000096"
                                       "4300000000000000000000c84201000000a0420200ffffffffffffffffffff00ff");
    QTest::newRow("vapour, v t p")
        << 1
        << QStringList{"2-Saturated/superheated\nvapor at vtp",
                       d,
                       d,
                       d,
                       d,
                       d,
                       "1-Method 1",
                       "2-Alarm",
                       "100",
                       "300",
                       "0",
                       d,
                       d,
                       d,
                       d,
                       d,
                       d,
                       d,
                       d,
                       d}
        << QByteArray(
               "010000003333333f713d4a3f8fc2f53d000000000000010000000000c842000096430000000000000000000"
               "0c84201000000a0420200ffffffffffffffffffff00ff");
    QTest::newRow("gas, narrowing device")
        << 2
        << QStringList{"3-Vgas std at dP on\nnarrowing device",
                       "1-Gerg91",
                       "0.675",
                       "0.79",
                       "0.12",
                       "0",
                       d,
                       d,
                       d,
                       d,
                       d,
                       "0",
                       "100",
                       "1-35L",
                       "60",
                       "1-35L",
                       "0.2",
                       "1",
                       "0.04",
                       "2-Three radius"}
        << QByteArray(
               "02000000cdcc2c3f713d4a3f8fc2f53d000000000000000000000000c842000096430000000000000000000"
               "0c8420000000070420000cdcc4c3e01000ad7233d01ff");
    QTest::newRow("vapour, narrowing device")
        << 3
        << QStringList{"4-Vapor at dP on\nnarrowing device",
                       d,
                       d,
                       d,
                       d,
                       d,
                       "1-Method 1",
                       "2-Alarm",
                       "100",
                       "300",
                       "0",
                       "0",
                       "100",
                       "1-35L",
                       "60",
                       "1-35L",
                       "0.2",
                       "1",
                       "0.04",
                       "2-Three radius"}
        << QByteArray(
               "030000003333333f713d4a3f8fc2f53d000000000000010000000000c842000096430000000000000000000"
               "0c8420000000070420000cdcc4c3e01000ad7233d01ff");
}

// Writing over an unused record shows that fields with no cell in the column keep their 0xFF
// bytes.
void TestBankRules::newBankOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, cells);
    QFETCH(QByteArray, bytes);
    QCOMPARE(kindColumn(kind), cells);
    TAppendixBank743 bank = unused();
    writeBank(bank, cells);
    QCOMPARE(hexOf(bank), bytes);
}

// Each row gives a table row index, a kind, the text as typed and the text checkedValue keeps. A
// comma is taken as a decimal point. A value above its range is clamped to the top, for example
// "5" becomes "0.89" for kind 2. Text that is not a number, or a negative pc, gives "0.661". A row
// that does not apply to the kind gives kDash. Kind 7, which has no name, accepts every row.
void TestBankRules::typedValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("pc with a comma") << 2 << 0 << "0,7"
                                     << "0.7";
    QTest::newRow("pc above its range") << 2 << 2 << "5"
                                        << "0.89";
    QTest::newRow("pc no number") << 2 << 0 << "abc"
                                  << "0.661";
    QTest::newRow("pc negative") << 2 << 0 << "-1"
                                 << "0.661";
    QTest::newRow("pc of a vapour") << 2 << 1 << "0.7" << kDash;
    QTest::newRow("nitrogen") << 3 << 0 << "150"
                              << "100";
    QTest::newRow("humidity") << 10 << 3 << "40"
                              << "30";
    QTest::newRow("Amin of a gas") << 8 << 0 << "5" << kDash;
    QTest::newRow("Amin of a vapour") << 8 << 1 << "-5"
                                      << "0";
    QTest::newRow("cutoff at v t p") << 11 << 1 << "12.5" << kDash;
    QTest::newRow("cutoff on a narrowing device") << 11 << 2 << "12.5"
                                                  << "12.5";
    QTest::newRow("roughness too large") << 16 << 3 << "1e9"
                                         << "1000";
    QTest::newRow("period not whole") << 17 << 2 << "12.7"
                                      << "0";
    QTest::newRow("period too long") << 17 << 3 << "2000"
                                     << "1000";
    QTest::newRow("kind without a name uses every row") << 2 << 7 << "0.8"
                                                        << "0.8";
}

void TestBankRules::typedValues()
{
    QFETCH(int, row);
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(checkedValue(row, kind, typed), kept);
    // checkedValue must leave its own output unchanged, so a value shown again in the table is not
    // altered.
    QCOMPARE(checkedValue(row, kind, kept), kept); // a kept value stays as it is
}

// An empty string gives the lower bound, but "nan" gives 0 rather than either bound. "-3" is
// clamped up to 0.5. For integers, "7" is clamped down to 5, and "1,5" gives the lower bound 2.
void TestBankRules::numbersInRange()
{
    QCOMPARE(toFloatInRange("1,033", -9999999, 9999999), 1.033f);
    QCOMPARE(toFloatInRange("", 0.5f, 2), 0.5f);
    QCOMPARE(toFloatInRange("nan", 0.5f, 2), 0.0f);
    QCOMPARE(toFloatInRange("-3", 0.5f, 2), 0.5f);
    QCOMPARE(toIntInRange("7", 0, 5), 5);
    QCOMPARE(toIntInRange("1,5", 2, 5), 2);
    QCOMPARE(sLimits(0), (QStringList{"100", "300"}));
    QCOMPARE(sLimits(2), (QStringList{"1", "87.61"}));
}

void TestBankRules::storedBankShownAndStoredAgain()
{
    // A gas bank on a narrowing device, with codes beyond their lists: shown
    // by their numbers, stored again as they were.
    TAppendixBank743 bank = unused();
    // Starts from the default gas column on a narrowing device, then sets codes past the ends of
    // their lists.
    writeBank(bank, kindColumn(calcGasStdDp));
    bank.ALG = 5;
    bank.tt = 1;
    bank.ts = 12;
    bank.spos = 9;
    bank.tp = 7;
    const QStringList steels{"1-35L", QString::fromUtf8("2-Сталь, 20")};
    const QStringList cells = bankColumn(bank, steels);
    // A code with no name in its list is shown as its value plus one followed by a dash: ALG 5
    // shows "6-", ts 12 shows "13-" and spos 9 shows "10-". tt 1 is inside the steel list and
    // shows its second entry. tp is shown as a plain number.
    QCOMPARE(cells.mid(0, 2), (QStringList{"3-Vgas std at dP on\nnarrowing device", "6-"}));
    QCOMPARE(cells.at(rowTt), QString::fromUtf8("2-Сталь, 20"));
    QCOMPARE(cells.at(rowTs), QString("13-"));
    QCOMPARE(cells.at(rowTp), QString("7"));
    QCOMPARE(cells.at(rowSpos), QString("10-"));
    // Rows 6 to 10 do not apply to a gas bank and show kDash.
    QCOMPARE(cells.mid(6, 5), (QStringList{kDash, kDash, kDash, kDash, kDash}));
    TAppendixBank743 again = unused();
    writeBank(again, cells);
    // Storing the shown column again must give back exactly the same bytes, including the codes
    // past their lists.
    QCOMPARE(hexOf(again), hexOf(bank));
}

void TestBankRules::removal()
{
    TAppendixBank743 banks[kMaxBanks];
    for (int k = 0; k < kMaxBanks; ++k)
        banks[k] = unused();
    QStringList column = kindColumn(calcGasStdVtp);
    for (int k = 0; k < 3; ++k) {
        // Row 5 holds Un, so the three banks get Un values 0, 1 and 2. That is why banks[1].Un
        // reads 2 after the middle bank is removed.
        column[5] = QString::number(k);
        writeBank(banks[k], column);
    }
    // The other kMaxBanks - 3 records are still all 0xFF and are not counted.
    QCOMPARE(banksInUse(banks), 3);
    // The middle one goes: the third moves up whole, its old place is not in use.
    removeBank(banks, 1);
    QCOMPARE(banksInUse(banks), 2);
    QCOMPARE(banks[1].Un, 2.0f);
    QCOMPARE(hexOf(banks[2]), hexOf(unused()));
    // The table's two columns written back: the record after them is not in use.
    writeBanks(banks, {bankColumn(banks[0], {}), bankColumn(banks[1], {})});
    QCOMPARE(banks[2].idCalc, qint16(-1));
    // The choice list is "not selected" followed by one number for each bank in use.
    QCOMPARE(bankChoiceItems(2), (QStringList{"not selected", "1", "2"}));
}

QTEST_GUILESS_MAIN(TestBankRules)
#include "tst_bankrules.moc"
