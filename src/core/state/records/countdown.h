#pragma once

#include "core/state/record.h"

/// A running countdown.
namespace countdown {

inline constexpr Key<std::string> Type{"Type"};         ///< A CountDayType name.
inline constexpr Key<int> Date{"Date"};                 ///< The due day.
inline constexpr Key<std::string> City{"City"};         ///< Empty except for a strategy.
inline constexpr Key<std::string> GoodName{"GoodName"}; ///< Likewise.

} // namespace countdown

/// A countdown that has come due and waits to run. It has the same keys, with an EventType name for its type.
namespace datedEvent = countdown;
