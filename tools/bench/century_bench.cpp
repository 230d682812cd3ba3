#include "clock/rules/day_tick.h"
#include "core/services/storage/save_format.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/settings.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "measured_play.h"
#include "people/rules/heirs.h"
#include "player/player.h"
#include "player/prepared_game.h"
#include "support/family.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

namespace {

constexpr int daysInACentury = 36'525;

/// The head's death holds the game until someone inherits: the first in the list does.
void chooseAnyHeir(Player& player) {
    if (!player.isShown("choosePeopleWindow"))
        return;
    player.click("choosePeopleWindow//Scroll View/Viewport/Content/*[0]");
    player.click("chooseButton");
}

/// What a player does by marrying, in short: when fewer than two could inherit, the head gains a grown child.
void keepAnHeir() {
    constexpr int ofAge = 18;
    if (possibleHeirs().size() >= 2)
        return;
    const Record head = dataToolClass::returnBossData();
    const Record spouse =
        head.get(person::coupleID) == 0 ? giveSpouse(head) : FindClass::FindPeopleWithID(head.get(person::coupleID));
    giveChild(isMale(head) ? spouse : head, ofAge);
}

/// A hundred years of the measured game, day by day, with a frame of the scene after each day and nothing painted, and
/// the autosaves of a new installation.
/// Whatever the days bring is put away unread, and the family is kept from dying out. The budget is
/// 20 s, and the memory stays flat apart from what the game records.
void hundredYears(benchmark::State& state) {
    engine::setPrintedLogLevel(engine::LogLevel::error);
    Player player({.size = {1280, 720}});
    playMeasuredGame(player);
    CoverClass::sysData.autoSave = systemData().autoSave;
    const double before = residentMiB();
    const auto recordsKiB = [] { return static_cast<double>(storage::encode(game()).size()) / 1024; };
    const double recordsBefore = recordsKiB();
    const double decade = daysInACentury / 10.0;
    double afterFirstDecade = 0;
    for (auto _ : state) {
        for (int day = 0; day < daysInACentury; ++day) {
            timeAddOne::timeAddOneFunc(1);
            player.frames();
            chooseAnyHeir(player);
            if (isAnyWindowOpen())
                play::dropMessages();
            if (engine::sceneName() != "GameScene")
                return state.SkipWithError(fmt::format("the game ended in year {}", day / 365).c_str());
            if (day % 365 == 0)
                keepAnHeir();
            if (day == static_cast<int>(decade))
                afterFirstDecade = residentMiB();
        }
    }
    state.counters["MiBBefore"] = before;
    state.counters["MiBAfterADecade"] = afterFirstDecade;
    state.counters["MiBAfter"] = residentMiB();
    state.counters["saveKiBBefore"] = recordsBefore;
    state.counters["saveKiBAfter"] = recordsKiB();
    state.counters["people"] = static_cast<double>(game().familyData.size() + game().staffData.size());
    const int wholeYears = game().date / 365;
    state.counters["year"] = wholeYears;
}

BENCHMARK(hundredYears)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
