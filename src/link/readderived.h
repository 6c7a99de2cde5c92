#pragma once
/// \file readderived.h
/// Bytes of a 741 or 742 New-Rules image that a device read derives because
/// no register carries them: the subsystem descriptors from the scheme code
/// and the four flags the table wizard starts from.

#include "images/cfgimages.h"

/// Entry i of `subsystDescrs` from hexadecimal digit i (bits 4i..4i+3) of
/// `iNumScheme`: digits 1-5, 9, 10, 11 give 0x10 + d, 6 gives 0x36, 7 0x47,
/// 8 0x28; a digit 0 or 12-15 keeps the byte the entry had.
quint8 subsystDescrOfDigit(int iDigit, quint8 iOld);

/// True when a sum/difference channel's six sources hold exactly two
/// non-zero bytes, in slots k and k + 3 for one k of 0..2.
bool isDiffPair(const quint8 (&sources)[kSourceSlots]);

template <typename Image> void deriveSchemeAndWizardFlags(Image &img)
{
    for (int i = 0; i < 8; ++i)
        img.subsystDescrs[i] =
            subsystDescrOfDigit(int((img.iNumScheme >> (4 * i)) & 0x0F), img.subsystDescrs[i]);

    img.bTempDiffContr = img.bMassDiffContr = img.bAddVMinMax = img.bAddQMinMax = 0;
    for (int n = 0; n < kChannelsPerTable; ++n) {
        if (img.tempParams[n].iType == 10 && isDiffPair(img.tempParams[n].sources))
            img.bTempDiffContr = 1;
        if (img.massParams[n].iType == 2 && isDiffPair(img.massParams[n].sources))
            img.bMassDiffContr = 1;
        if (img.volParams[n].iType == 6 || img.volParams[n].iType == 7)
            img.bAddVMinMax = 1;
        if (img.energyParams[n].iType == 2 || img.energyParams[n].iType == 3)
            img.bAddQMinMax = 1;
    }
}

/// What a read derives besides the counts, by model: the descriptors and
/// flags on 741 and 742 New Rules, nothing on the other two.
void deriveAfterRead(TImage741 &img);
void deriveAfterRead(TImage742New &img);
void deriveAfterRead(TImage742Old &img);
void deriveAfterRead(TImage743 &img);
