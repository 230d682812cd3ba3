#pragma once

// Play time is the real time spent in the game scene with the window in focus. It is booked at every save.

#include "engine/platform/clock.h"

namespace timeAddOne {

/// The local time from which play time is still to be booked: the start of the game scene, or the last save.
inline engine::Ticks gameTimeStart = 0;

/// The time spent out of focus since then.
inline engine::Ticks gameTimeNoCal = 0;

} // namespace timeAddOne
