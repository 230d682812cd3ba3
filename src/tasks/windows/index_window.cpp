/*
 * Runs a city's task office, where the player goes on to the board or hands in goods that the city
 * asked for. Opening the window prunes the board, counts its tasks and picks one deliverable task,
 * which the hand-in button then uses. A hand-in completes the task, takes the goods from the cargo
 * and, if the player wishes, sells the rest. The redraw afterwards looks for the next deliverable
 * task.
 */
#include "core/state/records/task.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/widgets.h"
#include "market/rules/cargo.h"
#include "market/rules/selling_price.h"
#include "market/windows/sell_window.h"
#include "tasks/rules/board.h"
#include "tasks/rules/completion.h"
#include "tasks/windows/board_window.h"

namespace cityRenwuIndexWindowClass {
namespace {

/// Sells what a hand-in has left of a good, at the city's price.
void AutoSellFunc(const std::string& goodName) {
    // Reads the cargo anew, so it must run after the hand-in has been deducted. With nothing left
    // there is no sale.
    if (const int left = dataToolClass::findSomeGoodNum(goodName); left >= 1)
        shichangSellWindowClass::sellAllGoods(
            session().map.currentCityName, goodName, left,
            dataToolClass::findSellValueInCity(goodName, session().map.currentCityName),
            dataToolClass::FindSomeGoodCost(goodName), true);
}

/// A city's task office: the way to its board, and the counter for the goods that it asked for.
class Window : public engine::Component {
public:
    void clickGetRenwuButton() { getRenwuWindowClass::open(object()); }

    void clickFinishRenwuButton() {
        if (tasks::refusedAwayFromCity())
            return;
        if (CanFinishTask.empty())
            return showAlert("没有可以完成的任务");
        if (refusedWhileBrowsing())
            return;
        // The good and the number are copied before FinishRenwu, so the steps after it do not
        // depend on the finished record.
        const std::string good = CanFinishTask.get(task::NeedGood);
        const int units = CanFinishTask.get(task::NeedNum);
        FinishRenwu(CanFinishTask);
        // Deducted before the automatic sale: with 50 units held and 20 asked for, 20 are handed
        // in and 30 sold. In the other order the sale would take all 50.
        dataToolClass::changePlayerGoodsData(good, -units, 0);
        if (game().AutoSellRenwuGood)
            AutoSellFunc(good);
        redraw();
    }

    // Both choices are kept in the game's data and not in the window, so they hold for every
    // city's office.
    void switchAutoSell(bool on) { game().AutoSellRenwuGood = on; }
    void switchAnimation(bool on) { game().SkipRequestAni = on; }

private:
    /// The task that the counter hands in: the first that the cargo covers.
    Record CanFinishTask;

    void onOpen() override {
        ToggleDisplayToggle();
        // Pruned before the count below, so that the label gives the number of tasks that remain.
        tasks::pruneBoard(session().map.currentCityName);
        setText(find("countLabel"), trans("目前可以领取的任务数量:") + LanguageData::blankTrans() +
                                        std::to_string(tasks::boardOf(session().map.currentCityName).size()));

        // Chosen anew at each opening, since the cargo and the accepted tasks may have changed. An
        // empty record means that nothing can be handed in, and it disables the button.
        CanFinishTask = deliverableIn(session().map.currentCityName);
        const bool ready = !CanFinishTask.empty();
        setInteractable(find("finishButton"), ready);
        setTextTrans(find("finishLabel"), ready ? "存在可以完成的任务" : "目前没有可以完成的任务");
    }

    void ToggleDisplayToggle() const {
        // Set silently, so that showing the stored choice does not count as the player switching
        // it.
        find("autoSellToggle").get<engine::Toggle>().setOnSilently(game().AutoSellRenwuGood);
        find("animationToggle").get<engine::Toggle>().setOnSilently(game().SkipRequestAni);
    }
};

const engine::Registration<Window> registration{"cityRenwuIndexWindowClass",
                                                {{"clickGetRenwuButton", &Window::clickGetRenwuButton},
                                                 {"clickFinishRenwuButton", &Window::clickFinishRenwuButton},
                                                 {"switchAutoSell", &Window::switchAutoSell},
                                                 {"switchAnimation", &Window::switchAnimation}}};

} // namespace
} // namespace cityRenwuIndexWindowClass
