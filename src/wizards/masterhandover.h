#pragma once
/// \file masterhandover.h
/// What an accepted resource wizard hands on: the device variant's input
/// counts and the four options, copied into the table wizard (or any
/// target with members of the same names) in one fixed order, and the list
/// of resource codes.

#include "qmasterbase.h"

/// The options the main window starts a wizard with: Vmin/Vmax off,
/// Qmin/Qmax, TEMP and MASS difference control on.
inline void presetMasterOptions(QMasterBase &wizard)
{
    wizard.bAddVMinMax = false;
    wizard.bAddQMinMax = true;
    wizard.bTempDiffContr = true;
    wizard.bMassDiffContr = true;
}

/// Copies the seven values of `from` into the members of the same names of
/// `to`, in this order: `iMaxFlowmeters`, `iMaxTermometers`,
/// `iMaxPressuremeters`, `bAddVMinMax`, `bAddQMinMax`, `bTempDiffContr`,
/// `bMassDiffContr`. The codes go separately, to `fillFromMaster`, after
/// these values are set.
template <class Target> void copyMasterResults(const QMasterBase &from, Target &to)
{
    to.iMaxFlowmeters = from.iMaxFlowmeters;
    to.iMaxTermometers = from.iMaxTermometers;
    to.iMaxPressuremeters = from.iMaxPressuremeters;
    to.bAddVMinMax = from.bAddVMinMax;
    to.bAddQMinMax = from.bAddQMinMax;
    to.bTempDiffContr = from.bTempDiffContr;
    to.bMassDiffContr = from.bMassDiffContr;
}

/// The result of an accepted resource wizard as a plain value.
struct TMasterResults {
    uchar iMaxFlowmeters = 0;
    uchar iMaxTermometers = 0;
    uchar iMaxPressuremeters = 0;
    bool bAddVMinMax = false;
    bool bAddQMinMax = false;
    bool bTempDiffContr = false;
    bool bMassDiffContr = false;
    QStringList listCodes;
};

/// The results of `wizard`.
inline TMasterResults masterResults(const QMasterBase &wizard)
{
    TMasterResults res;
    copyMasterResults(wizard, res);
    res.listCodes = wizard.listCodes;
    return res;
}
