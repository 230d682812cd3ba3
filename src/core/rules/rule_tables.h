#pragma once

// Small rules that turn a level or a rank into a cost, a stock or a capacity.

#include <string>
#include <string_view>

/// Costs of raising something from `startLv` to `endLv`. An empty range costs nothing.
namespace upgradeCostClass {

/// Each level `lv` of the range costs (1 + lv × Factor) × StartCost, cut to whole coins.
int UpgradeNeedCal(int startLv, int endLv, int StartCost, float Factor);

/// The money that raises a city's commercial level.
int returnInvestTotalCost(int startLv, int endLv, std::string_view cityRank);

/// The money that raises a branch's level.
int returnFirmUpgradeTotalCost(int startLv, int endLv, std::string_view cityRank);

/// The fame that raises a branch's level.
int returnFirmUpgradeTotalFame(int startLv, int endLv, std::string_view cityRank);

} // namespace upgradeCostClass

namespace returnInventoryWithRank {

/// The share by which one effective commercial level raises the stock.
inline constexpr float investAddInventory = 0.1f;

/// The standard stock of a good in a market of commercial level `comLv`. Past purchases do not change it.
int returnInventoryWithRankFunc(std::string_view goodName, int comLv, int historyBuy = 0);

/// Whether reaching the commercial level raises the standard stock.
bool raisesStock(int comLv);

} // namespace returnInventoryWithRank

namespace compareCityRankClass {

/// A rank's order number: 0 for a village up to 4 for a metropolis, and 6 for the capital or any other text.
int rankToInt(std::string_view rank);

/// Whether `nowRank` reaches `targetRank`.
bool compareCityRank(std::string_view targetRank, std::string_view nowRank);

} // namespace compareCityRankClass

namespace returnCityRankClass {

/// A city's rank id; empty for an id that names no city.
std::string returnCityRank(std::string_view cityName);

} // namespace returnCityRankClass

namespace returnWareHouseData {

/// Sizes the warehouse to the mansion's level.
void calWarehouseMax();

} // namespace returnWareHouseData

namespace GuoliRankClass {

/// The national power at which its window opens.
inline constexpr int power1 = 30000;

} // namespace GuoliRankClass
