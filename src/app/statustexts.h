#pragma once
/// \file statustexts.h
/// Texts the main window shows for the device link's outcomes: the error
/// code table and the duration of an exchange. Widget-free, so the link and
/// its tests can use the same texts.

#include <QString>

#include "link/linkerrors.h"


/// Text of a link error code: "OK" for 0 (never translated), the translated
/// text for -1 to -27, an empty text for anything else (-28 among them).
QString errorText(int iErrCode);

/// Duration of an exchange: "<m>min <s>sec <r>msec" (units translated).
/// Takes the full 32-bit count, so 70 s reads 1min 10sec 0msec.
QString elapsedToString(quint32 iMsec);
