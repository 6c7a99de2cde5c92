#pragma once
/// \file historyview.h
/// The table of the main window's history.

#include <QTableView>

/// A table view that fits its columns (its size hint follows the contents)
/// but asks for no more height than a screen has. Its rows' whole height
/// would grow with the rows stored, a hundred thousand rows being three
/// million pixels: a layout that gives the view such a height before the
/// window is bounded by its screen makes the view walk every row to place
/// its scroll bar, at each of the several resizes of a start-up.
class QHistoryView : public QTableView
{
    Q_OBJECT

public:
    using QTableView::QTableView;

    /// Makes column `iColumn` as wide as its title and as the widest of
    /// `texts` (what its cells hold at most) need in the view's fonts, so
    /// that neither is cut short. The last column, which the header
    /// stretches over the rest of the view, is not given a width: the view
    /// asks for the room instead.
    void fitColumn(int iColumn, const QStringList &texts);

protected:
    QSize viewportSizeHint() const override;

private:
    int m_iLastColumnWidth = 0; ///< the width the stretched last column wants
};
