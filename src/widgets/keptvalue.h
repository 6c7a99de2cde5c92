#pragma once
/// \file keptvalue.h
/// A stored number shown in a spin box that cannot hold it as it is (out of
/// its range, more decimals than it shows, infinite or not a number) is kept
/// as stored unless the user changes what the box shows: an unedited accept
/// rewrites the bytes it loaded.

class QDoubleSpinBox;

namespace keptvalue {

/// Shows `dStored` in `pSpin` (which rounds and bounds it; a value that is
/// not finite leaves the box as it is) and remembers it with what the box
/// then shows.
void show(QDoubleSpinBox *pSpin, double dStored);

/// The value to store: the one `show` was given while the box still shows
/// what it showed then, else the box's own value.
double value(const QDoubleSpinBox *pSpin);

} // namespace keptvalue
