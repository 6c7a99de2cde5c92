#pragma once
/// \file statustexts.h
/// Texts the main window shows for the device link's outcomes: the error
/// code table and the duration of an exchange. Widget-free, so the link and
/// its tests can use the same texts.

#include <QString>
#include <QStringList>

#include "link/linkerrors.h"
#include "link/writerecord.h"

/// Text of a link error code: "OK" for 0 (never translated), the translated
/// text for -1 to -27, an empty text for anything else (-28 among them).
QString errorText(int iErrCode);

/// The device commands of the main window, for the texts of their outcome.
enum class TDeviceCommand { Read, Write, Clear, FloatOrder, Calibration, Firmware };

/// How a device command failed, for the status line: the command, the step
/// the link stopped at (left out when empty) and the text of `iErrCode`
/// (that of an unidentified error when the code has none); with `bPartial`,
/// that the device may now hold a partial configuration and what to do.
QString commandFailedText(TDeviceCommand command, const QString &sStep, int iErrCode, bool bPartial = false);

/// What the user does about a device whose interface update stopped while
/// its image was being sent: the interface may be incomplete.
QString interfaceMayBePartialText();

/// Whether a configuration write that ended with `iErrCode` may have left
/// the device with part of it, judged by what the link saw go out
/// (`written`): blocks the device accepted before the failure, or a write
/// frame that got no whole answer and may have been taken all the same. A
/// write that stopped before any write frame went out (the port would not
/// open, the line could not be brought back in step), or whose first block
/// the device refused or answered busy to the end, changed nothing.
bool writeMayBePartial(const TWriteRecord &written, int iErrCode);

/// Duration of an exchange: "<m>min <s>sec <r>msec" (units translated).
/// Takes the full 32-bit count, so 70 s reads 1min 10sec 0msec.
QString elapsedToString(quint32 iMsec);
