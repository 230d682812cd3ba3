#pragma once

#include "core/rules/refusal.h"

#include <optional>
#include <string>
#include <string_view>

/// Calling for staff at an inn. The larger the city, the dearer the call and the abler those who answer.
namespace KezhanZhaomuWindowClass {

/// The inn whose notice the player reads.
struct RecruitArgs {
    std::string city;
};

/// What a call at that inn costs and brings.
struct RecruitQuote {
    /// The city's rank id.
    std::string rank;
    /// The level of those who answer, from 1 for a village to 6 for the capital.
    int recruitLv = 0;
    /// The fee, spent whether or not anybody is hired.
    int Cost = 0;
};

/// From 1 for a village to 6 for the capital.
int recruitLevelOfRank(std::string_view rank);
/// The capital's inns take no calls.
std::optional<Refusal> refusedRecruitingIn(std::string_view city);
/// What a call in the city would cost and bring, whether or not the player can pay it.
RecruitQuote recruitQuote(const RecruitArgs& args);
/// The call's quote, or why it may not be made: at the capital, while only browsing, or without the fee in hand.
Checked<RecruitQuote> checkRecruit(const RecruitArgs& args);
/// Makes the call that `checkRecruit` allows: pays its fee and fills `staffList` with those who answer. Returns what
/// it did, or the refusal and does nothing.
Checked<RecruitQuote> doRecruit(const RecruitArgs& args);
/// Replaces `staffList` by three to five recruits of level `recruitLv`.
void generaStaffPeople(int recruitLv);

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
/// Pays for a rest and sets the session's `SleepDays`, or refuses with an alert.
[[nodiscard]] bool bookRest(int days);

} // namespace KeZhanSleepWindowClass

namespace KezhanSleepingWindowClass {

/// The real seconds that each day takes: a long rest runs faster.
float secondsPerDay(int days);

} // namespace KezhanSleepingWindowClass
