#pragma once
/// Firmware images of our own for the update tests, in the calculators'
/// record framing: ":/testfirmware/<name>" for every image name the program
/// asks for. "741" holds three records of 10, 0 and 300 data bytes; the
/// second record of "742(TU2015)" begins like the end sequence 00 07 02.

#include <QByteArray>
#include <QString>

/// The directory of the test images (registers them on first use).
QString testFirmwareDirectory();
/// The bytes of test image `sName`.
QByteArray testFirmwareImage(const QString &sName);
