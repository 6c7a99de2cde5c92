#pragma once
/// \file qmasterbase.h
/// The resource wizard: a modal dialog that asks for the device variant and,
/// page by page, the resources to meter (heating schemes, hot water, cold
/// water, power) with four options, keeps an account of the inputs and of
/// the archive room they take, refuses what does not fit, and leaves the
/// chosen resource codes, the variant's input counts and the options for
/// the table wizard.
///
/// `QMaster` (742 New Rules) and `QMasterV741` (741) are this class over
/// their own form; what differs between them is a `TMasterLayout`.
///
/// Every step is a tab of `tabWidget`: the form's Information (kind 0) and
/// Device type (kind 1) tabs, then one tab per Next, built in code, whose
/// What's-This string holds its kind (2 Request continue, 3 Request
/// resource, 4 Heating config, 5 HWS config). The wizard only moves
/// forward: only the newest tab can be shown.
///
/// The archive room of a resource is the bytes its subsystem takes in the
/// archived-parameter list (archparamlist.h), the same count the table
/// wizard writes, and the whole account is recounted whenever a resource or
/// an option changes.

#include "rules/archparamlist.h"
#include "rules/resourcerules.h"

#include <QDialog>
#include <QStringList>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

class QMasterBase : public QDialog
{
    Q_OBJECT

public:
    ~QMasterBase() override;

    // ---- results, read by the opener after Accepted ---------------------------
    QStringList listCodes;        ///< resource codes in the order chosen
    uchar iMaxFlowmeters = 0;     ///< V inputs of the chosen variant
    uchar iMaxTermometers = 0;    ///< T inputs of the chosen variant
    uchar iMaxPressuremeters = 0; ///< P inputs of the chosen variant

    // ---- account; written only by the wizard ----------------------------------
    uchar iUsedV = 0; ///< V channels taken, the open choice included
    uchar iUsedT = 0;
    uchar iUsedP = 0;
    uchar iNumResources = 0; ///< resources counted; suffix of a request page's radio names
    uchar iPendingV = 0;     ///< channels of the open choice, taken back when it changes
    uchar iPendingT = 0;
    uchar iPendingP = 0;

    // ---- options; preset by the opener, changed by the pages' check boxes -----
    bool bTempDiffContr = false;
    bool bMassDiffContr = false;
    bool bAddVMinMax = false;
    bool bAddQMinMax = false;

    int iNextPageKind = 0;  ///< page Next appends after a request page: 4, 5 or 2
    bool bFinish = false;   ///< Next accepts the wizard
    uchar iLastTab = 0;     ///< the newest tab, the only one that can be shown
    int iPendingParams = 0; ///< list bytes of the open choice
    int iUsedParams = 0;    ///< list bytes of all resources, the open choice included
    const int iMaxParams = kMaxArchEntries;

    /// The four options as one value.
    TWizardFlags flags() const;

    /// Size of the dialog while it shows a heating page on a desktop
    /// `iDesktopHeight` pixels high: fixed 850 x 970 where that fits (`*pbFixed`
    /// true), else the desktop's height at the top-left corner, 800 wide.
    static QRect heatingPageGeometry(int iDesktopHeight, bool *pbFixed);

public slots:
    /// Cancel, Esc and the window's close button: asks "Quit from master?"
    /// and leaves only on Yes.
    void reject() override;

protected:
    /// One device variant: its radio button's inputs.
    struct TVariant {
        uchar iV;
        uchar iT;
        uchar iP;
    };
    /// What differs between the two wizards besides the form.
    struct TMasterLayout {
        TWizardModel model;
        TVariant variants[3]; ///< in the order of the form's radio buttons
    };
    /// The form's widgets the wizard drives.
    struct TMasterWidgets {
        QTabWidget *tabWidget = nullptr;
        QPushButton *pbNext = nullptr;
        QPushButton *pbBack = nullptr;
        QPushButton *pbCancel = nullptr;
        QRadioButton *variants[3] = {};
    };

    QMasterBase(const TMasterLayout &layout, QWidget *parent);
    /// Completes construction once the derived class has built its form.
    void initMaster(const TMasterWidgets &w);
    /// A variant radio button was toggled.
    void variantToggled(int iVariant, bool bChecked);

private slots:
    void on_tabWidget_tabBarClicked(int index);
    void on_pbNext_clicked();
    void on_pbBack_clicked();
    void on_pbCancel_clicked();
    void chbTempDiffContr_toggled(bool checked);
    void chbMassDiffContr_toggled(bool checked);
    void chbAddVMinMax_toggled(bool checked);
    void chbAddQMinMax_toggled(bool checked);
    void slotAddResource();
    void slotIncV();
    void sleep(ushort msec);
    void continueWizard();
    void finishWizard();

private:
    // ---- pages (qmasterpages.cpp) -----------------------------------------------
    void addWizardPage(int pageKind);
    QWidget *buildRequestContinuePage(QString *psTitle);
    QWidget *buildRequestResourcePage(QString *psTitle);
    QWidget *buildHwsPage(QString *psTitle);
    QWidget *buildHeatingPage(QString *psTitle);
    /// Scheme radio buttons with their labels; the first is chosen, and
    /// accounted, at once (`bCheckFirst`: checked before it is accounted,
    /// else after).
    QList<QRadioButton *> buildSchemeRadios(QWidget *page, const QList<TSchemeOption> &options,
                                            bool bCheckFirst);
    QCheckBox *optionBox(QWidget *parent, const char *sName, const QString &sText, bool bChecked,
                         void (QMasterBase::*slot)(bool), int iPointSize,
                         const QString &sToolTip = QString());
    void moveToCenter();

    // ---- account ------------------------------------------------------------------
    /// Takes back the open choice: its channels, its code, its count.
    void withdrawOpenChoice();
    /// Recounts `iUsedParams` from the codes and options.
    void recount();
    void setOption(bool TWizardFlags::*option, bool *pMember, bool bChecked);
    /// "Not enought  memory to write N parameters".
    QString noRoomText(int iExcess) const;
    /// Why the table wizard could not generate and store the resources
    /// `codes` with the options `f` (its own generation plan decides: rows
    /// and records of a table, subsystems, passport records, the archive
    /// list); empty when it can.
    QString generationRefusal(const QStringList &codes, const TWizardFlags &f) const;
    /// The refusal of a choice the table wizard could not generate.
    QString notGeneratedText(const QString &sWhy) const;
    /// The "Do not add new resource" radio of the page that holds `w`.
    QRadioButton *saveQuitOf(QWidget *w) const;
    /// The page in which `w` lies, or the current one.
    QWidget *pageOf(QWidget *w) const;
    TChannelBase channelBase() const;
    void showTab(int index);

    TMasterLayout m_layout;
    TMasterWidgets m_w;
    int m_iVariant = -1;              ///< checked variant, -1 none
    bool m_bVariantCommitted = false; ///< resources are counted against the variant
    bool m_bBuilding = false;         ///< a page is being built: no input is served
    bool m_bNavigating = false;       ///< the wizard itself changes the tab
    bool m_bSkipContinue = false;     ///< a refused click runs no continuation step
};
