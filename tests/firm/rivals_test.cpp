/*
 * Checks how rival firms travel, trade and found branches, with one rival, caifeng, as the main
 * subject. Some tests write its record and call arrive, which sells the load, may found a branch
 * and buys anew; others drive a Journey by hand or let the real scene run. Journeys and the scene
 * read where the firm stands and where it is bound from that record, so the state must be set
 * before a Journey is built or the scene restarted. The last test runs all rivals for a hundred
 * years and checks that they keep arriving and that no market is held beyond its volume.
 */
#include "core/rules/run_state.h"
#include "core/services/alerts.h"
#include "core/services/texts.h"
#include "core/services/window_stack.h"
#include "core/state/records/city.h"
#include "core/state/records/rival.h"
#include "firm/rules/firm_month.h"
#include "firm/rules/rates.h"
#include "firm/rules/rival_journey.h"
#include "firm/rules/rival_trade.h"
#include "market/rules/city_records.h"
#include "support/in_game_test.h"
#include "support/split_market.h"

#include <limits>

using EnemyFlagNodeClass::arrive;
using EnemyFlagNodeClass::Journey;
using testing::Contains;
using testing::ElementsAre;

namespace {

class Rivals : public InGameTest {
protected:
    Rivals() : InGameTest({.language = "EN"}) {}

    // Position and city are separate fields, so both are set to agree. A test that changes InCity
    // alone leaves the firm standing where it was.
    void standIn(std::string_view cityName, std::string_view target) const {
        const engine::Vec3 at = nodePosition(cityName);
        firm.set(rival::nowPosX, at.x).set(rival::nowPosY, at.y);
        firm.set(rival::InCity, cityName).set(rival::TargetCity, target);
    }

    // Measures the straight line between start and end, not the path walked, so a bend in the road
    // within the time would make the result smaller.
    float distanceCoveredIn(float seconds) {
        const engine::Vec3 before = player.find("bigMap/caifeng").position();
        player.seconds(seconds);
        return distance(before, player.find("bigMap/caifeng").position());
    }

    // A handle to the game's own record: const fixes which record it is, while set still changes
    // the firm.
    const Record firm = game().EnemyData.at("caifeng");
};

TEST_F(Rivals, TakingsGrowTheFirmAndFoundTheFirstBranchItCanAfford) {
    const float villageCost = static_cast<float>(createFirmWindowClass::RankToFirmCost("cun"));
    const float takings = 10.f * static_cast<float>(dataToolClass::findSellValueInCity("daogu", "mianzhu"));
    firm.set(rival::TargetCity, "mianzhu").set(rival::GoodData, {{"daogu", 10}}).set(rival::Money, 2 * villageCost);
    // Yizhou is first in the list but is passed over, and zangke is founded at the village price.
    // 2099.9 lies just under the limit of 2100, so the gain from this sale has to be cut off
    // there.
    firm.set(rival::WaitFirmCityList, {"yizhou", "zangke", "puan"}).set(rival::Zhangkongli, 2099.9f);
    arrive("caifeng");

    EXPECT_THAT(firm.get(rival::HaveFirmCityList), ElementsAre("zangke"));
    EXPECT_THAT(firm.get(rival::WaitFirmCityList), ElementsAre("yizhou", "puan"));
    EXPECT_EQ(GetFirmData::FirmName(GetCityData::FirmsDataByName("zangke").at(1)), "caifeng");
    // Two village prices plus the takings, less the one price paid.
    EXPECT_FLOAT_EQ(firm.get(rival::Money), villageCost + takings);
    EXPECT_FLOAT_EQ(firm.get(rival::LoadMax), 100 + takings / 4000);
    EXPECT_EQ(firm.get(rival::Zhangkongli), 2100);

    // Arriving also buys a new load, so it is emptied again; otherwise the second arrival would
    // make a sale and could found another branch.
    firm.set(rival::GoodData, {});
    arrive("caifeng");
    EXPECT_EQ(firm.get(rival::HaveFirmCityList).size(), 1U) << "nothing is founded without a sale";
}

TEST_F(Rivals, TakingsAndContributionsStopAtTheEndOfTheirRange) {
    // No caravan carries so much, but a save may say so: the sums ran over, and the firm grew poorer by its sale.
    constexpr int most = std::numeric_limits<int>::max();
    const float money = firm.get(rival::Money);
    firm.set(rival::TargetCity, "mianzhu").set(rival::GoodData, {{"daogu", most}, {"mucai", most}});
    // With no cities waiting, no branch is paid for, and the change in money is the takings alone.
    firm.set(rival::CityGongxian, {{"mianzhu", most}}).set(rival::TotalGongxian, most).set(rival::WaitFirmCityList, {});
    arrive("caifeng");

    // Two loads of the largest int are worth far more than an int holds, so the takings stop at
    // that limit; load and power stop at their own limits of 1000 and 2100.
    EXPECT_EQ(firm.get(rival::Money), money + static_cast<float>(most));
    EXPECT_EQ(firm.get(rival::LoadMax), 1000);
    EXPECT_EQ(firm.get(rival::Zhangkongli), 2100);
    EXPECT_EQ(firm.get(rival::CityGongxian).get("mianzhu"), most);
    EXPECT_EQ(firm.get(rival::TotalGongxian), most);
}

TEST_F(Rivals, ALoadOrAPowerBelowNoneTakesNothingAway) {
    // A save may say so: the sale cost the firm its power, and the power below none took control away, which every
    // later save was refused for.
    const float money = firm.get(rival::Money);
    firm.set(rival::TargetCity, "mianzhu").set(rival::Zhangkongli, 2000.0f).set(rival::WaitFirmCityList, {});
    // One good has a large negative count and the other the lowest int, whose negation does not
    // fit in an int. Both must count as no sale.
    firm.set(rival::GoodData, {{"daogu", -1'000'000}, {"mucai", std::numeric_limits<int>::min()}});
    arrive("caifeng");
    EXPECT_EQ(firm.get(rival::Money), money);
    EXPECT_EQ(firm.get(rival::Zhangkongli), 2000);

    firm.set(rival::Zhangkongli, -1e9f);
    EXPECT_EQ(firmTool::ReturnEnemyZhangkongli("caifeng"), 0);
}

TEST_F(Rivals, BuyFromTheLastGoodBackUntilTheCaravanIsFull) {
    RecordList& market = GetCityData::GoodsDataByData(dataToolClass::findCityData("zangke"));
    market.clear();
    // Weights 12, 8, 15 and 18; silk needs contribution.
    for (const auto& [good, stock] :
         {std::pair{"shitou", 50}, {"longyan", 50}, {"xingzi", 0}, {"chaiji", 2}, {"sichou", 9}}) {
        addCityData::AddNewSingleGoodData(market, good);
        market.back().set(cityGood::inventory, stock);
    }
    game().date = 20 * 366;
    firm.set(rival::TargetCity, "zangke").set(rival::LoadMax, 0);
    arrive("caifeng");

    // Buying runs from the end of the market list: silk is skipped, chaiji gives its whole stock
    // of 2 (weight 36), xingzi has none, and longyan fills the remaining 64 with 8 units of weight
    // 8. That makes 100, so shitou, first in the list, is never bought.
    EXPECT_EQ(firm.get(rival::GoodData), (StringIntMap{{"chaiji", 2}, {"xingzi", 0}, {"longyan", 8}}));
    EXPECT_EQ(market[1].get(cityGood::inventory), 42);
    EXPECT_EQ(firm.get(rival::CityGongxian).get("zangke"), 6);
}

TEST_F(Rivals, BuyNothingOfAStockBelowNone) {
    // A rival bought a load of minus a million, which its later control of the good then went below none by.
    RecordList& market = GetCityData::GoodsDataByData(dataToolClass::findCityData("zangke"));
    for (const Record& offer : market)
        offer.set(cityGood::inventory, -1'000'000);
    standIn("zangke", "zangke");
    firm.set(rival::GoodData, {});
    play::restartGameScene(player);
    player.click("HighSpeed");
    // A good is entered in the load even when zero units are bought, and that entry is what ends
    // this wait.
    player.waitUntil([&] { return !firm.get(rival::GoodData).empty(); }, "the rival to buy");
    for (const auto& [good, units] : firm.get(rival::GoodData))
        EXPECT_EQ(units, 0) << good;
}

TEST_F(Rivals, MoveInRealTimeButNotWhilePlayStandsStill) {
    const std::string target = firm.get(rival::TargetCity);
    play::restartGameScene(player);
    EXPECT_EQ(firm.get(rival::TargetCity), target);
    EXPECT_EQ(distanceCoveredIn(0.5f), 0);

    controlButtonClass::speed1ButtonFunc();
    player.frames(2);
    // The first speed covers about 1 unit a second; the second covers 2.5, hence 1 unit in 0.4
    // seconds below.
    EXPECT_NEAR(distanceCoveredIn(0.5f), 0.5f, 0.05f);
    controlButtonClass::speed2ButtonFunc();
    EXPECT_NEAR(distanceCoveredIn(0.4f), 1, 0.1f);
    // An open alert holds the world still although the speed button remains set.
    showAlert("银两不足");
    player.frames(2);
    EXPECT_EQ(distanceCoveredIn(0.5f), 0);
}

TEST_F(Rivals, ArriveAtOnceWhereTheyAlreadyStand) {
    standIn("zangke", "zangke");
    EXPECT_TRUE(Journey("caifeng").advance(0.01f));
    EXPECT_NE(firm.get(rival::TargetCity), "zangke");
}

TEST_F(Rivals, WaitForBoatsWhenNoCityCanBeReached) {
    standIn("liuqiu", "none");
    EXPECT_TRUE(Journey("caifeng").hasRoute());

    // On the island without having come there by boat.
    firm.set(rival::InCity, "zangke").set(rival::TargetCity, "none");
    Journey stranded("caifeng");
    EXPECT_FALSE(stranded.hasRoute());
    game().date = 16 * 366;
    stranded.GeneraNewTargetCity();
    EXPECT_TRUE(stranded.hasRoute());
}

TEST_F(Rivals, ThePlayerWatchesOneFoundABranchAndLooksItUp) {
    // The load matters as much as the money, since a branch is founded only after a sale. The firm
    // leaves zangke, sells in mianzhu, and opens its branch back in zangke.
    firm.set(rival::Money, 1e6f).set(rival::GoodData, {{"daogu", 5}});
    standIn("zangke", "mianzhu");
    play::restartGameScene(player);
    player.click("HighSpeed");
    player.waitForText("Caifeng Firm has opened a branch in Zangke", 30);
    EXPECT_EQ(player.findAll("caifeng/BuyAni/EnemyBuyAni").size(), firm.get(rival::GoodData).size());
    // A city would take the tap.
    player.waitUntil(
        [&] {
            // Waits until the flag is more than 3.5 from every city, then pauses so that it is
            // still there when tapped.
            const engine::Vec3 at = player.find("bigMap/caifeng").position();
            return std::ranges::all_of(staticData::cityDataStatic, [at](const CityStaticRecord& place) {
                return distance(at, nodePosition(place.cityName)) > 3.5f;
            });
        },
        "the open road", 30);
    player.click("PauseButton");
    player.seconds(0.3f);

    player.tap("bigMap/caifeng");
    EXPECT_EQ(player.text("Bg/Flag/Text"), "Caifeng Firm");
    EXPECT_EQ(player.text("Line/Text"), trans(firm.get(rival::TargetCity)));
    player.click("Line/Icon");
    EXPECT_FALSE(isAnyWindowOpen());
}

TEST_F(Rivals, AFlagAtACityIsTappedWhereTheCityDoesNotTakeTheTap) {
    standIn("zangke", "zangke");
    play::restartGameScene(player);
    // The button is clicked only if play is running, because the scene may already stand paused
    // after the restart.
    if (!game().gamePause)
        player.click("PauseButton");
    player.seconds(0.3f);

    // The city takes a tap before a flag, and the flag stands taller than the city's picture.
    player.tap("bigMap/caifeng");
    EXPECT_FALSE(isWindowOpen(windowName::cityWindow));
    EXPECT_EQ(player.text("Bg/Flag/Text"), "Caifeng Firm");
}

// A month is taken in strides far longer than the reach of a waypoint, which must not be overshot for ever.
TEST_F(Rivals, ACenturyLeavesNoneStuckAndNoMarketOverfull) {
    std::vector<Journey> journeys;
    for (const std::string& id : game().EnemyData.keys())
        journeys.emplace_back(id);
    for (int year = 0; year < 100; ++year) {
        // Counted afresh each year, so a firm that gets stuck late in the century is caught in
        // that year and not hidden by earlier arrivals.
        std::vector<int> arrivals(journeys.size());
        for (int month = 0; month < 12; ++month) {
            game().date += 30;
            for (std::size_t i = 0; i < journeys.size(); ++i)
                for (int stride = 0; stride < 15; ++stride)
                    arrivals[i] += journeys[i].advance(1);
            firmTool::FirmsDataUpdate();
        }
        ASSERT_THAT(arrivals, testing::Not(Contains(0))) << "year " << year;
    }
    for (const Record& place : game().cityData) {
        for (const Record& offer : place.get(city::goods)) {
            const std::string& good = offer.get(cityGood::goodName);
            int held = 0;
            // Control is summed over all firms in the city, the player's included, because the
            // limit applies to the market as a whole and not to each firm.
            for (const Record& entry : place.get(city::FirmsData))
                held += GetFirmData::ZhangkongData(entry).get(good);
            EXPECT_LE(held, firmTool::marketVolume(good));
        }
    }
    EXPECT_THAT(firm.get(rival::HaveFirmCityList), Contains("zangke"));
}

} // namespace
