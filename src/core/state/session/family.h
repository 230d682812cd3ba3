#pragma once

#include "core/state/record.h"

/// What the session keeps of the family, the mansion, marriages and heirlooms.
struct FamilySession {
    /// The marriage candidates the matchmaker offers.
    RecordList MarryList;
    /// The family member she is finding a match for; empty when nobody is chosen.
    Record ChooseFamilyMarryMember;
};
