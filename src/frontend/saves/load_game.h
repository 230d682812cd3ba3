#pragma once

namespace loadGame {

/// Installs the current slot, or keeps the fresh state of a new game, and completes it. False when the slot cannot be
/// read: the title screen is then on its way, and no game may start.
[[nodiscard]] bool LoadGame();

} // namespace loadGame
