#pragma once

#include "core/state/record.h"

/// The live state of a city with a market.
namespace city {

inline constexpr Key<std::string> cityName{"cityName"};
inline constexpr Key<RecordList> goods{"goods"};                     ///< What the market sells (cityGood::).
inline constexpr Key<int> GongXian{"GongXian"};                      ///< The player's contribution.
inline constexpr Key<std::string> state{"state"};                    ///< "normal", "hot" or "cold".
inline constexpr Key<int> stateDate{"stateDate"};                    ///< Days left in that state.
inline constexpr Key<int> comLv{"comLv"};                            ///< Investment level, 0 to 10.
inline constexpr Key<bool> allowBuy{"allowBuy"};                     ///< The player holds the trading permit.
inline constexpr Key<StringFloatMap> priceMinusDic{"priceMinusDic"}; ///< Cut of the selling price by good, in percent.
inline constexpr Key<std::string> bigestFirm{"bigestFirm"};
inline constexpr Key<int> markrtScale{"markrtScale"};
inline constexpr Key<Record> selfFirmData{"selfFirmData"}; ///< The player's branch (branch::).
inline constexpr Key<RecordList> FirmsData{"FirmsData"};   ///< The firms present (cityFirm::).
inline constexpr Key<int> TotalBuyNum{"TotalBuyNum"};      ///< Units the player has bought here.
inline constexpr Key<int> historyBuy{"historyBuy"};
inline constexpr Key<int> historySell{"historySell"};  ///< The player's takings here.
inline constexpr Key<RecordList> TaskData{"TaskData"}; ///< The task board (task::).

} // namespace city

/// One good on a city's market.
namespace cityGood {

inline constexpr Key<std::string> goodName{"goodName"};
inline constexpr Key<int> inventory{"inventory"};
inline constexpr Key<int> value{"value"}; ///< Buying price of one unit.

} // namespace cityGood
