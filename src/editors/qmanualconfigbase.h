#pragma once
/// \file qmanualconfigbase.h
/// Behaviour shared by the manual editors of every model.
///
/// A model's editor (`QManualConfig741`, `QManualConfig742New`, …) is its
/// form plus a hand-over: it builds its generated form, collects the widgets
/// with `manualConfigWidgets()` and calls `initEditor()`. Everything the
/// editors do alike lives here, driven by the model's `TManualConfigLayout`
/// (the image it edits, passport row counts, row growth, dialogs, texts).
/// The slots keep the names the editors have always had, so the forms bind
/// their `on_…` slots by name and other windows find them as before.
///
/// Per-row combos of the parameter tables are made, found, removed and
/// renumbered by rowwidgets.h; what a type of source does to its row, the
/// subsystem walk and the record moves are plain rules in
/// images/editorlogic.h. Every message box and input dialog goes through the
/// UI seam (app/uiservice.h).

#include "images/editorimage.h"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLayout;
class QLineEdit;
class QPushButton;
class QSlider;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;

/// Runs a model's formula dialog modally and returns its formula text.
using TFormulaRunner = QString (*)(int iMode, uchar iNumChannel, int iTypeTable,
                                   const QStringList &listParams, uchar bReplace, QWidget *parent);

/// What tells one model's editor from another's.
struct TManualConfigLayout {
    int iDevType;         ///< model whose code tables the editor offers (741, 742, 7421, 743)
    const char *sContext; ///< translation context of every editor text
    const char *sTitle;   ///< window title until a configuration is loaded
    int iFlowmeterRows;   ///< passport rows of the device tables
    int iTermometerRows;
    int iPressuremeterRows;
    double dReplaceGrowth;     ///< a "Replace" row grows by this factor
    bool bClearRecordOnRemove; ///< a removed row clears its whole record, else only its name
    /// New temperature and pressure rows show default marks and currents, and a
    /// change of type keeps what the mark and current cells show; without it
    /// every cell a type rebuilds starts empty.
    bool bDefaultMarksOnAdd;
    bool bVolExtrasOnlyOwnType; ///< "Vmin", "Vmax", "NoWater" only while `g_iDevType` is `iDevType`
    bool bEnergyCellCheck;      ///< the energy table's edits run the cell check too
    const char *sDeviceLabel;   ///< device label stored with the configuration
    TFormulaRunner runFormula;  ///< the model's formula dialog
};

/// The widgets of an editor's form that the shared code uses. Every model's
/// form has them under the same names; `manualConfigWidgets()` collects them.
struct TManualConfigWidgets {
    QTabWidget *tabWidget = nullptr;
    QTabWidget *tabWidget_2 = nullptr;
    std::array<QTableWidget *, 5> paramTables{}; ///< indexed by `QTypeTable` 0-4
    std::array<QPushButton *, 5> pbAdd{};
    std::array<QPushButton *, 5> pbRemove{};
    QTableWidget *tableFlowmeters = nullptr;
    QTableWidget *tableTermometers = nullptr;
    QTableWidget *tablePressuremeters = nullptr;
    QTableWidget *tableSubsyst = nullptr;
    QComboBox *cbUnitsPress = nullptr;
    QComboBox *cbUnitsEnergy = nullptr;
    QLineEdit *leComment = nullptr;
    QPushButton *pbElectEnergConfig = nullptr;
    QStatusBar *statusbar = nullptr;
    // moved by the layout modes
    QGridLayout *gridLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QVBoxLayout *verticalLayout_15 = nullptr;
    QVBoxLayout *verticalLayout_16 = nullptr;
    std::array<QVBoxLayout *, 5> tabLayouts{}; ///< layoutVol … layoutEnergry
    std::array<QGroupBox *, 5> paramGroups{};  ///< gbCons … gbEnergy
    QGridLayout *gridLayout_25 = nullptr;
    QGroupBox *gbParameters = nullptr;
    std::array<QGroupBox *, 7> commonGroups{}; ///< gbPatternName … gbElectricalEnergy
    QCheckBox *checkBox = nullptr;
    QCheckBox *checkBox_2 = nullptr;
    QSlider *verticalSlider = nullptr;
    QSlider *verticalSlider_2 = nullptr;
    QAction *actionViewBigMonitor = nullptr;
    QAction *actionSmallMonitor = nullptr;
};

/// Collects the shared widgets of any model's generated form.
template <typename Ui> TManualConfigWidgets manualConfigWidgets(Ui *ui)
{
    TManualConfigWidgets w;
    w.tabWidget = ui->tabWidget;
    w.tabWidget_2 = ui->tabWidget_2;
    w.paramTables = {ui->tableCons, ui->tableTemp, ui->tablePress, ui->tableMass, ui->tableEnergy};
    w.pbAdd = {ui->pbAddCons, ui->pbAddTemp, ui->pbAddPess, ui->pbAddMass, ui->pbAddEnerg};
    w.pbRemove = {ui->pbRemoveCons, ui->pbRemoveTemp, ui->pbRemovePress, ui->pbRemoveMass, ui->pbRemoveEnerg};
    w.tableFlowmeters = ui->tableFlowmeters;
    w.tableTermometers = ui->tableTermometers;
    w.tablePressuremeters = ui->tablePressuremeters;
    w.tableSubsyst = ui->tableSubsyst;
    w.cbUnitsPress = ui->cbUnitsPress;
    w.cbUnitsEnergy = ui->cbUnitsEnergy;
    w.leComment = ui->leComment;
    w.pbElectEnergConfig = ui->pbElectEnergConfig;
    w.statusbar = ui->statusbar;
    w.gridLayout_2 = ui->gridLayout_2;
    w.horizontalLayout = ui->horizontalLayout;
    w.horizontalLayout_2 = ui->horizontalLayout_2;
    w.verticalLayout_15 = ui->verticalLayout_15;
    w.verticalLayout_16 = ui->verticalLayout_16;
    w.tabLayouts = {ui->layoutVol, ui->layoutTemp, ui->layoutPress, ui->layoutMass, ui->layoutEnergry};
    w.paramGroups = {ui->gbCons, ui->gbTemp, ui->gbPress, ui->gbMass, ui->gbEnergy};
    w.gridLayout_25 = ui->gridLayout_25;
    w.gbParameters = ui->gbParameters;
    w.commonGroups = {ui->gbPatternName,  ui->gbIdentParams, ui->gbSubsystems,      ui->gbColdSource,
                      ui->gbReportPeriod, ui->gbTimeSeasons, ui->gbElectricalEnergy};
    w.checkBox = ui->checkBox;
    w.checkBox_2 = ui->checkBox_2;
    w.verticalSlider = ui->verticalSlider;
    w.verticalSlider_2 = ui->verticalSlider_2;
    w.actionViewBigMonitor = ui->actionViewBigMonitor;
    w.actionSmallMonitor = ui->actionSmallMonitor;
    return w;
}

class QManualConfigBase : public QMainWindow
{
    Q_OBJECT

public:
    ~QManualConfigBase() override;

    const TManualConfigLayout &modelLayout() const { return m_layout; }

    /// Fills the form from the model's record. Loading comes with the
    /// editor's loader; until then it only marks the form as not dealt with.
    void loadCfgToForm();

    /// Stores the layout mode under `main/lineUpManualconfig` of "cfg/ui.ini"
    /// in the current directory and arranges the window: 0 big monitor,
    /// 1 small monitor, any other value keeps the designed arrangement.
    void applyLineUp(int iMode);

    /// Names of the subsystems holding the parameter `sParam` (a row letter
    /// and the 0-based row, "t1"), once per occurrence.
    QStringList systemsWithParam(QString sParam);
    /// Described devices (non-empty name) of a device table (7, 8, 9); 255 otherwise.
    uchar countDevicesInTable(QTypeTable typeTable);
    /// Asks a number in [min, max] and writes it into the cell; a cancelled
    /// dialog leaves the cell as it was.
    void inputConstant(QTableWidget *table, uchar row, uchar column, double min, double max);
    /// "Structure of use" word of a parameter table (lock bits while `bLockParamInArch`).
    quint32 tableArchiveMask(QTableWidget *tbl);

signals:
    void sigAccept();
    void sigInfo(QString sMsg);

protected:
    QManualConfigBase(const TManualConfigLayout &layout, std::unique_ptr<QEditorImage> image,
                      QWidget *parent);

    /// The constructor's work once the model's form is built.
    void initEditor(const TManualConfigWidgets &widgets);

    bool eventFilter(QObject *obj, QEvent *event) override;

    /// Set false by loading, true once the configuration is accepted or declined.
    bool bFinished = false;
    /// Layout mode read from the settings at construction.
    int iLineUp = 8;

private slots:
    void moveToCenter();
    void cellDblClicked(int iRow, int iCol);
    void cellDblClicked_meters(int iRow, int iCol);
    void typeSourceFlowChanged(int iInd);
    void typeSourceTempChanged(int iInd);
    void typeSourcePressChanged(int iInd);
    void typeSourceMassChanged(int iInd);
    void sourceChanged(int iNewIndex);
    void sourceTempChanged(int iNewIndex);
    void sourcePressChanged(int iNewIndex);
    void typeSourceEnergChanged(int iInd);
    void emergencyMassChanged(int iNewIndex);
    void table_cellChanged(int row, int column);
    void markParamsToSyst();
    void emerCtrlChange(int indexEmer);
    void renameRowsTable(QTypeTable typeTable);
    void renameControlsCons();
    void renameControlsTemp();
    void renameControlsPress();
    void renameControlsMass();
    void renameControlsEnerg();
    void on_pbAddCons_clicked();
    void on_pbAddTemp_clicked();
    void on_pbRemoveCons_clicked();
    void on_pbRemoveTemp_clicked();
    void on_pbAddPess_clicked();
    void on_pbRemovePress_clicked();
    void on_pbAddMass_clicked();
    void on_pbRemoveMass_clicked();
    void on_pbAddEnerg_clicked();
    void on_pbRemoveEnerg_clicked();
    void on_verticalSlider_sliderMoved(int position);
    void on_verticalSlider_2_sliderMoved(int position);
    void on_checkBox_2_clicked(bool checked);
    void on_checkBox_clicked(bool checked);
    void on_verticalSlider_valueChanged(int value);
    void on_verticalSlider_2_valueChanged(int value);
    void on_actionViewBigMonitor_triggered();
    void on_actionSmallMonitor_triggered();

private:
    /// A text in the model's translation context.
    QString trm(const char *sText) const;
    QStringList comboTexts(const QList<codes::TComboItem> &items) const;
    void fillCombo(QComboBox *combo, const QList<codes::TComboItem> &items) const;

    QTableWidget *paramTable(QTypeTable table) const;
    QTableWidget *deviceTable(QTypeTable table) const;
    /// The parameter table whose per-row combo or table sent the running signal.
    QTypeTable senderTable() const;

    void prepareParamTables();
    void prepareDeviceTables();
    void makeConnections();

    void addRow(QTypeTable table);
    void addTypeCombo(QTableWidget *table, int iRow);
    QComboBox *addEmergencyCombo(QTableWidget *table, QTypeTable typeTable, int iRow);
    void addCoherenceCombos(QTableWidget *table, int iRow);
    void addRowItems(QTableWidget *table, QTypeTable typeTable, int iRow);
    void removeRow(QTypeTable table);
    void renumberBelowCurrent(QTypeTable table);

    void typeSourceChanged(QTypeTable table, int iInd);
    void applyEmergencyAct(QComboBox *emergency, editorlogic::TEmergencyAct act);
    void makeInputCombo(QTableWidget *table, QTypeTable typeTable, int iRow);
    void makeWatchedCombo(QTableWidget *table, int iRow);
    void makeAveragingCombo(QTableWidget *table, int iRow, bool bEnabled);
    void rebuildCells(QTableWidget *table, QTypeTable typeTable, int iRow,
                      const editorlogic::TTypePlan &plan);
    void setDefaultName(QTableWidget *table, int iRow, const editorlogic::TDefaultName &name);
    void checkInputDevice(QComboBox *source, QTableWidget *devices, const QString &sText, int iNewIndex);
    void removeMassControl(int iRow);
    void setMassControl(int iRow);

    QTableWidgetItem *newItem(const QString &sText = QString()) const;
    void setLook(QTableWidgetItem *item, const editorlogic::TCellLook &look) const;

    TManualConfigLayout m_layout;
    std::unique_ptr<QEditorImage> m_image;
    TManualConfigWidgets m_w;
};
