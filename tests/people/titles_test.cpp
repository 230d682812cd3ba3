/*
 * Follows a title from its requirements to the promotion: the badge lights when everything is met,
 * the player claims the title, and a ceremony announces it. The first two tests play this through
 * the windows, and the later ones mainly call the rules. Titles are numbered, with -1 for none
 * yet.
 */
#include "core/rules/ledger.h"
#include "core/services/texts.h"
#include "firm/rules/titles.h"
#include "market/rules/cargo.h"
#include "support/carts.h"
#include "support/in_game_test.h"
#include "support/market_visit.h"

namespace {

class Titles : public InGameTest {
protected:
    // The expected texts are written in Chinese, so the language is fixed.
    Titles() : InGameTest({.language = "CN"}) {}

    bool badgeIsLit() const { return player.isShown("titleBrand/gantanhao"); }

    // Expects the title window to be open with its requirements met. The second tap counts because
    // it waits for backLabel to appear.
    void claimPromotion() {
        player.click("finishButton");
        player.rightClick(); // Neither Back nor an early tap cuts the ceremony short.
        player.click("tap");
        player.waitUntil([&] { return player.isShown("backLabel"); });
        player.click("tap");
    }
};

TEST_F(Titles, AGoodSaleLightsTheBadgeAndPromotionBringsASlotASpeechAndAChronicleLine) {
    giveCart("Niu");
    dataToolClass::changePlayerGoodsData("longyan", 30, 100);
    // Six entries meet the need for goods bought, even though they are the same good, as the
    // number of entries is what counts.
    game().unlockGoodsList.assign(6, "daogu");
    toolClass::addMoney(40'000, moneyType::sellGood);
    EXPECT_FALSE(badgeIsLit());

    enterMarket(player);
    player.click("sellTab");
    player.click("sellAllButton");
    readMessages();
    player.click("closeButton");
    player.seconds(0.3f);
    ASSERT_TRUE(badgeIsLit());
    // A lit badge is just an offer: the title does not change before the player claims it.
    EXPECT_EQ(game().title, -1);

    player.click("titleBrand");
    EXPECT_TRUE(sees(player, "可以成亲"));
    claimPromotion();
    EXPECT_EQ(readDialogue().at(0), "恭喜！你的头衔升级为了小贩！");
    EXPECT_EQ(game().title, 0);
    EXPECT_EQ(game().title0Date, game().date);
    EXPECT_EQ(game().ZaijuData.size(), 2u);
    EXPECT_TRUE(game().familyDashijiRecord.back().ends_with("头衔提升至小贩"));
    EXPECT_TRUE(game().gamePause);
    EXPECT_EQ(player.text("nextTitleBrand/Text"), "行商人");

    player.back();
    EXPECT_FALSE(badgeIsLit());
    EXPECT_EQ(player.text("titleBrand/Text"), "小贩");
}

TEST_F(Titles, OneUnmetNeedIsMarkedAndRefusesThePromotion) {
    // The half lifts this value to 7500 when rounded, so it counts as met. Five goods are one
    // short of six, which leaves a single red line.
    game().MaxOnceSell = 7499.5f;
    game().unlockGoodsList.assign(5, "daogu");
    toolClass::addMoney(40'000, moneyType::sellGood);
    player.click("titleBrand");
    EXPECT_EQ(player.findAll("greenLine").size(), 2u) << "values are rounded before they are compared";
    EXPECT_EQ(player.text("redLine"), "购买过的商品 6(当前 5 X)");
    player.click("finishButton");
    EXPECT_EQ(closeAlerts(), std::vector<std::string>{"不满足称号晋升条件"});
}

TEST_F(Titles, APlaceInTheRankingCountsDownwards) {
    // The last number is the present place: first place meets a need of 1, while second place,
    // though the larger number, does not.
    EXPECT_TRUE((titleWindowClass::Requirement{"ShanghaoRank", 1, 1}.met()));
    EXPECT_FALSE((titleWindowClass::Requirement{"ShanghaoRank", 1, 2}.met()));
}

TEST_F(Titles, TheTopTitleFinishesTheGameAndOffersNoMore) {
    // Promotion moves from 6 to 7, the top. The date set next is expected both as the day of that
    // title and as the day the game was finished.
    game().title = 6;
    game().date = 900;
    titleUpgradingWindowClass::promote();
    titleUpgradingWindowClass::proclaimTitle();
    EXPECT_EQ(game().title7Date, 900);
    EXPECT_EQ(game().gameFinishDate, 900);
    EXPECT_EQ(game().gameFinishTimes, 1);
    EXPECT_FALSE(badgeIsLit());
    player.click("titleBrand");
    EXPECT_TRUE(player.isShown("levelMax"));
    EXPECT_FALSE(player.isShown("finishButton"));
}

} // namespace
