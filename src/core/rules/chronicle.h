#pragma once

#include "core/state/record.h"

namespace peopleToolClass {

/// Adds a finished text to the family chronicle, under today's date.
void addDashiji(std::string_view story);

/// Adds a finished text to a person's life story, under today's date and their age, unless that very line is there.
void addStory(const Record& peopleData, std::string_view story);

} // namespace peopleToolClass
