#pragma once

// Game time is a day number. Day 1 is January 1 of year 0, and every fourth year from year 0 on is a leap year.

#include <limits>
#include <string>

/// A day number split into its parts.
struct CalendarDate {
    int year = 0;
    int month = 1; ///< 1 to 12.
    int day = 0;   ///< 1 to 31; 0 for a day number before the calendar begins.

    bool operator==(const CalendarDate&) const = default;
};

/// Which parts of a date its text shows.
enum class dateMode { YMD, YM, M, MD };

namespace dateTextClass {

/// The day number that stands for no date.
inline constexpr int noDate = -1;

/// The last day of the calendar, where the clock stops. Half the range of a day number leaves room for every day that
/// the rules reckon from today, and a game never reaches a day that its saves cannot hold.
inline constexpr int lastDay = std::numeric_limits<int>::max() / 2;

/// Splits a day number into year, month and day.
CalendarDate returnYMDInt(int dayNumber);

/// A date in the current language, such as "1年3月1日" or "1Y3M1D"; "---" for `noDate`.
std::string returnYMDDate(int dayNumber, dateMode returnMode);

} // namespace dateTextClass

namespace returnAgeClass {

/// The age today, in whole years, of someone born on day `born`.
int returnAge(int born);

} // namespace returnAgeClass
