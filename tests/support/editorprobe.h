#pragma once
/// What the editor tests read off an editor's widgets, and the user's choice
/// in a combo.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class QManualConfigBase;
class QTableWidget;
class QWidget;

namespace editorprobe {

/// The five tables of an editor's form, their add buttons and the kind
/// names of their per-row widgets, in the order of QTypeTable.
extern const char *const kTables[5];
extern const char *const kAdd[5];
extern const char *const kKinds[5];

/// A new editor of `model` (typeDev741, typeDev742New, typeDev742Old,
/// typeDev743), which also becomes the program's current model.
std::unique_ptr<QManualConfigBase> makeEditor(int model);

QTableWidget *table(QWidget *editor, int t);
QComboBox *combo(QWidget *editor, const QString &name);
/// Clicks table `t`'s add button `n` times.
void add(QWidget *editor, int t, int n = 1);
/// The type-of-source combo of `row` in table `t`.
QComboBox *typeCombo(QWidget *editor, int t, int row);

/// Makes `dir` the program and current directory of an editor test and sets
/// the program-wide defaults an editor reads (codec, comment length, colour).
bool useProgramDir(const QString &dir);
/// Removes the files of `dir` a test left behind and, with `bOpenStore`,
/// opens an empty configuration store there.
bool freshProgramFiles(const QString &dir, const QStringList &files, bool bOpenStore);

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
