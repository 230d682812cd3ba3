#pragma once

#include "core/state/record.h"

/// What the session keeps of people on offer, the inn, the crew and the pickers.
struct PeopleSession {
    /// The recruits the inn offers.
    RecordList staffList;
    /// Whether the last call is paid for and the player has not yet left the picker with its recruits.
    bool recruitsOnTheirWay = false;
};
