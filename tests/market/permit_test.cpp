/*
 * Checks in three languages that a city without a permit refuses investment, that the market sells
 * one, and that buying it opens the city. The city's allowBuy field links the two windows: the
 * refusal depends on it and the purchase sets it. The words expected in each language come from
 * the test parameter, and the alert has to be closed before the dialogue behind it is read.
 */
#include "core/rules/lookups.h"
#include "core/state/game_data.h"
#include "core/state/records/city.h"
#include "people/windows/title_badge.h"
#include "support/in_game_test.h"

namespace {

using testing::ElementsAre;

/// What the permit's alert, the mentor's first line after the first permit, and the refusal to invest without one
/// read in a language.
struct PermitWords {
    std::string language;
    std::string bought;
    std::string mentor;
    std::string refusal;
};

class Permit : public InGameTest, public testing::WithParamInterface<PermitWords> {
protected:
    // Zangke is open to investment from the start, so its permit is taken away here. The member
    // below is already initialised when this body runs.
    Permit() : InGameTest({.language = GetParam().language}) { home.set(city::allowBuy, false); }

    Record home = dataToolClass::findCityData("zangke");
};

TEST_P(Permit, SaysItOpensTheCityToInvestment) {
    player.tap("zangke");
    player.click("investButton");
    EXPECT_THAT(closeAlerts(), ElementsAre(GetParam().refusal));

    // Set before the purchase, because the guide that follows the first permit is part of what is
    // checked.
    game().firstLisenceFinger = true;
    // Exactly the price of a permit, so the purchase must also succeed when it takes the last
    // coin.
    game().money = 3000;
    player.click("shichangButton");
    player.click("buyAllowButton");
    player.click("OKButton");
    EXPECT_THAT(closeAlerts(), ElementsAre(GetParam().bought));
    const std::vector<std::string> guide = readDialogue();
    // The test has to stop if there is no dialogue, as front() on an empty list is undefined.
    ASSERT_EQ(guide.size(), 3U);
    EXPECT_EQ(guide.front(), GetParam().mentor);
    EXPECT_TRUE(home.get(city::allowBuy));
}

TEST_P(Permit, OnlyTheFirstEndsTheGuideWithAPointerAtTheTitle) {
    game().firstLisenceFinger = true;
    // Enough for two permits at 3000 each, one for each pass.
    game().money = 6000;
    player.tap("zangke");
    for (const bool first : {true, false}) {
        // The first pass has set this, so it is cleared to put the permit on sale again.
        home.set(city::allowBuy, false);
        player.click("shichangButton");
        player.click("buyAllowButton");
        player.click("OKButton");
        EXPECT_THAT(closeAlerts(), ElementsAre(GetParam().bought));
        // The three lines come with the first purchase and not again. The pointer and its flag,
        // checked next, stay in place through the second.
        EXPECT_EQ(readDialogue().size(), first ? 3U : 0U);
        EXPECT_TRUE(titleWindowClass::returnTitleBrand().tryFind("finger"));
        EXPECT_TRUE(game().firstUpTitleFinger);
        // Back to the city window, where the next pass finds the market button.
        player.back();
    }
}

// The refusal is the same text that the journey test expects in Puan, so both have to change
// together.
INSTANTIATE_TEST_SUITE_P(, Permit,
                         testing::Values(PermitWords{"CN", "现在可以在牂牁投资了", "我们可以投资的城市增加了",
                                                     "投资需要经商许可文书(市场里购买)"},
                                         PermitWords{"TC", "現在可以在牂牁投資了", "我們可以投資的城市增加了",
                                                     "投資需要經商許可文書(市場裏購買)"},
                                         PermitWords{"EN", "You may now invest in Zangke.",
                                                     "That makes one more city where we may invest.",
                                                     "Investing takes a trading permit, which is sold in the market."}),
                         [](const auto& words) { return words.param.language; });

} // namespace
