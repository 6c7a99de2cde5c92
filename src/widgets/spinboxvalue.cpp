#include "spinboxvalue.h"

#include <QDoubleSpinBox>

#include <cmath>

namespace spinboxvalue {

void showStored(QDoubleSpinBox *pSpin, double dStored)
{
    if (std::isnan(dStored))
        return;
    pSpin->setValue(dStored);
    // A number that rounds to a negative zero (-0.001) is shown as "0.00".
    if (pSpin->value() == 0.0)
        pSpin->setValue(0.0);
}

} // namespace spinboxvalue
