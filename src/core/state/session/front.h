#pragma once

#include "core/state/record.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>

/// A slot's file as it was written: another save into the slot gives another.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;

    bool operator==(const FileStamp&) const = default;
};

/// What the player has chosen in the name window, for the start-city window to act on.
struct FounderChoice {
    std::string playerNameA; ///< The surname.
    std::string playerNameB;
    std::string playerGender = "male";
    /// The founder's talent.
    std::string skillName = "shouna";
};

/// What the front end knows for as long as the program runs. A game that is left hands it on to the title, and so to
/// the next game.
struct FrontLasting {
    /// The slot that the game scene loads and the quick save writes; -1 (`storage::noSlot`) for a new game.
    int saveIndex = -1;

    // What a game that is being left tells the title. The title clears them once it has read them.
    bool fromGameScene = false;
    /// The title is only passed through, on the way into the current slot.
    bool onlyLoadGame = false;
    /// The game left was a slot that could not be played. The title says so, and clears it.
    bool damagedSlotLeft = false;

    /// What the title is still to tell the player, oldest first; each is a key.
    std::deque<std::string> untold;
    /// Slots whose game could not be played, with their files as they were then: the slot lists and Continue show
    /// them as damaged for as long as the file stays as it is.
    std::map<int, FileStamp> unplayable;
    /// Whether the player has heard that the settings cannot be stored, since they last were. Each step of a slider
    /// writes them, and a full disk should be told once, not sixty times a second.
    bool settingsFailureTold = false;
    /// The analytics service has been started in this run.
    bool haveAnalytiInit = false;
};

/// What the session keeps of the title, the saves, the new game, the settings and the HUD.
struct FrontSession {
    /// Every side message of the game, oldest first, for the history window: unlike the saved list, it loses nothing
    /// while the game is played.
    RecordList sideMessageHistory;
    /// The founder of the new game being begun.
    FounderChoice founder;
    /// Kept when the session of a game that is left is replaced.
    FrontLasting lasting;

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
