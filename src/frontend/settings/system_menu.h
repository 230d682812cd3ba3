#pragma once

namespace settingWindowClass {

/// Leaves the game, unsaved, for the title; with `onlyLoadGame` the title goes straight on into the current slot.
void returnAuthor(bool onlyLoadGame);

} // namespace settingWindowClass

namespace restartGameClass {

/// Leaves the game, unsaved, and starts the program over from the splash.
void restartGameStatic();
/// The same, and removes the save file of the very first builds.
void restartGame();

} // namespace restartGameClass
