#pragma once

#include "core/state/record.h"
#include "core/state/records/map_position.h"

/// One of the five rival firms.
namespace rival {

using mapPosition::nowPosX;
using mapPosition::nowPosY;
using mapPosition::nowPosZ;
inline constexpr Key<StringIntMap> GoodData{"GoodData"}; ///< Its cargo, in units by good.
inline constexpr Key<float> LoadMax{"LoadMax"};
inline constexpr Key<int> BuyMax{"BuyMax"};
inline constexpr Key<StringList> BaseFuLsit{"BaseFuLsit"}; ///< Its provinces.
inline constexpr Key<std::string> InCity{"InCity"};        ///< The city its caravan is in or left last.
inline constexpr Key<bool> Moving{"Moving"};
inline constexpr Key<std::string> TargetCity{"TargetCity"}; ///< "none" until one is chosen.
inline constexpr Key<float> Money{"Money"};
inline constexpr Key<float> TotalMoeny{"TotalMoeny"};
inline constexpr Key<float> Zhangkongli{"Zhangkongli"};                ///< Control gained per month and started good.
inline constexpr Key<StringList> HaveFirmCityList{"HaveFirmCityList"}; ///< Cities with a branch.
inline constexpr Key<StringList> WaitFirmCityList{"WaitFirmCityList"}; ///< Cities still to get one, in order.
inline constexpr Key<StringIntMap> CityGongxian{"CityGongxian"};       ///< Contribution by city.
inline constexpr Key<int> TotalGongxian{"TotalGongxian"};

} // namespace rival
