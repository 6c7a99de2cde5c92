/*
 * Lays out, byte for byte, the packed configuration image of each of four device models, and wraps
 * each one in a record that adds a comment string. Each image is built from shared macro blocks
 * (head, seasons, tariffs, counts) with model-specific channel tables between them. One-byte
 * packing keeps padding out of the layout. The size asserts and per-field offset lists after the
 * structs pin that layout, so a change to a nested record's size or to field order shows up here.
 * TCfgRecord inherits the image, so the record's image bytes come first and the comment lives
 * after them.
 */
#pragma once
/// \file cfgimages.h
/// The four packed configuration images and the records that hold them.
///
/// An image runs from `iTypeDev` to `iCountSyst` without gaps. It is the unit
/// the database stores (hex text), a "*.dat" file holds and the device link
/// exchanges block by block. Each `TCfg…` record adds the user's comment,
/// which is never part of the image.

#include "paramrecords.h"

#include <QString>

// Identification and calibration copy (0x00..0x39), identical in every model.
#define VELOR_IMAGE_HEAD                                                       \
    quint16 iTypeDev;      /* TTypeDev */                                      \
    quint16 iVerInterface; /* major * 256 + minor */                           \
    quint8 iCalibReserved;                                                     \
    char sHardwareNumber[kHardwareNumberLen];                                  \
    float fResRef;                                                             \
    float fVoltRef;                                                            \
    float fResInputs[6];                                                       \
    quint16 iQuartzCorr;                                                       \
    quint8 calibReserved[6];                                                   \
    quint8 iMaxFlowmeters;     /* pulse inputs of the device */                \
    quint8 iMaxTermometers;    /* resistance inputs */                         \
    quint8 iMaxPressuremeters; /* current inputs */                            \
    quint16 iCrcCfg;

// Seasons, report day and the archived-parameter stream, which follow the
// calibration copy in every model.
#define VELOR_IMAGE_SEASONS                                                    \
    quint8 iColdPeriodDay;                                                     \
    quint8 iColdPeriodMonth;                                                   \
    quint8 iHeatPeriodDay;                                                     \
    quint8 iHeatPeriodMonth;                                                   \
    float fTColdColdPeriod; /* contract cold-source temperature, cold period */ \
    float fTColdHeatPeriod; /* ... heating period */                           \
    quint8 iReportDay;                                                         \
    quint8 bSystChanged;                                                       \
    quint8 systDescription[kSystDescriptionLen]; /* TArchCode stream */

// The two tariff tables, adjacent in every model.
#define VELOR_IMAGE_TARIFFS                                                    \
    TTimeTariff timeTariffs[kTariffDayTypes][kTariffPoints];                   \
    TChangedDay changedDays[kChangedDays];

// Counts at the end: derived from the "Structure of use" words and the stream.
#define VELOR_IMAGE_COUNTS                                                     \
    quint8 iCountV;                                                            \
    quint8 iCountT;                                                            \
    quint8 iCountP;                                                            \
    quint8 iCountG;                                                            \
    quint8 iCountQ;                                                            \
    quint8 iCountSyst;

#pragma pack(push, 1)

/// Image of model 741: 3351 bytes.
struct TImage741 {
    VELOR_IMAGE_HEAD
    VELOR_IMAGE_SEASONS
    char systNames[8][kSystNameLen];
    // iNumPattern sits at 0xcf. The names start at 0x7f, and eight of them fill 0x50 bytes, so
    // each name is 10 bytes long.
    quint8 iNumPattern;
    quint8 bTimeSeasonsDisabled;
    quint32 iStructUseV;
    // In 741 and 742 New Rules this table runs from 0xd5 to 0x315, which is 0x240 bytes (576). Its
    // size comes from kChannelsPerTable times the model's record type.
    TVolParam741 volParams[kChannelsPerTable];
    // Five 41-byte records run from 0x315 to 0x3e2, 205 bytes in all. The pad byte after them
    // brings the block to 206 and puts iStructUseT at 0x3e3.
    TFlowmeterRec741 flowmeters[5];
    quint8 iFlowmetersPad; ///< closes the flowmeter block to 206 bytes
    quint32 iStructUseT;
    TTempParam741 tempParams[kChannelsPerTable];
    // Four 39-byte records run from 0x5e7 to 0x683, 156 bytes. The 742 and 743 models carry six
    // records of the same length, 234 bytes.
    TTermometerRec741 termometers[4];
    quint32 iStructUseP;
    TPressParam741 pressParams[kChannelsPerTable];
    quint16 iUnitsP; ///< TUnitsPress
    // Four 36-byte records run from 0x909 to 0x999. The 742 and 743 models carry six, which take
    // 216 bytes.
    TPressuremeterRec741 pressuremeters[4];
    quint32 iStructUseG;
    TMassParam741 massParams[kChannelsPerTable];
    quint32 iStructUseQ;
    TEnergyParam741 energyParams[kChannelsPerTable];
    quint16 iUnitsQ; ///< TUnitsEnergy
    // timeTariffs takes 36 bytes and changedDays takes 90: here they sit at 0xc83, 0xca7 and end
    // at 0xd01. The same sizes hold in all four models.
    VELOR_IMAGE_TARIFFS
    quint32 iNumScheme;
    quint8 subsystDescrs[8]; ///< TSubsystDescr
    quint8 bTempDiffContr;
    quint8 bMassDiffContr;
    quint8 bAddVMinMax;
    quint8 bAddQMinMax;
    // Six count bytes close every image. Here iCountV is at 0xd11 and iCountSyst at 0xd16, so the
    // image ends at 0xd17, which is 3351.
    VELOR_IMAGE_COUNTS
};

/// Image of model 742 under New Rules: 3541 bytes.
struct TImage742New {
    VELOR_IMAGE_HEAD
    VELOR_IMAGE_SEASONS
    char systNames[8][kSystNameLen];
    quint8 iNumPattern;
    quint8 bTimeSeasonsDisabled;
    quint32 iStructUseV;
    TVolParam742New volParams[kChannelsPerTable];
    // Six 41-byte records run from 0x315 to 0x40b, 246 bytes. No pad byte follows them, unlike
    // 741, so iStructUseT lands at 0x40b.
    TFlowmeterRec742New flowmeters[6];
    quint32 iStructUseT;
    TTempParam742New tempParams[kChannelsPerTable];
    TTermometerRec742New termometers[6];
    quint32 iStructUseP;
    TPressParam742New pressParams[kChannelsPerTable];
    quint16 iUnitsP;
    TPressuremeterRec742New pressuremeters[6];
    quint32 iStructUseG;
    TMassParam742New massParams[kChannelsPerTable];
    quint32 iStructUseQ;
    TEnergyParam742New energyParams[kChannelsPerTable];
    quint16 iUnitsQ;
    VELOR_IMAGE_TARIFFS
    quint32 iNumScheme;
    quint8 subsystDescrs[8];
    quint8 bTempDiffContr;
    quint8 bMassDiffContr;
    quint8 bAddVMinMax;
    quint8 bAddQMinMax;
    VELOR_IMAGE_COUNTS
};

/// Image of model 742 under Old rules: 3601 bytes. It has sixteen subsystem
/// names, no unit fields (pressures are kgf/sm2), no scheme code.
struct TImage742Old {
    // Against 742 New Rules, eight more names add 80 bytes. The missing iUnitsP, iUnitsQ,
    // iNumScheme, subsystDescrs and four flags take away 2+2+4+8+4 = 20 bytes. That gives 3541 +
    // 60 = 3601.
    VELOR_IMAGE_HEAD
    VELOR_IMAGE_SEASONS
    char systNames[16][kSystNameLen];
    quint8 iNumPattern;
    quint8 bTimeSeasonsDisabled;
    quint32 iStructUseV;
    TVolParam742Old volParams[kChannelsPerTable];
    TFlowmeterRec742Old flowmeters[6];
    quint32 iStructUseT;
    TTempParam742Old tempParams[kChannelsPerTable];
    TTermometerRec742Old termometers[6];
    quint32 iStructUseP;
    TPressParam742Old pressParams[kChannelsPerTable];
    // This follows pressParams directly. With no iUnitsP before it, the block starts at 0x9cd,
    // right where the 0x280-byte parameter table ends.
    TPressuremeterRec742Old pressuremeters[6];
    quint32 iStructUseG;
    TMassParam742Old massParams[kChannelsPerTable];
    quint32 iStructUseQ;
    TEnergyParam742Old energyParams[kChannelsPerTable];
    VELOR_IMAGE_TARIFFS
    VELOR_IMAGE_COUNTS
};

/// Image of model 743: 4323 bytes. A second reference resistance follows the
/// calibration copy, so every later header field sits 4 bytes further on.
struct TImage743 {
    VELOR_IMAGE_HEAD
    float fResRef2;
    VELOR_IMAGE_SEASONS
    char systNames[8][kSystNameLen];
    quint8 iNumPattern;
    quint8 bTimeSeasonsDisabled;
    quint32 iStructUseV;
    // The table here is 0x340 bytes (0xd9 to 0x419), which is 0x100 more than the 0x240 of 741 and
    // 742 New Rules.
    TVolParam743 volParams[kChannelsPerTable];
    // Six 42-byte records run from 0x419 to 0x515, 252 bytes. With 41-byte records the image was 6
    // bytes shorter, which gives the 4317 of kImage743LegacySize.
    TFlowmeterRec743 flowmeters[6];
    quint32 iStructUseT;
    // The table runs from 0x519 to 0x799, 0x280 bytes, against 0x200 in 741.
    TTempParam743 tempParams[kChannelsPerTable];
    TTermometerRec743 termometers[6];
    quint32 iStructUseP;
    TPressParam743 pressParams[kChannelsPerTable];
    quint16 iUnitsP;
    TPressuremeterRec743 pressuremeters[6];
    quint32 iStructUseG;
    TMassParam743 massParams[kChannelsPerTable];
    quint32 iStructUseQ;
    TEnergyParam743 energyParams[kChannelsPerTable];
    quint16 iUnitsQ;
    VELOR_IMAGE_TARIFFS
    TAppendixBank743 appendixBanks[6];
    quint32 iNumScheme; ///< only read from the device and printed
    float fPatm;        ///< atmospheric pressure for the banks, kgf/cm2
    // The counts close this image as well. iCountSyst is at 0x10e2, so the image is 0x10e3 = 4323
    // bytes.
    VELOR_IMAGE_COUNTS
};

#pragma pack(pop)

#undef VELOR_IMAGE_HEAD
#undef VELOR_IMAGE_SEASONS
#undef VELOR_IMAGE_TARIFFS
#undef VELOR_IMAGE_COUNTS

// ---- sizes -----------------------------------------------------------------
static_assert(sizeof(TImage741) == 3351, "741 image is 3351 bytes");
// Changing the size of any nested record or of any array length changes these totals, and the
// matching assert then fails.
static_assert(sizeof(TImage742Old) == 3601, "742 Old-rules image is 3601 bytes");
static_assert(sizeof(TImage742New) == 3541, "742 New-Rules image is 3541 bytes");
static_assert(sizeof(TImage743) == 4323, "743 image is 4323 bytes");

// ---- header, the same in 741 / 742Old / 742New --------------------------------
#define VELOR_CHECK_HEAD(T)                                                    \
    VELOR_CHECK_OFFSET(T, iVerInterface, 0x02);                                \
    VELOR_CHECK_OFFSET(T, iCalibReserved, 0x04);                               \
    VELOR_CHECK_OFFSET(T, sHardwareNumber, 0x05);                              \
    VELOR_CHECK_OFFSET(T, fResRef, 0x0d);                                      \
    VELOR_CHECK_OFFSET(T, fVoltRef, 0x11);                                     \
    VELOR_CHECK_OFFSET(T, fResInputs, 0x15);                                   \
    VELOR_CHECK_OFFSET(T, iQuartzCorr, 0x2d);                                  \
    VELOR_CHECK_OFFSET(T, calibReserved, 0x2f);                                \
    VELOR_CHECK_OFFSET(T, iMaxFlowmeters, 0x35);                               \
    VELOR_CHECK_OFFSET(T, iMaxTermometers, 0x36);                              \
    VELOR_CHECK_OFFSET(T, iMaxPressuremeters, 0x37);                           \
    VELOR_CHECK_OFFSET(T, iCrcCfg, 0x38)
// d is the shift added to every seasons offset: 0 for three models, and 4 for 743 because of
// fResRef2. systDescription at 0x48 and systNames at 0x7f leave the archived-parameter stream 55
// bytes.
#define VELOR_CHECK_SEASONS(T, d)                                              \
    VELOR_CHECK_OFFSET(T, iColdPeriodDay, 0x3a + (d));                         \
    VELOR_CHECK_OFFSET(T, iColdPeriodMonth, 0x3b + (d));                       \
    VELOR_CHECK_OFFSET(T, iHeatPeriodDay, 0x3c + (d));                         \
    VELOR_CHECK_OFFSET(T, iHeatPeriodMonth, 0x3d + (d));                       \
    VELOR_CHECK_OFFSET(T, fTColdColdPeriod, 0x3e + (d));                       \
    VELOR_CHECK_OFFSET(T, fTColdHeatPeriod, 0x42 + (d));                       \
    VELOR_CHECK_OFFSET(T, iReportDay, 0x46 + (d));                             \
    VELOR_CHECK_OFFSET(T, bSystChanged, 0x47 + (d));                           \
    VELOR_CHECK_OFFSET(T, systDescription, 0x48 + (d));                        \
    VELOR_CHECK_OFFSET(T, systNames, 0x7f + (d))

// The head list also covers 743, since fResRef2 comes after iCrcCfg and leaves 0x00..0x39 as in
// the other models.
VELOR_CHECK_HEAD(TImage741);
VELOR_CHECK_HEAD(TImage742Old);
VELOR_CHECK_HEAD(TImage742New);
VELOR_CHECK_HEAD(TImage743);
VELOR_CHECK_SEASONS(TImage741, 0);
VELOR_CHECK_SEASONS(TImage742Old, 0);
VELOR_CHECK_SEASONS(TImage742New, 0);
// fResRef2 fills 0x3a..0x3d, which is why 743's seasons are listed with a shift of 4.
VELOR_CHECK_OFFSET(TImage743, fResRef2, 0x3a);
VELOR_CHECK_SEASONS(TImage743, 4);
#undef VELOR_CHECK_HEAD
#undef VELOR_CHECK_SEASONS

// ---- 741 ----------------------------------------------------------------------
VELOR_CHECK_OFFSET(TImage741, iNumPattern, 0x0cf);
VELOR_CHECK_OFFSET(TImage741, bTimeSeasonsDisabled, 0x0d0);
VELOR_CHECK_OFFSET(TImage741, iStructUseV, 0x0d1);
VELOR_CHECK_OFFSET(TImage741, volParams, 0x0d5);
VELOR_CHECK_OFFSET(TImage741, flowmeters, 0x315);
// The pad byte is at 0x3e2, right after five 41-byte flowmeter records that start at 0x315.
VELOR_CHECK_OFFSET(TImage741, iFlowmetersPad, 0x3e2);
VELOR_CHECK_OFFSET(TImage741, iStructUseT, 0x3e3);
VELOR_CHECK_OFFSET(TImage741, tempParams, 0x3e7);
VELOR_CHECK_OFFSET(TImage741, termometers, 0x5e7);
VELOR_CHECK_OFFSET(TImage741, iStructUseP, 0x683);
VELOR_CHECK_OFFSET(TImage741, pressParams, 0x687);
VELOR_CHECK_OFFSET(TImage741, iUnitsP, 0x907);
VELOR_CHECK_OFFSET(TImage741, pressuremeters, 0x909);
VELOR_CHECK_OFFSET(TImage741, iStructUseG, 0x999);
VELOR_CHECK_OFFSET(TImage741, massParams, 0x99d);
VELOR_CHECK_OFFSET(TImage741, iStructUseQ, 0xb5d);
VELOR_CHECK_OFFSET(TImage741, energyParams, 0xb61);
VELOR_CHECK_OFFSET(TImage741, iUnitsQ, 0xc81);
VELOR_CHECK_OFFSET(TImage741, timeTariffs, 0xc83);
VELOR_CHECK_OFFSET(TImage741, changedDays, 0xca7);
VELOR_CHECK_OFFSET(TImage741, iNumScheme, 0xd01);
VELOR_CHECK_OFFSET(TImage741, subsystDescrs, 0xd05);
VELOR_CHECK_OFFSET(TImage741, bTempDiffContr, 0xd0d);
// bAddQMinMax at 0xd10 is the last flag, so the six counts start right after it at 0xd11.
VELOR_CHECK_OFFSET(TImage741, bAddQMinMax, 0xd10);
VELOR_CHECK_OFFSET(TImage741, iCountV, 0xd11);
VELOR_CHECK_OFFSET(TImage741, iCountSyst, 0xd16);

// ---- 742 New Rules --------------------------------------------------------------
VELOR_CHECK_OFFSET(TImage742New, iNumPattern, 0x0cf);
VELOR_CHECK_OFFSET(TImage742New, bTimeSeasonsDisabled, 0x0d0);
VELOR_CHECK_OFFSET(TImage742New, iStructUseV, 0x0d1);
VELOR_CHECK_OFFSET(TImage742New, volParams, 0x0d5);
VELOR_CHECK_OFFSET(TImage742New, flowmeters, 0x315);
VELOR_CHECK_OFFSET(TImage742New, iStructUseT, 0x40b);
VELOR_CHECK_OFFSET(TImage742New, tempParams, 0x40f);
VELOR_CHECK_OFFSET(TImage742New, termometers, 0x60f);
VELOR_CHECK_OFFSET(TImage742New, iStructUseP, 0x6f9);
VELOR_CHECK_OFFSET(TImage742New, pressParams, 0x6fd);
VELOR_CHECK_OFFSET(TImage742New, iUnitsP, 0x97d);
VELOR_CHECK_OFFSET(TImage742New, pressuremeters, 0x97f);
VELOR_CHECK_OFFSET(TImage742New, iStructUseG, 0xa57);
VELOR_CHECK_OFFSET(TImage742New, massParams, 0xa5b);
VELOR_CHECK_OFFSET(TImage742New, iStructUseQ, 0xc1b);
VELOR_CHECK_OFFSET(TImage742New, energyParams, 0xc1f);
VELOR_CHECK_OFFSET(TImage742New, iUnitsQ, 0xd3f);
VELOR_CHECK_OFFSET(TImage742New, timeTariffs, 0xd41);
VELOR_CHECK_OFFSET(TImage742New, changedDays, 0xd65);
VELOR_CHECK_OFFSET(TImage742New, iNumScheme, 0xdbf);
VELOR_CHECK_OFFSET(TImage742New, subsystDescrs, 0xdc3);
VELOR_CHECK_OFFSET(TImage742New, bTempDiffContr, 0xdcb);
VELOR_CHECK_OFFSET(TImage742New, bMassDiffContr, 0xdcc);
VELOR_CHECK_OFFSET(TImage742New, bAddVMinMax, 0xdcd);
VELOR_CHECK_OFFSET(TImage742New, bAddQMinMax, 0xdce);
VELOR_CHECK_OFFSET(TImage742New, iCountV, 0xdcf);
VELOR_CHECK_OFFSET(TImage742New, iCountSyst, 0xdd4);

// ---- 742 Old rules ----------------------------------------------------------------
VELOR_CHECK_OFFSET(TImage742Old, iNumPattern, 0x11f);
VELOR_CHECK_OFFSET(TImage742Old, bTimeSeasonsDisabled, 0x120);
VELOR_CHECK_OFFSET(TImage742Old, iStructUseV, 0x121);
VELOR_CHECK_OFFSET(TImage742Old, volParams, 0x125);
VELOR_CHECK_OFFSET(TImage742Old, flowmeters, 0x365);
VELOR_CHECK_OFFSET(TImage742Old, iStructUseT, 0x45b);
VELOR_CHECK_OFFSET(TImage742Old, tempParams, 0x45f);
VELOR_CHECK_OFFSET(TImage742Old, termometers, 0x65f);
VELOR_CHECK_OFFSET(TImage742Old, iStructUseP, 0x749);
VELOR_CHECK_OFFSET(TImage742Old, pressParams, 0x74d);
VELOR_CHECK_OFFSET(TImage742Old, pressuremeters, 0x9cd);
VELOR_CHECK_OFFSET(TImage742Old, iStructUseG, 0xaa5);
VELOR_CHECK_OFFSET(TImage742Old, massParams, 0xaa9);
VELOR_CHECK_OFFSET(TImage742Old, iStructUseQ, 0xc69);
VELOR_CHECK_OFFSET(TImage742Old, energyParams, 0xc6d);
VELOR_CHECK_OFFSET(TImage742Old, timeTariffs, 0xd8d);
VELOR_CHECK_OFFSET(TImage742Old, changedDays, 0xdb1);
VELOR_CHECK_OFFSET(TImage742Old, iCountV, 0xe0b);
VELOR_CHECK_OFFSET(TImage742Old, iCountSyst, 0xe10);

// ---- 743 ----------------------------------------------------------------------
VELOR_CHECK_OFFSET(TImage743, iNumPattern, 0x0d3);
VELOR_CHECK_OFFSET(TImage743, bTimeSeasonsDisabled, 0x0d4);
VELOR_CHECK_OFFSET(TImage743, iStructUseV, 0x0d5);
VELOR_CHECK_OFFSET(TImage743, volParams, 0x0d9);
VELOR_CHECK_OFFSET(TImage743, flowmeters, 0x419);
VELOR_CHECK_OFFSET(TImage743, iStructUseT, 0x515);
VELOR_CHECK_OFFSET(TImage743, tempParams, 0x519);
VELOR_CHECK_OFFSET(TImage743, termometers, 0x799);
VELOR_CHECK_OFFSET(TImage743, iStructUseP, 0x883);
VELOR_CHECK_OFFSET(TImage743, pressParams, 0x887);
VELOR_CHECK_OFFSET(TImage743, iUnitsP, 0xb07);
VELOR_CHECK_OFFSET(TImage743, pressuremeters, 0xb09);
VELOR_CHECK_OFFSET(TImage743, iStructUseG, 0xbe1);
VELOR_CHECK_OFFSET(TImage743, massParams, 0xbe5);
VELOR_CHECK_OFFSET(TImage743, iStructUseQ, 0xda5);
VELOR_CHECK_OFFSET(TImage743, energyParams, 0xda9);
VELOR_CHECK_OFFSET(TImage743, iUnitsQ, 0xec9);
VELOR_CHECK_OFFSET(TImage743, timeTariffs, 0xecb);
VELOR_CHECK_OFFSET(TImage743, changedDays, 0xeef);
// Six appendix banks run from 0xf49 to 0x10d5. That is 396 bytes, 66 per bank, and iNumScheme and
// fPatm follow before the counts.
VELOR_CHECK_OFFSET(TImage743, appendixBanks, 0xf49);
VELOR_CHECK_OFFSET(TImage743, iNumScheme, 0x10d5);
VELOR_CHECK_OFFSET(TImage743, fPatm, 0x10d9);
VELOR_CHECK_OFFSET(TImage743, iCountV, 0x10dd);
VELOR_CHECK_OFFSET(TImage743, iCountSyst, 0x10e2);

/// Size of the older 743 image whose flowmeter records were 41 bytes long.
constexpr int kImage743LegacySize = 4317;

// ---- records: comment + image -------------------------------------------------

/// A configuration record: the packed image plus the user's comment, which
/// travels only in the database's comment column.
template <typename Image>
struct TCfgRecord : Image {
    using ImageType = Image;
    // The comment lies outside the bytes that imageData() and imageSize() describe, which cover
    // only the Image base.
    QString sComment;

    // The constructor zeroes the image, so a new record starts with every count, flag, name and
    // calibration value at zero. sComment is already built as an empty string when the body runs.
    TCfgRecord() { clearImage(); }

    // Returns the record seen as its base. This lets code that works on bare images take the
    // packed part by reference.
    Image &image() { return *this; }
    const Image &image() const { return *this; }
    // Gives the address of the first byte of the Image base. Together with imageSize() it spans
    // exactly the packed image, for example 3351 bytes for TCfg741.
    quint8 *imageData() { return reinterpret_cast<quint8 *>(static_cast<Image *>(this)); }
    const quint8 *imageData() const
    {
        return reinterpret_cast<const quint8 *>(static_cast<const Image *>(this));
    }
    static constexpr int imageSize() { return int(sizeof(Image)); }
    // Clears only the Image bytes and leaves sComment as it is.
    void clearImage() { memset(imageData(), 0, sizeof(Image)); }
};

using TCfg741 = TCfgRecord<TImage741>;
using TCfg742Old = TCfgRecord<TImage742Old>;
using TCfg742New = TCfgRecord<TImage742New>;
using TCfg743 = TCfgRecord<TImage743>;
