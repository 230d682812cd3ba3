#include "clock/rules/city_events.h"
#include "core/rules/world_tables.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/records/cargo.h"
#include "core/state/session.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "market/rules/cargo.h"
#include "market/rules/selling_price.h"
#include "player/trader.h"
#include "support/carts.h"
#include "support/in_game_test.h"
#include "support/market_visit.h"
#include "travel/rules/robbery.h"

#include <functional>

namespace {

int riceInStock() {
    return homeRice().get(cityGood::inventory);
}

/// A merchant in the market of the home town with the clock running, where the town's event comes as its panel opens,
/// and robbers, drawn by the load, a moment later.
class Interruptions : public InGameTest {
protected:
    Interruptions() {
        game().title = 0;
        giveCart("Niu");
        player.key("space");
    }

    /// Robbers come this many frames from now.
    void expectRobbersIn(int frames) const {
        game().money = 1'000'000;
        game().playerGoodsData = {
            Record{}.set(cargo::goodName, rice).set(cargo::goodCount, 3).set(cargo::goodCost, 3001)};
        homeRice().set(cityGood::inventory, 100);
        game().cityRandomEvent = false;
        game().cityRandomEventProtect = 241;
        session().run.CheckDateList.clear();
        session().run.robberLoopTimes = 120 - frames;
    }

    const std::string rice = homeRice().get(cityGood::goodName);
    Trader trader{player};
};

TEST_F(Interruptions, LeaveTheTraderToReadThemAndMakeEachDealOnce) {
    struct Deal {
        const char* name;
        std::function<void()> make;
        std::function<bool()> made;
    };
    const Deal deals[] = {
        {"buying all", [this] { trader.buyAll(rice); }, [] { return riceInStock() < 100; }},
        {"buying two", [this] { trader.buySome(rice, 2); }, [] { return riceInStock() == 98; }},
        {"buying all as the year turns and begins the books anew",
         [this] {
             game().buyCostYear = 5000;
             game().date = 366;
             game().gameSpeed = 20;
             trader.buyAll(rice);
         },
         [] { return riceInStock() < 100; }},
        {"selling", [this] { trader.sellEverything(); }, [] { return game().playerGoodsData.empty(); }},
        {"selling after an offer to bargain",
         [this] {
             bringBargainOffer();
             trader.sellEverything();
         },
         [] { return game().playerGoodsData.empty(); }},
    };
    // From before the town is tapped to after the deal.
    constexpr int lastFrame = 45;
    for (const Deal& deal : deals)
        for (int frames = 0; frames <= lastFrame; ++frames) {
            SCOPED_TRACE(fmt::format("{}, robbers after {} frames", deal.name, frames));
            expectRobbersIn(frames);
            try {
                deal.make();
            } catch (const play::Failure& failure) {
                ADD_FAILURE() << failure.what();
            }
            EXPECT_TRUE(deal.made());
            trader.closeWindows();
        }
}

/// A merchant in the home town with a cart, the cash to fill it and the town's two goods tasted, the rice in full stock
/// and a little cotton, who has chosen to buy rice when the market changes as its panel opens.
class MarketChanges : public InGameTest {
protected:
    MarketChanges() {
        giveCart("Niu");
        game().money = 1'000'000;
        game().unlockGoodsList = {rice, cotton};
        dataToolClass::findCityData("zangke").set(city::GongXian, staticData::goodsNeedGongXianOrZero(cotton));
    }

    /// Before each change.
    void restock() const {
        game().playerGoodsData.clear();
        homeRice().set(cityGood::inventory, 100);
        homeCotton().set(cityGood::inventory, 5);
    }

    /// As much rice as the cart holds; no more of either good then fits.
    int cartOfRice() const { return ZaijuWindowClass::calLoadMax() / staticData::goodsBaseWeight(rice); }

    static Record homeCotton() { return dataToolClass::findCityData("zangke").get(city::goods).at(1); }

    /// Makes the change in the frame where the market's panel opens, as a rival's caravan or the town's event would.
    static void asTheMarketOpens(std::function<void()> change) {
        const auto watch = [](std::function<void()> then) -> engine::Routine {
            while (!isWindowOpen("shichangBuyWindow"))
                co_await engine::nextFrame();
            then();
        };
        static_cast<void>(engine::startRoutine(engine::findInScene("bigMap"), watch(std::move(change))));
    }

    const std::string rice = homeRice().get(cityGood::goodName);
    const std::string cotton = homeCotton().get(cityGood::goodName);
    Trader trader{player};
};

TEST_F(MarketChanges, HaveTheTraderChooseAgainRatherThanStop) {
    const auto cargoOf = [](const std::string& good) { return dataToolClass::findSomeGoodNum(good); };
    struct Change {
        const char* name;
        std::function<void()> make;
        std::function<bool()> choseAgain;
    };
    const Change changes[] = {
        {"a rival buys the rice up", [this] { dataToolClass::ChangeCityGoodData(Trade::Buy, rice, 100, "zangke"); },
         [&] { return cargoOf(rice) == 0 && cargoOf(cotton) == 5; }},
        {"the town's event gives rice that fills the cart",
         [this] { dataToolClass::changePlayerGoodsOnly(rice, cartOfRice()); },
         [&] { return cargoOf(rice) == cartOfRice() && cargoOf(cotton) == 0; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        restock();
        asTheMarketOpens(change.make);
        try {
            trader.loadCargoFor("guilin");
        } catch (const play::Failure& failure) {
            ADD_FAILURE() << failure.what();
        }
        EXPECT_TRUE(change.choseAgain()) << cargoOf(rice) << " rice, " << cargoOf(cotton) << " cotton";
        trader.closeWindows();
    }
}

TEST_F(MarketChanges, FindTheClockStoppedOnceAWaitIsOver) {
    const int tomorrow = game().date + 1;
    trader.waitUntil([=] { return game().date > tomorrow; });
    EXPECT_TRUE(game().gamePause);
}

} // namespace
