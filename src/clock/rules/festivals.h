#pragma once

#include "core/rules/festival_goods.h"

/// Festivals, each of which halves the buying price of one group of goods.
namespace JieRiClass {

/// How many days a festival lasts.
inline constexpr int holidayLastTime = 180;

/// For each tick without a festival: one may begin, and must after a long wait.
void holidayCheck();
/// Ends the festival and takes its banners down.
void cleanAllHolidayBg();
/// Brings back the goods and banners of the festival that a loaded game was saved in.
void initCheckJieri();

} // namespace JieRiClass
