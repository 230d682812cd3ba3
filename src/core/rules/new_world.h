#pragma once

#include "core/state/record.h"

#include <string_view>

/// What a new game's world is given once, at its first start: every city's standing, its market's scale and the
/// player's branch there, not yet founded.
namespace newWorld {

/// What the city's goods would be worth at its highest commercial level, weighted by its rank.
int marketScale(const Record& place, std::string_view rank);

/// A branch that has not been founded.
Record unfoundedBranch();

/// Sets up every city of the game for its first start.
void setUpCities();

} // namespace newWorld
