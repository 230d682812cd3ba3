#pragma once

#include "core/state/record.h"

/// A person's ten abilities are never edited. Change their base values, affinity, treasure or health, and recompute.
namespace GlobalFamilyClass {

/// Affinity runs from minus this to this. Only the passing years carry it further.
inline constexpr int affinityLimit = 100;

/// Recomputes the abilities of a member, an employee or a candidate, and lets their post feel the change.
void recalPeopleAblity(const Record& PeopleData);
/// The same for the whole register, the dead and the retired included.
void recalAllFamilyMemberAblity();

/// A year together: every living member grows a point fonder of every other.
void affinityYearCal();
/// Changes what a person and the head feel for each other.
void ChangePersonAffinity(int peopleID, int changeValue);

} // namespace GlobalFamilyClass
