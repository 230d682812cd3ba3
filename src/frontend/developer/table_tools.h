#pragma once

#include "core/state/record.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

/// A developer's printers, and generators that put the source text of a table on the clipboard.
namespace PrintClass {

/// The designers' goods: a header row, then id, name, price, weight, contribution and the cities that sell it. The
/// developer's panel reads this one.
inline constexpr std::string_view goodsWorkbook = "Assets/Excel/GoodData.xlsx";

// Each logs a named value.
void printFloat(std::string_view str, float value);
void printInt(std::string_view str, int value);
void printLong(std::string_view str, std::int64_t value);
void printString(std::string_view str, std::string_view value);
/// Logs the texts of these keys on one line.
void PrintListString(const StringList& List);

/// Logs what each city of the running game sells, in the form of `addCityData::CityGoodReferen`.
void PrintCityGoodData();
/// Logs the provinces by the size of their markets.
void PrintFuMarketScaleRank();

// From the workbook. If it cannot be read, the log says why and the clipboard keeps its content.

/// The goods' prices, weights and needed contributions.
void CopyGoodStaticData(const std::filesystem::path& workbook = goodsWorkbook);
/// What each city sells.
void CopyAddCityDataCity(const std::filesystem::path& workbook = goodsWorkbook);

// From the game's tables.

/// The base prices, one on a line.
void PrintGoodBaseValue();
/// The cities of each province.
void CopyCityNameByFu();
/// The goods of each tier of contribution.
void CopyGoodNameByGongXian();

} // namespace PrintClass
