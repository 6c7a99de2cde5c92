#include "qmanualconfigbase.h"

#include "app/uiservice.h"
#include "images/derived.h"
#include "rowwidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace editorlogic;

namespace {

constexpr int kRowHeight = 30;
constexpr QTypeTable kParamTables[] = {typeTableVol, typeTableTemp, typeTablePress, typeTableMass,
                                       typeTableEnergy};

/// A header label: a translated text, optionally followed by an untranslated suffix.
struct THeader {
    const char *sText;
    const char *sSuffix = nullptr;
};

/// How the constructor dresses a table: its labels, the columns sized to
/// their contents (from `iResizeFrom` on, -1 none; before or after the fixed
/// widths) and the fixed section widths (column, width).
struct TTableDress {
    QList<THeader> headers;
    int iResizeFrom;
    bool bResizeLast;
    QList<QPair<int, int>> widths;
};

const THeader kName{QT_TRANSLATE_NOOP("QManualConfig", "Name")};
const THeader kTypeSource{QT_TRANSLATE_NOOP("QManualConfig", "Type source")};
const THeader kSource{QT_TRANSLATE_NOOP("QManualConfig", "  Source  ")};
const THeader kEmergency{QT_TRANSLATE_NOOP("QManualConfig", "emergency\nsituation")};
const THeader kSubsystem{QT_TRANSLATE_NOOP("QManualConfig", "Subsystem")};

TTableDress paramDress(QTypeTable table)
{
    switch (table) {
    case typeTableVol:
        return {{kName,
                 kTypeSource,
                 kSource,
                 kEmergency,
                 {QT_TRANSLATE_NOOP("QManualConfig", "Start mark\nof ES, m3/h")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "End mark\nof ES, m3/h")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Time\naveraging")},
                 kSubsystem},
                0,
                true,
                {{0, 55}, {1, 115}, {2, 100}, {3, 115}}};
    case typeTableTemp:
        return {{kName,
                 kTypeSource,
                 kSource,
                 kEmergency,
                 {QT_TRANSLATE_NOOP("QManualConfig", "Start mark\nof ES,"), " °C"},
                 {QT_TRANSLATE_NOOP("QManualConfig", "End mark\nof ES,"), " °C"},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Coherence type")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Ch.\ncoherence")},
                 kSubsystem},
                1,
                false,
                {{0, 70}, {1, 100}, {2, 100}, {3, 115}, {6, 115}}};
    case typeTablePress:
        return {{kName,
                 kTypeSource,
                 kSource,
                 kEmergency,
                 {QT_TRANSLATE_NOOP("QManualConfig", "Start mark\nof ES, kgf/sm2")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "End mark\nof ES,kgf/sm2")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "At min current,\nkgf/sm2")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "At max current,\nkgf/sm2")},
                 kSubsystem},
                1,
                false,
                {{0, 70}, {1, 100}, {2, 100}, {3, 115}}};
    case typeTableMass:
        return {{kName,
                 kTypeSource,
                 kSource,
                 kEmergency,
                 {QT_TRANSLATE_NOOP("QManualConfig", "Setpoint MB,\n%")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Control type")},
                 kSubsystem},
                1,
                false,
                {{0, 70}, {1, 100}, {2, 100}, {3, 115}, {5, 115}, {6, 115}}};
    case typeTableEnergy:
        return {{kName, kTypeSource, kSource, kEmergency, kSubsystem},
                1,
                false,
                {{0, 70}, {1, 100}, {2, 150}, {3, 115}, {4, 128}}};
    case typeTableFlowmeters:
        return {{kName,
                 {QT_TRANSLATE_NOOP("QManualConfig", "Number")},
                 {QT_TRANSLATE_NOOP("QManualConfig", " DU ")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Nominal\nconsumption")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Min, m3/h")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Max, m3/h")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Pulse weight,\nl/pulse (pulse/kW*h)")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Date Checking")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Power\ncontrol")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Pulse out\nnumber")}},
                -1,
                false,
                {}};
    case typeTableTermometers:
        return {{kName,
                 {QT_TRANSLATE_NOOP("QManualConfig", "Number")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "NSC")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Min,\n°C")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Max,\n°C")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Class")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Ldip")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Date Checking")}},
                -1,
                false,
                {}};
    case typeTablePressuremeters:
        return {{kName,
                 {QT_TRANSLATE_NOOP("QManualConfig", "Number")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Limits of\nmeasurement, mA")},
                 {QT_TRANSLATE_NOOP("QManualConfig", "Date Checking")}},
                -1,
                false,
                {}};
    }
    return {};
}

/// Texts a new row shows before its type builds it, where the model wants them.
QList<QPair<int, const char *>> defaultRowTexts(QTypeTable table)
{
    switch (table) {
    case typeTableTemp:
        return {{4, "0"}, {5, "150"}};
    case typeTablePress:
        return {{4, "0"}, {5, "16"}, {6, "0"}, {7, "16"}};
    default:
        return {};
    }
}

/// Takes a widget out of whatever layout below its parent holds it.
bool takeOutOfLayout(QLayout *layout, QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w) {
            delete layout->takeAt(i);
            return true;
        }
        if (item->layout() && takeOutOfLayout(item->layout(), w))
            return true;
    }
    return false;
}

void takeOut(QWidget *w)
{
    if (QWidget *parent = w->parentWidget())
        if (parent->layout())
            takeOutOfLayout(parent->layout(), w);
}

/// Takes a nested layout out of a box without deleting it.
void takeOutLayout(QBoxLayout *box, QLayout *inner)
{
    const int i = box->indexOf(inner);
    if (i < 0)
        return;
    box->takeAt(i);
    inner->setParent(nullptr);
}

QDate checkDateMin()
{
    return QDate(2014, 7, 1);
}
QDate checkDateMax()
{
    return QDate(2054, 7, 1);
}

} // namespace

QManualConfigBase::QManualConfigBase(const TManualConfigLayout &layout, std::unique_ptr<QEditorImage> image,
                                     QWidget *parent)
    : QMainWindow(parent), m_layout(layout), m_image(std::move(image))
{
}

QManualConfigBase::~QManualConfigBase()
{
    // A slider column taken out of its row by the small-monitor layout has no owner.
    if (m_w.verticalLayout_15 && !m_w.verticalLayout_15->parent())
        delete m_w.verticalLayout_15;
    if (m_w.verticalLayout_16 && !m_w.verticalLayout_16->parent())
        delete m_w.verticalLayout_16;
}

QString QManualConfigBase::trm(const char *sText) const
{
    return QCoreApplication::translate(m_layout.sContext, sText);
}

QStringList QManualConfigBase::comboTexts(const QList<codes::TComboItem> &items) const
{
    QStringList list;
    for (const codes::TComboItem &item : items)
        list << codes::itemText(item, m_layout.sContext);
    return list;
}

void QManualConfigBase::fillCombo(QComboBox *combo, const QList<codes::TComboItem> &items) const
{
    combo->addItems(comboTexts(items));
    // Entries that are shown but cannot be chosen lose every item flag.
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    for (int i = 0; i < items.size(); ++i)
        if (!items[i].bSelectable && model)
            model->item(i)->setFlags(Qt::NoItemFlags);
}

QTableWidget *QManualConfigBase::paramTable(QTypeTable table) const
{
    return (table >= typeTableVol && table <= typeTableEnergy) ? m_w.paramTables[table] : nullptr;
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

QTypeTable QManualConfigBase::senderTable() const
{
    const QObject *s = sender();
    for (QTypeTable t : kParamTables)
        if (s == m_w.paramTables[t])
            return t;
    return QTypeTable(-1);
}

// ---- construction ------------------------------------------------------------------

void QManualConfigBase::initEditor(const TManualConfigWidgets &widgets)
{
    m_w = widgets;
    setMouseTracking(true);
    m_w.tabWidget_2->hide();
    {
        QSettings settings(QDir::currentPath() + QStringLiteral("/cfg/ui.ini"), QSettings::IniFormat);
        iLineUp = settings.value(QStringLiteral("main/lineUpManualconfig"), QStringLiteral("8")).toInt();
    }
    applyLineUp(iLineUp);
    installEventFilter(this);
    setWindowTitle(trm(m_layout.sTitle));
    m_w.statusbar->hide();
    m_w.leComment->setMaxLength(g_iMaxCommentLen);
    prepareParamTables();
    prepareDeviceTables();
    makeConnections();
    moveToCenter();
}

void QManualConfigBase::prepareParamTables()
{
    for (QTypeTable t : kParamTables) {
        QTableWidget *table = m_w.paramTables[t];
        const TTableDress dress = paramDress(t);
        QStringList labels;
        for (const THeader &h : dress.headers)
            labels << trm(h.sText) + QString::fromUtf8(h.sSuffix ? h.sSuffix : "");
        table->verticalHeader()->setDefaultSectionSize(kRowHeight);
        table->setColumnCount(labels.size());
        table->setHorizontalHeaderLabels(labels);
        if (!dress.bResizeLast)
            for (int c = dress.iResizeFrom; c >= 0 && c < table->columnCount(); ++c)
                table->resizeColumnToContents(c);
        for (const auto &w : dress.widths)
            table->setColumnWidth(w.first, w.second);
        if (dress.bResizeLast)
            table->resizeColumnsToContents();
    }
    m_w.paramTables[typeTableVol]->setMouseTracking(true);
    m_w.paramTables[typeTableVol]->installEventFilter(this);
    fillCombo(m_w.cbUnitsPress, codes::unitsPressItems(m_layout.iDevType));
    fillCombo(m_w.cbUnitsEnergy, codes::unitsEnergyItems());
    m_w.tableSubsyst->setHorizontalHeaderLabels({trm(kName.sText)});
}

void QManualConfigBase::prepareDeviceTables()
{
    const struct {
        QTypeTable kind;
        int iRows;
    } kDevices[] = {{typeTableFlowmeters, m_layout.iFlowmeterRows},
                    {typeTableTermometers, m_layout.iTermometerRows},
                    {typeTablePressuremeters, m_layout.iPressuremeterRows}};
    for (const auto &d : kDevices) {
        QTableWidget *table = deviceTable(d.kind);
        QStringList labels;
        for (const THeader &h : paramDress(d.kind).headers)
            labels << trm(h.sText);
        table->setColumnCount(labels.size());
        table->setRowCount(d.iRows);
        table->setHorizontalHeaderLabels(labels);
        QStringList rows;
        for (int r = 0; r < d.iRows; ++r)
            rows << QString::number(r + 1);
        table->setVerticalHeaderLabels(rows);
        for (int r = 0; r < d.iRows; ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                table->setItem(r, c, newItem());
    }

    auto dateEdit = [this](const char *sBase, int iRow) {
        auto *edit = new QDateEdit(this);
        edit->setObjectName(rowwidgets::rowName(sBase, iRow));
        edit->setDateRange(checkDateMin(), checkDateMax());
        return edit;
    };
    auto combo = [this](const char *sBase, int iRow, const QList<codes::TComboItem> &items, QWidget *parent) {
        auto *cb = new QComboBox(parent);
        cb->setObjectName(rowwidgets::rowName(sBase, iRow));
        fillCombo(cb, items);
        cb->setCurrentIndex(0);
        return cb;
    };
    m_w.tableFlowmeters->resizeColumnToContents(3);
    m_w.tableFlowmeters->resizeColumnToContents(8);
    for (int r = 0; r < m_layout.iFlowmeterRows; ++r)
        m_w.tableFlowmeters->setCellWidget(r, 7, dateEdit("dateEditFlow", r));
    for (int r = 0; r < m_layout.iFlowmeterRows; ++r)
        m_w.tableFlowmeters->setCellWidget(r, 8, combo("cbPowCtrl", r, codes::powCtrlItems(), this));
    for (int r = 0; r < m_layout.iTermometerRows; ++r)
        m_w.tableTermometers->setCellWidget(r, 7, dateEdit("dateEditTerm", r));
    for (int r = 0; r < m_layout.iTermometerRows; ++r)
        m_w.tableTermometers->setCellWidget(r, 2,
                                            combo("cbNSC", r, codes::nscItems(m_layout.iDevType), this));
    for (int r = 0; r < m_layout.iPressuremeterRows; ++r) {
        m_w.tablePressuremeters->setCellWidget(r, 2,
                                               combo("cbTypePressuremeter", r,
                                                     codes::currentRangeItems(m_layout.iDevType),
                                                     m_w.tablePressuremeters));
        m_w.tablePressuremeters->setCellWidget(r, 3, dateEdit("dateEditPress", r));
    }
}

void QManualConfigBase::makeConnections()
{
    for (QTypeTable t : kParamTables)
        connect(m_w.paramTables[t], &QTableWidget::cellDoubleClicked, this,
                &QManualConfigBase::cellDblClicked);
    for (QTypeTable t : kParamTables)
        if (t != typeTableEnergy || m_layout.bEnergyCellCheck)
            connect(m_w.paramTables[t], &QTableWidget::cellChanged, this,
                    &QManualConfigBase::table_cellChanged);
    for (QTableWidget *table : {m_w.tableFlowmeters, m_w.tableTermometers, m_w.tablePressuremeters}) {
        connect(table, &QTableWidget::cellChanged, this, &QManualConfigBase::table_cellChanged);
        connect(table, &QTableWidget::cellDoubleClicked, this, &QManualConfigBase::cellDblClicked_meters);
    }
}

void QManualConfigBase::moveToCenter()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void QManualConfigBase::loadCfgToForm()
{
    // The loader of the form comes with the editor's loading; what the form
    // needs from it now is only that the configuration is not yet dealt with.
    bFinished = false;
}

bool QManualConfigBase::eventFilter(QObject *obj, QEvent *event)
{
    // The editor's key commands come with its window behaviour; until then
    // every watched event passes on.
    return QMainWindow::eventFilter(obj, event);
}

// ---- layout modes ---------------------------------------------------------------------

void QManualConfigBase::applyLineUp(int iMode)
{
    {
        QSettings settings(QDir::currentPath() + QStringLiteral("/cfg/ui.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("main/lineUpManualconfig"), iMode & 0xFF);
    }
    if (iMode != 0 && iMode != 1)
        return; // any other mode keeps the designed arrangement

    takeOutLayout(m_w.horizontalLayout, m_w.verticalLayout_15);
    takeOutLayout(m_w.horizontalLayout_2, m_w.verticalLayout_16);
    const bool bBig = iMode == 0;
    m_w.actionViewBigMonitor->setChecked(bBig);
    m_w.actionSmallMonitor->setChecked(!bBig);
    for (QGroupBox *gb : m_w.paramGroups)
        takeOut(gb);
    for (QGroupBox *gb : m_w.commonGroups)
        takeOut(gb);
    if (bBig) {
        QHBoxLayout *row1 = m_w.horizontalLayout;
        row1->addWidget(m_w.paramGroups[typeTableVol]);
        row1->addLayout(m_w.verticalLayout_15);
        row1->addWidget(m_w.paramGroups[typeTableTemp]);
        row1->setStretch(0, 124);
        row1->setStretch(1, 0);
        row1->setStretch(2, 160);
        m_w.gridLayout_2->addWidget(m_w.paramGroups[typeTablePress], 1, 0, 1, 2, Qt::AlignVertical_Mask);
        QHBoxLayout *row2 = m_w.horizontalLayout_2;
        row2->addWidget(m_w.paramGroups[typeTableMass]);
        row2->addLayout(m_w.verticalLayout_16);
        row2->addWidget(m_w.paramGroups[typeTableEnergy]);
        row2->setStretch(0, 160);
        row2->setStretch(1, 0);
        row2->setStretch(2, 133);
        m_w.tabWidget_2->hide();
        for (QWidget *w : std::initializer_list<QWidget *>{m_w.checkBox, m_w.verticalSlider, m_w.checkBox_2,
                                                           m_w.verticalSlider_2})
            w->show();
        for (int i = 0; i < int(m_w.commonGroups.size()); ++i)
            m_w.gridLayout_25->addWidget(m_w.commonGroups[i], i, 0, 1, 1, Qt::AlignVCenter);
        m_w.gbParameters->setMinimumWidth(298);
        return;
    }
    for (QTypeTable t : kParamTables)
        m_w.tabLayouts[t]->addWidget(m_w.paramGroups[t]);
    m_w.tabWidget_2->show();
    for (QWidget *w : std::initializer_list<QWidget *>{m_w.checkBox, m_w.verticalSlider, m_w.checkBox_2,
                                                       m_w.verticalSlider_2})
        w->hide();
    for (QTypeTable t : kParamTables) {
        m_w.pbAdd[t]->setIconSize(QSize(80, 80));
        m_w.pbRemove[t]->setIconSize(QSize(80, 80));
    }
    static const int kCells[7][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}};
    for (int i = 0; i < int(m_w.commonGroups.size()); ++i)
        m_w.gridLayout_25->addWidget(m_w.commonGroups[i], kCells[i][0], kCells[i][1], 1, 1, Qt::AlignVCenter);
    m_w.gbParameters->setMinimumWidth(560);
}

void QManualConfigBase::on_verticalSlider_sliderMoved(int) {}
void QManualConfigBase::on_verticalSlider_2_sliderMoved(int) {}
void QManualConfigBase::on_checkBox_clicked(bool checked)
{
    m_w.verticalSlider->setEnabled(checked);
}
void QManualConfigBase::on_checkBox_2_clicked(bool checked)
{
    m_w.verticalSlider_2->setEnabled(checked);
}
void QManualConfigBase::on_verticalSlider_valueChanged(int value)
{
    m_w.horizontalLayout->setStretch(0, value);
}
void QManualConfigBase::on_verticalSlider_2_valueChanged(int value)
{
    m_w.horizontalLayout_2->setStretch(0, value);
}
void QManualConfigBase::on_actionViewBigMonitor_triggered()
{
    applyLineUp(0);
}
void QManualConfigBase::on_actionSmallMonitor_triggered()
{
    applyLineUp(1);
}

// ---- cells ----------------------------------------------------------------------------

QTableWidgetItem *QManualConfigBase::newItem(const QString &sText) const
{
    auto *item = new QTableWidgetItem(sText);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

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

void QManualConfigBase::table_cellChanged(int, int)
{
    // Cell checks come with the editor's validation.
}

void QManualConfigBase::cellDblClicked_meters(int, int)
{
    // Catalogue choices in the device tables come with the device tables' editing.
}

// ---- adding and removing rows -----------------------------------------------------------

void QManualConfigBase::on_pbAddCons_clicked()
{
    addRow(typeTableVol);
}
void QManualConfigBase::on_pbAddTemp_clicked()
{
    addRow(typeTableTemp);
}
void QManualConfigBase::on_pbAddPess_clicked()
{
    addRow(typeTablePress);
}
void QManualConfigBase::on_pbAddMass_clicked()
{
    addRow(typeTableMass);
}
void QManualConfigBase::on_pbAddEnerg_clicked()
{
    addRow(typeTableEnergy);
}
void QManualConfigBase::on_pbRemoveCons_clicked()
{
    removeRow(typeTableVol);
}
void QManualConfigBase::on_pbRemoveTemp_clicked()
{
    removeRow(typeTableTemp);
}
void QManualConfigBase::on_pbRemovePress_clicked()
{
    removeRow(typeTablePress);
}
void QManualConfigBase::on_pbRemoveMass_clicked()
{
    removeRow(typeTableMass);
}
void QManualConfigBase::on_pbRemoveEnerg_clicked()
{
    removeRow(typeTableEnergy);
}

void QManualConfigBase::addRow(QTypeTable typeTable)
{
    QTableWidget *table = paramTable(typeTable);
    const int n = table->rowCount();
    table->insertRow(n);
    table->setCurrentCell(n, 0);
    const QLatin1Char cLetter(editorlogic::paramTable(typeTable)->cLetter);
    table->setVerticalHeaderItem(n, new QTableWidgetItem(cLetter + QString::number(n + 1)));
    // The order matters: the cell editor and the type handler look at what
    // the row already holds.
    switch (typeTable) {
    case typeTableVol:
        addEmergencyCombo(table, typeTable, n);
        addTypeCombo(table, n);
        addRowItems(table, typeTable, n);
        break;
    case typeTableTemp:
        addTypeCombo(table, n);
        addEmergencyCombo(table, typeTable, n);
        addCoherenceCombos(table, n);
        addRowItems(table, typeTable, n);
        break;
    case typeTablePress:
        addTypeCombo(table, n);
        addEmergencyCombo(table, typeTable, n);
        addRowItems(table, typeTable, n);
        break;
    default:
        addTypeCombo(table, n);
        addRowItems(table, typeTable, n);
        addEmergencyCombo(table, typeTable, n);
        break;
    }
    m_w.pbAdd[typeTable]->setEnabled(table->rowCount() < kChannelsPerTable);
    m_w.pbRemove[typeTable]->setEnabled(true);
    if (QComboBox *type = rowwidgets::find(this, rowType, typeTable, n))
        type->setCurrentIndex(0);
}

void QManualConfigBase::addTypeCombo(QTableWidget *table, int iRow)
{
    // The cell editor builds the type combo, as a double click on the cell would.
    emit table->cellDoubleClicked(iRow, 1);
}

QComboBox *QManualConfigBase::addEmergencyCombo(QTableWidget *table, QTypeTable typeTable, int iRow)
{
    auto *combo = new QComboBox(table);
    fillCombo(combo, codes::emergencyItems(typeTable));
    combo->setCurrentIndex(0);
    const bool bRowInWhatsThis = typeTable == typeTableMass || typeTable == typeTableEnergy;
    rowwidgets::place(table, combo, rowEmergency, typeTable, iRow, bRowInWhatsThis);
    if (typeTable == typeTableMass)
        connect(combo, qOverload<int>(&QComboBox::activated), this, &QManualConfigBase::emergencyMassChanged);
    else if (typeTable != typeTableEnergy)
        connect(combo, qOverload<int>(&QComboBox::activated), this, &QManualConfigBase::emerCtrlChange);
    return combo;
}

void QManualConfigBase::addCoherenceCombos(QTableWidget *table, int iRow)
{
    auto *type = new QComboBox(table);
    fillCombo(type, codes::coherenceTypeItems());
    type->setCurrentIndex(0);
    rowwidgets::place(table, type, rowCoherenceType, typeTableTemp, iRow, false);
    auto *channel = new QComboBox(table);
    for (int i = 1; i <= kChannelsPerTable; ++i)
        channel->addItem(QString::number(i));
    channel->setCurrentIndex(0);
    rowwidgets::place(table, channel, rowCoherenceChannel, typeTableTemp, iRow, false);
}

void QManualConfigBase::addRowItems(QTableWidget *table, QTypeTable typeTable, int iRow)
{
    const int iLast = table->columnCount() - 1;
    QList<QPair<int, const char *>> texts;
    if (m_layout.bDefaultMarksOnAdd)
        texts = defaultRowTexts(typeTable);
    for (int c = 0; c <= iLast; ++c) {
        QTableWidgetItem *item = newItem();
        for (const auto &t : texts)
            if (t.first == c)
                item->setText(QLatin1String(t.second));
        // The volumes' "Subsystem" cell stays editable until the marks are drawn.
        if (c == iLast && typeTable != typeTableVol)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        table->setItem(iRow, c, item);
    }
}

void QManualConfigBase::removeRow(QTypeTable typeTable)
{
    QTableWidget *table = paramTable(typeTable);
    const int r = table->currentRow();
    if (r < 0)
        return;
    const char cLetter = editorlogic::paramTable(typeTable)->cLetter;
    const QStringList names = systemsWithParam(QLatin1Char(cLetter) + QString::number(r));
    if (!names.isEmpty()) {
        QString sText = trm(QByteArray("Parameter ").append(cLetter).constData()) + QString::number(r + 1) +
                        trm(" is being contained in folowing systems:\n");
        for (const QString &name : names)
            sText += name + QLatin1Char('\n');
        sText += trm("Remove parameter from all systems first");
        ui::warning(this, trm("Warning"), sText);
        return;
    }
    if (m_layout.bClearRecordOnRemove)
        m_image->clearRecord(typeTable, r);
    else
        m_image->clearName(typeTable, r);
    rowwidgets::retireRow(table, r);
    switch (typeTable) {
    case typeTableVol:
        renameControlsCons();
        break;
    case typeTableTemp:
        renameControlsTemp();
        break;
    case typeTablePress:
        renameControlsPress();
        break;
    case typeTableMass:
        renameControlsMass();
        break;
    default:
        renameControlsEnerg();
        break;
    }
    table->removeRow(r);
    renameRowsTable(typeTable);
    m_w.pbRemove[typeTable]->setEnabled(table->rowCount() > 0);
    m_w.pbAdd[typeTable]->setEnabled(true);
    markParamsToSyst();
}

void QManualConfigBase::renameControlsCons()
{
    renumberBelowCurrent(typeTableVol);
}
void QManualConfigBase::renameControlsTemp()
{
    renumberBelowCurrent(typeTableTemp);
}
void QManualConfigBase::renameControlsPress()
{
    renumberBelowCurrent(typeTablePress);
}
void QManualConfigBase::renameControlsMass()
{
    renumberBelowCurrent(typeTableMass);
}
void QManualConfigBase::renameControlsEnerg()
{
    renumberBelowCurrent(typeTableEnergy);
}

void QManualConfigBase::renumberBelowCurrent(QTypeTable typeTable)
{
    QTableWidget *table = paramTable(typeTable);
    const int r = table->currentRow();
    const int n = table->rowCount();
    auto number = [table](int row, int column) {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? cellNumber(item->text()) : 0.0f;
    };
    for (int p = r + 1; p < n; ++p) {
        const QComboBox *type = rowwidgets::find(this, rowType, typeTable, p);
        const TTypePlan *plan = type ? typePlan(typeTable, type->currentIndex(), m_layout.iDevType) : nullptr;
        const float fConst = number(p, 2);
        const float fSetpoint = number(p, 4);
        rowwidgets::renumber(this, typeTable, p, p - 1);
        m_image->moveUp(typeTable, p, plan ? plan->role : roleOther, fConst, fSetpoint);
    }
    m_image->setUse(typeTable, quint8(n), tableArchiveMask(table));
}

void QManualConfigBase::renameRowsTable(QTypeTable typeTable)
{
    QTableWidget *table = paramTable(typeTable);
    if (!table)
        return;
    const QLatin1Char cLetter(editorlogic::paramTable(typeTable)->cLetter);
    for (int i = 0; i < table->rowCount(); ++i)
        table->setVerticalHeaderItem(i, new QTableWidgetItem(cLetter + QString::number(i + 1)));
    if (table->rowCount() > 0)
        table->selectRow(table->rowCount() - 1);
}

quint32 QManualConfigBase::tableArchiveMask(QTableWidget *tbl)
{
    return structUseWord(tbl->rowCount(), bLockParamInArch);
}

// ---- subsystems -----------------------------------------------------------------------

QStringList QManualConfigBase::systemsWithParam(QString sParam)
{
    QStringList names;
    const TParamTable *t = sParam.isEmpty() ? nullptr : paramTableOfLetter(sParam.at(0));
    if (!t)
        return names;
    const quint8 iCode = archCode(t->table, sParam.mid(1).toInt());
    for (int s : subsystemsHolding(m_image->systDescription(), iCode))
        names << m_image->systName(s);
    return names;
}

void QManualConfigBase::markParamsToSyst()
{
    const TCellLook look{true, false, true, false};
    for (QTypeTable t : kParamTables) {
        QTableWidget *table = m_w.paramTables[t];
        for (int r = 0; r < table->rowCount(); ++r) {
            QTableWidgetItem *item = new QTableWidgetItem;
            setLook(item, look);
            table->setItem(r, table->columnCount() - 1, item);
        }
    }
    for (const TSubsystMark &mark : subsystemMarks(m_image->systDescription())) {
        QTableWidget *table = m_w.paramTables[mark.table];
        if (mark.iRow >= table->rowCount())
            continue;
        QTableWidgetItem *item = newItem(m_image->systName(mark.iSubsystem, false));
        setLook(item, look);
        item->setBackground(QBrush(g_systColor, Qt::SolidPattern));
        table->setItem(mark.iRow, table->columnCount() - 1, item);
    }
}

// ---- cell helpers ------------------------------------------------------------------------

uchar QManualConfigBase::countDevicesInTable(QTypeTable typeTable)
{
    const QTableWidget *table = deviceTable(typeTable);
    if (!table)
        return 255;
    uchar n = 0;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *item = table->item(r, 0);
        if (item && !item->text().isEmpty())
            ++n;
    }
    return n;
}

void QManualConfigBase::inputConstant(QTableWidget *table, uchar row, uchar column, double min, double max)
{
    bool bOk = false;
    const double d = QUiService::instance()->getDouble(this, trm("Iput constant value"),
                                                       trm("Input constant"), min, min, max, 3, &bOk);
    if (bOk)
        table->setItem(row, column, newItem(numberText(d)));
}

// ---- type of source --------------------------------------------------------------------------

void QManualConfigBase::cellDblClicked(int iRow, int iCol)
{
    const QTypeTable typeTable = senderTable();
    QTableWidget *table = paramTable(typeTable);
    if (!table)
        return;
    if (iCol == 1) {
        const int n = table->currentRow();
        QList<codes::TComboItem> items = codes::typeItems(typeTable, m_layout.iDevType);
        if (typeTable == typeTableVol && m_layout.bVolExtrasOnlyOwnType && g_iDevType != m_layout.iDevType)
            items = items.mid(0, 5);
        rowwidgets::remove(this, table, rowType, typeTable, n);
        auto *combo = new QComboBox(table);
        fillCombo(combo, items);
        rowwidgets::place(table, combo, rowType, typeTable, n, true);
        combo->setCurrentIndex(-1);
        void (QManualConfigBase::*handler)(int) = nullptr;
        switch (typeTable) {
        case typeTableVol:
            handler = &QManualConfigBase::typeSourceFlowChanged;
            break;
        case typeTableTemp:
            handler = &QManualConfigBase::typeSourceTempChanged;
            break;
        case typeTablePress:
            handler = &QManualConfigBase::typeSourcePressChanged;
            break;
        case typeTableMass:
            handler = &QManualConfigBase::typeSourceMassChanged;
            break;
        default:
            handler = &QManualConfigBase::typeSourceEnergChanged;
            break;
        }
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, handler);
        return;
    }
    if (iCol != 2)
        return;
    const QTableWidgetItem *typeItem = table->item(iRow, 1);
    bool bOk = false;
    const int iType = typeItem ? typeItem->text().toInt(&bOk) : 0;
    if (!bOk)
        return;
    const int iMode = formulaMode(typeTable, iType);
    if (iMode < 0)
        return;
    uchar bReplace = 0;
    if (typeTable == typeTableMass) {
        const QComboBox *emergency = rowwidgets::find(this, rowEmergency, typeTableMass, iRow);
        bReplace = emergency && emergency->currentIndex() == emergReplace;
    }
    std::array<int, 5> rows{};
    for (QTypeTable t : kParamTables)
        rows[t] = m_w.paramTables[t]->rowCount();
    const QString sFormula = m_layout.runFormula(
        iMode, uchar(iRow), typeTable, formula::dialogParams(iMode, typeTable, rows), bReplace, this);
    auto *item = new QTableWidgetItem(sFormula);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    table->setItem(iRow, iCol, item);
}

void QManualConfigBase::typeSourceFlowChanged(int iInd)
{
    typeSourceChanged(typeTableVol, iInd);
}
void QManualConfigBase::typeSourceTempChanged(int iInd)
{
    typeSourceChanged(typeTableTemp, iInd);
}
void QManualConfigBase::typeSourcePressChanged(int iInd)
{
    typeSourceChanged(typeTablePress, iInd);
}
void QManualConfigBase::typeSourceMassChanged(int iInd)
{
    typeSourceChanged(typeTableMass, iInd);
}
void QManualConfigBase::typeSourceEnergChanged(int iInd)
{
    typeSourceChanged(typeTableEnergy, iInd);
}

void QManualConfigBase::typeSourceChanged(QTypeTable typeTable, int iInd)
{
    const auto *combo = qobject_cast<const QComboBox *>(sender());
    bool bOk = false;
    const int r = combo ? combo->whatsThis().toInt(&bOk) : -1;
    QTableWidget *table = paramTable(typeTable);
    if (!bOk || !table || r < 0 || r >= table->rowCount())
        return;
    QTableWidgetItem *typeItem = newItem(QString::number(iInd));
    setLook(typeItem, cellLook('w', false));
    table->setItem(r, 1, typeItem);
    const TTypePlan *plan = typePlan(typeTable, iInd, m_layout.iDevType);
    if (!plan)
        return;

    if (QComboBox *emergency = rowwidgets::find(this, rowEmergency, typeTable, r))
        applyEmergencyAct(emergency, plan->emergency);
    if (!rowwidgets::baseName(rowSource, typeTable).isEmpty()) {
        rowwidgets::remove(this, table, rowSource, typeTable, r);
        if (plan->source == sourceInput)
            makeInputCombo(table, typeTable, r);
        else if (plan->source == sourceWatched)
            makeWatchedCombo(table, r);
    }
    if (typeTable == typeTableVol) {
        rowwidgets::remove(this, table, rowAveraging, typeTable, r);
        if (plan->averaging != averagingRemove)
            makeAveragingCombo(table, r, plan->averaging == averagingNew);
    }
    if (typeTable == typeTableTemp) {
        for (TRowWidget kind : {rowCoherenceType, rowCoherenceChannel}) {
            if (QComboBox *coherence = rowwidgets::find(this, kind, typeTable, r)) {
                coherence->setCurrentIndex(0);
                coherence->setEnabled(plan->bCoherenceEnabled);
            }
        }
    }
    if (typeTable == typeTableMass)
        removeMassControl(r);
    rebuildCells(table, typeTable, r, *plan);
    setDefaultName(table, r, plan->name);
    if (typeTable == typeTableVol)
        table->resizeColumnsToContents();
    if (plan->bEnablesTariffs)
        m_w.pbElectEnergConfig->setEnabled(true);
    if (plan->ask != askNone && isVisible()) {
        const double dMax =
            plan->ask == askPressure ? pressureConstantMax(m_w.cbUnitsPress->currentIndex()) : 9999;
        inputConstant(table, uchar(r), 2, 0, dMax);
    }
}

void QManualConfigBase::applyEmergencyAct(QComboBox *emergency, TEmergencyAct act)
{
    switch (act) {
    case emergEnable:
        emergency->setEnabled(true);
        break;
    case emergResetDisable:
        emergency->setCurrentIndex(emergNotProcessed);
        emergency->setEnabled(false);
        break;
    case emergDisableKeep:
        emergency->setEnabled(false);
        break;
    }
}

void QManualConfigBase::makeInputCombo(QTableWidget *table, QTypeTable typeTable, int iRow)
{
    QStringList items{trm("not selected")};
    for (int i = 1; i <= m_image->inputCount(typeTable); ++i)
        items << QString::number(i);
    const QTypeTable devices = typeTable == typeTableVol    ? typeTableFlowmeters
                               : typeTable == typeTableTemp ? typeTableTermometers
                                                            : typeTablePressuremeters;
    const int iDefault = defaultInputIndex(table->currentRow(), countDevicesInTable(devices));
    auto *combo = new QComboBox(table);
    // Temperature and pressure inputs report every change, so the default
    // input is checked at once; volume inputs report the user's choice only.
    switch (typeTable) {
    case typeTableVol:
        combo->installEventFilter(this);
        combo->addItems(items);
        rowwidgets::place(table, combo, rowSource, typeTable, iRow, false);
        combo->setCurrentIndex(iDefault);
        connect(combo, qOverload<int>(&QComboBox::activated), this, &QManualConfigBase::sourceChanged);
        break;
    case typeTableTemp:
        combo->addItems(items);
        rowwidgets::place(table, combo, rowSource, typeTable, iRow, false);
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &QManualConfigBase::sourceChanged);
        combo->setCurrentIndex(iDefault);
        break;
    default:
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &QManualConfigBase::sourcePressChanged);
        combo->addItems(items);
        rowwidgets::place(table, combo, rowSource, typeTable, iRow, false);
        combo->setCurrentIndex(iDefault);
        break;
    }
}

void QManualConfigBase::makeWatchedCombo(QTableWidget *table, int iRow)
{
    auto *combo = new QComboBox(table);
    combo->installEventFilter(this);
    combo->addItem(QStringLiteral("---"));
    for (int i = 1; i <= iRow; ++i)
        combo->addItem(QStringLiteral("f") + QString::number(i));
    rowwidgets::place(table, combo, rowSource, typeTableVol, iRow, false);
    combo->setCurrentIndex(0);
}

void QManualConfigBase::makeAveragingCombo(QTableWidget *table, int iRow, bool bEnabled)
{
    auto *combo = new QComboBox(table);
    for (int code = avg1min; code <= avg20min; ++code)
        combo->addItem(QString::number(codes::timeAveragingMinutes(code)) + trm("min"));
    combo->setCurrentIndex(avg3min);
    combo->setEnabled(bEnabled);
    combo->setMouseTracking(true);
    combo->installEventFilter(this);
    rowwidgets::place(table, combo, rowAveraging, typeTableVol, iRow, false);
}

void QManualConfigBase::rebuildCells(QTableWidget *table, QTypeTable typeTable, int iRow,
                                     const TTypePlan &plan)
{
    const QComboBox *emergency = rowwidgets::find(this, rowEmergency, typeTable, iRow);
    const bool bProcessed = emergency && emergency->currentIndex() != emergNotProcessed;
    const int iLast = table->columnCount() - 1;
    const int iLooks = int(qstrlen(plan.sCells));
    for (int c = 2; c < iLast && c - 2 < iLooks; ++c) {
        const TCellLook look = cellLook(plan.sCells[c - 2], bProcessed);
        const QTableWidgetItem *old = table->item(iRow, c);
        QString sText = look.bKeepText && m_layout.bDefaultMarksOnAdd && old ? old->text() : QString();
        if (c == 2) {
            switch (plan.cellText) {
            case textZero:
                sText = QStringLiteral("0");
                break;
            case textOne:
                sText = QStringLiteral("1");
                break;
            case textFormula:
                sText = trm("Input the formula");
                break;
            case textEmpty:
                break;
            }
        }
        QTableWidgetItem *item = newItem(sText);
        setLook(item, look);
        table->setItem(iRow, c, item);
    }
}

void QManualConfigBase::setDefaultName(QTableWidget *table, int iRow, const TDefaultName &name)
{
    const QTableWidgetItem *current = table->item(iRow, 0);
    if (current && !current->text().isEmpty())
        return;
    QString sName;
    if (name.sText)
        sName = name.bTranslate ? trm(name.sText) : QString::fromLatin1(name.sText);
    if (name.sText && name.bNumbered)
        sName += QString::number(iRow + 1);
    table->setItem(iRow, 0, newItem(sName));
}

// ---- physical inputs ------------------------------------------------------------------------

void QManualConfigBase::sourceChanged(int iNewIndex)
{
    auto *source = qobject_cast<QComboBox *>(sender());
    if (!source)
        return;
    const QString sName = source->objectName();
    QTypeTable typeTable;
    if (sName.contains(QLatin1String("Flow")))
        typeTable = typeTableVol;
    else if (sName.contains(QLatin1String("Temp")))
        typeTable = typeTableTemp;
    else if (sName.contains(QLatin1String("Press")))
        typeTable = typeTablePress;
    else
        return;
    const QComboBox *type = rowwidgets::find(this, rowType, typeTable, rowwidgets::rowOfName(sName));
    const TTypePlan *plan = type ? typePlan(typeTable, type->currentIndex(), m_layout.iDevType) : nullptr;
    if (!plan || plan->source != sourceInput)
        return;
    const char *sWord = typeTable == typeTableVol    ? QT_TRANSLATE_NOOP("QManualConfig", "Pulse")
                        : typeTable == typeTableTemp ? QT_TRANSLATE_NOOP("QManualConfig", "Resistance")
                                                     : QT_TRANSLATE_NOOP("QManualConfig", "Current");
    const QTypeTable devices = typeTable == typeTableVol    ? typeTableFlowmeters
                               : typeTable == typeTableTemp ? typeTableTermometers
                                                            : typeTablePressuremeters;
    const QString sWordText = trm(sWord);
    const QString sText = sWordText + trm(" sensor for selected input ") + QLatin1Char('"') +
                          QString::number(iNewIndex) + QLatin1String("\" ") + trm("is not entered.") +
                          QLatin1Char('\n') + trm("Write correct information in \"") + sWordText +
                          trm(" sensors\" table in \"Devices\" tab");
    checkInputDevice(source, deviceTable(devices), sText, iNewIndex);
}

void QManualConfigBase::sourcePressChanged(int iNewIndex)
{
    auto *source = qobject_cast<QComboBox *>(sender());
    const QString sText = trm("Pressuremeter for selected input ") + QLatin1Char('\'') +
                          QString::number(iNewIndex) + QLatin1String("' ") + trm("is not entered.") +
                          QLatin1Char('\n') +
                          trm("Write correct information in Pressuremeter table in \"Devices\" tab");
    checkInputDevice(source, m_w.tablePressuremeters, sText, iNewIndex);
}

void QManualConfigBase::sourceTempChanged(int iNewIndex)
{
    auto *source = qobject_cast<QComboBox *>(sender());
    const QString sText = trm("Termometer for selected input ") + QLatin1Char('\'') +
                          QString::number(iNewIndex) + QLatin1String("' ") + trm("is not entered.") +
                          QLatin1Char('\n') +
                          trm("Write correct information in termometer table in \"Devices\" tab");
    checkInputDevice(source, m_w.tableTermometers, sText, iNewIndex);
}

void QManualConfigBase::checkInputDevice(QComboBox *source, QTableWidget *devices, const QString &sText,
                                         int iNewIndex)
{
    // Only a choice made in the shown window is checked, never one made while loading.
    if (!source || !isVisible() || iNewIndex <= 0 || iNewIndex > devices->rowCount())
        return;
    const QTableWidgetItem *name = devices->item(iNewIndex - 1, 0);
    if (!name || !(name->text().isEmpty() || name->text().startsWith(QChar(0))))
        return;
    ui::warning(this, trm("Warning"), sText);
    source->setCurrentIndex(0);
    m_w.tabWidget->setCurrentIndex(0);
}

// ---- emergency modes ---------------------------------------------------------------------------

void QManualConfigBase::emerCtrlChange(int)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    const QString sName = combo->objectName();
    QTypeTable typeTable = QTypeTable(-1);
    for (QTypeTable t : {typeTableVol, typeTableTemp, typeTablePress})
        if (sName.startsWith(rowwidgets::baseName(rowEmergency, t)))
            typeTable = t;
    QTableWidget *table = paramTable(typeTable);
    const int r = rowwidgets::rowOfName(sName);
    if (!table || r < 0 || r >= table->rowCount())
        return;

    // Marks: from the device on the row's input where there is one, else the table's defaults.
    TMarks marks = defaultMarks(typeTable);
    if (typeTable != typeTablePress) {
        const QComboBox *source = rowwidgets::find(this, rowSource, typeTable, r);
        const QTableWidget *devices =
            deviceTable(typeTable == typeTableVol ? typeTableFlowmeters : typeTableTermometers);
        const int i = source ? source->currentIndex() : 0;
        if (i >= 1 && i <= devices->rowCount()) {
            auto number = [&](bool bEnd) {
                const QTableWidgetItem *item = devices->item(i - 1, deviceMarkColumn(typeTable, bEnd));
                return item ? double(cellNumber(item->text())) : 0.0;
            };
            marks = {number(false), number(true)};
        }
    }
    const int m = combo->currentIndex();
    const TCellLook look = cellLook('m', m != emergNotProcessed);
    for (int c : {4, 5}) {
        QTableWidgetItem *item = newItem(numberText(c == 4 ? marks.dStart : marks.dEnd));
        setLook(item, {look.bWhite, look.bEditable, look.bSelectable, false});
        table->setItem(r, c, item);
    }
    if (m != emergReplace)
        return;

    const QString sReplace = trm("Replace\n");
    if (isVisible()) {
        const double dOld = m_image->constant(typeTable, r);
        QString sLabel = trm("Input constant of replace") + QLatin1Char(' ');
        if (typeTable == typeTablePress)
            sLabel += trm("in range [0..26]");
        bool bOk = false;
        double dValue = QUiService::instance()->getDouble(this, trm("Iput constant value"), sLabel, dOld, 0,
                                                          9999999, 2, &bOk);
        if (!bOk)
            dValue = dOld;
        m_image->setConstant(typeTable, r, float(dValue));
        // A row grows once: not while the height is to be kept, nor when item 2 already shows a value.
        const bool bHasValue = combo->currentText().indexOf(QLatin1Char('\n')) > 0;
        const double dFactor = (g_bKeepRowHeight || bHasValue) ? 1.0 : m_layout.dReplaceGrowth;
        combo->setItemText(emergReplace, replaceItemText(sReplace, dValue));
        table->setRowHeight(r, grownRowHeight(table->rowHeight(r), dFactor));
        return;
    }
    // Loading into the window not yet shown: show the stored value, ask nothing.
    combo->setItemText(emergReplace, replaceItemText(sReplace, m_image->constant(typeTable, r)));
    table->setRowHeight(r, grownRowHeight(table->rowHeight(r), m_layout.dReplaceGrowth));
    g_bKeepRowHeight = false;
}

void QManualConfigBase::emergencyMassChanged(int iNewIndex)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    bool bOk = false;
    const int r = combo ? combo->whatsThis().toInt(&bOk) : -1;
    QTableWidget *table = m_w.paramTables[typeTableMass];
    if (!bOk || r < 0 || r >= table->rowCount())
        return;
    switch (iNewIndex) {
    case emergNotProcessed:
        removeMassControl(r);
        for (int c : {4, 5}) {
            QTableWidgetItem *item = newItem();
            setLook(item, cellLook('b', false));
            table->setItem(r, c, item);
        }
        return;
    case emergReplace: {
        quint8 *pSlots = m_image->operandSlots(typeTableMass, r);
        const TMassReplace result = massReplace(formula::readSlots(pSlots));
        if (!result.bAccepted) {
            ui::warning(
                this, trm("Warning"),
                trm("The formula of the summ for mass calculating with \"Replace\" emergency proccessing "
                    "must consist of one addon with sign plus and one addon with sign minus"));
            combo->setCurrentIndex(emergNotProcessed);
            return;
        }
        formula::writeSlots(pSlots, result.sources);
        if (QTableWidgetItem *source = table->item(r, 2))
            source->setText(result.sText);
        else
            table->setItem(r, 2, newItem(result.sText));
        setMassControl(r);
        return;
    }
    case emergControl:
        setMassControl(r);
        return;
    default:
        return;
    }
}

void QManualConfigBase::setMassControl(int iRow)
{
    QTableWidget *table = m_w.paramTables[typeTableMass];
    for (int c : {4, 5}) {
        QTableWidgetItem *item = newItem(c == 4 ? QStringLiteral("4") : QString());
        setLook(item, cellLook('W', true));
        table->setItem(iRow, c, item);
    }
    if (rowwidgets::find(this, rowMassControl, typeTableMass, iRow))
        return;
    auto *combo = new QComboBox(table);
    fillCombo(combo, codes::massControlItems());
    combo->setCurrentIndex(massCtrlLess);
    rowwidgets::place(table, combo, rowMassControl, typeTableMass, iRow, false);
}

void QManualConfigBase::removeMassControl(int iRow)
{
    rowwidgets::remove(this, m_w.paramTables[typeTableMass], rowMassControl, typeTableMass, iRow);
}
