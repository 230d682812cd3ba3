/*
 * Writes tasks into records, answers questions about them and puts their rewards into words. A
 * draft becomes a record in AddNewRenwuDic, which stores the kind by its enum name and folds the
 * current bonuses into the award. The queries read those same fields back and compare them with
 * the player's accepted tasks and cargo. The reward text shows the stored amounts, so a later
 * change of home city or trade seal does not alter it.
 */
#include "tasks/rules/task_record.h"

#include "core/rules/caravan_data.h"
#include "core/rules/ledger.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/task.h"
#include "market/rules/cargo.h"
#include "people/rules/treasures.h"
#include "travel/rules/team_props.h"

#include <fmt/format.h>

#include <algorithm>

namespace tasks {

bool isOfType(const Record& renwu, RenwuTypeEnum type) {
    return renwu.get(task::Type) == enumName(type);
}

bool isAccepted(const Record& renwu) {
    return std::ranges::find(game().RenwuData2_0, renwu) != game().RenwuData2_0.end();
}

int unitsHeld(const Record& renwu) {
    return dataToolClass::findSomeGoodNum(renwu.get(task::NeedGood));
}

// The kind is tested first, so a letter or a lesson is never fulfilled here, whatever the cargo. A
// request for 30 units is covered by 30 and not by 29.
bool isFulfilled(const Record& renwu) {
    return isOfType(renwu, RenwuTypeEnum::NeedGood) && unitsHeld(renwu) >= renwu.get(task::NeedNum);
}

std::string awardText(const Record& renwu, std::string_view key, int amount) {
    const std::string place = key == "Gongxian" ? trans(renwu.get(task::GetTask)) + LanguageData::blankTrans() : "";
    return fmt::format("{}{} {} ", place, trans(key), toolClass::returnShortMoney(amount));
}

std::string rewardText(const Record& renwu) {
    std::string text = bold(trans("奖励")) + " ";
    // AddNewRenwuDic stores all three amounts even when they are 0; those below 1 are left out of
    // the text.
    for (const auto& [key, amount] : renwu.get(task::Award))
        if (amount >= 1)
            text += awardText(renwu, key, amount);

    // Starts with a line break, so each prize stands on its own line below the amounts.
    const auto prize = [](std::string_view id) { return fmt::format("\n{} {}", bold(trans("特殊奖励")), trans(id)); };
    if (const std::string& treasure = renwu.get(task::BaowuAward); treasure != none)
        text += fmt::format("{}({})", prize(treasure), BaowuWindowClass::ReturnBaowuEffectText(treasure));
    if (const std::string& item = renwu.get(task::DaojuAward); item != none)
        text += prize(item);
    return text;
}

} // namespace tasks

namespace GeneraRenwuClass2_0 {
namespace {

constexpr int homeCityBonus = 1;

// The two bonuses add up: an award of 2 from the home city becomes 3, and the seal's effect comes
// on top of that.
int contributionBonus(std::string_view givingCity) {
    const int seal = ownsProp(TeamPropEnum::Shangmaobaoyin) ? TeamPropWindowClass::ShangmaobaoyinEffect : 0;
    return seal + (givingCity == game().playerBase ? homeCityBonus : 0);
}

} // namespace

void AddNewRenwuDic(RecordList& TaskData, const tasks::Draft& draft) {
    const int contribution = draft.GongxianAward + contributionBonus(draft.GetTaskCityName);
    TaskData.emplace_back()
        .set(task::Name, draft.TaskName)
        .set(task::Type, std::string(enumName(draft.RenwuType)))
        .set(task::Target, draft.TargetCityName)
        .set(task::TargetPeople, draft.TargetPeople)
        .set(task::GetTask, draft.GetTaskCityName)
        .set(task::NeedGood, draft.NeedGood)
        .set(task::NeedNum, draft.NeedNum)
        .set(task::TaskText, draft.TaskText)
        .set(task::Award,
             StringIntMap{{"Money", draft.MoneyAward}, {"Fame", draft.FameAward}, {"Gongxian", contribution}})
        .set(task::BaowuAward, draft.BaowuAward)
        .set(task::DaojuAward, draft.DaojuAward)
        .set(task::ID, draft.ID)
        .set(task::PeopleSayList, draft.PeopleSayList);
}

} // namespace GeneraRenwuClass2_0
