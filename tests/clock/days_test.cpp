/*
 * Checks how days pass and what their passing brings: wages, restocking, the yearly books,
 * autosaves, prices, countdowns and births. Some tests press the speed buttons and let simulated
 * seconds run, while others call `timeAddOneFunc` with a number of days to make one long tick.
 * Most set up `game()` directly and then compare either that state or the texts and shapes on the
 * screen.
 */
#include "clock/rules/countdowns.h"
#include "clock/rules/day_tick.h"
#include "clock/rules/market_refresh.h"
#include "core/rules/ledger.h"
#include "core/rules/lookups.h"
#include "core/rules/run_state.h"
#include "core/services/alerts.h"
#include "core/services/dialogue.h"
#include "core/services/storage/save_files.h"
#include "core/services/texts.h"
#include "core/state/game_data.h"
#include "core/state/records/city.h"
#include "core/state/records/person.h"
#include "core/state/session.h"
#include "core/state/settings.h"
#include "engine/platform/random.h"
#include "engine/ui/box.h"
#include "engine/ui/scroll_list.h"
#include "people/rules/new_people.h"
#include "support/in_game_test.h"

namespace {

using timeAddOne::timeAddOneFunc;

class Days : public InGameTest {
protected:
    int daysPassingIn(float seconds) {
        const int before = game().date;
        player.seconds(seconds);
        return game().date - before;
    }

    // The tests write through the returned record and read the change back with a new call, so it
    // has to refer to the city's own data.
    static Record rice() { return dataToolClass::findCityData("zangke").get(city::goods).front(); }
};

TEST_F(Days, PassAtTheChosenSpeedAndNotUnderAMessage) {
    EXPECT_EQ(daysPassingIn(2), 0);
    player.click("NormalSpeed");
    // Normal speed makes about 2 days a second and high speed about 6. The tolerance of 1 allows
    // for a day that turns at the edge of the measured time.
    EXPECT_NEAR(daysPassingIn(4), 8, 1);
    player.click("HighSpeed");
    EXPECT_NEAR(daysPassingIn(2), 12, 1);

    showAlert("wait");
    EXPECT_EQ(daysPassingIn(2), 0);
    // The alert has to go first, or it could be what stops the clock in the check of the dialogue.
    closeAlerts();
    peopleWindowClass::addNewPeopleSay("listen");
    peopleWindowClass::openPeopleWindow();
    EXPECT_EQ(daysPassingIn(2), 0);
    readDialogue();
    player.seconds(0.2f);
    player.click("PauseButton");
    EXPECT_EQ(daysPassingIn(2), 0);
}

TEST_F(Days, AnActivityResumesTheSpeedItFoundButNeverThePlayersStop) {
    player.click("HighSpeed");
    ActivityPause outer;
    ActivityPause inner;
    outer.begin();
    inner.begin();
    // Ending the inner pause must not start the clock while the outer one lasts; only the last end
    // brings back speed 6.
    inner.end();
    EXPECT_TRUE(game().gamePause);
    outer.end();
    EXPECT_EQ(game().gameSpeed, 6);
    EXPECT_FALSE(game().gamePause);

    // Here the player stopped the clock before the pause began, so resuming must leave it stopped.
    player.click("PauseButton");
    controlButtonClass::pauseGame();
    controlButtonClass::resumeGame();
    EXPECT_TRUE(game().gamePause);
}

TEST_F(Days, NewYearPaysWagesRestocksRollsTheBooksAndSaves) {
    // Day 365 is December 31, so waiting for day 367 carries the game past the whole of New Year's
    // Day.
    game().date = 365;
    game().staffData.push_back(generaPeopleClass::generaNewPeople(generaPeopleType::Staff).set(person::salary, 300));
    // Set low so that the 50 expected below can only come from restocking.
    rice().set(cityGood::inventory, 3);
    player.click("NormalSpeed");
    player.waitUntil([] { return game().date == 367; });
    readMessages();
    player.seconds(0.2f);
    player.click("PauseButton");

    EXPECT_GE(rice().get(cityGood::inventory), 50);
    EXPECT_TRUE(storage::slotExists(0));
    player.click("zhangBenButton");
    EXPECT_EQ(player.text("year/bar/value"), "9700文");
    player.click("page2Slider");
    // The wage is the only entry in the books, so the cost of 300 is also the year's total, as a
    // loss.
    EXPECT_EQ(player.text("staffCostLabel"), "300文");
    EXPECT_EQ(player.text("totalLabel"), "-300文");
}

TEST_F(Days, TheChartHasNoBarForAYearInDebt) {
    game().pastYearAssest = {100, -50, 400};
    player.click("zhangBenButton");
    std::vector<float> heights;
    for (const engine::Object bar : player.findAll("year/bar"))
        heights.push_back(bar.get<engine::Box>().size().y);
    // Bars are scaled to the best year: 400 gets the full 165, 100 gets a quarter of it, 41.25, as
    // a whole 41, and -50 gets 0 instead of a negative height.
    EXPECT_THAT(heights, testing::ElementsAre(41, 0, 165));
}

TEST_F(Days, TheChartOpensOnTheLatestYears) {
    game().pastYearAssest.assign(40, 1000);
    player.click("zhangBenButton");
    const auto& chart = player.find("page0/Scroll View").get<engine::ScrollList>();
    // Forty years must be wider than the view; otherwise range and offset could both be 0 and the
    // next check would prove nothing.
    EXPECT_GT(chart.range().x, 0);
    EXPECT_EQ(chart.offset().x, chart.range().x);
}

TEST_F(Days, AutosaveFollowsItsInterval) {
    struct Case {
        const char* interval;
        int from;
        bool saves;
    };
    // Each tick is thirty days long; day 20 is January 20 and day 51 is February 20.
    for (const auto& [interval, from, saves] : {Case{"3month", 20, false},
                                                {"3month", 51, true},
                                                {"6month", 51, false},
                                                {"month", 20, true},
                                                {"year", 51, false},
                                                {"none", 360, false}}) {
        // A file left by the case before would pass for a save of this one.
        std::filesystem::remove(storage::slotFile(0));
        CoverClass::sysData.autoSave = interval;
        game().date = from;
        timeAddOneFunc(30);
        EXPECT_EQ(storage::slotExists(0), saves) << interval << " from day " << from;
    }
}

TEST_F(Days, PricesDriftTowardTheBaseAndCutsFadeOncePerGood) {
    const int base = staticData::goodsBaseValue("daogu");
    StringFloatMap& cuts = dataToolClass::findCityData("zangke").edit(city::priceMinusDic);
    cuts["zhi"] = 10;
    cuts["li"] = -5;
    rice().set(cityGood::value, base * 3).set(cityGood::inventory, 7);
    // Fixes the random part of the price change, so that an exact value can be expected.
    engine::biasRandom(engine::RandomBias::highest);
    timeAddOne::refreshCityInventory(4);

    EXPECT_EQ(rice().get(cityGood::value), base * 2);
    EXPECT_EQ(rice().get(cityGood::inventory), 7);
    // One fade takes 10 to 8.4. Were it repeated for each good of the city, the figure would be
    // lower. The negative cut does not fade in steps but ends at 0.
    EXPECT_FLOAT_EQ(cuts["zhi"], 8.4f);
    EXPECT_EQ(cuts["li"], 0);
}

TEST_F(Days, CountdownsShowTheirDaysAndBecomeEventsInOrder) {
    // Both counts end on the same tick, so the order of the events can only come from the order in
    // which they were added. A count of 3 shows 1 day left after the first tick and turns into an
    // event on the second.
    CountDaysClass::AddNewCount(CountDayType::AllCelueZaoyao, 3, "guilin", "longyan");
    CountDaysClass::AddNewCount(CountDayType::YongjinLv, 3);
    timeAddOneFunc(1);
    player.frames();
    EXPECT_TRUE(sees(player, "商号研学还有1天"));

    timeAddOneFunc(1);
    ASSERT_EQ(game().EventData.size(), 2);
    EXPECT_EQ(game().EventData.front().get(datedEvent::Type), "AllCelueZaoyao");
    EXPECT_EQ(session().clock.LastCelueData.get(countdown::City), "guilin");
    EXPECT_TRUE(game().CountDaysData.empty());
}

TEST_F(Days, AFestivalThatALongTickHasEndedIsStillNamed) {
    CountDaysClass::AddNewCount(CountDayType::Jieri, 5, "", "qiaoshoujie");
    // The tick runs 5 days past the end of the festival, yet exactly one alert must appear, with
    // its name.
    timeAddOneFunc(10);
    player.frames();
    EXPECT_THAT(closeAlerts(), testing::ElementsAre(trans("qiaoshoujie") + "已结束"));
}

TEST_F(Days, TheDeadBearNoChildren) {
    const Record mother = generaPeopleClass::generaNewPeople(generaPeopleType::Couple, "female");
    game().familyData.push_back(mother.set(person::huaiyun, 2).set(person::dead, true));
    game().huaiyunIDList = {mother.get(person::ID)};
    timeAddOneFunc(1);
    // The two are the mother and the member who was there before; a birth would make three. Her ID
    // must leave the list all the same.
    EXPECT_EQ(game().familyData.size(), 2);
    EXPECT_TRUE(game().huaiyunIDList.empty());
}

} // namespace
