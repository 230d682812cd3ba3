#pragma once

#include "core/rules/city_goods.h"
#include "core/state/records/city.h"
#include "core/state/session.h"

namespace addCityData {

/// Makes the city records of a new game, or brings the goods of a loaded game's records in line with the table.
void SyncCityDataFunc();

/// Appends a good at its base price and standard stock.
void AddNewSingleGoodData(RecordList& GoodsList, std::string_view goodName);

} // namespace addCityData

namespace dataToolClass {

/// Notes the goods of every market in `session().market.cityGoodsQuestDic`.
void calAllCityGoods();

/// Puts `goodData` in the place of the city's record of that good.
void saveCityMarketData(std::string_view cityName, const Record& goodData);

} // namespace dataToolClass
