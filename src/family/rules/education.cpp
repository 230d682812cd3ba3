/*
 * Runs the school month and keeps the list that pairs each pupil's ID with a teacher level.
 * `childEdu` charges and teaches one pupil after another through `attendSchool`, then writes
 * changed levels back and removes the leavers. Levels count from 1 in the order of
 * `staticData::cityRanks`, and the same number indexes the tables of fees and chances directly, so
 * 0 can stand for no teacher.
 */
#include "family/rules/education.h"

#include "core/rules/city_data.h"
#include "core/rules/header.h"
#include "core/rules/ledger.h"
#include "core/rules/list_tools.h"
#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/people_data.h"
#include "core/rules/random_picks.h"
#include "core/rules/static_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/session.h"
#include "people/rules/abilities.h"
#include "people/rules/living_family.h"

namespace eduWindowClass {
namespace {

constexpr int schoolAge = 4;
constexpr int specialtyBonus = 15; ///< Percentage points.

constexpr std::array<std::string_view, 5> WordList{"我已经成年了，是时候回报家族了。",
                                                   "我长大了，有什么岗位要交给我的吗？", "为了家族，我蓄势待发！",
                                                   "我成年了，可以放心地把任务交给我了。", "长大成人了，真开心！"};

bool isOfSchoolAge(const Record& member) {
    return !member.get(person::dead) && GetPeopleData::Age(member) >= schoolAge && !isAdult(member);
}

void announceComingOfAge(int id) {
    notices::queueAlert(trans("{Name}成年了,开始为家族务工赚钱", {{"Name", FindClass::returnPeopleNameWithID(id)}}));
    notices::queueProfileSpeech(randomElement(WordList), id);
    notices::afterAlerts(AfterAlert::openDialogue);
    notices::showAlerts();
    dailyCostClass::recountMonthlyBalance();
}

/// Each of the ten base abilities has its own chance to rise by a point.
void teach(const Record& child, int level) {
    const float quickness = static_cast<float>(child.get(person::Wuxing)) / 100 + 1;
    // With `Wuxing` 50 and a rate of 20 for the level, the chance is 1.5 * 20 = 30, or 45 for an
    // ability the child is gifted in.
    const int chance = toInt(quickness * static_cast<float>(staticData::eduRateLv[level]));
    for (std::size_t i = 0; i < person::abilities.size(); ++i) {
        // `abilities` and `baseAbilities` must keep the same order: the gift is looked up by the
        // name in one, and the point goes to the same index of the other.
        const bool gifted =
            listToolClass::listContainString(GetPeopleData::GoodAt(child), person::abilities.at(i).name);
        const int threshold = chance + (gifted ? specialtyBonus : 0);
        if (RandomClass::ReturnRangeRandomFloat(1, 100) < static_cast<float>(threshold))
            child.add(person::baseAbilities.at(i), 1);
    }
    GlobalFamilyClass::recalPeopleAblity(child);
}

/// Charges the month's fee, whatever comes of it, and says whether the child stays at school.
bool attendSchool(int id, int level) {
    toolClass::addMoney(-staticData::eduCostLv[level], moneyType::edu);
    const Record child = FindClass::FindPeopleWithID(id);
    // The ID may no longer belong to anyone; such a pupil leaves as well.
    if (child.empty())
        return false;
    if (isAdult(child)) {
        announceComingOfAge(id);
        return false;
    }
    teach(child, level);
    return true;
}

} // namespace

int CityRankToEduLv(std::string_view rank) {
    const auto& ranks = staticData::cityRanks;
    // The search leaves out the capital's rank, so that an unknown one counts as the capital's.
    return 1 + static_cast<int>(std::find(ranks.begin(), ranks.end() - 1, rank) - ranks.begin());
}

int CalMaxEduLv() {
    return CityRankToEduLv(GetCityData::RankByName(game().playerBase));
}

std::string_view rankNeededFor(int level) {
    // The inverse of `CityRankToEduLv`: level 3 is the rank at index 2. Level 0 would wrap to a
    // huge index, which `at` rejects.
    return staticData::cityRanks.at(static_cast<std::size_t>(level) - 1);
}

RecordList schoolAgeChildren() {
    RecordList children;
    std::ranges::copy_if(game().familyData, std::back_inserter(children), isOfSchoolAge);
    return children;
}

int monthlyFees() {
    int total = 0;
    for (const Record& child : schoolAgeChildren())
        if (const int level = game().eduListID.get(child.get(person::ID)); level != 0)
            total += staticData::eduCostLv[level];
    return total;
}

void setChildMaxEdu() {
    for (const Record& member : GlobalFamilyClass::aliveFamilyData())
        if (isOfSchoolAge(member))
            game().eduListID[member.get(person::ID)] = CalMaxEduLv();
}

void chooseTeacher(const Record& child, int level) {
    const int id = child.get(person::ID);
    // Level 3 chosen twice sets the teacher and then removes it; 3 and then 5 just changes the
    // level.
    if (game().eduListID.get(id) == level)
        game().eduListID.erase(id);
    else
        game().eduListID[id] = level;
}

void childEdu() {
    // A fee that runs the family into debt empties the list, so the walk is over a copy; the pupils it leaves
    // out owe nothing more.
    IntIntMap pupils = game().eduListID;
    IntList leavers;
    for (auto& [id, level] : pupils) {
        if (!game().eduListID.contains(id))
            continue;
        // Changes the copy only, and before the fee, so this month is already charged at the new
        // level.
        if (game().AutoEdu)
            level = CalMaxEduLv();
        if (!attendSchool(id, level))
            leavers.push_back(id);
    }
    // Goes through what is left of the real list, so pupils dropped when it was emptied are not
    // put back.
    for (auto& [id, level] : game().eduListID)
        level = pupils.get(id, level);
    for (const int id : leavers)
        game().eduListID.erase(id);
}

} // namespace eduWindowClass
