// The column of scheme pictures an editor shows: one flat button per
// subsystem digit with its picture, title and labels where the layout puts
// them; the pictures themselves are in the resources.
#include "dialogs/schemeview.h"
#include "images/globals.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>
#include <cstring>

namespace {

// Clears all kSystNameLen bytes of name slot k and then copies the characters of s without their
// terminator. The zero bytes left after the copy end the name, so a shorter name leaves nothing of
// an earlier, longer one.
template <typename Image> void setName(Image &img, int k, const char *s)
{
    std::memset(img.systNames[k], 0, kSystNameLen);
    std::memcpy(img.systNames[k], s, std::strlen(s));
}

// Names every temperature row and every pressure row from the prefix, the letter and the row
// number counted from 1. For example, prefix "a" at i = 0 gives "aT1" and "aP1", and an empty
// prefix gives "T1" and "P1". No terminator is copied, so the rest of each name field keeps
// whatever bytes it already held.
template <typename Image> void nameRows(Image &img, const char *prefix)
{
    for (int i = 0; i < kChannelsPerTable; ++i) {
        const QByteArray t = QByteArray(prefix) + "T" + QByteArray::number(i + 1);
        const QByteArray p = QByteArray(prefix) + "P" + QByteArray::number(i + 1);
        std::memcpy(img.tempParams[i].sName, t.constData(), size_t(t.size()));
        std::memcpy(img.pressParams[i].sName, p.constData(), size_t(p.size()));
    }
}

// findChildren searches the whole tree below the frame, so the scheme buttons are found at any
// depth. Only objects whose names start with "pbScheme" are counted, so labels and other children
// are left out.
QList<QPushButton *> buttons(QFrame &frame)
{
    return frame.findChildren<QPushButton *>(QRegularExpression("^pbScheme"));
}

} // namespace

class TestSchemeView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void picturesInResources();
    void columnOfTheImage();
    void emptyPlaceAndNoCode();
    void modelsReadTheirOwnImage();
};

// Runs before each test. It clears the global records so that a scheme code or name set by one
// test cannot reach the next.
void TestSchemeView::init()
{
    clearVelorConfig();
}

// initPictures runs first. Then every digit from 1 to kMaxDigit must load from its resource path
// as a square image of kPictureSize. The failure message names the path that did not load.
void TestSchemeView::picturesInResources()
{
    scheme::initPictures();
    for (int d = 1; d <= scheme::kMaxDigit; ++d) {
        const QImage img(scheme::pictureResource(d));
        QVERIFY2(!img.isNull(), qPrintable(scheme::pictureResource(d)));
        QCOMPARE(img.size(), QSize(scheme::kPictureSize, scheme::kPictureSize));
    }
    // The tariff dialog's store button.
    QVERIFY(!QImage(":/save1").isNull());
}

void TestSchemeView::columnOfTheImage()
{
    // This scheme code gives two buttons, and its one-digit replacement below gives one.
    g_cfg741.iNumScheme = 0x16;
    setName(g_cfg741, 0, "Heat");
    setName(g_cfg741, 1, "Water");
    nameRows(g_cfg741, "");
    QFrame frame;
    scheme::drawScheme(&frame, typeDev741);
    QList<QPushButton *> pbs = buttons(frame);
    QCOMPARE(pbs.size(), 2);

    // The layout worked out from the same image and model is what the test expects. Button k is
    // compared with layout[k], so the checks below hold for whatever the layout places.
    const QList<scheme::TSchemePicture> layout =
        scheme::schemeLayout(scheme::schemeSource(g_cfg741.image()), typeDev741);
    for (int k = 0; k < 2; ++k) {
        QPushButton *pb = frame.findChild<QPushButton *>(QStringLiteral("pbScheme%1").arg(k));
        QVERIFY(pb);
        QVERIFY(pb->isFlat());
        // Each button is flat and shows a 200 by 200 icon. A null pixmap at that size would mean
        // the picture was never set.
        QCOMPARE(pb->iconSize(), QSize(200, 200));
        QVERIFY(!pb->icon().pixmap(200, 200).isNull());
        auto *title = pb->findChild<QLabel *>("labSchemeTitle");
        QCOMPARE(title->text(), scheme::titleRichText(layout[k].sTitle));
        QCOMPARE(title->pos(), layout[k].titlePos);
        // Parameter labels are numbered from 1 in their object names, so layout label i is looked
        // up as labSchemeParam(i + 1).
        for (int i = 0; i < layout[k].labels.size(); ++i) {
            auto *label = pb->findChild<QLabel *>(QStringLiteral("labSchemeParam%1").arg(i + 1));
            QVERIFY(label);
            QCOMPARE(label->text(), layout[k].labels[i].sText);
            QCOMPARE(label->pos(), layout[k].labels[i].pos);
            QCOMPARE(label->font().family(), QString("Courier new"));
            QCOMPARE(label->font().pointSize(), 12);
            // The button is wide enough for every label.
            QVERIFY(label->geometry().right() < pb->width());
        }
    }
    // With an empty prefix, nameRows gave the rows the names "P2" and "T2", and these names show
    // up in the labels of the first picture.
    QCOMPARE(frame.findChild<QPushButton *>("pbScheme0")->findChild<QLabel *>("labSchemeParam2")->text(),
             QString("P2 T2V2"));
    QCOMPARE(frame.findChild<QPushButton *>("pbScheme1")->findChild<QLabel *>("labSchemeParam1")->text(),
             QString("V3"));

    // Drawing again replaces the column; a picture shown before is not
    // decoded again (every editor that opens draws its scheme).
    const qint64 iDecoded = frame.findChild<QPushButton *>("pbScheme0")->icon().cacheKey();
    // A second frame drawn from the same record must share the first icon's cache key. This shows
    // that the picture is reused rather than loaded again.
    QFrame again;
    scheme::drawScheme(&again, typeDev741);
    QCOMPARE(again.findChild<QPushButton *>("pbScheme0")->icon().cacheKey(), iDecoded);
    // The first frame is drawn again with a one-digit code. Exactly one button must remain, so the
    // earlier two are removed and not kept beside the new one.
    g_cfg741.iNumScheme = 0x7;
    scheme::drawScheme(&frame, typeDev741);
    QCOMPARE(buttons(frame).size(), 1);
}

void TestSchemeView::emptyPlaceAndNoCode()
{
    // In this code the first place has no picture. Its button still exists, flat, with no icon and
    // no labels, while the second button gets its labels.
    g_cfg742New.iNumScheme = 0xC1;
    QFrame frame;
    scheme::drawScheme(&frame, typeDev742New);
    auto *empty = frame.findChild<QPushButton *>("pbScheme0");
    QVERIFY(empty->isFlat());
    QVERIFY(empty->icon().isNull());
    QVERIFY(empty->findChildren<QLabel *>().isEmpty());
    QVERIFY(frame.findChild<QPushButton *>("pbScheme1")->findChild<QLabel *>("labSchemeParam2"));

    // Code 0: the stretches alone.
    g_cfg742New.iNumScheme = 0;
    // With code 0 no button is drawn, but the frame still gets a layout.
    QFrame none;
    scheme::drawScheme(&none, typeDev742New);
    QVERIFY(buttons(none).isEmpty());
    QVERIFY(none.layout());
    // Models without pictures draw nothing either.
    g_cfg743.iNumScheme = 0x1;
    scheme::drawScheme(&none, typeDev743);
    QVERIFY(buttons(none).isEmpty());
}

void TestSchemeView::modelsReadTheirOwnImage()
{
    // Both records get scheme code 1 but different name prefixes. Only the 742 new one is drawn,
    // so "n" names in the label show that each model reads its own record and not the 741's.
    g_cfg741.iNumScheme = 0x1;
    nameRows(g_cfg741, "a");
    g_cfg742New.iNumScheme = 0x1;
    nameRows(g_cfg742New, "n");
    QFrame frame;
    scheme::drawScheme(&frame, typeDev742New);
    auto *label = frame.findChild<QLabel *>("labSchemeParam1");
    QCOMPARE(label->text(), QString("nP1 nT1 V1"));
    QCOMPARE(label->pos(), QPoint(55, 35));
}

QTEST_MAIN(TestSchemeView)
#include "tst_schemeview.moc"
