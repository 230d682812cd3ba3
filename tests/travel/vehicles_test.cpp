/*
 * Checks what carts cost, carry and lose through wear, first by calling the rules directly, then
 * by playing through the post station's windows. A cart record is a handle on the caravan's own
 * data, so tests keep the one they were given and read later changes through it. In the window
 * tests money and condition carry over from one service to the next, and the expected sums build
 * on one another.
 */
#include "core/rules/ledger.h"
#include "core/services/side_messages.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "market/rules/cargo.h"
#include "support/carts.h"
#include "support/in_game_test.h"
#include "travel/rules/move_speed.h"
#include "travel/rules/post_station.h"
#include "travel/rules/vehicle_prices.h"

namespace {

using namespace ZaijuWindowClass;
using namespace YizhanSubWindowClass;
using testing::ElementsAre;
using testing::HasSubstr;
using ZaijuUpgradeWindowClass::ZaijuUpgradeCost;

using Vehicles = GameTest;

TEST_F(Vehicles, PricesFollowTheCityRankToTheCoin) {
    using Prices = std::array<int, 3>;
    // Each row lists buying prices, then the cost of raising a cart from level 0 to the rank's
    // highest. The columns cannot be derived from one another: 326996 x 1.1 is 359695.6, but
    // 359697 is expected. Empty lists mean zeros.
    const std::vector<std::tuple<std::string_view, Prices, Prices>> byRank{
        {"cun", {5000, 5500, 6000}, {7400, 8140, 8880}},
        {"zhen", {22200, 24420, 26640}, {31080, 34188, 37296}},
        {"xian", {66000, 72600, 79200}, {88800, 97680, 106560}},
        {"jun", {157998, 173798, 189598}, {207199, 227920, 248640}},
        {"zhou", {326996, 359697, 392398}, {421799, 463980, 506160}},
        {"huang", {}, {}}};
    for (const auto& [rank, prices, upgrades] : byRank) {
        const int level = YizhanBuyWindowClass::ReturnZaijuMaxLvWithRank(rank);
        for (std::size_t i = 0; i < vehicleTypes.size(); ++i) {
            EXPECT_EQ(returnZaijuPrice(vehicleTypes[i].id, level), prices[i]) << rank;
            EXPECT_EQ(ZaijuUpgradeCost(0, level, vehicleTypes[i].id), upgrades[i]) << rank;
        }
    }
}

TEST_F(Vehicles, WearLowersTheResaleAndTheSandalwoodCartOnlyRaisesTheRepair) {
    EXPECT_EQ(ReturnZaijuRestValue(giveCart("Lv", 15, 80).set(vehicle::Lv, 5)), 262557);
    const Record worn = giveCart("Lv", 15, 30);
    // Repair costs 20 for each missing point and each level the cart is built for: 70 x 20 x 15.
    EXPECT_EQ(ReturnZaijuXiuliCost(worn), 21000);

    game().TeamPropList = {"Zitanmuche"};
    // The prop raises full condition to 150, so 120 points are missing: 120 x 20 x 15.
    EXPECT_EQ(ReturnZaijuXiuliCost(worn), 36000);
    EXPECT_EQ(newVehicle("Ma", 1).get(vehicle::statu), 150);
    // Four fifths of the 5500 price; the condition above 100 adds nothing.
    EXPECT_EQ(ReturnZaijuRestValue(newVehicle("Ma", 1)), 4400);
}

TEST_F(Vehicles, LoadFallsInStepsBelowHalfCondition) {
    const Record cart = giveCart("Ma");
    // Just below 50 the load drops to 90%, and further bands of ten points take 20 percentage
    // points each, rounded down: at 30, 45 x 0.7 = 31.5 gives 31. A boundary belongs to the band
    // above it.
    for (const auto& [condition, load] : std::vector<std::pair<float, int>>{
             {50, 45}, {49.9f, 40}, {40, 40}, {30, 31}, {20, 22}, {10, 13}, {0.5f, 4}, {0, 0}})
        EXPECT_EQ(StatuToLoad(cart.set(vehicle::statu, condition), 45), load) << condition;
}

TEST_F(Vehicles, TheCaravanSumsLoadsAndAveragesSpeeds) {
    EXPECT_EQ(CalZaijuAveSpeed(), 1);
    giveCart("Lv");
    giveCart("Ma");
    EXPECT_EQ(CalZaijuAveSpeed(), 1.13f);
    game().TeamPropList = {"Beilou"};
    EXPECT_EQ(calLoadMax(), 113);
}

TEST_F(Vehicles, FiveMapUnitsWearOnePointAndEventsKeepWithinTheLimits) {
    const Record sound = giveCart("Niu", 1, 90);
    const Record cart = giveCart("Lv", 1, 50);
    ZaijuStatuCheck(4.9f);
    EXPECT_THAT(session().notices.NoRepeatMessage, testing::IsEmpty());
    // The three stretches come to 16.8 units but cost one point, because distance beyond five is
    // not carried over. At 49 the cart is below half condition, which brings the notice.
    ZaijuStatuCheck(7);
    ZaijuStatuCheck(4.9f);
    EXPECT_EQ(returnZaijuStatuMin(), 49);
    EXPECT_THAT(session().notices.NoRepeatMessage, ElementsAre(HasSubstr("需要修理")));

    // The carts stand at 89 and 49. This takes them to 29 and 0, and the next change to 100 and
    // 80, as both ends are clamped.
    AllZaijuStatuValueChange(-60);
    EXPECT_EQ(cart.get(vehicle::statu), 0);
    AllZaijuStatuValueChange(80);
    EXPECT_EQ(sound.get(vehicle::statu), 100);
}

class PostStation : public InGameTest {
protected:
    void askFor(std::string_view service) {
        game().cityRandomEvent = true;
        player.tap(game().playerInCity);
        player.click("yizhanButton");
        player.click(service);
    }

    void switchTo(std::string_view service) {
        player.back();
        player.click(service);
    }
};

TEST_F(PostStation, ANewCartCarriesTheCaravanToTheNextCity) {
    const int onFoot = calLoadMax();
    askFor("BuyButton");
    player.click("ZaijuLine");
    player.click("List/Lv/ZaijuInfo/blueButton");
    EXPECT_THAT(closeAlerts(), ElementsAre("购买了新载具"));
    EXPECT_EQ(game().money, 5000);
    EXPECT_GE(calLoadMax(), onFoot + 50);
    EXPECT_THAT(player.text("YizhanSubWindow/header/Text"), HasSubstr("1/1"));

    player.click("YizhanSubWindow/titleBar/closeButton");
    player.seconds(0.2f);
    player.tap("fuling");
    EXPECT_TRUE(sees(player, "天"));
    // The first tap only shows the days that the journey takes; the second sets off.
    player.tap("fuling");
    player.waitUntil([&] { return readMessages(), !game().canMove; }, "the arrival", 60);
    EXPECT_TRUE(game().gamePause);
    EXPECT_EQ(player.text("cityWindow/titleBar/windowTitle"), "涪陵");
    EXPECT_GT(game().ZaijuData[0].get(vehicle::TotalDistance), 4);
}

TEST_F(PostStation, AFullCartThatWearsOutOnTheRoadCrawlsUntilItIsRepaired) {
    // One map unit short of the next point of wear, so the cart soon drops from 50 to 49. Its load
    // then falls to 90%, the full cargo is too heavy, and the pace drops to a quarter.
    giveCart("Niu", 1, 50).set(vehicle::distanceRecord, 4.0f);
    dataToolClass::changePlayerGoodsOnly("daogu", calLoadMax() / unitWeight("daogu"));
    const float pace = MoveSpeedClass::returnMoveSpeed();
    player.tap("guilin");
    player.tap("guilin");
    player.waitUntil([&] { return readMessages(), returnZaijuSpeeNeedXiuli() == 1; }, "the cart to wear");
    EXPECT_NEAR(MoveSpeedClass::returnMoveSpeed(), pace / 4, 0.01f);

    player.waitUntil([&] { return readMessages(), !game().canMove; }, "the arrival", 120);
    player.click("yizhanButton");
    player.click("RepairButton");
    player.click("AllButton");
    EXPECT_EQ(MoveSpeedClass::loadEffect(), 1);
}

TEST_F(PostStation, AWornCartIsRepairedUpgradedAndSold) {
    const Record cart = giveCart("Lv", 1, 35);
    askFor("RepairButton");
    EXPECT_TRUE(sees(player, "35(-30%)"));
    player.click("ZaijuLine");
    player.click("SomeButton");
    closeAlerts();
    // 65 missing points at 20 each.
    EXPECT_EQ(game().money, 10000 - 1300);
    EXPECT_FALSE(player.canClick("AllButton"));

    switchTo("UpgradeButton");
    player.click("ZaijuLine");
    EXPECT_FALSE(player.canClick("OKButton"));
    player.click("plusButton");
    player.click("OKButton");
    readDialogue();
    EXPECT_EQ(cart.get(vehicle::Lv), 1);
    // The remaining 8700 less 7400 for the upgrade.
    EXPECT_EQ(game().money, 1300);
    player.click("ZaijuLine");
    EXPECT_THAT(readDialogue(), ElementsAre(HasSubstr("最大等级")));

    switchTo("SellButton");
    player.click("AllButton");
    player.click("OKButton");
    EXPECT_THAT(closeAlerts(), ElementsAre("载具已全部出售"));
    // Four fifths of the 7400 upgrade and of the 5000 price come back.
    EXPECT_EQ(game().money, 1300 + 5920 + 4000);
    EXPECT_EQ(calOwnZaijuNum(), 0);
}

TEST_F(PostStation, RefusesWhatCashOrSkillDoesNotCover) {
    const Record cart = giveCart("Niu", 15, 10);
    askFor("RepairButton");
    player.click("AllButton");
    EXPECT_THAT(closeAlerts(), ElementsAre(HasSubstr("铜钱不足")));
    switchTo("UpgradeButton");
    player.click("ZaijuLine");
    EXPECT_THAT(readDialogue(), testing::Contains(HasSubstr("水平不足")));

    switchTo("SellButton");
    session().map.IsCheckCityInfo = true;
    player.click("AllButton");
    EXPECT_EQ(closeAlerts().size(), 1);
    EXPECT_TRUE(cart.get(vehicle::exist));
    EXPECT_EQ(game().money, 10000);
}

TEST_F(PostStation, ASoldCartIsNotCountedBesideWhatItFetched) {
    const Record cart = giveCart("Lv");
    postStation::sell({cart});
    EXPECT_EQ(game().ZaijuAsset, 0);
    // The starting 10000 and 4000 for the cart; had its asset value stayed, the cart would count
    // twice.
    EXPECT_EQ(moneyClass::returnTotalAsset(), 14000);
}

} // namespace
