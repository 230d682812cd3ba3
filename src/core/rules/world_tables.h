#pragma once

// The fixed description of the world: its provinces, cities and goods. Saves refer to them by id only.

#include "core/state/enum_names.h"

#include <array>
#include <span>
#include <string_view>

/// The twelve provinces.
enum class FuNameEnum {
    tianfu,
    huangchengfu,
    changjiangfu,
    zhongyuanfu,
    dongfangfu,
    huanghefu,
    beifangfu,
    xinanfu,
    nanfangfu,
    dongnanfu,
    xiyufu,
    tubofu,
};

/// The fixed description of a city. All three ids are also text keys.
struct CityStaticRecord {
    std::string_view cityName; ///< Also the name of the city's map node.
    std::string_view rank;     ///< One of `staticData::cityRanks`.
    std::string_view belong;   ///< One of `staticData::provinces`.
};

/// The fixed description of a good.
struct GoodStaticRecord {
    std::string_view goodName; ///< Also its text key and the name of its icon.
    int baseValue = 0;         ///< Price of one unit, in copper coins.
    int baseWeight = 0;        ///< Weight of one unit.
    int needGongXian = 0;      ///< The contribution a city asks for before it sells the good.
};

namespace staticData {

/// The capital, the one city without a market.
inline constexpr std::string_view capital = "changan";

/// The province ids, in the order of `FuNameEnum`.
inline constexpr auto provinces = enumNames<FuNameEnum>;

/// The rank ids, from the village up to the capital.
inline constexpr std::array<std::string_view, 6> cityRanks{"cun", "zhen", "xian", "jun", "zhou", "huang"};

/// The 81 cities, province by province.
extern const std::span<const CityStaticRecord> cityDataStatic;

/// The 94 goods, in rising tiers of needed contribution. The sword "baojian" is not among them.
extern const std::span<const GoodStaticRecord> goods;

/// The good with this id, or null.
const GoodStaticRecord* findGood(std::string_view goodName);

/// A good's base price. Throws for an id that names no good.
int goodsBaseValue(std::string_view goodName);

/// A good's weight per unit. Throws for an id that names no good.
int goodsBaseWeight(std::string_view goodName);

/// The contribution needed to buy a good. Throws for an id that names no good.
int goodsNeedGongXian(std::string_view goodName);

/// The same for the rules that let anyone buy a good outside the table.
int goodsNeedGongXianOrZero(std::string_view goodName);

} // namespace staticData
