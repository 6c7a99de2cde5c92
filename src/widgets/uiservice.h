#pragma once
/// \file uiservice.h
/// The one seam for modal interaction: message boxes, questions, number and
/// text input, file dialogs and modal dialogs all go through the current
/// `QUiService`. The program uses the default, which shows real dialogs;
/// tests install a scripted one that answers without blocking.

#include <QColor>
#include <QLocale>
#include <QMargins>
#include <QRect>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QDateTimeEdit;
class QDialog;
class QUrl;
class QWidget;

class QUiService
{
public:
    virtual ~QUiService();

    /// A message box. `sText` may be rich text. Returns the button chosen.
    virtual QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon,
                                                const QString &sTitle, const QString &sText,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton =
                                                    QMessageBox::NoButton);

    /// A message box with buttons of its own texts, added in this order with
    /// the action role unless `roles` gives theirs (the roles place the
    /// buttons and decide which one Escape clicks); `iDefault` is the index
    /// of the default button (-1: none). Returns the index of the button
    /// pressed, -1 when the box was closed without one.
    virtual int choice(QWidget *parent, QMessageBox::Icon icon, const QString &sTitle, const QString &sText,
                       const QStringList &buttons, int iDefault = -1,
                       const QList<QMessageBox::ButtonRole> &roles = {});

    /// Number input (QInputDialog::getDouble semantics: `*pbOk` false on cancel).
    virtual double getDouble(QWidget *parent, const QString &sTitle, const QString &sLabel,
                             double dValue, double dMin, double dMax, int iDecimals, bool *pbOk);
    virtual int getInt(QWidget *parent, const QString &sTitle, const QString &sLabel, int iValue,
                       int iMin, int iMax, int iStep, bool *pbOk);
    virtual QString getText(QWidget *parent, const QString &sTitle, const QString &sLabel,
                            const QString &sText, bool *pbOk);
    virtual QString getItem(QWidget *parent, const QString &sTitle, const QString &sLabel,
                            const QStringList &items, int iCurrent, bool *pbOk);

    virtual QString getOpenFileName(QWidget *parent, const QString &sCaption, const QString &sDir,
                                    const QString &sFilter);
    /// A save dialog; `sDefaultSuffix` (without the dot, empty: none) is
    /// added by the dialog to a name typed without a suffix, so that it asks
    /// about replacing the file that will really be written.
    virtual QString getSaveFileName(QWidget *parent, const QString &sCaption, const QString &sDir,
                                    const QString &sFilter, const QString &sDefaultSuffix = QString());
    virtual QString getExistingDirectory(QWidget *parent, const QString &sCaption,
                                         const QString &sDir);

    /// Colour choice (QColorDialog::getColor); `*pbOk` false when cancelled.
    virtual QColor getColor(QWidget *parent, const QColor &initial, const QString &sTitle, bool *pbOk);

    /// Runs a modal dialog and returns its result (QDialog::Accepted/Rejected).
    virtual int execDialog(QDialog *dialog);

    /// Opens `url` with the desktop's application for it (QDesktopServices);
    /// false when that failed.
    virtual bool openUrl(const QUrl &url);

    /// The service in use; never null.
    static QUiService *instance();
    /// Installs `service` (not owned); nullptr restores the default.
    static void setInstance(QUiService *service);
};

/// Short-hands over QUiService::instance().
namespace ui {
QMessageBox::StandardButton information(QWidget *parent, const QString &sTitle, const QString &sText,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);
QMessageBox::StandardButton warning(QWidget *parent, const QString &sTitle, const QString &sText,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton critical(QWidget *parent, const QString &sTitle, const QString &sText,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok);
QMessageBox::StandardButton question(QWidget *parent, const QString &sTitle, const QString &sText,
                                     QMessageBox::StandardButtons buttons =
                                         QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
/// The locale of the language the program speaks: Russian while its Russian
/// translation is loaded, else the English of its source texts. Widgets that
/// name months and week days (the tariff calendar) take it instead of the
/// system's.
QLocale programLocale();
/// Makes `edit` write its dates as the program's language does (the day,
/// month and four-digit year "12.03.2023" in Russian) instead of the
/// system's way, which may name the month in English ("12 Mar 2023").
void showDatesInProgramLocale(QDateTimeEdit *edit);

/// Runs `dialog` through the service, fitted to the screen first (fitToScreen).
int exec(QDialog *dialog);
/// The name of a file of one kind to write: the save dialog knows the
/// kind's suffix `sSuffix`; `complete` turns the chosen name into the one
/// written (the caller's suffix rule). Should it change the name (a dialog
/// of the desktop may hand the name back as typed) and a file of the
/// completed name exist, the user is asked whether to replace it; No shows
/// the dialog again at that name. Empty when cancelled.
QString saveFileName(QWidget *parent, const QString &sCaption, const QString &sProposal,
                     const QString &sFilter, const QString &sSuffix,
                     const std::function<QString(const QString &)> &complete);

/// The area windows open in: the available area of the primary screen (the
/// screen without its task bars), or the one set by setScreenArea.
QRect screenArea();
/// Makes `area` the one windows open in, as on a screen of that size; an
/// empty rectangle gives the primary screen's again. Tests and the
/// screenshot tool use it to open every window as on a 1366x768 screen.
void setScreenArea(const QRect &area);
/// Room a window's frame takes around it: its own frame once the window
/// system has given it one, else a title bar of `kTitleBarAllowance`.
QMargins frameAllowance(const QWidget *w);
constexpr int kTitleBarAllowance = 32;
/// The rectangle the window `w` takes with its frame: its frame once the
/// window system has framed it, else its size with the allowance above at
/// its position (a window's position is that of its frame).
QRect frameRect(const QWidget *w);
/// Makes the window `w` no larger than the screen area with its frame (never
/// below its minimum size), and moves a window that was placed so that its
/// frame is on the area; an unplaced one is placed by the toolkit when shown.
void fitToScreen(QWidget *w);
/// fitToScreen, then moves the window `w` so that its frame is centred on
/// the screen area. A window still larger than the area (its minimum size
/// is) keeps its title bar on it, where it can be taken and moved.
void moveToCenter(QWidget *w);
} // namespace ui
