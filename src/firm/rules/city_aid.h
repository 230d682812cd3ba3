#pragma once

#include "core/state/record.h"

/// The envoy turns money into contribution, month by month, in as many cities as their charm allows.
namespace ShanghaoYuanzhuWindowClass {

/// The number of slots.
inline constexpr int YuanzhuMax = 5;
/// The charm that opens one of them.
inline constexpr int EveryYuanzhuByMeili = 10;

/// How many slots an envoy of that charm opens.
int MeiliToYuanzhuMax(int Meili);
/// The envoy's charm; 0 without one.
int ShizheMeili();
/// The progress, in percent, that an envoy of that business skill makes in each city every month.
float YuanzhuEffect(int Shangxue);
/// The progress that the envoy in office makes in each city this month, as the window promises and the month gives.
float monthlyProgress();

/// What aid to a city costs every month; nothing for "none".
int YuanzhuCostMonth(std::string_view CityName);
/// The same over all open slots.
int RetuanTotalCostMonth();
/// The city of each open slot, "none" for an empty one.
StringList YuanzhuCityList();

/// Creates the slots, or empties those that the envoy can no longer serve, and tells which city lost its aid and why.
void YuanzhuDataInit();
/// The month's aid. A city that the cash does not cover is passed over.
void YuanzhuCheck();

} // namespace ShanghaoYuanzhuWindowClass
