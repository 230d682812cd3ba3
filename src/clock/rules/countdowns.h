#pragma once

#include "core/rules/countdowns.h"

/// Countdowns that have come due. They run one at a time, before the clock moves on.
namespace EventClass {

/// Whether an event is waiting, and nothing keeps it from running.
bool canStartEvent();
/// Runs the first event and removes it.
void StartEvent();

} // namespace EventClass
