#pragma once
// What the table wizard tests share: a wizard of either model on cleared
// records, as the main window makes it, and small readers of its tables.

#include "imagefixtures.h"
#include "images/globals.h"
#include "wizards/qmastertable.h"
#include "wizards/qmastertablev741.h"

#include <QTableWidget>
#include <memory>

namespace fixture {

/// A table wizard of `iModel` (741 or 7421) on cleared records, with the
/// input counts of the model's largest variant and the options of `sFlags`
/// ("QM VM TD MD", any subset); not yet filled.
inline std::unique_ptr<QMasterTableBase> tableWizard(int iModel, const QString &sFlags = "QM TD MD")
{
    clearVelorConfig();
    g_iDevType = iModel;
    std::unique_ptr<QMasterTableBase> w;
    if (iModel == typeDev741)
        w = std::make_unique<QMasterTableV741>();
    else
        w = std::make_unique<QMasterTable>();
    w->iMaxFlowmeters = iModel == typeDev741 ? 5 : 6;
    w->iMaxTermometers = iModel == typeDev741 ? 4 : 6;
    w->iMaxPressuremeters = iModel == typeDev741 ? 4 : 6;
    const TWizardFlags f = fixtures::wizardFlags(sFlags);
    w->bAddQMinMax = f.bAddQMinMax;
    w->bAddVMinMax = f.bAddVMinMax;
    w->bTempDiffContr = f.bTempDiffContr;
    w->bMassDiffContr = f.bMassDiffContr;
    return w;
}

inline QTableWidget *table(const QWidget *w, const char *sName)
{
    return w->findChild<QTableWidget *>(QLatin1String(sName));
}

/// The vertical header texts of a table, joined by blanks.
inline QString rowLabels(const QTableWidget *tbl)
{
    QStringList labels;
    for (int r = 0; r < tbl->rowCount(); ++r)
        labels << (tbl->verticalHeaderItem(r) ? tbl->verticalHeaderItem(r)->text() : QStringLiteral("?"));
    return labels.join(QLatin1Char(' '));
}

/// The horizontal header texts of a table.
inline QStringList columnLabels(const QTableWidget *tbl)
{
    QStringList labels;
    for (int c = 0; c < tbl->columnCount(); ++c)
        labels << tbl->horizontalHeaderItem(c)->text();
    return labels;
}

/// The text of a cell ("-" without an item).
inline QString cell(const QTableWidget *tbl, int r, int c)
{
    return tbl->item(r, c) ? tbl->item(r, c)->text() : QStringLiteral("-");
}

} // namespace fixture
