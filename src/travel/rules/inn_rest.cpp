/*
 * Resting is a negative change of fatigue, which PilaoChange stops at 0; callers check beforehand
 * that a day is left.
 */
#include "travel/rules/inn_rest.h"

#include "core/state/session.h"
#include "people/rules/inn.h"
#include "travel/rules/fatigue.h"

namespace KezhanSleepingWindowClass {

void restOneDay() {
    --session().people.SleepDays;
    playerMoveClass::PilaoChange(-KeZhanSleepWindowClass::MinuPilaoPerDay);
}

} // namespace KezhanSleepingWindowClass
