#pragma once

// A night at the inn, which takes the fatigue of the road away.

namespace KezhanSleepingWindowClass {

/// Spends one of the session's `SleepDays`: the fatigue falls. The day then passes, and an event that has come due
/// runs, which the clock lets them do.
void restOneDay();

} // namespace KezhanSleepingWindowClass
