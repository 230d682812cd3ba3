#include "late_game.h"

#include "core/services/storage/save_format.h"
#include "engine/platform/platform.h"
#include "frontend/saves/slots.h"

#include <benchmark/benchmark.h>

#include <fstream>

#include <unistd.h>

namespace {

/// The budget is 5 ms.
void serialiseLateGame(benchmark::State& state) {
    const GameData data = measuredGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(storage::encode(data));
    }
    state.counters["bytes"] = static_cast<double>(storage::encode(data).size());
}

/// Includes freeing the game that the load replaces. The budget is 8 ms.
void loadLateGame(benchmark::State& state) {
    const std::string bytes = storage::encode(measuredGame());
    GameData live;
    for (auto _ : state) {
        live = storage::decodeGame(bytes);
    }
}

/// A save as the slot list makes it, up to the bytes in the file, but without waiting for the disk. The budget is
/// 8 ms.
void saveWithoutSync(benchmark::State& state) {
    const GameData data = measuredGame();
    const auto file = std::filesystem::temp_directory_path() / ("quellmark-bench-save-" + std::to_string(getpid()));
    for (auto _ : state) {
        const std::string bytes = storage::encode(data);
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    }
    std::filesystem::remove(file);
}

/// What opening a slot list reads. The budget is 200 ms.
void summariseFullSlots(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("quellmark-bench-" + std::to_string(getpid()));
    engine::setDataFolder(folder);
    const GameData data = measuredGame();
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
BENCHMARK(saveWithoutSync)->Unit(benchmark::kMillisecond);
BENCHMARK(loadLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(summariseFullSlots)->Unit(benchmark::kMillisecond);

} // namespace
