#pragma once

#include <string_view>

/// Calling for staff at an inn. The larger the city, the dearer the call and the abler those who answer.
namespace KezhanZhaomuWindowClass {

/// From 1 for a village to 6 for the capital.
int recruitLevelOfRank(std::string_view rank);
/// Replaces `staffList` by three to five recruits of the level `recruitLv`.
void generaStaffPeople();

} // namespace KezhanZhaomuWindowClass

/// Resting at an inn, paid in advance.
namespace KeZhanSleepWindowClass {

/// Coins for each member of the caravan and each day.
inline constexpr int PriceDay = 50;
/// The fatigue that one day's rest takes away.
inline constexpr int MinuPilaoPerDay = 10;

int daysToFullRest();
/// From today to the first of next month.
int daysToNextMonth();
/// What the whole caravan pays for that many days.
int priceOfRest(int days);
/// Pays for a rest and sets `SleepDays`, or refuses with an alert.
[[nodiscard]] bool bookRest(int days);

} // namespace KeZhanSleepWindowClass

namespace KezhanSleepingWindowClass {

/// The paid days that are still to pass.
inline int SleepDays = 0;

/// The real seconds that each day takes: a long rest runs faster.
float secondsPerDay(int days);
/// Spends one of `SleepDays`: the fatigue falls, the day passes, and an event that has come due runs.
void restOneDay();

} // namespace KezhanSleepingWindowClass
