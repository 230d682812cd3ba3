#pragma once

// The goods that the caravan carries, and their books: what every room that gives, takes or counts goods uses.
// Nothing here refuses or reports anything.

#include "core/rules/caravan_data.h"
#include "core/state/record.h"

#include <string_view>

/// What the cargo and the warehouse both keep: lists of lots, one record for each good.
namespace cargoLots {
/// A lot of `count` units at `cost` each.
Record newLot(std::string_view goodName, int count, int cost);
/// Changes a lot's count. A lot that runs out leaves its list.
void changeCount(RecordList& lots, const Record& lot, int change);
/// The units in the lots.
int totalUnits(const RecordList& lots);
} // namespace cargoLots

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
/// Takes units out of the cargo, using up each good before the next.
void lostSomeGoods(int lostNum);

/// The units in the cargo.
int returnTeamGoodCount();
inline int calPlayerTotalGoodsCount() {
    return returnTeamGoodCount();
}
/// The units of one good in the cargo.
int findSomeGoodNum(std::string_view findGoodName);
/// Their average cost; 0 for a good that is not held.
int FindSomeGoodCost(std::string_view findGoodName);

} // namespace dataToolClass

namespace goodMenuWindowClass {

/// What it all cost.
int calTotalGoodValue();
/// Drops the cargo records that name no good.
void checkBlankGood();

} // namespace goodMenuWindowClass
