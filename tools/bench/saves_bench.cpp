#include "late_game.h"

#include "core/services/storage/save_format.h"
#include "engine/platform/platform.h"
#include "frontend/saves/slots.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

/// The budget is 5 ms.
void serialiseLateGame(benchmark::State& state) {
    const GameData data = lateGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(storage::encode(data));
    }
    state.counters["bytes"] = static_cast<double>(storage::encode(data).size());
}

/// Includes freeing the game that the load replaces. The budget is 8 ms.
void loadLateGame(benchmark::State& state) {
    const std::string bytes = storage::encode(lateGame());
    GameData live;
    for (auto _ : state) {
        live = storage::decodeGame(bytes);
    }
}

/// What opening a slot list reads. The budget is 200 ms.
void summariseFullSlots(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("quellmark-bench-" + std::to_string(getpid()));
    engine::setDataFolder(folder);
    const GameData data = lateGame();
    for (int slot = 0; slot < storage::slotCount; ++slot) {
        storage::writeSlot(slot, data);
    }
    for (auto _ : state) {
        for (int slot = 0; slot < storage::slotCount; ++slot) {
            if (summariseSlot(slot).state != SlotSummary::State::saved) {
                state.SkipWithError("a slot could not be read");
            }
        }
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(serialiseLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(loadLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(summariseFullSlots)->Unit(benchmark::kMillisecond);

} // namespace
