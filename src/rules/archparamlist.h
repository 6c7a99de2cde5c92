#pragma once
/// \file archparamlist.h
/// The archived-parameter list of a wizard-made configuration (models 741
/// and 742 New Rules): which channels the calculator archives for each
/// measuring subsystem, written into `systDescription`.
///
/// One definition serves both wizards. The table wizard writes the list when
/// it stores a configuration (`buildArchParamList`); the resource wizard
/// charges each resource exactly the bytes its subsystem will take there
/// (`subsystArchBytes`, `archEntriesOfCodes`), so whatever the resource
/// wizard accepts fits the field with its end mark.
///
/// The list follows the records the table wizard generates for each
/// subsystem, in their order, and numbers every code from running counters
/// that advance by each record the subsystem made, archived or not, so that
/// the codes of every later subsystem name its own records:
///
/// subsystem  volumes      masses            temperatures   pressures  energies
/// H1, H2     see below    G G [MD: G]       T T [TD: T]    P P        Q [QM: Q Q]
/// H3, H4     see below    G                 T T [TD: T]    P P        Q [QM: Q Q]
/// H5         see below    G G [MD: G]       T T [TD: T]    P P        Q [QM: Q Q] Q [QM: Q Q] Q
/// H9         see below    G G [MD: G] G     T T [TD: T] T  P P P      Q Q Q Q [QM: Q Q]
/// HA         see below    G G G G           T T [TD: T] T  P P P      Q Q Q Q [QM: Q Q]
/// HB         see below    G G [MD: G] -G G  T T [TD: T]    P P        Q Q Q
/// G8         VM: V V V, else -V  G          T              P          Q [QM: Q Q]
/// G6, C      V
/// P          the four tariff codes of its volume input
///
/// ([X: …]: only with option X; -X: the record is not archived but its
/// number is used.) Heating volumes (flowmeters: 2 in H1, H2, H5; 1 in H3,
/// H4; 3 in H9, HA, HB; Vmin/Vmax records after one of them in H1 to H4,
/// after each in the others): with "Add Vmin, Vmax" every volume record of
/// the subsystem is archived; without it but with "Add Qmin, Qmax" the
/// flowmeter volumes are (H1 and H2 only their first); with neither, none.
/// QM, VM, TD, MD: the options "Add Qmin, Qmax", "Add Vmin, Vmax", TEMP and
/// MASS difference control.
///
/// Every subsystem is closed by D1 D2 D3 D4 D5 C0 B0, the list by FF. A
/// temperature or pressure code never names a cold-source row. The table
/// wizard stores the list built over its rows as they stand (a row may have
/// been made a cold source since the generation); the resource wizard's
/// charge and the generation's check count the list as generated.

#include "images/imagecommon.h"

#include <QByteArray>
#include <QStringList>

/// The four options a wizard applies to the whole configuration.
struct TWizardFlags {
    bool bTempDiffContr = false; ///< temperature-difference row per heating subsystem
    bool bMassDiffContr = false; ///< mass-difference record per heating subsystem
    bool bAddVMinMax = false;    ///< Vmin and Vmax rows after the flowmeters
    bool bAddQMinMax = false;    ///< Qmin and Qmax records after the heats
};

/// The four options of a wizard (any type with members of these names).
template <typename Wizard> TWizardFlags wizardFlags(const Wizard &w)
{
    TWizardFlags f;
    f.bTempDiffContr = w.bTempDiffContr;
    f.bMassDiffContr = w.bMassDiffContr;
    f.bAddVMinMax = w.bAddVMinMax;
    f.bAddQMinMax = w.bAddQMinMax;
    return f;
}

/// Entries the 55-byte field holds before its end mark.
constexpr int kMaxArchEntries = kSystDescriptionLen - 1;
/// 0-based numbers of the next record of each kind; carried from one
/// subsystem to the next.
struct TArchCounters {
    int iV = 0;
    int iG = 0;
    int iT = 0;
    int iP = 0;
    int iQ = 0;
};

/// A row of a volume, temperature or pressure table as the list sees it:
/// the subsystem it stands in (0-based among the non-zero descriptors, in
/// the list's order; -1 none) and whether it may be archived (a cold-source
/// row measures nothing of its subsystem and is never named).
struct TArchRow {
    int iSubsyst = -1;
    bool bArchivable = true;
};
/// The rows of the three tables, in table order (row i is record i).
struct TArchRows {
    QList<TArchRow> volumes;
    QList<TArchRow> temps;
    QList<TArchRow> pressures;
};

/// Appends the archived parameters of the subsystem with descriptor `descr`
/// (`TSubsystDescr`: kind in the high nibble, scheme digit in the low one)
/// and its seven closing bytes to `list`, numbering from `counters`, which
/// it advances. `iNumTcs`/`iNumPcs` are the 0-based rows of the cold-source
/// temperature and pressure (0xFF: none). Descriptor 0 appends nothing; a
/// descriptor the wizards never write appends only the closing bytes.
void appendSubsystArchCodes(quint8 descr, const TWizardFlags &flags, quint8 iNumTcs, quint8 iNumPcs,
                            TArchCounters &counters, QByteArray &list);

/// Bytes the subsystem `descr` takes in the list, closing bytes included.
int subsystArchBytes(quint8 descr, const TWizardFlags &flags);

/// The whole list of a configuration.
struct TArchParamList {
    QByteArray bytes;       ///< every entry and the end mark 0xFF, however long
    int iEntries = 0;       ///< bytes before the end mark
    TArchCounters counters; ///< record numbers used of each kind
    /// The list fits the 55-byte field with its end mark and no code names
    /// a record past the 16th of its kind.
    bool bFits = false;
};

/// The list of the subsystems `subsystDescrs` (places 7 down to 0; the
/// first chosen resource sits at the highest used place) as the generation
/// numbers its rows: every kind by a running counter, temperatures and
/// pressures stepping over the cold-source rows `iNumTcs`/`iNumPcs`.
TArchParamList buildArchParamList(const quint8 (&subsystDescrs)[8], const TWizardFlags &flags, quint8 iNumTcs,
                                  quint8 iNumPcs);

/// The list of the same subsystems over the rows as they stand: each
/// volume, temperature and pressure code names a row of its own subsystem
/// (the first of its rows the table above takes, temperatures and pressures
/// passing over rows that may not be archived), so no code names a missing
/// row, a row of another subsystem or a cold-source row, whatever the user
/// made of the rows after the generation. A subsystem with fewer rows of a
/// kind than the table takes gets fewer codes. Masses and energies are
/// numbered from running counters, as the generation wrote their records.
/// With the rows as generated this is `buildArchParamList` above.
TArchParamList buildArchParamList(const quint8 (&subsystDescrs)[8], const TWizardFlags &flags,
                                  const TArchRows &rows);

/// Bytes of the list that the resource `sCode` takes (its descriptor:
/// `scheme::descrOfResource`); 0 for a text that is no resource code.
int resourceArchBytes(const QString &sCode, const TWizardFlags &flags);

/// Entries of the list (end mark not counted) that the resources `codes`
/// take together.
int archEntriesOfCodes(const QStringList &codes, const TWizardFlags &flags);
