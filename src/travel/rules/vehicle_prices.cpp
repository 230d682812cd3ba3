#include "travel/rules/vehicle_prices.h"

#include "core/rules/rule_tables.h"
#include "core/state/numbers.h"
#include "core/state/records/vehicle.h"
#include "travel/rules/post_station.h"
#include "travel/rules/vehicles.h"

#include <algorithm>

namespace {

constexpr float priceGrowthPerLevel = 0.48f;
constexpr float upgradeGrowthPerLevel = 0.4f;
/// The first upgrade costs one level's share of a vehicle built for this many levels.
constexpr int upgradeBaseLevels = 3;
constexpr float resaleShare = 0.8f;
/// For each point of condition and each level that the vehicle is built for.
constexpr float repairCostPerPoint = 20;

/// In the order of `staticData::cityRanks`.
constexpr std::array maxLevelByRank{1, 3, 6, 10, 15};

} // namespace

int ZaijuWindowClass::returnZaijuPrice(std::string_view type, int MaxLv) {
    return upgradeCostClass::UpgradeNeedCal(0, MaxLv, vehicleType(type).basePrice, priceGrowthPerLevel);
}

int YizhanBuyWindowClass::ReturnZaijuMaxLvWithRank(std::string_view CityRank) {
    const auto rank = static_cast<std::size_t>(compareCityRankClass::rankToInt(CityRank));
    return rank < maxLevelByRank.size() ? maxLevelByRank[rank] : 0;
}

int ZaijuUpgradeWindowClass::ZaijuUpgradeCost(int FromLv, int ToLv, std::string_view Type) {
    const int firstUpgrade = ZaijuWindowClass::returnZaijuPrice(Type, upgradeBaseLevels) / upgradeBaseLevels;
    return upgradeCostClass::UpgradeNeedCal(FromLv, ToLv, firstUpgrade, upgradeGrowthPerLevel);
}

namespace YizhanSubWindowClass {

int ReturnZaijuRestValue(const Record& cart) {
    const std::string& type = cart.get(vehicle::type);
    const float nominal = cart.get(vehicle::statuMax);
    const float unworn = nominal > 0 ? std::min(cart.get(vehicle::statu) / nominal, 1.0f) : 1;
    const auto upgrades = static_cast<float>(ZaijuUpgradeWindowClass::ZaijuUpgradeCost(0, cart.get(vehicle::Lv), type));
    const auto price = static_cast<float>(ZaijuWindowClass::returnZaijuPrice(type, cart.get(vehicle::LvMax)));
    return toInt(resaleShare * upgrades + resaleShare * unworn * price);
}

int ReturnZaijuXiuliCost(const Record& cart) {
    const float worn = ZaijuWindowClass::conditionCap(cart) - cart.get(vehicle::statu);
    return toInt(worn * repairCostPerPoint * static_cast<float>(cart.get(vehicle::LvMax)));
}

int AllZaijuValueAsset() {
    return postStation::saleValue(ZaijuWindowClass::ownedVehicles());
}

} // namespace YizhanSubWindowClass
