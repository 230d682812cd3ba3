#pragma once

#include "engine/geometry.h"

#include <vector>

/// What the session keeps of the journey, the post station and the robbers.
struct TravelSession {
    /// What is left of the route. It is not saved: a loaded game finds its way again.
    std::vector<engine::Vec3> movePaths;
    /// The direction of the present leg, as it was at its start.
    engine::Vec3 stdVectorStart;
    /// The robbers wait for an answer: their window, their fight or the cargo looked at from their window is showing.
    /// Noted before each frame of the clock, which stands still meanwhile.
    bool robbersAwaitAnswer = false;
    /// Calls of the travelling merchants' spawner since its last roll.
    int merchantLoopTimes = 0;
    /// A merchant that the spawner sent is on the map. A game that is left takes its figure with it.
    bool haveXingShang = false;
};
