/*
 * Decides which actions on a person are refused, and tells the player why. Every check passes
 * through refusedIf, which shows the alert and returns true when refused. The checks are joined by
 * ||, so the first refusal ends the chain and only one alert appears.
 */
#include "people/rules/person_actions.h"

#include "core/rules/list_tools.h"
#include "core/rules/people_data.h"
#include "core/services/alerts.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "people/rules/living_family.h"

#include <fmt/format.h>

namespace {

bool refusedIf(bool condition, std::string_view reason) {
    if (condition)
        showAlert(reason);
    return condition;
}

bool refusedWithinFirstMonth(const Record& someone) {
    constexpr int shortestContract = 30;
    // Someone who joined on day 100 has 20 days left on day 110 and may go from day 130. Family
    // members are not held by this.
    const int daysLeft = someone.get(person::join) + shortestContract - game().date;
    return refusedIf(GetPeopleData::IsStaff(someone) && daysLeft > 0,
                     fmt::format("{0}{1}{2}", daysLeft, LanguageData::blankTrans(), trans("天后才能解除契约")));
}

} // namespace

bool belongsToHouse(const Record& someone) {
    const int id = someone.get(person::ID);
    return !findRecord(game().familyData, person::ID, id).empty() ||
           !findRecord(game().staffData, person::ID, id).empty();
}

bool mayConceiveUnasked(const Record& member) {
    const int spouse = member.get(person::coupleID);
    return !isMale(member) && spouse != 0 && spouse != game().bossID && !member.get(person::boss);
}

bool refusedAsGone(const Record& someone) {
    // Death is asked first because the register also holds the dead, who would pass
    // belongsToHouse.
    return refusedIf(someone.get(person::dead), "人物已去世") || refusedIf(!belongsToHouse(someone), "人物已离开");
}

bool refusedToSendAway(const Record& someone) {
    return refusedAsGone(someone) || refusedIf(someone.get(person::boss), "不能将自己逐出家门") ||
           refusedIf(someone.get(person::huaiyun) > 0, "怀孕期间不可逐出家门") ||
           refusedIf(!isAdult(someone), "未成年不可逐出家门") || refusedWithinFirstMonth(someone);
}

bool refusedToRetire(const Record& member) {
    constexpr int retirementAge = 50;
    // Exactly 50 is old enough, as only a lower age is refused.
    return refusedIf(member.get(person::boss), "家主不能退休") ||
           refusedIf(GetPeopleData::Age(member) < retirementAge, "50岁以上才可退休");
}

bool refusedNewFace(const Record& someone) {
    constexpr int youngest = 4;
    return refusedIf(GetPeopleData::Age(someone) < youngest, "年龄太小") || refusedAsGone(someone);
}
