/*
 * Turns the code left behind by the last alert or dialogue page into what the player meets next: a
 * window, a pointing finger or the end of the messages. The alert and dialogue windows call in
 * here as they close, and the presenter does so for an alert follow-up that arrives as an event.
 * Neither switch has a default, so a compiler that checks enum switches can report a code without
 * a case.
 */
#include "app/follow_ups.h"

#include "core/services/alerts.h"
#include "core/services/pointers.h"
#include "core/services/scene_objects.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "family/windows/heir_choice.h"
#include "frontend/settings/system_menu.h"
#include "hud/hud.h"
#include "people/windows/title_badge.h"
#include "travel/windows/robbery_window.h"

namespace app {

void runAfterAlert(AfterAlert code) {
    switch (code) {
    case AfterAlert::showRewards:
        return windowManagerClass::onlyOpenNewWindow("newThingWindow", false);
    case AfterAlert::gameOver:
        return settingWindowClass::returnAuthor(false);
    case AfterAlert::pointAtFamilyMenu:
        closeButtonClass::closeButtonFuncStatic();
        return toolClass::addFinger(menuFatherNodeClass::returnFamilyMenu());
    // openDialogue leads to no window here and ends the alert just as none does.
    case AfterAlert::none:
    case AfterAlert::openDialogue:
        return alertWindowClass::endAlert();
    }
}

void runAfterDialogue(AfterDialogue code) {
    using windowManagerClass::onlyOpenNewWindow;
    switch (code) {
    case AfterDialogue::pointAtBuyAll:
        // Set before the refresh, which would otherwise run with the old flag.
        game().buyAllFinger = true;
        return Refresh(windowManagerClass::FindWindowByName("shichangBuyWindow"));
    case AfterDialogue::pointAtTitle:
        toolClass::addFinger(titleWindowClass::returnTitleBrand(), false, Pointing::down);
        game().firstUpTitleFinger = true;
        return leaveMessages();
    case AfterDialogue::chooseHeir:
        return heirChoice::begin();
    case AfterDialogue::robbery:
        return robWindowClass::confrontPlayer();
    case AfterDialogue::cityEvent:
        return onlyOpenNewWindow("chooseEventWindow");
    case AfterDialogue::nameFounder:
        return onlyOpenNewWindow("initNameWindow", false);
    case AfterDialogue::chooseStartCity:
        return onlyOpenNewWindow("bronWindow", false);
    // openAlerts needs nothing of its own here and leaves the messages as none does.
    case AfterDialogue::none:
    case AfterDialogue::openAlerts:
        return leaveMessages();
    }
}

} // namespace app
