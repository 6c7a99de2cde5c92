// The archived-parameter list of wizard-made configurations and the cost the
// resource wizard charges each resource for it.
#include "rules/archparamlist.h"

#include "imagefixtures.h"

#include <QtTest>

namespace {

// These bytes close the entries of every resource in the expected lists. A descriptor that names
// no resource still gets them, as the last row of list_data shows.
const char *const kClose = " d1 d2 d3 d4 d5 c0 b0";

} // namespace

class TestArchParamList : public QObject
{
    Q_OBJECT

private slots:
    void list_data();
    void list();
    void cost_data();
    void cost();
    void codes();
};

// Each row gives the descriptors in hex, the wizard flags, the tcs and pcs arguments, the expected
// list and whether it fits. For example, "H1, Qmin/Qmax" expects 10 entry bytes plus the 7 closing
// bytes. That makes 17, which is the cost that cost_data gives H1 with QM and no control.
void TestArchParamList::list_data()
{
    QTest::addColumn<QByteArray>("descrs"); // places 7, 6, … (the first resource first)
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("tcs");
    QTest::addColumn<int>("pcs");
    QTest::addColumn<QByteArray>("expected"); // hex, end mark included
    QTest::addColumn<bool>("fits");

    const QByteArray close(kClose);
    // With no descriptors the list is just the 0xFF end mark, so iEntries is 0.
    QTest::newRow("nothing") << QByteArray() << "QM VM TD MD" << 0xFF << 0xFF << QByteArray("ff") << true;
    QTest::newRow("H1, Qmin/Qmax") << QByteArray("11") << "QM" << 0xFF << 0xFF
                                   << "10 20 21 30 31 40 41 50 51 52" + close + " ff" << true;
    QTest::newRow("H1, every option")
        << QByteArray("11") << "QM VM TD MD" << 0xFF << 0xFF
        << "10 11 12 13 20 21 22 30 31 32 40 41 50 51 52" + close + " ff" << true;
    QTest::newRow("H1 then C, every option")
        << QByteArray("11 30") << "QM VM TD MD" << 0xFF << 0xFF
        << "10 11 12 13 20 21 22 30 31 32 40 41 50 51 52" + close + " 14" + close + " ff" << true;
    QTest::newRow("H1 then P: two volume records used")
        << QByteArray("11 40") << "QM" << 0xFF << 0xFF
        << "10 20 21 30 31 40 41 50 51 52" + close + " 62 72 82 92" + close + " ff" << true;
    QTest::newRow("H5 then G8 around the cold source")
        << QByteArray("15 28") << "QM" << 2 << 2
        << "10 11 20 21 30 31 40 41 50 51 52 53 54 55 56" + close + " 22 33 43 57 58 59" + close + " ff"
        << true;
    QTest::newRow("H5 then G6, Vmin/Vmax")
        << QByteArray("15 26") << "VM" << 0xFF << 0xFF
        << "10 11 12 13 14 15 20 21 30 31 40 41 50 51 52" + close + " 16" + close + " ff" << true;
    // Without Qmin/Qmax the volume numbers still advance by every volume
    // record of the subsystem, so C names its own record V3.
    QTest::newRow("H1 then C, no option") << QByteArray("11 30") << "" << 0xFF << 0xFF
                                          << "20 21 30 31 40 41 50" + close + " 12" + close + " ff" << true;
    QTest::newRow("H3 then P, Vmin/Vmax: all three volume records")
        << QByteArray("13 40") << "VM" << 0xFF << 0xFF
        << "10 11 12 20 30 31 40 41 50" + close + " 63 73 83 93" + close + " ff" << true;
    QTest::newRow("H2, Vmin/Vmax") << QByteArray("12") << "VM" << 0xFF << 0xFF
                                   << "10 11 12 13 20 21 30 31 40 41 50" + close + " ff" << true;
    // H9 archives all four energies (two heats, their sum, the draw-off
    // heat); its cold-source rows lie between the second and third pairs.
    QTest::newRow("H9 then C, no option")
        << QByteArray("19 30") << "" << 2 << 2
        << "20 21 22 30 31 33 40 41 43 50 51 52 53" + close + " 13" + close + " ff" << true;
    QTest::newRow("HA, Qmin/Qmax and TEMP control")
        << QByteArray("1a") << "QM TD" << 3 << 2
        << "10 11 12 20 21 22 23 30 31 32 34 40 41 43 50 51 52 53 54 55" + close + " ff" << true;
    QTest::newRow("HB, the third flow archived only in the sum")
        << QByteArray("1b") << "QM MD" << 2 << 2
        << "10 11 12 20 21 22 24 30 31 40 41 50 51 52" + close + " ff" << true;
    // Rows whose list does not fit leave expected empty and only check that the bytes run past
    // kSystDescriptionLen. The counts in their names include the end mark: two H9 with every
    // option cost 33 each, so 66 + 1 = 67.
    QTest::newRow("two H9, every option: 67 bytes")
        << QByteArray("19 19") << "QM VM TD MD" << 3 << 3 << QByteArray() << false;
    // This is the same preset as the last check in codes(): 57 entry bytes plus the end mark makes
    // 58.
    QTest::newRow("H1, H1, C, P as preset: 58 bytes")
        << QByteArray("11 11 30 40") << "QM TD MD" << 0xFF << 0xFF << QByteArray() << false;
    // Two descriptors without a resource code give two closing groups and the end mark. mid(1)
    // drops the leading space of the first group.
    QTest::newRow("no resource code: closing bytes only")
        << QByteArray("17 05") << "QM" << 0xFF << 0xFF << (close + close + " ff").mid(1) << true;
}

void TestArchParamList::list()
{
    QFETCH(QByteArray, descrs);
    QFETCH(QString, flags);
    QFETCH(int, tcs);
    QFETCH(int, pcs);
    QFETCH(QByteArray, expected);
    QFETCH(bool, fits);

    // Removes the spaces before decoding, so "11 30" becomes the two bytes 0x11 and 0x30.
    const QByteArray places = QByteArray::fromHex(descrs.replace(' ', ""));
    quint8 subsystDescrs[8] = {};
    // The first descriptor goes to place 7 and the next to place 6. Places that are not given stay
    // 0.
    for (int i = 0; i < places.size(); ++i)
        subsystDescrs[7 - i] = quint8(places[i]);
    const TArchParamList res =
        buildArchParamList(subsystDescrs, fixtures::wizardFlags(flags), quint8(tcs), quint8(pcs));
    QCOMPARE(res.bFits, fits);
    // iEntries counts every byte except the final 0xFF end mark.
    QCOMPARE(res.iEntries, res.bytes.size() - 1);
    QCOMPARE(quint8(res.bytes.back()), quint8(0xFF));
    if (!expected.isEmpty())
        QCOMPARE(res.bytes.toHex(' '), expected);
    else
        QVERIFY(res.bytes.size() > kSystDescriptionLen);
}

// Builds 192 rows: 12 codes, each with 4 control settings and 4 min/max settings. G6, C and P cost
// the same under every flag, and G8 ignores control.
void TestArchParamList::cost_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("bytes");

    // Per code: for no control, TEMP control, MASS control and both, the
    // bytes without Qmin/Qmax and Vmin/Vmax, with Qmin/Qmax, with
    // Vmin/Vmax, with both (closing bytes included).
    const struct {
        const char *sCode;
        int bytes[4][4];
    } kCosts[] = {
        {"H1", {{14, 17, 18, 20}, {15, 18, 19, 21}, {15, 18, 19, 21}, {16, 19, 20, 22}}},
        {"H2", {{14, 17, 18, 20}, {15, 18, 19, 21}, {15, 18, 19, 21}, {16, 19, 20, 22}}},
        {"H3", {{13, 16, 16, 18}, {14, 17, 17, 19}, {13, 16, 16, 18}, {14, 17, 17, 19}}},
        {"H4", {{13, 16, 16, 18}, {14, 17, 17, 19}, {13, 16, 16, 18}, {14, 17, 17, 19}}},
        {"H5", {{16, 22, 22, 26}, {17, 23, 23, 27}, {17, 23, 23, 27}, {18, 24, 24, 28}}},
        {"H9", {{20, 25, 29, 31}, {21, 26, 30, 32}, {21, 26, 30, 32}, {22, 27, 31, 33}}},
        {"HA", {{21, 26, 30, 32}, {22, 27, 31, 33}, {21, 26, 30, 32}, {22, 27, 31, 33}}},
        {"HB", {{17, 20, 26, 26}, {18, 21, 27, 27}, {18, 21, 27, 27}, {19, 22, 28, 28}}},
        {"G8", {{11, 13, 14, 16}, {11, 13, 14, 16}, {11, 13, 14, 16}, {11, 13, 14, 16}}},
        {"G6", {{8, 8, 8, 8}, {8, 8, 8, 8}, {8, 8, 8, 8}, {8, 8, 8, 8}}},
        {"C", {{8, 8, 8, 8}, {8, 8, 8, 8}, {8, 8, 8, 8}, {8, 8, 8, 8}}},
        {"P", {{11, 11, 11, 11}, {11, 11, 11, 11}, {11, 11, 11, 11}, {11, 11, 11, 11}}},
    };
    const char *const kControl[] = {"", "TD", "MD", "TD MD"};
    const char *const kMinMax[] = {"", "QM", "VM", "QM VM"};
    for (const auto &c : kCosts)
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                // For i = 3 and j = 1 the flags are "TD MD QM", so row "H1 TD MD QM" expects
                // bytes[3][1] = 19. For i = j = 0 the string " " trims to "".
                const QString sFlags = QStringLiteral("%1 %2").arg(kControl[i], kMinMax[j]).trimmed();
                QTest::addRow("%s %s", c.sCode, qPrintable(sFlags)) << c.sCode << sFlags << c.bytes[i][j];
            }
}

void TestArchParamList::cost()
{
    QFETCH(QString, code);
    QFETCH(QString, flags);
    QFETCH(int, bytes);
    QCOMPARE(resourceArchBytes(code, fixtures::wizardFlags(flags)), bytes);
}

void TestArchParamList::codes()
{
    // Codes with no cost of their own, such as H6 or an unknown string, cost 0 bytes.
    QCOMPARE(resourceArchBytes(QStringLiteral("H6"), fixtures::wizardFlags("QM")), 0);
    QCOMPARE(resourceArchBytes(QStringLiteral("x"), fixtures::wizardFlags("QM")), 0);
    // H1 under QM, TD and MD costs 19, so the total is 19 + 19 + C's 8 + P's 11 = 57.
    QCOMPARE(archEntriesOfCodes({"H1", "H1", "C", "P"}, fixtures::wizardFlags("QM TD MD")), 57);
}

QTEST_GUILESS_MAIN(TestArchParamList)
#include "tst_archparamlist.moc"
