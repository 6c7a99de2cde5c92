/*
 * Routes every modal interaction through a replaceable service object. The default service builds
 * real Qt message boxes and input, file and colour dialogs. instance() returns whichever service
 * setInstance installed, so the ui shorthands, exec and saveFileName reach a test's scripted
 * answers as well. The file also sizes and places top-level windows on a screen area: either the
 * primary screen's available geometry or an area set with setScreenArea. Frames are counted even
 * before the window system has drawn one. moveToCenter fits, centres, then pulls the frame back
 * inside the area.
 */
#include "uiservice.h"

#include <QDesktopServices>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace {
// Returned by instance() whenever g_ui is null.
QUiService g_defaultUi;
// The installed service, not owned; null means g_defaultUi.
QUiService *g_ui = nullptr;
QRect g_screenArea; ///< set by tests and the screenshot tool; empty: the primary screen's

/// Moves `w` so that its frame lies on `area`, or, when it is larger, so
/// that its title bar is on the area's top left.
void placeInside(QWidget *w, const QRect &area)
{
    // Example on area 0,0 1366x768 with a 1400x800 frame at 100,50: left becomes min(100, -34) =
    // -34 and top min(50, -32) = -32, then both are raised to 0, so the title bar lands on the
    // area's top left.
    QRect placed = ui::frameRect(w);
    placed.moveLeft(qMin(placed.left(), area.right() + 1 - placed.width()));
    placed.moveTop(qMin(placed.top(), area.bottom() + 1 - placed.height()));
    // The lower clamp comes last so that a frame larger than the area starts at the area's top
    // left rather than above or left of it.
    placed.moveTopLeft(QPoint(qMax(placed.left(), area.left()), qMax(placed.top(), area.top())));
    w->move(placed.topLeft()); // move() places the frame
}
} // namespace

QUiService::~QUiService() = default;

QMessageBox::StandardButton QUiService::message(QWidget *parent, QMessageBox::Icon icon,
                                                const QString &sTitle, const QString &sText,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, sTitle, sText, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

int QUiService::choice(QWidget *parent, QMessageBox::Icon icon, const QString &sTitle, const QString &sText,
                       const QStringList &buttons, int iDefault, const QList<QMessageBox::ButtonRole> &roles)
{
    // NoButton, so only the buttons added below appear.
    QMessageBox box(icon, sTitle, sText, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> added;
    for (int i = 0; i < buttons.size(); ++i)
        added << box.addButton(buttons.at(i), roles.value(i, QMessageBox::ActionRole));
    // An index outside the added buttons leaves the box without a default.
    if (iDefault >= 0 && iDefault < added.size())
        box.setDefaultButton(qobject_cast<QPushButton *>(added[iDefault]));
    box.exec();
    // clickedButton() is null when the box closed without a button, and indexOf then gives -1.
    return added.indexOf(box.clickedButton());
}

double QUiService::getDouble(QWidget *parent, const QString &sTitle, const QString &sLabel,
                             double dValue, double dMin, double dMax, int iDecimals, bool *pbOk)
{
    return QInputDialog::getDouble(parent, sTitle, sLabel, dValue, dMin, dMax, iDecimals, pbOk);
}

int QUiService::getInt(QWidget *parent, const QString &sTitle, const QString &sLabel, int iValue,
                       int iMin, int iMax, int iStep, bool *pbOk)
{
    return QInputDialog::getInt(parent, sTitle, sLabel, iValue, iMin, iMax, iStep, pbOk);
}

QString QUiService::getText(QWidget *parent, const QString &sTitle, const QString &sLabel,
                            const QString &sText, bool *pbOk)
{
    return QInputDialog::getText(parent, sTitle, sLabel, QLineEdit::Normal, sText, pbOk);
}

QString QUiService::getItem(QWidget *parent, const QString &sTitle, const QString &sLabel,
                            const QStringList &items, int iCurrent, bool *pbOk)
{
    return QInputDialog::getItem(parent, sTitle, sLabel, items, iCurrent, false, pbOk);
}

QString QUiService::getOpenFileName(QWidget *parent, const QString &sCaption, const QString &sDir,
                                    const QString &sFilter)
{
    return QFileDialog::getOpenFileName(parent, sCaption, sDir, sFilter);
}

QString QUiService::getSaveFileName(QWidget *parent, const QString &sCaption, const QString &sDir,
                                    const QString &sFilter, const QString &sDefaultSuffix)
{
    // The dialog object rather than the static call: only it takes a
    // default suffix. `sDir` may end in the proposed file name.
    QFileDialog dialog(parent, sCaption, sDir, sFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user name a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(sDefaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // Empty when the dialog was accepted without a selected file.
    return dialog.selectedFiles().value(0);
}

QString QUiService::getExistingDirectory(QWidget *parent, const QString &sCaption, const QString &sDir)
{
    return QFileDialog::getExistingDirectory(parent, sCaption, sDir);
}

QColor QUiService::getColor(QWidget *parent, const QColor &initial, const QString &sTitle, bool *pbOk)
{
    // QColorDialog returns an invalid colour on cancel, so validity serves as the ok flag; `pbOk`
    // may be null.
    const QColor color = QColorDialog::getColor(initial, parent, sTitle);
    if (pbOk)
        *pbOk = color.isValid();
    return color;
}

int QUiService::execDialog(QDialog *dialog) { return dialog->exec(); }

bool QUiService::openUrl(const QUrl &url) { return QDesktopServices::openUrl(url); }

QUiService *QUiService::instance() { return g_ui ? g_ui : &g_defaultUi; }

void QUiService::setInstance(QUiService *service) { g_ui = service; }

namespace ui {
QMessageBox::StandardButton information(QWidget *parent, const QString &sTitle, const QString &sText,
                                        QMessageBox::StandardButtons buttons)
{
    return QUiService::instance()->message(parent, QMessageBox::Information, sTitle, sText, buttons);
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &sTitle, const QString &sText,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    return QUiService::instance()->message(parent, QMessageBox::Warning, sTitle, sText, buttons,
                                           defaultButton);
}

QMessageBox::StandardButton critical(QWidget *parent, const QString &sTitle, const QString &sText,
                                     QMessageBox::StandardButtons buttons)
{
    return QUiService::instance()->message(parent, QMessageBox::Critical, sTitle, sText, buttons);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &sTitle, const QString &sText,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton)
{
    return QUiService::instance()->message(parent, QMessageBox::Question, sTitle, sText, buttons,
                                           defaultButton);
}

int exec(QDialog *dialog)
{
    // Fitting happens before the service runs the dialog, so a scripted service also receives the
    // fitted size.
    fitToScreen(dialog);
    return QUiService::instance()->execDialog(dialog);
}

// With no translation loaded the source text comes back unchanged, giving the en_GB locale.
QLocale programLocale()
{
    // The translation names its own language.
    return QLocale(QCoreApplication::translate(
        "QUiService", "en_GB", "Locale of the program's language: the month and day names of its calendars"));
}

void showDatesInProgramLocale(QDateTimeEdit *edit)
{
    const QLocale locale = programLocale();
    // A short format such as "dd.MM.yy" becomes "dd.MM.yyyy"; a format that already has "yyyy" is
    // left alone, since replacing inside it would double the year.
    QString sFormat = locale.dateFormat(QLocale::ShortFormat);
    // A year of two digits would make a check date of 1999 and 2099 alike.
    if (!sFormat.contains(QLatin1String("yyyy")))
        sFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    // The locale also decides the month names and how typed dates are read.
    edit->setLocale(locale);
    edit->setDisplayFormat(sFormat);
}

QRect screenArea()
{
    // The set area wins; with none set and no primary screen the result is empty, which
    // fitToScreen and moveToCenter take as "do nothing".
    if (!g_screenArea.isEmpty())
        return g_screenArea;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void setScreenArea(const QRect &area) { g_screenArea = area; }

QMargins frameAllowance(const QWidget *w)
{
    const QRect frame = w->frameGeometry();
    const QRect inner = w->geometry();
    // Example: frame 0,0 1000x830 around geometry 8,31 984x791 gives margins 8, 31, 999-991 = 8
    // and 829-821 = 8.
    if (frame != inner)
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                        frame.bottom() - inner.bottom());
    return QMargins(0, kTitleBarAllowance, 0, 0); // the window system has not framed it yet
}

QRect frameRect(const QWidget *w)
{
    if (w->frameGeometry() != w->geometry())
        return w->frameGeometry();
    // Unframed example: an 800x600 window becomes 800x632 with the 32-pixel title bar allowance.
    return QRect(w->pos(), w->size().grownBy(frameAllowance(w)));
}

void fitToScreen(QWidget *w)
{
    const QRect area = screenArea();
    if (!w || area.isEmpty())
        return;
    const QMargins frame = frameAllowance(w);
    // Example: a 1366x768 area less an unframed window's allowance leaves room for 1366x736.
    const QSize room = area.size().shrunkBy(frame);
    // The layout's own minimum holds even where no minimum size is set.
    const QSize minimum = w->minimumSize().expandedTo(w->minimumSizeHint());
    // Bounded first, then expanded, so the minimum wins over the room: size 1400x900, room
    // 1366x736 and minimum 1000x800 give 1366x800, still taller than the area.
    const QSize fitted = w->size().boundedTo(room).expandedTo(minimum);
    if (fitted != w->size())
        w->resize(fitted);
    // WA_Moved is set only for a window given an explicit position; others are left for the
    // toolkit to place when shown.
    if (w->testAttribute(Qt::WA_Moved) && !area.contains(frameRect(w)))
        placeInside(w, area);
}

QString saveFileName(QWidget *parent, const QString &sCaption, const QString &sProposal,
                     const QString &sFilter, const QString &sSuffix,
                     const std::function<QString(const QString &)> &complete)
{
    QString sStart = sProposal;
    // Each pass shows the save dialog at `sStart`, first the proposal, then the last completed
    // name.
    for (;;) {
        const QString sChosen =
            QUiService::instance()->getSaveFileName(parent, sCaption, sStart, sFilter, sSuffix);
        // An empty name means the dialog was cancelled.
        if (sChosen.isEmpty())
            return QString();
        const QString sPath = complete(sChosen);
        // The dialog asked about the name it handed back; the completed one
        // is asked about here.
        if (sPath == sChosen || !QFileInfo::exists(sPath))
            return sPath;
        // No is the default, so Enter does not overwrite.
        if (question(parent, QCoreApplication::translate("QUiService", "Confirmation"),
                     QCoreApplication::translate("QUiService", "File %1 already exists.\nDo you want to replace it?")
                         .arg(QDir::toNativeSeparators(sPath)),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
            return sPath;
        // No: the dialog opens again at the completed name for another choice.
        sStart = sPath;
    }
}

void moveToCenter(QWidget *w)
{
    const QRect area = screenArea();
    if (!w || area.isEmpty())
        return;
    // Fitting first makes the centring use the final size.
    fitToScreen(w);
    QRect placed = frameRect(w);
    placed.moveCenter(area.center());
    w->move(placed.topLeft());
    // A frame still larger than the area would have its top above it after centring; this brings
    // the title bar back onto the area.
    placeInside(w, area);
}
} // namespace ui
