#include "core/services/window_stack.h"
#include "market/windows/cargo_window.h"
#include "player/player.h"
#include "player/prepared_game.h"

#include <benchmark/benchmark.h>

namespace {

/// Eighty routes, prices and rows, up to the end of the frame that lays them out.
void openPriceQueryOverAllCities(benchmark::State& state) {
    Player player;
    play::startPreparedGame(player);
    goodMenuWindowClass::openGoodMenuWindow();
    for ([[maybe_unused]] auto iteration : state) {
        goodMenuWindowClass::openQueryResultWindow("daogu", 540);
        player.frames();
        benchmark::DoNotOptimize(player.find("queryResultWindow/Scroll View").position());
        state.PauseTiming();
        backButtonClass::backButtonStatic();
        player.frames();
        state.ResumeTiming();
    }
}

BENCHMARK(openPriceQueryOverAllCities)->Unit(benchmark::kMillisecond);

} // namespace
