// Old-to-New conversion of a 742 configuration: the archived-parameter stream
// and the field map.
#include "images/conversion.h"

#include <QtTest>
#include <cstring>

namespace {

// Reads a row's hex text into bytes: "B0FF" gives 0xB0, then 0xFF.
QByteArray hex(const char *s) { return QByteArray::fromHex(s); }

/// Every byte of an image a different value from its neighbours, so that a
/// field copied from the wrong offset shows.
template <typename Image>
void fillDistinct(Image &image, int iSeed)
{
    auto *p = reinterpret_cast<quint8 *>(&image);
    // Neighbouring bytes differ by 7 modulo the prime 251, so they never match; seed 3 starts 3,
    // 10, 17. Seeds 3 and 101 give bytes at the same offset that differ by 98, so a byte left
    // unwritten never passes for a copied one.
    for (size_t i = 0; i < sizeof(Image); ++i)
        p[i] = quint8((i * 7 + size_t(iSeed)) % 251);
}

// Views an image as raw bytes, so fields can be compared by offset with memcmp and indexing.
const quint8 *bytesOf(const void *p) { return static_cast<const quint8 *>(p); }

} // namespace

// Qt Test runs each private slot as a test; a slot with a _data twin runs once for each row the
// twin adds and fetches that row's columns by name.
class TestConversion : public QObject
{
    Q_OBJECT
private slots:
    void stream_data();
    void stream();
    void fieldMap();
    void refusedLeavesTargetAlone_data();
    void refusedLeavesTargetAlone();
    void recordCarriesComment();
};

// Each row gives the Old stream, the expected New stream, the status and the subsystem count. The
// rows show the rule: each 0xB0 closes a subsystem and comes out as D1 D2 D3 D4 D5 C0 B0 after the
// codes gathered before it, 0xFF ends the stream and is written last, and other bytes are kept or
// dropped by value.
void TestConversion::stream_data()
{
    QTest::addColumn<QByteArray>("oldStream");
    QTest::addColumn<QByteArray>("newStream");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("subsystems");

    const int ok = int(TConvertStatus::Ok);
    // The input is 10 30, a dropped C0, B0, then 11 B0 FF; the output is 10 30 plus seven group
    // bytes, 11 plus seven, and FF: 2 + 7 + 1 + 7 + 1 = 18 bytes.
    QTest::newRow("two subsystems") << hex("1030C0B011B0FF")
                                    << hex("1030D1D2D3D4D5C0B011D1D2D3D4D5C0B0FF") << ok << 2;
    QTest::newRow("empty subsystem keeps its place") << hex("B0FF") << hex("D1D2D3D4D5C0B0FF") << ok << 1;
    QTest::newRow("no subsystem") << hex("FF") << hex("FF") << ok << 0;
    // Of 00 0F 10 A0 AF C0 D1 D5 9F FE, only 10 and 9F survive. A byte just outside them (0F, A0)
    // is dropped, and a C0 or D1..D5 in the input never enters a group.
    QTest::newRow("foreign bytes dropped, 0x10 and 0x9F kept")
        << hex("000F10A0AFC0D1D59FFEB0FF") << hex("109FD1D2D3D4D5C0B0FF") << ok << 1;
    // 20 and 21 come after the last group with no 0xB0 to close them, so they are lost rather than
    // written as a partial group.
    QTest::newRow("codes after the last 0xB0 form no group")
        << hex("10B02021FF") << hex("10D1D2D3D4D5C0B0FF") << ok << 1;
    QTest::newRow("bytes after the end mark ignored") << hex("FFB010B0") << hex("FF") << ok << 0;

    // Seven groups and five codes fill the 55 bytes exactly; one code more does not fit.
    const QByteArray seven = QByteArray(7, char(0xB0));
    QByteArray sevenOut;
    for (int i = 0; i < 7; ++i)
        sevenOut += hex("D1D2D3D4D5C0B0");
    // Five codes, seven groups of seven bytes and FF: 5 + 49 + 1 = 55, the field's whole length.
    QTest::newRow("exactly 55 bytes") << hex("1011121314") + seven + hex("FF")
                                      << hex("1011121314") + sevenOut + hex("FF") << ok << 7;
    // Six codes make 56 bytes. The status is StreamTooLong, yet all 56 bytes are still written to
    // the output and counted in iStreamLen.
    QTest::newRow("56 bytes do not fit")
        << hex("101112131415") + seven + hex("FF") << hex("101112131415") + sevenOut + hex("FF")
        << int(TConvertStatus::StreamTooLong) << 7;

    QByteArray nine(9, char(0xB0));
    QByteArray nineOut;
    for (int i = 0; i < 9; ++i)
        nineOut += hex("D1D2D3D4D5C0B0");
    // Nine groups make 9 × 7 + 1 = 64 bytes, also over 55, yet the status reported is
    // TooManySubsystems.
    QTest::newRow("nine subsystems") << nine + hex("FF") << nineOut + hex("FF")
                                     << int(TConvertStatus::TooManySubsystems) << 9;

    // Only the 55 bytes of the field are read: a 0xB0 just behind it closes nothing.
    QByteArray full(kSystDescriptionLen, char(0x10));
    // full holds kSystDescriptionLen codes, and the B0 appended after them is never read. No group
    // forms, so the output is the end mark alone.
    QTest::newRow("no end mark, no group within 55 bytes") << full + hex("B0") << hex("FF") << ok << 0;
    // The field's last byte closes a group of 54 codes: 54 + 7 + 1 = 62 bytes, which is too long,
    // and the missing end mark is still supplied.
    full[kSystDescriptionLen - 1] = char(0xB0);
    QTest::newRow("no end mark, 54 codes in one group")
        << full << QByteArray(54, char(0x10)) + hex("D1D2D3D4D5C0B0FF") << int(TConvertStatus::StreamTooLong)
        << 1;
}

// Runs one row. iStreamLen must equal the number of bytes written, and a message must be present
// exactly when the status is not Ok.
void TestConversion::stream()
{
    QFETCH(QByteArray, oldStream);
    QFETCH(QByteArray, newStream);
    QFETCH(int, status);
    QFETCH(int, subsystems);

    QByteArray out;
    const TConvertResult r = rebuildSystDescription(oldStream, &out);
    // Comparing as spaced hex makes a failure show both streams byte by byte.
    QCOMPARE(out.toHex(' '), newStream.toHex(' '));
    QCOMPARE(int(r.status), status);
    QCOMPARE(r.iSubsystems, subsystems);
    QCOMPARE(r.iStreamLen, newStream.size());
    QCOMPARE(r.sMessage.isEmpty(), r.ok());
}

// Fills source and target with different patterns and converts. It then checks that every byte of
// the New image is one of three things, and claimed exactly once: copied from its mapped Old
// offset, part of the rebuilt stream, or a New-only byte left as it was.
void TestConversion::fieldMap()
{
    TImage742Old src;
    fillDistinct(src, 3);
    const QByteArray oldStream = hex("1030C0B011B0FF");
    memcpy(src.systDescription, oldStream.constData(), size_t(oldStream.size()));
    TImage742New dst;
    fillDistinct(dst, 101);
    TImage742New before = dst;

    QVERIFY(convert742OldTo742New(src, dst).ok());

    const quint8 *o = bytesOf(&src);
    const quint8 *n = bytesOf(&dst);
    const quint8 *b = bytesOf(&before);
    QVector<bool> covered(int(sizeof(TImage742New)), false);
    // mark fails on a byte claimed twice and prints its offset in hex, so overlapping ranges show.
    auto mark = [&](int off, int len) {
        for (int i = off; i < off + len; ++i) {
            QVERIFY2(!covered[i], qPrintable(QString::number(i, 16)));
            covered[i] = true;
        }
    };

    // Bytes 0 and 1 hold the type code little-endian: 7421 is 0x1CFD.
    QCOMPARE(n[0] | (n[1] << 8), 7421);
    mark(0x00, 2);

    // Old-rules offset, New-Rules offset, length.
    const int map[][3] = {
        {0x04, 0x04, 52},    {0x38, 0x38, 2},     {0x3a, 0x3a, 4},     {0x3e, 0x3e, 4},
        {0x42, 0x42, 4},     {0x46, 0x46, 1},     {0x47, 0x47, 1},     {0x7f, 0x7f, 80},
        {0x11f, 0xcf, 1},    {0x120, 0xd0, 1},    {0x121, 0xd1, 4},    {0x125, 0xd5, 576},
        {0x365, 0x315, 246}, {0x45b, 0x40b, 4},   {0x45f, 0x40f, 512}, {0x65f, 0x60f, 234},
        {0x749, 0x6f9, 4},   {0x74d, 0x6fd, 640}, {0x9cd, 0x97f, 216}, {0xaa5, 0xa57, 4},
        {0xaa9, 0xa5b, 448}, {0xc69, 0xc1b, 4},   {0xc6d, 0xc1f, 288}, {0xd8d, 0xd41, 36},
        {0xdb1, 0xd65, 90},  {0xe0b, 0xdcf, 6},
    };
    // Up to 0x7f the offsets agree. The New image then sits lower by 0x50 from Old 0x11f, by 0x4e
    // from 0x9cd, by 0x4c from 0xd8d and by 0x3c from 0xe0b. The gap shrinks by the New-only bytes
    // at 0x97d, 0xd3f and 0xdbf..0xdce.
    for (const auto &m : map) {
        QVERIFY2(memcmp(o + m[0], n + m[1], size_t(m[2])) == 0,
                 qPrintable(QStringLiteral("field at 0x%1").arg(m[1], 0, 16)));
        mark(m[1], m[2]);
    }

    // The stream at 0x48 is rebuilt as 18 bytes. The other 37 bytes of the 55-byte field keep the
    // target's pattern.
    const QByteArray newStream = hex("1030D1D2D3D4D5C0B011D1D2D3D4D5C0B0FF");
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(n + 0x48), newStream.size()).toHex(' '),
             newStream.toHex(' '));
    mark(0x48, newStream.size());

    // Only the New-Rules image has these; they and the stream's tail keep their bytes.
    const int kept[][2] = {
        {0x02, 2}, {0x48 + 18, 55 - 18}, {0x97d, 2}, {0xd3f, 2}, {0xdbf, 4}, {0xdc3, 8}, {0xdcb, 4},
    };
    for (const auto &k : kept) {
        QVERIFY2(memcmp(b + k[0], n + k[0], size_t(k[1])) == 0,
                 qPrintable(QStringLiteral("kept at 0x%1").arg(k[0], 0, 16)));
        mark(k[0], k[1]);
    }
    // Any byte of TImage742New that neither list claims fails here, so a field added to the New
    // image must be mapped or listed as kept.
    QCOMPARE(covered.count(false), 0);
}

// 20 codes plus five groups make 20 + 35 + 1 = 56 bytes, one over the limit; nine groups exceed
// the subsystem limit.
void TestConversion::refusedLeavesTargetAlone_data()
{
    QTest::addColumn<QByteArray>("oldStream");
    QTest::addColumn<int>("status");
    QTest::newRow("too long") << QByteArray(20, char(0x10)) + hex("B0B0B0B0B0FF")
                              << int(TConvertStatus::StreamTooLong);
    QTest::newRow("too many") << QByteArray(9, char(0xB0)) + hex("FF") << int(TConvertStatus::TooManySubsystems);
}

// On refusal the record conversion reports a message and leaves the target's image bytes and its
// comment exactly as they were.
void TestConversion::refusedLeavesTargetAlone()
{
    QFETCH(QByteArray, oldStream);
    QFETCH(int, status);
    TCfg742Old src;
    fillDistinct(src.image(), 5);
    memcpy(src.systDescription, oldStream.constData(), size_t(oldStream.size()));
    src.sComment = QStringLiteral("old");
    TCfg742New dst;
    fillDistinct(dst.image(), 9);
    dst.sComment = QStringLiteral("new");
    const TCfg742New before = dst;

    const TConvertResult r = convertCfg742OldToNew(src, dst);
    QCOMPARE(int(r.status), status);
    QVERIFY(!r.sMessage.isEmpty());
    QVERIFY(memcmp(dst.imageData(), before.imageData(), size_t(dst.imageSize())) == 0);
    QCOMPARE(dst.sComment, QStringLiteral("new"));
}

// Only the end mark is set, so the stream is empty. The conversion must still copy the comment and
// set the target's type code to 7421.
void TestConversion::recordCarriesComment()
{
    TCfg742Old src;
    src.sComment = QStringLiteral("boiler house 2");
    src.systDescription[0] = 0xFF;
    TCfg742New dst;
    QVERIFY(convertCfg742OldToNew(src, dst).ok());
    QCOMPARE(dst.sComment, src.sComment);
    QCOMPARE(int(dst.iTypeDev), 7421);
}

// GUILESS_MAIN creates a QCoreApplication. The moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(TestConversion)
#include "tst_conversion.moc"
