/*
 * Checks the monthly reckoning of goods control: what a firm gains per good, how the market, the
 * quota and the contribution hold it back, what it earns and costs, and who leads a city. The
 * tests write control straight into a city's firm records, call FirmsDataUpdate once per month,
 * and read the same records back. Goods the player is to grow are put into StartZhangkong before
 * that call, unless the head manager is the one being tested.
 */
#include "core/services/alerts.h"
#include "core/services/side_messages.h"
#include "core/state/records/rival.h"
#include "core/state/session.h"
#include "firm/rules/control.h"
#include "firm/rules/firm_month.h"
#include "firm/rules/shares.h"
#include "support/firms.h"
#include "support/in_game_test.h"

using namespace firmTool;
using namespace shanghaoRankWindowClass;
using GetFirmData::StartZhangkong;
using GetFirmData::ZhangkongData;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Keeps the order of the city's own list, which the tests lean on when they pick goods by index.
StringList goodsOf(std::string_view cityName) {
    StringList goods;
    for (const Record& good : GetCityData::findCityData(cityName).get(city::goods))
        goods.push_back(good.get(cityGood::goodName));
    return goods;
}

class Control : public InGameTest {
protected:
    const StringList goods = goodsOf("zangke");
    const Record own = giveBranch("zangke");
};

TEST_F(Control, TheRivalAtHomeAlsoGetsTheFarWest) {
    EXPECT_THAT(game().EnemyData.keys(), ElementsAre("fulu", "guangyuan", "caifeng", "daheng", "tianyuan"));
    const Record neighbour = game().EnemyData.at("caifeng");
    EXPECT_THAT(neighbour.get(rival::BaseFuLsit), ElementsAre("tianfu", "xinanfu", "xiyufu", "tubofu"));
    const StringList& cities = neighbour.get(rival::WaitFirmCityList);
    ASSERT_EQ(cities.size(), 21U);
    EXPECT_EQ(cities[1], "mianzhu");
    EXPECT_EQ(cities.back(), "luoxie");
    EXPECT_EQ(game().EnemyData.at("fulu").get(rival::InCity), "lingling");

    // 77 is a marker: if the restart built the rivals anew, it would be lost. The counts below
    // catch the opposite slip, a second node on the map or a second firm entry in a city.
    neighbour.set(rival::Money, 77);
    play::restartGameScene(player);
    EXPECT_EQ(game().EnemyData.at("caifeng").get(rival::Money), 77);
    EXPECT_EQ(player.findAll("bigMap/caifeng").size(), 1U);
    for (const Record& place : game().cityData)
        EXPECT_EQ(place.get(city::FirmsData).size(), 1U);
}

TEST_F(Control, ANearlyTakenGoodHoldsBackOnlyTheGoodsAfterIt) {
    const Record entry = giveBranch("yizhou");
    const StringList sold = goodsOf("yizhou");
    StartZhangkong(entry) = {sold[0], sold[1], sold[2]};
    // Only 70 of the market is left for the middle good. The first good, settled earlier, still
    // gains the full 200; the middle one takes its 70, and that lower figure then also limits the
    // good after it.
    ZhangkongData(entry)[sold[1]] = marketVolume(sold[1]) - 70;
    FirmsDataUpdate();
    EXPECT_EQ(ZhangkongData(entry)[sold[0]], 200);
    EXPECT_EQ(ZhangkongData(entry)[sold[1]], marketVolume(sold[1]));
    EXPECT_EQ(ZhangkongData(entry)[sold[2]], 70);
}

TEST_F(Control, TheQuotaIsOvershotInOneCityAndStopsTheNext) {
    // The settlement goes through cityData in order, so city 0 is reckoned before city 1 and can
    // use up what is left of the quota.
    const std::string first = GetCityData::CityName(game().cityData.at(0));
    const std::string second = GetCityData::CityName(game().cityData.at(1));
    const Record early = giveBranch(first);
    const Record late = giveBranch(second);
    StartZhangkong(early) = {goodsOf(first)[0], goodsOf(first)[1]};
    StartZhangkong(late) = {goodsOf(second)[0]};
    // Leaves 150 of the quota of 100,000. The first city's two goods gain 300 together, twice what
    // was left, which brings the firm to 100,150, so the second city gains nothing. The last good
    // carries the load so that the first can be checked for exactly 0.
    ZhangkongData(late)[goodsOf(second).back()] = 100'000 - 150;
    FirmsDataUpdate();
    EXPECT_EQ(GetFirmData::totalControl(early), 300);
    EXPECT_EQ(ZhangkongData(late)[goodsOf(second)[0]], 0);
    EXPECT_THAT(session().notices.NoRepeatMessage, testing::Contains(HasSubstr("掌控额度达到上限")));
}

TEST_F(Control, TheHeadManagerStartsWhatIsUnlockedAndAffordableAndCutsTheUpkeep) {
    hireOfficer(choosePeopleTypeEnum::DaZhanggui, 0).set(person::Zhili, 100).set(person::Suanshu, 40);
    const int base = staticData::goodsBaseValue(goods[0]);
    // Starting a good costs ten times its base value, so this pays for the first good and leaves
    // nothing for another. Suanshu 40 then takes 40% off the monthly upkeep of one base value.
    game().money = static_cast<float>(base * 10);
    FirmsDataUpdate();
    EXPECT_THAT(StartZhangkong(own), ElementsAre(goods[0]));
    EXPECT_EQ(MonthCost("zangke"), base * 6 / 10);

    game().money = 1e7;
    FirmsDataUpdate();
    for (const std::string& good : goods)
        EXPECT_EQ(GetFirmData::hasStarted(own, good), staticData::goodsNeedGongXian(good) == 0) << good;
}

TEST_F(Control, ControlWithoutABranchEarnsButDoesNotGrow) {
    const Record entry = GetCityData::FirmsDataByName("yizhou").at(0);
    const std::string good = goodsOf("yizhou")[0];
    StartZhangkong(entry) = {good};
    // At the basic rate of 5% this earns 200.95, and the fraction is dropped: 200.
    ZhangkongData(entry)[good] = 4019;
    FirmsDataUpdate();
    EXPECT_EQ(ZhangkongData(entry)[good], 4019);
    EXPECT_EQ(game().yongjinIncomeYear, 200);
}

TEST_F(Control, APriceWarEmptiesTheRivalAndBarsItForSixMonths) {
    const Record rival = giveRivalBranch("zangke", "caifeng");
    ZhangkongData(rival)[goods[0]] = 3000;
    ZhangkongData(own)[goods[0]] = 500;
    // The loss is capped at the 3000 the rival holds. With false as the fifth argument the alerts
    // are queued; the next test passes true and finds the list empty.
    AddZhangkong("zangke", goods[0], -5000, "enemy", false, 6);
    alertWindowClass::openAlertWindow();
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("减少了3000文"), HasSubstr("6个月")))
        << "what it held, not the 5000 asked";
    EXPECT_EQ(ZhangkongData(own)[goods[0]], 500);

    // Six months of 31 days: the bar still holds on day 186 and has lifted on day 187, when the
    // rival gains its 400 again.
    game().date += 186;
    FirmsDataUpdate();
    EXPECT_EQ(ZhangkongData(rival)[goods[0]], 0);
    ++game().date;
    FirmsDataUpdate();
    EXPECT_EQ(ZhangkongData(rival)[goods[0]], 400);
    EXPECT_EQ(ZhangkongData(rival)[goods.back()], 0) << "it lacks the contribution";
}

TEST_F(Control, TheFirmsNeverHoldMoreThanTheMarket) {
    const Record rival = giveRivalBranch("zangke", "caifeng");
    game().EnemyData.at("caifeng").set(rival::TotalGongxian, 1000).set(rival::Zhangkongli, 2100);
    game().money = 1e7;
    StartZhangkong(own) = {goods[0]};
    // Asks for far more than the market, so the second good is filled at one stroke, while the
    // first fills up by monthly growth within the 60 months. Both must end at exactly the market
    // volume.
    AddZhangkong("zangke", goods[1], 10'000'000, "self", true, 0);
    EXPECT_TRUE(session().notices.alertWindow.alertList.empty());
    for (int month = 0; month < 60; ++month)
        FirmsDataUpdate();
    for (const std::string& good : {goods[0], goods[1]})
        EXPECT_EQ(ZhangkongData(own)[good] + ZhangkongData(rival)[good], marketVolume(good));
}

TEST_F(Control, ThePlayerWinsTiesAndAFirmWithNothingLeadsNoCity) {
    const Record rival = giveRivalBranch("zangke", "caifeng");
    struct Case {
        int player, rival;
        StringList leaders;
        int rank;
    };
    // A firm holding 0 is left out of the leaders, yet the player still ranks first when no rival
    // holds more. At 2000 each the player is listed first; at 5 against 10 the player drops to
    // second.
    for (const Case& c : {Case{0, 0, {}, 1}, Case{2000, 2000, {"self", "caifeng"}, 1}, Case{0, 10, {"caifeng"}, 2},
                          Case{5, 10, {"caifeng", "self"}, 2}, Case{5, 0, {"self"}, 1}}) {
        ZhangkongData(own)[goods[0]] = c.player;
        ZhangkongData(rival)[goods[0]] = c.rival;
        EXPECT_EQ(CityFirmsRank(GetCityData::findCityData("zangke")), c.leaders);
        EXPECT_EQ(returnPlayerFirmRank(), c.rank);
    }
}

} // namespace
