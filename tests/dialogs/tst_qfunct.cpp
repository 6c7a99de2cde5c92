// The formula dialogs of models 741, 742 Old rules, 742 New Rules and 743,
// driven offscreen: the lists they offer, the text they hand back and the
// operand slots they leave in their model's image.
#include "dialogs/qfunct741.h"
#include "dialogs/qfunct742new.h"
#include "dialogs/qfunct742old.h"
#include "dialogs/qfunct743.h"
#include "rules/formula.h"
#include "images/globals.h"
#include "scriptedui.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>
#include <cstring>
#include <memory>

namespace {

// Each shared row in the _data functions is added once for every model in this list.
const QList<int> kModels{typeDev741, typeDev742Old, typeDev742New, typeDev743};

// Any model value other than the three named ones opens the 742 New Rules dialog, and channel and
// replace are narrowed to uchar. Channel comes before table here, unlike dialog(), which takes
// table before channel.
QFunctBase *makeDialog(int model, int mode, int channel, int table, const QStringList &list, int replace)
{
    switch (model) {
    case typeDev741:
        return new QFunct741(mode, uchar(channel), table, list, uchar(replace));
    case typeDev742Old:
        return new QFunct742Old(mode, uchar(channel), table, list, uchar(replace));
    case typeDev743:
        return new QFunct743(mode, uchar(channel), table, list, uchar(replace));
    default:
        return new QFunct742New(mode, uchar(channel), table, list, uchar(replace));
    }
}

// Returns a pointer into the model's live global image, at the operand slots of the record for
// table and channel. Writes through it change the configuration that every dialog reads. Unknown
// models fall to the 742 New Rules image, as in makeDialog.
quint8 *sourcesOf(int model, int table, int channel)
{
    const auto t = QTypeTable(table);
    switch (model) {
    case typeDev741:
        return formula::recordSources(g_cfg741.image(), t, channel);
    case typeDev742Old:
        return formula::recordSources(g_cfg742Old.image(), t, channel);
    case typeDev743:
        return formula::recordSources(g_cfg743.image(), t, channel);
    default:
        return formula::recordSources(g_cfg742New.image(), t, channel);
    }
}

QByteArray imageOf(int model)
{
    // Takes a copy of the whole image, so comparing two copies catches a change to any byte, not
    // only to the slots of the edited record.
    const TImageBytes b = imageBytes(model);
    return QByteArray(reinterpret_cast<const char *>(b.pData), b.iSize);
}

void setSlots(int model, int table, int channel, const QByteArray &hex)
{
    // Every hex string in the rows has twelve digits, which is six bytes. memcpy takes
    // kSourceSlots bytes from the decoded data, so the string must decode to at least that many.
    const QByteArray b = QByteArray::fromHex(hex);
    std::memcpy(sourcesOf(model, table, channel), b.constData(), size_t(kSourceSlots));
}

QByteArray slotsHex(int model, int table, int channel)
{
    // toHex yields lower-case digits, so expected slot strings are written in lower case.
    return QByteArray(reinterpret_cast<const char *>(sourcesOf(model, table, channel)), kSourceSlots).toHex();
}

QComboBox *combo(QDialog *d, int k)
{
    // k counts from 0 and the widget names from 1: k = 0 finds "cbK1".
    return d->findChild<QComboBox *>(QStringLiteral("cbK%1").arg(k + 1));
}

QString items(QComboBox *cb)
{
    QStringList list;
    for (int i = 0; i < cb->count(); ++i)
        list << cb->itemText(i);
    // Items are joined by '|' so that one string in a row can give a whole list. An empty combo
    // gives "".
    return list.join('|');
}

/// '1' per widget shown (visible to its parent), '0' per hidden one.
QString shownMask(QDialog *d, const char *prefix, int count)
{
    QString mask;
    for (int k = 1; k <= count; ++k)
        mask += d->findChild<QWidget *>(QString(prefix) + QString::number(k))->isVisibleTo(d) ? '1' : '0';
    return mask;
}

/// Sets the combos: an index, or -1 for no current entry; entries beyond `choices` stay.
void choose(QDialog *d, const QList<int> &choices)
{
    // Combo k gets choices[k]. An empty list leaves every combo as it opened from the image.
    for (int k = 0; k < choices.size(); ++k)
        combo(d, k)->setCurrentIndex(choices[k]);
}

QStringList names(QTypeTable table, int n)
{
    return formula::channelNames(table, n);
}

/// A group list of an argument formula: the names closed by an empty entry.
QStringList group(QTypeTable table, int n)
{
    // The empty entry ends a group. In the heat row, group(mass, 2) + group(temp, 3) +
    // group(press, 1) gives "Not selected|g1|g2" on cbK1, the three temperatures on cbK2 and cbK3,
    // and p1 on cbK4 and cbK5.
    return names(table, n) << QString();
}

// Takes table before channel and hands them to makeDialog in its own order. Holding the dialog in
// a unique_ptr deletes it when the row ends.
std::unique_ptr<QFunctBase> dialog(int model, int mode, int table, int channel, const QStringList &list,
                                   int replace = 0)
{
    return std::unique_ptr<QFunctBase>(makeDialog(model, mode, channel, table, list, replace));
}

/// Every dialog table starts with the model, the constructor's arguments and
/// the edited record's slots before the dialog opens.
void addOpeningColumns()
{
    // Rows push their values in this order, model first, followed by the test's own columns.
    // fetchOpening reads them back by name.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QByteArray>("bytes");
}

struct Opening {
    int model, mode, table, channel;
    QStringList list;
    QByteArray bytes;

    /// Puts the slots into the image and opens the model's dialog on them.
    std::unique_ptr<QFunctBase> open() const
    {
        // The slots are written before the dialog is built because the constructor sets each
        // combo's current entry from them, which offers() checks through its current column.
        g_iDevType = model;
        setSlots(model, table, channel, bytes);
        return dialog(model, mode, table, channel, list);
    }
};

// Can be called only from a test function whose data function used addOpeningColumns, since QFETCH
// looks up the columns by name in the current row.
Opening fetchOpening()
{
    QFETCH(int, model);
    QFETCH(int, mode);
    QFETCH(int, table);
    QFETCH(int, channel);
    QFETCH(QStringList, list);
    QFETCH(QByteArray, bytes);
    return {model, mode, table, channel, list, bytes};
}

} // namespace

class TestQFunct : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void offers_data();
    void offers();
    void accept_data();
    void accept();
    void declineAndEscape_data();
    void declineAndEscape();
    void massReplace_data();
    void massReplace();
    void nothingToAddress_data();
    void nothingToAddress();
    void runsThroughTheSeam();
    void fractionBarUnderBothOperands_data();
    void fractionBarUnderBothOperands();
};

void TestQFunct::init()
{
    // Clearing the configuration before each row keeps slots written by an earlier row out of the
    // next one. Model 741 is the default.
    clearVelorConfig();
    g_iDevType = typeDev741;
}

void TestQFunct::offers_data()
{
    addOpeningColumns();
    QTest::addColumn<QStringList>("offered"); // items of cbK1..cbK6, joined by '|'
    QTest::addColumn<QString>("combosShown"); // cbK1..cbK6
    QTest::addColumn<QString>("captions");    // labK1..labK6, joined by '|'
    QTest::addColumn<QString>("signs");       // labPlus1/2, labMinus1/2/3; '#' hidden
    QTest::addColumn<bool>("fraction");       // line and labelDiv shown
    QTest::addColumn<QList<int>>("current");  // current index of cbK1..cbK6
    QTest::addColumn<int>("greyed");          // entry that cannot be chosen, -1 none

    const QString ns = "Not selected";
    const QString f5 = ns + "|f1|f2|f3|f4|f5";
    const QString t3 = ns + "|t1|t2|t3";
    const QString p4 = ns + "|p1|p2|p3|p4";
    const QString k6 = "K1|K2|K3|K4|K5|K6";
    for (int m : kModels) {
        // Channel 2 of five volumes: slots 01 02 00 05 00 00 open as current {1,2,0,5,0,0}, and
        // entry 3 (f3, the record's own channel) is greyed.
        QTest::addRow("%d sum", m) << m << 3 << 0 << 2 << names(typeTableVol, 5) << QByteArray("010200050000")
                                   << QStringList{f5, f5, f5, f5, f5, f5} << "111111" << k6 << "+|+|-|-|-"
                                   << false << QList<int>{1, 2, 0, 5, 0, 0} << 3;
        // Slot 09 names a row beyond the three temperatures, so cbK2 has no current entry (-1).
        // Slot 01 names the record itself and still opens as current, even though it is greyed.
        QTest::addRow("%d sum naming itself and a missing row", m)
            << m << 3 << 1 << 0 << names(typeTableTemp, 3) << QByteArray("010900000000")
            << QStringList{t3, t3, t3, t3, t3, t3} << "111111" << k6 << "+|+|-|-|-" << false
            << QList<int>{1, -1, 0, 0, 0, 0} << 1;
        // Only cbK1 and cbK2 are shown, yet the hidden combos still take their slots as current.
        // The sixth slot, ff, lies beyond the list and gives -1.
        QTest::addRow("%d average", m)
            << m << 4 << 2 << 1 << names(typeTablePress, 4) << QByteArray("0103040200ff")
            << QStringList{p4, p4, p4, p4, p4, p4} << "110000" << k6 << "+|#|#|#|#" << true
            << QList<int>{1, 3, 4, 2, 0, -1} << 2;
        // Heat arguments count from 0. Slot 01 opens as g2 (index 2), 00 as t1, 02 as t3, ff as
        // "Not selected" on cbK4 and 00 as p1. The sixth combo is empty and hidden.
        QTest::addRow("%d heat", m)
            << m << 0 << 4 << 0
            << group(typeTableMass, 2) + group(typeTableTemp, 3) + group(typeTablePress, 1)
            << QByteArray("010002ff0000") << QStringList{ns + "|g1|g2", t3, t3, ns + "|p1", ns + "|p1", ""}
            << "111110"
            << "Mass|Temperature\nof feeding pipe|Temperature\nof return pipe|Pressure\nof feeding pipe|"
               "Pressure\nof return pipe|K6"
            << "||||#" << false << QList<int>{2, 1, 3, 0, 1, -1} << -1;
        // An empty pressure group leaves cbK3 with only "Not selected", and combos K4 to K6 stay
        // empty and hidden.
        QTest::addRow("%d mass without pressure rows", m)
            << m << 1 << 3 << 0 << group(typeTableVol, 2) + group(typeTableTemp, 1) + group(typeTablePress, 0)
            << QByteArray("0000ff000000") << QStringList{ns + "|f1|f2", ns + "|t1", ns, "", "", ""}
            << "111000"
            << "Volumes|Temperatures|Pressures|K4|K5|K6"
            << "||#|#|#" << false << QList<int>{1, 1, 0, -1, -1, -1} << -1;
    }
    // Model 743's own kinds: three arguments each; a range extension cannot name its own channel.
    const int m = typeDev743;
    QTest::newRow("743 pressure drop")
        << m << 5 << 0 << 2 << group(typeTableTemp, 3) + group(typeTablePress, 5) << QByteArray("01ff00000000")
        << QStringList{ns + "|p1|p2|p3|p4|p5", ns + "|p1|p2|p3|p4|p5", t3, "", "", ""} << "111000"
        << "Pressure\ndrop|Pressure|Temperature|K4|K5|K6"
        << "||#|#|#" << false << QList<int>{2, 0, 1, -1, -1, -1} << -1;
    QTest::newRow("743 v-t-p on a mass")
        << m << 6 << 3 << 0 << group(typeTableVol, 2) + group(typeTableTemp, 3) + group(typeTablePress, 2)
        << QByteArray("000201000000") << QStringList{ns + "|f1|f2", t3, ns + "|p1|p2", "", "", ""} << "111000"
        << "Volumes|Temperatures|Pressures|K4|K5|K6"
        << "||#|#|#" << false << QList<int>{1, 3, 2, -1, -1, -1} << -1;
    // Channel 1 greys p2 in all three lists. Slot ff opens cbK3 with no current entry.
    QTest::newRow("743 range extension")
        << m << 7 << 2 << 1 << group(typeTablePress, 4) << QByteArray("0103ff000000")
        << QStringList{p4, p4, p4, "", "", ""} << "111000"
        << "Range1|Range2|Range3|K4|K5|K6"
        << "||#|#|#" << false << QList<int>{1, 3, -1, -1, -1, -1} << 2;
}

void TestQFunct::offers()
{
    const Opening o = fetchOpening();
    QFETCH(QStringList, offered);
    QFETCH(QString, combosShown);
    QFETCH(QString, captions);
    QFETCH(QString, signs);
    QFETCH(bool, fraction);
    QFETCH(QList<int>, current);
    QFETCH(int, greyed);

    const auto d = o.open();
    QCOMPARE(d->windowTitle(), QString("Formula"));
    // Each dialog's objectName is set to its class name.
    QCOMPARE(d->objectName(), QString(d->metaObject()->className()));
    QStringList gotItems, gotCaptions, gotSigns;
    QList<int> gotCurrent;
    for (int k = 0; k < kSourceSlots; ++k) {
        QComboBox *cb = combo(d.get(), k);
        gotItems << items(cb);
        gotCurrent << cb->currentIndex();
        gotCaptions << d->findChild<QLabel *>(QStringLiteral("labK%1").arg(k + 1))->text();
        for (int i = 0; i < cb->count(); ++i) {
            // An entry counts as greyed when all of its item flags are cleared. The cast relies on
            // the combo's default QStandardItemModel.
            const bool bChoosable = qobject_cast<QStandardItemModel *>(cb->model())->item(i)->flags() != 0;
            QVERIFY2(bChoosable == (i != greyed), qPrintable(QString("cbK%1 entry %2").arg(k + 1).arg(i)));
        }
    }
    for (const char *name : {"labPlus1", "labPlus2", "labMinus1", "labMinus2", "labMinus3"}) {
        auto *label = d->findChild<QLabel *>(name);
        // Hidden sign labels are recorded as '#', and shown ones by their text.
        gotSigns << (label->isVisibleTo(d.get()) ? label->text() : QString("#"));
    }
    QCOMPARE(gotItems, offered);
    QCOMPARE(shownMask(d.get(), "cbK", 6), combosShown);
    QCOMPARE(shownMask(d.get(), "labK", 6), combosShown);
    QCOMPARE(gotCaptions.join('|'), captions);
    QCOMPARE(gotSigns.join('|'), signs);
    QCOMPARE(d->findChild<QWidget *>("line")->isVisibleTo(d.get()), fraction);
    QCOMPARE(d->findChild<QWidget *>("labelDiv")->isVisibleTo(d.get()), fraction);
    QCOMPARE(gotCurrent, current);
}

void TestQFunct::accept_data()
{
    addOpeningColumns();
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("after");

    const QStringList heatList = group(typeTableMass, 1) + group(typeTableTemp, 4) + group(typeTablePress, 2);
    for (int m : kModels) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%d %s", m, name) << m;
        };
        // Sum slots count from 1, with 0 for "Not selected". Adding f1 and f2 and subtracting f5
        // stores 01 02 00 05 00 00 and the text "f1+f2-f5".
        row("sum") << 3 << 0 << 2 << names(typeTableVol, 5) << QByteArray("000000000000")
                   << QList<int>{1, 2, 0, 5, 0, 0} << "f1+f2-f5" << QByteArray("010200050000");
        row("sum of nothing") << 3 << 0 << 2 << names(typeTableVol, 5) << QByteArray("010200050000")
                              << QList<int>{0, 0, 0, 0, 0, 0} << "" << QByteArray("000000000000");
        row("only subtracted") << 3 << 1 << 0 << names(typeTableTemp, 4) << QByteArray("000000000000")
                               << QList<int>{0, 0, 0, 3, 4, 0} << "-t3-t4" << QByteArray("000000030400");
        // Channels 12, 16 and 10 are stored as the bytes 0c, 10 and 0a.
        row("two-digit channels") << 3 << 3 << 0 << names(typeTableMass, 16) << QByteArray("000000000000")
                                  << QList<int>{12, 16, 0, 10, 0, 0} << "g12+g16-g10"
                                  << QByteArray("0c10000a0000");
        row("energy sum") << 3 << 4 << 1 << names(typeTableEnergy, 3) << QByteArray("000000000000")
                          << QList<int>{1, 0, 0, 3, 0, 0} << "q1-q3" << QByteArray("010000030000");
        // With no choice made, slot 09, which lies beyond three volumes, is stored as ff and the
        // text is empty.
        row("sum slot beyond the list") << 3 << 0 << 0 << names(typeTableVol, 3) << QByteArray("090000000000")
                                        << QList<int>{} << "" << QByteArray("ff0000000000");
        // Only the two shown operands enter the text. Choosing 3 on cbK1 rewrites the first slot,
        // and slots 3 to 6 keep 03 04 05 06.
        row("average keeps the hidden slots")
            << 4 << 2 << 1 << names(typeTablePress, 6) << QByteArray("010203040506") << QList<int>{3}
            << "(p3+p2)/2" << QByteArray("030203040506");
        row("average, K2 not selected") << 4 << 0 << 0 << names(typeTableVol, 3) << QByteArray("010200000000")
                                        << QList<int>{3, 0} << "(f3+f0)/2" << QByteArray("030000000000");
        // Choosing g1, t3, t4, p1 and "Not selected" stores 00 02 03 00 ff, one less than each
        // index, with fe in the sixth slot. "Not selected" reads as p0.
        row("heat") << 0 << 4 << 0 << heatList << QByteArray("ffffffffffff") << QList<int>{1, 3, 4, 1, 0}
                    << "F(g1,t3,t4,p1,p0)" << QByteArray("00020300fffe");
        // Mass follows the same rule: f2, t1 and p3 store 01 00 02, and the three unused slots get
        // fe.
        row("mass") << 1 << 3 << 0
                    << group(typeTableVol, 3) + group(typeTableTemp, 1) + group(typeTablePress, 3)
                    << QByteArray("000000000000") << QList<int>{2, 1, 3} << "F(f2,t1,p3)"
                    << QByteArray("010002fefefe");
        // Volume 07 lies beyond the two volumes, so it is stored as ff and shown as f0.
        row("mass argument beyond the list")
            << 1 << 3 << 0 << group(typeTableVol, 2) + group(typeTableTemp, 1) + group(typeTablePress, 1)
            << QByteArray("070000000000") << QList<int>{} << "F(f0,t1,p1)" << QByteArray("ff0000fefefe");
    }
    // Model 743: pressure-drop and v-t-p arguments are 0-based, a range extension's 1-based.
    const int m = typeDev743;
    // With no choice made, slots 01 ff 00 come back as p2, p0 and t1 and keep their bytes, while
    // the last three become fe.
    QTest::newRow("743 pressure drop on a volume")
        << m << 5 << 0 << 2 << group(typeTableTemp, 3) + group(typeTablePress, 5) << QByteArray("01ff00000000")
        << QList<int>{} << "F(p2,p0,t1)" << QByteArray("01ff00fefefe");
    QTest::newRow("743 v-t-p on a mass")
        << m << 6 << 3 << 4 << group(typeTableVol, 2) + group(typeTableTemp, 3) + group(typeTablePress, 2)
        << QByteArray("000000000000") << QList<int>{1, 3, 2} << "F(f1,t3,p2)" << QByteArray("000201fefefe");
    // v-t-p accepts its own volume, unlike the range extension: f2 on channel 1 stores 01.
    QTest::newRow("743 v-t-p names its own volume")
        << m << 6 << 0 << 1 << group(typeTableVol, 3) + group(typeTableTemp, 1) + group(typeTablePress, 1)
        << QByteArray("000000000000") << QList<int>{2, 1, 1} << "F(f2,t1,p1)" << QByteArray("010000fefefe");
    // Ranges count from 1: p1, p12 and "Not selected" store 01 0c 00, and the unused slots become
    // ff rather than fe.
    QTest::newRow("743 range extension")
        << m << 7 << 2 << 1 << group(typeTablePress, 12) << QByteArray("000000000000") << QList<int>{1, 12, 0}
        << "F(p1,p12,p0)" << QByteArray("010c00ffffff");
}

void TestQFunct::accept()
{
    const Opening o = fetchOpening();
    QFETCH(QList<int>, choices);
    QFETCH(QString, text);
    QFETCH(QByteArray, after);

    const auto d = o.open();
    // Choosing changes only the combos; the image is written on apply, as declineAndEscape checks.
    choose(d.get(), choices);
    // The expected slots are written, the whole image is copied as the expected one, and the
    // opening slots are put back. The expected image therefore differs from the opening one only
    // in this record's slots.
    setSlots(o.model, o.table, o.channel, after);
    const QByteArray expected = imageOf(o.model);
    setSlots(o.model, o.table, o.channel, o.bytes);

    d->findChild<QPushButton *>("pbApply")->click();
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(d->sFormula, text);
    QCOMPARE(slotsHex(o.model, o.table, o.channel), after);
    QVERIFY(imageOf(o.model) == expected); // no other byte of the image changes
}

void TestQFunct::declineAndEscape_data()
{
    addOpeningColumns();
    QTest::addColumn<QList<int>>("choices"); // changed before closing
    QTest::addColumn<QString>("declineText");
    QTest::addColumn<QString>("escText");

    for (int m : kModels) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%d %s", m, name) << m;
        };
        // The choices made before closing do not show, because the text comes from the slots as
        // opened. pbDecline gives "t1+t2-t5", while Escape and closing the frame give "+t1+t2-t5"
        // with a leading sign.
        row("sum") << 3 << 1 << 2 << names(typeTableTemp, 5) << QByteArray("010200050000")
                   << QList<int>{3, 0, 0, 1, 0, 0} << "t1+t2-t5"
                   << "+t1+t2-t5";
        row("energy sum") << 3 << 4 << 1 << names(typeTableEnergy, 3) << QByteArray("010000030000")
                          << QList<int>{0, 0, 0, 0, 0, 0} << "q1-q3"
                          << "+q1-q3";
        // Slot 00 reads as t0 and 05 as t5, whichever way the dialog is closed.
        row("average with K1 not selected") << 4 << 1 << 0 << names(typeTableTemp, 5)
                                            << QByteArray("000500000000") << QList<int>{2, 3} << "(t0+t5)/2"
                                            << "(t0+t5)/2";
        row("heat") << 0 << 4 << 0
                    << group(typeTableMass, 1) + group(typeTableTemp, 2) + group(typeTablePress, 1)
                    << QByteArray("00010100fffe") << QList<int>{0, 0, 0, 0, 0} << "F(g1,t2,t2,p1,p0)"
                    << "F(g1,t2,t2,p1,p0)";
        row("mass") << 1 << 3 << 0
                    << group(typeTableVol, 1) + group(typeTableTemp, 2) + group(typeTablePress, 3)
                    << QByteArray("000102000000") << QList<int>{0, 0, 0} << "F(f1,t2,p3)"
                    << "F(f1,t2,p3)";
    }
    const int m = typeDev743;
    QTest::newRow("743 v-t-p on a mass")
        << m << 6 << 3 << 0 << group(typeTableVol, 1) + group(typeTableTemp, 3) + group(typeTablePress, 2)
        << QByteArray("000201000000") << QList<int>{0, 0, 0} << "F(f1,t3,p2)"
        << "F(f1,t3,p2)";
    // A range not selected is 0; a number beyond the list is shown as it stands.
    QTest::newRow("743 range extension") << m << 7 << 2 << 1 << group(typeTablePress, 3)
                                         << QByteArray("0103ff000000") << QList<int>{0, 0, 0} << "F(p1,p3,p255)"
                                         << "F(p1,p3,p255)";
}

void TestQFunct::declineAndEscape()
{
    const Opening o = fetchOpening();
    QFETCH(QList<int>, choices);
    QFETCH(QString, declineText);
    QFETCH(QString, escText);

    enum Closing { Decline, Escape, Frame };
    // Each way of closing gets a fresh dialog from the same opening, and open() rewrites the row's
    // slots each time.
    for (Closing closing : {Decline, Escape, Frame}) {
        const auto d = o.open();
        // The image is copied after open() has written the slots, so the check covers only what
        // the dialog itself does.
        const QByteArray image = imageOf(o.model);
        d->show();
        choose(d.get(), choices);
        switch (closing) {
        case Decline:
            d->findChild<QPushButton *>("pbDecline")->click();
            break;
        case Escape:
            QTest::keyClick(d.get(), Qt::Key_Escape);
            break;
        case Frame:
            d->close();
            break;
        }
        QCOMPARE(d->result(), int(QDialog::Rejected));
        // Only pbDecline gives declineText; Escape and close() both give escText.
        QCOMPARE(d->sFormula, closing == Decline ? declineText : escText);
        QVERIFY2(imageOf(o.model) == image, "a rejected dialog changes nothing");
    }
}

void TestQFunct::massReplace_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("enabled"); // cbK1..cbK6
    QTest::addColumn<QList<int>>("current");
    QTest::addColumn<QString>("acceptText");
    QTest::addColumn<QByteArray>("acceptSlots");

    // Old rules: one added and one subtracted mass; the locked combos are
    // stored as "Not selected", the subtracted mass is kept.
    QTest::newRow("742 Old") << int(typeDev742Old) << int(typeTableMass) << "100100"
                             << QList<int>{1, 0, 0, 3, 0, 0} << "g1-g3" << QByteArray("010000030000");
    // With replace 1, models 741, 742 New Rules and 743 keep every combo enabled and current on
    // the stored slots, as 742 Old rules does for a table that is not mass.
    QTest::newRow("741") << int(typeDev741) << int(typeTableMass) << "100100" << QList<int>{1, 2, 0, 3, 4, 0}
                         << "g1+g2-g3-g4" << QByteArray("010200030400");
    QTest::newRow("742 New") << int(typeDev742New) << int(typeTableMass) << "100100"
                             << QList<int>{1, 2, 0, 3, 4, 0} << "g1+g2-g3-g4" << QByteArray("010200030400");
    QTest::newRow("743") << int(typeDev743) << int(typeTableMass) << "100100" << QList<int>{1, 2, 0, 3, 4, 0}
                         << "g1+g2-g3-g4" << QByteArray("010200030400");
    QTest::newRow("742 Old, not a mass")
        << int(typeDev742Old) << int(typeTableVol) << "111111" << QList<int>{1, 2, 0, 3, 4, 0}
        << "f1+f2-f3-f4" << QByteArray("010200030400");
}

void TestQFunct::massReplace()
{
    QFETCH(int, model);
    QFETCH(int, table);
    QFETCH(QString, enabled);
    QFETCH(QList<int>, current);
    QFETCH(QString, acceptText);
    QFETCH(QByteArray, acceptSlots);

    // Every row opens on channel 4 with slots 01 02 00 03 04 00, six names, mode 3 and replace 1.
    g_iDevType = model;
    const QByteArray stored("010200030400");
    setSlots(model, table, 4, stored);
    const QByteArray image = imageOf(model);
    const QStringList list = names(QTypeTable(table), 6);
    {
        // The first dialog lives in this block, so it is deleted before the second opens on the
        // same image.
        const auto d = dialog(model, 3, table, 4, list, 1);
        QString gotEnabled;
        QList<int> gotCurrent;
        for (int k = 0; k < kSourceSlots; ++k) {
            gotEnabled += combo(d.get(), k)->isEnabled() ? '1' : '0';
            gotCurrent << combo(d.get(), k)->currentIndex();
        }
        QCOMPARE(shownMask(d.get(), "cbK", 6), QString("111111"));
        QCOMPARE(gotEnabled, enabled);
        QCOMPARE(gotCurrent, current);
        d->findChild<QPushButton *>("pbDecline")->click();
        // Declining gives the sum text of the slots as stored, read back through
        // formula::readSlots with the table's letter.
        QCOMPARE(d->sFormula, formula::sumText(formula::readSlots(sourcesOf(model, table, 4)),
                                               formula::tableLetter(QTypeTable(table))));
        QVERIFY2(imageOf(model) == image, "opening and declining keeps the operands");
    }
    const auto d = dialog(model, 3, table, 4, list, 1);
    // Applying with nothing changed stores what the combos showed. On 742 Old rules, the locked
    // combos' "Not selected" clears slots 2 and 5.
    d->findChild<QPushButton *>("pbApply")->click();
    QCOMPARE(d->sFormula, acceptText);
    QCOMPARE(slotsHex(model, table, 4), acceptSlots);
}

void TestQFunct::nothingToAddress_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("text");

    for (int m : kModels) {
        // Mode 2 yields no formula text. Channel 16 still gives "f1" from the choice, and table 7
        // gives none. Every row must leave the image as it was.
        QTest::addRow("%d no formula kind", m) << m << 2 << 0 << 0 << "";
        QTest::addRow("%d channel beyond the table", m) << m << 3 << 0 << 16 << "f1";
        QTest::addRow("%d no parameter table", m) << m << 3 << 7 << 0 << "";
    }
}

void TestQFunct::nothingToAddress()
{
    QFETCH(int, model);
    QFETCH(int, mode);
    QFETCH(int, table);
    QFETCH(int, channel);
    QFETCH(QString, text);

    g_iDevType = model;
    std::memset(imageBytes(model).pData + 0x100, 0x01, 0xc00); // operand slots all over the tables
    const QByteArray image = imageOf(model);
    const auto d = dialog(model, mode, table, channel, names(typeTableVol, 3));
    // Only the sum rows make a choice: f1 on cbK1.
    if (mode == 3)
        choose(d.get(), {1, 0, 0, 0, 0, 0});
    d->findChild<QPushButton *>("pbApply")->click();
    QCOMPARE(d->sFormula, text);
    QVERIFY(imageOf(model) == image);
}

void TestQFunct::runsThroughTheSeam()
{
    QScriptedUi scripted;
    g_iDevType = typeDev742New;
    // The callback receives the dialog that execFunct opens, picks f2 on cbK1, applies, and
    // returns the dialog's result.
    scripted.onDialog([](QDialog *d) {
        combo(d, 0)->setCurrentIndex(2);
        d->findChild<QPushButton *>("pbApply")->click();
        return d->result();
    });
    const TFormulaResult accepted = execFunct<QFunct742New>(3, 0, typeTableVol, names(typeTableVol, 3), 0, nullptr);
    QVERIFY(accepted.bAccepted);
    QCOMPARE(accepted.sFormula, QString("f2"));
    // The dialog is recorded under its class name, which is also its objectName, as offers()
    // checks.
    QCOMPARE(scripted.asked.last().sText, QString("QFunct742New"));
    // Applying through the seam writes 02 into the first slot of volume channel 0 in the 742 New
    // Rules image.
    QCOMPARE(slotsHex(typeDev742New, typeTableVol, 0), QByteArray("020000000000"));

    // Unanswered, the seam rejects: the caller learns that nothing was accepted.
    const TFormulaResult rejected = execFunct<QFunct741>(4, 0, typeTableTemp, names(typeTableTemp, 3), 0, nullptr);
    QVERIFY(!rejected.bAccepted);
    // A rejected call still hands back the formula text built from the record's slots.
    QCOMPARE(rejected.sFormula, QString("(t0+t0)/2"));
}

void TestQFunct::fractionBarUnderBothOperands_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("width");
    QTest::newRow("741 at its own size") << int(typeDev741) << 0;
    QTest::newRow("742 New Rules widened") << int(typeDev742New) << 1200;
    QTest::newRow("742 Old rules narrowed") << int(typeDev742Old) << 600;
}

void TestQFunct::fractionBarUnderBothOperands()
{
    QFETCH(int, model);
    QFETCH(int, width);
    g_iDevType = model;
    // Mode 4 is the average, which shows the fraction bar. A width of 0 leaves the dialog at its
    // own size.
    auto d = dialog(model, 4, typeTableVol, 0, names(typeTableVol, 3));
    if (width > 0)
        d->resize(width, d->height());
    d->show();
    // Positions are measured only once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    auto *line = d->findChild<QFrame *>("line");
    auto *k1 = d->findChild<QComboBox *>("cbK1");
    auto *k2 = d->findChild<QComboBox *>("cbK2");
    QVERIFY(line->isVisible());
    const int left = k1->mapTo(d.get(), QPoint(0, 0)).x();
    const int right = k2->mapTo(d.get(), QPoint(k2->width(), 0)).x();
    // QTRY polls for up to ten seconds and processes events between tries, so placement done in
    // later events still counts. Each end of the bar must lie within 2 pixels of cbK1's left edge
    // or cbK2's right edge.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(line->mapTo(d.get(), QPoint(0, 0)).x() - left) <= 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(line->mapTo(d.get(), QPoint(line->width(), 0)).x() - right) <= 2, 10000);
    // The divisor stands under the middle of the bar.
    auto *div = d->findChild<QLabel *>("labelDiv");
    const int middle = div->mapTo(d.get(), QPoint(div->width() / 2, 0)).x();
    // The divisor label's middle may lie up to 4 pixels from the midpoint between cbK1's left edge
    // and cbK2's right edge, with the three values printed on failure.
    QVERIFY2(qAbs(middle - (left + right) / 2) <= 4, qPrintable(QString("%1 %2 %3").arg(middle).arg(left).arg(right)));
}

QTEST_MAIN(TestQFunct)
#include "tst_qfunct.moc"
