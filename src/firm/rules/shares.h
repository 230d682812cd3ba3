#pragma once

// Who holds how much of which market. Control is counted in coins.

#include "core/state/record.h"

namespace SelfFirmWindowClass_2_0 {
/// The whole market of a city, over all its goods.
int CalTotalMarketScale(std::string_view CityName);
} // namespace SelfFirmWindowClass_2_0

namespace firmTool {

/// How many of a city's firms the shares count, and the branch window shows.
inline constexpr std::size_t firmsPerCity = 3;

/// The whole market of one good in one city.
int marketVolume(std::string_view good);
/// The part of it that none of `firms` holds. Each of them gets a figure for the good if it has none.
int freeVolume(const RecordList& firms, std::string_view good);

/// A firm's share of a city's market, in whole percent.
float ZhangkongRate(std::string_view currentCityName, std::string_view FirmNameCheck);
/// A firm's control of one good in one city.
float GoodZhangkongInCity(std::string_view currentCityName, std::string_view GoodName, std::string_view FirmNameCheck);
/// The ids of a city's leading firm and its runner-up, as far as they hold anything. The player wins a tie.
StringList CityFirmsRank(const Record& currntCityData);

/// All markets of the country together.
std::int64_t GlobalMarket();
/// The player's share of them in percent, to one decimal.
float ZhangkongQuanguoLv();

} // namespace firmTool

namespace shanghaoRankWindowClass {

/// Every firm's control over all cities, largest first. The player wins a tie.
StringIntMap returnFirmRankDic();
/// The player's place in that ranking, from 1.
int returnPlayerFirmRank();
/// The player's control over all cities.
std::int64_t PlayerTotalZhangkong();

} // namespace shanghaoRankWindowClass
