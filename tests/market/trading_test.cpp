/*
 * Plays the market as a player would: buying and selling rice, refusals, bargaining over a price,
 * the buying permit and odd jobs. The fixture sets 10,000 coins and three sacks at 500; the tests
 * then drive the windows and read money and cargo back from the shared game state. A bargained
 * deal runs through a chain: choose the goods, accept the bargain, stop the moving buoy in a zone,
 * wait about a second, read the message. Several tests break that chain with an alert, another
 * window or a general close, and check whether goods and coins still move.
 */
#include "core/rules/caravan_data.h"
#include "core/services/alerts.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/map_state.h"
#include "core/state/records/side_message.h"
#include "core/state/session.h"
#include "engine/platform/random.h"
#include "market/rules/bargaining.h"
#include "market/rules/cargo.h"
#include "market/rules/deals.h"
#include "market/windows/sell_window.h"
#include "support/carts.h"
#include "support/in_game_test.h"
#include "support/market_visit.h"

namespace {

using BargainWindowClass::Zone;
using dataToolClass::findSomeGoodNum;
using testing::ElementsAre;
using testing::HasSubstr;

/// In Zangke, with three sacks of rice on offer at 500 each.
class Trading : public InGameTest {
protected:
    Trading() : InGameTest({.language = "CN"}) {
        giveCart("Niu");
        game().money = 10'000;
        stockRice();
    }

    // Called again inside a test to refill the market, since buying everything leaves no stock for
    // the next round.
    static void stockRice() { homeRice().set(cityGood::inventory, 3).set(cityGood::value, 500); }
    void buyAllRice() { player.click("buyLine[0]/buyAllButton"); }

    /// Aims just inside the zone's left edge on a sweep to the right, since a click takes a few frames.
    void stopIn(Zone zone) {
        const float aim = zone == Zone::green ? -55 : zone == Zone::yellow ? -155 : -340;
        const auto x = [this] { return player.find("buoy").localPosition().x; };
        // Waiting for the left end first fixes the direction of the sweep; on the way back the
        // same aim would let the buoy drift out of the zone during the click. The exact comparison
        // relies on the buoy standing on the end value for a frame.
        player.waitUntil([&] { return x() == -BargainWindowClass::width1 / 2; });
        player.waitUntil([&] { return x() >= aim; });
        player.click("BargainWindow/pauseButton");
        // The zone is taken from where the buoy really stopped, so a mistimed click shows up here
        // and not as a puzzling price later.
        ASSERT_EQ(BargainWindowClass::zoneAt(x()), zone);
    }
};

TEST_F(Trading, AChosenAmountIsBoughtAndSoldOnce) {
    enterMarket(player);
    player.click("buyLine[0]/buyButton");
    // The quantity panel must cover the list, or a second purchase could be started underneath it.
    EXPECT_FALSE(player.canClick("buyLine[0]/buyAllButton"));
    // No amount is chosen yet, so this OK buys nothing and the panel stays open for the slider.
    player.click("OKButton");
    player.slide("Slider", 2);
    // Two sacks at 500 make 1000, and the weight of 20 means 10 a sack.
    EXPECT_EQ(player.text("resultLabel"), "需要铜钱 1000  总重量 20");
    player.click("OKButton");
    EXPECT_EQ(game().money, 9000);
    EXPECT_EQ(player.text("buyLine[0]/inventory"), "1");

    player.click("sellTab");
    // A sack bought at 500 sells here for 270, which is 54% of its cost and so a change of -46%.
    EXPECT_EQ(player.text("sellLine[0]/change"), "(-46%)");
    player.click("sellButton");
    // The amount starts at zero, so one press offers one sack: 9000 + 270 = 9270, with one of the
    // two sacks left.
    player.click("plusButton");
    player.click("OKButton");
    EXPECT_EQ(game().money, 9270);
    EXPECT_EQ(findSomeGoodNum("daogu"), 1);
    player.back();
    EXPECT_TRUE(player.isShown("cityWindow"));
}

TEST_F(Trading, EachRefusalHasItsOwnTextAndChangesNothing) {
    enterMarket(player);
    // Tries to buy the whole stock and expects exactly one alert, with cash compared to what it
    // was just before the attempt.
    const auto expectRefusal = [this](std::string_view text) {
        const float cash = game().money;
        buyAllRice();
        EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr(std::string(text))));
        EXPECT_EQ(game().money, cash);
        EXPECT_EQ(findSomeGoodNum("daogu"), 0);
    };
    // One coin short of a single sack, so even the smallest purchase fails and the panel itself
    // shows the reason.
    game().money = 499;
    player.click("buyLine[0]/buyButton");
    player.click("plusButton");
    player.click("OKButton");
    EXPECT_EQ(player.text("resultLabel"), trans("银两不足"));
    player.click("cancelButton");

    // Each new obstacle is reported before all the earlier ones.
    expectRefusal(trans("银两不足"));
    homeRice().set(cityGood::inventory, 0);
    expectRefusal("库存不足");
    // Ninety-nine units of another good overload the cart. Rice is still at zero, which is what
    // the helper checks.
    dataToolClass::changePlayerGoodsOnly("mianhua", 99);
    expectRefusal("载货量不足");
    game().playerInCity = "guilin";
    expectRefusal("不在当前城市");
    session().map.IsCheckCityInfo = true;
    expectRefusal("城市浏览模式");

    EXPECT_EQ(player.text("buyLine[1]/value"), "???");
    EXPECT_FALSE(player.isShown("buyLine[1]/buyButton"));
}

// The fixture's three sacks list at 1500. Red pays all of it, yellow 10% less (1350) and green 15%
// less (1275). The standing 5% would have made red 1425, so the full price shows that it does not
// add to the zone.
TEST_F(Trading, TheZoneReplacesTheStandingDiscountForOneDeal) {
    enterMarket(player);
    for (const auto& [zone, paid] : {std::pair{Zone::red, 1500}, {Zone::yellow, 1350}, {Zone::green, 1275}}) {
        game().money = 10'000;
        // The cargo is emptied so that earlier purchases do not use up the cart's room. After the
        // last round three sacks remain, and the sale below needs them.
        game().playerGoodsData.clear();
        stockRice();
        // An offer is used up by a deal, so each round needs a new one.
        bringBargainOffer();
        buyAllRice();
        player.click("OKButton");
        stopIn(zone);
        // The deal is closed about a second after the buoy stops, so money and messages are read
        // after that delay.
        player.seconds(1.1f);
        EXPECT_THAT(readMessages(), ElementsAre(HasSubstr(zone == Zone::red ? "没法说服" : "便宜点")));
        EXPECT_EQ(game().money, 10'000 - paid);
    }
    // Three bargains were played, yet the counter rises by one: not every outcome counts as a
    // success.
    EXPECT_EQ(game().bargainSuccessTimes, 1);

    bringBargainOffer();
    game().money = 0;
    player.click("sellTab");
    player.click("sellAllButton");
    // Declining the bargain still makes the sale, now with the standing bonus in place of a zone.
    player.click("cancelButton");
    EXPECT_EQ(game().money, 850); // 3 x 270 x 1.05, which falls just short of 850.5 as a float
}

// One sack at 5 less 5% is 4.75, charged as 5. The saving is then 0, and the message must still
// appear and say so.
TEST_F(Trading, AnyDiscountIsToldAlsoWhenTheRoundingTakesItBack) {
    homeRice().set(cityGood::inventory, 1).set(cityGood::value, 5);
    bringBargainOffer();
    enterMarket(player);
    buyAllRice();
    player.click("cancelButton");
    EXPECT_EQ(game().money, 10'000 - 5); // 4.75 with the standing 5% off
    StringList told;
    for (const Record& message : game().sideWindowListNew)
        told.push_back(message.get(sideMessage::message));
    EXPECT_THAT(told, testing::Contains("购买实际支付5文（会计砍价了0文）"));
}

// The total of 1001 does not divide evenly, so a quote and a charge rounded in different ways
// would differ by a coin. Yellow is quoted at 901 and must take exactly 901.
TEST_F(Trading, ABargainedPurchaseIsChargedWhatItsZoneQuotes) {
    homeRice().set(cityGood::inventory, 7).set(cityGood::value, 143);
    enterMarket(player);
    bringBargainOffer();
    buyAllRice();
    player.click("OKButton");
    // Seven at 143 come to 1001: less 10% they are 900.9, and less 15% 850.85.
    EXPECT_THAT(player.text("explain/yellowText"), testing::StartsWith("901"));
    EXPECT_THAT(player.text("explain/greenText"), testing::StartsWith("851"));
    stopIn(Zone::yellow);
    player.seconds(1.1f);
    readMessages();
    EXPECT_EQ(game().money, 10'000 - 901);
}

// A stopped buoy leaves a deal pending. An alert only delays it, and it completes within two
// frames of the alert closing; closing all windows cancels it for good.
TEST_F(Trading, BargainingWaitsForAnAlertAndIsDroppedByClosingAll) {
    bringBargainOffer();
    enterMarket(player);
    buyAllRice();
    player.click("OKButton");
    stopIn(Zone::red);
    showAlert("库存不足");
    // Longer than the usual delay, so the rice is missing because of the alert and not for lack of
    // time.
    player.seconds(2);
    EXPECT_EQ(findSomeGoodNum("daogu"), 0);
    closeAlerts();
    player.frames(2);
    readMessages();
    EXPECT_EQ(findSomeGoodNum("daogu"), 3);
    EXPECT_FALSE(player.isShown("BargainWindow"));

    bringBargainOffer();
    player.click("sellTab");
    player.click("sellAllButton");
    player.click("OKButton");
    stopIn(Zone::red);
    closeButtonClass::closeButtonFuncStatic();
    player.seconds(2);
    // The three sacks bought above are still held, so the pending sale was dropped with its
    // windows.
    EXPECT_EQ(findSomeGoodNum("daogu"), 3);
}

TEST_F(Trading, ABargainedSaleOfAChosenAmountWaitsForAWindowAboveIt) {
    dataToolClass::changePlayerGoodsData("daogu", 5, 500);
    bringBargainOffer();
    enterMarket(player);
    player.click("sellTab");
    player.click("sellButton");
    player.slide("Slider", 2);
    // Paths name the window here because the amount panel and the bargain question each have an
    // OKButton.
    player.click("sellWindow/OKButton");
    player.click("comfirmBargainWindow/OKButton");
    stopIn(Zone::yellow);

    // Opened over the stopped bargain. The sale must neither go through behind this window nor
    // close it.
    windowManagerClass::onlyOpenNewWindow(windowName::goodMenuWindow);
    player.seconds(2);
    EXPECT_TRUE(isWindowOpen(windowName::goodMenuWindow));
    EXPECT_EQ(findSomeGoodNum("daogu"), 5);

    backButtonClass::backButtonStatic(false);
    player.frames(2);
    EXPECT_THAT(readMessages(), ElementsAre(HasSubstr("加点钱")));
    // Yellow adds 10% to the 270 a sack brings: 297, for two sacks 594.
    EXPECT_EQ(game().money, 10'000 + 2 * 297);
    EXPECT_EQ(findSomeGoodNum("daogu"), 3);
    // Back at the list itself: the amount panel and the bargain windows have left the stack too.
    EXPECT_EQ(backButtonClass::topWindow().name(), "shichangSellWindow");
}

TEST_F(Trading, ClosingAllLeavesNoPanelBehindForTheNextVisit) {
    bringBargainOffer();
    enterMarket(player);
    // Leaves the purchase at the bargain question, with the amount panel beneath it, when
    // everything is closed.
    for (const char* control : {"buyLine[0]/buyButton", "plusButton", "buyWindow/OKButton"})
        player.click(control);
    closeButtonClass::closeButtonFuncStatic();
    player.seconds(0.2f);

    enterMarket(player);
    // A panel left over from the first visit would lie over the list and block this button.
    EXPECT_TRUE(player.canClick("buyLine[0]/buyAllButton"));
    EXPECT_EQ(game().money, 10'000);
}

TEST_F(Trading, TheCrewShortcutsAskBeforeTheyDropTheCargo) {
    game().openTutorial = false;
    game().staffMax = 3;
    enterMarket(player);
    // The shortcut panel is shown by hand so that its buttons can be clicked.
    player.find("shichangBuyWindow")["loadMax"].show();
    player.click("loadMax/maxButton");
    EXPECT_EQ(game().carNow, 3);

    dataToolClass::changePlayerGoodsOnly("daogu", 2);
    player.click("loadMax/zeroButton");
    // The goods are still there while the question is open; they go only with the OK below.
    EXPECT_EQ(findSomeGoodNum("daogu"), 2);
    player.click("comfirmWindow/OKButton");
    EXPECT_EQ(game().carNow, 0);
    EXPECT_EQ(player.text("nowLoad/value/Text"), "0");
    EXPECT_EQ(backButtonClass::topWindow().name(), "shichangBuyWindow");
}

// Calls the sale directly, with no market window built beforehand. Two sacks at 1000 plus 5% bring
// 2100, the offer is used up, and no window may open as a side effect.
TEST_F(Trading, AHandInGetsTheBonusBeforeTheMarketWasEverOpened) {
    bringBargainOffer();
    session().map.currentCityName = "guilin";
    dataToolClass::changePlayerGoodsData("daogu", 2, 500);
    shichangSellWindowClass::sellAllGoods(session().map.currentCityName, "daogu", 2, 1000, 500, true);
    EXPECT_EQ(game().money, 12'100);
    EXPECT_EQ(game().kanjiaProtectTimes, 0);
    EXPECT_FALSE(isAnyWindowOpen());
}

// The permit costs 3000. With 2999 the purchase is refused and the dialog stays open, so the same
// OK works once the last coin is there.
TEST_F(Trading, APermitIsOfferedUntilItIsHeld) {
    dataToolClass::findCityData("zangke").set(city::allowBuy, false);
    game().money = 2999;
    enterMarket(player);
    player.click("buyAllowButton");
    player.click("OKButton");
    EXPECT_THAT(closeAlerts(), ElementsAre(trans("银两不足")));

    game().money = 3000;
    player.click("OKButton");
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("投资了")));
    EXPECT_EQ(game().money, 0);
    EXPECT_TRUE(player.canClick("sellTab"));
    EXPECT_FALSE(player.isShown("buyAllowButton"));
}

// Ten jobs bring 7000 in all and take at least 150 days from day 1. The collapse must leave the
// player in Zangke with time stopped, and the market button must be reachable again.
TEST_F(Trading, TenOddJobsEndInACollapseInTheSameCity) {
    enterMarket(player);
    for (int job = 0; job < 10; ++job) {
        player.click("earnMoney");
        player.seconds(1.1f);
        readMessages();
    }
    EXPECT_EQ(game().dagongTotalIncome, 7000);
    EXPECT_GE(game().date, 151);
    EXPECT_EQ(game().playerInCity, "zangke");
    EXPECT_TRUE(game().gamePause);
    EXPECT_TRUE(player.canClick("shichangButton"));
    EXPECT_EQ(backButtonClass::topWindow().name(), "cityWindow");
}

} // namespace
