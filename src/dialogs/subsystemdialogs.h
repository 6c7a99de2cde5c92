#pragma once
/// \file subsystemdialogs.h
/// What an editor (or a table wizard) calls to compose a measuring subsystem
/// and to edit the electricity tariffs, for any model. The dialogs take what
/// they need from the caller's arguments and the model's global record; none
/// of them knows an editor class.
///
/// Composing subsystem row `r` (the editor's `on_pbFixSyst_clicked`):
///
///     const TSystConfRun run = execSystConf(typeDev741, r, nameOfRow(r), tableNames(),
///                                           [this](uchar iRow) { return isElectInput(iRow); }, this);
///     if (run.bAccepted)
///         ... write run.mapParamDescr into column 0 of the parameter rows ...
///     markParamsToSyst();   // in every case
///
/// Editing the tariffs (`on_pbElectEnergConfig_clicked`):
///
///     execTarrifGrid(typeDev741, this);
///
/// Removing subsystem row `r`, or parameter row `iRow` of a table, keeps the
/// other subsystems' codes on their channels: subsyst::removeSubsystem() and
/// subsyst::removeChannel() (images/subsystems.h) over
/// subsyst::systImageOf(model). The scheme pictures: scheme::drawScheme()
/// (schemeview.h).

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QWidget;

/// Outcome of a measuring-system dialog.
struct TSystConfRun {
    bool bOpened = false;   ///< false for a model without a dialog
    bool bAccepted = false; ///< the stream and `bSystChanged` were written
    /// Accepted: parameter ("f3", "t1" …) → the description the user left in
    /// its row; the editor makes it the name of that parameter row.
    QMap<QString, QString> mapParamDescr;
};

/// Opens the measuring-system dialog of model `iDevType` (741, 742, 7421,
/// 743) for subsystem row `iRow`, modally through the UI seam:
/// 1. writes `sName` as the row's entry of `systNames`;
/// 2. stores the five row counts (`tableNames` sizes) into `iCountV` … `iCountQ`;
/// 3. offers every row of the five tables (`tableNames`: column-0 names of
///    the volume, temperature, pressure, mass and energy rows, in row order);
/// 4. rebuilds `g_listElectChannels` from the model's tariffs, loads the
///    subsystem and runs the dialog.
/// `isElectInput(row)` tells whether volume row `row` (0-based) is an
/// electric input ("Elect in" in the editor's type column); when empty, the
/// row's stored type of source decides.
TSystConfRun execSystConf(int iDevType, int iRow, const QString &sName,
                          const std::array<QStringList, 5> &tableNames,
                          const std::function<bool(uchar)> &isElectInput, QWidget *parent);

/// Opens the tariff dialog of model `iDevType` modally through the UI seam:
/// `QTarrifGridV741` for 741, `QTarrifGrid` for the others (which serves the
/// record of `g_iDevType`, the editor's model while an editor is open). The
/// dialog stores into the record itself; `g_listElectChannels` is rebuilt
/// from the model's schedule before and after it. Returns false for an
/// unknown model.
bool execTarrifGrid(int iDevType, QWidget *parent);

/// The five header texts of the parameter list, translated.
std::array<QString, 5> paramHeaders();
