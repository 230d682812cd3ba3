/*
 * Supplies the shared pieces of the task windows: icons, clickable task lists, the line for a
 * needed good, and the jump to a city on the map. listTasks names its rows by index and rowOf
 * relies on those names to find a row again, so both must be given the same list in the same
 * order. The other functions stand alone and work on the list or window passed in.
 */
#include "tasks/windows/task_views.h"

#include "core/rules/list_tools.h"
#include "core/state/records/task.h"
#include "core/state/session.h"
#include "core/windows/window.h"
#include "market/windows/where_to_buy_window.h"
#include "tasks/rules/task_record.h"
#include "travel/map/camera.h"
#include "travel/map/overlay.h"

#include <fmt/format.h>

using engine::Object;

namespace taskViews {
namespace {

void clickWenhao(std::string_view goodName, std::string_view cityName) {
    whereBuyWinClass::showWhereToBuy({std::string(goodName), std::string(cityName)});
}

} // namespace

engine::Sprite iconOf(const Record& renwu) {
    // The needed good is tested first, because only this type of task has its NeedGood field read
    // for an icon.
    if (tasks::isOfType(renwu, RenwuTypeEnum::NeedGood))
        return ReturnResource::returnGoodIcon(renwu.get(task::NeedGood));
    return engine::Sprite(tasks::isOfType(renwu, RenwuTypeEnum::SongXin) ? "Icon/tasks" : "Icon/records");
}

void listTasks(Object list, const RecordList& renwuData, const std::function<void(Object, const Record&)>& select) {
    int index = 0;
    rebuildList(list, ReturnResource::returnPrefeb("line/renwuLine"), renwuData, [&](Object row, const Record& renwu) {
        const bool pays = !tasks::isOfType(renwu, RenwuTypeEnum::Tutorial);
        // Rows are named "0", "1", "2" in list order, which is what rowOf searches for.
        row.setName(std::to_string(index++));
        setImage(row["icon"], iconOf(renwu));
        setText(row["nameLabel"], renwu.get(task::Name));
        setText(row["awardLabel"], pays ? tasks::rewardText(renwu) : "");
        row["awardLabel"].setShown(pays);
        // Captures by value, since the click comes after listTasks has returned and its parameters
        // and locals are gone.
        onClick(row, [=] { select(row, renwu); });
    });
}

Object rowOf(Object list, const RecordList& renwuData, const Record& renwu) {
    // A task that is not in the data gets the list's size as its name. With three tasks that is
    // "3", while the rows end at "2", so an empty Object is returned.
    const std::string name = std::to_string(std::ranges::find(renwuData, renwu) - renwuData.begin());
    // The rows of the last build linger, hidden, until the end of the frame.
    for (const Object row : list.children())
        if (row.shown() && row.name() == name)
            return row;
    return {};
}

void showNeededGood(Object list, const Record& renwu) {
    const std::string& good = renwu.get(task::NeedGood);
    toolClass::cleanAllChildren(list);
    const Object line = ReturnResource::returnPrefeb("line/needGoodLine").instantiate(list);
    setImage(line["icon"], ReturnResource::returnGoodIcon(good));
    setImage(line["newIcon"], ReturnResource::letteredImage("icon/newIcon"));
    // Marks a good that is not yet on the player's list of unlocked goods.
    line["newIcon"].setShown(!listToolClass::listContainString(game().unlockGoodsList, good));
    setTextTrans(line["nameLabel"], good);
    // Holding 2 of 5 reads "(2/5)" in lackingColor. The colour follows isFulfilled, not a
    // comparison made here.
    setText(line["numLabel"], colored(fmt::format("({0}/{1})", tasks::unitsHeld(renwu), renwu.get(task::NeedNum)),
                                      tasks::isFulfilled(renwu) ? enoughColor : lackingColor));
    onClick(line["wenhaoIcon"], [good, renwu] { clickWenhao(good, renwu.get(task::GetTask)); });
}

void locateCity(Object window, std::string_view cityName) {
    cameraControl::CameraMoveToCity(cityName);
    // The map state is reset before the empty window opens, and prepareCopies runs before the one
    // city is added.
    session().map.oldWindow = {};
    session().map.IsShanghaoView = false;
    windowManagerClass::openNewWindow(window, windowName::emptyWindow);
    emptyWindowClass::prepareCopies();
    emptyWindowClass::addCityCopy(cityName);
}

} // namespace taskViews
