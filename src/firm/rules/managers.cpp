/*
 * Empties and refills the managers' posts of the branches. A post is held in two places, the
 * person's state and the city's entry in ZhanguiIDList, where 0 means vacant. Filling sorts people
 * and cities separately and then pairs them from the top.
 */
#include "firm/rules/managers.h"

#include "core/rules/city_data.h"
#include "core/rules/people_data.h"
#include "core/state/game_data.h"
#include "firm/rules/branch_list.h"
#include "people/rules/posts.h"

#include <algorithm>

namespace ZhangguiCaozuoWindowClass {
namespace {

constexpr int workingAge = 16;

RecordList peopleWithoutPost() {
    RecordList free;
    // The age limit applies to family members only; staff just have to be free.
    for (const Record& member : game().familyData)
        if (!member.get(person::dead) && member.get(person::state) == "free" &&
            GetPeopleData::Age(member) >= workingAge)
            free.push_back(member);
    for (const Record& employee : game().staffData)
        if (employee.get(person::state) == "free")
            free.push_back(employee);
    return free;
}

} // namespace

int getPeopleTotalAblity(const Record& people) {
    return people.get(person::Zhili) + people.get(person::Shangxue) + people.get(person::Suanshu);
}

void dismissAllManagers() {
    // The loop walks a copy, so removeJob may change the list meanwhile.
    for (const auto& [cityName, id] : StringIntMap(game().ZhanguiIDList)) {
        if (id == 0)
            continue;
        dataToolClass::removeJob(FindClass::FindPeopleWithID(id), false);
    }
}

bool fillVacantBranches() {
    RecordList candidates = peopleWithoutPost();
    if (candidates.empty())
        return false;
    // Stable sorting keeps equals in list order, so family comes before staff of the same total.
    std::ranges::stable_sort(candidates, std::greater{}, getPeopleTotalAblity);
    RecordList cities = ShanghaoListWindowClass::branchCities();
    std::ranges::stable_sort(cities, std::greater{}, GetCityData::MarketScaleByData);

    auto ablest = candidates.begin();
    for (const Record& place : cities) {
        const std::string& cityName = place.get(city::cityName);
        // A staffed city uses up nobody: if the largest market has a manager, the ablest candidate
        // goes to the second.
        if (FindClass::returnZhangguiIDFromCity(cityName) != 0 || ablest == candidates.end())
            continue;
        ablest->set(person::state, "zhanggui");
        game().ZhanguiIDList[cityName] = ablest->get(person::ID);
        ++ablest;
    }
    return true;
}

} // namespace ZhangguiCaozuoWindowClass
