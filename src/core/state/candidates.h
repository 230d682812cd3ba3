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
/// Whether the last call is paid for and the player has not yet left the picker with its recruits.
inline bool recruitsOnTheirWay = false;
} // namespace KezhanZhaomuWindowClass
