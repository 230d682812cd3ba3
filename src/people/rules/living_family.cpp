/*
 * Keeps the session's list of the living family and answers questions about it, such as its size,
 * its summed and highest abilities and who may marry. The list is derived from the register: it is
 * built once by a filter and then kept up to date by single additions and removals. Code that
 * changes whether a member is active must therefore change the list as well.
 */
#include "people/rules/living_family.h"

#include "core/rules/people_data.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "people/rules/older_records.h"

#include <algorithm>
#include <functional>
#include <iterator>

bool isActiveMember(const Record& member) {
    return !member.get(person::dead) && member.get(person::state) != "retire";
}

bool isAdult(const Record& someone) {
    return GetPeopleData::Age(someone) >= adultAge;
}

bool isMale(const Record& someone) {
    return someone.get(person::gender) == "male";
}

std::string fullName(const Record& someone) {
    return someone.get(person::nameA) + someone.get(person::nameB);
}

bool hasRoomAtHome() {
    // With a limit of 10, nine living members and one expected child already fill the house.
    return GlobalFamilyClass::calFamilyNowScale() < game().homeMaxScale;
}

RecordList marriageableMembers() {
    // A copy, so the erasing below leaves the session's list whole. A `coupleID` of 0 means no
    // spouse.
    RecordList single = session().people.aliveFamilyData;
    std::erase_if(single, [](const Record& member) { return !isAdult(member) || member.get(person::coupleID) != 0; });
    return single;
}

namespace GlobalFamilyClass {

const RecordList& aliveFamilyData() {
    return session().people.aliveFamilyData;
}
namespace {

using Figures = std::array<int, 3>;

// Folds each of the three abilities separately, starting from 0, so an empty family gives zeros.
// Members with 30 and 50 in koucai give 80 when summed and 50 with the maximum.
template <class Combine>
Figures foldOverLiving(Combine combine) {
    constexpr std::array keys{person::koucai, person::guanli, person::Meili};
    Figures figures{};
    for (const Record& member : session().people.aliveFamilyData)
        for (std::size_t i = 0; i < keys.size(); ++i)
            figures[i] = combine(figures[i], member.get(keys[i]));
    return figures;
}

} // namespace

void initAliveFamilyData() {
    // Emptied first, so that building the list again doesn't enter anyone twice.
    session().people.aliveFamilyData.clear();
    std::ranges::copy_if(game().familyData, std::back_inserter(session().people.aliveFamilyData), isActiveMember);
    repairNameLinks();
}

void addAlivePeople(const Record& people) {
    session().people.aliveFamilyData.push_back(people);
}

// Only takes the person off the list. The state "retire" has to be set on the record too, or the
// next `initAliveFamilyData` brings them back.
void retirePeople(const Record& people) {
    deleteAlivePeople(people);
}

void deleteAlivePeople(const Record& people) {
    // Someone who is not on the list is passed over without effect.
    if (const auto entry = std::ranges::find(session().people.aliveFamilyData, people);
        entry != session().people.aliveFamilyData.end())
        session().people.aliveFamilyData.erase(entry);
}

Figures calFamilyTotalAblity() {
    // Nothing at all suggests that the list has not been built yet.
    if (foldOverLiving(std::plus{}) == Figures{})
        initAliveFamilyData();
    // Folded a second time because the list may just have been rebuilt.
    return foldOverLiving(std::plus{});
}

// Works on the list as it stands and, unlike `calFamilyTotalAblity`, never builds it.
Figures checkFamilyMemberMaxAblity() {
    return foldOverLiving([](int a, int b) { return std::max(a, b); });
}

int ifHaveChild() {
    return std::ranges::any_of(session().people.aliveFamilyData,
                               [](const Record& member) { return member.get(person::genera) >= 2; });
}

int calFamilyNowScale() {
    return static_cast<int>(session().people.aliveFamilyData.size() + game().huaiyunIDList.size());
}

} // namespace GlobalFamilyClass
