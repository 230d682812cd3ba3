#include "people/rules/experience.h"

#include "core/rules/chronicle.h"
#include "core/services/texts.h"
#include "core/state/enum_names.h"
#include "core/state/numbers.h"
#include "people/rules/abilities.h"

#include <fmt/format.h>

#include <algorithm>

namespace GetPeopleData {
namespace {

constexpr int experiencePerPoint = 100;

void raiseByExperience(const Record& someone, PeopleKeyEnum ability, int points) {
    BaseAbility{person::baseAbilities.at(static_cast<std::size_t>(ability))}(someone, true, points);
    const std::string story = fmt::format("{0},{1}{2}+{2}{3}", trans("积累了足够的经验"), trans(enumName(ability)),
                                          LanguageData::blankTrans(), points);
    peopleToolClass::addStory(someone, story);
}

} // namespace

int BaseAbility::operator()(const Record& PeopleData, bool Change, int ChangeValue) const {
    if (!Change) {
        return PeopleData.get(key);
    }
    const int sum = PeopleData.add(key, ChangeValue);
    GlobalFamilyClass::recalPeopleAblity(PeopleData);
    return sum;
}

float GetEXP(const Record& PeopleData, PeopleKeyEnum Key, float ChangeValue) {
    StringFloatMap& byAbility = PeopleData.edit(person::EXPDic);
    const float before = byAbility[enumName(Key)];
    if (ChangeValue == 0) {
        return before;
    }
    float experience = std::max(0.0F, before + ChangeValue);
    if (const int points = toInt(experience) / experiencePerPoint; points > 0) {
        raiseByExperience(PeopleData, Key, points);
        experience -= static_cast<float>(points * experiencePerPoint);
    }
    return byAbility[enumName(Key)] = experience;
}

} // namespace GetPeopleData
