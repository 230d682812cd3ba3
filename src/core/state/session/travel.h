#pragma once

/// What the session keeps of the journey, the post station and the robbers.
struct TravelSession {
    /// The load or what the caravan can carry may have changed: `MoveSpeedClass::loadEffect` looks again before it
    /// is next read.
    bool loadEffectStale = false;
};
