#pragma once
/// \file formwriters.h
/// Accepting an editor: the form, as plain data (`form::TFormState`), written
/// into a configuration image.
///
/// Each writer first zeroes its part of the image and then fills one record
/// per row, so the image mirrors the form. `before` is the image as it was
/// before the writers ran: a combo that shows no entry (a stored code without
/// an entry in its list) and a verification date nobody set leave the stored
/// bytes as they were, so that loading and accepting never turns one stored
/// code into another.
///
/// The writers are templates over the image type because the field names are
/// the same in every model; `writeForm` is the whole accept for the images of
/// models 741 and 742 under New Rules, and the parts are there for the
/// editors of the other models to combine with writers of their own.

#include "images/cfgimages.h"
#include "images/derived.h"
#include "formstate.h"
#include "formula.h"

#include <QByteArray>
#include <cstring>
#include <limits>
#include <type_traits>

namespace formwriters {

// ---- conversions (formwriters.cpp) -------------------------------------------------

/// A cell text as a single-precision number in the C locale
/// (floatcast::floatOfText: every number the program shows reads back as
/// itself); no number gives 0.
float number(const QString &sText);
/// A cell text as a decimal integer; no number gives 0.
qint64 integer(const QString &sText);
/// A text in the device code page (`g_pCodecName`).
QByteArray deviceBytes(const QString &sText);
/// `sText` into a fixed field of `iLen` bytes: the first bytes of its encoding,
/// zero bytes after it.
void putText(char *pField, int iLen, const QString &sText);
/// A parameter name into its 10-byte field: padded with spaces to 4 bytes,
/// cut at 10, zero bytes after it.
void putName(char *pField, int iLen, const QString &sText);
/// The serial number: byte i of the encoding, or '-' where the text is shorter.
void putHardwareNumber(char *pField, int iLen, const QString &sText);
/// A subsystem name: byte i of the encoding, or a space where the text is
/// shorter or the byte is 0.
void putSystName(char *pField, int iLen, const QString &sText);
/// The replacement value an emergency combo shows after its "Replace" line
/// ("Replace\n12.5", "Replace\n2.5e+06"); without a readable number the
/// digits and points of the text, in order.
float replaceValue(const QString &sText);
/// The operand slots a formula cell stands for. In argument formulas an
/// argument the text does not name is "Not selected" (0xFF), never channel 1.
formula::TSlots cellSlots(int iMode, QTypeTable table, const QString &sText);
/// A thermometer's "Ldip" byte: the text as a number truncated toward zero
/// and held in 0..255 (a length too large stores 255, never its low bits).
quint8 ldipByte(const QString &sText);

/// The archived-parameter stream from its first 0xFF on is all 0xFF.
void closeStream(quint8 (&systDescription)[kSystDescriptionLen]);

// ---- common fields ---------------------------------------------------------------------

template <typename Image> void writeCommon(Image &img, const form::TCommon &c)
{
    putHardwareNumber(img.sHardwareNumber, kHardwareNumberLen, c.sHardwareNumber);
    constexpr int kNames = int(sizeof(img.systNames) / sizeof(img.systNames[0]));
    std::memset(img.systNames, 0, sizeof(img.systNames));
    for (int j = 0; j < c.subsystems.size() && j < kNames; ++j)
        putSystName(img.systNames[j], kSystNameLen, c.subsystems.at(j));
    img.iCountSyst = quint8(c.subsystems.size());
    if (c.subsystems.isEmpty())
        img.systDescription[0] = archEnd;
    if (c.heatPeriod.isValid()) {
        img.iHeatPeriodDay = quint8(c.heatPeriod.day());
        img.iHeatPeriodMonth = quint8(c.heatPeriod.month());
    }
    img.fTColdHeatPeriod = float(c.dTColdHeatPeriod);
    if (c.coldPeriod.isValid()) {
        img.iColdPeriodDay = quint8(c.coldPeriod.day());
        img.iColdPeriodMonth = quint8(c.coldPeriod.month());
    }
    img.fTColdColdPeriod = float(c.dTColdColdPeriod);
    img.iReportDay = quint8(c.iReportDay);
    img.bTimeSeasonsDisabled = c.bTimeSeasonsEnabled ? 0 : 1;
}

/// `iUnitsP` and `iUnitsQ`; a unit combo on no entry keeps the stored unit.
/// An image without units is left alone.
template <typename Image> void writeUnits(Image &img, const form::TCommon &c)
{
    if constexpr (form::THasUnits<Image>::value) {
        if (c.iUnitsP >= 0)
            img.iUnitsP = quint16(c.iUnitsP);
        if (c.iUnitsQ >= 0)
            img.iUnitsQ = quint16(c.iUnitsQ);
    }
}

// ---- parameter tables ---------------------------------------------------------------------

namespace detail {

/// The emergency mode; with `bReplace` a "Replace" also stores its value in `fConst`.
template <bool bReplace, typename Rec> void putEmergency(Rec &rec, const form::TParamRow &row, const Rec &old)
{
    rec.iEmergency = row.iEmergency >= 0 ? quint8(row.iEmergency) : old.iEmergency;
    if constexpr (bReplace) {
        if (row.iEmergency == emergReplace)
            rec.fConst = replaceValue(row.sEmergencyText);
    }
}

/// Sum (`bSum`) or average operands of the Source text into the record's slots.
template <typename Rec> void putFormula(Rec &rec, bool bSum, QTypeTable table, const QString &sText)
{
    formula::writeSlots(rec.sources, cellSlots(bSum ? formula::modeSum : formula::modeAvg, table, sText));
}

template <typename Rec> void putMarks(Rec &rec, const form::TParamRow &row)
{
    rec.fStartMarkES = number(row.cell(4));
    rec.fEndMarkES = number(row.cell(5));
}

/// A volume's time averaging: the combo's choice, 3 min for a row without
/// one, the stored code for a combo on no entry.
template <typename Rec> void putAveraging(Rec &rec, const form::TParamRow &row, const Rec &old)
{
    rec.iTimeAveraging = row.iAveraging == form::kNoCombo ? quint8(avg3min)
                         : row.iAveraging < 0             ? old.iTimeAveraging
                                                          : quint8(row.iAveraging);
}

/// A temperature's averaging link: kind in the high nibble, channel - 1 in
/// the low one; a combo on no entry keeps its stored half.
template <typename Rec> void putCoherence(Rec &rec, const form::TParamRow &row, const Rec &old)
{
    const quint8 iType = row.iCoherenceType >= 0 ? quint8(row.iCoherenceType) : quint8(old.iCoherence >> 4);
    const quint8 iChannel =
        row.iCoherenceChannel >= 0 ? quint8(row.iCoherenceChannel) : quint8(old.iCoherence & 0x0F);
    rec.iCoherence = quint8((iType << 4) + iChannel);
}

/// Zeroes a record array and lets `fill` write row r into record r; a row
/// whose type combo shows no entry keeps its record as it was, with its name.
template <typename Rec, size_t N, typename Fill>
void writeRows(Rec (&recs)[N], const Rec (&old)[N], const QList<form::TParamRow> &rows, Fill fill)
{
    std::memset(recs, 0, sizeof(recs));
    for (int r = 0; r < rows.size() && r < int(N); ++r) {
        const form::TParamRow &row = rows.at(r);
        if (row.iType < 0)
            recs[r] = old[r];
        else
            fill(recs[r], row, old[r], r);
        putName(recs[r].sName, int(sizeof(recs[r].sName)), row.cell(0));
    }
}

} // namespace detail

/// Input row `s - 1` of a device table when the source combo chose one that
/// the table has; -1 otherwise.
int inputRow(int iSource, int iDeviceRows);

namespace detail {

/// Records that name a calculation bank (model 743).
template <typename Rec, typename = void> struct THasBank : std::false_type {
};
template <typename Rec>
struct THasBank<Rec, std::void_t<decltype(std::declval<Rec &>().iAppendixBank)>> : std::true_type {
};

/// The bank of a row with a bank combo (index - 1, 0xFF "not selected");
/// a combo on no entry keeps the stored bank, a row without one stores 0.
template <typename Rec> void putBank(Rec &rec, const form::TParamRow &row, const Rec &old)
{
    if constexpr (THasBank<Rec>::value)
        rec.iAppendixBank = row.iBank == form::kNoCombo ? quint8(0)
                            : row.iBank < 0             ? old.iAppendixBank
                                                        : quint8(row.iBank - 1);
}

/// A whole number for an unsigned field, held in the field's range: a
/// number too large for it stores its largest value, never its low bits.
/// Returned by value: the fields sit unaligned in packed records, where a
/// reference to them is not portable.
template <typename Field> Field bounded(qint64 iValue)
{
    return Field(qBound<qint64>(0, iValue, std::numeric_limits<Field>::max()));
}

} // namespace detail

template <typename Image> void writeVolRows(Image &img, const Image &before, const form::TFormState &f)
{
    const QList<form::TDeviceRow> &flow = f.flowmeters;
    detail::writeRows(img.volParams, before.volParams, f.params[typeTableVol],
                      [&](auto &rec, const form::TParamRow &row, const auto &old, int) {
                          const int k = row.iType;
                          const int s = row.iSource;
                          if (s != form::kNoCombo && (k == 0 || k == 1 || k == 7)) {
                              const int d = inputRow(s, flow.size());
                              if (d >= 0) {
                                  rec.iType = k == 7   ? quint8(flowNoWater)
                                              : k == 1 ? quint8(flowElectIn)
                                                       : quint8(flow.at(d).iCombo == powCtrlProcessed
                                                                    ? flowPulseInPowCtrl
                                                                    : flowPulseIn);
                                  rec.sources[0] = quint8(d);
                                  if (k != 7)
                                      rec.fPulseWeight = number(flow.at(d).cell(6));
                              }
                          } else if (k == 5 || k == 6) {
                              rec.iType = quint8(k == 5 ? flowVmin : flowVmax);
                              rec.sources[0] = quint8(qMax(0, s));
                          } else if (k == 2) {
                              rec.iType = flowConst;
                              rec.fConst = number(row.cell(2));
                          } else if (k == 3 || k == 4) {
                              rec.iType = quint8(k);
                              detail::putFormula(rec, k == 3, typeTableVol, row.cell(2));
                          }
                          detail::putEmergency<true>(rec, row, old);
                          detail::putMarks(rec, row);
                          detail::putAveraging(rec, row, old);
                      });
}

template <typename Image> void writeTempRows(Image &img, const Image &before, const form::TFormState &f)
{
    detail::writeRows(img.tempParams, before.tempParams, f.params[typeTableTemp],
                      [&](auto &rec, const form::TParamRow &row, const auto &old, int) {
                          switch (row.iType) {
                          case 0: {
                              const int d = inputRow(row.iSource, f.termometers.size());
                              const int nsc = d >= 0 ? f.termometers.at(d).iCombo : 0;
                              rec.iType = nsc >= 0 ? quint8(nsc) : old.iType;
                              rec.sources[0] = quint8(qMax(0, row.iSource) - 1);
                              break;
                          }
                          case 1:
                              rec.iType = tempConst;
                              rec.fConst = number(row.cell(2));
                              break;
                          case 2:
                          case 3:
                              rec.iType = row.iType == 2 ? tempSummDiff : tempAvg;
                              detail::putFormula(rec, row.iType == 2, typeTableTemp, row.cell(2));
                              break;
                          case 4:
                              rec.iType = tempTcs;
                              break;
                          default:
                              break;
                          }
                          detail::putEmergency<true>(rec, row, old);
                          detail::putMarks(rec, row);
                          detail::putCoherence(rec, row, old);
                      });
}

template <typename Image> void writePressRows(Image &img, const Image &before, const form::TFormState &f)
{
    detail::writeRows(img.pressParams, before.pressParams, f.params[typeTablePress],
                      [&](auto &rec, const form::TParamRow &row, const auto &old, int) {
                          switch (row.iType) {
                          case 0: {
                              const int d = inputRow(row.iSource, f.pressuremeters.size());
                              rec.iType = quint8(d >= 0 ? qMax(0, f.pressuremeters.at(d).iCombo) : 0);
                              rec.sources[0] = quint8(qMax(0, row.iSource) - 1);
                              break;
                          }
                          case 1:
                          case 4:
                              rec.iType = row.iType == 1 ? pressConst : pressPcs;
                              rec.fConst = number(row.cell(2));
                              break;
                          case 2:
                          case 3:
                              rec.iType = row.iType == 2 ? pressSummDiff : pressAvg;
                              detail::putFormula(rec, row.iType == 2, typeTablePress, row.cell(2));
                              break;
                          default:
                              break;
                          }
                          detail::putEmergency<true>(rec, row, old);
                          detail::putMarks(rec, row);
                          rec.fAtMinCurrent = number(row.cell(6));
                          rec.fAtMaxCurrent = number(row.cell(7));
                      });
}

template <typename Image> void writeMassRows(Image &img, const Image &before, const form::TFormState &f)
{
    detail::writeRows(img.massParams, before.massParams, f.params[typeTableMass],
                      [&](auto &rec, const form::TParamRow &row, const auto &old, int) {
                          // Indices 4 and 5 are the 743's vapour masses, whose operands are
                          // a pressure drop, a pressure and a temperature, or a volume, a
                          // temperature and a pressure.
                          static const int kModes[] = {formula::modeMass, -1,
                                                       formula::modeSum,  formula::modeAvg,
                                                       formula::modeDpPT, formula::modeVTP};
                          const int iLast = detail::THasBank<std::decay_t<decltype(rec)>>::value ? 5 : 3;
                          if (row.iType >= 0 && row.iType <= iLast) {
                              rec.iType = quint8(row.iType);
                              if (row.iType == massConst)
                                  rec.fConst = number(row.cell(2));
                              else
                                  formula::writeSlots(
                                      rec.sources, cellSlots(kModes[row.iType], typeTableMass, row.cell(2)));
                          }
                          detail::putBank(rec, row, old);
                          detail::putEmergency<false>(rec, row, old);
                          rec.fSetpointMB = number(row.cell(4));
                          rec.iControlType = row.iMassControl == form::kNoCombo ? quint8(0)
                                             : row.iMassControl < 0             ? old.iControlType
                                                                                : quint8(row.iMassControl);
                      });
}

template <typename Image> void writeEnergyRows(Image &img, const Image &before, const form::TFormState &f)
{
    detail::writeRows(img.energyParams, before.energyParams, f.params[typeTableEnergy],
                      [&](auto &rec, const form::TParamRow &row, const auto &old, int) {
                          rec.iType = quint8(row.iType);
                          const int iMode =
                              row.iType == energySummDiff ? formula::modeSum : formula::modeHeat;
                          formula::writeSlots(rec.sources, cellSlots(iMode, typeTableEnergy, row.cell(2)));
                          detail::putEmergency<false>(rec, row, old);
                      });
}

/// The count and "Structure of use" word of every parameter table.
template <typename Image> void writeUse(Image &img, const form::TFormState &f, bool bLock)
{
    const auto use = [&](QTypeTable t) { return structUseWord(f.params[t].size(), bLock); };
    const auto count = [&](QTypeTable t) { return quint8(f.params[t].size()); };
    img.iStructUseV = use(typeTableVol);
    img.iCountV = count(typeTableVol);
    img.iStructUseT = use(typeTableTemp);
    img.iCountT = count(typeTableTemp);
    img.iStructUseP = use(typeTablePress);
    img.iCountP = count(typeTablePress);
    img.iStructUseG = use(typeTableMass);
    img.iCountG = count(typeTableMass);
    img.iStructUseQ = use(typeTableEnergy);
    img.iCountQ = count(typeTableEnergy);
}

// ---- passports ------------------------------------------------------------------------------

namespace detail {

template <typename Rec> void putCheckDate(Rec &rec, const QDate &date, const Rec &old)
{
    if (!date.isValid()) {
        rec.iCheckDay = old.iCheckDay;
        rec.iCheckMonth = old.iCheckMonth;
        rec.iCheckYear = old.iCheckYear;
        return;
    }
    rec.iCheckDay = quint8(date.day());
    rec.iCheckMonth = quint8(date.month());
    rec.iCheckYear = decltype(rec.iCheckYear)(quint8((date.year() + 48) & 0xFF));
}

template <typename Rec, size_t N, typename Fill>
void writeDevices(Rec (&recs)[N], const Rec (&old)[N], const QList<form::TDeviceRow> &rows, Fill fill)
{
    std::memset(recs, 0, sizeof(recs));
    for (int r = 0; r < rows.size() && r < int(N); ++r) {
        const form::TDeviceRow &row = rows.at(r);
        putText(recs[r].sName, int(sizeof(recs[r].sName)), row.cell(0));
        putText(recs[r].sNumber, int(sizeof(recs[r].sNumber)), row.cell(1));
        fill(recs[r], row, old[r]);
        putCheckDate(recs[r], row.date, old[r]);
    }
}

} // namespace detail

template <typename Image>
void writeFlowmeters(Image &img, const Image &before, const QList<form::TDeviceRow> &rows)
{
    detail::writeDevices(
        img.flowmeters, before.flowmeters, rows, [](auto &rec, const form::TDeviceRow &row, const auto &) {
            rec.iDU = detail::bounded<decltype(rec.iDU)>(integer(row.cell(2)));
            rec.fMin = number(row.cell(4));
            rec.fMax = number(row.cell(5));
            rec.fPulseWeight = number(row.cell(6));
            rec.iPulseOutNumber = detail::bounded<decltype(rec.iPulseOutNumber)>(integer(row.cell(9)));
        });
}

template <typename Image>
void writeTermometers(Image &img, const Image &before, const QList<form::TDeviceRow> &rows)
{
    detail::writeDevices(img.termometers, before.termometers, rows,
                         [](auto &rec, const form::TDeviceRow &row, const auto &old) {
                             rec.iNSC = row.iCombo >= 0 ? quint8(row.iCombo) : old.iNSC;
                             rec.fMin = number(row.cell(3));
                             rec.fMax = number(row.cell(4));
                             const QByteArray cls = deviceBytes(row.cell(5));
                             rec.sClass = cls.isEmpty() ? '\0' : cls.at(0);
                             rec.iLdip = ldipByte(row.cell(6));
                         });
}

template <typename Image>
void writePressuremeters(Image &img, const Image &before, const QList<form::TDeviceRow> &rows)
{
    detail::writeDevices(img.pressuremeters, before.pressuremeters, rows,
                         [](auto &rec, const form::TDeviceRow &row, const auto &) {
                             float fMin = 0, fMax = 0;
                             if (codes::currentRangeLimits(row.iCombo, &fMin, &fMax)) {
                                 rec.fMinCurrent = fMin;
                                 rec.fMaxCurrent = fMax;
                             }
                         });
}

// ---- the whole accept --------------------------------------------------------------------------

/// Everything the accept of a 741 or 742 New-Rules editor writes, in its
/// order: the stream closed, the common fields, the units, the five
/// parameter tables with their counts and words, the three passports, and
/// the scheme code set to 0 (a configuration stored by hand has none).
/// `bLock` is the lock-in-archive flag of the "Structure of use" words.
template <typename Image> void writeForm(Image &img, const form::TFormState &f, bool bLock)
{
    const Image before = img;
    closeStream(img.systDescription);
    writeCommon(img, f.common);
    writeUnits(img, f.common);
    writeVolRows(img, before, f);
    writeTempRows(img, before, f);
    writePressRows(img, before, f);
    writeMassRows(img, before, f);
    writeEnergyRows(img, before, f);
    writeUse(img, f, bLock);
    writeFlowmeters(img, before, f.flowmeters);
    writeTermometers(img, before, f.termometers);
    writePressuremeters(img, before, f.pressuremeters);
    if constexpr (form::THasScheme<Image>::value)
        img.iNumScheme = 0;
}

} // namespace formwriters
