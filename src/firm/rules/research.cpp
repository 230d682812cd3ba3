#include "firm/rules/research.h"

#include "core/rules/countdowns.h"
#include "core/rules/header.h"
#include "core/rules/ledger.h"
#include "core/rules/notices.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/numbers.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "firm/rules/firm_data.h"
#include "firm/rules/techs.h"

#include <algorithm>

namespace GetFirmData {

float YanxueSpeed() {
    return YanxueSpeedOf(officer(choosePeopleTypeEnum::Xueshi));
}

float YanxueSpeedOf(const Record& scholar) {
    return static_cast<float>(scholar.get(person::Zhili)) / 3 + static_cast<float>(scholar.get(person::Shangxue));
}

float YanxueProgress() {
    return MathClass::FloatPointNums(std::min(100.0f, game().YanxueEXP * 100 / EXPToYanjiuDian), 2);
}

void AddYanxueProgress() {
    const float speed = YanxueSpeed();
    if (speed <= 0)
        return;
    game().YanxueEXP += speed;
    if (game().YanxueEXP <= EXPToYanjiuDian)
        return;
    ++game().YanxueDian;
    game().YanxueEXP -= EXPToYanjiuDian;
    notices::sideMessage(trans("研学点增加了1点"));
    UIClass::RefreshUITopRight();
}

} // namespace GetFirmData

namespace ShanghaoKejiWindowClass {

using GetFirmTech::levelOf;

bool hasNextLevel(ShanghaoKejiEnum tech) {
    return levelOf(tech) < GetFirmTech::TechMaxLv(tech);
}

int nextLevelCost(ShanghaoKejiEnum tech) {
    return toInt(GetFirmTech::TechUpCost(tech, levelOf(tech), levelOf(tech) + 1));
}

bool IsUpgrading() {
    const auto isResearch = [](const Record& dated) {
        return enumFromName<ShanghaoKejiEnum>(dated.get(countdown::Type)).has_value();
    };
    // Research that is due but has not yet raised its tech counts too, or the same level could be bought twice.
    return std::ranges::any_of(game().CountDaysData, isResearch) || std::ranges::any_of(game().EventData, isResearch);
}

void startResearch(ShanghaoKejiEnum tech) {
    toolClass::addMoney(-nextLevelCost(tech), moneyType::YanxueCost);
    --game().YanxueDian;
    UIClass::RefreshUITopRight();
    CountDaysClass::AddNewCount(enumFromName<CountDayType>(enumName(tech)).value(), game().date + researchDays);
}

void FinishUpgrade(std::string_view Keji) {
    if (const auto tech = enumFromName<ShanghaoKejiEnum>(Keji)) {
        // Research is begun below the top level and one at a time; one that comes due for a tech already at the top,
        // as a second that a save brings may, comes to nothing.
        if (!hasNextLevel(*tech))
            return;
        GetFirmTech::Level{*tech}(true, 1);
    }
    notices::alert(trans("商号研学完成,{Something}的等级提升了", {{"Something", trans(Keji)}}));
}

} // namespace ShanghaoKejiWindowClass
