#include "core/rules/map_nodes.h"
#include "core/services/texts.h"
#include "market/rules/cargo.h"
#include "support/in_game_test.h"
#include "support/market_visit.h"
#include "travel/rules/vehicles.h"

namespace {

class FirstTrade : public PlayTest {
protected:
    void buyCart() {
        player.tap("zangke");
        for (const char* control : {"yizhanButton", "BuyButton", "ZaijuLine", "List/Lv/ZaijuInfo/blueButton"}) {
            play::readMessages(player);
            player.click(control);
        }
        play::readMessages(player);
        player.click("YizhanSubWindow/titleBar/closeButton");
        player.seconds(0.2f);
    }

    void travelFromThePriceListToGuilin() {
        player.click(player.row("queryResultWindow//Content", trans("guilin") + "(" + trans("zhou") + ")")["Image"]);
        player.seconds(1);
        player.tap("copyFatherNode/guilin");
        player.seconds(0.3f);
        player.tap("MoveButton");
        player.waitUntil([&] { return play::readMessages(player), game().playerInCity == "guilin"; }, "Guilin", 120);
        play::readMessages(player);
    }
};

TEST_F(FirstTrade, ACartOfRiceFromZangkeSellsForHalfAsMuchAgainInGuilin) {
    play::newGame(player, "zangke");
    play::readMessages(player);
    player.seconds(1);
    buyCart();

    const int price = homeRice().get(cityGood::value);
    const int units = ZaijuWindowClass::calLoadMax() / 10;
    enterMarket(player);
    player.click("buyLine[0]/buyAllButton");
    EXPECT_EQ(game().money, 5000 - units * price);
    EXPECT_EQ(game().buyCostYear, units * price);
    EXPECT_EQ(dataToolClass::FindSomeGoodCost("daogu"), price);
    // Too few to move the price or to earn contribution.
    EXPECT_EQ(homeRice().get(cityGood::inventory), 100 - units);
    EXPECT_EQ(homeRice().get(cityGood::value), price);
    EXPECT_EQ(dataToolClass::findCityData("zangke").get(city::TotalBuyNum), units);
    EXPECT_EQ(dataToolClass::findCityData("zangke").get(city::GongXian), 0);

    player.click("buyLine[0]/InquiryButton");
    travelFromThePriceListToGuilin();
    const float cash = game().money;
    // Half the base price and a tenth more for each unit of distance, less what others' sales have cut it by.
    const double cut = dataToolClass::findCityData("guilin").get(city::priceMinusDic).at("daogu");
    const int fetched = static_cast<int>(540 * (0.5 + 0.1 * mapDistance("zangke", "guilin")) * (1 - cut / 100));
    for (const char* control : {"shichangButton", "sellTab", "sellAllButton"})
        player.click(control);
    EXPECT_EQ(game().sellIncomeYear, units * fetched);
    EXPECT_EQ(game().money, cash + static_cast<float>(game().sellIncomeYear));
    EXPECT_EQ(game().goodAsset, 0);
    EXPECT_TRUE(player.isShown("noneText"));
}

} // namespace
