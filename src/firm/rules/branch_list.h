#pragma once

#include "core/state/record.h"

namespace ShanghaoListWindowClass {

/// The player's monthly commission in a city.
int getCityYongJin(const Record& city);
/// The player's share of its market, in percent.
float getCityRate(const Record& city);

/// The cities where the player has a branch, in their stored order.
RecordList branchCities();

} // namespace ShanghaoListWindowClass
