#pragma once

#include "core/state/enums/countdown_types.h"
#include "core/state/records/countdown.h"

/// Things that finish some days from now.
namespace CountDaysClass {

/// Starts a countdown to the day `Date`. A festival's has the festival's id as `GoodName`.
void AddNewCount(CountDayType Type, int Date, std::string_view City = "", std::string_view GoodName = "");

/// Turns the countdowns that are due into events, and words the others.
void Refresh();

} // namespace CountDaysClass

/// Countdowns that have come due. They run one at a time, before the clock moves on.
namespace EventClass {

/// Whether an event is waiting, and nothing keeps it from running.
bool canStartEvent();
/// Runs the first event and removes it.
void StartEvent();

} // namespace EventClass
