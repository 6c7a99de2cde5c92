#pragma once
/// What the editor tests read off an editor's widgets, and the user's choice
/// in a combo.

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QTableWidget;

namespace editorprobe {

QStringList itemsOf(const QComboBox *cb);
/// Entries that can be chosen (the others are shown but carry no item flags).
QList<int> selectableOf(const QComboBox *cb);
QStringList headers(const QTableWidget *t);
QStringList rowLabels(const QTableWidget *t);
/// One letter per cell of `row` from column `from` to `to`: W white editable,
/// w white read-only, b black read-only but selectable, x black and neither
/// selectable nor editable, ? no item.
QString looks(const QTableWidget *t, int row, int from, int to);
/// The user's choice in a combo: a new index and its activation.
void choose(QComboBox *cb, int index);

} // namespace editorprobe
