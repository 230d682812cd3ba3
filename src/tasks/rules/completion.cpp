/*
 * Finds a task that can be handed in, pays for it and removes it from play. `deliverableIn` picks
 * a fulfilled task of the city, and `FinishRenwu` pays money and prizes, queues or shows the
 * messages, and then clears the task from its board and from the player's list. The text and icons
 * gathered while paying are what `announce` later displays.
 */
#include "tasks/rules/completion.h"

#include "core/rules/awards.h"
#include "core/rules/notices.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/task.h"
#include "core/state/session.h"
#include "engine/platform/random.h"
#include "people/rules/items.h"
#include "people/rules/treasures.h"
#include "tasks/rules/board.h"
#include "tasks/rules/task_record.h"
#include "tasks/rules/tutorial.h"

#include <fmt/format.h>

namespace cityRenwuIndexWindowClass {
namespace {

using newThingWindowClass::Reward;

/// One task in so many also brings a face-change pill.
constexpr int tasksPerPill = 25;

Reward payReward(const Record& renwu) {
    Reward paid{trans("奖励："), {}};
    for (const auto& [key, amount] : renwu.get(task::Award)) {
        // An amount of 0 gets neither text nor icon, so the player is not shown a reward of
        // nothing.
        if (amount == 0)
            continue;
        paid.text += tasks::awardText(renwu, key, amount);
        getAward::getAwardFunc(key, amount, renwu.get(task::GetTask));
        paid.icon.push_back(key);
    }

    const auto mention = [&](const std::string& prize) {
        paid.icon.push_back(prize);
        paid.text += " " + trans(prize);
    };
    if (const std::string& treasure = renwu.get(task::BaowuAward); treasure != tasks::none) {
        mention(treasure);
        BaowuWindowClass::AddNewBaowu(treasure);
    }
    if (const std::string& item = renwu.get(task::DaojuAward); item != tasks::none) {
        mention(item);
        DaojuWindowClass::ChangeDaojuData(item, 1);
    }
    return paid;
}

void rollForPill() {
    // The upper bound is exclusive, so the draw is 0 to 24 and the pill comes with a chance of 1
    // in 25.
    if (engine::randomInt(0, tasksPerPill) != 0)
        return;
    notices::queueAlert(
        fmt::format("{0}\n{1}{2}+{2}1", trans("额外收获"), trans("易容丹数量"), LanguageData::blankTrans()));
    ++game().yirongCard;
}

void announce(const Reward& paid) {
    // With animations skipped, the text goes out as a side message and no reward is queued.
    // Otherwise the reward window is set to follow the alerts, and `addNewThingList` supplies its
    // contents.
    if (game().SkipRequestAni)
        return notices::sideMessage(paid.text);
    notices::afterAlerts(AfterAlert::showRewards);
    newThingWindowClass::addNewThingList(paid.text, paid.icon);
}

} // namespace

// Goes by the city that gave the task. When several are fulfilled, the one accepted earliest wins.
Record deliverableIn(std::string_view cityName) {
    for (const Record& accepted : game().RenwuData2_0)
        if (accepted.get(task::GetTask) == cityName && tasks::isFulfilled(accepted))
            return accepted;
    return {};
}

void FinishRenwu(const Record& CanFinishTask) {
    if (tasks::refusedWhileBrowsing())
        return;
    // A copy of its own, because `CanFinishTask` may refer to an element of a list that the
    // removals below change. Nothing here tests whether the task is fulfilled; that is up to the
    // caller.
    const Record renwu = CanFinishTask;
    const Reward paid = payReward(renwu);
    // The opening brings its own blank where the language has one.
    notices::alert(trans("完成了任务:") + renwu.get(task::Name));
    rollForPill();
    announce(paid);

    // A letter is still on its board if the player has not looked there since, and must not be paid for twice.
    tasks::takeOffBoard(renwu);
    tasks::drop(renwu);
    TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::FinishRenwu);
}

} // namespace cityRenwuIndexWindowClass
