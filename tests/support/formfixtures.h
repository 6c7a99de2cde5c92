#pragma once
/// Rows of a form state (images/formstate.h) for the writer tests.

#include "rules/formstate.h"

namespace formfixtures {

/// A parameter row: its cell texts, type entry, source entry and emergency mode.
inline form::TParamRow row(const QStringList &cells, int iType, int iSource = form::kNoCombo,
                           int iEmergency = 0, const QString &sEmergencyText = QString())
{
    form::TParamRow r;
    r.cells = cells;
    r.iType = iType;
    r.iSource = iSource;
    r.iEmergency = iEmergency;
    r.sEmergencyText = sEmergencyText;
    return r;
}

} // namespace formfixtures
