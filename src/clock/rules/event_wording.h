#pragma once

// What the events on the road and in the cities have in common.

#include "core/state/record.h"

#include <string>
#include <string_view>

/// The experience that a person's comprehension adds to a lesson.
float insightBonus(const Record& person);

/// The coloured tail of an alert: "Charm EXP + 12". Fractions are cut off.
std::string experienceChangeText(std::string_view attribute, float change);
/// Likewise: "Fatigue - 20".
std::string fatigueChangeText(int change);
