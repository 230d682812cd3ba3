#pragma once

#include "core/state/session.h"

/// The adults of the living family who have no spouse.
RecordList marriageableMembers();
/// Whether a betrothal gift is waiting for its answer.
bool isBetrothalUnderWay();
/// Makes a copy of `member` the one for whom a match is sought. Refuses, with its alert, when the mansion is full.
[[nodiscard]] bool chooseMemberToMarry(const Record& member);

namespace meirenLevelWindowClass {

inline constexpr int matchmakerLevels = 5;

int matchmakerFee(int level);
/// The best matchmaker who will call at the family's home city.
int highestMatchmaker();
/// The chance, in whole percent, that is quoted to the chosen member for a level.
int quotedChance(int level);

/// Pays the matchmaker of level `meirenLv`, who finds the candidates. False, with an alert if there is a reason to
/// give, when she cannot be hired.
[[nodiscard]] bool hireMatchmaker();

} // namespace meirenLevelWindowClass

namespace choosePeopleWindowClass {
/// Sends the betrothal gift, even on credit, and starts the wait for the answer.
void ComfirmSongPin(const Record& candidate);
} // namespace choosePeopleWindowClass
