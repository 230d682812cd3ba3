#include "core/services/scene_objects.h"
#include "core/services/window_stack.h"
#include "engine/ui/widgets.h"
#include "player/player.h"
#include "player/prepared_game.h"

#include <benchmark/benchmark.h>

namespace {

/// The dearest opening: all eighty cities, nearest first, up to the end of the first frame.
void openCityList(benchmark::State& state) {
    Player player;
    play::startPreparedGame(player);
    windowManagerClass::onlyOpenNewWindow(windowName::CityListWindow);
    const engine::Object list = player.find("CityListWindow");
    list["header/Dropdown2"].get<engine::Dropdown>().setValue(0);
    list["header/nearToggle"].get<engine::Toggle>().setOn(true);
    for ([[maybe_unused]] auto iteration : state) {
        Refresh(list);
        player.frames();
    }
}
BENCHMARK(openCityList)->Unit(benchmark::kMillisecond);

} // namespace
