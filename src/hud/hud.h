#pragma once

#include "core/state/record.h"

/// What the HUD shows of the game, at the end of each frame. Outside the game scene nothing is drawn.
namespace hud {

/// Shows again what core/rules/header.h marked in the session since the last time.
void showMarked();
void showSideMessage(const Record& message);

} // namespace hud

namespace PCUIClass {
/// Where a piece of the HUD stands by a display setting: a phone keeps its own place until the player moves the slider.
float placement(float chosen, bool hasBeenSet);

// Each applies one of the display settings.
void SyncUIScale();
void SyncRenwuOffset();
void SyncMenuOffset();
} // namespace PCUIClass

namespace PCSideWindowClass {
/// Fills the panel from the saved messages.
void initPCSideWindow();
} // namespace PCSideWindowClass

namespace PreSideWindowClass {
/// Starts the history from the saved messages.
void generaSideMessageRecord();
} // namespace PreSideWindowClass

namespace controlButtonClass {
/// Shows or hides the province borders.
void switchShowBoard();
/// Brings the map's border layer in line with the game.
void showBorders();
} // namespace controlButtonClass
