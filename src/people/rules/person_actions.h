#pragma once

#include "core/state/record.h"

// What may be done to a person from their page. Each refusal shows its alert.

/// Whether someone is in the family's register or on the staff, and not merely a candidate.
bool belongsToHouse(const Record& someone);
/// Whether the player decides if this member tries for children unasked. The head's own marriage has the bedroom.
bool mayConceiveUnasked(const Record& member);

/// Dead, or no longer of the house. The clock runs on behind a window, so the last step of an action asks again.
[[nodiscard]] bool refusedAsGone(const Record& someone);
[[nodiscard]] bool refusedToSendAway(const Record& someone);
[[nodiscard]] bool refusedToRetire(const Record& member);
[[nodiscard]] bool refusedNewFace(const Record& someone);
