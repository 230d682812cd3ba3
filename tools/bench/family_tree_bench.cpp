#include "core/rules/portrait_parts.h"
#include "core/services/scene_objects.h"
#include "core/services/window_stack.h"
#include "core/state/records/person.h"
#include "late_game.h"
#include "player/player.h"
#include "player/prepared_game.h"

#include <benchmark/benchmark.h>

namespace {

/// Three hundred people, the staff making up the number, with their portraits, up to the end of the first frame.
void openFamilyTree(benchmark::State& state) {
    Player player;
    play::startPreparedGame(player);
    const GameData late = lateGame();
    game().familyData = late.familyData;
    game().familyData.insert(game().familyData.end(), late.staffData.begin(), late.staffData.end());
    game().familyGenera = game().familyData.back().get(person::genera);
    // Its faces name no real pictures; a person without one is given one at the first showing.
    for (const Record& member : game().familyData)
        for (const ProfileData::Part& part : ProfileData::parts)
            member.erase(part.key);
    game().bossID = late.bossID;
    game().date = late.date;
    windowManagerClass::onlyOpenNewWindow(windowName::FamilyTreeWindow);
    const engine::Object tree = player.find("FamilyTreeWindow");
    state.counters["people"] = static_cast<double>(player.findAll("FamilyTreePeopleLine").size());
    for ([[maybe_unused]] auto iteration : state) {
        Refresh(tree);
        player.frames();
    }
}
BENCHMARK(openFamilyTree)->Unit(benchmark::kMillisecond);

} // namespace
