// The programming map around the channel tables: subsystems and archived
// parameters (2.9, 2.10), changed days and tariffs (2.7, 2.8), the 743
// calculation banks (2.6), section 1 and the skeleton of the whole map.
#include "docfixtures.h"
#include "documents/programmingmap.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

using docfixtures::row;
using docs::QProgrammingMap;
using docs::TDocImage;

// QtTest runs each private slot below as one test; a slot ending in _data builds the table its
// namesake reads with QFETCH, and the namesake runs once per newRow.
class TestMapSections : public QObject
{
    Q_OBJECT

private slots:
    void archivedParameters_data();
    void archivedParameters();
    void twelveSubsystemsOn741();
    void archivedNamesAreEscaped();
    void sixteenNamesUnderOldRules();
    void changedDays_data();
    void changedDays();
    void tariffs_data();
    void tariffs();
    void tariffsReadTheirOwnRecord();
    void banks_data();
    void banks();
    void steelList();
    void converterRows();
    void skeleton_data();
    void skeleton();
    void deviceTextsAreEscaped();
};

namespace {

// Cell text the bank table shows where a group has no value for a row; the expected cell lists
// below use it for those cells.
const QString D = QStringLiteral("---");

} // namespace

void TestMapSections::archivedParameters_data()
{
    // Each stream value becomes one byte of the subsystem description; in the expected rows, 0xB0
    // moves later entries to the next subsystem and 0xFF ends the list.
    QTest::addColumn<QList<int>>("stream");
    QTest::addColumn<QString>("rows");
    // Traced: 0x31 gives t2 named T2 and 0x11 gives f2 named V2, both in S1; 0xD1 to 0xD5 and 0xC0
    // add no row; after 0xB0, 0x12 gives f3 in S2.
    QTest::newRow("fixed entries, two subsystems")
        << QList<int>{0x31, 0x11, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xC0, 0xB0, 0x12, 0xC0, 0xB0, 0xFF}
        << row({"1", "t2", "T2", "S1"}) + row({"2", "f2", "V2", "S1"}) + row({"3", "f3", "V3", "S2"});
    // 0x83 after one 0xB0 gives row f4 named C3 in S2, so this entry takes its name from a list
    // other than the volume names.
    QTest::newRow("tariff 3 in the second subsystem")
        << QList<int>{0x10, 0xB0, 0x83, 0xB0, 0xFF}
        << row({"1", "f1", "V1", "S1"}) + row({"2", "f4", "C3", "S2"});
    // One row per entry: 0x2F gives g16/G16, 0x3B t12/T12, 0x40 p1/P1, 0x51 q2/Q2, and 0x60, 0x71,
    // 0x92 give f1, f2, f3 named C1, C2, C4.
    QTest::newRow("every kind") << QList<int>{0x2F, 0x3B, 0x40, 0x51, 0x60, 0x71, 0x92, 0xFF}
                                << row({"1", "g16", "G16", "S1"}) + row({"2", "t12", "T12", "S1"}) +
                                       row({"3", "p1", "P1", "S1"}) + row({"4", "q2", "Q2", "S1"}) +
                                       row({"5", "f1", "C1", "S1"}) + row({"6", "f2", "C2", "S1"}) +
                                       row({"7", "f3", "C4", "S1"});
    // 0x00, 0x0F, 0xA3, 0xE1 and 0xFE between the entries give no row and use no number, so the
    // three entries are still numbered 1 to 3.
    QTest::newRow("skipped bytes keep the numbering")
        << QList<int>{0x00, 0x10, 0x0F, 0xA3, 0xE1, 0x11, 0xFE, 0x12, 0xFF}
        << row({"1", "f1", "V1", "S1"}) + row({"2", "f2", "V2", "S1"}) + row({"3", "f3", "V3", "S1"});
    // 0xFF in the first byte ends the list at once: the entries after it give no row and the table
    // is empty.
    QTest::newRow("stream beginning with its end") << QList<int>{0xFF, 0x10, 0xB0} << QString();
    QList<int> full;
    // Fills the whole description with no 0xFF; only the 0x1F in its last byte gives a row (f16,
    // V16), the 0xD1 bytes giving none.
    for (int i = 0; i < kSystDescriptionLen; ++i)
        full << (i == 54 ? 0x1F : 0xD1);
    QTest::newRow("55 entries without an end") << full << row({"1", "f16", "V16", "S1"});
}

void TestMapSections::archivedParameters()
{
    QFETCH(QList<int>, stream);
    QFETCH(QString, rows);
    // Through each model's image: names and stream where that model keeps them.
    for (int model : {741, 742, 7421, 743}) {
        // Resets the configs before each model, so each pass sees only what this loop writes into
        // that model's image.
        clearVelorConfig();
        docfixtures::withImage(model, [&](auto &img) {
            for (int i = 0; i < kChannelsPerTable; ++i) {
                docfixtures::setText(img.volParams[i].sName, QStringLiteral("V%1").arg(i + 1));
                docfixtures::setText(img.tempParams[i].sName, QStringLiteral("T%1").arg(i + 1));
                docfixtures::setText(img.pressParams[i].sName, QStringLiteral("P%1").arg(i + 1));
                docfixtures::setText(img.massParams[i].sName, QStringLiteral("G%1").arg(i + 1));
                docfixtures::setText(img.energyParams[i].sName, QStringLiteral("Q%1").arg(i + 1));
            }
            docfixtures::setText(img.systNames[0], QStringLiteral("S1"));
            docfixtures::setText(img.systNames[1], QStringLiteral("S2"));
            // Zeroes the whole description first, so bytes past a short stream are 0x00, which
            // gives no row.
            memset(img.systDescription, 0, sizeof(img.systDescription));
            for (int i = 0; i < stream.size() && i < kSystDescriptionLen; ++i)
                img.systDescription[i] = quint8(stream[i]);
        });
        // Table 6 is the archived-parameter table; the failure message names the model that did
        // not match.
        QVERIFY2(QProgrammingMap::configTable(*docs::docImageOf(model), 6) == rows,
                 qPrintable(QString::number(model)));
    }
}

void TestMapSections::twelveSubsystemsOn741()
{
    // More subsystems than the image has names: the names past the eighth
    // are empty, never the bytes that follow the names.
    TDocImage img = docfixtures::namedView(741);
    // Subsystem k gets one entry 0x10 + k, giving row f(k+1) named V(k+1), then 0xB0 moves on; the
    // appended 0xFF closes all twelve.
    QList<int> stream;
    for (int k = 0; k < 12; ++k)
        stream << 0x10 + k << 0xB0;
    docfixtures::setStream(img, stream << 0xFF);
    img.iCountSyst = 12;
    QString subsystems, archived;
    for (int k = 0; k < 12; ++k) {
        // Subsystems 9 to 12 expect an empty name in both the subsystem list (table 5) and the
        // archived table.
        const QString sName = k < 8 ? QStringLiteral("S%1").arg(k + 1) : QString();
        subsystems += row({QString::number(k + 1), sName});
        archived += row({QString::number(k + 1), QStringLiteral("f%1").arg(k + 1),
                         QStringLiteral("V%1").arg(k + 1), sName});
    }
    QCOMPARE(QProgrammingMap::configTable(img, 5), subsystems);
    QCOMPARE(QProgrammingMap::configTable(img, 6), archived);
    // With no subsystems counted the subsystem list is empty, even though the names and the stream
    // are still set.
    img.iCountSyst = 0;
    QCOMPARE(QProgrammingMap::configTable(img, 5), QString());
}

void TestMapSections::archivedNamesAreEscaped()
{
    TDocImage img = docfixtures::namedView(7421);
    // Names are set straight in the 7421 view; each holds <, > and &, so the expected cells show
    // every escape.
    img.volumes[0].sName = "<f>&";
    img.masses[0].sName = "<g>&";
    img.temperatures[0].sName = "<t>&";
    img.pressures[0].sName = "<p>&";
    img.energies[0].sName = "<q>&";
    // One entry per kind, high nibbles 1 to 5, each on channel 1 and all in subsystem S1.
    docfixtures::setStream(img, {0x10, 0x20, 0x30, 0x40, 0x50, 0xB0, 0xFF});
    QCOMPARE(QProgrammingMap::configTable(img, 6),
             row({"1", "f1", "&lt;f&gt;&amp;", "S1"}) + row({"2", "g1", "&lt;g&gt;&amp;", "S1"}) +
                 row({"3", "t1", "&lt;t&gt;&amp;", "S1"}) + row({"4", "p1", "&lt;p&gt;&amp;", "S1"}) +
                 row({"5", "q1", "&lt;q&gt;&amp;", "S1"}));
}

void TestMapSections::sixteenNamesUnderOldRules()
{
    // The 742 image here is read from g_cfg742Old; sixteen names are written and ten subsystems
    // counted.
    g_iDevType = 742;
    clearVelorConfig();
    for (int k = 0; k < 16; ++k)
        docfixtures::setText(g_cfg742Old.systNames[k], QStringLiteral("Система %1").arg(k + 1));
    g_cfg742Old.iCountSyst = 10;
    const TDocImage img = *docs::docImageOf(742);
    const QString s = QProgrammingMap::configTable(img, 5);
    // Unlike the 741 case above, names 9 and 10 come out of the image, so this record gives more
    // than eight names.
    QVERIFY(s.endsWith(row({"9", "Система 9"}) + row({"10", "Система 10"})));
}

void TestMapSections::changedDays_data()
{
    QTest::addColumn<QList<int>>("entries"); // day, month, type, ...
    QTest::addColumn<QString>("rows");
    QTest::newRow("none") << QList<int>{} << QString();
    // A free day (0xFF) in the first entry ends the list, so the valid entry after it is not
    // printed.
    QTest::newRow("first entry free") << QList<int>{0xFF, 3, 2, 5, 3, 2} << QString();
    // Type 2 prints Day off; day and month print two digits each, 5 and 3 giving 05.03.
    QTest::newRow("fifth of March, day off")
        << QList<int>{5, 3, 2}
        << "<tr><td align=\"center\">1</td><td align=\"center\">05.03</td><td align=\"center\">Day "
           "off</td></tr>";
    // Type 1 prints Working day and 3 Holiday; a month of 0xFF still prints, as 255, and types 0
    // and 4 print an empty cell.
    QTest::newRow("types and a month not in use")
        << QList<int>{1, 1, 1, 7, 1, 3, 9, 0xFF, 0, 12, 12, 4}
        << row({"1", "01.01", "Working day"}) + row({"2", "07.01", "Holiday"}) + row({"3", "09.255", ""}) +
               row({"4", "12.12", ""});
    QList<int> thirty;
    QString rows;
    // Builds kChangedDays entries, day i+1 of January with type 3, and their rows: every one is
    // printed, none dropped.
    for (int i = 0; i < kChangedDays; ++i) {
        thirty << i + 1 << 1 << 3;
        rows += row(
            {QString::number(i + 1), QStringLiteral("%1.01").arg(i + 1, 2, 10, QLatin1Char('0')), "Holiday"});
    }
    QTest::newRow("thirty, never more") << thirty << rows;
}

void TestMapSections::changedDays()
{
    QFETCH(QList<int>, entries);
    QFETCH(QString, rows);
    for (int model : {741, 742, 7421, 743}) {
        clearVelorConfig();
        docfixtures::withImage(model, [&](auto &img) {
            // Copies whole triples only, entry i from values 3i to 3i+2; entries not given keep
            // what clearVelorConfig left.
            for (int i = 0; i * 3 < entries.size(); ++i)
                img.changedDays[i] = {quint8(entries[i * 3]), quint8(entries[i * 3 + 1]),
                                      quint8(entries[i * 3 + 2])};
        });
        QVERIFY2(QProgrammingMap::changedDays(*docs::docImageOf(model)) == rows,
                 qPrintable(QString::number(model)));
    }
}

void TestMapSections::tariffs_data()
{
    // Entries of the three day types, hour and tariff per entry; the rest free.
    QTest::addColumn<QList<QList<int>>>("dayTypes");
    QTest::addColumn<QString>("rows");
    // Builds one centred cell; B is the blank cell printed where a day type has no entry in use.
    auto cell = [](const QString &s) { return "<td align=\"center\">" + s + "</td>"; };
    const QString B = cell(" ");
    // One row per entry position, with hour and tariff for each of the three day types: hours
    // print two digits, tariffs as C plus the number.
    QTest::newRow("default") << QList<QList<int>>{{7, 1, 23, 2}, {7, 2, 23, 2}, {7, 2, 23, 2}}
                             << "<tr>" + cell("07") + cell("C1") + cell("07") + cell("C2") + cell("07") +
                                    cell("C2") + "<tr>" + cell("23") + cell("C2") + cell("23") + cell("C2") +
                                    cell("23") + cell("C2");
    // Rows run to the longest list, three here; the shorter lists fill their cells in rows 2 and 3
    // with B.
    QTest::newRow("one longer day type")
        << QList<QList<int>>{{7, 1, 12, 3, 23, 2}, {7, 2}, {8, 4}}
        << "<tr>" + cell("07") + cell("C1") + cell("07") + cell("C2") + cell("08") + cell("C4") + "<tr>" +
               cell("12") + cell("C3") + B + B + B + B + "<tr>" + cell("23") + cell("C2") + B + B + B + B;
    // Entries after the end of a day type's list are not in use: blank.
    QTest::newRow("entry after the end prints blank")
        << QList<QList<int>>{{7, 1, 0xFF, 0xFF, 9, 3}, {6, 2, 8, 1, 10, 2}, {}}
        << "<tr>" + cell("07") + cell("C1") + cell("06") + cell("C2") + B + B + "<tr>" + B + B + cell("08") +
               cell("C1") + B + B + "<tr>" + B + B + cell("10") + cell("C2") + B + B;
    // Tariff 0xFF prints hour 08 with a blank tariff cell, and tariff 12 prints C12; the two empty
    // lists are blank in all six rows.
    QTest::newRow("six entries, tariff free, tariff 12")
        << QList<QList<int>>{{0, 1, 4, 2, 8, 0xFF, 12, 12, 16, 1, 20, 2}, {}, {}}
        << "<tr>" + cell("00") + cell("C1") + B + B + B + B + "<tr>" + cell("04") + cell("C2") + B + B + B +
               B + "<tr>" + cell("08") + B + B + B + B + B + "<tr>" + cell("12") + cell("C12") + B + B + B +
               B + "<tr>" + cell("16") + cell("C1") + B + B + B + B + "<tr>" + cell("20") + cell("C2") + B +
               B + B + B;
    // With no entry in any list no row is printed at all.
    QTest::newRow("every list empty") << QList<QList<int>>{{}, {}, {}} << QString();
}

void TestMapSections::tariffs()
{
    QFETCH(QList<QList<int>>, dayTypes);
    QFETCH(QString, rows);
    for (int model : {741, 742, 7421, 743}) {
        clearVelorConfig();
        docfixtures::withImage(model, [&](auto &img) {
            // Fills every entry with 0xFF first, so positions past each list read as not in use.
            memset(img.timeTariffs, 0xFF, sizeof(img.timeTariffs));
            for (int d = 0; d < 3; ++d) {
                // Reads pairs, entry e of day type d from values 2e and 2e+1.
                for (int e = 0; e * 2 < dayTypes[d].size(); ++e)
                    img.timeTariffs[d][e] = {quint8(dayTypes[d][e * 2]), quint8(dayTypes[d][e * 2 + 1])};
            }
        });
        QVERIFY2(QProgrammingMap::tariffTable(*docs::docImageOf(model)) == rows,
                 qPrintable(QString::number(model)));
    }
}

void TestMapSections::tariffsReadTheirOwnRecord()
{
    clearVelorConfig();
    // The 7421 image must take tariffs and changed days from g_cfg742New; g_cfg741 gets a
    // different day, so reading the wrong record fails.
    g_cfg742New.timeTariffs[0][0] = {5, 3};
    g_cfg742New.changedDays[0] = {2, 4, 1};
    g_cfg741.changedDays[0] = {9, 9, 2};
    const TDocImage img = *docs::docImageOf(7421);
    // Hour 5 and tariff 3 of the new record print as 05 and C3.
    QVERIFY(QProgrammingMap::tariffTable(img).startsWith(
        "<tr><td align=\"center\">05</td><td align=\"center\">C3"));
    // Day 2, month 4, type 1 of the new record, not the 09.09 written into g_cfg741.
    QCOMPARE(QProgrammingMap::changedDays(img), row({"1", "02.04", "Working day"}));
}

void TestMapSections::banks_data()
{
    QTest::addColumn<QList<int>>("kinds"); // idCalc of the six banks
    QTest::addColumn<QString>("header");
    QTest::addColumn<QList<int>>("checkRows"); // 1-based rows to check
    QTest::addColumn<QStringList>("cells");    // their group cells, row after row
    // Every header starts with the number and description columns and ends with three spaces
    // before the closing tag.
    const QString sHead = "<tr><th width=\"3%\">№</th><th width=\"39%\">Description</th>";
    // No group column; with no cells n is zero, so rows 1 and 20 must hold just the two leading
    // cells.
    QTest::newRow("no bank in use") << QList<int>{-1, -1, -1, -1, -1, -1} << sHead + "   </tr>"
                                    << QList<int>{1, 20} << QStringList{};
    // Two groups numbered after their bank positions; cells run two per checked row, first group
    // then second, e.g. row 3 shows pc as 0.7 for kind 0 and D for kind 3.
    QTest::newRow("kinds 0 and 3")
        << QList<int>{0, 3, -1, -1, -1, -1}
        << sHead + "<th width=\"9%\">Group №1</th><th width=\"9%\">Group №2</th>   </tr>"
        << QList<int>{1, 2, 3, 7, 8, 12, 14, 16, 18, 20}
        << QStringList{"Vgas std vtp",
                       "Vapor at dP on\nnarrowing device",
                       "1-Gerg91",
                       D,
                       "0.7",
                       D,
                       D,
                       "on t and P",
                       D,
                       "Alarm if water",
                       D,
                       "2",
                       D,
                       "1-35L",
                       D,
                       "---",
                       D,
                       "65535",
                       D,
                       "Flanged"};
    // The groups are the banks in use wherever they stand, each with its
    // own number, the one the pulse-input table names.
    QTest::newRow("banks in use after a free one")
        << QList<int>{-1, 2, -1, 1, -1, -1}
        << sHead + "<th width=\"9%\">Group №2</th><th width=\"9%\">Group №4</th>   </tr>"
        << QList<int>{1, 2, 10, 13}
        << QStringList{"Vgas std at dP on\nnarrowing device",
                       "Saturated/superheated\nvapor at vtp",
                       "1-Gerg91",
                       D,
                       D,
                       "300",
                       "100",
                       D};
    // Kind 7 still takes a column as group 1, but rows 1 and 3 show only D for it.
    QTest::newRow("kind outside the list")
        << QList<int>{7, -1, -1, -1, -1, -1} << sHead + "<th width=\"9%\">Group №1</th>   </tr>"
        << QList<int>{1, 3} << QStringList{D, D};
}

void TestMapSections::banks()
{
    QFETCH(QList<int>, kinds);
    QFETCH(QString, header);
    QFETCH(QList<int>, checkRows);
    QFETCH(QStringList, cells);
    // A blank 743 view whose six banks get the same values below; only idCalc differs between test
    // rows.
    TDocImage img = docfixtures::blankView(743);
    for (int b = 0; b < 6; ++b) {
        TAppendixBank743 &bank = img.banks[b];
        // Zeroes the bank so every field not set below is 0.
        memset(&bank, 0, sizeof(bank));
        bank.idCalc = qint16(kinds[b]);
        bank.pc = 0.7f;
        bank.Amax = 300;
        bank.ots = 2;
        bank.St = 1;
        bank.tt = 0;
        bank.ts = 3; // past the two steels below
        bank.tp = -1;
        bank.spos = 2;
        bank.dt = 100;
    }
    // The second name holds < and >, checked at the end to be escaped in the output.
    const QStringList steels{"1-35L", "2-<12X18H10T>"};
    QCOMPARE(QProgrammingMap::appendixParamsHeader(img), header);
    const QString s = QProgrammingMap::appendixParams(img, steels);
    // The table ends with </tr>, so dropping empty parts leaves exactly the 20 rows.
    const QStringList rows = s.split("</tr>", Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 20);
    QVERIFY(rows[0].startsWith(
        "<tr>   <td align=\"center\">1</td><td align=\"center\">idCalc<br>Calculation type</td>"));
    QVERIFY(rows[2].contains(
        QStringLiteral("pc<br>Gas density at standard conditions of 0.661 to 0.89 kg/m3, kg/m3")));
    QVERIFY(rows[8].contains(QStringLiteral("Amin<br>Min value\n(S=1 and 2-°C; S=3-kgf/sm2)")));
    // Cells per checked row, equal to the group count: 20 cells over 10 rows give 2, none over 2
    // rows give 0.
    const int n = cells.size() / checkRows.size(); // one cell per group
    for (int i = 0; i < checkRows.size(); ++i) {
        const QString &r = rows[checkRows[i] - 1];
        QString sCells;
        for (const QString &c : cells.mid(i * n, n))
            sCells += "<td align=\"center\">" + c + "</td>";
        // A row must end with its group cells and hold 2 + n cells: the number, the description,
        // then one per group.
        QVERIFY2(r.endsWith("</td>" + sCells) && r.count("<td") == 2 + n, qPrintable(r));
    }
    QVERIFY(!s.contains("<12X")); // steel names are escaped
}

void TestMapSections::steelList()
{
    // The directory and the tech.ini inside it are removed when the test ends.
    QTemporaryDir dir;
    const QString sPath = dir.filePath("tech.ini");
    // A path with no file behind it gives an empty list.
    QCOMPARE(docs::readSteelTypes(sPath), QStringList()); // no file
    {
        // Scoped so the file is closed, and its bytes written, before it is read back.
        QFile f(sPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[steelType]\ntype01=35L\n");
        // This line goes out in Windows-1251 bytes while the other lines are ASCII.
        f.write(QTextCodec::codecForName("Windows-1251")->fromUnicode(QStringLiteral("type02=Сталь 20\n")));
        f.write("type04=12X18H10T\n");
    }
    // Entries come as number-value: the Windows-1251 value reads back as 2-Сталь, 20, and the
    // absent type03 gives 3-No value with no entry for type04 after it.
    QCOMPARE(docs::readSteelTypes(sPath),
             (QStringList{"1-35L", QStringLiteral("2-Сталь, 20"), "3-No value"}));
}

void TestMapSections::converterRows()
{
    // Records with a name are listed in record order, kind by kind.
    TDocImage img = docfixtures::blankView(741);
    // Flowmeter index 1 is left out, so the list jumps from FM1 to FM3; each listed one reports
    // pulse output 2.
    for (int i : {0, 2, 3, 4}) {
        img.flowmeters[i].bInUse = true;
        img.flowmeters[i].sName = QStringLiteral("FM%1").arg(i + 1);
        img.flowmeters[i].sNumber = QStringLiteral("N%1").arg(i + 1);
        img.flowmeters[i].iPulseOutNumber = 2;
    }
    img.termometers[1].bInUse = true;
    img.termometers[1].sName = QStringLiteral("KTS");
    img.termometers[1].sNumber = QStringLiteral("77");
    // Flowmeters come first, then the thermometer, whose line has no pulse-out part.
    QCOMPARE(QProgrammingMap::primaryConverterList(img),
             (QStringList{"FM1 №N1 pulse out №2", "FM3 №N3 pulse out №2", "FM4 №N4 pulse out №2",
                          "FM5 №N5 pulse out №2", "KTS №77"}));
}

void TestMapSections::skeleton_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("scheme");
    // Expected device line and scheme-code line for each model's record as docfixtures::fillRecord
    // fills it.
    QTest::newRow("741") << 741 << "Velor-741 - 5V4T4P № 74100017"
                         << "Scheme code: 11223344<br>";
    QTest::newRow("742 old") << 742 << "Velor-742 - 6V6T6P № 74200042"
                             << "Scheme code: 3<br>";
    QTest::newRow("742 new") << 7421 << "Velor-742 - 6V6T6P № 74210007"
                             << "Scheme code: 11223344<br>";
    QTest::newRow("743") << 743 << "Velor-743 - 6V6T6P № 74300003"
                         << "Scheme code: 1a2b<br>";
}

void TestMapSections::skeleton()
{
    QFETCH(int, model);
    QFETCH(QString, device);
    QFETCH(QString, scheme);
    // Fills the model's record, then builds the whole map with ModBus address 17 and baud rate
    // 115200, which the last rows must show.
    docfixtures::fillRecord(model);
    const TDocImage img = *docs::docImageOf(model);
    QConnParam conn;
    conn.iAddr = 17;
    conn.sBaudRate = "115200";
    const QString s = QProgrammingMap::html(img, conn, {});

    QVERIFY(
        s.startsWith("<!DOCTYPE HTML><html><head><meta charset=\"utf-8\"><title>page-break-after</title>"));
    // The heading names only the first word of the device line, e.g. Velor-741.
    QVERIFY(s.contains("<H1 align=\"center\" style=\"font: 14px;\">Map of programming heatmeter " +
                       device.section(' ', 0, 0) + "</H1>"));
    // Section 1 lists the heatmeter, then the flowmeter of the filled record, each followed by a
    // centred 1.
    QVERIFY(s.contains("<tr><td>Heatmeter " + device +
                       "</td><td align=\"center\">1</td></tr>"
                       "<tr><td>Расходомер №101 pulse out №1</td><td align=\"center\">1</td></tr>"));
    // The scheme-code line closes section 1 and comes right before the heading of section 2.
    QVERIFY(s.contains("</table><br> " + scheme +
                       " <br><b> 2. Description determinants of the tables programing "
                       "of heatmeter</b><br> <table"));
    // Sections in order, 2.6 only for the 743, the closings between them.
    const QString sOpen =
        "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\";><caption><b> ";
    // Section numbers in the order they must appear; 2.6 stays only for the 743.
    QStringList order{"1. ",  "2.1 ", "2.2 ", "2.3 ",  "2.4 ",  "2.5 ",  "2.6 ",
                      "2.7 ", "2.8 ", "2.9 ", "2.10 ", "2.11 ", "2.12 ", "2.13 "};
    if (model != 743)
        order.removeAll("2.6 ");
    int iAt = 0;
    for (const QString &sNo : order) {
        // Each caption is searched for after the previous one, so a section out of order fails; i
        // > iAt also rules out a hit at position 0 for the first.
        const int i = s.indexOf(sOpen + sNo, iAt);
        QVERIFY2(i > iAt, qPrintable(sNo));
        iAt = i;
    }
    // No table caption exists beyond these sections.
    QCOMPARE(s.count(sOpen), order.size());
    const QString sBreak = "</table><p style='page-break-after:always;'/>" + sOpen;
    // Three page breaks, each right before a table: before 2.6 on the 743 or 2.7 on the rest,
    // before 2.9 and before 2.11.
    QVERIFY(s.contains(sBreak + (model == 743 ? "2.6 " : "2.7 ")));
    QVERIFY(s.contains(sBreak + "2.9 "));
    QVERIFY(s.contains(sBreak + "2.11 "));
    QCOMPARE(s.count("page-break-after:always"), 3);

    // Season values from the filled record: start 15.09, end 05.05, then the two Tcs values and
    // the transition setting.
    QVERIFY(s.contains("<tr><td align=\"center\">Begin</td><td align=\"center\">15.09</td><td align=\"left\">"
                       "Start heating season (day and month)</td></tr><tr><td align=\"center\">End</td>"
                       "<td align=\"center\">05.05</td>"));
    QVERIFY(s.contains("<td align=\"center\">Tcs heating season</td><td align=\"center\">5</td>"));
    QVERIFY(s.contains("<td align=\"center\">Tcs summer season</td><td align=\"center\">15</td>"));
    QVERIFY(
        s.contains("<td align=\"center\">Season time transition</td><td align=\"center\">To transit</td>"));
    QVERIFY(s.contains("<td align=\"center\">Address ModBus</td><td align=\"center\">17</td>"));
    // The map ends with the baud rate row, so it is the last row of the last table.
    QVERIFY(s.endsWith("<td align=\"center\">Baudrate</td><td align=\"center\">115200</td><td align=\"left\">"
                       "Work speed of connection interface</td></tr></table></font></body></html>"));
}

void TestMapSections::deviceTextsAreEscaped()
{
    clearVelorConfig();
    // Writes eight raw bytes with a zero byte after "<b>&"; only the part before it must reach the
    // map.
    memcpy(g_cfg741.sHardwareNumber, "<b>&\0xyz", 8);
    // Name and number both need escaping; the pulse output is left unset and prints as 0.
    docfixtures::setText(g_cfg741.flowmeters[0].sName, QStringLiteral("<i>A&B"));
    docfixtures::setText(g_cfg741.flowmeters[0].sNumber, QStringLiteral("1<2"));
    docfixtures::setText(g_cfg741.systNames[0], QStringLiteral("<script>"));
    g_cfg741.iCountSyst = 1;
    // Seasons disabled: the transition cell must read No transition instead of To transit.
    g_cfg741.bTimeSeasonsDisabled = 1;
    const TDocImage img = *docs::docImageOf(741);
    QConnParam conn;
    // The baud rate comes from the connection parameters and is escaped the same way.
    conn.sBaudRate = "<9600>";
    const QString s = QProgrammingMap::html(img, conn, {});
    QVERIFY(s.contains("P № &lt;b&gt;&amp;</td>")); // cut at the zero byte
    QVERIFY(s.contains("<tr><td>&lt;i&gt;A&amp;B №1&lt;2 pulse out №0</td>"));
    QVERIFY(s.contains(row({"1", "&lt;script&gt;"})));
    QVERIFY(s.contains(">&lt;9600&gt;<"));
    QVERIFY(s.contains("<td align=\"center\">No transition</td>"));
    // None of the raw tags written above may appear unescaped.
    QVERIFY(!s.contains("<i>") && !s.contains("<script>"));
}

QTEST_MAIN(TestMapSections)
#include "tst_mapsections.moc"
