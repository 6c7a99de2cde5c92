// Every window opens within a 1366x768 screen with its accept button in
// sight; what the windows show is whole there (group titles, column, tab
// and tool-box titles, the history's cells, a port name, fields at their
// own height, the 743 bank table's start), the windows' dates and the tariff calendar speak the
// program's language, the fields of a form start in one column, and every
// icon the forms name is a picture that stays sharp when scaled. The windows
// speak Russian, as the program does; a second run checks them at scale 2.
#include "editorprobe.h"
#include "editors/qmanualconfig743.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "dialogs/qconnectparam.h"
#include "dialogs/qtarrifgrid.h"
#include "images/globals.h"
#include "samplecfg.h"
#include "store/settingsfiles.h"
#include "widgets/historyview.h"
#include "widgets/uiservice.h"
#include "windowcatalogue.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDirIterator>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QStyleOptionTab>
#include <QStyleOptionToolBox>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBox>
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

/// Whether `sText` shows whole in `iRoom` pixels of `fm`, as the toolkit
/// decides it when it elides a title with `mode`.
bool fits(const QFontMetrics &fm, const QString &sText, int iRoom, Qt::TextElideMode mode = Qt::ElideRight,
          int iFlags = 0)
{
    if (mode == Qt::ElideNone) // cut instead of elided
        return fm.size(iFlags, sText).width() <= iRoom;
    return fm.elidedText(sText, mode, iRoom, iFlags) == sText;
}

/// The column titles of `header` cut short: the header draws a title,
/// each of its lines centred, in its section's label rectangle and cuts
/// what does not fit there.
QStringList cutColumnTitles(const QHeaderView *header)
{
    QStringList cut;
    const QAbstractItemModel *model = header->model();
    if (!model || !header->isVisible() || header->orientation() != Qt::Horizontal)
        return cut;
    QStyle *style = header->style();
    for (int v = 0; v < header->count(); ++v) {
        const int i = header->logicalIndex(v);
        const QString sTitle = model->headerData(i, Qt::Horizontal).toString();
        if (header->isSectionHidden(i) || sTitle.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = QRect(0, 0, header->sectionSize(i), header->height());
        option.section = i;
        option.text = sTitle;
        option.orientation = Qt::Horizontal;
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i)
            option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder
                                       ? QStyleOptionHeader::SortDown
                                       : QStyleOptionHeader::SortUp;
        const QRect label = style->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        const int iText = header->fontMetrics().size(0, sTitle).width();
        if (iText > label.width())
            cut << QStringLiteral("column \"%1\" (%2 of %3 pixels)").arg(sTitle).arg(label.width()).arg(iText);
    }
    return cut;
}

/// The tab titles of `bar` cut short, measured as the tab bar elides a
/// title: in the text rectangle the style gives its tab.
QStringList cutTabTitles(const QTabBar *bar)
{
    QStringList cut;
    if (!bar->isVisible())
        return cut;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(i);
        option.text = bar->tabText(i);
        option.shape = bar->shape();
        option.icon = bar->tabIcon(i);
        option.iconSize = bar->iconSize();
        option.documentMode = bar->documentMode();
        if (const QWidget *b = bar->tabButton(i, QTabBar::LeftSide))
            option.leftButtonSize = b->sizeHint();
        if (const QWidget *b = bar->tabButton(i, QTabBar::RightSide))
            option.rightButtonSize = b->sizeHint();
        const QRect text = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        if (!fits(bar->fontMetrics(), option.text, text.width(), bar->elideMode(), Qt::TextShowMnemonic))
            cut << QStringLiteral("tab \"%1\" (%2 of %3 pixels)")
                       .arg(option.text)
                       .arg(text.width())
                       .arg(bar->fontMetrics().horizontalAdvance(option.text));
    }
    return cut;
}

/// The page titles of `box` cut short, measured as the style elides a
/// page's title: in the tab's contents less 4 pixels before the text and 8
/// after it.
QStringList cutPageTitles(const QToolBox *box)
{
    QStringList cut;
    for (const QAbstractButton *b :
         box->findChildren<QAbstractButton *>(QStringLiteral("qt_toolbox_toolboxbutton"))) {
        if (!b->isVisible())
            continue;
        QStyleOptionToolBox option;
        option.initFrom(b);
        option.rect = b->rect();
        option.text = b->text();
        const QRect contents = b->style()->subElementRect(QStyle::SE_ToolBoxTabContents, &option, box);
        if (!fits(b->fontMetrics(), option.text, contents.width() - 12))
            cut << QStringLiteral("tool-box page \"%1\" (%2 wide)").arg(option.text).arg(b->width());
    }
    return cut;
}

/// The history's cells on screen cut short, measured as the style elides
/// an item's text: in its text rectangle less the focus frame's margins.
QStringList cutCells(const QHistoryView *view)
{
    QStringList cut;
    const QAbstractItemModel *model = view->model();
    if (!model || !view->isVisible())
        return cut;
    QStyle *style = view->style();
    const int iMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            const QRect rect = view->visualRect(index);
            if (view->isColumnHidden(c) || !view->viewport()->rect().intersects(rect))
                continue;
            QStyleOptionViewItem option;
            option.initFrom(view->viewport());
            option.font = view->font();
            option.fontMetrics = QFontMetrics(view->font());
            option.rect = rect;
            option.features = QStyleOptionViewItem::HasDisplay;
            option.text = index.data().toString();
            option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
            if (!fits(option.fontMetrics, option.text, text.width() - 2 * iMargin, view->textElideMode()))
                cut << QStringLiteral("cell \"%1\" (%2 wide)").arg(option.text).arg(rect.width());
        }
    }
    if (view->horizontalScrollBar()->maximum() > 0)
        cut << QStringLiteral("the history's columns (%1 pixels wider than the view)")
                   .arg(view->horizontalScrollBar()->maximum());
    return cut;
}

/// Why the text of `edit` is not shown whole from its start: the line
/// edit scrolls a text longer than itself so that its cursor shows.
QString cutText(QLineEdit *edit)
{
    const int iCursor = edit->cursorPosition();
    edit->setCursorPosition(0);
    const int iStart = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->end(false);
    const int iEnd = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->setCursorPosition(iCursor);
    const int iText = edit->fontMetrics().horizontalAdvance(edit->text());
    if (iEnd - iStart < iText || !edit->rect().contains(QPoint(iEnd, edit->height() / 2)))
        return QStringLiteral("\"%1\" cut (%2 of %3 pixels shown)")
            .arg(edit->text())
            .arg(edit->width())
            .arg(iText);
    return QString();
}

/// The texts `window` shows cut short or in another language than the
/// program's: column, tab and tool-box titles, the history's cells, the
/// connection's port name, fields squeezed below their height, and dates
/// written with a month's name.
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    for (const QHeaderView *h : window->findChildren<QHeaderView *>())
        cut << cutColumnTitles(h);
    for (const QTabBar *bar : window->findChildren<QTabBar *>())
        cut << cutTabTitles(bar);
    for (const QToolBox *box : window->findChildren<QToolBox *>())
        cut << cutPageTitles(box);
    for (const QHistoryView *view : window->findChildren<QHistoryView *>())
        cut << cutCells(view);
    if (auto *port = window->findChild<QComboBox *>(QStringLiteral("cbPort"))) {
        const QString sCut = cutText(port->lineEdit());
        if (!sCut.isEmpty())
            cut << QStringLiteral("port ") + sCut;
    }
    if (auto *connection = window->findChild<QPushButton *>(QStringLiteral("pbConnection"));
        connection && connection->isVisible() && connection->width() < connection->sizeHint().width())
        cut << QStringLiteral("connection \"%1\" (%2 of %3 pixels)")
                   .arg(connection->text())
                   .arg(connection->width())
                   .arg(connection->sizeHint().width());
    // A field squeezed below its own height shows its text cut (or not at all).
    const auto isField = [](const QWidget *w) {
        return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
               qobject_cast<const QComboBox *>(w);
    };
    for (QWidget *field : window->findChildren<QWidget *>()) {
        // The line edit inside a combo or a spin box is the field's own part.
        if (isField(field) && !isField(field->parentWidget()) && field->isVisible() &&
            field->height() < field->minimumSizeHint().height())
            cut << QStringLiteral("field %1 (%2 of %3 pixels high)")
                       .arg(field->objectName())
                       .arg(field->height())
                       .arg(field->minimumSizeHint().height());
    }
    // "12.03.2023" in the program's Russian, never "12 Mar 2023".
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    for (const QDateTimeEdit *date : window->findChildren<QDateTimeEdit *>())
        if (date->text().contains(letter) && date->text() != date->specialValueText())
            cut << QStringLiteral("date %1 \"%2\"").arg(date->objectName(), date->text());
    return cut;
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
        // In the program's language, whose texts the windows must hold.
        QVERIFY(m_russian.load(QStringLiteral(VELOR_BINARY_DIR "/bin/translators/ru.qm")));
        QCoreApplication::installTranslator(&m_russian);
    }
    void cleanupTestCase()
    {
        QCoreApplication::removeTranslator(&m_russian);
        ui::setScreenArea(QRect());
    }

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
            for (const QString &sCut : cutTexts(window))
                faults << sWhere + QStringLiteral(": ") + sCut;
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
        QCoreApplication::removeTranslator(&m_russian);
        {
            QTarrifGrid grid;
            QCOMPARE(grid.findChild<QCalendarWidget *>("calendar")->locale().language(), QLocale::English);
        }
        QCoreApplication::installTranslator(&m_russian);
        QTarrifGrid grid;
        auto *calendar = grid.findChild<QCalendarWidget *>("calendar");
        QCOMPARE(calendar->locale().language(), QLocale::Russian);
        QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
    }

    // A port name of the system reads whole in the connection dialog's
    // field (its tool tip names it too) and on the status bar's button.
    void portNameReadable_data()
    {
        QTest::addColumn<QString>("port");
        for (const char *sPort : {"/dev/ttyUSB0", "/dev/ttyS9", "/dev/ttyACM0", "/dev/pts/17",
                                  windowcatalogue::kSamplePort})
            QTest::newRow(sPort) << QString::fromLatin1(sPort);
    }
    void portNameReadable()
    {
        QFETCH(QString, port);
        QConnParam par;
        par.sPort = port;
        par.sBaudRate = QStringLiteral("19200");
        par.iIndexBaudrate = 4;
        par.iAddr = 1;
        QVERIFY(settingsfiles::writeConnParam(settingsfiles::connectionIniInProgramDir(), par).bOk);
        MainWindow window({QStringLiteral("velorconfigurator"), QStringLiteral("restart"), QStringLiteral("1")});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        windowcatalogue::settle(&window);
        auto *connection = window.findChild<QPushButton *>(QStringLiteral("pbConnection"));
        QCOMPARE(connection->text(), port + QStringLiteral(":19200:1"));
        QVERIFY2(connection->width() >= connection->sizeHint().width(), qPrintable(connection->text()));
        QCOMPARE(hiddenPart(&window, connection), QString());

        QConnectParam dialog(g_connParam);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        windowcatalogue::settle(&dialog);
        auto *field = dialog.findChild<QComboBox *>(QStringLiteral("cbPort"));
        QCOMPARE(field->currentText(), port);
        QCOMPARE(field->toolTip(), port);
        QCOMPARE(cutText(field->lineEdit()), QString());
        QVERIFY(ui::frameRect(&dialog).width() <= kScreen.width());
        // Typed, it widens the field as it grows.
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), port + QStringLiteral("-2"));
        windowcatalogue::settle(&dialog);
        QCOMPARE(field->toolTip(), port + QStringLiteral("-2"));
        QCOMPARE(cutText(field->lineEdit()), QString());
    }

    // The fields of a form start in one column, after labels shown whole.
    void fieldsAlign_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("connection") << "connection" << QStringList{"sbAddr", "cbPort", "cbBaudrate"};
        QTest::newRow("organization") << "organization" << QStringList{"leName", "leAddress", "leTel", "leMail"};
    }
    void fieldsAlign()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, fields);
        int nViews = 0;
        for (const windowcatalogue::TWindow &w : windowcatalogue::windows()) {
            if (w.sName != window)
                continue;
            w.open([&](QWidget *dialog, const QString &) {
                ++nViews;
                QStringList starts;
                for (const QString &sField : fields) {
                    QWidget *field = dialog->findChild<QWidget *>(sField);
                    QVERIFY2(field, qPrintable(sField));
                    starts << QString::number(field->mapTo(dialog, QPoint(0, 0)).x());
                }
                starts.removeDuplicates();
                QVERIFY2(starts.size() == 1, qPrintable(fields.join(' ') + ": " + starts.join(' ')));
                for (const QLabel *label : dialog->findChildren<QLabel *>())
                    QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            });
        }
        QCOMPARE(nViews, 1);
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
    QTranslator m_russian;
};

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
