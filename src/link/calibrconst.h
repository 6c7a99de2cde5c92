#pragma once
/// \file calibrconst.h
/// The calibration blocks the exchange thread reads from a device right after
/// identifying it: the 54 data bytes of register 257 (58 on a 743) followed by
/// the checksum of register 263. The same bytes, without `iCrc`, stand in
/// every configuration image from offset 4.

#include "images/imagecommon.h"

#pragma pack(push, 1)

#define VELOR_CALIBR_BODY                                                                                    \
    quint8 iCalibReserved;                                                                                   \
    char sHardwareNumber[kHardwareNumberLen]; /* serial number, digits */                                    \
    float fResRef;                            /* reference resistance */                                     \
    float fVoltRef;                           /* reference voltage */                                        \
    float fResInputs[6];                      /* equivalent resistances of the current inputs */             \
    quint16 iQuartzCorr;                                                                                     \
    quint8 calibReserved[6];                                                                                 \
    quint8 iMaxFlowmeters;     /* pulse inputs of the device */                                              \
    quint8 iMaxTermometers;    /* resistance inputs */                                                       \
    quint8 iMaxPressuremeters; /* current inputs */                                                          \
    quint16 iCrcCfg;           /* configuration checksum the device reports */

/// Calibration block of a 741 or a 742 (either rule set): 56 bytes.
struct TCalibrConst {
    VELOR_CALIBR_BODY
    quint16 iCrc; ///< checksum of the calibration constants (register 263); 0 until read
};

/// Calibration block of a 743: 60 bytes, with a second reference resistance.
struct TCalibrConst743 {
    VELOR_CALIBR_BODY
    float fResRef2;
    quint16 iCrc;
};

#pragma pack(pop)
#undef VELOR_CALIBR_BODY

/// Bytes of register 257 a block takes (everything before `iCrc`).
constexpr int kCalibrData = 54;
constexpr int kCalibrData743 = 58;

static_assert(sizeof(TCalibrConst) == 56, "TCalibrConst is 56 bytes");
static_assert(sizeof(TCalibrConst743) == 60, "TCalibrConst743 is 60 bytes");
VELOR_CHECK_OFFSET(TCalibrConst, fResRef, 9);
VELOR_CHECK_OFFSET(TCalibrConst, iQuartzCorr, 41);
VELOR_CHECK_OFFSET(TCalibrConst, iMaxFlowmeters, 49);
VELOR_CHECK_OFFSET(TCalibrConst, iCrcCfg, 52);
VELOR_CHECK_OFFSET(TCalibrConst, iCrc, kCalibrData);
VELOR_CHECK_OFFSET(TCalibrConst743, fResRef2, 54);
VELOR_CHECK_OFFSET(TCalibrConst743, iCrc, kCalibrData743);
