#pragma once

#include "core/state/record.h"

#include <string_view>

/// Which way goods have crossed a market's counter, as the trader sees it.
enum class Trade { Buy, Sell };

/// What a good fetches at a distance from its nearest producer, in percent of its base price.
float markupAt(float distance);

namespace dataToolClass {

/// What one unit fetches in a city, never less than nothing. The city starts keeping a price cut for the good.
int findSellValueInCity(std::string_view goodName, std::string_view currentCityName);
/// The cities whose markets sell a good.
StringList findCitysHaveSomeGood(std::string_view goodName);
/// A market's answer to a deal. A purchase lowers the stock and reprices the good; a sale deepens the price cut.
void ChangeCityGoodData(Trade BuyOrSell, std::string_view GoodName, int GoodCount, std::string_view CityName);

} // namespace dataToolClass
