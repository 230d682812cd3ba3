#pragma once

#include <functional>

namespace loadGame {

/// Installs the current slot, or keeps the fresh state of a new game, and completes it. False when the slot cannot be
/// read: the title screen is then on its way, and no game may start.
[[nodiscard]] bool LoadGame();

/// Runs steps that build on the installed game. Should one fail on a game from a slot, the slot is given up as
/// damaged and false returned, with the title on its way; a new game's failure is thrown on.
bool installed(const std::function<void()>& steps);

} // namespace loadGame
