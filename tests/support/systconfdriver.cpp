/*
 * Finds a dialog's widgets by object name and works them as a user would: the table of rows, the
 * add, remove and accept buttons, and the combo that a double-click opens in a row's first cell.
 * compose first clears every row with the remove button, then adds each parameter with the add
 * button and chooses it in the row that is current afterwards.
 */
#include "systconfdriver.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

namespace systconfdriver {

QTableWidget *table(QDialog *d)
{
    return d->findChild<QTableWidget *>("tableWidget");
}

QPushButton *button(QDialog *d, const char *sName)
{
    return d->findChild<QPushButton *>(sName);
}

QStringList rowsOf(QDialog *d)
{
    QStringList rows;
    QTableWidget *t = table(d);
    // Every row must have items in both columns.
    for (int r = 0; r < t->rowCount(); ++r)
        rows << t->item(r, 0)->text() + "=" + t->item(r, 1)->text();
    return rows;
}

bool choose(QDialog *d, int iRow, const QString &sParam)
{
    QTableWidget *t = table(d);
    // The double-click opens the row's combo, which is named with the row number.
    emit t->doubleClicked(t->model()->index(iRow, 0));
    auto *cb = d->findChild<QComboBox *>(QStringLiteral("cbSystParam%1").arg(iRow));
    const int idx = cb ? cb->findText(sParam) : -1;
    if (idx < 0)
        return false;
    cb->setCurrentIndex(idx);
    // activated is emitted by hand, since setCurrentIndex does not emit it as a user's choice
    // would.
    emit cb->activated(idx);
    return true;
}

bool compose(QDialog *d, const QStringList &params)
{
    QTableWidget *t = table(d);
    while (t->rowCount() > 0) {
        // Always removes row 0, until no rows are left.
        t->setCurrentCell(0, 0);
        button(d, "pbRemoveSyst")->click();
    }
    for (const QString &p : params) {
        button(d, "pbAddSyst")->click();
        // The newly added row is the current one. A parameter the combo does not offer stops the
        // walk with false, leaving the rows added so far.
        if (!choose(d, t->currentRow(), p))
            return false;
    }
    return true;
}

int pressAccept(QDialog *d)
{
    button(d, "pbAccept")->click();
    return d->result();
}

} // namespace systconfdriver
