#pragma once

// The kinds of vehicle, the caravan's slots for them, and what they cost and fetch: what the books and the total
// assets need of the vehicles. Their load, their wear and the post station's deals are travel's.

#include "core/state/record.h"

#include <array>
#include <string_view>

namespace ZaijuWindowClass {

/// A kind of vehicle.
struct VehicleType {
    std::string_view id;
    std::string_view name;
    int baseLoad = 0;
    int loadPerLevel = 0;
    float speed = 0;
    int basePrice = 0;
};

inline constexpr std::array<VehicleType, 3> vehicleTypes{{
    {"Lv", "驴车", 50, 10, 1, 5000},
    {"Ma", "马车", 40, 5, 1.25f, 5500},
    {"Niu", "牛车", 60, 15, 0.8f, 6000},
}};

/// The kind with this id. Any other id gives one that carries, costs and is called nothing.
VehicleType vehicleType(std::string_view id);

/// The number of slots that a title allows.
int CalZaijuMaxWithInt(int TitleLevel);
/// The number of slots now.
int calZaijuMax();
/// The record of every slot, empty or not.
RecordList vehicleSlots();
/// The records of the slots that hold a vehicle.
RecordList ownedVehicles();

/// The price of a new vehicle, which depends on the level that it will be allowed to reach.
int returnZaijuPrice(std::string_view type, int MaxLv);

} // namespace ZaijuWindowClass

namespace ZaijuUpgradeWindowClass {
/// The cost of raising a vehicle from one level to another.
int ZaijuUpgradeCost(int FromLv, int ToLv, std::string_view Type);
} // namespace ZaijuUpgradeWindowClass

namespace YizhanSubWindowClass {
/// What a vehicle sells for: most of its upgrades, and most of its price as far as it is not worn.
int ReturnZaijuRestValue(const Record& cart);
/// What all the caravan's vehicles would sell for.
int AllZaijuValueAsset();
} // namespace YizhanSubWindowClass

namespace postStation {
/// What these vehicles sell for together.
int saleValue(const RecordList& carts);
} // namespace postStation
