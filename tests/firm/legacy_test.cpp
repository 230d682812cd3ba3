/*
 * Covers the older firm rules, in which a branch earns through caravans with levels: their monthly
 * income, upgrades, the branch index, joining another firm and business duels. A branch is
 * prepared by writing its record, then either the monthly check is called or a window is opened
 * directly by name. The windows learn which branch they work on from the session's current city,
 * which the fixture sets to zangke. The record returned by the helper shows later changes, so
 * tests compare it after each step.
 */
#include "core/services/window_stack.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "engine/scene/component.h"
#include "firm/legacy/branch_caravans.h"
#include "firm/legacy/business_war.h"
#include "support/firms.h"
#include "support/in_game_test.h"

using checkFirmMonthlyClass::checkFirmMonthly;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using windowManagerClass::onlyOpenNewWindow;

namespace {

class EarlierFirms : public InGameTest {
protected:
    EarlierFirms() : InGameTest({.language = "EN"}) { session().map.currentCityName = "zangke"; }

    // The large default market keeps share and leadership out of tests that are not about them;
    // branch level 3 is also the cap for the caravans.
    static Record branchWithCaravans(std::string_view cityName, IntList levels, int marketScale = 1'000'000) {
        giveBranch(cityName);
        dataToolClass::findCityData(cityName).set(city::markrtScale, marketScale);
        return dataToolClass::findSelfFirmData(cityName).set(branch::firmLv, 3).set(branch::team, std::move(levels));
    }

    std::vector<std::string> fightItOut() {
        onlyOpenNewWindow("launchFirmWarWindow");
        player.click("startButton");
        // Speeds the duel up. It plays by itself, and its outcome can be read only once the window
        // has closed.
        player.click("accButton");
        player.waitUntil([] { return !isWindowOpen(windowName::ShangZhanWindow); });
        return readMessages();
    }
};

TEST_F(EarlierFirms, CaravansEarnAtTheirOldLevelsAndRiseToTheCap) {
    // 18,000 taken of a market of 27,000 is a share of 66.67%, and 0.2% of 18,000 is 36. The
    // caravans then move to the cap of 3, the one at 5 downwards, after the income has been
    // reckoned.
    const Record own = branchWithCaravans("zangke", {2, 5}, 27'000);
    const float cash = game().money;
    checkFirmMonthly("zangke", true, false);

    // They take 6000 and 12000, and the home city's commission is 0.2%.
    EXPECT_EQ(game().money, cash + 36);
    EXPECT_EQ(own.get(branch::rate), 66.67);
    EXPECT_THAT(own.get(branch::team), ElementsAre(3, 3));
    EXPECT_THAT(game().lvMaxFirmList, ElementsAre("zangke"));
    EXPECT_EQ(game().chiefFirmCount, 1);
    EXPECT_THAT(readMessages(), Contains(HasSubstr("first leading firm")));

    // Run with these flags, the check must neither pay a second time nor announce the leading firm
    // again.
    checkFirmMonthly("all", false, true);
    EXPECT_EQ(game().money, cash + 36);
    EXPECT_THAT(own.get(branch::team), ElementsAre(3, 3));
    EXPECT_FALSE(isMessageShowing());
}

TEST_F(EarlierFirms, AnUpgradeTakesMoneyAndFame) {
    const Record own = branchWithCaravans("zangke", {3}).set(branch::lvAllMax, true);
    const auto price = upgradeFirmWindowClass::priceOfLevel("zangke", 9);
    // One point of fame short, with the exact money at hand: nothing may be taken. The click after
    // the point is added uses the same slider setting and brings both down to zero.
    game().fame = price.fame - 1;
    game().money = static_cast<float>(price.money);
    onlyOpenNewWindow("upgradeFirmWindow");
    player.slide("Slider", 9);
    player.click("OKButton");
    closeAlerts();
    EXPECT_EQ(own.get(branch::firmLv), 3);

    ++game().fame;
    player.click("OKButton");
    EXPECT_EQ(own.get(branch::firmLv), 9);
    // The higher level raises the cap, so the caravans no longer count as fully grown.
    EXPECT_FALSE(own.get(branch::lvAllMax));
    EXPECT_EQ(game().money, 0);
    EXPECT_EQ(game().fame, 0);
    EXPECT_FALSE(isWindowOpen("upgradeFirmWindow"));
}

TEST_F(EarlierFirms, TheIndexSortsByTheCaravansAndFiltersByRank) {
    branchWithCaravans("zangke", {1});
    branchWithCaravans("yizhou", {3, 3});
    onlyOpenNewWindow("ShanghaoIndexWindow");
    player.click("title/income");
    EXPECT_EQ(player.text("shanghaoLine[0]/location"), "Yizhou");
    player.click("title/income");
    EXPECT_EQ(player.text("shanghaoLine[0]/location"), "Zangke");
    player.click("zhou");
    EXPECT_EQ(player.text("location"), "Yizhou");

    engine::callHandler("clickTo(yizhou)", {.source = player.find("ShanghaoIndexWindow")});
    EXPECT_EQ(player.find("copyFatherNode/*").name(), "yizhou");
}

TEST_F(EarlierFirms, AFirmCanBeJoinedAgainNinetyDaysAfterLeaving) {
    const auto join = [this] {
        // Starts from no open window, whatever the attempt before left behind.
        closeButtonClass::closeButtonFuncStatic();
        onlyOpenNewWindow("firmWindow");
        player.click("joinFirmButton");
        player.click("joinButton");
        return closeAlerts();
    };
    join();
    EXPECT_EQ(game().firm, "tianfu");
    player.click("quitButton");
    player.click("OKButton");
    closeAlerts();
    EXPECT_FALSE(isAnyWindowOpen());

    // On day 89 the refusal names the 1 day still to wait; on day 90 joining works.
    game().date += 89;
    EXPECT_THAT(join(), ElementsAre(HasSubstr("1")));
    EXPECT_EQ(game().firm, "");
    ++game().date;
    join();
    EXPECT_EQ(game().firm, "tianfu");
}

TEST_F(EarlierFirms, ADuelMovesTheCaravansALevelDownOrUp) {
    const Record own = branchWithCaravans("zangke", {0, 2});
    // Without a manager the duel is lost. The caravan at 0 stays there, since levels do not go
    // below zero.
    EXPECT_THAT(fightItOut(), Contains("You have lost the business war."));
    EXPECT_THAT(own.get(branch::team), ElementsAre(0, 1));

    const Record manager = hireClerk(1).set(person::skill, "biancai");
    manager.set(person::koucai, 30).set(person::guanli, 20).set(person::meili, 38);
    // Links the manager to the branch by city name, which is how the duel finds its fighter.
    game().ZhanguiIDList["zangke"] = manager.get(person::ID);
    const auto fighter = ShangZhanWindowClass::branchFighter({});
    EXPECT_EQ(std::tuple(fighter.attack, fighter.maxHP(), fighter.critiRate()), std::tuple(36, 120, 4));
    EXPECT_THAT(fightItOut(), Contains("You have won the business war!"));
    EXPECT_THAT(own.get(branch::team), ElementsAre(1, 2));
    // A year from today is noted once the duel is over.
    EXPECT_EQ(game().firmWarDate, game().date + 365);
}

} // namespace
