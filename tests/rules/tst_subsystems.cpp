// The archived-parameter stream as groups of measuring subsystems: splitting,
// room, coding, placing, the repeated-parameter test, writing, and the
// renumbering when a subsystem or a parameter row goes.
#include "images/globals.h"
#include "rules/subsystems.h"

#include <QtTest>
#include <cstring>

using namespace subsyst;

// Lets QTypeTable be a QTest data column in renumber_data.
Q_DECLARE_METATYPE(QTypeTable)

namespace {

// Fixed bytes and 0xB0 of a 741 / 742 New-Rules group.
const QByteArray kTail = "d1d2d3d4d5c0b0";

QByteArray hex(const QByteArray &h)
{
    // Spaces are removed first so that expected bytes can be written in groups.
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

/// A 55-byte field holding `h`, the rest filled with 0xEE so that stray
/// writes and reads past the stream show.
QByteArray field(const QByteArray &h)
{
    QByteArray f = hex(h);
    // The field is always kStreamLen bytes long: the given bytes, then 0xEE filler.
    return f + QByteArray(kStreamLen - f.size(), char(0xEE));
}

quint8 *bytesOf(QByteArray &f)
{
    return reinterpret_cast<quint8 *>(f.data());
}

/// The stream part of a field: up to and including the end mark.
QByteArray live(const QByteArray &f)
{
    // Cut after the first 0xFF; with no end mark the whole field is returned. The result is hex
    // text, so its length is twice the byte count.
    const int end = f.indexOf(char(0xFF));
    return (end < 0 ? f : f.left(end + 1)).toHex();
}

QStringList hexList(const QList<QByteArray> &groups)
{
    QStringList list;
    for (const QByteArray &g : groups)
        list << QString::fromLatin1(g.toHex());
    return list;
}

QList<QByteArray> groupsOf(const QStringList &hexGroups)
{
    QList<QByteArray> groups;
    for (const QString &h : hexGroups)
        groups << hex(h.toLatin1());
    return groups;
}

} // namespace

class TestSubsystems : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void freeRoomPerModel_data();
    void freeRoomPerModel();
    void codes_data();
    void codes();
    void channelsOfCodes_data();
    void channelsOfCodes();
    void holders();
    void storedParams_data();
    void storedParams();
    void place_data();
    void place();
    void repeated_data();
    void repeated();
    void packLimit();
    void renumber_data();
    void renumber();
    void renumberFullField();
    void removeFromImage();
    void systNames();
    void parameterList();
};

void TestSubsystems::split_data()
{
    // A group ends with 0xB0, and the stream ends at the first 0xFF.
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("groups");
    QTest::newRow("empty") << field("ff") << QStringList{};
    QTest::newRow("one group") << field("3031" + kTail + "ff") << QStringList{"3031" + kTail};
    QTest::newRow("two groups") << field("10b011b0ff") << QStringList{"10b0", "11b0"};
    // Bytes left before the end mark without a closing 0xB0 still form a last group.
    QTest::newRow("unclosed last") << field("10b02021ff") << QStringList{"10b0", "2021"};
    QTest::newRow("bytes after the end mark") << field("10b0ffb033") << QStringList{"10b0"};
    // With no 0xFF and no 0xB0 the whole field becomes one group.
    QTest::newRow("no end mark in the field")
        << QByteArray(kStreamLen, char(0x11))
        << QStringList{QString(QByteArray(kStreamLen, char(0x11)).toHex())};
    QByteArray closedAtEnd = QByteArray(kStreamLen - 1, char(0x12)) + char(0xB0);
    QTest::newRow("0xB0 in the last byte") << closedAtEnd << QStringList{QString(closedAtEnd.toHex())};
}

void TestSubsystems::split()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, groups);
    // A sentinel right after the field would show a read past it.
    QByteArray buffer = stream + char(0xB0) + char(0x13);
    QCOMPARE(hexList(splitSystems(bytesOf(buffer))), groups);
}

void TestSubsystems::freeRoomPerModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("subsystem");
    QTest::addColumn<int>("room");
    for (int model : {741, 7421})
        QTest::addRow("%d empty", model) << model << field("ff") << 0 << 47;
    // The 743 group has 8 fixed bytes (d1 to d6, c0, b0), so 55 − 8 − 1 = 46.
    QTest::newRow("743 empty") << 743 << field("ff") << 0 << 46;
    QTest::newRow("742 Old empty") << 742 << field("ff") << 0 << 52;
    // Other groups of 8 bytes.
    QTest::newRow("741 after 8 bytes") << 741 << field("10" + kTail + "ff") << 1 << 39;
    QTest::newRow("742 Old after 8 bytes") << 742 << field("101112131415c0b0ff") << 1 << 44;
    // The 743 group here is one code plus its 8 fixed bytes, 9 bytes in all, leaving 46 − 9 = 37.
    QTest::newRow("743 after 8 bytes")
        << 743 << field("10d1d2d3d4d5d6c0b0ff").left(kStreamLen) << 1 << 46 - 9;
    // Editing subsystem 0 ignores its own stored group, so the room is the same as for an empty
    // stream.
    QTest::newRow("the edited group is not counted") << 741 << field("10" + kTail + "ff") << 0 << 47;
    // Subsystem 2 of an empty stream needs the empty groups of 0 and 1 first.
    QTest::newRow("beyond the stored groups") << 741 << field("ff") << 2 << 55 - (14 + 8);
    QTest::newRow("beyond the model's subsystems") << 741 << field("ff") << 8 << 0;
}

void TestSubsystems::freeRoomPerModel()
{
    QFETCH(int, model);
    QFETCH(QByteArray, stream);
    QFETCH(int, subsystem);
    QFETCH(int, room);
    // systModel gives a pointer that is dereferenced without a null check, so only model numbers
    // that it resolves are used here.
    QCOMPARE(freeRoom(splitSystems(bytesOf(stream)), subsystem, *systModel(model)), room);
}

void TestSubsystems::codes_data()
{
    QTest::addColumn<QString>("param");
    QTest::addColumn<bool>("elect");
    QTest::addColumn<QList<quint8>>("tariffs");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("codes");
    const QList<quint8> t12{0x00, 0x10};
    const int ok = int(TCodeStatus::Ok);
    const int bad = int(TCodeStatus::NotAParameter);
    // A plain code holds the kind in the high nibble (f 1, g 2, t 3, p 4, q 5) and the row minus
    // one in the low nibble: t16 gives 0x3F.
    QTest::newRow("f1") << "f1" << false << t12 << ok << QByteArray("10");
    QTest::newRow("g2") << "g2" << false << t12 << ok << QByteArray("21");
    QTest::newRow("t16") << "t16" << false << t12 << ok << QByteArray("3f");
    QTest::newRow("p2") << "p2" << false << t12 << ok << QByteArray("41");
    QTest::newRow("q4") << "q4" << false << t12 << ok << QByteArray("53");
    // An electric input gives one code per tariff: 0x60 plus the tariff byte plus the row, so f3
    // with tariffs 0x00 and 0x10 gives 0x62 and 0x72, in the order the tariffs are listed.
    QTest::newRow("electric f3, tariffs 1 2") << "f3" << true << t12 << ok << QByteArray("6272");
    QTest::newRow("electric f3, tariffs 2 1")
        << "f3" << true << QList<quint8>{0x10, 0x00} << ok << QByteArray("7262");
    QTest::newRow("electric f1, tariffs 1 3 4")
        << "f1" << true << QList<quint8>{0x00, 0x20, 0x30} << ok << QByteArray("608090");
    // An electric input with an empty tariff list gives a status of its own and writes no code.
    QTest::newRow("electric input without tariffs")
        << "f3" << true << QList<quint8>{} << int(TCodeStatus::NoTariffs) << QByteArray();
    QTest::newRow("only volumes are electric") << "t3" << true << t12 << ok << QByteArray("32");
    // Unknown letters, rows 0 and 17, a missing or malformed row, and upper-case letters are all
    // refused with no output.
    for (const char *s : {"x5", "f0", "f17", "f", "t1a", "", "F1", "g-1"})
        QTest::addRow("not a parameter: '%s'", s) << QString(s) << false << t12 << bad << QByteArray();
}

void TestSubsystems::codes()
{
    QFETCH(QString, param);
    QFETCH(bool, elect);
    QFETCH(QList<quint8>, tariffs);
    QFETCH(int, status);
    QFETCH(QByteArray, codes);
    QByteArray out;
    QCOMPARE(int(paramCodes(param, elect, tariffs, &out)), status);
    QCOMPARE(out.toHex(), codes);
}

void TestSubsystems::channelsOfCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("table"); // -1: the byte names no channel
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("plain"); // the channel's plain code
    QTest::newRow("f1") << 0x10 << int(typeTableVol) << 0 << "f1" << 0x10;
    QTest::newRow("g11") << 0x2A << int(typeTableMass) << 10 << "g11" << 0x2A;
    QTest::newRow("t1") << 0x30 << int(typeTableTemp) << 0 << "t1" << 0x30;
    QTest::newRow("p2") << 0x41 << int(typeTablePress) << 1 << "p2" << 0x41;
    QTest::newRow("q5") << 0x54 << int(typeTableEnergy) << 4 << "q5" << 0x54;
    // Tariff code 0x62 names the third volume row, and channelCode gives back its plain code 0x12.
    QTest::newRow("f3 at tariff 1") << 0x62 << int(typeTableVol) << 2 << "f3" << 0x12;
    QTest::newRow("f16 at tariff 4") << 0x9F << int(typeTableVol) << 15 << "f16" << 0x1F;
    for (int b : {0xB0, 0xC0, 0xD1, 0xFF, 0x0A, 0xA3, 0xE1})
        QTest::addRow("%02x names none", b) << b << -1 << (b & 0x0F) << QString::number((b & 0x0F) + 1) << 0;
}

void TestSubsystems::channelsOfCodes()
{
    QFETCH(int, code);
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(int, plain);
    const TChannel channel = codeChannel(quint8(code));
    QCOMPARE(int(channel.table), table);
    // The row is checked only for bytes that name a channel.
    if (table >= 0)
        QCOMPARE(channel.iRow, row);
    QCOMPARE(int(channelCode(channel)), plain);
    QCOMPARE(paramNameByCode(quint8(code)), name);
}

void TestSubsystems::holders()
{
    // Subsystem 0: f1, f3 and the tariff codes of f3 and f5; subsystem 1: f2
    // and t1; bytes after the end mark belong to nobody.
    const QByteArray f = field("10126274d1c0b01130b0ff13");
    const quint8 *p = reinterpret_cast<const quint8 *>(f.constData());
    // f3 appears both as 0x12 and as 0x62 in group 0, but subsystem 0 is listed only once.
    QCOMPARE(subsystemsUsing(p, {typeTableVol, 2}), QList<int>{0}); // once, also through its tariff code
    QCOMPARE(subsystemsUsing(p, {typeTableVol, 4}), QList<int>{0}); // only through its tariff code
    QCOMPARE(subsystemsUsing(p, {typeTableVol, 1}), QList<int>{1});
    QCOMPARE(subsystemsUsing(p, {typeTableTemp, 0}), QList<int>{1});
    // f4 (0x13) appears only after the end mark, so no subsystem holds it.
    QCOMPARE(subsystemsUsing(p, {typeTableVol, 3}), QList<int>());
    QCOMPARE(subsystemsUsing(p, {typeTablePress, 0}), QList<int>());
}

void TestSubsystems::storedParams_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QString>("params"); // code:count …
    // Consecutive tariff codes of one channel merge into a single entry under the first code,
    // counted: 62 72 gives 62:2. The fixed bytes and the closing 0xB0 give no entry.
    QTest::newRow("electric group then t2") << hex("627231" + kTail) << "62:2 31:1";
    QTest::newRow("three tariffs, then f1") << hex("62728210b0") << "62:3 10:1";
    // Tariff codes of two different channels are not merged.
    QTest::newRow("electric inputs of two channels") << hex("6263b0") << "62:1 63:1";
    QTest::newRow("fixed bytes give nothing") << hex(kTail) << "";
}

void TestSubsystems::storedParams()
{
    QFETCH(QByteArray, group);
    QFETCH(QString, params);
    QStringList got;
    for (const TStoredParam &p : groupParams(group))
        got << QStringLiteral("%1:%2").arg(p.iCode, 2, 16, QChar('0')).arg(p.iTariffCodes);
    QCOMPARE(got.join(' '), params);
}

void TestSubsystems::place_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<int>("subsystem");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QStringList>("after");
    // a and b are stored groups, n is the group that closeGroup builds from code 0x30 for a 741,
    // and e is an empty group of fixed bytes only.
    const QString a = "10" + kTail, b = "11" + kTail, n = "30" + kTail, e = kTail;
    QTest::newRow("replace") << QStringList{a, b} << 0 << true << QStringList{n, b};
    QTest::newRow("append as the next") << QStringList{a} << 1 << true << QStringList{a, n};
    QTest::newRow("beyond: empty groups fill the gap")
        << QStringList{a} << 3 << true << QStringList{a, e, e, n};
    QTest::newRow("empty stream, subsystem 1") << QStringList{} << 1 << true << QStringList{e, n};
    // The unclosed group 12 13 d1 is completed with the rest of the fixed bytes before empty
    // groups fill positions up to 3.
    QTest::newRow("an unclosed last group is closed first")
        << QStringList{a, "1213d1"} << 3 << true << QStringList{a, "1213" + kTail, e, n};
    QTest::newRow("an unclosed last group is replaced")
        << QStringList{a, "1213"} << 1 << true << QStringList{a, n};
    // An index outside 0 to 7 returns false and leaves the list as it was.
    QTest::newRow("beyond the eight subsystems") << QStringList{a} << 8 << false << QStringList{a};
    QTest::newRow("negative") << QStringList{a} << -1 << false << QStringList{a};
}

void TestSubsystems::place()
{
    QFETCH(QStringList, groups);
    QFETCH(int, subsystem);
    QFETCH(bool, placed);
    QFETCH(QStringList, after);
    QList<QByteArray> g = groupsOf(groups);
    const TSystModel &model = *systModel(741);
    QCOMPARE(placeGroup(&g, subsystem, closeGroup(hex("30"), model), model), placed);
    QCOMPARE(hexList(g), after);
}

void TestSubsystems::repeated_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("t2 in 0 and 1") << QStringList{"3031" + kTail, "1031" + kTail} << 0x31 << 0 << 1;
    // 0x10 also repeats, in groups 1 and 2, but the expected result is 0x20, found in groups 0 and
    // 2.
    QTest::newRow("first repetition met wins")
        << QStringList{"20" + kTail, "10" + kTail, "1020" + kTail} << 0x20 << 0 << 2;
    // Tariff codes count as repeats too: 0x62 appears in groups 0 and 1.
    QTest::newRow("electric input in two") << QStringList{"6272b0", "6272b0"} << 0x62 << 0 << 1;
    QTest::newRow("fixed bytes never") << QStringList{kTail, kTail, "c0b0"} << 0 << -1 << -1;
    // With no repeat across groups, the code is 0 and both indexes are −1.
    QTest::newRow("repeats inside one group are not looked for") << QStringList{"1010b0"} << 0 << -1 << -1;
}

void TestSubsystems::repeated()
{
    QFETCH(QStringList, groups);
    QFETCH(int, code);
    QFETCH(int, first);
    QFETCH(int, second);
    const TRepeat r = findRepeated(groupsOf(groups));
    QCOMPARE(int(r.iCode), code);
    QCOMPARE(r.iFirst, first);
    QCOMPARE(r.iSecond, second);
}

void TestSubsystems::packLimit()
{
    // 54 bytes of groups: the end mark is the field's last byte.
    const QList<QByteArray> fits{QByteArray(46, char(0x10)) + hex("b0") + hex(kTail)};
    QCOMPARE(groupBytes(fits), kMaxGroupBytes);
    QByteArray f = field("ff");
    QVERIFY(packStream(fits, bytesOf(f)));
    QCOMPARE(f.left(kMaxGroupBytes), fits.first());
    QCOMPARE(quint8(f.at(kStreamLen - 1)), quint8(0xFF));

    // One byte more is refused with nothing written.
    QList<QByteArray> tooLong = fits;
    // One more code makes 55 bytes of groups, leaving no room for the end mark.
    tooLong.first().prepend(char(0x11));
    QByteArray g = field("3031" + kTail + "ff");
    const QByteArray before = g;
    QVERIFY(!packStream(tooLong, bytesOf(g)));
    // The refusal happens before anything is written, so the field keeps its old bytes.
    QCOMPARE(g, before);

    // A shorter stream keeps the old bytes after its end mark.
    QByteArray h = field("3031" + kTail + "1050" + kTail + "ff");
    QVERIFY(packStream({hex("32" + kTail)}, bytesOf(h)));
    // Nine bytes are written: the 8-byte group and the end mark.
    QCOMPARE(h.toHex().left(18), QByteArray("32" + kTail + "ff"));
    // From byte 9 onward the old stream is left as it was.
    QCOMPARE(h.mid(9), field("3031" + kTail + "1050" + kTail + "ff").mid(9));
}

void TestSubsystems::renumber_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("channel");
    QTest::addColumn<QTypeTable>("table");
    QTest::addColumn<int>("index"); // subsystem or row
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QByteArray>("after");
    // Two 741 groups, one for each subsystem, each with a plain code followed by the fixed bytes.
    const QByteArray two = "1030" + kTail + "1131" + kTail + "ff";
    QTest::newRow("first of two subsystems")
        << field(two) << false << typeTableVol << 0 << true << QByteArray("1131" + kTail + "ff");
    QTest::newRow("last of two subsystems")
        << field(two) << false << typeTableVol << 1 << true << QByteArray("1030" + kTail + "ff");
    // Removing a subsystem that has no group returns false and writes nothing.
    QTest::newRow("a subsystem without a group")
        << field(two) << false << typeTableVol << 2 << false << QByteArray(two);
    QTest::newRow("the only subsystem")
        << field("10" + kTail + "ff") << false << typeTableVol << 0 << true << QByteArray("ff");
    QTest::newRow("lone end mark") << field("ff") << false << typeTableVol << 0 << false << QByteArray("ff");
    // The t1 code 0x30 is dropped and every higher temperature row moves down one: 0x31 becomes
    // 0x30, 0x32 becomes 0x31.
    QTest::newRow("t1 goes: t2, t3 move down")
        << field("303132b0ff") << true << typeTableTemp << 0 << true << QByteArray("3031b0ff");
    // f2 is not stored anywhere, yet the f3 codes 62, 72 and 12 still move down to 61, 71 and 11,
    // so the result is true; the f1 codes 60 and 70 stay.
    QTest::newRow("f2 goes: plain and tariff codes of f3 move down")
        << field("6070b0627212b0ff") << true << typeTableVol << 1 << true << QByteArray("6070b0617111b0ff");
    QTest::newRow("g2 goes, in every group")
        << field("202122b022b0ff") << true << typeTableMass << 1 << true << QByteArray("2021b021b0ff");
    // All stored energy rows are below q5, so nothing moves and false is returned.
    QTest::newRow("q5 goes: lower rows stay")
        << field("50515253b0ff") << true << typeTableEnergy << 4 << false << QByteArray("50515253b0ff");
    QTest::newRow("another table is left alone")
        << field("3031b0ff") << true << typeTablePress << 0 << false << QByteArray("3031b0ff");
    // 0x42 is dropped, 0x43 and 0x44 move down to 0x42 and 0x43, and 0x41 is below the removed row
    // so it stays.
    QTest::newRow("p3 goes, p4 moves down") << field("41424344" + kTail + "ff") << true << typeTablePress << 2
                                            << true << QByteArray("414243" + kTail + "ff");
}

void TestSubsystems::renumber()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, channel);
    QFETCH(QTypeTable, table);
    QFETCH(int, index);
    QFETCH(bool, changed);
    QFETCH(QByteArray, after);
    const TRemoval removal = channel ? TRemoval::channel(table, index) : TRemoval::subsystem(index);
    QByteArray f = stream;
    QCOMPARE(renumberStream(bytesOf(f), removal), changed);
    QCOMPARE(live(f), after);
    // Past the new end mark the field keeps its bytes.
    const int end = after.size() / 2;
    // Bytes past the new end mark are compared with the original field, so a removal may not clear
    // them.
    QCOMPARE(f.mid(end), stream.mid(end));
}

void TestSubsystems::renumberFullField()
{
    // 54 codes and a closing 0xB0, no end mark: a removal writes inside the
    // field only, and adds an end mark only where there is room for one.
    const QByteArray full = QByteArray(kStreamLen - 1, char(0x11)) + char(0xB0);
    QByteArray buffer = full + char(0x5A);
    // Renumbering 0x11 to 0x10 drops no byte, so no room opens for an end mark and the sentinel
    // just past the field stays 0x5A.
    QVERIFY(renumberStream(bytesOf(buffer), TRemoval::channel(typeTableVol, 0)));
    QCOMPARE(buffer.left(kStreamLen), QByteArray(kStreamLen - 1, char(0x10)) + char(0xB0));
    QCOMPARE(buffer.at(kStreamLen), char(0x5A));

    buffer = full + char(0x5A);
    // The only group goes, and the end mark takes byte 0.
    QVERIFY(renumberStream(bytesOf(buffer), TRemoval::subsystem(0)));
    QCOMPARE(quint8(buffer.at(0)), quint8(0xFF));
    QCOMPARE(buffer.at(kStreamLen), char(0x5A));

    // t1 goes from a full field of t2 codes: every code is dropped.
    buffer = QByteArray(kStreamLen, char(0x31)) + char(0x5A);
    // Row 1 is the row that every 0x31 code names, so all 55 codes are dropped and only the end
    // mark is left at byte 0.
    QVERIFY(renumberStream(bytesOf(buffer), TRemoval::channel(typeTableTemp, 1)));
    QCOMPARE(quint8(buffer.at(0)), quint8(0xFF));
    QCOMPARE(buffer.at(kStreamLen), char(0x5A));
}

void TestSubsystems::removeFromImage()
{
    clearVelorConfig();
    // 742 Old rules: sixteen names; the names follow their subsystems.
    const TSystImage img = systImageOf(742);
    // Three 742 Old groups, each one code plus c0 b0, then the end mark.
    std::memcpy(img.pStream, hex("10c0b011c0b012c0b0ff").constData(), 10);
    for (int i = 0; i < 16; ++i)
        writeSystName(img, i, QStringLiteral("S%1").arg(i));
    // Dropping group 1 moves later names up by one: name 1 becomes S2, name 14 becomes S15, and
    // the freed last slot is emptied.
    removeSubsystem(img, 1);
    QCOMPARE(live(QByteArray(reinterpret_cast<char *>(img.pStream), kStreamLen)),
             QByteArray("10c0b012c0b0ff"));
    QCOMPARE(systName(img, 0), QString("S0"));
    QCOMPARE(systName(img, 1), QString("S2"));
    QCOMPARE(systName(img, 14), QString("S15"));
    QCOMPARE(systName(img, 15), QString());
    QCOMPARE(g_cfg742Old.bSystChanged, quint8(1));
    QCOMPARE(g_cfg742Old.iCountSyst, quint8(0)); // the editor's rows keep the count

    // A removed channel that no subsystem names changes nothing.
    g_cfg742Old.bSystChanged = 0;
    // No group holds t4, so the changed flag stays 0.
    removeChannel(img, typeTableTemp, 3);
    QCOMPARE(g_cfg742Old.bSystChanged, quint8(0));
    // Group 0 loses 0x10 and keeps only its fixed bytes, and 0x12 in the next group moves down to
    // 0x11.
    removeChannel(img, typeTableVol, 0);
    QCOMPARE(live(QByteArray(reinterpret_cast<char *>(img.pStream), kStreamLen)), QByteArray("c0b011c0b0ff"));
    QCOMPARE(g_cfg742Old.bSystChanged, quint8(1));
}

void TestSubsystems::systNames()
{
    clearVelorConfig();
    const TSystImage img = systImageOf(743);
    // The name is cut to kSystNameLen bytes: "Heating 12345" becomes "Heating 12".
    writeSystName(img, 7, QStringLiteral("Heating 12345"));
    QCOMPARE(QByteArray(g_cfg743.systNames[7], kSystNameLen), QByteArray("Heating 12"));
    // Five characters become five single bytes followed by zero fill, and systName reads them back
    // as the same text.
    writeSystName(img, 0, QString::fromUtf8("Отопл"));
    QCOMPARE(QByteArray(g_cfg743.systNames[0], kSystNameLen),
             QByteArray("\xCE\xF2\xEE\xEF\xEB\0\0\0\0\0", 10));
    QCOMPARE(systName(img, 0), QString::fromUtf8("Отопл"));
    writeSystName(img, 8, QStringLiteral("beyond")); // no ninth name in a 743 image
    QCOMPARE(systName(img, 8), QString());
}

void TestSubsystems::parameterList()
{
    // One list per kind; the third volume name holds a zero character followed by trailing text.
    const std::array<QStringList, 5> names{QStringList{"Vh1", "Vh2", QString("Vx") + QChar(0) + "junk"},
                                           QStringList{"T1", "T2"}, QStringList{}, QStringList{},
                                           QStringList{}};
    const TParamList list = paramList(names, {"V", "T", "P", "G", "Q"});
    // Each kind header comes before its numbered parameters: f for volume names and t for
    // temperature names, one per name. Kinds with no names get only the header.
    QCOMPARE(list.mapParams.values(), (QStringList{"V", "f1", "f2", "f3", "T", "t1", "t2", "P", "G", "Q"}));
    // These are the header positions: V at 0, T at 4 after f1 to f3, then P, G and Q at 7, 8 and
    // 9.
    QCOMPARE(list.listKindPos, (QList<uchar>{0, 4, 7, 8, 9}));
    // Descriptions are keyed by list position, so only the parameter entries 1 to 3 and 5 to 6
    // have one.
    QCOMPARE(list.mapDescr.keys(), (QList<int>{1, 2, 3, 5, 6}));
    // The description stops at the zero character, so the text after it is dropped.
    QCOMPARE(list.mapDescr.value(3), QString("Vx"));
    QCOMPARE(list.mapDescr.value(6), QString("T2"));
}

QTEST_APPLESS_MAIN(TestSubsystems)
#include "tst_subsystems.moc"
