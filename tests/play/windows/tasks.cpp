/*
 * Brings the game to the windows for requests and for the player's collected records, as two
 * tours. An entry pairs a window's path with a function that leads the player there, and adds a
 * label where the same window is shown in a further state. The functions write the state that a
 * window needs straight into the game data and then click through the controls. Data has to be in
 * place before the clicks, since these lead to the windows that show it.
 */
#include "core/rules/lookups.h"
#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/enums/treasures.h"
#include "core/state/game_data.h"
#include "core/state/records/task.h"
#include "market/rules/cargo.h"
#include "play/window_tour.h"
#include "player/messages.h"
#include "support/city_visit.h"
#include "tasks/rules/board.h"
#include "tasks/rules/tutorial.h"

using windowManagerClass::onlyOpenNewWindow;

namespace {

/// Holds the longest lesson, the home city's letter, and a request with prizes that the cargo covers.
void holdTasks() {
    // The records are handles: setting a field on an element, even of a constant list, changes the
    // data behind it, which the game then sees too.
    const RecordList board = tasks::boardOf("zangke");
    // An enum built with empty braces has the value zero, so this takes whichever prize has that
    // value without naming it.
    board[1].set(task::BaowuAward, std::string(enumName(BaowuEnum{})));
    // Assigning replaces the list, so a second call leaves these two requests and not four. The
    // board must offer at least two.
    game().RenwuData2_0 = {board[0], board[1]};
    TutorialTaskClass::AddNewTask(TutorialRecordEnum::Jianzhaidi);
    // The good is read from the request itself, so the cargo still matches when the board's data
    // changes.
    dataToolClass::changePlayerGoodsData(board[1].get(task::NeedGood), 12, 100);
}

// Returns a function for a tour to run later, so the names are captured by copy. With
// {"getRenwuButton", "Content/2"} it enters the office and then clicks those two in order; with an
// empty list it stops at the office.
auto atTheOffice(std::vector<std::string> clicks) {
    return [=](Player& player) {
        tasks::boardOf("zangke")[2].set(task::BaowuAward, std::string(enumName(BaowuEnum{})));
        enterService(player, "cityMenu/renwuButton");
        for (const std::string& control : clicks)
            player.click(control);
    };
}

// Fills the records first and then clicks from the main screen, so that one preparation serves the
// pages of both tours.
auto fromTheMenu(std::vector<std::string> clicks) {
    return [=](Player& player) {
        holdTasks();
        game().unlockGoodsList = {"daogu", "zhi", "mucai", "xiaomai"};
        game().TeamPropList = {"Muchuan"};
        game().finishedAchieves = {"firstHeirloom"};
        // Overwrites the text of the latest dialogue record, which therefore has to exist: back()
        // on an empty list is undefined.
        game().peopleSayRecord.back()[dialogueKey::content] = trans("城市贡献值主要通过完成商品任务获得。");
        // The alert is raised and closed again before the clicks, because one left open would lie
        // in front of the controls.
        showAlert(trans("任务同时最多只能进行5件"));
        play::closeAlerts(player);
        player.seconds(0.2f);
        for (const std::string& control : clicks)
            player.click(control);
    };
}

// The tasks must be held before the office is entered, as atTheOffice adds none to the player's
// list. Alerts are closed and time is let run on before the tour looks at the window.
void collectReward(Player& player) {
    holdTasks();
    atTheOffice({"finishButton"})(player);
    play::closeAlerts(player);
    player.seconds(1.2f);
}

const Tour requests{"tasks_requests",
                    {
                        {"cityRenwuIndexWindow", atTheOffice({})},
                        {"getRenwuWindow", atTheOffice({"getRenwuButton", "Content/0"}), "letter"},
                        {"getRenwuWindow", atTheOffice({"getRenwuButton", "Content/2"}), "goods"},
                        {"renwuWindow", [](Player& player) { player.click("menuGroup/renwuButton"); }, "empty"},
                        {"renwuWindow", fromTheMenu({"menuGroup/renwuButton", "Content/1"})},
                        {"renwuWindow", fromTheMenu({"RenwuZhiyinLine[2]"}), "lesson"},
                        {"newThingWindow", collectReward},
                        {"openTutorialWindow", [](Player&) { onlyOpenNewWindow(windowName::openTutorialWindow); }},
                        {"refreshRenwuComfirmWindow", [](Player&) { onlyOpenNewWindow("refreshRenwuComfirmWindow"); }},
                    }};

const Tour records{"tasks_records",
                   {
                       {"windowFatherNode/achieveWindow", fromTheMenu({"achievementButton"})},
                       {"tujianWindow", fromTheMenu({"tujianButton"})},
                       {"tujianWindow", fromTheMenu({"tujianButton", "page1Slider"}), "messages"},
                       {"tujianWindow", fromTheMenu({"tujianButton", "page2Slider"}), "dialogue"},
                       {"tujianWindow", fromTheMenu({"tujianButton", "page3Slider"}), "alerts"},
                       {"tujianWindow", fromTheMenu({"tujianButton", "page4Slider"}), "titles"},
                       {"tujianWindow", fromTheMenu({"tujianButton", "page4Slider", "buyToggle"}), "bought"},
                   }};

} // namespace
