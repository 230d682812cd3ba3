/*
 * Handles the two ways of leaving: retirement marks the member's record, while expulsion takes it
 * out of the people data and files it in removeFamilyData.
 */
#include "family/rules/leaving.h"

#include "core/rules/chronicle.h"
#include "core/rules/notices.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "people/rules/abilities.h"
#include "people/rules/departures.h"
#include "people/rules/living_family.h"
#include "people/rules/posts.h"

#include <algorithm>

using namespace GlobalFamilyClass;

void retireMember(const Record& member) {
    member.set(person::retire, true);
    dataToolClass::removeJob(member, true);
    retirePeople(member);
    peopleToolClass::addStory(member, trans("retire"));
}

void expelMember(const Record& member) {
    // The alert below names the same 20, so the two must change together.
    constexpr int resentment = 20;
    for (const Record& relative : aliveFamilyData()) {
        int& affinity = relative.edit(person::affinity)[game().bossID];
        affinity = std::max(affinity - resentment, -affinityLimit);
    }
    // Set after the loop, so the expelled member ends at the floor whatever the loop took off.
    member.edit(person::affinity)[game().bossID] = -affinityLimit;
    dataToolClass::removePeopleData(member.get(person::ID));
    game().removeFamilyData.push_back(member);
    recalAllFamilyMemberAblity();
    notices::queueAlert("你驱逐了一名家庭成员，其他人都感到非常震惊和难过，好感度-20");
}
