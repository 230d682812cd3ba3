#pragma once

#include "core/state/enums/picker_modes.h"
#include "core/state/record.h"

// What a choice in the person picker does to the game. Those that return false have refused, with an alert.

/// Gives a person the post of a picker mode. Its holder takes the person's old post in exchange. What is to be said
/// or announced is left in the queues.
[[nodiscard]] bool appoint(const Record& someone, choosePeopleTypeEnum post);
/// Frees the holder of a picker mode's post.
void vacate(choosePeopleTypeEnum post);

/// Takes on one of the inn's recruits for a month's wage in advance.
[[nodiscard]] bool hire(const Record& recruit);
/// Hands someone a treasure. What they held goes to its last holder, or else to the store.
[[nodiscard]] bool grantTreasure(const Record& item, const Record& receiver);
