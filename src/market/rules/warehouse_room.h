#pragma once

#include <string_view>

/// How much can be moved between the caravan and the family's warehouse.
namespace WareHouseWindowClass {

/// The units in store.
int returnWarehouseUse();

/// The units that the warehouse can still take, whatever they weigh.
int warehouseRoom();

/// A caravan with a hired crew has room for so many units. Without one, its vehicles carry goods by weight.
bool caravanCountsUnits();

/// The units of a good that the caravan can still take.
int caravanRoomFor(std::string_view goodName);

/// Drops the stored records that name no good.
void checkBlankGood();

} // namespace WareHouseWindowClass
