#pragma once
/// \file programmingmap.h
/// The programming map: title block, section 1 (primary converters, scheme
/// code) and the configuration tables 2.1 to 2.13, as one HTML text.
///
/// Plain functions over a `TDocImage`; nothing here reads a global record
/// or shows a window. Every text of the image and of "cfg/tech.ini" is
/// HTML-escaped; every look-up by a stored index is bounded and gives the
/// dash (or an empty cell) instead of another record's bytes.

#include "docimage.h"
#include "images/connparam.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace docs {

/// Table kinds of the configuration tables.
enum TMapTableKind : int {
    mapVolumes = 0,      ///< 2.1 pulse inputs
    mapTemperatures = 1, ///< 2.2
    mapPressures = 2,    ///< 2.3
    mapMasses = 3,       ///< 2.4
    mapEnergies = 4,     ///< 2.5
    mapSubsystems = 5,   ///< 2.9
    mapArchived = 6,     ///< 2.10
};

class QProgrammingMap
{
    Q_DECLARE_TR_FUNCTIONS(QProgrammingMap)

public:
    /// The whole map. `steelTypes` is the steel list of "cfg/tech.ini"
    /// (printed for the calculation banks of a 743).
    static QString html(const TDocImage &img, const QConnParam &conn, const QStringList &steelTypes);

    /// Body rows of a configuration table; empty for a kind outside 0..6.
    static QString configTable(const TDocImage &img, int iTableKind);
    /// Header row of a configuration table (follows its caption).
    static QString configHeader(const TDocImage &img, int iTableKind);

    /// Rows of section 1 after the heat meter: flowmeters, thermometers,
    /// pressure meters in use, each "name №serial" (flowmeters with the
    /// pulse output). Plain text, not escaped.
    static QStringList primaryConverterList(const TDocImage &img);

    /// 2.7: body rows of the changed days.
    static QString changedDays(const TDocImage &img);
    /// 2.8: body rows of the tariff switching table.
    static QString tariffTable(const TDocImage &img);
    /// Header rows of 2.7 and 2.8.
    static QString changedDaysHeader();
    static QString tariffHeader();

    /// 2.6 (743): the header row with one column per calculation bank in use.
    static QString appendixParamsHeader(const TDocImage &img);
    /// 2.6 (743): the 20 parameter rows, one column per bank in use.
    static QString appendixParams(const TDocImage &img, const QStringList &steelTypes);

    /// The texts of the model's type codes in the "Type channel" column.
    static QStringList volumeTypeTexts(const TDocModel &m);
    static QStringList temperatureTypeTexts(const TDocModel &m);
    static QStringList pressureTypeTexts(const TDocModel &m);
    static QStringList massTypeTexts(const TDocModel &m);
    static QStringList energyTypeTexts(const TDocModel &m);
};

/// The steel list of "cfg/tech.ini" (settingsfiles::readSteelTypes), a
/// missing key reading "i-" and the map's translated "No value"; a file that
/// is no regular file gives none, and `*pLog` the line that says so.
QStringList readSteelTypes(const QString &sPath, QStringList *pLog = nullptr);

} // namespace docs
