#pragma once
/// \file qmanualconfigbase.h
/// Behaviour shared by the manual editors of every model.
///
/// A model's editor (`QManualConfig741`, `QManualConfig742New`, …) is its
/// form plus a hand-over: it builds its generated form and calls
/// `initEditor()`, which finds the widgets it uses by object name (a form
/// that lacks one simply goes without what it serves). What differs between
/// the models is data and one strategy object:
/// - `TManualConfigLayout`: device type of the code tables, titles, passport
///   rows, the columns of every table, the type-of-source plans, the cell
///   rules, the formula dialog, the "Replace" growth;
/// - `QEditorImage` (images/editorimage.h): the record, with what loading
///   shows (`loadPlan`) and what accepting writes (`writeForm`).
///
/// The class is one window split by concern over several files:
/// qmanualconfigbase.cpp (construction, layout modes, keys, closing),
/// editorrows.cpp (rows, types of source, emergency modes, formula cell,
/// removal with its references), editorinputs.cpp (physical inputs: the
/// device check, the power control), editorload.cpp (loading),
/// editordevices.cpp (catalogue choices in the device tables),
/// editorcells.cpp (cell checks, pressure units), editorstore.cpp (checks
/// before storing, reading the form, storing), editorsubsyst.cpp (the
/// subsystem table, its marks, the tariff button and the scheme pictures). The pure rules behind them
/// live in src/images (editorlogic, loadrules, formwriters, cellrules,
/// catalogrules, rowrefs). Slots keep the names the editors have always had,
/// so the forms bind their `on_…` slots by name. Every message box and input
/// dialog goes through the UI seam (app/uiservice.h).

#include "rules/cellrules.h"
#include "rules/editorimage.h"
#include "rules/formstate.h"
#include "rules/rowrefs.h"
#include "store/filewrite.h"
#include "widgets/rowwidgets.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QSize>
#include <QStringList>
#include <QVector>
#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QComboBoxMy;
class QDateEdit;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;

/// Runs a model's formula dialog modally.
using TFormulaRunner = TFormulaResult (*)(int iMode, uchar iNumChannel, int iTypeTable,
                                          const QStringList &listParams, uchar bReplace, QWidget *parent);

/// A header label: a text translated in context "QManualConfigBase", and an
/// untranslated suffix.
struct THeader {
    const char *sText;
    const char *sSuffix = nullptr;
};

/// The columns of one table: labels, the columns sized to their contents
/// (from `iResizeFrom` on, -1 none; before or after the fixed widths), the
/// fixed widths (column, width), and the texts a new row starts with.
struct TTableColumns {
    QList<THeader> headers;
    int iResizeFrom = -1;
    bool bResizeLast = false;
    QList<QPair<int, int>> widths;
    QList<QPair<int, const char *>> newRowTexts;
    /// Per-row combos the model places in another column than
    /// rowwidgets::column(): (TRowWidget, column).
    QList<QPair<int, int>> widgetColumns;
};

/// The ranges of the numbers an editor asks for in its dialogs.
struct TConstantLimits {
    double dMax = 9999;                   ///< constant of a Const row: 0 .. dMax
    int iDecimals = 3;                    ///< decimals of the constant dialog
    double dPressureMax = 9999;           ///< Const pressure, when the form has no pressure-unit combo
    double dReplacePressureMax = 9999999; ///< replacement value of a pressure row
    /// The replacement value of a volume or temperature row lies between
    /// the row's marks as its Min and Max cells show them (its input's
    /// device's limits, else the table's defaults); otherwise 0 .. 9999999.
    bool bReplaceWithinMarks = false;
};

/// What tells one model's editor from another's.
struct TManualConfigLayout {
    int iDevType;                ///< model whose code tables the editor offers (741, 742, 7421, 743)
    const char *sContext;        ///< translation context of the title texts
    const char *sTitle;          ///< window title until a configuration is loaded
    const char *sLoadedTitle;    ///< title before the serial number, "Velor741 №"
    const char *sLoadedTitleEnd; ///< title after the serial number, " configuration"
    int iFlowmeterRows;          ///< passport rows of the device tables
    int iTermometerRows;
    int iPressuremeterRows;
    double dReplaceGrowth;     ///< a "Replace" row grows by this factor
    bool bClearRecordOnRemove; ///< a removed row clears its whole record, else only its name
    /// A change of type keeps what the mark and current cells show; without
    /// it every cell a type rebuilds starts empty.
    bool bKeepCellTexts;
    bool bVolExtrasOnlyOwnType; ///< "Vmin", "Vmax", "NoWater" only while `g_iDevType` is `iDevType`
    /// The columns of a table (parameter tables 0-4 and device tables 7-9).
    TTableColumns (*columns)(QTypeTable table);
    /// How a type-of-source entry builds its row (editorlogic::typePlan for 741 and 742).
    const editorlogic::TTypePlan *(*typePlan)(QTypeTable table, int iTypeIndex, int iDevType);
    QList<cellrules::TCellRule> cellRules; ///< the silent checks of the cells
    TFormulaRunner runFormula;             ///< the model's formula dialog
    TConstantLimits constants{};           ///< ranges of the constant and replacement dialogs
    /// A removal leaves the table's new count and "Structure of use" word in
    /// the image; without it, those of the table before the removal.
    bool bCountAfterRemoval = false;
    /// Icon size the big-monitor layout gives the ten add and remove buttons
    /// of the parameter tables; an empty size leaves them as they are (after
    /// the small-monitor layout, 80x80 until the window is opened again).
    QSize bigMonitorButtonIcons{};
    /// The input of a volume row enables the power-control combo of its
    /// flowmeter row where the row's type plan allows power control (a 743
    /// frequency input), and disables it for every other input type.
    bool bPowCtrlFollowsInput = false;
    /// Choosing the entry a volume row's type combo shows rebuilds the row
    /// again, asking a constant again (the 742 Old rules).
    bool bVolTypeChosenAgain = false;
    /// Alt+I names the combo box it was pressed in ("cb.objectName=…"), and
    /// no object name goes into the title (the 743); every combo the editor
    /// makes is watched by its key filter. Otherwise Alt+I says
    /// "bObjectName=…" and a focused widget's name is shown in the title.
    bool bObjectNameOfCombo = false;
    /// The first entry of a "Vmin"/"Vmax" row's list of watched volumes: the
    /// translated "not selected" (the 743), otherwise "---".
    bool bWatchedNotSelected = false;
    /// The sensor word of a pulse input's warning, translated in the context
    /// "QManualConfigBase"; nullptr: "Pulse".
    const char *sPulseWord = nullptr;
    /// Storing over a configuration of the history says nothing when it
    /// succeeds (the 743); otherwise each row's success is reported. A new
    /// configuration's rows and every failure are reported alike.
    bool bQuietUpdate = false;
    /// A new input combo (a row added or given an input type again) starts
    /// on "not selected" (the 743); otherwise on the default input of the
    /// row (editorlogic::defaultInputIndex), the described devices in turn.
    bool bNewInputNotSelected = false;
};

/// The widgets of an editor's form that the shared code uses, found by
/// object name; a widget the form lacks stays nullptr.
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
    QLineEdit *leHardwareNumber = nullptr;
    QLabel *labRendition = nullptr;
    QLabel *labCodePattern = nullptr;
    QDateEdit *dateHeatPeriod = nullptr;
    QDateEdit *dateColdPeriod = nullptr;
    QDoubleSpinBox *sbTColdHeatPeriod = nullptr;
    QDoubleSpinBox *sbTColdColdPeriod = nullptr;
    QSpinBox *datePeriodReport = nullptr;
    QRadioButton *rbTimeSeasonsEnabled = nullptr;
    QPushButton *pbAddSyst = nullptr;
    QPushButton *pbRemoveSyst = nullptr;
    QPushButton *pbFixSyst = nullptr;
    QPushButton *pbElectEnergConfig = nullptr;
    QFrame *frame = nullptr; ///< the column of scheme pictures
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

/// Finds the shared widgets of a built form among the descendants of `window`.
TManualConfigWidgets findManualConfigWidgets(QWidget *window);

class QManualConfigBase : public QMainWindow
{
    Q_OBJECT

public:
    ~QManualConfigBase() override;

    const TManualConfigLayout &modelLayout() const { return m_layout; }

    /// Fills the form from the model's record; run once, before the window is shown.
    void loadCfgToForm();

    /// Stores the layout mode under `main/lineUpManualconfig` of "cfg/ui.ini"
    /// in the program directory and arranges the window: 0 big monitor,
    /// 1 small monitor, any other value keeps the designed arrangement. A
    /// mode the file cannot keep arranges the window all the same; the
    /// result says why it was not kept.
    filewrite::TWriteResult applyLineUp(int iMode);

    /// Names of the subsystems holding the parameter `sParam` (a row letter
    /// and the 0-based row, "t1"), once each, in subsystem order; an
    /// electric input is also held through its tariff codes.
    QStringList systemsWithParam(QString sParam);
    /// Is volume row `iRow` an electricity-meter input? Asked by the
    /// measuring-system dialogs. The row's type entry decides: its type plan
    /// enables the tariffs ("Elect in").
    virtual bool isElectInput(uchar iRow);
    /// Described devices (non-empty name) of a device table (7, 8, 9); 255 otherwise.
    uchar countDevicesInTable(QTypeTable typeTable);
    /// Asks a number in [min, max] (with the model's decimals) and writes it
    /// into the cell; a cancelled dialog leaves the cell as it was.
    void inputConstant(QTableWidget *table, uchar row, uchar column, double min, double max);
    /// "Structure of use" word of a parameter table (lock bits while `bLockParamInArch`).
    quint32 tableArchiveMask(QTableWidget *tbl);
    /// The text cut to `len` characters.
    static QString checkStrLen(QString str, int len);

    /// The form as plain data, as accepting writes it.
    form::TFormState formState();
    /// The form's common fields into the image (`readCommonDataForm` of the
    /// accept; the table wizards share the operation).
    void readCommonDataForm();
    /// 0 when every chosen physical input has a complete device row, else -1.
    int checkInputDevices();
    int checkFlowmeterRow(int iRow);
    int checkTermometerRow(int iRow);
    int checkPressuremeterRow(int iRow);
    /// 0 when every computed row of `tbl` and its operands belong to a
    /// subsystem, else -1 after a warning.
    int checkParamsInSystems(QTableWidget *tbl);

    /// True once the configuration has been accepted past its checks or declined.
    bool isFinished() const { return bFinished; }

    /// Row counts of the five parameter tables, indexed by `QTypeTable` 0-4.
    std::array<int, 5> paramTableRowCounts() const;

signals:
    void sigAccept();
    void sigInfo(QString sMsg);
    /// A failure for the main window's status line, shown as an error: a
    /// refused or failed store.
    void sigError(QString sMsg);
    /// The database's own text of a failure (in its language, often not
    /// the user's): for the log alone, never the status line.
    void sigErrorDetail(QString sDetail);
    /// The system's own text of a file that could not be written (a
    /// preference in cfg/ui.ini): for the log alone, never the status line.
    void sigSystemDetail(QString sDetail);

public slots:
    /// Checks, writes the form into the image and stores it. 0 when stored
    /// and the window closed; -1 when a question was answered No, a check
    /// refused or the database failed (the window stays open).
    signed char on_actionAccept_triggered();
    void on_actionDecline_triggered();

protected:
    QManualConfigBase(const TManualConfigLayout &layout, std::unique_ptr<QEditorImage> image,
                      QWidget *parent);

    /// The constructor's work once the model's form is built.
    void initEditor();

    bool eventFilter(QObject *obj, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    /// Draws the column of scheme pictures of `iNumScheme` into the form's
    /// `frame`, once, after loading; only the models that show schemes
    /// (scheme::showsScheme) draw, the others leave their frame alone.
    virtual void drawScheme(uint iNumScheme);

    // Hooks of what only some models have (the 743's calculation banks and
    // atmospheric pressure); here they do nothing.
    /// Loading: before the parameter rows (which may name what it shows), and after them.
    virtual void loadBeforeRows(const loadrules::TLoadPlan &plan);
    virtual void loadAfterRows(const loadrules::TLoadPlan &plan);
    /// The model's own part of the form as data (`banks`, `sPatm`).
    virtual void readModelForm(form::TFormState &f) const;
    /// The model's own check before storing: false, after a message, when
    /// the form cannot be stored.
    virtual bool checkModelForm();
    /// The pressure values were converted from unit `iFrom` into unit `iTo`.
    virtual void pressureUnitChanged(int iFrom, int iTo);
    /// Puts a calculation-bank combo into its cell of row `iRow` (a type
    /// plan with `bBank`); the table is the volumes' or the masses'.
    virtual void makeBankCombo(QTableWidget *table, QTypeTable typeTable, int iRow);

    QTableWidget *paramTable(QTypeTable table) const;
    QTableWidgetItem *newItem(const QString &sText = QString()) const;
    /// A combo the editor made: watched by the editor's key filter where the
    /// model's Alt+I names the combo it was pressed in (`bObjectNameOfCombo`),
    /// so that the keys act in every one of them alike.
    void watchCombo(QComboBox *combo);
    /// Loading builds the rows: the handlers it sets off take their loading paths.
    bool isLoading() const { return m_bLoading; }

    /// The per-row combos of the parameter tables, placed, found, removed and
    /// renumbered through it (the 743's bank combos too).
    rowwidgets::TRowCombos m_rowCombos;
    /// Set false by loading, true once the configuration is accepted or declined.
    bool bFinished = false;
    /// Layout mode read from the settings at construction.
    int iLineUp = 8;

protected slots:
    // Measuring subsystems and tariffs (editorsubsyst.cpp), for the model of
    // `TManualConfigLayout::iDevType`: its subsystem limit, measuring-system
    // dialog and tariff dialog follow from the device type.
    /// Appends a subsystem row named "System" + number; the stream is not touched.
    virtual void on_pbAddSyst_clicked();
    /// Composes the current subsystem in the model's measuring-system dialog.
    virtual void on_pbFixSyst_clicked();
    /// Removes the current subsystem: its group leaves the stream, the later
    /// subsystems' groups and names move up.
    virtual void on_pbRemoveSyst_clicked();
    /// Opens the model's tariff dialog with the editor as parent.
    virtual void on_pbElectEnergConfig_clicked();
    /// Puts the name suggestion combo "cbSubsyst" + row into the row's name cell.
    void on_tableSubsyst_doubleClicked(QModelIndex index);
    /// A name chosen in a suggestion combo becomes the row's name.
    void cbNameSystTextChanged(QString txt);

private slots:
    void moveToCenter();
    /// Lists the volume rows in the source combo (the sender) of an "Over
    /// limit" row before it opens, keeping its choice.
    void droppedList();
    void cellDblClicked(int iRow, int iCol);
    void cellDblClicked_meters(int iRow, int iCol);
    void cbPrimaryDevIndChanged(int index);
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
    void checkCellTableFloat(QTableWidget *tbl, int row, int column);
    void checkCellTableInt(QTableWidget *tbl, int row, int column, uint max);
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
    /// The menu's choice of a layout mode: applied, and when the settings
    /// file cannot keep it, said on `sigError` as the subsystem colour is
    /// (a preference: no box).
    void chooseLineUp(int iMode);
    /// Says that the settings file did not keep the layout mode (`written`
    /// refused): the system's words on `sigSystemDetail`, then what was not
    /// kept and why on `sigError`.
    void sayLineUpNotKept(const filewrite::TWriteResult &written);
    /// A title text in the model's context.
    QString trm(const char *sText) const;
    QStringList comboTexts(const QList<codes::TComboItem> &items) const;
    void fillCombo(QComboBox *combo, const QList<codes::TComboItem> &items) const;

    QTableWidget *deviceTable(QTypeTable table) const;
    /// The widgets every row of a device table has from the start: its combo
    /// (power control, characteristic, current range) and its verification
    /// date. Kept when they are made, so that loading and storing need not
    /// search the window for them by name.
    struct TDeviceRowWidgets {
        QComboBox *combo = nullptr;
        QDateEdit *date = nullptr;
    };
    /// Those of row `iRow` of device table `table` (7-9); none for another table or row.
    TDeviceRowWidgets deviceWidgets(QTypeTable table, int iRow) const;
    /// The kind of a table of the form (0-4, 7-9); -1 for none.
    QTypeTable tableKind(const QObject *table) const;
    const editorlogic::TTypePlan *planOf(QTypeTable table, int iTypeIndex) const;
    /// The type plan of a row as its type combo shows it; nullptr without one.
    const editorlogic::TTypePlan *rowPlan(QTypeTable table, int iRow) const;
    /// The column of a per-row combo in this model's table.
    int widgetColumn(TRowWidget kind, QTypeTable table) const;

    /// Lets every page scroll rather than squeeze its groups on a small screen.
    void fitToSmallScreens();
    /// Widens the common groups to their titles, and their column to at least `iMinWidth`.
    void fitGroupTitles(int iMinWidth);
    /// Icon size of the ten add and remove buttons of the parameter tables.
    void setButtonIcons(const QSize &size);
    /// Device columns as wide as their headers, texts and widgets.
    void fitDeviceColumns();
    void prepareParamTables();
    void prepareDeviceTables();
    void makeConnections();

    // rows (editorrows.cpp)
    void addRow(QTypeTable table);
    void addTypeCombo(QTableWidget *table, int iRow);
    QComboBox *addEmergencyCombo(QTableWidget *table, QTypeTable typeTable, int iRow);
    void addCoherenceCombos(QTableWidget *table, int iRow);
    void addRowItems(QTableWidget *table, QTypeTable typeTable, int iRow);
    void removeRow(QTypeTable table);
    void renumberBelowCurrent(QTypeTable table);
    /// The references of every row, as the form shows them.
    rowrefs::TFormLinks formLinks() const;
    /// Refuses the removal of `row` with a message naming who uses it; false then.
    bool removalAllowed(const rowrefs::TRow &row);
    /// Moves every reference to the rows below `row` up, in the image and on screen.
    void renumberReferences(const rowrefs::TRow &row);
    /// The type combo `type` of a row of `table` now shows entry `iInd`: the row is rebuilt.
    void typeSourceChanged(QTypeTable table, const QComboBox *type, int iInd);
    void applyEmergencyAct(QComboBox *emergency, editorlogic::TEmergencyAct act);
    void makeInputCombo(QTableWidget *table, QTypeTable typeTable, int iRow,
                        const editorlogic::TTypePlan &plan);
    /// The power-control combo of the flowmeter row a volume row's input
    /// combo `source` names, enabled or disabled as the row's type plan
    /// allows power control or not (`bPowCtrlFollowsInput`).
    void followPowerControl(const QComboBox *source);
    void makeWatchedCombo(QTableWidget *table, int iRow);
    void makeOverLimitCombo(QTableWidget *table, int iRow);
    /// Lists every volume row in an "Over limit" source combo, its own row
    /// greyed, keeping its choice where it still names a row; `iRows` rows,
    /// or the table's count when negative.
    void refillOverLimit(QComboBox *combo, int iRows = -1);
    /// A type needing other tables is refused in the shown window (a warning
    /// says why); the row then becomes a row of the first type.
    bool gasTypeRefused(QTypeTable typeTable, int iRow, const editorlogic::TTypePlan &plan);
    void makeAveragingCombo(QTableWidget *table, int iRow, bool bEnabled);
    void rebuildCells(QTableWidget *table, QTypeTable typeTable, int iRow,
                      const editorlogic::TTypePlan &plan);
    void setDefaultName(QTableWidget *table, int iRow, const editorlogic::TDefaultName &name);
    void checkInputDevice(QComboBox *source, QTableWidget *devices, const QString &sText, int iNewIndex);
    void removeMassControl(int iRow);
    void setMassControl(int iRow);
    void runFormulaDialog(QTableWidget *table, QTypeTable typeTable, int iRow);
    /// Lets the choice of the entry `type` shows when its list opens rebuild
    /// the row again (`bVolTypeChosenAgain`).
    void reactOnChoiceAgain(QComboBoxMy *type);

    // loading (editorload.cpp)
    void loadCommon(const loadrules::TCommonLoad &c);
    void loadDevices(QTypeTable devices, const QList<loadrules::TDeviceLoad> &rows);
    void loadRows(QTypeTable table, const QList<loadrules::TRowLoad> &rows);

    // device tables (editordevices.cpp)
    bool catalogueExists(QTypeTable devices) const;
    void closeCatalogueCombo(QComboBox *combo);

    // cells (editorcells.cpp)
    /// The pressure unit chosen. Connected by initEditor() where the form has
    /// the unit combo, not by name: a form without one has nothing to bind.
    void on_cbUnitsPress_activated(int index);
    void setCellText(QTableWidget *table, int iRow, int iColumn, const QString &sText);
    void relabelPressure(int iUnit);

    // subsystems (editorsubsyst.cpp)
    /// The current row of the subsystem table; -1, after telling the user, when none is current.
    int currentSubsystemRow();
    /// `pbAddSyst` while the model allows another subsystem, `pbRemoveSyst` while there is one.
    void updateSystButtons();

    // storing (editorstore.cpp)
    form::TParamRow paramRow(QTypeTable table, int iRow) const;
    form::TDeviceRow deviceRow(QTypeTable devices, int iRow) const;
    bool storeToDatabase();

    void setLook(QTableWidgetItem *item, const editorlogic::TCellLook &look) const;

    TManualConfigLayout m_layout;
    std::unique_ptr<QEditorImage> m_image;
    TManualConfigWidgets m_w;
    /// By device table (flowmeters, thermometers, pressure meters) and row.
    std::array<QVector<TDeviceRowWidgets>, 3> m_deviceWidgets;
    /// The pressure unit the pressure values are shown in.
    int m_iShownUnitPress = 0;
    /// Loading builds the rows: the handlers it sets off take their loading paths.
    bool m_bLoading = false;
};
