#pragma once
/// \file passportappendix.h
/// Appendix A of the device passport as one HTML text: designation and
/// title, the archived parameters of every subsystem, the organisation that
/// configured the device, Table 1 (measured parameters), Table 2 (season
/// data), Table 3 (primary meters) and the date of configuring.
///
/// Plain functions over a `TDocImage`; texts of the image and of the user
/// are HTML-escaped, and every look-up by a stored index stays inside its
/// table (an empty name, a dash cell or no row instead of another record).

#include "docimage.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace docs {

/// Archived parameters per subsystem (0, 1, … in stream order): five lists
/// of entry texts, volumes, temperatures, pressures, masses, energies.
using TArchiveParamLists = QMap<int, QList<QStringList>>;

/// The organisation details printed in the appendix.
struct TOrganizationTexts {
    QString sName;
    QString sAddress;
    QString sTel;
    QString sEmail;
};

class QPassportAppendix
{
    Q_DECLARE_TR_FUNCTIONS(QPassportAppendix)

public:
    /// The whole appendix; `bComplex` selects a measurement complex, else a
    /// heat meter. `sDateCfg` is the date the configuration was stored.
    static QString html(const TDocImage &img, bool bComplex, const TOrganizationTexts &org,
                        const QString &sDateCfg);

    /// "ZEBK.739264.615-01 PS" (complex) or "ZEBK.739364.101 PS" (heat meter), translated.
    static QString designation(const TDocModel &m, bool bComplex);

    /// Walk of the archived-parameter stream into entry texts (plain text).
    static TArchiveParamLists archiveParamLists(const TDocImage &img);
    /// The "Archive parameters list" table and the configuration CRC.
    static QString htmlArchiveParamList(const TDocImage &img, const TArchiveParamLists &lists);

    /// Table 1: the two header rows and the body rows.
    static QString measParamsHeader();
    static QString measParams(const TDocImage &img);

    /// Table 3: the header row and the body rows.
    static QString primaryMetersHeader();
    static QString primaryMeters(const TDocImage &img);
};

} // namespace docs
