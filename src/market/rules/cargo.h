#pragma once

// The goods that the player owns, in the caravan and in the warehouse. Nothing here refuses or reports anything.

#include "core/rules/caravan_cargo.h"
#include "travel/rules/cargo_room.h"

#include <string_view>

namespace dataToolClass {

/// Moves units into the warehouse, or out of it, as far as there is room. With `destory` the cargo is left alone.
void wareHouseGoodsChange(std::string_view goodName, int goodCount, int goodCost, bool destory = false);
/// The units in the warehouse.
int returnWareHouseGoodCount();

} // namespace dataToolClass
