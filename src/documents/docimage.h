#pragma once
/// \file docimage.h
/// What the printed documents read of a configuration: one read-only view of
/// the same shape for every model, filled from a model's image by a small
/// adapter. The document builders work on this view alone, so that the
/// rules of every table are written once; what tells the models apart is
/// the data in `TDocModel`.
///
/// Texts of the image (names, serial numbers, subsystem names) are decoded
/// here from Windows-1251; they are plain text and are HTML-escaped where a
/// document puts them.

#include "images/cfgimages.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace docs {

/// What differs between the models in the documents.
struct TDocModel {
    int iDevType;             ///< 741, 742 (Old rules), 7421 (New Rules) or 743
    bool bOldRules;           ///< 742 under Old rules: "Sum", always kgf/sm2, pattern number
    bool b743;                ///< 743 code numbering, calculation banks
    bool bNoWater;            ///< volume code 8 is "no water" (741, 742 New Rules)
    const char *sDeviceName;  ///< "Velor-741" (translated)
    const char *sProductName; ///< "\"VELOR-741\"" (translated)
    const char *sComplexNo;   ///< designation number of a measurement complex, "01 "
    const char *sHeatmeterNo; ///< designation number of a heat meter, "101 "
};

/// The model of a device type; nullptr for any other type.
const TDocModel *docModel(int iDevType);

using TSlots = std::array<quint8, kSourceSlots>;

struct TDocVolume {
    quint8 iType = 0;
    quint8 iTimeAveraging = 0;
    quint8 iEmergency = 0;
    quint8 iAppendixBank = 0xFF; ///< 743 only: 0-based calculation bank
    float fStartMarkES = 0;
    float fEndMarkES = 0;
    float fPulseWeight = 0;
    float fConst = 0;
    QString sName;
    TSlots sources{};
};

struct TDocTemperature {
    quint8 iType = 0;
    quint8 iEmergency = 0;
    quint8 iCoherence = 0; ///< high nibble coherence type, low nibble channel - 1
    float fStartMarkES = 0;
    float fEndMarkES = 0;
    float fConst = 0;
    QString sName;
    TSlots sources{};
};

struct TDocPressure {
    quint8 iType = 0;
    quint8 iEmergency = 0;
    float fStartMarkES = 0;
    float fEndMarkES = 0;
    float fAtMinCurrent = 0;
    float fAtMaxCurrent = 0;
    float fConst = 0;
    QString sName;
    TSlots sources{};
};

struct TDocMass {
    quint8 iType = 0;
    quint8 iEmergency = 0;
    quint8 iControlType = 0;
    float fSetpointMB = 0;
    float fConst = 0;
    QString sName;
    TSlots sources{};
};

struct TDocEnergy {
    quint8 iType = 0;
    quint8 iEmergency = 0;
    QString sName;
    TSlots sources{};
};

/// A passport record (flowmeter, thermometer or pressure meter).
struct TDocMeter {
    bool bInUse = false; ///< the first byte of the name is not zero
    QString sName;
    QString sNumber;
    int iDU = 0;             ///< flowmeters only
    int iPulseOutNumber = 0; ///< flowmeters only
    qint8 iCheckDay = 0;     ///< verification date as stored, the year minus 2000
    qint8 iCheckMonth = 0;
    qint8 iCheckYear = 0;
};

/// The configuration as the documents see it.
struct TDocImage {
    const TDocModel *pModel = nullptr;

    QString sHardwareNumber; ///< one character per byte, up to the first zero byte
    int iMaxFlowmeters = 0;
    int iMaxTermometers = 0;
    int iMaxPressuremeters = 0;
    quint16 iCrcCfg = 0;
    quint8 iColdPeriodDay = 0;
    quint8 iColdPeriodMonth = 0;
    quint8 iHeatPeriodDay = 0;
    quint8 iHeatPeriodMonth = 0;
    float fTColdColdPeriod = 0;
    float fTColdHeatPeriod = 0;
    quint8 iReportDay = 0;
    quint8 bTimeSeasonsDisabled = 0;
    std::array<quint8, kSystDescriptionLen> systDescription{};
    QStringList systNames; ///< 8 names, 16 under the 742 Old rules

    QVector<TDocVolume> volumes; ///< all 16 records of each table
    QVector<TDocTemperature> temperatures;
    QVector<TDocPressure> pressures;
    QVector<TDocMass> masses;
    QVector<TDocEnergy> energies;
    int iCountV = 0; ///< records in use, from the end of the image (at most 16)
    int iCountT = 0;
    int iCountP = 0;
    int iCountG = 0;
    int iCountQ = 0;
    int iCountSyst = 0;

    QVector<TDocMeter> flowmeters; ///< 5 (741) or 6
    QVector<TDocMeter> termometers;
    QVector<TDocMeter> pressuremeters;

    quint16 iUnitsP = 0; ///< 0 kgf/sm2, else MPa; always 0 under the 742 Old rules
    quint32 iNumScheme = 0;
    quint8 iNumPattern = 0;

    TTimeTariff timeTariffs[kTariffDayTypes][kTariffPoints];
    TChangedDay changedDays[kChangedDays];

    QVector<TAppendixBank743> banks; ///< 743 only: the six calculation banks

    /// Name of subsystem `i`; empty beyond the names the image holds.
    QString systName(int i) const { return i >= 0 && i < systNames.size() ? systNames.at(i) : QString(); }
};

/// The adapters, one per model.
TDocImage docImage(const TImage741 &img);
TDocImage docImage(const TImage742Old &img);
TDocImage docImage(const TImage742New &img);
TDocImage docImage(const TImage743 &img);

/// The view of the global record of `iDevType` (741, 742, 7421, 743);
/// nothing for any other type.
std::optional<TDocImage> docImageOf(int iDevType);

} // namespace docs
