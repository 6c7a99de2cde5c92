/*
 * Turns key presses seen by window event filters into commands and carries out the commands that
 * change program-wide state. Those are the flags g_bShowObjectNames and bLockParamInArch and the
 * subsystem colour g_systColor. commandOf only classifies an event; the window's filter then calls
 * the matching function. Each function reports through the ui shorthands or the service, so a
 * scripted test service sees the boxes.
 */
#include "windowkeys.h"

#include "images/globals.h"
#include "store/programdir.h"
#include "store/settingsfiles.h"
#include "uiservice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QWidget>

namespace windowkeys {

TCommand commandOf(const QEvent *event)
{
    // Only key presses count; the static_cast below relies on this check.
    if (event->type() != QEvent::KeyPress)
        return cmdNone;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Escape is tested before the modifiers, so it matches with any of them held.
    if (key->key() == Qt::Key_Escape)
        return cmdEscape;
    // The keypad flag is masked off so it cannot spoil the exact comparisons below; any other
    // extra modifier, as in Alt+Shift+I, gives cmdNone.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier)
        return key->key() == Qt::Key_I   ? cmdObjectNames
               : key->key() == Qt::Key_C ? cmdSubsystColour
                                         : cmdNone;
    if (mods == Qt::ControlModifier)
        return key->key() == Qt::Key_L ? cmdLockInArchive : key->key() == Qt::Key_U ? cmdDiagnostic : cmdNone;
    return cmdNone;
}

void showObjectName(QWidget *window, const QObject *obj, const QEvent *event)
{
    if (g_bShowObjectNames && event->type() == QEvent::FocusIn)
        window->setWindowTitle(obj->objectName());
}

void toggleObjectNames(QWidget *window, const QString &sTitle)
{
    // Flipped before the box, so the box reports the new value.
    g_bShowObjectNames = !g_bShowObjectNames;
    ui::information(window, sTitle,
                    QStringLiteral("bObjectName=") + QString::number(int(g_bShowObjectNames)));
}

void toggleObjectNamesNamingCombo(QWidget *window, const QObject *obj, const QString &sTitle)
{
    g_bShowObjectNames = !g_bShowObjectNames;
    // Null for anything but a combo box, including a null `obj`, which the box shows as "NULL".
    const auto *combo = qobject_cast<const QComboBox *>(obj);
    ui::information(window, sTitle,
                    QStringLiteral("cb.objectName=") +
                        (combo ? combo->objectName() : QStringLiteral("NULL")));
}

bool chooseSystColour(QWidget *window, const QString &sTitle, QString *pFailure, QString *pDetail)
{
    // Cleared first, so a cancel or a saved colour leaves both empty.
    pFailure->clear();
    pDetail->clear();
    bool bOk = false;
    const QColor color = QUiService::instance()->getColor(window, g_systColor, sTitle, &bOk);
    if (!bOk || !color.isValid())
        return false;
    // Kept in memory even when the write below fails, so the colour holds for this run.
    g_systColor = color;
    const filewrite::TWriteResult written = settingsfiles::writeSystColor(color);
    if (!written.bOk) {
        *pFailure = QCoreApplication::translate("windowkeys",
                                                "The colour of the subsystems has not been saved to %1; the "
                                                "next start will use the one saved before")
                        .arg(QDir::toNativeSeparators(programdir::file(QStringLiteral("cfg/ui.ini")))) +
                    QLatin1Char('\n') + written.sError;
        *pDetail = written.sDetail;
    }
    // True for any chosen colour, saved or not; the caller tells the two apart by `*pFailure`.
    return true;
}

void toggleLockInArchive(QWidget *window, const QString &sTitle, const QString &sText)
{
    // Flipped before the box, which then shows the new value.
    bLockParamInArch = !bLockParamInArch;
    ui::warning(window, sTitle, sText + QString::number(int(bLockParamInArch)));
}

} // namespace windowkeys
