// The primary-device catalogues: the first byte picks the reader
// (flowmeters, thermometers, pressure meters), the rest is the file. The
// lists read are then offered as the editors and wizards offer them.
#include "fuzzinput.h"

#include "rules/catalogrules.h"
#include "store/catalogues.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Every run writes to this same path, so each run's file replaces the previous one's.
QString tempFile()
{
    // Static, so the directory is made once per process and reused by every run.
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("catalogue.xml"));
}

/// At most this many entries of a list are offered: enough to reach every
/// rule, few enough to keep a run fast on a long catalogue.
constexpr int kOffered = 8;

void offerFlowmeters(const QList<TFlowmeter> &list)
{
    // Empty thermometer and pressure-meter lists complete the catalogue set, so the list kinds are
    // asked of a set holding only this file's flowmeters.
    const QList<TTermometer> noTermometers;
    const QList<TPressMeter> noPressMeters;
    const catalogrules::TCatalogues all{list, noTermometers, noPressMeters};
    catalogrules::flowmeterNames(list);
    // Each level (device, diameter, nominal flow) is cut to its first kOffered entries, so at most
    // 8×8×8 flow entries are offered however long the file is.
    for (const TFlowmeter &dev : list.mid(0, kOffered)) {
        catalogrules::duItems(list, dev.sName);
        for (const TFlowmeterDU &du : dev.listDU.mid(0, kOffered)) {
            catalogrules::nomFlowItems(list, dev.sName, du.iDU);
            for (const TNomFlow &nom : du.listNomFlow.mid(0, kOffered)) {
                catalogrules::pulseWeightItems(list, dev.sName, du.iDU, nom.dFlow);
                catalogrules::nominalFlowFill(list, dev.sName, du.iDU, nom.dFlow);
                catalogrules::nominalConsumption(list, dev.sName, du.iDU, float(nom.dMax));
                // Each list kind from the flowmeter names to the pressure-meter names is asked
                // for, with the last argument true for even k and false for odd k.
                for (int k = catalogrules::listFlowmeterNames; k <= catalogrules::listPressMeterNames; ++k)
                    catalogrules::listItems(catalogrules::TListKind(k), all, dev.sName, du.iDU, nom.dFlow,
                                            k % 2 == 0);
            }
        }
    }
}

void offerTermometers(const QList<TTermometer> &list)
{
    catalogrules::termometerNames(list);
    catalogrules::termometerChoices(list);
    for (const TTermometer &dev : list.mid(0, kOffered)) {
        // A thermometer read with an index outside 1 to 6 fails the run instead of being offered.
        fuzzinput::require(dev.iNSCInd >= 1 && dev.iNSCInd <= 6, "a thermometer's NSC index is one offered");
        catalogrules::classItems(list, dev.sName);
        catalogrules::lengthItems(list, dev.sName);
        catalogrules::termometerFor(list, dev.sName);
        catalogrules::termometerFill(dev);
    }
}

void offerPressMeters(const QList<TPressMeter> &list)
{
    catalogrules::pressMeterNames(list);
    catalogrules::pressMeterChoices(list);
    // Only the range index is checked per device here; no per-device rule is called.
    for (const TPressMeter &dev : list.mid(0, kOffered))
        fuzzinput::require(dev.iLimitsInd <= 2, "a pressure meter's range index is one offered");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzinput::TInput in(data, size);
    // Taken modulo 3, so a byte of 5, for example, gives 2 and picks the pressure meters.
    const int iKind = in.byte() % 3;
    const QByteArray xml = in.rest();
    QFile f(tempFile());
    // Truncate keeps a shorter input from leaving the previous run's tail in the file.
    fuzzinput::require(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(xml) == xml.size(),
                       "the driver's scratch file is written");
    f.close();
    if (iKind == 0) {
        QList<TFlowmeter> list;
        // The reader's result is not checked; whatever list it leaves is offered.
        readFlowmeters(f.fileName(), &list);
        offerFlowmeters(list);
    } else if (iKind == 1) {
        QList<TTermometer> list;
        readTermometers(f.fileName(), &list);
        offerTermometers(list);
    } else {
        QList<TPressMeter> list;
        readPressMeters(f.fileName(), &list);
        offerPressMeters(list);
    }
    return 0;
}
