#pragma once

#include "core/rules/vehicle_values.h"
#include "core/state/record.h"

#include <string_view>

// What vehicles cost to buy, improve and mend, and what they fetch.

namespace YizhanBuyWindowClass {
/// The highest level that the post station of a city of this rank can build for; 0 in the capital.
int ReturnZaijuMaxLvWithRank(std::string_view CityRank);
} // namespace YizhanBuyWindowClass

namespace YizhanSubWindowClass {
/// The cost of a full repair.
int ReturnZaijuXiuliCost(const Record& cart);
} // namespace YizhanSubWindowClass
