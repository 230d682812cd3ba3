/*
 * Moves tasks between the cities' boards and the player's list, and guards the actions that depend
 * on where the player is. The guards raise their own alert and return true to refuse, so callers
 * chain them and simply stop. Accepting a task leaves it on its city's board; `pruneBoard` or
 * `takeOffBoard` removes it there later.
 */
#include "tasks/rules/board.h"

#include "core/rules/lookups.h"
#include "core/rules/notices.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/records/city.h"
#include "core/state/records/task.h"
#include "core/state/session.h"
#include "tasks/rules/generator.h"
#include "tasks/rules/task_record.h"

namespace tasks {
namespace {

bool refusedIf(bool condition, std::string_view alert) {
    if (condition)
        notices::alert(alert);
    return condition;
}

} // namespace

bool refusedWhileBrowsing() {
    return refusedIf(session().map.IsCheckCityInfo, "当前仅为城市浏览模式");
}

RecordList boardOf(std::string_view cityName) {
    const Record place = dataToolClass::findCityData(cityName);
    return place.edit(city::TaskData);
}

void takeOffBoard(const Record& renwu) {
    const Record giver = dataToolClass::findCityData(renwu.get(task::GetTask));
    std::erase(giver.edit(city::TaskData), renwu);
}

void pruneBoard(std::string_view cityName) {
    const Record place = dataToolClass::findCityData(cityName);
    std::erase_if(place.edit(city::TaskData), isAccepted);
}

bool refusedAwayFromCity() {
    return refusedIf(game().playerInCity != session().map.currentCityName, "请移动到当前城市");
}

bool accept(const Record& renwu) {
    // The `||` chain stops at the first refusal, so the player sees one alert at most. With four
    // tasks held a fifth is accepted; with five the next is refused.
    if (refusedWhileBrowsing() || refusedAwayFromCity() ||
        refusedIf(game().RenwuData2_0.size() >= mostAccepted, "任务同时最多只能进行5件"))
        return false;
    game().RenwuData2_0.push_back(renwu);
    return true;
}

bool renewBoardsWithVoucher() {
    if (refusedWhileBrowsing() ||
        refusedIf(game().RefreshRenwuQuan < 1, trans("{Something}不足", {{"Something", trans("任务刷新券")}})))
        return false;
    // Reached after both checks, so a refusal costs no voucher. Tasks already accepted are kept in
    // another list and survive the renewal.
    --game().RefreshRenwuQuan;
    GeneraRenwuClass2_0::generaNewRenwu();
    return true;
}

void drop(const Record& renwu) {
    std::erase(game().RenwuData2_0, renwu);
    // Queued after the removal, so that whoever handles the event finds the list without the task.
    session().events.emplace_back(event::TasksChanged{});
}

} // namespace tasks
