#pragma once
/// \file qfunctbase.h
/// The behaviour shared by the formula dialogs of every model.
///
/// A formula dialog sets the operand slots (`sources`) of one computed channel
/// record directly in its model's image and leaves the formula text in
/// `sFormula`, which the editor puts into the formula cell whatever the
/// dialog's result. Each model has its own class with its own form
/// (`QFunct741`, `QFunct742Old`, `QFunct742New`); the class only builds its
/// form, finds the edited record in its image and hands both to `init()`.
/// Which combos, captions and signs a mode shows, how the combos are filled
/// and preselected, and what Accept, Decline and Esc leave behind live here;
/// the slot and text rules live in images/formula.h.
///
/// Caller protocol (the editors):
///
///     TFormulaResult r = execFunct<QFunct741>(iMode, iRow, iTypeTable, listParams, bReplace, this);
///
/// or construct the dialog, run it with ui::exec() and read `sFormula`.

#include "widgets/uiservice.h"
#include "rules/formula.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

/// The widgets of a formula dialog's form, the same in every model.
struct TFunctWidgets {
    std::array<QComboBox *, 6> cbK{};   ///< cbK1 .. cbK6
    std::array<QLabel *, 6> labK{};     ///< labK1 .. labK6
    std::array<QLabel *, 2> labPlus{};  ///< labPlus1, labPlus2
    std::array<QLabel *, 3> labMinus{}; ///< labMinus1 .. labMinus3
    QFrame *line = nullptr;
    QLabel *labelDiv = nullptr;
    QPushButton *pbApply = nullptr;
    QPushButton *pbDecline = nullptr;
};

/// Collects the widgets from any model's generated form class.
template <typename Ui> TFunctWidgets functWidgets(Ui &ui)
{
    TFunctWidgets w;
    w.cbK = {ui.cbK1, ui.cbK2, ui.cbK3, ui.cbK4, ui.cbK5, ui.cbK6};
    w.labK = {ui.labK1, ui.labK2, ui.labK3, ui.labK4, ui.labK5, ui.labK6};
    w.labPlus = {ui.labPlus1, ui.labPlus2};
    w.labMinus = {ui.labMinus1, ui.labMinus2, ui.labMinus3};
    w.line = ui.line;
    w.labelDiv = ui.labelDiv;
    w.pbApply = ui.pbApply;
    w.pbDecline = ui.pbDecline;
    return w;
}

/// What tells the models apart.
struct TFunctModel {
    /// Slots of the edited record in the model's image; nullptr when the
    /// table or channel names no record (the dialog then writes nothing).
    quint8 *pSources = nullptr;
    /// Model 743: modes 5-7 are offered and the mass "Replace" set-up of the
    /// sum clears nothing.
    bool b743 = false;
};

class QFunctBase : public QDialog
{
    Q_OBJECT

public:
    /// The formula text for the caller's cell; valid after construction and
    /// after the dialog closed in any way.
    QString sFormula;

protected:
    explicit QFunctBase(QWidget *parent);

    /// Builds the model's form `ui` on this dialog and sets the dialog up on
    /// the edited record of the model's `image`; called once by the model's constructor.
    template <typename Ui, typename Image>
    void initForm(Ui &ui, Image &image, bool b743, int iModeArg, uchar iNumChannelArg, int iTypeTableArg,
                  const QStringList &listParams, uchar bReplace)
    {
        ui.setupUi(this);
        TFunctModel model;
        model.pSources = formula::recordSources(image, QTypeTable(iTypeTableArg), iNumChannelArg);
        model.b743 = b743;
        init(functWidgets(ui), model, iModeArg, iNumChannelArg, iTypeTableArg, listParams, bReplace);
    }

    /// Sets the dialog up on the widgets of a form and the model's record.
    void init(const TFunctWidgets &widgets, const TFunctModel &model, int iMode, uchar iNumChannel,
              int iTypeTable, QStringList listParams, uchar bReplace);

    int iMode = -1;
    uchar iNumChannel = 0;
    int iTypeTable = 0;
    QStringList listVolumes;
    QStringList listTemperatures;
    QStringList listPressures;
    QStringList listMasses;

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void slotAccept();
    void slotDecline();

private:
    /// The fraction bar of an average spans both operands, whatever the dialog's width.
    void fitFractionBar();
    QString trText(const char *sText) const;
    void setUpWidgets(bool bReplaceSum);
    void splitGroups(const QStringList &listParams);
    void fillArgumentCombos();
    void fillOperandCombos(const QStringList &list, int iRow);
    static void greyEntry(QComboBox *cb, int iRow);

    TFunctWidgets m_w;
    TFunctModel m_model;
    bool m_bKnownMode = false;
    std::array<bool, 6> m_clearedSlots{}; ///< shown as "Not selected" by the Replace set-up
};

/// Runs a formula dialog of type `Dialog` modally through the UI seam: its
/// formula text, and whether it was accepted (only then has it written the
/// record, and only then does the caller's cell change).
template <typename Dialog>
TFormulaResult execFunct(int iMode, uchar iNumChannel, int iTypeTable, const QStringList &listParams,
                         uchar bReplace, QWidget *parent)
{
    Dialog dlg(iMode, iNumChannel, iTypeTable, listParams, bReplace, parent);
    TFormulaResult result;
    result.bAccepted = ui::exec(&dlg) == QDialog::Accepted;
    result.sFormula = dlg.sFormula;
    return result;
}
