/*
 * Checks how a city's commercial level is bought, priced, announced and described. Some tests
 * drive the window with its slider, and others call the rules directly, where checkInvest gives a
 * quote or a refusal and invest carries the deal out. A level costs 8500 plus a tenth of that for
 * each level below it, and the first one may be free. The city record and the firstInvest flag
 * decide what the window shows, so tests set them before they open it.
 */
#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/services/alerts.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/session.h"
#include "market/rules/investment.h"
#include "support/in_game_test.h"

#include <fmt/format.h>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Investing : public InGameTest {
protected:
    Investing() : InGameTest({.language = "CN"}) {}

    void openWindow() {
        player.tap("zangke");
        player.click("investButton");
    }

    // The level is the one to reach. It does not wait, so a refusal can be read straight after it,
    // while a success needs news().
    void buyUpTo(int level) {
        player.slide("dealWindow/Slider", static_cast<float>(level));
        player.click("dealWindow/OKButton");
    }

    // A finished investment is announced only after a delay, so the clock has to run on before the
    // alerts are collected.
    std::vector<std::string> news() {
        player.seconds(2.1f);
        return closeAlerts();
    }

    // Levels count from 1 and the texts found from 0. The window must be open, or there is no
    // element to take.
    std::string line(int level) { return player.text(player.findAll("investLine/Text").at(level - 1)); }

    /// A village with two goods.
    Record home = dataToolClass::findCityData("zangke");
};

TEST_F(Investing, TheFirstLevelIsFreeAndTheNextArePaidFor) {
    openWindow();
    // The slider starts at the level already reached, so there is nothing to buy until it is
    // moved.
    EXPECT_FALSE(player.canClick("dealWindow/OKButton"));
    // As long as the free level has not been used, the slider goes no further than that one.
    EXPECT_EQ(player.text("dealWindow/maxLabel"), "1");
    player.slide("dealWindow/Slider", 1);
    EXPECT_THAT(player.text("dealWindow/resultLabel"), HasSubstr("本次免费"));
    player.click("dealWindow/OKButton");
    EXPECT_THAT(news(), ElementsAre(trans("zangke") + "商业等级提升至1"));
    EXPECT_EQ(game().money, 10000);

    // Levels 2 and 3 cost 9350 and 10200 together, more than the 10000 at hand. The level stays at
    // 1, so a purchase that can be paid for only in part is not made in part.
    buyUpTo(3);
    EXPECT_THAT(closeAlerts(), ElementsAre(trans("银两不足")));
    EXPECT_EQ(home.get(city::comLv), 1);

    game().money = 9350; // 8500 and a tenth, to the coin.
    buyUpTo(2);
    EXPECT_THAT(news(), ElementsAre(EndsWith("2")));
    EXPECT_EQ(game().money, 0);
    EXPECT_EQ(home.get(city::comLv), 2);
}

TEST_F(Investing, LinesMarkTheLevelsReachedAndPromiseOnlyTheStock) {
    home.set(city::comLv, 4);
    // With this set the free level counts as used, and the slider is no longer held to one level.
    game().firstInvest = true;
    openWindow();
    EXPECT_EQ(line(1), "等级1 库存不变，等级2起+10%(○)");
    EXPECT_EQ(line(2), "等级2 本城商品库存+10%(○)");
    EXPECT_EQ(line(3), "等级3 库存不变，等级4起+10%(○)");
    EXPECT_EQ(line(4), "等级4 本城商品库存+10%(○)");
    EXPECT_EQ(line(5), "等级5 库存不变，等级6起+10%(X)");
    EXPECT_EQ(line(6), "等级6 本城商品库存+10%(X)");
    EXPECT_TRUE(player.findAll("investLine/Image").empty());
}

/// The ten lines in a language, none of them cut.
struct LevelLines {
    std::string language;
    std::vector<std::string> lines;
};

// The parameter is available while the fixture is being constructed, so the language can be handed
// to the base class before the game starts.
class InvestingIn : public InGameTest, public testing::WithParamInterface<LevelLines> {
protected:
    InvestingIn() : InGameTest({.language = GetParam().language}) {}
};

TEST_P(InvestingIn, EachLineSaysWhatItsLevelGives) {
    // Level 5 puts the change of mark between a line of each wording, 5 and 6.
    dataToolClass::findCityData("zangke").set(city::comLv, 5);
    game().firstInvest = true;
    player.tap("zangke");
    player.click("investButton");
    std::vector<std::string> lines;
    for (const engine::Object text : player.findAll("investLine/Text"))
        lines.push_back(player.text(text));
    // Comparing whole lists also checks the number of lines and their order.
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_TRUE(passesAudit(player));
}

// The empty first argument leaves the suite without a prefix, and the function at the end names
// each case by its language.
INSTANTIATE_TEST_SUITE_P(
    , InvestingIn,
    testing::Values(
        LevelLines{"TC",
                   {"等級1 庫存不變，等級2起+10%(○)", "等級2 本城商品庫存+10%(○)", "等級3 庫存不變，等級4起+10%(○)",
                    "等級4 本城商品庫存+10%(○)", "等級5 庫存不變，等級6起+10%(○)", "等級6 本城商品庫存+10%(X)",
                    "等級7 本城商品庫存+10%(X)", "等級8 本城商品庫存+10%(X)", "等級9 本城商品庫存+10%(X)",
                    "等級10 本城商品庫存+10%(X)"}},
        LevelLines{"EN",
                   {"Level 1 Stock unchanged; +10% from Level 2(○)", "Level 2 Stock of this city's goods + 10%(○)",
                    "Level 3 Stock unchanged; +10% from Level 4(○)", "Level 4 Stock of this city's goods + 10%(○)",
                    "Level 5 Stock unchanged; +10% from Level 6(○)", "Level 6 Stock of this city's goods + 10%(X)",
                    "Level 7 Stock of this city's goods + 10%(X)", "Level 8 Stock of this city's goods + 10%(X)",
                    "Level 9 Stock of this city's goods + 10%(X)", "Level 10 Stock of this city's goods + 10%(X)"}}),
    [](const auto& lines) { return lines.param.language; });

TEST_F(Investing, ALevelPaidForOpensNoGoodThatTheMarketKeepsLocked) {
    game().firstInvest = true;
    // Five levels cost 8500 * (1 + 1.1 + 1.2 + 1.3 + 1.4) = 51000, so 60000 is enough.
    game().money = 60000;
    openWindow();
    buyUpTo(5);
    EXPECT_THAT(news(), ElementsAre(trans("zangke") + "商业等级提升至5"));
    EXPECT_EQ(home.get(city::comLv), 5);
    for (const int level : {1, 3, 5})
        EXPECT_EQ(line(level), fmt::format("等级{} 库存不变，等级{}起+10%(○)", level, level + 1));
}

TEST_F(Investing, AtTheTopThereIsNothingLeftToBuy) {
    home.set(city::comLv, 10);
    game().firstInvest = true;
    openWindow();
    EXPECT_EQ(player.text("titleLabel/countLabel"), "10(MAX)");
    EXPECT_FALSE(player.canClick("dealWindow/OKButton"));
}

TEST_F(Investing, ManyLevelsAtOnceAreAnnouncedOnce) {
    game().firstInvest = true;
    // Ten levels from zero: the factors 1, 1.1 and so on up to 1.9 add up to 14.5, and 8500 * 14.5
    // = 123250.
    EXPECT_EQ(investWindowClass::investmentCost(home, 10), 123250);
    game().firstInvestFinger = game().openTutorial = true;
    investWindowClass::invest({home.get(city::cityName), 10});
    EXPECT_EQ(game().money, 10000);
    EXPECT_EQ(session().notices.alertWindow.alertList.size(), 1U);
}

TEST_F(Investing, AnInvestmentThatTheCashDoesNotPayChangesNothing) {
    game().firstInvest = true;
    // One coin short of the price of ten levels, to test the exact limit. invest repeats the check
    // itself, so calling it without a quote still leaves cash and level alone.
    game().money = 123249;
    const investWindowClass::InvestArgs tooDear{home.get(city::cityName), 10};
    EXPECT_EQ(investWindowClass::checkInvest(tooDear).refusal().text, "银两不足");
    investWindowClass::invest(tooDear);
    EXPECT_EQ(game().money, 123249);
    EXPECT_EQ(home.get(city::comLv), 0);

    game().money = 123250;
    const auto quote = investWindowClass::checkInvest(tooDear);
    // The quote may be read only when there is one, so the test stops here otherwise.
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->cost, 123250);
    // Ten is the highest level, and a request beyond it gets no quote.
    EXPECT_FALSE(investWindowClass::checkInvest({home.get(city::cityName), 11}));
}

TEST_F(Investing, TheCityViewWaitsForAnAlertOfTheDay) {
    openWindow();
    buyUpTo(1);
    // The alert is raised while the investment is still under way, so the two overlap. Once it has
    // been closed, the progress window must be gone and the investment window back in view.
    showAlert("银两不足");
    news();
    player.frames(5);
    EXPECT_FALSE(player.isShown("InvestingWIndow"));
    EXPECT_TRUE(player.isShown("investWindow"));
}

} // namespace
