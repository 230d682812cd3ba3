/*
 * Checks the two services of the inn: resting, which trades coins for days and lost fatigue, and
 * calling for recruits, which leads to a picker after a short wait. Robbers, a death and stray
 * clicks break into both, and the tests check that the player ends in the right window and that
 * nothing is charged twice. A paid call draws its recruits into the session's staffList at once,
 * and the picker shows them from there. Helpers open the inn, place a call or stage a robbery; the
 * tests then compare date, money and the top window.
 */
#include "core/rules/calendar.h"
#include "core/rules/city_data.h"
#include "core/rules/ledger.h"
#include "core/rules/people_data.h"
#include "core/rules/static_data.h"
#include "core/rules/world_tables.h"
#include "core/services/dialogue.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/records/cargo.h"
#include "core/state/session.h"
#include "people/rules/inn.h"
#include "people/windows/picker.h"
#include "support/city_visit.h"
#include "support/family.h"
#include "support/firms.h"
#include "support/in_game_test.h"
#include "tasks/rules/task_pools.h"
#include "travel/rules/robbery.h"

#include <gmock/gmock.h>

namespace {

const std::vector<std::string> farewell{"您有休息好吗？欢迎下次再来"};

class Inn : public InGameTest {
protected:
    Inn() : InGameTest({.language = "CN"}) {}

    void askForBeds() {
        enterService(player, "KezhanButton");
        player.click("SleepButton");
    }

    // The sleeping window closes by itself when the last night is over.
    void sleepItOut() {
        player.waitUntil([&] { return !player.isShown("KezhanSleepingWindow"); }, "the morning");
    }
};

// Two people sleep here, the head and the guard, at 50 coins a night each. Fatigue falls by 10 a
// night, so 75 needs 8 nights and costs 800. From day 28 the new month starts on day 32, 4 nights
// away.
TEST_F(Inn, ARestOfChosenDaysCrossesTheMonthAndTheOffersAreMadeAnew) {
    game().date = 28;
    game().PilaoValueFloat = 75;
    game().HuweiID = hireClerk(10).get(person::ID);
    askForBeds();
    EXPECT_EQ(player.text("Quanhuifu/NeedText"), "需要8天 铜钱800文");
    EXPECT_EQ(player.text("NextMonth/NeedText"), "需要4天 铜钱400文");

    player.click("ZhidingDays");
    player.slide("Slider", 5);
    // Five from the slider and one press make six nights.
    player.click("plusButton");
    player.click("OKButton");
    // A right click during the rest must not cut it short; the sums below count the full six
    // nights.
    player.rightClick();
    sleepItOut();
    EXPECT_EQ(readDialogue(), farewell);
    // Day 28 plus 6 is day 34, and January's 31 days make that the third of the second month.
    EXPECT_EQ(dateTextClass::returnYMDInt(game().date), (CalendarDate{0, 2, 3}));
    EXPECT_EQ(game().money, 10'000 - 6 * 50 * 2);
    EXPECT_EQ(game().PilaoValueFloat, 15);
    EXPECT_TRUE(game().gamePause);
    // The offer is worked out again from the 15 points of fatigue left, which need 2 nights.
    EXPECT_EQ(player.text("Quanhuifu/NeedText"), "需要2天 铜钱200文");

    player.back();
    EXPECT_TRUE(player.canClick("SleepButton"));
}

// The whole stay is paid in advance: 31 nights at 50 are 1,550. Leaving ends it on day 3, one day
// after the night already begun, and gives nothing back.
TEST_F(Inn, LeavingEarlyPassesOneMoreDayAndForfeitsTheRest) {
    askForBeds();
    player.click("Quanhuifu");
    EXPECT_EQ(game().date, 1) << "without fatigue there is no full rest";

    player.click("NextMonth");
    player.click("EndButton");
    EXPECT_EQ(readDialogue(), farewell);
    // Time enough for further nights to pass if the rest were still running.
    player.seconds(1);
    EXPECT_EQ(game().date, 3);
    EXPECT_EQ(game().money, 10'000 - 31 * 50);
}

// Fatigue of 5 needs a single night. Leaving during it must not add the extra day, so the date is
// 2, and the farewell is said once although both the click and the last night end the rest.
TEST_F(Inn, LeavingOnTheLastDayEndsTheRestOnce) {
    game().PilaoValueFloat = 5;
    askForBeds();
    player.click("Quanhuifu");
    player.click("EndButton");
    EXPECT_EQ(readDialogue(), farewell);
    EXPECT_EQ(game().date, 2);
    EXPECT_EQ(backButtonClass::topWindow().name(), "KeZhanSleepWindow");
}

// Day 1 opens a leap year. Its second month runs from day 32 to 60, so 29 days remain from its
// first day, and the next year starts on day 367, 7 days after 360.
TEST_F(Inn, TheRestUntilNextMonthCountsAcrossTheYear) {
    for (const auto& [date, days] : {std::pair{31, 1}, {32, 29}, {360, 7}}) {
        game().date = date;
        EXPECT_EQ(KeZhanSleepWindowClass::daysToNextMonth(), days) << date;
    }
}

TEST_F(Inn, NothingIsSoldOnCredit) {
    // Leaves 10 coins, too few for one night or for a call.
    toolClass::addMoney(-9'990, moneyType::buyGood);
    askForBeds();
    player.click("NextMonth");
    EXPECT_EQ(closeAlerts(), std::vector<std::string>{trans("银两不足")});
    player.back();
    // The first click opens the recruiting window, the second places the call.
    player.click("ZhaomuButton");
    player.click("ZhaomuButton");
    EXPECT_EQ(closeAlerts(), std::vector<std::string>{trans("银两不足")});
    EXPECT_EQ(game().money, 10);
    EXPECT_TRUE(session().people.staffList.empty());
}

// Leaving takes the rest from day 30 to day 32, across the turn of the month, where the old and
// weak head dies. The question about the heir must come up without the rest window beneath it.
TEST_F(Inn, AHeadWhoDiesOnTheLastNightLeavesNoRestWindowToReturnTo) {
    // Somebody has to be there to inherit, or there would be no choice of heir.
    giveSpouse();
    game().date = 30;
    const Record head = dataToolClass::returnBossData().set(person::born, -100 * 365).set(person::healthy, 1);
    game().PilaoValueFloat = 50;
    askForBeds();
    player.click("Quanhuifu");
    player.click("EndButton");
    ASSERT_TRUE(head.get(person::dead));
    const std::vector<std::string> told = readMessages();
    EXPECT_THAT(told, testing::Contains(testing::HasSubstr("选择继承人")));
    EXPECT_FALSE(player.isShown("KeZhanSleepWindow"));
    EXPECT_TRUE(player.isShown("choosePeopleWindow"));
}

// The clicks and calls after the payment try to disturb the wait. The picker must still open with
// the recruits already drawn.
TEST_F(Inn, APaidCallLeadsToThePickerWhateverThePlayerPressesMeanwhile) {
    enterService(player, "KezhanButton");
    player.click("ZhaomuButton");
    player.click("ZhaomuButton");
    EXPECT_EQ(game().money, 5'000);
    EXPECT_THAT(session().people.staffList.size(), testing::AnyOf(3u, 4u, 5u));
    player.rightClick();
    peopleWindowClass::addNewPeopleSay("OK");
    peopleWindowClass::openPeopleWindow();
    player.seconds(2);
    readDialogue();

    // A hired recruit leaves the list, so the first entry is another person the second time. At
    // least three have come, so two can be hired.
    for (int hired = 0; hired < 2; ++hired) {
        player.click("choosePeopleWindow//Scroll View/Viewport/Content/*[0]");
        player.click("chooseButton");
        readMessages();
    }
    EXPECT_EQ(game().staffData.size(), 2u);
    player.back();
    EXPECT_EQ(backButtonClass::topWindow().name(), "KezhanZhaomuWindow");
    closeButtonClass::closeButtonFuncStatic();
    player.seconds(1);
    // The call is over once everything is closed; the picker must not come back by itself.
    EXPECT_FALSE(isAnyWindowOpen());
}

// Places a call while time is running, so robbers can stop the caravan during the wait or over the
// open picker. The robbery takes the screen, and afterwards the recruits who were paid for must
// still be there to choose.
class RobbedAtTheInn : public Inn {
protected:
    void callForRecruits() {
        game().title = 0;
        // Gives the caravan something to hand over when the robbers ask for goods.
        game()
            .playerGoodsData.emplace_back()
            .set(cargo::goodName, "dami")
            .set(cargo::goodCount, 10)
            .set(cargo::goodCost, 3000);
        // Far below the point where robbers appear, so they cannot come before a test calls them.
        session().run.robberLoopTimes = -10'000;
        // Time has to run, since the robbers' counter stands still while the game is paused.
        player.click("NormalSpeed");
        player.seconds(0.5f); // The camera glides to the caravan.
        enterService(player, "KezhanButton");
        player.click("ZhaomuButton");
        player.click("ZhaomuButton");
    }

    /// Robbers stop the caravan, and the player reads their line after so long and gives in.
    void robbed(float reading) {
        session().run.robberLoopTimes = 115; // They are a few running frames away.
        player.waitUntil(isMessageShowing, "the robbers");
        player.seconds(reading);
        readDialogue();
        player.click("giveGoodButton");
        closeAlerts();
    }

    void hireFirst() {
        // Half of the 10,000 coins went to the call. The robbery must neither take cash nor charge
        // the call again.
        EXPECT_EQ(game().money, 5'000);
        const Record first = session().people.staffList.front();
        player.waitUntil([&] { return player.isShown("choosePeopleWindow"); }, "the recruits");
        // The recruit is looked up by name, so the choice does not depend on the order in the
        // list.
        player.click(player.row("choosePeopleWindow//Scroll View/Viewport/Content", GetPeopleData::Name(first)));
        player.click("chooseButton");
        readMessages();
        ASSERT_EQ(game().staffData.size(), 1u);
        EXPECT_EQ(game().staffData.front().get(person::ID), first.get(person::ID));
        player.back();
        EXPECT_FALSE(isAnyWindowOpen());
    }
};

// The line is read at once, so the wait for the recruits is still going on when the robbery is
// over.
TEST_F(RobbedAtTheInn, WhoReadsTheRobbersAtOnceStillHires) {
    callForRecruits();
    ASSERT_TRUE(player.isShown("recrutingWindow"));
    robbed(0);
    hireFirst();
}

// Two seconds of reading outlast the wait, so the picker falls due while the robbers still hold
// the screen and has to open later.
TEST_F(RobbedAtTheInn, WhoReadsTheRobbersAfterTheWaitStillHires) {
    callForRecruits();
    ASSERT_TRUE(player.isShown("recrutingWindow"));
    robbed(2);
    hireFirst();
}

// Here the picker is already open when the robbers come, and has to be opened a second time.
TEST_F(RobbedAtTheInn, WhileThePickerShowsTheRecruitsComeBack) {
    callForRecruits();
    player.waitUntil([&] { return player.isShown("choosePeopleWindow"); }, "the recruits");
    robbed(0);
    hireFirst();
}

// The player who leaves the picker of the call is done with it, by Back or by closing every window.
TEST_F(RobbedAtTheInn, ThePickerTheRobbersBroughtBackStaysLeft) {
    for (const bool byBack : {true, false}) {
        SCOPED_TRACE(byBack ? "Back" : "close");
        callForRecruits();
        robbed(0);
        player.waitUntil([&] { return player.isShown("choosePeopleWindow"); }, "the recruits");
        byBack ? player.back() : player.click("choosePeopleWindow/titleBar/closeButton");
        // A picker that was only put off would be back within this second.
        player.seconds(1);
        EXPECT_FALSE(isAnyWindowOpen());
        // Pays for the call of the second round.
        game().money = 10'000;
    }
}

// Once the list is empty nobody is left to show, so the robbery must not bring the picker back.
// The large sum is there so that no hiring fails for lack of money.
TEST_F(RobbedAtTheInn, ACallWhoseRecruitsAreAllHiredIsNotShownAgain) {
    callForRecruits();
    player.waitUntil([&] { return player.isShown("choosePeopleWindow"); }, "the recruits");
    game().money = 1'000'000;
    while (!session().people.staffList.empty()) {
        player.click("choosePeopleWindow//Scroll View/Viewport/Content/*[0]");
        player.click("chooseButton");
        readMessages();
    }
    robbed(0);
    player.seconds(1);
    EXPECT_FALSE(isAnyWindowOpen());
}

// The choice of an heir uses the same picker window as the recruits. After the heir is confirmed
// the window must return with its earlier purpose and list.
TEST_F(RobbedAtTheInn, AHeirChosenWhileThePickerShowsFindsTheRecruitsAgain) {
    const Record spouse = giveSpouse();
    callForRecruits();
    player.waitUntil([&] { return player.isShown("choosePeopleWindow"); }, "the recruits");
    // The turn of the month is near, and with it the death of a head of a hundred years with
    // health 1.
    game().date = 29;
    dataToolClass::returnBossData().set(person::born, -100 * 365).set(person::healthy, 1);
    player.waitUntil(isMessageShowing, "the death");
    EXPECT_THAT(readMessages(), testing::Contains(testing::HasSubstr("选择继承人")));
    player.click(player.row("choosePeopleWindow//Scroll View/Viewport/Content", GetPeopleData::Name(spouse)));
    player.click("chooseButton");
    player.click("comfirmWindow/OKButton");
    closeAlerts();
    ASSERT_EQ(game().bossID, spouse.get(person::ID));
    player.waitUntil([&] { return player.isShown("choosePeopleWindow") && !isMessageShowing(); }, "the recruits");
    // The window's name is the same for both uses, so only its mode tells that these are the
    // recruits.
    EXPECT_EQ(choosePeopleWindowClass::shownMode(), choosePeopleTypeEnum::ZhaomuGugong);
}

// Returns the first city of that rank, or an empty string if there is none; a caller has to check
// for that.
std::string cityOfRank(std::string_view rank) {
    for (const std::string& city : GeneraRenwuClass2_0::allCityList)
        if (GetCityData::RankByName(city) == rank)
            return city;
    return {};
}

// The fee the notice quotes is the fee charged, and those who answer are as able as the city is large.
TEST_F(Inn, ACallChargesItsQuoteAndDrawsAtTheCitysLevel) {
    using namespace KezhanZhaomuWindowClass;
    for (const auto& [rank, level] :
         {std::pair{"cun", 1}, std::pair{"zhen", 2}, std::pair{"xian", 3}, std::pair{"jun", 4}, std::pair{"zhou", 5}}) {
        SCOPED_TRACE(rank);
        const RecruitArgs args{cityOfRank(rank)};
        ASSERT_FALSE(args.city.empty());
        // Exactly the fee, so a charge above the quote would be refused and a lower one would
        // leave coins over.
        game().money = static_cast<float>(staticData::recruitCostLv[level]);
        const Checked<RecruitQuote> quote = checkRecruit(args);
        ASSERT_TRUE(quote);
        EXPECT_EQ(quote->recruitLv, level);
        EXPECT_EQ(quote->Cost, staticData::recruitCostLv[level]);
        const Checked<RecruitQuote> call = doRecruit(args);
        ASSERT_TRUE(call) << call.refusal().text;
        EXPECT_EQ(game().money, 0);
        EXPECT_TRUE(session().people.recruitsOnTheirWay);
        // The calls follow one another in the same game, and still at most five are listed: a new
        // call replaces the earlier recruits.
        EXPECT_THAT(session().people.staffList.size(), testing::AllOf(testing::Ge(3u), testing::Le(5u)));
        // Level 1 gives 20 and so at least 18, level 5 gives 40 and at least 36. The lower bound
        // is 90% rounded down, and 50 is the ceiling at any level.
        const int aptitude = 15 + 5 * level;
        for (const Record& recruit : session().people.staffList)
            EXPECT_THAT(recruit.get(person::Wuxing), testing::AllOf(testing::Ge(aptitude * 9 / 10), testing::Le(50)));
    }
}

// Money is one coin short throughout, yet the second and third rows give other reasons, so
// browsing and the capital are checked before the cash.
TEST_F(Inn, ACallRefusedChargesAndDrawsNothing) {
    using namespace KezhanZhaomuWindowClass;
    const RecruitArgs village{cityOfRank("cun")};
    game().money = staticData::recruitCostLv[1] - 1;
    struct Case {
        RecruitArgs args;
        bool browsing;
        std::string_view refusal;
    };
    for (const Case& row : {Case{village, false, "银两不足"}, Case{village, true, "当前仅为城市浏览模式"},
                            Case{{std::string(staticData::capital)}, false, "长安暂不支持雇工招募"}}) {
        session().map.IsCheckCityInfo = row.browsing;
        const Checked<RecruitQuote> call = doRecruit(row.args);
        ASSERT_FALSE(call);
        EXPECT_EQ(call.refusal().text, row.refusal);
    }
    // Browsing is switched off again before the state is compared with what it was before the
    // refusals.
    session().map.IsCheckCityInfo = false;
    EXPECT_EQ(game().money, staticData::recruitCostLv[1] - 1);
    EXPECT_TRUE(session().people.staffList.empty());
    EXPECT_FALSE(session().people.recruitsOnTheirWay);
}

// The recruits are kept in the session and not in the saved game, so starting another game has to
// clear them.
TEST_F(Inn, RecruitsDoNotOutliveTheirGame) {
    KezhanZhaomuWindowClass::generaStaffPeople(1);
    ASSERT_FALSE(session().people.staffList.empty());
    play::startPreparedGame(player);
    EXPECT_TRUE(session().people.staffList.empty());
}

} // namespace
