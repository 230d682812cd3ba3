#pragma once

#include "core/state/enums/countdown_types.h"
#include "core/state/records/countdown.h"

#include <string_view>

/// Things that finish some days from now. What each does when it comes due is the clock's (`EventClass`).
namespace CountDaysClass {

/// What a countdown, or the event it turns into, is for.
enum class Kind { betrothal, publicity, priceWar, rumour, research, festival, unknown };
Kind kindOf(const Record& entry);

/// Starts a countdown to the day `Date`. A festival's has the festival's id as `GoodName`.
void AddNewCount(CountDayType Type, int Date, std::string_view City = "", std::string_view GoodName = "");

/// Turns the countdowns that are due into events, and words the others.
void Refresh();

} // namespace CountDaysClass
