#pragma once
/// \file tablerows.h
/// What the table wizard shows in a row it rebuilds from a stored image
/// (models 741 and 742 New Rules), as plain texts and codes: the channel
/// record of the row and the passport record of its sensor.
///
/// Numbers are shown with six significant digits, texts of fixed fields up to
/// their first zero byte (code page `g_pCodecName`), check dates as the date
/// editors of the wizard show them. A row past the 16 channel records shows
/// empty channel cells, a passport index past the image's passport records
/// empty passport cells and the first check date: nothing is read outside
/// the image.

#include "catalogrules.h"
#include "images/catalogtypes.h"
#include "images/codetables.h"
#include "images/globals.h"
#include "loadrules.h"

#include <QDate>
#include <QStringList>
#include <QtNumeric>

namespace tablerows {

/// Range of the wizard's check-date editors: 1 July 2014 to 1 July 2054.
QDate minCheckDate();
QDate maxCheckDate();
/// A stored check date (each byte read as a signed 8-bit value, the year
/// counted from 2000) as a date editor shows it: the first date for a date
/// that is not valid, the nearer bound for one outside the range.
QDate checkDate(quint8 iDay, quint8 iMonth, quint8 iYear);

/// A number as a cell shows it: general format, six significant digits.
QString number(double d);
/// A number of the image as a cell shows it: six significant digits, more
/// where six would not read back as the same single-precision number, so
/// that a value reopened and stored again is stored unchanged.
QString storedNumber(float f);

/// The first cell of a constant pressure row: "Конст", a blank, the value's text.
QString constRowText(const QString &sValue);

/// A stored day and month as a date of the form's date editors (year
/// 2000); invalid when they make no date.
QDate dayMonth(quint8 iDay, quint8 iMonth);

/// The common fields of a stored configuration as the wizard's form shows
/// them. A value the form can not show is left out: an invalid date, a
/// temperature that is no number, a unit index outside its list (-1).
struct TWizardCommon {
    QString sHardwareNumber;
    QDate heatPeriod;
    QDate coldPeriod;
    double dTColdHeatPeriod = qQNaN();
    double dTColdColdPeriod = qQNaN();
    int iReportDay = 1;
    bool bTimeSeasonsEnabled = false;
    int iUnitsP = -1; ///< `TUnitsPress`, -1 when the stored index names no unit
    int iUnitsQ = -1; ///< `TUnitsEnergy`, -1 likewise
};

/// Cells of a main volume row: 0 name, 1 DU, 2 nominal flow, 3 Fmin, 4 Fmax,
/// 5 and 6 the emergency marks, 7 pulse weight, 9 serial number; 8, 10 and
/// 11 are empty (widgets and subsystem).
struct TVolumeRow {
    QStringList cells;
    int iPowCtrl = 0; ///< power control: 1 for a pulse input with power control
    QDate checkDate;
};

/// Cells of a measured temperature row: 0 name, 2 Min, 3 Max, 4 and 5 the
/// emergency marks, 6 class, 7 immersion length, 8 serial number; 1, 9 and
/// 10 are empty.
struct TTempRow {
    bool bNoSensor = false; ///< type Tcs: the row has no thermometer of its own
    QStringList cells;
    int iNsc = 0; ///< the channel's type code: the thermometer's NSC
    QDate checkDate;
};

/// Cells of a pressure row: a measured row has 0 name, 3 and 4 the emergency
/// marks, 5 and 6 the values at the minimum and maximum current, 7 serial
/// number; a constant row only its value, in `fConst`.
struct TPressRow {
    bool bConst = false;      ///< type Const
    bool bColdSource = false; ///< type Pcs: the row has no pressure meter of its own
    QStringList cells;
    int iRange = 0;     ///< the channel's type code: the current range
    int iEmergency = 0; ///< emergency mode
    float fConst = 0;   ///< the constant (Const) or the replacement value (Replace)
    QDate checkDate;
};

namespace detail {
template <typename T, size_t N> constexpr int countOf(const T (&)[N])
{
    return int(N);
}
inline QString text(const char *p, int iLen)
{
    return cfgTextToString(p, quint8(iLen));
}
} // namespace detail

template <typename Image> TWizardCommon wizardCommon(const Image &img)
{
    TWizardCommon c;
    // The digits among the field's bytes: dashes, blanks and zero bytes dropped.
    c.sHardwareNumber = loadrules::serialDigits(img.sHardwareNumber, int(sizeof(img.sHardwareNumber)));
    c.heatPeriod = dayMonth(img.iHeatPeriodDay, img.iHeatPeriodMonth);
    c.coldPeriod = dayMonth(img.iColdPeriodDay, img.iColdPeriodMonth);
    c.dTColdHeatPeriod = double(img.fTColdHeatPeriod);
    c.dTColdColdPeriod = double(img.fTColdColdPeriod);
    c.iReportDay = img.iReportDay;
    c.bTimeSeasonsEnabled = img.bTimeSeasonsDisabled == 0;
    c.iUnitsP = img.iUnitsP <= unitsMPa ? int(img.iUnitsP) : -1;
    c.iUnitsQ = img.iUnitsQ <= unitsKWh ? int(img.iUnitsQ) : -1;
    return c;
}

/// The limits of the temperature-difference row `r`, as stored (its marks);
/// 0 and 150 past the 16 records.
template <typename Image> QStringList tempDiffLimits(const Image &img, int r)
{
    if (r < 0 || r >= kChannelsPerTable)
        return {number(0), number(150)};
    return {storedNumber(img.tempParams[r].fStartMarkES), storedNumber(img.tempParams[r].fEndMarkES)};
}

/// Volume row `r` with the flowmeter of passport record `k`.
template <typename Image>
TVolumeRow volumeRow(const Image &img, int r, int k, const QList<TFlowmeter> &catalogue)
{
    TVolumeRow row;
    for (int c = 0; c < 12; ++c)
        row.cells << QString();
    row.checkDate = minCheckDate();
    if (k >= 0 && k < detail::countOf(img.flowmeters)) {
        const auto &fm = img.flowmeters[k];
        row.cells[0] = detail::text(fm.sName, int(sizeof(fm.sName)));
        row.cells[1] = QString::number(fm.iDU);
        row.cells[2] = catalogrules::nominalConsumption(catalogue, row.cells[0], fm.iDU, fm.fMax);
        row.cells[3] = storedNumber(fm.fMin);
        row.cells[4] = storedNumber(fm.fMax);
        row.cells[9] = detail::text(fm.sNumber, int(sizeof(fm.sNumber)));
        row.checkDate = checkDate(fm.iCheckDay, fm.iCheckMonth, quint8(fm.iCheckYear));
    }
    if (r >= 0 && r < kChannelsPerTable) {
        const auto &v = img.volParams[r];
        row.cells[5] = storedNumber(v.fStartMarkES);
        row.cells[6] = storedNumber(v.fEndMarkES);
        row.cells[7] = storedNumber(v.fPulseWeight);
        row.iPowCtrl = v.iType == 5 ? 1 : 0;
    }
    return row;
}

/// Temperature row `r` with the thermometer of passport record `k`.
template <typename Image> TTempRow tempRow(const Image &img, int r, int k)
{
    TTempRow row;
    for (int c = 0; c < 11; ++c)
        row.cells << QString();
    row.checkDate = minCheckDate();
    if (k >= 0 && k < detail::countOf(img.termometers)) {
        const auto &tm = img.termometers[k];
        row.cells[0] = detail::text(tm.sName, int(sizeof(tm.sName)));
        row.cells[2] = storedNumber(tm.fMin);
        row.cells[3] = storedNumber(tm.fMax);
        row.cells[6] = detail::text(&tm.sClass, 1);
        row.cells[7] = QString::number(tm.iLdip);
        row.cells[8] = detail::text(tm.sNumber, int(sizeof(tm.sNumber)));
        row.checkDate = checkDate(tm.iCheckDay, tm.iCheckMonth, quint8(tm.iCheckYear));
    }
    if (r >= 0 && r < kChannelsPerTable) {
        const auto &t = img.tempParams[r];
        row.iNsc = t.iType;
        row.bNoSensor = t.iType == tempTcs;
        row.cells[4] = storedNumber(t.fStartMarkES);
        row.cells[5] = storedNumber(t.fEndMarkES);
    }
    return row;
}

/// Pressure row `r` with the pressure meter of passport record `k`.
template <typename Image> TPressRow pressRow(const Image &img, int r, int k)
{
    TPressRow row;
    for (int c = 0; c < 10; ++c)
        row.cells << QString();
    row.checkDate = minCheckDate();
    if (r >= 0 && r < kChannelsPerTable) {
        const auto &p = img.pressParams[r];
        row.bConst = p.iType == pressConst;
        row.bColdSource = p.iType == pressPcs;
        row.fConst = p.fConst;
        row.iRange = p.iType;
        row.iEmergency = p.iEmergency;
        if (!row.bConst) {
            row.cells[3] = storedNumber(p.fStartMarkES);
            row.cells[4] = storedNumber(p.fEndMarkES);
            row.cells[5] = storedNumber(p.fAtMinCurrent);
            row.cells[6] = storedNumber(p.fAtMaxCurrent);
        }
    }
    if (!row.bConst && !row.bColdSource && k >= 0 && k < detail::countOf(img.pressuremeters)) {
        const auto &pm = img.pressuremeters[k];
        row.cells[0] = detail::text(pm.sName, int(sizeof(pm.sName)));
        row.cells[7] = detail::text(pm.sNumber, int(sizeof(pm.sNumber)));
        row.checkDate = checkDate(pm.iCheckDay, pm.iCheckMonth, quint8(pm.iCheckYear));
    }
    return row;
}

} // namespace tablerows
