#pragma once

#include "core/rules/vehicle_values.h"
#include "core/state/record.h"

#include <string_view>

/// The deals of a post station. One that costs money refuses, with an alert, what the cash does not cover.
namespace postStation {

/// The highest vehicle level that this city's station can build for.
int maxLevelIn(std::string_view cityName);

/// What it costs to repair them all.
int repairCost(const RecordList& carts);
/// Whether the vehicle is short of its best condition.
bool isWorn(const Record& cart);

/// Puts a new vehicle into a slot.
[[nodiscard]] bool buy(int slot, std::string_view type, int maxLevel);
/// Sells the vehicles as one entry of the books.
void sell(const RecordList& carts);
/// Brings the vehicles to their best condition.
[[nodiscard]] bool repair(const RecordList& carts);
/// Raises a vehicle to `level`.
[[nodiscard]] bool upgrade(const Record& cart, int level);

} // namespace postStation
