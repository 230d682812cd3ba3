#pragma once

#include "core/state/record.h"

namespace dataToolClass {

/// An employee leaves the staff at once: their post falls vacant, the treasure they held goes back to the store, and
/// the month's forecast is to be worked out again.
void dismissEmployee(const Record& employee);

} // namespace dataToolClass
