#pragma once
/// Helpers for tests that fill, copy and compare the global configuration
/// records.

#include "rules/archparamlist.h"
#include "images/globals.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstring>
#include <initializer_list>

namespace fixtures {

/// Fills the image of `iDevType` with a pattern that differs per model and
/// seed, keeping the model's type word.
void fillImage(int iDevType, int iSeed);
/// The bytes of the image of `iDevType`.
QByteArray imageOf(int iDevType);
/// A float's four bytes as an image holds them.
QByteArray bytesOf(float f);
/// A float with its name, for the rows of a table of cases.
struct TNamedFloat {
    const char *sName;
    float value;
};
/// The floats a shown number must survive being shown and read back: the
/// largest of either sign, huge ones of either sign, denormals, numbers
/// shown in exponent form and a zero with its sign.
QList<TNamedFloat> extremeFloats();
/// Where two images part: "byte 0x…: xx stored, yy expected" at the first
/// byte that differs, "sizes differ" when one is longer; empty when they are
/// the same.
QString firstDifference(const QByteArray &stored, const QByteArray &expected);
/// Everything a loader may change: the four images and comments, `g_iDevType`.
QByteArray snapshot();
/// The wizards' options named in `sFlags`: "QM" (Qmin, Qmax), "VM" (Vmin,
/// Vmax), "TD" (temperature difference), "MD" (mass difference), any subset.
TWizardFlags wizardFlags(const QString &sFlags);

/// Runs `f` on the global record of `iDevType` (741, 742, 743, or any 742
/// variant under New Rules).
template <typename F> void withRecord(int iDevType, F f)
{
    switch (recordTypeOf(iDevType)) {
    case typeDev741:
        f(g_cfg741);
        break;
    case typeDev742Old:
        f(g_cfg742Old);
        break;
    case typeDev743:
        f(g_cfg743);
        break;
    default:
        f(g_cfg742New);
        break;
    }
}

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
