#pragma once

#include "core/state/record.h"

/// What the session keeps of the family, the mansion, marriages and heirlooms.
struct FamilySession {
    /// The marriage candidates the matchmaker offers.
    RecordList MarryList;
    /// The family member she is finding a match for; empty when nobody is chosen.
    Record ChooseFamilyMarryMember;
    /// The head has just come home, and the spouse has yet to greet them in the bedroom.
    bool IsFromZhaidi = true;
    /// Counts the tries for a child, so that bad luck never lasts.
    int huaiyunbaodi = 0;
};
