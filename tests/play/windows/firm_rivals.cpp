/*
 * Arranges the player's dealings with rivals, cities and the court, then opens the window for
 * them. Three kinds of route are used: a tap on a rival on the map, the firm page through
 * openFromFirmPage, and a city's menu. The helpers write their state first and click last, and the
 * entries for follow-up windows call a helper and add one more click.
 */
#include "core/state/records/rival.h"
#include "market/rules/cargo.h"
#include "play/window_tour.h"
#include "support/split_market.h"

namespace {

void openFromFirmPage(Player& player, std::string_view button) {
    giveBranch("zangke");
    player.click("shanghaoButton");
    player.click(button);
}

void meetRival(Player& player) {
    // at() expects the rival to exist already and creates none, unlike the square brackets used on
    // other tables.
    game().EnemyData.at("caifeng").set(rival::GoodData, {{"daogu", 24}, {"longyan", 9}, {"sichou", 112}});
    player.find("bigMap/caifeng").setPosition({0, 0, -3}); // Clear of any city, which would take the tap.
    player.tap("bigMap/caifeng");
}

void planStrategy(Player& player) {
    hireOfficer(choosePeopleTypeEnum::Moushi, 32);
    GetFirmData::StartZhangkong(giveBranch("zangke")) = {"daogu", "mianhua"};
    splitMarket("daogu", 78); // Only cotton has room left for publicity.
    player.tap("zangke");
    player.waitFor("cityMenu/firmButton");
    player.click("cityMenu/firmButton");
    player.click("AllCelue");
}

// Shares of 62, 18 and 100 percent go to the goods at index 0, 1 and 3; index 2 is left as it was.
// The list of goods must therefore hold at least four.
void listShares(Player& player) {
    splitMarket(staticData::goods[0].goodName, 62);
    splitMarket(staticData::goods[1].goodName, 18);
    splitMarket(staticData::goods[3].goodName, 100);
    game().Jianbingwenshu = 2;
    openFromFirmPage(player, "buyOutButton");
}

void aidCities(Player& player) {
    hireOfficer(choosePeopleTypeEnum::Shizhe, 54);
    // Three cities at different amounts, followed by two entries left at their defaults.
    game().YuanzhuData = {{"zangke", 70}, {"yizhou", 35}, {"gongyuecheng", 100}, {}, {}};
    openFromFirmPage(player, "aidButton");
}

void attendCourt(Player& player) {
    game().playerInCity = "changan";
    player.tap("changan");
    player.waitFor("JinGongButton");
    player.click("JinGongButton");
}

void bringTribute(Player& player) {
    // The refresh comes before GoodName1 is read, so the 12 goods handed over are the ones now
    // asked for. The idle entry calls attendCourt alone and brings nothing.
    game().JingongRenwuData.RefreshRenwu();
    dataToolClass::changePlayerGoodsData(game().JingongRenwuData.GoodName1, 12, 900);
    attendCourt(player);
}

const Tour tour{"firm_rivals",
                {
                    {"EnemyInfoWindow", meetRival},
                    {"FirmCelueWindow", planStrategy},
                    {"ShanghaoLongduanWindow", listShares},
                    {"ShanghaoLongduanWindow/comfirmWindow",
                     [](Player& player) {
                         // Goes on from the prepared list to the first row's ShouGou button.
                         listShares(player);
                         player.click("Content/*[0]/Caozuo/ShouGou");
                     }},
                    {"ShanghaoYuanzhuWindow", aidCities},
                    {"JingongWindow", bringTribute},
                    {"JingongWindow", attendCourt, "idle"},
                    {"JingongWindow/ComfirmInputWindow",
                     [](Player& player) {
                         bringTribute(player);
                         player.click("Num/Button");
                     }},
                }};

} // namespace
