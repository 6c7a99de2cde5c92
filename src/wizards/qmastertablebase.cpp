/*
 * Drives the table wizard shared by the device models: it labels the volume, temperature and
 * pressure tables, keeps per-row facts (kind and subsystem) beside them, and fills them from the
 * resource codes the resource wizard chose. Construction registers icons and scheme pictures, then
 * the derived class builds its form and hands its widgets to initMasterTable, which must run
 * before any fill. fillFromMaster asks the generation plan first and changes nothing on refusal;
 * otherwise it snapshots the record, runs each plan step through runOp into table rows or mass and
 * energy records, and sets the scheme code. Any ending but Accepted puts the snapshot back through
 * done.
 */
#include "qmastertablebase.h"

#include "widgets/uiservice.h"
#include "dialogs/schemeview.h"
#include "rules/scheme.h"
#include "widgets/titlefit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

// The form's icons live in the static library: their registration must be
// referenced or the linker drops it. Q_INIT_RESOURCE may not stand in a namespace.
static void initTableWizardResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace {

/// A column header: its source text (with its disambiguation), an
/// untranslated suffix, and its width (-1: as wide as its text).
struct THeaderSpec {
    // The text is a struct of its own because QT_TRANSLATE_NOOP3 expands to a braced pair of
    // source and comment; the other entries spell the same pair with a null comment.
    struct {
        const char *sText;
        const char *sComment;
    } text;
    // Appended after translation, so a unit such as ",\n°C" is never part of a translated string.
    const char *sSuffix;
    // A positive width overrides the width fitted to contents; -1 keeps the fitted one.
    int iWidth;
};

// One entry per column of the volume table, left to right.
const THeaderSpec kVolumeHeaders[] = {
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Name MCS"), nullptr}, "", 140},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "DU"), nullptr}, "", 50},
    {QT_TRANSLATE_NOOP3("QMasterTableBase", "Nom. cons.,\nm3/h", "Nominal consumption"), "", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Fmin\nMCS, m3/h"), nullptr}, "", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Fmax\nMCS, m3/h"), nullptr}, "", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Start mark\nof ES, m3/h"), nullptr}, "", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "End mark\nof ES, m3/h"), nullptr}, "", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Pulse weight,\nl/pulse (pulse/kW*h)"), nullptr}, "", 110},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Power\ncontrol"), nullptr}, "", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Serial\nnumber"), nullptr}, "", 100},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Date Checking\nMCS"), nullptr}, "", 105},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Subsystem"), nullptr}, "", -1},
};

const THeaderSpec kTemperatureHeaders[] = {
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Name MCT"), nullptr}, "", 130},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "NSC"), nullptr}, "", 80},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Min MCT"), nullptr}, ",\n°C", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Max MCT"), nullptr}, ",\n°C", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Start mark\nof ES"), nullptr}, ",°C", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "End mark\nof ES"), nullptr}, ",°C", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Class"), nullptr}, "", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Ldip"), nullptr}, "", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Serial\nnumber"), nullptr}, "", 120},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Date Checking"), nullptr}, "", 100},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Subsystem"), nullptr}, "", -1},
};

// The pressure columns as first labelled, in kgf/cm2; pressureHeaders builds the same ten columns
// for another unit.
const THeaderSpec kPressureHeaders[] = {
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Name"), nullptr}, "", 130},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Limits of\nmeasurement, mA"), nullptr}, "", 100},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "emergency\nsituation"), nullptr}, "", 125},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Start mark\nof ES, kgf/cm2"), nullptr}, "", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "End mark\nof ES, kgf/cm2"), nullptr}, "", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Pmin current\nkgf/cm2"), nullptr}, "", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Pmax current\nkgf/cm2"), nullptr}, "", -1},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Serial\nnumber"), nullptr}, "", 110},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Date Checking"), nullptr}, "", 100},
    {{QT_TRANSLATE_NOOP("QMasterTableBase", "Subsystem"), nullptr}, "", -1},
};

// Each text is translated in the context "QMasterTableBase", the one its QT_TRANSLATE_NOOP marked,
// and its suffix added, so "Min MCT" becomes a two-line header over °C; columns are first fitted
// to contents, then given their fixed widths, and widenColumnsToTitles runs last over both.
template <size_t N> void applyHeaders(QTableWidget *tbl, const THeaderSpec (&specs)[N])
{
    QStringList labels;
    for (const THeaderSpec &h : specs)
        labels << QCoreApplication::translate("QMasterTableBase", h.text.sText, h.text.sComment) +
                      QString::fromUtf8(h.sSuffix);
    tbl->setHorizontalHeaderLabels(labels);
    tbl->resizeColumnsToContents();
    for (int c = 0; c < int(N); ++c)
        if (specs[c].iWidth > 0)
            tbl->setColumnWidth(c, specs[c].iWidth);
    ui::widenColumnsToTitles(tbl);
}

/// Puts the column `column` into a scroll area in its place: once its
/// labels wrap, it needs more height than a 1366x768 screen leaves it, and
/// its layout would squeeze the fields (the comment, the season dates)
/// below their own height. It keeps its width; only its height scrolls.
void scrollWhenShort(QWidget *column)
{
    // A column with no parent, or a parent without a layout, is left as it is.
    QWidget *parent = column->parentWidget();
    if (!parent || !parent->layout())
        return;
    auto *area = new QScrollArea(parent);
    area->setObjectName(column->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // replaceWidget hands back the layout item that held the column, which is deleted; the area
    // takes the column's place in the layout and the column becomes the area's widget.
    delete parent->layout()->replaceWidget(column, area);
    area->setWidget(column);
    // The area is as wide as the column's minimum plus the vertical scroll bar, so the bar never
    // covers the fields and the horizontal bar is not needed.
    const int iWidth = column->minimumSizeHint().width();
    area->setMinimumWidth(iWidth + area->verticalScrollBar()->sizeHint().width());
    // As high as its fields need at that width and no higher: the area
    // scrolls by what the screen lacks, not by the column's preferred height.
    if (QLayout *layout = column->layout(); layout && layout->hasHeightForWidth()) {
        const QMargins margins = column->contentsMargins();
        // For example, a column 300 pixels wide with margins of 9 on each side asks its layout for
        // its height at 282 and adds 18.
        column->setMaximumHeight(layout->minimumHeightForWidth(iWidth - margins.left() - margins.right()) +
                                 margins.top() + margins.bottom());
    }
}

} // namespace

// The base takes ownership of the table image; icons and scheme pictures are registered here,
// before the derived constructor's setupUi loads the form that shows them.
QMasterTableBase::QMasterTableBase(const TMasterTableLayout &layout, std::unique_ptr<QTableImage> image,
                                   QWidget *parent)
    : QDialog(parent, Qt::WindowFlags()), m_layout(layout), m_image(std::move(image)),
      m_cellRules(cellrules::tableWizardCellRules())
{
    initTableWizardResources();
    scheme::initPictures();
}

QMasterTableBase::~QMasterTableBase() = default;

void QMasterTableBase::initMasterTable(const TMasterTableWidgets &w)
{
    // The widget pointers are copied once; every later method reaches the form through m_w, so
    // this call must come after the derived class's setupUi.
    m_w = w;
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // The season group is hidden from the start.
    m_w.gbTimeSeasons->hide();
    if (auto *column = findChild<QGroupBox *>(QStringLiteral("gbParameters")))
        scrollWhenShort(column);
    // The first pressure unit added becomes current and runs the unit change
    // on the still empty table; the headers set afterwards are the ones that stand.
    for (const QString &s : codes::unitsPressLabels())
        m_w.cbUnitsPress->addItem(s);
    for (const QString &s : codes::unitsEnergyLabels())
        m_w.cbUnitsEnergy->addItem(s);
    setHeaders();
    // All three tables report double-clicks and cell edits to the same two handlers, which tell
    // them apart themselves.
    for (QTableWidget *tbl : {m_w.tableVolumes, m_w.tableTemperatures, m_w.tablePressures}) {
        connect(tbl, &QTableWidget::cellDoubleClicked, this, &QMasterTableBase::cellDblClicked);
        connect(tbl, &QTableWidget::cellChanged, this, &QMasterTableBase::table_cellChanged);
    }
    // The keys, and Esc kept from closing the wizard.
    installEventFilter(this);
    moveToCenter();
    // A window frame wider than the available screen is maximised instead of overflowing it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        if (frameGeometry().width() > screen->availableGeometry().width())
            setWindowState(windowState() | Qt::WindowMaximized);
}

void QMasterTableBase::setHeaders()
{
    applyHeaders(m_w.tableVolumes, kVolumeHeaders);
    applyHeaders(m_w.tableTemperatures, kTemperatureHeaders);
    applyHeaders(m_w.tablePressures, kPressureHeaders);
}

// The same ten pressure columns with the unit text chosen by iUnit, kgf/sm2 or MPa.
QStringList QMasterTableBase::pressureHeaders(int iUnit)
{
    QString sUnit;
    if (iUnit == unitsKgfSm2)
        sUnit = tr("kgf/sm2");
    else if (iUnit == unitsMPa)
        sUnit = tr("MPa");
    return {tr("Name"),
            tr("Limits of\nmeasurement, mA"),
            tr("emergency\nsituation"),
            tr("Start mark\nof ES") + QStringLiteral(", ") + sUnit,
            tr("End mark\nof ES") + QStringLiteral(", ") + sUnit,
            tr("Pmin current") + QStringLiteral(",\n") + sUnit,
            tr("Pmax current") + QStringLiteral(",\n") + sUnit,
            tr("Serial\nnumber"),
            tr("Date Checking"),
            tr("Subsystem")};
}

// Only the three measurement tables have widgets here; any other kind gives null.
QTableWidget *QMasterTableBase::table(QTypeTable kind) const
{
    switch (kind) {
    case typeTableVol:
        return m_w.tableVolumes;
    case typeTableTemp:
        return m_w.tableTemperatures;
    case typeTablePress:
        return m_w.tablePressures;
    default:
        return nullptr;
    }
}

// Any kind other than temperatures or pressures selects the volume rows, unlike table(), which
// gives null for it.
QList<QMasterTableBase::TRowInfo> &QMasterTableBase::rowsOf(QTypeTable table)
{
    switch (table) {
    case typeTableTemp:
        return m_tempRows;
    case typeTablePress:
        return m_pressRows;
    default:
        return m_volRows;
    }
}

// The const overload reuses the switch above through const_cast; the non-const version only
// selects a list and changes nothing.
const QList<QMasterTableBase::TRowInfo> &QMasterTableBase::rowsOf(QTypeTable table) const
{
    return const_cast<QMasterTableBase *>(this)->rowsOf(table);
}

tablegen::TRowKind QMasterTableBase::rowKind(QTypeTable table, int iRow) const
{
    const QList<TRowInfo> &rows = rowsOf(table);
    // A row outside the list reads as rowMeasured: asking for row 5 of a three-row table gives
    // rowMeasured.
    return iRow >= 0 && iRow < rows.size() ? rows.at(iRow).kind : tablegen::rowMeasured;
}

void QMasterTableBase::setRowKind(QTypeTable table, int iRow, tablegen::TRowKind kind)
{
    QList<TRowInfo> &rows = rowsOf(table);
    // A row outside the list is ignored.
    if (iRow >= 0 && iRow < rows.size())
        rows[iRow].kind = kind;
}

int QMasterTableBase::rowsOfKind(QTypeTable table, tablegen::TRowKind kind) const
{
    int n = 0;
    for (const TRowInfo &row : rowsOf(table))
        if (row.kind == kind)
            ++n;
    return n;
}

bool QMasterTableBase::isElectInput(int iRow) const
{
    // The row's subsystem, -1 for a row outside the volume rows, is looked up with subsystNone as
    // the fallback; only subsystElectPower answers true.
    const int iSubsyst = iRow >= 0 && iRow < m_volRows.size() ? m_volRows.at(iRow).iSubsyst : -1;
    return m_subsystKinds.value(iSubsyst, subsystNone) == subsystElectPower;
}

TWizardFlags QMasterTableBase::flags() const
{
    return wizardFlags(*this);
}

TArchParamList QMasterTableBase::archParamList() const
{
    // A row the user has made a cold source since the generation (the first
    // thermometer or pressure-meter entry) is not archived, and the codes
    // follow the rows, not the counters of the generation.
    TArchRows rows;
    const struct {
        QTypeTable table;
        QList<TArchRow> &rows;
    } kTables[] = {
        {typeTableVol, rows.volumes}, {typeTableTemp, rows.temps}, {typeTablePress, rows.pressures}};
    // Each table's rows are taken in table order, with each row marked as archived unless it is a
    // cold source.
    for (const auto &t : kTables)
        for (const TRowInfo &row : rowsOf(t.table))
            t.rows << TArchRow{row.iSubsyst, row.kind != tablegen::rowColdSource};
    quint8 descrs[scheme::kDigits];
    m_image->subsystDescrs(descrs);
    return buildArchParamList(descrs, flags(), rows);
}

void QMasterTableBase::moveToCenter()
{
    ui::moveToCenter(this);
}

// ---- closing -------------------------------------------------------------------------------

void QMasterTableBase::on_pbCancel_clicked()
{
    // Cancel goes through reject, so it asks the same confirmation as the window's close button.
    reject();
}

void QMasterTableBase::reject()
{
    // Only Yes proceeds; QDialog::reject then calls done with Rejected, which restores the record.
    const auto answer = ui::warning(this, tr("Confirmation"),
                                    QStringLiteral("<font face=\"Courier new\" size=5>") +
                                        tr("Quit without saving configuration?") + QStringLiteral("</font>"),
                                    QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    QDialog::reject();
}

void QMasterTableBase::done(int r)
{
    // However the wizard ends without OK, the record is as before the fill.
    if (r != Accepted)
        restoreRecord();
    QDialog::done(r);
}

void QMasterTableBase::takeRecordCopy()
{
    // The image and the global electricity channel list are snapshotted together, so a restore
    // brings both back to the same moment.
    m_recordCopy = m_image->copy();
    m_electChannelsCopy = g_listElectChannels;
}

void QMasterTableBase::restoreRecord()
{
    // With no snapshot taken, as when the wizard closes before any fill, there is nothing to put
    // back and the record stays as it is.
    if (!m_recordCopy.isValid())
        return;
    m_image->restore(m_recordCopy);
    g_listElectChannels = m_electChannelsCopy;
}

// ---- generation ------------------------------------------------------------------------------

bool QMasterTableBase::fillFromMaster(QStringList listCodes)
{
    // The plan is checked before anything changes: a refused plan shows its reason and returns
    // false before the snapshot, the counts or the tables are touched.
    const tablegen::TGenPlan plan = tablegen::makePlan(listCodes, flags(), m_image->passports());
    if (!plan.isOk()) {
        ui::warning(this, tr("Error"), refusalText(plan));
        return false;
    }
    takeRecordCopy();
    bFromMaster = true;
    m_image->setInputCounts(iMaxFlowmeters, iMaxTermometers, iMaxPressuremeters);
    // With 4 V, 6 T and 2 P inputs the label reads "4V 6T 2P".
    m_w.labRendition->setText(
        QStringLiteral("%1V %2T %3P").arg(iMaxFlowmeters).arg(iMaxTermometers).arg(iMaxPressuremeters));
    // The subsystem descriptors go into the image before any step runs, and the scheme code is
    // computed from them after the steps.
    m_image->setSubsystDescrs(plan.subsystDescrs);

    QStringList captions;
    for (const tablegen::TCaption &c : plan.captions)
        captions << captionText(c);
    // runPlan hands each step of the plan to runOp with the captions translated once up front.
    runPlan(plan, [&](const tablegen::TOp &op) { runOp(op, captions); });
    if (plan.bElectPower)
        m_w.pbElectEnergConfig->setEnabled(true);

    const uint iCode = calcNumScheme();
    m_image->setNumScheme(iCode);
    m_w.labCodePattern->setText(scheme::codeText(iCode));
    drawSchemeFromMaster(plan.codes);
    // Setting the units last runs their change handlers on the filled tables whenever the index
    // actually changes.
    m_w.cbUnitsPress->setCurrentIndex(unitsMPa);
    m_w.cbUnitsEnergy->setCurrentIndex(unitsGCal);
    return true;
}

QString QMasterTableBase::captionText(const tablegen::TCaption &caption) const
{
    // The kind words of subsystHeating … subsystElectPower.
    static const char *const kWords[] = {"", QT_TR_NOOP("Heating"), QT_TR_NOOP("HWS"), QT_TR_NOOP("CWS"),
                                         QT_TR_NOOP("Power")};
    // The kind is clamped to 0..4, so an unknown kind reads as the empty word or "Power"; a
    // caption of kind 2 numbered 3 reads "HWS3" before translation.
    return tr(kWords[qBound(0, int(caption.kind), 4)]) + QString::number(caption.iNumber);
}

void QMasterTableBase::runOp(const tablegen::TOp &op, const QStringList &captions)
{
    using namespace tablegen;
    // A step without a caption, index -1 or out of range, gets an empty string.
    const QString sCaption = captions.value(op.iCaption);
    const auto &a = op.args;
    switch (op.kind) {
    case opSubsyst:
        addSubsyst(sCaption);
        break;
    case opVolume:
        addVolume(sCaption);
        break;
    case opVolumeMin:
        addVolumeMin(sCaption);
        break;
    case opVolumeMax:
        addVolumeMax(sCaption);
        break;
    case opTemp:
    case opTempCs:
        addTemp(sCaption, op.kind == opTempCs);
        break;
    case opTempDiff:
        addTempDiff(sCaption, false, a[0], a[1]);
        break;
    case opPress:
    case opPressCs:
        addPress(sCaption, op.kind == opPressCs);
        break;
    // Every other step kind, the mass and energy records among them, is written as a record.
    default:
        writeRecord(op);
        break;
    }
}

QString QMasterTableBase::refusalText(const tablegen::TGenPlan &plan) const
{
    return tr("The configuration can not be generated.") + QLatin1Char('\n') + planRefusalReason(plan);
}

// Builds the reason from the plan's figures; a plan with no error gives an empty string. For
// example, tooManySubsystems with 9 needed and a limit of 8 reads "The resources make 9
// subsystems; a configuration holds at most 8."
QString QMasterTableBase::planRefusalReason(const tablegen::TGenPlan &plan)
{
    using tablegen::TGenError;
    QString sWhy;
    switch (plan.error) {
    case TGenError::tooManySubsystems:
        sWhy = tr("The resources make %1 subsystems; a configuration holds at most %2.")
                   .arg(plan.iNeeded)
                   .arg(plan.iLimit);
        break;
    case TGenError::tooManyRows:
    case TGenError::tooManySensors:
        // Rows and sensors share the figures and differ only in how the limit is worded.
        sWhy = (plan.error == TGenError::tooManyRows
                    ? tr("The resources need %1 %2; a configuration holds at most %3.")
                    : tr("The resources need %1 %2; this device's configuration holds %3."))
                   .arg(plan.iNeeded)
                   .arg(tableWord(plan.table))
                   .arg(plan.iLimit);
        break;
    case TGenError::archiveFull:
        sWhy = tr("The archived parameters of the resources take %1 entries; the list holds %2.")
                   .arg(plan.iNeeded)
                   .arg(plan.iLimit);
        break;
    case TGenError::none:
        break;
    }
    return sWhy;
}

QString QMasterTableBase::tableWord(QTypeTable table)
{
    switch (table) {
    case typeTableVol:
        return tr("volumes");
    case typeTableTemp:
        return tr("temperatures");
    case typeTablePress:
        return tr("pressures");
    case typeTableMass:
        return tr("masses");
    case typeTableEnergy:
        return tr("energies");
    case typeTableFlowmeters:
        return tr("flowmeters");
    case typeTableTermometers:
        return tr("thermometers");
    // Any kind not listed above, pressure meters included, reads "pressure meters".
    default:
        return tr("pressure meters");
    }
}

uint QMasterTableBase::calcNumScheme()
{
    quint8 descrs[8];
    m_image->subsystDescrs(descrs);
    // The scheme code is derived from the subsystem descriptors the image now holds.
    return scheme::codeOfDescrs(descrs);
}

// ---- mass and energy records -------------------------------------------------------------------

void QMasterTableBase::writeRecord(const tablegen::TOp &op)
{
    // Generation refuses plans that pass the 16 records; a call past them
    // writes nothing rather than outside the image.
    m_image->writeRecord(*this, op);
}

void QMasterTableBase::addMass(uchar iNumG, uchar iNumV, uchar iNumT, uchar iNumP)
{
    // Each add wrapper packs its numbers into one record step without a caption (-1) and writes it
    // through writeRecord.
    writeRecord({tablegen::opMass, -1, {iNumG, iNumV, iNumT, iNumP}});
}

void QMasterTableBase::addMassDif(uchar iNumG)
{
    writeRecord({tablegen::opMassDif, -1, {iNumG}});
}

void QMasterTableBase::addMassSumm(uchar iAdd1, uchar iAdd2, uchar iAdd3, uchar iSubb1, uchar iSubb2,
                                   uchar iSubb3)
{
    // The sum records take iAdd1..iAdd3 and iSubb1..iSubb3 in that order, as the step's six
    // arguments.
    writeRecord({tablegen::opMassSumm, -1, {iAdd1, iAdd2, iAdd3, iSubb1, iSubb2, iSubb3}});
}

void QMasterTableBase::addEnergy(uchar iNumG, uchar iNumT1, uchar iNumT2, uchar iNumP1, uchar iNumP2)
{
    writeRecord({tablegen::opEnergy, -1, {iNumG, iNumT1, iNumT2, iNumP1, iNumP2}});
}

void QMasterTableBase::addEnergyMin(uchar iNumG, uchar iNumT1, uchar iNumT2, uchar iNumP1, uchar iNumP2)
{
    writeRecord({tablegen::opEnergyMin, -1, {iNumG, iNumT1, iNumT2, iNumP1, iNumP2}});
}

void QMasterTableBase::addEnergyMax(uchar iNumG, uchar iNumT1, uchar iNumT2, uchar iNumP1, uchar iNumP2)
{
    writeRecord({tablegen::opEnergyMax, -1, {iNumG, iNumT1, iNumT2, iNumP1, iNumP2}});
}

void QMasterTableBase::addEnergySumm(uchar iAdd1, uchar iAdd2, uchar iAdd3, uchar iSubb1, uchar iSubb2,
                                     uchar iSubb3)
{
    writeRecord({tablegen::opEnergySumm, -1, {iAdd1, iAdd2, iAdd3, iSubb1, iSubb2, iSubb3}});
}
