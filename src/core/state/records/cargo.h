#pragma once

#include "core/state/record.h"

/// One good in the caravan or the warehouse.
namespace cargo {

inline constexpr Key<std::string> goodName{"goodName"};
inline constexpr Key<int> goodCount{"goodCount"};
inline constexpr Key<int> goodCost{"goodCost"}; ///< Average cost of one unit.

} // namespace cargo
