/*
 * Puts the city event that has just been told to the player and carries out the answer. The
 * constructor fixes the event, the city and the tested attribute, and the other methods work from
 * them. An answer is paid for first, then turned into an outcome, applied, worded for alerts and
 * lastly remembered. The session's event code must not change between construction and answer,
 * because the labels and the memory read it afresh.
 */
#include "clock/rules/city_choice.h"

#include "clock/rules/day_tick.h"
#include "clock/rules/event_wording.h"
#include "core/rules/awards.h"
#include "core/rules/ledger.h"
#include "core/rules/list_tools.h"
#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/rules/people_data.h"
#include "core/rules/random_picks.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "market/rules/cargo.h"
#include "market/rules/city_records.h"
#include "people/rules/experience.h"
#include "people/rules/health.h"
#include "people/rules/team_posts.h"
#include "travel/rules/fatigue.h"
#include "travel/rules/move_speed.h"

#include <fmt/format.h>

using namespace cityRandomEventClass;
using Cost = ChooseEventCostType;

namespace {

// Costs that are no attribute give 0, so a record that paired `A2` with a price in copper or days
// would get `A2` whenever that price is above 0.
int attributeTestedBy(Cost cost, const Record& head) {
    switch (cost) {
    case Cost::Wuyi:
        return GetPeopleData::Wuyi(head);
    case Cost::Tige:
        return GetPeopleData::Tige(head);
    case Cost::Meili:
        return GetPeopleData::Meili(head);
    case Cost::Zhili:
        return GetPeopleData::Zhili(head);
    default:
        return 0;
    }
}

std::string changeFatigue(int change) {
    playerMoveClass::PilaoChange(static_cast<float>(change));
    return fatigueChangeText(change);
}

// `lastDay` is the last day on which the effect holds: 10 days taken on day 100 give 110, and the
// day tick ends it at 111. A second effect of the same kind replaces the end day. A rate of 0.5 is
// shown as 50.
std::string changeSpeed(int& lastDay, int days, float rate, std::string_view wording) {
    lastDay = game().date + days;
    return trans(wording, {{"Value", rate * 100}, {"Day", days}});
}

} // namespace

// Members are set in the order of their declaration, so event and head are ready when the
// attribute is read. `at` throws if the event code is not in the table.
CityChoice::CityChoice()
    : CurrentCityName(session().map.currentCityName), BossData(FindClass::FindPeopleWithID(game().bossID)),
      ChooseEventData(&ChooseEventDatas.at(static_cast<std::size_t>(session().clock.EventCode))),
      testedAttribute(attributeTestedBy(ChooseEventData->CostKey, BossData)) {}

std::string CityChoice::question() const {
    std::string text = trans(event().MainText, {{"Value", testedAttribute}});
    if (event().CostKey != Cost::Money && event().CostKey != Cost::Day)
        return text;
    const std::string unit = event().CostKey == Cost::Money ? LanguageData::Money() : LanguageData::Day();
    return text + "（" + trans("需要") + " " + toolClass::returnShortMoney(event().CostValue) + unit + "）";
}

std::string CityChoice::effectLabel(std::string_view Code) const {
    if (!listToolClass::listContainString(game().SelectedRandomCityEvent_2_0, optionRecord(Code)))
        return "?????";
    return ChooseEffectToText(Code == "A" ? event().A.EffectKey : event().B.EffectKey);
}

bool CityChoice::take(std::string_view Code) const {
    const float experience = RandomClass::ReturnRangeRandomFloat(5, 15) + insightBonus(BossData);
    if (Code == "A" && event().CostKey == Cost::Money) {
        // A balance equal to the price is enough. The refusal comes before anything is applied or
        // remembered.
        if (game().money < static_cast<float>(event().CostValue)) {
            notices::refuse({"银两不足"});
            return false;
        }
        toolClass::addMoney(-event().CostValue, moneyType::RandomCost);
    } else if (Code == "A" && event().CostKey == Cost::Day) {
        // The days pass before the outcome applies, so a speed effect counts from the new date: 3
        // days paid on day 100 and an effect of 10 days give 113.
        timeAddOne::timeAddOneFunc(event().CostValue);
    }

    const CityEventRecord::Outcome& outcome = outcomeOf(Code);
    notices::queueAlert(outcome.AlertText);
    if (const std::string result = apply(outcome, experience); !result.empty())
        notices::queueAlert(result);
    rememberOption(game().SelectedRandomCityEvent_2_0, Code);
    return true;
}

const CityEventRecord::Outcome& CityChoice::outcomeOf(std::string_view Code) const {
    if (Code != "A")
        return event().B;
    // With `CostValue` 60, an attribute of 59 leads to `A2` and 60 to `A`.
    return event().A2 && testedAttribute < event().CostValue ? *event().A2 : event().A;
}

// The case, not the value, decides whether something is added or taken away. An empty result, as
// for `none`, spares the second alert.
std::string CityChoice::apply(const CityEventRecord::Outcome& outcome, float experience) const {
    using enum ChooseEventEffectType;
    const int value = outcome.EffectValue;
    const std::string blank = LanguageData::blankTrans();
    switch (outcome.EffectKey) {
    case none:
        break;
    case Gongxian:
        getAward::AddGongxian(value, CurrentCityName);
        return fmt::format("{0}{1}{2}{3}+{4}{5}", trans(CurrentCityName), blank, trans("贡献"), blank, blank, value);
    case RandomGood: {
        // Takes the first good of the city's list, with no draw. `at` throws for a city without a
        // list, and `front` needs a list that is not empty.
        const std::string& good = addCityData::CityGoodReferen.at(CurrentCityName).front();
        dataToolClass::changePlayerGoodsOnly(good, value);
        return fmt::format("{0} {1}{2}{3}", trans("获得:"), value, blank, trans(good));
    }
    case BaseMeili:
        // `EffectValue` plays no part here. The gain was rolled in `take`: comprehension 50 adds
        // 10 to a roll of 5 to 15.
        GetPeopleData::GetEXP(BossData, PeopleKeyEnum::BaseMeili, experience);
        return experienceChangeText("魅力", experience);
    case PilaoAdd:
        return changeFatigue(value);
    case PilaoMinus:
        return changeFatigue(-value);
    case TeamHaoganAdd:
        TeamWindowClass_2_0::TeamHaoganChange(value);
        return trans("商队所有成员好感度+{Value}", {{"Value", value}});
    case MoveSpeedMinus:
        return changeSpeed(game().minusSpeedTemp, value, ChooseEventWindow_2_0::minusSpeedTemp,
                           "商队移动速度-{Value}%{Day}天");
    case MoveSpeedAdd:
        return changeSpeed(game().addSpeedTemp, value, ChooseEventWindow_2_0::addSpeedTemp,
                           "商队移动速度+{Value}%{Day}天");
    case MoneyMinus:
        toolClass::addMoney(-value, moneyType::RandomCost);
        return trans("铜钱") + blank + "-" + blank + moneyText(value);
    case HealthyMinus:
        HealthyClass::HealthyChangeByData(BossData, -value);
        return trans("健康值减少了{Value}点", {{"Value", value}});
    }
    return "";
}
