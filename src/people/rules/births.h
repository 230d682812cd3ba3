#pragma once

#include "core/state/record.h"

namespace generaPeopleClass {

/// Enters a newborn into the family and tells the player.
void welcomeNewborn(const Record& baby, const Record& mother);

/// Counts the talent of someone who is born or marries into the family.
void countFamilyTalent(const Record& member);

/// Announces the next family-size milestone, if the living have reached it. Never more than one at a time.
void FamilyScaleCheck();

/// Logs and chronicles that the family has reached this size.
void NewPeopleCount(int count);

} // namespace generaPeopleClass
