#include "late_game.h"

#include "clock/rules/save_check.h"
#include "core/services/side_messages.h"
#include "core/services/storage/save_format.h"
#include "core/state/records/person.h"
#include "core/state/records/side_message.h"
#include "core/state/session.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "formats/files/whole_file.h"
#include "frontend/saves/slots.h"
#include "player/player.h"
#include "support/hostile_saves.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <fstream>

#include <sys/resource.h>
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

/// A save as the slot list makes it, with the load's checks and up to the bytes in the file, but without waiting for
/// the disk. The budget is 8 ms.
void saveWithoutSync(benchmark::State& state) {
    const GameData data = measuredGame();
    const auto file = std::filesystem::temp_directory_path() / ("quellmark-bench-save-" + std::to_string(getpid()));
    for (auto _ : state) {
        const std::string bytes = checkedSave(data);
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

/// Whether the game in `slot` loads as the player loads it from the title, with all that the load completes: a save
/// that the game could not write again once loaded is refused there, though the slot lists show it as playable.
bool loadsFromTheTitle(Player& player, int slot) {
    player.click("LoadButton");
    player.click("SaveDataWindow//Content/*[" + std::to_string(slot) + "]");
    player.click("saveDataInfo/okButton");
    player.waitForScene("GameScene");
    player.seconds(1);
    if (engine::sceneName() == "GameScene") {
        player.restart();
        player.waitForScene("Cover");
        return true;
    }
    // Back on the title, which says that the slot is damaged.
    player.waitFor("noticeWindow//OKButton");
    player.click("noticeWindow//OKButton");
    return false;
}

/// The largest game that loads, and so that the slot lists show as playable and the game can save again: the measured
/// game with as many more employees as that allows. It is looked for in the slot `scratch`.
GameData largestPlayableGame(Player& player, int scratch) {
    const auto gameWith = [](int extra) {
        GameData data = measuredGame();
        const Record employee = data.staffData.at(0);
        for (int i = 0; i < extra; ++i)
            data.staffData.push_back(employee.deepCopy().set(person::ID, ++data.uniqueID));
        return data;
    };
    int fits = 0;
    for (int step = 8192; step > 0; step /= 2) {
        try {
            storage::writeSlot(scratch, gameWith(fits + step));
        } catch (const std::exception&) {
            continue; // Past the bounds of a file.
        }
        if (loadsFromTheTitle(player, scratch))
            fits += step;
    }
    return gameWith(fits);
}

/// The worst files that could lie in a slot: one as large as a slot may be, whose class declares a member for every
/// two of its bytes; the largest game that the format lets through, which is refused once read; and the largest game
/// that loads.
std::string hostileSave(Player& player, std::int64_t shape) {
    constexpr std::size_t largestSlot = std::size_t{16} << 20;
    switch (shape) {
    case 0:
        return hostile::hugeMemberCount(largestSlot / 2 - 64);
    case 1:
        return storage::encode(hostile::largestGame());
    default:
        return storage::encode(largestPlayableGame(player, 1));
    }
}

/// Opening the title's load window, as the player does, over 20 late games and one hostile file in the last slot; or
/// over 21 hostile files. The budget is 1 s, but 2 s for 21 of the largest games that load, each of which is read and
/// checked whole.
void openLoadWindow(benchmark::State& state, bool allHostile) {
    Player player({.language = "EN"});
    player.waitForScene("Cover");
    const std::string hostile = hostileSave(player, state.range(0));
    const std::string late = storage::encode(measuredGame());
    for (int slot = 0; slot < storage::slotCount; ++slot) {
        files::replace(storage::slotFile(slot), allHostile || slot == storage::slotCount - 1 ? hostile : late);
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        player.click("LoadButton");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        player.click("SaveDataWindow//closeButton");
    }
    state.counters["hostileBytes"] = static_cast<double>(hostile.size());
}

void openLoadWindowBesideAHostileSlot(benchmark::State& state) {
    openLoadWindow(state, false);
}

void openLoadWindowOfHostileSlots(benchmark::State& state) {
    openLoadWindow(state, true);
}

/// Loading the game in `bytes` from the title: opening the load window, which reads every slot, and choosing the game,
/// up to its first frame; or up to the slot shown as damaged, when the load window or the load refuses it. The budget
/// is 1 s. The peak of resident memory is the whole run's, so each of these is measured alone.
void loadFromTheTitle(benchmark::State& state, const std::string& bytes) {
    Player player({.language = "EN"});
    player.waitForScene("Cover");
    bool loaded = false;
    for (auto _ : state) {
        files::replace(storage::slotFile(1), bytes);
        const auto start = std::chrono::steady_clock::now();
        player.click("LoadButton");
        player.click("SaveDataWindow//Content/*[1]");
        if (player.isShown("saveDataInfo/okButton")) {
            player.click("saveDataInfo/okButton");
            player.waitUntil(
                [&] { return engine::sceneName() == "GameScene" || player.canClick("noticeWindow//OKButton"); },
                "the game or the title's word");
        }
        // A game that its start refuses gives up its slot there, on the way back to the title.
        const bool refusedAtItsStart = engine::sceneName() == "GameScene" && session().front.lasting.saveIndex != 1;
        loaded = engine::sceneName() == "GameScene" && !refusedAtItsStart;
        if (loaded)
            player.frames(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (loaded) {
            player.restart();
            player.waitForScene("Cover");
        } else if (refusedAtItsStart || player.isShown("noticeWindow//OKButton")) {
            player.waitFor("noticeWindow//OKButton");
            player.click("noticeWindow//OKButton");
        } else {
            player.click("SaveDataWindow//closeButton");
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["fileBytes"] = static_cast<double>(bytes.size());
    state.counters["loaded"] = loaded ? 1 : 0;
    state.counters["peakMiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The late game with one side message of three million plain letters, which no game writes.
void loadWithALongSideMessage(benchmark::State& state) {
    GameData data = measuredGame();
    data.sideWindowListNew.push_back(Record()
                                         .set(sideMessage::date, data.date)
                                         .set(sideMessage::message, std::string(3'000'000, 'x'))
                                         .set(sideMessage::TargetCity, ""));
    loadFromTheTitle(state, storage::encode(data));
}

/// The late game with as many side messages as the argument, of which the game keeps the newest 200.
void loadWithManySideMessages(benchmark::State& state) {
    GameData data = measuredGame();
    data.sideWindowListNew.clear();
    for (std::int64_t i = 0; i < state.range(0); ++i)
        data.sideWindowListNew.push_back(Record()
                                             .set(sideMessage::date, data.date)
                                             .set(sideMessage::message, fmt::format("news {}", i))
                                             .set(sideMessage::TargetCity, ""));
    loadFromTheTitle(state, storage::encode(data));
}

/// The late game with as many side messages as the game keeps, each as long as a load accepts, in letters of the
/// argument's kind: Latin or Chinese.
void loadWithTheLongestSideMessages(benchmark::State& state) {
    GameData data = measuredGame();
    data.sideWindowListNew.clear();
    const std::string_view letter = state.range(0) == 0 ? "x" : "商";
    for (int i = 0; i < sideWindowClass::keptMessages; ++i) {
        std::string text = std::to_string(i);
        for (auto units = std::ssize(text); units < sideWindowClass::longestMessage; ++units)
            text += letter;
        data.sideWindowListNew.push_back(Record()
                                             .set(sideMessage::date, data.date)
                                             .set(sideMessage::message, text)
                                             .set(sideMessage::TargetCity, ""));
    }
    loadFromTheTitle(state, storage::encode(data));
}

/// The late game with as many more living members of its family as the argument, each a copy of one of them under a
/// new ID. 2,400 are about as many as the bound on unfolding leaves room for.
void loadWithALargeFamily(benchmark::State& state) {
    GameData data = measuredGame();
    // The late game's own stories and histories would leave no room for so many.
    data.alertRecord.clear();
    data.peopleSayRecord.clear();
    for (const RecordList* people : {&data.familyData, &data.removeFamilyData, &data.staffData})
        for (const Record& someone : *people)
            someone.set(person::story, {});
    const Record member = *std::ranges::find_if(data.familyData, [&](const Record& someone) {
        return !someone.get(person::dead) && someone.get(person::ID) != data.bossID;
    });
    for (std::int64_t i = 0; i < state.range(0); ++i)
        data.familyData.push_back(member.deepCopy().set(person::affinity, {}).set(person::ID, ++data.uniqueID));
    loadFromTheTitle(state, storage::encode(data));
}

BENCHMARK(serialiseLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(saveWithoutSync)->Unit(benchmark::kMillisecond);
BENCHMARK(loadLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(summariseFullSlots)->Unit(benchmark::kMillisecond);
BENCHMARK(openLoadWindowBesideAHostileSlot)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(openLoadWindowOfHostileSlots)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(loadWithALongSideMessage)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(loadWithManySideMessages)
    ->Arg(5000)
    ->Arg(20'000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(loadWithTheLongestSideMessages)
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(loadWithALargeFamily)
    ->Arg(600)
    ->Arg(1200)
    ->Arg(2400)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
