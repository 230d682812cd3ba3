#pragma once

#include "core/state/record.h"

/// What the session keeps of people on offer, the inn, the crew and the pickers.
struct PeopleSession {
    /// The recruits the inn offers.
    RecordList staffList;
    /// Whether the last call is paid for and the player has not yet left the picker with its recruits.
    bool recruitsOnTheirWay = false;
    /// The days of rest at the inn that are paid for and still to pass.
    int SleepDays = 0;
    /// The calls of `TeamIllClass::checkIll` since it last looked for a plague.
    int loopTimes = 0;
};
