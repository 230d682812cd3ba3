#include "clock/rules/city_events.h"
#include "core/state/game_data.h"
#include "core/state/records/cargo.h"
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
        cityRandomEventClass::CheckDateList.clear();
        robberClass::loopTimes = 120 - frames;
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

} // namespace
