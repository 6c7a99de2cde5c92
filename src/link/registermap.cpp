/*
 * Turns each model's configuration image into a layout of byte offsets and lengths, taken from the
 * image struct by offsetof and sizeof, and turns a layout into the ordered block steps of a read
 * or a write. linkLayout builds the four layouts once and hands out pointers to them. readPlan and
 * writePlan each run one layout through TPlanBuilder, whose methods append steps carrying
 * register, image offset, length, register count, accepted answer sizes and translated step text.
 * The two plans call the same builder methods in different orders, so a block's register and place
 * are defined once for both directions.
 */
#include "registermap.h"

#include "images/cfgimages.h"

#include <QCoreApplication>
#include <cstddef>

// These macros expand against a type named Image, so each function using them takes Image as a
// template parameter or declares it with using.
#define VELOR_OFF(field) int(offsetof(Image, field))
#define VELOR_LEN(field) int(sizeof(Image::field))
#define VELOR_ENTRY_LEN(field) int(sizeof(Image::field[0]))

namespace {

/// The fields every model has, by name.
template <typename Image> TLinkLayout commonLayout(int iTypeDev)
{
    TLinkLayout L;
    L.iTypeDev = iTypeDev;
    L.iImageSize = int(sizeof(Image));
    L.iCalib = VELOR_OFF(iCalibReserved);
    // The calibration block runs from iCalibReserved up to two bytes past the offset of iCrcCfg,
    // so the checksum word belongs to the block.
    L.iCalibLen = VELOR_OFF(iCrcCfg) + 2 - L.iCalib;
    L.iSeasons = VELOR_OFF(iColdPeriodDay);
    L.iReportDay = VELOR_OFF(iReportDay);
    L.iSystDescr = VELOR_OFF(bSystChanged);
    L.iSystNames = VELOR_OFF(systNames);
    L.iSystNamesLen = VELOR_LEN(systNames);
    L.iNumPattern = VELOR_OFF(iNumPattern);
    L.iTimeSeasons = VELOR_OFF(bTimeSeasonsDisabled);
    L.iStructUseV = VELOR_OFF(iStructUseV);
    L.iVolParams = VELOR_OFF(volParams);
    L.iVolLen = VELOR_ENTRY_LEN(volParams);
    L.iFlowmeters = VELOR_OFF(flowmeters);
    L.iFlowmetersLen = VELOR_LEN(flowmeters);
    // The write length starts equal to the read length; layout741 later widens only the read one.
    L.iFlowmetersWriteLen = VELOR_LEN(flowmeters);
    L.iStructUseT = VELOR_OFF(iStructUseT);
    L.iTempParams = VELOR_OFF(tempParams);
    L.iTempLen = VELOR_ENTRY_LEN(tempParams);
    L.iTermometers = VELOR_OFF(termometers);
    L.iTermometersLen = VELOR_LEN(termometers);
    // Registers round up, so an odd byte count takes one register more: 5 bytes ask for 3
    // registers.
    L.iTermometersRegs = (L.iTermometersLen + 1) / 2;
    L.iStructUseP = VELOR_OFF(iStructUseP);
    L.iPressParams = VELOR_OFF(pressParams);
    L.iPressLen = VELOR_ENTRY_LEN(pressParams);
    L.iPressuremeters = VELOR_OFF(pressuremeters);
    L.iPressuremetersLen = VELOR_LEN(pressuremeters);
    L.iStructUseG = VELOR_OFF(iStructUseG);
    L.iMassParams = VELOR_OFF(massParams);
    L.iMassLen = VELOR_ENTRY_LEN(massParams);
    L.iStructUseQ = VELOR_OFF(iStructUseQ);
    L.iEnergyParams = VELOR_OFF(energyParams);
    L.iEnergyLen = VELOR_ENTRY_LEN(energyParams);
    L.iTimeTariffs = VELOR_OFF(timeTariffs);
    L.iChangedDays = VELOR_OFF(changedDays);
    L.iCountSyst = VELOR_OFF(iCountSyst);
    return L;
}

/// Units, scheme code: the fields the Old-rules image lacks.
template <typename Image> void addNewRulesFields(TLinkLayout &L)
{
    L.iUnitsP = VELOR_OFF(iUnitsP);
    L.iUnitsQ = VELOR_OFF(iUnitsQ);
    L.iNumScheme = VELOR_OFF(iNumScheme);
}

/// 741 and 742 New Rules: units and scheme code written, passports read and
/// written, the read ending before the subsystem descriptors it derives.
template <typename Image> TLinkLayout passportLayout(int iTypeDev)
{
    // Only 741 and 742 New go through here, so only they get bWriteScheme and bReadPassports set.
    TLinkLayout L = commonLayout<Image>(iTypeDev);
    addNewRulesFields<Image>(L);
    L.bWriteScheme = true;
    L.iReadEnd = VELOR_OFF(subsystDescrs);
    L.bReadPassports = true;
    L.bWritePassports = true;
    return L;
}

TLinkLayout layout741()
{
    using Image = TImage741;
    TLinkLayout L = passportLayout<Image>(typeDev741);
    // The flowmeter block is read with the pad byte that closes it to 206
    // bytes, but written as the five records alone.
    L.iFlowmetersLen = VELOR_LEN(flowmeters) + VELOR_LEN(iFlowmetersPad);
    return L;
}

TLinkLayout layout742Old()
{
    using Image = TImage742Old;
    // Only bWritePassports is set here; writePlan still sends passports only under the new-rules
    // flag.
    TLinkLayout L = commonLayout<Image>(typeDev742Old);
    // The Old-rules read ends at iCountV rather than before the subsystem descriptors.
    L.iReadEnd = VELOR_OFF(iCountV);
    L.bWritePassports = true;
    return L;
}

TLinkLayout layout742New()
{
    TLinkLayout L = passportLayout<TImage742New>(typeDev742New);
    // The device is asked for 120 registers of thermometer passports; it
    // answers the 234 bytes the layout holds.
    L.iTermometersRegs = 120;
    return L;
}

TLinkLayout layout743()
{
    using Image = TImage743;
    TLinkLayout L = commonLayout<Image>(typeDev743);
    addNewRulesFields<Image>(L);
    // On 743 the calibration block ends four bytes past fResRef2 instead of past iCrcCfg, which
    // makes it the longer block that calibrationAnswerBytes lists first for this model.
    L.iCalibLen = VELOR_OFF(fResRef2) + 4 - L.iCalib;
    L.iBanks = VELOR_OFF(appendixBanks);
    L.iBankLen = VELOR_ENTRY_LEN(appendixBanks);
    // The bank count is the array's element count, so banks() makes one step per bank, starting at
    // register 529.
    L.iBanksCount = int(sizeof(Image::appendixBanks) / sizeof(Image::appendixBanks[0]));
    L.iPatm = VELOR_OFF(fPatm);
    L.iReadEnd = VELOR_OFF(iCountV);
    return L;
}

// Translates in the QRequest context, the one every QT_TRANSLATE_NOOP marker in this file names,
// so the marked stems find their entries.
QString translated(const char *sText)
{
    return QCoreApplication::translate("QRequest", sText);
}

/// Builds one sequence. Each block is named once, with its register, its
/// place in the layout and its step text; the two sequences differ only in
/// the order in which they call these.
class TPlanBuilder
{
public:
    TPlanBuilder(const TLinkLayout &layout, bool bWrite, bool bSendPassports = false)
        : L(layout), m_bWrite(bWrite), m_bSendPassports(bSendPassports)
    {
    }

    // The calibration block is always asked for as 27 registers; a 743
    // answers its 58 bytes, or the 54 of the other models.
    void calibration()
    {
        // Twenty-seven registers would expect 54 bytes; the next line replaces that list with the
        // model's, so a 743 answer of 58 bytes is taken too.
        block(257, L.iCalib, L.iCalibLen, QT_TRANSLATE_NOOP("QRequest", "Calibr const"), 27);
        steps.last().answerBytes = calibrationAnswerBytes(L.iTypeDev);
    }
    void seasons() { block(258, L.iSeasons, 12, QT_TRANSLATE_NOOP("QRequest", "Tcs const")); }
    void reportDay() { block(259, L.iReportDay, 1, QT_TRANSLATE_NOOP("QRequest", "Date report")); }
    void systDescription()
    {
        block(262, L.iSystDescr, 56, QT_TRANSLATE_NOOP("QRequest", "Description systems"));
    }
    void systNames()
    {
        block(1538, L.iSystNames, L.iSystNamesLen, QT_TRANSLATE_NOOP("QRequest", "Text description systems"));
    }
    void numPattern() { block(1540, L.iNumPattern, 1, QT_TRANSLATE_NOOP("QRequest", "Number of pattern")); }
    void timeSeasons()
    {
        block(1541, L.iTimeSeasons, 1, QT_TRANSLATE_NOOP("QRequest", "Change time seasons"));
    }
    void countSyst()
    {
        block(1542, L.iCountSyst, 1, QT_TRANSLATE_NOOP("QRequest", "Count systems configured from PC"));
    }
    void timeTariffs()
    {
        block(261, L.iTimeTariffs, 36, QT_TRANSLATE_NOOP("QRequest", "Point of switching tarifes in days"));
    }
    void changedDays()
    {
        // The same register and bytes in both directions; only the step text differs.
        block(260, L.iChangedDays, 90,
              m_bWrite ? QT_TRANSLATE_NOOP("QRequest", "Table of changed days")
                       : QT_TRANSLATE_NOOP("QRequest", "Array of changed days"));
    }
    void volumes()
    {
        table(512, L.iStructUseV, L.iVolParams, L.iVolLen,
              QT_TRANSLATE_NOOP("QRequest", "Structure of use V"),
              QT_TRANSLATE_NOOP("QRequest", "Config of V"));
    }
    void temperatures()
    {
        table(768, L.iStructUseT, L.iTempParams, L.iTempLen,
              QT_TRANSLATE_NOOP("QRequest", "Structure of use T"),
              QT_TRANSLATE_NOOP("QRequest", "Config of T"));
    }
    void pressures()
    {
        table(1024, L.iStructUseP, L.iPressParams, L.iPressLen,
              QT_TRANSLATE_NOOP("QRequest", "Structure of use P"),
              QT_TRANSLATE_NOOP("QRequest", "Config of P"));
    }
    void masses()
    {
        table(544, L.iStructUseG, L.iMassParams, L.iMassLen,
              QT_TRANSLATE_NOOP("QRequest", "Structure of use G"),
              QT_TRANSLATE_NOOP("QRequest", "Config of G"));
    }
    void energies()
    {
        table(1280, L.iStructUseQ, L.iEnergyParams, L.iEnergyLen,
              QT_TRANSLATE_NOOP("QRequest", "Structure of use Q"),
              QT_TRANSLATE_NOOP("QRequest", "Config of Q"));
    }
    void flowmeterPassports()
    {
        // The register count given here is used only by a read; a write counts registers from the
        // length it sends.
        passport(785, L.iFlowmeters, m_bWrite ? L.iFlowmetersWriteLen : L.iFlowmetersLen,
                 (L.iFlowmetersLen + 1) / 2,
                 QT_TRANSLATE_NOOP("QRequest", "Structure of flowmeters describe"));
    }
    void termometerPassports()
    {
        passport(786, L.iTermometers, L.iTermometersLen, L.iTermometersRegs,
                 QT_TRANSLATE_NOOP("QRequest", "Structure of termometers describe"));
        // Asked for as more registers than the layout holds: the device
        // answers either the layout's bytes or the registers asked for.
        TBlockStep &s = steps.last();
        // With layout742New's 120 registers and a 234-byte layout, 240 differs from 234, so the
        // step takes either {234, 240}.
        if (s.kind == TBlockKind::Read && 2 * s.iRegisters != s.iLength)
            s.answerBytes = {s.iLength, 2 * s.iRegisters};
    }
    void pressuremeterPassports()
    {
        passport(787, L.iPressuremeters, L.iPressuremetersLen, (L.iPressuremetersLen + 1) / 2,
                 QT_TRANSLATE_NOOP("QRequest", "Structure of pressuremeters describe"));
    }
    // A unit word is asked for as one register; only its low byte counts.
    void unitsP()
    {
        // A negative offset means the model's image lacks the field, and the block is left out.
        if (L.iUnitsP >= 0)
            block(535, L.iUnitsP, 2, QT_TRANSLATE_NOOP("QRequest", "Units of P"), 1);
    }
    void unitsQ()
    {
        if (L.iUnitsQ >= 0)
            block(536, L.iUnitsQ, 2, QT_TRANSLATE_NOOP("QRequest", "Units of Q"), 1);
    }
    void banks()
    {
        // The iBanks test in the loop condition makes models without banks produce no steps.
        for (int n = 0; L.iBanks >= 0 && n < L.iBanksCount; ++n) {
            const QString sNumber = QString::number(n + 1);
            add(m_bWrite ? TBlockKind::Write : TBlockKind::Read, quint16(529 + n), L.iBanks + n * L.iBankLen,
                L.iBankLen,
                m_bWrite ? translated(QT_TRANSLATE_NOOP("QRequest", "Appendix parameters group ")) +
                               QLatin1Char(' ') + sNumber + suffix()
                         : translated(QT_TRANSLATE_NOOP("QRequest", "Group")) +
                               translated(QT_TRANSLATE_NOOP("QRequest", " №")) + sNumber + QLatin1Char(' ') +
                               translated(QT_TRANSLATE_NOOP("QRequest", "of appendix parameters reading")),
                -1);
        }
    }
    void scheme()
    {
        // A write needs the layout's flag (set for 741 and 742 New), while a read needs only a
        // scheme offset, so 743 reads its scheme code as well.
        if (m_bWrite ? L.bWriteScheme : L.iNumScheme >= 0)
            block(788, L.iNumScheme, 4,
                  m_bWrite ? QT_TRANSLATE_NOOP("QRequest", "Scheme number")
                           : QT_TRANSLATE_NOOP("QRequest", "Scheme code"));
    }
    void patm()
    {
        if (L.iPatm >= 0)
            block(789, L.iPatm, 4, QT_TRANSLATE_NOOP("QRequest", "Patm"));
    }
    void dateOfConfiguring()
    {
        // Offset -1 and zero registers: these bytes never come from the image, and writeImage
        // builds them from the clock when the step runs.
        add(TBlockKind::DateOfConfiguring, 1537, -1, 4,
            translated(QT_TRANSLATE_NOOP("QRequest", "Date of configuring")) + suffix(), 0);
    }
    void currentDate()
    {
        add(TBlockKind::CurrentDate, 98, -1, 8,
            translated(QT_TRANSLATE_NOOP("QRequest", "Current date")) + suffix(), 0);
    }

    QVector<TBlockStep> steps;

private:
    QString suffix() const
    {
        return m_bWrite ? translated(QT_TRANSLATE_NOOP("QRequest", " writing"))
                        : translated(QT_TRANSLATE_NOOP("QRequest", " reading"));
    }
    // A register count of -1 lets add derive it from the byte length.
    void block(quint16 iRegister, int iOffset, int iLength, const char *sStem, int iRegisters = -1)
    {
        add(m_bWrite ? TBlockKind::Write : TBlockKind::Read, iRegister, iOffset, iLength,
            translated(sStem) + suffix(), iRegisters);
    }
    /// A "Structure of use" word and its 16 channel records.
    void table(quint16 iRegister, int iStructUse, int iParams, int iLen, const char *sUseStem,
               const char *sChannelStem)
    {
        // The use word is always 4 bytes; channel n then goes to register base + 1 + n at offset
        // iParams + n * iLen, so volume channel 3 (n = 2) is register 515.
        block(iRegister, iStructUse, 4, sUseStem);
        for (int n = 0; n < kChannelsPerTable; ++n)
            add(m_bWrite ? TBlockKind::Write : TBlockKind::Read, quint16(iRegister + 1 + n),
                iParams + n * iLen, iLen, translated(sChannelStem) + QString::number(n + 1) + suffix(), -1);
    }
    /// A sensor passport block: read on the models that deliver it (zeros
    /// stand in for it elsewhere), written only with the new-rules flag.
    void passport(quint16 iRegister, int iOffset, int iLength, int iRegs, const char *sStem)
    {
        if (m_bWrite) {
            if (m_bSendPassports)
                block(iRegister, iOffset, iLength, sStem);
        } else if (L.bReadPassports) {
            block(iRegister, iOffset, iLength, sStem, iRegs);
        } else {
            // A Zeros step sends nothing; readConfiguration only pads its data by this length so
            // the blocks after it keep their offsets.
            add(TBlockKind::Zeros, iRegister, iOffset, iLength, QString(), 0);
        }
    }
    void add(TBlockKind kind, quint16 iRegister, int iOffset, int iLength, const QString &sText,
             int iRegisters)
    {
        TBlockStep s;
        s.kind = kind;
        s.iRegister = iRegister;
        s.iOffset = iOffset;
        s.iLength = iLength;
        // The default count rounds bytes up, so a 13-byte block asks for 7 registers and, as a
        // read, expects 14 bytes back.
        s.iRegisters = iRegisters >= 0 ? iRegisters : (iLength + 1) / 2;
        if (kind == TBlockKind::Read)
            s.answerBytes = {2 * s.iRegisters};
        s.sStepText = sText;
        steps.append(s);
    }

    // A reference only: the layout must outlive the builder, which the static layouts of
    // linkLayout do.
    const TLinkLayout &L;
    const bool m_bWrite;
    const bool m_bSendPassports;
};

} // namespace

QVector<int> calibrationAnswerBytes(int iDevType)
{
    switch (iDevType) {
    case typeDev743:
        // The first size listed is the model's usual answer; a model this switch does not name
        // accepts either size.
        return {58, 54};
    case typeDev741:
    case typeDev742Old:
    case typeDev742New:
    case typeDev742Tu2010:
    case typeDev742Tu2015:
        return {54};
    default:
        return {54, 58};
    }
}

const TLinkLayout *linkLayout(int iDevType)
{
    // Function-local statics are built once on first call, with thread-safe initialisation, and
    // the pointers handed out stay valid for the rest of the program.
    static const TLinkLayout l741 = layout741();
    static const TLinkLayout l742Old = layout742Old();
    static const TLinkLayout l742New = layout742New();
    static const TLinkLayout l743 = layout743();
    switch (iDevType) {
    case typeDev741:
        return &l741;
    case typeDev742Old:
        return &l742Old;
    case typeDev742New:
    // Both TU variants share the 742 New layout, but that layout's iTypeDev stays typeDev742New,
    // which readPlan checks.
    case typeDev742Tu2010:
    case typeDev742Tu2015:
        return &l742New;
    case typeDev743:
        return &l743;
    default:
        return nullptr;
    }
}

QVector<TBlockStep> readPlan(int iDevType)
{
    // The firmware variants 7422 and 7423 name no record a read could fill:
    // reading for them would end as a success that stored nothing.
    const TLinkLayout *pL = linkLayout(iDevType);
    // The iTypeDev comparison is what turns the TU variants away, since linkLayout maps them to
    // the 742 New layout.
    if (!pL || pL->iTypeDev != iDevType)
        return {};
    TPlanBuilder b(*pL, false);
    b.calibration();
    b.seasons();
    b.reportDay();
    b.systDescription();
    b.systNames();
    b.numPattern();
    b.timeSeasons();
    b.volumes();
    b.flowmeterPassports();
    b.temperatures();
    b.termometerPassports();
    b.pressures();
    b.unitsP();
    b.pressuremeterPassports();
    b.masses();
    b.energies();
    b.unitsQ();
    b.timeTariffs();
    b.changedDays();
    b.banks();
    b.scheme();
    b.patm();
    return b.steps;
}

QVector<TBlockStep> writePlan(int iDevType, bool bNewRules)
{
    const TLinkLayout *pL = linkLayout(iDevType);
    // Unlike readPlan, a write accepts the TU variants and sends them the 742 New blocks.
    if (!pL)
        return {};
    // Passports are written only under the new-rules flag and on layouts that set bWritePassports;
    // elsewhere passport() adds no write step.
    TPlanBuilder b(*pL, true, bNewRules && pL->bWritePassports);
    b.seasons();
    b.reportDay();
    b.changedDays();
    b.timeTariffs();
    b.systDescription();
    // These two steps exist only in the write plan, and their bytes are produced at write time.
    b.dateOfConfiguring();
    b.currentDate();
    b.systNames();
    b.numPattern();
    b.countSyst();
    b.volumes();
    b.banks();
    b.flowmeterPassports();
    b.temperatures();
    b.termometerPassports();
    b.pressures();
    b.unitsP();
    b.patm();
    b.pressuremeterPassports();
    b.masses();
    b.energies();
    b.unitsQ();
    b.scheme();
    b.timeSeasons();
    return b.steps;
}
