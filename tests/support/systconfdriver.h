#pragma once
/// Drives a measuring-system dialog (QSystConf741 …) through its widgets, as
/// the user does: tests hand these to QScriptedUi::onDialog.
///
///     ui.onDialog([](QDialog *d) {
///         systconfdriver::compose(d, {"f2", "t1"});
///         return systconfdriver::pressAccept(d);
///     });

#include <QString>
#include <QStringList>

class QDialog;
class QPushButton;
class QTableWidget;

namespace systconfdriver {

QTableWidget *table(QDialog *d);
QPushButton *button(QDialog *d, const char *sName);
/// "param=description" of every row.
QStringList rowsOf(QDialog *d);
/// Chooses `sParam` in the cell combo of `iRow`; false when it is not offered.
bool choose(QDialog *d, int iRow, const QString &sParam);
/// Replaces the rows by `params`, each added with the add button and chosen.
bool compose(QDialog *d, const QStringList &params);
/// Presses Accept; the dialog's result afterwards (Accepted only when it closed so).
int pressAccept(QDialog *d);

} // namespace systconfdriver
