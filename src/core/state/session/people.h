#pragma once

#include "core/state/record.h"

/// What the session keeps of people on offer, the inn, the crew and the pickers.
struct PeopleSession {
    /// The recruits the inn offers, or the older call for staff, who have not been hired yet.
    RecordList staffList;
    /// Whether the last call is paid for and the player has not yet left the picker with its recruits.
    bool recruitsOnTheirWay = false;
    /// Whether the picker of the call was up at the last frame.
    bool recruitsWereShown = false;
    /// False while the head is dead and an heir must be chosen: the picker refuses Back, and a person's page offers
    /// nothing to do.
    bool CanBack = true;
    /// The caravan's window was opened from the menu bar; it forgets that as it closes. Nothing asks.
    bool fromMenu = false;
    /// The days of rest at the inn that are paid for and still to pass.
    int SleepDays = 0;
    /// The records of the register that are neither dead nor retired: rebuilt as the game scene starts, and kept up
    /// as members are born, retire and leave.
    RecordList aliveFamilyData;
    /// The calls of `TeamIllClass::checkIll` since it last looked for a plague.
    int loopTimes = 0;
};
