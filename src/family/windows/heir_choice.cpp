/*
 * Makes the player choose an heir once the head is dead, or ends the game when there is none.
 * Starting locks the picker in two ways, by `CanBack` and by the list of forbidden windows, and
 * `unlockPicker()` undoes both.
 */
#include "family/windows/heir_choice.h"

#include "core/rules/lookups.h"
#include "core/services/alerts.h"
#include "core/services/window_stack.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "people/rules/departures.h"
#include "people/rules/heirs.h"
#include "people/windows/picker.h"

#include <algorithm>

namespace heirChoice {
namespace {

constexpr std::string_view picker = "choosePeopleWindow";

// The lock alone does not count: if no picker is among the windows, the choice can be started
// again.
bool isUnderWay() {
    return !session().people.CanBack && std::ranges::any_of(backButtonClass::windowList(), [](engine::Object window) {
        return window.name() == picker;
    });
}

} // namespace

void begin() {
    if (possibleHeirs().empty()) {
        // Set before the alert is shown, so that the game's end is already arranged when the
        // player dismisses it.
        session().notices.alertWindow.afterAlert = AfterAlert::gameOver;
        return showAlert("你的家族后继无人*n游戏结束");
    }
    closeButtonClass::closeButtonFuncStatic();
    session().people.CanBack = false;
    backButtonClass::AddForbidWindow(picker);
    choosePeopleWindowClass::open({.choosePeopleType = choosePeopleTypeEnum::Leader});
}

void resumeIfLost() {
    // A message on screen is left to finish first.
    if (!isMessageShowing() && dataToolClass::returnBossData().get(person::dead) && !isUnderWay())
        dataToolClass::callForHeir();
}

void unlockPicker() {
    session().people.CanBack = true;
    backButtonClass::RemoveForbidWindow(picker);
}

} // namespace heirChoice
