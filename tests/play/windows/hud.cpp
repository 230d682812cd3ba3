/*
 * Gives the main screen, the message history and the account books something to show. prosper
 * writes four years of income and costs, and openBooks and several entries build on it;
 * hearOfCities supplies a message of its own instead. The daily cost step uses neither and just
 * clicks the money text.
 */
#include "clock/rules/countdowns.h"
#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/services/side_messages.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "play/window_tour.h"

namespace {

// The unused parameter lets the function stand in the table as a step by itself, as it does for
// PCUI.
void prosper(Player&) {
    for (const int sales : {60'000, 90'000, 400'000, 2'300'000}) {
        // Turns the year before the sums are added, so that each pair falls into a year of its own
        // and the last pair stays in the current one.
        moneyClass::changeZhangbenYear();
        toolClass::addMoney(sales, moneyType::sellGood);
        // A third of the sales goes out as salary, cut to whole numbers toward zero: sales of
        // 400,000 cost 133,333 and leave 266,667.
        toolClass::addMoney(-sales / 3, moneyType::salary);
    }
    CountDaysClass::AddNewCount(CountDayType::CelueJiagezhan, 45, "guilin", "longyan");
}

/// News that names cities and goods in the tints of the dark panel.
void hearOfCities(Player&) {
    GetCityData::TotalBuyNumByData(GetCityData::findCityData("zangke"), 25);
    // City and good are translated by themselves first, then put in place of the names in braces.
    // The colour tags belong to the text that is looked up, so a changed tag makes a different
    // text.
    sideWindowClass::addNewSideMessage(
        trans("<color=#729EE5>{CityName}</color>的<color=#729EE5>{GoodName}</color>正在促销，购买价格降低",
              {{"CityName", trans("puan")}, {"GoodName", trans("daogu")}}));
}

void openBooks(Player& player) {
    prosper(player);
    player.click("zhangBenButton");
}

const Tour tour{"hud",
                {
                    {"PCUI", prosper},
                    {"assetPanel",
                     [](Player& player) {
                         prosper(player);
                         player.click("assetBg");
                     }},
                    {"dailyCost",
                     [](Player& player) {
                         player.click("MoneyText");
                         // Lets half a second of play pass after the click before the step ends.
                         player.seconds(0.5f);
                     }},
                    {"messageHistoryWindow",
                     [](Player& player) {
                         prosper(player);
                         player.click("historyButton");
                     }},
                    {"messageHistoryWindow",
                     [](Player& player) {
                         hearOfCities(player);
                         player.click("historyButton");
                     },
                     "names"},
                    {"zhangbenWindow", openBooks},
                    {"zhangbenWindow",
                     [](Player& player) {
                         openBooks(player);
                         player.click("page1Slider");
                     },
                     "books"},
                }};

} // namespace
