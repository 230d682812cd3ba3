#include "engine/application.h"
#include "engine/platform/assets.h"
#include "engine/render/paint.h"
#include "engine/render/pictures.h"
#include "engine/render/software_painter.h"
#include "engine/scene/scene.h"
#include "engine/world/world_sprite.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

namespace {

using namespace engine;

void addMapLayer(const std::string& table, Sorting sorting) {
    auto& layer = Object::create(table, sceneRoot()).add<Scenery>();
    layer.setSorting(sorting);
    std::ifstream rows(assetFolder() / "map" / (table + ".tsv"));
    std::string name;
    std::getline(rows, name);
    Vec2 at;
    float width = 0;
    for (bool flip = false; rows >> name >> at.x >> at.y >> width >> flip;) {
        const Sprite sprite(name);
        const float scale = width * artUnitsPerWorldUnit / sprite.size().x;
        layer.add(sprite, at, {flip ? -scale : scale, scale});
    }
}

/// The map's ground and scenery, and the camera that looks at them.
Camera& addMap() {
    addMapLayer("ground", Sorting("ground"));
    addMapLayer("scenery", Sorting("scenery"));
    return Object::create("camera", sceneRoot()).add<Camera>();
}

/// Builds and paints frames of the map's ground and scenery in software at 1280 by 720, moving the camera each time.
/// The moves repeat after `round` frames. With `roughly`, pictures not at hand are stretched as while the map zooms,
/// and once it holds still the frame painted again must be the one painted without.
template <class Move>
void paintMap(benchmark::State& state, Move move, int round, bool roughly = false) {
    Application application(Application::Headless{{1280, 720}});
    Camera& camera = addMap();
    SoftwarePainter painter;
    int frame = 0;
    const auto paintNext = [&] {
        move(camera, frame++);
        paint(application.frame(), screen::resolution(), painter);
    };
    paintNext();
    painter.setRoughScaling(roughly);
    // The first round decodes the pictures, at each level that its steps draw.
    for (int step = 1; step < round; ++step)
        paintNext();
    for ([[maybe_unused]] auto iteration : state)
        paintNext();
    state.counters["picturesMiB"] = static_cast<double>(pictures::heldSprites().bytes) / megabyte;
    state.counters["scaledMiB"] = static_cast<double>(painter.scaledBytes()) / megabyte;

    if (!roughly)
        return;
    painter.setRoughScaling(false);
    paint(application.frame(), screen::resolution(), painter);
    SoftwarePainter fresh;
    paint(application.frame(), screen::resolution(), fresh);
    const Bitmap& settled = painter.canvas();
    if (!std::equal(settled.row(0), settled.row(settled.height()), fresh.canvas().row(0)))
        state.SkipWithError("the settled frame differs from one painted afresh");
}

/// The argument is the camera's size; at 54 the whole map is in view.
void panMapInSoftware(benchmark::State& state) {
    paintMap(
        state,
        [&](Camera& camera, int frame) {
            camera.setSize(static_cast<float>(state.range(0)));
            camera.object().setPosition({static_cast<float>(frame % 200) / 10, 0, 0});
        },
        1);
}

/// With the argument 1, as a window paints the map while it zooms, and the budget is 11 ms; with 0, every picture is
/// resampled at each step, as for a screenshot.
void zoomMapInSoftware(benchmark::State& state) {
    paintMap(
        state, [](Camera& camera, int frame) { camera.setSize(32 - static_cast<float>(frame % 28) * 0.8f); }, 28,
        state.range(0) != 0);
}

/// The first zoom in to the narrowest zoom, as a window paints it, once the map has shown at the argument's size: from
/// the widest zoom (32) straight in, where the ground was never drawn finer; from the desktop's own (16) out to the
/// widest and back in, as a player first does. Reports the slowest step out and the slowest step in. Only the first run
/// in a process starts from nothing at hand, so measure one case alone.
void firstZoomInSoftware(benchmark::State& state) {
    constexpr float widest = 32;
    constexpr float narrowest = 10;
    constexpr float notch = 0.8f;
    Application application(Application::Headless{{1280, 720}});
    Camera& camera = addMap();
    SoftwarePainter painter;
    double slowestOutMs = 0;
    double slowestInMs = 0;
    for ([[maybe_unused]] auto iteration : state) {
        float size = static_cast<float>(state.range(0));
        camera.setSize(size);
        paint(application.frame(), screen::resolution(), painter);
        painter.setRoughScaling(true);
        const auto step = [&](float to, double& slowestMs) {
            camera.setSize(to);
            const auto start = std::chrono::steady_clock::now();
            paint(application.frame(), screen::resolution(), painter);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            slowestMs = std::max(slowestMs, took.count());
        };
        for (; size + notch <= widest; size += notch)
            step(size + notch, slowestOutMs);
        for (; size - notch >= narrowest; size -= notch)
            step(size - notch, slowestInMs);
    }
    state.counters["slowestOutMs"] = slowestOutMs;
    state.counters["slowestInMs"] = slowestInMs;
}

BENCHMARK(panMapInSoftware)->Arg(16)->Arg(32)->Arg(54)->Unit(benchmark::kMillisecond);
BENCHMARK(zoomMapInSoftware)->ArgName("roughly")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(firstZoomInSoftware)->ArgName("from")->Arg(32)->Arg(16)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
