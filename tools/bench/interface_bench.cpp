/*
 * Times two costs of the interface on a headless application: redrawing a long list, and a step in
 * which nothing visible changes. Both build the same layout, whose hidden row serves as the
 * template for the copies. Each pass ends with `application.step` and then reads the size of the
 * draw list.
 */
#include "engine/application.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/layouts.h"
#include "engine/ui/widgets.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

/// A list beside its row template, which has ten widgets: a line, a picture, four texts, and two buttons with captions.
constexpr std::string_view listLayout = R"(
<canvas name="canvas">
  <lines name="list" size="1500 900"/>
  <row name="line" hidden="true" style="line-plain" height="102" padding="0 16" gap="m">
    <image name="icon" sprite="Icon/coin" size="88"/>
    <text name="name" style="name" grow="1"/>
    <text name="stock" width="120"/>
    <text name="weight" width="120"/>
    <text name="price" width="240"/>
    <button name="askButton" style="small" caption="Ask price"/>
    <button name="buyButton" style="primary small" caption="Buy"/>
  </row>
</canvas>)";

// Row 80 in round 3 shows stock 83, weight 0 and price 2963. Stock and price depend on the round,
// so their texts change between passes, while name and weight stay the same.
void fillRow(Object row, int index, int round) {
    row["name"].get<Text>().setText("Good number " + std::to_string(index));
    row["stock"].get<Text>().setText(std::to_string(index + round % 100));
    row["weight"].get<Text>().setText(std::to_string(index % 40));
    row["price"].get<Text>().setText(std::to_string(index * 37 + round) + "<color=green>(-10%)</color>");
    // Captures the row by value, because the handler may run long after this call has returned.
    row["buyButton"].get<Button>().clicked.set([row] { row.hide(); });
}

/// What a window does on every redraw, up to the finished draw list. The prices differ each time, as after a purchase.
void rebuildListOf81Rows(benchmark::State& state) {
    Application application(Application::Headless{});
    useLayouts({"kit"});
    const Object canvas = buildLayout(listLayout, sceneRoot());
    const Object content = canvas["list"].get<ScrollList>().content();
    int round = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Without this the list would grow by 81 rows a pass.
        content.destroyChildren();
        for (int index = 0; index < 81; ++index)
            fillRow(canvas["line"].instantiate(content), index, round);
        ++round;
        application.step();
        benchmark::DoNotOptimize(application.frame().commands().size());
    }
}

void idleStepWith20000HiddenObjects(benchmark::State& state) {
    Application application(Application::Headless{});
    useLayouts({"kit"});
    const Object canvas = buildLayout(listLayout, sceneRoot());
    const Object closedWindow = canvas["list"];
    closedWindow.hide();
    // 2000 copies of the ten-widget row give the 20,000 objects, all below the hidden list.
    for (int index = 0; index < 2000; ++index)
        canvas["line"].instantiate(closedWindow);
    // Posted once, before the loop, so the timed passes post no input of their own.
    input::post(input::MouseMove{{500, 500}});
    for ([[maybe_unused]] auto iteration : state) {
        application.step();
        benchmark::DoNotOptimize(application.frame().commands().size());
    }
}

BENCHMARK(rebuildListOf81Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(idleStepWith20000HiddenObjects)->Unit(benchmark::kMicrosecond);

} // namespace
