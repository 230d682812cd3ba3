#pragma once

#include "core/rules/lookups.h"
#include "core/state/records/city.h"

/// Reads of a city, by its record or by its id. The capital has no record, so only its province and rank can be read.
namespace GetCityData {

using dataToolClass::findCityData;

std::string CityName(const Record& currntCityData);
/// True for the capital.
bool IsChangAn(const Record& currntCityData);

/// The player's contribution.
int GongxianByData(const Record& currntCityData);
int GongxianByName(std::string_view CityName);

int MarketScaleByData(const Record& currntCityData);
int MarketScaleByName(std::string_view CityName);

/// The stored list of the market's goods.
RecordList& GoodsDataByData(const Record& currntCityData);

/// The stored list of the firms present, created on first use.
RecordList& FirmsDataByData(const Record& currntCityData);
/// For an id without a record, an empty list that is not kept.
RecordList& FirmsDataByName(std::string_view CityName);

/// Whether the player has founded a branch there.
bool HaveFirmByName(std::string_view CityName);

/// The city's province; empty for an id that names no city.
std::string FuString(std::string_view CityName);
/// The city's rank; likewise.
std::string RankByName(std::string_view CityName);

/// Counts `ChangeValue` more units as bought in the city, which earns contribution, and returns the total.
int TotalBuyNumByData(const Record& currentCityData, int ChangeValue = 0);

} // namespace GetCityData

namespace GetGoodData {
/// The id of a good on a market or in the cargo.
std::string GoodName(const Record& GoodData);
} // namespace GetGoodData

namespace GongxianDataClass {
/// The player's contribution in all cities of a province; 0 for a text that names none.
int FuGongxian(std::string_view FuNameEnumValue);
} // namespace GongxianDataClass
