#pragma once
/// A QUiService for tests: records every modal interaction and answers it
/// from a queue of scripted answers, so nothing blocks offscreen.
///
///     QScriptedUi ui;                       // installs itself, restores on destruction
///     ui.answerMessage(QMessageBox::Yes);   // next message box answers Yes
///     ui.answerDouble(12.5);                // next number dialog returns 12.5
///     ui.onDialog([](QDialog *d) { ...; return QDialog::Accepted; });
///     ... run the code ...
///     QCOMPARE(ui.asked.last().sTitle, "Warning");

#include "widgets/uiservice.h"

#include <QList>
#include <QUrl>
#include <QVariant>
#include <functional>

class QScriptedUi : public QUiService
{
public:
    enum Kind { Message, Double, Int, Text, Item, OpenFile, SaveFile, Directory, Dialog, Choice, Color };

    struct Prompt {
        Kind kind;
        QString sTitle;
        QString sText;  ///< message text, input label, file caption or dialog class name
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons = QMessageBox::NoButton;      ///< buttons of a message box
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton; ///< its default button, if any
        double dMin = 0, dMax = 0; ///< range of a number input
        double dValue = 0;         ///< value a number input starts from
        int iDecimals = 0;
        QStringList options = {}; ///< buttons of a choice, entries of an item input
        int iCurrent = -1;        ///< default button of a choice, current entry of an item input
        QString sDir = {};        ///< start path of a file dialog
        QString sSuffix = {};     ///< default suffix of a save dialog
        QString sFilter = {};     ///< name filter of a file dialog
    };

    QScriptedUi();
    ~QScriptedUi() override;

    /// Everything asked so far, in order.
    QList<Prompt> asked;

    void answerMessage(QMessageBox::StandardButton button);
    /// Next choice box returns button `iIndex` (-1: closed without one).
    void answerChoice(int iIndex);
    /// Next colour dialog returns `color` (answerCancel() cancels it).
    void answerColor(const QColor &color);
    /// Next number/text/item/file input returns `value`; an invalid QVariant means Cancel.
    void answerDouble(double value);
    void answerInt(int value);
    void answerText(const QString &value);
    void answerItem(const QString &value);
    void answerFile(const QString &path);
    void answerCancel();
    /// Next modal dialog is handed to `handler`, which returns its result.
    void onDialog(std::function<int(QDialog *)> handler);

    /// URLs handed to the desktop to open, in order; opening reports `bOpenUrlOk`.
    QList<QUrl> openedUrls;
    bool bOpenUrlOk = true;

    /// Answers when the queue is empty: the default button (or Ok) for a
    /// message or a choice, Cancel for input, Rejected for a dialog.
    int countOf(Kind kind) const;
    QStringList titles() const;
    QStringList texts() const;
    /// "title|text" of every message box, in order (dialogs and inputs left out).
    QStringList messages() const;

    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon, const QString &, const QString &,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override;
    int choice(QWidget *, QMessageBox::Icon, const QString &, const QString &, const QStringList &, int,
               const QList<QMessageBox::ButtonRole> &) override;
    double getDouble(QWidget *, const QString &, const QString &, double, double, double, int, bool *) override;
    int getInt(QWidget *, const QString &, const QString &, int, int, int, int, bool *) override;
    QString getText(QWidget *, const QString &, const QString &, const QString &, bool *) override;
    QString getItem(QWidget *, const QString &, const QString &, const QStringList &, int, bool *) override;
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override;
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &,
                            const QString &) override;
    QString getExistingDirectory(QWidget *, const QString &, const QString &) override;
    QColor getColor(QWidget *, const QColor &, const QString &, bool *) override;
    int execDialog(QDialog *dialog) override;
    bool openUrl(const QUrl &url) override;

private:
    QVariant takeAnswer(bool *pbOk);
    QList<QVariant> m_answers;
    QList<std::function<int(QDialog *)>> m_dialogHandlers;
};
