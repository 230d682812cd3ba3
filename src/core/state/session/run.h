#pragma once

#include "core/state/game_speed.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace platformTool {

/// The settings of the build. The command line may change them before the first scene.
struct BuildFlags {
    std::string GameName = "瀚岚商尊"; ///< The edition, by which the title screen picks its logo.
    bool AuthorBlackSkip = false;      ///< The boot splash does not fade.
    bool MobileTest = false;           ///< The phone layout, even on a desktop.
    bool SteamMode = false;
    bool developer = false; ///< The debug panel and its tools are offered.
};

} // namespace platformTool

/// What lives as long as the program runs: a load, a new game and the title carry it into the next session, and only
/// a restart of the program begins it again.
struct RunSession {
    /// What the build is and what the command line asked for.
    platformTool::BuildFlags Instanse;

    /// High speed, in days per real second. The developer's panel can raise it.
    float highSpeed = staticData::highSpeedInitial;

    /// The day numbers on which a city event was rolled since the last one started, so that no day rolls twice, even
    /// in another game loaded meanwhile.
    std::vector<int> CheckDateList;
    /// The travelling days counted toward the next road event.
    int stepCount = 1;

    /// The text keys that a lookup has missed, each once, in the order of their first miss, for the developer's
    /// report; and the same as a set, to tell a new miss.
    std::vector<std::string> untranslated;
    std::set<std::string, std::less<>> untranslatedKeys;

    /// Running frames of the clock since the program began or, counted up from below zero, since the last robbery;
    /// a load does not give the robbers a new start.
    int robberLoopTimes = 0;
    /// The load or what the caravan can carry may have changed: `MoveSpeedClass::loadEffect` looks again before it
    /// is next read.
    bool loadEffectStale = false;
    /// A quarter while the caravan is overloaded, as of the last look that `MoveSpeedClass::loadEffect` took.
    float LoadEffectSpeed = 1;
};
