/*
 * Shows the board of the city in use and lets the player accept tasks from it or renew the boards
 * with a voucher. The selected record is kept in the component between redraws, and onOpen
 * restores it if the board still has it. A click on a row and a restored selection both go through
 * ClickRenwu, which fills the panel for a letter or for a request. Each button changes the rules'
 * state first and redraws afterwards, so that rows and buttons are built from the new state.
 */
#include "tasks/windows/board_window.h"

#include "core/state/records/task.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"
#include "tasks/rules/board.h"
#include "tasks/rules/task_record.h"
#include "tasks/rules/tutorial.h"
#include "tasks/windows/guide.h"
#include "tasks/windows/task_views.h"

#include <fmt/format.h>

using engine::Object;

namespace getRenwuWindowClass {
namespace {

/// The board of the city in use: its tasks on the left, the selected one on the right.
class Window : public engine::Component {
public:
    /// The task selected on the board; empty for none.
    Record selectRewnu;

    void getButtonFunc() {
        // A refused task leaves the window as it is. The guide and the tutorial hear only of a
        // task that was really accepted.
        if (!tasks::accept(selectRewnu))
            return;
        redraw();
        RenwuZhiyinClass::Refresh();
        // Reported last, after the window and guide show the new task, because a step that is due
        // changes the accepted tasks again and opens a dialogue.
        TutorialTaskClass::AddNewTutorialRecord(TutorialRecordEnum::Getrenwu);
    }

    void clickRefreshButton() {
        if (!tasks::renewBoardsWithVoucher())
            return;
        // The selected record belonged to the old board. A refused renewal returns earlier and
        // keeps the selection.
        selectRewnu = {};
        redraw();
    }

    void openRenwuWindow() {
        if (!refusedWhileBrowsing())
            windowManagerClass::openNewWindow(object(), windowName::renwuWindow);
    }

    void clickLocationIcon() {
        if (!refusedWhileBrowsing())
            taskViews::locateCity(object(), selectRewnu.get(task::Target));
    }

private:
    void onOpen() override {
        const RecordList renwuData = tasks::boardOf(session().map.currentCityName);
        find("noneLabel").setShown(renwuData.empty());
        taskViews::listTasks(Content, renwuData, [this](Object row, const Record& renwu) { ClickRenwu(row, renwu); });
        // Marks offers that the player already holds, which can still stand on the board. It has
        // to follow listTasks, since rowOf looks among the rows made there.
        for (const Record& offer : renwuData)
            if (tasks::isAccepted(offer))
                addText(taskViews::rowOf(Content, renwuData, offer)["nameLabel"], "(" + trans("已接取") + ")");

        // The detail starts hidden, and ClickRenwu shows it again when a selection is restored.
        showDetail(false);
        // A selection that is no longer on the board, such as one from before the boards were renewed, is let go.
        if (const Object row = taskViews::rowOf(Content, renwuData, selectRewnu))
            ClickRenwu(row, selectRewnu);
        else
            selectRewnu = {};

        // The button is greyed out at 0 vouchers, and its text shows how many are left.
        setInteractable(find("refreshButton"), game().RefreshRenwuQuan != 0);
        setText(find("refreshButton/Text"), fmt::format("{0}: {1}", trans("任务刷新券"), game().RefreshRenwuQuan));
    }

    void ClickRenwu(Object row, const Record& renwu) {
        selectRewnu = renwu;
        engine::selectRow(row);
        openRenwuRightWindow(renwu);
    }

    // Exactly one of the two is visible: the detail or the hint that nothing is selected.
    void showDetail(bool shown) const {
        detailBg.setShown(shown);
        find("Right/noSelection").setShown(!shown);
    }

    void openRenwuRightWindow(const Record& renwu) const {
        const bool isLetter = tasks::isOfType(renwu, RenwuTypeEnum::SongXin);
        showDetail(true);
        // An accepted task can still be read here, but the button to take it is gone.
        detailBg["getButton"].setShown(!tasks::isAccepted(renwu));
        detailBg["SongXin"].setShown(isLetter);
        detailBg["YaoHuo"].setShown(!isLetter);
        // The task text and target city are written only for letters; a request shows its good
        // instead and ends here.
        if (!isLetter)
            return taskViews::showNeededGood(detailBg["YaoHuo/goodList"], renwu);
        setText(detailBg["SongXin/targetText"], renwu.get(task::TaskText));
        setTextTrans(detailBg["SongXin/cityLabel"], renwu.get(task::Target));
    }

    Object Content = ref("Content");
    Object detailBg = ref("detailBg");
};

const engine::Registration<Window> registration{"getRenwuWindowClass",
                                                {{"getButtonFunc", &Window::getButtonFunc},
                                                 {"clickRefreshButton", &Window::clickRefreshButton},
                                                 {"openRenwuWindow", &Window::openRenwuWindow},
                                                 {"clickLocationIcon", &Window::clickLocationIcon}}};

} // namespace

void open(Object from) {
    // The component keeps its selection after closing, so it is cleared first; otherwise onOpen
    // would select the same task again if it were still on the board.
    windowManagerClass::FindWindowByName("getRenwuWindow").get<Window>().selectRewnu = {};
    windowManagerClass::openNewWindow(from, "getRenwuWindow");
}

} // namespace getRenwuWindowClass
