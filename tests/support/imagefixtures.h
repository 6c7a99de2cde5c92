#pragma once
/// Helpers for tests that fill, copy and compare the global configuration
/// records.

#include "rules/archparamlist.h"
#include "images/globals.h"

#include <QByteArray>
#include <cstring>
#include <initializer_list>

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

/// `text` into a fixed field of `len` bytes, zero bytes after it.
void setName(char *field, int len, const char *text);
/// Operand slots filled from the front, the rest 0.
template <size_t N> void setSlots(quint8 (&operands)[N], std::initializer_list<int> values)
{
    std::memset(operands, 0, N);
    size_t k = 0;
    for (int v : values)
        if (k < N)
            operands[k++] = quint8(v);
}

} // namespace fixtures
