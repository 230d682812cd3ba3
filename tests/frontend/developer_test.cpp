/*
 * Drives the developer panel of a running game through its numbered buttons and checks the effect
 * on game data, windows, the log and the clipboard. The Developer fixture launches with the
 * developer option on; its press method opens the panel when needed, and copyWith goes on to a
 * table tool and returns the clipboard. Tests usually set the game data first, press, then
 * compare. The last test swaps in an advertisement service that counts its showings.
 */
#include "core/rules/static_data.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "engine/platform/ads.h"
#include "engine/platform/log.h"
#include "frontend/developer/table_tools.h"
#include "market/rules/cargo.h"
#include "support/in_game_test.h"

#include <fstream>

using engine::clipboardText;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class Developer : public InGameTest {
protected:
    explicit Developer(engine::Platform platform = engine::Platform::Linux)
        : InGameTest({.platform = platform, .launch = {.developer = true}}) {}

    void press(int button, int times = 1) {
        // The panel is opened once per call, before the first click, so a button that closes it,
        // such as 6, can be pressed only once in a call.
        if (!player.isShown("debugWindow"))
            player.click("debugButton");
        while (times-- > 0)
            player.click("Button" + std::to_string(button));
    }

    // Returns whatever the clipboard holds after the click. A tool that copies nothing therefore
    // yields the earlier text, which the workbook test relies on.
    std::string copyWith(std::string_view tool) {
        press(12);
        player.click(tool);
        return clipboardText();
    }
};

// Uses the plain InGameTest fixture, which does not ask for the developer option.
TEST_F(InGameTest, APlayerSeesNoDeveloperTools) {
    EXPECT_FALSE(player.isShown("debugButton"));
    EXPECT_FALSE(player.isShown("BetaUI"));
}

TEST_F(Developer, TheOverlayListsTheBackStack) {
    player.click("settingButton");
    EXPECT_EQ(player.text("BetaUI"), "settingWindow");
}

TEST_F(Developer, StepsStopAtTheEndsOfTheirRanges) {
    press(4);
    EXPECT_EQ(game().homeLv, 0);
    game().homeLv = 23;
    // The first press goes from 23 to 24 and the second must leave it there.
    press(5, 2);
    EXPECT_EQ(game().homeLv, 24);
    game().inputMaterial2 = 5;
    press(3);
    EXPECT_EQ(game().homeLv + game().inputMaterial2, 0);

    press(15, 3);
    EXPECT_EQ(game().title, -1);
    game().title = 6;
    press(14, 2);
    EXPECT_EQ(game().title, 7);
    // With the title at its upper end, button 6 has no upgrade to offer and no window may stay
    // open; at a fresh start it opens titleUpgradingWindow.
    press(6);
    EXPECT_FALSE(player.isShown("debugWindow") || player.isShown("windowFatherNode"));
}

TEST_F(Developer, GiftsArriveInFull) {
    // The counters start from zero, so the amounts checked below are exactly what the buttons
    // gave.
    game().yirongCard = game().fame = 0;
    game().money = 0;
    game().firstCityListWindow = true;
    // Button 13 comes last, and twice, because the check below reads the newest log line and
    // expects the speed after both presses.
    for (const int button : {7, 10, 17, 13, 13})
        press(button);
    EXPECT_EQ(engine::loggedLines(engine::LogLevel::info).back(), "提升高速模式速度:8");
    EXPECT_FALSE(game().firstCityListWindow);
    EXPECT_EQ(game().yirongCard, 1);
    EXPECT_EQ(game().fame, 1000);
    press(11);
    press(16);
    // The amount is beyond a 32-bit int, and a float holds it only as 4,999,499,776. The
    // comparison allows for such rounding.
    EXPECT_FLOAT_EQ(game().money, 4'999'500'000.0f);
}

TEST_F(Developer, TheCollectionsCanBeCompleted) {
    // One heirloom is owned beforehand: completing the set must bring the total to ten without
    // resetting this count of 3.
    game().heirLoomDic["sinan"] = 3;
    for (const int button : {0, 1, 2, 2})
        press(button);
    EXPECT_EQ(game().Jianbingwenshu, 100);
    EXPECT_EQ(game().heirLoomDic.size(), 10u);
    EXPECT_EQ(game().heirLoomDic["sinan"], 3);
    EXPECT_EQ(dataToolClass::returnTeamGoodCount(), 20);
    press(8);
    EXPECT_FALSE(player.isShown("windowFatherNode")) << "no heirloom is left to choose";
}

TEST_F(Developer, WindowsOpenOutOfTurn) {
    press(9);
    EXPECT_TRUE(player.isShown("achieveBg"));
    player.seconds(3.1f);
    EXPECT_FALSE(player.isShown("achieveBg"));

    press(8);
    EXPECT_TRUE(player.isShown("HeirloomSelectWindow"));
    // The scene is started afresh so that the heirloom window does not stand in the way of the
    // next button.
    play::restartGameScene(player);
    press(6);
    EXPECT_TRUE(player.isShown("titleUpgradingWindow"));
    EXPECT_FALSE(player.isShown("debugWindow"));
}

TEST_F(Developer, RivalsAreFoundedAndMissingTextsReported) {
    game().EnemyData.clear();
    // The second press must add nothing: five rivals remain, each with a single object on the map.
    press(18, 2);
    EXPECT_EQ(game().EnemyData.size(), 5u);
    player.frames();
    for (const std::string& id : game().EnemyData.keys())
        EXPECT_EQ(player.findAll("bigMap/" + id).size(), 1u) << id << " would travel twice, and trade twice";

    // Asking for a text that has no translation puts it among those that button 19 copies, so this
    // has to come first.
    trans("无此译文");
    press(19);
    EXPECT_THAT(clipboardText(), HasSubstr("无此译文\n"));
}

TEST_F(Developer, TheGeneratorsWriteTheGamesTables) {
    EXPECT_EQ(std::ranges::count(copyWith("PrintGoodBaseValue"), '\n'), 94);
    EXPECT_THAT(copyWith("CopyCityNameByFu"),
                StartsWith("//天府城市\nconst StringList tianfuCityList{\"yizhou\",\"meishan\","));
    // The expected piece spans the end of one list and the heading of the next, which checks their
    // order as well as their content.
    EXPECT_THAT(copyWith("CopyGoodNameByGongXian"), HasSubstr("\"hetao\",};\n//贡献度需求等级为1的商品\n"));
    EXPECT_THAT(clipboardText(), EndsWith("\"jingwen\",};\n"));
    // This tool writes to the log instead of the clipboard, and its button is still in reach from
    // the copyWith calls above.
    player.click("PrintCityGoodData");
    EXPECT_THAT(engine::loggedLines(engine::LogLevel::info).back(),
                HasSubstr("{\"zangke\",StringList{ \"daogu\",\"mianhua\"} },\n"));
}

TEST_F(Developer, AWorkbookIsReadOrTheClipboardIsLeftAlone) {
    const std::filesystem::path goods = "tests/formats/fixtures/goods.xlsx";
    PrintClass::CopyGoodStaticData(goods);
    EXPECT_THAT(clipboardText(), HasSubstr("goodsBaseValue{{\"pingguo\",12 },\n"));
    PrintClass::CopyAddCityDataCity(goods);
    EXPECT_THAT(clipboardText(), StartsWith("//天府\n{\"yizhou\",StringList{"));

    // Kept so that a failed read can be told from one that empties or overwrites the clipboard.
    const std::string kept = clipboardText();
    const std::filesystem::path broken = engine::dataFolder() / "broken.xlsx";
    std::ofstream(broken) << "no workbook";
    PrintClass::CopyGoodStaticData(broken);
    EXPECT_EQ(clipboardText(), kept);
    EXPECT_THAT(engine::loggedLines(engine::LogLevel::warning).back(), HasSubstr("broken.xlsx"));
    // The panel's buttons read the designers' workbook, which is not here.
    EXPECT_EQ(copyWith("CopyAddCityDataCity"), kept);
    EXPECT_THAT(engine::loggedLines(engine::LogLevel::warning).back(), HasSubstr("GoodData.xlsx"));
}

/// Always has something to show, and counts the showings.
struct BusyAdvertiser : engine::AdService {
    void load(const std::string& unit, engine::AdListener& listener) override {
        // The unit is captured by value, so the reply does not depend on the caller's string still
        // being there.
        answerLater(listener, [unit](engine::AdListener& to) { to.onAdLoaded(unit); });
    }
    void show(const std::string& unit, engine::AdListener& listener) override {
        // Counted when the showing is requested, before its completion is reported.
        ++shown;
        answerLater(listener,
                    [unit](engine::AdListener& to) { to.onAdShowComplete(unit, engine::AdCompletion::completed); });
    }
    int shown = 0;
};

TEST_F(Developer, EachPressShowsOneAdvertisement) {
    // The test keeps its own shared pointer so that it can read the count after handing the
    // service over.
    const auto advertiser = std::make_shared<BusyAdvertiser>();
    engine::setAdService(advertiser);
    player.click("debugButton");
    // The counter hides the fixture's press method inside the loop, so the button is clicked
    // through the player.
    for (int press = 0; press < 3; ++press) {
        player.frames(3);
        player.click("showAdButton");
    }
    EXPECT_EQ(advertiser->shown, 3);
}

} // namespace
