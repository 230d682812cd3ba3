/*
 * Tests the city window, exploring, and the list of cities. Fixtures put the caravan into a city
 * by setting the state and opening its window, or open the list from the map, and the tests read
 * back what the interface shows. Finds are made repeatable by scripting the random numbers just
 * before the search that draws them. Records such as a cart or a lot are handles into the game's
 * data, so a change through them takes effect in the game.
 */
#include "core/rules/lookups.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/records/cargo.h"
#include "core/state/records/city.h"
#include "core/state/records/task.h"
#include "core/state/session.h"
#include "engine/platform/random.h"
#include "support/carts.h"
#include "support/in_game_test.h"
#include "travel/rules/exploration.h"
#include "travel/rules/team_props.h"

#include <fmt/format.h>

namespace {

using dataToolClass::findCityData;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class City : public InGameTest {
protected:
    void enter(std::string_view city) {
        // Closing the open window first lets a test enter the same city again and have its marks
        // worked out anew. Both city names are set before the window opens, as it shows the city
        // they name.
        closeButtonClass::closeButtonFuncStatic();
        game().playerInCity = session().map.currentCityName = city;
        game().cityRandomEvent = true;
        windowManagerClass::onlyOpenNewWindow(windowName::cityWindow);
        player.frames();
    }

    std::vector<std::string> explore() {
        player.click("Tansuo");
        // The search takes a while, so the messages are read once one is showing.
        player.waitUntil(isMessageShowing, "the find");
        return readMessages();
    }
};

TEST_F(City, TheCapitalHasItsOwnServicesAndSellsNoCarts) {
    enter("zangke");
    // Seeing the button here first shows that its name is right, so its absence in the capital
    // means something.
    EXPECT_TRUE(player.isShown("homeButton"));
    enter("changan");
    for (const char* absent : {"shichangButton", "firmButton", "Tansuo", "homeButton", "cityInfo/scale"})
        EXPECT_FALSE(player.isShown(absent)) << absent;
    EXPECT_TRUE(player.canClick("JinGongButton"));
    player.click("yizhanButton");
    player.click("BuyButton");
    EXPECT_THAT(closeAlerts(), ElementsAre("长安暂不支持载具购买"));
}

TEST_F(City, MarksWhereATaskCanBeHandedIn) {
    // Of these three tasks just the first is ready: its letter is for the inn of this city. The
    // second goes to another city, and the third wants 3 `dami` while the cart holds 2.
    RecordList& tasks = game().RenwuData2_0;
    tasks.emplace_back().set(task::Type, "SongXin").set(task::Target, "zangke").set(task::TargetPeople, "KezhanBoss");
    tasks.emplace_back().set(task::Type, "SongXin").set(task::Target, "puan").set(task::TargetPeople, "YizhanBoss");
    tasks.emplace_back().set(task::Type, "NeedGood").set(task::GetTask, "zangke");
    tasks.back().set(task::NeedGood, "dami").set(task::NeedNum, 3);
    const Record lot = game().playerGoodsData.emplace_back().set(cargo::goodName, "dami").set(cargo::goodCount, 2);
    enter("zangke");
    EXPECT_THAT(player.findAll("gantanhao"), ElementsAre(player.find("KezhanButton/gantanhao")));

    // The third piece goes into the game's own lot through the handle, and entering again brings
    // the mark for the goods request.
    lot.set(cargo::goodCount, 3);
    enter("zangke");
    EXPECT_TRUE(player.isShown("renwuButton/gantanhao"));
}

TEST_F(City, RefusesInvestingWithoutAPermitAndExploringWhenTired) {
    game().PilaoValueFloat = 91;
    enter("puan");
    player.click("investButton");
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("经商许可文书")));
    player.click("Tansuo");
    EXPECT_THAT(closeAlerts(), ElementsAre("你太疲劳了，无法探索"));
}

class CityInEnglish : public InGameTest {
protected:
    CityInEnglish() : InGameTest({.language = "EN"}) {}
};

TEST_F(CityInEnglish, NamesTheProvincesContributionWithASingleBlank) {
    player.tap("zangke");
    EXPECT_EQ(player.text("cityInfo/Fugongxian/Key"), "Tian Province Contribution");
}

TEST_F(City, ExploringFindsThePropOfTheHomeProvinceForLess) {
    // The contributions of the two cities count together: 79 is not enough, and 79 + 1 = 80 is.
    findCityData("zangke").set(city::GongXian, 79);
    EXPECT_FALSE(TeamPropWindowClass::CanGetNewTeamProp());
    findCityData("yizhou").set(city::GongXian, 1);
    EXPECT_TRUE(TeamPropWindowClass::CanGetNewTeamProp());

    enter("yizhou");
    // Scripted with the window already open, right before the exploration that is to use the roll.
    engine::scriptRandomFloats({3.9f});
    EXPECT_THAT(explore(), Contains("商队护卫力+100%"));
    EXPECT_THAT(game().TeamPropList, ElementsAre("Guangongxiang"));
    // The prop that 80 points allowed has been found, so the same contribution yields no second
    // one.
    EXPECT_FALSE(TeamPropWindowClass::CanGetNewTeamProp());
    // The date starts at 1, so the exploration has taken ten days, with one point of fatigue for
    // each.
    EXPECT_EQ(game().date, 11);
    EXPECT_EQ(game().PilaoValueFloat, 10);
    EXPECT_TRUE(player.canClick("Tansuo"));
}

TEST_F(City, LeavingAnExplorationEarlyCostsNothing) {
    enter("zangke");
    player.click("Tansuo");
    player.seconds(1);
    player.back();
    // Waits on after leaving, so that a search still running would have time to show its find and
    // move the date.
    player.seconds(2);
    EXPECT_EQ(game().date, 1);
    EXPECT_FALSE(isMessageShowing());
}

TEST_F(City, LesserFindsAreMoneyAVoucherOrGoodsThatFit) {
    // Calls the rule without the window. The first roll picks the kind of find, and where there is
    // a second it sets the amount.
    const auto search = [](const std::vector<float>& rolls) {
        engine::scriptRandomFloats(rolls);
        CityTansuoWindowClass::searchCity("zangke");
    };
    const int vouchers = game().RefreshRenwuQuan;
    // The cart gives the goods found by the last of the four searches room to be loaded.
    const Record cart = giveCart("Niu", 15).set(vehicle::Lv, 15);
    search({9.9f});
    search({10, 500.5f});
    search({25});
    search({70, 2.5f});
    EXPECT_EQ(game().money, 10500);
    EXPECT_EQ(game().RefreshRenwuQuan, vouchers + 1);
    const Record lot = game().playerGoodsData.at(0);
    EXPECT_EQ(lot.get(cargo::goodName), findCityData("zangke").get(city::goods)[1].get(cityGood::goodName));
    // The second roll of 2.5 yields two whole pieces.
    EXPECT_EQ(lot.get(cargo::goodCount), 2);

    // Without a cart nothing fits, so a roll for goods leaves the number of lots at one.
    cart.set(vehicle::exist, false);
    search({30, 2.5f});
    EXPECT_EQ(game().playerGoodsData.size(), 1);
}

class CityList : public InGameTest {
protected:
    CityList() {
        // The list opens from the map view that this key brings up, so the order of the two inputs
        // matters.
        player.key("5");
        player.click("emptyWindow//cityListButton");
    }

    std::vector<engine::Object> rows() {
        // Ten frames let the list rebuild after a choice. Rows are looked up afresh on each call,
        // so a test should not keep old ones across a change of filter.
        player.frames(10);
        return player.findAll("cityListLine");
    }
};

TEST_F(CityList, OpensOnTheVillagesAndPutsIslandsOutOfReachLast) {
    for (const engine::Object row : rows())
        EXPECT_EQ(player.text(row["rank"]), player.text(rows().front()["rank"]));
    player.choose("Dropdown2", 0);
    player.click("nearToggle");
    const auto all = rows();
    // The size is asserted because the fixed indices 77 to 79 are read next. Sorted by nearness,
    // the city underfoot comes first with 0 days, and just the last two are out of reach.
    ASSERT_EQ(all.size(), 80);
    EXPECT_EQ(player.text(all.front()["to/Button"]), "0天");
    EXPECT_NE(player.text(all[77]["to/Button"]), "无法抵达");
    EXPECT_EQ(player.text(all[78]["to/Button"]), "无法抵达");
    EXPECT_EQ(player.text(all[79]["to/Button"]), "无法抵达");

    player.choose("Dropdown", 1);
    EXPECT_EQ(rows().size(), 7);
}

TEST_F(CityList, ARowLeadsToItsCityOnTheMapAndBackAgain) {
    player.click(rows().front()["to/Button"]);
    EXPECT_EQ(session().map.touchMode, TouchMode::overlay);
    // One lit city on the map means that the row led to its own city and not to the general view.
    EXPECT_EQ(player.findAll("copyFatherNode/*").size(), 1);
    player.back();
    EXPECT_TRUE(player.canClick("page1Slider"));
    EXPECT_FALSE(player.isShown("blackBg"));
}

TEST_F(CityList, ShowsEachGoodAsItsMarketDoesWhateverThePermitAndTheLevel) {
    const Record market = findCityData("yizhou").set(city::comLv, 5).set(city::allowBuy, false);
    // The contribution is set to exactly what mushrooms need, which tests that the limit itself is
    // enough.
    market.set(city::GongXian, staticData::goodsNeedGongXian("mogu"));
    player.choose("Dropdown2", 5);
    player.click("page1Slider");
    player.frames(10);
    const auto lines = player.findAll("cityGoodInfoLine");
    const auto row =
        std::ranges::find_if(lines, [&](engine::Object line) { return player.text(line["name"]) == trans("yizhou"); });
    // Stops before the iterator is used if the city has no row among the lines.
    ASSERT_NE(row, lines.end());
    std::vector<bool> shown;
    // A place that shows anything other than the locked caption counts as shown.
    for (int place = 0; place < 6; ++place)
        shown.push_back(player.text((*row)[fmt::format("good{0}/Text", place)]) != trans("未解锁"));
    // Wood, azaleas and mushrooms are sold to this contribution; embroidery and the rest need more.
    EXPECT_THAT(shown, ElementsAre(true, true, true, false, false, false));
}

} // namespace
