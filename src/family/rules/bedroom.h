#pragma once

#include "core/state/record.h"

/// The head's husband or wife; the empty record for none.
Record spouseOfHead();

namespace bedroomWindowClass {

/// The head has just come home, and the spouse has yet to greet them.
inline bool IsFromZhaidi = true;

/// Fatigue that a day in the bedroom removes.
int dailyRest();
/// How many days it takes to sleep off all fatigue.
int daysOfSleepNeeded();
void sleepOneDay();

/// Why the head's couple cannot try for a child now; empty if they can.
std::string obstacleToConceiving();

} // namespace bedroomWindowClass

namespace sexWindowClass {

/// The days that one try for a child takes.
inline constexpr int sexday = 7;
/// Counts the tries since the program started, so that bad luck never lasts.
inline int huaiyunbaodi = 0;

/// Draws the outcome of a try and queues the alert that tells it. The days have yet to pass.
void tryForChild();
/// Lets the days of a try pass, restfully.
void spendDaysAtHome();

} // namespace sexWindowClass
