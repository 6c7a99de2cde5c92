#include "archparamlist.h"

#include "images/codetables.h"
#include "scheme.h"

#include <algorithm>
#include <iterator>

namespace {

/// Appends codes numbered from the running counters, or, where the rows
/// are known, from the rows of the subsystem being written.
struct TArchWriter {
    TArchCounters &c;
    QByteArray &out;
    int iTcs;
    int iPcs;
    const TArchRows *rows = nullptr;
    int iSubsyst = -1;
    /// The next row of each table the subsystem may take (volumes,
    /// temperatures, pressures).
    int next[3] = {0, 0, 0};

    void put(int iCode) { out.append(char(quint8(iCode))); }
    /// The next row of table `t` in the subsystem (archivable ones only
    /// when `bArchivable`), or -1 when it has no more.
    int takeRow(int t, bool bArchivable)
    {
        const QList<TArchRow> &list = t == 0 ? rows->volumes : t == 1 ? rows->temps : rows->pressures;
        for (int &i = next[t]; i < list.size(); ++i)
            if (list.at(i).iSubsyst == iSubsyst && (!bArchivable || list.at(i).bArchivable))
                return i++;
        return -1;
    }
    /// Appends `base` + the row's number for the next row of table `t`.
    void fromRows(int t, int base, int n)
    {
        for (int k = 0; k < n; ++k) {
            const int r = takeRow(t, t != 0);
            if (r >= 0)
                put(base + r);
        }
    }
    void v(int n = 1)
    {
        if (rows)
            return fromRows(0, archVol, n);
        for (int i = 0; i < n; ++i)
            put(archVol + c.iV++);
    }
    void skipV(int n = 1)
    {
        if (!rows) {
            c.iV += n;
            return;
        }
        for (int k = 0; k < n; ++k)
            takeRow(0, false);
    }
    void g(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            put(archMass + c.iG++);
    }
    void skipG() { ++c.iG; }
    void t(int n = 1)
    {
        if (rows)
            return fromRows(1, archTemp, n);
        for (int i = 0; i < n; ++i) {
            if (c.iT == iTcs)
                ++c.iT;
            put(archTemp + c.iT++);
        }
    }
    void p(int n = 1)
    {
        if (rows)
            return fromRows(2, archPress, n);
        for (int i = 0; i < n; ++i) {
            if (c.iP == iPcs)
                ++c.iP;
            put(archPress + c.iP++);
        }
    }
    void q(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            put(archEnergy + c.iQ++);
    }
    void tariffs()
    {
        const int r = rows ? takeRow(0, false) : c.iV++;
        if (r < 0)
            return;
        for (int k = 0; k < 4; ++k)
            put(archElectTariff + k * 0x10 + r);
    }
    void close()
    {
        for (int b :
             {archFixedD1, archFixedD2, archFixedD3, archFixedD4, archFixedD5, archFixedC0, archEndSyst})
            put(b);
    }
};

/// The volume records of a heating subsystem: its flowmeters and the
/// Vmin/Vmax pairs after those that get them.
void heatingVolumes(TArchWriter &w, int iScheme, const TWizardFlags &f)
{
    const int nFlow = iScheme <= 2 || iScheme == 5 ? 2 : iScheme <= 4 ? 1 : 3;
    const int nMinMax = iScheme <= 4 ? 1 : nFlow;
    const int nRows = nFlow + (f.bAddVMinMax ? 2 * nMinMax : 0);
    const int nCoded = f.bAddVMinMax ? nRows : f.bAddQMinMax ? (iScheme <= 2 ? 1 : nFlow) : 0;
    w.v(nCoded);
    w.skipV(nRows - nCoded);
}

} // namespace

namespace {

/// The codes of subsystem `descr` through `w`, closing bytes included.
void writeSubsystem(TArchWriter &w, quint8 descr, const TWizardFlags &f)
{
    const int iKind = descr >> 4;
    const int iScheme = descr & 0x0F;
    const int qmm = f.bAddQMinMax ? 2 : 0;
    if (iKind == subsystHeating) {
        switch (iScheme) {
        case 1:
        case 2:
        case 5:
            heatingVolumes(w, iScheme, f);
            w.g(2 + (f.bMassDiffContr ? 1 : 0));
            w.t(2 + (f.bTempDiffContr ? 1 : 0));
            w.p(2);
            if (iScheme == 5)
                w.q(1 + qmm + 1 + qmm + 1);
            else
                w.q(1 + qmm);
            break;
        case 3:
        case 4:
            heatingVolumes(w, iScheme, f);
            w.g();
            w.t(2 + (f.bTempDiffContr ? 1 : 0));
            w.p(2);
            w.q(1 + qmm);
            break;
        case 9:
        case 0xA:
            heatingVolumes(w, iScheme, f);
            w.g(2 + (iScheme == 0xA || f.bMassDiffContr ? 1 : 0) + 1);
            w.t(2 + (f.bTempDiffContr ? 1 : 0) + 1);
            w.p(3);
            // Two heats, their sum, the hot-water heat and its Qmin/Qmax.
            w.q(4 + qmm);
            break;
        case 0xB:
            heatingVolumes(w, iScheme, f);
            w.g(2 + (f.bMassDiffContr ? 1 : 0));
            w.skipG(); // the third flow's mass is archived only in the sum
            w.g();
            w.t(2 + (f.bTempDiffContr ? 1 : 0));
            w.p(2);
            w.q(3);
            break;
        default:
            break;
        }
    } else if (iKind == subsystHotWater) {
        if (iScheme == 6) {
            w.v();
        } else if (iScheme == 8) {
            if (f.bAddVMinMax)
                w.v(3);
            else
                w.skipV();
            w.g();
            w.t();
            w.p();
            w.q(1 + qmm);
        }
    } else if (iKind == subsystColdWater) {
        w.v();
    } else if (iKind == subsystElectPower) {
        w.tariffs();
    }
    w.close();
}

} // namespace

void appendSubsystArchCodes(quint8 descr, const TWizardFlags &f, quint8 iNumTcs, quint8 iNumPcs,
                            TArchCounters &counters, QByteArray &list)
{
    if (descr == 0)
        return;
    // 0xFF means "no such row" and must never match a counter.
    TArchWriter w{counters, list, iNumTcs == 0xFF ? -1 : int(iNumTcs), iNumPcs == 0xFF ? -1 : int(iNumPcs)};
    writeSubsystem(w, descr, f);
}

int subsystArchBytes(quint8 descr, const TWizardFlags &flags)
{
    TArchCounters counters;
    QByteArray list;
    appendSubsystArchCodes(descr, flags, 0xFF, 0xFF, counters, list);
    return list.size();
}

namespace {

/// Closes the list and judges whether it fits.
void finishList(TArchParamList &res)
{
    res.iEntries = res.bytes.size();
    res.bytes.append(char(archEnd));
    const TArchCounters &c = res.counters;
    res.bFits = res.iEntries <= kMaxArchEntries && c.iV <= kChannelsPerTable && c.iG <= kChannelsPerTable &&
                c.iT <= kChannelsPerTable && c.iP <= kChannelsPerTable && c.iQ <= kChannelsPerTable;
}

} // namespace

TArchParamList buildArchParamList(const quint8 (&subsystDescrs)[8], const TWizardFlags &flags, quint8 iNumTcs,
                                  quint8 iNumPcs)
{
    TArchParamList res;
    for (int i = 7; i >= 0; --i)
        appendSubsystArchCodes(subsystDescrs[i], flags, iNumTcs, iNumPcs, res.counters, res.bytes);
    finishList(res);
    return res;
}

TArchParamList buildArchParamList(const quint8 (&subsystDescrs)[8], const TWizardFlags &flags,
                                  const TArchRows &rows)
{
    TArchParamList res;
    TArchWriter w{res.counters, res.bytes, -1, -1, &rows};
    for (int i = 7; i >= 0; --i) {
        if (subsystDescrs[i] == 0)
            continue;
        ++w.iSubsyst;
        // Each subsystem's rows are looked for from the top of each table.
        std::fill(std::begin(w.next), std::end(w.next), 0);
        writeSubsystem(w, subsystDescrs[i], flags);
    }
    // The codes name rows, so the rows are what the records must hold.
    res.counters.iV = int(rows.volumes.size());
    res.counters.iT = int(rows.temps.size());
    res.counters.iP = int(rows.pressures.size());
    finishList(res);
    return res;
}

int resourceArchBytes(const QString &sCode, const TWizardFlags &flags)
{
    return subsystArchBytes(scheme::descrOfResource(sCode), flags);
}

int archEntriesOfCodes(const QStringList &codes, const TWizardFlags &flags)
{
    int n = 0;
    for (const QString &sCode : codes)
        n += resourceArchBytes(sCode, flags);
    return n;
}
