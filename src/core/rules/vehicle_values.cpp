/*
 * Prices vehicles and counts the slots for them. New prices and upgrade costs both go through
 * `UpgradeNeedCal`, and the resale value is built from those two, so a change to either also moves
 * the total assets.
 */
#include "core/rules/vehicle_values.h"

#include "core/rules/rule_tables.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/vehicle.h"

#include <algorithm>

namespace {

constexpr float priceGrowthPerLevel = 0.48f;
constexpr float upgradeGrowthPerLevel = 0.4f;
/// The first upgrade costs one level's share of a vehicle built for this many levels.
constexpr int upgradeBaseLevels = 3;
constexpr float resaleShare = 0.8f;

} // namespace

namespace ZaijuWindowClass {

VehicleType vehicleType(std::string_view id) {
    const auto found = std::ranges::find(vehicleTypes, id, &VehicleType::id);
    return found == vehicleTypes.end() ? VehicleType{} : *found;
}

// Title -1, the lowest, still allows 1 slot.
int CalZaijuMaxWithInt(int TitleLevel) {
    return TitleLevel + 2;
}

int calZaijuMax() {
    return CalZaijuMaxWithInt(game().title);
}

RecordList vehicleSlots() {
    RecordList slots = game().ZaijuData;
    // Fits the local list to the title: missing slots are added and surplus ones left out. The
    // lower bound of 0 keeps a negative count from becoming a huge size.
    slots.resize(static_cast<std::size_t>(std::max(calZaijuMax(), 0)));
    return slots;
}

RecordList ownedVehicles() {
    RecordList owned = vehicleSlots();
    std::erase_if(owned, [](const Record& slot) { return !slot.get(vehicle::exist); });
    return owned;
}

int returnZaijuPrice(std::string_view type, int MaxLv) {
    return upgradeCostClass::UpgradeNeedCal(0, MaxLv, vehicleType(type).basePrice, priceGrowthPerLevel);
}

} // namespace ZaijuWindowClass

int ZaijuUpgradeWindowClass::ZaijuUpgradeCost(int FromLv, int ToLv, std::string_view Type) {
    // A "Lv" built for 3 levels costs 5000 + 7400 + 9800 = 22200, so its first upgrade costs 7400.
    const int firstUpgrade = ZaijuWindowClass::returnZaijuPrice(Type, upgradeBaseLevels) / upgradeBaseLevels;
    return upgradeCostClass::UpgradeNeedCal(FromLv, ToLv, firstUpgrade, upgradeGrowthPerLevel);
}

namespace YizhanSubWindowClass {

int ReturnZaijuRestValue(const Record& cart) {
    const std::string& type = cart.get(vehicle::type);
    const float nominal = cart.get(vehicle::statuMax);
    // A vehicle with no nominal condition counts as unworn, which avoids a division by zero.
    // Condition above the nominal adds no value.
    const float unworn = nominal > 0 ? std::min(cart.get(vehicle::statu) / nominal, 1.0f) : 1;
    const auto upgrades = static_cast<float>(ZaijuUpgradeWindowClass::ZaijuUpgradeCost(0, cart.get(vehicle::Lv), type));
    const auto price = static_cast<float>(ZaijuWindowClass::returnZaijuPrice(type, cart.get(vehicle::LvMax)));
    // Wear lowers only the share of the price, not that of the upgrades. A "Lv" without upgrades,
    // built for 3 levels and half worn, fetches 0.8 × 0.5 × 22200 = 8880.
    return toInt(resaleShare * upgrades + resaleShare * unworn * price);
}

int AllZaijuValueAsset() {
    return postStation::saleValue(ZaijuWindowClass::ownedVehicles());
}

} // namespace YizhanSubWindowClass

int postStation::saleValue(const RecordList& carts) {
    int total = 0;
    for (const Record& cart : carts)
        total += YizhanSubWindowClass::ReturnZaijuRestValue(cart);
    return total;
}
