#include "people/rules/abilities.h"

#include "core/rules/ability_values.h"
#include "core/rules/header.h"
#include "core/rules/lookups.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "people/rules/crew.h"
#include "people/rules/posts.h"

#include <algorithm>

namespace GlobalFamilyClass {
namespace {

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
    recalAbilityValues(PeopleData);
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
