/*
 * Turns the abilities of the caravan's post holders into its bonuses, and applies counts and
 * affinity changes across the crew. Each figure is worked out anew from the holder IDs in the game
 * data. A vacant post contributes 0 through ability, so the formulas need no case for it.
 */
#include "people/rules/team_posts.h"

#include "core/rules/caravan_data.h"
#include "core/rules/lookups.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/person.h"
#include "people/rules/abilities.h"
#include "people/rules/posts.h"

#include <algorithm>

namespace TeamPositionClass {
namespace {

/// 0 while the post is vacant.
float ability(int holderID, Key<int> key) {
    // ID 0 is caught before the lookup, since it stands for nobody.
    return holderID == 0 ? 0 : static_cast<float>(FindClass::FindPeopleWithID(holderID).get(key));
}

/// About 19/12 of the guard's fitness plus all of the martial arts. The rounding of each term shows in the result.
float guardsShare() {
    const float fitness = ability(game().HuweiID, person::Tige);
    const float arts = ability(game().HuweiID, person::Wuyi);
    return fitness / 10 + fitness * 0.5f + fitness / 3 + fitness * 0.25f + fitness / 5 * 2 + arts / 5 + arts / 10 * 2 +
           arts / 15 * 3 + arts / 20 * 4 + arts / 25 * 5;
}

// Craft weighs six times as much as fitness: craft 100 and fitness 50 spare 0.6 + 0.05 = 0.65.
float spared(int holderID, Key<int> craft) {
    constexpr float perCraftPoint = 0.006f;
    constexpr float perFitnessPoint = 0.001f;
    return ability(holderID, craft) * perCraftPoint + ability(holderID, person::Tige) * perFitnessPoint;
}

} // namespace

float ReturnHuweiLi() {
    constexpr float leadersFitnessPerPoint = 10;
    // With a total fitness of 200, and a guard of fitness 60 and martial arts 40, this is about 20
    // + 95 + 40 = 155. The prop's percentage then raises the whole sum, the leaders' part
    // included.
    const float power = GetTeamData::TotalTige() / leadersFitnessPerPoint + guardsShare();
    const float percent = ownsProp(TeamPropEnum::Guangongxiang) ? 100 + TeamPropWindowClass::GuangongxiangEffect : 100;
    return MathClass::FloatPointNums(static_cast<float>(toInt(power * percent / 100)), 1);
}

float XiangdaoEffect() {
    constexpr float intelligencePerPercent = 20;
    constexpr float geographyPerPercent = 5;
    // Intelligence 60 and geography 50 give 3 + 10 = 13 points.
    return ability(game().XiangdaoID, person::Zhili) / intelligencePerPercent +
           ability(game().XiangdaoID, person::Dili) / geographyPerPercent;
}

float ReturnYijiaLi() {
    constexpr float pointsPerPercent = 10;
    float percent = ability(game().KuaijiID, person::Zhili) / pointsPerPercent +
                    ability(game().KuaijiID, person::Suanshu) / pointsPerPercent;
    // Added to the percentage and not multiplied with it, so the book helps even without an
    // accountant.
    if (ownsProp(TeamPropEnum::Lunyu))
        percent += TeamPropWindowClass::LunyuEffect;
    return MathClass::FloatPointNums(percent, 2);
}

float ChushiEffect() {
    return spared(game().ChushiID, person::Chuyi);
}

float GongjiangEffect() {
    return spared(game().GongjiangID, person::Jiju);
}

} // namespace TeamPositionClass

namespace TeamWindowClass_2_0 {

int MemberCount() {
    // The 1 is the head, who is not among crewPosts; all seven posts filled make 8.
    return 1 + static_cast<int>(std::ranges::count_if(crewPosts, [](auto post) { return holderOf(post) != 0; }));
}

void TeamHaoganChange(int ChangeValue) {
    for (const choosePeopleTypeEnum post : crewPosts) {
        if (const int id = holderOf(post); id != 0)
            GlobalFamilyClass::ChangePersonAffinity(id, ChangeValue);
    }
}

} // namespace TeamWindowClass_2_0
