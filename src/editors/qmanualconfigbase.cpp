// Construction, layout modes, keys and closing of the manual editors.
#include "qmanualconfigbase.h"

#include "widgets/uiservice.h"
#include "widgets/windowkeys.h"
#include "editorshared.h"
#include "widgets/rowwidgets.h"
#include "store/filewrite.h"
#include "store/programdir.h"
#include "store/settingsfiles.h"
#include "widgets/titlefit.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace editorlogic;
using namespace editorshared;

namespace {

/// Takes a widget out of whatever layout below its parent holds it.
bool takeOutOfLayout(QLayout *layout, QWidget *w)
{
    // Searches this layout's items in order and, depth first, every nested layout, stopping at the
    // first item that holds the widget; true only when one was found.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w) {
            // takeAt hands back the item wrapping the widget. Deleting that wrapper frees only the
            // wrapper: the widget keeps its parent and can be added to another layout.
            delete layout->takeAt(i);
            return true;
        }
        if (item->layout() && takeOutOfLayout(item->layout(), w))
            return true;
    }
    return false;
}

// Looks only in the layout set on the widget's parent widget, and through it in its nested
// layouts; a null widget, one without a parent, or a parent without a layout is left as it is.
void takeOut(QWidget *w)
{
    if (w && w->parentWidget() && w->parentWidget()->layout())
        takeOutOfLayout(w->parentWidget()->layout(), w);
}

/// Takes a nested layout out of a box without deleting it.
void takeOutLayout(QBoxLayout *box, QLayout *inner)
{
    // indexOf gives -1 when the inner layout is not a direct item of this box, and then nothing is
    // changed.
    if (!box || !inner)
        return;
    const int i = box->indexOf(inner);
    if (i < 0)
        return;
    // A layout is its own layout item, so the returned item is not deleted: deleting it would
    // destroy the inner layout and the widgets' places in it.
    box->takeAt(i);
    // The taken layout has no owner from here on. If it is never added again, the destructor
    // deletes it.
    inner->setParent(nullptr);
}

/// Width a group box needs to show its whole title.
int titleWidth(const QGroupBox *gb)
{
    if (!gb)
        return 0;
    // Styles draw the title in the group's font made bold.
    QFont font = gb->font();
    font.setBold(true);
    const QFontMetrics fm(font);
    // Adds two average character widths and 12 pixels to the text's advance. For example, an
    // advance of 100 with an average width of 7 gives 100 + 14 + 12 = 126.
    return fm.horizontalAdvance(gb->title()) + 2 * fm.averageCharWidth() + 12;
}

// Null entries are skipped, so callers may pass widgets a form does not have.
void setShown(std::initializer_list<QWidget *> widgets, bool bShown)
{
    for (QWidget *w : widgets)
        if (w)
            w->setVisible(bShown);
}

} // namespace

// Every field is looked up by object name among all descendants of the window. A name the form
// lacks leaves its field null, and every user of these fields tests it first.
TManualConfigWidgets findManualConfigWidgets(QWidget *window)
{
    // The field's own pointer type picks the findChild type, so a named object of some other class
    // is not found and its field stays null.
    auto widget = [window](auto *&target, const char *sName) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(target)>>;
        target = window->findChild<T *>(QLatin1String(sName));
    };
    TManualConfigWidgets w;
    widget(w.tabWidget, "tabWidget");
    widget(w.tabWidget_2, "tabWidget_2");
    const char *const tables[] = {"tableCons", "tableTemp", "tablePress", "tableMass", "tableEnergy"};
    const char *const adds[] = {"pbAddCons", "pbAddTemp", "pbAddPess", "pbAddMass", "pbAddEnerg"};
    const char *const removes[] = {"pbRemoveCons", "pbRemoveTemp", "pbRemovePress", "pbRemoveMass",
                                   "pbRemoveEnerg"};
    const char *const tabLayouts[] = {"layoutVol", "layoutTemp", "layoutPress", "layoutMass",
                                      "layoutEnergry"};
    const char *const groups[] = {"gbCons", "gbTemp", "gbPress", "gbMass", "gbEnergy"};
    // The five arrays run in the same order (volume, temperature, pressure, mass, energy).
    // paramTable and applyLineUp index these fields with the table kind, so the order has to match
    // it.
    for (int t = 0; t < 5; ++t) {
        widget(w.paramTables[size_t(t)], tables[t]);
        widget(w.pbAdd[size_t(t)], adds[t]);
        widget(w.pbRemove[size_t(t)], removes[t]);
        widget(w.tabLayouts[size_t(t)], tabLayouts[t]);
        widget(w.paramGroups[size_t(t)], groups[t]);
    }
    widget(w.tableFlowmeters, "tableFlowmeters");
    widget(w.tableTermometers, "tableTermometers");
    widget(w.tablePressuremeters, "tablePressuremeters");
    widget(w.tableSubsyst, "tableSubsyst");
    widget(w.cbUnitsPress, "cbUnitsPress");
    widget(w.cbUnitsEnergy, "cbUnitsEnergy");
    widget(w.leComment, "leComment");
    widget(w.leHardwareNumber, "leHardwareNumber");
    widget(w.labRendition, "labRendition");
    widget(w.labCodePattern, "labCodePattern");
    widget(w.dateHeatPeriod, "dateHeatPeriod");
    widget(w.dateColdPeriod, "dateColdPeriod");
    widget(w.sbTColdHeatPeriod, "sbTColdHeatPeriod");
    widget(w.sbTColdColdPeriod, "sbTColdColdPeriod");
    widget(w.datePeriodReport, "datePeriodReport");
    widget(w.rbTimeSeasonsEnabled, "rbTimeSeasonsEnabled");
    widget(w.pbAddSyst, "pbAddSyst");
    widget(w.pbRemoveSyst, "pbRemoveSyst");
    widget(w.pbFixSyst, "pbFixSyst");
    widget(w.frame, "frame");
    widget(w.pbElectEnergConfig, "pbElectEnergConfig");
    widget(w.statusbar, "statusbar");
    widget(w.gridLayout_2, "gridLayout_2");
    widget(w.horizontalLayout, "horizontalLayout");
    widget(w.horizontalLayout_2, "horizontalLayout_2");
    widget(w.verticalLayout_15, "verticalLayout_15");
    widget(w.verticalLayout_16, "verticalLayout_16");
    widget(w.gridLayout_25, "gridLayout_25");
    widget(w.gbParameters, "gbParameters");
    const char *const common[] = {"gbPatternName",  "gbIdentParams", "gbSubsystems",      "gbColdSource",
                                  "gbReportPeriod", "gbTimeSeasons", "gbElectricalEnergy"};
    // The order of these seven groups fixes the grid cell each one gets in applyLineUp.
    for (int i = 0; i < 7; ++i)
        widget(w.commonGroups[size_t(i)], common[i]);
    widget(w.checkBox, "checkBox");
    widget(w.checkBox_2, "checkBox_2");
    widget(w.verticalSlider, "verticalSlider");
    widget(w.verticalSlider_2, "verticalSlider_2");
    widget(w.actionViewBigMonitor, "actionViewBigMonitor");
    widget(w.actionSmallMonitor, "actionSmallMonitor");
    return w;
}

// Only stores the layout and takes ownership of the image. The widget fields stay empty until
// initEditor looks them up.
QManualConfigBase::QManualConfigBase(const TManualConfigLayout &layout, std::unique_ptr<QEditorImage> image,
                                     QWidget *parent)
    : QMainWindow(parent), m_layout(layout), m_image(std::move(image))
{
}

// Both slider columns are tested for an owner, because the big-monitor layout gives them back to
// their rows and the small-monitor one does not.
QManualConfigBase::~QManualConfigBase()
{
    // A slider column taken out of its row by the small-monitor layout has no owner.
    if (m_w.verticalLayout_15 && !m_w.verticalLayout_15->parent())
        delete m_w.verticalLayout_15;
    if (m_w.verticalLayout_16 && !m_w.verticalLayout_16->parent())
        delete m_w.verticalLayout_16;
}

// Translates in the context the model's layout names, not in this class's own tr context.
QString QManualConfigBase::trm(const char *sText) const
{
    return QCoreApplication::translate(m_layout.sContext, sText);
}

// Each item's text is taken in the "QCodeTables" context, whatever editor asks.
QStringList QManualConfigBase::comboTexts(const QList<codes::TComboItem> &items) const
{
    QStringList list;
    for (const codes::TComboItem &item : items)
        list << codes::itemText(item, "QCodeTables");
    return list;
}

void QManualConfigBase::fillCombo(QComboBox *combo, const QList<codes::TComboItem> &items) const
{
    rowwidgets::fillCombo(combo, items);
}

// Only layouts that name combos get the filter, and eventFilter then shows the name of the combo
// under the event.
void QManualConfigBase::watchCombo(QComboBox *combo)
{
    if (m_layout.bObjectNameOfCombo)
        combo->installEventFilter(this);
}

QTableWidget *QManualConfigBase::paramTable(QTypeTable table) const
{
    // Any kind outside volume to energy, device tables included, gives null.
    return (table >= typeTableVol && table <= typeTableEnergy) ? m_w.paramTables[size_t(table)] : nullptr;
}

QTableWidget *QManualConfigBase::deviceTable(QTypeTable table) const
{
    switch (table) {
    case typeTableFlowmeters:
        return m_w.tableFlowmeters;
    case typeTableTermometers:
        return m_w.tableTermometers;
    case typeTablePressuremeters:
        return m_w.tablePressuremeters;
    default:
        return nullptr;
    }
}

// The device kinds are indexed from the flowmeters on. A kind or row outside what
// prepareDeviceTables made gives a value-initialised set of widgets.
QManualConfigBase::TDeviceRowWidgets QManualConfigBase::deviceWidgets(QTypeTable table, int iRow) const
{
    const int i = table - typeTableFlowmeters;
    if (i < 0 || i >= int(m_deviceWidgets.size()) || iRow < 0 || iRow >= m_deviceWidgets[size_t(i)].size())
        return {};
    return m_deviceWidgets[size_t(i)].at(iRow);
}

// Parameter tables are checked before device tables; null or any other object gives kNoTable.
QTypeTable QManualConfigBase::tableKind(const QObject *table) const
{
    if (!table)
        return kNoTable;
    for (QTypeTable t : kParamTables)
        if (table == m_w.paramTables[size_t(t)])
            return t;
    for (QTypeTable t : kDeviceTables)
        if (table == deviceTable(t))
            return t;
    return kNoTable;
}

// A layout without a plan function gives null for every table and type.
const TTypePlan *QManualConfigBase::planOf(QTypeTable table, int iTypeIndex) const
{
    return m_layout.typePlan ? m_layout.typePlan(table, iTypeIndex, m_layout.iDevType) : nullptr;
}

// A pair in the model's own column list wins over the shared column of rowwidgets, and the first
// matching pair is used.
int QManualConfigBase::widgetColumn(TRowWidget kind, QTypeTable table) const
{
    for (const auto &w : m_layout.columns(table).widgetColumns)
        if (w.first == kind)
            return w.second;
    return rowwidgets::column(kind, table);
}

// The row's type combo picks the plan by its current index; a row without that combo has no plan.
const TTypePlan *QManualConfigBase::rowPlan(QTypeTable table, int iRow) const
{
    const QComboBox *type = m_rowCombos.find(rowType, table, iRow);
    return type ? planOf(table, type->currentIndex()) : nullptr;
}

QTableWidgetItem *QManualConfigBase::newItem(const QString &sText) const
{
    auto *item = new QTableWidgetItem(sText);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Every cell stays enabled, draggable, droppable and checkable; only selection and editing follow
// the look, and the background is either white or black.
void QManualConfigBase::setLook(QTableWidgetItem *item, const TCellLook &look) const
{
    Qt::ItemFlags flags =
        Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable;
    if (look.bSelectable)
        flags |= Qt::ItemIsSelectable;
    if (look.bEditable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    item->setBackground(QBrush(look.bWhite ? Qt::white : Qt::black, Qt::SolidPattern));
}

// ---- construction ------------------------------------------------------------------

void QManualConfigBase::initEditor()
{
    // Has to come first: every later step reads the found widgets.
    m_w = findManualConfigWidgets(this);
    // The editors change the shared global record in place: no other window
    // may load into it while one is open.
    setWindowModality(Qt::WindowModal);
    setMouseTracking(true);
    if (m_w.tabWidget_2)
        m_w.tabWidget_2->hide();
    // Set when the settings file could not be read, so that the failed store below is not reported
    // a second time.
    bool bFileRefused = false;
    {
        // Read again by every editor that opens.
        const settingsfiles::TIniReader settings(programdir::file(QStringLiteral("cfg/ui.ini")),
                                                 filewrite::TPlace::ProgramFile);
        // A missing key gives mode 8, which applyLineUp stores but does not arrange. A value that
        // is not a number converts to 0, the big-monitor arrangement.
        iLineUp = settings.value(QStringLiteral("main/lineUpManualconfig"), QStringLiteral("8")).toInt();
        bFileRefused = !settings.reason().isEmpty();
        // Said once the main window listens (it connects after construction),
        // as the failure it is.
        if (!settings.logLine().isEmpty())
            QMetaObject::invokeMethod(
                this, [this, sLine = settings.logLine()] { emit sigError(sLine); }, Qt::QueuedConnection);
    }
    fitToSmallScreens();
    // The mode read is stored again. A file that does not take it (a disk
    // full, a file near its limit) is said as a choice the file does not
    // keep, and as late; a file that could not be read was said already,
    // and refuses the store for the same reason.
    const filewrite::TWriteResult written = applyLineUp(iLineUp);
    // Queued like the read failure above, so the report comes after the main window has connected
    // to sigError.
    if (!written.bOk && !bFileRefused)
        QMetaObject::invokeMethod(
            this, [this, written] { sayLineUpNotKept(written); }, Qt::QueuedConnection);
    // The window filters its own events, so the command keys work wherever they reach it.
    installEventFilter(this);
    setWindowTitle(trm(m_layout.sTitle));
    if (m_w.statusbar)
        m_w.statusbar->hide();
    if (m_w.leComment)
        m_w.leComment->setMaxLength(g_iMaxCommentLen);
    // The tables are built and filled before any of their signals are connected, and the window is
    // centred last, after its size is settled.
    prepareParamTables();
    prepareDeviceTables();
    fitDeviceColumns();
    makeConnections();
    moveToCenter();
}

void QManualConfigBase::prepareParamTables()
{
    // Each header is the translated text followed by its suffix as given, untranslated; a null
    // suffix adds nothing.
    for (QTypeTable t : kParamTables) {
        QTableWidget *table = paramTable(t);
        if (!table)
            continue;
        const TTableColumns columns = m_layout.columns(t);
        QStringList labels;
        for (const THeader &h : columns.headers)
            labels << tr(h.sText) + QString::fromUtf8(h.sSuffix ? h.sSuffix : "");
        table->verticalHeader()->setDefaultSectionSize(kRowHeight);
        table->setColumnCount(labels.size());
        table->setHorizontalHeaderLabels(labels);
        // Without bResizeLast, the columns from iResizeFrom on fit their contents and the fixed
        // widths are then set over them; a negative iResizeFrom fits none. With bResizeLast, every
        // column is fitted after the fixed widths, which replaces them.
        if (!columns.bResizeLast)
            for (int c = columns.iResizeFrom; c >= 0 && c < table->columnCount(); ++c)
                table->resizeColumnToContents(c);
        for (const auto &w : columns.widths)
            table->setColumnWidth(w.first, w.second);
        if (columns.bResizeLast)
            table->resizeColumnsToContents();
        ui::widenColumnsToTitles(table);
    }
    // Only the volume table tracks the mouse and passes its events to eventFilter.
    if (QTableWidget *cons = paramTable(typeTableVol)) {
        cons->setMouseTracking(true);
        cons->installEventFilter(this);
    }
    if (m_w.cbUnitsPress) {
        fillCombo(m_w.cbUnitsPress, codes::unitsPressItems());
        // Keeps the unit index the pressure combo shows right after filling, which the editor
        // treats as the unit the tables are shown in.
        m_iShownUnitPress = m_w.cbUnitsPress->currentIndex();
    }
    if (m_w.cbUnitsEnergy)
        fillCombo(m_w.cbUnitsEnergy, codes::unitsEnergyItems());
    if (m_w.tableSubsyst)
        m_w.tableSubsyst->setHorizontalHeaderLabels({tr("Name")});
}

void QManualConfigBase::prepareDeviceTables()
{
    // The row count of each device table comes from the model's layout.
    const struct {
        QTypeTable kind;
        int iRows;
    } kDevices[] = {{typeTableFlowmeters, m_layout.iFlowmeterRows},
                    {typeTableTermometers, m_layout.iTermometerRows},
                    {typeTablePressuremeters, m_layout.iPressuremeterRows}};
    for (const auto &d : kDevices) {
        QTableWidget *table = deviceTable(d.kind);
        if (!table)
            continue;
        QStringList labels;
        for (const THeader &h : m_layout.columns(d.kind).headers)
            labels << tr(h.sText);
        table->setColumnCount(labels.size());
        // Rows are numbered from 1 in the vertical header, while cells are addressed from 0.
        table->setRowCount(d.iRows);
        table->setHorizontalHeaderLabels(labels);
        QStringList rows;
        for (int r = 0; r < d.iRows; ++r)
            rows << QString::number(r + 1);
        table->setVerticalHeaderLabels(rows);
        // Every cell gets an empty centred item, so later reads of a cell always find an item.
        for (int r = 0; r < d.iRows; ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                table->setItem(r, c, newItem());
    }

    // Sized for each kind even when the form lacks that table, so deviceWidgets follows the
    // layout's row counts.
    for (const auto &d : kDevices)
        m_deviceWidgets[size_t(d.kind - typeTableFlowmeters)].resize(d.iRows);
    // Returns a reference without a bounds check; the loops below stay within the same row counts
    // used for the resize.
    auto widgets = [this](QTypeTable table, int iRow) -> TDeviceRowWidgets & {
        return m_deviceWidgets[size_t(table - typeTableFlowmeters)][iRow];
    };
    auto dateEdit = [this, widgets](QTypeTable table, const char *sBase, int iRow) {
        auto *edit = new QDateEdit(this);
        widgets(table, iRow).date = edit;
        edit->setObjectName(rowwidgets::rowName(sBase, iRow));
        ui::showDatesInProgramLocale(edit);
        edit->setDateRange(kCheckDateMin, kCheckDateMax);
        // A date nobody set keeps the stored bytes; a change by anyone marks it
        // as set, and the editor shows dates of its range again.
        connect(edit, &QDateEdit::dateChanged, edit, [edit] {
            if (!edit->property(kUnsetDate).toBool())
                return;
            edit->setProperty(kUnsetDate, false);
            edit->setSpecialValueText(QString());
            edit->setMinimumDate(kCheckDateMin);
        });
        return edit;
    };
    // Each combo is watched, named after its row, filled, and starts on its first entry.
    auto combo = [this, widgets](QTypeTable table, const char *sBase, int iRow,
                                 const QList<codes::TComboItem> &items, QWidget *parent) {
        auto *cb = new QComboBox(parent);
        watchCombo(cb);
        widgets(table, iRow).combo = cb;
        cb->setObjectName(rowwidgets::rowName(sBase, iRow));
        fillCombo(cb, items);
        cb->setCurrentIndex(0);
        return cb;
    };
    if (QTableWidget *flow = m_w.tableFlowmeters) {
        // Column 3 and the power-control column 8 are fitted before the widgets go in;
        // fitDeviceColumns widens them again afterwards.
        flow->resizeColumnToContents(3);
        flow->resizeColumnToContents(8);
        for (int r = 0; r < m_layout.iFlowmeterRows; ++r)
            flow->setCellWidget(r, 7, dateEdit(typeTableFlowmeters, "dateEditFlow", r));
        for (int r = 0; r < m_layout.iFlowmeterRows; ++r)
            flow->setCellWidget(r, 8,
                                combo(typeTableFlowmeters, "cbPowCtrl", r, codes::powCtrlItems(), this));
    }
    if (QTableWidget *term = m_w.tableTermometers) {
        for (int r = 0; r < m_layout.iTermometerRows; ++r)
            term->setCellWidget(r, 7, dateEdit(typeTableTermometers, "dateEditTerm", r));
        for (int r = 0; r < m_layout.iTermometerRows; ++r)
            term->setCellWidget(
                r, 2, combo(typeTableTermometers, "cbNSC", r, codes::nscItems(m_layout.iDevType), this));
    }
    // The pressure combo goes in column 2 and the date in column 3; the combo is created with the
    // table as parent, the other widgets with the window, and setCellWidget hands each of them to
    // the table.
    if (QTableWidget *press = m_w.tablePressuremeters) {
        for (int r = 0; r < m_layout.iPressuremeterRows; ++r) {
            press->setCellWidget(r, 2,
                                 combo(typeTablePressuremeters, "cbTypePressuremeter", r,
                                       codes::currentRangeItems(m_layout.iDevType), press));
            press->setCellWidget(r, 3, dateEdit(typeTablePressuremeters, "dateEditPress", r));
        }
    }
}

// First fits each column to its text, then widens it to the widest cell widget's size hint. For
// example, a column fitted to 60 that holds a date edit with a hint of 95 becomes 95.
void QManualConfigBase::fitDeviceColumns()
{
    for (QTypeTable t : kDeviceTables) {
        QTableWidget *table = deviceTable(t);
        if (!table)
            continue;
        table->resizeColumnsToContents();
        for (int c = 0; c < table->columnCount(); ++c)
            for (int r = 0; r < table->rowCount(); ++r)
                if (const QWidget *w = table->cellWidget(r, c))
                    table->setColumnWidth(c, qMax(table->columnWidth(c), w->sizeHint().width()));
    }
}

void QManualConfigBase::makeConnections()
{
    for (QTypeTable t : kParamTables) {
        QTableWidget *table = paramTable(t);
        if (!table)
            continue;
        // Parameter and device tables share the change slot but have separate double-click slots.
        connect(table, &QTableWidget::cellDoubleClicked, this, &QManualConfigBase::cellDblClicked);
        connect(table, &QTableWidget::cellChanged, this, &QManualConfigBase::table_cellChanged);
    }
    if (m_w.cbUnitsPress)
        connect(m_w.cbUnitsPress, qOverload<int>(&QComboBox::activated), this,
                &QManualConfigBase::on_cbUnitsPress_activated);
    for (QTypeTable t : kDeviceTables) {
        QTableWidget *table = deviceTable(t);
        if (!table)
            continue;
        connect(table, &QTableWidget::cellChanged, this, &QManualConfigBase::table_cellChanged);
        connect(table, &QTableWidget::cellDoubleClicked, this, &QManualConfigBase::cellDblClicked_meters);
    }
}

void QManualConfigBase::moveToCenter()
{
    ui::moveToCenter(this);
}

// ---- layout modes ---------------------------------------------------------------------

void QManualConfigBase::fitToSmallScreens()
{
    // Each page scrolls instead of squeezing its groups below their own
    // height, so a 1366x768 screen shows every field whole.
    if (QTabWidget *tabs = m_w.tabWidget) {
        // Taking tabs out and putting them back moves the current tab, so it is restored after the
        // loop.
        const int iCurrent = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            QWidget *page = tabs->widget(i);
            // A page that is already a scroll area is skipped, so a second call wraps nothing
            // twice.
            if (!page || qobject_cast<QScrollArea *>(page))
                continue;
            const QString sTitle = tabs->tabText(i);
            const QIcon icon = tabs->tabIcon(i);
            auto *area = new QScrollArea;
            area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
            area->setWidgetResizable(true);
            area->setFrameShape(QFrame::NoFrame);
            // The tab is removed before setWidget reparents the page, and the area is inserted at
            // the same index with the same title and icon. The tab count never changes, so the
            // loop still visits every page once.
            tabs->removeTab(i);
            area->setWidget(page);
            tabs->insertTab(i, area, icon, sTitle);
        }
        tabs->setCurrentIndex(iCurrent);
    }
    if (m_w.gbParameters)
        m_w.gbParameters->setMinimumHeight(0); // its groups' own heights hold
}

void QManualConfigBase::fitGroupTitles(int iMinWidth)
{
    // Group titles are set in a wide bold face: each group is at least as wide as its title.
    int iWidest = titleWidth(m_w.gbParameters);
    for (QGroupBox *gb : m_w.commonGroups) {
        if (!gb)
            continue;
        gb->setMinimumWidth(titleWidth(gb));
        iWidest = qMax(iWidest, titleWidth(gb));
    }
    if (m_w.gbParameters) {
        // The column holds its groups side by side in the small-monitor
        // layout: it is as wide as its layout needs for their titles.
        int iLayout = 0;
        if (QLayout *layout = m_w.gbParameters->layout()) {
            // Invalidated first, so the minimum size reflects groups moved into the layout just
            // now.
            layout->invalidate();
            iLayout = layout->totalMinimumSize().width();
        }
        // The largest of the three wins: with a minimum of 298, a widest title of 250 (266 with
        // its margin) and a layout minimum of 310, the width is 310.
        const int iWidth = std::max({iMinWidth, iWidest + 16, iLayout});
        // The maximum is only ever raised, never lowered, so it never ends up below the new
        // minimum.
        m_w.gbParameters->setMaximumWidth(qMax(m_w.gbParameters->maximumWidth(), iWidth));
        m_w.gbParameters->setMinimumWidth(iWidth);
    }
}

// The mode is stored before any arrangement, and a mode the window does not arrange is stored too.
filewrite::TWriteResult QManualConfigBase::applyLineUp(int iMode)
{
    // A failed write keeps the old file whole; the window is arranged all the same.
    const filewrite::TWriteResult written = filewrite::writeIniValues(
        programdir::file(QStringLiteral("cfg/ui.ini")),
        {{QStringLiteral("main/lineUpManualconfig"), iMode & 0xFF}}, filewrite::TPlace::ProgramFile);
    // The default 8 read from the settings ends here, with the groups left where the form placed
    // them.
    if (iMode != 0 && iMode != 1)
        return written; // any other mode keeps the designed arrangement
    // A form missing any of these four layouts keeps its own arrangement.
    if (!m_w.gridLayout_2 || !m_w.horizontalLayout || !m_w.horizontalLayout_2 || !m_w.gridLayout_25)
        return written; // a form without the two arrangements

    // The slider columns come out of their rows before the groups are moved, and they stay without
    // an owner unless the big layout adds them back.
    takeOutLayout(m_w.horizontalLayout, m_w.verticalLayout_15);
    takeOutLayout(m_w.horizontalLayout_2, m_w.verticalLayout_16);
    const bool bBig = iMode == 0;
    if (m_w.actionViewBigMonitor)
        m_w.actionViewBigMonitor->setChecked(bBig);
    if (m_w.actionSmallMonitor)
        m_w.actionSmallMonitor->setChecked(!bBig);
    // Every group is taken out of whatever layout holds it, so groups already placed by an earlier
    // call are placed again rather than twice.
    for (QGroupBox *gb : m_w.paramGroups)
        takeOut(gb);
    for (QGroupBox *gb : m_w.commonGroups)
        takeOut(gb);
    const auto group = [this](QTypeTable t) { return m_w.paramGroups[size_t(t)]; };
    if (bBig) {
        QHBoxLayout *row1 = m_w.horizontalLayout;
        row1->addWidget(group(typeTableVol));
        if (m_w.verticalLayout_15)
            row1->addLayout(m_w.verticalLayout_15);
        row1->addWidget(group(typeTableTemp));
        // Stretch 124 : 0 : 160 splits the first row between the volume group, the slider column
        // and the temperature group; the first slider later replaces the 124.
        row1->setStretch(0, 124);
        row1->setStretch(1, 0);
        row1->setStretch(2, 160);
        // The pressure group spans row 1, columns 0 and 1, of the grid.
        m_w.gridLayout_2->addWidget(group(typeTablePress), 1, 0, 1, 2, Qt::AlignVertical_Mask);
        QHBoxLayout *row2 = m_w.horizontalLayout_2;
        row2->addWidget(group(typeTableMass));
        if (m_w.verticalLayout_16)
            row2->addLayout(m_w.verticalLayout_16);
        row2->addWidget(group(typeTableEnergy));
        row2->setStretch(0, 160);
        row2->setStretch(1, 0);
        row2->setStretch(2, 133);
        if (m_w.tabWidget_2)
            m_w.tabWidget_2->hide();
        // The stretch sliders and their check boxes exist only in the big layout.
        setShown({m_w.checkBox, m_w.verticalSlider, m_w.checkBox_2, m_w.verticalSlider_2}, true);
        // Icon sizes change only when the model gives a valid size; otherwise the buttons keep the
        // sizes they have.
        if (m_layout.bigMonitorButtonIcons.isValid())
            setButtonIcons(m_layout.bigMonitorButtonIcons);
        // In the big layout the common groups are stacked in one column, in their lookup order.
        for (int i = 0; i < int(m_w.commonGroups.size()); ++i)
            if (m_w.commonGroups[size_t(i)])
                m_w.gridLayout_25->addWidget(m_w.commonGroups[size_t(i)], i, 0, 1, 1, Qt::AlignVCenter);
        if (m_w.gbParameters)
            m_w.gbParameters->setMinimumWidth(298);
        fitGroupTitles(298);
        return written;
    }
    // In the small layout each parameter group goes to the page layout of its own kind in the
    // second tab widget.
    for (QTypeTable t : kParamTables)
        if (m_w.tabLayouts[size_t(t)] && group(t))
            m_w.tabLayouts[size_t(t)]->addWidget(group(t));
    if (m_w.tabWidget_2)
        m_w.tabWidget_2->show();
    setShown({m_w.checkBox, m_w.verticalSlider, m_w.checkBox_2, m_w.verticalSlider_2}, false);
    setButtonIcons(QSize(80, 80));
    // One cell per common group: the first three take column 0, rows 0 to 2, and the other four
    // take column 1, rows 0 to 3.
    static const int kCells[7][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}};
    for (int i = 0; i < int(m_w.commonGroups.size()); ++i)
        if (m_w.commonGroups[size_t(i)])
            m_w.gridLayout_25->addWidget(m_w.commonGroups[size_t(i)], kCells[i][0], kCells[i][1], 1, 1,
                                         Qt::AlignVCenter);
    if (m_w.gbParameters)
        m_w.gbParameters->setMinimumWidth(560);
    fitGroupTitles(560);
    return written;
}

// A choice from the menu: a failed store is reported at once, unlike at start, where the report is
// queued.
void QManualConfigBase::chooseLineUp(int iMode)
{
    const filewrite::TWriteResult written = applyLineUp(iMode);
    if (!written.bOk)
        sayLineUpNotKept(written);
}

// The message names the settings path in native separators and puts the write's own error on a
// second line.
void QManualConfigBase::sayLineUpNotKept(const filewrite::TWriteResult &written)
{
    // The system's words go to the log first; the status line ends with the user's.
    if (!written.sDetail.isEmpty())
        emit sigSystemDetail(written.sDetail);
    emit sigError(tr("The arrangement of the editor windows (for a small or a big monitor) has not been "
                     "saved to %1; the next editor window will open in the one saved before")
                      .arg(QDir::toNativeSeparators(programdir::file(QStringLiteral("cfg/ui.ini")))) +
                  QLatin1Char('\n') + written.sError);
}

// Both the add and the remove buttons of every parameter table get the same size; missing buttons
// are skipped.
void QManualConfigBase::setButtonIcons(const QSize &size)
{
    for (QTypeTable t : kParamTables)
        for (QPushButton *pb : {m_w.pbAdd[size_t(t)], m_w.pbRemove[size_t(t)]})
            if (pb)
                pb->setIconSize(size);
}

void QManualConfigBase::on_verticalSlider_sliderMoved(int) {}
void QManualConfigBase::on_verticalSlider_2_sliderMoved(int) {}
// The box only enables or disables its slider; the arrangement stays as it is.
void QManualConfigBase::on_checkBox_clicked(bool checked)
{
    if (m_w.verticalSlider)
        m_w.verticalSlider->setEnabled(checked);
}
void QManualConfigBase::on_checkBox_2_clicked(bool checked)
{
    if (m_w.verticalSlider_2)
        m_w.verticalSlider_2->setEnabled(checked);
}
// Sets the stretch of the first item in the first row, the volume group in the big layout, against
// the 160 of the temperature group.
void QManualConfigBase::on_verticalSlider_valueChanged(int value)
{
    if (m_w.horizontalLayout)
        m_w.horizontalLayout->setStretch(0, value);
}
void QManualConfigBase::on_verticalSlider_2_valueChanged(int value)
{
    if (m_w.horizontalLayout_2)
        m_w.horizontalLayout_2->setStretch(0, value);
}
// Mode 0 is the big-monitor arrangement and mode 1 the small-monitor one.
void QManualConfigBase::on_actionViewBigMonitor_triggered()
{
    chooseLineUp(0);
}
void QManualConfigBase::on_actionSmallMonitor_triggered()
{
    chooseLineUp(1);
}

// ---- keys ------------------------------------------------------------------------------

bool QManualConfigBase::eventFilter(QObject *obj, QEvent *event)
{
    // Without combo watching, every filtered event goes through showObjectName.
    if (!m_layout.bObjectNameOfCombo)
        windowkeys::showObjectName(this, obj, event);
    // The event is mapped to a command; anything that is not a command falls to the default case
    // and passes on.
    switch (windowkeys::commandOf(event)) {
    case windowkeys::cmdObjectNames:
        if (m_layout.bObjectNameOfCombo)
            windowkeys::toggleObjectNamesNamingCombo(this, obj, tr("Information"));
        else
            windowkeys::toggleObjectNames(this, tr("Information"));
        // Returns false, so the event still reaches its object after the names are toggled.
        return false;
    case windowkeys::cmdSubsystColour: {
        // A cancelled colour dialog changes nothing.
        QString sNotSaved;
        QString sSystemSaid;
        if (windowkeys::chooseSystColour(this, tr("Select a color"), &sNotSaved, &sSystemSaid))
            markParamsToSyst();
        // The system's words go to the log first; the status line ends
        // with the user's.
        if (!sSystemSaid.isEmpty())
            emit sigSystemDetail(sSystemSaid);
        if (!sNotSaved.isEmpty())
            emit sigError(sNotSaved);
        // Only the colour command consumes its event; every other command lets it go on.
        return true;
    }
    case windowkeys::cmdEscape:
        // Escape closes a catalogue combo, and the key still goes on to the combo.
        if (auto *combo = qobject_cast<QComboBox *>(obj))
            closeCatalogueCombo(combo);
        return false;
    case windowkeys::cmdLockInArchive:
        windowkeys::toggleLockInArchive(this, tr("Warning"), tr("bLockParamInArch="));
        return false;
    default:
        return false;
    }
}

void QManualConfigBase::closeEvent(QCloseEvent *event)
{
    // Once bFinished is set, the window closes without asking.
    if (bFinished) {
        event->accept();
        return;
    }
    const QMessageBox::StandardButton answer = QUiService::instance()->message(
        this, QMessageBox::Warning, tr("Attention"), tr("Close window and save data to data base?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    switch (answer) {
    case QMessageBox::Yes:
        // A refused or failed accept keeps the window open; a stored one has closed it already.
        if (on_actionAccept_triggered() == -1)
            event->ignore();
        else
            event->accept();
        return;
    case QMessageBox::No:
        on_actionDecline_triggered();
        event->accept();
        return;
    // Cancel, and closing the message box, keep the window open.
    default:
        event->ignore();
        return;
    }
}

// The base hooks do nothing; checkModelForm accepts, so a model without checks of its own always
// passes.
void QManualConfigBase::loadBeforeRows(const loadrules::TLoadPlan &) {}
void QManualConfigBase::loadAfterRows(const loadrules::TLoadPlan &) {}
void QManualConfigBase::readModelForm(form::TFormState &) const {}
bool QManualConfigBase::checkModelForm()
{
    return true;
}
// The base ignores a change of pressure unit; models that convert values override this.
void QManualConfigBase::pressureUnitChanged(int, int) {}
