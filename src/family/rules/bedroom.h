#pragma once

#include "core/state/record.h"

/// The head's husband or wife; the empty record for none.
Record spouseOfHead();

namespace bedroomWindowClass {

/// Fatigue that a day in the bedroom removes.
int dailyRest();
/// How many days it takes to sleep off all fatigue.
int daysOfSleepNeeded();
/// Takes away a day's rest of fatigue; the day itself is the clock's to pass.
void restOneDay();

/// Why the head's couple cannot try for a child now; empty if they can.
std::string obstacleToConceiving();

} // namespace bedroomWindowClass

namespace sexWindowClass {

/// The days that one try for a child takes.
inline constexpr int sexday = 7;

/// Draws the outcome of a try and queues the alert that tells it. The days have yet to pass.
void tryForChild();
/// Takes away the fatigue of the days of a try, once the clock has passed them.
void restAfterTry();

} // namespace sexWindowClass
