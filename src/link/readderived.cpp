/*
 * Supplies what a read derives: a descriptor per scheme-code digit through the scheme rules, the
 * difference-pair test behind the wizard flags, and a per-model hook that does work only for 741
 * and 742 New Rules.
 */
#include "readderived.h"

#include "rules/scheme.h"

quint8 subsystDescrOfDigit(int iDigit, quint8 iOld)
{
    return scheme::descrOfDigit(iDigit, iOld);
}

bool isDiffPair(const quint8 (&sources)[kSourceSlots])
{
    int nonZero = 0;
    for (quint8 s : sources)
        if (s)
            ++nonZero;
    if (nonZero != 2)
        return false;
    for (int k = 0; k < 3; ++k)
        if (sources[k] && sources[k + 3])
            return true;
    return false;
}

void deriveAfterRead(TImage741 &img)
{
    deriveSchemeAndWizardFlags(img);
}
void deriveAfterRead(TImage742New &img)
{
    deriveSchemeAndWizardFlags(img);
}
void deriveAfterRead(TImage742Old &) {}
void deriveAfterRead(TImage743 &) {}
