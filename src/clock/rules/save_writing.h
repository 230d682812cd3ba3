#pragma once

#include "core/state/record.h"
#include "engine/platform/clock.h"

#include <cstdint>
#include <string>
#include <string_view>

// Writing the live game into a slot, for the save window and for the clock's autosave alike. What the player is told
// of it is the caller's: the save window tells at once, the autosave through the notices.

namespace GameManager {

enum class SaveOutcome {
    saved,
    refused, ///< Its load would refuse the game: the slot keeps the save it had.
    failed,  ///< The file could not be written: the slot keeps the save it had.
};

/// Stamps the play time and writes the live game into the slot, unless its load would refuse it. A save that was
/// written is recorded as the slot last saved, and the settings are stored with it.
SaveOutcome writeGame(int slot);

/// Stores the live settings. A failure keeps the previous file and is logged; it returns true when the player has not
/// yet heard of one since the last write that succeeded, and so is to be told now.
[[nodiscard]] bool settingsFailureToTell();

/// The clock's save into the autosave slot, paused for the while; it says how it went among the side messages, or
/// in an alert when the file could not be written.
void autosave();

} // namespace GameManager

/// A problem with a save as one line of the log: a long text that the file holds is quoted only by its head.
std::string problemLine(std::string_view problem);

/// A save's own time; or, where that is 0, the one that older builds kept for the slot in the settings under `key`.
engine::Ticks timeOrRecorded(engine::Ticks own, int slot, Key<std::int64_t> key);
