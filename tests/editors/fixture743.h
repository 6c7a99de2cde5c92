#pragma once
// A rich 743 configuration: every type of source of every table (volume
// code 11 aside, for want of a seventeenth row), passports on all inputs,
// two calculation banks of different kinds, two measuring subsystems with
// every computed row and its operands, tariffs and an atmospheric pressure.
// It is consistent with what the editor shows: loaded and accepted
// unchanged it stores the same image, but for the normalisations the editor
// makes (listed with the round-trip test). Shared by the editor tests and
// tools/editorharness (the screenshots).

#include "images/codetables.h"
#include "images/derived.h"
#include "images/globals.h"

#include <QTextCodec>
#include <cstring>
#include <initializer_list>

namespace fixture743 {

inline void put(char *field, int len, const QString &text)
{
    const QByteArray bytes = QTextCodec::codecForName("Windows-1251")->fromUnicode(text);
    memset(field, 0, size_t(len));
    memcpy(field, bytes.constData(), size_t(qMin(len, bytes.size())));
}

template <size_t N> void operands(quint8 (&sources)[N], std::initializer_list<int> values)
{
    memset(sources, 0, N);
    int k = 0;
    for (int v : values)
        sources[k++] = quint8(v);
}

/// Limits of every flowmeter: the marks a volume row on "Not processed" shows for its input.
constexpr float kFlowMin = 0.5f;
constexpr float kFlowMax = 12.0f;

inline void rich(TCfg743 &cfg)
{
    TImage743 &img = cfg.image();
    img.iTypeDev = typeDev743;
    img.iVerInterface = 0x0203;
    img.fResRef = 100.5f;
    img.iQuartzCorr = 17;
    img.fResRef2 = 99.25f;
    cfg.sComment = QString::fromUtf8("Котельная Север");
    memcpy(img.sHardwareNumber, "00012345", 8);
    img.iMaxFlowmeters = img.iMaxTermometers = img.iMaxPressuremeters = 6;
    img.iHeatPeriodDay = 15;
    img.iHeatPeriodMonth = 10;
    img.iColdPeriodDay = 15;
    img.iColdPeriodMonth = 4;
    img.fTColdHeatPeriod = 5;
    img.fTColdColdPeriod = 15;
    img.iReportDay = 25;
    img.bTimeSeasonsDisabled = 0;
    img.iNumPattern = 3;
    img.iNumScheme = 0x12345678; // read from the device, kept
    img.bSystChanged = 1;
    img.iUnitsP = unitsKgfSm2;
    img.iUnitsQ = unitsGJ;
    img.fPatm = 1.033f;
    img.changedDays[0] = {1, 5, dayHoliday};

    // Two subsystems: every computed row and its operands, and the tariff codes of f3.
    const quint8 stream[] = {0x10, 0x11, 0x13, 0x14, 0x15, 0x30, 0x31, 0x32, 0x37, 0x38, 0x40,
                             0x41, 0x42, 0x44, 0x45, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xC0,
                             0xB0, 0x20, 0x21, 0x22, 0x23, 0x50, 0x51, 0x52, 0x62, 0x72, 0xD1,
                             0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xC0, 0xB0, 0xFF};
    memset(img.systDescription, 0xFF, sizeof(img.systDescription));
    memcpy(img.systDescription, stream, sizeof(stream));
    memset(img.systNames, 0, sizeof(img.systNames));
    put(img.systNames[0], kSystNameLen, QString::fromUtf8("Отопление "));
    put(img.systNames[1], kSystNameLen, QStringLiteral("Steam     "));

    // Passports on all six inputs of each kind.
    const char *const flowNames[] = {"SKS-3", "SKS-3", "Merkury-230", "VSKM-25", "Vortex-F", "Vortex-F"};
    for (int i = 0; i < 6; ++i) {
        TFlowmeterRec743 &f = img.flowmeters[i];
        put(f.sName, 14, QString::fromLatin1(flowNames[i]));
        // The first a ten-digit number above what may be typed: stored, it stays.
        put(f.sNumber, 10, i == 0 ? QStringLiteral("4000000001") : QString::number(104500 + i));
        f.iDU = quint16(i < 2 ? 300 : 50); // wider than a byte
        f.fPulseWeight = i == 2 ? 1000 : 10 + i;
        f.fMin = kFlowMin;
        f.fMax = kFlowMax;
        f.iCheckDay = 12;
        f.iCheckMonth = quint8(3 + i);
        f.iCheckYear = 23;
        f.iPulseOutNumber = quint8(1 + i % 4);
    }
    // Characteristics as the resistance rows name them (rows 0, 1); a stored
    // configuration passes the records not in use on to the others (code 0).
    const quint8 nsc[] = {nsc100P, nsc100M, nsc50P, nsc50P, nsc50P, nsc50P};
    for (int i = 0; i < 6; ++i) {
        TTermometerRec743 &t = img.termometers[i];
        put(t.sName, 15, QStringLiteral("KTPTR-01"));
        put(t.sNumber, 10, QString::number(2201 + i));
        t.iNSC = nsc[i];
        t.fMin = -50;
        t.fMax = 180;
        t.sClass = 'A';
        t.iLdip = quint8(80 + 20 * i);
        t.iCheckDay = 1;
        t.iCheckMonth = 9;
        t.iCheckYear = 22;
    }
    // Ranges as the current inputs name them, and as a stored configuration
    // passes the pressure records on to them: 4-20, 0-20, 0-5, then 4-20.
    const float ranges[6][2] = {{4, 20}, {0, 20}, {0, 5}, {4, 20}, {4, 20}, {4, 20}};
    for (int i = 0; i < 6; ++i) {
        TPressuremeterRec743 &p = img.pressuremeters[i];
        put(p.sName, 15, QStringLiteral("PD-100"));
        put(p.sNumber, 10, i == 0 ? QStringLiteral("4000000002") : QString::number(7700 + i));
        p.fMinCurrent = ranges[i][0];
        p.fMaxCurrent = ranges[i][1];
        p.iCheckDay = 20;
        p.iCheckMonth = 5;
        p.iCheckYear = 24;
    }

    // Volumes: every type code but 11.
    TVolParam743 *v = img.volParams;
    for (int i = 0; i < 16; ++i) {
        v[i].iTimeAveraging = avg3min; // rows without an averaging combo store 3 min
        v[i].fEndMarkES = 100;         // the marks of a row on "Not processed" without a device
    }
    const auto deviceMarks = [&](int i) {
        v[i].fStartMarkES = kFlowMin;
        v[i].fEndMarkES = kFlowMax;
    };
    const auto marks = [&](int i, float fStart, float fEnd, int iEmergency) {
        v[i].fStartMarkES = fStart;
        v[i].fEndMarkES = fEnd;
        v[i].iEmergency = quint8(iEmergency);
    };
    const auto signal = [&](int i, float fFmin, float fFmax, float fMin, float fMax) {
        v[i].fFmin = fFmin;
        v[i].fFmax = fFmax;
        v[i].fAtMinCurrent = fMin;
        v[i].fAtMaxCurrent = fMax;
    };
    v[0].iType = flowPulseIn; // input 1
    v[0].iTimeAveraging = avg10min;
    v[0].fPulseWeight = 10;
    marks(0, 1, 50, emergControl);
    v[1].iType = flowPulseInPowCtrl; // input 2, power control
    v[1].sources[0] = 1;
    v[1].iTimeAveraging = avg1min;
    v[1].fPulseWeight = 11;
    deviceMarks(1);
    v[2].iType = flowElectIn; // input 3, an electricity meter
    v[2].sources[0] = 2;
    v[2].fPulseWeight = 1000;
    deviceMarks(2);
    v[3].iType = flowConst;
    v[3].fConst = 2.5f;
    v[4].iType = flowSummDiff; // f1+f2-f4
    operands(v[4].sources, {1, 2, 0, 4});
    v[4].fConst = 7.5f;
    marks(4, 0, 80, emergReplace);
    v[5].iType = flowAvg; // (f1+f2)/2
    operands(v[5].sources, {1, 2});
    marks(5, 0, 90, emergAlarm);
    v[6].iType = flowVmin; // watches f1
    v[6].sources[0] = 1;
    deviceMarks(6);
    v[7].iType = flowVmax; // watches f2
    v[7].sources[0] = 2;
    deviceMarks(7);
    v[8].iType = flow743Frequency; // input 5
    v[8].sources[0] = 4;
    marks(8, 0, 60, emergControl);
    signal(8, 10, 1000, 0, 50);
    v[9].iType = flow743FrequencyPowCtrl; // input 4, power control
    v[9].sources[0] = 3;
    deviceMarks(9);
    signal(9, 5, 500, 0, 25);
    v[10].iType = flow743Current4_20; // current input 1
    v[10].sources[0] = 0;
    marks(10, 0, 30, emergControl);
    signal(10, 0, 0, 0, 25);
    v[11].iType = flow743Current0_20; // current input 2
    v[11].sources[0] = 1;
    deviceMarks(11);
    signal(11, 0, 0, 1, 40);
    v[12].iType = flow743GasDpPt; // F(p1,p2,t1), bank 1
    operands(v[12].sources, {0, 1, 0});
    v[12].iAppendixBank = 0;
    marks(12, 0, 500, emergControl);
    signal(12, 0, 0, 0, 0);
    v[13].iType = flow743GasVtp; // F(f1,t1,p2), bank 1
    operands(v[13].sources, {0, 0, 1});
    v[13].iAppendixBank = 0;
    v[14].iType = flow743GasOverLimit; // watches f16
    v[14].sources[0] = 15;
    signal(14, 0, 0, 2, 20);
    v[15].iType = flow743VaporDpPt; // F(p2,p1,t2), bank 2
    operands(v[15].sources, {1, 0, 1});
    v[15].iAppendixBank = 1;
    v[15].fConst = 3.25f;
    marks(15, 0, 70, emergReplace);
    // Names of four bytes at least: shorter ones are stored padded with blanks.
    const char *const volNames[] = {"Vfeed", "Vret", "cf3 ", "const4", "sum5",  "avg6",  "Vmin7",  "Vmax8",
                                    "Vf9 ",  "Vf10", "Vi11", "Vi12",   "gas13", "vtp14", "over15", "vapor16"};
    for (int i = 0; i < 16; ++i)
        put(v[i].sName, kParamNameLen, QString::fromLatin1(volNames[i]));

    // Temperatures.
    TTempParam743 *t = img.tempParams;
    const auto tmarks = [&](int i, float fStart, float fEnd, int iEmergency) {
        t[i].fStartMarkES = fStart;
        t[i].fEndMarkES = fEnd;
        t[i].iEmergency = quint8(iEmergency);
    };
    t[0].iType = nsc100P; // resistance input 1
    t[0].iCoherence = 0x12;
    tmarks(0, -10, 150, emergControl);
    t[1].iType = nsc100M; // resistance input 2, "Not processed": the thermometer's limits
    t[1].sources[0] = 1;
    tmarks(1, -50, 180, emergNotProcessed);
    t[2].iType = temp743Current4_20; // current input 4
    t[2].sources[0] = 3;
    tmarks(2, 0, 120, emergControl);
    t[2].fAtMinCurrent = -20;
    t[2].fAtMaxCurrent = 100;
    t[3].iType = temp743Current0_20; // current input 2
    t[3].sources[0] = 1;
    t[3].fConst = 55.5f;
    tmarks(3, 0, 130, emergReplace);
    t[3].fAtMaxCurrent = 150;
    t[4].iType = temp743Current0_5; // current input 3
    t[4].sources[0] = 2;
    tmarks(4, 5, 140, emergAlarm);
    t[4].fAtMaxCurrent = 200;
    t[5].iType = temp743Const;
    t[5].fConst = 20.5f;
    t[5].fEndMarkES = 150;
    t[6].iType = temp743Tcs;
    t[6].fEndMarkES = 150;
    t[7].iType = temp743SummDiff; // t1+t2-t3
    operands(t[7].sources, {1, 2, 0, 3});
    tmarks(7, 5, 95, emergControl);
    t[8].iType = temp743Avg; // (t1+t2)/2
    operands(t[8].sources, {1, 2});
    tmarks(8, 5, 95, emergControl);
    for (int i = 0; i < 9; ++i)
        put(t[i].sName, kParamNameLen, QStringLiteral("Temp%1").arg(i + 1));

    // Pressures: the range extension has no code and is not stored.
    TPressParam743 *p = img.pressParams;
    for (int i = 0; i < 7; ++i)
        p[i].fEndMarkES = 16;
    p[0].iType = pressPhis4_20; // input 1
    p[0].iEmergency = emergControl;
    p[0].fEndMarkES = 10;
    p[0].fAtMaxCurrent = 16;
    p[1].iType = pressPhis0_20; // input 2
    p[1].sources[0] = 1;
    p[1].fAtMaxCurrent = 25;
    p[2].iType = pressPhis0_5; // input 3
    p[2].sources[0] = 2;
    p[2].fAtMaxCurrent = 6;
    p[3].iType = pressConst;
    p[3].fConst = 5.5f;
    p[4].iType = pressSummDiff; // p1+p2-p3
    operands(p[4].sources, {1, 2, 0, 3});
    p[4].iEmergency = emergControl;
    p[4].fEndMarkES = 12;
    p[4].fAtMaxCurrent = 1;
    p[5].iType = pressAvg; // (p1+p2)/2
    operands(p[5].sources, {1, 2});
    p[5].fAtMaxCurrent = 2;
    p[6].iType = pressPcs;
    p[6].fConst = 1;
    for (int i = 0; i < 7; ++i)
        put(p[i].sName, kParamNameLen, QStringLiteral("Pres%1").arg(i + 1));

    // Masses.
    TMassParam743 *g = img.massParams;
    g[0].iType = massPhisIn; // F(f1,t1,p1)
    g[1].iType = massConst;
    g[1].fConst = 12.5f;
    g[2].iType = massSummDiff; // g1+g2, controlled
    operands(g[2].sources, {1, 2});
    g[2].iEmergency = emergControl;
    g[2].fSetpointMB = 4.5f;
    g[2].iControlType = massCtrlAbsGreater;
    g[3].iType = massAvg; // (g1+g2)/2
    operands(g[3].sources, {1, 2});
    g[4].iType = mass743VaporDpPt; // F(p1,p2,t1), bank 2
    operands(g[4].sources, {0, 1, 0});
    g[4].iAppendixBank = 1;
    g[5].iType = mass743VaporVtp; // F(f1,t1,p1), bank 1
    for (int i = 0; i < 6; ++i)
        put(g[i].sName, kParamNameLen, QStringLiteral("Mass%1").arg(i + 1));

    // Energies.
    TEnergyParam743 *q = img.energyParams;
    q[0].iType = energyPhisIn; // F(g1,t1,t2,p1,p2)
    operands(q[0].sources, {0, 0, 1, 0, 1});
    q[1].iType = energySummDiff; // q1+q3
    operands(q[1].sources, {1, 3});
    q[1].iEmergency = emergControl;
    q[2].iType = energyQmin;
    operands(q[2].sources, {0, 0, 1, 0, 1});
    q[3].iType = energyQmax;
    operands(q[3].sources, {0, 0, 1, 0, 1});
    q[3].iEmergency = emergReplace;
    for (int i = 0; i < 4; ++i)
        put(q[i].sName, kParamNameLen, QStringLiteral("Heat%1").arg(i + 1));

    // Two banks: a gas on a narrowing device and a vapour at v, t, p; the
    // fields a kind does not use hold what storing gives them.
    TAppendixBank743 &b0 = img.appendixBanks[0];
    b0.idCalc = 2;
    b0.ALG = 1;
    b0.pc = 0.7f;
    b0.dA = 1.5f;
    b0.dY = 0.25f;
    b0.Un = 250;
    b0.S = 0;
    b0.St = 0;
    b0.Amin = 100;
    b0.Amax = 300;
    b0.y = 0;
    b0.ots = 0.5f;
    b0.dt = 150;
    b0.tt = 3;
    b0.ds = 75;
    b0.ts = 4;
    b0.rH = 0.1f;
    b0.tp = 2;
    b0.rP = 0.05f;
    b0.spos = 2;
    TAppendixBank743 &b1 = img.appendixBanks[1];
    const quint8 reserved = b1.iReserved;
    b1 = b0;
    b1.iReserved = reserved;
    b1.idCalc = 1;
    b1.ALG = 0;
    b1.pc = 0.7f;
    b1.dA = 0.79f;
    b1.dY = 0.12f;
    b1.Un = 0;
    b1.S = 2;
    b1.St = 1;
    b1.Amin = 1;
    b1.Amax = 87.61f;
    b1.y = 12;
    b1.ots = 0;
    b1.dt = 100;
    b1.tt = 1;
    b1.ds = 80;
    b1.ts = 2;
    b1.spos = 0;

    img.iStructUseV = structUseWord(16, true);
    img.iStructUseT = structUseWord(9, true);
    img.iStructUseP = structUseWord(7, true);
    img.iStructUseG = structUseWord(6, true);
    img.iStructUseQ = structUseWord(4, true);
    recalcCfgCounters(img);
}

} // namespace fixture743
