#pragma once

#include "core/rules/refusal.h"
#include "core/rules/vehicle_values.h"
#include "core/state/record.h"

#include <string_view>

/// The deals of a post station. One that costs money is refused when the cash does not cover it.
namespace postStation {

/// What a deal of the station costs.
struct StationQuote {
    float cost = 0;
};

/// The highest vehicle level that this city's station can build for.
int maxLevelIn(std::string_view cityName);

/// What it costs to repair them all.
int repairCost(const RecordList& carts);
/// Whether the vehicle is short of its best condition.
bool isWorn(const Record& cart);

/// What a new vehicle of this type, built up to `maxLevel`, costs, or why it may not be bought.
Checked<StationQuote> checkBuy(std::string_view type, int maxLevel);
/// Checks, then puts a new vehicle into a slot.
[[nodiscard]] Checked<StationQuote> buy(int slot, std::string_view type, int maxLevel);
/// Sells the vehicles as one entry of the books.
void sell(const RecordList& carts);
/// What repairing the vehicles costs, or why it may not be done.
Checked<StationQuote> checkRepair(const RecordList& carts);
/// Checks, then brings the vehicles to their best condition.
[[nodiscard]] Checked<StationQuote> repair(const RecordList& carts);
/// What raising a vehicle to `level` costs, or why it may not be done.
Checked<StationQuote> checkUpgrade(const Record& cart, int level);
/// Checks, then raises a vehicle to `level`.
[[nodiscard]] Checked<StationQuote> upgrade(const Record& cart, int level);

} // namespace postStation
