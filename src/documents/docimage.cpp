/*
 * Builds the model-independent TDocImage view from any of the four configuration image types with
 * one template adapter, and looks up each model's entry. Each docImage overload instantiates adapt
 * with its own device type. adapt copies the scalar fields, decodes texts through cfgTextToString,
 * copies operand slots byte for byte and limits each channel count to kChannelsPerTable. Fields
 * that exist only in some image layouts are detected at compile time and keep the view's defaults
 * elsewhere. docImageOf picks the global configuration for a device type and runs the matching
 * adapter.
 */
#include "docimage.h"

#include "images/globals.h"

#include <QCoreApplication>
#include <cstring>
#include <type_traits>

namespace docs {

namespace {

// There is one entry per device type, searched linearly by docModel. The two 742 entries share
// names and designation numbers and differ only in device type and rule flags. The texts are only
// marked for translation under QDocuments, so they are stored untranslated.
const TDocModel kModels[] = {
    {typeDev741, false, false, true, QT_TRANSLATE_NOOP("QDocuments", "Velor-741"),
     QT_TRANSLATE_NOOP("QDocuments", "\"VELOR-741\""), "01 ", "101 "},
    {typeDev742Old, true, false, false, QT_TRANSLATE_NOOP("QDocuments", "Velor-742"),
     QT_TRANSLATE_NOOP("QDocuments", "\"VELOR-742\""), "02 ", "102 "},
    {typeDev742New, false, false, true, QT_TRANSLATE_NOOP("QDocuments", "Velor-742"),
     QT_TRANSLATE_NOOP("QDocuments", "\"VELOR-742\""), "02 ", "102 "},
    {typeDev743, false, true, false, QT_TRANSLATE_NOOP("QDocuments", "Velor-743"),
     QT_TRANSLATE_NOOP("QDocuments", "\"VELOR-743\""), "03 ", "103 "},
};

// Passes the array's own length as the limit, so each call matches the size of its field.
template <std::size_t N> QString text(const char (&field)[N])
{
    return cfgTextToString(field, quint8(N));
}

// Copies the record's sources bytes verbatim, so every record type passed here must hold at least
// kSourceSlots bytes there.
template <typename Rec> TSlots slotsOf(const Rec &r)
{
    TSlots s;
    memcpy(s.data(), r.sources, s.size());
    return s;
}

// Optional fields: present in some images only.
template <typename T, typename = void> struct HasUnitsP : std::false_type {
};
// This specialization is chosen only when T::iUnitsP names a member; otherwise the primary
// false_type applies. The three traits below follow the same pattern.
template <typename T> struct HasUnitsP<T, std::void_t<decltype(T::iUnitsP)>> : std::true_type {
};
template <typename T, typename = void> struct HasScheme : std::false_type {
};
template <typename T> struct HasScheme<T, std::void_t<decltype(T::iNumScheme)>> : std::true_type {
};
template <typename T, typename = void> struct HasBanks : std::false_type {
};
template <typename T> struct HasBanks<T, std::void_t<decltype(T::appendixBanks)>> : std::true_type {
};
template <typename T, typename = void> struct HasVolBank : std::false_type {
};
template <typename T> struct HasVolBank<T, std::void_t<decltype(T::iAppendixBank)>> : std::true_type {
};

template <typename Meter> TDocMeter meterOf(const Meter &m)
{
    TDocMeter d;
    d.bInUse = m.sName[0] != 0;
    d.sName = text(m.sName);
    d.sNumber = text(m.sNumber);
    // The check-date bytes are cast to signed, so a stored 0xFF becomes -1.
    d.iCheckDay = qint8(m.iCheckDay);
    d.iCheckMonth = qint8(m.iCheckMonth);
    d.iCheckYear = qint8(m.iCheckYear);
    return d;
}

template <typename Flowmeter> TDocMeter flowmeterOf(const Flowmeter &m)
{
    TDocMeter d = meterOf(m);
    d.iDU = int(m.iDU); // one byte, or a 16-bit word on 743
    d.iPulseOutNumber = m.iPulseOutNumber;
    return d;
}

template <typename Image> TDocImage adapt(const Image &img, int iDevType)
{
    TDocImage d;
    d.pModel = docModel(iDevType);
    // Casting through uchar keeps bytes above 0x7F from turning negative, so each byte maps to the
    // character with the same code rather than being decoded.
    for (int i = 0; i < kHardwareNumberLen && img.sHardwareNumber[i] != 0; ++i)
        d.sHardwareNumber += QChar(uchar(img.sHardwareNumber[i]));
    d.iMaxFlowmeters = img.iMaxFlowmeters;
    d.iMaxTermometers = img.iMaxTermometers;
    d.iMaxPressuremeters = img.iMaxPressuremeters;
    d.iCrcCfg = img.iCrcCfg;
    d.iColdPeriodDay = img.iColdPeriodDay;
    d.iColdPeriodMonth = img.iColdPeriodMonth;
    d.iHeatPeriodDay = img.iHeatPeriodDay;
    d.iHeatPeriodMonth = img.iHeatPeriodMonth;
    d.fTColdColdPeriod = img.fTColdColdPeriod;
    d.fTColdHeatPeriod = img.fTColdHeatPeriod;
    d.iReportDay = img.iReportDay;
    d.bTimeSeasonsDisabled = img.bTimeSeasonsDisabled;
    // Copies exactly the view's kSystDescriptionLen bytes, so the image field must be at least
    // that long.
    memcpy(d.systDescription.data(), img.systDescription, d.systDescription.size());
    for (const auto &name : img.systNames)
        d.systNames << text(name);

    // Every record of each table is copied, whether in use or not; the counts set below tell the
    // tables how many rows to print.
    for (const auto &r : img.volParams) {
        TDocVolume v;
        v.iType = r.iType;
        v.iTimeAveraging = r.iTimeAveraging;
        v.iEmergency = r.iEmergency;
        // r is a reference, so its type is decayed before the trait test. Layouts without a
        // per-volume bank leave iAppendixBank at 0xFF.
        if constexpr (HasVolBank<std::decay_t<decltype(r)>>::value)
            v.iAppendixBank = r.iAppendixBank;
        v.fStartMarkES = r.fStartMarkES;
        v.fEndMarkES = r.fEndMarkES;
        v.fPulseWeight = r.fPulseWeight;
        v.fConst = r.fConst;
        v.sName = text(r.sName);
        v.sources = slotsOf(r);
        d.volumes << v;
    }
    for (const auto &r : img.tempParams) {
        TDocTemperature t;
        t.iType = r.iType;
        t.iEmergency = r.iEmergency;
        t.iCoherence = r.iCoherence;
        t.fStartMarkES = r.fStartMarkES;
        t.fEndMarkES = r.fEndMarkES;
        t.fConst = r.fConst;
        t.sName = text(r.sName);
        t.sources = slotsOf(r);
        d.temperatures << t;
    }
    for (const auto &r : img.pressParams) {
        TDocPressure p;
        p.iType = r.iType;
        p.iEmergency = r.iEmergency;
        p.fStartMarkES = r.fStartMarkES;
        p.fEndMarkES = r.fEndMarkES;
        p.fAtMinCurrent = r.fAtMinCurrent;
        p.fAtMaxCurrent = r.fAtMaxCurrent;
        p.fConst = r.fConst;
        p.sName = text(r.sName);
        p.sources = slotsOf(r);
        d.pressures << p;
    }
    for (const auto &r : img.massParams) {
        TDocMass g;
        g.iType = r.iType;
        g.iEmergency = r.iEmergency;
        g.iControlType = r.iControlType;
        g.fSetpointMB = r.fSetpointMB;
        g.fConst = r.fConst;
        g.sName = text(r.sName);
        g.sources = slotsOf(r);
        d.masses << g;
    }
    for (const auto &r : img.energyParams) {
        TDocEnergy q;
        q.iType = r.iType;
        q.iEmergency = r.iEmergency;
        q.sName = text(r.sName);
        q.sources = slotsOf(r);
        d.energies << q;
    }
    // Limits the rows each table builds to kChannelsPerTable even when the stored count is larger.
    // iCountSyst is taken as stored.
    d.iCountV = qMin<int>(img.iCountV, kChannelsPerTable);
    d.iCountT = qMin<int>(img.iCountT, kChannelsPerTable);
    d.iCountP = qMin<int>(img.iCountP, kChannelsPerTable);
    d.iCountG = qMin<int>(img.iCountG, kChannelsPerTable);
    d.iCountQ = qMin<int>(img.iCountQ, kChannelsPerTable);
    d.iCountSyst = img.iCountSyst;

    for (const auto &m : img.flowmeters)
        d.flowmeters << flowmeterOf(m);
    for (const auto &m : img.termometers)
        d.termometers << meterOf(m);
    for (const auto &m : img.pressuremeters)
        d.pressuremeters << meterOf(m);

    // Layouts without these fields keep the default of 0, which pressureUnit reads as kgf/sm2.
    if constexpr (HasUnitsP<Image>::value)
        d.iUnitsP = img.iUnitsP;
    if constexpr (HasScheme<Image>::value)
        d.iNumScheme = img.iNumScheme;
    d.iNumPattern = img.iNumPattern;
    // Fixed-size arrays of the same element types are copied whole by byte size.
    memcpy(d.timeTariffs, img.timeTariffs, sizeof(d.timeTariffs));
    memcpy(d.changedDays, img.changedDays, sizeof(d.changedDays));
    // Only a layout with appendixBanks fills banks; for the others the list stays empty and table
    // 2.6 gets no group columns.
    if constexpr (HasBanks<Image>::value) {
        for (const auto &b : img.appendixBanks)
            d.banks << b;
    }
    return d;
}

} // namespace

// The returned pointer addresses static storage and stays valid for the life of the program.
const TDocModel *docModel(int iDevType)
{
    for (const TDocModel &m : kModels) {
        if (m.iDevType == iDevType)
            return &m;
    }
    return nullptr;
}

TDocImage docImage(const TImage741 &img)
{
    return adapt(img, typeDev741);
}
TDocImage docImage(const TImage742Old &img)
{
    return adapt(img, typeDev742Old);
}
TDocImage docImage(const TImage742New &img)
{
    return adapt(img, typeDev742New);
}
TDocImage docImage(const TImage743 &img)
{
    return adapt(img, typeDev743);
}

// An unknown type yields an empty optional rather than a view with a null model.
std::optional<TDocImage> docImageOf(int iDevType)
{
    switch (iDevType) {
    case typeDev741:
        return docImage(g_cfg741.image());
    case typeDev742Old:
        return docImage(g_cfg742Old.image());
    case typeDev742New:
        return docImage(g_cfg742New.image());
    case typeDev743:
        return docImage(g_cfg743.image());
    default:
        return std::nullopt;
    }
}

} // namespace docs
