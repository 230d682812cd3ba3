/*
 * Searches the game's live lists and the fixed tables for people, cities and branches. Searches
 * for one person go through firstPerson, which takes lists in order of priority, while cities are
 * found by name. A city's changing state comes from findCityData and its fixed description, such
 * as its rank, from findCityDataStatic, so a question about both has to consult both. Questions
 * about founded branches share the test in hasBranch.
 */
#include "core/rules/lookups.h"

#include "core/rules/name_index.h"
#include "core/rules/people_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/branch.h"
#include "core/state/records/city.h"
#include "core/state/session.h"
#include "engine/platform/log.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr double chiefFirmShare = 50; // percent of the city's market, to be exceeded

// The order of the lists decides which of several matches wins; later lists are not searched once
// one is found.
template <class Test>
Record firstPerson(std::initializer_list<const RecordList*> lists, Test matches) {
    for (const RecordList* people : lists) {
        if (const auto found = std::ranges::find_if(*people, matches); found != people->end()) {
            return *found;
        }
    }
    return {};
}

bool hasBranch(const Record& city) {
    return city.at(city::selfFirmData).get(branch::establish);
}

} // namespace

namespace FindClass {

// The family and the staff belong to the saved game's data, the candidates and recruits to the
// session.
Record FindPeopleWithID(int ID) {
    return firstPerson(
        {&game().familyData, &game().staffData, &session().family.MarryList, &session().people.staffList},
        [ID](const Record& someone) { return someone.get(person::ID) == ID; });
}

std::string returnPeopleNameWithID(int ID) {
    const Record someone = FindPeopleWithID(ID);
    if (someone.empty()) {
        return {};
    }
    return GetPeopleData::Name(someone);
}

StringList RankCityListByFu(std::string_view FuName, std::string_view Rank) {
    StringList cities;
    for (const CityStaticRecord& city : staticData::cityDataStatic) {
        if (city.belong == FuName && city.rank == Rank) {
            cities.emplace_back(city.cityName);
        }
    }
    return cities;
}

// Ranks are visited from low to high. Inserting at the front turns round the order of the ranks,
// but not the table's order within one: with A and B of rank cun and C of rank zhen, the result is
// A, B, C, or C, A, B for HighToLow.
StringList AllCityListByFu(std::string_view FuName, bool HighToLow) {
    StringList cities;
    for (const std::string_view rank : {"cun", "zhen", "xian", "jun", "zhou"}) {
        const StringList ofRank = RankCityListByFu(FuName, rank);
        cities.insert(HighToLow ? cities.begin() : cities.end(), ofRank.begin(), ofRank.end());
    }
    return cities;
}

int returnZhangguiIDFromCity(std::string_view cityName) {
    return game().ZhanguiIDList[cityName];
}

// Do not ask with 0: it means no manager, and would match the first city that is entered with 0.
// For someone who manages several cities, the first in the map's order counts.
std::string returnCityNameByZhangguiID(int choosePeopleID, std::string_view guardCityName) {
    for (const auto& [city, managerID] : game().ZhanguiIDList) {
        if (managerID == choosePeopleID) {
            // Looked up only for the log. The city is returned even if its manager can no longer
            // be found.
            const Record manager = FindPeopleWithID(managerID);
            engine::logInfo(fmt::format("找到{0}是{1}掌柜，返回{1}",
                                        manager.empty() ? "" : GetPeopleData::Name(manager), trans(city)));
            return city;
        }
    }
    return std::string(guardCityName);
}

} // namespace FindClass

namespace dataToolClass {

// Only the joined text is compared, so "AB" with "C" and "A" with "BC" both match "ABC"; the first
// found wins, family before staff.
Record findPeopleDataWithName(std::string_view peopleName) {
    return firstPerson({&game().familyData, &game().staffData}, [peopleName](const Record& someone) {
        return someone.get(person::nameA) + someone.get(person::nameB) == peopleName;
    });
}

Record returnBossData() {
    return FindClass::FindPeopleWithID(game().bossID);
}

RecordList findSomeOneChild(const Record& parent) {
    RecordList children;
    for (const Record& member : game().familyData) {
        if (member.get(person::pDNA) == parent.get(person::iDNA)) {
            children.push_back(member);
        }
    }
    return children;
}

Record findCityData(std::string_view cityName) {
    // From the back, because the last of two records with one name counts.
    const RecordList& cities = game().cityData;
    const auto found = std::find_if(cities.rbegin(), cities.rend(),
                                    [cityName](const Record& city) { return city.at(city::cityName) == cityName; });
    return found != cities.rend() ? *found : Record();
}

// The reference stays valid, as it points to a table row or to the static noCity. The index is
// built at the first call and keeps the first of two rows with one name, whereas findCityData
// takes the last.
const CityStaticRecord& findCityDataStatic(std::string_view cityName) {
    static constexpr CityStaticRecord noCity{};
    static const NameIndex<CityStaticRecord> byName(staticData::cityDataStatic, &CityStaticRecord::cityName);
    const CityStaticRecord* found = byName.find(cityName);
    return found != nullptr ? *found : noCity;
}

Record findSelfFirmData(std::string_view cityName) {
    return findCityData(cityName).at(city::selfFirmData);
}

int calCreateFirmNum() {
    return static_cast<int>(std::ranges::count_if(game().cityData, hasBranch));
}

// The share must exceed the limit, so exactly 50 does not count. Live records are not asked for a
// rank; it comes from the fixed table, which "all" does not need to consult.
int calFirstFirmNum(std::string_view queryRank) {
    return static_cast<int>(std::ranges::count_if(game().cityData, [queryRank](const Record& city) {
        return hasBranch(city) && city.at(city::selfFirmData).get(branch::rate) > chiefFirmShare &&
               (queryRank == "all" || findCityDataStatic(city.get(city::cityName)).rank == queryRank);
    }));
}

} // namespace dataToolClass
