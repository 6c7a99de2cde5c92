#pragma once
// A rich 742 Old-rules configuration (rich()), shared by the editor tests:
// its round trip lists the normalisations (tst_manualconfig742old), the
// largest floats use it too (tst_editorstore).

#include "imagefixtures.h"
#include "images/derived.h"
#include "images/globals.h"

#include <cstring>

namespace fixture742old {

using fixtures::setName;
using fixtures::setSlots;

inline void setDate(quint8 &day, quint8 &month, qint8 &year, int d, int m, int y)
{
    day = quint8(d);
    month = quint8(m);
    year = qint8(y - 2000);
}

/// A configuration that uses every type code the Old rules store (and two
/// they have no entry for), every emergency mode, the three current ranges,
/// power control, coherence, seven-digit reals, ten-digit serial numbers and
/// verification dates inside and outside the editors' range. Its derived
/// bytes and the marks of rows on "Not processed" are what loading makes of
/// them, so that loaded and accepted unedited it is stored as it was but for
/// the normalisations its round-trip test lists.
inline void rich(TCfg742Old &cfg)
{
    TImage742Old &img = cfg.image();
    cfg.sComment = "Boiler 'North'";
    img.iVerInterface = 0x0203;
    img.iCalibReserved = 7;
    img.fResRef = 100.5f;
    img.fVoltRef = 2.048f;
    img.iQuartzCorr = 0x1234;
    img.iCrcCfg = 0xBEEF;
    memcpy(img.sHardwareNumber, "12345678", 8);
    img.iMaxFlowmeters = img.iMaxTermometers = img.iMaxPressuremeters = 6;
    img.iColdPeriodDay = 5;
    img.iColdPeriodMonth = 5;
    img.iHeatPeriodDay = 1;
    img.iHeatPeriodMonth = 10;
    img.fTColdColdPeriod = 15;
    img.fTColdHeatPeriod = 5.5f;
    img.iReportDay = 25;
    img.bSystChanged = 1;
    img.bTimeSeasonsDisabled = 0;
    img.iNumPattern = 7;

    // Three subsystems holding every row; after the end mark, what a device left.
    const quint8 stream[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x30, 0x31, 0x32,
                             0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0xC0, 0xB0, 0x40,
                             0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x20, 0x21, 0x22, 0x23,
                             0x24, 0xC0, 0xB0, 0x50, 0x51, 0x52, 0x53, 0xC0, 0xB0, 0xFF};
    memset(img.systDescription, 0x00, sizeof(img.systDescription));
    memcpy(img.systDescription, stream, sizeof(stream));
    setName(img.systNames[0], 10, "Heating");
    memcpy(img.systNames[1], "HWS       ", 10);
    setName(img.systNames[2], 10, "Elect");
    setName(img.systNames[5], 10, "stale");

    for (int i = 0; i < 6; ++i) {
        auto &f = img.flowmeters[i];
        setName(f.sName, 14, "SKS-3");
        memcpy(f.sNumber, "1234567890", 10);
        f.iDU = 50;
        f.fMin = 0.5f;
        f.fMax = 250.1f;
        setDate(f.iCheckDay, f.iCheckMonth, f.iCheckYear, 15, 3, 2019);
        f.iPulseOutNumber = quint8(1 + i % 4);
    }
    setDate(img.flowmeters[4].iCheckDay, img.flowmeters[4].iCheckMonth, img.flowmeters[4].iCheckYear, 1, 2,
            2010);                                                   // before the editors' range
    img.flowmeters[5].iCheckDay = img.flowmeters[5].iCheckMonth = 0; // no date at all
    const quint8 nsc[] = {nsc50P, nsc100P, nsc1000P, nscPt50, nscPt500, nscPt1000};
    for (int i = 0; i < 6; ++i) {
        auto &t = img.termometers[i];
        setName(t.sName, 15, "KTPTR-01");
        setName(t.sNumber, 10, "T-77");
        t.iNSC = nsc[i];
        t.fMin = -50;
        t.fMax = 180;
        t.sClass = 'A';
        t.iLdip = 80;
        setDate(t.iCheckDay, t.iCheckMonth, t.iCheckYear, 1, 7, 2054);
    }
    for (int i = 0; i < 6; ++i) {
        auto &p = img.pressuremeters[i];
        setName(p.sName, 15, "PD-1");
        memcpy(p.sNumber, "9876543210", 10);
        p.fMinCurrent = 4;
        p.fMaxCurrent = 20;
        setDate(p.iCheckDay, p.iCheckMonth, p.iCheckYear, 29, 2, 2024);
    }

    auto &v = img.volParams;
    v[0].iType = flowPulseInPowCtrl; // input 1, its flowmeter with power control
    v[0].iEmergency = emergControl;
    v[0].fStartMarkES = 1;
    v[0].fEndMarkES = 50;
    v[0].iTimeAveraging = avg20min;
    v[0].fPulseWeight = 10;
    v[1].iType = flowElectIn;
    v[1].sources[0] = 1;
    v[1].fPulseWeight = 0.1234567f;
    v[1].iTimeAveraging = avg1min;
    v[2].iType = flowPulseIn;
    v[2].sources[0] = 2;
    v[2].iEmergency = emergReplace;
    v[2].fConst = 9999999;
    v[2].fStartMarkES = 0.1234567f;
    v[2].fEndMarkES = 150;
    v[2].iTimeAveraging = avg3min;
    v[2].fPulseWeight = 2.5f;
    v[3].iType = flowConst;
    v[3].fConst = 0.1234567f;
    v[3].iTimeAveraging = avg10min; // no averaging combo: stored as 3 min
    v[4].iType = flowSummDiff;
    setSlots(v[4].sources, {1, 2, 0, 3});
    v[4].iEmergency = emergAlarm;
    v[4].fStartMarkES = 2;
    v[4].fEndMarkES = 60;
    v[5].iType = flowAvg;
    setSlots(v[5].sources, {1, 3});
    v[6].iType = flowVmin; // a New-Rules code: no entry, kept whole
    v[6].sources[0] = 3;
    v[6].iEmergency = emergControl;
    v[6].fConst = 7;
    v[6].fStartMarkES = 3;
    v[6].iTimeAveraging = avg5min;
    // Rows on "Not processed" show and store their device's range, or 0..100.
    v[1].fStartMarkES = 0.5f;
    v[1].fEndMarkES = 250.1f;
    v[3].fEndMarkES = v[5].fEndMarkES = 100;
    for (int i : {3, 4, 5})
        v[i].iTimeAveraging = avg3min;
    v[3].iTimeAveraging = avg10min;
    setName(v[0].sName, 10, "ab"); // shorter than 4 bytes
    for (int i = 1; i < 7; ++i)
        setName(v[i].sName, 10, QByteArray("Volume").append(char('0' + i)).constData());
    v[10].iType = 0x5A; // beyond the count
    v[0].iReserved = 0x77;

    auto &t = img.tempParams;
    for (int i = 0; i < 6; ++i) {
        t[i].iType = nsc[i];
        t[i].sources[0] = quint8(i);
        t[i].iEmergency = quint8(i % 4);
        t[i].fStartMarkES = i % 4 ? 10.0f + i : -50;
        t[i].fEndMarkES = i % 4 ? 90.0f + i : 180;
        t[i].iCoherence = quint8((i % 3) << 4 | i);
    }
    t[2].fConst = 12.5f; // "Replace"
    t[6].iType = tempConst;
    t[6].fConst = 20;
    t[7].iType = tempTcs;
    t[8].iType = tempSummDiff;
    setSlots(t[8].sources, {1, 2, 0, 3});
    t[8].iEmergency = emergControl;
    t[8].fStartMarkES = 5;
    t[8].fEndMarkES = 95;
    t[9].iType = tempAvg;
    setSlots(t[9].sources, {1, 2});
    for (int i : {6, 7, 9})
        t[i].fEndMarkES = 150;
    for (int i = 0; i < 10; ++i)
        setName(t[i].sName, 10, QByteArray("Temp").append(char('0' + i)).constData());

    auto &p = img.pressParams;
    for (int i = 0; i < 3; ++i) { // the three current ranges
        p[i].iType = quint8(i);
        p[i].sources[0] = quint8(i);
        p[i].fAtMinCurrent = 0;
        p[i].fAtMaxCurrent = 1.6f + i;
        p[i].fEndMarkES = 16;
    }
    p[1].iEmergency = emergControl;
    p[1].fStartMarkES = 0.5f;
    p[1].fEndMarkES = 12;
    p[2].iEmergency = emergAlarm;
    p[2].fStartMarkES = 1;
    p[2].fEndMarkES = 10;
    p[3].iType = pressConst;
    p[3].fConst = 25.5f;
    p[4].iType = pressSummDiff;
    setSlots(p[4].sources, {1, 2});
    p[4].iEmergency = emergReplace;
    p[4].fConst = 2.5f;
    p[4].fStartMarkES = 1;
    p[4].fEndMarkES = 10;
    p[5].iType = pressAvg;
    setSlots(p[5].sources, {1, 3});
    p[6].iType = pressPcs;
    p[6].fConst = 1.1f;
    for (int i : {3, 5, 6})
        p[i].fEndMarkES = 16;
    for (int i : {4, 5}) // the currents a new row shows
        p[i].fAtMaxCurrent = 16;
    for (int i = 0; i < 7; ++i)
        setName(p[i].sName, 10, QByteArray("Press").append(char('0' + i)).constData());

    auto &g = img.massParams;
    g[0].iType = massPhisIn;
    setSlots(g[0].sources, {0, 0, 0});
    g[1].iType = massConst;
    g[1].fConst = 3.5f;
    g[2].iType = massSummDiff;
    setSlots(g[2].sources, {0, 1, 0, 0, 0, 2}); // g1-g2, gathered by the "Replace" check
    g[2].iEmergency = emergReplace;
    g[2].fSetpointMB = 5.5f;
    g[2].iControlType = massCtrlAbsGreater;
    g[3].iType = massAvg;
    setSlots(g[3].sources, {1, 2});
    g[3].iEmergency = emergControl;
    g[3].fSetpointMB = 3;
    g[4].iType = 9; // no entry, kept whole
    g[4].fConst = 1.5f;
    g[4].iEmergency = emergControl;
    for (int i = 0; i < 5; ++i)
        setName(g[i].sName, 10, QByteArray("Mass").append(char('0' + i)).constData());

    auto &q = img.energyParams;
    q[0].iType = energyPhisIn;
    setSlots(q[0].sources, {0, 0, 1, 0, 1});
    q[0].iEmergency = emergControl;
    q[1].iType = energySummDiff;
    setSlots(q[1].sources, {1, 0, 0, 3});
    q[1].iEmergency = emergReplace;
    q[2].iType = energyQmin;
    setSlots(q[2].sources, {1, 0, 1, 0, 0xFF});
    q[3].iType = energyQmax;
    setSlots(q[3].sources, {0, 1, 0, 0xFF, 0});
    for (int i = 0; i < 4; ++i)
        setName(q[i].sName, 10, QByteArray("Heat").append(char('0' + i)).constData());

    img.iStructUseV = structUseWord(7, true);
    img.iStructUseT = structUseWord(10, true);
    img.iStructUseP = structUseWord(7, true);
    img.iStructUseG = structUseWord(5, true);
    img.iStructUseQ = structUseWord(4, true);
    recalcCfgCounters(img);
}

} // namespace fixture742old
