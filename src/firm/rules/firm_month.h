#pragma once

#include <cstdint>
#include <string_view>

namespace firmTool {

/// The firms' month: every firm gains control of the goods it has started, and the player's firm settles its books.
void FirmsDataUpdate();
/// Pays the month's commission, then charges its upkeep.
void FirmBalanceMonthly();

/// The player's monthly commission in a city. It is paid on all control held, with or without a branch.
int MonthIncome(std::string_view CityName);
std::int64_t TotalCityIncome();
/// The monthly upkeep of the goods that the player has started in a city.
int MonthCost(std::string_view CityName);
std::int64_t TotalCityCost();

} // namespace firmTool
