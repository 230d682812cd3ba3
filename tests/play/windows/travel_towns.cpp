/*
 * Brings the game to the windows of towns, vehicles, trade lists and robbers, as three tours.
 * Small functions prepare the game data, open a window directly or by clicks, and build on one
 * another: a later state of a window calls the function for the earlier one and then clicks on.
 * Fleet, props and cargo are written before the window that shows them opens. Windows opened
 * directly need no journey, so no game time has to pass on the road.
 */
#include "core/rules/lookups.h"
#include "core/services/window_stack.h"
#include "core/state/map_state.h"
#include "core/state/records/cargo.h"
#include "core/state/records/city.h"
#include "core/state/session.h"
#include "engine/scene/component.h"
#include "play/window_tour.h"
#include "support/carts.h"
#include "travel/windows/robbery_window.h"

using windowManagerClass::onlyOpenNewWindow;

namespace {

// Puts the player in the city without travel. The player's place and the map's current city are
// set together, so that the two agree when the window opens.
void enter(std::string_view city) {
    game().playerInCity = session().map.currentCityName = city;
    // True here, whereas a test that wants the town's event to come as a panel opens sets it to
    // false.
    game().cityRandomEvent = true;
    onlyOpenNewWindow(windowName::cityWindow);
}

void buildFleet() {
    giveCart("Lv", 3, 35);
    // The new cart's record comes back from the call, so further fields can be set on it in a
    // chain.
    giveCart("Niu", 15).set(vehicle::Lv, 12).set(vehicle::TotalDistance, 812.0f);
    giveCart("Ma", 6, 72);
    ++game().title;
    // Comes last, when the carts and the raised title are already in place.
    ZaijuWindowClass::ZaijuDataInit();
}

/// The way to one service of a large city's post station, and on by these buttons.
auto atTheStation(std::vector<std::string> buttons) {
    // The buttons are copied into the function, which runs after the vector passed in is gone. The
    // fleet is built before the station opens. With {"UpgradeButton", "ZaijuLine[0]",
    // "plusButton"} the player makes four clicks, counting the one on yizhanButton.
    return [=](Player& player) {
        buildFleet();
        enter("yizhou");
        player.click("yizhanButton");
        for (const std::string& button : buttons)
            player.click(button);
    };
}

// Selects the second line, as indexes start at zero. The detail and upgrade windows start from
// this choice.
void chooseVehicle(Player& player) {
    buildFleet();
    onlyOpenNewWindow(windowName::ZaijuWindow);
    player.click("ZaijuLine[1]");
}

void openProps(Player&) {
    // Muchuan has to stay in this list, because the "chosen" state clicks its picture.
    game().TeamPropList = {"Muchuan", "Lunyu", "Beilou"};
    dataToolClass::findCityData("yizhou").set(city::GongXian, 120);
    onlyOpenNewWindow(windowName::TeamPropWindow);
}

// The cargo is added before the robbers appear, so that the player has something to lose. The new
// record is filled in place, at the end of the cargo list, and the meeting is started directly and
// not left to chance.
void meetRobbers(Player&) {
    game()
        .playerGoodsData.emplace_back()
        .set(cargo::goodName, "dami")
        .set(cargo::goodCount, 40)
        .set(cargo::goodCost, 900);
    robWindowClass::confrontPlayer();
}

void openCityList(Player& player) {
    dataToolClass::findCityData("zangke").set(city::allowBuy, true).set(city::comLv, 3);
    player.key("5");
    // The path names the window because the map has a button of the same name, the one that
    // travel_map.cpp clicks to reach emptyWindow. The double slash lets the button lie at any
    // depth inside it.
    player.click("emptyWindow//cityListButton");
}

// Goes on from the open city list, so it needs the same city data: takes the first option of the
// dropdown, switches the toggle and turns to the page of goods.
void listGoods(Player& player) {
    openCityList(player);
    player.choose("Dropdown2", 0);
    player.click("nearToggle");
    player.click("page1Slider");
}

void pickRouteCity(Player& player) {
    onlyOpenNewWindow(windowName::AutoTeamWindow);
    player.click("line2/city");
}

const Tour lists{"travel_lists",
                 {
                     {"CityListWindow", openCityList},
                     {"CityListWindow", listGoods, "goods"},
                     {"XingshangWindow", [](Player&) { onlyOpenNewWindow(windowName::XingshangWindow); }},
                     {"AutoTeamWindow", [](Player&) { onlyOpenNewWindow(windowName::AutoTeamWindow); }},
                     {"selectCityBg", pickRouteCity},
                 }};

// One window is toured in three cities, told apart by label. Entries that go further, such as the
// battle, first repeat the steps of the window before them.
const Tour cities{"travel_cities",
                  {
                      {"cityWindow", [](Player&) { enter("zangke"); }},
                      {"cityWindow", [](Player&) { enter("jingzhou"); }, "metropolis"},
                      {"cityWindow", [](Player&) { enter("changan"); }, "capital"},
                      {"CityTansuoWindow",
                       [](Player& player) {
                           enter("guilin");
                           player.click("Tansuo");
                       }},
                      {"TeamPropWindow", openProps},
                      {"TeamPropWindow",
                       [](Player& player) {
                           openProps(player);
                           player.click("Muchuan/Image");
                       },
                       "chosen"},
                      {"robWindow", meetRobbers},
                      {"battleingWindow",
                       [](Player& player) {
                           meetRobbers(player);
                           player.click("battleButton");
                       }},
                  }};

const Tour vehicles{
    "travel_vehicles",
    {
        {"YizhanWindow", atTheStation({})},
        {"YizhanSubWindow", atTheStation({"BuyButton"})},
        {"YizhanSubWindow", atTheStation({"RepairButton", "ZaijuLine[0]"}), "repair"},
        {"YizhanSubWindow", atTheStation({"SellButton", "ZaijuLine[1]"}), "sell"},
        {"YizhanSubWindow/ComfirmWindow", atTheStation({"SellButton", "AllButton"})},
        {"YizhanSubWindow/UpgradeWindow", atTheStation({"UpgradeButton", "ZaijuLine[0]", "plusButton"})},
        {"YizhanBuyWindow", atTheStation({"BuyButton", "ZaijuLine[3]"})},
        {"ZaijuWindow", chooseVehicle},
        {"ZaijuDetailWindow",
         [](Player& player) {
             chooseVehicle(player);
             player.click("BottomButton");
         }},
        {"ZaijuWindow/UpgradeWindow",
         [](Player& player) {
             chooseVehicle(player);
             // Calls the handler by name, with the window as the source of the event, instead of
             // clicking. The window is looked up for this, so chooseVehicle must have opened it.
             engine::callHandler("UpgradeButtonFunc", {.source = player.find("ZaijuWindow"), .text = {}});
         }},
    }};

} // namespace
