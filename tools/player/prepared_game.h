#pragma once

#include <string_view>

class Player;

namespace play {

/// Skips the title and the introduction: leaves the player on the bare map, paused on day 1, as a new founder in
/// `homeCity`, with the tutorial off. Whatever game was running is dropped.
void startPreparedGame(Player& player, std::string_view homeCity = "zangke");

/// Plays from the splash or the title, by clicks alone, until the founder has chosen a start city and answered the
/// offer of the tutorial.
void newGame(Player& player, std::string_view homeCity = "zangke", bool withTutorial = false);

/// Forgets every alert and dialogue page, shown or waiting, and what was to follow them, and closes all windows.
void dropMessages();

/// Starts the game scene again on the live state, as a load would. For after the state has been edited by hand.
void restartGameScene(Player& player);

} // namespace play
