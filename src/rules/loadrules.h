#pragma once
/// \file loadrules.h
/// Loading a configuration into an editor: what each widget of the form is
/// set to, read from an image without a widget.
///
/// The editor builds its rows with its own add-row and type handlers, so the
/// plan says what to choose rather than what the row finally looks like: the
/// type combo's choice (an entry, keep the entry it has, or no entry), the
/// source combo's index or the Source text, the emergency mode to choose, and
/// the cells to fill after the emergency handler has run. The editor applies
/// it step by step (QManualConfigBase::loadCfgToForm).
///
/// Counts beyond the image's records (16 channels, the subsystem names) are
/// cut to what the image holds, so a damaged image loads without harm.

#include "catalogrules.h"
#include "images/cfgimages.h"
#include "images/codetables.h"
#include "formstate.h"
#include "formula.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>

namespace loadrules {

/// The common fields.
struct TCommonLoad {
    QString sSerial;    ///< the decimal digits of `sHardwareNumber`
    QString sRendition; ///< "5<b>V</b>4<b>T</b>4<b>P</b>"
    QString sComment;
    QDate heatPeriod; ///< invalid: the editor keeps its date
    QDate coldPeriod;
    double dTColdHeatPeriod = 0;
    double dTColdColdPeriod = 0;
    int iReportDay = 0;
    QString sScheme;      ///< `iNumScheme` in upper-case hexadecimal; "0" without one
    QString sCodePattern; ///< the pattern code shown: the scheme code, else `iNumPattern`
    bool bTimeSeasonsEnabled = false;
    QStringList subsystems;
    int iUnitsP = 0; ///< index to choose; beyond the list the combo shows no entry
    int iUnitsQ = 0;
};

/// A passport row.
struct TDeviceLoad {
    QStringList cells;           ///< every column; empty under the row's widgets
    int iCombo = form::kNoCombo; ///< NSC or range index to set; kNoCombo leaves the combo
    QDate date;                  ///< verification date; invalid leaves the date editor
};

/// A parameter row.
struct TRowLoad {
    QString sName;
    codes::TCodeChoice type;
    int iSource = form::kNoCombo; ///< source combo index to set
    bool bSourceText = false;     ///< column 2 gets `sSource`
    QString sSource;
    int iPowCtrlRow = -1;    ///< flowmeter row whose power control becomes "processed"
    bool bEmergency = false; ///< the emergency combo is set and its choice announced
    int iEmergency = 0;
    QList<QPair<int, QString>> cells; ///< cells filled after the emergency handler
    bool bCellsWhenProcessed = false; ///< masses: only while the mode is not "Not processed"
    int iAveraging = form::kNoCombo;  ///< time averaging to set when the row has the combo
    int iCoherenceType = form::kNoCombo;
    int iCoherenceChannel = form::kNoCombo;
    int iMassControl = form::kNoCombo; ///< set when the row has the combo and the cells are filled
    int iBank = form::kNoCombo;        ///< bank combo index to set when the row has one
    /// The device row of the row's input takes the characteristic its stored
    /// code names (NSC of a thermometer, range of a pressure meter), so that
    /// storing gives the code back: `iDeviceTable` (8, 9; -1 none), its row
    /// and the combo index.
    int iDeviceTable = -1;
    int iDeviceRow = -1;
    int iDeviceCombo = 0;
};

struct TLoadPlan {
    TCommonLoad common;
    QList<TDeviceLoad> flowmeters;
    QList<TDeviceLoad> termometers;
    QList<TDeviceLoad> pressuremeters;
    std::array<QList<TRowLoad>, 5> params;
    /// Model 743: the banks in use, twenty cell texts each, and the
    /// atmospheric pressure.
    QList<QStringList> banks;
    QString sPatm;
};

// ---- pieces (loadrules.cpp) -----------------------------------------------------------

/// The decimal digits of a serial number field, in order.
QString serialDigits(const char *pField, int iLen);
/// Day.month.year text of a verification date, no leading zeros ("5.3.2016").
QString checkDateText(quint8 iDay, quint8 iMonth, quint8 iYear);
/// The verification date; invalid for bytes that make no date.
QDate checkDate(quint8 iDay, quint8 iMonth, quint8 iYear);
/// A date of the seasons; invalid for bytes that make no date.
QDate seasonDate(quint8 iDay, quint8 iMonth);
/// A field decoded whole in the device code page, zero bytes kept.
QString wholeText(const char *pField, int iLen);
/// A field decoded in the device code page, cut at its first zero byte.
QString nameText(const char *pField, int iLen);
/// A number as the editors show it: six significant digits, more where six
/// would not read back (floatcast::floatOfText) as the same single-precision
/// number; a negative zero as "-0".
QString numberText(double dValue);

/// The load of a parameter record, from its fields. `iTable` picks the rules;
/// the record fields a table does not have are passed as 0.
struct TRecordFields {
    QString sName;
    int iType = 0;
    int iEmergency = 0;
    formula::TSlots sources{};
    float fConst = 0;
    float fStartMarkES = 0;
    float fEndMarkES = 0;
    float fAtMinCurrent = 0;
    float fAtMaxCurrent = 0;
    float fSetpointMB = 0;
    int iTimeAveraging = 0;
    int iCoherence = 0;
    int iControlType = 0;
    // model 743
    float fFmin = 0;
    float fFmax = 0;
    int iAppendixBank = 0;
};
TRowLoad rowLoad(QTypeTable table, int iDevType, const TRecordFields &rec);

// ---- the plan of an image ------------------------------------------------------------------

namespace detail {

template <typename Rec> TRecordFields commonFields(const Rec &rec)
{
    TRecordFields f;
    f.sName = nameText(rec.sName, int(sizeof(rec.sName)));
    f.iType = rec.iType;
    f.iEmergency = rec.iEmergency;
    f.sources = formula::readSlots(rec.sources);
    return f;
}

template <typename Rec, size_t N, typename More>
QList<TRowLoad> rows(const Rec (&recs)[N], int iCount, QTypeTable table, int iDevType, More more)
{
    QList<TRowLoad> list;
    for (int i = 0; i < iCount && i < int(N); ++i) {
        TRecordFields f = commonFields(recs[i]);
        more(f, recs[i]);
        list << rowLoad(table, iDevType, f);
    }
    return list;
}

template <typename Rec> void flowFields(TRecordFields &f, const Rec &r)
{
    f.fConst = r.fConst;
    f.fStartMarkES = r.fStartMarkES;
    f.fEndMarkES = r.fEndMarkES;
    f.iTimeAveraging = r.iTimeAveraging;
}

} // namespace detail

/// The common fields and the passports of the image `img` of a record with
/// the comment `sComment`; `flowmeters` is the catalogue that gives the
/// nominal consumption. The parameter rows are left to the caller.
template <typename Image>
TLoadPlan loadFrame(const Image &img, const QString &sComment, const QList<TFlowmeter> &flowmeters)
{
    TLoadPlan p;
    TCommonLoad &c = p.common;
    c.sSerial = serialDigits(img.sHardwareNumber, kHardwareNumberLen);
    c.sRendition = QString::number(img.iMaxFlowmeters) + QLatin1String("<b>V</b>") +
                   QString::number(img.iMaxTermometers) + QLatin1String("<b>T</b>") +
                   QString::number(img.iMaxPressuremeters) + QLatin1String("<b>P</b>");
    c.sComment = sComment;
    c.heatPeriod = seasonDate(img.iHeatPeriodDay, img.iHeatPeriodMonth);
    c.coldPeriod = seasonDate(img.iColdPeriodDay, img.iColdPeriodMonth);
    c.dTColdHeatPeriod = double(img.fTColdHeatPeriod);
    c.dTColdColdPeriod = double(img.fTColdColdPeriod);
    c.iReportDay = img.iReportDay;
    if constexpr (form::THasScheme<Image>::value) {
        c.sScheme = QString::number(img.iNumScheme, 16).toUpper();
        c.sCodePattern = c.sScheme;
    } else {
        c.sScheme = QStringLiteral("0");
        c.sCodePattern = QString::number(img.iNumPattern);
    }
    c.bTimeSeasonsEnabled = img.bTimeSeasonsDisabled == 0;
    constexpr int kNames = int(sizeof(img.systNames) / sizeof(img.systNames[0]));
    for (int j = 0; j < img.iCountSyst && j < kNames; ++j)
        // Zero bytes count as the blanks they are stored as.
        c.subsystems
            << wholeText(img.systNames[j], kSystNameLen).replace(QChar(0), QLatin1Char(' ')).simplified();
    if constexpr (form::THasUnits<Image>::value) {
        c.iUnitsP = img.iUnitsP;
        c.iUnitsQ = img.iUnitsQ;
    }

    for (const auto &rec : img.flowmeters) {
        TDeviceLoad d;
        const QString sName = nameText(rec.sName, int(sizeof(rec.sName)));
        d.cells = QStringList{sName,
                              wholeText(rec.sNumber, int(sizeof(rec.sNumber))),
                              QString::number(rec.iDU),
                              catalogrules::nominalConsumption(flowmeters, sName, rec.iDU, rec.fMax),
                              numberText(double(rec.fMin)),
                              numberText(double(rec.fMax)),
                              numberText(double(rec.fPulseWeight)),
                              checkDateText(rec.iCheckDay, rec.iCheckMonth, quint8(rec.iCheckYear)),
                              QString(),
                              QString::number(rec.iPulseOutNumber)};
        d.date = checkDate(rec.iCheckDay, rec.iCheckMonth, quint8(rec.iCheckYear));
        p.flowmeters << d;
    }
    for (const auto &rec : img.termometers) {
        TDeviceLoad d;
        d.cells = QStringList{nameText(rec.sName, int(sizeof(rec.sName))),
                              wholeText(rec.sNumber, int(sizeof(rec.sNumber))),
                              QString(),
                              numberText(double(rec.fMin)),
                              numberText(double(rec.fMax)),
                              rec.sClass ? wholeText(&rec.sClass, 1) : QString(),
                              QString::number(rec.iLdip),
                              checkDateText(rec.iCheckDay, rec.iCheckMonth, quint8(rec.iCheckYear))};
        d.iCombo = img.iCountT != 0 ? int(rec.iNSC) : int(nsc100P);
        d.date = checkDate(rec.iCheckDay, rec.iCheckMonth, quint8(rec.iCheckYear));
        p.termometers << d;
    }
    for (const auto &rec : img.pressuremeters) {
        TDeviceLoad d;
        d.cells = QStringList{nameText(rec.sName, int(sizeof(rec.sName))),
                              wholeText(rec.sNumber, int(sizeof(rec.sNumber))), QString(),
                              checkDateText(rec.iCheckDay, rec.iCheckMonth, quint8(rec.iCheckYear))};
        const int iRange = codes::currentRangeFromLimits(rec.fMinCurrent, rec.fMaxCurrent);
        d.iCombo = iRange >= 0 ? iRange : form::kNoCombo;
        d.date = checkDate(rec.iCheckDay, rec.iCheckMonth, quint8(rec.iCheckYear));
        p.pressuremeters << d;
    }
    return p;
}

/// Everything the editor's loader sets, from the image `img` of a record
/// with the comment `sComment`. `iDevType` is the model of the editor's code
/// tables; `flowmeters` the catalogue that gives the nominal consumption.
template <typename Image>
TLoadPlan loadPlan(const Image &img, const QString &sComment, int iDevType,
                   const QList<TFlowmeter> &flowmeters)
{
    TLoadPlan p = loadFrame(img, sComment, flowmeters);
    p.params[typeTableVol] = detail::rows(img.volParams, img.iCountV, typeTableVol, iDevType,
                                          [](TRecordFields &f, const auto &r) { detail::flowFields(f, r); });
    p.params[typeTableTemp] = detail::rows(img.tempParams, img.iCountT, typeTableTemp, iDevType,
                                           [](TRecordFields &f, const auto &r) {
                                               f.fConst = r.fConst;
                                               f.fStartMarkES = r.fStartMarkES;
                                               f.fEndMarkES = r.fEndMarkES;
                                               f.iCoherence = r.iCoherence;
                                           });
    p.params[typeTablePress] = detail::rows(img.pressParams, img.iCountP, typeTablePress, iDevType,
                                            [](TRecordFields &f, const auto &r) {
                                                f.fConst = r.fConst;
                                                f.fStartMarkES = r.fStartMarkES;
                                                f.fEndMarkES = r.fEndMarkES;
                                                f.fAtMinCurrent = r.fAtMinCurrent;
                                                f.fAtMaxCurrent = r.fAtMaxCurrent;
                                            });
    p.params[typeTableMass] = detail::rows(img.massParams, img.iCountG, typeTableMass, iDevType,
                                           [](TRecordFields &f, const auto &r) {
                                               f.fConst = r.fConst;
                                               f.fSetpointMB = r.fSetpointMB;
                                               f.iControlType = r.iControlType;
                                           });
    p.params[typeTableEnergy] = detail::rows(img.energyParams, img.iCountQ, typeTableEnergy, iDevType,
                                             [](TRecordFields &, const auto &) {});
    return p;
}

} // namespace loadrules
