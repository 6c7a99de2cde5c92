#pragma once
/// \file qsystconfbase.h
/// The behaviour shared by the measuring-system dialogs `QSystConf741`,
/// `QSystConf742Old`, `QSystConf742New` and `QSystConf743`.
///
/// A dialog composes one measuring subsystem: its table lists the archived
/// parameters of the subsystem (column 0, chosen in a cell combo among the
/// channels the editor offers) and their descriptions (column 1). Accept
/// codes the rows, puts the group in the subsystem's place in
/// `systDescription` (empty groups fill the places of earlier subsystems
/// that have none yet), refuses a parameter that another subsystem holds,
/// and writes the stream and `bSystChanged` only when all groups fit the
/// field; a refused accept leaves the image and the dialog as they were. The
/// stream rules live in images/subsystems.h; each model's class only builds
/// its form and names its model.
///
/// The list of tariff channels `g_listElectChannels` is rebuilt from the
/// dialog's own image when the dialog is made, so an electric input expands
/// into exactly the tariffs of the configuration being edited.
///
/// Caller protocol (the editors), see also subsystemdialogs.h:
///
///     QSystConf741 dlg(iRow, sName, list.mapParams, list.mapDescr, list.listKindPos, this);
///     dlg.setElectInputCheck([this](uchar r) { return isElectInput(r); });
///     dlg.loadSystToForm();
///     if (ui::exec(&dlg) == QDialog::Accepted) ... dlg.mapParamDescr ...

#include "rules/subsystems.h"

#include <QDialog>
#include <QMap>
#include <QModelIndex>
#include <functional>

class QPushButton;
class QTableWidget;

/// The widgets of a measuring-system form, the same in every model.
struct TSystConfWidgets {
    QTableWidget *tableWidget = nullptr;
    QPushButton *pbAddSyst = nullptr;
    QPushButton *pbRemoveSyst = nullptr;
    QPushButton *pbAccept = nullptr;
    QPushButton *pbDecline = nullptr;
};

template <typename Ui> TSystConfWidgets systConfWidgets(Ui &ui)
{
    TSystConfWidgets w;
    w.tableWidget = ui.tableWidget;
    w.pbAddSyst = ui.pbAddSyst;
    w.pbRemoveSyst = ui.pbRemoveSyst;
    w.pbAccept = ui.pbAccept;
    w.pbDecline = ui.pbDecline;
    return w;
}

class QSystConfBase : public QDialog
{
    Q_OBJECT

public:
    /// After an accepted run: parameter ("f3") → its description.
    QMap<QString, QString> mapParamDescr;

    /// Fills the table with the parameters subsystem `iNumSyst` holds now.
    void loadSystToForm();
    /// Parameter rows that still fit in the edited subsystem.
    int calcFreeRoom();
    /// Writes `listSysts` into the image: 0, or -1 (nothing written) when
    /// the groups do not fit.
    int packSystems();
    /// -1 with the parameter and the two subsystems' names when a code
    /// stands in two groups of `listSysts`, else 0.
    int findRepeatedParam(QString &sValue, QStringList &listNames);
    QString paramNameByCode(uchar code) const;

    /// How the dialog learns whether a volume row (0-based) is an electric
    /// input; without one it reads the row's stored type of source.
    void setElectInputCheck(std::function<bool(uchar)> isElectInput);

protected:
    /// `iDevType`: the model whose image the class serves.
    QSystConfBase(int iDevType, uchar iNumSystArg, const QString &sNameSyst,
                  const QMap<int, QString> &mapParamsArg, QMap<int, QString> &mapDescrArg,
                  const QList<uchar> &listKindPosArg, QWidget *parent);

    /// Sets the dialog up on its form; called once by the model's constructor.
    void init(const TSystConfWidgets &widgets);

    QStringList listItems;       ///< items of every cell combo, by position
    QList<QByteArray> listSysts; ///< the stored groups (images/subsystems.h)
    uchar iNumSyst;
    QMap<int, QString> mapParams;
    QMap<int, QString> &mapDescr;
    QList<uchar> listKindPos;

private slots:
    void cbSystParamIndexChanged(int index);
    void on_pbAddSyst_clicked();
    void on_pbRemoveSyst_clicked();
    void on_tableWidget_doubleClicked(QModelIndex index);
    void on_pbAccept_clicked();
    void on_pbDecline_clicked();

private:
    /// Appends the code(s) of a parameter to `ba`.
    subsyst::TCodeStatus addParamToCurSyst(QByteArray &ba, const QString &sParam);
    int addRow();
    void showParam(int iRow, int iPos);
    void showStoredParam(int iRow, quint8 iCode);
    int positionOfCode(quint8 iCode) const;
    void updateButtons();
    bool isHeader(int iPos) const;
    QString cellText(int iRow, int iCol) const;

    subsyst::TSystImage m_img;
    QString m_sNameSyst;
    TSystConfWidgets m_w;
    std::function<bool(uchar)> m_isElectInput;
};
