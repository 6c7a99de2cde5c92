#include "historyview.h"

#include <QScreen>

QSize QHistoryView::viewportSizeHint() const
{
    QSize hint = QTableView::viewportSizeHint();
    // The screen bounds the window anyway: a taller hint changes no layout.
    if (const QScreen *s = screen())
        hint.setHeight(qMin(hint.height(), s->geometry().height()));
    return hint;
}
