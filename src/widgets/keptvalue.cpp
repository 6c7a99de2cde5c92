/*
 * Remembers, as two dynamic properties on the spin box, the value handed to `show` and what the
 * box showed afterwards.
 */
#include "keptvalue.h"

#include <QDoubleSpinBox>
#include <QVariant>

#include <cmath>

namespace keptvalue {

namespace {
const char *const kStored = "keptStoredValue";
const char *const kShown = "keptShownValue";
} // namespace

void show(QDoubleSpinBox *pSpin, double dStored)
{
    if (std::isfinite(dStored))
        pSpin->setValue(dStored);
    pSpin->setProperty(kStored, dStored);
    pSpin->setProperty(kShown, pSpin->value());
}

double value(const QDoubleSpinBox *pSpin)
{
    const QVariant stored = pSpin->property(kStored);
    const QVariant shown = pSpin->property(kShown);
    // Both properties must exist and the box must still show what it showed after `show`;
    // otherwise the user's edit wins.
    if (stored.isValid() && shown.isValid() && shown.toDouble() == pSpin->value())
        return stored.toDouble();
    return pSpin->value();
}

} // namespace keptvalue
