/*
 * Builds the wizard's generation plan, an ordered list of numbered row and record operations, from
 * resource codes. `makePlan` filters the codes and checks the subsystem count, then gives them
 * captions and runs `TPlanner` over each code; it checks the table and passport limits and finally
 * whether the archive list fits. `reopenPlan` rebuilds the same operations from a stored scheme
 * code through `resourceOfDigit`, with no archive check. Inside the planner, each row or record
 * helper returns the number it made and advances a shared counter, so the order of calls fixes
 * every operand. `archRowsOf` maps the operations back to table rows for the archive list.
 */
#include "tablegen.h"

#include "images/globals.h"
#include "scheme.h"

#include <QTextCodec>

namespace tablegen {

// `p` is checked first and the scan restarts after every step, so with `listTUsed` {3} and
// `listPUsed` {2}, t=3 and p=2 end as t=4 and p=3.
void skipUsedNumbers(const TWizardCounters &c, uchar &t, uchar &p)
{
    for (;;) {
        if (c.listPUsed.contains(p)) {
            ++p;
            continue;
        }
        if (c.listTUsed.contains(t)) {
            ++t;
            continue;
        }
        return;
    }
}

// An `n` outside the table leaves `word` unchanged; n=3 ORs in 0xC0 (bits 6 and 7).
void setChannelMaskBits(uchar n, quint32 &word)
{
    if (n < kChannelsPerTable)
        word |= quint32(3) << (2 * n);
}

QList<TCaption> captionsOf(const QStringList &codes)
{
    QList<TCaption> captions;
    // Each kind is numbered from 1 on its own, so H1, G6, H2 give Heating 1, HWS 1, Heating 2;
    // codes of kind none get no caption, so the list can be shorter than `codes`.
    int counters[5] = {};
    for (const QString &sCode : codes) {
        const auto kind = TSubsystKind(scheme::descrOfResource(sCode) >> 4);
        if (kind != subsystNone)
            captions << TCaption{kind, ++counters[kind]};
    }
    return captions;
}

QByteArray recordNameBytes(const QString &sName)
{
    QTextCodec *codec = deviceCodec();
    // Without a device codec the name is converted as Latin-1.
    return codec ? codec->fromUnicode(sName) : sName.toLatin1();
}

namespace {

/// Walks the codes, numbering rows and records as the wizard will make them.
class TPlanner
{
public:
    // Keeps references to `plan` and `flags`, so both must outlive the planner.
    TPlanner(TGenPlan &plan, const TWizardFlags &flags) : m_plan(plan), m_f(flags) {}

    void subsystem(const QString &sCode)
    {
        // The descriptor's high nibble is the subsystem kind and its low nibble the scheme digit.
        const quint8 descr = scheme::descrOfResource(sCode);
        const auto kind = TSubsystKind(descr >> 4);
        const int iDigit = descr & 0x0F;
        // Raised before the caption op so that it and every op after it carry this subsystem's
        // index; the first call gives 0.
        ++m_iCaption;
        op(opSubsyst);
        switch (kind) {
        case subsystHeating:
            heating(iDigit);
            break;
        case subsystHotWater:
            // Only hot water with digit 8 has a heat record; other hot water and cold water get
            // one volume row.
            if (iDigit == 8)
                hotWaterWithHeat();
            else
                V();
            break;
        case subsystColdWater:
            V();
            break;
        case subsystElectPower:
            V();
            m_plan.bElectPower = true;
            break;
        default:
            break;
        }
    }

    // Call only after the last `subsystem`, since it copies the final counters into the plan.
    void finish()
    {
        m_plan.iVolRows = m_nVol;
        m_plan.iTempRows = m_nTemp;
        m_plan.iPressRows = m_nPress;
        m_plan.iMassRecs = m_nMass;
        m_plan.iEnergyRecs = m_nEnergy;
        m_plan.iNumTcs = m_iTcs;
        m_plan.iNumPcs = m_iPcs;
    }

    // These counts leave out Vmin/Vmax, Td and cold-source rows and are compared with the passport
    // records.
    int mainVolumes() const { return m_nMainVol; }
    int measuredTemps() const { return m_nMeasT; }
    int measuredPress() const { return m_nMeasP; }

private:
    using Args = std::array<quint8, 6>;

    // Each op is stamped with the current caption index.
    void op(TOpKind kind, const Args &args = {}) { m_plan.ops << TOp{kind, m_iCaption, args}; }

    // Rows; each returns the 0-based row it made.
    quint8 V()
    {
        op(opVolume);
        ++m_nMainVol;
        // Returns the value before the increment, so the first volume row is 0.
        return quint8(m_nVol++);
    }
    void VMM()
    {
        if (!m_f.bAddVMinMax)
            return;
        op(opVolumeMin);
        op(opVolumeMax);
        // Vmin and Vmax take volume rows but do not count as main volumes.
        m_nVol += 2;
    }
    quint8 T()
    {
        op(opTemp);
        ++m_nMeasT;
        return quint8(m_nTemp++);
    }
    void TD()
    {
        if (!m_f.bTempDiffContr)
            return;
        // The Td row takes a temperature row but is not measured; its args are the lower and upper
        // limits.
        op(opTempDiff, {0, 150});
        ++m_nTemp;
    }
    quint8 P()
    {
        op(opPress);
        ++m_nMeasP;
        return quint8(m_nPress++);
    }
    /// The cold-source rows, once per configuration.
    void CS()
    {
        // 0xFF means not yet made, so the cold-source rows appear once, where a subsystem first
        // needs them, and later calls do nothing.
        if (m_iPcs != 0xFF)
            return;
        op(opTempCs);
        m_iTcs = quint8(m_nTemp++);
        op(opPressCs);
        m_iPcs = quint8(m_nPress++);
    }

    // Records; masses return their 0-based index, heats their 1-based number.
    quint8 G(quint8 v, quint8 t, quint8 p)
    {
        op(opMass, {quint8(m_nMass), v, t, p});
        return quint8(m_nMass++);
    }
    quint8 GD()
    {
        op(opMassDif, {quint8(m_nMass)});
        return quint8(m_nMass++);
    }
    void optionalGD()
    {
        if (m_f.bMassDiffContr)
            GD();
    }
    quint8 GS(const Args &args)
    {
        op(opMassSumm, args);
        return quint8(m_nMass++);
    }
    quint8 Q(quint8 g, quint8 t1, quint8 t2, quint8 p1, quint8 p2)
    {
        op(opEnergy, {g, t1, t2, p1, p2});
        // Pre-increment gives the 1-based number used by sum operands: the first heat returns 1.
        return quint8(++m_nEnergy);
    }
    void QMM(quint8 g, quint8 t1, quint8 t2, quint8 p1, quint8 p2)
    {
        if (!m_f.bAddQMinMax)
            return;
        op(opEnergyMin, {g, t1, t2, p1, p2});
        op(opEnergyMax, {g, t1, t2, p1, p2});
        // Min/max records take two energy numbers but return none, so later heats skip past them.
        m_nEnergy += 2;
    }
    void QS(const Args &args)
    {
        op(opEnergySumm, args);
        ++m_nEnergy;
    }

    /// A flow with its own thermometer and pressure meter and its mass:
    /// V row, Vmin/Vmax when `bMinMax` (and the option) say so, T row, P row.
    struct TFlow {
        quint8 v, t, p, g;
    };
    TFlow flow(bool bMinMax = true)
    {
        // Rows are made in the order V, optional Vmin/Vmax, T, P, and then the mass.
        TFlow f;
        f.v = V();
        if (bMinMax)
            VMM();
        f.t = T();
        f.p = P();
        f.g = G(f.v, f.t, f.p);
        return f;
    }

    void heating(int iDigit)
    {
        // Digits not listed make no rows, only the caption.
        switch (iDigit) {
        case 1:
        case 2:
        case 5:
            twoFlows(iDigit);
            break;
        case 3:
        case 4:
            oneFlow();
            break;
        case 9:
        case 0xA:
            threeFlows(iDigit == 0xA);
            break;
        case 0xB:
            threeFlowsSum();
            break;
        default:
            break;
        }
    }

    void twoFlows(int iDigit)
    {
        // The first flow skips Vmin/Vmax only for digit 2 and the second only for digit 1.
        const TFlow a = flow(iDigit != 2);
        // The second flow's temperature difference row stands before its pressure row.
        const quint8 vb = V();
        if (iDigit != 1)
            VMM();
        const quint8 tb = T();
        TD();
        const quint8 pb = P();
        const quint8 gb = G(vb, tb, pb);
        optionalGD();
        if (iDigit == 1 || iDigit == 2) {
            // Digit 1 uses the first flow's mass and digit 2 the second's, both between the two
            // flows' temperatures.
            const quint8 g = iDigit == 1 ? a.g : gb;
            Q(g, a.t, tb, a.p, pb);
            QMM(g, a.t, tb, a.p, pb);
            return;
        }
        // With digit 5 and no options, both flows take rows 0 and 1, the cold source takes rows 2,
        // qa=Q(0,0,2,0,2)=1, qb=2, and QS({1,0,0,2,0,0}) is Q1 minus Q2.
        CS();
        const quint8 qa = Q(a.g, a.t, m_iTcs, a.p, m_iPcs);
        QMM(a.g, a.t, m_iTcs, a.p, m_iPcs);
        const quint8 qb = Q(gb, tb, m_iTcs, pb, m_iPcs);
        QMM(gb, tb, m_iTcs, pb, m_iPcs);
        QS({qa, 0, 0, qb, 0, 0});
    }

    void oneFlow()
    {
        const TFlow a = flow();
        // The second thermometer and pressure meter have no volume row; the heat uses the first
        // flow's mass between them.
        const quint8 tb = T();
        TD();
        const quint8 pb = P();
        Q(a.g, a.t, tb, a.p, pb);
        QMM(a.g, a.t, tb, a.p, pb);
    }

    void threeFlows(bool bDifference)
    {
        const TFlow a = flow();
        const TFlow b = flow();
        TD();
        CS();
        quint8 gd = 0;
        // With no options, GD takes index 2 after masses 0 and 1, and its writer subtracts 1-based
        // record 2 from record 1.
        if (bDifference)
            gd = GD();
        else
            optionalGD();
        const TFlow c = flow();
        const quint8 q1 = Q(a.g, a.t, b.t, a.p, b.p);
        // The second term's mass: the difference of the first two flows in
        // "HA", the third flow in "H9", as the heat formulas of the schemes say.
        const quint8 q2 = Q(bDifference ? gd : c.g, b.t, m_iTcs, b.p, m_iPcs);
        // With no options, q1=1, q2=2, this sum is heat 3 (Q1 plus Q2), and the third flow's heat
        // below is 4.
        QS({q1, q2, 0, 0, 0, 0});
        Q(c.g, c.t, m_iTcs, c.p, m_iPcs);
        QMM(c.g, c.t, m_iTcs, c.p, m_iPcs);
    }

    void threeFlowsSum()
    {
        const TFlow a = flow();
        const TFlow b = flow();
        TD();
        optionalGD();
        const quint8 vc = V();
        VMM();
        // The third flow has no thermometer or pressure meter of its own.
        const quint8 gc = G(vc, b.t, b.p);
        // Sum operands are 1-based, so indices 0, 1, 2 become {1,2,3}; with a GD at index 2 the
        // third mass is index 3 and the operands are {1,2,4}.
        const quint8 gs = GS({quint8(a.g + 1), quint8(b.g + 1), quint8(gc + 1), 0, 0, 0});
        CS();
        const quint8 q1 = Q(a.g, a.t, b.t, a.p, b.p);
        const quint8 q2 = Q(gs, b.t, m_iTcs, b.p, m_iPcs);
        QS({q1, q2, 0, 0, 0, 0});
    }

    void hotWaterWithHeat()
    {
        const TFlow f = flow();
        CS();
        // The single flow's heat is taken against the cold source.
        Q(f.g, f.t, m_iTcs, f.p, m_iPcs);
        QMM(f.g, f.t, m_iTcs, f.p, m_iPcs);
    }

    TGenPlan &m_plan;
    const TWizardFlags &m_f;
    // Starts at -1 so that the first `subsystem` call yields caption 0.
    int m_iCaption = -1;
    int m_nVol = 0, m_nTemp = 0, m_nPress = 0, m_nMass = 0, m_nEnergy = 0;
    int m_nMainVol = 0, m_nMeasT = 0, m_nMeasP = 0;
    quint8 m_iTcs = 0xFF, m_iPcs = 0xFF;
};

/// The first limit the plan passes; false when it passes none.
bool refuse(TGenPlan &plan, TGenError error, QTypeTable table, int iNeeded, int iLimit)
{
    // Needing exactly the limit still passes.
    if (iNeeded <= iLimit)
        return false;
    plan.error = error;
    plan.table = table;
    plan.iNeeded = iNeeded;
    plan.iLimit = iLimit;
    return true;
}

} // namespace

namespace {

/// Refuses `plan` when it passes the rows or records of a table or the
/// passport records of the image; true when it passes none.
bool withinLimits(TGenPlan &plan, const TPlanner &planner, const TPassportCounts &passports)
{
    constexpr int n = kChannelsPerTable;
    // Short-circuiting records only the first limit passed, checking tables before passports.
    return !(refuse(plan, TGenError::tooManyRows, typeTableVol, plan.iVolRows, n) ||
             refuse(plan, TGenError::tooManyRows, typeTableTemp, plan.iTempRows, n) ||
             refuse(plan, TGenError::tooManyRows, typeTablePress, plan.iPressRows, n) ||
             refuse(plan, TGenError::tooManyRows, typeTableMass, plan.iMassRecs, n) ||
             refuse(plan, TGenError::tooManyRows, typeTableEnergy, plan.iEnergyRecs, n) ||
             refuse(plan, TGenError::tooManySensors, typeTableFlowmeters, planner.mainVolumes(),
                    passports.iFlowmeters) ||
             refuse(plan, TGenError::tooManySensors, typeTableTermometers, planner.measuredTemps(),
                    passports.iTermometers) ||
             refuse(plan, TGenError::tooManySensors, typeTablePressuremeters, planner.measuredPress(),
                    passports.iPressuremeters));
}

} // namespace

TGenPlan makePlan(const QStringList &codes, const TWizardFlags &flags, const TPassportCounts &passports)
{
    TGenPlan plan;
    // Codes with descriptor 0 are dropped before counting, so `plan.codes` can be shorter than
    // `codes`.
    for (const QString &sCode : codes)
        if (scheme::descrOfResource(sCode) != 0)
            plan.codes << sCode;
    // Too many codes are refused with the table left as `typeTableVol`.
    if (refuse(plan, TGenError::tooManySubsystems, typeTableVol, plan.codes.size(), scheme::kDigits))
        return plan;

    plan.captions = captionsOf(plan.codes);
    TPlanner planner(plan, flags);
    for (const QString &sCode : plan.codes)
        planner.subsystem(sCode);
    planner.finish();
    // The descriptors and scheme code are filled in even if the limits below refuse the plan.
    scheme::descrsOfResources(plan.codes, plan.subsystDescrs);
    plan.iNumScheme = scheme::codeOfDescrs(plan.subsystDescrs);
    if (!withinLimits(plan, planner, passports))
        return plan;

    // The list the configuration will be stored with must fit: the resource
    // wizard charges exactly these bytes, so this only refuses codes that did
    // not come through it.
    const TArchParamList list = buildArchParamList(plan.subsystDescrs, flags, archRowsOf(plan));
    // An archive refusal leaves `table` as it was.
    if (!list.bFits) {
        plan.error = TGenError::archiveFull;
        plan.iNeeded = list.iEntries;
        plan.iLimit = kMaxArchEntries;
    }
    return plan;
}

TArchRows archRowsOf(const TGenPlan &plan)
{
    TArchRows rows;
    // One entry per table row, in op order, so each list's length matches the plan's row counts;
    // mass, energy and caption ops add nothing.
    for (const TOp &op : plan.ops) {
        switch (op.kind) {
        case opVolume:
        case opVolumeMin:
        case opVolumeMax:
            rows.volumes << TArchRow{op.iCaption, true};
            break;
        case opTemp:
        case opTempDiff:
            rows.temps << TArchRow{op.iCaption, true};
            break;
        case opPress:
            rows.pressures << TArchRow{op.iCaption, true};
            break;
        // The cold source serves every subsystem and belongs to none.
        case opTempCs:
            rows.temps << TArchRow{-1, false};
            break;
        case opPressCs:
            rows.pressures << TArchRow{-1, false};
            break;
        default:
            break;
        }
    }
    return rows;
}

QString resourceOfDigit(int iDigit)
{
    // The descriptor a device read rebuilds for the digit names the resource.
    const quint8 descr = scheme::descrOfDigit(iDigit, 0);
    // The low nibble is printed as uppercase hex, so 0xA gives "HA".
    const QString sDigit = QString::number(descr & 0x0F, 16).toUpper();
    switch (descr >> 4) {
    case subsystHeating:
        return QLatin1Char('H') + sDigit;
    case subsystHotWater:
        return QLatin1Char('G') + sDigit;
    case subsystColdWater:
        return QStringLiteral("C");
    case subsystElectPower:
        return QStringLiteral("P");
    default:
        return QString();
    }
}

TGenPlan reopenPlan(quint32 iNumScheme, const TWizardFlags &flags, const TPassportCounts &passports)
{
    TGenPlan plan;
    // Digits without rows give an empty code, which still goes through the planner.
    for (int iDigit : scheme::subsystemDigits(iNumScheme))
        plan.codes << resourceOfDigit(iDigit);
    int counters[5] = {};
    for (const QString &sCode : plan.codes) {
        const auto kind = TSubsystKind(scheme::descrOfResource(sCode) >> 4);
        // Unlike `captionsOf`, every code gets a caption (number 0 for kind none), keeping the
        // list aligned with the planner, whose caption index rises for each code.
        plan.captions << TCaption{kind, kind == subsystNone ? 0 : ++counters[kind]};
    }
    TPlanner planner(plan, flags);
    for (const QString &sCode : plan.codes)
        planner.subsystem(sCode);
    planner.finish();
    plan.iNumScheme = iNumScheme;
    // Any refusal is stored in the plan itself, so the return value is not needed; no archive list
    // is built here.
    withinLimits(plan, planner, passports);
    return plan;
}

} // namespace tablegen
