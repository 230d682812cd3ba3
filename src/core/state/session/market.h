#pragma once

#include "core/state/record.h"

#include <string>

/// What the session keeps of the market, the goods' queries and the warehouse.
struct MarketSession {
    /// Good id to the last day on which the player's paid price query holds.
    StringIntMap goodsQueryTime;
    /// City id to the goods of its market, in the market's order. Rebuilt at every start of the game scene.
    OrderedMap<std::string, StringList> cityGoodsQuestDic;
    /// What `GetCityData::FirmsDataByName` hands out for a city without a market: emptied each time, so that what a
    /// caller puts in goes nowhere. A list inside the empty record would be gone before the caller could look at it.
    RecordList firmsOfNowhere;
};
