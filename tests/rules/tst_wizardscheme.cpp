// The table wizard's scheme column without widgets: per picture its icon
// size, caption and the place, size and text of every channel label, in
// both views and both models.
#include "images/codetables.h"
#include "rules/wizardscheme.h"

#include <QtTest>

using namespace scheme;

namespace {

/// Tables of three measured rows each, none passed over.
TWizardTables plainTables()
{
    // Three T rows and three P rows. The two empty lists are the row indices to pass over in the
    // first and second table, as labelsPassOverColdSourceAndDifferenceRows shows.
    return {{"T1", "T2", "T3"}, {"P1", "P2", "P3"}, {}, {}};
}

/// "x,y,pt:text" of every label, joined by " | ".
QString labelsOf(const TSchemePicture &pic)
{
    QStringList parts;
    // Writes each label as x, y, point size and text, e.g. "65,35,12:P1  T1  V1", in the picture's
    // own label order.
    for (const TSchemeLabel &l : pic.labels)
        parts << QStringLiteral("%1,%2,%3:%4").arg(l.pos.x()).arg(l.pos.y()).arg(l.iPointSize).arg(l.sText);
    return parts.join(QStringLiteral(" | "));
}

QString sizeOf(const QSize &s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

} // namespace

class TestWizardScheme : public QObject
{
    Q_OBJECT

private slots:
    void onePicture_data();
    void onePicture();
    void labelsPassOverColdSourceAndDifferenceRows();
    void shortTablesReadEmpty();
    void imageViewTakesStoredNames();
};

// Each picture code runs in four views: the codes view and the image view, each for a 741 and a
// 742New device. The 742 codes view widens H pictures to 220 and moves some labels. The spacing
// inside label texts differs between views, so every expected string is kept exactly.
void TestWizardScheme::onePicture_data()
{
    QTest::addColumn<bool>("fromImage");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QString>("code"); // the resource code, or the digit of the image view
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("titlePos");
    QTest::addColumn<QString>("labels");

    // sIcon and sLabels are indexed like views below: an even v is 741, and a v of 2 or more is
    // the image view.
    struct TCase {
        const char *sCode;
        const char *sIcon[4];
        const char *sLabels[4]; // codes 741, codes 742, image 741, image 742
    };
    const TCase cases[] = {
        {"H1",
         {"200x200", "220x200", "200x200", "200x200"},
         {"65,35,12:P1  T1  V1 | 65,100,12:P2  T2  V2", "65,25,12:P1  T1  V1 | 65,100,12:P2  T2  V2",
          "70,35,12:P1  T1  V1 | 70,97,12:P2  T2  V2", "65,25,12:P1  T1  V1 | 65,100,12:P2  T2  V2"}},
        {"H2",
         {"200x200", "220x200", "200x200", "200x200"},
         {"65,35,12:P1 T1  V1 | 65,100,12:P2  T2  V2", "65,25,12:P1 T1  V1 | 65,100,12:P2  T2  V2",
          "70,35,12:P1  T1  V1 | 70,97,12:P2  T2  V2", "65,25,12:P1  T1  V1 | 65,100,12:P2  T2  V2"}},
        {"H3",
         {"200x200", "220x200", "200x200", "200x200"},
         {"65,35,12:P1  T1  V1 | 65,100,12:P2 T2", "65,25,12:P1  T1  V1 | 65,100,12:P2 T2",
          "70,35,12:P1  T1  V1 | 70,97,12:P2  T2", "65,25,12:P1  T1  V1 | 65,100,12:P2  T2"}},
        {"H4",
         {"200x200", "220x200", "200x200", "200x200"},
         {"65,35,12:P1 T1 | 65,100,12:P2  T2  V1", "65,25,12:P1 T1 | 65,100,12:P2  T2  V1",
          "70,35,12:P1  T1 | 70,97,12:P2  T2  V1", "65,25,12:P1  T1 | 65,100,12:P2  T2  V1"}},
        {"H5",
         {"200x200", "220x200", "200x200", "200x200"},
         {"65,38,12:P1 T1 V1 | 65,97,12:P2 T2 V2", "60,30,12:P1 T1  V1 | 65,97,12:P2 T2  V2",
          "65,40,12:P1 T1  V1 | 65,97,12:P2 T2  V2", "60,30,12:P1 T1  V1 | 65,97,12:P2 T2  V2"}},
        {"G6",
         {"200x130", "200x130", "200x130", "200x130"},
         {"145,25,12:V1", "165,25,12:V1", "145,25,12:V1", "145,25,12:V1"}},
        {"C",
         {"200x130", "200x130", "200x130", "200x130"},
         {"145,27,12:V1", "145,27,12:V1", "145,25,12:V1", "145,25,12:V1"}},
        {"P",
         {"200x130", "200x130", "200x130", "200x130"},
         {"115,20,12:V1", "115,20,12:V1", "115,20,12:V1", "115,20,12:V1"}},
        {"G8",
         {"200x130", "200x130", "200x130", "200x130"},
         {"80,30,12:P1  T1  V1", "85,25,12:P1  T1  V1", "60,25,12:P1  T1   V1", "80,25,12:P1  T1   V1"}},
        {"H9",
         {"200x150", "220x150", "200x150", "200x150"},
         {"55,25,9:P1  T1 V1 | 55,72,9:P2 T2 V2 | 155,50,9:P3 T3 V3",
          "55,25,8:P1 T1 V1 | 50,72,8:P2 T2 V2 | 165,50,8:P3 T3 V3",
          "55,30,9:P1 T1 V1 | 55,72,9:P2 T2 V2 | 158,48,9:P3 T3 V3",
          "55,25,9:P1 T1 V1 | 50,72,9:P2 T2 V2 | 155,48,9:P3 T3 V3"}},
        {"HA",
         {"200x150", "220x150", "200x150", "200x150"},
         {"55,25,9:P1  T1 V1 | 55,72,9:P2 T2 V2 | 155,50,9:P3 T3 V3",
          "55,25,8:P1 T1 V1 | 50,72,8:P2 T2 V2 | 165,50,8:P3 T3 V3",
          "55,30,9:P1 T1 V1 | 55,72,9:P2 T2 V2 | 158,48,9:P3 T3 V3",
          "55,25,9:P1 T1 V1 | 50,72,9:P2 T2 V2 | 155,48,9:P3 T3 V3"}},
        {"HB",
         {"200x250", "220x250", "200x250", "200x250"},
         {"60,35,12:P1 T1 V1 | 60,97,12:P2 T2 V2 | 155,150,12:V3",
          "60,30,12:P1 T1  V1 | 55,97,12:P2 T2  V2 | 160,150,12:V3",
          "60,40,12:P1 T1  V1 | 55,97,12:P2 T2  V2 | 155,147,12:V3",
          "65,30,12:P1 T1  V1 | 55,97,12:P2 T2  V2 | 160,150,12:V3"}},
    };
    const char *const views[] = {"codes 741", "codes 742", "image 741", "image 742"};
    for (const TCase &c : cases) {
        for (int v = 0; v < 4; ++v) {
            // Only picture P has its title at x 80.
            const QString sTitle = QString::fromLatin1(c.sCode) == QLatin1String("P") ? "80,0" : "100,0";
            QTest::addRow("%s, %s", c.sCode, views[v])
                << (v >= 2) << (v % 2 == 0 ? int(typeDev741) : int(typeDev742New)) << QString(c.sCode)
                << QString(c.sIcon[v]) << sTitle << QString(c.sLabels[v]);
        }
    }
}

void TestWizardScheme::onePicture()
{
    QFETCH(bool, fromImage);
    QFETCH(int, devType);
    QFETCH(QString, code);
    QFETCH(QString, icon);
    QFETCH(QString, titlePos);
    QFETCH(QString, labels);

    // The picture's digit is found through its resource description. For the image view it goes
    // into one nibble of the image word with zero nibbles around it, and a single picture is still
    // expected.
    const int iDigit = digitOfDescr(descrOfResource(code));
    const QList<TSchemePicture> pics =
        fromImage ? wizardSchemeFromImage(quint32(iDigit) << 8, {"Name1"}, plainTables(), devType)
                  : wizardSchemeFromCodes({code}, {"Caption1"}, plainTables(), devType);
    QCOMPARE(pics.size(), 1);
    const TSchemePicture &pic = pics.first();
    // Both views must end at the same resource for the digit.
    QCOMPARE(pic.sResource, pictureResource(iDigit));
    QCOMPARE(sizeOf(pic.iconSize), icon);
    QCOMPARE(QStringLiteral("%1,%2").arg(pic.titlePos.x()).arg(pic.titlePos.y()), titlePos);
    // The title comes from the given names in the image view and from the captions in the codes
    // view, with title sizes 5 and 6.
    QCOMPARE(pic.sTitle, fromImage ? QString("Name1") : QString("Caption1"));
    QCOMPARE(pic.iTitleSize, fromImage ? 5 : 6);
    QCOMPARE(labelsOf(pic), labels);
}

void TestWizardScheme::labelsPassOverColdSourceAndDifferenceRows()
{
    // "H1" then "G8": rows T1 T2 Td1 T3 Tcs and P1 P2 P3 Pcs.
    const TWizardTables tables{{"T1", "T2", "Td1", "T3", "Tcs"}, {"P1", "P2", "P3", "Pcs"}, {2, 4}, {3}};
    const QList<TSchemePicture> pics =
        wizardSchemeFromCodes({"H1", "G8"}, {"Heating1", "HWS1"}, tables, typeDev742New);
    QCOMPARE(pics.size(), 2);
    QCOMPARE(pics[0].labels[0].sText, QString("P1  T1  V1"));
    QCOMPARE(pics[0].labels[1].sText, QString("P2  T2  V2"));
    QCOMPARE(pics[1].labels[0].sText, QString("P3  T3  V3"));
    // "G8" first: the cold-source rows lie between its rows and those of "H1".
    const TWizardTables first{{"T1", "Tcs", "T2", "T3", "Td1"}, {"P1", "Pcs", "P2", "P3"}, {1, 4}, {1}};
    const QList<TSchemePicture> hws = wizardSchemeFromCodes({"G8", "H1"}, {"HWS1", "Heating1"}, first, 741);
    QCOMPARE(labelsOf(hws[1]), QString("65,35,12:P2  T2  V2 | 65,100,12:P3  T3  V3"));
}

void TestWizardScheme::shortTablesReadEmpty()
{
    // One T row and no P row. Missing rows read as empty text, so the first label has a blank
    // where P1 would be and the later labels hold only their V.
    const TWizardTables tables{{"T1"}, {}, {}, {}};
    const QList<TSchemePicture> pics = wizardSchemeFromImage(0x9, {"H"}, tables, typeDev742New);
    QCOMPARE(labelsOf(pics[0]), QString("55,25,9: T1 V1 | 50,72,9:  V2 | 155,48,9:  V3"));
    // Used-row lists that run to the end stop at the table's length.
    const TWizardTables used{{"Tcs"}, {"Pcs"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {0}};
    QCOMPARE(labelsOf(wizardSchemeFromCodes({"G8"}, {"HWS1"}, used, 741)[0]), QString("80,30,12:    V1"));
}

void TestWizardScheme::imageViewTakesStoredNames()
{
    // Digits B, 0 (no subsystem), C (an empty place that uses a name), 7.
    const QList<TSchemePicture> pics =
        wizardSchemeFromImage(0xB0C70000, {"Heating1", "Empty", "Power 1   "}, plainTables(), typeDev741);
    QCOMPARE(pics.size(), 3);
    QCOMPARE(pics[0].sTitle, QString("Heating1"));
    QVERIFY(pics[1].isEmpty());
    QCOMPARE(pics[1].iSubsystem, 1);
    QVERIFY(pics[1].labels.isEmpty());
    QCOMPARE(pics[2].sTitle, QString("Power 1   ")); // blanks are kept
    QCOMPARE(pics[2].iSubsystem, 2);
    QCOMPARE(pics[2].labels[0].sText, QString("V4"));
    // An image of 0 has no digit and gives no picture.
    QVERIFY(wizardSchemeFromImage(0, {}, plainTables(), typeDev741).isEmpty());
}

QTEST_GUILESS_MAIN(TestWizardScheme)
#include "tst_wizardscheme.moc"
