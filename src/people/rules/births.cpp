#include "people/rules/births.h"

#include "core/rules/chronicle.h"
#include "core/rules/notices.h"
#include "core/rules/people_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "people/rules/crew.h"
#include "people/rules/kinship.h"
#include "people/rules/living_family.h"

#include <algorithm>
#include <utility>

namespace generaPeopleClass {
namespace {

struct Milestone {
    int size;
    bool GameData::*announced;
};

constexpr std::array<Milestone, 7> milestones{{
    {5, &GameData::firstFamilyNum5},
    {10, &GameData::firstFamilyNum10},
    {15, &GameData::firstFamilyNum15},
    {20, &GameData::firstFamilyNum20},
    {30, &GameData::firstFamilyNum30},
    {40, &GameData::firstFamilyNum40},
    {50, &GameData::firstFamilyNum50},
}};

void queueChildRearingAdvice() {
    notices::queueSpeech({"第一个孩子出生了", "孩子在<color=#986A4F>4岁前</color>无法进行任何操作",
                          "4-16岁需要<color=#986A4F>接受教育，提升能力</color>",
                          "<color=#986A4F>16岁之后</color>才可以进行岗位任命，或者为家族赚钱、赚商誉"});
    session().notices.alertWindow.afterAlert = AfterAlert::openDialogue;
}

void announceBirth(const Record& baby, const Record& mother) {
    const std::string child = trans(GetPeopleData::Gender(baby) == "female" ? "女儿" : "儿子");
    const std::string name = GetPeopleData::Name(baby);
    peopleToolClass::addStory(mother, trans("生下了{BoyOrGirl}{Name}", {{"BoyOrGirl", child}, {"Name", name}}));
    notices::queueIllustratedAlert(
        trans("{MotherName}生下了{BoyOrGirl}{Name}",
              {{"MotherName", GetPeopleData::Name(mother)}, {"BoyOrGirl", child}, {"Name", name}}),
        "nursery");
    notices::queueAlert("家族成员增加了");
    if (std::exchange(game().firstBabyBorn, false)) {
        queueChildRearingAdvice();
    }
    notices::showAlerts();
    notices::awaitAnswer();
}

} // namespace

void welcomeNewborn(const Record& baby, const Record& mother) {
    game().familyData.push_back(baby);
    countFamilyTalent(baby);
    announceBirth(baby, mother);
    calRelationClass::calRelation();
    peopleChangeWindowClass::CalTeamFunc();
    GlobalFamilyClass::addAlivePeople(baby);
    FamilyScaleCheck();
}

void countFamilyTalent(const Record& member) {
    const std::string& talent = member.get(person::skill);
    ++game().familySkillData[talent];
    StringList& unlocked = game().familyUnlockSkill;
    if (std::ranges::find(unlocked, talent) == unlocked.end()) {
        unlocked.push_back(talent);
    }
}

void FamilyScaleCheck() {
    const auto living =
        std::ranges::count_if(game().familyData, [](const Record& member) { return !member.get(person::dead); });
    const auto next = std::ranges::find_if(milestones, [](const Milestone& one) { return !(game().*one.announced); });
    if (next != milestones.end() && living >= next->size) {
        game().*next->announced = true;
        NewPeopleCount(next->size);
    }
}

void NewPeopleCount(int count) {
    const std::string news = trans("家族人数首次达到{Count}人", {{"Count", count}});
    notices::sideMessage(news);
    peopleToolClass::addDashiji(news);
}

} // namespace generaPeopleClass
