#pragma once
/// \file statustexts.h
/// Texts the main window shows for the device link's outcomes: the error
/// code table and the duration of an exchange. Widget-free, so the link and
/// its tests can use the same texts.

#include <QString>

/// Error codes of the device link (0 or negative). Codes -1 to -13 are the
/// serial port's error kinds 1 to 13, negated.
enum TErrCode : int {
    errOk = 0,
    errDeviceNotFound = -1,
    errPermission = -2,
    errOpen = -3,
    errParity = -4,
    errFraming = -5,
    errBreakCondition = -6,
    errWrite = -7,
    errRead = -8,
    errResource = -9,
    errUnsupportedOperation = -10,
    errUnknown = -11,
    errTimeout = -12,
    errNotOpen = -13,
    errThreadFinished = -14,
    errCrc = -15,
    errExchange = -16,
    errInvalidFunction = -17,
    errInvalidStartRegister = -18,
    errInvalidCountRegisters = -19,
    errWorkMode = -20,
    errCalibrConst = -21,
    errArrayTooSmall = -22,
    errExternFlash = -23,
    errNotIdentified = -24,
    errBlockFirmware = -25,
    errBootString = -26,
    errTooManyParams = -27,
    errCancelled = -28, ///< the exchange was aborted; has no text
};

/// Text of a link error code: "OK" for 0 (never translated), the translated
/// text for -1 to -27, an empty text for anything else (-28 among them).
QString errorText(int iErrCode);

/// Duration of an exchange: "<m>min <s>sec <r>msec" (units translated).
/// Takes the full 32-bit count, so 70 s reads 1min 10sec 0msec.
QString elapsedToString(quint32 iMsec);
