/*
 * Builds the list that the person picker shows. The mode selects the source, the rank key sorts
 * it, and the filter then removes people from the sorted copy, so filtering leaves the source
 * lists whole.
 */
#include "people/rules/picker_list.h"

#include "core/rules/people_data.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "people/rules/heirs.h"
#include "people/rules/living_family.h"
#include "people/rules/picker_modes.h"

#include <algorithm>

namespace choosePeopleWindowClass {
namespace {

using enum choosePeopleTypeEnum;

bool isSortable(std::string_view key) {
    return key == person::Wuxing.name || key == person::Lifa.name ||
           std::ranges::find(person::abilities, key, &Key<int>::name) != person::abilities.end();
}

void sortBy(const RankKey& rank, RecordList& people) {
    if (rank.ability.empty())
        return;
    const Key<int> key{rank.ability};
    // A stable sort keeps people with equal values in the order they had before.
    std::ranges::stable_sort(people, [&](const Record& a, const Record& b) {
        return rank.ascending ? a.get(key) < b.get(key) : a.get(key) > b.get(key);
    });
}

RecordList household() {
    RecordList people = GlobalFamilyClass::aliveFamilyData();
    people.insert(people.end(), game().staffData.begin(), game().staffData.end());
    return people;
}

RecordList candidates(choosePeopleTypeEnum choosePeopleType, const RankKey& rank) {
    // Binding by auto&& sorts a session list in place, while the return hands back a copy.
    const auto sorted = [&](auto&& people) {
        sortBy(rank, people);
        return people;
    };
    switch (choosePeopleType) {
    case Leader:
        return sorted(possibleHeirs());
    case ZhaomuGugong:
        return sorted(session().people.staffList);
    case ChooseMarry:
        return sorted(marriageableMembers());
    case MarryResult:
        return sorted(session().family.MarryList);
    case Zupu:
        // The explicit copy keeps sorting from reordering the family register itself.
        return sorted(RecordList(game().familyData));
    default:
        return sorted(household());
    }
}

bool passes(choosePeopleTypeEnum choosePeopleType, const Filter& filter, const Record& someone) {
    const std::string& state = someone.get(person::state);
    // Both switches must match exactly: someone retired and dead appears only with both on.
    if (choosePeopleType == Zupu)
        return (state == "retire") == filter.RetileOnly && someone.get(person::dead) == filter.DeadOnly;
    if (state == "retire")
        return false;
    // Modes that do not list the household ignore the switches below.
    if (!pickerMode(choosePeopleType).listsHousehold())
        return true;
    // The head is listed only in the plain overview mode, not for posts.
    return (!someone.get(person::boss) || choosePeopleType == none) && (state == "free" || !filter.freeOnly) &&
           (GetPeopleData::IsStaff(someone) ? filter.staff : filter.family) && (filter.children || isAdult(someone));
}

} // namespace

// A new column starts out descending, because assigning the whole struct also resets ascending.
void RankKey::press(std::string_view key) {
    if (!isSortable(key))
        return;
    if (key != ability)
        *this = {std::string(key)};
    else if (ascending)
        *this = {};
    else
        ascending = true;
}

RecordList listedPeople(choosePeopleTypeEnum choosePeopleType, const Filter& filter, const RankKey& rank) {
    RecordList people = candidates(choosePeopleType, rank);
    std::erase_if(people, [&](const Record& someone) { return !passes(choosePeopleType, filter, someone); });
    return people;
}

// Page 3 is skipped, so the usual round is 1, 2, 4, 5, 1. Recruits go 1, 2, 4, 1, and marriage
// candidates 1, 2, 1.
int nextPage(choosePeopleTypeEnum choosePeopleType, int page) {
    constexpr int missingPage = 3;
    const int last = choosePeopleType == MarryResult ? 2 : choosePeopleType == ZhaomuGugong ? 4 : PageMax;
    const int next = page + 1 == missingPage ? missingPage + 1 : page + 1;
    return next > last ? 1 : next;
}

} // namespace choosePeopleWindowClass
