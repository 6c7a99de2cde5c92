/*
 * Helpers the editor tests use to build an editor of one calculator model, prepare the program
 * directory an editor reads, find widgets on its form by object name and read back what they show.
 * The three name arrays share one index t, so kTables[t], kAdd[t] and kKinds[t] belong to the same
 * table of the form, and table, add and typeCombo all look up by it.
 */
#include "editorprobe.h"

#include "editors/qmanualconfig741.h"
#include "editors/qmanualconfig742new.h"
#include "editors/qmanualconfig742old.h"
#include "editors/qmanualconfig743.h"
#include "images/globals.h"
#include "store/cfgdatabase.h"
#include "store/programdir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>

namespace editorprobe {

// t must be 0 to 4 in every lookup that indexes these arrays.
const char *const kTables[5] = {"tableCons", "tableTemp", "tablePress", "tableMass", "tableEnergy"};
const char *const kAdd[5] = {"pbAddCons", "pbAddTemp", "pbAddPess", "pbAddMass", "pbAddEnerg"};
const char *const kKinds[5] = {"Flow", "Temp", "Press", "Mass", "Energy"};

std::unique_ptr<QManualConfigBase> makeEditor(int model)
{
    // Set before the editor is made, and left set after the call, so it stays the program's
    // current model.
    g_iDevType = model;
    if (model == typeDev741)
        return std::make_unique<QManualConfig741>();
    if (model == typeDev742Old)
        return std::make_unique<QManualConfig742Old>();
    if (model == typeDev743)
        return std::make_unique<QManualConfig743>();
    // Any model other than the three checked above, typeDev742New included, gets this editor.
    return std::make_unique<QManualConfig742New>();
}

QTableWidget *table(QWidget *editor, int t)
{
    return editor->findChild<QTableWidget *>(kTables[t]);
}

QComboBox *combo(QWidget *editor, const QString &name)
{
    return editor->findChild<QComboBox *>(name);
}

void add(QWidget *editor, int t, int n)
{
    // add clicks the button it finds each time, so the form must have a button of that name.
    for (int i = 0; i < n; ++i)
        editor->findChild<QPushButton *>(kAdd[t])->click();
}

QComboBox *typeCombo(QWidget *editor, int t, int row)
{
    // Example: t = 1 and row 2 give "cbTypeOfSourceTemp2".
    return combo(editor, QString("cbTypeOfSource%1%2").arg(kKinds[t]).arg(row));
}

bool useProgramDir(const QString &dir)
{
    // When the directory change fails, the override and the program-wide values are left
    // untouched.
    if (!QDir::setCurrent(dir))
        return false;
    programdir::setOverride(dir);
    // Fixed values, so each editor test starts from the same defaults whatever ran before it.
    g_systColor = QColor(74, 212, 9);
    g_pCodecName = "Windows-1251";
    g_iMaxCommentLen = 30;
    return true;
}

bool freshProgramFiles(const QString &dir, const QStringList &files, bool bOpenStore)
{
    const QDir d(dir);
    // A listed name with no file is passed over.
    for (const QString &file : files)
        QFile::remove(d.filePath(file));
    // The folder's creation is not checked; without bOpenStore the result is always true,
    // otherwise it is whether the store opened.
    d.mkpath(QStringLiteral("cfg"));
    return !bOpenStore || cfgdb::open(d.filePath(QStringLiteral("db.sl3"))).bOk;
}

QStringList itemsOf(const QComboBox *cb)
{
    QStringList list;
    // A null combo gives an empty list.
    for (int i = 0; cb && i < cb->count(); ++i)
        list << cb->itemText(i);
    return list;
}

QList<int> selectableOf(const QComboBox *cb)
{
    QList<int> list;
    // The combo's model must be a QStandardItemModel for these item flags to be read.
    auto *model = qobject_cast<QStandardItemModel *>(cb->model());
    for (int i = 0; i < cb->count(); ++i)
        if (model->item(i)->flags() & Qt::ItemIsSelectable)
            list << i;
    return list;
}

QStringList headers(const QTableWidget *t)
{
    QStringList list;
    for (int c = 0; c < t->columnCount(); ++c)
        list << t->horizontalHeaderItem(c)->text();
    return list;
}

QStringList rowLabels(const QTableWidget *t)
{
    QStringList list;
    for (int r = 0; r < t->rowCount(); ++r)
        list << t->verticalHeaderItem(r)->text();
    return list;
}

QString looks(const QTableWidget *t, int row, int from, int to)
{
    QString s;
    for (int c = from; c <= to; ++c) {
        const QTableWidgetItem *item = t->item(row, c);
        if (!item) {
            s += '?';
            continue;
        }
        // An item without a brush shows the view's own (white) background.
        const QBrush brush = item->background();
        // A cell with no brush counts as white, as does one with an explicitly white brush.
        const bool white = brush.style() == Qt::NoBrush || brush.color() == Qt::white;
        const bool editable = item->flags() & Qt::ItemIsEditable;
        const bool selectable = item->flags() & Qt::ItemIsSelectable;
        // White cells are told apart by editability, others by selectability, so an editable
        // non-white cell still reads b or x.
        s += white ? (editable ? 'W' : 'w') : (selectable ? 'b' : 'x');
    }
    return s;
}

void choose(QComboBox *cb, int index)
{
    cb->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt sends only on a user's choice;
    // emitting it runs the slots a real choice would run.
    emit cb->activated(index);
}

} // namespace editorprobe
