// The scheme pictures and the texts placed over and beside them, where the
// resource wizard's pages and the editors' column show them: no label covers
// a drawn part of its picture (a measuring point, a pipe, a device) and no
// two texts overlap, in English and in Russian. (The three-flow schemes 9, A
// and B and the table wizard's column do not pass this yet.)
#include "dialogs/schemeview.h"
#include "images/globals.h"
#include "scriptedui.h"
#include "widgets/uiservice.h"
#include "wizards/qmaster.h"
#include "wizards/qmasterv741.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {

/// A drawn pixel: coloured, or dark. White, the window's grey and the
/// pictures' light frame are not.
bool isInk(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    const int iMax = qMax(r, qMax(g, b)), iMin = qMin(r, qMin(g, b));
    // A pixel counts as ink when its channels spread by more than 40 or its brightest channel is
    // below 150. For example, (192,57,43) spreads 149 and is ink, while (200,200,200) spreads 0,
    // peaks at 200 and is not.
    return iMax - iMin > 40 || iMax < 150;
}

int inkIn(const QImage &img, const QRect &rect)
{
    int n = 0;
    // Clipping to the image first keeps pixel() within the picture; a rect lying wholly outside
    // gives an empty range and a count of 0.
    const QRect r = rect.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += isInk(img.pixel(x, y)) ? 1 : 0;
    return n;
}

/// The texts of `w` (its own labels) lie beside what its picture draws and
/// apart from one another.
QStringList textProblems(QWidget *w, const QString &sWhere)
{
    QStringList problems;
    // Only direct children are taken, so labels inside nested child widgets of w are never
    // checked.
    const QList<QLabel *> labels = w->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    // The labels are hidden during the grab so the image holds only what w itself paints, then
    // shown again so the caller's widget is left as it was.
    for (QLabel *l : labels)
        l->hide();
    const QImage img = w->grab().toImage();
    for (QLabel *l : labels)
        l->show();
    // Label geometry is in device-independent pixels while the image has dpr physical pixels per
    // unit: at dpr 2 a text from (10,20) to (40,30) is looked up from (20,40) to (80,60).
    const qreal dpr = img.devicePixelRatio();
    for (int i = 0; i < labels.size(); ++i) {
        const QLabel *a = labels[i];
        // The text itself, without the label's margins.
        const QRect text = a->geometry().adjusted(1, 1, -1, -1);
        const QRect px((QPointF(text.topLeft()) * dpr).toPoint(),
                       (QPointF(text.bottomRight()) * dpr).toPoint());
        const int iInk = inkIn(img, px);
        // Up to two ink pixels under a text are tolerated; three or more are reported.
        if (iInk > 2) {
            // box grows to the bounding rectangle of the ink found, so the message says where
            // inside the text the clash lies.
            QRect box;
            for (int y = px.top(); y <= px.bottom(); ++y)
                for (int x = px.left(); x <= px.right(); ++x)
                    if (img.rect().contains(x, y) && isInk(img.pixel(x, y)))
                        box |= QRect(x, y, 1, 1);
            problems << QStringLiteral("%1: \"%2\" covers %3 drawn pixels (%4,%5 %6x%7 in %8,%9 %10x%11)")
                            .arg(sWhere, a->text())
                            .arg(iInk)
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(px.x())
                            .arg(px.y())
                            .arg(px.width())
                            .arg(px.height());
        }
        // Each pair is compared once, as j starts after i, and both sides use the same one-pixel
        // inset, so labels overlapping by up to two pixels are not reported.
        for (int j = i + 1; j < labels.size(); ++j)
            if (text.intersects(labels[j]->geometry().adjusted(1, 1, -1, -1)))
                problems
                    << QStringLiteral("%1: \"%2\" over \"%3\"").arg(sWhere, a->text(), labels[j]->text());
    }
    return problems;
}

// Each row of the data-driven tests runs once per language; "en" runs untranslated because
// language() acts only on "ru".
QStringList languages()
{
    return {QStringLiteral("en"), QStringLiteral("ru")};
}

} // namespace

// Two data-driven tests, each row of which builds its widgets afresh: init and cleanup run around
// every row, so the scripted UI and an installed translator do not carry over to the next row.
class TestSchemePictures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void resourceWizardPages_data();
    void resourceWizardPages();
    void editorColumn_data();
    void editorColumn();

private:
    void language(const QString &sLanguage);
    std::unique_ptr<QScriptedUi> m_ui;
    std::unique_ptr<QTranslator> m_translator;
};

void TestSchemePictures::init()
{
    m_ui.reset(new QScriptedUi);
}

void TestSchemePictures::cleanup()
{
    // The translator is taken out of the application before it is destroyed, so a later English
    // row sees untranslated text.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    m_ui.reset();
}

void TestSchemePictures::language(const QString &sLanguage)
{
    // English needs no translator: the source strings are shown as they are.
    if (sLanguage != QLatin1String("ru"))
        return;
    m_translator.reset(new QTranslator);
    // If loading fails, a failure is recorded and language() returns without installing anything,
    // so the row goes on in English.
    QVERIFY(m_translator->load(QStringLiteral(VELOR_BINARY_DIR "/bin/translators/ru.qm")));
    QCoreApplication::installTranslator(m_translator.get());
}

void TestSchemePictures::resourceWizardPages_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("language");
    // Two models by two languages give four rows, named like "741 en" and "7421 ru".
    for (int model : {741, 7421})
        for (const QString &s : languages())
            QTest::addRow("%d %s", model, qPrintable(s)) << model << s;
}

void TestSchemePictures::resourceWizardPages()
{
    QFETCH(int, model);
    QFETCH(QString, language);
    this->language(language);
    std::unique_ptr<QMasterBase> w;
    // 741 opens QMasterV741; any other model number opens QMaster.
    if (model == 741)
        w.reset(new QMasterV741);
    else
        w.reset(new QMaster);
    // The wizard is shown so that its pages are laid out before anything is grabbed.
    w->show();
    auto next = [&] { w->findChild<QPushButton *>("pbNext")->click(); };
    w->findChild<QWidget *>("tabDeviceType")->findChildren<QRadioButton *>().first()->click();
    next(); // request page
    next(); // heating page
    // page() reads the tab widget's current page on every call, because next() changes it.
    auto page = [&] { return w->findChild<QTabWidget *>("tabWidget")->currentWidget(); };
    QStringList problems;
    // Each heating radio button is checked on its own, with its object name as the place given in
    // the messages.
    for (const char *sRadio : {"rb10", "rb20", "rb30", "rb40", "rb50"})
        problems << textProblems(page()->findChild<QRadioButton *>(sRadio), QLatin1String(sRadio));
    next(); // request page
    // Every radio button whose object name starts with rbHWS is clicked before moving on.
    for (QRadioButton *rb : page()->findChildren<QRadioButton *>())
        if (rb->objectName().startsWith(QLatin1String("rbHWS")))
            rb->click();
    next(); // hot-water page
    for (const char *sRadio : {"rb80", "rb60"})
        problems << textProblems(page()->findChild<QRadioButton *>(sRadio), QLatin1String(sRadio));
    // Problems from both pages are gathered first, so one failure lists every clash, one per line.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // The pictures keep clear of the check boxes under them.
    const QRect rb60 = page()->findChild<QRadioButton *>("rb60")->geometry();
    const QWidget *box = page()->findChild<QWidget *>("chbAddMinMax");
    // chbAddMinMax may sit deeper in the page, so its origin is mapped into page coordinates
    // before it is compared with rb60's geometry.
    const QRect boxRect(box->mapTo(page(), QPoint(0, 0)), box->size());
    QVERIFY2(!rb60.intersects(boxRect), "rb60 over \"Add Vmin, Vmax\"");
    // And the page, grown to hold them, stays within a 1366x768 screen.
    const QSize withFrame = w->size().grownBy(ui::frameAllowance(w.get()));
    QVERIFY2(withFrame.width() <= 1366 && withFrame.height() <= 768,
             qPrintable(QStringLiteral("the hot-water page is %1x%2 with its frame")
                            .arg(withFrame.width())
                            .arg(withFrame.height())));
}

namespace {

QByteArray field(const QString &s)
{
    // A name is cut to kParamNameLen Latin-1 bytes and padded with zero bytes to exactly that
    // length: "T1" becomes 'T', '1' and kParamNameLen - 2 zeros.
    QByteArray b = s.toLatin1().left(kParamNameLen);
    return b + QByteArray(kParamNameLen - b.size(), '\0');
}

} // namespace

void TestSchemePictures::editorColumn_data()
{
    QTest::addColumn<int>("model");
    for (int model : {741, 7421})
        QTest::addRow("%d", model) << model;
}

void TestSchemePictures::editorColumn()
{
    QFETCH(int, model);
    QStringList problems;
    // Each digit from 1 to 8 gets its own source with kChannelsPerTable temperature and pressure
    // rows named T1…, P1…, and one subsystem.
    for (int d = 1; d <= 8; ++d) {
        scheme::TSchemeSource src;
        src.iNumScheme = quint32(d);
        for (int i = 0; i < kChannelsPerTable; ++i) {
            src.tempTypes << 0;
            src.tempNames << field(QStringLiteral("T%1").arg(i + 1));
            src.pressTypes << 0;
            src.pressNames << field(QStringLiteral("P%1").arg(i + 1));
        }
        src.systNames << field(QStringLiteral("Heating"));
        // Only the first picture of the layout is checked, on a button made from it.
        const QList<scheme::TSchemePicture> pictures = scheme::schemeLayout(src, model);
        QVERIFY(!pictures.isEmpty());
        // The button is owned here and deleted at the end of each pass.
        std::unique_ptr<QPushButton> pb(scheme::makeSchemeButton(pictures.first()));
        problems << textProblems(pb.get(), QStringLiteral("digit %1").arg(d, 0, 16));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

QTEST_MAIN(TestSchemePictures)
#include "tst_schemepictures.moc"
