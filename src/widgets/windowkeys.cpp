#include "windowkeys.h"

#include "images/globals.h"
#include "store/settingsfiles.h"
#include "uiservice.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

namespace windowkeys {

TCommand commandOf(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return cmdNone;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape)
        return cmdEscape;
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
    g_bShowObjectNames = !g_bShowObjectNames;
    ui::information(window, sTitle,
                    QStringLiteral("bObjectName=") + QString::number(int(g_bShowObjectNames)));
}

void toggleObjectNamesNamingCombo(QWidget *window, const QObject *obj, const QString &sTitle)
{
    g_bShowObjectNames = !g_bShowObjectNames;
    const auto *combo = qobject_cast<const QComboBox *>(obj);
    ui::information(window, sTitle,
                    QStringLiteral("cb.objectName=") +
                        (combo ? combo->objectName() : QStringLiteral("NULL")));
}

bool chooseSystColour(QWidget *window, const QString &sTitle)
{
    bool bOk = false;
    const QColor color = QUiService::instance()->getColor(window, g_systColor, sTitle, &bOk);
    if (!bOk || !color.isValid())
        return false;
    g_systColor = color;
    settingsfiles::writeSystColor(color);
    return true;
}

void toggleLockInArchive(QWidget *window, const QString &sTitle, const QString &sText)
{
    bLockParamInArch = !bLockParamInArch;
    ui::warning(window, sTitle, sText + QString::number(int(bLockParamInArch)));
}

} // namespace windowkeys
