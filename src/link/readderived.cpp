#include "readderived.h"

quint8 subsystDescrOfDigit(int iDigit, quint8 iOld)
{
    switch (iDigit) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 9:
    case 10:
    case 11:
        return quint8(0x10 + iDigit);
    case 6:
        return 0x36;
    case 7:
        return 0x47;
    case 8:
        return 0x28;
    default:
        return iOld;
    }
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
