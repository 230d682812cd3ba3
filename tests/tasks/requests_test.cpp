/*
 * Plays the request boards through the windows a player uses: accepting, locating, handing in,
 * refreshing and abandoning. Offers lie in a city's board list, and an accepted request is found
 * in `game().RenwuData2_0`. The tests shape the home board's records first, act through `trader`
 * and `player`, and then compare the windows with the game's own counters.
 */
#include "core/rules/city_data.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/map_state.h"
#include "core/state/records/city.h"
#include "core/state/records/task.h"
#include "core/state/session.h"
#include "engine/ui/text.h"
#include "market/rules/cargo.h"
#include "player/trader.h"
#include "support/carts.h"
#include "support/in_game_test.h"
#include "support/reload.h"
#include "tasks/rules/board.h"
#include "tasks/rules/generator.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Requests : public InGameTest {
protected:
    Requests() : InGameTest({.language = "EN"}) {
        giveCart("Niu");
        game().cityRandomEvent = true;
    }

    // This is the live list and not a copy, so what a test clears or sets here is what the board
    // offers next.
    static RecordList& homeBoard() { return GetCityData::findCityData("zangke").edit(city::TaskData); }

    // Reads the text component itself, where the colour code that the goods test looks for is part
    // of the string.
    std::string guideLine() { return player.find("RenwuZhiyinLine/Text").get<engine::Text>().text(); }

    Trader trader{player};
};

TEST_F(Requests, ALetterOutlivesALoadAndIsPaidOnce) {
    // With the board emptied, the generated letter takes index 0, which `accept(0)` then picks.
    homeBoard().clear();
    GeneraRenwuClass2_0::GeneraSongXinTask(homeBoard(), "zangke", "guilin");
    trader.accept(0);
    EXPECT_THAT(player.text("Content/0"), HasSubstr("(accepted)"));
    EXPECT_FALSE(player.isShown("getButton"));
    player.click("closeButton");
    saveAndReload(player);

    // The record is fetched after the load and is still read for its name and award once the
    // letter has been delivered.
    const Record letter = game().RenwuData2_0.at(0);
    trader.deliver(letter);
    EXPECT_THAT(closeAlerts(), Contains("Request completed: " + letter.get(task::Name)));
    EXPECT_THAT(player.text("newThingWindow/bg"), HasSubstr("Zangke Contribution 2"));
    EXPECT_EQ(player.findAll("iconLine").size(), 2);
    trader.settle();

    // The year's income must equal the award exactly, so a second payment would show here as
    // double the sum.
    EXPECT_EQ(game().renwuIncomeYear, letter.get(task::Award).at("Money"));
    EXPECT_EQ(GetCityData::GongxianByName("zangke"), 2);
    EXPECT_FALSE(player.canClick("RenwuButton"));
    EXPECT_TRUE(homeBoard().empty());
    EXPECT_FALSE(player.isShown("RenwuZhiyin/card"));
}

TEST_F(Requests, GoodsTurnTheGuideGreenAndTheSurplusIsSoldWithTheHandIn) {
    // A known need of 3 makes the later texts predictable: "(0/3)" before the purchase and "3" in
    // the hand-in window.
    homeBoard()[1].set(task::NeedGood, "daogu").set(task::NeedNum, 3).set(task::DaojuAward, "Tangguo");
    trader.accept(1);
    trader.useMenu({"RenwuZhiyinLine"});
    EXPECT_EQ(player.text("numLabel"), "(0/3)");
    trader.click({"wenhaoIcon"});
    EXPECT_TRUE(player.isShown("whereBuyWindow"));

    trader.buyAll("daogu");
    EXPECT_THAT(guideLine(), HasSubstr("#289D50"));
    trader.useCity({"cityMenu/renwuButton", "autoSellToggle", "animationToggle"});
    EXPECT_THAT(player.text("countLabel"), HasSubstr("3"));
    player.click("finishButton");
    closeAlerts();

    EXPECT_FALSE(player.isShown("newThingWindow"));
    // The hand-in takes three pieces and the auto-sell switch clears the rest, so the cart is
    // empty and sales have brought income.
    EXPECT_TRUE(game().playerGoodsData.empty());
    EXPECT_GT(game().sellIncomeYear, 0);
    EXPECT_EQ(game().DaojuDic.get("Tangguo"), 1);
    EXPECT_FALSE(player.canClick("finishButton"));
}

TEST_F(Requests, AVoucherRenewsEveryBoardAndASixthTaskIsRefused) {
    game().RefreshRenwuQuan = 1;
    // A board in another city is remembered to show that the refresh reaches beyond the one whose
    // window is open.
    const Record farAway = tasks::boardOf("suiye").front();
    trader.accept(0);
    // Together with `accept(0)` this makes four accepted requests. The refresh then spends the
    // single voucher, which is why its button goes dead.
    trader.click({"Content/1", "getButton", "Content/2", "getButton", "Content/3", "getButton", "refreshButton"});
    EXPECT_NE(tasks::boardOf("suiye").front(), farAway);
    EXPECT_FALSE(player.canClick("refreshButton"));
    EXPECT_FALSE(player.isShown("detailBg"));

    // Entry 0 of the renewed board becomes the fifth request, and entry 1 is the sixth that must
    // be refused.
    trader.click({"Content/0", "getButton", "Content/1"});
    player.click("getButton");
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("5 requests")));

    // Giving up the fifth makes room for one more: 5 - 1 + 1 leaves five again.
    trader.click({"acceptedButton", "Content/4", "abandonButton", "backButton", "Content/0", "getButton"});
    EXPECT_EQ(game().RenwuData2_0.size(), 5);
}

TEST_F(Requests, LocatingLightsTheCityAndBackReturnsToTheSelection) {
    trader.useCity({"cityMenu/renwuButton", "getRenwuButton", "Content/0", "locationIcon"});
    EXPECT_TRUE(player.isShown("copyFatherNode/" + homeBoard()[0].get(task::Target)));
    player.back();
    EXPECT_TRUE(player.canClick("getButton"));
    EXPECT_EQ(session().map.touchMode, TouchMode::window);
}

TEST_F(Requests, ASaveThatAwaitsTheWhereToBuyHintIsPointedToTheAcceptButton) {
    game().firstWenhaoFinger = true;
    trader.useCity({"cityMenu/renwuButton", "getRenwuButton", "Content/1", "wenhaoIcon"});
    player.back();
    EXPECT_TRUE(player.isShown("getButton/finger"));
}

TEST_F(Requests, NothingIsAcceptedOrHandedInWhileBrowsing) {
    trader.accept(1);
    const Record request = game().RenwuData2_0.at(0);
    // The goods are in the cart before the hand-in is tried, so the nine pieces counted at the end
    // show that none were taken.
    dataToolClass::changePlayerGoodsOnly(request.get(task::NeedGood), 9);
    player.back();
    // The browsing flag is set by hand while the request and its goods are at hand.
    session().map.IsCheckCityInfo = true;

    trader.click({"finishButton", "getRenwuButton", "Content/0", "getButton"});
    EXPECT_THAT(game().RenwuData2_0, ElementsAre(request));
    EXPECT_EQ(dataToolClass::returnTeamGoodCount(), 9);
}

} // namespace
