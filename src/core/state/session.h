#pragma once

#include "core/state/events.h"

#include <vector>

/// What outlives a window but is not saved: what the map and the windows leave for each other, the lists of
/// candidates on offer, and what the rules made happen that the player has yet to see. A load, a new game and the
/// title replace it whole, with the game, so nothing of one game is carried into the next.
struct Session {
    /// What the rules made happen since the presenter last looked, oldest first.
    std::vector<Event> events;
};

namespace GameManager {
/// The session of the game being played. Replaced, never rebuilt field by field.
extern Session globalSession;
} // namespace GameManager

/// The session of the game being played.
inline Session& session() {
    return GameManager::globalSession;
}
