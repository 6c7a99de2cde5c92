#pragma once
/// \file windowcatalogue.h
/// Every window of the program, opened the way the program opens it, on
/// sample data: the main window, the four editors in both layout modes, the
/// resource and table wizards page by page, and every dialog (formula,
/// measuring system, tariffs, device-type chooser, connection, organisation).
/// The screenshot tool (tools/screenshots) pictures each view; the window
/// tests (tests/widgets) check that each fits the screen with its accept
/// button in sight.
///
///     programdir::setOverride(dir); QDir::setCurrent(dir);   // a scratch program directory
///     ui::setScreenArea(QRect(0, 0, 1366, 768));
///     for (const windowcatalogue::TWindow &w : windowcatalogue::windows())
///         w.open([&](QWidget *window, const QString &sView) { ... });
///
/// `open` calls the visitor once per view with the window shown and laid
/// out; the window is closed and destroyed when `open` returns. Dialogs are
/// reached through the UI seam (`ui::exec`), as the program runs them; the
/// visitor sees them shown, and they end rejected.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include <memory>

class QManualConfigBase;
class QMasterTableBase;
class QWidget;

namespace windowcatalogue {

/// A new editor of model `iDevType` (741, 742, 7421, 743), which becomes
/// `g_iDevType`; nothing loaded into it yet.
std::unique_ptr<QManualConfigBase> makeEditor(int iDevType);

/// The table wizard of the 741 (`b741`) or the 742 New Rules generated from
/// resource `codes` as the main window hands them on (the resource wizard's
/// preset options, the device variant with the most inputs), the device
/// catalogues read from `sCatalogueDir`; null when the wizard refuses the
/// codes (it has said why).
std::unique_ptr<QMasterTableBase> sampleTableWizard(bool b741, const QStringList &codes,
                                                    const QString &sCatalogueDir);

/// The port the connection dialog opens with: a stable name of a USB
/// adapter, as long as the system's port names come.
constexpr const char *kSamplePort = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";

using TVisitor = std::function<void(QWidget *window, const QString &sView)>;

struct TWindow {
    QString sName;   ///< file-name stem: "editor741", "tariffs-741", "resource-wizard-742" …
    QString sAccept; ///< object name of the button (or tool-bar action) that accepts it
    std::function<void(const TVisitor &visit)> open;
};

/// The windows. The program directory and the current directory must be a
/// scratch one (the main window's database, the editors' settings).
QList<TWindow> windows();

/// The widget that shows the accept control `sAccept` of `window`: a button
/// of that name, or the tool-bar button of an action of that name; null when
/// there is none.
QWidget *acceptWidget(QWidget *window, const QString &sAccept);

/// Waits until `window` is shown on the screen and its layout has settled.
void settle(QWidget *window);

} // namespace windowcatalogue
