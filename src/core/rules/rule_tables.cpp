/*
 * Turns levels and ranks into costs, stock and capacity, mostly as pure functions. The two money
 * costs look up a base figure by rank and run it through one shared loop, while fame is a flat
 * price per level. Market stock grows with the commercial level, less the levels that add nothing.
 * Only the warehouse rule writes to the game state, so it has to run again once the mansion's
 * level has changed.
 */
#include "core/rules/rule_tables.h"

#include "core/rules/lookups.h"
#include "core/rules/static_data.h"
#include "core/rules/world_tables.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"

#include <algorithm>
#include <array>

namespace upgradeCostClass {
namespace {

constexpr float investGrowthPerLevel = 0.1f;
constexpr float firmUpgradeGrowthPerLevel = 0.15f;

/// What one level costs in a city of a rank, before the growth with the level.
struct RankCosts {
    std::string_view rank;
    int invest;
    int firmUpgrade;
    int firmUpgradeFame;
};

// The village must stay first, because it is the fallback for unknown ranks. Integer division cuts
// the fame figures: 25 / 4 gives 6 for "zhen".
constexpr std::array<RankCosts, 6> rankCosts{{
    {"cun", 8'500, 8'000, staticData::needFame1 / 5},
    {"zhen", 30'000, 22'000, staticData::needFame2 / 4},
    {"xian", 100'000, 66'000, staticData::needFame3 / 5},
    {"jun", 300'000, 88'000, staticData::needFame4 / 8},
    {"zhou", 550'000, 100'000, staticData::needFame5 / 8},
    {"huang", 1'000'000, 0, 400'000},
}};

/// A text that names no rank costs as a village does.
const RankCosts& costsOf(std::string_view rank) {
    const auto found = std::ranges::find(rankCosts, rank, &RankCosts::rank);
    return found == rankCosts.end() ? rankCosts.front() : *found;
}

} // namespace

// `endLv` itself is not charged. Investing in a "cun" from 1 to 3 costs 9350 for level 1 and 10200
// for level 2, 19550 in all.
int UpgradeNeedCal(int startLv, int endLv, int StartCost, float Factor) {
    int total = 0;
    for (int lv = startLv; lv < endLv; ++lv) {
        // Single precision leaves a few levels one coin short of the round figure.
        const float multiplier = 1 + static_cast<float>(lv) * Factor;
        total = saturatingAdd(total, toInt(static_cast<float>(StartCost) * multiplier));
    }
    return total;
}

int returnInvestTotalCost(int startLv, int endLv, std::string_view cityRank) {
    return UpgradeNeedCal(startLv, endLv, costsOf(cityRank).invest, investGrowthPerLevel);
}

int returnFirmUpgradeTotalCost(int startLv, int endLv, std::string_view cityRank) {
    return UpgradeNeedCal(startLv, endLv, costsOf(cityRank).firmUpgrade, firmUpgradeGrowthPerLevel);
}

// The check keeps a reversed range from giving negative fame.
int returnFirmUpgradeTotalFame(int startLv, int endLv, std::string_view cityRank) {
    return startLv < endLv ? saturatingMultiply(costsOf(cityRank).firmUpgradeFame, endLv - startLv) : 0;
}

} // namespace upgradeCostClass

namespace returnInventoryWithRank {
namespace {

constexpr float baseStock = 100;

/// The levels 1, 3 and 5 add no stock.
int effectiveLevel(int comLv) {
    // Level 4 has passed 1 and 3, so it counts as 2 and the stock is 120; level 10 counts as 7 and
    // gives 170.
    constexpr std::array idleLevels{1, 3, 5};
    return comLv - static_cast<int>(std::ranges::count_if(idleLevels, [comLv](int idle) { return comLv >= idle; }));
}

} // namespace

int returnInventoryWithRankFunc(std::string_view goodName, int comLv, int /*historyBuy*/) {
    if (goodName == "baojian") {
        return 0;
    }
    const float stock = (1 + investAddInventory * static_cast<float>(effectiveLevel(comLv))) * baseStock;
    return toInt(MathClass::FloatPointNums(stock, 0));
}

bool raisesStock(int comLv) {
    return effectiveLevel(comLv) > effectiveLevel(comLv - 1);
}

} // namespace returnInventoryWithRank

namespace compareCityRankClass {

int rankToInt(std::string_view rank) {
    constexpr int aboveAll = 6;
    const auto& ranks = staticData::cityRanks;
    // The search stops before the last rank, so that one and unknown text both end at
    // `capitalRank` and get 6. An unknown `nowRank` therefore reaches every target.
    const auto capitalRank = ranks.end() - 1;
    const auto found = std::find(ranks.begin(), capitalRank, rank);
    return found == capitalRank ? aboveAll : static_cast<int>(found - ranks.begin());
}

bool compareCityRank(std::string_view targetRank, std::string_view nowRank) {
    return rankToInt(nowRank) >= rankToInt(targetRank);
}

} // namespace compareCityRankClass

std::string returnCityRankClass::returnCityRank(std::string_view cityName) {
    return std::string(dataToolClass::findCityDataStatic(cityName).rank);
}

void returnWareHouseData::calWarehouseMax() {
    constexpr int placesPerMansionLevel = 2;
    game().wareHouseMax = placesPerMansionLevel * game().homeLv;
}
