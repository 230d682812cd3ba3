#pragma once

#include "core/state/record.h"

#include <string_view>

/// Festivals, each of which halves the buying price of one group of goods.
namespace JieRiClass {

/// The goods of the latest festival. It is not saved, and outlasts the festival.
inline StringList holidayGoods;

/// Whether a running festival makes this good cheaper.
bool isFestivalGood(std::string_view goodName);
/// What the player pays for one unit whose market price is `oldValue`.
int returnHolidayPrice(int oldValue, std::string_view goodName);

} // namespace JieRiClass
