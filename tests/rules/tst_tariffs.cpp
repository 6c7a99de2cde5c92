// The tariff schedule as the tariff dialogs read and store it: the checks of
// a pattern and of the changed days, what a store writes, and the list of
// tariff channels rebuilt from one image.
#include "images/globals.h"
#include "rules/tariffs.h"

#include <QtTest>
#include <cstring>

using namespace tariffs;

// QTest columns and QFETCH need the row-cell list as a registered metatype, so the cells columns
// of patternCheck_data and daysCheck_data rely on this line.
Q_DECLARE_METATYPE(QList<TRowCells>)

namespace {

/// Rows written "7:C1 23:C2"; a missing cell is "-" (no item).
QList<TRowCells> rows(const QString &s)
{
    QList<TRowCells> list;
    const QStringList parts = s.split(' ', Qt::SkipEmptyParts);
    for (const QString &p : parts) {
        const QStringList c = p.split(':');
        // A "-" cell becomes a null QString, the cell nobody filled. "_" turns into a blank, so
        // "Day_off" reads "Day off" and "7:_" gives a tariff of one space. A token with no ":"
        // gets an empty second cell through value().
        auto cell = [](const QString &t) { return t == "-" ? QString() : QString(t).replace('_', ' '); };
        list << TRowCells{cell(c.value(0)), cell(c.value(1))};
    }
    return list;
}

// Writes points as "hour:tariff" joined by spaces, e.g. {7,1},{23,2} gives "7:1 23:2". No point
// gives "", which every failing case expects.
QString pointsText(const QList<TSwitchPoint> &points)
{
    QStringList list;
    for (const TSwitchPoint &p : points)
        list << QStringLiteral("%1:%2").arg(p.iHour).arg(p.iTariff);
    return list.join(' ');
}

// Day-type names handed to readChangedDays. A day-type cell has to match one of them, so "Sunday"
// is refused while "Holiday" and "Day off" are read as dayHoliday and dayOff.
const QStringList kDayTexts{"Working day", "Day off", "Holiday"};

} // namespace

class TestTariffs : public QObject
{
    Q_OBJECT

private slots:
    void patternCheck_data();
    void patternCheck();
    void patternStore();
    void patternShown();
    void dates_data();
    void dates();
    void daysCheck_data();
    void daysCheck();
    void daysStore();
    void tablesByType();
    void electChannelsRebuilt();
};

// Each row gives the cells, the expected error, the index of the row blamed (-1 when none) and the
// points as pointsText writes them. Six rows are accepted, a seventh gives TooManyRows at index 6,
// and tariff letters are read in either case.
void TestTariffs::patternCheck_data()
{
    QTest::addColumn<QList<TRowCells>>("cells");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("points");
    const int ok = int(TPatternError::None);
    QTest::newRow("two switch points") << rows("7:C1 23:C2") << ok << -1 << "7:1 23:2";
    QTest::newRow("no switch point") << rows("") << ok << -1 << "";
    QTest::newRow("six") << rows("0:C1 4:C2 8:C3 12:C4 16:C1 20:C2") << ok << -1
                         << "0:1 4:2 8:3 12:4 16:1 20:2";
    QTest::newRow("lower-case tariff") << rows("7:c2") << ok << -1 << "7:2";
    QTest::newRow("seven") << rows("0:C1 1:C1 2:C1 3:C1 4:C1 5:C1 6:C1") << int(TPatternError::TooManyRows)
                           << 6 << "";
    QTest::newRow("repeated hour") << rows("7:C1 23:C2 7:C3") << int(TPatternError::RepeatedHour) << 2 << "";
    // Row 0 has no tariff, yet the repeat at row 1 is what is reported, not EmptyCell at row 0.
    QTest::newRow("repeated hour before an empty cell")
        << rows("7:- 7:C2") << int(TPatternError::RepeatedHour) << 1 << "";
    // Two empty hours are not taken as the same hour; the first empty cell, row 0, is blamed.
    QTest::newRow("empty hours are not repeats")
        << rows("-:C1 -:C2") << int(TPatternError::EmptyCell) << 0 << "";
    QTest::newRow("tariff never chosen") << rows("7:C1 23:-") << int(TPatternError::EmptyCell) << 1 << "";
    // A tariff of one blank counts as empty, not as a bad tariff.
    QTest::newRow("blank tariff") << rows("7:_") << int(TPatternError::EmptyCell) << 0 << "";
    // Hours must be whole numbers from 0 to 23. 24, negatives, trailing letters, fractions and
    // 1000 all give BadHour at the second row.
    for (const char *h : {"24", "25", "-1", "7a", "07.5", "1000"})
        QTest::addRow("hour %s", h) << rows(QStringLiteral("6:C1 %1:C2").arg(h))
                                    << int(TPatternError::BadHour) << 1 << "";
    // Only C1 to C4 pass (C4 is accepted in "six", C5 is refused here). A bare digit, a lone C,
    // another letter or trailing text give BadTariff.
    for (const char *t : {"C0", "C5", "C9", "2", "C", "D2", "C1x"})
        QTest::addRow("tariff %s", t)
            << rows(QStringLiteral("6:%1").arg(t)) << int(TPatternError::BadTariff) << 0 << "";
}

void TestTariffs::patternCheck()
{
    QFETCH(QList<TRowCells>, cells);
    QFETCH(int, error);
    QFETCH(int, row);
    QFETCH(QString, points);
    const TPatternCheck check = readPattern(cells);
    QCOMPARE(int(check.error), error);
    QCOMPARE(check.iRow, row);
    QCOMPARE(pointsText(check.points), points);
}

void TestTariffs::patternStore()
{
    // Entry e starts as hour e, tariff e % 4 + 1 (entry 4 is 04 01), and entry 5 as ff ff, so the
    // hex shows which entries a store left untouched.
    TTimeTariff row[kTariffPoints];
    for (int e = 0; e < kTariffPoints; ++e)
        row[e] = {quint8(e), quint8(e % 4 + 1)};
    row[5] = {0xFF, 0xFF};
    // Three points into a row of five: entry 3 ends the row, entry 4 stays.
    storePattern(row, {{7, 1}, {12, 3}, {23, 2}});
    // Each entry is two bytes, hour then tariff, so 7, 12 and 23 show as 07, 0c and 17. After the
    // three points comes one ff ff entry, and entry 4 keeps its 04 01.
    const QByteArray got(reinterpret_cast<const char *>(row), sizeof(row));
    QCOMPARE(got.toHex(), QByteArray("0701"
                                     "0c03"
                                     "1702"
                                     "ffff"
                                     "0401"
                                     "ffff"));
    // Six points leave no ending entry.
    storePattern(row, {{0, 1}, {4, 2}, {8, 3}, {12, 4}, {16, 1}, {20, 2}});
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(row), sizeof(row)).toHex(), QByteArray("0001"
                                                                                              "0402"
                                                                                              "0803"
                                                                                              "0c04"
                                                                                              "1001"
                                                                                              "1402"));
    // No point: the row is empty.
    storePattern(row, {});
    // With no point, entry 0 itself is the ending entry, so nothing is read back and its tariff
    // byte is 0xFF as well.
    QCOMPARE(patternPoints(row), QList<TSwitchPoint>{});
    QCOMPARE(row[0].iTariff, quint8(0xFF));
}

void TestTariffs::patternShown()
{
    TTimeTariff row[kTariffPoints];
    // Every byte is 0x01, so each entry is hour 1, tariff 1.
    std::memset(row, 0x01, sizeof(row));
    row[1].iHour = 0xFF; // ends the row, whatever follows
    QCOMPARE(pointsText(patternPoints(row)), QString("1:1"));
    std::memset(row, 0x02, sizeof(row));
    // With no 0xFF hour anywhere, reading stops at the row's end, so all kTariffPoints entries
    // come back.
    QCOMPARE(patternPoints(row).size(), kTariffPoints);
    // hourText and tariffText give the forms readPattern accepts: a plain hour and a C-prefixed
    // tariff.
    QCOMPARE(hourText(7), QString("7"));
    QCOMPARE(tariffText(3), QString("C3"));
}

void TestTariffs::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    // Dates are day.month with one or two digits each, and blanks around them are allowed. 29.02
    // passes because no year is given. Days past a month's length, zero parts, month 13, a year, a
    // comma, a sign or three digits all fail.
    QTest::newRow("05.01") << "05.01" << true << 5 << 1;
    QTest::newRow("5.1") << "5.1" << true << 5 << 1;
    QTest::newRow("blanks around") << " 31.12 " << true << 31 << 12;
    QTest::newRow("29.02, any year") << "29.02" << true << 29 << 2;
    for (const char *s : {"30.02", "31.02", "31.04", "00.05", "12.13", "12.00", "1205", "a.b", "",
                          "05.01.2020", "05,01", "-1.05", "005.01"})
        QTest::addRow("'%s'", s) << QString(s) << false << 0 << 0;
}

void TestTariffs::dates()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, day);
    QFETCH(int, month);
    // d and m are compared only when the text is valid.
    quint8 d = 0, m = 0;
    QCOMPARE(parseDate(text, &d, &m), valid);
    if (valid) {
        QCOMPARE(int(d), day);
        QCOMPARE(int(m), month);
        // dateText's output must parse again, so the two stay inverse.
        QCOMPARE(parseDate(dateText(d, m), &d, &m), true);
    }
}

void TestTariffs::daysCheck_data()
{
    QTest::addColumn<QList<TRowCells>>("cells");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("days");
    // "Day_off" becomes "Day off" through rows(). Every failing case expects no day to be read.
    QTest::newRow("two days") << rows("05.01:Holiday 01.05:Day_off") << int(TDaysError::None) << -1 << 2;
    QTest::newRow("none") << rows("") << int(TDaysError::None) << -1 << 0;
    QTest::newRow("day type missing")
        << rows("05.01:Holiday 08.03:-") << int(TDaysError::EmptyCell) << 1 << 0;
    // A blank date gives EmptyCell, not BadDate.
    QTest::newRow("date emptied") << rows("_:Holiday") << int(TDaysError::EmptyCell) << 0 << 0;
    QTest::newRow("31.02 typed in place")
        << rows("05.01:Holiday 31.02:Holiday") << int(TDaysError::BadDate) << 1 << 0;
    QTest::newRow("no point") << rows("0501:Holiday") << int(TDaysError::BadDate) << 0 << 0;
    QTest::newRow("typed day type") << rows("05.01:Sunday") << int(TDaysError::BadDayType) << 0 << 0;
}

void TestTariffs::daysCheck()
{
    QFETCH(QList<TRowCells>, cells);
    QFETCH(int, error);
    QFETCH(int, row);
    QFETCH(int, days);
    const TDaysCheck check = readChangedDays(cells, kDayTexts);
    QCOMPARE(int(check.error), error);
    QCOMPARE(check.iRow, row);
    QCOMPARE(check.days.size(), days);
    // Only the two-day row has entries to check. Each TDayEntry is day, month, type.
    if (check.ok() && days == 2) {
        QCOMPARE(check.days[0], (TDayEntry{5, 1, dayHoliday}));
        QCOMPARE(check.days[1], (TDayEntry{1, 5, dayOff}));
    }
}

void TestTariffs::daysStore()
{
    TChangedDay days[kChangedDays];
    // The bytes start at 0x07 so an untouched entry shows. Each entry is three bytes, day, month,
    // type: {5,1,3} is 05 01 03. After two entries comes ff ff ff, and the fourth entry stays 07
    // 07 07. Only the first 12 bytes are compared.
    std::memset(days, 0x07, sizeof(days));
    storeChangedDays(days, {{5, 1, 3}, {1, 5, 2}});
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(days), 12).toHex(), QByteArray("050103"
                                                                                      "010502"
                                                                                      "ffffff"
                                                                                      "070707"));
    // changedDayList reads up to the ff ff ff entry, which gives the two stored days.
    QCOMPARE(changedDayList(days).size(), 2);

    QList<TDayEntry> thirty;
    // Filling all kChangedDays places leaves no ending entry. The list still reads back whole, and
    // the last place holds day kChangedDays.
    for (int i = 0; i < kChangedDays; ++i)
        thirty << TDayEntry{quint8(i + 1), 3, 1};
    storeChangedDays(days, thirty);
    QCOMPARE(changedDayList(days), thirty);
    QCOMPARE(days[kChangedDays - 1].iDay, quint8(30));

    // Clearing every changed day empties the whole table.
    storeChangedDays(days, {});
    // Unlike storePattern with no point, clearing sets every byte to 0xFF, not only the first
    // entry.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(days), sizeof(days)),
             QByteArray(sizeof(days), char(0xFF)));
}

void TestTariffs::tablesByType()
{
    // The type number picks the global tables: 742 gives the old configuration, 7421 and 7423 the
    // new one, and 0 gives tables that are not valid.
    QCOMPARE(tariffTables(741).pTimeTariffs, &g_cfg741.timeTariffs);
    QCOMPARE(tariffTables(742).pChangedDays, &g_cfg742Old.changedDays);
    QCOMPARE(tariffTables(7421).pTimeTariffs, &g_cfg742New.timeTariffs);
    QCOMPARE(tariffTables(7423).pTimeTariffs, &g_cfg742New.timeTariffs);
    QCOMPARE(tariffTables(743).pChangedDays, &g_cfg743.changedDays);
    QVERIFY(!tariffTables(0).isValid());
}

void TestTariffs::electChannelsRebuilt()
{
    // Starts from a cleared configuration so the lists depend only on what this test sets.
    clearVelorConfig();
    // Channels of an earlier configuration are gone after a rebuild.
    g_listElectChannels = {0x20, 0x30};
    g_cfg743.timeTariffs[0][0].iTariff = 3;
    rebuildElectChannels(743);
    // The list is replaced, not added to: the 0x30 set before is gone.
    QCOMPARE(g_listElectChannels, (QList<quint8>{0x20, 0x10}));
    rebuildElectChannels(7421);
    QCOMPARE(g_listElectChannels, (QList<quint8>{0x00, 0x10}));
    // 0xFF everywhere leaves 741's tables without any point, and its list comes out empty.
    std::memset(g_cfg741.timeTariffs, 0xFF, sizeof(g_cfg741.timeTariffs));
    rebuildElectChannels(741);
    QVERIFY(g_listElectChannels.isEmpty());
    g_listElectChannels = {0x00};
    // An unknown type empties the list as well.
    rebuildElectChannels(0);
    QVERIFY(g_listElectChannels.isEmpty());
}

QTEST_APPLESS_MAIN(TestTariffs)
#include "tst_tariffs.moc"
