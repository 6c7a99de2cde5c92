// The row builders of the table wizard: caption rows, volume rows,
// temperature and pressure rows (new ones and ones rebuilt from the image),
// and the emergency handling of pressure rows.
#include "qmastertablebase.h"

#include "widgets/uiservice.h"
#include "widgets/rowwidgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

/// The emergency combo's index before the user's latest choice.
constexpr const char *kPrevIndex = "velorPrevIndex";

constexpr Qt::ItemFlags kMarkFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
                                     Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

/// Height of a pressure row with an emergency combo.
constexpr int kPressRowHeight = 35;
/// A row whose Replace item gets its second line grows by this factor.
constexpr double kReplaceGrowth = 1.3;

/// Puts a row's combo into its cell; the column shows the combo's longest
/// entry whole.
void placeCombo(QTableWidget *tbl, int iRow, int iColumn, QComboBox *combo)
{
    tbl->setCellWidget(iRow, iColumn, combo);
    if (tbl->columnWidth(iColumn) < combo->sizeHint().width())
        tbl->setColumnWidth(iColumn, combo->sizeHint().width());
}

/// A row's combo `sBase` + row of a code table, at `iCurrent` (no entry
/// when the code has none), in its cell.
QComboBox *rowCombo(QWidget *owner, QTableWidget *tbl, int iRow, int iColumn, const char *sBase,
                    const QList<codes::TComboItem> &items, int iCurrent)
{
    auto *combo = new QComboBox(owner);
    combo->setObjectName(rowwidgets::rowName(sBase, iRow));
    rowwidgets::fillCombo(combo, items);
    combo->setCurrentIndex(iCurrent >= 0 && iCurrent < combo->count() ? iCurrent : -1);
    placeCombo(tbl, iRow, iColumn, combo);
    return combo;
}

} // namespace

QTableWidgetItem *QMasterTableBase::cellItem(const QString &sText, const QColor &background)
{
    auto *item = new QTableWidgetItem(sText);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    if (background.isValid())
        item->setBackground(QBrush(background));
    return item;
}

QTableWidgetItem *QMasterTableBase::subsystItem(const QString &sSubsystName)
{
    auto *item = new QTableWidgetItem(sSubsystName);
    if (g_systColor.isValid())
        item->setBackground(QBrush(g_systColor));
    return item;
}

QString QMasterTableBase::replaceItemText(const QString &sValue)
{
    return codes::emergencyLabels(typeTablePress).value(emergReplace) + QLatin1Char('\n') + sValue;
}

QComboBox *QMasterTableBase::placeRowCombo(QTableWidget *tbl, int iRow, int iColumn, const char *sBase,
                                           const QList<codes::TComboItem> &items, int iCurrent)
{
    return rowCombo(this, tbl, iRow, iColumn, sBase, items, iCurrent);
}

int QMasterTableBase::appendRow(QTableWidget *tbl, const QString &sLabel, tablegen::TRowKind kind,
                                bool bInSubsystem)
{
    QStringList labels;
    for (int r = 0; r < tbl->rowCount(); ++r)
        labels << (tbl->verticalHeaderItem(r) ? tbl->verticalHeaderItem(r)->text() : QString());
    const int r = tbl->rowCount();
    tbl->insertRow(r);
    labels << sLabel;
    tbl->setVerticalHeaderLabels(labels);
    const QTypeTable t = tbl == m_w.tableTemperatures ? typeTableTemp
                         : tbl == m_w.tablePressures  ? typeTablePress
                                                      : typeTableVol;
    rowsOf(t) << TRowInfo{kind, bInSubsystem ? m_w.tableSubsyst->rowCount() - 1 : -1};
    return r;
}

QDateEdit *QMasterTableBase::placeDateEdit(QTableWidget *tbl, int iRow, int iColumn, const char *sBase,
                                           const QDate &date)
{
    auto *edit = new QDateEdit(this);
    edit->setObjectName(rowwidgets::rowName(sBase, iRow));
    ui::showDatesInProgramLocale(edit);
    edit->setDateRange(tablerows::minCheckDate(), tablerows::maxCheckDate());
    edit->setDate(date.isValid() ? date : tablerows::minCheckDate());
    tbl->setCellWidget(iRow, iColumn, edit);
    return edit;
}

QComboBox *QMasterTableBase::placeEmergencyCombo(int iRow, int iEmergency, const QString &sReplaceValue)
{
    auto *combo = new QComboBox(this);
    combo->setObjectName(rowwidgets::rowName("cbEmergencyPress", iRow));
    combo->addItems(codes::emergencyLabels(typeTablePress));
    if (!sReplaceValue.isEmpty())
        combo->setItemText(emergReplace, replaceItemText(sReplaceValue));
    combo->setCurrentIndex(iEmergency < combo->count() ? iEmergency : -1);
    combo->setProperty(kPrevIndex, combo->currentIndex());
    placeCombo(m_w.tablePressures, iRow, 2, combo);
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, &QMasterTableBase::emerCtrlChange);
    return combo;
}

// ---- subsystems and volumes ------------------------------------------------------------------------

void QMasterTableBase::addSubsyst(QString sSubsystName)
{
    QTableWidget *tbl = m_w.tableSubsyst;
    const int r = tbl->rowCount();
    tbl->insertRow(r);
    auto *item = new QTableWidgetItem(sSubsystName);
    item->setTextAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Courier new"), 11);
    font.setItalic(false);
    item->setFont(font);
    tbl->setItem(r, tbl->columnCount() - 1, item);
}

void QMasterTableBase::addVolume(QString sSubsystName)
{
    ++iVolRows;
    ++iVolParams;
    QTableWidget *tbl = m_w.tableVolumes;
    const int r = appendRow(tbl, QStringLiteral("V%1").arg(iVolRows), tablegen::rowMeasured);
    for (int c = 0; c < tbl->columnCount(); ++c)
        tbl->setItem(r, c, cellItem(QString()));
    placeDateEdit(tbl, r, tbl->columnCount() - 2, "dateEditFlow", QDate());
    rowCombo(this, tbl, r, 8, "cbPowCtrl", codes::powCtrlItems(), powCtrlNotProcessed);
    tbl->setItem(r, tbl->columnCount() - 1, subsystItem(sSubsystName));
}

void QMasterTableBase::addVolumeTable(QString sSubsystName)
{
    ++iVolRows;
    QTableWidget *tbl = m_w.tableVolumes;
    const int r = appendRow(tbl, QStringLiteral("V%1").arg(iVolRows), tablegen::rowMeasured);
    const tablerows::TVolumeRow row = m_image->volumeRow(r, iVolRows - 1, g_listFlowmeters);
    for (int c = 0; c < tbl->columnCount(); ++c)
        tbl->setItem(r, c, cellItem(row.cells.value(c)));
    rowCombo(this, tbl, r, 8, "cbPowCtrl", codes::powCtrlItems(), row.iPowCtrl);
    placeDateEdit(tbl, r, tbl->columnCount() - 2, "dateEditFlow", row.checkDate);
    tbl->setItem(r, tbl->columnCount() - 1, subsystItem(sSubsystName));
}

void QMasterTableBase::addVolumeMin(QString sSubsystName)
{
    ++iVolParams;
    QTableWidget *tbl = m_w.tableVolumes;
    const int r = appendRow(tbl, QStringLiteral("V%1min").arg(iVolRows), tablegen::rowVolMin);
    for (int c = 0; c < tbl->columnCount(); ++c)
        tbl->setItem(r, c, cellItem(QString(), Qt::black));
    tbl->setItem(r, tbl->columnCount() - 1, subsystItem(sSubsystName));
}

void QMasterTableBase::addVolumeMax(QString sSubsystName)
{
    ++iVolParams;
    QTableWidget *tbl = m_w.tableVolumes;
    const int r = appendRow(tbl, QStringLiteral("V%1max").arg(iVolRows), tablegen::rowVolMax);
    for (int c = 0; c < tbl->columnCount(); ++c)
        tbl->setItem(r, c, cellItem(QString(), Qt::black));
    tbl->setItem(r, tbl->columnCount() - 1, subsystItem(sSubsystName));
}

QString QMasterTableBase::coldSourceLabel(const QString &sKind)
{
    return sKind + tr("cs", "Cold source");
}

int QMasterTableBase::addColdSourceRow(QTableWidget *tbl, const QString &sKind, const QString &sName)
{
    // The catalogue's first entry names the cold source; the row has no
    // sensor, so every other cell, the subsystem's included, is black. The
    // cold source serves every subsystem and belongs to none: whatever the
    // row is made later, no subsystem archives it.
    const int r = appendRow(tbl, coldSourceLabel(sKind), tablegen::rowColdSource, false);
    tbl->setItem(r, 0, cellItem(sName));
    for (int c = 1; c < tbl->columnCount(); ++c)
        tbl->setItem(r, c, cellItem(QString(), Qt::black));
    return r;
}

QTableWidgetItem *QMasterTableBase::rowSubsystItem(const QString &sSubsystName, bool bInSubsystem)
{
    return bInSubsystem ? subsystItem(sSubsystName) : cellItem(QString(), Qt::black);
}

// ---- temperatures ------------------------------------------------------------------------------------

void QMasterTableBase::addTemp(QString sSubsystName, bool bTcs)
{
    QTableWidget *tbl = m_w.tableTemperatures;
    if (bTcs) {
        const int r =
            addColdSourceRow(tbl, QStringLiteral("T"),
                             g_listTermometers.isEmpty() ? QString() : g_listTermometers.first().sName);
        listTUsed << uchar(r);
        iNumTcs = uchar(r);
        return;
    }
    ++iTempRows;
    const int r = appendRow(tbl, QStringLiteral("T%1").arg(iTempRows), tablegen::rowMeasured);
    for (int c = 0; c < tbl->columnCount(); ++c)
        tbl->setItem(r, c, cellItem(QString()));
    placeDateEdit(tbl, r, 9, "dateEditTerm", QDate());
    rowCombo(this, tbl, r, 1, "cbNSC", codes::nscItems(m_layout.iDevType), nsc100P);
    tbl->setItem(r, tbl->columnCount() - 1, subsystItem(sSubsystName));
}

tablerows::TTempRow QMasterTableBase::storedTempRow() const
{
    // The thermometer of a row is the passport record of its place among the
    // measured rows.
    return m_image->tempRow(m_w.tableTemperatures->rowCount(),
                            rowsOfKind(typeTableTemp, tablegen::rowMeasured));
}

void QMasterTableBase::addTempTable(QString sSubsystName, bool bTcs)
{
    if (bTcs) {
        addTemp(sSubsystName, true);
        return;
    }
    const tablerows::TTempRow row = storedTempRow();
    if (row.bNoSensor) {
        addTempWithoutSensor(sSubsystName);
        return;
    }
    ++iTempRows;
    addStoredThermometerRow(row, QStringLiteral("T%1").arg(iTempRows), sSubsystName, true);
}

void QMasterTableBase::addTempAtColdSource(const QString &sSubsystName)
{
    const tablerows::TTempRow row = storedTempRow();
    if (row.bNoSensor) {
        addTempTable(sSubsystName, true);
        return;
    }
    // The record holds a thermometer where the generation put the cold
    // source: the row shows it, under the cold source's label and outside
    // every subsystem, and the scheme's labels still pass over the place.
    const int r = addStoredThermometerRow(row, coldSourceLabel(QStringLiteral("T")), QString(), false);
    listTUsed << uchar(r);
}

int QMasterTableBase::addStoredThermometerRow(const tablerows::TTempRow &row, const QString &sLabel,
                                              const QString &sSubsystName, bool bInSubsystem)
{
    QTableWidget *tbl = m_w.tableTemperatures;
    const int r = appendRow(tbl, sLabel, tablegen::rowMeasured, bInSubsystem);
    for (int c = 0; c < tbl->columnCount(); ++c)
        tbl->setItem(r, c, cellItem(row.cells.value(c)));
    rowCombo(this, tbl, r, 1, "cbNSC", codes::nscItems(m_layout.iDevType), row.iNsc);
    placeDateEdit(tbl, r, 9, "dateEditTerm", row.checkDate);
    tbl->setItem(r, tbl->columnCount() - 1, rowSubsystItem(sSubsystName, bInSubsystem));
    return r;
}

void QMasterTableBase::addTempWithoutSensor(const QString &sSubsystName)
{
    // A measured place whose row was given the catalogue's first entry, the
    // one for no thermometer: it keeps its number and may get one again.
    ++iTempRows;
    QTableWidget *tbl = m_w.tableTemperatures;
    const int r = appendRow(tbl, QStringLiteral("T%1").arg(iTempRows), tablegen::rowColdSource);
    for (int c = 0; c < tbl->columnCount(); ++c)
        tbl->setItem(r, c, cellItem(QString()));
    tbl->setItem(r, 0, cellItem(g_listTermometers.isEmpty() ? QString() : g_listTermometers.first().sName));
    placeDateEdit(tbl, r, 9, "dateEditTerm", QDate());
    tbl->setItem(r, tbl->columnCount() - 1, subsystItem(sSubsystName));
}

void QMasterTableBase::addTempDiff(QString sSubsystName, bool, int iMinVal, int iMaxVal)
{
    addTempDiffRow(sSubsystName, QString::number(iMinVal), QString::number(iMaxVal));
}

void QMasterTableBase::addTempDiffRow(const QString &sSubsystName, const QString &sMin, const QString &sMax)
{
    QTableWidget *tbl = m_w.tableTemperatures;
    ++iTempDiffRows;
    const int r = appendRow(tbl, QStringLiteral("Td%1").arg(iTempDiffRows), tablegen::rowDiff);
    listTUsed << uchar(r);
    for (int c = 0; c < tbl->columnCount(); ++c) {
        if (c == 4 || c == 5)
            tbl->setItem(r, c, cellItem(c == 4 ? sMin : sMax, Qt::white));
        else
            tbl->setItem(r, c, cellItem(QString(), Qt::black));
    }
    tbl->setItem(r, tbl->columnCount() - 1, subsystItem(sSubsystName));
}

// ---- pressures ---------------------------------------------------------------------------------------

void QMasterTableBase::addPress(QString sSubsystName, bool bPcs)
{
    QTableWidget *tbl = m_w.tablePressures;
    if (bPcs) {
        const int r =
            addColdSourceRow(tbl, QStringLiteral("P"),
                             g_listPressMeters.isEmpty() ? QString() : g_listPressMeters.first().sName);
        listPUsed << uchar(r);
        iNumPcs = uchar(r);
        return;
    }
    ++iPressRows;
    const int r = appendRow(tbl, QStringLiteral("P%1").arg(iPressRows), tablegen::rowMeasured);
    for (int c = 0; c < tbl->columnCount(); ++c)
        tbl->setItem(r, c, cellItem(QString()));
    rowCombo(this, tbl, r, 1, "cbTypePressuremeter", codes::currentRangeItems(m_layout.iDevType), range4_20);
    // A new channel is replaced by 6 kgf/sm2 in an emergency.
    placeEmergencyCombo(r, emergReplace,
                        tablerows::number(6.0 * cellrules::unitFactor(unitsKgfSm2, m_iPressUnitHeld)));
    tbl->setRowHeight(r, kPressRowHeight);
    placeDateEdit(tbl, r, tbl->columnCount() - 2, "dateEditPress", QDate());
    tbl->setItem(r, tbl->columnCount() - 1, subsystItem(sSubsystName));
}

tablerows::TPressRow QMasterTableBase::storedPressRow() const
{
    // The pressure meter of a row is the passport record of its place among
    // the measured rows.
    return m_image->pressRow(m_w.tablePressures->rowCount(),
                             rowsOfKind(typeTablePress, tablegen::rowMeasured));
}

void QMasterTableBase::addPressTable(QString sSubsystName, bool bPcs)
{
    if (bPcs) {
        addPress(sSubsystName, true);
        return;
    }
    const tablerows::TPressRow row = storedPressRow();
    if (row.bColdSource) {
        addPressColdSource(sSubsystName);
        return;
    }
    ++iPressRows;
    addStoredPressureRow(row, QStringLiteral("P%1").arg(iPressRows), sSubsystName, true);
}

void QMasterTableBase::addPressAtColdSource(const QString &sSubsystName)
{
    const tablerows::TPressRow row = storedPressRow();
    if (row.bColdSource) {
        addPressTable(sSubsystName, true);
        return;
    }
    // The cold source was moved to another row and this one given a
    // pressure meter or a constant: it keeps the cold source's label and
    // stays outside every subsystem, as it stood when it was stored, and
    // the scheme's labels still pass over the place.
    const int r = addStoredPressureRow(row, coldSourceLabel(QStringLiteral("P")), QString(), false);
    listPUsed << uchar(r);
}

int QMasterTableBase::addStoredPressureRow(const tablerows::TPressRow &row, const QString &sLabel,
                                           const QString &sSubsystName, bool bInSubsystem)
{
    QTableWidget *tbl = m_w.tablePressures;
    const int r =
        appendRow(tbl, sLabel, row.bConst ? tablegen::rowConst : tablegen::rowMeasured, bInSubsystem);
    if (row.bConst) {
        tbl->setItem(r, 0, cellItem(tablerows::constRowText(tablerows::storedNumber(row.fConst))));
        for (int c = 1; c < tbl->columnCount() - 1; ++c)
            tbl->setItem(r, c, cellItem(QString(), Qt::black));
        tbl->setItem(r, tbl->columnCount() - 1, rowSubsystItem(sSubsystName, bInSubsystem));
        return r;
    }
    tbl->setItem(r, 0, cellItem(row.cells.value(0)));
    tbl->setItem(r, 1, cellItem(QString()));
    rowCombo(this, tbl, r, 1, "cbTypePressuremeter", codes::currentRangeItems(m_layout.iDevType), row.iRange);
    tbl->setItem(r, 2, cellItem(QString()));
    const bool bReplace = row.iEmergency == emergReplace;
    QComboBox *emergency =
        placeEmergencyCombo(r, row.iEmergency, bReplace ? tablerows::storedNumber(row.fConst) : QString());
    if (bReplace)
        tbl->setRowHeight(r, kPressRowHeight);
    if (m_layout.bRebuildRunsEmergency)
        emit emergency->activated(row.iEmergency);
    for (int c = 3; c <= 8; ++c)
        tbl->setItem(r, c, cellItem(row.cells.value(c)));
    placeDateEdit(tbl, r, 8, "dateEditPress", row.checkDate);
    tbl->setItem(r, tbl->columnCount() - 1, rowSubsystItem(sSubsystName, bInSubsystem));
    return r;
}

void QMasterTableBase::addPressColdSource(const QString &sSubsystName)
{
    // A measured place whose row was given the catalogue's cold-source
    // entry: the cold source the user chose, whose name list is closed as
    // when it was chosen.
    ++iPressRows;
    QTableWidget *tbl = m_w.tablePressures;
    const int r = appendRow(tbl, QStringLiteral("P%1").arg(iPressRows), tablegen::rowColdSource);
    tbl->setItem(r, 0, cellItem(g_listPressMeters.isEmpty() ? QString() : g_listPressMeters.first().sName));
    for (int c = 1; c < tbl->columnCount() - 1; ++c)
        tbl->setItem(r, c, cellItem(QString(), Qt::black));
    tbl->setItem(r, tbl->columnCount() - 1, subsystItem(sSubsystName));
    iNumPcs = uchar(r);
}

// ---- emergency mode of a pressure row ------------------------------------------------------------------

void QMasterTableBase::emerCtrlChange(int)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    QTableWidget *tbl = m_w.tablePressures;
    const int r = combo ? rowwidgets::rowOfName(combo->objectName()) : -1;
    if (r < 0 || r >= tbl->rowCount())
        return;
    const int m = combo->currentIndex();

    if (isVisible() && m == emergReplace) {
        // The value the Replace item shows is the row's replacement value;
        // without one, the record's constant.
        bool bShown = false;
        double dStart = combo->itemText(emergReplace).section(QLatin1Char('\n'), 1, 1).toDouble(&bShown);
        if (!bShown)
            dStart = double(m_image->pressConst(r));
        dStart = qBound(0.0, dStart, 26.0);
        bool bOk = false;
        const double d = QUiService::instance()->getDouble(this, tr("Iput constant value"),
                                                           tr("Input constant of replace") +
                                                               QLatin1Char(' ') + tr("in range [0..26]"),
                                                           dStart, 0, 26, 2, &bOk);
        if (!bOk) {
            // Nothing changes: the combo goes back to the mode it had.
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(combo->property(kPrevIndex).toInt());
            return;
        }
        m_image->setPressConst(r, float(d));
        const QString sCurrent = combo->itemText(m);
        const bool bTall = sCurrent.indexOf(QLatin1Char('\n')) > 0 || g_bKeepRowHeight;
        combo->setItemText(emergReplace, replaceItemText(tablerows::number(d)));
        tbl->setRowHeight(r, int(tbl->rowHeight(r) * (bTall ? 1.0 : kReplaceGrowth)));
    }

    // The emergency marks start again at 0 and 16 kgf/sm2, in the unit the
    // table shows; they only mean something while the mode is processed.
    const bool bProcessed = m != emergNotProcessed;
    const double dFactor = cellrules::unitFactor(unitsKgfSm2, m_iPressUnitHeld);
    for (int c = 3; c <= 4; ++c) {
        QTableWidgetItem *item =
            cellItem(tablerows::number(c == 3 ? 0.0 : 16.0 * dFactor), bProcessed ? Qt::white : Qt::black);
        item->setFlags(bProcessed ? kMarkFlags | Qt::ItemIsEditable : kMarkFlags);
        tbl->setItem(r, c, item);
    }

    if (!isVisible() && m == emergReplace) {
        // A stored Replace row being rebuilt: its value is the record's.
        combo->setItemText(emergReplace, replaceItemText(tablerows::storedNumber(m_image->pressConst(r))));
        tbl->setRowHeight(r, int(tbl->rowHeight(r) * kReplaceGrowth));
        g_bKeepRowHeight = false;
    }
    combo->setProperty(kPrevIndex, m);
}
