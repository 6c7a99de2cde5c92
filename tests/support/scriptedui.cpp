/*
 * Installs itself as the UI service on construction and clears it on destruction. Every `answer*`
 * call appends to one shared queue, which every prompt method reads from the front, whatever its
 * kind. Answers must therefore be queued in the order the code under test asks. A scripted text
 * read by a number prompt converts to 0. Each prompt is first recorded in `asked`, then answered.
 * Dialog handlers have a queue of their own.
 */
#include "scriptedui.h"

#include <QColor>
#include <QDialog>

QScriptedUi::QScriptedUi() { QUiService::setInstance(this); }

QScriptedUi::~QScriptedUi() { QUiService::setInstance(nullptr); }

void QScriptedUi::answerMessage(QMessageBox::StandardButton button) { m_answers << int(button); }
void QScriptedUi::answerChoice(int iIndex) { m_answers << iIndex; }
void QScriptedUi::answerDouble(double value) { m_answers << value; }
void QScriptedUi::answerInt(int value) { m_answers << value; }
void QScriptedUi::answerText(const QString &value) { m_answers << value; }
void QScriptedUi::answerItem(const QString &value) { m_answers << value; }
void QScriptedUi::answerFile(const QString &path) { m_answers << path; }
void QScriptedUi::answerCancel() { m_answers << QVariant(); }
// Kept apart from `m_answers`, so queued dialog handlers never shift the answers meant for message
// boxes and inputs.
void QScriptedUi::onDialog(std::function<int(QDialog *)> handler) { m_dialogHandlers << handler; }

int QScriptedUi::countOf(Kind kind) const
{
    int n = 0;
    for (const Prompt &p : asked)
        n += p.kind == kind;
    return n;
}

QStringList QScriptedUi::titles() const
{
    QStringList list;
    for (const Prompt &p : asked)
        list << p.sTitle;
    return list;
}

QStringList QScriptedUi::texts() const
{
    QStringList list;
    for (const Prompt &p : asked)
        list << p.sText;
    return list;
}

QStringList QScriptedUi::messages() const
{
    QStringList list;
    for (const Prompt &p : asked)
        if (p.kind == Message)
            list << p.sTitle + QLatin1Char('|') + p.sText;
    return list;
}

// An empty queue and a queued `answerCancel()` both yield an invalid QVariant, so both report not
// ok.
QVariant QScriptedUi::takeAnswer(bool *pbOk)
{
    QVariant v = m_answers.isEmpty() ? QVariant() : m_answers.takeFirst();
    if (pbOk)
        *pbOk = v.isValid();
    return v;
}

// A scripted cancel converts with toInt to 0, which is NoButton. With an empty queue and buttons
// Yes|No but no default, the result is NoButton, because Ok is not among the buttons.
QMessageBox::StandardButton QScriptedUi::message(QWidget *, QMessageBox::Icon icon, const QString &sTitle,
                                                 const QString &sText, QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    Prompt p{Message, sTitle, sText};
    p.icon = icon;
    p.buttons = buttons;
    p.defaultButton = defaultButton;
    asked << p;
    if (!m_answers.isEmpty())
        return QMessageBox::StandardButton(m_answers.takeFirst().toInt());
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    return (buttons & QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
}

// The button roles are ignored. An empty queue returns `iDefault`, which may be -1.
int QScriptedUi::choice(QWidget *, QMessageBox::Icon icon, const QString &sTitle, const QString &sText,
                        const QStringList &buttons, int iDefault, const QList<QMessageBox::ButtonRole> &)
{
    Prompt p{Choice, sTitle, sText};
    p.icon = icon;
    p.options = buttons;
    p.iCurrent = iDefault;
    asked << p;
    return m_answers.isEmpty() ? iDefault : m_answers.takeFirst().toInt();
}

// A scripted value is clamped to the range: answerDouble(150) with range 0..100 returns 100. On
// cancel, `dValue` is returned with `*pbOk` false.
double QScriptedUi::getDouble(QWidget *, const QString &sTitle, const QString &sLabel, double dValue,
                              double dMin, double dMax, int iDecimals, bool *pbOk)
{
    Prompt p{Double, sTitle, sLabel};
    p.dMin = dMin;
    p.dMax = dMax;
    p.dValue = dValue;
    p.iDecimals = iDecimals;
    asked << p;
    bool ok = false;
    const QVariant v = takeAnswer(&ok);
    if (pbOk)
        *pbOk = ok;
    // QInputDialog returns the initial value when cancelled.
    return ok ? qBound(dMin, v.toDouble(), dMax) : dValue;
}

// The bounds are kept in the Prompt's double fields. The step argument is ignored.
int QScriptedUi::getInt(QWidget *, const QString &sTitle, const QString &sLabel, int iValue, int iMin,
                        int iMax, int, bool *pbOk)
{
    Prompt p{Int, sTitle, sLabel};
    p.dMin = iMin;
    p.dMax = iMax;
    p.dValue = iValue;
    asked << p;
    bool ok = false;
    const QVariant v = takeAnswer(&ok);
    if (pbOk)
        *pbOk = ok;
    return ok ? qBound(iMin, v.toInt(), iMax) : iValue;
}

QString QScriptedUi::getText(QWidget *, const QString &sTitle, const QString &sLabel, const QString &,
                             bool *pbOk)
{
    asked << Prompt{Text, sTitle, sLabel};
    return takeAnswer(pbOk).toString();
}

// The answer is returned as scripted, even if it is not one of `items`.
QString QScriptedUi::getItem(QWidget *, const QString &sTitle, const QString &sLabel, const QStringList &items,
                             int iCurrent, bool *pbOk)
{
    Prompt p{Item, sTitle, sLabel};
    p.options = items;
    p.iCurrent = iCurrent;
    asked << p;
    return takeAnswer(pbOk).toString();
}

// There is no ok flag, so a cancel comes back as an empty string.
QString QScriptedUi::getOpenFileName(QWidget *, const QString &sCaption, const QString &, const QString &sFilter)
{
    Prompt p{OpenFile, sCaption, sCaption};
    p.sFilter = sFilter;
    asked << p;
    return takeAnswer(nullptr).toString();
}

QString QScriptedUi::getSaveFileName(QWidget *, const QString &sCaption, const QString &sDir,
                                     const QString &sFilter, const QString &sDefaultSuffix)
{
    // The name is handed back as scripted, as a desktop dialog may hand back
    // a name typed without its suffix.
    Prompt p{SaveFile, sCaption, sCaption};
    p.sDir = sDir;
    p.sSuffix = sDefaultSuffix;
    p.sFilter = sFilter;
    asked << p;
    return takeAnswer(nullptr).toString();
}

QString QScriptedUi::getExistingDirectory(QWidget *, const QString &sCaption, const QString &)
{
    asked << Prompt{Directory, sCaption, sCaption};
    return takeAnswer(nullptr).toString();
}

// The dialog is never shown. Without a queued handler it is rejected at once. The class name
// recorded lets a test tell dialogs apart when their titles match.
int QScriptedUi::execDialog(QDialog *dialog)
{
    asked << Prompt{Dialog, dialog->windowTitle(), QString::fromLatin1(dialog->metaObject()->className())};
    if (m_dialogHandlers.isEmpty())
        return QDialog::Rejected;
    return m_dialogHandlers.takeFirst()(dialog);
}

bool QScriptedUi::openUrl(const QUrl &url)
{
    openedUrls << url;
    return bOpenUrlOk;
}

void QScriptedUi::answerColor(const QColor &color) { m_answers << color; }

// On cancel, the colour passed in is returned unchanged.
QColor QScriptedUi::getColor(QWidget *, const QColor &initial, const QString &sTitle, bool *pbOk)
{
    asked << Prompt{Color, sTitle, sTitle};
    bool ok = false;
    const QVariant v = takeAnswer(&ok);
    if (pbOk)
        *pbOk = ok;
    return ok ? v.value<QColor>() : initial;
}
