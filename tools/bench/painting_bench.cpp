#include "engine/application.h"
#include "engine/platform/assets.h"
#include "engine/render/paint.h"
#include "engine/render/software_painter.h"
#include "engine/scene/scene.h"
#include "engine/world/world_sprite.h"

#include <benchmark/benchmark.h>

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

/// Builds and paints frames of the map's ground and scenery in software at 1280 by 720, moving the camera each time.
template <class Move>
void paintMap(benchmark::State& state, Move move) {
    Application application(Application::Headless{{1280, 720}});
    addMapLayer("ground", Sorting("ground"));
    addMapLayer("scenery", Sorting("scenery"));
    Camera& camera = Object::create("camera", sceneRoot()).add<Camera>();
    SoftwarePainter painter;
    int frame = 0;
    const auto paintNext = [&] {
        move(camera, frame++);
        paint(application.frame(), screen::resolution(), painter);
    };
    paintNext(); // Decodes the pictures.
    for ([[maybe_unused]] auto iteration : state)
        paintNext();
}

/// The argument is the camera's size; at 54 the whole map is in view.
void panMapInSoftware(benchmark::State& state) {
    paintMap(state, [&](Camera& camera, int frame) {
        camera.setSize(static_cast<float>(state.range(0)));
        camera.object().setPosition({static_cast<float>(frame % 200) / 10, 0, 0});
    });
}

void zoomMapInSoftware(benchmark::State& state) {
    paintMap(state, [](Camera& camera, int frame) { camera.setSize(32 - static_cast<float>(frame % 28) * 0.8f); });
}

BENCHMARK(panMapInSoftware)->Arg(16)->Arg(32)->Arg(54)->Unit(benchmark::kMillisecond);
BENCHMARK(zoomMapInSoftware)->Unit(benchmark::kMillisecond);

} // namespace
