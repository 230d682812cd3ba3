#pragma once

// What is remembered about goods while a game runs, and never saved.

#include "core/state/record.h"

namespace staticData {

/// Good id to the last day on which the player's paid price query holds.
inline StringIntMap goodsQueryTime;

/// City id to the goods of its market, in the market's order. Rebuilt at every start of the game scene.
inline OrderedMap<std::string, StringList> cityGoodsQuestDic;

/// Empties both caches, on leaving a game.
inline void clearGoodsCaches() {
    cityGoodsQuestDic.clear();
    goodsQueryTime.clear();
}

} // namespace staticData
