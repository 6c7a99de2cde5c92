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

    // A channel in use on a physical input passes its data to the passport
    // record of that input: the one its `sources` slot 0 names, which is
    // the record the editors take the channel's data from and the documents
    // print beside it. Channels not in use are zero records, whose type code
    // 0 would read as a pulse input, a 50P thermometer or a 4-20 mA range;
    // they and records no channel reads keep what they hold.
    constexpr int kFlowmeters = int(sizeof(img.flowmeters) / sizeof(img.flowmeters[0]));
    constexpr int kTermometers = int(sizeof(img.termometers) / sizeof(img.termometers[0]));
    constexpr int kPressuremeters = int(sizeof(img.pressuremeters) / sizeof(img.pressuremeters[0]));
    const auto inUse = [](quint32 iStructUse, int l) { return (iStructUse & (1u << (2 * l))) != 0; };
    for (int l = 0; l < kChannelsPerTable; ++l) {
        const auto &v = img.volParams[l];
        if (inUse(img.iStructUseV, l) && (v.iType == 0 || v.iType == 5 || v.iType == 1) &&
            v.sources[0] < kFlowmeters)
            img.flowmeters[v.sources[0]].fPulseWeight = v.fPulseWeight;
        const auto &t = img.tempParams[l];
        if (inUse(img.iStructUseT, l) && t.iType <= maxNscCode<Image>() && t.sources[0] < kTermometers)
            img.termometers[t.sources[0]].iNSC = t.iType;
        const auto &p = img.pressParams[l];
        float fMin = 0, fMax = 0;
        if (inUse(img.iStructUseP, l) && p.sources[0] < kPressuremeters &&
            codes::currentRangeLimits(p.iType, &fMin, &fMax)) {
            // Through locals: the packed record's floats may sit unaligned.
            img.pressuremeters[p.sources[0]].fMinCurrent = fMin;
            img.pressuremeters[p.sources[0]].fMaxCurrent = fMax;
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
