#include "derived.h"

#include "codetables.h"
#include "globals.h"

quint8 countUsedChannels(quint32 iStructUse)
{
    quint8 n = 0;
    for (int bit = 0; bit < 32; bit += 2)
        if (iStructUse & (1u << bit))
            ++n;
    return n;
}

quint32 structUseWord(int iRows, bool bLock)
{
    quint32 word = 0;
    for (int n = 0; n < qBound(0, iRows, kChannelsPerTable); ++n) {
        word |= 1u << (2 * n);
        if (bLock)
            word |= 1u << (2 * n + 1);
    }
    return word;
}

quint8 countSubsystems(const quint8 (&systDescription)[kSystDescriptionLen])
{
    quint8 n = 0;
    for (quint8 b : systDescription) {
        if (b == 0xFF)
            break;
        if (b == 0xB0)
            ++n;
    }
    return n;
}

namespace {

/// Highest resistance-thermometer code of a model's temperature table.
template <typename Image> constexpr int maxNscCode() { return 7; }
template <> constexpr int maxNscCode<TImage743>() { return 9; }

template <typename Image>
void recalc(Image &img)
{
    img.iCountV = countUsedChannels(img.iStructUseV);
    img.iCountT = countUsedChannels(img.iStructUseT);
    img.iCountP = countUsedChannels(img.iStructUseP);
    img.iCountG = countUsedChannels(img.iStructUseG);
    img.iCountQ = countUsedChannels(img.iStructUseQ);
    img.iCountSyst = countSubsystems(img.systDescription);

    // Each physical-input channel passes its data to the next passport
    // record of its kind, in channel order, as far as there are records.
    constexpr int kFlowmeters = int(sizeof(img.flowmeters) / sizeof(img.flowmeters[0]));
    constexpr int kTermometers = int(sizeof(img.termometers) / sizeof(img.termometers[0]));
    constexpr int kPressuremeters = int(sizeof(img.pressuremeters) / sizeof(img.pressuremeters[0]));
    int f = -1, t = -1, p = -1;
    for (int l = 0; l < kChannelsPerTable; ++l) {
        const quint8 vt = img.volParams[l].iType;
        if (vt == 0 || vt == 5 || vt == 1) {
            if (++f < kFlowmeters)
                img.flowmeters[f].fPulseWeight = img.volParams[l].fPulseWeight;
        }
        const quint8 tt = img.tempParams[l].iType;
        if (tt <= maxNscCode<Image>()) {
            if (++t < kTermometers)
                img.termometers[t].iNSC = tt;
        }
        const quint8 pt = img.pressParams[l].iType;
        if (pt <= 2) {
            float fMin = 0, fMax = 0;
            if (++p < kPressuremeters && codes::currentRangeLimits(pt, &fMin, &fMax)) {
                // Through locals: the packed record's floats may sit unaligned.
                img.pressuremeters[p].fMinCurrent = fMin;
                img.pressuremeters[p].fMaxCurrent = fMax;
            }
        }
    }
}

} // namespace

void recalcCfgCounters(TImage741 &img) { recalc(img); }
void recalcCfgCounters(TImage742Old &img) { recalc(img); }
void recalcCfgCounters(TImage742New &img) { recalc(img); }
void recalcCfgCounters(TImage743 &img) { recalc(img); }

void recalcCfgCounters()
{
    switch (g_iDevType) {
    case typeDev741: recalcCfgCounters(g_cfg741.image()); break;
    case typeDev742Old: recalcCfgCounters(g_cfg742Old.image()); break;
    case typeDev742New: recalcCfgCounters(g_cfg742New.image()); break;
    case typeDev743: recalcCfgCounters(g_cfg743.image()); break;
    default: break;
    }
}
