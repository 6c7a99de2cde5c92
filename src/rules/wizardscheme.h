#pragma once
/// \file wizardscheme.h
/// The scheme column of the table wizard (models 741 and 742 New Rules):
/// one picture per subsystem with its caption and the names of its pressure,
/// temperature and volume channels, taken from the row headers of the
/// wizard's tables. Two views: from the resource codes just generated, and
/// from the scheme code and subsystem names of a stored image. Sizes and
/// places differ a little between the models and the views.
///
/// A label reads the header of the next pressure and temperature row that is
/// not a cold-source or difference row; a header past the end of its table
/// reads as empty.

#include "scheme.h"

namespace scheme {

/// What the labels read of the wizard's tables.
struct TWizardTables {
    QStringList tempHeaders;  ///< vertical header texts of the temperature table
    QStringList pressHeaders; ///< of the pressure table
    QList<uchar> listTUsed;   ///< temperature rows the labels pass over
    QList<uchar> listPUsed;   ///< pressure rows the labels pass over
};

/// The view of the resource codes `codes` (in generation order) in the
/// wizard of `iDevType`; `captions` are the subsystems' captions in the same
/// order ("Heating1", "HWS1", …). A code that is no resource code gives an
/// empty place.
QList<TSchemePicture> wizardSchemeFromCodes(const QStringList &codes, const QStringList &captions,
                                            const TWizardTables &tables, int iDevType);

/// The view of the scheme code `iNumScheme` with the stored subsystem names
/// `systNames` (subsystem k's name at k) in the wizard of `iDevType`. A digit
/// 0xC … 0xF gives an empty place that uses up a name.
QList<TSchemePicture> wizardSchemeFromImage(quint32 iNumScheme, const QStringList &systNames,
                                            const TWizardTables &tables, int iDevType);

} // namespace scheme
