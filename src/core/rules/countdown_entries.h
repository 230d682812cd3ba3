#pragma once

#include "core/state/enums/countdown_types.h"
#include "core/state/records/countdown.h"

#include <string_view>

/// The list of things that finish some days from now. The clock words them and settles those that fall due.
namespace countdownEntries {

/// Adds a countdown to the day `date`, and asks for the list to be worded again. A festival's has the festival's id
/// as `good`.
void add(CountDayType type, int date, std::string_view city = "", std::string_view good = "");

} // namespace countdownEntries
