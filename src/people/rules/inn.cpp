/*
 * Runs an inn's two paid services, calling for recruits and resting, and sets the pace at which a
 * rest is played. A call is checked, quoted and paid, and its recruits then wait in the session's
 * list. A rest is priced by its days and the size of the team; booking it takes the money and
 * notes the days in the session.
 */
#include "people/rules/inn.h"

#include "core/rules/calendar.h"
#include "core/rules/ledger.h"
#include "core/rules/notices.h"
#include "core/rules/random_picks.h"
#include "core/rules/rule_tables.h"
#include "core/rules/static_data.h"
#include "core/rules/world_tables.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/session.h"
#include "people/rules/new_people.h"
#include "people/rules/team_posts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace KezhanZhaomuWindowClass {

int recruitLevelOfRank(std::string_view rank) {
    constexpr std::array<std::string_view, 6> ranks{"cun", "zhen", "xian", "jun", "zhou", "huang"};
    const auto found = std::ranges::find(ranks, rank);
    // Found at index 2, "xian" gives 3. An unknown rank counts as a village, which keeps the level
    // between 1 and 6.
    return found == ranks.end() ? 1 : static_cast<int>(found - ranks.begin()) + 1;
}

std::optional<Refusal> refusedRecruitingIn(std::string_view city) {
    if (city == staticData::capital)
        return Refusal{"长安暂不支持雇工招募"};
    return std::nullopt;
}

RecruitQuote recruitQuote(const RecruitArgs& args) {
    RecruitQuote quote{.rank = returnCityRankClass::returnCityRank(args.city), .recruitLv = 0, .Cost = 0};
    quote.recruitLv = recruitLevelOfRank(quote.rank);
    // The fee table is indexed by the level itself, not by level minus one.
    quote.Cost = staticData::recruitCostLv[quote.recruitLv];
    return quote;
}

Checked<RecruitQuote> checkRecruit(const RecruitArgs& args) {
    if (const std::optional<Refusal> closed = refusedRecruitingIn(args.city))
        return *closed;
    if (session().map.IsCheckCityInfo)
        return Refusal{"当前仅为城市浏览模式"};
    RecruitQuote quote = recruitQuote(args);
    if (game().money < static_cast<float>(quote.Cost))
        return Refusal{"银两不足"};
    return quote;
}

Checked<RecruitQuote> doRecruit(const RecruitArgs& args) {
    // Checked again at the moment of paying, so a caller need not have called `checkRecruit`
    // before.
    Checked<RecruitQuote> quote = checkRecruit(args);
    if (!quote)
        return quote;
    toolClass::addMoney(-quote->Cost, moneyType::recruit);
    generaStaffPeople(quote->recruitLv);
    session().people.recruitsOnTheirWay = true;
    return quote;
}

void generaStaffPeople(int recruitLv) {
    constexpr float fewest = 3;
    constexpr float most = 5;
    // Recruits left over from an earlier call are dropped.
    session().people.staffList.clear();
    for (int left = RandomClass::ReturnRangeRandomInt(fewest, most); left > 0; --left)
        session().people.staffList.push_back(generaPeopleClass::generaRecruit(recruitLv));
}

} // namespace KezhanZhaomuWindowClass

namespace KeZhanSleepWindowClass {

int daysToFullRest() {
    // Part of a day counts as a whole one: a fatigue of 41 needs 5 days, and 0 needs none.
    return toInt(std::ceil(game().PilaoValueFloat / MinuPilaoPerDay));
}

int daysToNextMonth() {
    // The search starts with tomorrow, so on the first of a month it gives the whole month's
    // length and never 0.
    int days = 1;
    while (dateTextClass::returnYMDInt(game().date + days).day != 1)
        ++days;
    return days;
}

int priceOfRest(int days) {
    const int CaravenMember = TeamWindowClass_2_0::MemberCount();
    // Three days for a caravan of four cost 3 * 50 * 4 = 600.
    return days * PriceDay * CaravenMember;
}

bool bookRest(int days) {
    const int price = priceOfRest(days);
    if (game().money < static_cast<float>(price)) {
        notices::alert("银两不足");
        return false;
    }
    toolClass::addMoney(-price, moneyType::KezhanSleep);
    session().people.SleepDays = days;
    return true;
}

} // namespace KeZhanSleepWindowClass

namespace KezhanSleepingWindowClass {

float secondsPerDay(int days) {
    // Seven days take 1.75 seconds, fifteen take 3, and sixteen, at the fastest pace, 2.4.
    if (days < 8)
        return 0.25f;
    return days <= 15 ? 0.2f : 0.15f;
}

} // namespace KezhanSleepingWindowClass
