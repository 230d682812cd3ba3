#pragma once

#include <string_view>

/// The save service: the live game to and from its slots, and the live settings to their file.
namespace GameManager {

/// Saves the live game into a slot, paused for the while, and tells the player how it went.
/// Returns false when the slot could not be written, or was not since its load would refuse the game; it then keeps
/// the save it had.
bool SaveGame(int saveIndex);

/// Replaces the live game with the one in the current slot. Without a file the live game stays: it is a new game.
/// Returns false when the file cannot be read. The title screen is then on its way, and the caller must not start a
/// game.
[[nodiscard]] bool LoadGame();

/// Gives up a slot whose game cannot be played, and returns to the title, which says that the save is damaged. The
/// file stays as it is.
void leaveDamagedSlot(std::string_view problem);

/// Stores the live settings. A failure keeps the previous file, is logged, and is told to the player once until a
/// write succeeds again.
void saveSystemData();

/// Ends the program.
void quitGame();

} // namespace GameManager
