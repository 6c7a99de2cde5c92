#pragma once
/// \file catalogrules.h
/// What the primary-device catalogues offer a row of an editor's device
/// tables, and what a choice from them fills in. No widgets: the editors put
/// these lists into their cell combos and these values into their cells.
///
/// Names are compared exactly, after the row's name is cut at its first zero
/// character and its white space simplified (`textBeforeNull`). The
/// thermometer "Тхи" and the pressure meters "Рхи" and "Конст" are markers of
/// the catalogues, never offered as devices.

#include "images/catalogtypes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace catalogrules {

/// The text up to its first zero character, white space simplified.
QString textBeforeNull(const QString &sText);
/// A catalogue number as the editors show it: six significant digits, more
/// where six would not read back as the catalogue's number.
QString numberText(double dValue);

/// Thermometer and pressure-meter entries that are markers, not devices.
bool isMarkerTermometer(const QString &sName);
bool isMarkerPressMeter(const QString &sName);

/// Catalogue positions offered by a name combo, in catalogue order (markers left out).
QList<int> termometerChoices(const QList<TTermometer> &list);
QList<int> pressMeterChoices(const QList<TPressMeter> &list);

QStringList flowmeterNames(const QList<TFlowmeter> &list);
QStringList termometerNames(const QList<TTermometer> &list);
QStringList pressMeterNames(const QList<TPressMeter> &list);

/// DU values of every flowmeter named `sName`, in decimal.
QStringList duItems(const QList<TFlowmeter> &list, const QString &sName);
/// Nominal flows of the DU entries `iDU` of the flowmeters named `sName`.
QStringList nomFlowItems(const QList<TFlowmeter> &list, const QString &sName, int iDU);
/// Pulse weights of the nominal-flow entries whose flow differs from `dFlow` by less than 1e-6.
QStringList pulseWeightItems(const QList<TFlowmeter> &list, const QString &sName, int iDU, double dFlow);

/// The thermometer whose class and dip lengths a row offers: the first entry
/// named `sName`, or the first entry of the catalogue; -1 for an empty catalogue.
int termometerFor(const QList<TTermometer> &list, const QString &sName);
QStringList classItems(const QList<TTermometer> &list, const QString &sName);
QStringList lengthItems(const QList<TTermometer> &list, const QString &sName);

/// The catalogue lists a device cell offers.
enum TListKind : quint8 {
    listFlowmeterNames,
    listDiameters,    ///< of the row's flowmeter
    listNominalFlows, ///< of its diameter
    listPulseWeights, ///< of its nominal flow
    listTermometerNames,
    listClasses, ///< of the row's thermometer
    listLengths, ///< immersion lengths of the row's thermometer
    listPressMeterNames,
};
/// The three catalogues.
struct TCatalogues {
    const QList<TFlowmeter> &flowmeters;
    const QList<TTermometer> &termometers;
    const QList<TPressMeter> &pressMeters;
};
/// What a list offers and where it opens.
struct TListItems {
    QStringList items;
    bool bFirstItem = false; ///< it opens at its first entry, not at the cell's text
};
/// The list `kind` of a row naming the device `sName` (cut by
/// textBeforeNull), the diameter `iDU` and the nominal flow `dFlow`. With
/// `bMarkers` the name lists hold every entry, the markers too (the table
/// wizard gives their places roles); without, only the devices.
TListItems listItems(TListKind kind, const TCatalogues &c, const QString &sName, int iDU, double dFlow,
                     bool bMarkers);

/// What choosing a nominal flow fills: Min, Max and the first pulse weight.
struct TFlowFill {
    bool bFound = false;
    QString sMin;
    QString sMax;
    QString sPulseWeight;
};
/// The nominal-flow entry of `sName`/`iDU` whose flow differs from `dFlow` by
/// less than 1e-6 (the last match when there are several).
TFlowFill nominalFlowFill(const QList<TFlowmeter> &list, const QString &sName, int iDU, double dFlow);

/// Nominal consumption shown for a stored flowmeter: the flow of the first
/// entry of `sName`/`iDU` whose maximum differs from `fMax` by less than
/// 1e-6; empty when none does.
QString nominalConsumption(const QList<TFlowmeter> &list, const QString &sName, int iDU, float fMax);

/// What choosing a thermometer fills: its NSC index, Min, Max, first class and length.
struct TTermometerFill {
    int iNsc = 0;
    QString sMin;
    QString sMax;
    QString sClass;
    QString sLength;
};
TTermometerFill termometerFill(const TTermometer &t);

} // namespace catalogrules
