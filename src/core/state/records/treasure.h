#pragma once

#include "core/state/record.h"

/// One family treasure.
namespace treasure {

inline constexpr Key<int> ID{"ID"};
inline constexpr Key<std::string> Name{"Name"}; ///< A BaowuEnum name.
inline constexpr Key<int> PeopleID{"PeopleID"}; ///< The holder; 0 for the family store.

} // namespace treasure
