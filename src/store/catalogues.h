#pragma once
/// \file catalogues.h
/// The primary-device catalogues: "cfg/flowmeters.xml", "cfg/termometers.xml"
/// and "cfg/pressuremeters.xml" under the program directory, read once
/// at start into `g_listFlowmeters`, `g_listTermometers`, `g_listPressMeters`.
///
/// Elements act when they close, whatever their container names:
/// - flowmeters: "pulseWeight", "min", "max", "flow" then "endNomFlow" close a
///   flow entry; "nameDU" then "endDU" a nominal diameter; "endDev", whose text
///   is the name, a device;
/// - thermometers: a "dev" element with the attribute "name" holding
///   "NSCInd", "min", "max", "classPrecc", "lenghtDip" and "endDev";
/// - pressure meters: a "dev" element with "name" holding "limitsInd" and
///   "endDev".
/// A number or text an entry does not give keeps the value of the entry
/// before it (0 in a file's first entry; thermometer index 1); its lists
/// (pulse weights, flow entries, diameters, classes, immersion lengths)
/// start empty.
///
/// The file is decoded first: a byte-order mark decides, else the declared
/// encoding, else UTF-8 when the bytes are valid UTF-8, else the device
/// codepage; a declared encoding that is unknown or that the bytes do not
/// follow yields a log line and the file is read as undeclared. Then it is
/// parsed as a stream (no document tree), elements below the document
/// element acting as above.
///
/// A missing file, one that is no regular file (a named pipe would block
/// the start-up), is larger than 4 MiB, malformed or nested deeper than 64
/// elements leaves its list empty and yields a log line; so does a refused
/// value (a pressure meter's range index that is no number or outside 0 to
/// 2 becomes 0). Nothing here shows a dialog.

#include "images/catalogtypes.h"

#include <QList>
#include <QString>
#include <QStringList>

/// Reads a flowmeter catalogue into `*pList` (replaced). Returns log lines
/// (empty when the file was read without remarks).
QStringList readFlowmeters(const QString &sPath, QList<TFlowmeter> *pList);
/// Reads a thermometer catalogue into `*pList` (replaced).
QStringList readTermometers(const QString &sPath, QList<TTermometer> *pList);
/// Reads a pressure-meter catalogue into `*pList` (replaced).
QStringList readPressMeters(const QString &sPath, QList<TPressMeter> *pList);

/// Reads the three catalogues of `sBaseDir` + "/cfg/" into the global lists,
/// in the order flowmeters, thermometers, pressure meters. Returns the log
/// lines of all three.
QStringList readPrimaryDevices(const QString &sBaseDir);

/// Whether the catalogue of a device table (`typeTableFlowmeters`,
/// `typeTableTermometers`, `typeTablePressuremeters`) is a file in "cfg/" of
/// the program directory: the editors and wizards offer its lists only then.
bool catalogueFileExists(int iDeviceTable);
