#include "titlefit.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionToolBox>
#include <QTableView>
#include <QToolBox>

namespace ui {

void fitToolBoxTitles(QToolBox *box)
{
    const QFontMetrics fm(box->font());
    QStyle *style = box->style();
    int iWidest = 0;
    for (int i = 0; i < box->count(); ++i) {
        QStyleOptionToolBox option;
        option.initFrom(box);
        option.text = box->itemText(i);
        option.icon = box->itemIcon(i);
        // What the style keeps of a tab's width for its label.
        const int iWide = 10000;
        option.rect = QRect(0, 0, iWide, fm.height() + 8);
        const QRect contents = style->subElementRect(QStyle::SE_ToolBoxTabContents, &option, box);
        int iLabel = fm.size(Qt::TextShowMnemonic, option.text).width();
        // The label keeps 4 pixels before its text and 8 after it, and an
        // icon's room before that.
        iLabel += 12;
        if (!option.icon.isNull())
            iLabel += style->pixelMetric(QStyle::PM_SmallIconSize, &option, box) + 8;
        iWidest = qMax(iWidest, iLabel + iWide - contents.width());
    }
    const QMargins margins = box->contentsMargins();
    box->setMinimumWidth(qMax(box->minimumWidth(), iWidest + margins.left() + margins.right()));
}

void widenColumnsToTitles(QTableView *table)
{
    QHeaderView *header = table->horizontalHeader();
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        // The title with the header's margins (and the sort mark's room).
        const int iTitle = header->sectionSizeHint(c);
        if (header->sectionSize(c) < iTitle)
            header->resizeSection(c, iTitle);
    }
}

} // namespace ui
