#pragma once
/// \file windowkeys.h
/// The keys the manual editors and the table wizards share, read from their
/// event filters: Alt+I shows object names in the window title, Alt+C
/// chooses the colour of the subsystem marks, Esc (with any modifiers) closes
/// a catalogue list, Ctrl+L switches the lock-in-archive flag, Ctrl+U shows a
/// diagnostic box. Letters need exactly the modifier named (Alt alone,
/// Control alone). The texts come translated from the window that asks.

class QEvent;
class QObject;
class QString;
class QWidget;

namespace windowkeys {

enum TCommand {
    cmdNone,
    cmdObjectNames,   ///< Alt+I
    cmdSubsystColour, ///< Alt+C
    cmdEscape,        ///< Esc, any modifiers
    cmdLockInArchive, ///< Ctrl+L
    cmdDiagnostic,    ///< Ctrl+U
};

/// The command of a key press; cmdNone for any other key or event.
TCommand commandOf(const QEvent *event);

/// A focus-in on `obj` while object names are shown puts its name into the
/// title of `window`; other events change nothing.
void showObjectName(QWidget *window, const QObject *obj, const QEvent *event);
/// Switches `g_bShowObjectNames` and says so ("bObjectName=1") in an
/// information box titled `sTitle`.
void toggleObjectNames(QWidget *window, const QString &sTitle);
/// Switches `g_bShowObjectNames` and names, in an information box titled
/// `sTitle`, the combo box `obj` the keys were pressed in
/// ("cb.objectName=cbSourceFlow0"), or "cb.objectName=NULL" for anything else.
void toggleObjectNamesNamingCombo(QWidget *window, const QObject *obj, const QString &sTitle);
/// Asks for the subsystem colour in a dialog titled `sTitle`, starting from
/// `g_systColor`. A chosen colour becomes `g_systColor` and is written to
/// "cfg/ui.ini" of the program directory: true. A cancelled dialog changes
/// nothing: false. A colour the file could not keep holds for this run;
/// `*pFailure` then says so with the reason (empty otherwise), for the
/// window's error line and the log: a preference, said without a box;
/// `*pDetail` holds the system's own text of the failure, for the log alone.
bool chooseSystColour(QWidget *window, const QString &sTitle, QString *pFailure, QString *pDetail);
/// Switches `bLockParamInArch` and says so (`sText` followed by 0 or 1) in
/// a warning box titled `sTitle`.
void toggleLockInArchive(QWidget *window, const QString &sTitle, const QString &sText);

} // namespace windowkeys
