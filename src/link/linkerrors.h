#pragma once
/// \file linkerrors.h
/// Error codes of the device link. Every exchange leaves one of them in
/// `QRequest::iLastError`; the main window turns them into texts
/// (`getErrorStr`), so the numbers are a contract and never change.

/// The link's error codes: 0 or negative.
enum TErrCode : int {
    errOk = 0,
    // -1 .. -13: the serial port's own error kinds, negated.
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
    errUnknown = -11, ///< also an unexpected exception code in the answer to a write
    errTimeout = -12, ///< also: no answer within the answer time-out
    errNotOpen = -13,
    errThreadFinished = -14,        ///< has a text; nothing produces it
    errCrc = -15,                   ///< an answer's CRC is wrong (or the answer is malformed)
    errExchange = -16,              ///< exception answer to a read
    errInvalidFunction = -17,       ///< exception code 1 in the answer to a write
    errInvalidStartRegister = -18,  ///< exception code 2
    errInvalidCountRegisters = -19, ///< exception code 3
    errWorkMode = -20,              ///< exception code 4
    errCalibrConst = -21,           ///< exception code 5
    errArrayTooSmall = -22,         ///< exception code 6
    errExternFlash = -23,           ///< exception code 7
    errNotIdentified = -24,         ///< the model word is none of 741, 742, 743
    errBlockFirmware = -25,         ///< a firmware record was not acknowledged
    errBootString = -26,            ///< the boot loader greeted with another text
    errTooManyParams = -27,         ///< subsystem description too long for a migration
    errCancelled = -28,             ///< the exchange was aborted; never signalled
};

/// The link code of a serial-port error kind (QSerialPort::SerialPortError):
/// kinds 1 to 13 negated. A failure without a kind (0) or with a kind outside
/// that range counts as `errUnknown`, so a failed open never reads as success.
int portErrorCode(int iSerialPortError);

/// The link code of the exception code in the answer to a write: 1 to 7 give
/// -17 to -23, anything else `errUnknown`.
int writeExceptionCode(int iException);
