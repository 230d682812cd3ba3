/*
 * Tests the arithmetic and the refusals of trade by calling the rules directly, without windows.
 * Cargo, warehouse, city stock, prices and running totals live in shared game state, so each test
 * builds on the fixture's Zangke with 10,000 in cash and sets whatever else it needs. For
 * purchases and sales, a check returns a quote or a refusal and moves nothing, and the finishing
 * call does the deal and updates money, cargo and records together.
 */
#include "core/rules/map_nodes.h"
#include "core/state/map_state.h"
#include "core/state/records/cargo.h"
#include "core/state/records/vehicle.h"
#include "core/state/session.h"
#include "engine/platform/random.h"
#include "market/rules/bargaining.h"
#include "market/rules/cargo.h"
#include "market/rules/city_records.h"
#include "market/rules/deals.h"
#include "market/rules/permit.h"
#include "market/rules/price_lists.h"
#include "market/rules/selling_price.h"
#include "support/game_test.h"
#include "support/market_visit.h"
#include "travel/rules/vehicles.h"

#include <climits>

namespace {

using namespace dataToolClass;

class TradeRules : public GameTest {
protected:
    // City data comes first, because the goods of each city are calculated from it. The player
    // stands in the city whose market is used, since a purchase elsewhere is refused.
    TradeRules() {
        addCityData::SyncCityDataFunc();
        calAllCityGoods();
        session().map.currentCityName = game().playerInCity = "zangke";
        game().money = 10'000;
    }

    /// An ox cart in good repair, for the load that a purchase needs.
    static void ownCart() {
        // The list of vehicles has to be filled before its first entry can be taken.
        ZaijuWindowClass::ZaijuDataInit();
        game().ZaijuData.front().set(vehicle::exist, true).set(vehicle::type, "Niu").set(vehicle::Lv, 1);
    }
};

// Three units cost 10 + 22 = 32, and 32 / 3 is cut to 10. Seven more at no cost leave that average
// alone, so ten units are valued at 100.
TEST_F(TradeRules, TheAverageCostIsTruncatedAndIgnoresGifts) {
    changePlayerGoodsData("daogu", 1, 10);
    changePlayerGoodsData("daogu", 2, 11);
    changePlayerGoodsData("daogu", 7, 0);
    EXPECT_EQ(FindSomeGoodCost("daogu"), 10);
    EXPECT_EQ(game().goodAsset, 100);

    changePlayerGoodsData("daogu", -10, 10);
    EXPECT_TRUE(game().playerGoodsData.empty());
    // The record keeps the 32 really paid, not the average times the count. The negative count
    // above is a sale, which goes into the other record as 10 * 10.
    EXPECT_EQ(game().buyGoodValueRecord.at("daogu"), 32);
    EXPECT_EQ(game().sellGoodValueRecord.at("daogu"), 100);
}

TEST_F(TradeRules, TreasuresWeighNothingAndLeaveTheTallyWhenLostOrSold) {
    changePlayerGoodsOnly("daogu", 3);
    changePlayerGoodsOnly("jinsixian", 4);
    // Three of the four are entered in the tally, so it can run out before the cargo does.
    game().playerZhenbaoData["jinsixian"] = 3;
    EXPECT_EQ(goodMenuWindowClass::calTotalGoodLoad(), 3 * unitWeight("daogu"));

    // Five lost out of seven: all three rice and two treasures, which takes the tally from 3 to 1.
    lostSomeGoods(5);
    EXPECT_EQ(returnTeamGoodCount(), 2);
    EXPECT_EQ(game().playerZhenbaoData.at("jinsixian"), 1);
    shichangSellWindowClass::FinishSellFunc("zangke", {"jinsixian", findSellValueInCity("jinsixian", "zangke"), 2}, 0);
    // Two are sold with one left in the tally, which stops at zero and does not go negative.
    EXPECT_EQ(game().playerZhenbaoData.at("jinsixian"), 0);
    EXPECT_EQ(game().money, 50'000);
}

TEST_F(TradeRules, WarehouseMovesStopAtTheRoomAndLeaveNoEmptyLot) {
    game().wareHouseMax = 4;
    changePlayerGoodsData("daogu", 9, 100);
    // Neither moving nothing nor taking from an empty warehouse may leave a lot with no goods in
    // it.
    wareHouseGoodsChange("daogu", 0, 100);
    wareHouseGoodsChange("daogu", -2, 100);
    EXPECT_TRUE(game().wareHouseGoodsData.empty());

    wareHouseGoodsChange("daogu", 3, 100);
    // There is room for one of the five. The lot then holds 3 at 100 and 1 at 200, so its average
    // is 500 / 4 = 125, and five of the nine units stay with the caravan.
    wareHouseGoodsChange("daogu", 5, 200);
    EXPECT_EQ(game().wareHouseGoodsData.at(0).get(cargo::goodCost), 125);
    EXPECT_EQ(findSomeGoodNum("daogu"), 5);
    EXPECT_EQ(game().wareHouseMaintain, 16);

    // The caravan carries five, so a limit of seven lets two of the four come back.
    game().loadMax = 7;
    wareHouseGoodsChange("daogu", -4, 125);
    EXPECT_EQ(returnWareHouseGoodCount(), 2);
}

TEST_F(TradeRules, ThePriceGrowsWithDistanceAndFallsWithSalesToNothing) {
    // The markup is a percentage of the base price. It starts at 50 and rises by 10 for each unit
    // of distance up to 20, then by 3.5 up to 50; at 80 it has reached 400, less than that slope
    // would give.
    for (const auto& [distance, markup] : {std::pair{0, 50}, {10, 150}, {20, 250}, {30, 285}, {50, 355}, {80, 400}})
        EXPECT_EQ(markupAt(static_cast<float>(distance)), markup);

    // At no distance the markup is 50 percent, so 540 gives 270. Forty units sold cut it by a
    // tenth to 243, and 400 more bring the cut to 110 percent, where the price stops at zero.
    EXPECT_EQ(findSellValueInCity("daogu", "zangke"), 270);
    ChangeCityGoodData(Trade::Sell, "daogu", 40, "zangke");
    EXPECT_EQ(findSellValueInCity("daogu", "zangke"), 243);
    ChangeCityGoodData(Trade::Sell, "daogu", 400, "zangke");
    EXPECT_EQ(findSellValueInCity("daogu", "zangke"), 0);
}

TEST_F(TradeRules, APurchaseRepricesByTheStockLeft) {
    struct Case {
        int stock, price, bought, newPrice;
    };
    // Ninety left raise 540 by one percent to 545.4, cut to 545. With 140 left the price falls by
    // four percent to 518, so a purchase can make a good cheaper when plenty remains. The second
    // case buys more than there is, and the stock ends at zero.
    for (const Case& c : {Case{100, 540, 10, 545}, {100, 1000, 120, 1080}, {100, 100, 50, 104}, {150, 540, 10, 518}}) {
        // Stock and price are set afresh for each case, so no case starts from the result of the
        // one before.
        homeRice().set(cityGood::inventory, c.stock).set(cityGood::value, c.price);
        ChangeCityGoodData(Trade::Buy, "daogu", c.bought, "zangke");
        EXPECT_EQ(homeRice().get(cityGood::value), c.newPrice);
        EXPECT_EQ(homeRice().get(cityGood::inventory), std::max(0, c.stock - c.bought));
    }
}

TEST_F(TradeRules, HalfACoinRoundsUpAndRunningTotalsSaturate) {
    ownCart();
    // A bargain of 3.5 percent on 700 leaves 675.5, charged as 676. Over seven units that is
    // 96.57, and the average cost is cut to 96.
    shichangBuyWindowClass::FinishBuyFunc("zangke", {"daogu", 100, 7, 3.5f});
    EXPECT_EQ(game().buyCostYear, 676);
    EXPECT_EQ(FindSomeGoodCost("daogu"), 96);

    // One below the largest int, so that the next sale would overflow the total unless it is held
    // at the maximum.
    findCityData("zangke").set(city::historySell, INT_MAX - 1);
    game().sellGoodValueRecord["daogu"] = INT_MAX - 1;
    shichangSellWindowClass::FinishSellFunc("zangke", {"daogu", 300, 5, 3.5f}, 96);
    // 1500 and 3.5 percent make 1552.5, booked as 1553, while the record of the best single sale
    // keeps the half.
    EXPECT_EQ(game().sellIncomeYear, 1553);
    EXPECT_FLOAT_EQ(game().MaxOnceSell, 1552.5f);
    EXPECT_EQ(findCityData("zangke").get(city::historySell), INT_MAX);
    EXPECT_EQ(game().sellGoodValueRecord.at("daogu"), INT_MAX);
}

TEST_F(TradeRules, ADeviationHasADecimalOnlyWhenItIsNotWhole) {
    EXPECT_EQ(deviationFromBase(540, 540), "");
    EXPECT_EQ(deviationFromBase(270, 540), "<color=green>(-50%)</color>");
    // 30 over 70 is 42.857 percent, rounded to one decimal. The exact half above needs none.
    EXPECT_EQ(deviationFromBase(100, 70), "<color=#FE2E2E>(+42.9%)</color>");
}

TEST_F(TradeRules, AnAccountantGetsAnOfferByTheHundredAndSecondDeal) {
    // Even the most favourable draw gives no offer until there is an accountant.
    engine::biasRandom(engine::RandomBias::lowest);
    EXPECT_FALSE(BargainWindowClass::isBargain());
    game().KuaijiID = 1;
    EXPECT_TRUE(BargainWindowClass::isBargain());

    engine::biasRandom(engine::RandomBias::highest);
    int deals = 1;
    // With the least favourable draws this loop ends only because a run of failures forces an
    // offer. deals starts at 1 to count the successful call too, so 101 failures come before it,
    // and the counter then returns to zero.
    while (!BargainWindowClass::isBargain())
        ++deals;
    EXPECT_EQ(deals, 102);
    EXPECT_EQ(game().kanjiaProtectTimes, 0);
}

TEST_F(TradeRules, ZoneBordersCountInwardAndAPurchaseIsQuotedAsItIsCharged) {
    using namespace BargainWindowClass;
    // A value exactly on a border belongs to the inner zone: 140 is still yellow and anything
    // beyond it is red.
    EXPECT_EQ(zoneAt(-40), Zone::green);
    EXPECT_EQ(zoneAt(140), Zone::yellow);
    EXPECT_EQ(zoneAt(140.5f), Zone::red);
    // 1001 less ten percent is 900.9, and the quote is rounded to 901 just as the charge would be.
    EXPECT_EQ(quotedTotal({{"daogu", 1001, 1}, true}, 10), 901);
}

TEST_F(TradeRules, APurchaseIsRefusedBeforeAnythingMovesAndQuotedAsItIsCharged) {
    using shichangBuyWindowClass::checkBuy;
    using shichangBuyWindowClass::FinishBuyFunc;
    homeRice().set(cityGood::inventory, 5);
    // There is no vehicle yet, so the load is what refuses this purchase.
    EXPECT_EQ(checkBuy("zangke", {"daogu", 100, 1}).refusal().text, "载货量不足");
    // A market seen from afar is not dealt in, before anything else is looked at.
    game().playerInCity = "guilin";
    EXPECT_EQ(checkBuy("zangke", {"daogu", 100, 1}).refusal().text, "不在当前城市*n请移动到当前城市");
    // The player is still in the other city, so this also shows that browsing is tested before the
    // location.
    session().map.IsCheckCityInfo = true;
    EXPECT_EQ(checkBuy("zangke", {"daogu", 100, 1}).refusal().text, "当前仅为城市浏览模式");
    EXPECT_EQ(shichangSellWindowClass::checkSell({"daogu", 300, 1}).refusal().text, "当前仅为城市浏览模式");
    session().map.IsCheckCityInfo = false;
    game().playerInCity = "zangke";

    ownCart();
    struct Case {
        int count;
        float money;
        const char* refusal;
    };
    // Cash is measured against the full price: five at 100 with 10 percent off cost 450, yet 499
    // is refused and 500 passes. A count of zero is refused with the same words as a lack of
    // money.
    for (const Case& c : {Case{6, 10'000, "库存不足"}, {0, 10'000, "银两不足"}, {5, 499, "银两不足"}, {5, 500, ""}}) {
        game().money = c.money;
        const auto quote = checkBuy("zangke", {"daogu", 100, c.count, 10});
        EXPECT_EQ(quote ? "" : quote.refusal().text, c.refusal) << c.count << " for " << c.money;
        if (quote) {
            EXPECT_EQ(quote->paid, 450);
        }
    }

    game().money = 499;
    // The finishing call checks again for itself, so a purchase that cannot be paid changes
    // neither money, cargo nor stock.
    FinishBuyFunc("zangke", {"daogu", 100, 5});
    EXPECT_EQ(game().money, 499);
    EXPECT_TRUE(game().playerGoodsData.empty());
    EXPECT_EQ(homeRice().get(cityGood::inventory), 5);
    // One alert in all: the many checks above gave their refusals as return values and showed
    // nothing.
    ASSERT_EQ(session().notices.alertWindow.alertList.size(), 1u);

    // Completing a purchase of nothing does nothing, and says nothing.
    game().money = 10'000;
    FinishBuyFunc("zangke", {"daogu", 100, 0});
    EXPECT_EQ(game().money, 10'000);
    EXPECT_EQ(session().notices.alertWindow.alertList.size(), 1u);
}

TEST_F(TradeRules, ASaleOfMoreThanTheCargoHoldsIsRefused) {
    changePlayerGoodsData("daogu", 2, 10);
    EXPECT_FALSE(shichangSellWindowClass::checkSell({"daogu", 300, 3}));
    // The limit is exact, so selling both units is allowed. A bargain works upwards on a sale: 600
    // and 5 percent make 630.
    const auto quote = shichangSellWindowClass::checkSell({"daogu", 300, 2, 5});
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->income, 630);
}

} // namespace
