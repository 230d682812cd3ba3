#pragma once

#include "core/state/record.h"

/// A logged side message.
namespace sideMessage {

inline constexpr Key<int> date{"date"};
inline constexpr Key<std::string> message{"message"};       ///< Finished text.
inline constexpr Key<std::string> TargetCity{"TargetCity"}; ///< Empty when it concerns no city.

} // namespace sideMessage
