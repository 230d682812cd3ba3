/*
 * Shows the player's accepted tasks as a list, with the selected one in detail beside it. The
 * selection lives in args, where both the caller of open and a click on a row put it, and onOpen
 * restores it from there. Both ways end in ClickRenwu, which marks the row and fills the detail
 * according to the kind of task. Abandoning and locating act on that same selection.
 */
#include "tasks/windows/accepted_window.h"

#include "core/services/pointers.h"
#include "core/state/records/task.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "engine/ui/kit.h"
#include "tasks/rules/board.h"
#include "tasks/rules/task_record.h"
#include "tasks/windows/guide.h"
#include "tasks/windows/task_views.h"

using engine::Object;

namespace renwuWindowClass {
namespace {

/// The city in which a task is finished.
const std::string& destinationOf(const Record& renwu) {
    // A letter ends in the city it is addressed to, while goods go back to the city that asked for
    // them.
    return renwu.get(tasks::isOfType(renwu, RenwuTypeEnum::SongXin) ? task::Target : task::GetTask);
}

/// The guide stays in reach while the map overlay is up, and can open this window over it.
void leaveMapOverlay() {
    if (!isWindowOpen(windowName::emptyWindow))
        return;
    windowManagerClass::FindWindowByName(windowName::emptyWindow).hide();
    session().map.touchMode = TouchMode::window;
}

/// The tasks that the player holds, with the selected one in detail.
class Window : public engine::Component {
public:
    RenwuArgs args;

    void abandonButton() {
        tasks::drop(args.selectRewnu);
        // Cleared before the redraw, so that the window does not hold on to a task that was just
        // given up.
        args.selectRewnu = {};
        redraw();
    }

    void clickLocationIcon() { taskViews::locateCity(object(), destinationOf(args.selectRewnu)); }

private:
    void onOpen() override {
        toolClass::destoryFinger(RenwuZhiyinClass::ThisObj());
        // Hides the overlay and gives touches back to the windows; without the second step the
        // touch mode would stay that of the map.
        leaveMapOverlay();

        const RecordList& accepted = game().RenwuData2_0;
        // Starts out with nothing selected. The detail comes back below only if the selected task
        // still has a row in the list.
        detailBg.hide();
        noSelection.show();
        setTextTrans(noSelection["Text"], accepted.empty() ? "前往各城市领取任务" : "点击任务查看详情");
        find("noneLabel").setShown(accepted.empty());
        taskViews::listTasks(Content, accepted, [this](Object row, const Record& renwu) { ClickRenwu(row, renwu); });
        if (const Object row = taskViews::rowOf(Content, accepted, args.selectRewnu))
            ClickRenwu(row, args.selectRewnu);
    }

    void ClickRenwu(Object row, const Record& renwu) {
        engine::selectRow(row);
        // When onOpen restores the selection, renwu is args.selectRewnu itself, so this assigns
        // the record to itself.
        args.selectRewnu = renwu;
        openRenwuRightWindow(renwu);
    }

    void openRenwuRightWindow(const Record& renwu) const {
        const bool isLesson = tasks::isOfType(renwu, RenwuTypeEnum::Tutorial);
        // Whatever is neither a lesson nor a letter is treated as a request for goods. A new kind
        // of task would land here and be asked for its good.
        const bool isRequest = !isLesson && !tasks::isOfType(renwu, RenwuTypeEnum::SongXin);
        noSelection.hide();
        detailBg.show();
        setText(detailBg["targetText"], renwu.get(task::TaskText));
        detailBg["mentor"].setShown(isLesson);
        detailBg["place"].setShown(!isLesson);
        detailBg["goodList"].setShown(isRequest);
        // A lesson has no giving city, only the "none" of its draft, so the label is not written
        // for it.
        if (!isLesson)
            setTextTrans(detailBg["place/cityLabel"], destinationOf(renwu));
        if (isRequest)
            taskViews::showNeededGood(detailBg["goodList"], renwu);
    }

    Object Content = ref("Content");
    Object detailBg = ref("detailBg");
    Object noSelection = find("Right/noSelection");
};

const engine::Registration<Window> registration{
    "renwuWindowClass", {{"abandonButton", &Window::abandonButton}, {"clickLocationIcon", &Window::clickLocationIcon}}};

} // namespace

void open(const RenwuArgs& args) {
    windowManagerClass::openWith<Window>(windowName::renwuWindow, args);
}

} // namespace renwuWindowClass
