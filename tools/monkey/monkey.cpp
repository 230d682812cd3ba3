/*
 * Draws random input, sends it through the player and checks the game as it goes. Each act makes
 * one weighted choice, then looks for logged errors and, in the game scene, for broken state.
 * After every 200th act it also finds its way back to the bare map, where the head and the save
 * are checked. The draws share one generator, so adding, removing or reordering one changes the
 * whole run that a seed gives.
 */
#include "monkey/monkey.h"

#include "core/rules/world_tables.h"
#include "core/services/window_stack.h"
#include "core/state/game_data.h"
#include "core/state/map_state.h"
#include "core/state/session.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspect.h"
#include "engine/ui/interface.h"
#include "engine/ui/placed.h"
#include "engine/ui/widgets.h"
#include "monkey/invariants.h"
#include "player/paths.h"
#include "player/player.h"

#include <algorithm>
#include <array>

using engine::Object;
using play::Failure;

namespace monkey {
namespace {

constexpr int actionsBetweenChecks = 200;
constexpr int triesToGetOut = 600;
constexpr std::size_t trailLength = 25;

/// These end the run or throw its game away.
bool isOffLimits(Object control) {
    constexpr std::array names{"QuitButton", "restartButton", "titleButton", "resolutionButton", "deleteButton"};
    return std::ranges::count(names, control.name()) > 0;
}

// A control counts only if it is interactable, shows some area and is itself what lies at the
// centre of that area, since a click usually goes there. One whose centre is covered by another
// control drops out.
std::vector<Object> controlsInReach() {
    std::vector<Object> controls;
    for (const engine::Placed& placed : engine::placedBoxes())
        if (const auto* control = placed.object.tryGet<engine::Control>(); control && control->interactable())
            controls.push_back(placed.object);
    std::erase_if(controls, [](Object control) {
        const engine::Rect area = engine::visibleArea(control);
        return isOffLimits(control) || area.width <= 0 || area.height <= 0 ||
               engine::controlAt(area.centre()) != control;
    });
    return controls;
}

bool isInGame() {
    return engine::sceneName() == "GameScene";
}

bool isOnBareMap() {
    return isInGame() && !isAnyWindowOpen() && session().map.touchMode == TouchMode::map;
}

} // namespace

void Monkey::act() {
    doSomething();
    if (engine::loggedErrorCount() > 0)
        throw Failure("The game logged: {}", engine::loggedLines(engine::LogLevel::error).front());
    if (isInGame())
        checkState();
    if (++actions_ % actionsBetweenChecks != 0)
        return;
    findTheWayOut();
    checkHead();
    checkSave();
}

void Monkey::doSomething() {
    // On the bare map 47 draws of 100 tap a city (0 to 44, 95 and 96) and 41 use a control;
    // elsewhere 86 use a control and 2 try a city. The rest is the same in both: 4 right clicks, 3
    // keys, 2 turns of the wheel and 3 waits.
    const int draw = below(100);
    if ((isOnBareMap() && draw < 45) || (draw >= 95 && draw < 97)) {
        tapCity();
    } else if (draw < 86) {
        useControl();
    } else if (draw < 90) {
        note("right click");
        player_.rightClick();
    } else if (draw < 93) {
        pressKey();
    } else if (draw < 95) {
        note("wheel");
        player_.wheel(static_cast<float>(below(11) - 5));
    } else {
        note("wait");
        player_.seconds(static_cast<float>(1 + below(20)));
    }
}

/// The less used of two, so that the corners of the game are reached too.
Object Monkey::chooseControl() {
    const std::vector<Object> controls = controlsInReach();
    if (controls.empty())
        return {};
    // The list must not be empty here, as the draw would then divide by zero.
    const auto draw = [&] { return controls[static_cast<std::size_t>(below(static_cast<int>(controls.size())))]; };
    const Object first = draw();
    const Object second = draw();
    const auto uses = [&](Object control) {
        const auto known = uses_.find(control.path());
        return known == uses_.end() ? 0 : known->second;
    };
    return uses(first) <= uses(second) ? first : second;
}

void Monkey::useControl() {
    const Object control = chooseControl();
    if (!control)
        return player_.seconds(0.5f);
    ++uses_[control.path()];
    // Noted before the click, which may remove the control, and so that the trail holds the action
    // that broke the game.
    note("click " + play::exactPath(control));

    const engine::Rect area = engine::visibleArea(control);
    engine::Vec2 pixel = area.centre();
    // A slider is clicked at one of five even steps, a pixel inside each end: from x 100 with a
    // width of 202, at 101, 151, 201, 251 or 301.
    if (control.tryGet<engine::Slider>())
        pixel.x = area.x + 1 + (area.width - 2) * static_cast<float>(below(5)) / 4;
    player_.clickAt(pixel);
    if (engine::isTyping()) {
        constexpr std::array words{"",   "7",        "99999999999",           "-1",
                                   "沈", "<b>{0}%s", "Bartholomew the Third", "𠮷😀"}; // not a key
        player_.type(words[static_cast<std::size_t>(below(words.size()))]);
    }
    // Mostly it lets the game answer, and now and then it does not.
    if (below(8) != 0)
        player_.seconds(0.3f);
}

void Monkey::tapCity() {
    if (!isInGame() || isMessageShowing())
        return useControl();
    const bool here = below(3) != 0 && !game().canMove;
    const std::string city(here ? game().playerInCity
                                : staticData::cityDataStatic[static_cast<std::size_t>(below(81))].cityName);
    note("tap " + city);
    // Only a Failure is swallowed; any other exception ends the run. The tap stays on the trail
    // even if it did not succeed.
    try {
        player_.tap(city);
        player_.seconds(0.3f);
        if (player_.isShown("MoveButton") && below(2) == 0) {
            note("set out");
            player_.tap("MoveButton");
            player_.seconds(static_cast<float>(below(40)));
        }
    } catch (const Failure&) {
        // A window or the HUD is in the way, as it would be for a player.
    }
}

void Monkey::pressKey() {
    constexpr std::array keys{"space", "escape", "1", "2", "3", "4", "5", "6",    "7",    "8",
                              "9",     "b",      "r", "f", "l", "w", "a", "plus", "minus"};
    const char* key = keys[static_cast<std::size_t>(below(keys.size()))];
    note(fmt::format("key {}", key));
    player_.key(key);
}

void Monkey::findTheWayOut() {
    for (int tries = 0; tries < triesToGetOut; ++tries) {
        player_.seconds(0.5f);
        if (isOnBareMap()) {
            // A second look half a second later, because a window may open just after the map
            // seemed bare.
            player_.seconds(0.5f);
            if (isOnBareMap())
                return;
        } else if (below(2) == 0) {
            player_.rightClick();
        } else {
            useControl();
        }
    }
    throw Failure("There is no way back to the map.");
}

// Gives 0 to limit - 1, and needs a limit above zero. The standard fixes the generator's sequence
// but not that of its distributions, so the plain remainder draws the same numbers with any
// library.
int Monkey::below(int limit) {
    return static_cast<int>(chance_() % static_cast<std::uint64_t>(limit));
}

void Monkey::note(std::string action) {
    trail_.push_back(std::move(action));
    if (trail_.size() > trailLength)
        trail_.pop_front();
}

} // namespace monkey
