#pragma once

#include "core/state/record.h"

/// What the session keeps of the title, the saves, the settings and the HUD.
struct FrontSession {
    /// Every side message of the game, oldest first, for the history window: unlike the saved list, it loses nothing
    /// while the game is played.
    RecordList sideMessageHistory;
};
