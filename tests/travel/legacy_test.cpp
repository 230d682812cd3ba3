/*
 * Tests the travelling merchant's appearance, walk and shop, and the choice of a city in the team
 * window. The merchant fixture either repeats the rule's check under scripted numbers or loads a
 * saved merchant at a chosen spot. The saved record is followed as he walks and disappears from
 * the game's list when he leaves.
 */
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/records/merchant.h"
#include "engine/platform/random.h"
#include "support/in_game_test.h"
#include "travel/legacy/merchants.h"
#include "travel/rules/journey.h"
#include "travel/rules/routes.h"

namespace {

using testing::ElementsAre;

class Merchant : public InGameTest {
protected:
    static void rollWithoutLuck() {
        game().heirLoomDic["lunyu"] = 1;
        // With this roll chance brings no merchant in sixty checks, as the run at 180 shows, so
        // one who appears at 181 was forced.
        engine::scriptRandomInts({10});
        for (int call = 0; call < 60; ++call)
            xingshangClass::xingshangCheck();
    }

    static Record loadMerchantAt(engine::Vec3 at, const char* goal) {
        const Record saved = game().xingshangDataList.emplace_back().set(merchant::endCity, goal);
        saved.set(merchant::nowPosX, at.x).set(merchant::nowPosY, at.y).set(merchant::nowPosZ, at.z);
        // Runs the loading step on the new record, which puts the merchant on the map. The
        // returned handle then follows his position.
        xingshangClass::checkXingshangData();
        return saved;
    }
};

TEST_F(Merchant, OneIsForcedAfterALongAbsence) {
    game().generaXingshangProtect = 180;
    rollWithoutLuck();
    EXPECT_TRUE(game().xingshangDataList.empty());
    game().generaXingshangProtect = 181;
    rollWithoutLuck();
    EXPECT_EQ(player.findAll("xingshangNode").size(), 1);
    // The counter is back at zero after he appears, so the remaining checks bring no second one.
    EXPECT_EQ(game().generaXingshangProtect, 0);
}

TEST_F(Merchant, WalksOnlyWhileTheClockRunsAndLeavesAtHisGoal) {
    // He starts one unit from his goal. Thirty frames cover about 0.5, so he arrives within the
    // next thirty.
    const engine::Vec3 start = nodePosition("suzhou") + engine::Vec3{1, 0, 0};
    const Record saved = loadMerchantAt(start, "suzhou");
    // A second passes with the clock stopped, and his position must not change at all.
    player.seconds(1);
    EXPECT_EQ(saved.get(merchant::nowPosX), start.x);
    game().gamePause = false;
    player.frames(30);
    EXPECT_NEAR(saved.get(merchant::nowPosX), start.x - 0.5f, 0.01f);
    player.frames(30);
    EXPECT_TRUE(game().xingshangDataList.empty());
    EXPECT_FALSE(player.isShown("xingshangNode"));
}

TEST_F(Merchant, SellsOneTreasureForFameAndLeavesWhenTheShopCloses) {
    game().wareHouseMax = 5;
    game().fame = 100;
    // Loaded right where the caravan stands, so that the two meet without a journey.
    loadMerchantAt(playerMoveClass::caravanPosition(), "suzhou");
    player.waitFor("XingshangWindow//prefeb[0]");
    player.click("prefeb[0]");
    player.click("buyButton");
    // The treasure costs 80 fame: 100 falls to 20, which is then too little for the second one.
    EXPECT_EQ(game().fame, 20);
    EXPECT_TRUE(sees(player, "已售罄"));
    player.click("prefeb[1]");
    player.click("buyButton");
    EXPECT_THAT(closeAlerts(), ElementsAre("商誉不足"));

    player.click("XingshangWindow/titleBar/closeButton");
    EXPECT_THAT(readDialogue(), ElementsAre("感谢惠顾，期待下次相遇"));
    EXPECT_TRUE(game().xingshangDataList.empty());
}

using RouteLines = InGameTest;

TEST_F(RouteLines, APickLabelsItsLineAlone) {
    windowManagerClass::onlyOpenNewWindow(windowName::AutoTeamWindow);
    player.click("line3/city");
    EXPECT_EQ(player.findAll("FuContent/CityButton").size(), 81);
    player.clickCaption("洛阳");
    EXPECT_EQ(player.text("line3/city/Label"), "洛阳");
    EXPECT_EQ(player.text("line2/city/Label"), "选择城市");
}

} // namespace
