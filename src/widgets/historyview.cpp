#include "historyview.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

QSize QHistoryView::viewportSizeHint() const
{
    QSize hint = QTableView::viewportSizeHint();
    // The row header counts with the width it has; before the view is first
    // laid out that is none yet, and the window would open too narrow for
    // the columns by the width of the row numbers.
    const QHeaderView *rows = verticalHeader();
    if (!rows->isHidden())
        hint.rwidth() += qMax(rows->minimumWidth(), rows->sizeHint().width()) - rows->width();
    const QHeaderView *columns = horizontalHeader();
    if (columns->count() > 0)
        hint.rwidth() +=
            qMax(0, m_iLastColumnWidth - columns->sectionSize(columns->logicalIndex(columns->count() - 1)));
    // A history longer than the view shows its scroll bar beside the
    // columns, not over the last of them (a shown one is counted already).
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && !verticalScrollBar()->isVisible())
        hint.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The screen bounds the window anyway: a taller hint changes no layout.
    if (const QScreen *s = screen())
        hint.setHeight(qMin(hint.height(), s->geometry().height()));
    return hint;
}

void QHistoryView::fitColumn(int iColumn, const QStringList &texts)
{
    // The title as the header measures it (with room for the sort mark)...
    int iWidth = horizontalHeader()->sectionSizeHint(iColumn);
    // ... and a cell as the item delegate measures its text, with the grid line.
    QStyleOptionViewItem option = viewOptions();
    option.features |= QStyleOptionViewItem::HasDisplay;
    for (const QString &sText : texts) {
        option.text = sText;
        iWidth = qMax(iWidth, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width() +
                                  (showGrid() ? 1 : 0));
    }
    // The header stretches its last column over what the others leave; a
    // width given to that column is not always stretched back when the view
    // narrows (the row numbers widen as rows come), which would leave the
    // columns wider than the view. The view asks for the room instead.
    const QHeaderView *header = horizontalHeader();
    if (header->stretchLastSection() && header->logicalIndex(header->count() - 1) == iColumn) {
        m_iLastColumnWidth = iWidth;
        updateGeometry();
    } else {
        setColumnWidth(iColumn, iWidth);
    }
}
