#pragma once
/// \file spinboxvalue.h
/// A stored number shown in a spin box that may not hold it as it is (out of
/// its range, more decimals than it shows, infinite or not a number): the
/// box shows what it can, and holds exactly what it shows, which is what
/// accepting the window stores.

class QDoubleSpinBox;

namespace spinboxvalue {

/// Gives `dStored` to `pSpin`, which holds it in its range and rounds it to
/// its decimals; a NaN, which it cannot show, leaves it as it was. A
/// negative zero, shown as a zero without a sign, is held as 0.
void showStored(QDoubleSpinBox *pSpin, double dStored);

} // namespace spinboxvalue
