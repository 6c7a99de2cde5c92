// The table wizard's writers: rows as a generation makes them (main rows with
// their Vmin/Vmax rows, measured, difference, cold-source and constant rows,
// the input of a power subsystem) into the exact channel and passport
// records, "Structure of use" words and counts of both models' images; the
// bounds they refuse or keep to.
#include "rules/tablewriters.h"

#include "imagefixtures.h"

#include <QtTest>
#include <cstring>

using tablewriters::TWizardRow;

namespace {

// Builds one wizard row; cells left out mean an empty list, and iCombo defaults to -1, meaning no
// combo entry is chosen.
TWizardRow row(tablegen::TRowKind kind, const char *sHeader, const QStringList &cells = {}, int iCombo = -1)
{
    TWizardRow r;
    r.kind = kind;
    r.sHeader = QString::fromUtf8(sHeader);
    r.cells = cells;
    r.iCombo = iCombo;
    return r;
}

// Dumps n bytes as space-separated hex, so expected strings spell out padding and zero bytes
// exactly.
QString field(const char *p, int n)
{
    return QString::fromLatin1(QByteArray(p, n).toHex(' '));
}

// Renders every field of a volume record into one string, so one QCOMPARE covers the whole record;
// it is a template so it accepts the record type of either model's image.
template <typename Rec> QString volText(const Rec &v)
{
    return QStringLiteral("type %1 emerg %2 src %3 start %4 end %5 pw %6 avg %7 const %8 name %9")
        .arg(v.iType)
        .arg(v.iEmergency)
        .arg(field(reinterpret_cast<const char *>(v.sources), 6))
        .arg(double(v.fStartMarkES))
        .arg(double(v.fEndMarkES))
        .arg(double(v.fPulseWeight))
        .arg(v.iTimeAveraging)
        .arg(double(v.fConst))
        .arg(field(v.sName, 10));
}

// strnlen stops at the first zero inside the field, so a name with no terminator never reads past
// it; the year is cast to quint8 so it prints as a number, as in "date 5.3.20".
template <typename Rec> QString flowmeterText(const Rec &f)
{
    return QStringLiteral("%1|%2|du %3 min %4 max %5 pw %6 date %7.%8.%9")
        .arg(QString::fromLatin1(f.sName, int(strnlen(f.sName, sizeof(f.sName)))))
        .arg(QString::fromLatin1(f.sNumber, int(strnlen(f.sNumber, sizeof(f.sNumber)))))
        .arg(f.iDU)
        .arg(double(f.fMin))
        .arg(double(f.fMax))
        .arg(double(f.fPulseWeight))
        .arg(f.iCheckDay)
        .arg(f.iCheckMonth)
        .arg(quint8(f.iCheckYear));
}

template <typename Rec> QString tempText(const Rec &t)
{
    return QStringLiteral("type %1 emerg %2 coh %3 src %4 start %5 end %6")
        .arg(t.iType)
        .arg(t.iEmergency)
        .arg(t.iCoherence)
        .arg(field(reinterpret_cast<const char *>(t.sources), 6))
        .arg(double(t.fStartMarkES))
        .arg(double(t.fEndMarkES));
}

// A zero class byte prints as '-', so an empty class shows up in the expected string.
template <typename Rec> QString termometerText(const Rec &t)
{
    return QStringLiteral("%1|%2|nsc %3 min %4 max %5 class %6 ldip %7 date %8.%9.%10")
        .arg(QString::fromLatin1(t.sName, int(strnlen(t.sName, sizeof(t.sName)))))
        .arg(QString::fromLatin1(t.sNumber, int(strnlen(t.sNumber, sizeof(t.sNumber)))))
        .arg(t.iNSC)
        .arg(double(t.fMin))
        .arg(double(t.fMax))
        .arg(QLatin1Char(t.sClass ? t.sClass : '-'))
        .arg(t.iLdip)
        .arg(t.iCheckDay)
        .arg(t.iCheckMonth)
        .arg(quint8(t.iCheckYear));
}

template <typename Rec> QString pressText(const Rec &p)
{
    return QStringLiteral("type %1 emerg %2 src %3 const %4 start %5 end %6 min %7 max %8")
        .arg(p.iType)
        .arg(p.iEmergency)
        .arg(p.sources[0])
        .arg(double(p.fConst))
        .arg(double(p.fStartMarkES))
        .arg(double(p.fEndMarkES))
        .arg(double(p.fAtMinCurrent))
        .arg(double(p.fAtMaxCurrent));
}

template <typename Rec> QString pressuremeterText(const Rec &p)
{
    return QStringLiteral("%1|%2|%3-%4 mA date %5.%6.%7")
        .arg(QString::fromLatin1(p.sName, int(strnlen(p.sName, sizeof(p.sName)))))
        .arg(QString::fromLatin1(p.sNumber, int(strnlen(p.sNumber, sizeof(p.sNumber)))))
        .arg(double(p.fMinCurrent))
        .arg(double(p.fMaxCurrent))
        .arg(p.iCheckDay)
        .arg(p.iCheckMonth)
        .arg(quint8(p.iCheckYear));
}

/// Runs `f` on a cleared image of `iModel`.
template <typename F> void onImage(int iModel, F f)
{
    clearVelorConfig();
    if (iModel == typeDev741)
        f(g_cfg741.image());
    else
        f(g_cfg742New.image());
}

} // namespace

class TestTableWriters : public QObject
{
    Q_OBJECT

private slots:
    // volumes, temperatures and pressures each run once on every model that models() adds.
    void volumes_data() { models(); }
    void volumes();
    void temperatures_data() { models(); }
    void temperatures();
    void pressures_data() { models(); }
    void pressures();
    void names();
    void useWords_data();
    void useWords();
    void refusedTables_data();
    void refusedTables();
    void nothingPastTheArrays();

private:
    static void models()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("741") << int(typeDev741);
        QTest::newRow("742 New Rules") << int(typeDev742New);
    }
};

void TestTableWriters::volumes()
{
    QFETCH(int, model);
    // V1 with its Vmin and Vmax rows, V2 with power control, V3 of a power subsystem.
    QList<TWizardRow> rows{
        row(tablegen::rowMeasured, "V1",
            {"FLOW-1", "15", "3.15", "0.0252", "6.3", "0.1", "6", "0.5", "", "1234", "", "Heating1"}, 0),
        row(tablegen::rowVolMin, "V1min"),
        row(tablegen::rowVolMax, "V1max"),
        row(tablegen::rowMeasured, "V2", {"", "", "", "", "", "1", "2", "10", "", "77"}, 1),
        row(tablegen::rowMeasured, "V3", {"EM", "300", "", "1", "2", "0", "0", "1000"}, 0),
    };
    // Only V1 gets a check date; every other passport keeps the cleared date 0.0.0.
    rows[0].checkDate = QDate(2020, 3, 5);
    // Marking V3 as an electric input is what makes its record come out as type 1 with source 02.
    rows[4].bElectInput = true;
    onImage(model, [&](auto &img) {
        img.volParams[0].fConst = 7.5f; // fields the writer does not name keep their bytes
        img.volParams[1].iEmergency = 2;
        img.flowmeters[3].iDU = 9; // a passport record no row describes
        // The last argument is false here, and the expected word below has one set bit per row.
        tablewriters::writeVolumes(img, rows, false);
        const QString sZeros = " 00 00 00 00 00 00";
        // Start 0.1, end 6 and pulse weight 0.5 come from V1's cells, while const 7.5 survives
        // because the writer does not set it; the name "V1" is padded with blanks to 4 bytes and
        // then zero-filled.
        QCOMPARE(
            volText(img.volParams[0]),
            "type 0 emerg 1 src 00 00 00 00 00 00 start 0.1 end 6 pw 0.5 avg 1 const 7.5 name 56 31 20 20" +
                sZeros);
        // The Vmin row takes type 6 and source 01, keeps the emergency value 2 seeded above, and
        // stores its five-byte name with no blank padding.
        QCOMPARE(volText(img.volParams[1]),
                 "type 6 emerg 2 src 01 00 00 00 00 00 start 0 end 0 pw 0 avg 1 const 0 name 56 31 6d 69 6e"
                 " 00 00 00 00 00");
        QCOMPARE(volText(img.volParams[2]).left(25), QString("type 7 emerg 0 src 01 00 "));
        QCOMPARE(volText(img.volParams[3]).left(25), QString("type 5 emerg 3 src 01 00 "));
        QCOMPARE(volText(img.volParams[4]).left(25), QString("type 1 emerg 1 src 02 00 "));
        // Passports: rows 0, 3 and 4; a row without a name keeps the name,
        // diameter and range; the diameter held in its byte.
        QCOMPARE(flowmeterText(img.flowmeters[0]),
                 QString("FLOW-1|1234|du 15 min 0.0252 max 6.3 pw 0.5 date 5.3.20"));
        // Only the three measured rows get passports. V2 has no name, so its name, diameter and
        // range keep the cleared zeros, while its number 77 and pulse weight 10 are still written.
        QCOMPARE(flowmeterText(img.flowmeters[1]), QString("|77|du 0 min 0 max 0 pw 10 date 0.0.0"));
        // "EM" is padded to four bytes, and the diameter cell "300" comes out as 255 in its byte.
        QCOMPARE(flowmeterText(img.flowmeters[2]), QString("EM  ||du 255 min 1 max 2 pw 1000 date 0.0.0"));
        // Unlike record fields the writer leaves alone, the passport no row describes loses its
        // seeded diameter of 9.
        QCOMPARE(img.flowmeters[3].iDU, quint8(0));
        // The count includes the Vmin and Vmax rows: five rows, not three sensors.
        QCOMPARE(img.iCountV, quint8(5));
        // 0x155 is binary 01 0101 0101, one 01 pair for each of the five rows, the same pattern
        // useWords checks.
        QCOMPARE(quint32(img.iStructUseV), quint32(0x155));
    });
}

void TestTableWriters::temperatures()
{
    QFETCH(int, model);
    // T1, T2, their difference, the cold source, T3 with its NSC combo on no entry.
    const QList<TWizardRow> rows{
        row(tablegen::rowMeasured, "T1", {"TS-PAIR", "", "0", "180", "-50", "150", "A", "80", "555"}, 1),
        row(tablegen::rowMeasured, "T2", {"", "", "1", "2", "3", "4", "", "300", ""}, 5),
        row(tablegen::rowDiff, "Td1", {"", "", "", "", "-0.7", "149.9"}),
        row(tablegen::rowColdSource, "Tcs", {QString::fromUtf8("Тхи")}),
        row(tablegen::rowMeasured, "T3", {"X"}, -1),
    };
    onImage(model, [&](auto &img) {
        img.tempParams[3].fStartMarkES = 9.0f;
        img.tempParams[4].iType = 2;
        img.termometers[2].iNSC = 2;
        // writeTemps is called with true here, so every row sets both bits of its pair and five
        // rows give 0x3FF.
        tablewriters::writeTemps(img, rows, true);
        // T1's combo 1 becomes type 1, and cells "-50" and "150" become the start and end marks.
        QCOMPARE(tempText(img.tempParams[0]),
                 QString("type 1 emerg 1 coh 0 src 00 00 00 00 00 00 start -50 end 150"));
        QCOMPARE(tempText(img.tempParams[1]),
                 QString("type 5 emerg 1 coh 0 src 01 00 00 00 00 00 start 3 end 4"));
        // The difference row is type 10 with source bytes 01 and 02, and takes its marks from its
        // own cells.
        QCOMPARE(tempText(img.tempParams[2]),
                 QString("type 10 emerg 3 coh 0 src 01 00 00 02 00 00 start -0.7 end 149.9"));
        // The cold source is written as type 9 but keeps the start mark 9 seeded above.
        QCOMPARE(tempText(img.tempParams[3]),
                 QString("type 9 emerg 0 coh 0 src 00 00 00 00 00 00 start 9 end 0"));
        // With combo -1, T3 keeps the type 2 seeded before the write.
        QCOMPARE(tempText(img.tempParams[4]),
                 QString("type 2 emerg 1 coh 0 src 02 00 00 00 00 00 start 0 end 0"));
        // The combo also becomes the thermometer's NSC: 1 for T1 and 5 for T2.
        QCOMPARE(termometerText(img.termometers[0]),
                 QString("TS-PAIR|555|nsc 1 min 0 max 180 class A ldip 80 date 0.0.0"));
        // T2 has no class, so its byte stays zero, and its "300" comes out as 255 in the ldip
        // byte.
        QCOMPARE(termometerText(img.termometers[1]),
                 QString("||nsc 5 min 1 max 2 class - ldip 255 date 0.0.0"));
        // With combo -1, T3's thermometer keeps its seeded NSC of 2 while the name "X" is still
        // padded to four bytes.
        QCOMPARE(termometerText(img.termometers[2]).left(12), QString("X   ||nsc 2 "));
        QCOMPARE(img.iCountT, quint8(5));
        QCOMPARE(quint32(img.iStructUseT), quint32(0x3FF));
    });
}

void TestTableWriters::pressures()
{
    QFETCH(int, model);
    QList<TWizardRow> rows{
        row(tablegen::rowMeasured, "P1", {"PRESS-S", "", "", "0", "1.6", "0", "1.6", "42"}, 0),
        row(tablegen::rowColdSource, "Pcs", {QString::fromUtf8("Рхи")}),
        row(tablegen::rowConst, "P2", {QString::fromUtf8("Конст 1.5")}),
        row(tablegen::rowMeasured, "P3", {"", "", "", "2", "3", "4", "5", ""}, 1),
        row(tablegen::rowMeasured, "P4", {"", "", "", "", "", "", "", ""}, 2),
    };
    // With the replace emergency, the number on the line after the break becomes the record's
    // constant, 0.6.
    rows[0].iEmergency = emergReplace;
    rows[0].sEmergencyText = "Replace\n0.6";
    rows[0].checkDate = QDate(2054, 7, 1);
    // P3's record still reads emergency 0 with this setting.
    rows[3].iEmergency = emergNotProcessed;
    onImage(model, [&](auto &img) {
        img.pressuremeters[1].sNumber[0] = '9'; // an empty serial number keeps the stored one
        tablewriters::writePressures(img, rows, unitsMPa, false);
        // For measured rows the type equals the combo (0, 1 and 2 for P1, P3 and P4), and the last
        // cell "42" becomes P1's serial number.
        QCOMPARE(pressText(img.pressParams[0]),
                 QString("type 0 emerg 2 src 0 const 0.6 start 0 end 1.6 min 0 max 1.6"));
        // A cold source in MPa is 1 kgf/cm² converted, 0.0980665.
        QCOMPARE(pressText(img.pressParams[1]),
                 QString("type 6 emerg 0 src 1 const 0.0980665 start 0 end 0 min 0 max 0"));
        // The constant row takes the number that follows its caption text, 1.5.
        QCOMPARE(pressText(img.pressParams[2]),
                 QString("type 3 emerg 0 src 1 const 1.5 start 0 end 0 min 0 max 0"));
        QCOMPARE(pressText(img.pressParams[3]),
                 QString("type 1 emerg 0 src 1 const 0 start 2 end 3 min 4 max 5"));
        QCOMPARE(pressText(img.pressParams[4]),
                 QString("type 2 emerg 0 src 2 const 0 start 0 end 0 min 0 max 0"));
        // Only the measured rows P1, P3 and P4 get passports; combos 0, 1 and 2 give current
        // ranges of 4-20, 0-20 and 0-5 mA; 2054 is stored as year 54.
        QCOMPARE(pressuremeterText(img.pressuremeters[0]), QString("PRESS-S|42|4-20 mA date 1.7.54"));
        QCOMPARE(pressuremeterText(img.pressuremeters[1]), QString("|9|0-20 mA date 0.0.0"));
        QCOMPARE(pressuremeterText(img.pressuremeters[2]), QString("||0-5 mA date 0.0.0"));
        QCOMPARE(img.iCountP, quint8(5));
    });
    // A cold source in kgf/sm2 is 1.
    onImage(model, [&](auto &img) {
        // Only the units argument changes from the first run, so the cold-source constant is the
        // only value this run checks.
        tablewriters::writePressures(img, rows, unitsKgfSm2, false);
        QCOMPARE(double(img.pressParams[1].fConst), 1.0);
    });
}

void TestTableWriters::names()
{
    // Channel and device names padded with blanks to 4 bytes and zero-filled
    // to their fields, Windows-1251, cut at the field.
    onImage(typeDev742New, [](auto &img) {
        // Filling the fields with 'x' first shows that the writer zero-fills the rest of each
        // field instead of leaving old bytes.
        std::memset(img.volParams[0].sName, 'x', 10);
        std::memset(img.flowmeters[0].sName, 'x', 14);
        std::memset(img.termometers[0].sName, 'x', 15);
        tablewriters::writeVolumes(img, {row(tablegen::rowMeasured, "V", {"A"})}, false);
        QCOMPARE(field(img.volParams[0].sName, 10), QString("56 20 20 20 00 00 00 00 00 00"));
        QCOMPARE(field(img.flowmeters[0].sName, 14), QString("41 20 20 20 00 00 00 00 00 00 00 00 00 00"));
        // A 17-letter name keeps only its first 14 letters.
        tablewriters::writeTemps(img, {row(tablegen::rowMeasured, "T1", {"ABCDEFGHIJKLMNOPQ"}, 1)}, false);
        // The thermometer's name keeps its last byte a terminator.
        QCOMPARE(field(img.termometers[0].sName, 15),
                 QString("41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 00"));
        // The header "Р1" begins with a Cyrillic letter, which becomes byte d0 in Windows-1251.
        tablewriters::writePressures(img, {row(tablegen::rowConst, "Р1", {QString::fromUtf8("Конст 2")})},
                                     unitsKgfSm2, false);
        QCOMPARE(field(img.pressParams[0].sName, 10), QString("d0 31 20 20 00 00 00 00 00 00"));
    });
}

// Each row takes two bits of the word, 01 when unlocked and 11 when locked: three rows give 0x15
// or 0x3F, and sixteen rows fill all 32 bits.
void TestTableWriters::useWords_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("lock");
    QTest::addColumn<quint32>("word");
    QTest::newRow("three rows") << 3 << false << quint32(0x15);
    QTest::newRow("three rows, locked") << 3 << true << quint32(0x3F);
    QTest::newRow("sixteen rows") << 16 << false << quint32(0x55555555);
    QTest::newRow("sixteen rows, locked") << 16 << true << quint32(0xFFFFFFFF);
}

void TestTableWriters::useWords()
{
    QFETCH(int, rows);
    QFETCH(bool, lock);
    QFETCH(quint32, word);
    QList<TWizardRow> list;
    for (int i = 0; i < rows; ++i)
        list << row(tablegen::rowDiff, "Td");
    onImage(typeDev741, [&](auto &img) {
        tablewriters::writeTemps(img, list, lock);
        QCOMPARE(quint32(img.iStructUseT), word);
        QCOMPARE(int(img.iCountT), rows);
    });
}

// A model of 741 selects passport counts {5, 4, 4} and any other value {6, 6, 6}; a refused value
// of -1 marks an accepted table, with limit 0 unchecked.
void TestTableWriters::refusedTables_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("table");    // 0 volumes, 1 temperatures, 2 pressures
    QTest::addColumn<int>("measured"); // measured rows
    QTest::addColumn<int>("others");   // rows without a sensor of their own
    QTest::addColumn<int>("refused");  // -1: accepted
    QTest::addColumn<int>("limit");
    // Five flowmeters plus six Vmin rows pass on 741, so only measured rows count against the
    // passports.
    QTest::newRow("741, five flowmeters") << 741 << 0 << 5 << 6 << -1 << 0;
    QTest::newRow("741, six flowmeters") << 741 << 0 << 6 << 0 << int(typeTableFlowmeters) << 5;
    QTest::newRow("742, six pressure meters and a constant") << 7421 << 2 << 6 << 1 << -1 << 0;
    QTest::newRow("742, seven pressure meters") << 7421 << 2 << 7 << 0 << int(typeTablePressuremeters) << 6;
    QTest::newRow("741, five thermometers") << 741 << 1 << 5 << 0 << int(typeTableTermometers) << 4;
    // Two measured rows and 14 constants pass, while one more constant gives 17 rows, over the row
    // limit of 16.
    QTest::newRow("sixteen temperature rows") << 7421 << 1 << 2 << 14 << -1 << 0;
    QTest::newRow("seventeen temperature rows") << 7421 << 1 << 2 << 15 << int(typeTableTemp) << 16;
}

void TestTableWriters::refusedTables()
{
    QFETCH(int, model);
    QFETCH(int, table);
    QFETCH(int, measured);
    QFETCH(int, others);
    QFETCH(int, refused);
    QFETCH(int, limit);
    QList<TWizardRow> rows;
    for (int i = 0; i < measured; ++i)
        rows << row(tablegen::rowMeasured, "X");
    for (int i = 0; i < others; ++i)
        rows << row(table == 0 ? tablegen::rowVolMin : tablegen::rowConst, "Y");
    tablewriters::TWizardTables tables;
    (table == 0 ? tables.volumes : table == 1 ? tables.temps : tables.pressures) = rows;
    const tablegen::TPassportCounts passports =
        model == 741 ? tablegen::TPassportCounts{5, 4, 4} : tablegen::TPassportCounts{6, 6, 6};
    const tablewriters::TTableCheck check = tablewriters::checkTables(tables, passports);
    QCOMPARE(check.bOk, refused < 0);
    if (refused >= 0) {
        QCOMPARE(int(check.table), refused);
        // For volume tables, and for refusals whose table code is 7 or more, the count is the
        // measured rows alone; otherwise it is every row, so seventeen temperature rows report 2 +
        // 15.
        QCOMPARE(check.iCount, table == 0 || refused >= 7 ? measured : measured + others);
        QCOMPARE(check.iLimit, limit);
    }
}

void TestTableWriters::nothingPastTheArrays()
{
    // Rows past the 16 records and sensors past the passport records write
    // nothing outside their arrays.
    QList<TWizardRow> rows;
    // Twenty measured volume rows exceed the 16 records and the five passports of 741.
    for (int i = 0; i < 20; ++i)
        rows << row(tablegen::rowMeasured, "V", {"NAME", "1", "", "1", "2", "3", "4", "5", "", "6"}, 0);
    onImage(typeDev741, [&](auto &img) {
        fixtures::fillImage(typeDev741, 3);
        using Image = std::decay_t<decltype(img)>;
        // The snapshot is taken after fillImage has run, so the comparison is against that state,
        // not against the cleared image.
        const Image before = img;
        tablewriters::writeVolumes(img, rows, true);
        const auto *pBefore = reinterpret_cast<const char *>(&before);
        const auto *pAfter = reinterpret_cast<const char *>(&img);
        // iEnd is the first byte after the flowmeter array, and iLen reaches iCountV, so the
        // compared span assumes iCountV lies after flowmeters in the image.
        const int iEnd = int(offsetof(Image, flowmeters) + sizeof(img.flowmeters));
        const int iLen = int(offsetof(Image, iCountV)) - iEnd;
        QCOMPARE(QByteArray(pAfter + iEnd, iLen), QByteArray(pBefore + iEnd, iLen));
        // The count stops at 16 although twenty rows were given.
        QCOMPARE(img.iCountV, quint8(16));
        // The fifth passport, the last one on 741, still receives a name and number.
        QCOMPARE(flowmeterText(img.flowmeters[4]).left(9), QString("NAME|6|du"));
    });
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication with no widgets.
QTEST_GUILESS_MAIN(TestTableWriters)
#include "tst_tablewriters.moc"
