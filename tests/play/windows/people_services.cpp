/*
 * Visits the windows for titles, the inn, the clinic and items, and in a second table the older
 * crew and recruiting windows. Most steps are made by small functions that take a number or a
 * button list and return the step, with clickAll doing the clicking. The services are entered
 * through the city after their state is set, while from opens a window by name. promote and
 * meetRecruits call such a step at once and build on it.
 */
#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/services/window_stack.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "people/rules/items.h"
#include "people/rules/new_people.h"
#include "people/windows/item_window.h"
#include "play/window_tour.h"
#include "support/city_visit.h"

using windowManagerClass::onlyOpenNewWindow;

namespace {

using Buttons = std::vector<std::string>;

void clickAll(Player& player, const Buttons& buttons) {
    for (const std::string& button : buttons)
        player.click(button);
}

auto titleAfterTrading(int title) {
    // The same wealth is given for whatever title is passed, so the title alone makes the
    // difference between the entries: -1 for due, 2 for the plain one, 7 for top.
    return [=](Player& player) {
        game().title = title;
        game().MaxOnceSell = 420'000;
        // Repeats one name 26 times, which gives the list its length without naming 26 goods.
        game().unlockGoodsList.assign(26, "dami");
        toolClass::addMoney(1'800'000, moneyType::sellGood);
        player.click("titleBrand");
    };
}

void promote(Player& player) {
    titleAfterTrading(0)(player);
    player.click("finishButton");
    // The ceremony runs on after the click, so this waits for its back label to show instead of
    // for a fixed time.
    player.waitUntil([&] { return player.isShown("backLabel"); });
}

auto atTheInn(const Buttons& buttons) {
    // The copy matters here: buttons is a reference to a temporary list that is gone once the
    // table is built, and the step holds its own.
    return [=](Player& player) {
        game().PilaoValueFloat = 65;
        enterService(player, "KezhanButton");
        clickAll(player, buttons);
    };
}

auto atTheClinic(int health) {
    return [=](Player& player) {
        game().firstYiguanWindow = true;
        dataToolClass::returnBossData().set(person::healthy, health);
        enterService(player, "yiguanButton");
        // Only someone below 100 is looked for in the list. With 85 the line is clicked; with 100
        // the step ends at the window, which is the empty entry.
        if (health < 100)
            player.click("illPeopleLine");
    };
}

void giveItems(Player& player) {
    // Three of each listed item go in before the window opens, so the second line clicked below
    // exists if the list names at least two.
    for (const std::string& item : DaojuWindowClass::DaojuLevel3)
        DaojuWindowClass::ChangeDaojuData(item, 3);
    DaojuWindowClass::open({}, {.View = false, .PeopleData = dataToolClass::returnBossData()});
    player.click("DaojuLine[1]");
}

auto from(const char* window, const Buttons& buttons = {}) {
    return [=](Player& player) {
        onlyOpenNewWindow(window);
        clickAll(player, buttons);
    };
}

void meetRecruits(Player& player) {
    // Leaves exactly one recruit in the list, replacing those before, and does so before the
    // window opens.
    session().people.staffList = {generaPeopleClass::generaNewPeople(generaPeopleType::Staff)};
    from("recruitResultWindow", {"staffLine"})(player);
}

const Tour tour{"people_services",
                {
                    {"titleWindow", titleAfterTrading(2)},
                    {"titleWindow", titleAfterTrading(-1), "due"},
                    {"titleWindow", titleAfterTrading(7), "top"},
                    {"titleUpgradingWindow", promote},
                    {"KeZhanWindow", atTheInn({})},
                    {"KezhanZhaomuWindow", atTheInn({"ZhaomuButton"})},
                    {"recrutingWindow", atTheInn({"ZhaomuButton", "ZhaomuButton"})},
                    {"KeZhanSleepWindow", atTheInn({"SleepButton"})},
                    {"ZhidingDaysWindow", atTheInn({"SleepButton", "ZhidingDays"})},
                    {"KezhanSleepingWindow", atTheInn({"SleepButton", "NextMonth"})},
                    {"yiguanWindow", atTheClinic(85)},
                    {"yiguanWindow", atTheClinic(100), "empty"},
                    {"XingnangWindow", [](Player& player) { player.click("menuGroup/DaojuButton"); }},
                    {"DaojuWindow", giveItems},
                    {"DaojuWindow", from("XingnangWindow", {"DaojuButton"}), "empty"},
                }};

// A separate table with its own name, whose windows are opened by name through from and not by way
// of the city.
const Tour legacy{"people_older_crew",
                  {
                      {"crewWindow", from("crewWindow")},
                      {"peopleChangeWindow", from("crewWindow", {"staffButton"})},
                      {"LevelAdjustWindow", from("crewWindow", {"langzhong/button", "midToggle"})},
                      {"recruitLevelWindow", from("recruitLevelWindow", {"Content/2"})},
                      {"recruitResultWindow", meetRecruits},
                  }};

} // namespace
