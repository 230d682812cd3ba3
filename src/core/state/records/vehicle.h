#pragma once

#include "core/state/record.h"

/// One vehicle slot of the caravan.
namespace vehicle {

inline constexpr Key<bool> exist{"exist"};      ///< The slot holds a vehicle.
inline constexpr Key<std::string> type{"type"}; ///< "Lv" (donkey), "Ma" (horse) or "Niu" (ox).
inline constexpr Key<int> Lv{"Lv"};             ///< Level.
inline constexpr Key<int> LvMax{"LvMax"};
inline constexpr Key<float> statuMax{"statuMax"};             ///< Nominal condition.
inline constexpr Key<float> statu{"statu"};                   ///< Condition.
inline constexpr Key<float> distanceRecord{"distanceRecord"}; ///< Map units since the last wear step.
inline constexpr Key<float> TotalDistance{"TotalDistance"};
inline constexpr Key<int> buyDate{"buyDate"};

} // namespace vehicle
