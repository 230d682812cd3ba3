#pragma once

#include "core/state/record.h"

#include <deque>
#include <string>
#include <string_view>

/// Handing tasks in.
namespace cityRenwuIndexWindowClass {

/// The task that `FinishRenwu` completes. The task index, the post station and the inn set it.
inline Record CanFinishTask;

/// The first accepted request of this city that the cargo covers, or an empty record.
Record deliverableIn(std::string_view cityName);
/// Pays the reward of `CanFinishTask`, announces it and ends the task. Refused while browsing.
void FinishRenwu();

} // namespace cityRenwuIndexWindowClass

namespace newThingWindowClass {

/// What one task paid.
struct Reward {
    std::string text; ///< Finished text.
    StringList icon;  ///< The reward's keys, then its treasure or item.
};

/// The rewards that wait for the popup, front first.
inline std::deque<Reward> newThingList;

/// Queues a reward, and shows nothing yet.
inline void addNewThingList(std::string text, StringList icons) {
    newThingList.push_back({std::move(text), std::move(icons)});
}

} // namespace newThingWindowClass
