/*
 * Gives local and steady time in ticks, from the system or from a manual clock, and writes a local
 * time as text. Whether manualLocalTime holds a value decides the source of both readings, so they
 * switch together; once it is set, nothing here clears it.
 */
#include "engine/platform/clock.h"

#include "engine/platform/platform.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

namespace engine {
namespace {

using TickDuration = std::chrono::duration<Ticks, std::ratio<1, ticksPerSecond>>;

constexpr Ticks unixEpoch = 621'355'968'000'000'000;
constexpr Ticks endOfYear9999 = 3'155'378'975'999'999'999;

std::optional<Ticks> manualLocalTime;
Ticks manualSteadyTime = 0;

template <typename Clock>
Ticks ticksOf() {
    return std::chrono::duration_cast<TickDuration>(Clock::now().time_since_epoch()).count();
}

Ticks timeZoneOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC with summer time included, so one hour east gives 3600 *
    // 10,000,000 ticks.
    return local.tm_gmtoff * ticksPerSecond;
}

} // namespace

Ticks localTicks() {
    return manualLocalTime ? *manualLocalTime : unixEpoch + ticksOf<std::chrono::system_clock>() + timeZoneOffset();
}

Ticks steadyTicks() {
    return manualLocalTime ? manualSteadyTime : ticksOf<std::chrono::steady_clock>();
}

std::string formatDateTime(Ticks localTime) {
    using namespace std::chrono;
    const Ticks inCalendar = localTime >= 0 && localTime <= endOfYear9999 ? localTime : 0;
    // System time counts from 1970, hence the subtraction. For manualClockStart it leaves
    // 17,041,104,000,000,000 ticks, or 1,704,110,400 seconds, which is written "1/1/2024 12:00:00
    // PM" in English and "2024/1/1 12:00:00" otherwise.
    const sys_time<TickDuration> moment{TickDuration{inCalendar - unixEpoch}};
    const year_month_day date{floor<days>(moment)};
    const hh_mm_ss time{floor<seconds>(moment - floor<days>(moment))};

    const int year{date.year()};
    const unsigned month{date.month()};
    const unsigned day{date.day()};
    const std::string pastHour = fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
    if (systemLanguage() == SystemLanguage::english) {
        return fmt::format("{}/{}/{:04} {}:{} {}", month, day, year, make12(time.hours()).count(), pastHour,
                           is_am(time.hours()) ? "AM" : "PM");
    }
    return fmt::format("{:04}/{}/{} {}:{}", year, month, day, time.hours().count(), pastHour);
}

void useManualClock(Ticks localTime) {
    manualLocalTime = localTime;
}

void advanceManualClock(Ticks elapsed) {
    manualLocalTime = manualLocalTime.value_or(manualClockStart) + elapsed;
    // A negative step sets the local time back but adds 0 here, so steady time does not run
    // backward.
    manualSteadyTime += std::max<Ticks>(elapsed, 0);
}

} // namespace engine
