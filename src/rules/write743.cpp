// Writing an accepted 743 form into its image (rules743.h).
#include "bankrules.h"
#include "formwriters.h"
#include "images/floatcast.h"
#include "rules743.h"

namespace rules743 {

using formwriters::number;
namespace detail = formwriters::detail;

namespace {

/// Combo index of the type of a row, as the 743 lists number them.
enum TVolIndex : int {
    // Values are the combo positions; typeIndexToCode turns them into the 743 type code of the
    // record.
    volPulse = 0,
    volElect = 1,
    volConst = 2,
    volSum = 3,
    volAvg = 4,
    volMin = 5,
    volMax = 6,
    volFrequency = 7,
    volCurrent = 8,
    volGasDp = 9,
    volGasVtp = 10,
    volOverLimit = 11,
    volVaporDp = 12,
};

// Positions of the temperature type combo. writeTempRows maps each one to a 743 type code in its
// own switch, not through typeIndexToCode.
enum TTempIndex : int {
    tempResist = 0,
    tempCurrent = 1,
    tempConstIndex = 2,
    tempSum = 3,
    tempAvgIndex = 4,
    tempTcsIndex = 5,
};

/// Slot 0 of a physical input: the input's number - 1, 0xFF for "not selected".
quint8 inputSlot(int iSource)
{
    // Input 3 gives slot 2. A source of 0 or below becomes -1, which wraps to 0xFF in quint8.
    return quint8(qMax(0, iSource) - 1);
}

/// The combo of the device row on a row's input; -1 without a row or a choice.
int deviceCombo(const QList<form::TDeviceRow> &devices, int iSource)
{
    // inputRow gives the device row index for the input or a negative value, which is passed on as
    // -1.
    const int d = formwriters::inputRow(iSource, devices.size());
    return d >= 0 ? devices.at(d).iCombo : -1;
}

} // namespace

void writeVolRows(TImage743 &img, const TImage743 &before, const form::TFormState &f)
{
    // The lambda fills one new record from its form row. old is the same record as it stood before
    // the form was written, for the parts that keep stored values.
    detail::writeRows(img.volParams, before.volParams, f.params[typeTableVol],
                      [&](TVolParam743 &rec, const form::TParamRow &row, const TVolParam743 &old, int) {
                          const int k = row.iType;
                          const int s = row.iSource;
                          codes::TInputContext ctx;
                          // Power control applies only to pulse and frequency rows whose flowmeter
                          // is set to powCtrlProcessed.
                          ctx.bPowCtrl = (k == volPulse || k == volFrequency) &&
                                         deviceCombo(f.flowmeters, s) == powCtrlProcessed;
                          // Without a pressure meter row, the current range falls back to 0.
                          ctx.iCurrentRange = qMax(0, deviceCombo(f.pressuremeters, s));
                          rec.iType = quint8(codes::typeIndexToCode(typeTableVol, typeDev743, k, ctx));
                          switch (k) {
                          case volPulse:
                          case volElect: {
                              // Pulse and electric rows take the physical input and the pulse
                              // weight from column 6 of the flowmeter row on that input. With no
                              // such row the weight is 0.
                              rec.sources[0] = inputSlot(s);
                              const int d = formwriters::inputRow(s, f.flowmeters.size());
                              rec.fPulseWeight = d >= 0 ? number(f.flowmeters.at(d).cell(6)) : 0.0f;
                              break;
                          }
                          case volFrequency:
                          case volCurrent:
                          case volOverLimit:
                              rec.sources[0] = inputSlot(s);
                              break;
                          case volMin:
                          case volMax:
                              // Minimum and maximum rows store the source number itself, not one
                              // less, and no choice stores 0.
                              rec.sources[0] = quint8(qMax(0, s));
                              break;
                          case volConst:
                              rec.fConst = number(row.cell(2));
                              break;
                          case volSum:
                          case volAvg:
                              // The flag tells putFormula a sum from an average.
                              detail::putFormula(rec, k == volSum, typeTableVol, row.cell(2));
                              break;
                          case volGasDp:
                          case volVaporDp:
                          case volGasVtp:
                              // The operands the formula dialog chose: the pressure drop,
                              // pressure and temperature, or the volume, temperature and pressure.
                              formula::writeSlots(rec.sources,
                                                  formwriters::cellSlots(k == volGasVtp ? formula::modeVTP
                                                                                        : formula::modeDpPT,
                                                                         typeTableVol, row.cell(2)));
                              break;
                          default:
                              break;
                          }
                          // Only these types take the scale from columns 6-9. Other types leave
                          // those fields as this lambda found them.
                          if (k == volFrequency || k == volCurrent || k == volGasDp || k == volGasVtp ||
                              k == volOverLimit) {
                              rec.fFmin = number(row.cell(6));
                              rec.fFmax = number(row.cell(7));
                              rec.fAtMinCurrent = number(row.cell(8));
                              rec.fAtMaxCurrent = number(row.cell(9));
                          }
                          // The shared parts follow the type; putBank, putEmergency and
                          // putAveraging also get the old record.
                          detail::putBank(rec, row, old);
                          detail::putEmergency<true>(rec, row, old);
                          detail::putMarks(rec, row);
                          detail::putAveraging(rec, row, old);
                      });
}

void writeTempRows(TImage743 &img, const TImage743 &before, const form::TFormState &f)
{
    detail::writeRows(img.tempParams, before.tempParams, f.params[typeTableTemp],
                      [&](TTempParam743 &rec, const form::TParamRow &row, const TTempParam743 &old, int) {
                          switch (row.iType) {
                          case tempResist: {
                              // No thermometer row on the input: characteristic 0.
                              const int nsc = deviceCombo(f.termometers, row.iSource);
                              // A thermometer's combo index is written as the type code itself.
                              rec.iType = nsc >= 0 ? quint8(nsc) : quint8(nsc50P);
                              rec.sources[0] = inputSlot(row.iSource);
                              break;
                          }
                          case tempCurrent: {
                              // No meter on the input: the stored range stays, else 4-20 mA.
                              const int range = deviceCombo(f.pressuremeters, row.iSource);
                              const bool bWasCurrent =
                                  old.iType >= temp743Current4_20 && old.iType <= temp743Current0_5;
                              // A chosen range is added to temp743Current4_20, so range index 2
                              // gives temp743Current4_20 + 2.
                              rec.iType = range >= 0    ? quint8(temp743Current4_20 + range)
                                          : bWasCurrent ? old.iType
                                                        : quint8(temp743Current4_20);
                              rec.sources[0] = inputSlot(row.iSource);
                              rec.fAtMinCurrent = number(row.cell(8));
                              rec.fAtMaxCurrent = number(row.cell(9));
                              break;
                          }
                          case tempConstIndex:
                              rec.iType = temp743Const;
                              rec.fConst = number(row.cell(2));
                              break;
                          case tempSum:
                          case tempAvgIndex:
                              // The same flag tells putFormula which of the two it writes.
                              rec.iType = row.iType == tempSum ? temp743SummDiff : temp743Avg;
                              detail::putFormula(rec, row.iType == tempSum, typeTableTemp, row.cell(2));
                              break;
                          case tempTcsIndex:
                              // Only the type is written for a Tcs row.
                              rec.iType = temp743Tcs;
                              break;
                          default:
                              break;
                          }
                          // Unlike volume rows, temperature rows get no bank or averaging part,
                          // but they do get a coherence part built with the old record.
                          detail::putEmergency<true>(rec, row, old);
                          detail::putMarks(rec, row);
                          detail::putCoherence(rec, row, old);
                      });
}

bool patmValue(const QString &sText, float *pfValue, float fStored)
{
    // The text is trimmed and a decimal comma becomes a point, so "101,3" reads as 101.3.
    QString s = sText.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<float> f = floatcast::floatOfText(s);
    // Unreadable text returns false, and the caller leaves the stored pressure as it is.
    if (!f)
        return false;
    // The stored pressure, shown as it was loaded, stays as it is; a typed
    // one is held in the range.
    *pfValue = *f == fStored ? fStored : bankrules::toFloatInRange(s, -9999999.0f, 9999999.0f);
    return true;
}

void writeForm(TCfg743 &cfg, const form::TFormState &f, bool bLock)
{
    TImage743 &img = cfg.image();
    // The copy is taken before any write, so every writer below compares with the image as loaded,
    // not one already partly rewritten.
    const TImage743 before = img;
    // The comment belongs to the config, not to the image.
    cfg.sComment = f.common.sComment;
    formwriters::closeStream(img.systDescription);
    formwriters::writeCommon(img, f.common);
    formwriters::writeUnits(img, f.common);
    writeVolRows(img, before, f);
    writeTempRows(img, before, f);
    formwriters::writePressRows(img, before, f);
    formwriters::writeMassRows(img, before, f);
    formwriters::writeEnergyRows(img, before, f);
    // Only writeUse receives bLock.
    formwriters::writeUse(img, f, bLock);
    formwriters::writeFlowmeters(img, before, f.flowmeters);
    formwriters::writeTermometers(img, before, f.termometers);
    formwriters::writePressuremeters(img, before, f.pressuremeters);
    // The banks are rebuilt from the form alone, with no before image.
    bankrules::writeBanks(img.appendixBanks, f.banks);
    // The editor refuses to store without a pressure; a form without one keeps the stored value.
    float fPatm = 0;
    if (patmValue(f.sPatm, &fPatm, before.fPatm))
        img.fPatm = fPatm;
}

} // namespace rules743
