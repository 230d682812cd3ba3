#pragma once

#include "core/services/storage/save_files.h"
#include "core/state/record.h"
#include "engine/platform/clock.h"

#include <string>

// The slot that the game scene loads and the quick save writes is `session().front.lasting.saveIndex`.

/// What a slot list shows of one slot. The figures are set only for a slot in the state `saved`.
struct SlotSummary {
    enum class State { empty, damaged, saved };

    State state = State::empty;
    int date = 0; ///< The day number in the game.
    engine::Ticks saveTime = 0;
    engine::Ticks playTime = 0;
    float money = 0;
    int title = 0;
    std::string bossName; ///< In the current language; empty when the family has no head.
};

/// Reads a slot for a slot list. The whole file is checked, so a slot that shows as saved can be loaded.
SlotSummary summariseSlot(int slot);

/// Remembers that the game in a slot could not be played, so that the slot lists and Continue show it as damaged for
/// as long as its file stays as it is.
void rememberUnplayable(int slot);
