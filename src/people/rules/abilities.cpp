#include "people/rules/abilities.h"

#include "core/rules/header.h"
#include "core/rules/lookups.h"
#include "core/state/enums/treasures.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "people/rules/crew.h"
#include "people/rules/health.h"
#include "people/rules/posts.h"
#include "people/rules/treasures.h"

#include <algorithm>

namespace GlobalFamilyClass {
namespace {

constexpr int affinityPerPoint = 10;

using Bonuses = std::array<int, person::abilities.size()>;

/// Only the first treasure counts. The treasures come in threes, in the order of the skills.
Bonuses treasureBonuses(const Record& holder) {
    constexpr std::size_t firstSkill = 3;
    constexpr std::size_t levels = 3;
    Bonuses bonuses{};
    const StringList& held = holder.edit(person::Baowu);
    if (const auto treasure = held.empty() ? std::nullopt : enumFromName<BaowuEnum>(held.front())) {
        const auto index = static_cast<std::size_t>(*treasure);
        bonuses.at(firstSkill + index / levels) = BaowuWindowClass::ReturnBaowuEffectValue(held.front());
    }
    return bonuses;
}

int weakenedByIllness(int ability, int health) {
    if (health >= fullHealth)
        return ability;
    return toInt(static_cast<float>(health) / static_cast<float>(fullHealth) * static_cast<float>(ability));
}

void reapplyPost(const Record& holder) {
    const std::string post = holder.get(person::state);
    const int id = holder.get(person::ID);
    if (post == "zhanggui") {
        if (const std::string branch = FindClass::returnCityNameByZhangguiID(id, ""); branch.empty()) {
            holder.set(person::state, "free");
        } else {
            changeZhangGuiClass::changeZhangGui(branch, id);
        }
    } else if (post == "subLeader1" || post == "subLeader2") {
        changeLeaderClass::changeSubLeader(post == "subLeader1" ? 1 : 2, id);
    }
}

void changeAffinity(const Record& of, int towardID, int change) {
    int& affinity = of.edit(person::affinity)[towardID];
    affinity = std::clamp(affinity + change, -affinityLimit, affinityLimit);
}

} // namespace

void recalPeopleAblity(const Record& PeopleData) {
    if (!PeopleData.has(person::BaseWuyi))
        PeopleData.set(person::BaseWuyi, PeopleData.get(person::Wuyi));

    const int devotion = PeopleData.edit(person::affinity).get(game().bossID) / affinityPerPoint;
    const int aptitude = PeopleData.get(person::Wuxing);
    const int health = PeopleData.get(person::healthy);
    const Bonuses bonuses = treasureBonuses(PeopleData);
    for (std::size_t i = 0; i < person::abilities.size(); ++i) {
        // The treasure comes after the cap, so it can carry a skill past the aptitude.
        const int ability = std::min(aptitude, PeopleData.get(person::baseAbilities[i]) + devotion) + bonuses[i];
        PeopleData.set(person::abilities[i], weakenedByIllness(ability, health));
    }

    reapplyPost(PeopleData);
    if (PeopleData.get(person::boss)) {
        UIClass::RefreshAll();
        peopleChangeWindowClass::CalTeamFunc();
    }
}

void recalAllFamilyMemberAblity() {
    for (const Record& member : game().familyData)
        recalPeopleAblity(member);
}

void affinityYearCal() {
    RecordList living = game().familyData;
    std::erase_if(living, [](const Record& member) { return member.get(person::dead); });
    for (const Record& member : living) {
        IntIntMap& affinity = member.edit(person::affinity);
        for (const Record& other : living)
            ++affinity[other.get(person::ID)];
        recalPeopleAblity(member);
    }
}

void ChangePersonAffinity(int peopleID, int changeValue) {
    const int change = std::clamp(changeValue, -affinityLimit, affinityLimit);
    const Record someone = FindClass::FindPeopleWithID(peopleID);
    changeAffinity(someone, game().bossID, change);
    recalPeopleAblity(someone);
    changeAffinity(dataToolClass::returnBossData(), peopleID, change);
}

} // namespace GlobalFamilyClass
