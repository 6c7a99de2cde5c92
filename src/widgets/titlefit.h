#pragma once
/// \file titlefit.h
/// Titles shown whole: a tool box as wide as its page titles, table columns
/// as wide as their titles. The widths the forms give were chosen for one
/// font and one language; a translation or another font may need more.

class QTableView;
class QToolBox;

namespace ui {

/// Keeps `box` at least as wide as its widest page title takes where the
/// style draws it (beside the slant of the page's tab and the label's
/// insets), so that no title is cut short: the tool box takes only a share
/// of its window's width. Call it once the titles are set (translated).
void fitToolBoxTitles(QToolBox *box);

/// Widens every column of `table` that is narrower than its title needs in
/// the header's font; wider columns keep their width. Call it once the
/// titles and the widths are set.
void widenColumnsToTitles(QTableView *table);

} // namespace ui
