#pragma once

#include "core/state/record.h"

/// The player's branch firm in a city; every city has the record, founded or not.
namespace branch {

inline constexpr Key<bool> establish{"establish"}; ///< Founded.
inline constexpr Key<int> firmLv{"firmLv"};
inline constexpr Key<std::string> zhanggui{"zhanggui"}; ///< Manager's name.
inline constexpr Key<int> zhangguiID{"zhangguiID"}; ///< Manager's ID; the rules read GameData::ZhanguiIDList instead.
inline constexpr Key<float> moneyRate{"moneyRate"}; ///< Commission rate.
inline constexpr Key<float> growSpeed{"growSpeed"};
inline constexpr Key<float> fameAdd{"fameAdd"};
inline constexpr Key<float> koucaiAdd{"koucaiAdd"}; ///< The manager's eloquence bonus.
inline constexpr Key<float> guanliAdd{"guanliAdd"}; ///< Management bonus.
inline constexpr Key<float> meiliAdd{"meiliAdd"};   ///< Charm bonus.
inline constexpr Key<IntList> team{"team"};         ///< The level of each of its caravans.
inline constexpr Key<double> rate{"rate"};          ///< Share of the city's market, in percent.
inline constexpr Key<bool> lvAllMax{"lvAllMax"};
inline constexpr Key<bool> firstShouxi{"firstShouxi"}; ///< Present once it has been its city's chief firm.

} // namespace branch
