/*
 * Loads a caravan, a warehouse or a city's investment data and opens the windows that show them.
 * openCargo rests on loadCaravan and askPrice on openCargo, so the goods are aboard before a price
 * is asked. then turns one of these helpers into a longer step by adding a click. The two entries
 * that choose the map stand at the end because that choice is remembered.
 */
#include "core/rules/city_data.h"
#include "core/services/window_stack.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "market/legacy/paid_query.h"
#include "market/rules/cargo.h"
#include "market/windows/where_to_buy_window.h"
#include "play/window_tour.h"
#include "support/carts.h"

namespace {

void loadCaravan() {
    giveCart("Niu", 15).set(vehicle::Lv, 15);
    dataToolClass::changePlayerGoodsData("daogu", 9, 540);
    dataToolClass::changePlayerGoodsData("xiaohuangyu", 4, 1210);
    dataToolClass::changePlayerGoodsData("guilinggao", 2, 3800);
    // Uses the call without a third number, unlike the three goods above.
    dataToolClass::changePlayerGoodsOnly("biyufeicui", 1);
}

void openCargo(Player& player) {
    loadCaravan();
    player.click("goodButton");
}

void askPrice(Player& player) {
    openCargo(player);
    player.click("goodMenuLine[0]/Button");
}

void askWhereToBuy(Player&) {
    dataToolClass::findCityData("guilin").set(city::GongXian, 500);
    whereBuyWinClass::showWhereToBuy({"tiekuangshi"});
}

void openWarehouse(Player& player) {
    loadCaravan();
    // The limit is raised before goods go in, 6 of one kind and 3 of another.
    game().wareHouseMax = 24;
    dataToolClass::wareHouseGoodsChange("sichou", 6, 9000, true);
    dataToolClass::wareHouseGoodsChange("tongkuangshi", 3, 1500, true);
    windowManagerClass::onlyOpenNewWindow(windowName::WareHouseWindow);
    player.click("team//Content/*[1]");
}

void chooseLevel(Player& player) {
    game().firstInvest = true;
    game().money = 9'000'000;
    dataToolClass::findCityData("yizhou").set(city::comLv, 3);
    // The window is opened by name, not by walking into the city, so the current city has to be
    // set by hand first.
    session().map.currentCityName = "yizhou";
    windowManagerClass::onlyOpenNewWindow("investWindow");
    // Moves the slider to 6 while comLv stands at 3, which leaves a choice above the present level
    // for the OK button.
    player.slide("dealWindow/Slider", 6);
}

/// The way on from a window, by one more button.
auto then(void (*reach)(Player&), const char* button) {
    // Takes a plain function pointer, so the helpers above fit but a lambda with captures does
    // not. Both pointers are copied into the step.
    return [=](Player& player) {
        reach(player);
        player.click(button);
    };
}

const Tour tour{"market_stores",
                {
                    {"goodMenuWindow", [](Player& player) { player.click("goodButton"); }, "empty"},
                    {"goodMenuWindow", openCargo},
                    {"goodMenuWindow/queryWindow",
                     [](Player& player) {
                         openCargo(player);
                         // Asks about the first good that loadCaravan adds, with the same 540 it
                         // was given there.
                         goodMenuWindowClass::openQueryWindow("daogu", 540);
                     }},
                    {"queryResultWindow", askPrice},
                    {"whereBuyWindow", askWhereToBuy},
                    {"WareHouseWindow", openWarehouse},
                    {"comfirmWareHouseWindow", then(openWarehouse, "putinButton")},
                    {"investWindow", chooseLevel},
                    {"InvestingWIndow", then(chooseLevel, "dealWindow/OKButton")},
                    // Last, because the lists remember that the map was chosen.
                    {"emptyWindow", then(askPrice, "mapButton"), "prices"},
                    {"emptyWindow", then(askWhereToBuy, "mapButton"), "sellers"},
                }};

} // namespace
