#include "core/services/scene_objects.h"
#include "core/state/game_data.h"
#include "people/rules/new_people.h"
#include "player/player.h"
#include "player/prepared_game.h"

#include <benchmark/benchmark.h>

namespace {

/// The head and 99 employees, each with a portrait, up to the end of the first frame.
void openPicker(benchmark::State& state) {
    Player player;
    play::startPreparedGame(player);
    while (game().staffData.size() < 99)
        game().staffData.push_back(generaPeopleClass::generaNewPeople(generaPeopleType::Staff));
    player.click("staffButton");
    const engine::Object picker = player.find("choosePeopleWindow");
    for ([[maybe_unused]] auto iteration : state) {
        Refresh(picker);
        player.frames();
    }
}
BENCHMARK(openPicker)->Unit(benchmark::kMillisecond);

} // namespace
