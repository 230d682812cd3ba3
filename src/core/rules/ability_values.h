#pragma once

#include "core/state/record.h"

/// Anything less is illness, and below 1 is death.
inline constexpr int fullHealth = 100;

namespace GlobalFamilyClass {

/// Works a person's ten abilities out again from their base values, their devotion to the head, their aptitude,
/// their treasure and their health. What the change means for a post or the caravan is `recalPeopleAblity`'s.
void recalAbilityValues(const Record& PeopleData);

} // namespace GlobalFamilyClass
