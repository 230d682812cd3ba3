#pragma once

#include "core/state/record.h"
#include "core/state/session.h"

#include <deque>
#include <string>
#include <string_view>

/// Handing tasks in.
namespace cityRenwuIndexWindowClass {

/// The first accepted request of this city that the cargo covers, or an empty record.
Record deliverableIn(std::string_view cityName);
/// Whether the caravan carries enough for any accepted request of this city.
inline bool carriesRequestedGoods(std::string_view cityName) {
    return !deliverableIn(cityName).empty();
}
/// Pays the reward of `CanFinishTask`, announces it and ends the task. Refused while browsing.
void FinishRenwu(const Record& CanFinishTask);

} // namespace cityRenwuIndexWindowClass

namespace newThingWindowClass {

/// Queues a reward, and shows nothing yet.
inline void addNewThingList(std::string text, StringList icons) {
    session().tasks.newThingList.push_back({std::move(text), std::move(icons)});
}

} // namespace newThingWindowClass
