#pragma once

#include "core/state/record.h"

/// Whom the family tree and the register show.
struct MemberFilter {
    enum class Sex { everybody, men, women };

    bool containRetire = false;
    bool containDead = false;
    Sex sex = Sex::everybody;

    bool admits(const Record& member) const;
};

/// The members of each generation, the first generation first. The head, the head's spouse, children and parents lead
/// their lines.
std::vector<RecordList> membersByGeneration(const MemberFilter& filter);

/// The age at death of one who has died, where it was recorded; otherwise the age today.
int shownAge(const Record& member);
