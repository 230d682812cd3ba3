#pragma once

// A night at the inn, which takes the fatigue of the road away.

namespace KezhanSleepingWindowClass {

/// Spends one of the session's `SleepDays`: the fatigue falls, the day passes, and an event that has come due runs.
void restOneDay();

} // namespace KezhanSleepingWindowClass
