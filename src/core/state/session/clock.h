#pragma once

#include "core/state/game_speed.h"
#include "core/state/record.h"
#include "engine/platform/clock.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

/// What the session keeps of the day clock: what holds it still for an answer, and the day's bookkeeping that is worked
/// out again on load.
struct ClockSession {
    /// The windows that hold the days still while they are open, by name: the system menu and the slot lists, with the
    /// questions that lie inside them. Each adds itself as it opens and takes itself out as it closes. Meanwhile
    /// nothing falls due, and what the rules made happen waits until the last of them closes.
    std::set<std::string, std::less<>> heldBy;

    void hold(std::string_view window) { heldBy.emplace(window); }
    void release(std::string_view window) {
        if (const auto found = heldBy.find(window); found != heldBy.end())
            heldBy.erase(found);
    }
    [[nodiscard]] bool held() const { return !heldBy.empty(); }

    /// The windows of the road that a matchmaker's news waits for, by name: the robbers', the fight and the pedlar's
    /// shop. Each adds itself as it opens and takes itself out as it closes.
    std::set<std::string, std::less<>> roadWindows;

    /// The speed that `controlButtonClass::resumeGame` goes back to.
    float oldGameSpeed = staticData::normalSpeed;

    /// Whether the world stands still in this frame: a message is being read, robbers wait for an answer, or a window
    /// holds the days.
    bool ForcePauseGame = false;
    /// A rule told something that must be read before another day passes: the days stand still until the presenter
    /// shows it, and then for as long as it is read.
    bool answerAwaited = false;

    // Play time is the real time spent in the game scene with the window in focus. It is booked at every save.
    /// The local time from which play time is still to be booked: the start of the game scene, or the last save.
    engine::Ticks gameTimeStart = 0;
    /// The time spent out of focus since then.
    engine::Ticks gameTimeNoCal = 0;

    /// A control of the clock was pressed: the map is to take no input for a moment, which the presenter arranges
    /// before it shows anything else of the frame.
    bool lockInputBriefly = false;

    /// A forecast of one month's costs and income, as of the last `dailyCostClass::dailyCost`.
    struct MonthlyBalance {
        int totalSalary = 0;
        int totalEduCost = 0;
        std::int64_t firmUpkeep = 0;
        int aidCost = 0;
        std::int64_t totalCostAll = 0;
        int outsideWork = 0;
        std::int64_t commission = 0;
        std::int64_t totalBalance = 0;
    };
    MonthlyBalance dailyCost;
    /// What the forecast sums has changed since: `dailyCostClass::forecast` works it out again before it is read.
    bool dailyCostStale = false;

    /// The goods of the latest festival. It outlasts the festival, and a loaded game's running festival sets it again.
    StringList holidayGoods;

    /// The id of the latest city event.
    int EventCode = 0;
    /// The strategy that came due last, which the player may be asked to repeat.
    Record LastCelueData;
    /// One line for each running countdown, as of the last `CountDaysClass::Refresh`.
    StringList runningLines;
};
