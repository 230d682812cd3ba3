#pragma once

// The goods that the player owns, in the caravan and in the warehouse. Nothing here refuses or reports anything.

#include "core/rules/caravan_data.h"

#include <string_view>

/// Takes units that have left the cargo for good off the tally of rare treasures, if they are such.
void strikeOffTreasures(std::string_view goodName, int count);

namespace dataToolClass {

/// Adds units to the cargo, or takes them out, keeping the average cost and the value books.
void changePlayerGoodsData(std::string_view goodName, int goodCount, float goodCost);
inline void changePlayerGoodsData(std::string_view goodName, int goodCount, int goodCost) {
    changePlayerGoodsData(goodName, goodCount, static_cast<float>(goodCost));
}
/// The same for goods gained or lost without a price.
void changePlayerGoodsOnly(std::string_view goodName, int goodCount);
/// Recomputes what the cargo adds to the total assets.
void refreshGoodAssest();
/// Moves units into the warehouse, or out of it, as far as there is room. With `destory` the cargo is left alone.
void wareHouseGoodsChange(std::string_view goodName, int goodCount, int goodCost, bool destory = false);
/// Takes units out of the cargo, using up each good before the next.
void lostSomeGoods(int lostNum);

/// The units in the cargo.
int returnTeamGoodCount();
inline int calPlayerTotalGoodsCount() {
    return returnTeamGoodCount();
}
/// The units in the warehouse.
int returnWareHouseGoodCount();
/// The units of one good in the cargo.
int findSomeGoodNum(std::string_view findGoodName);
/// Their average cost; 0 for a good that is not held.
int FindSomeGoodCost(std::string_view findGoodName);

} // namespace dataToolClass

namespace goodMenuWindowClass {

/// What it all cost.
int calTotalGoodValue();
/// The weight that still fits; 0 for an overloaded caravan.
int CalRestLoad();
/// Drops the cargo records that name no good.
void checkBlankGood();

} // namespace goodMenuWindowClass
