/*
 * Reaches older firm windows by opening them by name over a prepared game, with a few clicks where
 * a second window lies behind the first. opened does this for most entries, while joinFirm makes
 * the player a member of another firm first. Names with a slash mark a window reached through the
 * one before the slash.
 */
#include "core/services/window_stack.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "play/window_tour.h"
#include "support/firms.h"

namespace {

/// Play leads to none of these, so the window is opened by its name; the clicks go on from there.
auto opened(const char* window, std::vector<const char*> clicks = {}) {
    // The state is written before the window opens, so the window finds it there. The copy keeps
    // the click list alive after the table is built, but window and the clicks are bare pointers,
    // so pass string literals.
    return [=](Player& player) {
        giveBranch("zangke");
        giveBranch("yizhou");
        // The clerk's guanli is set apart from the 20 given at hiring, and the ID that ends the
        // chain is what the city's entry stores.
        game().ZhanguiIDList["zangke"] = hireClerk(20).set(person::guanli, 40).get(person::ID);
        game().playerPropList = {"shuihu", "zhanmao", "beilou"};
        session().map.currentCityName = "zangke";
        windowManagerClass::onlyOpenNewWindow(window);
        for (const char* button : clicks)
            player.click(button);
    };
}

void joinFirm(Player& player) {
    // Set before the window opens; the entry for joinFirmWindow goes through opened instead, which
    // leaves firm alone.
    game().firm = "tianfu";
    windowManagerClass::onlyOpenNewWindow("otherFirmWindow");
    player.frames();
}

const Tour tour{"firm_legacy",
                {
                    {"ShanghaoIndexWindow", opened("ShanghaoIndexWindow")},
                    {"ShanghaoIndexWindow/ZhangguiCaozuoWindow", opened("ShanghaoIndexWindow", {"managersButton"})},
                    {"upgradeFirmWindow", opened("upgradeFirmWindow", {"plusButton"})},
                    {"minusTeamWindow", opened("minusTeamWindow")},
                    {"firmWindow", opened("firmWindow")},
                    {"joinFirmWindow", opened("firmWindow", {"joinFirmButton"})},
                    {"otherFirmWindow", joinFirm},
                    {"otherFirmWindow/comfirmWindow",
                     [](Player& player) {
                         joinFirm(player);
                         player.click("quitButton");
                     }},
                    {"launchFirmWarWindow", opened("launchFirmWarWindow")},
                    {"ShangZhanWindow", opened("launchFirmWarWindow", {"startButton"})},
                    {"PropWindow", opened("PropWindow")},
                    {"propDetailWindow", opened("PropWindow", {"prop4"})},
                }};

} // namespace
