/*
 * Tests the two task generators: the boards of the cities with their letter, requests for goods
 * and prizes, and the legacy lists with their fixed first task and their fame. The tests start
 * from a prepared game, call the generators directly, and read the records from the game or from a
 * board of their own. The last one goes through the refresh window, with an advertisement service
 * that it swaps halfway.
 */
#include "core/rules/city_data.h"
#include "core/rules/map_nodes.h"
#include "core/rules/world_tables.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/records/legacy_task.h"
#include "core/state/records/task.h"
#include "engine/platform/ads.h"
#include "engine/platform/random.h"
#include "market/rules/city_records.h"
#include "support/in_game_test.h"
#include "tasks/legacy/first_generator.h"
#include "tasks/rules/board.h"
#include "tasks/rules/generator.h"
#include "tasks/rules/task_pools.h"
#include "tasks/rules/task_record.h"

namespace {

using namespace GeneraRenwuClass2_0;
using testing::Contains;
using testing::ElementsAre;

using Boards = InGameTest;

TEST_F(Boards, EachHoldsALetterInRangeAndThreeGoodsThatTheCityLacks) {
    generaNewRenwu(); // The first boards were filled before there was a home city.
    for (const std::string& cityName : allCityList) {
        SCOPED_TRACE(cityName);
        const RecordList board = tasks::boardOf(cityName);
        // The letter stands at index 0 and the three requests after it. A wrong size ends the test
        // here, before those indices are used.
        ASSERT_EQ(board.size(), 4);
        const int homeBonus = cityName == "zangke" ? 1 : 0;

        const float distance = mapDistance(cityName, board[0].get(task::Target));
        EXPECT_TRUE(distance > 0 && distance <= 100);
        // The distance loses its fraction before it is multiplied: 20.9 pays 1000, not 1045.
        EXPECT_EQ(board[0].get(task::Award).at("Money"), static_cast<int>(distance) * 50);
        // Each threshold reached adds one. A letter over a distance of 45 earns 1 + 1 + 1 = 3, and
        // 4 if it is written in the home city.
        EXPECT_EQ(board[0].get(task::Award).at("Gongxian"), 1 + (distance >= 20) + (distance >= 45) + homeBonus);

        for (const Record& request : std::span(board).subspan(1)) {
            const std::string& good = request.get(task::NeedGood);
            const int units = request.get(task::NeedNum);
            EXPECT_THAT(addCityData::CityGoodReferen.at(cityName), testing::Not(Contains(good)));
            EXPECT_EQ(request.get(task::Award).at("Money"), units * staticData::goodsBaseValue(good) * 3);
            // Whole threes count: 7 units earn 2, before the bonus of the home city.
            EXPECT_EQ(request.get(task::Award).at("Gongxian"), units / 3 + homeBonus);
        }
    }
    // Changan stays without a board, so it cannot be among the cities of the loop, where four
    // tasks are demanded.
    EXPECT_TRUE(tasks::boardOf("changan").empty());
}

TEST_F(Boards, ThePrizeFollowsTheRollAndAVillageHasNoTreasure) {
    struct Case {
        const char* rank;
        float roll;
        bool treasure, item;
    };
    // The rolls stand on both sides of the limits. In a "jun", 8.9 still brings a treasure, 9
    // brings nothing, 10 and 30.9 bring an item, and 31 nothing again. In a "cun", a roll of 1
    // brings neither.
    for (const Case& each :
         {Case{"jun", 8.9f, true, false}, Case{"jun", 9, false, false}, Case{"jun", 10, false, true},
          Case{"jun", 30.9f, false, true}, Case{"jun", 31, false, false}, Case{"cun", 1, false, false}}) {
        // A new board for each case keeps the request under test at index 0.
        RecordList board;
        engine::scriptRandomFloats({each.roll});
        generaRandomGood(board, each.rank, 0, "suzhou");
        EXPECT_EQ(board[0].get(task::BaowuAward) != "none", each.treasure) << each.roll;
        EXPECT_EQ(board[0].get(task::DaojuAward) != "none", each.item) << each.roll;
    }
}

TEST_F(Boards, TheTradeSealCountsOnlyForTasksWrittenWhileItIsOwned) {
    RecordList board;
    GeneraSongXinTask(board, "puan", "zangke");
    game().TeamPropList = {"Shangmaobaoyin"};
    // Both letters get the same two cities, so the seal alone accounts for the difference of 3.
    // The first letter is compared after the seal was gained, and must have kept its lower award.
    GeneraSongXinTask(board, "puan", "zangke");
    EXPECT_EQ(board[1].get(task::Award).at("Gongxian"), board[0].get(task::Award).at("Gongxian") + 3);
}

using FirstGenerator = InGameTest;

TEST_F(FirstGenerator, AlwaysFinishesEvenForAHomeFarFromEveryVillage) {
    game().playerBase = "suiye";
    // Targets are drawn by chance, hence the many rounds. A search that found no village would
    // hang here, and a refresh that added to the old list would break the count of 3.
    for (int round = 0; round < 30; ++round) {
        generaRenwuClass::refreshRenwu();
        ASSERT_EQ(game().zhouRenwuData.size(), 3);
    }
    EXPECT_EQ(game().cunRenwuData.back().get(legacyTask::targetLocation), "lintao");
}

TEST_F(FirstGenerator, FixesTheFirstTaskByTheHomeCityAndSlowsFameAfterAHundred) {
    game().firstTaskFinger = true;
    generaRenwuClass::refreshRenwu();
    EXPECT_THAT(game().cunRenwuData[0].get(legacyTask::goodList), ElementsAre("daogu"));
    EXPECT_EQ(game().cunRenwuData[0].get(legacyTask::targetLocation), "lingling");
    // The flag is not set again, so the second refresh differs from the first by its home city,
    // for which the fixed task pays no money.
    game().playerBase = "longchuan";
    generaRenwuClass::refreshRenwu();
    EXPECT_EQ(game().cunRenwuData[0].get(legacyTask::award).at("money"), 0);

    EXPECT_EQ(generaRenwuClass::fameFor(504'999), 100);
    // This sum is 50,001 larger than the one before and brings a single point more, although the
    // first 504,999 brought a hundred.
    EXPECT_EQ(generaRenwuClass::fameFor(555'000), 101);
}

// Loads whatever is asked for, and reports each showing as skipped by the viewer. The answers come
// through answerLater, so a test has to run some frames before it looks for their effect.
struct SkippedAds : engine::AdService {
    void load(const std::string& unit, engine::AdListener& listener) override {
        answerLater(listener, [unit](auto& to) { to.onAdLoaded(unit); });
    }
    void show(const std::string& unit, engine::AdListener& listener) override {
        answerLater(listener, [unit](auto& to) { to.onAdShowComplete(unit, engine::AdCompletion::skipped); });
    }
};

TEST_F(FirstGenerator, TheAdButtonRecoversFromAFailureAndASkippedAdCounts) {
    const int allowance = game().refreshRenwuTimes;
    windowManagerClass::onlyOpenNewWindow("refreshRenwuComfirmWindow");
    player.click("OKButton");
    player.frames(3);
    EXPECT_THAT(closeAlerts(), ElementsAre(testing::HasSubstr("VPN")));

    engine::setAdService(std::make_shared<SkippedAds>());
    // Nothing opens the window again, so the failed advertisement must have left it in place for a
    // second try.
    player.clickCaption("确 定");
    player.frames(5);
    // The allowance was read before the failure, so one less means that the failed try cost
    // nothing and the skipped one was charged.
    EXPECT_EQ(game().refreshRenwuTimes, allowance - 1);
    EXPECT_EQ(game().xianRenwuData.size(), 3);
    EXPECT_FALSE(isAnyWindowOpen());
}

} // namespace
