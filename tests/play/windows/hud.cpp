#include "clock/rules/countdowns.h"
#include "core/rules/ledger.h"
#include "core/state/game_data.h"
#include "play/window_tour.h"

namespace {

void prosper(Player&) {
    for (const int sales : {60'000, 90'000, 400'000, 2'300'000}) {
        moneyClass::changeZhangbenYear();
        toolClass::addMoney(sales, moneyType::sellGood);
        toolClass::addMoney(-sales / 3, moneyType::salary);
    }
    CountDaysClass::AddNewCount(CountDayType::CelueJiagezhan, 45, "guilin", "longyan");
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
                         player.seconds(0.5f);
                     }},
                    {"messageHistoryWindow",
                     [](Player& player) {
                         prosper(player);
                         player.click("historyButton");
                     }},
                    {"zhangbenWindow", openBooks},
                    {"zhangbenWindow",
                     [](Player& player) {
                         openBooks(player);
                         player.click("page1Slider");
                     },
                     "books"},
                }};

} // namespace
