#pragma once

#include "core/state/record.h"

/// What the session keeps of the title, the saves, the settings and the HUD.
struct FrontSession {
    /// Every side message of the game, oldest first, for the history window: unlike the saved list, it loses nothing
    /// while the game is played.
    RecordList sideMessageHistory;

    /// What the HUD is to show again at the end of the frame (core/rules/header.h marks it, the presenter shows it).
    struct HeaderMarks {
        bool figures = false;    ///< Research points, threat, load and money.
        bool headName = false;   ///< The colour of the head's name.
        bool assets = false;     ///< The total assets and their panel.
        bool date = false;       ///< The date, the place and the head's card.
        bool titleBadge = false; ///< The title's badge and the caravan's dress.
    };
    HeaderMarks header;
};
