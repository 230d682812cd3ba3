/*
 * Plays the opening of a game through its own windows: buy a vehicle, fill it with rice in Zangke,
 * pick a buyer from the price list, ride there and sell. The first test reads prices and distance
 * from the running game and works out what the ledger must then show; the others use the English
 * interface and go as far as hiring a guard. The steps lean on each other: the vehicle decides how
 * much can be loaded, and the price list must be open before the ride can start from it.
 */
#include "core/rules/map_nodes.h"
#include "core/services/texts.h"
#include "core/state/records/person.h"
#include "market/rules/cargo.h"
#include "people/rules/team_posts.h"
#include "support/in_game_test.h"
#include "support/market_visit.h"
#include "travel/rules/vehicles.h"

namespace {

using testing::HasSubstr;

/// Goes from the price list to one of its cities: the row's locate button, the city, and the button above it.
void travelFromThePriceList(Player& player, const std::string& city, const std::string& rank) {
    // The row is found by the text it shows, the city's name and then its rank in brackets, so the
    // caller must pass the rank that the city really has.
    player.click(player.row("queryResultWindow//Content", trans(city) + "(" + trans(rank) + ")")["Image"]);
    player.seconds(1);
    player.tap("copyFatherNode/" + city);
    player.seconds(0.3f);
    player.tap("MoveButton");
    // The comma runs readMessages on each poll and hands back the comparison alone, so messages
    // that come up on the road are read while the wait goes on.
    player.waitUntil([&] { return play::readMessages(player), game().playerInCity == city; }, city, 120);
    // The poll reads before it compares, so a message that comes with the arrival may still be
    // open here.
    play::readMessages(player);
}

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
};

TEST_F(FirstTrade, ACartOfRiceFromZangkeSellsForHalfAsMuchAgainInGuilin) {
    play::newGame(player, "zangke");
    play::readMessages(player);
    player.seconds(1);
    buyCart();

    const int price = homeRice().get(cityGood::value);
    // The sums below hold while the load, and not the cash or the stock, limits the purchase. A
    // unit of rice weighs 10, so a load of 60 gives 6 units, and a rest below 10 is lost in the
    // division. This has to follow buyCart, as the cart counts towards the load.
    const int units = ZaijuWindowClass::calLoadMax() / 10;
    enterMarket(player);
    player.click("buyLine[0]/buyAllButton");
    // The cart has left 5000 in the purse.
    EXPECT_EQ(game().money, 5000 - units * price);
    EXPECT_EQ(game().buyCostYear, units * price);
    EXPECT_EQ(dataToolClass::FindSomeGoodCost("daogu"), price);
    // Too few to move the price or to earn contribution.
    EXPECT_EQ(homeRice().get(cityGood::inventory), 100 - units);
    EXPECT_EQ(homeRice().get(cityGood::value), price);
    EXPECT_EQ(dataToolClass::findCityData("zangke").get(city::TotalBuyNum), units);
    EXPECT_EQ(dataToolClass::findCityData("zangke").get(city::GongXian), 0);

    player.click("buyLine[0]/InquiryButton");
    travelFromThePriceList(player, "guilin", "zhou");
    // Taken on arrival, so that whatever the journey did to the money stays out of the sum below.
    const float cash = game().money;
    // Half the base price and a tenth more for each unit of distance, less what others' sales have cut it by.
    const double cut = dataToolClass::findCityData("guilin").get(city::priceMinusDic).at("daogu");
    // 540 is the base price, which `price` need not equal. At a distance of 10 and a cut of 1.5
    // percent this is 540 * 1.5 * 0.985 = 797.85, and the cast drops the fraction to leave 797.
    // The cut has to be read before the sale, which raises it.
    const int fetched = static_cast<int>(540 * (0.5 + 0.1 * mapDistance("zangke", "guilin")) * (1 - cut / 100));
    for (const char* control : {"shichangButton", "sellTab", "sellAllButton"})
        player.click(control);
    EXPECT_EQ(game().sellIncomeYear, units * fetched);
    EXPECT_EQ(game().money, cash + static_cast<float>(game().sellIncomeYear));
    EXPECT_EQ(game().goodAsset, 0);
    EXPECT_TRUE(player.isShown("noneText"));
}

// The README's first ten minutes, clicked by the captions that it names wherever it names one.
class FirstTenMinutes : public PlayTest {
protected:
    FirstTenMinutes() : PlayTest({.language = "EN"}) {}

    /// Waits for a window that opens slowly, such as a city's.
    void clickOnceShown(std::string_view caption) {
        player.waitForText(caption);
        player.clickCaption(caption);
    }

    // Takes whoever stands first, so the test depends on no name. It serves both the hiring and
    // the guard's slot, and needs the list to be open already.
    void chooseTheFirstListed() {
        player.click("choosePeopleWindow//Content/*[0]");
        player.clickCaption("Choose");
    }
};

TEST_F(FirstTenMinutes, AFirstLoadToAVillagePaysForARestAndAGuardFromItsInn) {
    play::newGame(player, "zangke");
    play::readMessages(player);
    player.seconds(1);
    player.tap("zangke");
    clickOnceShown("Post Station");
    player.clickCaption("Buy");
    player.click("ZaijuLine");
    player.clickCaption("Price 5000", "List/Lv");
    play::readMessages(player);
    // Two steps back lead to the city window, which has the Market button.
    player.back();
    player.back();

    player.clickCaption("Market");
    player.click("buyLine[0]/buyAllButton");
    player.clickCaption("Ask price");
    travelFromThePriceList(player, "lingling", "cun");
    clickOnceShown("Market");
    player.clickCaption("Sell");
    player.clickCaption("Sell all");
    player.back();

    player.clickCaption("Inn");
    player.clickCaption("Rest");
    player.click("Quanhuifu");
    player.waitUntil([&] { return !player.isShown("KezhanSleepingWindow"); }, "the morning");
    play::readDialogue(player);
    // The night has to bring this down to zero, not merely lower it.
    EXPECT_EQ(game().PilaoValueFloat, 0);
    player.back();

    player.clickCaption("Recruit");
    EXPECT_THAT(player.text("KezhanZhaomuWindow/Text"), HasSubstr("5K coins"));
    player.clickCaption("Post the notice");
    player.waitFor("choosePeopleWindow");
    chooseTheFirstListed();
    // This has to stop the test on failure, because staffData[0] is read further down and an empty
    // list has no such element.
    ASSERT_EQ(game().staffData.size(), 1) << "what the first load earned pays for the notice and the first wage";
    player.click("choosePeopleWindow/titleBar/closeButton");
    player.clickCaption("Caravan");
    player.click("Huwei/ButtonCover");
    chooseTheFirstListed();
    play::readDialogue(player);
    // The slot keeps the person's ID, not a position in the staff list.
    EXPECT_EQ(game().HuweiID, game().staffData[0].get(person::ID));
    EXPECT_GT(TeamPositionClass::ReturnHuweiLi(), 1);

    player.click("teamWindow/titleBar/closeButton");
    player.seconds(0.5f); // the map's frame takes clicks again a moment after the last window has gone
    player.clickCaption("Porter");
    player.waitForText("Hawker");
}

// A new game has no staff yet, so the click that lists candidates in the test above finds nobody
// here and brings up the hint.
TEST_F(FirstTenMinutes, AnEmptyGuardSlotSaysWhereStaffAreHired) {
    play::newGame(player, "zangke");
    play::readMessages(player);
    player.clickCaption("Caravan");
    player.click("Huwei/ButtonCover");
    EXPECT_TRUE(player.isShown("noneStaff"));
    EXPECT_THAT(player.text("noneStaff/hireHint"), HasSubstr("inn, under Recruit"));
}

} // namespace
