#pragma once

#include "core/state/record.h"

#include <string_view>

/// Festivals, each of which halves the buying price of one group of goods.
namespace JieRiClass {

/// How many days a festival lasts.
inline constexpr int holidayLastTime = 180;

/// The goods of the latest festival. It is not saved, and outlasts the festival.
inline StringList holidayGoods;

/// For each tick without a festival: one may begin, and must after a long wait.
void holidayCheck();
/// Ends the festival and takes its banners down.
void cleanAllHolidayBg();
/// Brings back the goods and banners of the festival that a loaded game was saved in.
void initCheckJieri();

/// Whether `id` names one of the festivals.
bool isFestival(std::string_view id);
/// Whether a running festival makes this good cheaper.
bool isFestivalGood(std::string_view goodName);
/// What the player pays for one unit whose market price is `oldValue`.
int returnHolidayPrice(int oldValue, std::string_view goodName);
/// The key of the text that says what a festival does; empty for an id that names none.
std::string_view returnJieriEffect(std::string_view holidayName);

} // namespace JieRiClass
