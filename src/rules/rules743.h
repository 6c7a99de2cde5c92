#pragma once
/// \file rules743.h
/// Loading a 743 configuration into its editor and writing the accepted
/// form back: what differs from the rules of models 741 and 742
/// (loadrules.h, formwriters.h), which this reuses for everything the
/// models share.
///
/// The 743 numbers its volume and temperature types otherwise (codes 8 to 16,
/// codetables.h), has frequency and current volume inputs with their signal
/// limits, gas and vapour rows that name a calculation bank, the banks
/// themselves (bankrules.h) and the atmospheric pressure. Its scheme code is
/// only read from the device and is kept.
///
/// Loading keeps every row's type: a stored code shows the entry it was
/// stored for, and where the code also depends on the device on the row's
/// input (the NSC of a resistance thermometer, the range of a current
/// meter, power control), that device row takes what the code says, so
/// that storing gives the same code back.

#include "images/cfgimages.h"
#include "formstate.h"
#include "loadrules.h"

#include <QStringList>

namespace rules743 {

/// The load of one 743 parameter record of `table`.
loadrules::TRowLoad rowLoad(QTypeTable table, const loadrules::TRecordFields &rec);

/// Everything the 743 editor's loader sets; `flowmeters` is the catalogue
/// that gives the nominal consumption, `steels` the steel list of the banks.
loadrules::TLoadPlan loadPlan(const TCfg743 &cfg, const QList<TFlowmeter> &flowmeters,
                              const QStringList &steels);

/// The volume rows of an accepted form into `img` (`before`: the image as
/// it was, for combos on no entry).
void writeVolRows(TImage743 &img, const TImage743 &before, const form::TFormState &f);
/// The temperature rows.
void writeTempRows(TImage743 &img, const TImage743 &before, const form::TFormState &f);

/// The whole accept: the stream closed, the common fields and units, the
/// five parameter tables with their counts and words (`bLock`: the
/// lock-in-archive flag), the passports, the banks and the atmospheric
/// pressure. `iNumScheme`, the tariffs and the calibration copy stay.
void writeForm(TCfg743 &cfg, const form::TFormState &f, bool bLock);

/// The atmospheric pressure a text stands for, held in -9999999..9999999,
/// but for the stored value `fStored`, which a text reading back as it
/// keeps whatever it is (as loading showed it); false when the text is
/// empty or no number.
bool patmValue(const QString &sText, float *pfValue, float fStored = 0.0f);

} // namespace rules743
