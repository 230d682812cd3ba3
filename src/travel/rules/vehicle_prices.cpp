#include "travel/rules/vehicle_prices.h"

#include "core/rules/rule_tables.h"
#include "core/state/numbers.h"
#include "core/state/records/vehicle.h"
#include "travel/rules/post_station.h"
#include "travel/rules/vehicles.h"

#include <algorithm>

namespace {

/// For each point of condition and each level that the vehicle is built for.
constexpr float repairCostPerPoint = 20;

/// In the order of `staticData::cityRanks`.
constexpr std::array maxLevelByRank{1, 3, 6, 10, 15};

} // namespace

int YizhanBuyWindowClass::ReturnZaijuMaxLvWithRank(std::string_view CityRank) {
    const auto rank = static_cast<std::size_t>(compareCityRankClass::rankToInt(CityRank));
    return rank < maxLevelByRank.size() ? maxLevelByRank[rank] : 0;
}

namespace YizhanSubWindowClass {

int ReturnZaijuXiuliCost(const Record& cart) {
    const float worn = ZaijuWindowClass::conditionCap(cart) - cart.get(vehicle::statu);
    return toInt(worn * repairCostPerPoint * static_cast<float>(cart.get(vehicle::LvMax)));
}

} // namespace YizhanSubWindowClass
