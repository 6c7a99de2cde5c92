// The scheme pictures and the texts placed over and beside them, where the
// resource wizard's pages and the editors' column show them: no label covers
// a drawn part of its picture (a measuring point, a pipe, a device) and no
// two texts overlap, in English and in Russian; the table wizard's column
// too, titles included.
#include "dialogs/schemeview.h"
#include "images/globals.h"
#include "rules/wizardscheme.h"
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
    return iMax - iMin > 40 || iMax < 150;
}

int inkIn(const QImage &img, const QRect &rect)
{
    int n = 0;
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
    const QList<QLabel *> labels = w->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel *l : labels)
        l->hide();
    const QImage img = w->grab().toImage();
    for (QLabel *l : labels)
        l->show();
    const qreal dpr = img.devicePixelRatio();
    for (int i = 0; i < labels.size(); ++i) {
        const QLabel *a = labels[i];
        // The text itself, without the label's margins.
        const QRect text = a->geometry().adjusted(1, 1, -1, -1);
        const QRect px((QPointF(text.topLeft()) * dpr).toPoint(),
                       (QPointF(text.bottomRight()) * dpr).toPoint());
        const int iInk = inkIn(img, px);
        if (iInk > 2) {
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
        for (int j = i + 1; j < labels.size(); ++j)
            if (text.intersects(labels[j]->geometry().adjusted(1, 1, -1, -1)))
                problems
                    << QStringLiteral("%1: \"%2\" over \"%3\"").arg(sWhere, a->text(), labels[j]->text());
    }
    return problems;
}

QStringList languages()
{
    return {QStringLiteral("en"), QStringLiteral("ru")};
}

} // namespace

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
    void tableWizardColumn_data();
    void tableWizardColumn();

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
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    m_ui.reset();
}

void TestSchemePictures::language(const QString &sLanguage)
{
    if (sLanguage != QLatin1String("ru"))
        return;
    m_translator.reset(new QTranslator);
    QVERIFY(m_translator->load(QStringLiteral(VELOR_BINARY_DIR "/bin/translators/ru.qm")));
    QCoreApplication::installTranslator(m_translator.get());
}

void TestSchemePictures::resourceWizardPages_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("language");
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
    if (model == 741)
        w.reset(new QMasterV741);
    else
        w.reset(new QMaster);
    w->show();
    auto next = [&] { w->findChild<QPushButton *>("pbNext")->click(); };
    w->findChild<QWidget *>("tabDeviceType")->findChildren<QRadioButton *>().first()->click();
    next(); // request page
    next(); // heating page
    auto page = [&] { return w->findChild<QTabWidget *>("tabWidget")->currentWidget(); };
    QStringList problems;
    for (const char *sRadio : {"rb10", "rb20", "rb30", "rb40", "rb50", "rb90", "rbA0", "rbB0"})
        problems << textProblems(page()->findChild<QRadioButton *>(sRadio), QLatin1String(sRadio));
    next(); // request page
    for (QRadioButton *rb : page()->findChildren<QRadioButton *>())
        if (rb->objectName().startsWith(QLatin1String("rbHWS")))
            rb->click();
    next(); // hot-water page
    for (const char *sRadio : {"rb80", "rb60"})
        problems << textProblems(page()->findChild<QRadioButton *>(sRadio), QLatin1String(sRadio));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // The pictures keep clear of the check boxes under them.
    const QRect rb60 = page()->findChild<QRadioButton *>("rb60")->geometry();
    const QWidget *box = page()->findChild<QWidget *>("chbAddMinMax");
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
    for (int d = 1; d <= scheme::kMaxDigit; ++d) {
        scheme::TSchemeSource src;
        src.iNumScheme = quint32(d);
        for (int i = 0; i < kChannelsPerTable; ++i) {
            src.tempTypes << 0;
            src.tempNames << field(QStringLiteral("T%1").arg(i + 1));
            src.pressTypes << 0;
            src.pressNames << field(QStringLiteral("P%1").arg(i + 1));
        }
        src.systNames << field(QStringLiteral("Heating"));
        const QList<scheme::TSchemePicture> pictures = scheme::schemeLayout(src, model);
        QVERIFY(!pictures.isEmpty());
        std::unique_ptr<QPushButton> pb(scheme::makeSchemeButton(pictures.first()));
        problems << textProblems(pb.get(), QStringLiteral("digit %1").arg(d, 0, 16));
        // The longest names a row takes stay whole inside the button.
        for (int i = 0; i < kChannelsPerTable; ++i) {
            src.tempNames[i] = field(QStringLiteral("Tconst%1").arg(i + 1));
            src.pressNames[i] = field(QStringLiteral("Pconst%1").arg(i + 1));
        }
        pb.reset(scheme::makeSchemeButton(scheme::schemeLayout(src, model).first()));
        for (const QLabel *l : pb->findChildren<QLabel *>())
            if (!pb->rect().contains(l->geometry()))
                problems << QStringLiteral("digit %1: \"%2\" cut by the button").arg(d, 0, 16).arg(l->text());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestSchemePictures::tableWizardColumn_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("language");
    for (int model : {741, 7421})
        for (const QString &s : languages())
            QTest::addRow("%d %s", model, qPrintable(s)) << model << s;
}

// Both views of the column (from the resource codes, from a stored scheme
// code), every picture with the captions the wizard writes as titles.
void TestSchemePictures::tableWizardColumn()
{
    QFETCH(int, model);
    QFETCH(QString, language);
    this->language(language);
    scheme::TWizardTables tables;
    for (int i = 0; i < kChannelsPerTable; ++i) {
        tables.tempHeaders << QStringLiteral("T%1").arg(i + 1);
        tables.pressHeaders << QStringLiteral("P%1").arg(i + 1);
    }
    auto caption = [](const char *sKind, int n) {
        return QCoreApplication::translate("QMasterTableBase", sKind) + QString::number(n);
    };
    // Sets a device takes: the channel numbers stay within its inputs.
    const QList<QStringList> codeSets{{"H1", "G8", "P"}, {"H2", "C"}, {"H3", "H4"}, {"H5", "G6"},
                                      {"H9", "G8"},      {"HA", "C"}, {"HB", "G6"}};
    const quint32 kStoredCodes[] = {0x187, 0x26, 0x34, 0x56, 0x98, 0xA6, 0xB6};
    QStringList problems;
    auto check = [&](const QList<scheme::TSchemePicture> &pictures, const QString &sView) {
        for (const scheme::TSchemePicture &pic : pictures) {
            std::unique_ptr<QPushButton> pb(scheme::makeSchemeButton(pic));
            problems << textProblems(pb.get(), QStringLiteral("%1 digit %2").arg(sView).arg(pic.iDigit, 0, 16));
        }
    };
    for (const QStringList &codes : codeSets) {
        QStringList captions;
        for (int k = 0; k < codes.size(); ++k)
            captions << caption(codes[k].startsWith('H')   ? "Heating"
                                : codes[k].startsWith('G') ? "HWS"
                                : codes[k] == "C"          ? "CWS"
                                                           : "Power",
                                1);
        check(scheme::wizardSchemeFromCodes(codes, captions, tables, model), codes.join(','));
        check(scheme::wizardSchemeFromImage(kStoredCodes[codeSets.indexOf(codes)], captions, tables, model),
              QStringLiteral("stored ") + codes.join(','));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

QTEST_MAIN(TestSchemePictures)
#include "tst_schemepictures.moc"
