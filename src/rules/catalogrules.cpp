/*
 * Answers what the flowmeter, thermometer and pressure-meter catalogues offer a device row, and
 * what a choice from them fills in. Flowmeter lookups match the name exactly and the DU as an
 * integer, through forEachDu, so every flowmeter entry with that name contributes. Nominal flows
 * are matched within an absolute 1e-6. numberText writes catalogue doubles as texts that read back
 * as the same number, so a flow picked by its text finds its entry again. The thermometer and
 * pressure-meter name lists leave out the marker entries; the position lists from
 * termometerChoices and pressMeterChoices map a combo index back to a catalogue index. listItems
 * routes a list kind to these helpers.
 */
#include "catalogrules.h"

#include <QLocale>
#include <cmath>

namespace catalogrules {

namespace {

// The tolerance is absolute, not relative: 1234.567 and 1234.5670000005 match, but 1234.567 and
// 1234.568 do not.
constexpr double kFlowTolerance = 1e-6;

bool near(double a, double b)
{
    return std::fabs(a - b) < kFlowTolerance;
}

/// Calls `f` for every DU entry `iDU` of every flowmeter named `sName`.
template <typename F> void forEachDu(const QList<TFlowmeter> &list, const QString &sName, int iDU, F f)
{
    // Each flowmeter with this name is searched, not only the first, so duplicate names pool their
    // DU entries.
    for (const TFlowmeter &fm : list) {
        if (fm.sName != sName)
            continue;
        for (const TFlowmeterDU &du : fm.listDU)
            if (int(du.iDU) == iDU)
                f(du);
    }
}

} // namespace

QString textBeforeNull(const QString &sText)
{
    const int i = sText.indexOf(QChar(0));
    // The text is cut before it is simplified, so "ab" followed by a zero and "  cd" gives "ab",
    // and nothing after the zero reaches simplified.
    return (i < 0 ? sText : sText.left(i)).simplified();
}

QString numberText(double dValue)
{
    // Six significant digits where they give the catalogue's number back,
    // all it takes otherwise: a nominal flow chosen by its text must find
    // its own entry again (1234.567, not 1234.57).
    const QString s = QString::number(dValue, 'g', 6);
    return s.toDouble() == dValue ? s : QString::number(dValue, 'g', QLocale::FloatingPointShortest);
}

bool isMarkerTermometer(const QString &sName)
{
    // The comparison is exact, so a name that still carries padding is no marker; names are cut by
    // textBeforeNull first.
    return sName == QString::fromUtf8("Тхи");
}

bool isMarkerPressMeter(const QString &sName)
{
    return sName == QString::fromUtf8("Рхи") || sName == QString::fromUtf8("Конст");
}

QList<int> termometerChoices(const QList<TTermometer> &list)
{
    QList<int> positions;
    // Entry k of the result belongs to the k-th name of termometerNames, so a combo index k maps
    // back to catalogue position positions.at(k).
    for (int i = 0; i < list.size(); ++i)
        if (!isMarkerTermometer(list.at(i).sName))
            positions << i;
    return positions;
}

QList<int> pressMeterChoices(const QList<TPressMeter> &list)
{
    QList<int> positions;
    for (int i = 0; i < list.size(); ++i)
        if (!isMarkerPressMeter(list.at(i).sName))
            positions << i;
    return positions;
}

QStringList flowmeterNames(const QList<TFlowmeter> &list)
{
    QStringList names;
    for (const TFlowmeter &f : list)
        names << f.sName;
    return names;
}

QStringList termometerNames(const QList<TTermometer> &list)
{
    QStringList names;
    // Built from termometerChoices, so the names keep the same order as the positions.
    for (int i : termometerChoices(list))
        names << list.at(i).sName;
    return names;
}

QStringList pressMeterNames(const QList<TPressMeter> &list)
{
    QStringList names;
    for (int i : pressMeterChoices(list))
        names << list.at(i).sName;
    return names;
}

QStringList duItems(const QList<TFlowmeter> &list, const QString &sName)
{
    QStringList items;
    // A DU is listed once for each matching entry, so two same-named flowmeters with the same DU
    // show it twice.
    for (const TFlowmeter &fm : list)
        if (fm.sName == sName)
            for (const TFlowmeterDU &du : fm.listDU)
                items << QString::number(du.iDU);
    return items;
}

QStringList nomFlowItems(const QList<TFlowmeter> &list, const QString &sName, int iDU)
{
    QStringList items;
    forEachDu(list, sName, iDU, [&](const TFlowmeterDU &du) {
        for (const TNomFlow &nf : du.listNomFlow)
            items << numberText(nf.dFlow);
    });
    return items;
}

QStringList pulseWeightItems(const QList<TFlowmeter> &list, const QString &sName, int iDU, double dFlow)
{
    QStringList items;
    forEachDu(list, sName, iDU, [&](const TFlowmeterDU &du) {
        for (const TNomFlow &nf : du.listNomFlow)
            if (near(nf.dFlow, dFlow))
                items << nf.listPulseWeight;
    });
    return items;
}

int termometerFor(const QList<TTermometer> &list, const QString &sName)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).sName == sName)
            return i;
    // An unknown name falls back to the first catalogue entry, so the class and length lists come
    // from that entry.
    return list.isEmpty() ? -1 : 0;
}

QStringList classItems(const QList<TTermometer> &list, const QString &sName)
{
    const int i = termometerFor(list, sName);
    return i < 0 ? QStringList() : list.at(i).listClassPrecc;
}

QStringList lengthItems(const QList<TTermometer> &list, const QString &sName)
{
    QStringList items;
    const int i = termometerFor(list, sName);
    if (i >= 0)
        for (qint16 len : list.at(i).listLenghtDip)
            items << QString::number(len);
    return items;
}

TListItems listItems(TListKind kind, const TCatalogues &c, const QString &sName, int iDU, double dFlow,
                     bool bMarkers)
{
    TListItems list;
    switch (kind) {
    case listFlowmeterNames:
        list.items = flowmeterNames(c.flowmeters);
        break;
    case listDiameters:
        list.items = duItems(c.flowmeters, sName);
        break;
    case listNominalFlows:
        list.items = nomFlowItems(c.flowmeters, sName, iDU);
        // Nominal flows and lengths open at their first entry; the other lists open at the cell's
        // text.
        list.bFirstItem = true;
        break;
    case listPulseWeights:
        list.items = pulseWeightItems(c.flowmeters, sName, iDU, dFlow);
        break;
    case listTermometerNames:
        if (bMarkers) {
            // With markers, list index k equals catalogue position k.
            for (const TTermometer &t : c.termometers)
                list.items << t.sName;
        } else {
            list.items = termometerNames(c.termometers);
        }
        break;
    case listClasses:
        list.items = classItems(c.termometers, sName);
        break;
    case listLengths:
        list.items = lengthItems(c.termometers, sName);
        list.bFirstItem = true;
        break;
    case listPressMeterNames:
        if (bMarkers) {
            for (const TPressMeter &p : c.pressMeters)
                list.items << p.sName;
        } else {
            list.items = pressMeterNames(c.pressMeters);
        }
        break;
    }
    return list;
}

TFlowFill nominalFlowFill(const QList<TFlowmeter> &list, const QString &sName, int iDU, double dFlow)
{
    TFlowFill fill;
    forEachDu(list, sName, iDU, [&](const TFlowmeterDU &du) {
        for (const TNomFlow &nf : du.listNomFlow) {
            if (!near(nf.dFlow, dFlow))
                continue;
            // There is no break, so later matches overwrite earlier ones and the last matching
            // entry wins.
            fill.bFound = true;
            fill.sMin = numberText(nf.dMin);
            fill.sMax = numberText(nf.dMax);
            // value(0) gives an empty text when the entry has no pulse weights.
            fill.sPulseWeight = nf.listPulseWeight.value(0);
        }
    });
    return fill;
}

QString nominalConsumption(const QList<TFlowmeter> &list, const QString &sName, int iDU, float fMax)
{
    for (const TFlowmeter &fm : list) {
        if (fm.sName != sName)
            continue;
        for (const TFlowmeterDU &du : fm.listDU) {
            if (int(du.iDU) != iDU)
                continue;
            // The record holds a single-precision copy of the catalogue's
            // maximum: compared as such, 100.1 finds 100.1.
            for (const TNomFlow &nf : du.listNomFlow)
                if (near(double(float(nf.dMax)), double(fMax)))
                    return numberText(nf.dFlow);
        }
    }
    // Empty when no flowmeter, DU or maximum matches.
    return QString();
}

TTermometerFill termometerFill(const TTermometer &t)
{
    TTermometerFill fill;
    fill.iNsc = t.iNSCInd;
    fill.sMin = numberText(t.dMin);
    fill.sMax = numberText(t.dMax);
    fill.sClass = t.listClassPrecc.value(0);
    // Empty lists give empty texts: value(0) for the class, and an explicit check for the length,
    // since first() needs an element.
    fill.sLength = t.listLenghtDip.isEmpty() ? QString() : QString::number(t.listLenghtDip.first());
    return fill;
}

} // namespace catalogrules
