/*
 * Splits day numbers by arithmetic on a cycle of four years, the leap year first, then walks the
 * month lengths for the day and month. The date texts and the ages both rest on that split.
 */
#include "core/rules/calendar.h"

#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"

#include <array>
#include <cstdint>

namespace dateTextClass {
namespace {

constexpr int yearsPerCycle = 4;
constexpr int daysPerCycle = 1461;
constexpr int daysPerLeapYear = 366;
constexpr int daysPerCommonYear = 365;

CalendarDate dateInYear(int year, int dayOfYear, bool leapYear) {
    const std::array monthLengths{31, leapYear ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    CalendarDate date{year, 1, dayOfYear};
    for (const int length : monthLengths) {
        if (date.day <= length) {
            break;
        }
        date.day -= length;
        ++date.month;
    }
    return date;
}

} // namespace

CalendarDate returnYMDInt(int dayNumber) {
    // Taking 1 off first keeps day 1461, the last of year 3, in cycle 0. It is done in 64 bits so
    // that the lowest int cannot overflow.
    const auto cycle = static_cast<int>((std::int64_t{dayNumber} - 1) / daysPerCycle);
    const int firstYear = yearsPerCycle * cycle;
    const int dayOfCycle = dayNumber - daysPerCycle * cycle;
    if (dayOfCycle < 1) {
        return {firstYear, 1, 0};
    }
    if (dayOfCycle <= daysPerLeapYear) {
        return dateInYear(firstYear, dayOfCycle, true);
    }
    // Day 367 gives 0, hence January 1 of year 1. Day 1461 gives 1094, which is 2 whole years and
    // 364 days, hence December 31 of year 3.
    const int daysSinceLeapYear = dayOfCycle - daysPerLeapYear - 1;
    return dateInYear(firstYear + 1 + daysSinceLeapYear / daysPerCommonYear, 1 + daysSinceLeapYear % daysPerCommonYear,
                      false);
}

std::string returnYMDDate(int dayNumber, dateMode returnMode) {
    if (dayNumber == noDate) {
        return "---";
    }
    const CalendarDate date = returnYMDInt(dayNumber);
    std::string text;
    if (returnMode == dateMode::YMD || returnMode == dateMode::YM) {
        text += numberText(date.year) + trans("年");
    }
    text += numberText(date.month) + trans("月");
    if (returnMode == dateMode::YMD || returnMode == dateMode::MD) {
        text += numberText(date.day) + trans("日");
    }
    return text;
}

} // namespace dateTextClass

int returnAgeClass::returnAge(int born) {
    // The days lived are split as if they were a day number: 0 to 366 give age 0, and 367 gives 1.
    return dateTextClass::returnYMDInt(toInt(std::int64_t{game().date} - born)).year;
}
