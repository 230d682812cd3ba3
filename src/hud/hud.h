#pragma once

#include "core/state/record.h"

/// What the hooks of core/services/header.h set in motion. Outside the game scene nothing is drawn.
namespace hud {

void refreshFigures();
void refreshHeadName();
void refreshAssets();
void refreshDate();
void refreshTitleBadge();
void showSideMessage(const Record& message);
/// The menu and the speed controls give way to windows.
void cover(bool covered);
/// The messages give way to the dialogue's box, which would leave their frame showing around its corner.
void coverFoot(bool covered);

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
