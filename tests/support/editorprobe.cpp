#include "editorprobe.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QTableWidget>

namespace editorprobe {

QStringList itemsOf(const QComboBox *cb)
{
    QStringList list;
    for (int i = 0; cb && i < cb->count(); ++i)
        list << cb->itemText(i);
    return list;
}

QList<int> selectableOf(const QComboBox *cb)
{
    QList<int> list;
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
        const bool white = brush.style() == Qt::NoBrush || brush.color() == Qt::white;
        const bool editable = item->flags() & Qt::ItemIsEditable;
        const bool selectable = item->flags() & Qt::ItemIsSelectable;
        s += white ? (editable ? 'W' : 'w') : (selectable ? 'b' : 'x');
    }
    return s;
}

void choose(QComboBox *cb, int index)
{
    cb->setCurrentIndex(index);
    emit cb->activated(index);
}

} // namespace editorprobe
