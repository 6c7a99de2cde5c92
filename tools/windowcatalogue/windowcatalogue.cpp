/*
 * Builds the catalogue of program windows to be looked at: each TWindow carries a file name, the
 * object name of its accept control and a function that opens the window on sample data and hands
 * every state worth seeing to a visitor. Editors and the main window are opened directly and
 * switched page by page; the dialogs they open are reached through TVisitingUi, which takes over
 * the UI service for its lifetime so every executed dialog is shown, settled, visited and rejected
 * without a modal loop. The globals g_iDevType, g_sIdCfg and g_connParam are shared state each
 * function sets before it opens its window, and settle pumps events so layouts are finished before
 * a visit.
 */
#include "windowcatalogue.h"

#include "app/mainwindow.h"
#include "dialogs/subsystemdialogs.h"
#include "editors/qmanualconfig741.h"
#include "editors/qmanualconfig742new.h"
#include "editors/qmanualconfig742old.h"
#include "editors/qmanualconfig743.h"
#include "images/globals.h"
#include "samplecfg.h"
#include "store/catalogues.h"
#include "store/cfgdatabase.h"
#include "widgets/uiservice.h"
#include "wizards/masterhandover.h"
#include "wizards/qmaster.h"
#include "wizards/qmastertable.h"
#include "wizards/qmastertablev741.h"
#include "wizards/qmasterv741.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolBox>
#include <memory>

namespace windowcatalogue {
namespace {

/// Runs every dialog that reaches the UI seam through `run` instead of its
/// own event loop, and answers message boxes without showing them.
class TVisitingUi : public QUiService
{
public:
    // Saves the current service and installs this one; the destructor puts the previous one back,
    // so the seam only covers the scope it lives in and seams can nest.
    explicit TVisitingUi(std::function<void(QDialog *)> run) : m_run(std::move(run)), m_previous(instance())
    {
        setInstance(this);
    }
    ~TVisitingUi() override { setInstance(m_previous); }

    // Shows and settles the dialog so it has its real geometry, lets the visitor look at it, then
    // hides it; always Rejected, so the caller takes its cancel path and nothing the dialog holds
    // is applied.
    int execDialog(QDialog *dialog) override
    {
        dialog->show();
        settle(dialog);
        m_run(dialog);
        dialog->hide();
        return QDialog::Rejected;
    }
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon, const QString &, const QString &,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        // The default button wins when there is one; otherwise Cancel if offered, else Ok.
        // Ok|Cancel with no default answers Cancel.
        if (defaultButton != QMessageBox::NoButton)
            return defaultButton;
        return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::Ok;
    }
    int choice(QWidget *, QMessageBox::Icon, const QString &, const QString &, const QStringList &, int,
               const QList<QMessageBox::ButtonRole> &) override
    {
        // Every choice question gets -1, never one of the offered indices.
        return -1;
    }

private:
    std::function<void(QDialog *)> m_run;
    // Restored by the destructor.
    QUiService *m_previous;
};

struct TModel {
    int iDevType;
    // Used in window names such as "editor742old".
    const char *sName; ///< in file names
};
const TModel kModels[] = {{typeDev741, "741"},
                          {typeDev742Old, "742old"},
                          {typeDev742New, "742new"},
                          {typeDev743, "743"}};

/// The model's sample in its editor, opened in layout mode `iMode` and shown
/// as the main window shows an editor.
std::unique_ptr<QManualConfigBase> openEditor(int iDevType, int iMode)
{
    // Stores the layout mode as main/lineUpManualconfig in cfg/ui.ini under the current directory
    // before the editor is made; the temporary QSettings writes it out when destroyed at the end
    // of the statement.
    QSettings(QDir::currentPath() + QStringLiteral("/cfg/ui.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("main/lineUpManualconfig"), iMode);
    // The sample goes into the global record first, so loadCfgToForm below has data to show.
    samplecfg::load(iDevType);
    auto editor = makeEditor(iDevType);
    editor->loadCfgToForm();
    editor->show();
    // An editor wider than the screen area is maximized instead.
    if (editor->frameGeometry().width() > ui::screenArea().width())
        editor->showMaximized();
    settle(editor.get());
    return editor;
}

// Visits each editor in both layout modes, each in a fresh editor: mode 0 gives devices,
// big-parameters, big-common and banks; mode 1 adds only small-parameters and small-common, since
// the first and fourth pages look the same in both. That is six visits per model.
TWindow editorWindow(const TModel &m)
{
    return {QStringLiteral("editor%1").arg(QLatin1String(m.sName)), QStringLiteral("actionAccept"),
            [m](const TVisitor &visit) {
                static const char *const kPages[] = {"devices", "parameters", "common", "banks"};
                for (int iMode : {0, 1}) {
                    auto editor = openEditor(m.iDevType, iMode);
                    auto *tabs = editor->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
                    // Stops at four pages so kPages is never read past its end.
                    for (int i = 0; i < tabs->count() && i < 4; ++i) {
                        const bool bSameInBoth = i == 0 || i == 3; // pages the layout modes leave alone
                        if (iMode == 1 && bSameInBoth)
                            continue;
                        tabs->setCurrentIndex(i);
                        settle(editor.get());
                        visit(editor.get(), bSameInBoth ? QString::fromLatin1(kPages[i])
                                                        : QStringLiteral("%1-%2").arg(
                                                              QLatin1String(iMode == 0 ? "big" : "small"),
                                                              QLatin1String(kPages[i])));
                    }
                }
            }};
}

/// A dialog the editor of `m` opens, reached by `trigger`.
TWindow editorDialog(const TModel &m, const QString &sKind, const QString &sAccept,
                     const std::function<void(QManualConfigBase *)> &trigger)
{
    // Names like "formula-743"; the editor is always opened in layout mode 0.
    return {QStringLiteral("%1-%2").arg(sKind, QLatin1String(m.sName)), sAccept,
            [m, trigger](const TVisitor &visit) {
                auto editor = openEditor(m.iDevType, 0);
                // Declared after the editor, so the seam is gone before the editor is destroyed;
                // each dialog trigger opens is visited with an empty suffix.
                const TVisitingUi seam([&](QDialog *d) { visit(d, QString()); });
                trigger(editor.get());
            }};
}

/// The main window on a database holding one sample of each model.
std::unique_ptr<MainWindow> openMainWindow()
{
    auto window = std::make_unique<MainWindow>(
        QStringList{QStringLiteral("velorconfigurator"), QStringLiteral("restart"), QStringLiteral("1")});
    // Each model's sample is loaded and stored in turn with g_sIdCfg set to "-1", so the database
    // holds one record per model.
    for (const TModel &m : kModels) {
        samplecfg::load(m.iDevType);
        g_sIdCfg = QStringLiteral("-1");
        cfgdb::storeCfg(m.iDevType, g_sIdCfg);
    }
    // Called only after all four stores.
    window->updateHistory();
    window->show();
    settle(window.get());
    return window;
}

TWindow mainWindowDialog(const QString &sName, const QString &sAccept, const char *sSlot,
                         const QString &sPort = QString())
{
    return {sName, sAccept, [sSlot, sPort](const TVisitor &visit) {
                auto window = openMainWindow();
                // The port is set after the window is opened and before the slot runs.
                if (!sPort.isEmpty())
                    g_connParam.sPort = sPort; // the port the dialog opens with
                const TVisitingUi seam([&](QDialog *d) { visit(d, QString()); });
                // The slot is called by name, so it must stay an invokable member of MainWindow;
                // if the name does not match, invokeMethod returns false and nothing is visited.
                QMetaObject::invokeMethod(window.get(), sSlot);
            }};
}

// Visits the first and third tabs once each and the second tab once per tool box page, as
// history-devices to history-write: six visits in all.
TWindow mainWindow()
{
    return {QStringLiteral("mainwindow"), QString(), [](const TVisitor &visit) {
                auto window = openMainWindow();
                auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tab"));
                auto *box = window->findChild<QToolBox *>(QStringLiteral("toolBox"));
                static const char *const kTabs[] = {"configuring", "history", "log"};
                static const char *const kBoxPages[] = {"devices", "documents", "files", "write"};
                for (int i = 0; i < tabs->count() && i < 3; ++i) {
                    tabs->setCurrentIndex(i);
                    if (i != 1) {
                        settle(window.get());
                        visit(window.get(), QLatin1String(kTabs[i]));
                        continue;
                    }
                    for (int p = 0; p < box->count() && p < 4; ++p) {
                        box->setCurrentIndex(p);
                        settle(window.get());
                        visit(window.get(), QStringLiteral("history-%1").arg(QLatin1String(kBoxPages[p])));
                    }
                }
            }};
}

/// The resource wizard page by page: the first device variant, heating, hot
/// water, to the end.
TWindow resourceWizard(bool b741)
{
    return {QStringLiteral("resource-wizard-%1").arg(QLatin1String(b741 ? "741" : "742new")),
            QStringLiteral("pbNext"), [b741](const TVisitor &visit) {
                // Starts from empty records with the model the wizard is for.
                clearVelorConfig();
                g_iDevType = b741 ? typeDev741 : typeDev742New;
                std::unique_ptr<QMasterBase> wizard;
                if (b741)
                    wizard = std::make_unique<QMasterV741>();
                else
                    wizard = std::make_unique<QMaster>();
                presetMasterOptions(*wizard);
                const TVisitingUi seam([&](QDialog *d) {
                    auto *tabs = d->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
                    auto *next = d->findChild<QPushButton *>(QStringLiteral("pbNext"));
                    // At most eight pages, and only while the dialog is still visible. Each step
                    // visits the page, on the first step picks the first device type, checks
                    // rbHWS1 if it lies on the current page, then presses Next; if Next leaves the
                    // page index unchanged, say at page 3, the loop ends after that third visit.
                    for (int iStep = 1; iStep <= 8 && d->isVisible(); ++iStep) {
                        visit(d, QStringLiteral("page%1").arg(iStep));
                        if (iStep == 1)
                            d->findChild<QWidget *>(QStringLiteral("tabDeviceType"))
                                ->findChildren<QRadioButton *>()
                                .first()
                                ->click();
                        // Heating first (the first resource page's choice), then hot water.
                        if (auto *hws = d->findChild<QRadioButton *>(QStringLiteral("rbHWS1")))
                            if (tabs->currentWidget()->isAncestorOf(hws) && !hws->isChecked())
                                hws->click();
                        const int iPage = tabs->currentIndex();
                        next->click();
                        settle(d);
                        if (d->result() == QDialog::Accepted || tabs->currentIndex() == iPage)
                            break; // finished, or the page stays
                    }
                });
                // Run through ui::exec so the wizard reaches the seam installed above.
                ui::exec(wizard.get());
            }};
}

/// The table wizard generated from resource codes, with the sample catalogues.
TWindow tableWizard(bool b741, const QStringList &codes)
{
    return {QStringLiteral("table-wizard-%1").arg(QLatin1String(b741 ? "741" : "742new")),
            QStringLiteral("pbOk"), [b741, codes](const TVisitor &visit) {
                std::unique_ptr<QMasterTableBase> wizard =
                    sampleTableWizard(b741, codes, QStringLiteral(VELOR_SOURCE_DIR "/resources"));
                // A wizard that cannot be filled from the codes gives no visit at all.
                if (!wizard)
                    return;
                // The suffix is the codes joined, such as "H5-G6-C".
                const TVisitingUi seam([&](QDialog *d) { visit(d, codes.join(QLatin1Char('-'))); });
                ui::exec(wizard.get());
            }};
}

} // namespace

QList<TWindow> windows()
{
    // Order of the catalogue: the main window and its three dialogs, four editors, a formula and a
    // subsystem dialog per model, two tariff dialogs, two resource and two table wizards, 22
    // windows.
    QList<TWindow> list{mainWindow(),
                        mainWindowDialog(QStringLiteral("device-type-chooser"), QStringLiteral("pbAccept"),
                                         "on_btnNewCfg_clicked"),
                        mainWindowDialog(QStringLiteral("connection"), QStringLiteral("pbAccept"),
                                         "on_pbConnection_clicked", QLatin1String(kSamplePort)),
                        mainWindowDialog(QStringLiteral("organization"), QStringLiteral("pbAccept"),
                                         "on_pbOrganizationInfo_clicked")};
    for (const TModel &m : kModels)
        list << editorWindow(m);
    for (const TModel &m : kModels) {
        list << editorDialog(m, QStringLiteral("formula"), QStringLiteral("pbApply"), [](QManualConfigBase *e) {
            // The heat formula of the first energy row.
            auto *energy = e->findChild<QTableWidget *>(QStringLiteral("tableEnergy"));
            // Emitted directly, as a double click on row 0, column 2 would.
            emit energy->cellDoubleClicked(0, 2);
        });
        list << editorDialog(m, QStringLiteral("subsystem"), QStringLiteral("pbAccept"), [](QManualConfigBase *e) {
            // Page index 2, first subsystem row, then the fix button that opens the dialog.
            e->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(2);
            e->findChild<QTableWidget *>(QStringLiteral("tableSubsyst"))->setCurrentCell(0, 0);
            e->findChild<QPushButton *>(QStringLiteral("pbFixSyst"))->click();
        });
    }
    // One tariff dialog serves 742 and 743, its sibling the 741.
    for (const TModel &m : {kModels[0], kModels[2]})
        list << editorDialog(m, QStringLiteral("tariffs"), QStringLiteral("pbAccept"),
                             [m](QManualConfigBase *e) { execTarrifGrid(m.iDevType, e); });
    list << resourceWizard(true) << resourceWizard(false)
         << tableWizard(true, {QStringLiteral("H5"), QStringLiteral("G6"), QStringLiteral("C")})
         << tableWizard(false, {QStringLiteral("H1"), QStringLiteral("G8"), QStringLiteral("P")});
    return list;
}

// Resets the records, reads the catalogues, then makes a resource wizard only for its preset
// results, which copyMasterResults hands to the table wizard; the resource wizard is destroyed on
// return. nullptr when fillFromMaster rejects the codes.
std::unique_ptr<QMasterTableBase> sampleTableWizard(bool b741, const QStringList &codes,
                                                    const QString &sCatalogueDir)
{
    clearVelorConfig();
    g_iDevType = b741 ? typeDev741 : typeDev742New;
    readPrimaryDevices(sCatalogueDir);
    std::unique_ptr<QMasterBase> resources;
    std::unique_ptr<QMasterTableBase> wizard;
    if (b741) {
        resources = std::make_unique<QMasterV741>();
        wizard = std::make_unique<QMasterTableV741>();
    } else {
        resources = std::make_unique<QMaster>();
        wizard = std::make_unique<QMasterTable>();
    }
    presetMasterOptions(*resources);
    copyMasterResults(*resources, *wizard);
    // Same channel limits as the sample configuration uses.
    wizard->iMaxFlowmeters = b741 ? 5 : 6;
    wizard->iMaxTermometers = b741 ? 4 : 6;
    wizard->iMaxPressuremeters = b741 ? 4 : 6;
    if (!wizard->fillFromMaster(codes))
        return nullptr;
    return wizard;
}

std::unique_ptr<QManualConfigBase> makeEditor(int iDevType)
{
    // Set before construction, so the editor is built for this model; any code not listed gets the
    // 742 New Rules editor.
    g_iDevType = iDevType;
    switch (iDevType) {
    case typeDev741:
        return std::make_unique<QManualConfig741>();
    case typeDev742Old:
        return std::make_unique<QManualConfig742Old>();
    case typeDev743:
        return std::make_unique<QManualConfig743>();
    default:
        return std::make_unique<QManualConfig742New>();
    }
}

QWidget *acceptWidget(QWidget *window, const QString &sAccept)
{
    // An empty name (the main window has none) or no window gives nullptr.
    if (sAccept.isEmpty() || !window)
        return nullptr;
    if (auto *button = window->findChild<QPushButton *>(sAccept))
        return button;
    // A toolbar action counts through the widget that shows it on any toolbar of the window; the
    // first toolbar showing it wins.
    if (auto *action = window->findChild<QAction *>(sAccept))
        for (QToolBar *bar : window->findChildren<QToolBar *>())
            if (QWidget *w = bar->widgetForAction(action))
                return w;
    return nullptr;
}

void settle(QWidget *window)
{
    // Three rounds, because handling one batch of layout requests can post more; the window
    // argument is not used.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    Q_UNUSED(window);
}

} // namespace windowcatalogue
