/*
 * Checks a configuration image against the connected device's input counts and formats its
 * calibration constants as text. checkConfigFor picks the global image for the type and passes it,
 * with that rule set's no-water version, to checkImage. checkImage walks the volume, temperature
 * and pressure channels in that order and returns the first refusal. calibrationText picks a
 * layout per model and builds it from g7, serialOf, joined and text742.
 */
#include "devicecheck.h"

#include "images/codetables.h"
#include "images/globals.h"

#include <QStringList>

namespace {

// Versions are major times 256 plus minor, so 0x0112 is 1.18.
constexpr quint16 kNoWaterVersion742New = 0x0112; // 1.18
constexpr quint16 kNoWaterVersion741 = 0x0409;    // 4.9

/// Input number less one in slot 0; a negative byte means no input.
template <typename Param> int inputOf(const Param &p)
{
    // A byte of 0xFF reads as -1 and gives input 0, which never exceeds an unsigned limit, so a
    // channel without an input passes.
    return qint8(p.sources[0]) + 1;
}

template <typename Image>
TConfigCheck checkImage(const Image &img, const TCalibrConst &limits, bool bNoWater, quint16 iNoWaterVersion)
{
    TConfigCheck res;
    // Records the refusal only; each caller returns right after.
    auto refuseInputs = [&res](int iKind, int iAllowed) {
        res.kind = TConfigCheck::TooManyInputs;
        res.iSensorKind = iKind;
        res.iAllowed = iAllowed;
    };
    // Counts from the image are capped at kChannelsPerTable, which bounds every loop below.
    const int nV = qMin<int>(img.iCountV, kChannelsPerTable);
    const int nT = qMin<int>(img.iCountT, kChannelsPerTable);
    const int nP = qMin<int>(img.iCountP, kChannelsPerTable);
    for (int i = 0; i < nV; ++i) {
        const quint8 t = img.volParams[i].iType;
        // Only these types take a physical input, and "no water" counts only where the rule set
        // has it. For example, source byte 3 means input 4, so with iMaxFlowmeters 2 the check
        // refuses with iAllowed 2.
        const bool bPhysical =
            t == flowPulseIn || t == flowPulseInPowCtrl || t == flowElectIn || (bNoWater && t == flowNoWater);
        if (bPhysical && inputOf(img.volParams[i]) > limits.iMaxFlowmeters) {
            refuseInputs(0, limits.iMaxFlowmeters);
            return res;
        }
    }
    // Runs only after every flowmeter input has passed, so an input refusal takes precedence over
    // a version refusal.
    if (bNoWater) {
        for (int i = 0; i < nV; ++i) {
            // On a 741 with interface 0x0408 (4.8), the value is below 0x0409, so the result is
            // OldInterface with iVersion 0x0408 and iNeeded 0x0409.
            if (img.volParams[i].iType == flowNoWater && img.iVerInterface < iNoWaterVersion) {
                res.kind = TConfigCheck::OldInterface;
                res.iVersion = img.iVerInterface;
                res.iNeeded = iNoWaterVersion;
                return res;
            }
        }
    }
    for (int i = 0; i < nT; ++i) {
        // Only types up to nscPt1000 are counted against the resistance inputs; later types are
        // skipped.
        if (img.tempParams[i].iType <= nscPt1000 && inputOf(img.tempParams[i]) > limits.iMaxTermometers) {
            refuseInputs(1, limits.iMaxTermometers);
            return res;
        }
    }
    for (int i = 0; i < nP; ++i) {
        // Only types up to pressPhis0_5 are counted against the current inputs.
        if (img.pressParams[i].iType <= pressPhis0_5 &&
            inputOf(img.pressParams[i]) > limits.iMaxPressuremeters) {
            refuseInputs(2, limits.iMaxPressuremeters);
            return res;
        }
    }
    return res;
}

QString g7(double d)
{
    // Seven significant digits: 1000.5 stays "1000.5", while 12345678 becomes "1.234568e+07".
    return QString::asprintf("%.7g", d);
}

QString serialOf(const TCalibrConst &c)
{
    return cfgTextToString(c.sHardwareNumber, kHardwareNumberLen);
}

QString joined(const float *pValues, int n)
{
    QStringList parts;
    for (int i = 0; i < n; ++i)
        parts << g7(pValues[i]);
    return parts.join(QLatin1Char('\t'));
}

/// The text of a 742 or, with the second reference resistance, of a 743.
QString text742(const TCalibrConst &c, const float *pResRef2)
{
    QString s = QStringLiteral("\tЭквивалентное входное сопротивление по шести токовым входам, Ом\n"
                               "\tRIэт1\tRIэт2\tRIэт3\tRIэт4\tRIэт5\tRIэт6\n");
    s += serialOf(c) + QLatin1Char('\t') + joined(c.fResInputs, 6) + QLatin1Char('\n');
    if (pResRef2) {
        s += QStringLiteral("\tОпорное сопротивление Rэт1=\t\t\t") + g7(c.fResRef) + QLatin1Char('\n');
        s += QStringLiteral("\tОпорное сопротивление Rэт2=\t\t\t") + g7(*pResRef2) + QLatin1Char('\n');
    } else {
        s += QStringLiteral("\tОпорное сопротивление Rэт=\t\t\t") + g7(c.fResRef) + QLatin1Char('\n');
    }
    s += QStringLiteral("\tОпорное напряжение Uэт=\t\t\t") + g7(c.fVoltRef) + QLatin1Char('\n');
    // The unsigned 16-bit correction is widened to double for g7.
    s += QStringLiteral("\tКоэф. кор-ии частоты кварц. генер. Тэт=\t\t\t") + g7(c.iQuartzCorr) +
         QLatin1Char('\n');
    return s;
}

} // namespace

TConfigCheck checkConfigFor(int iDevType, const TCalibrConst &limits)
{
    // A 743 falls to the default and passes unchecked, as does an unknown type.
    switch (iDevType) {
    case typeDev742Old:
        return checkImage(g_cfg742Old.image(), limits, false, 0);
    case typeDev742New:
        return checkImage(g_cfg742New.image(), limits, true, kNoWaterVersion742New);
    case typeDev741:
        return checkImage(g_cfg741.image(), limits, true, kNoWaterVersion741);
    default:
        return TConfigCheck();
    }
}

QString calibrationText(int iDevType, const TCalibrConst &calibr741, const TCalibrConst &calibr742,
                        const TCalibrConst743 &calibr743)
{
    switch (iDevType) {
    case typeDev743: {
        // The 743 block has the 742 fields, then a second reference resistance.
        TCalibrConst common;
        // Both structs start with the same body, so the first 54 bytes copy every field text742
        // reads. The iCrc of common is never set and never read.
        memcpy(&common, &calibr743, kCalibrData);
        const float fResRef2 = calibr743.fResRef2;
        return text742(common, &fResRef2) +
               QStringLiteral("\tКонтрольная сумма калибровочных коэффициентов КСкалибр=") +
               QString::number(calibr743.iCrc);
    }
    case typeDev742Old:
    case typeDev742New:
        return text742(calibr742, nullptr) +
               QStringLiteral("\tКонтрольная сумма калибровочных коэффициентов КСкалибр=") +
               QString::number(calibr742.iCrc);
    case typeDev741: {
        // The 741 form has no leading tabs, shows four current inputs, and ends without a newline
        // after the checksum.
        const TCalibrConst &c = calibr741;
        QString s = QStringLiteral("Зав. номер ") + serialOf(c) + QLatin1Char('\n');
        s += QStringLiteral("          Эквивалентное входное сопротивление по\n"
                            "                           токовым входам, Ом\n"
                            "RIэт1\tRIэт2\tRIэт3\tRIэт4\n");
        s += joined(c.fResInputs, 4) + QLatin1Char('\n');
        s += QStringLiteral("Опорное сопротивление Rэт1=\t\t\t") + g7(c.fResRef) + QLatin1Char('\n');
        s += QStringLiteral("Опорное напряжение Uэт2=\t\t\t") + g7(c.fVoltRef) + QLatin1Char('\n');
        s += QStringLiteral("Коэф. кор-ии частоты кварц. генер. Тэт=\t\t\t") + g7(c.iQuartzCorr) +
             QLatin1Char('\n');
        s += QStringLiteral("Контрольная сумма калибровочных\n");
        s += QStringLiteral("коэффициентов КСкалибр=\t\t\t") + QString::number(c.iCrc);
        return s;
    }
    default:
        return QString();
    }
}
