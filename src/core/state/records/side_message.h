#pragma once

#include "core/state/record.h"

/// A logged side message.
namespace sideMessage {

inline constexpr Key<int> date{"date"};
inline constexpr Key<std::string> message{"message"};       ///< Finished text.
inline constexpr Key<std::string> TargetCity{"TargetCity"}; ///< Empty when it concerns no city.

} // namespace sideMessage

namespace sideWindowClass {

/// How many messages the game keeps, and the panel shows.
inline constexpr int keptMessages = 200;

/// The longest message, in UTF-16 units. The game composes its messages of a text of its tables with a few names and
/// figures, far shorter; one that a name from a damaged game would stretch is cut, so that its save loads again.
inline constexpr int longestMessage = 2000;

} // namespace sideWindowClass
