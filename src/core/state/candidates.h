#pragma once

// People on offer but not yet part of the game. They are not saved.

#include "core/state/record.h"

namespace meirenLevelWindowClass {
/// The marriage candidates the matchmaker offers.
inline RecordList MarryList;
/// The family member she is finding a match for; empty when nobody is chosen.
inline Record ChooseFamilyMarryMember;
} // namespace meirenLevelWindowClass

namespace KezhanZhaomuWindowClass {
/// The recruits the inn offers.
inline RecordList staffList;
} // namespace KezhanZhaomuWindowClass
