#include "family/windows/heir_choice.h"

#include "core/rules/lookups.h"
#include "core/services/alerts.h"
#include "core/services/window_stack.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "people/rules/departures.h"
#include "people/rules/heirs.h"
#include "people/rules/picker_state.h"

#include <algorithm>

namespace heirChoice {
namespace {

constexpr std::string_view picker = "choosePeopleWindow";

bool isUnderWay() {
    return !choosePeopleWindowClass::CanBack &&
           std::ranges::any_of(backButtonClass::windowList(),
                               [](engine::Object window) { return window.name() == picker; });
}

} // namespace

void begin() {
    if (possibleHeirs().empty()) {
        session().notices.alertWindow.afterAlert = AfterAlert::gameOver;
        return showAlert("你的家族后继无人*n游戏结束");
    }
    closeButtonClass::closeButtonFuncStatic();
    choosePeopleWindowClass::CanBack = false;
    choosePeopleWindowClass::choosePeopleType = choosePeopleTypeEnum::Leader;
    backButtonClass::AddForbidWindow(picker);
    windowManagerClass::onlyOpenNewWindow(picker);
}

void resumeIfLost() {
    if (!isMessageShowing() && dataToolClass::returnBossData().get(person::dead) && !isUnderWay())
        dataToolClass::callForHeir();
}

void unlockPicker() {
    choosePeopleWindowClass::CanBack = true;
    backButtonClass::RemoveForbidWindow(picker);
}

} // namespace heirChoice
