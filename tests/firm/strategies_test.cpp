/*
 * Checks the three strategies a firm can run in a city: publicity, which takes free market; price
 * war, which takes control from a rival; and rumour, which does the same but can cost the player
 * control when it fails. Some tests go through the branch window, pay, and let the countdown end
 * in play; others call the Start functions, which apply the outcome at once. Quotes, prices,
 * alerts and the control actually moved are compared, so that what is promised matches what
 * happens. The tests share a branch in Zangke, its rice and cotton, and helpers that read alerts
 * and dialogue.
 */
#include "clock/rules/countdowns.h"
#include "core/rules/ledger.h"
#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/window_stack.h"
#include "core/state/numbers.h"
#include "core/state/session.h"
#include "firm/rules/strategies.h"
#include "firm/rules/strategy_outcomes.h"
#include "firm/rules/techs.h"
#include "support/in_game_test.h"
#include "support/split_market.h"

using namespace FirmCelueWindowClass;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Zangke sells rice and cotton.
class Strategies : public InGameTest {
protected:
    Strategies() : InGameTest({.language = "EN"}) { giveBranch("zangke"); }

    /// An outcome called here is shown at the end of the frame, as in play.
    std::vector<std::string> closeAlerts() {
        // Outcomes queue events that turn into alerts only when a frame ends. Reading without this
        // step would find no alerts after a direct call to a Start function.
        if (!session().events.empty())
            player.frames();
        return InGameTest::closeAlerts();
    }
    std::vector<std::string> readDialogue() {
        if (!session().events.empty())
            player.frames();
        return InGameTest::readDialogue();
    }

    static int held(std::string_view good, std::string_view firm) {
        return static_cast<int>(firmTool::GoodZhangkongInCity("zangke", good, firm));
    }

    // Rice is added to the branch's controlled goods first, as the button clicked at the end
    // belongs to the first line of that list. The strategy window is left open for the caller.
    void openStrategiesForRice() {
        GetFirmData::StartZhangkong(giveBranch("zangke")).emplace_back("daogu");
        player.tap("zangke");
        player.waitFor("cityMenu/firmButton");
        player.click("cityMenu/firmButton");
        player.click("ZhangkongLine[0]/Button/Celue");
    }

    /// Reads the alerts that come before the offer to repeat.
    void readUpToThePrompt() {
        // The offer to repeat is not part of alertList, so the loop ends with it on screen. An
        // alert refuses to close at first, hence the wait before each click.
        while (!session().notices.alertWindow.alertList.empty()) {
            player.waitUntil([] { return session().notices.alertWindow.CanClose; });
            player.click("GreenButton");
        }
    }

    /// Through the branch window, with a strategist who cannot lose; returns the alerts of its outcome.
    std::vector<std::string> winAPriceWarOnAllGoods() {
        hireOfficer(choosePeopleTypeEnum::Moushi, 100);
        GetFirmData::StartZhangkong(giveBranch("zangke")) = {"daogu", "mianhua"};
        toolClass::addMoney(1'000'000, moneyType::sellGood);
        player.tap("zangke");
        player.waitFor("cityMenu/firmButton");
        player.click("cityMenu/firmButton");
        player.click("AllCelue");
        player.click("JiageZhan/Button");
        player.click("closeButton");
        // Moves the calendar to the day before the campaign ends, so that play itself passes the
        // last day and triggers the outcome as it would for a player.
        game().date = game().CountDaysData.at(0).get(countdown::Date) - 1;
        player.click("HighSpeed");
        player.waitFor("alertWindow");
        return closeAlerts();
    }

    const int riceValue = staticData::goodsBaseValue("daogu");
    const int riceVolume = firmTool::marketVolume("daogu");
};

TEST_F(Strategies, CostNothingForGoodsHeldInFull) {
    // The player holds all the cotton, so it drops out of every price: a rumour on all goods costs
    // 50 times the rice value alone, and a war on cotton costs nothing.
    splitMarket("mianhua", 100);
    EXPECT_EQ(CelueCost({CelueType::Xuanchuan, "zangke", "daogu"}), riceValue * 10);
    EXPECT_EQ(CelueCost({CelueType::Zaoyao, "zangke", "", true}), riceValue * 50);
    EXPECT_EQ(CelueCost({CelueType::JiageZhan, "zangke", "mianhua"}), 0);
}

TEST_F(Strategies, PublicityPromisesAndChargesOnlyWhatTheMarketLeavesFree) {
    hireOfficer(choosePeopleTypeEnum::Moushi, 100);
    const int cottonValue = staticData::goodsBaseValue("mianhua");
    GetFirmData::StartZhangkong(giveBranch("zangke")) = {"daogu", "mianhua"};
    // The player gets 78 percent of the rice and the rival the other 22, which leaves nothing
    // free.
    splitMarket("daogu", 78);
    toolClass::addMoney(1'000'000, moneyType::sellGood);
    const float cash = game().money;

    player.tap("zangke");
    player.waitFor("cityMenu/firmButton");
    player.click("cityMenu/firmButton");
    player.click("ZhangkongLine[0]/Button/Celue");
    EXPECT_EQ(player.text("XuanChuan/Effect"), "At today's market, your control of this good rises by 0 coins.");
    EXPECT_EQ(player.text("XuanChuan/Money/Text"), moneyText(0));
    player.click("XuanChuan/Button");
    EXPECT_THAT(closeAlerts(), ElementsAre("Nothing is left free in this market: a promotion would add no control."));
    // The refusal comes before payment, so neither the cash nor the list of countdowns has
    // changed.
    EXPECT_EQ(game().money, cash);
    EXPECT_TRUE(game().CountDaysData.empty());
    player.back();

    // On all goods, only cotton has room; rice, held in full by the two firms, adds nothing to the promise or the cost.
    const int cottonGain = toInt(controlAtStake(CelueType::Xuanchuan));
    player.click("AllCelue");
    EXPECT_EQ(player.text("XuanChuan/Effect"),
              "At today's market, your control of the city's goods rises by " +
                  toolClass::returnShortMoney(cottonGain) + "(+" +
                  toolClass::returnShortMoney(cottonGain - toInt(plainControlAtStake(CelueType::Xuanchuan))) +
                  ") coins in all.");
    EXPECT_EQ(CelueCost({CelueType::Xuanchuan, "zangke", "", true}), cottonValue * 10);
    // War is charged for both goods at 30 times their value, although no rival holds any cotton.
    EXPECT_EQ(CelueCost({CelueType::JiageZhan, "zangke", "", true}), (riceValue + cottonValue) * 30)
        << "a war is still worth its bar on the rival";
}

TEST_F(Strategies, PublicityThatFillsTheMarketIsNotOfferedAgain) {
    hireOfficer(choosePeopleTypeEnum::Moushi, 100);
    splitMarket("daogu", 78);
    const int left = 428;
    // Frees exactly 428 by taking it from the rival, whose entry is last in the city's list. The
    // full market volume is otherwise still split between the two firms.
    GetFirmData::ZhangkongData(GetCityData::FirmsDataByName("zangke").back())["daogu"] -= left;
    toolClass::addMoney(1'000'000, moneyType::sellGood);
    const float cash = game().money;
    openStrategiesForRice();
    EXPECT_EQ(player.text("XuanChuan/Effect"), "At today's market, your control of this good rises by 428 coins.");
    player.click("XuanChuan/Button");
    // The price is not reduced for a small gain: the full 10 times the rice value is paid for 428
    // of control.
    EXPECT_EQ(game().money, cash - static_cast<float>(riceValue * 10));
    player.click("closeButton");

    game().date = game().CountDaysData.at(0).get(countdown::Date) - 1;
    player.click("HighSpeed");
    player.waitFor("alertWindow");
    // The third alert stands where the offer to repeat would be, because the gain has filled the
    // market.
    EXPECT_THAT(closeAlerts(),
                ElementsAre("Your promotion in Zangke has run its course.",
                            HasSubstr("MidasTouch Firm has gained 428 coins' worth of control over Rice"),
                            "Nothing is left free in this market: a promotion would add no control."));
    EXPECT_EQ(held("daogu", "self"), riceVolume * 78 / 100 + left);
}

TEST_F(Strategies, AWonPriceWarTellsWhatItTookNotWhatItAsked) {
    splitMarket("daogu", 95);
    const int rivals = held("daogu", "caifeng");
    // Guards the premise: if the rival held as much as a war can take, the amount asked and the
    // amount taken would be equal and the test would prove nothing.
    ASSERT_LT(rivals, toInt(controlAtStake(CelueType::JiageZhan)));
    hireOfficer(choosePeopleTypeEnum::Moushi, 100);
    // Exactly the price of one war, 30 times the rice value.
    toolClass::addMoney(riceValue * 30, moneyType::sellGood);
    openStrategiesForRice();
    player.click("JiageZhan/Button");
    player.click("closeButton");
    game().date = game().CountDaysData.at(0).get(countdown::Date) - 1;
    player.click("HighSpeed");
    player.waitFor("alertWindow");
    EXPECT_THAT(closeAlerts(), testing::Contains("Caifeng Firm has lost " + toolClass::returnShortMoney(rivals) +
                                                 " coins' worth of control over Rice in Zangke."));
    EXPECT_EQ(held("daogu", "caifeng"), 0);
}

TEST_F(Strategies, TheCheckQuotesWhatTheOutcomeDoes) {
    hireOfficer(choosePeopleTypeEnum::Moushi, 100);
    GetFirmData::StartZhangkong(giveBranch("zangke")) = {"daogu", "mianhua"};
    splitMarket("daogu", 95);
    const int rivalsRice = held("daogu", "caifeng");
    const int war = toInt(controlAtStake(CelueType::JiageZhan));
    ASSERT_LT(rivalsRice, war);
    struct Case {
        Campaign campaign;
        int stake;
        int failLoss;
    };
    // The stake is capped by what the rival holds, so its 5 percent of rice is the whole stake
    // even on all goods. Only the rumour has a loss on failure, and that is capped by what the
    // player holds.
    const Case cases[]{
        {{CelueType::JiageZhan, "zangke", "daogu"}, rivalsRice, 0},
        {{CelueType::JiageZhan, "zangke", "mianhua"}, 0, 0}, // no rival holds any cotton
        {{CelueType::JiageZhan, "zangke", "", true}, rivalsRice, 0},
        {{CelueType::Zaoyao, "zangke", "", true},
         rivalsRice,
         std::min(held("daogu", "self"), toInt(GetFirmTech::ZaoyaoFailEffect()))},
    };
    for (const Case& c : cases) {
        const CelueQuote quote = quoteCelue(c.campaign);
        EXPECT_EQ(quote.stake, c.stake) << c.campaign.good;
        EXPECT_EQ(quote.failLoss, c.failLoss) << c.campaign.good;
        EXPECT_EQ(quote.cost, CelueCost(c.campaign)) << "the price stays that of the goods, bar and all";
        // These checks need an empty purse, so the loop must run before the money is added below.
        EXPECT_FALSE(checkCelue(c.campaign)) << "no cash yet";
        EXPECT_EQ(checkCelue(c.campaign).refusal().text, "银两不足");
    }
    toolClass::addMoney(1'000'000, moneyType::sellGood);
    const Campaign allGoods{CelueType::JiageZhan, "zangke", "", true};
    const float cash = game().money;
    const Checked<CelueQuote> started = doCelue(allGoods);
    ASSERT_TRUE(started);
    EXPECT_EQ(game().money, cash - static_cast<float>(started->cost));
    EXPECT_EQ(game().CountDaysData.at(0).get(countdown::Date), game().date + started->days);
    // Applies the outcome directly instead of waiting for the countdown, so the control taken can
    // be compared with the stake quoted when the campaign began.
    StartJiagezhan("zangke", "", true);
    closeAlerts();
    EXPECT_EQ(held("daogu", "caifeng"), rivalsRice - started->stake);
}

TEST_F(Strategies, APriceWarPromisesNoMoreThanTheRivalHolds) {
    splitMarket("daogu", 95);
    const int rivals = held("daogu", "caifeng");
    hireOfficer(choosePeopleTypeEnum::Moushi, 100);
    openStrategiesForRice();
    EXPECT_THAT(player.text("JiageZhan/Effect"),
                HasSubstr("control of this good by " + toolClass::returnShortMoney(rivals) + " coins"));
    player.back();
    // Cotton joins the goods covered by the all-goods button. No rival holds any, so the promised
    // figure stays that of rice.
    GetFirmData::StartZhangkong(giveBranch("zangke")).emplace_back("mianhua");
    player.click("AllCelue");
    EXPECT_THAT(player.text("JiageZhan/Effect"),
                HasSubstr("goods by " + toolClass::returnShortMoney(rivals) + " coins in all"));
}

TEST_F(Strategies, PublicityOnAllGoodsTellsOfEachGoodThatGained) {
    splitMarket("daogu", 78); // Rice is held in full by the two firms; cotton is all free.
    StartXuanchuan("zangke", "", true);
    EXPECT_THAT(closeAlerts(), ElementsAre("Your promotion in Zangke has run its course.",
                                           HasSubstr("MidasTouch Firm has gained " + toolClass::returnShortMoney(2000) +
                                                     " coins' worth of control over Cotton in Zangke")));
    // The gain with no strategist is 2000 for each good that has room.
    EXPECT_EQ(held("mianhua", "self"), 2000);

    // Where every good gains, that is said of them all, after each good's own figure.
    StartXuanchuan("zangke", "", true);
    // Rice still has no room, so it is not mentioned, and the closing line about every good is
    // left out.
    EXPECT_THAT(closeAlerts(), ElementsAre("Your promotion in Zangke has run its course.",
                                           HasSubstr("coins' worth of control over Cotton in Zangke")));
}

TEST_F(Strategies, PublicityOnAllGoodsWhereEveryGoodGainsSaysSoOfThemAll) {
    // Here nothing is held yet and both goods gain, so the closing line follows the two separate
    // figures.
    StartXuanchuan("zangke", "", true);
    EXPECT_THAT(closeAlerts(),
                ElementsAre("Your promotion in Zangke has run its course.", HasSubstr("control over Rice in Zangke"),
                            HasSubstr("control over Cotton in Zangke"),
                            HasSubstr("Your control of every good in Zangke has risen.")));
}

TEST_F(Strategies, AreRefusedWithoutTheMoney) {
    hireOfficer(choosePeopleTypeEnum::Moushi, 10);
    openStrategiesForRice();
    player.click("Zaoyao/Button");
    EXPECT_EQ(closeAlerts().size(), 1U);
    EXPECT_TRUE(game().CountDaysData.empty());
    // The window stays open after a refusal, with no countdown started.
    EXPECT_TRUE(isWindowOpen(windowName::FirmCelueWindow));
}

TEST_F(Strategies, APriceWarIsWonAndRepeatedFromThePrompt) {
    splitMarket("daogu", 0);
    hireOfficer(choosePeopleTypeEnum::Moushi, 100);
    // Enough for two wars at 30 times the rice value: the first from the window, the second from
    // the prompt.
    toolClass::addMoney(riceValue * 60, moneyType::sellGood);
    openStrategiesForRice();
    player.click("JiageZhan/Button");
    player.click("closeButton");
    EXPECT_EQ(game().CountDaysData.at(0).get(countdown::Date), 46);

    game().date = 45;
    player.click("HighSpeed");
    player.waitForText("You have won the price war in Zangke!");
    // The rival held the whole market, so nothing caps the war and the full 8500 is taken.
    EXPECT_EQ(held("daogu", "caifeng"), riceVolume - 8500);
    // The bar is stored as the date on which it ends: won on day 46, it lasts 186 days, until day
    // 232.
    EXPECT_EQ(game().EnemyZhangkongForbid["caifeng"]["zangke"], 46 + 186);

    const float cash = game().money;
    readUpToThePrompt();
    EXPECT_TRUE(sees(player, "Price War for Rice in Zangke"));
    player.click("GreenButton");
    EXPECT_EQ(game().money, cash) << "the second half of a double click pays nothing";
    // The prompt ignores clicks for a moment after it appears, so that the click closing the last
    // alert cannot also buy another war. After this pause the same click pays.
    player.seconds(0.2f);
    player.click("GreenButton");
    EXPECT_EQ(game().money, cash - static_cast<float>(riceValue * 30));
    // The finished countdown is gone and the repeated war has taken its place; a leftover entry
    // would make this 2.
    ASSERT_EQ(game().CountDaysData.size(), 1U);
    EXPECT_EQ(game().CountDaysData[0].get(countdown::Type), "CelueJiagezhan");
    EXPECT_EQ(readDialogue().size(), 1U) << "the rival has the last word";
}

TEST_F(Strategies, ARumourOnAllGoodsNamesTheRivalItWipesOut) {
    // 300 is less than a rumour takes, so the rival ends with nothing and the alert speaks of all
    // its control lost.
    GetFirmData::ZhangkongData(giveRivalBranch("zangke", "caifeng"))["daogu"] = 300;
    hireOfficer(choosePeopleTypeEnum::Moushi, 100);
    StartZaoyao("zangke", "", true);
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("has taken hold"), HasSubstr("Caifeng Firm has lost control"),
                                           HasSubstr("Caifeng Firm can gain no control in Zangke for 12 months")));
    EXPECT_EQ(held("daogu", "caifeng"), 0);
}

TEST_F(Strategies, ARumourOnAllGoodsTellsOfALossOnlyForTheRivalThatHeldSomething) {
    // The game gives a city one rival at most; a save may bring two.
    GetFirmData::ZhangkongData(giveRivalBranch("zangke", "caifeng"))["daogu"] = 300;
    // Daheng has a branch but holds no goods, so it is barred like caifeng yet gets no alert of a
    // loss.
    giveRivalBranch("zangke", "daheng");
    hireOfficer(choosePeopleTypeEnum::Moushi, 100);
    StartZaoyao("zangke", "", true);
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("has taken hold"), HasSubstr("Caifeng Firm has lost control"),
                                           HasSubstr("Caifeng Firm can gain no control in Zangke for 12 months"),
                                           HasSubstr("Daheng Firm can gain no control in Zangke for 12 months")));
}

TEST_F(Strategies, AWarOnAllGoodsWhereNoRivalHoldsAnythingTellsOfNoLoss) {
    // With no rival in the city there is neither a loss nor a bar to report, only the victory and
    // the offer to repeat.
    EXPECT_THAT(winAPriceWarOnAllGoods(),
                ElementsAre("You have won the price war in Zangke!", HasSubstr("Repeat your last strategy?")));
}

TEST_F(Strategies, AWarOnAllGoodsBarsARivalThatHoldsNothingThere) {
    giveRivalBranch("zangke", "caifeng");
    EXPECT_THAT(winAPriceWarOnAllGoods(),
                ElementsAre("You have won the price war in Zangke!",
                            HasSubstr("Caifeng Firm can gain no control in Zangke for 6 months"),
                            HasSubstr("Repeat your last strategy?")));
    // The bar applies to a rival for having a branch there, whether or not it held any control to
    // lose.
    EXPECT_GT(game().EnemyZhangkongForbid["caifeng"]["zangke"], game().date);
}

TEST_F(Strategies, TellOfNoLossWhereThereWasNothingToLose) {
    giveRivalBranch("zangke", "caifeng");
    // Without a strategist a rumour fails, and costs the player control that it does not hold here.
    for (const bool allGoods : {false, true}) {
        StartZaoyao("zangke", "daogu", allGoods);
        EXPECT_THAT(closeAlerts(), ElementsAre("Nobody in Zangke believed your rumor.")) << allGoods;
    }
    // The strategist is hired only now, as the rumours above must fail. The war then wins, finds
    // nothing to take, and reports the bar alone.
    hireOfficer(choosePeopleTypeEnum::Moushi, 100);
    StartJiagezhan("zangke", "daogu", false);
    EXPECT_THAT(closeAlerts(), ElementsAre("You have won the price war in Zangke!",
                                           HasSubstr("Caifeng Firm can gain no control in Zangke for 6 months")));
}

TEST_F(Strategies, WithoutAStrategistOnlyPublicityWorks) {
    StartXuanchuan("zangke", "", true);
    StartXuanchuan("zangke", "daogu", false);
    // The call for all goods gives 2000 to each, and the second call gives rice another 2000.
    EXPECT_EQ(held("daogu", "self"), 4000);
    EXPECT_EQ(held("mianhua", "self"), 2000);

    StartZaoyao("zangke", "", true);
    // A failed rumour takes 2500 from each good but never below zero: rice goes from 4000 to 1500,
    // and cotton from 2000 to 0.
    EXPECT_EQ(held("daogu", "self"), 1500);
    EXPECT_EQ(held("mianhua", "self"), 0);
    // Clears the alerts of the campaigns so far, so that the next reading holds only those of the
    // lost war.
    closeAlerts();

    splitMarket("mianhua", 0);
    StartJiagezhan("zangke", "mianhua", false);
    EXPECT_THAT(closeAlerts(), ElementsAre("You have lost the price war in Zangke."));
    EXPECT_EQ(readDialogue().size(), 1U);
    // The rival held the whole cotton market and still does, so a lost war moves no control.
    EXPECT_EQ(held("mianhua", "caifeng"), firmTool::marketVolume("mianhua"));
}

} // namespace
