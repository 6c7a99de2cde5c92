#pragma once
/// A realistic configuration per model for the document tests and the
/// benchmark: a heating subsystem (two pulse flowmeters, two thermometers,
/// two pressure meters, two masses, the heat) and a hot-water subsystem
/// (a third flowmeter, a computed volume, the cold-source temperature); the
/// 743 adds a gas channel on calculation bank 1 and a vapour mass on bank 3
/// (bank 2 free). Names are Russian, as on a real bench.

#include "documents/docimage.h"
#include "images/derived.h"
#include "images/globals.h"

#include <QStringList>

#include <QTextCodec>
#include <cstring>
#include <type_traits>

namespace docfixtures {

template <std::size_t N> void setText(char (&field)[N], const QString &s)
{
    const QByteArray bytes = QTextCodec::codecForName("Windows-1251")->fromUnicode(s);
    memset(field, 0, N);
    memcpy(field, bytes.constData(), size_t(qMin<int>(bytes.size(), int(N))));
}

template <typename Rec> void setSlots(Rec &r, std::initializer_list<int> values)
{
    memset(r.sources, 0, sizeof(r.sources));
    int i = 0;
    for (int v : values)
        r.sources[i++] = quint8(v);
}

template <typename Meter> void setMeter(Meter &m, const QString &sName, const QString &sNumber)
{
    setText(m.sName, sName);
    setText(m.sNumber, sNumber);
    m.iCheckDay = 5;
    m.iCheckMonth = 3;
    m.iCheckYear = 21;
}

/// Fills the image of one model's record with the fixture.
template <typename Image> void fill(Image &img, int iDevType)
{
    constexpr bool b743 = std::is_same<Image, TImage743>::value;
    memcpy(img.sHardwareNumber,
           iDevType == 741    ? "74100017"
           : iDevType == 742  ? "74200042"
           : iDevType == 7421 ? "74210007"
                              : "74300003",
           8);
    constexpr int kFlow = int(sizeof(img.flowmeters) / sizeof(img.flowmeters[0]));
    img.iMaxFlowmeters = quint8(kFlow);
    img.iMaxTermometers = kFlow == 5 ? 4 : 6;
    img.iMaxPressuremeters = kFlow == 5 ? 4 : 6;
    img.iCrcCfg = 0xBEEF;
    img.bTimeSeasonsDisabled = 0;
    img.iNumPattern = 3;
    setText(img.systNames[0], QStringLiteral("Отопление"));
    setText(img.systNames[1], QStringLiteral("ГВС"));

    const quint8 stream[] = {0x10, 0x11, 0x30, 0x31, 0x40, 0x41, 0x20, 0x21, 0x50,
                             0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xC0, 0xB0, 0x12, 0x13,
                             0x32, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xC0, 0xB0, 0xFF};
    memcpy(img.systDescription, stream, sizeof(stream));

    // Volumes: two pulse flowmeters of the heating circuit, the hot-water
    // meter and the draw-off as their difference.
    const char *const volNames[] = {"Подача", "Обратка", "ГВС", "Разбор"};
    for (int i = 0; i < 3; ++i) {
        auto &v = img.volParams[i];
        v.iType = 0;
        setText(v.sName, QString::fromUtf8(volNames[i]));
        v.fPulseWeight = 10.0f;
        v.iTimeAveraging = 1;
        v.iEmergency = i < 2 ? 1 : 0;
        v.fStartMarkES = 0.5f;
        v.fEndMarkES = 120.0f;
        setSlots(v, {i});
    }
    img.volParams[3].iType = 3;
    setText(img.volParams[3].sName, QString::fromUtf8(volNames[3]));
    setSlots(img.volParams[3], {1, 0, 0, 2});
    int iVolumes = 4;
    if constexpr (b743) {
        auto &gas = img.volParams[4];
        gas.iType = 12;
        setText(gas.sName, QStringLiteral("Газ"));
        gas.iAppendixBank = 0;
        setSlots(gas, {1, 2, 1});
        iVolumes = 5;
    }
    img.iStructUseV = structUseWord(iVolumes, true);

    const char *const tempNames[] = {"Т подачи", "Т обратки", "Тхв"};
    for (int i = 0; i < 2; ++i) {
        auto &t = img.tempParams[i];
        t.iType = 5; // Pt100
        setText(t.sName, QString::fromUtf8(tempNames[i]));
        t.iEmergency = 1;
        t.fStartMarkES = 0;
        t.fEndMarkES = 150;
        setSlots(t, {i});
    }
    img.tempParams[2].iType = b743 ? 14 : 9; // cold-source temperature
    setText(img.tempParams[2].sName, QString::fromUtf8(tempNames[2]));
    img.iStructUseT = structUseWord(3, true);

    for (int i = 0; i < 2; ++i) {
        auto &p = img.pressParams[i];
        p.iType = 0;
        setText(p.sName, i == 0 ? QStringLiteral("P подачи") : QStringLiteral("P обратки"));
        p.fAtMinCurrent = 0;
        p.fAtMaxCurrent = 16;
        setSlots(p, {i});
    }
    img.iStructUseP = structUseWord(2, true);

    for (int i = 0; i < 2; ++i) {
        auto &g = img.massParams[i];
        g.iType = 0;
        setText(g.sName, i == 0 ? QStringLiteral("M1") : QStringLiteral("M2"));
        g.iEmergency = i;
        g.fSetpointMB = 2.5f;
        g.iControlType = 1;
        setSlots(g, {i, i, i});
    }
    int iMasses = 2;
    if constexpr (b743) {
        auto &vapour = img.massParams[2];
        vapour.iType = 4;
        setText(vapour.sName, QStringLiteral("Пар"));
        iMasses = 3;
    }
    img.iStructUseG = structUseWord(iMasses, true);

    img.energyParams[0].iType = 0;
    setText(img.energyParams[0].sName, QStringLiteral("Q"));
    setSlots(img.energyParams[0], {0, 0, 1, 0, 1});
    img.iStructUseQ = structUseWord(1, true);

    for (int i = 0; i < 3; ++i) {
        setMeter(img.flowmeters[i], QStringLiteral("Расходомер"), QStringLiteral("10%1").arg(i + 1));
        img.flowmeters[i].iDU = 50;
        img.flowmeters[i].iPulseOutNumber = 1;
    }
    for (int i = 0; i < 2; ++i) {
        setMeter(img.termometers[i], QStringLiteral("Термометр Pt100"), QStringLiteral("20%1").arg(i + 1));
        setMeter(img.pressuremeters[i], QStringLiteral("Датчик давления"), QStringLiteral("30%1").arg(i + 1));
    }

    img.changedDays[0] = {1, 1, dayHoliday};
    img.changedDays[1] = {8, 3, dayHoliday};

    if constexpr (b743) {
        img.iNumScheme = 0x1a2b;
        TAppendixBank743 &gasBank = img.appendixBanks[0];
        memset(&gasBank, 0, sizeof(gasBank));
        gasBank.idCalc = 2;
        gasBank.pc = 0.7f;
        gasBank.dA = 1.5f;
        gasBank.dY = 0.5f;
        gasBank.Un = 1000;
        gasBank.ots = 2;
        gasBank.dt = 100;
        gasBank.ds = 50;
        gasBank.rH = 0.1f;
        gasBank.tp = 3;
        gasBank.rP = 0.04f;
        gasBank.spos = 2;
        TAppendixBank743 &vapourBank = img.appendixBanks[2];
        memset(&vapourBank, 0, sizeof(vapourBank));
        vapourBank.idCalc = 1;
        vapourBank.S = 0;
        vapourBank.St = 1;
        vapourBank.Amin = 100;
        vapourBank.Amax = 300;
        vapourBank.y = 5;
    } else if constexpr (!std::is_same<Image, TImage742Old>::value) {
        img.iNumScheme = 0x11223344;
    }
    recalcCfgCounters(img);
}

/// Calls `f` with the image of the global record of `iDevType`.
template <typename F> void withImage(int iDevType, F f)
{
    switch (iDevType) {
    case 741:
        f(g_cfg741.image());
        break;
    case 742:
        f(g_cfg742Old.image());
        break;
    case 7421:
        f(g_cfg742New.image());
        break;
    case 743:
        f(g_cfg743.image());
        break;
    default:
        break;
    }
}

/// Clears every record and fills the one of `iDevType` with the fixture.
inline void fillRecord(int iDevType)
{
    clearVelorConfig();
    switch (iDevType) {
    case 741:
        fill(g_cfg741.image(), 741);
        break;
    case 742:
        fill(g_cfg742Old.image(), 742);
        break;
    case 7421:
        fill(g_cfg742New.image(), 7421);
        break;
    case 743:
        fill(g_cfg743.image(), 743);
        break;
    default:
        break;
    }
    g_iDevType = iDevType;
}

/// The document view of a freshly cleared record of `iDevType`: every
/// table of the model's size, default seasons and tariffs, no bank in use.
inline docs::TDocImage blankView(int iDevType)
{
    clearVelorConfig();
    return *docs::docImageOf(iDevType);
}

/// `blankView` with named records (V1.., T1.., P1.., G1.., Q1..) and
/// subsystems (S1..).
inline docs::TDocImage namedView(int iDevType)
{
    docs::TDocImage img = blankView(iDevType);
    for (int i = 0; i < kChannelsPerTable; ++i) {
        img.volumes[i].sName = QStringLiteral("V%1").arg(i + 1);
        img.temperatures[i].sName = QStringLiteral("T%1").arg(i + 1);
        img.pressures[i].sName = QStringLiteral("P%1").arg(i + 1);
        img.masses[i].sName = QStringLiteral("G%1").arg(i + 1);
        img.energies[i].sName = QStringLiteral("Q%1").arg(i + 1);
    }
    for (int k = 0; k < img.systNames.size(); ++k)
        img.systNames[k] = QStringLiteral("S%1").arg(k + 1);
    return img;
}

/// Sets the archived-parameter stream: `bytes`, then zero bytes.
inline void setStream(docs::TDocImage &img, const QList<int> &bytes)
{
    img.systDescription.fill(0);
    for (int i = 0; i < bytes.size() && i < kSystDescriptionLen; ++i)
        img.systDescription[size_t(i)] = quint8(bytes.at(i));
}

/// One expected body row: "<tr>", each cell centred, "</tr>".
inline QString row(const QStringList &cells)
{
    return QStringLiteral("<tr><td align=\"center\">") +
           cells.join(QStringLiteral("</td><td align=\"center\">")) + QStringLiteral("</td></tr>");
}

} // namespace docfixtures
