// The scheme code and the subsystem descriptors, and where the editors put
// the titles and parameter labels over the scheme pictures.
#include "images/globals.h"
#include "rules/scheme.h"

#include <QtTest>

using namespace scheme;

namespace {

// Cuts or pads a name to exactly kParamNameLen bytes with zero bytes, like a fixed-width name
// field; qMax keeps the pad count at zero when the name is already that long or longer.
QByteArray name10(const QByteArray &s)
{
    return s.left(kParamNameLen) + QByteArray(qMax(0, kParamNameLen - s.size()), '\0');
}

/// Rows named T1 … T16 and P1 … P16 of ordinary types, subsystems S1 … S8.
TSchemeSource source(quint32 iCode)
{
    // Every row has type 0, so none is passed over, and row i is named T(i+1) or P(i+1); a test
    // that expects a label such as "P4 T5V3" can read the row number straight from the name.
    TSchemeSource src;
    src.iNumScheme = iCode;
    for (int i = 0; i < kChannelsPerTable; ++i) {
        src.tempTypes << 0;
        src.tempNames << name10("T" + QByteArray::number(i + 1));
        src.pressTypes << 0;
        src.pressNames << name10("P" + QByteArray::number(i + 1));
    }
    // Eight subsystem names, one for each digit position of a code, so a picture's title shows
    // which position it came from.
    for (int k = 0; k < 8; ++k)
        src.systNames << name10("S" + QByteArray::number(k + 1));
    return src;
}

/// "title@x,y | label@x,y | …" of one picture.
QString describe(const TSchemePicture &pic)
{
    // The title comes first and each label follows in list order, so a comparison also checks
    // label order and count, not only the texts.
    QStringList parts{QStringLiteral("%1@%2,%3").arg(pic.sTitle).arg(pic.titlePos.x()).arg(pic.titlePos.y())};
    for (const TSchemeLabel &l : pic.labels)
        parts << QStringLiteral("%1@%2,%3").arg(l.sText).arg(l.pos.x()).arg(l.pos.y());
    return parts.join(QStringLiteral(" | "));
}

} // namespace

class TestScheme : public QObject
{
    Q_OBJECT

private slots:
    void descriptors_data();
    void descriptors();
    void codeOrder();
    void resourceCodes_data();
    void resourceCodes();
    void pictures();
    void placement_data();
    void placement();
    void subsystemsInTurn();
    void skippedRows();
    void namesBeyondTheTables();
    void nothingToDraw();
};

void TestScheme::descriptors_data()
{
    // Each row pairs a descriptor byte with the scheme digit it yields and the byte that
    // descrOfDigit builds back from that digit and the old byte.
    QTest::addColumn<int>("descr");
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("rebuilt"); // after a device read, from the digit
    for (int d : {1, 2, 3, 4, 5, 9, 0xA, 0xB})
        QTest::addRow("heating %X", d) << (0x10 | d) << d << (0x10 | d);
    // Digit 6 is built back as 0x36 from both 0x26 and 0x30, so a hot-water scheme 6 does not
    // survive the round trip, while 0x28 does.
    QTest::newRow("hot water, scheme 6") << 0x26 << 6 << 0x36;
    QTest::newRow("hot water, scheme 8") << 0x28 << 8 << 0x28;
    QTest::newRow("cold water") << 0x30 << 6 << 0x36;
    QTest::newRow("power") << 0x40 << 7 << 0x47;
    QTest::newRow("none") << 0x00 << 0 << 0x00;
    // Where the digit is 0 or C, the byte passed in comes back unchanged: 0x57 stays 0x57 and 0x1C
    // stays 0x1C.
    QTest::newRow("kind 5") << 0x57 << 0 << 0x57;
    QTest::newRow("kind F") << 0xF1 << 0 << 0xF1;
    QTest::newRow("heating digit C keeps its byte") << 0x1C << 0xC << 0x1C;
}

void TestScheme::descriptors()
{
    QFETCH(int, descr);
    QFETCH(int, digit);
    QFETCH(int, rebuilt);
    QCOMPARE(digitOfDescr(quint8(descr)), digit);
    QCOMPARE(int(descrOfDigit(digit, quint8(descr))), rebuilt);
    // Each rebuilt descriptor gives the same digit again.
    QCOMPARE(digitOfDescr(quint8(rebuilt)), digit);

    // The same through a whole code, at every position.
    for (int pos = 0; pos < kDigits; ++pos) {
        // Zeroed so that only position pos contributes to the code and the shift check below is
        // exact.
        quint8 descrs[kDigits] = {};
        descrs[pos] = quint8(descr);
        const quint32 code = codeOfDescrs(descrs);
        QCOMPARE(digitAt(code, pos), digit);
        // Each position takes four bits: digit 0xB at position 2 gives 0xB << 8 = 0xB00.
        QCOMPARE(code, quint32(digit) << (4 * pos));
        descrsOfCode(code, descrs);
        // Decoding gives the rebuilt byte, not the original, which is why 0x26 reads back as 0x36.
        QCOMPARE(int(descrs[pos]), rebuilt);
    }
}

void TestScheme::codeOrder()
{
    // Subsystem 1 at the highest used position: the code reads left to right.
    quint8 descrs[kDigits] = {0x36, 0x1B, 0x11};
    // Positions 0, 1 and 2 hold digits 6, B and 1, so the code is 0x1B6 and codeText prints the
    // highest position first.
    QCOMPARE(codeOfDescrs(descrs), quint32(0x1B6));
    QCOMPARE(codeText(0x1B6), QString("1B6"));
    QCOMPARE(codeText(0x16), QString("16"));
    QCOMPARE(codeText(0), QString("0"));
    QCOMPARE(subsystemDigits(0x1B6), (QList<int>{1, 0xB, 6}));
    // 0x1020 has digit 1 at position 3 and digit 2 at position 1; the zero digits at positions 2
    // and 0 yield no entry.
    QCOMPARE(subsystemDigits(0x1020), (QList<int>{1, 2})); // zero digits between are skipped
    QCOMPARE(subsystemDigits(0), QList<int>{});
    // Only position 1 changes: B becomes 7, giving 0x176.
    QCOMPARE(withDigit(0x1B6, 1, 7), quint32(0x176));
}

void TestScheme::resourceCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("descr");
    // The hex digit after H goes into the low nibble: "HA" gives 10, so 0x1A.
    for (const char *h : {"H1", "H2", "H3", "H4", "H5", "H9", "HA", "HB"})
        QTest::newRow(h) << h << (0x10 | QString(h).mid(1).toInt(nullptr, 16));
    QTest::newRow("G6") << "G6" << 0x26;
    QTest::newRow("G8") << "G8" << 0x28;
    QTest::newRow("C") << "C" << 0x30;
    QTest::newRow("P") << "P" << 0x40;
    // Heating accepts only digits 1 to 5, 9, A and B, and the other letters only the forms listed
    // above; anything else, including an empty string, gives descriptor 0.
    for (const char *bad : {"H6", "H7", "G1", "GA", "C1", "X", "", "HH"})
        QTest::addRow("'%s'", bad) << bad << 0;
}

void TestScheme::resourceCodes()
{
    QFETCH(QString, code);
    QFETCH(int, descr);
    QCOMPARE(int(descrOfResource(code)), descr);
}

void TestScheme::pictures()
{
    quint8 descrs[kDigits];
    // The first resource lands at the highest used position: C (0x30) at position 0, HB at 1, H1
    // at 2. The unused positions stay zero, and the eight bytes encode to 0x1B6.
    descrsOfResources({"H1", "HB", "C"}, descrs);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(descrs), kDigits).toHex(),
             QByteArray("301b110000000000"));
    QCOMPARE(codeOfDescrs(descrs), quint32(0x1B6));

    // The resource name is the digit in upper-case hex followed by 0; digits with no picture (0,
    // C) give an empty string.
    QCOMPARE(pictureResource(1), QString(":/scheme10"));
    QCOMPARE(pictureResource(0xA), QString(":/schemeA0"));
    QCOMPARE(pictureResource(0xB), QString(":/schemeB0"));
    QCOMPARE(pictureResource(0), QString());
    QCOMPARE(pictureResource(0xC), QString());
    // Indexed by digit: 0 and C have no labels, 1 to 5 have two, 6 to 8 one, 9 to B three.
    const QList<int> labels{0, 2, 2, 2, 2, 2, 1, 1, 1, 3, 3, 3, 0};
    for (int d = 0; d <= 0xC; ++d)
        QCOMPARE(labelCount(d), labels[d]);
}

void TestScheme::placement_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("layout");
    // The expected strings are compared character for character, so the spacing inside each label
    // and the coordinates are part of each model's layout.
    const int m741 = typeDev741, mNew = typeDev742New;
    QTest::newRow("741 1") << m741 << 1 << "S1@75,0 | P1 T1V1@55,32 | P2 T2V2@55,95";
    QTest::newRow("741 2") << m741 << 2 << "S1@75,0 | P1 T1  V1@55,32 | P2 T2  V2@55,95";
    QTest::newRow("741 3") << m741 << 3 << "S1@75,0 | P1 T1 V1@55,32 | P2 T2@55,95";
    QTest::newRow("741 4") << m741 << 4 << "S1@75,0 | P1 T1@55,32 | P2 T2V1@55,95";
    QTest::newRow("741 5") << m741 << 5 << "S1@75,0 | P1 T1 V1@50,35 | P2 T2 V2@50,97";
    QTest::newRow("741 6") << m741 << 6 << "S1@75,0 | V1@135,30";
    QTest::newRow("741 7") << m741 << 7 << "S1@75,0 | V1@100,30";
    QTest::newRow("741 8") << m741 << 8 << "S1@75,0 | P1  T1  V1@65,30";
    // Digits 9 and A share one layout with three labels; B keeps three labels, but its third shows
    // only a volume.
    for (int d : {9, 0xA})
        QTest::addRow("741 %X", d) << m741 << d
                                   << "S1@75,0 | P1 T1 V1@45,40 | P2 T2 V2@45,97 | P3 T3 V3@165,65";
    QTest::newRow("741 B") << m741 << 0xB << "S1@75,0 | P1 T1 V1@40,35 | P2 T2 V2@40,97 | V3@135,150";

    QTest::newRow("742 1") << mNew << 1 << "S1@75,0 | P1 T1 V1@55,35 | P2 T2 V2@55,97";
    QTest::newRow("742 2") << mNew << 2 << "S1@75,0 | P1 T1 V1@55,35 | P2 T2 V2@55,97";
    QTest::newRow("742 3") << mNew << 3 << "S1@75,0 | P1 T1 V1@55,35 | P2 T2@55,97";
    QTest::newRow("742 4") << mNew << 4 << "S1@75,0 | P1 T1@55,35 | P2 T2 V1@55,97";
    QTest::newRow("742 5") << mNew << 5 << "S1@70,0 | P1 T1 V1@65,35 | P2 T2 V2@70,97";
    QTest::newRow("742 6") << mNew << 6 << "S1@75,0 | V1@135,30";
    QTest::newRow("742 7") << mNew << 7 << "S1@75,0 | V1@100,30";
    QTest::newRow("742 8") << mNew << 8 << "S1@75,0 | P1  T1 V1@65,30";
    for (int d : {9, 0xA})
        QTest::addRow("742 %X", d) << mNew << d
                                   << "S1@75,0 | P1 T1 V1@40,45 | P2 T2 V2@40,97 | P3 T3 V3@170,70";
    QTest::newRow("742 B") << mNew << 0xB << "S1@75,0 | P1 T1 V1@40,40 | P2 T2 V2@40,97 | V3@135,150";
}

void TestScheme::placement()
{
    QFETCH(int, model);
    QFETCH(int, digit);
    QFETCH(QString, layout);
    // A one-digit code gives exactly one picture at position 0, titled S1 and built from rows 1
    // and 2 of each table.
    const QList<TSchemePicture> pics = schemeLayout(source(quint32(digit)), model);
    QCOMPARE(pics.size(), 1);
    QCOMPARE(pics[0].iDigit, digit);
    QCOMPARE(pics[0].sResource, pictureResource(digit));
    QCOMPARE(describe(pics[0]), layout);
    QCOMPARE(pics[0].labels.size(), labelCount(digit));
}

void TestScheme::subsystemsInTurn()
{
    TSchemeSource src = source(0x16);
    src.systNames[0] = name10("Heat");
    src.systNames[1] = name10("Water");
    QList<TSchemePicture> pics = schemeLayout(src, typeDev741);
    QCOMPARE(pics.size(), 2);
    // Scheme 1 takes rows 1 and 2 and volumes V1 and V2, so the scheme 6 picture that follows
    // continues with V3.
    QCOMPARE(describe(pics[0]), QString("Heat@75,0 | P1 T1V1@55,32 | P2 T2V2@55,95"));
    QCOMPARE(describe(pics[1]), QString("Water@75,0 | V3@135,30"));

    // Schemes 6 and 7 use no rows: the next scheme takes them; a digit C…F
    // is an empty place that still takes a subsystem name.
    pics = schemeLayout(source(0x67C3), typeDev741);
    QCOMPARE(pics.size(), 4);
    QCOMPARE(describe(pics[0]), QString("S1@75,0 | V1@135,30"));
    QCOMPARE(describe(pics[1]), QString("S2@75,0 | V2@100,30"));
    QVERIFY(pics[2].isEmpty());
    // The empty place keeps its subsystem index 2 (the third name), so the next picture is titled
    // S4, not S3.
    QCOMPARE(pics[2].iSubsystem, 2);
    QVERIFY(pics[2].labels.isEmpty());
    QCOMPARE(describe(pics[3]), QString("S4@75,0 | P1 T1 V3@55,32 | P2 T2@55,95"));
}

void TestScheme::skippedRows()
{
    TSchemeSource src = source(0x11);
    // Temperatures T1, Tcs (source Tcs), Td1 (a difference), T2 …; pressures
    // P1, Pcs, P2 …: the pictures pass over Tcs, Td1 and Pcs, each on its own.
    src.tempNames[1] = name10("Tcs");
    // Type 9 marks the Tcs row; Td1 keeps type 0, so only its name sets it apart.
    src.tempTypes[1] = 9;
    src.tempNames[2] = name10("Td1");
    src.tempNames[3] = name10("T2");
    src.pressNames[1] = name10("Pcs");
    src.pressTypes[1] = 6;
    src.pressNames[2] = name10("P2");
    const QList<TSchemePicture> pics = schemeLayout(src, typeDev741);
    QCOMPARE(describe(pics[0]), QString("S1@75,0 | P1 T1V1@55,32 | P2 T2V2@55,95"));
    // The first picture used temperature rows 1 and 4 and pressure rows 1 and 3, so the second
    // starts at pressure row 4 ("P4") and temperature row 5 ("T5") and takes V3.
    QCOMPARE(pics[1].labels[0].sText, QString("P4 T5V3"));

    // Names: ten characters without a zero byte whole, blanks simplified.
    src = source(0x6);
    src.systNames[0] = "  Heat   a ";
    QCOMPARE(schemeLayout(src, typeDev741)[0].sTitle, QString("Heat a"));
    src.systNames[0] = "ABCDEFGHIJ";
    QCOMPARE(schemeLayout(src, typeDev741)[0].sTitle, QString("ABCDEFGHIJ"));
    // The text is HTML-escaped and then wrapped in a bold Courier New font tag.
    QCOMPARE(titleRichText("A<b>"), QString("<font face=\"Courier New\" size=4><b>A&lt;b&gt;</b></font>"));
}

void TestScheme::namesBeyondTheTables()
{
    // Six three-pipe schemes want 18 rows of each kind: the rows past the
    // sixteenth have no name, and nothing is read past the tables.
    const QList<TSchemePicture> pics = schemeLayout(source(0x999999), typeDev741);
    // Code 0x999999 has six scheme 9 digits, and each wants three rows of each kind.
    QCOMPARE(pics.size(), 6);
    QCOMPARE(pics[5].labels[0].sText, QString("P16 T16 V16"));
    // The sixth picture's last two labels fall on rows 17 and 18, so their P and T parts are empty
    // while the volume count still goes on to V17 and V18.
    QCOMPARE(pics[5].labels[1].sText, QString("  V17"));
    QCOMPARE(pics[5].labels[2].sText, QString("  V18"));

    // Every temperature row a Tcs: the index stops at the table's end.
    TSchemeSource src = source(0x1);
    for (quint8 &t : src.tempTypes)
        t = 9;
    // With no usable temperature row, the label carries only the pressure and volume names.
    QCOMPARE(schemeLayout(src, typeDev741)[0].labels[0].sText, QString("P1 V1"));
}

void TestScheme::nothingToDraw()
{
    // Code 0 has no non-zero digit, so no picture is produced for either model.
    QVERIFY(schemeLayout(source(0), typeDev741).isEmpty());
    QVERIFY(schemeLayout(source(0), typeDev742New).isEmpty());
    // Models without a scheme picture.
    QVERIFY(schemeLayout(source(0x1), typeDev743).isEmpty());
    QVERIFY(schemeLayout(source(0x1), typeDev742Old).isEmpty());
}

// Runs the slots without creating a Qt application object.
QTEST_APPLESS_MAIN(TestScheme)
#include "tst_scheme.moc"
