#pragma once

#include "core/state/record.h"

#include <deque>
#include <string>

namespace newThingWindowClass {
/// What one task paid.
struct Reward {
    std::string text; ///< Finished text.
    StringList icon;  ///< The reward's keys, then its treasure or item.
};
} // namespace newThingWindowClass

/// What the session keeps of task boards, the tutorial's guide and the rewards to show.
struct TasksSession {
    /// The rewards that wait for the popup, front first.
    std::deque<newThingWindowClass::Reward> newThingList;
};
