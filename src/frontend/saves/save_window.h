#pragma once

namespace GameSceneSaveDataWindow {
/// Whether the game's slot list saves, or else loads. Set before it is shown.
inline bool isSave = true;
} // namespace GameSceneSaveDataWindow
