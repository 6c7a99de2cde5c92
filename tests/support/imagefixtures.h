#pragma once
/// Helpers for tests that fill, copy and compare the global configuration
/// records.

#include "images/archparamlist.h"
#include "images/globals.h"

#include <QByteArray>

namespace fixtures {

/// Fills the image of `iDevType` with a pattern that differs per model and
/// seed, keeping the model's type word.
void fillImage(int iDevType, int iSeed);
/// The bytes of the image of `iDevType`.
QByteArray imageOf(int iDevType);
/// Everything a loader may change: the four images and comments, `g_iDevType`.
QByteArray snapshot();
/// The wizards' options named in `sFlags`: "QM" (Qmin, Qmax), "VM" (Vmin,
/// Vmax), "TD" (temperature difference), "MD" (mass difference), any subset.
TWizardFlags wizardFlags(const QString &sFlags);

} // namespace fixtures
