#pragma once

#include "core/state/record.h"
#include "core/state/session/front.h"

namespace initNameWindowClass {
/// The faces that every founder has, each a new record.
Record preMale();
Record preFemale();
} // namespace initNameWindowClass

namespace bronWindowClass {
/// Turns the fresh state into a playable one: the founder the player chose, the first money, and the caravan in its
/// home city.
void foundFamily(const FounderChoice& founder, std::string_view cityName);

/// Sends the rivals out and bids the player begin.
void openTheWorld();
} // namespace bronWindowClass
