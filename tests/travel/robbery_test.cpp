/*
 * Plays out robbers' raids through the game's own windows and checks when they come and what each
 * answer costs. The fixture loads two lots of cargo, and a shared helper brings on a raid and
 * stops at the choice between fighting, paying and handing over goods. Results are read back from
 * cargo, money and alerts. A fight draws a random number, so its outcome has to be scripted before
 * the battle button is clicked.
 */
#include "travel/rules/robbery.h"

#include "app/presenter.h"
#include "core/rules/map_nodes.h"
#include "core/rules/world_tables.h"
#include "core/services/window_stack.h"
#include "core/state/records/cargo.h"
#include "core/state/session.h"
#include "engine/platform/random.h"
#include "support/carts.h"
#include "support/in_game_test.h"
#include "travel/rules/journey.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void carry(const char* good, int count, int cost) {
    game()
        .playerGoodsData.emplace_back()
        .set(cargo::goodName, good)
        .set(cargo::goodCount, count)
        .set(cargo::goodCost, cost);
}

std::vector<int> unitsCarried() {
    std::vector<int> units;
    for (const Record& lot : game().playerGoodsData)
        units.push_back(lot.get(cargo::goodCount));
    return units;
}

class Robbery : public InGameTest {
protected:
    Robbery() {
        // The lots hold 8 units, worth 9003 and 14995. Neither value divides by four, so the tests
        // can see how shares are rounded.
        carry("dami", 3, 3001);
        carry("huasheng", 5, 2999);
    }

    void runIntoRobbers() {
        game().title = 0;
        // The first raid comes on check 120, so this leaves only a few frames to wait.
        session().run.robberLoopTimes = 115;
        player.key("space");
        player.waitUntil(isMessageShowing, "the robbers");
        readDialogue();
    }

    std::vector<std::string> fight() {
        player.click("battleButton");
        player.waitUntil(isMessageShowing, "the end of the fight");
        return closeAlerts();
    }
};

TEST_F(Robbery, SparesTheUntitledAndWaitsBetweenRaids) {
    const auto framesUntilRaid = [&] {
        // Counts the checks up to the raid; 1000 means that none came.
        int frames = 0;
        for (; frames < 1000 && !isMessageShowing(); ++frames) {
            robberClass::robberCheck();
            app::present();
        }
        readDialogue();
        return frames;
    };
    EXPECT_EQ(robberClass::calJiefeiFocus(), 6);
    EXPECT_EQ(framesUntilRaid(), 1000);
    // The 1000 frames before this must not count towards the raid, or it would come sooner than
    // 120.
    game().title = 0;
    EXPECT_EQ(framesUntilRaid(), 120);
    EXPECT_EQ(framesUntilRaid(), 920);

    // Leaving for another game gives them no new start: their count lasts as long as the program runs.
    replaceSession();
    EXPECT_EQ(framesUntilRaid(), 920);
}

TEST_F(Robbery, HoldTheDaysAndTheCaravanUntilTheyAreAnswered) {
    game().title = 0;
    session().run.robberLoopTimes = 115;
    player.tap("guilin");
    player.seconds(0.2f);
    player.tap("MoveButton");
    player.waitUntil(isMessageShowing, "the robbers");
    readDialogue();

    // Longer than the whole way takes at normal speed.
    const float wholeWay = mapDistance("zangke", "guilin");
    const int day = game().date;
    const engine::Vec3 where = playerMoveClass::caravanPosition();
    const auto standsStill = [&](const char* view) {
        player.seconds(wholeWay);
        EXPECT_TRUE(player.isShown(view)) << view;
        EXPECT_FALSE(isMessageShowing()) << view;
        EXPECT_EQ(game().date, day) << view;
        EXPECT_EQ(playerMoveClass::caravanPosition(), where) << view;
    };
    standsStill("robWindow");
    player.click("cargoButton");
    standsStill("goodMenuWindow");
    player.back();
    standsStill("robWindow");
    // A draw has to be below the win rate to win, so this is the smallest one that loses.
    engine::scriptRandomInts({robWindowClass::returnRobWinRate()});
    player.click("battleButton");
    player.seconds(1);
    EXPECT_TRUE(player.isShown("battleingWindow"));
    EXPECT_EQ(game().date, day);

    player.waitUntil(isMessageShowing, "the end of the fight");
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("不敌劫匪")));
    EXPECT_THAT(unitsCarried(), ElementsAre(4));
    game().title = -1; // no second raid on the rest of the way
    player.waitUntil([] { return !game().canMove; }, "the caravan to arrive", 60);
    EXPECT_EQ(game().playerInCity, "guilin");
}

TEST_F(Robbery, PayingCostsAQuarterOfEachLot) {
    runIntoRobbers();
    player.rightClick();
    // Each lot's quarter is rounded down by itself: 9003 / 4 gives 2250 and 14995 / 4 gives 3748,
    // together 5998. This purse is one coin short.
    game().money = 5997;
    player.click("giveMoneyButton");
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("铜钱不足")));

    game().money = 6000;
    player.click("giveMoneyButton");
    closeAlerts();
    EXPECT_EQ(game().money, 6000 - 2250 - 3748);
    EXPECT_THAT(unitsCarried(), ElementsAre(3, 5));
    EXPECT_EQ(backButtonClass::topWindow(), engine::Object());
}

TEST_F(Robbery, GivingInCostsAQuarterOfTheUnits) {
    runIntoRobbers();
    player.click("cargoButton");
    player.back();
    player.click("giveGoodButton");
    closeAlerts();
    // A quarter of 8 units is 2, taken from the first lot alone.
    EXPECT_THAT(unitsCarried(), ElementsAre(1, 5));
    EXPECT_FALSE(isAnyWindowOpen());
}

TEST_F(Robbery, ALostFightCostsHalf) {
    runIntoRobbers();
    engine::scriptRandomInts({robWindowClass::returnRobWinRate()});
    EXPECT_THAT(fight(), ElementsAre(HasSubstr("不敌劫匪")));
    // Half of 8 units is 4: the first lot gives its 3 and leaves the list, the second gives 1.
    EXPECT_THAT(unitsCarried(), ElementsAre(4));
}

TEST_F(Robbery, LootThatDoesNotFitIsSoldOnTheSpot) {
    runIntoRobbers();
    engine::scriptRandomInts({0});
    EXPECT_THAT(fight(), ElementsAre(HasSubstr("抱头鼠窜"), HasSubstr("500"), HasSubstr("原地售卖")));
    // The starting 10000 and the 500 won make 10500, so anything above that comes from selling
    // loot.
    EXPECT_GT(game().money, 10500);
    EXPECT_THAT(unitsCarried(), ElementsAre(3, 5));
}

} // namespace
