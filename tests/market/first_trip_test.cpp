/*
 * Follows a founder's first trade and first investments by clicks, with fixed prices, so that the
 * results can be written as plain numbers. The first test buys a cart and rice in Zangke and
 * checks cash, stock, contribution and the yearly totals up to the sale in Guilin. The second uses
 * up the free level at home, pays for a permit and two levels in another city, and lets days pass
 * until its stock is renewed. Records fetched from the city data are live handles, so one taken
 * early shows later changes.
 */
#include "clock/rules/day_tick.h"
#include "core/rules/city_data.h"
#include "core/rules/map_nodes.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "market/rules/cargo.h"
#include "support/in_game_test.h"

#include <fmt/format.h>

namespace {

using dataToolClass::findCityData;

/// A new founder's first journey, from Zangke to Guilin, by clicks alone.
class FirstTrip : public InGameTest {
protected:
    // Each test starts with Zangke's city window open, which is why the tests can click its
    // buttons at once.
    FirstTrip() : InGameTest({.language = "CN"}) {
        game().cityRandomEvent = true;
        player.tap("zangke");
    }

    // Starts and ends in the city window: the two steps back at the end close what the purchase
    // opened.
    void buyDonkeyCart() {
        for (const char* button : {"yizhanButton", "BuyButton", "ZaijuLine", "List/Lv/ZaijuInfo/blueButton"})
            player.click(button);
        readMessages();
        player.back();
        player.back();
    }

    /// The city is named with its rank in the list.
    engine::Object guilinRow() {
        return player.row("queryResultWindow//Content", trans("guilin") + "(" + trans("zhou") + ")");
    }

    // The city must have been picked on the map beforehand; the short pause lets its controls
    // appear before the tap that sends the caravan off.
    void travelOnTo(const std::string& city) {
        player.seconds(0.3f);
        player.tap("cityFatherNode/" + city);
        player.waitUntil([&] { return readMessages(), game().playerInCity == city; }, "the arrival", 60);
        readMessages();
    }

    // The slider takes the level to reach, not the number of levels to add. The longer pause lets
    // the investment finish before its messages are read.
    void investUpTo(int level) {
        player.slide("dealWindow/Slider", static_cast<float>(level));
        player.click("dealWindow/OKButton");
        player.seconds(2.1f);
        readMessages();
    }
};

TEST_F(FirstTrip, RiceFromZangkeSellsForHalfAsMuchAgainInGuilin) {
    // Fixing the price at 540 makes the purchase come to exactly 6 * 540 = 3240. The handle stays
    // tied to the city's own record, so the stock read from it below is the stock after the
    // purchase.
    const Record rice = findCityData("zangke").get(city::goods).front().set(cityGood::value, 540);
    buyDonkeyCart();
    ASSERT_EQ(game().money, 5000);

    // The donkey carries 50 and the founder 10; a sack weighs 10.
    player.click("shichangButton");
    player.click("buyLine[0]/buyAllButton");
    readMessages();
    EXPECT_EQ(game().money, 5000 - 6 * 540);
    EXPECT_EQ(dataToolClass::findSomeGoodNum("daogu"), 6);
    EXPECT_EQ(dataToolClass::FindSomeGoodCost("daogu"), 540);
    EXPECT_EQ(rice.get(cityGood::inventory), 94);
    EXPECT_EQ(rice.get(cityGood::value), 540) << "fewer than ten sacks do not move the price";
    EXPECT_EQ(findCityData("zangke").get(city::TotalBuyNum), 6);
    EXPECT_EQ(GetCityData::GongxianByName("zangke"), 0) << "a point takes 25 units";

    // Half the base price, and a tenth more for each unit of distance from the nearest paddy.
    const int price = static_cast<int>(540 * (0.5 + 0.1 * mapDistance("zangke", "guilin")));
    player.click("buyLine[0]/InquiryButton");
    // The percentage is cut to a whole number: at a distance of 10 the price is 810, which is 50
    // percent above 540, and anything up to 815 would still read +50%.
    EXPECT_EQ(player.text(guilinRow()["value"]), fmt::format("{}(+50%)", price));
    player.click(guilinRow()["Image"]);
    player.seconds(1);
    player.tap("copyFatherNode/guilin");
    travelOnTo("guilin");

    const float before = game().money;
    player.click("shichangButton");
    player.click("sellTab");
    player.click("sellLine[0]/sellAllButton");
    // All six sacks fetch the price from before the sale; the cut that the sale causes counts from
    // the next one.
    EXPECT_EQ(game().money, before + static_cast<float>(6 * price));
    EXPECT_TRUE(game().playerGoodsData.empty());
    // A quarter of a percent for each unit sold, so 6 units give 1.5, which a float holds exactly.
    EXPECT_EQ(findCityData("guilin").get(city::priceMinusDic).at("daogu"), 1.5f);
    EXPECT_EQ(game().buyCostYear, 6 * 540);
    EXPECT_EQ(game().sellIncomeYear, 6 * price);
}

TEST_F(FirstTrip, APermitAndTwoLevelsBringALargerStockNextJanuary) {
    player.click("investButton");
    investUpTo(1);
    // The first level costs nothing, and taking it here means that both levels in Puan are
    // charged.
    EXPECT_EQ(game().money, 10000);
    player.click("investWindow/titleBar/closeButton");
    player.seconds(0.2f);
    player.tap("puan");
    travelOnTo("puan");

    game().money = 30'000;
    player.click("investButton");
    EXPECT_THAT(closeAlerts(), testing::ElementsAre("投资需要经商许可文书(市场里购买)"));
    for (const char* button : {"shichangButton", "buyAllowButton", "OKButton"})
        player.click(button);
    readMessages();
    player.back();
    player.click("investButton");
    investUpTo(2);
    // The permit costs 3000, the first level 8500 and the second a tenth more, 9350, which leaves
    // 9150.
    EXPECT_EQ(game().money, 30'000 - 3000 - 8500 - 9350);

    const Record mushrooms = findCityData("puan").get(city::goods).front();
    EXPECT_EQ(mushrooms.get(cityGood::inventory), 100);
    // The days are passed one at a time, so that the work of each day is done, the yearly
    // restocking included; setting the date alone would skip it.
    while (game().date < 367)
        timeAddOne::timeAddOneFunc(1);
    // The second level is what adds the tenth. Right after the payment the stock was still 100, so
    // the gain comes with the new year and not with the purchase.
    EXPECT_EQ(mushrooms.get(cityGood::inventory), 110);
}

} // namespace
