#pragma once
// What the table wizard tests share: a wizard of either model on cleared
// records, as the main window makes it, and small readers of its tables.

#include "imagefixtures.h"
#include "images/globals.h"
#include "wizards/qmastertable.h"
#include "wizards/qmastertablev741.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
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

/// A table wizard of `iModel` on the configuration in its record, as the
/// main window reopens one: the seven values from the image, then the rows
/// from its scheme code. Null when the wizard refused the scheme.
inline std::unique_ptr<QMasterTableBase> reopenedWizard(int iModel, QWidget *parent = nullptr)
{
    std::unique_ptr<QMasterTableBase> w;
    if (iModel == typeDev741)
        w = std::make_unique<QMasterTableV741>(parent);
    else
        w = std::make_unique<QMasterTable>(parent);
    w->setOptionsFromImage();
    const quint32 iScheme = iModel == typeDev741 ? g_cfg741.iNumScheme : g_cfg742New.iNumScheme;
    if (!w->fillFromImage(iScheme))
        w.reset();
    return w;
}

/// A small catalogue of each kind, with the marker entries first (no
/// thermometer; cold-source and constant pressure), and, with
/// `bFiles`, the three catalogue files in "cfg/" of the current directory
/// (the wizard offers a list only while its file is there).
inline void smallCatalogues(bool bFiles = true)
{
    TNomFlow a{{"0.1", "1"}, 0.03, 6.3, 3.15};
    TNomFlow b{{"10"}, 0.1, 12, 6};
    TNomFlow c{{"0.25", "2.5"}, 0.2, 20, 10};
    g_listFlowmeters = {TFlowmeter{"FLOW-A", {TFlowmeterDU{15, {a, b}}, TFlowmeterDU{25, {c}}}},
                        TFlowmeter{"FLOW-B", {TFlowmeterDU{40, {}}}}};
    g_listTermometers = {TTermometer{QString::fromUtf8("Тхи"), 1, -50, 150, {"B"}, {60}},
                         TTermometer{"TS-100", 1, 0, 180, {"A", "B"}, {80, 100}},
                         TTermometer{"TS-1000", 3, -40, 200, {}, {}}};
    g_listPressMeters = {TPressMeter{QString::fromUtf8("Рхи"), 0}, TPressMeter{QString::fromUtf8("Конст"), 0},
                         TPressMeter{"PS-16", 0}, TPressMeter{"PS-25", 0}};
    if (!bFiles)
        return;
    QDir().mkpath(QStringLiteral("cfg"));
    for (const char *sFile : {"cfg/flowmeters.xml", "cfg/termometers.xml", "cfg/pressuremeters.xml"}) {
        QFile f{QString::fromLatin1(sFile)};
        f.open(QIODevice::WriteOnly);
    }
}

/// What a row shows besides its cells: a combo's current text, a date.
inline QString widgetText(const QWidget *w)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return QStringLiteral("[") + combo->currentText() + QStringLiteral("]");
    if (const auto *date = qobject_cast<const QDateEdit *>(w))
        return QStringLiteral("[") + date->date().toString(Qt::ISODate) + QStringLiteral("]");
    return QString();
}

/// Every row of the subsystem and parameter tables: its header and its
/// cells' texts with what their widgets show.
inline QStringList wizardTexts(const QWidget *w)
{
    QStringList lines;
    for (const char *sTable : {"tableSubsyst", "tableVolumes", "tableTemperatures", "tablePressures"}) {
        const QTableWidget *tbl = table(w, sTable);
        for (int r = 0; r < tbl->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < tbl->columnCount(); ++c)
                cells << cell(tbl, r, c) + widgetText(tbl->cellWidget(r, c));
            const QTableWidgetItem *h = tbl->verticalHeaderItem(r);
            lines << QStringLiteral("%1 %2: %3").arg(sTable, h ? h->text() : QString(), cells.join('|'));
        }
    }
    return lines;
}

/// Types the values of a measured row's device cells, different in every
/// row: what a user completing a generated configuration does.
inline void fillDeviceCells(QWidget *w)
{
    auto set = [](QTableWidget *tbl, int r, const QStringList &texts) {
        for (int c = 0; c < texts.size(); ++c)
            if (!texts.at(c).isNull() && !tbl->cellWidget(r, c) && tbl->item(r, c))
                tbl->item(r, c)->setText(texts.at(c));
        for (int c = 0; c < tbl->columnCount(); ++c)
            if (auto *date = qobject_cast<QDateEdit *>(tbl->cellWidget(r, c)))
                date->setDate(QDate(2020 + r, 1 + r % 12, 10 + r));
    };
    QTableWidget *vol = table(w, "tableVolumes");
    for (int r = 0; r < vol->rowCount(); ++r)
        if (vol->cellWidget(r, 8)) // a main row
            set(vol, r,
                {"FLOW-A", "15", "3.15", "0.03", "6.3", QString::number(0.5 + r), QString::number(7 + r),
                 QString::number(0.1 * (r + 1)), QString(), QString::number(1000 + r)});
    QTableWidget *temp = table(w, "tableTemperatures");
    for (int r = 0; r < temp->rowCount(); ++r)
        if (temp->cellWidget(r, 1))
            set(temp, r,
                {"TS-100", QString(), QString::number(r), "180", QString::number(-r - 0.5), "150.25", "A",
                 QString::number(60 + r), QString::number(2000 + r)});
    QTableWidget *press = table(w, "tablePressures");
    for (int r = 0; r < press->rowCount(); ++r)
        if (press->cellWidget(r, 1))
            set(press, r,
                {"PS-16", QString(), QString(), "0", QString::number(1.5 + r), "0.01",
                 QString::number(1.6 + r), QString::number(3000 + r)});
}

} // namespace fixture
