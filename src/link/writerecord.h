#pragma once
/// \file writerecord.h
/// What a configuration write sent, as the link saw it go out and come
/// back: all that tells whether a write that failed may have changed the
/// device.

/// The blocks of a configuration write the device acknowledged, and whether
/// a write frame went out that got no whole answer of its own (nothing, a
/// damaged one, or the write stopped while waiting for it): the device may
/// have taken that one. A block whose frame never went out (the line could
/// not be brought back in step before it, the port would not open), or went
/// out only to be refused or answered busy, changed nothing.
struct TWriteRecord {
    int iAccepted = 0;
    bool bUnknown = false;

    /// The device may now hold part of the configuration.
    bool mayBePartial() const { return iAccepted > 0 || bUnknown; }
};
