#pragma once
/// \file globals.h
/// The program's shared state: the four configuration records and the
/// globals every window reads. Declared here once; defined in globals.cpp.
///
/// Everything here belongs to the GUI thread. The exchange thread touches the
/// current model's image, `g_iDevType` and `g_bNewRules` only while the GUI
/// thread waits for it to clear a request flag, so no lock is needed; the
/// request flags themselves are atomics in the exchange object.

#include "catalogtypes.h"
#include "cfgimages.h"
#include "connparam.h"

#include <QColor>
#include <QList>
#include <QString>

class QTextCodec;

// ---- configuration records --------------------------------------------------
extern TCfg741 g_cfg741;
extern TCfg742Old g_cfg742Old;
extern TCfg742New g_cfg742New;
extern TCfg743 g_cfg743;

// ---- shared globals -----------------------------------------------------------
extern int g_iDevType;            ///< current device type (TTypeDev), initially 0
extern int g_iNumChannels;        ///< channel records per parameter table (16)
extern int g_iMaxSensors;         ///< passport records per sensor kind, models 742/743 (6)
extern int g_iNameLen;            ///< width of a parameter name field (10)
extern int g_iMaxAppendixBanks;   ///< calculation banks of the 743 image (6)
extern bool g_bKeepRowHeight;     ///< initially true
extern bool g_bNewRules;          ///< the device answers the model register; initially true
extern bool bLockParamInArch;     ///< archive masks also lock the parameters; initially true
extern bool g_bShowObjectNames;   ///< object names in window titles; initially false
extern QString g_sDateTimeFormat; ///< "dd.MM.yyyy hh:mm:ss", form of devices.date
extern QString g_sDateFormat;     ///< "dd.MM.yyyy", date part of the log file name
extern QString g_sTimeFormat;     ///< "hh:mm:ss.zzz", time stamp of a log line
extern QString g_sIdCfg;          ///< database id being edited, "-1" for none (null until the main window sets it)
extern QString g_sDateCfg;        ///< date of the configuration last loaded from the database
extern const char *g_pCodecName;  ///< "Windows-1251", codec of every device text
extern int g_iMaxCommentLen;      ///< maximum length of a comment (30)
extern QColor g_systColor;        ///< colour of subsystem rows; invalid until set
extern QConnParam g_connParam;    ///< current connection parameters
extern QList<quint8> g_listElectChannels; ///< tariff codes met so far, never cleared
extern QList<TFlowmeter> g_listFlowmeters;
extern QList<TTermometer> g_listTermometers;
extern QList<TPressMeter> g_listPressMeters;

// ---- operations on the records ------------------------------------------------

/// Gives all four images and comments their default contents. Leaves
/// `g_iDevType` and `g_sIdCfg` alone.
void clearVelorConfig();
/// Gives the record that serves `iDevType` alone its default contents.
void clearVelorConfig(int iDevType);

/// The codec named by `g_pCodecName`; nullptr when there is none of that
/// name. Looked up again only when the name changes: the toolkit's look-up by
/// name costs a fraction of a millisecond, and a form decodes and encodes
/// hundreds of names.
QTextCodec *deviceCodec();

/// Text of a fixed-width device field: `iLen` bytes decoded as Windows-1251,
/// cut at the first zero byte. A field without a zero byte yields all
/// `iLen` characters, trailing blanks included.
QString cfgTextToString(const char *pText, quint8 iLen);

/// Contiguous bytes of one model's image.
struct TImageBytes {
    quint8 *pData = nullptr;
    int iSize = 0;
    bool isValid() const { return pData != nullptr; }
};

/// The image of the record that serves device type `iDevType`
/// (7422/7423 select the New-Rules record); invalid for an unknown type.
TImageBytes imageBytes(int iDevType);
/// The comment of that record, or nullptr for an unknown type.
QString *cfgComment(int iDevType);
/// Size in bytes of the image of `iDevType`, 0 for an unknown type.
int imageSizeOf(int iDevType);
/// Normalises a device type to one of the four record types
/// (741, 742, 7421, 743); 0 for an unknown type.
int recordTypeOf(int iDevType);

/// Appends to `g_listElectChannels` the codes ((t - 1) << 4) of the tariffs
/// found in a tariff pattern table. Each code is added once and keeps its place.
void findElectroTarifes(const TTimeTariff (&timeTariffs)[kTariffDayTypes][kTariffPoints]);
/// The same over the image of `iDevType` (the main window's variant).
void findElectroTarifes(int iDevType);

// ---- flags of the main window ---------------------------------------------------
extern bool g_bRestart;   ///< new connection parameters accepted: closing restarts the program
extern bool g_bLogToFile; ///< logged lines also go to the day's log file (check box "Save to file")
extern int g_iLogLines;   ///< lines in the log view (at most 1000)
