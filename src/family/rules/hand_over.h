#pragma once

#include "core/state/record.h"

/// Adds the family's assets at a change of head to their history. Returns those at the change before, or 0.
float recordAssetsAtHandOver(float assets);

/// The hand-over that is arranged in the bedroom. Unlike the hub's, it lets a former head lead again.
namespace chooseNewBossWindowClass {

/// The adults of the family, other than the head, who are neither dead nor retired.
RecordList possibleSuccessors();
/// Installs the new head, writes the stories and the chronicle, and queues the two announcements.
void handOverTo(const Record& successor);

} // namespace chooseNewBossWindowClass
