#pragma once
/// \file formstate.h
/// What a manual editor's form shows, as plain data: the common fields, one
/// `TParamRow` per row of the five parameter tables and one `TDeviceRow` per
/// passport row. The editors read their widgets into a `TFormState` once,
/// and the writers of formwriters.h turn it into image bytes; the loaders of
/// loadrules.h go the other way. No widgets here, so both directions are
/// tested as tables of plain values.

#include "images/codetables.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <type_traits>

namespace form {

/// A per-row combo the row does not have.
constexpr int kNoCombo = -2;
/// A combo that shows no entry.
constexpr int kNoEntry = -1;

/// One row of a parameter table. `cells` holds the text of every column
/// (empty where a combo sits); the combos are given by their current index,
/// `kNoEntry` when the combo shows none and `kNoCombo` when the row has no
/// such combo. A combo on no entry leaves the stored code as it was.
struct TParamRow {
    QStringList cells;           ///< column texts: 0 name, 2 source text, 4.. marks, currents, setpoint
    int iType = 0;               ///< type-of-source combo; no entry: the record stays as it was
    int iSource = kNoCombo;      ///< source combo: physical input or watched volume
    int iEmergency = 0;          ///< emergency combo
    QString sEmergencyText;      ///< current text of the emergency combo ("Replace\n12.5")
    int iAveraging = kNoCombo;   ///< volumes: time-averaging combo
    int iCoherenceType = 0;      ///< temperatures
    int iCoherenceChannel = 0;   ///< temperatures: channel - 1
    int iMassControl = kNoCombo; ///< masses: control-type combo
    int iBank = kNoCombo;        ///< 743 volumes and masses: bank combo (0 none, k + 1 bank k)

    QString cell(int iColumn) const { return cells.value(iColumn); }
};

/// One passport row of a device table.
struct TDeviceRow {
    QStringList cells; ///< column texts
    /// The row's combo: power control (flowmeters), NSC (thermometers),
    /// current range (pressure meters); `kNoEntry` when it shows none.
    int iCombo = 0;
    /// Verification date; invalid when the row shows a date nobody set
    /// (the record keeps its stored date bytes).
    QDate date;

    QString cell(int iColumn) const { return cells.value(iColumn); }
};

/// The common fields of the form.
struct TCommon {
    QString sHardwareNumber;
    QString sComment;
    QStringList subsystems; ///< names, one per row of the subsystem table
    QDate heatPeriod;       ///< day and month of the heating period's start
    QDate coldPeriod;
    double dTColdHeatPeriod = 0;
    double dTColdColdPeriod = 0;
    int iReportDay = 1;
    bool bTimeSeasonsEnabled = false;
    int iUnitsP = 0; ///< pressure unit combo
    int iUnitsQ = 0; ///< energy unit combo
};

struct TFormState {
    TCommon common;
    std::array<QList<TParamRow>, 5> params; ///< indexed by `QTypeTable` 0-4
    QList<TDeviceRow> flowmeters;
    QList<TDeviceRow> termometers;
    QList<TDeviceRow> pressuremeters;
    /// Model 743: the calculation banks, one list of twenty cell texts per
    /// bank column (bankrules.h), and the atmospheric pressure as typed.
    QList<QStringList> banks;
    QString sPatm;
};

/// Images with pressure and energy units (`iUnitsP`, `iUnitsQ`): all but 742 Old rules.
template <typename Image, typename = void> struct THasUnits : std::false_type {
};
template <typename Image>
struct THasUnits<Image, std::void_t<decltype(std::declval<Image &>().iUnitsP)>> : std::true_type {
};
/// Images with a scheme code (`iNumScheme`): all but 742 Old rules.
template <typename Image, typename = void> struct THasScheme : std::false_type {
};
template <typename Image>
struct THasScheme<Image, std::void_t<decltype(std::declval<Image &>().iNumScheme)>> : std::true_type {
};

} // namespace form
