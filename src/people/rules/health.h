#pragma once

#include "core/rules/ability_values.h"
#include "core/state/record.h"

namespace HealthyClass {

/// The way an event changes someone's health.
void HealthyChangeByData(const Record& PeopleData, int ChangeValue);
/// What follows any change of health: weaker or stronger abilities, news of a grave illness, or death.
void peopleAblityChange(const Record& people, int newHealthy, int oldHealthy);

/// The figure in the colour of its gravity.
std::string HealthyColor(int Value);

} // namespace HealthyClass
