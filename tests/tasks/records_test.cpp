/*
 * Tests the achievements and the book that shows what was played. The tests of achievements mostly
 * write the figure that counts straight into the game, let seconds pass until the banner is due,
 * and compare the banner, the list of finished ones and the lines of the window. The others fill
 * the game with purchases, dialogues and notices, and page through the book. Several reload the
 * game or restart its scene, to show that what was earned stays earned.
 */
#include "core/rules/people_data.h"
#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/texts.h"
#include "firm/rules/shares.h"
#include "support/carts.h"
#include "support/firms.h"
#include "support/in_game_test.h"
#include "support/market_visit.h"
#include "support/reload.h"
#include "tasks/rules/achievements.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Records : public InGameTest {
protected:
    // The tests compare captions word for word, so the language is fixed for all of them.
    Records() : InGameTest({.language = "EN"}) {}

    /// A spring day of that year.
    static int dayInYear(int year) { return year * 1461 / 4 + 100; }

    /// Half a point above `percent`, as the nation's trade is counted.
    static void holdNationalShare(int percent) {
        const Record entry = giveBranch("zangke");
        const std::string good = GetGoodData::GoodName(GetCityData::findCityData("zangke").get(city::goods)[0]);
        // One good in one city carries the whole share. For 7 percent the factor is 15 / 200, or
        // 7.5 %, so the fraction lost in the cast cannot push the share below 7.
        entry.edit(cityFirm::Zhangkong)[good] = static_cast<int>(firmTool::GlobalMarket() * (2 * percent + 1) / 200);
    }
};

TEST_F(Records, AchievementsAreAnnouncedOneAtATimeAndOnceUntilAReset) {
    engine::setPlatform(engine::Platform::Windows); // which offers the reset
    game().TeamPropList = {"Muchuan"};
    // Both achievements are now due at the same moment, which forces the second to wait for the
    // first.
    game().bargainSuccessTimes = 10;
    player.seconds(3);
    EXPECT_THAT(player.text("achieveBg"), HasSubstr("Collector 1"));
    // Seven seconds in, the list holds the first one alone; four seconds later it holds both.
    player.seconds(4);
    EXPECT_THAT(game().finishedAchieves, ElementsAre("firstHeirloom"));
    player.seconds(4);
    EXPECT_THAT(game().finishedAchieves, ElementsAre("firstHeirloom", "100bargain"));

    saveAndReload(player);
    // The prop and the bargains still meet their conditions after the reload, so it is the saved
    // list that keeps the banner away.
    player.seconds(3);
    EXPECT_FALSE(player.isShown("achieveBg"));
    player.click("achievementButton");
    EXPECT_THAT(player.text("countLabel"), HasSubstr("2/21"));
    EXPECT_THAT(player.text("finishLine[0]"), HasSubstr("Collector 1"));
    EXPECT_TRUE(sees(player, "Obtain 5 caravan props. (1/5)"));

    player.click("SteamAchieveButton");
    // The reset forgets the list but not the deeds, so what is still merited is announced anew.
    player.waitUntil([&] { return player.isShown("achieveBg"); });
}

TEST_F(Records, OnlyWindowsAndMacOfferToResetTheRecord) {
    using enum engine::Platform;
    // The first pair is spelled out because the type of the list is deduced from it; the bare
    // braces then convert to that type.
    for (const auto& [system, offered] : {std::pair{Linux, false}, {Windows, true}, {MacOS, true}}) {
        engine::setPlatform(system);
        // The scene starts again under each system, so that nothing built under the one before is
        // looked at.
        play::restartGameScene(player);
        player.click("achievementButton");
        EXPECT_EQ(player.isShown("SteamAchieveButton"), offered) << static_cast<int>(system);
        player.back();
    }
}

TEST_F(Records, TheShareOfTheNationsTradeIsEarnedAsItsWordsSay) {
    holdNationalShare(7);
    player.seconds(3);
    EXPECT_THAT(player.text("achieveBg"), HasSubstr("A Flying Start"));
    player.click("achievementButton");
    EXPECT_TRUE(sees(player, "Control over 5% of the nation's trade. (earned)"));
    // The 7.5 % held is shown as a whole 7, and falls short of this goal while it passes the one
    // above.
    EXPECT_TRUE(sees(player, "Control over 10% of the nation's trade. (7/10)"));
}

TEST_F(Records, AnOlderGameKeepsWhatItEarnedAndEarnsTheShareItNowHolds) {
    holdNationalShare(7);
    // Older games gave the 10% one at 5%: it stays earned, and the 5% one is earned now.
    game().finishedAchieves = {"setUpAllFirms"};
    play::restartGameScene(player);
    player.seconds(3);
    EXPECT_THAT(player.text("achieveBg"), HasSubstr("A Flying Start"));
    // The old entry keeps its place although its 10 % is not reached, and the new one is added
    // behind it.
    EXPECT_EQ(game().finishedAchieves, (StringList{"setUpAllFirms", "firstChiefFirm"}));
}

TEST_F(Records, TheFinishIsGradedByTheYearsItTook) {
    // A game that was never finished has the same grade as one finished too late.
    EXPECT_EQ(returnAchieveClass::nowValue("finishGameTime"), 0) << "never";
    // The grade counts the limits of 200, 150 and 100 years that were kept. Year 99 gives day
    // 36,259 and year 100 day 36,625, on either side of the 36,525 days in a hundred years, so the
    // grade drops from 3 to 2.
    for (const auto& [year, grade] :
         {std::pair{0, 3}, {1, 3}, {99, 3}, {100, 2}, {149, 2}, {150, 1}, {199, 1}, {200, 0}, {300, 0}}) {
        game().gameFinishDate = dayInYear(year);
        EXPECT_EQ(returnAchieveClass::nowValue("finishGameTime"), grade) << year;
    }
    // The prepared game begins on day 1, so a finish on that day must not pass for no finish at
    // all.
    game().gameFinishDate = 1;
    EXPECT_EQ(returnAchieveClass::nowValue("finishGameTime"), 3) << "the first day";
}

TEST_F(Records, TheGameTimeIsEarnedAsItsWordsSay) {
    game().gameFinishDate = dayInYear(170);
    player.seconds(3);
    EXPECT_THAT(player.text("achieveBg"), HasSubstr("A Name for the Ages"));
    player.click("achievementButton");
    EXPECT_TRUE(sees(player, "Become Quellmark within 200 years. (earned)"));
    EXPECT_TRUE(sees(player, "Become Quellmark within 150 years."));
    EXPECT_FALSE(sees(player, "Become Quellmark within 150 years. (earned)"));
    player.back();
    // This leaves time for another achievement to be recorded, so a list of one shows that no
    // other was due.
    player.seconds(8);
    EXPECT_EQ(game().finishedAchieves, StringList{"finishGameTime1"});
}

TEST_F(Records, AnOlderGameKeepsTheGameTimeItEarnedAndEarnsWhatItNowMerits) {
    // Older games gave "within 200 years" in year 250, and nothing in year 1.
    game().gameFinishDate = dayInYear(250);
    game().finishedAchieves = {"finishGameTime1"};
    play::restartGameScene(player);
    player.seconds(3);
    // Year 250 merits nothing by the present limits, and what is already in the list is not
    // announced again.
    EXPECT_FALSE(player.isShown("achieveBg"));

    // Year 1 keeps all three limits. The first is in the list already, so the other two follow,
    // one after the other.
    game().gameFinishDate = dayInYear(1);
    player.seconds(4);
    EXPECT_THAT(player.text("achieveBg"), HasSubstr("Honored for Generations"));
    player.seconds(8);
    EXPECT_EQ(game().finishedAchieves, (StringList{"finishGameTime1", "finishGameTime2", "finishGameTime3"}));
}

TEST_F(Records, TheBookShowsWhatWasPlayed) {
    giveCart("Niu");
    enterMarket(player);
    player.click("buyLine[0]/buyAllButton");
    readMessages();
    player.click("closeButton");
    // Two pages are needed to try the arrows in both directions.
    peopleWindowClass::addNewPeopleSay({"First", "Second"}, "fulu");
    peopleWindowClass::openPeopleWindow();
    showAlert("A notice");
    // This notice is one of the game's own texts and has a translation, unlike the one before. As
    // the later of the two, it is the one at which the book opens.
    showAlert("载具已全部修理");
    readMessages();

    player.click("tujianButton");
    EXPECT_THAT(player.text("findLabel"), HasSubstr("(1/94)"));
    // The lines count from 0, so this is the last of the 94 goods.
    player.click("goodTujianLine[93]");
    EXPECT_TRUE(player.isShown("whereBuyWindow"));
    player.back();

    player.click("page1Slider");
    EXPECT_TRUE(sees(player, trans("开始你伟大的贸易之旅吧！")));
    player.click("page2Slider");
    player.click("rightArrow");
    EXPECT_EQ(player.text("mainText"), "Second");
    player.click("leftArrow");
    EXPECT_EQ(player.text("mainText"), "First");
    EXPECT_EQ(player.text("peopleName"), trans("fulu") + " Firm");
    player.click("page3Slider");
    EXPECT_EQ(player.text("mainText"), trans("载具已全部修理"));
    // The check above would also pass if trans gave the text back unchanged; the English words
    // rule that out.
    EXPECT_EQ(player.text("mainText"), "All your carts are as good as new.");
    player.click("leftArrow");
    EXPECT_EQ(player.text("mainText"), "A notice");

    player.click("page4Slider");
    EXPECT_EQ(player.findAll("baseDataLine").size(), 20);
    player.click("buyToggle");
    // The purchase at the start of the test is what fills this line.
    EXPECT_THAT(player.text("buysellDataLine"), HasSubstr(trans("daogu")));
    player.click("cityToggle");
    EXPECT_THAT(player.text("baseDataLine"), HasSubstr("Zangke"));
}

// The language is an option of the player, set when the fixture is built, so another language
// needs a fixture of its own.
class RecordsInTraditional : public InGameTest {
protected:
    RecordsInTraditional() : InGameTest({.language = "TC"}) {}
};

TEST_F(RecordsInTraditional, TheNoticesAreReadInTheGamesScript) {
    showAlert("购买了新载具");
    // The notice has to be read first, as it would lie over the button of the book.
    readMessages();
    player.click("tujianButton");
    player.click("page3Slider");
    EXPECT_EQ(player.text("mainText"), "購買了新載具");
}

TEST_F(Records, ADialoguePageOfASaveWhoseSpeakerIsNoNumberKeepsTheLastPortrait) {
    // Builds a dialogue page by hand, so that the speaker's ID can be a text which the game's own
    // calls would not write.
    const auto page = [](std::string_view content, std::string_view id) {
        return DialogueRecord{{std::string(dialogueKey::content), std::string(content)},
                              {std::string(dialogueKey::button), "OK"},
                              {std::string(dialogueKey::peopleName), "none"},
                              {std::string(dialogueKey::Profile), "true"},
                              {std::string(dialogueKey::PeopleID), std::string(id)}};
    };
    game().peopleSayRecord = {page("Mine", std::to_string(game().bossID)), page("Nobody's", "Shen")};
    // The reload sends both pages through the save format, as in a game loaded from a file.
    saveAndReload(player);

    player.click("tujianButton");
    player.click("page2Slider");
    // The book opens at the latest page, so the speaker without a number is met before the book
    // has shown any other.
    EXPECT_EQ(player.text("mainText"), "Nobody's");
    EXPECT_EQ(player.text("pageLabel"), "( 2 /2 )");
    player.click("leftArrow");
    const std::string head = GetPeopleData::Name(dataToolClass::returnBossData());
    EXPECT_EQ(player.text("ProfileModel/peopleName"), head);
    player.click("rightArrow");
    EXPECT_EQ(player.text("mainText"), "Nobody's");
    // The page before put up the head's portrait. "Shen" cannot be read as an ID, so the name
    // stays as it was while the text changes.
    EXPECT_EQ(player.text("ProfileModel/peopleName"), head);
}

} // namespace
