// Every window opens within a 1366x768 screen with its accept button in
// sight; what the windows show is whole there (group titles, the 743 bank
// table's start), the tariff calendar speaks the program's language, and
// every icon the forms name is a picture that stays sharp when scaled.
#include "editorprobe.h"
#include "editors/qmanualconfig743.h"
#include "app/startup.h"
#include "dialogs/qtarrifgrid.h"
#include "images/globals.h"
#include "samplecfg.h"
#include "widgets/uiservice.h"
#include "windowcatalogue.h"

#include <QCalendarWidget>
#include <QDirIterator>
#include <QGroupBox>
#include <QIcon>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {

const QRect kScreen(0, 0, 1366, 768);

/// Why `w` is not wholly in sight inside `window`; empty when it is.
QString hiddenPart(QWidget *window, QWidget *w)
{
    if (!w)
        return QStringLiteral("missing");
    if (!w->isVisible())
        return QStringLiteral("not shown");
    const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
    if (!window->rect().contains(inWindow))
        return QStringLiteral("outside the window at %1,%2").arg(inWindow.x()).arg(inWindow.y());
    if (w->visibleRegion() != QRegion(w->rect()))
        return QStringLiteral("covered or cut");
    return QString();
}

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(icons);
        Q_INIT_RESOURCE(wizards);
        Q_INIT_RESOURCE(dialogicons);
        QVERIFY(m_dir.isValid());
        QVERIFY(editorprobe::useProgramDir(m_dir.path()));
        QDir(m_dir.path()).mkpath("cfg");
        startup::setStyle(); // as the program starts
        ui::setScreenArea(kScreen);
    }
    void cleanupTestCase() { ui::setScreenArea(QRect()); }

    void everyWindowFits_data()
    {
        QTest::addColumn<int>("index");
        const QList<windowcatalogue::TWindow> windows = windowcatalogue::windows();
        for (int i = 0; i < windows.size(); ++i)
            QTest::newRow(qPrintable(windows.at(i).sName)) << i;
    }
    void everyWindowFits()
    {
        QFETCH(int, index);
        const windowcatalogue::TWindow w = windowcatalogue::windows().at(index);
        QStringList faults;
        int nViews = 0;
        w.open([&](QWidget *window, const QString &sView) {
            ++nViews;
            const QString sWhere = sView.isEmpty() ? w.sName : w.sName + '-' + sView;
            const QMargins frame = ui::frameAllowance(window);
            const QSize withFrame = window->size().grownBy(frame);
            if (withFrame.width() > kScreen.width() || withFrame.height() > kScreen.height())
                faults << QStringLiteral("%1: %2x%3 with its frame").arg(sWhere).arg(withFrame.width()).arg(
                              withFrame.height());
            const QSize minimum = window->minimumSizeHint().grownBy(frame);
            if (minimum.width() > kScreen.width() || minimum.height() > kScreen.height())
                faults << QStringLiteral("%1: needs at least %2x%3").arg(sWhere).arg(minimum.width()).arg(
                              minimum.height());
            // A window the program places itself lies on the screen, title bar included.
            if (window->testAttribute(Qt::WA_Moved) && !window->isMaximized() &&
                !kScreen.contains(ui::frameRect(window)))
                faults << sWhere + QStringLiteral(": placed off the screen");
            if (!w.sAccept.isEmpty()) {
                const QString sHidden = hiddenPart(window, windowcatalogue::acceptWidget(window, w.sAccept));
                if (!sHidden.isEmpty())
                    faults << QStringLiteral("%1: %2 %3").arg(sWhere, w.sAccept, sHidden);
            }
        });
        QVERIFY2(nViews > 0, "the window never opened");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // In the small-monitor layout the common groups stand in two columns:
    // each is as wide as its title ("Parameters of the cold source" among them).
    void commonGroupsWhole_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("mode");
        for (int model : {int(typeDev741), int(typeDev742New), int(typeDev742Old), int(typeDev743)})
            for (int mode : {0, 1})
                QTest::addRow("%d-%s", model, mode ? "small" : "big") << model << mode;
    }
    void commonGroupsWhole()
    {
        QFETCH(int, model);
        QFETCH(int, mode);
        QSettings(QDir::currentPath() + "/cfg/ui.ini", QSettings::IniFormat).setValue("main/lineUpManualconfig", mode);
        samplecfg::load(model);
        auto e = windowcatalogue::makeEditor(model);
        e->loadCfgToForm();
        e->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(2);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.get()));
        windowcatalogue::settle(e.get());
        for (QGroupBox *gb : e->findChild<QWidget *>("gbParameters")->findChildren<QGroupBox *>()) {
            if (!gb->isVisible() || gb->title().isEmpty())
                continue;
            // Where the style draws the title, in the group's own rectangle:
            // room for the whole text, drawn bold.
            QStyleOptionGroupBox opt;
            opt.initFrom(gb);
            opt.text = gb->title();
            opt.textAlignment = gb->alignment();
            opt.lineWidth = 1;
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label = gb->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, gb);
            QFont bold = gb->font();
            bold.setBold(true);
            QVERIFY2(label.width() >= QFontMetrics(bold).horizontalAdvance(gb->title()),
                     qPrintable(QStringLiteral("%1 \"%2\": title room %3 for %4")
                                    .arg(gb->objectName(), gb->title())
                                    .arg(label.width())
                                    .arg(QFontMetrics(bold).horizontalAdvance(gb->title()))));
            // Whole in the group and in every widget around it up to the
            // page, which scrolls.
            for (QWidget *w = gb; w; w = w->parentWidget()) {
                const QRect inW(gb->mapTo(w, label.topLeft()), label.size());
                QVERIFY2(w->rect().contains(inW),
                         qPrintable(QStringLiteral("%1 \"%2\": its title is cut by %3 (%4 wide, needs %5)")
                                        .arg(gb->objectName(), gb->title(), w->objectName())
                                        .arg(w->width())
                                        .arg(inW.right() + 1)));
                if (w->parentWidget() && qobject_cast<QScrollArea *>(w->parentWidget()->parentWidget()))
                    break; // the page
            }
        }
    }

    // A 743 configuration with every bank: the bank table opens at its start,
    // the names and descriptions in sight, with the last bank current.
    void bankTableOpensAtItsStart()
    {
        samplecfg::load(typeDev743);
        auto &banks = g_cfg743.image().appendixBanks;
        for (int k = 2; k < 6; ++k)
            banks[k] = banks[k % 2];
        auto e = windowcatalogue::makeEditor(typeDev743);
        e->loadCfgToForm();
        e->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(3);
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.get()));
        windowcatalogue::settle(e.get());
        auto *t = e->findChild<QTableWidget *>("tableAppendixParams");
        QCOMPARE(t->columnCount(), 2 + 6);
        QVERIFY(t->horizontalScrollBar()->maximum() > 0); // the banks are wider than the window
        QCOMPARE(t->horizontalScrollBar()->value(), 0);
        QCOMPARE(t->currentColumn(), 2 + 5);
    }

    // The tariff calendar names months and days in the program's language:
    // Russian with its translation loaded, English without, whatever the system's.
    void calendarSpeaksProgramLanguage()
    {
        g_iDevType = typeDev742New;
        {
            QTarrifGrid grid;
            QCOMPARE(grid.findChild<QCalendarWidget *>("calendar")->locale().language(), QLocale::English);
        }
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(VELOR_BINARY_DIR "/bin/translators/ru.qm")));
        QCoreApplication::installTranslator(&translator);
        QTarrifGrid grid;
        QCoreApplication::removeTranslator(&translator);
        auto *calendar = grid.findChild<QCalendarWidget *>("calendar");
        QCOMPARE(calendar->locale().language(), QLocale::Russian);
        QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
    }

    // Every picture a form names is there and is drawn at the size asked
    // (a vector picture), so that it stays sharp on a screen of scale 2.
    void iconsSharpAtScaleTwo()
    {
        QStringList names;
        const QRegularExpression re(QStringLiteral("<normaloff>:/([^<]+)</normaloff>"));
        QDirIterator it(QStringLiteral(VELOR_SOURCE_DIR "/src"), {QStringLiteral("*.ui")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile form(it.next());
            QVERIFY(form.open(QIODevice::ReadOnly));
            auto m = re.globalMatch(QString::fromUtf8(form.readAll()));
            while (m.hasNext()) {
                const QString sName = m.next().captured(1);
                if (!names.contains(sName))
                    names << sName;
            }
        }
        QVERIFY(names.size() > 15);
        QStringList faults;
        for (const QString &sName : names) {
            const QString sPath = QStringLiteral(":/") + sName;
            if (!QFile::exists(sPath)) {
                faults << sName + QStringLiteral(": missing");
                continue;
            }
            if (sName == QLatin1String("Velor741"))
                continue; // the picture of the device on the wizard's first page
            const QPixmap big = QIcon(sPath).pixmap(QSize(160, 160));
            if (big.width() != 160 && big.height() != 160)
                faults << QStringLiteral("%1: drawn %2x%3 for 160x160").arg(sName).arg(big.width()).arg(big.height());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
