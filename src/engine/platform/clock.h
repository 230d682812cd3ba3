#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Time in units of 100 nanoseconds.
using Ticks = std::int64_t;

inline constexpr Ticks ticksPerMillisecond = 10'000;
inline constexpr Ticks ticksPerSecond = 1000 * ticksPerMillisecond;

/// Noon of 1 January 2024, where a manual clock starts unless told otherwise.
inline constexpr Ticks manualClockStart = 638'397'072'000'000'000;

/// The local date and time, counted from 1 January of year 1. The player can set it back.
Ticks localTicks();

/// Time since some fixed moment, which never runs backward: for measuring intervals.
Ticks steadyTicks();

/// Writes a local time the way the system's language does: short date, then time with seconds.
/// One that lies outside the years 1 to 9999 is written as tick 0.
std::string formatDateTime(Ticks localTime);

/// Replaces the system's clock with one that shows `localTime` and moves only by `advanceManualClock`.
void useManualClock(Ticks localTime = manualClockStart);

/// Moves the manual clock on. A headless application does so at every step.
void advanceManualClock(Ticks elapsed);

} // namespace engine
