/*
 * Fills a device record with a sample boiler-room configuration for looking at windows, and loads
 * the sample of a chosen model into the global records. boilerRoom is a template over the record
 * type, so one body serves the 741, 742 Old rules and 742 New Rules records; fields that only some
 * image types have are set under a compile-time check. load clears every record, sets g_iDevType
 * and then fills the one record of that model, with the 743 taking its sample from
 * fixture743::rich instead.
 */
#pragma once
/// \file samplecfg.h
/// A sample configuration for looking at windows: a boiler room (heating
/// with two flowmeters, thermometers and pressure meters, hot water with
/// its own flowmeter, an electricity meter) in the record of model 741,
/// 742 Old rules or 742 New Rules. The 743's sample is the rich
/// configuration of its editor tests (tests/editors/fixture743.h).

#include "fixture743.h"
#include "images/derived.h"
#include "images/globals.h"
#include "rules/formstate.h"

#include <QTextCodec>
#include <cstring>

namespace samplecfg {

using fixture743::put;

/// A boiler room: heating with two flowmeters, thermometers and pressure
/// meters, hot water with its own flowmeter, an electricity meter.
template <typename Cfg> void boilerRoom(Cfg &cfg, int model)
{
    // A reference into cfg, so every assignment below changes the record itself.
    auto &img = cfg.image();
    img.iTypeDev = quint16(model);
    cfg.sComment = QString::fromUtf8("Котельная №2");
    // Exactly eight bytes are copied, with no terminator, filling the field as it stands.
    memcpy(img.sHardwareNumber, "00012345", 8);
    img.iHeatPeriodDay = 15;
    img.iHeatPeriodMonth = 10;
    img.iColdPeriodDay = 15;
    img.iColdPeriodMonth = 4;
    img.fTColdHeatPeriod = 5;
    img.fTColdColdPeriod = 15;
    img.iReportDay = 25;
    // The branch is compiled only for image types THasUnits accepts, so boilerRoom still
    // instantiates for a record without the unit fields (the 742 Old rules has no unit registers
    // in the simulator's map).
    if constexpr (form::THasUnits<std::decay_t<decltype(img)>>::value) {
        img.iUnitsP = unitsKgfSm2;
        img.iUnitsQ = unitsGCal;
    }
    const quint8 stream[] = {0x10, 0x11, 0x30, 0x31, 0x40, 0x41, 0x20, 0x21, 0x50,
                             0xB0, 0x12, 0x32, 0x22, 0x51, 0xB0, 0x63, 0xB0, 0xFF};
    // The whole description is filled with 0xFF first, so every byte after the stream copied next
    // stays 0xFF.
    memset(img.systDescription, 0xFF, sizeof(img.systDescription));
    memcpy(img.systDescription, stream, sizeof(stream));
    // Three system names, matching iCountSyst set below.
    put(img.systNames[0], kSystNameLen, QString::fromUtf8("Отопление"));
    put(img.systNames[1], kSystNameLen, QString::fromUtf8("ГВС"));
    put(img.systNames[2], kSystNameLen, QString::fromUtf8("Электро"));
    img.iCountSyst = 3;
    const char *const flowNames[] = {"SKS-3", "SKS-3", "VSKM-25", "Merkury-230"};
    // Four flowmeters: the first two with DU 50 and a maximum of 40, the others DU 25 and 7;
    // serial numbers run 104500 to 104503 and only the fourth has pulse weight 1000.
    for (int i = 0; i < 4; ++i) {
        auto &f = img.flowmeters[i];
        put(f.sName, 14, QString::fromLatin1(flowNames[i]));
        put(f.sNumber, 10, QString::number(104500 + i));
        f.iDU = i < 2 ? 50 : 25;
        f.fMin = 0.5f;
        f.fMax = i < 2 ? 40 : 7;
        f.fPulseWeight = i == 3 ? 1000 : 10;
        f.iCheckDay = 12;
        f.iCheckMonth = 3;
        f.iCheckYear = 23;
        f.iPulseOutNumber = 1;
    }
    // Three thermometers with serial numbers 2201 to 2203 and identical ranges.
    for (int i = 0; i < 3; ++i) {
        auto &t = img.termometers[i];
        put(t.sName, 15, "KTPTR-01");
        put(t.sNumber, 10, QString::number(2201 + i));
        t.iNSC = nscPt100;
        t.fMin = 0;
        t.fMax = 180;
        t.sClass = 'A';
        t.iLdip = 80;
        t.iCheckDay = 1;
        t.iCheckMonth = 9;
        t.iCheckYear = 22;
    }
    // Two pressure meters, 7700 and 7701, each on a 4 to 20 current range.
    for (int i = 0; i < 2; ++i) {
        auto &p = img.pressuremeters[i];
        put(p.sName, 15, "PD-100");
        put(p.sNumber, 10, QString::number(7700 + i));
        p.fMinCurrent = 4;
        p.fMaxCurrent = 20;
        p.iCheckDay = 20;
        p.iCheckMonth = 5;
        p.iCheckYear = 24;
    }
    // Channel limits 5, 4 and 4 on a 741 and 6 on the others, the same values sampleTableWizard
    // gives its table wizard.
    img.iMaxFlowmeters = model == typeDev741 ? 5 : 6;
    img.iMaxTermometers = model == typeDev741 ? 4 : 6;
    img.iMaxPressuremeters = model == typeDev741 ? 4 : 6;
    const QStringList vol{QString::fromUtf8("Vпод"), QString::fromUtf8("Vобр"), QString::fromUtf8("Vгвс"),
                          QString::fromUtf8("Эл.энерг")};
    // Volume parameter i takes flowmeter i as its first source; the fourth is an electric input
    // with pulse weight 1000, and only the first has emergency control.
    for (int i = 0; i < 4; ++i) {
        auto &v = img.volParams[i];
        put(v.sName, kParamNameLen, vol.at(i));
        v.iType = i == 3 ? flowElectIn : flowPulseIn;
        v.sources[0] = quint8(i);
        v.fPulseWeight = i == 3 ? 1000 : 10;
        v.iTimeAveraging = avg3min;
        v.iEmergency = i == 0 ? emergControl : emergNotProcessed;
        v.fStartMarkES = 0.5f;
        v.fEndMarkES = 40;
    }
    const QStringList temp{QString::fromUtf8("Tпод"), QString::fromUtf8("Tобр"), QString::fromUtf8("Tгвс"),
                           QString::fromUtf8("Tхв")};
    // The fourth temperature parameter is of constant type, using fConst; the other three are
    // Pt100 inputs.
    for (int i = 0; i < 4; ++i) {
        auto &t = img.tempParams[i];
        put(t.sName, kParamNameLen, temp.at(i));
        t.iType = i == 3 ? quint8(tempConst) : quint8(nscPt100);
        t.sources[0] = quint8(i);
        t.fConst = 5;
        t.fEndMarkES = 150;
    }
    for (int i = 0; i < 2; ++i) {
        auto &p = img.pressParams[i];
        put(p.sName, kParamNameLen, i ? QString::fromUtf8("Pобр") : QString::fromUtf8("Pпод"));
        p.sources[0] = quint8(i);
        p.fEndMarkES = 16;
        p.fAtMaxCurrent = 16;
    }
    // Row i is copied as the three sources of mass parameter i.
    const quint8 massArgs[3][3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 0}};
    for (int i = 0; i < 3; ++i) {
        auto &g = img.massParams[i];
        put(g.sName, kParamNameLen, QString::fromUtf8("M") + QString::number(i + 1));
        memcpy(g.sources, massArgs[i], 3);
    }
    put(img.energyParams[0].sName, kParamNameLen, QString::fromUtf8("Qот"));
    // Five source bytes for the heating energy parameter; the hot water one below ends in two 0xFF
    // bytes.
    const quint8 heat[] = {0, 0, 1, 0, 1};
    memcpy(img.energyParams[0].sources, heat, sizeof(heat));
    put(img.energyParams[1].sName, kParamNameLen, QString::fromUtf8("Qгвс"));
    const quint8 water[] = {2, 2, 3, 0xFF, 0xFF};
    memcpy(img.energyParams[1].sources, water, sizeof(water));
    // The counts given match the parameters filled above: 4 volume, 4 temperature, 2 pressure, 3
    // mass and 2 energy.
    img.iStructUseV = structUseWord(4, true);
    img.iStructUseT = structUseWord(4, true);
    img.iStructUseP = structUseWord(2, true);
    img.iStructUseG = structUseWord(3, true);
    img.iStructUseQ = structUseWord(2, true);
    // Runs last so the counters are worked out from everything set above.
    recalcCfgCounters(img);
}

/// Clears every record and puts model `iModel`'s sample (741, 742, 7421,
/// 743) into its record; `g_iDevType` becomes the model.
inline void load(int iModel)
{
    // Clearing first keeps a previously loaded sample of another model from remaining in its
    // record.
    clearVelorConfig();
    g_iDevType = iModel;
    // Any code other than the 741, 742 Old rules and 743 falls through to the 742 New Rules
    // record.
    if (iModel == typeDev741)
        boilerRoom(g_cfg741, typeDev741);
    else if (iModel == typeDev742Old)
        boilerRoom(g_cfg742Old, typeDev742Old);
    else if (iModel == typeDev743)
        fixture743::rich(g_cfg743);
    else
        boilerRoom(g_cfg742New, typeDev742New);
}

} // namespace samplecfg
