/*
 * Checks what the game tells a player about prices elsewhere: how a price is written against its
 * base, how many days a city is away, and which cities buy or sell a good. The window tests start
 * from a small cargo of rice, ask for its price, and move between list, map and city. Which
 * windows come back afterwards depends on the order in which they were opened, and session state
 * such as the browsing flag has to survive the detour.
 */
#include "core/rules/city_data.h"
#include "core/rules/festival_goods.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "engine/scene/scene.h"
#include "market/legacy/paid_query.h"
#include "market/rules/cargo.h"
#include "market/rules/price_lists.h"
#include "market/windows/cargo_window.h"
#include "market/windows/where_to_buy_window.h"
#include "support/in_game_test.h"
#include "travel/rules/move_speed.h"
#include "travel/rules/routes.h"
#include "travel/rules/travel_days.h"

namespace {

using engine::Vec3;
using testing::HasSubstr;
using namespace whereBuyWinClass;

using PriceTexts = GameTest;

// The percentage has one decimal unless it is whole. 1001 of 2000 is 49.95 percent below and is
// rounded to -50.0%, while 1000 is exactly half and reads -50%. A price equal to the base gets no
// suffix.
TEST_F(PriceTexts, ABuyingPriceShowsItsDistanceFromTheBase) {
    EXPECT_EQ(priceAgainstBase(2000, 2000), "2000");
    EXPECT_EQ(priceAgainstBase(2247, 2000), "2247<color=#FE2E2E>(+12.4%)</color>");
    EXPECT_EQ(priceAgainstBase(1001, 2000), "1001<color=green>(-50.0%)</color>");
    EXPECT_EQ(priceAgainstBase(1000, 2000), "1000<color=green>(-50%)</color>");
}

TEST_F(PriceTexts, ASellingPriceShowsWholePercentsCutTowardZero) {
    using queryResultWindowClass::calValueText;
    // Sign and colour follow the percentage after the cut, not the difference: 995 is half a
    // percent below, which becomes 0 and reads +0%. 985 is 1.5 below and reads -1%.
    EXPECT_EQ(calValueText(995, 1000), "995<color=#FF6B6B>(+0%)</color>");
    EXPECT_EQ(calValueText(985, 1000), "985<color=#61FF9E>(-1%)</color>");
    EXPECT_EQ(calValueText(1999, 1000), "1999<color=#FF6B6B>(+99%)</color>");
    // A base of zero gives +0% and is not divided by.
    EXPECT_EQ(calValueText(500, 0), "500<color=#FF6B6B>(+0%)</color>");
}

class PriceLists : public InGameTest {
protected:
    PriceLists() : InGameTest({.language = "CN"}) { dataToolClass::changePlayerGoodsData("daogu", 4, 500); }

    // Asks about the first good in the cargo, so the fixture's rice has to be aboard. The answer
    // opens as a list or as a map, whichever was used last.
    void askPrice() {
        player.click("goodButton");
        player.click("goodMenuLine/Button");
    }

    // The marks exist only while the map shows a query, so zero means that the map view has been
    // left.
    std::size_t litCities() { return engine::findInScene("bigMap")["copyFatherNode"].children().size(); }

    const Vec3 home = nodePosition("zangke");
};

TEST_F(PriceLists, FarPlacesCallForTheirProps) {
    for (const auto& [city, prop] : {std::pair{"daner", "Muchuan"}, {"qiuci", "Shuihu"}, {"luoxie", "Zhanmao"}}) {
        // Props from earlier passes stay in the team, so this also shows that the boat does not
        // open the second city, nor the first two props the third.
        EXPECT_FALSE(CanArrive(city)) << city;
        game().TeamPropList.emplace_back(prop);
        EXPECT_TRUE(CanArrive(city)) << city;
    }
}

TEST_F(PriceLists, TheBoatOpensTheIslandsToTheCaravanButNotToThePriceQuery) {
    const Vec3 island = nodePosition("daner");
    // Without a boat there is no route, which one function reports as no value and the other as 1
    // day. A result of 1 is therefore no proof that the island can be reached.
    EXPECT_EQ(daysByCaravan(home, island), std::nullopt);
    EXPECT_EQ(calNeedDay(home, island), 1);
    game().TeamPropList.emplace_back("Muchuan");
    EXPECT_GT(calNeedDay(home, island), 1);

    const std::vector<CityPrice> buyers = queryResultWindowClass::buyersOf("daogu", home);
    ASSERT_EQ(buyers.size(), 80U);
    EXPECT_EQ(buyers.front().cityName, "zangke");
    EXPECT_EQ(buyers.front().day, 0);
    // The buyers come nearest first. Even with the boat aboard the last one is given 999 days, so
    // the query still treats the islands as out of reach.
    EXPECT_EQ(buyers.back().day, 999);
}

TEST_F(PriceLists, OnTheRoadTheDaysCountFromTheCaravan) {
    // The path begins with the starting node, so index 1 is the first stop after home.
    const Vec3 next = cityNodeData::calPath(home, nodePosition("guilin"), false, false).at(1);
    // Three tenths of the way along the road, a point that is no node. The days must be counted
    // from there in both directions, not from the nearest city.
    const Vec3 underWay = mix(home, next, 0.3f);
    EXPECT_EQ(daysByLand(underWay, next), travelDays(distance(underWay, next)));
    EXPECT_EQ(daysByLand(underWay, home), travelDays(distance(underWay, home)));
}

TEST_F(PriceLists, TheCargoWindowAddsUpAndHidesItsQueriesFromRobbers) {
    dataToolClass::changePlayerGoodsOnly("zhi", 3);
    player.click("goodButton");
    // Four units at 500 make 2000. The three added by changePlayerGoodsOnly count as goods but
    // bring no cost.
    EXPECT_EQ(player.text("totalInfo/Text"), "商品总数 7     总货值 2000文");
    EXPECT_EQ(player.findAll("goodMenuLine/Button").size(), 2U);
    player.click("goodMenuWindow/titleBar/closeButton");

    // The same window opened for a robbery: it has to be closed first and opened again with the
    // flag, which takes the query buttons away.
    goodMenuWindowClass::openGoodMenuWindow({.fromRob = true});
    EXPECT_FALSE(player.isShown("goodMenuLine/Button"));
    EXPECT_TRUE(player.isShown("goodMenuWindow/titleBar/backButton"));
}

TEST_F(PriceLists, AQueryTurnsIntoAMapAndBackAndRemembersItsMode) {
    askPrice();
    // A query from the cargo window is free, unlike the paid one tested at the end.
    EXPECT_EQ(game().money, 10000);
    player.click("mapButton");
    EXPECT_EQ(litCities(), 80U);
    EXPECT_FALSE(player.isShown("goodMenuWindow"));

    // Back from the map leads to the cargo window and not to the list. The next query then opens
    // as a map straight away, because that mode was used last.
    player.click("emptyWindow/backButton");
    EXPECT_EQ(litCities(), 0U);
    player.click("goodMenuLine/Button");
    EXPECT_EQ(litCities(), 80U);

    player.click("emptyWindow/listButton");
    EXPECT_EQ(player.findAll("queryResultLine").size(), 80U);
    // The first step closes the list and the second the cargo window beneath it.
    player.back();
    player.back();
    EXPECT_FALSE(isAnyWindowOpen());
}

TEST_F(PriceLists, ARowLeadsToItsCityAndBackToTheList) {
    askPrice();
    const auto locateGuilin = [&] {
        player.click(player.row("queryResultWindow//Content", trans("guilin") + "(" + trans("zhou") + ")")["Image"]);
        player.seconds(1);
    };
    // Locating a single row lights that city alone, and there is no list button because this is
    // not the map of the whole query.
    locateGuilin();
    EXPECT_EQ(litCities(), 1U);
    EXPECT_FALSE(player.isShown("emptyWindow/listButton"));
    // Leaves the map for the list, where the row can be clicked again.
    player.rightClick();

    locateGuilin();
    // Tapping the mark is a choice and not a look: it closes the windows behind the map and shows
    // the city's move button.
    player.tap("copyFatherNode/guilin");
    EXPECT_FALSE(isAnyWindowOpen());
    EXPECT_TRUE(player.isShown("cityFatherNode/guilin/Canvas/MoveButton"));
}

TEST_F(PriceLists, BrowsingFromAfarOutlastsAVisitToTheMap) {
    player.click("cityListButton");
    player.seconds(0.3f);
    player.tap("copyFatherNode/guilin");
    showWhereToBuy({"daogu"});
    player.click("mapButton");
    // Six cities sell this good, and each has its mark on the map.
    EXPECT_EQ(litCities(), 6U);
    player.click("emptyWindow/backButton");
    EXPECT_TRUE(player.isShown("cityWindow"));
    // While this flag is set, checkBuy and checkSell refuse to deal because the city is only being
    // browsed, so a visit to the map must not clear it.
    EXPECT_TRUE(session().map.IsCheckCityInfo);
}

// The city window lies two levels below the query. The map hides it along with the rest, and it
// has to reappear once the cargo window above it is closed.
TEST_F(PriceLists, WindowsFurtherDownDoNotCoverTheMap) {
    player.tap("zangke");
    goodMenuWindowClass::openGoodMenuWindow();
    player.click("goodMenuLine/Button");
    player.click("mapButton");
    EXPECT_FALSE(player.isShown("cityWindow"));
    player.click("emptyWindow/backButton");
    player.click("goodMenuWindow/titleBar/closeButton");
    EXPECT_TRUE(player.isShown("cityWindow"));
}

TEST_F(PriceLists, SellersAreUnlockedByContribution) {
    // Exactly the contribution needed, so reaching the limit is enough to unlock.
    dataToolClass::findCityData("yizhou").set(city::GongXian, staticData::goodsNeedGongXian("cixiu"));
    showWhereToBuy({"cixiu"});
    player.frames();
    // The city text starts with the name and goes on after it, hence the comparison of beginnings.
    // The count after the loop makes sure that there were rows to compare.
    for (const engine::Object row : player.findAll("WhereBuyLine"))
        EXPECT_EQ(player.text(row["Unlock"]),
                  player.text(row["city"]).starts_with(trans("yizhou")) ? "已解锁" : "未解锁");
    EXPECT_EQ(player.findAll("WhereBuyLine").size(), 3U);
}

TEST_F(PriceLists, AFestivalHalvesEverySellersPrice) {
    for (const Record& offer : dataToolClass::findCityData("zangke").get(city::goods))
        offer.set(cityGood::value, 540);
    // The festival and the goods that it covers are kept in two places, and both are set before
    // the window opens.
    game().currentHoliday = "fengshoujie";
    session().clock.holidayGoods = {"daogu"};
    showWhereToBuy({"daogu"});
    player.frames();
    // Half of 540 is 270. The text read from the screen has none of the colour tags that the price
    // functions put in.
    EXPECT_EQ(player.text("WhereBuyLine[0]/value"), "270(-50%)");
}

TEST_F(PriceLists, ThePaidQueryCostsHalfTheBasePriceAndHoldsHalfAYear) {
    player.click("goodButton");
    goodMenuWindowClass::openQueryWindow("daogu", 500);
    // Half of the base price of 540. The 500 passed above is what the cargo cost, and half of that
    // would be 250.
    EXPECT_THAT(player.text("queryWindow/Text"), HasSubstr("270"));
    player.click("queryWindow/Button");
    EXPECT_EQ(game().money, 10000 - 270);
    // The entry is the day on which the answer runs out, not the number of days left.
    EXPECT_EQ(session().market.goodsQueryTime.at("daogu"), game().date + 180);
    EXPECT_TRUE(player.isShown("queryResultWindow"));
}

} // namespace
