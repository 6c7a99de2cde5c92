/*
 * Defines the shared configuration records and globals, and the operations that reset, locate and
 * read those records. Each per-type function passes the device type through recordTypeOf, so 7421,
 * 7422 and 7423 all reach the New-Rules record, and an unknown type hits a default branch that
 * does nothing or returns an empty value or null. clearVelorConfig resets a record through
 * clearRecord, which calls the record's clearImage, then lays down tariff and season defaults.
 * Device texts are decoded with deviceCodec, which caches its codec per thread. findElectroTarifes
 * gathers tariff codes from a record's tariff table into g_listElectChannels.
 */
#include "globals.h"


#include <QTextCodec>
#include <cstring>

TCfg741 g_cfg741;
TCfg742Old g_cfg742Old;
TCfg742New g_cfg742New;
TCfg743 g_cfg743;

int g_iDevType = 0;
int g_iNumChannels = kChannelsPerTable;
int g_iMaxSensors = 6;
int g_iNameLen = kParamNameLen;
int g_iMaxAppendixBanks = 6;
bool g_bKeepRowHeight = true;
bool g_bNewRules = true;
bool bLockParamInArch = true;
bool g_bShowObjectNames = false;
QString g_sDateTimeFormat = QStringLiteral("dd.MM.yyyy hh:mm:ss");
QString g_sDateFormat = QStringLiteral("dd.MM.yyyy");
QString g_sTimeFormat = QStringLiteral("hh:mm:ss.zzz");
QString g_sIdCfg;
QString g_sDateCfg = QStringLiteral("");
const char *g_pCodecName = "Windows-1251";
int g_iMaxCommentLen = 30;
QColor g_systColor;
QConnParam g_connParam;
QList<quint8> g_listElectChannels;
QList<TFlowmeter> g_listFlowmeters;
QList<TTermometer> g_listTermometers;
QList<TPressMeter> g_listPressMeters;

namespace {

void setTariffDefaults(TTimeTariff (&timeTariffs)[kTariffDayTypes][kTariffPoints],
                       TChangedDay (&changedDays)[kChangedDays])
{
    // Filling with 0xFF marks every changed day and tariff point as free: a day of 0xFF ends the
    // list, and a tariff of 0xFF stops a row's scan in findElectroTarifes. The fill must come
    // before the defaults below, or it would erase them.
    memset(changedDays, 0xFF, sizeof(changedDays));
    memset(timeTariffs, 0xFF, sizeof(timeTariffs));
    // Working day: tariff 1 from 07:00, tariff 2 from 23:00; days off and
    // holidays run on tariff 2 all day.
    timeTariffs[0][0] = {7, 1};
    timeTariffs[0][1] = {23, 2};
    timeTariffs[1][0] = {7, 2};
    timeTariffs[1][1] = {23, 2};
    timeTariffs[2][0] = {7, 2};
    timeTariffs[2][1] = {23, 2};
}

template <typename Record>
void clearRecord(Record &cfg, int iTypeDev)
{
    // The defaults are written after clearImage, so they sit on top of whatever it leaves in the
    // image.
    cfg.clearImage();
    setTariffDefaults(cfg.timeTariffs, cfg.changedDays);
    cfg.iTypeDev = quint16(iTypeDev);
    cfg.systDescription[0] = 0xFF; // empty archived-parameter stream
    cfg.sComment = QString();
    cfg.fTColdColdPeriod = 15.0f;
    cfg.fTColdHeatPeriod = 5.0f;
    cfg.iHeatPeriodDay = 15;
    cfg.iHeatPeriodMonth = 9;
    cfg.iColdPeriodDay = 5;
    cfg.iColdPeriodMonth = 5;
    cfg.bTimeSeasonsDisabled = 1;
    cfg.iReportDay = 1;
}

} // namespace

void clearVelorConfig()
{
    // The loop visits each of the four record types once, so every record is reset.
    for (int iDevType : {typeDev741, typeDev742Old, typeDev742New, typeDev743})
        clearVelorConfig(iDevType);
}

void clearVelorConfig(int iDevType)
{
    switch (recordTypeOf(iDevType)) {
    case typeDev741:
        clearRecord(g_cfg741, typeDev741);
        break;
    case typeDev742Old:
        clearRecord(g_cfg742Old, typeDev742Old);
        break;
    case typeDev742New:
        clearRecord(g_cfg742New, typeDev742New);
        break;
    case typeDev743:
        clearRecord(g_cfg743, typeDev743);
        // No calculation bank is in use: every bank reads idCalc -1.
        memset(g_cfg743.appendixBanks, 0xFF, sizeof(g_cfg743.appendixBanks));
        break;
    default:
        break;
    }
}

QTextCodec *deviceCodec()
{
    // Per thread: the exchange thread decodes device texts too.
    thread_local QByteArray sName;
    thread_local QTextCodec *codec = nullptr;
    // Comparing the QByteArray with the char pointer compares the text, so changing g_pCodecName
    // to another name forces a new look-up. A null codec also forces one on every call until a
    // codec is found.
    if (!codec || sName != g_pCodecName) {
        sName = g_pCodecName;
        codec = QTextCodec::codecForName(sName);
    }
    return codec;
}

QString cfgTextToString(const char *pText, quint8 iLen)
{
    if (!pText)
        return QString();
    QTextCodec *codec = deviceCodec();
    // With no codec the bytes are read as Latin-1.
    const QString s = codec ? codec->toUnicode(pText, iLen) : QString::fromLatin1(pText, iLen);
    // With iLen 10 and the bytes "ABC" followed by seven zero bytes, the decoded text is cut to
    // "ABC".
    const int nul = s.indexOf(QChar(0));
    return nul < 0 ? s : s.left(nul);
}

int recordTypeOf(int iDevType)
{
    switch (iDevType) {
    case typeDev741: return typeDev741;
    case typeDev742Old: return typeDev742Old;
    case typeDev742New:
    case typeDev742Tu2010:
    case typeDev742Tu2015: return typeDev742New;
    case typeDev743: return typeDev743;
    default: return 0;
    }
}

TImageBytes imageBytes(int iDevType)
{
    switch (recordTypeOf(iDevType)) {
    case typeDev741: return {g_cfg741.imageData(), g_cfg741.imageSize()};
    case typeDev742Old: return {g_cfg742Old.imageData(), g_cfg742Old.imageSize()};
    case typeDev742New: return {g_cfg742New.imageData(), g_cfg742New.imageSize()};
    case typeDev743: return {g_cfg743.imageData(), g_cfg743.imageSize()};
    default: return {};
    }
}

QString *cfgComment(int iDevType)
{
    switch (recordTypeOf(iDevType)) {
    case typeDev741: return &g_cfg741.sComment;
    case typeDev742Old: return &g_cfg742Old.sComment;
    case typeDev742New: return &g_cfg742New.sComment;
    case typeDev743: return &g_cfg743.sComment;
    default: return nullptr;
    }
}

// An unknown type yields a default TImageBytes, whose iSize is 0.
int imageSizeOf(int iDevType) { return imageBytes(iDevType).iSize; }

void findElectroTarifes(const TTimeTariff (&timeTariffs)[kTariffDayTypes][kTariffPoints])
{
    for (int r = 0; r < kTariffDayTypes; ++r) {
        for (int e = 0; e < kTariffPoints; ++e) {
            const quint8 t = timeTariffs[r][e].iTariff;
            // The first 0xFF tariff ends that row. Tariff 0 and tariffs above 4 are skipped.
            if (t == 0xFF)
                break;
            if (t == 0 || t > 4)
                continue;
            // For example, tariff 3 gives (3 - 1) << 4 = 0x20. The defaults from setTariffDefaults
            // give codes 0x00 and 0x10.
            const quint8 code = quint8((t - 1) << 4);
            // The contains check adds each code once. Nothing in this file clears the list, so
            // codes build up across calls.
            if (!g_listElectChannels.contains(code))
                g_listElectChannels.append(code);
        }
    }
}

void findElectroTarifes(int iDevType)
{
    switch (recordTypeOf(iDevType)) {
    case typeDev741: findElectroTarifes(g_cfg741.timeTariffs); break;
    case typeDev742Old: findElectroTarifes(g_cfg742Old.timeTariffs); break;
    case typeDev742New: findElectroTarifes(g_cfg742New.timeTariffs); break;
    case typeDev743: findElectroTarifes(g_cfg743.timeTariffs); break;
    default: break;
    }
}

bool g_bRestart = false;
bool g_bLogToFile = false;
int g_iLogLines = 0;
