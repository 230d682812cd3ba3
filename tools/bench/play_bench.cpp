#include "clock/rules/day_tick.h"
#include "core/rules/calendar.h"
#include "core/state/game_data.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/random.h"
#include "engine/render/paint.h"
#include "engine/render/pictures.h"
#include "engine/render/repainter.h"
#include "engine/render/software_painter.h"
#include "engine/scene/routine.h"
#include "measured_play.h"
#include "player/player.h"
#include "player/prepared_game.h"

#include <benchmark/benchmark.h>

namespace {

void setOut(Player& player, std::string_view cityName) {
    player.tap(cityName);
    player.seconds(0.3f);
    player.tap("MoveButton");
}

/// From the start of the game to its first picture, painted in software and written out. Only the first run in a
/// process is cold, so measure this one alone. The budget is 300 ms.
void firstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Player player({.size = {1280, 720}});
        player.screenshot(engine::dataFolder() / "first.png");
    }
}

/// One frame of a journey at the widest zoom. The budget is 1 ms, and 16 ms with the painting in software.
void travellingFrame(benchmark::State& state) {
    engine::setPrintedLogLevel(engine::LogLevel::error);
    Player player({.size = {1280, 720}});
    play::startPreparedGame(player);
    setOut(player, "youzhou");
    for (int notch = 0; notch < 40; ++notch)
        player.wheel(-1);

    engine::SoftwarePainter painter;
    engine::paint(player.picture(), engine::screen::resolution(), painter); // Decodes the pictures.
    for (auto _ : state) {
        player.frames();
        const engine::DrawList& picture = player.picture();
        if (state.range(0) != 0)
            engine::paint(picture, engine::screen::resolution(), painter);
    }
    if (!game().canMove)
        state.SkipWithError("the caravan stopped");
}

/// One frame of the measured game left running untouched on the map, where a figure walks and the days pass, painted in
/// software whole (0) or over the last frame where it changed (1), as a window does.
void runningFrame(benchmark::State& state) {
    engine::setPrintedLogLevel(engine::LogLevel::error);
    Player player({.size = {1280, 720}});
    playMeasuredGame(player);
    game().gamePause = false;
    engine::Repainter repainter;
    repainter.paint(player.picture(), engine::screen::resolution()); // Decodes the pictures.
    std::size_t areas = 0;
    for (auto _ : state) {
        player.frames();
        areas += repainter.paint(player.picture(), engine::screen::resolution(), state.range(0) == 0).size();
    }
    state.counters["areas"] = benchmark::Counter(static_cast<double>(areas), benchmark::Counter::kAvgIterations);
}

/// One frame of a drag of the measured game's map back and forth, twenty pixels a frame over ground panned over
/// before, at the nearest zoom (0) or the widest (1), painted in software whole (0) or over the last frame where it
/// changed (1), as a window does.
void panningFrame(benchmark::State& state) {
    namespace input = engine::input;
    engine::setPrintedLogLevel(engine::LogLevel::error);
    Player player({.size = {1280, 720}});
    playMeasuredGame(player);
    for (int notch = 0; notch < 40; ++notch)
        player.wheel(state.range(0) != 0 ? -1.0f : 1.0f);
    player.seconds(0.5f);
    const bool byChanges = state.range(1) != 0;
    engine::Repainter repainter;
    const engine::Vec2 middle = engine::screen::size() / 2;
    constexpr int stepsEachWay = 12;
    int step = 0;
    const auto drag = [&] {
        const int along = step % (2 * stepsEachWay);
        const float x = static_cast<float>(along < stepsEachWay ? along : 2 * stepsEachWay - along) * 20;
        input::post(input::MouseMove{middle + engine::Vec2{x, 0}});
        ++step;
        player.frames();
        repainter.paint(player.picture(), engine::screen::resolution(), !byChanges);
    };
    player.hoverAt(middle);
    input::post(input::MouseButtonChange{input::MouseButton::left, true, middle});
    player.frames(2);
    for (int frame = 0; frame < 4 * stepsEachWay; ++frame) // Makes what the drag shows.
        drag();
    for (auto _ : state)
        drag();
    input::post(input::MouseButtonChange{input::MouseButton::left, false, middle});
    player.frames();
}

/// The decoded pictures and scaled copies that are kept, in count and MiB: on the title, on the first frame of the
/// measured game's map once the title is left, and after that game has run twenty seconds, painted by changes as a
/// window paints it. The budget is 100 MiB resident in the real program.
void heldPictures(benchmark::State& state) {
    engine::setPrintedLogLevel(engine::LogLevel::error);
    for (auto _ : state) {
        Player player({.size = {1280, 720}});
        engine::Repainter repainter;
        const auto count = [&](const std::string& where) {
            repainter.paint(player.picture(), engine::screen::resolution());
            const engine::pictures::Held held = engine::pictures::heldSprites();
            const engine::SoftwarePainter& painter = repainter.painter();
            state.counters[where + "Pictures"] = static_cast<double>(held.count);
            state.counters[where + "MiB"] = static_cast<double>(held.bytes) / engine::megabyte;
            state.counters[where + "Scaled"] = static_cast<double>(painter.scaledCount());
            state.counters[where + "ScaledMiB"] = static_cast<double>(painter.scaledBytes()) / engine::megabyte;
        };
        player.waitForScene("Cover");
        count("title");
        playMeasuredGame(player);
        count("map");
        game().gamePause = false;
        for (int frame = 0; frame < 20 * engine::framesPerSecond; ++frame) {
            player.frames();
            repainter.paint(player.picture(), engine::screen::resolution());
        }
        count("running");
        state.counters["residentMiB"] = residentMiB();
    }
}

/// The first day from `from` on that ends without a turn of the year, and with a turn of the month or without one.
int dayBefore(int from, bool monthTurns) {
    for (int day = from;; ++day) {
        const CalendarDate today = dateTextClass::returnYMDInt(day);
        const CalendarDate tomorrow = dateTextClass::returnYMDInt(day + 1);
        if (tomorrow.year == today.year && (tomorrow.month != today.month) == monthTurns)
            return day;
    }
}

/// The day tick of the measured game, from the same date again and again. The budgets are 50 µs, and 3 ms for the
/// turn of a month.
void dayTick(benchmark::State& state) {
    engine::setPrintedLogLevel(engine::LogLevel::error);
    Player player({.size = {1280, 720}});
    playMeasuredGame(player);
    const int date = dayBefore(game().date, state.range(0) != 0);
    engine::biasRandom(engine::RandomBias::highest);
    for (auto _ : state) {
        game().date = date;
        game().holidayProtect = game().goodValueRandomEvent = 0;
        timeAddOne::timeAddOneFunc(1);
    }
    engine::biasRandom(engine::RandomBias::none);
}

BENCHMARK(firstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(travellingFrame)->ArgName("painted")->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(runningFrame)->ArgName("byChanges")->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(panningFrame)
    ->ArgNames({"widest", "byChanges"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(480)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(heldPictures)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(dayTick)->ArgName("monthTurns")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
