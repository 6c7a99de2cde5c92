#pragma once
/// \file devicecheck.h
/// What the main window's device commands decide from the connected
/// device's calibration block: whether a configuration suits the device
/// before it is written, and the calibration constants as the text the
/// calibration read-out puts on the clipboard.

#include "calibrconst.h"

#include <QString>

/// Outcome of the compatibility check of a configuration and a device.
struct TConfigCheck {
    enum Kind {
        Ok,
        TooManyInputs, ///< a channel uses an input the device does not have
        OldInterface,  ///< a "no water" volume channel needs a newer interface
    };
    Kind kind = Ok;
    int iSensorKind = 0;  ///< TooManyInputs: 0 flowmeters, 1 thermometers, 2 pressure meters
    int iAllowed = 0;     ///< TooManyInputs: inputs of that kind the device has
    quint16 iVersion = 0; ///< OldInterface: the image's interface version
    /// OldInterface: the oldest version that takes the channel (1.18 on a
    /// 742 under New Rules, 4.9 on a 741), major times 256 plus minor.
    quint16 iNeeded = 0;
    bool ok() const { return kind == Ok; }
};

/// Checks the global record of `iDevType` against the input counts of the
/// connected device (`limits`, bytes 49 to 51 of its calibration block):
/// every channel in use that sits on a physical input must find that input
/// on the device (slot 0 of its sources holds the input number less one, a
/// negative byte none), and on a 742 under New Rules or a 741 a "no water"
/// volume channel needs interface 1.18 or 4.9. The first refusal is
/// returned. A 743 and any other type always pass.
TConfigCheck checkConfigFor(int iDevType, const TCalibrConst &limits);

/// The calibration constants of the connected device as tab-separated text
/// with the labels of the paper forms (model 743, either 742, or 741); an
/// empty text for another type. Numbers are written as "%.7g" writes them.
QString calibrationText(int iDevType, const TCalibrConst &calibr741, const TCalibrConst &calibr742,
                        const TCalibrConst743 &calibr743);
