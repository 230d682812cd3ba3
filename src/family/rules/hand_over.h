#pragma once

#include "core/state/record.h"

/// The hand-over that is arranged in the bedroom. Unlike the hub's, it lets a former head lead again.
namespace chooseNewBossWindowClass {

/// The adults of the family, other than the head, who are neither dead nor retired.
RecordList possibleSuccessors();
/// Installs the new head, writes the stories and the chronicle, and queues the two announcements.
void handOverTo(const Record& successor);

} // namespace chooseNewBossWindowClass
