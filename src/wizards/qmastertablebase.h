#pragma once
/// \file qmastertablebase.h
/// The table wizard: a modal dialog that turns the resource wizard's codes
/// into the tables of a configuration of model 741 or 742 New Rules (one
/// subsystem per code, with its volume, temperature and pressure rows and
/// its computed mass and energy records), shows the scheme pictures and lets
/// the engineer complete the devices, units and common fields.
///
/// `QMasterTable` (742 New Rules) and `QMasterTableV741` (741) are this
/// class over their own form; what differs between them is a
/// `TMasterTableLayout` and the record behind `QTableImage`.
///
/// Protocol of the creator (the main window):
///
///     QMasterTable wizard;                        // no parent for a new configuration
///     connect(&wizard, &QMasterTableBase::sigInfo, this, &MainWindow::showInfo);
///     connect(&wizard, &QMasterTableBase::sigError, this, &MainWindow::showError);
///     copyMasterResults(resourceWizard, wizard);  // the seven public values
///     if (wizard.fillFromMaster(QStringList(resourceWizard.listCodes)))
///         ui::exec(&wizard);
///
/// Reopening a stored configuration (history, "*.dat" file, device read):
///
///     QMasterTable wizard(fromHistory ? this : nullptr);
///     connect(&wizard, &QMasterTableBase::sigInfo, this, &MainWindow::showInfo);
///     connect(&wizard, &QMasterTableBase::sigError, this, &MainWindow::showError);
///     wizard.setOptionsFromImage();               // the seven values kept with the image
///     if (wizard.fillFromImage(g_cfg742New.iNumScheme) && ui::exec(&wizard) == QDialog::Accepted)
///         ...                                      // stored: refresh the history
///
/// Filling takes a copy of the model's record first; a wizard that is left
/// without OK (Cancel or the window's close button, answered Yes to "Quit
/// without saving configuration?") puts that copy back, so the record is as
/// it was before the wizard filled it, tariff edits included. OK writes the
/// tables and fields into the wizard's own record (whatever `g_iDevType`
/// holds) and stores it through the configuration store (one transaction,
/// bound values); only a stored configuration accepts the wizard, a refusal
/// or a failure keeps it open and says why.
///
/// The class is one window split by concern: qmastertablebase.cpp
/// (construction, closing, filling, records, scheme code), mastertablerows.cpp
/// (row builders, emergency modes), mastertablecells.cpp (cell checks,
/// pressure units), mastertablescheme.cpp (scheme column),
/// mastertabledevices.cpp (catalogue lists in the device cells),
/// mastertablekeys.cpp (keys, subsystem marks, tariffs), mastertablestore.cpp
/// (OK: writers and store), mastertablereopen.cpp (`fillFromImage`). The
/// rules behind them live in src/images: tablegen (the generation and reopen
/// plans and the record writer), tablerows (rows rebuilt from an image),
/// tablewriters (the tables into the image), archparamlist (the archived
/// parameters), catalogrules (what the catalogues offer), cellrules (the cell
/// checks and unit conversion), wizardscheme (the scheme column's layout).
///
/// Every message box and input goes through the UI seam (app/uiservice.h).

#include "rules/cellrules.h"
#include "rules/formstate.h"
#include "rules/tablegen.h"
#include "rules/tableimage.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class QBoxLayout;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

class QMasterTableBase : public QDialog, public tablegen::TWizardCounters
{
    Q_OBJECT

public:
    ~QMasterTableBase() override;

    // ---- set by the creator before filling -----------------------------------------
    uchar iMaxFlowmeters = 0;     ///< V inputs of the device variant
    uchar iMaxTermometers = 0;    ///< T inputs
    uchar iMaxPressuremeters = 0; ///< P inputs
    bool bTempDiffContr = false;  ///< a temperature-difference row per heating subsystem
    bool bMassDiffContr = false;  ///< a mass-difference record per heating subsystem
    bool bAddVMinMax = false;     ///< Vmin and Vmax rows after the flowmeters
    bool bAddQMinMax = false;     ///< Qmin and Qmax records after the heats

    /// The tables come from resource codes (false after reopening an image).
    bool bFromMaster = true;

    /// Generates the tables, records, descriptors and scheme code from the
    /// resource codes. Codes that name no resource are left out. Codes that
    /// would not fit the image (more than 8 subsystems, more than 16 rows or
    /// records of a table, more sensors than passport records, an archive
    /// list past its field) are refused with a message before anything is
    /// written; false then.
    bool fillFromMaster(QStringList listCodes);

    /// Copies the seven values from the image of the wizard's record: the
    /// input counts and the four options (the temperature difference only
    /// for a stored 1). The creator calls it before `fillFromImage`.
    void setOptionsFromImage();
    /// Rebuilds the subsystems and rows of the configuration in the record
    /// from the scheme code `iNumScheme` (the image's own), with the values
    /// of the image; shows the common fields, units, comment and hardware
    /// number stored with it. A code whose rows would not fit the image (an
    /// image no wizard made) is refused with a message: false, nothing shown.
    bool fillFromImage(uint iNumScheme);

    /// Device type of the wizard's record (741 or 7421).
    int devType() const override { return m_layout.iDevType; }
    /// What row `iRow` of a parameter table stands for.
    tablegen::TRowKind rowKind(QTypeTable table, int iRow) const;
    /// The options as one value.
    TWizardFlags flags() const;
    /// The archived-parameter list OK stores: the wizard's subsystems over
    /// its rows as they stand now.
    TArchParamList archParamList() const;

    /// Why a generation plan is refused, in the words of this window
    /// ("The resources need 18 volumes; a configuration holds at most 16.").
    static QString planRefusalReason(const tablegen::TGenPlan &plan);

    /// Texts of the pressure headers for unit `iUnit` (0 kgf/sm2, 1 MPa,
    /// any other index without a unit).
    static QStringList pressureHeaders(int iUnit);

    /// The keys: Alt+I object names in the title, Alt+C the subsystem colour,
    /// Esc closes a catalogue list and never the wizard, Ctrl+L the
    /// lock-in-archive flag, Ctrl+U a diagnostic box.
    bool eventFilter(QObject *obj, QEvent *event) override;

signals:
    /// A status text for the main window's status line: what storing did.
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
    /// Cancel and the window's close button: asks "Quit without saving
    /// configuration?"; on Yes the record gets its copy back and the wizard
    /// is rejected. (Esc reaches it too until the wizard's key filter, which
    /// keeps Esc for the catalogue lists, takes it.)
    void reject() override;
    /// Ends the wizard; any end but Accepted puts the record's copy back.
    void done(int r) override;

protected:
    /// What tells one model's wizard from the other's besides the form and
    /// the record.
    struct TMasterTableLayout {
        int iDevType; ///< 741 or 7421
        /// Rebuilding a stored pressure row runs its emergency handling (741):
        /// a Replace row grows and clears `g_bKeepRowHeight`.
        bool bRebuildRunsEmergency;
        /// What a pressure value that reads as NaN becomes when the unit
        /// changes (`toFloatInRange`): NaN (741), which the row then shows
        /// and OK stores, or 0 (742 New Rules).
        double dNotANumber;
    };
    /// The form's widgets the wizard drives.
    struct TMasterTableWidgets {
        QTableWidget *tableVolumes = nullptr;
        QTableWidget *tableTemperatures = nullptr;
        QTableWidget *tablePressures = nullptr;
        QTableWidget *tableSubsyst = nullptr;
        QComboBox *cbUnitsPress = nullptr;
        QComboBox *cbUnitsEnergy = nullptr;
        QLabel *labCodePattern = nullptr;
        QLabel *labRendition = nullptr;
        QPushButton *pbElectEnergConfig = nullptr;
        QGroupBox *gbTimeSeasons = nullptr;
        QBoxLayout *schemeColumn = nullptr; ///< the frame's layout the pictures go into
        QLineEdit *leHardwareNumber = nullptr;
        QLineEdit *leComment = nullptr;
        QDateEdit *dateHeatPeriod = nullptr;
        QDateEdit *dateColdPeriod = nullptr;
        QDoubleSpinBox *sbTColdHeatPeriod = nullptr;
        QDoubleSpinBox *sbTColdColdPeriod = nullptr;
        QSpinBox *datePeriodReport = nullptr;
        QRadioButton *rbTimeSeasonsEnabled = nullptr;
        QRadioButton *rbTimeSeasonsDisabled = nullptr;
    };
    /// The widgets of a generated form (`Ui::QMasterTable`, `Ui::QMasterTableV741`).
    template <class Form> static TMasterTableWidgets formWidgets(Form &ui)
    {
        return {
            ui.tableVolumes,       ui.tableTemperatures, ui.tablePressures,       ui.tableSubsyst,
            ui.cbUnitsPress,       ui.cbUnitsEnergy,     ui.labCodePattern,       ui.labRendition,
            ui.pbElectEnergConfig, ui.gbTimeSeasons,     ui.verticalLayout_7,     ui.leHardwareNumber,
            ui.leComment,          ui.dateHeatPeriod,    ui.dateColdPeriod,       ui.sbTColdHeatPeriod,
            ui.sbTColdColdPeriod,  ui.datePeriodReport,  ui.rbTimeSeasonsEnabled, ui.rbTimeSeasonsDisabled};
    }

    QMasterTableBase(const TMasterTableLayout &layout, std::unique_ptr<QTableImage> image, QWidget *parent);
    /// Completes construction once the derived class has set up its form.
    void initMasterTable(const TMasterTableWidgets &w);

    /// Keeps a copy of the record to put back when the wizard is left
    /// without OK; the fill operations call it before they write.
    void takeRecordCopy();
    /// Puts the copy back (nothing when none was taken).
    void restoreRecord();

    const TMasterTableLayout &layout() const { return m_layout; }
    QTableImage &image() { return *m_image; }
    const TMasterTableWidgets &widgets() const { return m_w; }
    /// The table of a kind (volumes, temperatures, pressures).
    QTableWidget *table(QTypeTable kind) const;
    /// A row changes what it stands for (a pressure row chosen as a
    /// constant or as the cold source from the catalogue).
    void setRowKind(QTypeTable table, int iRow, tablegen::TRowKind kind);

    // ---- rows (mastertablerows.cpp) ----------------------------------------------------
    /// The subsystem cell of a row: the name on `g_systColor`.
    static QTableWidgetItem *subsystItem(const QString &sSubsystName);
    /// A centred item, black or white when `background` is set.
    static QTableWidgetItem *cellItem(const QString &sText, const QColor &background = QColor());
    /// Makes the check-date editor `sBase` + row in `column` of `tbl`, at `date`
    /// (the first date when invalid).
    QDateEdit *placeDateEdit(QTableWidget *tbl, int iRow, int iColumn, const char *sBase, const QDate &date);
    /// Makes the emergency combo of pressure row `iRow` at `iEmergency`,
    /// with the Replace item's value when it has one, and connects it.
    QComboBox *placeEmergencyCombo(int iRow, int iEmergency, const QString &sReplaceValue);
    /// Makes the row combo `sBase` + row of a code table in cell (iRow,
    /// iColumn) of `tbl`, at `iCurrent` (no entry when out of the list).
    QComboBox *placeRowCombo(QTableWidget *tbl, int iRow, int iColumn, const char *sBase,
                             const QList<codes::TComboItem> &items, int iCurrent);
    /// The text of the Replace item showing `sValue` ("Replace\n6").
    static QString replaceItemText(const QString &sValue);

private slots:
    void moveToCenter();

    // ---- rows (mastertablerows.cpp) ------------------------------------------------------
    void addVolume(QString sSubsystName);
    void addVolumeTable(QString sSubsystName);
    void addVolumeMin(QString sSubsystName);
    void addVolumeMax(QString sSubsystName);
    void addTemp(QString sSubsystName, bool bTcs = false);
    void addTempTable(QString sSubsystName, bool bTcs = false);
    void addTempDiff(QString sSubsystName, bool bTcs = false, int iMinVal = 0, int iMaxVal = 150);
    void addPress(QString sSubsystName, bool bPcs = false);
    void addPressTable(QString sSubsystName, bool bPcs = false);
    void addSubsyst(QString sSubsystName);
    void emerCtrlChange(int indexEmer);

    // ---- records (qmastertablebase.cpp) ---------------------------------------------------
    void addMass(uchar iNumG, uchar iNumV, uchar iNumT, uchar iNumP);
    void addMassDif(uchar iNumG);
    void addMassSumm(uchar iAdd1 = 0, uchar iAdd2 = 0, uchar iAdd3 = 0, uchar iSubb1 = 0, uchar iSubb2 = 0,
                     uchar iSubb3 = 0);
    void addEnergy(uchar iNumG, uchar iNumT1, uchar iNumT2, uchar iNumP1, uchar iNumP2);
    void addEnergyMin(uchar iNumG, uchar iNumT1, uchar iNumT2, uchar iNumP1, uchar iNumP2);
    void addEnergyMax(uchar iNumG, uchar iNumT1, uchar iNumT2, uchar iNumP1, uchar iNumP2);
    void addEnergySumm(uchar iAdd1 = 0, uchar iAdd2 = 0, uchar iAdd3 = 0, uchar iSubb1 = 0, uchar iSubb2 = 0,
                       uchar iSubb3 = 0);

    // ---- cells and units (mastertablecells.cpp) ---------------------------------------------
    void table_cellChanged(int row, int column);
    void checkCellTableFloat(QTableWidget *tbl, int row, int column, float fVal = 0);
    void checkCellTableInt(QTableWidget *tbl, int row, int column, uint max);
    QString checkStrLen(QString str, int len);
    void on_cbUnitsPress_currentIndexChanged(int index);

    // ---- catalogue lists in the device cells (mastertabledevices.cpp) ------------------------
    void cellDblClicked(int iRow, int iCol);
    void cbPrimaryDevIndChanged(int index);

    // ---- keys, marks, tariffs (mastertablekeys.cpp) -------------------------------------------
    /// Marks every parameter row with the name of the subsystem that archives
    /// it, on `g_systColor`: the subsystems the wizard holds, as OK will store them.
    void markParamsToSyst();
    /// Adds the tariff channels of the record's schedule to `g_listElectChannels`.
    void findElectroTarifes();
    void on_pbElectEnergConfig_clicked();

    uint calcNumScheme();
    void on_pbCancel_clicked();
    /// Stores the configuration (mastertablestore.cpp).
    void on_pbOk_clicked();

protected:
    // ---- scheme column (mastertablescheme.cpp) -------------------------------------------------
    void drawSchemeFromMaster(QStringList listCodes);
    void drawSchemeFromImage(uint iNumScheme);

    /// The characters of `str` before its first NUL character.
    static QString textBeforeNull(QString str);
    /// The number of `str` held in [fMin, fMax]: "inf" gives fMax, "-inf"
    /// fMin, a text that is no number fMin, and "nan" the layout's
    /// `dNotANumber`.
    double toFloatInRange(QString str, float fMin, float fMax) const;
    /// The unit the pressure cells hold now (index of `cbUnitsPress`).
    int pressUnitHeld() const { return m_iPressUnitHeld; }

private:
    // ---- storing (mastertablestore.cpp) --------------------------------------------------------
    /// The three tables as the writers read them.
    tablewriters::TWizardTables readTables() const;
    /// The common fields of the form.
    form::TCommon readCommonDataForm() const;
    /// Why tables that do not fit the image are refused, as the message says it.
    QString tableRefusalText(const tablewriters::TTableCheck &check) const;

    // ---- catalogue lists (mastertabledevices.cpp) ----------------------------------------------
    /// Whether the catalogue file of a table's devices is in the current directory.
    static bool catalogueExists(QTypeTable table);
    /// Puts the catalogue list of cell (iRow, iCol) of `tbl` into the cell;
    /// nullptr where the cell offers none.
    QComboBox *offerCatalogueList(QTableWidget *tbl, int iRow, int iCol);
    /// Takes the choice `index` of a catalogue list into its row and closes it.
    void takeCatalogueChoice(QComboBox *combo, int index);
    /// Detaches a catalogue list from its cell: nameless, disconnected, deleted later.
    void closeCatalogueList(QComboBox *combo);
    /// Esc on a catalogue list: closes it and makes its cell the current one.
    void closeListByEscape(QComboBox *combo);
    /// Takes the widget of a cell out of the row (deleted later, nameless at once).
    static void takeCellWidget(QTableWidget *tbl, int iRow, int iCol);
    /// Pressure row `iRow` without a sensor of its own (constant or cold source):
    /// no widgets, columns 1 to 8 black.
    void dropPressureSensor(int iRow);
    /// Pressure row `iRow` with a pressure meter: range and emergency combos,
    /// date editor, columns 1 to 8 white. Widgets the row has stay.
    void makePressureSensor(int iRow);
    /// Temperature row `iRow`'s NSC combo, made when it has none.
    QComboBox *nscCombo(int iRow);

    // ---- reopening (mastertablereopen.cpp) -------------------------------------------------------
    /// Runs one operation of a reopen plan; `names` are the subsystems' names.
    void runReopenOp(const tablegen::TOp &op, const QStringList &names);
    /// The form's common fields, units, comment and hardware number from the image.
    void showStoredCommon();
    /// A temperature row rebuilt without a thermometer of its own (stored as Tcs).
    void addTempWithoutSensor(const QString &sSubsystName);
    /// A pressure row rebuilt as the cold-source pressure.
    void addPressColdSource(const QString &sSubsystName);
    /// The row at the place the generation gave the cold-source temperature
    /// or pressure, rebuilt from what its record holds: the cold source, or
    /// the sensor or constant the user gave it once the cold source had
    /// moved (then under the cold source's label and in no subsystem).
    void addTempAtColdSource(const QString &sSubsystName);
    void addPressAtColdSource(const QString &sSubsystName);
    /// What the record holds for the next temperature or pressure row, with
    /// the passport record of its place among the measured rows.
    tablerows::TTempRow storedTempRow() const;
    tablerows::TPressRow storedPressRow() const;
    /// Appends a stored thermometer row, or a stored pressure-meter or
    /// constant row, labelled `sLabel`, in the subsystem of the last caption
    /// row or, without `bInSubsystem`, in none (a blank, black subsystem
    /// cell); returns its index.
    int addStoredThermometerRow(const tablerows::TTempRow &row, const QString &sLabel,
                                const QString &sSubsystName, bool bInSubsystem);
    int addStoredPressureRow(const tablerows::TPressRow &row, const QString &sLabel,
                             const QString &sSubsystName, bool bInSubsystem);
    /// The difference row with its limits as texts.
    void addTempDiffRow(const QString &sSubsystName, const QString &sMin, const QString &sMax);

    /// Runs the operations of a plan through `run`, noting the kind of each
    /// subsystem as its caption row is made.
    template <typename Run> void runPlan(const tablegen::TGenPlan &plan, Run run)
    {
        for (const tablegen::TOp &op : plan.ops) {
            if (op.kind == tablegen::opSubsyst)
                m_subsystKinds << plan.captions.value(op.iCaption).kind;
            run(op);
        }
    }
    /// A table's rows or sensors in a message ("volumes", "flowmeters").
    static QString tableWord(QTypeTable table);

    /// A subsystem caption as the tables show it ("Heating1").
    QString captionText(const tablegen::TCaption &caption) const;
    /// Runs one operation of a generation plan.
    void runOp(const tablegen::TOp &op, const QStringList &captions);
    void writeRecord(const tablegen::TOp &op);
    /// Why a plan was refused, as the message says it.
    QString refusalText(const tablegen::TGenPlan &plan) const;
    void setHeaders();
    /// Appends a row to `tbl` with the vertical header label `sLabel`, standing
    /// for `kind`, in the subsystem of the last caption row (in none without
    /// `bInSubsystem`); returns its index.
    int appendRow(QTableWidget *tbl, const QString &sLabel, tablegen::TRowKind kind,
                  bool bInSubsystem = true);
    /// Rows of a table that stand for `kind`.
    int rowsOfKind(QTypeTable table, tablegen::TRowKind kind) const;
    /// Volume row `iRow` belongs to an electric-power subsystem.
    bool isElectInput(int iRow) const;
    /// The label of the cold-source row of a kind ("T" or "P" + "cs").
    static QString coldSourceLabel(const QString &sKind);
    /// Appends the cold-source row of `tbl` ("T" or "P" + "cs"), in no
    /// subsystem; returns its index.
    int addColdSourceRow(QTableWidget *tbl, const QString &sKind, const QString &sName);
    /// The subsystem cell of a row: the name on `g_systColor`, or, for a row
    /// in no subsystem, blank and black.
    static QTableWidgetItem *rowSubsystItem(const QString &sSubsystName, bool bInSubsystem);
    /// Converts the pressure cells of row `r` from unit `iFrom` into the held unit.
    void convertPressureRow(int r, int iFrom);
    /// What the wizard knows of a row: what it stands for and its subsystem
    /// (the caption row it was made under; -1 for the cold-source rows the
    /// generation makes, whose subsystem cell is blank: they serve every
    /// subsystem and no subsystem archives them, whatever they are made).
    struct TRowInfo {
        tablegen::TRowKind kind;
        int iSubsyst;
    };
    QList<TRowInfo> &rowsOf(QTypeTable table);
    const QList<TRowInfo> &rowsOf(QTypeTable table) const;

    TMasterTableLayout m_layout;
    std::unique_ptr<QTableImage> m_image;
    TMasterTableWidgets m_w;
    QList<cellrules::TCellRule> m_cellRules;
    QList<TRowInfo> m_volRows;
    QList<TRowInfo> m_tempRows;
    QList<TRowInfo> m_pressRows;
    QList<TSubsystKind> m_subsystKinds; ///< kind of each caption row
    TRecordCopy m_recordCopy;
    QList<quint8> m_electChannelsCopy;
    int m_iPressUnitHeld = 0; ///< the unit every pressure cell is in
};
