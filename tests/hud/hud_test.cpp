/*
 * Checks what the player sees around the map: the message panel and its history, the monthly
 * summary, and the family window's painting. Most tests put data into the game, let frames pass so
 * that the interface catches up, and then read texts, scroll positions or colours. The last one
 * compares screenshots and the picture sizes held in memory, with the window opened first without
 * and then with reading ahead.
 */
#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/services/side_messages.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/person.h"
#include "engine/platform/assets.h"
#include "engine/render/pictures.h"
#include "engine/text/markup.h"
#include "engine/text/tints.h"
#include "engine/ui/interface.h"
#include "engine/ui/kit.h"
#include "engine/ui/placed.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "formats/files/whole_file.h"
#include "people/rules/new_people.h"
#include "support/in_game_test.h"

#include <chrono>
#include <thread>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

using Hud = InGameTest;

TEST_F(Hud, TheMessagePanelFollowsTheNewsGoesBackToTheTopAndFolds) {
    for (int number = 1; number <= 30; ++number)
        sideWindowClass::addNewSideMessage(std::to_string(number));
    player.frames(2);
    const auto& list = player.find("sideWindow//Scroll View").get<engine::ScrollList>();
    // Without something to scroll, both offsets checked below would be 0 and prove nothing; thirty
    // messages overflow the panel.
    ASSERT_GT(list.range().y, 0);
    // An offset equal to the range means the list stands at its very end, on the newest message.
    EXPECT_EQ(list.offset().y, list.range().y);

    // Whatever its name suggests, this button takes the list to the top, at offset 0.
    player.click("ToTheButton");
    player.seconds(0.5f);
    EXPECT_EQ(list.offset().y, 0);

    player.click("smallButton");
    player.seconds(0.3f);
    EXPECT_FALSE(player.isShown("sideWindow/Bg"));
    player.click("bigButton");
    player.seconds(0.3f);
    EXPECT_TRUE(player.canClick("ToTheButton"));
}

/// The lowest contrast of any letter of a text, in the colour it is drawn in, against the paper and the stripes of the
/// history's rows.
float lowestContrastOnPaper(engine::Object label) {
    const engine::Text& text = label.get<engine::Text>();
    // A text without a colour of its own is drawn in the ink of its placed box; a label that has
    // neither makes value throw.
    const engine::Color ink = text.look().color.value_or(engine::placedBox(label).value().ink);
    // 21 is the greatest contrast there can be, black on white, so any real letter can only lower
    // it. A text without letters keeps 21.
    float lowest = 21;
    for (const engine::StyledCharacter& letter : engine::parseMarkup(text.text()))
        for (const char* background : {"paper", "stripe"})
            lowest = std::min(lowest, engine::contrastRatio(letter.tint.value_or(ink), engine::themeColor(background)));
    return lowest;
}

TEST_F(Hud, TheHistoryDrawsEveryNameInAColourThatReadsOnPaperAndThePanelKeepsItsOwn) {
    GetCityData::TotalBuyNumByData(GetCityData::findCityData("zangke"), 25);
    sideWindowClass::addNewSideMessage(
        trans("<color=#729EE5>{CityName}</color>的<color=#729EE5>{GoodName}</color>正在促销，购买价格降低",
              {{"CityName", trans("puan")}, {"GoodName", trans("daogu")}}));
    player.frames(2);
    const auto newest = [&](std::string_view lines) { return player.findAll(lines).back().get<engine::Text>().text(); };
    // The panel keeps the colour written in the message; only the history below changes it for
    // paper.
    EXPECT_THAT(newest("sideWindow//PCSideLine"), HasSubstr("<color=#729EE5>"));

    player.click("historyButton");
    const std::vector<engine::Object> rows = player.findAll("messageHistoryWindow//messageLine/message");
    // The loop over the last two rows reads end()[-2], which needs at least two.
    ASSERT_GE(rows.size(), 2U);
    for (const engine::Object row : rows) {
        // 4.5 is the ratio that the web accessibility guidelines ask of normal-sized text.
        EXPECT_GE(lowestContrastOnPaper(row), 4.5f) << row.get<engine::Text>().text();
    }
    for (const engine::Object row : {rows.end()[-2], rows.back()})
        EXPECT_THAT(row.get<engine::Text>().text(), HasSubstr("<b>")) << "The names stay bold.";
    EXPECT_GE(lowestContrastOnPaper(player.findAll("messageHistoryWindow//messageLine/date").back()), 4.5f);
}

TEST_F(Hud, TheMonthsSummarySlidesInOnceAndAgreesWithTheHeader) {
    game().staffData.push_back(generaPeopleClass::generaNewPeople(generaPeopleType::Staff).set(person::salary, 300));
    // This costs 600, so the month comes to 250 - 300 - 600 = -650 with the salary and the income.
    game().eduListID[7] = 3;
    game().totalWugongIncome = 250;
    // Adding nothing leaves the money at 10000 but makes the header work out its text again.
    toolClass::addMoney(0, moneyType::buyGood);
    player.frames(); // The header shows it at the frame's end.
    EXPECT_EQ(player.text("MoneyText"), "10000文(-650/月)");

    player.click("MoneyText");
    player.click("MoneyText"); // Ignored while the panel slides.
    player.seconds(1);
    EXPECT_EQ(player.text("eduCostLabel"), "教育600文");
    EXPECT_EQ(player.text("restMonth"), "结余  -650文");

    player.click("MoneyText");
    player.seconds(1);
    EXPECT_FALSE(player.isShown("dailyCost"));
}

TEST_F(Hud, TheFamilyWindowsPaintingsAreReadAheadAtTheSizeItDrawsThemAndAgainAfterASceneChange) {
    // Returns the bytes of the screenshot, so two views are equal only if their image files match
    // exactly.
    const auto paint = [&](const std::string& name = "shot") {
        const std::filesystem::path file = engine::dataFolder() / (name + ".png");
        player.screenshot(file);
        return files::read(file, 64 << 20);
    };
    // Pictures are asked about only once no window is left to read ahead. The count of turns keeps
    // a read that never ends from hanging the test; the checks on held sizes would then fail.
    const auto readAhead = [] {
        for (int turn = 0; turn < 10'000 && (engine::readWindowsAhead() || engine::pictures::readingAhead()); ++turn)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    const auto openFamilyWindow = [&] {
        player.click("familyButton");
        player.seconds(0.5f);
        return paint("family");
    };
    // The reference picture, taken before this test has read anything ahead.
    const std::string plain = openFamilyWindow();
    player.back();

    const engine::Sprite painting("Image/scene/ancestralHall");
    play::startPreparedGame(player, "zangke");
    // The dropping happens after a frame has been drawn, which is why a screenshot is taken next
    // although its bytes are not used.
    engine::pictures::dropUnusedAfterNextFrame();
    paint();
    // The painting must be gone at this point, or the size found later might be left over from the
    // first opening.
    ASSERT_THAT(engine::pictures::heldLevels(painting), IsEmpty());
    readAhead();
    const std::vector<int> ahead = engine::pictures::heldLevels(painting);
    EXPECT_THAT(ahead, testing::SizeIs(1));
    EXPECT_EQ(openFamilyWindow(), plain) << "laid out ahead, the window is drawn as it was without";
    // A second size would mean that reading ahead had prepared the wrong one and the window had to
    // make its own.
    EXPECT_EQ(engine::pictures::heldLevels(painting), ahead) << "no other size of it is made as the window opens";
    readAhead();
    player.back();

    // As the budget lets go of what has not been drawn for long.
    play::startPreparedGame(player, "zangke");
    engine::pictures::dropUnusedAfterNextFrame();
    paint();
    readAhead();
    // Checked before the window opens, so the painting was read ahead again after the scene change
    // and at the same size.
    EXPECT_EQ(engine::pictures::heldLevels(painting), ahead);
    EXPECT_EQ(openFamilyWindow(), plain);
    EXPECT_EQ(engine::pictures::heldLevels(painting), ahead);
}

} // namespace
