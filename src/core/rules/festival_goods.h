#pragma once

#include "core/state/record.h"

#include <string_view>

/// The festivals and the goods that each makes cheaper. When they begin and end is the clock's.
namespace JieRiClass {

/// Whether `id` names one of the festivals.
bool isFestival(std::string_view id);
/// The goods of the festival `id`; none for an id that names none.
const StringList* festivalGoods(std::string_view id);
/// Whether a running festival makes this good cheaper.
bool isFestivalGood(std::string_view goodName);
/// What the player pays for one unit whose market price is `oldValue`.
int returnHolidayPrice(int oldValue, std::string_view goodName);
/// The key of the text that says what a festival does; empty for an id that names none.
std::string_view returnJieriEffect(std::string_view holidayName);

} // namespace JieRiClass
